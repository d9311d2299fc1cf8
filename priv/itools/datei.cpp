/* datei.cpp -- reader and writer of the versioned text data files.
**
** Values are separated by white space; '#' where a value is expected starts a
** comment up to the end of its line. All number conversions run in the C
** locale, so a Qt application with a comma locale still writes and reads '.'.
*/
#include "datei.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include <sys/stat.h>

#include "runden.h"
#include "zamalloc.h"
#include "zammsg.h"

/* ==== Process-wide state ============================================== */

FILE *IN = NULL;
FILE *OUT = NULL;
double DVERSNR[DATEI_MAX_EBENEN];
int NDVERSNR = 0;

void DATEI_Reset_State(void)
{
    IN = NULL;
    OUT = NULL;
    for (int i = 0; i < DATEI_MAX_EBENEN; i++)
        DVERSNR[i] = 0.0;
    NDVERSNR = 0;
}

static const char MSG_NEUERE_DATEI[] = "Alte Programmversion -> kann Daten nicht lesen!";

/* The C locale is immutable once made, so it is kept for the whole process
** and needs no reset. */
static locale_t C_LOCALE = (locale_t)0;

locale_t DateiCLocale(void)
{
    if (C_LOCALE == (locale_t)0)
        C_LOCALE = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return C_LOCALE;
}

/* ==== Internals ======================================================== */

/* Skips white space, control characters and comments in front of a value.
** Returns 0 when a value character follows (it is left in the stream), EOF
** at the end of the file. A comment always runs to its line end, however
** long the line is, so that a long comment is never taken for data. */
static int datei_ueberspringen(FILE *f)
{
    int c;
    for (;;) {
        c = getc(f);
        if (c == EOF)
            return EOF;
        if (c <= 0x20)
            continue;
        if (c == '#') {
            while ((c = getc(f)) != EOF && c != '\n') {
            }
            if (c == EOF)
                return EOF;
            continue;
        }
        ungetc(c, f);
        return 0;
    }
}

/* Reads a double with "%lf" in the C locale. Denormal values are accepted:
** the C library may flag them with ERANGE, but the value read is right.
** "nan", "inf" and numbers beyond the double range are read errors: no
** record holds them, and the writer never writes them from sound data. */
static int datei_double(FILE *f, double *d)
{
    if (datei_ueberspringen(f) == EOF)
        return 1;
    double x;
    locale_t alt = uselocale(DateiCLocale());
    int n = fscanf(f, "%lf", &x);
    uselocale(alt);
    if (n != 1 || !std::isfinite(x))
        return 1;
    *d = x;
    return 0;
}

/* Reads an int as "%d" reads it (a sign, then decimal digits), but a number
** beyond the int range is a read error instead of wrapping around. */
static int datei_int(FILE *f, int *i)
{
    if (datei_ueberspringen(f) == EOF)
        return 1;
    int c = getc(f);
    int bNegativ = 0;
    if (c == '-' || c == '+') {
        bNegativ = c == '-';
        c = getc(f);
    }
    if (c == EOF || c < '0' || c > '9') {
        if (c != EOF)
            ungetc(c, f);
        return 1;
    }
    /* Collected as a negative number: INT_MIN has no positive twin. */
    long long n = 0;
    int bZuGross = 0;
    for (; c != EOF && c >= '0' && c <= '9'; c = getc(f)) {
        if (!bZuGross) {
            n = n * 10 - (c - '0');
            if (n < (long long)INT_MIN)
                bZuGross = 1;
        }
    }
    if (c != EOF)
        ungetc(c, f);
    if (!bNegativ)
        n = -n;
    if (bZuGross || n > INT_MAX || n < INT_MIN)
        return 1;
    *i = (int)n;
    return 0;
}

static int ist_trenner(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/* Reads one word into ziel (LIES_WORT_MAX + 1 bytes). A longer word is cut;
** its rest is read and dropped so that the next value comes from the right
** place. */
static int datei_wort(FILE *f, char *ziel)
{
    int c, n = 0;
    if (datei_ueberspringen(f) == EOF)
        return 1;
    while ((c = getc(f)) != EOF && !ist_trenner(c)) {
        if (n < LIES_WORT_MAX)
            ziel[n++] = (char)c;
    }
    if (c != EOF)
        ungetc(c, f);
    ziel[n] = '\0';
    return 0;
}

/* Rounds half away from zero into the int range. */
static int datei_rund(double x)
{
    if (!(x == x))
        return 0;
    if (x >= (double)INT_MAX)
        return INT_MAX;
    if (x <= (double)INT_MIN)
        return INT_MIN;
    return (int)std::lround(x);
}

static int datei_schreib(const char *format, ...) __attribute__((format(printf, 1, 2)));

static int datei_schreib(const char *format, ...)
{
    if (OUT == NULL)
        return 1;
    va_list ap;
    va_start(ap, format);
    locale_t alt = uselocale(DateiCLocale());
    int n = vfprintf(OUT, format, ap);
    uselocale(alt);
    va_end(ap);
    return n < 0 ? 1 : 0;
}

/* ==== Plain streams ==================================================== */

int DateiFscanf(FILE *f, const char *format, ...)
{
    if (f == NULL)
        return EOF;
    va_list ap;
    va_start(ap, format);
    locale_t alt = uselocale(DateiCLocale());
    int n = vfscanf(f, format, ap);
    uselocale(alt);
    va_end(ap);
    return n;
}

int DateiFprintf(FILE *f, const char *format, ...)
{
    if (f == NULL)
        return -1;
    va_list ap;
    va_start(ap, format);
    locale_t alt = uselocale(DateiCLocale());
    int n = vfprintf(f, format, ap);
    uselocale(alt);
    va_end(ap);
    return n;
}

/* ==== Reading ========================================================== */

int LiesStart(FILE *f, double version)
{
    IN = f;
    NDVERSNR = 0;
    if (f == NULL || datei_double(f, &DVERSNR[0]) != 0)
        return 1;
    if (DVERSNR[0] == -1.0)
        return -1;
    if (DVERSNR[0] > version) {
        MsgM(0, "%s", MSG_NEUERE_DATEI);
        return 2;
    }
    return 0;
}

int LiesStructStart(double version)
{
    if (NDVERSNR + 1 >= DATEI_MAX_EBENEN)
        return 1;
    NDVERSNR++;
    if (IN == NULL || datei_double(IN, &DVERSNR[NDVERSNR]) != 0)
        return 1;
    if (DVERSNR[NDVERSNR] > version) {
        MsgM(0, "%s", MSG_NEUERE_DATEI);
        return 2;
    }
    return 0;
}

void LiesStructEnd(void)
{
    if (NDVERSNR > 0)
        NDVERSNR--;
}

int _Lies(void *ziel, int typ, double version, double vorgabe)
{
    if (ziel == NULL)
        return 1;
    if (typ != 'c' && typ != 'd' && typ != 'i' && typ != 's' && typ != 't')
        return 1;

    if (version > DVERSNR[NDVERSNR]) {
        switch (typ) {
        case 'c': *(char *)ziel = '\0'; break;
        case 'd': *(double *)ziel = vorgabe; break;
        case 'i': *(int *)ziel = datei_rund(vorgabe); break;
        default: *(char *)ziel = '\0'; break;
        }
        return 0;
    }

    if (IN == NULL)
        return 1;
    switch (typ) {
    case 'c': {
        if (datei_ueberspringen(IN) == EOF)
            return 1;
        *(char *)ziel = (char)getc(IN);
        return 0;
    }
    case 'd': {
        double d;
        if (datei_double(IN, &d) != 0)
            return 1;
        *(double *)ziel = d;
        return 0;
    }
    case 'i': {
        int i;
        if (datei_int(IN, &i) != 0)
            return 1;
        *(int *)ziel = i;
        return 0;
    }
    case 's':
        return datei_wort(IN, (char *)ziel);
    default: /* 't' */
        if (datei_wort(IN, (char *)ziel) != 0)
            return 1;
        StringSpacesClear((char *)ziel);
        return 0;
    }
}

int LiesTextV(char **text, double version, const char *vorgabe)
{
    if (text == NULL)
        return 1;
    FREEN_(text);

    if (roundXY(DVERSNR[NDVERSNR] - version, 2) < 0) {
        if (vorgabe != NULL) {
            size_t n = strlen(vorgabe);
            *text = (char *)ReallocCheck_(NULL, n + 1);
            memcpy(*text, vorgabe, n + 1);
        }
        return 0;
    }

    int laenge;
    if (IN == NULL || datei_int(IN, &laenge) != 0 || laenge < 0)
        return 1;
    if (laenge == 0)
        return 0;
    if (getc(IN) == EOF)
        return 1;

    /* The block grows with the bytes actually read, so an absurd length in a
    ** damaged file costs no more memory than the file holds. */
    size_t platz = (size_t)(laenge < 4096 ? laenge : 4096) + 1;
    char *t = (char *)ReallocCheck_(NULL, platz);
    for (int k = 0; k < laenge; k++) {
        int c = getc(IN);
        if (c == EOF) {
            FREEN_(&t);
            return 1;
        }
        /* A text written on Windows carries "\r\n" for each "\n" it counted. */
        if (c == '\r') {
            int c2 = getc(IN);
            if (c2 == '\n')
                c = '\n';
            else if (c2 != EOF)
                ungetc(c2, IN);
        }
        if ((size_t)k + 1 >= platz) {
            size_t neu = platz * 2;
            if (neu > (size_t)laenge + 1)
                neu = (size_t)laenge + 1;
            t = (char *)ReallocCheck_(t, neu);
            platz = neu;
        }
        t[k] = (char)c;
    }
    t[laenge] = '\0';
    *text = t;
    return 0;
}

int LiesEnum(void)
{
    int i;
    if (IN == NULL || datei_int(IN, &i) != 0)
        return 1;
    return i;
}

int LiesEnumV(double version, double vorgabe)
{
    if (version > DVERSNR[NDVERSNR])
        return datei_rund(vorgabe);
    return LiesEnum();
}

double GetDVersnr(void) { return DVERSNR[NDVERSNR]; }

void SetDVersnr(double version) { DVERSNR[NDVERSNR] = version; }

long GetINPosition(void) { return IN != NULL ? ftell(IN) : -1L; }

int SetINPsoition(long position)
{
    if (IN == NULL)
        return 1;
    return fseek(IN, position, SEEK_SET) == 0 ? 0 : 1;
}

FILE *IRW_GetFpIn(void) { return IN; }

FILE *IRW_GetFpOut(void) { return OUT; }

/* ==== Writing ========================================================== */

int SchreibStart(FILE *f, double version)
{
    OUT = f;
    return datei_schreib(" %lf  # Datenversionsnummer\n", version);
}

int SchreibStructStart(double version)
{
    return datei_schreib(" %lf # Strukturversionsnummer\n", version);
}

int SchreibStructEnd(void) { return 0; }

int SchreibKommentar(const char *text)
{
    return datei_schreib("# %s\n", text != NULL ? text : "");
}

int _Schreib(const void *wert, int typ)
{
    if (wert == NULL)
        return 1;
    switch (typ) {
    case 'c':
        return datei_schreib(" %c ", *(const char *)wert);
    case 'd':
        return datei_schreib(" %e ", *(const double *)wert);
    case 'i':
        return datei_schreib(" %d ", *(const int *)wert);
    case 's':
        return datei_schreib(" %s ", (const char *)wert);
    case 't': {
        char wort[LIES_WORT_MAX + 1];
        strncpy(wort, (const char *)wert, LIES_WORT_MAX);
        wort[LIES_WORT_MAX] = '\0';
        StringSpacesFill(wort);
        return datei_schreib(" %s ", wort);
    }
    default:
        return 1;
    }
}

int SchreibLEnd(void)
{
    if (OUT == NULL)
        return 1;
    return fputc('\n', OUT) == EOF ? 1 : 0;
}

int SchreibText(char **text)
{
    if (OUT == NULL)
        return 1;
    const char *t = text != NULL ? *text : NULL;
    size_t n = t != NULL ? strlen(t) : 0;
    if (n > (size_t)INT_MAX)
        return 1;
    if (datei_schreib(" %d ", (int)n) != 0)
        return 1;
    if (n > 0 && fwrite(t, 1, n, OUT) != n)
        return 1;
    return fputc('\n', OUT) == EOF ? 1 : 0;
}

int StringSpacesFill(char *text)
{
    if (text == NULL)
        return 0;
    if (text[0] == '\0') {
        text[0] = ' ';
        text[1] = '\0';
    }
    int n = 0;
    for (; text[n] != '\0'; n++) {
        if (text[n] == ' ')
            text[n] = DATEI_LEER_ZEICHEN;
    }
    return n;
}

int StringSpacesClear(char *text)
{
    if (text == NULL)
        return 0;
    int n = 0;
    for (; text[n] != '\0'; n++) {
        if (text[n] == DATEI_LEER_ZEICHEN)
            text[n] = ' ';
    }
    if (n == 1 && text[0] == ' ')
        text[0] = '\0';
    return n;
}

long long DateiRestBytes(FILE *f)
{
    if (f == NULL)
        return -1;
    int fd = fileno(f);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    long pos = ftell(f);
    if (pos < 0)
        return -1;
    return st.st_size > (off_t)pos ? (long long)(st.st_size - pos) : 0;
}
