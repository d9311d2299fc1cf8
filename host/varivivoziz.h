/* varivivoziz.h -- stand-in for the host environment's print-list layout library.
**
** Every OLI_ call writes one layout record into the print-list stream, between
** or inside the blocks of the print list; a null stream writes nothing. A
** record is one line that begins with "#OLI_", its arguments separated by one
** blank, lengths in cm printed with "%.6g" (C locale, -0 written as 0), flag
** words as "0x%x", other integers as "%d", texts enclosed in the bytes 0xAE
** and 0xAF (line breaks inside a text become blanks):
**
**   #OLI_YPOS <mode> <cm>               OLI_setYPositionCM
**   #OLI_RESERVE <cm>                   OLI_reserveSpaceCM
**   #OLI_MARGINS <flags> <left> <right> OLI_setMarginsCM
**   #OLI_STOREYPOS <slot>               OLI_storeYPosition
**   #OLI_RESTOREYPOS <slot>             OLI_restoreYPosition
**   #OLI_BOOKMARK <code> \xAE<text>\xAF     OLI_setBookmark ("#OLI_BOOKMARK <code>"
**                                       for a null text)
**   #OLI_FLAGS <flags>                  OLI_setFlags
**   #OLI_LAYOUT <layout>                OLI_setLayout
**   #OLI_PUSHMARGINS                    OLI_pushMargins
**   #OLI_POPMARGINS <flags>             OLI_popMargins
**   #OLI_RESETMAXMARGIN                 OLI_resetMaxMargin
**
** This syntax is fixed: print lists and their reference files depend on it.
** Each call returns 0 when the record was written (or the stream is null) and
** 1 when the write failed; callers do not use the result.
*/
#ifndef VARIVIVOZIZ_H
#define VARIVIVOZIZ_H

#include <cstdio>

/* Vertical print position: mode 1 moves it by cm (negative upwards); mode 4
** with 0 continues below the lowest point written since the last stored
** position. */
int OLI_setYPositionCM(FILE *f, int mode, float cm);

/* Keeps the following cm of output together on one page. */
int OLI_reserveSpaceCM(FILE *f, float cm);

/* Sets both text margins (cm); flags 1 for the left-hand or single column,
** 1 or 0x10001 for a right-hand column. */
int OLI_setMarginsCM(FILE *f, int flags, float left, float right);

/* Remembers the current vertical position under slot 0..9, and returns to it. */
int OLI_storeYPosition(FILE *f, int slot);
int OLI_restoreYPosition(FILE *f, int slot);

/* Bookmark: code 0 a contents entry, 16 an entry that opens a group, 17 with
** a null text closes the innermost open group, 15 with an empty text follows
** each bookmark of the old heading form. */
int OLI_setBookmark(FILE *f, int code, const char *text);

/* Layout flags of the following blocks (640 before a long table, 896 after). */
int OLI_setFlags(FILE *f, int flags);

/* Page layout of the print list (the calculation run passes 4115 right after
** opening the file). */
int OLI_setLayout(FILE *f, int layout);

/* Saves the current margins on the viewer's margin stack, and restores them. */
int OLI_pushMargins(FILE *f);
int OLI_popMargins(FILE *f, int flags);

/* Resets the record of the widest margin used. */
int OLI_resetMaxMargin(FILE *f);

/* Length of a text without its in-text markup: the byte 0xCE with the
** character after it counts nothing, and an inline object from 0xCE '{' up to
** and including the next '}' counts nothing (an unclosed one runs to the end
** of the text); a 0xCE at the very end counts nothing. Null gives 0. */
int MT_String_Length(const char *text);

/* Layered icon of view areas and tables: each layer is a one-bit mask drawn
** in its colour (a layer colour of -1 takes the caller's colour). */
typedef struct TREEVIEW_LAYER {
    int breite;                   /* width in pixels */
    int hoehe;                    /* height in pixels */
    int bytes;                    /* bytes per row */
    const unsigned char *maske;   /* rows, most significant bit first */
} TREEVIEW_LAYER;

typedef struct TREEVIEW_IMAGE {
    int n;                        /* layer count */
    const int *farben;            /* one colour index per layer */
    int frei;                     /* reserved, 0 */
    const TREEVIEW_LAYER *ebenen; /* the layers, drawn in this order */
} TREEVIEW_IMAGE;

/* Draws the layers of image centred on (cx, cy) on the host's screen; the
** foreground colour is kept. A null image draws nothing. */
void Draw_TreeViewImage(const TREEVIEW_IMAGE *image, int cx, int cy, int colour);

#endif
