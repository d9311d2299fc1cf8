/* sctextbox.h -- multi-line text boxes of the view areas: line layout,
** drawing and the editor that runs while the user works in a box.
**
** The text lives in a caller buffer made with Create_TextBoxBuffer
** (txbpuffer.h); by convention it ends with a line feed, which editing never
** deletes and the cursor never passes (a text without one is typed on at its
** end). Widths are pixels of the box font (font 0: 8 n - 3 for n
** characters).
*/
#ifndef SCTEXTBOX_H
#define SCTEXTBOX_H

#include "scview.h"

/* The box being edited, null otherwise. */
extern SCVIEW_TEXTBOX *ACTIV_BOX;

/* A new edit state for the buffer text (its string length as the current
** length, font 4099, no line yet). Out of memory ends the program. Free it
** with Free_SCVIEW_TEXTBOX. The view areas create and free the states of
** their boxes through SCVIEW_TextBox_New and SCVIEW_TextBox_Free. */
SCVIEW_TEXTBOX *Create_SCVIEW_TEXTBOX(char *text, int maximum);
/* Frees the state and its line table; null is ignored. The buffer stays the
** caller's. */
void Free_SCVIEW_TEXTBOX(SCVIEW_TEXTBOX *tb);

/* Breaks the text into lines for the box (x1 .. x2) wide: the available width
** is x2 - x1 - 20. Fills the line table (the last entry is the terminator)
** with the box font selected for the measurement. */
void TextBox_Layout(SCVIEW_TEXTBOX *tb, int x1, int x2);

/* Lays out and draws the box contents into (x1, y1)-(x2, y2): background,
** the visible lines, the marked-text underlay. Clips to the box one pixel
** inside and within the current clip; font and clip are restored. The cursor
** counts as not drawn afterwards. */
void Draw_TextBox_Contents(SCVIEW_TEXTBOX *tb, /* the box's edit state */
                           int x1, int y1,     /* box corner on the screen */
                           int x2, int y2,     /* opposite corner */
                           int farbe,          /* text colour index */
                           int hintergrund);   /* background colour index */

/* Runs the editor on the box shown at (x1, y1)-(x2, y2), clipped to the area
** rectangle (ax1, ay1)-(ax2, ay2), with the mouse on the click that started
** it. Returns when the user clicks outside the box or no event comes any
** more; the buffer then holds the edited text. */
void Edit_TextBox(SCVIEW_TEXTBOX *tb,   /* the box's edit state */
                  int x1, int y1,       /* box corner on the screen */
                  int x2, int y2,       /* opposite corner */
                  int ax1, int ay1,     /* area corner on the screen */
                  int ax2, int ay2,     /* opposite corner */
                  int farbe,            /* text colour index */
                  int hintergrund);     /* background colour index */

/* The action of the box menu: asks the host for a special character and
** inserts it at the cursor of the box being edited (13 as a line feed).
** Nothing without an edited box or when the user chose none. */
void Insert_userSelected_SC(void);

/* The host's text extent of n characters with the text-box rule: while a box
** in font 0 is being edited, box gets (0, 8 n - 3) (0, 0 for n = 0) in its
** first two ints; otherwise the host call fills all four. */
void pxQTxX_Special(const char *text, int n, int x, int y, int *box, int value);

/* Puts ACTIV_BOX back to null (SCVIEW_Reset_State calls it). */
void SCTEXTBOX_Reset_State(void);

#endif
