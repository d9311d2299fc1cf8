/* scview_intern.h -- helpers shared by the view-area units; not part of the
** library's interface. */
#ifndef SCVIEW_INTERN_H
#define SCVIEW_INTERN_H

#include <cstdio>

#include "scview.h"

/* The slot of area, or null for an index outside 0..19 or a free slot. */
SCVIEW_AREA *SCVIEW_Slot(int area);
/* 1 when the slot has a host area (neither free nor only prepared). */
int SCVIEW_Shown(const SCVIEW_AREA *a);
/* The value of an element's activity int; 1 when it has none. */
int SCVIEW_Activ(const SCVIEW_ELEMENT *e);

/* A float field's value as drawn: the number in the element's format, cut
** to the field length and to SCVIEW_TEXTMAX characters. out holds
** SCVIEW_TEXTMAX + 1 bytes. Returns out. */
char *SCVIEW_FloatText(const SCVIEW_ELEMENT *e, char *out);
/* Copies at most n (and at most SCVIEW_TEXTMAX) characters of text (null as
** empty) into out of SCVIEW_TEXTMAX + 1 bytes. Returns out. */
char *SCVIEW_CopyText(char *out, const char *text, int n);
/* Rounds up to an even number. */
int SCVIEW_Even(int v);

/* The area's rectangle on the screen (sheet displacement added). */
void SCVIEW_ScreenRect(const SCVIEW_AREA *a, int *x1, int *y1, int *x2, int *y2);
/* Draws the area now with the host's current origin, as the draw callback
** would, when it is shown and active. */
void SCVIEW_Redraw(int area);
/* Applies the slot's origin to the host as Refresh does. */
void SCVIEW_ApplyOrigin(SCVIEW_AREA *a);

/* The drawing body: draws slot a at the screen rectangle with origin
** (ox, oy), whatever its activity. */
void SCVIEW_DrawArea(SCVIEW_AREA *a, int ox, int oy, int x1, int y1, int x2, int y2);

/* Colour index of the inactive grey (RGB 190), looked up once. */
int SCVIEW_Grey(void);
/* Draws action button e with its top-left at (sx1, sy1) in frame 0
** (inactive), 1 (normal), 2 (hover) or 3 (pressed). */
void SCVIEW_DrawActionButton(const SCVIEW_ELEMENT *e, int sx1, int sy1, int frame);

/* Get_Special_String for the host tools' files: the rest of a text longer
** than buffer takes is skipped to its closing byte, so that the next read
** starts after it. Same result as Get_Special_String. */
int SCVIEW_ReadSpecialText(FILE *f, char *buffer);

/* Resets of the units. */
void SCVIEW_Draw_Reset_State(void);
void SCVIEW_Event_Reset_State(void);

#endif
