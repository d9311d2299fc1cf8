/* zammsg.cpp -- user messages by the process-wide output mode.
**
** A formatted message is delivered as data from then on: it never passes
** through a format again, so a '%' produced by the arguments stays a '%'.
*/
#include "zammsg.h"
#include "zamalloc.h"
#include "rivivizave.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

int MSG_ON = 1;
int OUTPUT_MODE = 0;
int ONLY_QT_MSG = 0;
int XVA = 0, YVA = 0;
int MSGBUFFERFREE[MSGBUFFER_N] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int AKTBUFFER = 0;
int MSGLINE[MSGBUFFER_N];
int MAXMSGLINE[MSGBUFFER_N];
char *MSGBUFFER[MSGBUFFER_N];
void (*MSG_VIEWAREA_OUT)(const char *text) = nullptr;

/* MsgM's formatting block, kept between calls. */
static char *s_msgmText = nullptr;

static const char *const MSG_FILE = "zammsg.cpp";

/* ---------------------------------------------------------------------------
** Delivery
** ------------------------------------------------------------------------- */

/* The text behind its leading markup pairs ("^" and the character after it). */
static const char *skipMarkup(const char *text)
{
    while (text[0] == '^')
        text += text[1] ? 2 : 1;
    return text;
}

/* Adds the text to the current buffer (mode 2). */
static void toBuffer(const char *text)
{
    int n = AKTBUFFER;
    if (n < 0 || n >= MSGBUFFER_N || MSGBUFFERFREE[n])
        return;
    size_t len = strlen(text);
    if (len > 2) {
        for (int i = 0; i < MSGLINE[n]; i++)
            if (strncmp(MSGBUFFER[n] + (size_t)i * MSGBUFFER_SLOT, text, len) == 0)
                return;
    }
    if (MSGLINE[n] >= MAXMSGLINE[n]) {
        MAXMSGLINE[n] += 10;
        MSGBUFFER[n] = static_cast<char *>(
            ReallocCheck_(MSGBUFFER[n], (size_t)MAXMSGLINE[n] * MSGBUFFER_SLOT));
    }
    /* A slot holds MSG_MAXLEN characters, the newline and the terminator;
    ** a longer text (not made by Msg) is cut. */
    snprintf(MSGBUFFER[n] + (size_t)MSGLINE[n] * MSGBUFFER_SLOT, MSGBUFFER_SLOT, "%.*s\n",
             MSG_MAXLEN, text);
    MSGLINE[n]++;
}

/* Writes the text on standard output (mode 1). */
static void toConsole(const char *text)
{
    fputs(skipMarkup(text), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

static void deliver(const char *text)
{
    if (ONLY_QT_MSG && (OUTPUT_MODE == 0 || OUTPUT_MODE == 4))
        OUTPUT_MODE = 1;
    switch (OUTPUT_MODE) {
    case 1:
        toConsole(text);
        break;
    case 2:
        toBuffer(text);
        break;
    case 3:
        break;
    case 4:
        if (MSG_VIEWAREA_OUT) {
            MSG_VIEWAREA_OUT(text);
            break;
        }
        /* A program without the sheet layer has no view area: the console
        ** takes the message, as in Qt mode. */
        toConsole(text);
        break;
    default:
        PrintMessage(skipMarkup(text));
        break;
    }
}

/* Formats into a fresh block of MSG_MAXLEN + 1 bytes and delivers it. */
static void vMsg(const char *format, va_list ap)
{
    if (!MSG_ON || !format || !*format)
        return;
    char *text = static_cast<char *>(_ZAMRealloc(MSG_FILE, __LINE__, "null", nullptr, MSG_MAXLEN + 1));
    IfNULLErrExit(text);
    vsnprintf(text, MSG_MAXLEN + 1, format, ap);
    deliver(text);
    _ZAMFree(MSG_FILE, __LINE__, "null", text);
}

/* Delivers an already formatted text in the given mode and restores the mode. */
static void inMode(int mode, const char *text)
{
    int old = OUTPUT_MODE;
    MsgModeSet(mode);
    Msg("%s", text);
    MsgModeSet(old);
}

/* ---------------------------------------------------------------------------
** Messages
** ------------------------------------------------------------------------- */

void Msg(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vMsg(format, ap);
    va_end(ap);
}

static void vMsgM(int mode, const char *format, va_list ap)
{
    if (!MSG_ON || !format || !*format)
        return;
    if (!s_msgmText) {
        s_msgmText = static_cast<char *>(_ZAMRealloc(MSG_FILE, __LINE__, "null", nullptr, MSG_MAXLEN + 1));
        IfNULLErrExit(s_msgmText);
    }
    vsnprintf(s_msgmText, MSG_MAXLEN + 1, format, ap);
    inMode(mode, s_msgmText);
}

void MsgM(int mode, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vMsgM(mode, format, ap);
    va_end(ap);
}

void MsgAddBuffer(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vMsgM(2, format, ap);
    va_end(ap);
}

/* Frames the caller's text and delivers it; mode < 0 is the current mode. */
static void framed(int mode, const char *word, char end, const char *format, va_list ap)
{
    if (!MSG_ON || !format || !*format)
        return;
    char text[MSG_MAXLEN + 1];
    char out[MSG_MAXLEN + 24];
    vsnprintf(text, sizeof text, format, ap);
    snprintf(out, sizeof out, "^b%s: %s%c", word, text, end);
    out[MSG_MAXLEN] = '\0';   /* the framed message is cut to MSG_MAXLEN */
    if (mode < 0)
        Msg("%s", out);
    else
        inMode(mode, out);
}

/* The frames are "^bFEHLER: %s!", "^bWARNUNG: %s!" and "^bHINWEIS: %s.". */
#define FRAMED(mode, word, end)                     \
    do {                                            \
        va_list ap;                                 \
        va_start(ap, format);                       \
        framed((mode), (word), (end), format, ap);  \
        va_end(ap);                                 \
    } while (0)

void MsgError(const char *format, ...) { FRAMED(-1, "FEHLER", '!'); }
void MsgWarning(const char *format, ...) { FRAMED(-1, "WARNUNG", '!'); }
void MsgHinweis(const char *format, ...) { FRAMED(-1, "HINWEIS", '.'); }
void MsgMError(int mode, const char *format, ...) { FRAMED(mode, "FEHLER", '!'); }
void MsgMWarning(int mode, const char *format, ...) { FRAMED(mode, "WARNUNG", '!'); }
void MsgMHinweis(int mode, const char *format, ...) { FRAMED(mode, "HINWEIS", '.'); }

void MsgModeSet(int mode)
{
    OUTPUT_MODE = mode;
    if (mode == 4) {
        XVA = 15;
        YVA = 20;
    }
}

void iMsgSetOn(void)
{
    MSG_ON = 1;
}

void iMsgSetOff(void)
{
    MSG_ON = 0;
}

void iMsgSetQt(int on)
{
    ONLY_QT_MSG = on;
}

/* ---------------------------------------------------------------------------
** Reset
** ------------------------------------------------------------------------- */

void ZAMMSG_Reset_State(void)
{
    MSG_ON = 1;
    OUTPUT_MODE = 0;
    ONLY_QT_MSG = 0;
    XVA = 0;
    YVA = 0;
    for (int i = 0; i < MSGBUFFER_N; i++) {
        FREEN_(&MSGBUFFER[i]);
        MSGBUFFERFREE[i] = 1;
        MSGLINE[i] = 0;
        MAXMSGLINE[i] = 0;
    }
    AKTBUFFER = 0;
    if (s_msgmText) {
        _ZAMFree(MSG_FILE, __LINE__, "null", s_msgmText);
        s_msgmText = nullptr;
    }
}
