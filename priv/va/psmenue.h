/* psmenue.h -- small drawing helpers of the property sheets: a line of sheet
** text, the two button menus, the visual-check button, empty button pictures
** and the main button's preparation; with the lightness of a colour
** (farbhelligkeit.h), which the base library's print list shares.
*/
#ifndef PSMENUE_H
#define PSMENUE_H

#include "farbhelligkeit.h"
#include "rivivizave.h"

/* Fills the rectangle (x - 1, y + 3)-(x + n * 8, y - 10) behind a line of n
** characters of the 8-pixel font whose baseline starts at (x, y), in colour
** (which stays the foreground colour). */
void PSClrTextLineC(int x, int y, double n, int colour);
/* The same in the sheet background; the foreground colour is kept. */
void PSClrTextLine(int x, int y, double n);

/* Draws text at (x, y) in font and colour; font and colour are restored. */
void PSDrawTextC(int x, int y, const char *text, int font, int colour);
/* As PSDrawTextC with the host colour of state: -6 for -1 (shown only), -9
** for any other non-zero state, -1 (the sheet background) for 0. */
void PSDrawText(int x, int y, const char *text, int font, int state);

/* Button menus: a row (H) or column (V) of n buttons of bw x bh pixels under
** a title, zooming out of (xa, ya), with the sheet's top-left at (x, y); the
** faces come from one bitmap (side by side, or one above the other). texts
** are the buttons' tool-tips (V: also their labels). Returns the chosen
** button (1..n), -1 when the sheet reports n + 1, else the sheet's code (99
** for the escape area and a click outside). */
int PSButtonMenueH(int xa, int ya, int x, int y, const char *title, int bw, int bh, int n,
                   const char *const *comments, const char *bitmap);
int PSButtonMenueV(int xa, int ya, int x, int y, const char *title, int bw, int bh, int n,
                   const char *const *labels, const char *bitmap);

/* The zoom of the menus: seven exclusive-or frames from the source to the
** target rectangle, each drawn, held 10 ms and erased. */
void _Animate_2Rectangles(int a1, int b1, int c1, int d1, int a2, int b2, int c2, int d2);

/* Adds the visual-check button (eye picture, tip "optische Kontrolle") at
** (x, y) that ends the sheet's edit with code; returns its handle. */
int AddPreviewButton(int x, int y, int code);

/* An empty raster of width x height: 0 bytes per row and a zero-filled
** buffer of (width + 7) / 8 bytes from ZAMCalloc that the caller frees.
** Running out of memory ends the program. Returns 0. */
int PSMakeLeerRaster(RASTERDEF *raster, int width, int height);

/* Resets the button's frame and action state, gives it the coloured layout
** when coloured is non-zero and the tool-tip comment when not null. */
void Prepare_MainButton(int button, int coloured, const char *comment);

/* Forgets the menus' remembered cursor positions. */
void PSMENUE_Reset_State(void);

#endif
