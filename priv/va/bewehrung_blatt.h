/* bewehrung_blatt.h -- the bar-area sheet and boxed text on sheets, over the
** bar table of bewehrung.h.
*/
#ifndef BEWEHRUNG_BLATT_H
#define BEWEHRUNG_BLATT_H

/* The sheet "Bew.flaeche Stabstahl": counts of bars for the diameters 6 to
** 28 mm and their areas. Returns the total area in m2 when the user takes it
** over, -1 when cancelled. Counts and the sheet's place are kept for the next
** call. */
double EditCalcAsStabstahlPropertySheet(void);

/* Text in a box: clipped to it, with a frame of kind (> 0), filled unless
** fill is -10000, the text (unless null or colour -10000) placed by the
** placement code alignment in font (negative: the current one). Colour and
** view port are restored. */
void Draw_Box_Text(int x1, int y1, int x2, int y2, const char *text, int alignment, int kind, int font,
                   int colour, int fill);

/* Forgets the sheet's counts and place. */
void BEWEHRUNG_Reset_State(void);

#endif
