/* rivivizave_skript.h -- the side of the host stand-in that a test script or
** the host window drives: the event queue, the screen image, the texts drawn,
** the log of pixel calls and the bitmap folder.
**
** A test puts the user's actions into the queue before it calls the code that
** reads them; the window (host_fenster) puts the real mouse and keys there and
** lets the blocking calls wait for them.
*/
#ifndef RIVIVIZAVE_SKRIPT_H
#define RIVIVIZAVE_SKRIPT_H

#include <cstdio>

/* ---------------------------------------------------------------------------
** Event queue
** ------------------------------------------------------------------------- */

/* Event kinds. */
#define ZAM_EV_BEWEGEN   1   /* mouse moved to (x, y) */
#define ZAM_EV_DRUECKEN  2   /* button wert (1 left, 2 right) pressed at (x, y) */
#define ZAM_EV_LOSLASSEN 3   /* button wert released at (x, y) */
#define ZAM_EV_RAD       4   /* wert wheel steps, positive upwards */
#define ZAM_EV_TASTE     5   /* key wert in host codes */
#define ZAM_EV_ANTWORT   6   /* answer wert of a question */
#define ZAM_EV_MENUE     7   /* menu pick wert */
#define ZAM_EV_SCHLIESSEN 8  /* the window's close action */
#define ZAM_EV_BILD      9   /* save the screen (ZAMScriptSavePNG) */

typedef struct ZAM_EREIGNIS {
    int art;     /* ZAM_EV_... */
    int x, y;    /* mouse position (moves, presses, releases) */
    int wert;    /* button, steps, key, answer or pick */
} ZAM_EREIGNIS;

/* Appends one event; the queue holds 4096 (further ones are dropped and
** counted in ZAMScriptLost). */
void ZAMScriptEvent(int art, int x, int y, int wert);
void ZAMScriptMove(int x, int y);
/* Move to (x, y), press and release the left button there. */
void ZAMScriptClick(int x, int y);
/* Move, press at (x1, y1), move to (x2, y2), release there. */
void ZAMScriptDrag(int x1, int y1, int x2, int y2);
void ZAMScriptKey(int code);
/* One key per byte of the text. */
void ZAMScriptText(const char *text);
void ZAMScriptAnswer(int answer);
void ZAMScriptMenu(int pick);
/* When the script reaches this point the screen is saved as a PNG file
** (at most 32 such points are kept). */
void ZAMScriptSavePNG(const char *path);
/* A window titled title (up to 127 bytes) counts as open for FindZAMWindow
** for ms milliseconds of the host clock from now (ms < 0: until the same
** title is given again with ms 0). At most 8 such windows are kept. */
void ZAMScriptWindow(const char *title, int ms);
/* Events still waiting, and the number dropped because the queue was full. */
int ZAMScriptPending(void);
int ZAMScriptLost(void);
/* Empties the queue and the pending keys. */
void ZAMScriptClear(void);

/* 1 when no event will come: the queue is empty and no window waits for the
** user. Loops that wait with a time limit (mask bit 0x40000000 of
** GetZAMMessage) end on it, since their waits never run dry otherwise. */
int ZAMScriptDry(void);

/* The next event without taking it; 0 when the queue is empty. */
int ZAMScriptPeek(ZAM_EREIGNIS *ev);

/* Takes the next event into ev (blocking calls pass warten 1: with a window
** they wait for the user). Returns 1 when one was taken, 0 when none comes. */
int ZAMScriptTake(ZAM_EREIGNIS *ev, int warten);

/* The window's event source: called when the queue is empty; ms < 0 waits
** until the user does something, ms >= 0 at most that long. Returns 0 when no
** event will ever come (the window was closed), else 1. Null: none. */
typedef int (*ZAM_WARTE_FCT)(int ms);
void ZAMSetWaitFunction(ZAM_WARTE_FCT fct);
/* Called whenever the screen should be shown (pxFlsh, sheets). Null: none. */
typedef void (*ZAM_ZEIGE_FCT)(void);
void ZAMSetShowFunction(ZAM_ZEIGE_FCT fct);

/* ---------------------------------------------------------------------------
** Screen
** ------------------------------------------------------------------------- */

/* RGB of a screen pixel as 0xRRGGBB; -1 outside the screen. */
int ZAMScreenPixel(int x, int y);
/* Palette index of a screen pixel (the entry with exactly its RGB), -1 when
** it is outside or no entry matches. */
int ZAMScreenColor(int x, int y);
/* Fills the screen with the desktop colour and forgets saved rectangles and
** recorded texts. */
void ZAMScreenClear(void);
/* Saves the rectangle (all four 0: the whole screen) as a PNG file. Returns 1
** when written, else 0. */
int ZAMScreenSavePNG(const char *path, int x1, int y1, int x2, int y2);
/* Copies the screen under its lock into argb (NPIXEL_X x NPIXEL_Y pixels
** 0xFFRRGGBB, rows top down). */
void ZAMScreenCopy(unsigned int *argb);
/* Text rendering needs the window system's fonts, which exist only in a
** program with a GUI application: without one texts are recorded only. */
void ZAMSetGlyphsEnabled(int on);

/* The texts drawn since the last clear (the last 1024 are kept). A text
** whose rectangle a later fill or restored screen part covers wholly is no
** longer visible. */
typedef struct ZAM_TEXT_SATZ {
    int x, y;           /* baseline start */
    int font;
    int farbe;          /* palette index */
    char text[128];
    int links, oben;    /* the rectangle of its inked glyphs (see pxText): */
    int breite, hoehe;  /* left, top, width, height */
    int view_x1, view_y1, view_x2, view_y2;   /* the clip it was drawn in */
    int sichtbar;       /* 1 while nothing has covered it */
    int grafik;         /* 1 for a graphic text (pxGBTt) */
} ZAM_TEXT_SATZ;
int ZAMScreenTextCount(void);
const ZAM_TEXT_SATZ *ZAMScreenText(int i);
/* The last text drawn whose baseline start lies within the rectangle, or
** null. */
const ZAM_TEXT_SATZ *ZAMScreenTextAt(int x1, int y1, int x2, int y2);

/* Checks the texts still visible on the screen (drawn and not covered since,
** inside their clip): a text cut by the right edge of the clip it was drawn
** in (an area's edge), and two texts whose words' inked rectangles overlap
** (one text drawn twice a pixel apart for bold or a shadow counts once; the
** blanks between words are free room). Writes one line per
** fault to report (may be null) and the number of texts checked to *checked
** (may be null); returns the number of faults. */
int ZAMScreenTextFaults(FILE *report, int *checked);

/* Width in pixels of len bytes of host text (up to a 0) in a font code, as
** pxQTxX measures it with that font selected; line height of a font code. */
int ZAMTextWidth(int font, const char *text, int len);
int ZAMFontHeight(int font);

/* Writes one line per pixel-layer call to f (null: no log). The variable
** ZAM_PX_LOG names a file to log to from the start. */
void ZAMSetPxLog(FILE *f);
/* Writes one line to the log (used by the units of the layer). */
void ZAMPxLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* Folder of the bitmap files (null: the variable ZAM_BITMAP_DIR, else
** "bitmaps" beside the program). The text is copied. */
void ZAMSetBitmapFolder(const char *folder);

/* ---------------------------------------------------------------------------
** Sheets, for tests and the window
** ------------------------------------------------------------------------- */

/* Number of open sheets, and the rectangle of the current one (outputs may
** be null). Returns 1 when a sheet is open. */
int ZAMSheetCount(void);
int ZAMSheetRect(int *x1, int *y1, int *x2, int *y2);
/* The rectangle of member handle of the current sheet; 0 when unknown. */
int ZAMSheetMemberRect(int handle, int *x1, int *y1, int *x2, int *y2);
/* The middle of the k-th visible register tab (from 0) of the current sheet,
** where a click selects it. Returns 0 when there is none. */
int ZAMSheetTabPoint(int k, int *x, int *y);
/* Tool-tip text of a member, or null. */
const char *ZAMSheetComment(int handle);

#endif
