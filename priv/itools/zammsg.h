/* zammsg.h -- user messages by the process-wide output mode.
**
** Modes: 0 the host's message window (also any unlisted mode), 1 the console,
** 2 the current message buffer, 3 nowhere, 4 the buffer view area (drawn by
** the property-sheet layer, msgpuffer.h). A message
** may begin with markup pairs ("^b" bold, ...) that only the view area
** renders; the other modes drop them. In Qt mode, modes 0 and 4 become 1.
*/
#ifndef ZAMMSG_H
#define ZAMMSG_H

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

#define MSG_MAXLEN       500   /* characters of one message */
#define MSGBUFFER_N      10    /* number of message buffers */
#define MSGBUFFER_SLOT   502   /* bytes of one buffered line: text, '\n', '\0' */

extern int MSG_ON;             /* messages on (1) */
extern int OUTPUT_MODE;        /* current output mode (0) */
extern int ONLY_QT_MSG;        /* Qt mode (0) */
extern int XVA, YVA;           /* pen in the view area (15, 20 when mode 4 is set) */
extern int MSGBUFFERFREE[MSGBUFFER_N];  /* buffer free (1) or open (0) */
extern int AKTBUFFER;                   /* the current buffer */
extern int MSGLINE[MSGBUFFER_N];        /* lines per buffer */
extern int MAXMSGLINE[MSGBUFFER_N];     /* line capacity per buffer */
/* Lines of buffer n: line i at MSGBUFFER[n] + i * MSGBUFFER_SLOT, each a
** terminated text ending with '\n'. Blocks come from the checking allocator. */
extern char *MSGBUFFER[MSGBUFFER_N];
/* Mode 4 draws into the view area of a sheet, which lies in the
** property-sheet layer above this library: that layer sets this function at
** start-up (VALIB_Einhaengen). While it is null, mode 4 writes to the console
** as mode 1 does. The resets leave it set: it belongs to the layer that set it. */
extern void (*MSG_VIEWAREA_OUT)(const char *text);

/* ---------------------------------------------------------------------------
** Messages
** ------------------------------------------------------------------------- */

/* Formats at most 500 characters and delivers them in the current mode;
** nothing while messages are off or for an empty format. The formatted text
** is never interpreted as a format again. */
void Msg(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* As Msg in the given mode; the current mode is restored afterwards. */
void MsgM(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* MsgM in mode 2. */
void MsgAddBuffer(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* Framed messages "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." in the
** current mode, or in the given mode (negative: the current one). */
void MsgError(const char *format, ...) __attribute__((format(printf, 1, 2)));
void MsgWarning(const char *format, ...) __attribute__((format(printf, 1, 2)));
void MsgHinweis(const char *format, ...) __attribute__((format(printf, 1, 2)));
void MsgMError(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
void MsgMWarning(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
void MsgMHinweis(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));

/* Sets the output mode (4 also puts the pen at 15, 20). */
void MsgModeSet(int mode);
/* Messages on or off. */
void iMsgSetOn(void);
void iMsgSetOff(void);
/* Qt mode on (non-zero) or off. */
void iMsgSetQt(int on);

/* Puts the message state back to its start values (buffers released). */
void ZAMMSG_Reset_State(void);

#endif
