/* oli_text.cpp -- text lines, in-text markup, comparison lines, the version
** line and column text of the print list.
**
** Hosts above version 334 get paragraph blocks, older ones small table blocks.
** A line is never cut after formatting: exponent markup may make it longer.
*/
#include "oli_text.h"

#include <stdarg.h>
#include <string.h>

#include "oli_absatz.h"
#include "oli_layout.h"
#include "oli_zamversion.h"
#include "runden.h"
#include "varivivoziz.h"
#include "version.h"
#include "zamalloc.h"
#include "zamconsole.h"

/* ==== Markup ============================================================= */

#define MK_ENDE   "\xCE" "r"
#define MK_TIEF   "\xCE" "\\"
#define MK_HOCH   "\xCE" "/"
#define MK_UNTER  "\xCE" "_"
#define MK_U      "\xCE" "u"
#define MK_FETT   "\xCE" "b"
#define MK_KLEIN  "\xCE" "s"

#define EXP2 '\xFD' /* host character of the exponent 2 */
#define EXP3 '\xFA' /* host character of the exponent 3 */

/* Host version above which the writers use paragraph blocks. */
#define OLI_ZAM_VERSION_ABSATZ 334

/* Longest formatted text of a line. */
#define OLI_ZEILE_MAX 254

/* ==== Process-wide state ================================================= */

int OLITXTZEILE_FONT = 7;
int VALUE_SPACE_OPTIMIERUNG = 0;
int OLIWRT_TEXT = 1;
int OLIWRT_TEXT_SMALL = 1;
int OLISPALTEN_FONT = 7;
int OLI_SPALTEN_NSP = 0;
int OLI_SPALTEN_ISP = -1;
int OLI_SPALTEN_AKTIV = 0;
int OLI_SPALTEN_ABSCHALTEN = 0;
int OLI_SPALTEN_ZUERST_NULLTAB = 0;
const char OLI_TABULATOR_TEXT[] = "\xCE" "t";

/* A growing text: z is null or holds n bytes and a terminator. */
typedef struct {
    char *z;
    size_t n;
    size_t cap;
} OLI_PUFFER;

/* The last line of OliTxtZeile, kept for the process. */
static OLI_PUFFER OLITXTZEILE_TEXT;

/* Column positions of the last start, to set the block up again when a start
** came while another block was open. */
static int OLI_SPALTEN_NPOS = 0;
static double OLI_SPALTEN_POS[OLI_PRINTF_TEXT_MAXTABS];

/* ==== Growing texts ====================================================== */

static void pufferLeeren(OLI_PUFFER *p)
{
    p->n = 0;
    if (p->z) p->z[0] = '\0';
}

static void pufferAnhaengen(OLI_PUFFER *p, const char *z, size_t n)
{
    if (p->n + n + 1 > p->cap) {
        size_t cap = p->cap ? p->cap : 64;
        while (p->n + n + 1 > cap) cap *= 2;
        p->z = (char *)ReallocCheck_(p->z, cap);
        p->cap = cap;
    }
    memcpy(p->z + p->n, z, n);
    p->n += n;
    p->z[p->n] = '\0';
}

static void pufferAnhaengenS(OLI_PUFFER *p, const char *z)
{
    pufferAnhaengen(p, z, strlen(z));
}

static void pufferFrei(OLI_PUFFER *p)
{
    FREEN_(&p->z);
    p->n = 0;
    p->cap = 0;
}

/* ==== Markup tests ======================================================= */

/* Start of the last occurrence of pattern that ends at or before pos. */
static const char *letztesVorkommen(const char *text, const char *pattern, const char *pos)
{
    size_t len = strlen(pattern);
    const char *found = NULL;
    if (len == 0) return NULL;
    for (const char *p = strstr(text, pattern); p && p + len <= pos; p = strstr(p + 1, pattern))
        found = p;
    return found;
}

int OliTxtPosAtribut(const char *text, const char *markup, const char *pos)
{
    if (!text || !markup || !pos) return 0;
    const char *pAttr = letztesVorkommen(text, markup, pos);
    if (!pAttr) return 0;
    const char *pEnde = letztesVorkommen(text, MK_ENDE, pos);
    return !pEnde || pAttr > pEnde;
}

int OliTxtPosTief(const char *text, const char *pos)
{
    return OliTxtPosAtribut(text, MK_TIEF, pos);
}

int OliTxtPosHoch(const char *text, const char *pos)
{
    return OliTxtPosAtribut(text, MK_HOCH, pos);
}

int OliTxtPosUnterstreichen(const char *text, const char *pos)
{
    return OliTxtPosAtribut(text, MK_UNTER, pos);
}

int OliTxtPosFett(const char *text, const char *pos)
{
    return OliTxtPosAtribut(text, MK_FETT, pos);
}

int OliTxtPosKlein(const char *text, const char *pos)
{
    return OliTxtPosAtribut(text, MK_KLEIN, pos);
}

/* ==== Line preparation =================================================== */

static int istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

/* Copies z into p, dropping trailing zeros of decimal numbers (and the point
** when all decimals were zeros): 12.500 -> 12.5, 3.000 -> 3. */
static void zahlenKompakt(OLI_PUFFER *p, const char *z)
{
    size_t n = strlen(z);
    size_t i = 0;
    while (i < n) {
        if (istZiffer(z[i]) && z[i + 1] == '.' && istZiffer(z[i + 2])) {
            size_t anf = i + 2;
            size_t end = anf;
            size_t letzte = 0; /* one past the last nonzero decimal, 0 = none */
            while (end < n && istZiffer(z[end])) {
                if (z[end] != '0') letzte = end + 1;
                end++;
            }
            pufferAnhaengen(p, z + i, 1);
            if (letzte) pufferAnhaengen(p, z + i + 1, letzte - (i + 1));
            i = end;
        } else {
            pufferAnhaengen(p, z + i, 1);
            i++;
        }
    }
}

/* Replaces every byte c of p by the replacement, which ends all attributes;
** the attributes open at that place are opened again behind it. */
static void zeichenErsetzen(OLI_PUFFER *p, char c, const char *replacement)
{
    static const char *const ATTRIBUTE[] = {MK_TIEF, MK_HOCH, MK_UNTER, MK_U, MK_FETT, MK_KLEIN};
    OLI_PUFFER neu = {NULL, 0, 0};

    if (!p->z || !memchr(p->z, c, p->n)) return;
    const char *z = p->z;
    const char *start = z;
    for (const char *q = z; q < z + p->n; q++) {
        if (*q != c) continue;
        pufferAnhaengen(&neu, start, (size_t)(q - start));
        pufferAnhaengenS(&neu, replacement);
        for (const char *attr : ATTRIBUTE)
            if (OliTxtPosAtribut(z, attr, q)) pufferAnhaengenS(&neu, attr);
        start = q + 1;
    }
    pufferAnhaengen(&neu, start, (size_t)(z + p->n - start));
    pufferFrei(p);
    *p = neu;
}

/* ==== Writing ============================================================ */

static int absatzForm(void)
{
    return OliGetZAMVersion() > OLI_ZAM_VERSION_ABSATZ;
}

/* Writes one line as a paragraph block in the font: a doubled percent sign
** becomes one, a missing final line feed is added. The text goes out in
** pieces that the text writer takes whole, so no line is ever cut. Returns
** the result of the paragraph end. */
static int absatzZeile(FILE *f, int font, const char *text)
{
    OLI_PUFFER zeile = {NULL, 0, 0};
    const char *z = text;

    while (*z) {
        const char *pct = strstr(z, "%%");
        size_t len = pct ? (size_t)(pct - z) + 1 : strlen(z);
        pufferAnhaengen(&zeile, z, len);
        z += pct ? len + 1 : len;
    }
    if (zeile.n == 0 || zeile.z[zeile.n - 1] != '\n') pufferAnhaengen(&zeile, "\n", 1);

    OLI_PRINTF_TEXT_Font(font);
    for (size_t i = 0; i < zeile.n;) {
        int len = (int)(zeile.n - i < 999 ? zeile.n - i : 999);
        if (OLI_PRINTF_TEXT(f, "%.*s", len, zeile.z + i) != 0) break;
        i += (size_t)len;
    }
    pufferFrei(&zeile);
    return OLI_PRINTF_TEXT_End_Paragraph(f);
}

/* The text line of the old table forms: one leading blank, a final line feed. */
static void alteZeile(FILE *f, const char *text)
{
    size_t len = strlen(text);
    CFprintf(f, " %s", text);
    if (len == 0 || text[len - 1] != '\n') CFprintf(f, "\n");
}

/* The formatted text, cut to 254 characters. */
static void zeileFormatieren(char *z, const char *format, va_list ap)
{
    if (!format || vsnprintf(z, OLI_ZEILE_MAX + 1, format, ap) < 0) z[0] = '\0';
}

static void txtZeileText(FILE *f, const char *text)
{
    OLI_PUFFER *p = &OLITXTZEILE_TEXT;

    pufferLeeren(p);
    if (VALUE_SPACE_OPTIMIERUNG == 1)
        zahlenKompakt(p, text);
    else
        pufferAnhaengenS(p, text);
    if (!p->z) pufferAnhaengen(p, "", 0);
    zeichenErsetzen(p, EXP2, MK_HOCH "2" MK_ENDE);
    zeichenErsetzen(p, EXP3, MK_HOCH "3" MK_ENDE);

    if (!f || !OLIWRT_TEXT) return;
    if (absatzForm()) {
        absatzZeile(f, OLITXTZEILE_FONT, p->z);
        return;
    }
    int bUnterstrichen = strstr(p->z, MK_UNTER) != NULL;
    CFprintf(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    alteZeile(f, p->z);
    if (bUnterstrichen) CFprintf(f, " \n");
    CFprintf(f, "#END_OF_TEXT\n");
    if (bUnterstrichen) OLI_setYPositionCM(f, 1, -0.38f);
    OLI_setYPositionCM(f, 1, -0.6011333f);
}

void OliTxtZeile(FILE *stream, const char *format, ...)
{
    char zText[OLI_ZEILE_MAX + 1];
    va_list ap;
    va_start(ap, format);
    zeileFormatieren(zText, format, ap);
    va_end(ap);
    txtZeileText(stream, zText);
}

static int txtZeileSV(FILE *f, const char *format, va_list ap)
{
    char zText[OLI_ZEILE_MAX + 1];
    if (!f || !OLIWRT_TEXT_SMALL) return 0;
    zeileFormatieren(zText, format, ap);
    if (absatzForm()) return absatzZeile(f, 3, zText);
    CFprintf(f, "#SHOWTABLE\n 0 0 1\n");
    alteZeile(f, zText);
    CFprintf(f, " 0 0 0 0\n");
    OLI_setYPositionCM(f, 1, -0.85f);
    return 0;
}

int OliTxtZeileS(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int rc = txtZeileSV(stream, format, ap);
    va_end(ap);
    return rc;
}

void OliTxtZeileSExplizit(FILE *stream, const char *format, ...)
{
    int bAlt = OLIWRT_TEXT_SMALL;
    va_list ap;
    OLIWRT_TEXT_SMALL = 1;
    va_start(ap, format);
    txtZeileSV(stream, format, ap);
    va_end(ap);
    OLIWRT_TEXT_SMALL = bAlt;
}

void OliTxtZeileB(FILE *stream, const char *format, ...)
{
    char zText[OLI_ZEILE_MAX + 1];
    if (!stream) return;
    va_list ap;
    va_start(ap, format);
    zeileFormatieren(zText, format, ap);
    va_end(ap);
    if (absatzForm()) {
        absatzZeile(stream, 5, zText);
        return;
    }
    CFprintf(stream, "#SHOWTABLE\n 1 0 0\n");
    alteZeile(stream, zText);
    CFprintf(stream, " 0 0 0 0\n");
    OLI_setYPositionCM(stream, 1, -0.9f);
}

/* "!!" in bold right of the text area, on the height of the line just
** written. */
static void warnZeichen(FILE *f)
{
    float fRand = LINKERRAND;
    OLI_setYPositionCM(f, 1, -0.38f);
    OliSetLinkenRand(f, OLI_BREITE_CM);
    OliTxtZeile(f, "%s", MK_FETT "!!");
    OliSetLinkenRand(f, fRand);
}

void OliTxtZeileCheck(FILE *stream, const char *text, int ok)
{
    OliTxtZeile(stream, "%s", text ? text : "");
    if (!ok && stream) warnZeichen(stream);
}

static int txtTabZeileText(FILE *f, double position, const char *text)
{
    if (!f) return -1;
    OLI_PRINTF_TEXT_Font(OLITXTZEILE_FONT);
    OLI_PRINTF_TEXT_Tabulator_List(50, NULL, &position, 1);
    return absatzZeile(f, OLITXTZEILE_FONT, text);
}

int OliTxtTabZeile(FILE *stream, double position, const char *format, ...)
{
    char zText[OLI_ZEILE_MAX + 1];
    if (!stream) return -1;
    va_list ap;
    va_start(ap, format);
    zeileFormatieren(zText, format, ap);
    va_end(ap);
    return txtTabZeileText(stream, position, zText);
}

void OliTxtZeileFont(int font)
{
    OLITXTZEILE_FONT = font;
}

int OliTxtZeileGetFont(void)
{
    return OLITXTZEILE_FONT;
}

void OliTxtValSpaceOpt(int on)
{
    VALUE_SPACE_OPTIMIERUNG = on;
}

int OliTxtValSpaceOptStatus(void)
{
    return VALUE_SPACE_OPTIMIERUNG;
}

void OliVersionsnummer(FILE *stream, const char *program)
{
    char zName[100];
    char zText[300];

    if (!stream || !program) return;
    snprintf(zName, sizeof zName, "%s", program);
    const char *zVersion = Versionsnummer(zName);
    if (!zVersion) {
        for (char *q = zName; *q; q++)
            if (*q >= 'a' && *q <= 'z') *q = (char)(*q - 'a' + 'A');
        snprintf(zText, sizeof zText, "%s Version: ???", zName);
    } else {
        if (!*zVersion) return;
        snprintf(zText, sizeof zText, "%s", zVersion);
    }

    /* The line ends about 1 cm right of the text width. */
    float fRand = LINKERRAND;
    OliSetLinkenRand(stream, fRand + OLI_BREITE_CM + 1.0 - 0.13333 * (double)strlen(zText));
    OliTxtZeileS(stream, "%s", zText);
    OliSetLinkenRand(stream, fRand);
}

/* ==== Comparison lines =================================================== */

/* Whether a op b holds for a - b rounded to n decimals; an unknown op never
** holds. */
static int bedingungErfuellt(double a, const char *op, double b, int n)
{
    double x = roundXY(a - b, n);
    if (!op) return 0;
    if (!strcmp(op, "<=") || !strcmp(op, "=<")) return x <= 0.0;
    if (!strcmp(op, ">=") || !strcmp(op, "=>")) return x >= 0.0;
    if (!strcmp(op, "<")) return x < 0.0;
    if (!strcmp(op, ">")) return x > 0.0;
    return 0;
}

char *OliTxtCmp(const char *name, double a, const char *op, double b, int n, char *out)
{
    if (!out) return NULL;
    int len = sprintf(out, "%.*f %c %.*f", n, a, CmpSign(a, b, n), n, b);
    if (!bedingungErfuellt(a, op, b, n))
        sprintf(out + len, "  \x88  %s = %.*f", name ? name : "", n, b);
    return out;
}

int OliTxtZeileCmp(FILE *stream, const char *prefix, double a, const char *op, double b, int n,
                   const char *middle, const char *ok_text, const char *fail_text)
{
    char zCmp[200];
    char zZeile[1024];
    int bOk = bedingungErfuellt(a, op, b, n);

    snprintf(zCmp, sizeof zCmp, "%.*f %c %.*f", n, a, CmpSign(a, b, n), n, b);
    const char *zBetont = bOk ? "" : MK_FETT;
    const char *zSchluss = bOk ? ok_text : fail_text;
    snprintf(zZeile, sizeof zZeile, "%s %s%s" MK_ENDE " %s %s%s", prefix ? prefix : "", zBetont,
             zCmp, middle ? middle : "", zBetont, zSchluss ? zSchluss : "");
    OliTxtZeile(stream, "%s", zZeile);
    if (!bOk && fail_text && stream) warnZeichen(stream);
    return bOk;
}

/* ==== Columns ============================================================ */

void OliSpaltenTxtFont(int font)
{
    OLISPALTEN_FONT = font;
}

int OliSpaltenTxtGetFont(void)
{
    return OLISPALTEN_FONT;
}

/* Font and tab stops of the last started block; the first column goes to the
** margin when its position is 0. */
static void spaltenEinrichten(void)
{
    OLI_PRINTF_TEXT_Font(OLISPALTEN_FONT);
    if (roundXY(OLI_SPALTEN_POS[0], 2) == 0.0) {
        OLI_PRINTF_TEXT_Tabulator_List(2, NULL, OLI_SPALTEN_POS + 1, OLI_SPALTEN_NPOS - 1);
        OLI_SPALTEN_ZUERST_NULLTAB = 1;
    } else {
        OLI_PRINTF_TEXT_Tabulator_List(2, NULL, OLI_SPALTEN_POS, OLI_SPALTEN_NPOS);
        OLI_SPALTEN_ZUERST_NULLTAB = 0;
    }
}

static void spaltenAus(void)
{
    OLI_SPALTEN_NSP = 0;
    OLI_SPALTEN_ISP = -1;
    OLI_SPALTEN_AKTIV = 0;
    OLI_SPALTEN_ABSCHALTEN = 0;
    OLI_SPALTEN_ZUERST_NULLTAB = 0;
}

void OliSpaltenStart(int n, const double *positions)
{
    OLI_PRINTF_TEXT_Font(OLISPALTEN_FONT);
    if (n <= 0 || !positions) {
        spaltenAus();
        return;
    }
    OLI_SPALTEN_NSP = n;
    OLI_SPALTEN_NPOS = n < OLI_PRINTF_TEXT_MAXTABS ? n : OLI_PRINTF_TEXT_MAXTABS;
    memcpy(OLI_SPALTEN_POS, positions, (size_t)OLI_SPALTEN_NPOS * sizeof *positions);
    spaltenEinrichten();
    if (OLI_SPALTEN_AKTIV) OLI_SPALTEN_ABSCHALTEN = 1;
    OLI_SPALTEN_AKTIV = 1;
    OLI_SPALTEN_ISP = 0;
}

void Oli2SpaltenStart(double p0, double p1)
{
    const double aPos[2] = {p0, p1};
    OliSpaltenStart(2, aPos);
}

void Oli3SpaltenStart(double p0, double p1, double p2)
{
    const double aPos[3] = {p0, p1, p2};
    OliSpaltenStart(3, aPos);
}

void OliSpaltenTxt(FILE *stream, const char *format, ...)
{
    char zZelle[OLI_ZEILE_MAX + 2];

    if (!stream || !OLI_SPALTEN_AKTIV) return;
    if (OLI_SPALTEN_ABSCHALTEN) {
        /* A block was started while another was open: end the old paragraph
        ** and go on with the new block from its first column. */
        OLI_PRINTF_TEXT_End_Paragraph(stream);
        OLI_SPALTEN_ABSCHALTEN = 0;
        spaltenEinrichten();
    }
    OLI_PRINTF_TEXT_Font(OLISPALTEN_FONT);
    va_list ap;
    va_start(ap, format);
    zeileFormatieren(zZelle, format, ap);
    va_end(ap);
    if (OLI_SPALTEN_ISP == OLI_SPALTEN_NSP - 1) strcat(zZelle, "\n");
    if (OLI_SPALTEN_ISP == 0 && OLI_SPALTEN_ZUERST_NULLTAB)
        OLI_PRINTF_TEXT(stream, "%s", zZelle);
    else
        OLI_PRINTF_TEXT(stream, "%s%s", OLI_TABULATOR_TEXT, zZelle);
    if (++OLI_SPALTEN_ISP >= OLI_SPALTEN_NSP) OLI_SPALTEN_ISP = 0;
}

void OliSpaltenEnde(FILE *stream)
{
    if (stream) OLI_PRINTF_TEXT_End_Paragraph(stream);
    spaltenAus();
}

void OliText_Reset_State(void)
{
    OLITXTZEILE_FONT = 7;
    VALUE_SPACE_OPTIMIERUNG = 0;
    OLIWRT_TEXT = 1;
    OLIWRT_TEXT_SMALL = 1;
    OLISPALTEN_FONT = 7;
    spaltenAus();
    OLI_SPALTEN_NPOS = 0;
    memset(OLI_SPALTEN_POS, 0, sizeof OLI_SPALTEN_POS);
    pufferFrei(&OLITXTZEILE_TEXT);
}
