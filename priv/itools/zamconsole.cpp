/* zamconsole.cpp -- console output and small utilities (first cut). */
#include "zamconsole.h"
#include "varivivoziz.h"

#include <cstdarg>

int CONSOLEPRINTF = 1;
int FIRST_CHECK = 1;
int NOVIX_SARN_VORHANDEN2 = 0;
SOMTIMESFKT *SOMTIMESFKTMEM = nullptr;
int N_SOMTIMESFKT = 0;
int N_SOMTIMESFKTMEM = 0;
int SOMTIMESFKT_ON = 0;
int rechenzeit_on = 0;
int first_rechenzeitstart = 1;
clock_t start_time[RECHENZEIT_SLOTS];
clock_t end_time[RECHENZEIT_SLOTS];

int CFprintf(FILE *f, const char *format, ...)
{
    if (!f) return 0;
    va_list ap; va_start(ap, format); int n = vfprintf(f, format, ap); va_end(ap); return n;
}
int consolePrintf(const char *format, ...)
{
    if (!CONSOLEPRINTF) return 0;
    va_list ap; va_start(ap, format); int n = vprintf(format, ap); va_end(ap); fflush(stdout); return n;
}
void setConsolePrintfOn(int on) { CONSOLEPRINTF = on; }
int StringLaengeNetto(const char *text) { return MT_String_Length(text); }
double FktInterpol(int, const double *, const double *, double) { return 0; }
int Novix_Sarn_Vorhanden(void) { return 0; }
int StrClrEndeBlanks(char *) { return -1; }
char *IntZahlText(int n) { static char buf[20]; snprintf(buf, sizeof buf, "%d", n); return buf; }
void VrnsNrAnalyse(const char *, int *, int *, char *) {}
int VrnsNrCmp(const char *, const char *) { return 0; }
int DateiReplace(const char *, const char *, const char *) { return 0; }
void SomtimesFktPush(SOMTIMESFKT) {}
void SometimesFktPop(void) {}
void SometimesFktOff(void) {}
void SometimesFktOn(void) {}
void SometimesFktClr(void) {}
void RechenzeitSetOn(int) {}
void RechenzeitStart(int) {}
void RechenzeitEnde(int, const char *) {}
void ZAMCONSOLE_Reset_State(void) {}
