/* zamconsole.cpp -- console output and small utilities shared by all subsystems.
**
** The periodic-callback stack hands its top to the host's property sheets;
** the computing-time lines measure processor time in CLOCKS_PER_SEC ticks.
*/
#include "zamconsole.h"
#include "datei_ersetzen.h"
#include "zamalloc.h"
#include "runden.h"
#include "rivivizave.h"
#include "varivivoziz.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

int CONSOLEPRINTF = 1;
// Novix_Sarn_Vorhanden clears this on its first call, so the file test runs once.
// ZAMCONSOLE_Reset_State sets it back to 1, and the next call tests again.
int FIRST_CHECK = 1;
int NOVIX_SARN_VORHANDEN2 = 0;
// The callback stack grows in steps of 10 entries through ReallocCheck_. N_SOMTIMESFKT counts the
// entries in use and N_SOMTIMESFKTMEM the capacity. Popping only lowers the count and keeps the
// memory.
SOMTIMESFKT *SOMTIMESFKTMEM = nullptr;
int N_SOMTIMESFKT = 0;
int N_SOMTIMESFKTMEM = 0;
int SOMTIMESFKT_ON = 0;
int rechenzeit_on = 0;
// The first RechenzeitStart while measurement is on zeroes every start slot. An RechenzeitEnde for
// a slot that was never started then measures from clock value 0.
int first_rechenzeitstart = 1;
clock_t start_time[RECHENZEIT_SLOTS];
clock_t end_time[RECHENZEIT_SLOTS];

/* Result buffer of IntZahlText. */
static char s_zahlText[20];

/* ---------------------------------------------------------------------------
** Output
** ------------------------------------------------------------------------- */

int CFprintf(FILE *f, const char *format, ...)
{
    if (!f)
        return 0;
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(f, format, ap);
    va_end(ap);
    return n;
}

int consolePrintf(const char *format, ...)
{
    if (!CONSOLEPRINTF)
        return 0;
    va_list ap;
    va_start(ap, format);
    int n = vprintf(format, ap);
    va_end(ap);
    // The flush makes each console line appear at once, even when standard output is buffered.
    fflush(stdout);
    return n;
}

void setConsolePrintfOn(int on)
{
    CONSOLEPRINTF = on;
}

/* ---------------------------------------------------------------------------
** Texts and numbers
** ------------------------------------------------------------------------- */

int StringLaengeNetto(const char *text)
{
    return MT_String_Length(text);
}

double FktInterpol(int n, const double *xs, const double *ys, double x)
{
    if (n < 1)
        return 0.0;
    if (n == 1)
        return ys[0];

    // The index block comes from ReallocCheck_, so running out of memory ends the program. It is
    // released with FREEN_ before the function returns.
    int *idx = static_cast<int *>(ReallocCheck_(nullptr, (size_t)n * sizeof(int)));
    // dindexsort fills idx with point numbers. The code below treats xs[idx[0]] as the smallest x
    // and xs[idx[n-1]] as the largest.
    dindexsort(xs, idx, n);
    /* Among points with equal x the earlier one goes first. */
    for (int i = 0; i + 1 < n; i++) {
        // x values that round to equal at 4 places count as equal. Such neighbours are swapped so
        // that the lower point number comes first, which fixes the segment chosen at a repeated x.
        if (roundXY(xs[idx[i + 1]] - xs[idx[i]], 4) == 0.0 && idx[i + 1] < idx[i]) {
            int t = idx[i];
            idx[i] = idx[i + 1];
            idx[i + 1] = t;
        }
    }

    // This default pair covers x at or below the smallest x: the first segment is extended. With
    // points (0,0) and (10,5), x = -2 gives -1.
    int a = idx[0], b = idx[1];
    if (x > xs[idx[0]]) {
        // If no segment brackets x, x lies above the largest x, and the last two sorted points are
        // extended.
        a = idx[n - 2];
        b = idx[n - 1];
        for (int i = 0; i + 1 < n; i++) {
            if (xs[idx[i]] <= x && x <= xs[idx[i + 1]]) {
                a = idx[i];
                b = idx[i + 1];
                break;
            }
        }
    }

    double y;
    // The formula interpolates along the segment. With points (0,0) and (10,5), x = 4 gives 0 +
    // 5/10 * 4 = 2.
    if (xs[a] != xs[b])
        y = ys[a] + (ys[b] - ys[a]) / (xs[b] - xs[a]) * (x - xs[a]);
    else if (ys[a] != ys[b])
        y = x >= 0 ? 1e100 : -1e100;
    else
        y = ys[a];
    FREEN_(&idx);
    return y;
}

int Novix_Sarn_Vorhanden(void)
{
    if (FIRST_CHECK) {
        FIRST_CHECK = 0;
        const char *exec = ZAMGetEnv("EXEC");
        if (exec) {
            // sizeof the literal counts its terminator. For EXEC "/opt" this gives 4 + 17 = 21
            // bytes, enough for "/opt/NOVX-SARN/S.exe" and its NUL.
            size_t len = strlen(exec) + sizeof "/NOVX-SARN/S.exe";
            char *path = static_cast<char *>(ZAMMalloc(len));
            IfNULLErrExit(path);
            snprintf(path, len, "%s/NOVX-SARN/S.exe", exec);
            struct stat st;
            // Only the existence of the path counts. Without EXEC the cached result stays 0.
            if (stat(path, &st) == 0)
                NOVIX_SARN_VORHANDEN2 = 1;
            ZAMFree(path);
        }
    }
    return NOVIX_SARN_VORHANDEN2;
}

int StrClrEndeBlanks(char *text)
{
    int i = (int)strlen(text) - 1;
    // The loop walks backwards: newlines are skipped, blanks become terminators, and any other
    // character stops it. For "ab \n" the blank at index 2 becomes a terminator, so the text then
    // reads "ab", and 1 is returned.
    for (; i >= 0; i--) {
        if (text[i] == '\n' || text[i] == '\0')
            continue;
        if (text[i] != ' ')
            break;
        text[i] = '\0';
    }
    return i;
}

char *IntZahlText(int n)
{
    // The 20-byte buffer holds any int in digits; "-2147483648" needs 12 bytes. Each call
    // overwrites the text of the previous call.
    static const char *const WORT[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                         "f\x81nf", "sechs", "sieben", "acht", "neun"};
    if (n >= 0 && n <= 9)
        snprintf(s_zahlText, sizeof s_zahlText, "%s", WORT[n]);
    else
        snprintf(s_zahlText, sizeof s_zahlText, "%d", n);
    return s_zahlText;
}

void VrnsNrAnalyse(const char *text, int *n1, int *n2, char *suffix)
{
    int a = 0, b = 0;
    char s[VRNSNR_SUFFIX_LEN] = "???";
    size_t len = text ? strlen(text) : 0;
    if (len >= 3) {
        size_t blank = 0;
        // The loop keeps the last blank that has at least one character behind it. A blank at
        // index 0 is not taken, so blank == 0 means no field.
        for (size_t i = 1; i + 2 <= len; i++)
            if (text[i] == ' ')
                blank = i;
        if (blank) {
            char c1, c2;
            // sscanf stops at the first field that fails, and later outputs keep their defaults.
            // "%4s" fits the 5-byte suffix. For "Prog 3.12.abc" the result is 3, 12 and "abc".
            sscanf(text + blank + 1, "%d%c%d%c%4s", &a, &c1, &b, &c2, s);
        }
    }
    if (n1)
        *n1 = a;
    if (n2)
        *n2 = b;
    if (suffix)
        memcpy(suffix, s, VRNSNR_SUFFIX_LEN);
}

int VrnsNrCmp(const char *a, const char *b)
{
    int a1, a2, b1, b2;
    char as[VRNSNR_SUFFIX_LEN], bs[VRNSNR_SUFFIX_LEN];
    VrnsNrAnalyse(a, &a1, &a2, as);
    VrnsNrAnalyse(b, &b1, &b2, bs);
    // The second number decides first. "X 3.12.a" against "X 4.11.a" returns 1, because 12 > 11.
    if (a2 != b2)
        return a2 > b2 ? 1 : -1;
    if (a1 != b1)
        return a1 > b1 ? 1 : -1;
    return strcmp(as, bs);
}

/* Writes the piece with every occurrence of pattern replaced; the search goes
** on behind each replacement, so a replacement that contains the pattern is
** not replaced again. Returns the number of replacements, -1 on a write error. */
static int replacePiece(FILE *out, const char *piece, const char *pattern, size_t plen,
                        const char *replacement)
{
    int count = 0;
    const char *p = piece;
    // Each match writes the text before it, then the replacement, and the search resumes behind
    // the match. Piece "aXa" with pattern "a" and replacement "aa" gives "aaXaa" and a count of 2.
    for (const char *m; (m = strstr(p, pattern)) != nullptr; p = m + plen) {
        if (fwrite(p, 1, (size_t)(m - p), out) != (size_t)(m - p) || fputs(replacement, out) < 0)
            return -1;
        count++;
    }
    if (fputs(p, out) < 0)
        return -1;
    return count;
}

int DateiReplace(const char *path, const char *pattern, const char *replacement)
{
    // An empty pattern is refused: strstr would find it at the same place without ever advancing.
    if (!path || !pattern || !*pattern || !replacement)
        return 0;
    /* Only a regular file: a pipe would be read for ever. */
    FILE *in = DateiLesenOeffnen(path);
    if (!in)
        return 0;

    /* The temporary file lies beside the file: "_" in front of its name. */
    const char *slash = strrchr(path, '/');
    // dirLen includes the slash. For "dir/a.txt": dirLen 4, len 9 + 2 = 11, and tmp is
    // "dir/_a.txt" (10 characters and the NUL).
    size_t dirLen = slash ? (size_t)(slash - path) + 1 : 0;
    size_t len = strlen(path) + 2;
    char *tmp = static_cast<char *>(ZAMMalloc(len));
    IfNULLErrExit(tmp);
    snprintf(tmp, len, "%.*s_%s", (int)dirLen, path, path + dirLen);

    FILE *out = fopen(tmp, "w");
    if (!out) {
        fclose(in);
        ZAMFree(tmp);
        return 0;
    }

    int count = 0, failed = 0;
    size_t plen = strlen(pattern);
    // fgets reads at most 254 characters per piece, so a longer line is handled in several pieces.
    char piece[255];
    while (!failed && fgets(piece, sizeof piece, in)) {
        int n = replacePiece(out, piece, pattern, plen, replacement);
        if (n < 0)
            failed = 1;
        else
            count += n;
    }
    // ferror tells a read error apart from the end of the file; a read error also discards the
    // result.
    if (ferror(in))
        failed = 1;
    fclose(in);
    // Closing the output flushes its buffer. If that fails, the temporary file may be incomplete
    // and must not replace the original.
    if (fclose(out) != 0)
        failed = 1;
    /* rename replaces the file in one step: on failure the original stays. */
    if (failed || rename(tmp, path) != 0) {
        // Removing the temporary file leaves the original untouched. The count becomes 0 because
        // nothing was changed.
        remove(tmp);
        count = 0;
    }
    ZAMFree(tmp);
    return count;
}

/* ---------------------------------------------------------------------------
** Periodic callbacks
** ------------------------------------------------------------------------- */

static SOMTIMESFKT topFkt(void)
{
    // With an empty stack this gives null, so the host gets no callback.
    return N_SOMTIMESFKT >= 1 ? SOMTIMESFKTMEM[N_SOMTIMESFKT - 1] : nullptr;
}

void SomtimesFktPush(SOMTIMESFKT fkt)
{
    // The count is raised before the capacity check. The 11th push grows the block from 10 to 20
    // entries.
    N_SOMTIMESFKT++;
    if (N_SOMTIMESFKT > N_SOMTIMESFKTMEM) {
        N_SOMTIMESFKTMEM += 10;
        SOMTIMESFKTMEM = static_cast<SOMTIMESFKT *>(
            ReallocCheck_(SOMTIMESFKTMEM, (size_t)N_SOMTIMESFKTMEM * sizeof(SOMTIMESFKT)));
    }
    SOMTIMESFKTMEM[N_SOMTIMESFKT - 1] = fkt;
    // A push switches callbacks on even after SometimesFktOff.
    SOMTIMESFKT_ON = 1;
    Set_CallSometimesFunc_to_PS(fkt);
}

void SometimesFktPop(void)
{
    // Popping an empty stack keeps the count at 0 and hands null to the host. Like a push, a pop
    // also switches callbacks on.
    if (N_SOMTIMESFKT > 0)
        N_SOMTIMESFKT--;
    SOMTIMESFKT_ON = 1;
    Set_CallSometimesFunc_to_PS(topFkt());
}

void SometimesFktOff(void)
{
    SOMTIMESFKT_ON = 0;
    // The stack is kept, so SometimesFktOn can hand the top back to the host.
    Set_CallSometimesFunc_to_PS(nullptr);
}

void SometimesFktOn(void)
{
    SOMTIMESFKT_ON = 1;
    Set_CallSometimesFunc_to_PS(topFkt());
}

void SometimesFktClr(void)
{
    // The stack memory and SOMTIMESFKT_ON are left as they are, and later pushes reuse the block.
    N_SOMTIMESFKT = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

/* ---------------------------------------------------------------------------
** Computing time
** ------------------------------------------------------------------------- */

void RechenzeitSetOn(int on)
{
    // The deactivation line appears only when measurement was on.
    if (on)
        consolePrintf("\n>> Rechenzeitmessung aktiviert\n");
    else if (rechenzeit_on)
        consolePrintf("\n>> Rechenzeitmessung deaktiviert\n");
    rechenzeit_on = on;
}

void RechenzeitStart(int slot)
{
    if (!rechenzeit_on || slot < 0 || slot >= RECHENZEIT_SLOTS)
        return;
    if (first_rechenzeitstart) {
        first_rechenzeitstart = 0;
        for (int i = 0; i < RECHENZEIT_SLOTS; i++)
            start_time[i] = 0;
    }
    start_time[slot] = clock();
}

void RechenzeitEnde(int slot, const char *label)
{
    if (!rechenzeit_on || slot < 0 || slot >= RECHENZEIT_SLOTS)
        return;
    end_time[slot] = clock();
    // clock gives processor time in ticks. With CLOCKS_PER_SEC 1000000, 250000 ticks print as 0.25
    // sec.
    double sec = (double)(end_time[slot] - start_time[slot]) / (double)CLOCKS_PER_SEC;
    if (label)
        consolePrintf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, sec, label);
    else
        consolePrintf(">> Rechenzeit %2d: %10.2f sec\n", slot, sec);
}

/* ---------------------------------------------------------------------------
** Reset
** ------------------------------------------------------------------------- */

void ZAMCONSOLE_Reset_State(void)
{
    CONSOLEPRINTF = 1;
    FIRST_CHECK = 1;
    NOVIX_SARN_VORHANDEN2 = 0;
    // FREEN_ releases the stack and nulls the pointer, so the next push allocates anew from null.
    FREEN_(&SOMTIMESFKTMEM);
    N_SOMTIMESFKT = 0;
    N_SOMTIMESFKTMEM = 0;
    SOMTIMESFKT_ON = 0;
    rechenzeit_on = 0;
    first_rechenzeitstart = 1;
    for (int i = 0; i < RECHENZEIT_SLOTS; i++) {
        start_time[i] = 0;
        end_time[i] = 0;
    }
    // This empties the text that IntZahlText last returned.
    s_zahlText[0] = '\0';
}
