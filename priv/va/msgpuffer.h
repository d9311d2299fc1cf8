/* msgpuffer.h -- the ten message buffers as a whole (open, title, show,
** ask, write into the print list, close), a progress window with up to five
** bars, and a busy box.
**
** Texts reach the current buffer through message mode 2 (zammsg.h). Every
** operation that takes a buffer number checks it against 0..9, so the -1 of a
** failed MsgBufferOpen is refused like any other bad number.
*/
#ifndef MSGPUFFER_H
#define MSGPUFFER_H

#include <stdio.h>
#include <type_traits>

#include "zammsg.h"

struct TXTPUF;

#define MSGBUFFERTITEL_LEN 200   /* title of a buffer, 199 characters */
#define MSG_CALC_BALKEN    5     /* bars of the progress window */
#define MSG_CALC_TEXT_LEN  100   /* texts of the progress window, 99 characters */

/* One entry of a progress-window description: entry 0 describes the window,
** entries 1 to n its bars. */
typedef struct MSG_CALC_INFO {
    char titel[MSG_CALC_TEXT_LEN];   /* window title, or the bar's title */
    char text2[MSG_CALC_TEXT_LEN];   /* second text (entry 0) */
    int breite;    /* entry 0: window width in pixels (-1: 200); bar: maximum (<= 0 inactive) */
    int anzahl;    /* entry 0: number of bars; bar: 1 shows "von maximal" */
} MSG_CALC_INFO;
static_assert(std::is_trivially_copyable<MSG_CALC_INFO>::value, "");

/* ---- Process-wide state ------------------------------------------------ */
extern char MSGBUFFERTITEL[MSGBUFFER_N][MSGBUFFERTITEL_LEN];  /* buffer titles */
extern int MSGBUFFERSYMBOL[MSGBUFFER_N];   /* symbol per buffer, -1 or 0: none */
extern int MSG_VIEWAREA_BGC;               /* view-area background, -1: light cream */
extern int MSGBUFFERNR_VA;                 /* buffer shown in the view area */
extern int BVA;                            /* width of the buffer view area, pixels */
extern int VA_QUESTION_NOTAGAIN;           /* the "not again" question is offered */
extern int VA_LOG_NOTAGAIN;                /* the user's tick on it */
extern int MSG_CALC_AKTIV;                 /* progress window allowed (1) */
extern MSG_CALC_INFO *CLC_INFO;            /* the progress window shown, or null */
extern int BALKEN_MAXVALUE[MSG_CALC_BALKEN];  /* maximum per bar, -1 inactive */
extern int BALKEN_VALUE[MSG_CALC_BALKEN];     /* value per bar */
extern char TITEL2[MSG_CALC_BALKEN][MSG_CALC_TEXT_LEN];  /* second title per bar */
extern int MSG_CLC_INFO_AREA;              /* the progress window's view area, -1 */
extern int MSG_CLC_BALKEN_CI;              /* bar colour */
extern int MSG_CLC_BG_CI;                  /* background colour */
extern int MSG_BUSY_AKTIV;                 /* the busy box is shown */

/* ---- Message buffers ------------------------------------------------------ */

/* Opens the first free buffer empty, makes it current and returns its
** number; -1 when all ten are open. */
int MsgBufferOpen(void);
/* Makes an open buffer current. 0 done, 1 not open, 2 no buffer number. */
int MsgBufferSet(int nr);
/* Sets the title (cut to 199 characters; null empties it). 0, 1 or 2 as
** MsgBufferSet. */
int MsgBufferTitel(int nr, const char *title);
/* Lines of the buffer; 0 for a buffer not open or no buffer number. */
int MsgBufferNrGetLines(int nr);
/* Lines of the current buffer. */
int MsgBufferGetLines(void);
/* Line i of the open buffer nr as it reads, without its leading markup
** pairs and its line feed, into p (emptied first). 0 when the buffer is not
** open or has no line i. */
int MsgBufferNrZeile(int nr, int i, struct TXTPUF *p);
void MsgBufferSetViewareaBgc(int ci);
/* Symbol shown with the buffer (ignored for no buffer number). */
void MsgBufferSetSymbol(int nr, int symbol);

/* Shows an open buffer in mode 4 (a register sheet with a view area), 1 (the
** console, one message per line) or any other (the host's message window);
** the mode becomes the current message mode. Returns the sheet's or the
** window's result; 0 when nothing was shown (messages off, buffer not open,
** no buffer number). */
int MsgBufferNrOut(int nr, int mode);
int MsgBufferOut(int mode);
/* Shows the current buffer in the view area with the check button "Diesen
** Hinweis nicht nochmal anzeigen": 0 when the user ticked it, else 1 (also
** when nothing could be shown). */
int MsgBufferVA_QuestionAgain(void);
/* The current buffer as a question in the host's message window: the host's
** answer; 0 while messages are off, the buffer is not open or the mode is 1. */
int MsgBufferFrage(int deflt);
/* Writes the current buffer into the print list: its lines, bold and without
** the message markup, become print-list text buffer 4 (emptied first), which
** is written boxed to the width of its longest line. Nothing for a null
** stream or a buffer not open. */
void MsgBufferOliOut(FILE *stream);
/* Closes an open buffer: title emptied, lines released, buffer free. */
void MsgBufferClose(int nr);

/* ---- Messages in the view area (mode 4) --------------------------------- */

/* Draws a message at the pen (XVA, YVA) of the current view area in font
** 4096 and moves the pen 16 pixels down; the leading markup "^b" makes it
** bold, "^p" takes font 0, "^2" a step of 8 pixels. One '\n' at the end is
** dropped. Mode 4 of the messages calls it through MSG_VIEWAREA_OUT. */
void _MSG_MODE_VIEWAREA_Out(const char *text);
/* Draws text at (x, y) into the current view area, rendering the in-text
** markup 0xCE 'C' (colour index, blank, text) and 0xCE 'B' (bold) spans;
** spans of other letters are not drawn. */
void _MSG_MODE_VIEWAREA_Text(int x, int y, const char *text);

/* ---- Progress window -------------------------------------------------------
** Bar numbers outside 0..4 are ignored. The operations that change a bar
** redraw the window while it is shown and allowed. */

void MsgCalcSetAktiv(void);
void MsgCalcSetInaktiv(void);
/* Entry 0: no title, width -1, n bars; entries 1 to n: no title, inactive.
** info must hold n + 1 entries (n is taken as 0..5). */
void Init_MSG_CALC_INFO(MSG_CALC_INFO *info, int n);
/* 1 while a progress window is shown and allowed. */
int MsgCalcInfoAktiv(void);
/* Shows the window described by info (which must live until
** MsgCalcInfoEnde); nothing while the window is not allowed. A window shown
** already is closed first. */
void MsgCalcInfoStart(MSG_CALC_INFO *info);
void MsgCalcTitel2Set(int bar, const char *text);
/* Maximum and value 0. */
void MsgCalcBalkenReset(int bar, int maximum);
/* Value + 1, active bars only; IncT2 first sets the second title when given. */
void MsgCalcBalkenInc(int bar);
void MsgCalcBalkenIncT2(int bar, const char *text);
/* Sets the value, active bars only. */
void MsgCalcBalkenSet(int bar, int value);
/* Value 0, maximum -1. */
void MsgCalcBalkenSetInaktiv(int bar);
/* Closes the window (its view area and sheet) and forgets the description. */
void MsgCalcInfoEnde(void);

/* ---- Busy box ----------------------------------------------------------- */

/* Shows the box with the formatted text (255 characters) and starts the
** animation; Update replaces the text of a box that is shown; Ende closes. */
void IMsgBusyStart(const char *format, ...) __attribute__((format(printf, 1, 2)));
void IMsgBusyUpdate(const char *format, ...) __attribute__((format(printf, 1, 2)));
void IMsgBusyEnde(void);

/* Puts this family's state back to its start value. */
void MSGPUFFER_Reset_State(void);

#endif
