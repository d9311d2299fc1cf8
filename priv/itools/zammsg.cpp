/* zammsg.cpp -- user messages (first cut: console only). */
#include "zammsg.h"

#include <cstdarg>
#include <cstdio>

int MSG_ON = 1;
int OUTPUT_MODE = 0;
int ONLY_QT_MSG = 0;
int XVA = 0, YVA = 0;
int MSGBUFFERFREE[MSGBUFFER_N] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int AKTBUFFER = 0;
int MSGLINE[MSGBUFFER_N];
int MAXMSGLINE[MSGBUFFER_N];
char *MSGBUFFER[MSGBUFFER_N];

static void vout(const char *format, va_list ap)
{
    char buf[MSG_MAXLEN + 1];
    if (!MSG_ON || !format || !*format) return;
    vsnprintf(buf, sizeof buf, format, ap);
    printf("%s\n", buf);
}
#define VOUT(fmt) do { va_list ap; va_start(ap, fmt); vout(fmt, ap); va_end(ap); } while (0)
void Msg(const char *format, ...) { VOUT(format); }
void MsgM(int, const char *format, ...) { VOUT(format); }
void MsgAddBuffer(const char *format, ...) { VOUT(format); }
void MsgError(const char *format, ...) { VOUT(format); }
void MsgWarning(const char *format, ...) { VOUT(format); }
void MsgHinweis(const char *format, ...) { VOUT(format); }
void MsgMError(int, const char *format, ...) { VOUT(format); }
void MsgMWarning(int, const char *format, ...) { VOUT(format); }
void MsgMHinweis(int, const char *format, ...) { VOUT(format); }
void MsgModeSet(int mode) { OUTPUT_MODE = mode; }
void iMsgSetOn(void) { MSG_ON = 1; }
void iMsgSetOff(void) { MSG_ON = 0; }
void iMsgSetQt(int on) { ONLY_QT_MSG = on; }
void _MSG_MODE_VIEWAREA_Text(int, int, const char *) {}
void ZAMMSG_Reset_State(void) {}
