/* oli_tabelle.cpp -- result tables of the print list.
**
** A table is built column by column into work records (widths, marks, sums),
** then written row by row. Every field is counted in visible characters: the
** in-text markup (0xCE and a letter) takes bytes but no room in the row.
*/
#include "oli_tabelle.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "bewehrung.h"
#include "oli_absatz.h"
#include "oli_layout.h"
#include "oli_text.h"
#include "rivivizave.h"
#include "runden.h"
#include "txtpuf.h"
#include "varivivoziz.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zammsg.h"
#include "zeze.h"

/* ==== Process-wide state ================================================= */

int NOLITABSPALTE = 0;
// Tables with at least this many rows also get the host flags set before them.
int ANZ_ZEILEN_MEHRSPALTIG = 100;
// 0 makes OliTabelleSZUEK and OliTabelleZ write nothing.
int OLIWRT_TABELLE = 1;
// Per output row: nonzero adds a separator line after that row; OliTabelleX sets it for one call
// only.
int *OLITAB_TRENNZEILE = NULL;
// Index of the numeric column that the characteristic row selection treats as the coordinate; -1
// for none.
int IXSP_KOORDINATE = -1;
// Count of registered footnotes in s_fussnoten, whose capacity s_fussnotenKap grows 5 at a time.
int N_OLITAB_FUSSNOTEN = 0;

/* One registered footnote. */
typedef struct {
    char mark[10];   /* mark, at most 9 characters */
    char text[200];  /* text, at most 199 characters */
    int key;         /* key the cells refer to */
    int aufrufe;     /* cells that carried the mark so far */
} OLITAB_FUSSNOTE;

static OLITAB_FUSSNOTE *s_fussnoten = NULL;
static int s_fussnotenKap = 0;

// Each markup is 0xCE and one character; the width count below treats '/' or '\\' as starting a
// raised or lowered run and 'r' as ending it.
#define MK_ENDE "\xCE" "r"
#define MK_HOCH "\xCE" "/"
#define MK_FETT "\xCE" "b"
#define MK_U    "\xCE" "u"

/* Factor by which raised and lowered characters narrow a text; just below
** 0.2, so that five of them save nothing and six save one. */
#define OLITAB_HOCHTIEF_FAKTOR 0.19999999999999996

/* Longest TXT element that is written; longer ones come out as "?????". */
#define OLITAB_TXT_MAX 1000

/* Host layout flags around long tables. */
#define OLITAB_HOST_VOR  640
#define OLITAB_HOST_NACH 896

/* ==== Text widths ======================================================== */

int OliTabelle_TXT_erfSpaltenbreite(const char *text)
{
    // A null text has width 0.
    if (!text) return 0;
    int k = 0;          /* characters inside raised or lowered markup */
    int bHochTief = 0;
    const unsigned char *p = (const unsigned char *)text;
    while (*p) {
        if (*p != 0xCE) {
            if (bHochTief) k++;
            p++;
            continue;
        }
        // A lone 0xCE at the end stops the scan.
        if (!p[1]) break;
        if (p[1] == '/' || p[1] == '\\') {
            bHochTief = 1;
        } else if (p[1] == 'r') {
            bHochTief = 0;
        } else if (p[1] == '{') {
            p += 2;
            while (*p && *p != '}') p++;
            if (*p) p++;
            continue;
        }
        p += 2;
    }
    // The raised and lowered characters narrow the text: where StringLaengeNetto gives 10, six of
    // them give 10 - (int)1.1999… = 9, five give 10 - 0 = 10.
    return StringLaengeNetto(text) - (int)((double)k * OLITAB_HOCHTIEF_FAKTOR);
}

/* Half away from zero. */
static int rundeHalb(double x)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return (int)(x < 0 ? -floor(-x + 0.5) : floor(x + 0.5));
}

/* ==== Column descriptors ================================================= */

static const OLITABSPALTE OLITABSPALTE_START = {
    "",     /* gruppe: no group heading */
    "Nr",   /* header */
    "ZZ",   /* typ: running row number */
    4,      /* breite */
    0,      /* nk */
    NULL,   /* data */
    -1,     /* stride: packed */
    1.0,    /* faktor */
    0,      /* markierung1 */
    0,      /* markierung2 */
    NULL,   /* fett */
    0,      /* summe */
    NULL,   /* fussnote */
    0,      /* nspalten: set per element */
};

// Null cols does nothing; n < 1 releases the array. Otherwise every entry is reset to the start
// descriptor, and nspalten counts the entries from it to the end, so cols[0].nspalten is the total
// that OliTabelleSZUEK checks.
void InitAllocOLITABSPALTE(int n, OLITABSPALTE **cols)
{
    if (!cols) return;
    if (n < 1) {
        FREEN_(cols);
        NOLITABSPALTE = 0;
        return;
    }
    *cols = (OLITABSPALTE *)ReallocCheck_(*cols, (size_t)n * sizeof(OLITABSPALTE));
    for (int i = 0; i < n; i++) {
        (*cols)[i] = OLITABSPALTE_START;
        (*cols)[i].nspalten = n - i;
    }
    NOLITABSPALTE = n;
}

/* Column kinds. */
enum { ART_ZAHL, ART_TXT, ART_CHAR, ART_GEW, ART_ZZ };

static int spaltenArt(const char *typ)
{
    // TXT and GEW are matched as prefixes, since their typ carries a unit after the fourth
    // character; CHAR and ZZ only exactly; anything else is a numeric column whose typ is its
    // unit.
    if (!strncmp(typ, "TXT", 3)) return ART_TXT;
    if (!strncmp(typ, "GEW", 3)) return ART_GEW;
    if (!strcmp(typ, "CHAR")) return ART_CHAR;
    if (!strcmp(typ, "ZZ")) return ART_ZZ;
    return ART_ZAHL;
}

int OliTabSpalteDouble(const OLITABSPALTE *col)
{
    if (!col) return 0;
    char zTyp[sizeof col->typ];
    // The typ is copied and terminated, so a descriptor without a terminator is still read within
    // its bounds.
    memcpy(zTyp, col->typ, sizeof zTyp);
    zTyp[sizeof zTyp - 1] = '\0';
    return spaltenArt(zTyp) == ART_ZAHL;
}

/* The unit shown under the heading. */
static const char *spaltenEinheit(const char *typ, int art)
{
    switch (art) {
    case ART_TXT:
    case ART_GEW:
        // Example: "TXT [m]" shows "[m]"; a typ of four characters or fewer shows no unit.
        return strlen(typ) > 4 ? typ + 4 : "";
    case ART_ZAHL:
        return typ;
    default:
        return "";
    }
}

/* ==== Cell values ======================================================== */

/* Value of row i of a numeric column (raw, without factor); a column without
** data reads as blank cells. */
static double zahlWert(const void *data, int stride, int i)
{
    double v;
    // Without data each row reads as OLITAB_LEER, which sonderToken writes as blanks.
    if (!data) return OLITAB_LEER;
    // stride is the byte distance between rows; below 1 the values are packed doubles. memcpy
    // reads a value that need not be aligned inside a caller's record.
    const char *p = (const char *)data + (size_t)i * (size_t)(stride >= 1 ? stride : (int)sizeof(double));
    memcpy(&v, p, sizeof v);
    return v;
}

typedef struct {
    double wert;
    const char *token;
} OLITAB_SONDER;

static const OLITAB_SONDER SONDERWERTE[] = {
    {-OLITAB_UNENDLICH, "-\xEC  "},
    {OLITAB_UNENDLICH, " \xEC  "},
    {OLITAB_NE, "n.e. "},
    {OLITAB_AUTO, "auto"},
    {OLITAB_STRICHE, "---"},
    {OLITAB_LEER, "    "},
};

/* Token of a special value, or null for an ordinary number. */
static const char *sonderToken(double v)
{
    // The first entry within two decimals of v wins; its token is written in place of the number.
    for (const OLITAB_SONDER &s : SONDERWERTE)
        if (roundXY(v - s.wert, 2) == 0.0) return s.token;
    return NULL;
}

/* The number as formatNumber writes it into width w. */
static void zahlFormat(TXTPUF *p, double v, int nk, int w)
{
    // A negative width counts as 0, i.e. no padding; the buffer keeps 400 bytes beyond the width
    // for the digits.
    int nFeld = w > 0 ? w : 0;
    /* Most fields fit the buffer on the stack: a table formats thousands. */
    char zKurz[512];
    // The heap is used only when the width exceeds 112.
    char *z = (size_t)nFeld + 400 <= sizeof zKurz ? zKurz : (char *)ReallocCheck_(NULL, (size_t)nFeld + 400);
    formatNumber(v, nk == 0 ? FN_INTEGER : 0, nFeld, 0, nk, z, (size_t)nFeld + 400);
    TxtPufAddS(p, z);
    if (z != zKurz) FREEN_(&z);
}

/* Flush right in w visible characters. */
static void rechtsbuendig(TXTPUF *p, const char *z, int w)
{
    // The padding counts visible characters, so markup inside z does not shift the field.
    TxtPufBlanks(p, w - StringLaengeNetto(z));
    TxtPufAddS(p, z);
}

/* ==== Work records of one table ========================================== */

typedef struct {
    OLITABSPALTE c;          /* copy of the caller's descriptor */
    int art;                 /* ART_... */
    const char *einheit;     /* unit text inside c */
    // Visible characters of the column's field, not counting the blank written before it.
    int w;                   /* column width */
    // Byte length of one packed TXT element: the larger of breite and nk, at least 1.
    int elemLen;             /* TXT element length */
    // Owned here; set for numeric columns only, holding every row whether written or not.
    double *v;               /* numeric: raw values of all rows */
    int mark1[2];            /* rows marked with u (-1 none) */
    int mark2[2];            /* rows marked bold (-1 none) */
    int xu;                  /* row of the overall extreme marked u, -1 none */
    int xb;                  /* row of the overall extreme marked bold, -1 none */
    int bSumme;              /* a sum is written */
    int bSummeNE;            /* the sum is "n.e." */
    double summe;            /* sum of value x factor */
} OLITAB_SP;

typedef struct {
    int nsp;
    int nzeilen;
    OLITAB_SP *sp;
    int *gewaehlt;           /* per row: written */
    int nMarkMax;            /* longest registered footnote mark */
} OLITAB_W;

static double skaliert(const OLITAB_SP *s, int i)
{
    return s->v[i] * s->c.faktor;
}

/* Rows that a marking mode selects among the written rows and ordinary values. */
static void markierung(const OLITAB_W *t, const OLITAB_SP *s, int mode, int out[2])
{
    // Only written rows with ordinary values take part, and strict comparisons keep the earliest
    // row on ties. Mode 2 picks the largest magnitude, 3 the smallest and the largest magnitudes,
    // -1 the minimum, -2 the smallest magnitude, 0 nothing, any other value the maximum.
    int iMax = -1, iMin = -1, iAbsMax = -1, iAbsMin = -1;
    out[0] = out[1] = -1;
    if (mode == 0) return;
    for (int i = 0; i < t->nzeilen; i++) {
        if (!t->gewaehlt[i] || sonderToken(s->v[i])) continue;
        double x = skaliert(s, i);
        if (iMax < 0 || x > skaliert(s, iMax)) iMax = i;
        if (iMin < 0 || x < skaliert(s, iMin)) iMin = i;
        if (iAbsMax < 0 || fabs(x) > fabs(skaliert(s, iAbsMax))) iAbsMax = i;
        if (iAbsMin < 0 || fabs(x) < fabs(skaliert(s, iAbsMin))) iAbsMin = i;
    }
    switch (mode) {
    case 2: out[0] = iAbsMax; break;
    case 3: out[0] = iAbsMin; out[1] = iAbsMax; break;
    case -1: out[0] = iMin; break;
    case -2: out[0] = iAbsMin; break;
    default: out[0] = iMax; break;
    }
}

static int zeileIn(const int a[2], int i)
{
    // -1 never matches, so an unset slot marks no row.
    return i >= 0 && (a[0] == i || a[1] == i);
}

/* Selection of the rows to write (before the switches of the caller). */
static void zeilenAuswahl(OLITAB_W *t, unsigned int flags)
{
    int n = t->nzeilen;
    // Without either flag every row is written. Otherwise the rows holding each numeric column's
    // minimum and maximum are chosen; OLITAB_CHARAKTERISTISCH adds turning rows, the rows around a
    // change of sign, rows where the coordinate repeats while the value changes, and the first and
    // last rows.
    if (!(flags & (OLITAB_CHARAKTERISTISCH | OLITAB_MINMAX))) {
        for (int i = 0; i < n; i++) t->gewaehlt[i] = 1;
        return;
    }
    for (int i = 0; i < n; i++) t->gewaehlt[i] = 0;
    const OLITAB_SP *pKoord = NULL;
    // The coordinate column counts only when it is in range and numeric.
    if (IXSP_KOORDINATE >= 0 && IXSP_KOORDINATE < t->nsp && t->sp[IXSP_KOORDINATE].art == ART_ZAHL)
        pKoord = &t->sp[IXSP_KOORDINATE];

    for (int k = 0; k < t->nsp; k++) {
        const OLITAB_SP *s = &t->sp[k];
        if (s->art != ART_ZAHL) continue;
        // Any value below 1e100 on the first row sets iMin, and any above -1e100 sets iMax; a
        // column with none leaves them unset.
        double mn = 1e100, mx = -1e100;
        int iMin = -1, iMax = -1;
        for (int i = 0; i < n; i++) {
            double x = skaliert(s, i);
            if (x < mn) { mn = x; iMin = i; }
            if (x > mx) { mx = x; iMax = i; }
        }
        if (iMin >= 0) t->gewaehlt[iMin] = 1;
        if (iMax >= 0) t->gewaehlt[iMax] = 1;
        if (!(flags & OLITAB_CHARAKTERISTISCH)) continue;

        int d = s->c.nk;
        // Values are compared at the column's decimals. Example at nk 0: values 1, 3, 2 give steps
        // 2 and -1, so row 1 is a turn; values 2 and -1 in rows 0 and 1 select both rows.
        for (int i = 1; i + 1 < n; i++) {
            double d1 = roundXY(skaliert(s, i) - skaliert(s, i - 1), d);
            double d2 = roundXY(skaliert(s, i + 1) - skaliert(s, i), d);
            if (d1 != 0.0 && d2 != 0.0 && (d1 > 0.0) != (d2 > 0.0)) t->gewaehlt[i] = 1;
            double a = roundXY(skaliert(s, i), d);
            double b = roundXY(skaliert(s, i - 1), d);
            if (a != 0.0 && b != 0.0 && (a > 0.0) != (b > 0.0)) t->gewaehlt[i - 1] = t->gewaehlt[i] = 1;
            // The coordinate difference is rounded at the value column's decimals, not its own.
            if (pKoord && roundXY(skaliert(pKoord, i) - skaliert(pKoord, i - 1), d) == 0.0 &&
                d1 != 0.0)
                t->gewaehlt[i - 1] = t->gewaehlt[i] = 1;
        }
    }
    if (flags & OLITAB_CHARAKTERISTISCH) {
        // n is at least 1 here, since OliTabelleSZUEK returns for fewer rows.
        t->gewaehlt[0] = 1;
        t->gewaehlt[n - 1] = 1;
    }
}

/* 1 when every numeric cell of row i rounds to 0 at its decimals. */
static int nullZeile(const OLITAB_W *t, int i)
{
    // Columns of other kinds are ignored, so a row without a numeric column counts as a zero row.
    for (int k = 0; k < t->nsp; k++) {
        const OLITAB_SP *s = &t->sp[k];
        if (s->art == ART_ZAHL && roundXY(skaliert(s, i), s->c.nk) != 0.0) return 0;
    }
    return 1;
}

/* The overall extreme cell chosen by the selector (1 <= |x| <= ncols chooses
** within one column, which changes nothing in the output). */
static void extremZelle(OLITAB_W *t, int x)
{
    // With five columns, x = 6 underlines the largest cell and -6 the smallest, 9999 underlines
    // both, 999 puts the largest in bold, -999 the smallest in bold and 999999 both in bold. Only
    // written rows and ordinary values count; ties keep the first column and row found.
    int bMax = x > t->nsp;
    int bMin = x < -t->nsp || x == 9999 || x == -999 || x == 999999;
    int bFett = x == 999 || x == 999999 || x == -999;
    int kMax = -1, iMax = -1, kMin = -1, iMin = -1;
    if (!bMax && !bMin) return;
    for (int k = 0; k < t->nsp; k++) {
        const OLITAB_SP *s = &t->sp[k];
        if (s->art != ART_ZAHL) continue;
        for (int i = 0; i < t->nzeilen; i++) {
            if (!t->gewaehlt[i] || sonderToken(s->v[i])) continue;
            double v = skaliert(s, i);
            if (kMax < 0 || v > skaliert(&t->sp[kMax], iMax)) { kMax = k; iMax = i; }
            if (kMin < 0 || v < skaliert(&t->sp[kMin], iMin)) { kMin = k; iMin = i; }
        }
    }
    if (bMax && kMax >= 0) {
        if (bFett) t->sp[kMax].xb = iMax; else t->sp[kMax].xu = iMax;
    }
    if (bMin && kMin >= 0) {
        if (bFett) t->sp[kMin].xb = iMin; else t->sp[kMin].xu = iMin;
    }
}

/* Visible width of a heading as written and the text written for it. */
static const char *headerText(const char *header, int *pBreite)
{
    // A heading starting with '-' is written flush left after one blank, the blank counted in its
    // width; '+' puts it flush right; any other heading is centred. The sign itself is not
    // written.
    if (header[0] == '-') {
        *pBreite = 1 + OliTabelle_TXT_erfSpaltenbreite(header + 1);
        return header + 1;
    }
    if (header[0] == '+') {
        *pBreite = OliTabelle_TXT_erfSpaltenbreite(header + 1);
        return header + 1;
    }
    *pBreite = OliTabelle_TXT_erfSpaltenbreite(header);
    return header;
}

/* Lead of a centred text of width tw in a column; numeric columns keep the
** text's end within their decimals of the field's end. */
static int zentriert(const OLITAB_SP *s, int tw)
{
    // Example: w 10, nk 2, tw 4: the centred lead 3 ends the text at 7, short of 9, so the lead
    // becomes 5 and the text ends nk characters before the field's end.
    int lead = rundeHalb((s->w - tw) / 2.0);
    if (s->art == ART_ZAHL && s->c.nk > 0 && lead + tw < s->w + 1 - s->c.nk)
        lead = s->w + 1 - s->c.nk - tw;
    return lead > 0 ? lead : 0;
}

/* A field of w + 1 characters: lead blanks, the text, blanks. */
static void feld(TXTPUF *p, int w, int lead, const char *text, int tw)
{
    // Each field opens with the markup that ends a run, then padding fills it to w + 1 visible
    // characters.
    TxtPufAddS(p, MK_ENDE);
    TxtPufBlanks(p, lead);
    TxtPufAddS(p, text);
    TxtPufBlanks(p, w + 1 - lead - tw);
}

static void kopfzeilen(const OLITAB_W *t, int bGruppe, int bEinheit, TXTPUF *gruppe, TXTPUF *kopf,
                       TXTPUF *einheit)
{
    if (bGruppe) {
        int bBegonnen = 0;
        // A named group spans its column and the '=' columns right after it, each adding its width
        // plus one: widths 8 and 6 give a span of 15. Columns before the first named group write
        // nothing in the group row; later ungrouped ones write empty fields.
        for (int k = 0; k < t->nsp;) {
            const OLITAB_SP *s = &t->sp[k];
            const char *g = s->c.gruppe;
            if (g[0] && g[0] != '=') {
                int span = s->w;
                int j = k + 1;
                for (; j < t->nsp && t->sp[j].c.gruppe[0] == '='; j++) span += t->sp[j].w + 1;
                int tw = OliTabelle_TXT_erfSpaltenbreite(g);
                int lead = rundeHalb((span - tw) / 2.0);
                feld(gruppe, span, lead > 0 ? lead : 0, g, tw);
                bBegonnen = 1;
                k = j;
                continue;
            }
            if (bBegonnen) feld(gruppe, s->w, 0, "", 0);
            k++;
        }
    }
    for (int k = 0; k < t->nsp; k++) {
        const OLITAB_SP *s = &t->sp[k];
        int tw;
        const char *h = headerText(s->c.header, &tw);
        if (s->c.header[0] == '-') {
            // The blank after the markup is counted in tw by headerText, so the padding w + 1 - tw
            // completes the field.
            TxtPufAddS(kopf, MK_ENDE " ");
            TxtPufAddS(kopf, h);
            TxtPufBlanks(kopf, s->w + 1 - tw);
        } else if (s->c.header[0] == '+') {
            int lead = s->w - tw;
            feld(kopf, s->w, lead > 0 ? lead : 0, h, tw);
        } else {
            feld(kopf, s->w, zentriert(s, tw), h, tw);
        }
        if (bEinheit) {
            int uw = OliTabelle_TXT_erfSpaltenbreite(s->einheit);
            // An empty unit gets no lead.
            feld(einheit, s->w, s->einheit[0] ? zentriert(s, uw) : 0, s->einheit, uw);
        }
    }
}

/* ==== Footnotes ========================================================== */

static OLITAB_FUSSNOTE *fussnoteZuSchluessel(int key)
{
    // The first footnote registered with the key is returned; an unknown key gives null.
    for (int i = 0; i < N_OLITAB_FUSSNOTEN; i++)
        if (s_fussnoten[i].key == key) return &s_fussnoten[i];
    return NULL;
}

static int laengsteMarke(void)
{
    int n = 0;
    for (int i = 0; i < N_OLITAB_FUSSNOTEN; i++) {
        int len = (int)strlen(s_fussnoten[i].mark);
        if (len > n) n = len;
    }
    return n;
}

void OliTabelle_AddFussnote(int key, const char *mark, const char *text)
{
    if (!mark) return;
    // A footnote whose key or first nine mark characters are already registered is ignored; the
    // first registration stays.
    for (int i = 0; i < N_OLITAB_FUSSNOTEN; i++)
        if (s_fussnoten[i].key == key || !strncmp(s_fussnoten[i].mark, mark, 9)) return;
    if (N_OLITAB_FUSSNOTEN >= s_fussnotenKap) {
        s_fussnotenKap += 5;
        s_fussnoten = (OLITAB_FUSSNOTE *)ReallocCheck_(s_fussnoten,
                                                      (size_t)s_fussnotenKap * sizeof *s_fussnoten);
    }
    OLITAB_FUSSNOTE *pNeu = &s_fussnoten[N_OLITAB_FUSSNOTEN++];
    // TxtKopieren bounds both texts to their arrays.
    TxtKopieren(pNeu->mark, sizeof pNeu->mark, mark);
    TxtKopieren(pNeu->text, sizeof pNeu->text, text);
    pNeu->key = key;
    pNeu->aufrufe = 0;
}

int OliTabelle_AnzFussnoten(void)
{
    return N_OLITAB_FUSSNOTEN;
}

void OliTabelle_ClrFussnoten(void)
{
    // After clearing, cells that still name a key get empty marks.
    FREEN_(&s_fussnoten);
    s_fussnotenKap = 0;
    N_OLITAB_FUSSNOTEN = 0;
}

/* The raised mark of output row p's footnote, padded to the longest mark. */
static void fussnotenMarke(TXTPUF *p, const OLITAB_W *t, const OLITAB_SP *s, int iAus)
{
    // fussnote is indexed by output position, not by data row. An unknown key writes an empty
    // mark, padded like the others; a known mark counts each use.
    OLITAB_FUSSNOTE *pF = fussnoteZuSchluessel(s->c.fussnote[iAus]);
    const char *zMark = "";
    if (pF) {
        pF->aufrufe++;
        zMark = pF->mark;
    }
    TxtPufAddS(p, MK_HOCH);
    TxtPufAddS(p, zMark);
    TxtPufAddS(p, MK_ENDE);
    // Padding makes every mark take nMarkMax characters: with marks "a" and "12", "a" gets one
    // blank.
    TxtPufBlanks(p, t->nMarkMax - (int)strlen(zMark));
}

/* ==== Cells ============================================================== */

/* Drops the first n characters of the field (for the footnote mark). */
static void feldKuerzen(TXTPUF *p, int n)
{
    // At most the whole field is dropped; the move takes the terminator along.
    size_t k = (size_t)n < p->n ? (size_t)n : p->n;
    memmove(p->z, p->z + k, p->n - k + 1);
    p->n -= k;
}

static void zelleZahl(TXTPUF *out, const OLITAB_W *t, const OLITAB_SP *s, int i, int bZ)
{
    TXTPUF fld = TXTPUF_LEER;
    int w = s->w;
    int bU = 0, bB = 0;

    if (bZ) {
        // The row-number column writes the data row index plus nk, or plus 1 when nk ≤ 0, without
        // decimals: nk 0 numbers rows from 1, nk 5 from 5.
        int nr = i + (s->c.nk > 0 ? s->c.nk : 1);
        zahlFormat(&fld, (double)nr, 0, w);
    } else {
        const char *zTok = sonderToken(s->v[i]);
        double x = skaliert(s, i);
        if (zTok) {
            rechtsbuendig(&fld, zTok, w);
        } else if (strstr(s->einheit, "cm" MK_HOCH "2") && fabs(x) < 1e-8) {
            TxtPufBlanks(&fld, w);
            if (w > 0) fld.z[w / 2] = '-';
        } else {
            zahlFormat(&fld, x, s->c.nk, w);
        }
        // Column marks apply only to ordinary values; the caller's fett array sets bold on any
        // row, and an underline mark wins over bold.
        bU = !zTok && (zeileIn(s->mark1, i) || s->xu == i);
        bB = (!zTok && (zeileIn(s->mark2, i) || s->xb == i));
    }
    if (s->c.fett && s->c.fett[i]) bB = 1;
    // The column width includes nMarkMax and fussnotenMarke writes exactly that much, so the
    // field's first nMarkMax characters are dropped here to keep its width.
    if (s->c.fussnote) feldKuerzen(&fld, t->nMarkMax);

    if (bU)
        TxtPufAddS(out, " " MK_U);
    else if (bB)
        TxtPufAddS(out, " " MK_FETT);
    else
        TxtPufAddS(out, " ");
    TxtPufAddS(out, TxtPufText(&fld));
    if (bU || bB) TxtPufAddS(out, MK_ENDE);
    TxtPufFrei(&fld);
}

static void zelleTxt(TXTPUF *out, const OLITAB_SP *s, int i)
{
    // Two blanks, the text cut to w - 1 visible characters and padding give w + 1 characters, like
    // every other field.
    int nText = s->w - 1;
    TxtPufAddS(out, "  ");
    if (!s->c.data) {
        TxtPufBlanks(out, nText);
        return;
    }
    // Without a stride the elements are packed at elemLen bytes; strnlen stops at elemLen for an
    // element that fills its slot without a terminator.
    size_t nStride = s->c.stride >= 1 ? (size_t)s->c.stride : (size_t)s->elemLen;
    const char *e = (const char *)s->c.data + (size_t)i * nStride;
    size_t len = strnlen(e, (size_t)s->elemLen);
    int nTaken;
    if (len >= OLITAB_TXT_MAX) {
        nTaken = TxtPufSichtbar(out, "?????", 5, nText);
    } else {
        nTaken = TxtPufSichtbar(out, e, len, nText);
    }
    TxtPufBlanks(out, nText - nTaken);
}

static void zelleChar(TXTPUF *out, const OLITAB_SP *s, int i)
{
    int w = s->w;
    // One byte per row, put in the middle of the w blanks; without data or for a zero byte the
    // cell stays blank.
    char c = s->c.data ? ((const char *)s->c.data)[i] : ' ';
    TxtPufAddS(out, " ");
    size_t nAnf = out->n;
    TxtPufBlanks(out, w);
    if (w > 0 && c) out->z[nAnf + (size_t)(w / 2)] = c;
}

static void zelleGew(TXTPUF *out, const OLITAB_SP *s, int i)
{
    BEWEHRUNG_GEW g = {0, 0, 0};
    TXTPUF txt = TXTPUF_LEER;
    if (s->c.data) memcpy(&g, (const BEWEHRUNG_GEW *)s->c.data + i, sizeof g);
    // A negative count or a diameter index outside 0..9 writes "--- "; a count of 0 writes an
    // empty field. The diameter from DSTABSTAHL is written times 1000 without decimals, with the
    // layer count when there are two or more.
    if (g.n < 0 || (g.n > 0 && (g.ids < 0 || g.ids >= 10))) {
        TxtPufAddS(&txt, "--- ");
    } else if (g.n > 0) {
        double mm = DSTABSTAHL[g.ids] * 1000.0;
        if (g.nlagen >= 2)
            TxtPufAddF(&txt, " " MK_FETT "%s%d %s %.0f %der Bnd." MK_ENDE, MK_U, g.n, ZEZE_Durchmesser,
                   mm, g.nlagen);
        else
            TxtPufAddF(&txt, " " MK_FETT "%s%d %s %.0f" MK_ENDE, MK_U, g.n, ZEZE_Durchmesser, mm);
    }
    // Right-aligned in w + 1, so it fills the whole field, blank included.
    rechtsbuendig(out, TxtPufText(&txt), s->w + 1);
    TxtPufFrei(&txt);
}

/* One cell of data row i at output position iAus, as it goes into the row:
** every doubled percent sign is written as one. */
static void zelle(TXTPUF *zeile, const OLITAB_W *t, const OLITAB_SP *s, int i, int iAus)
{
    TXTPUF c = TXTPUF_LEER;
    switch (s->art) {
    case ART_TXT: zelleTxt(&c, s, i); break;
    case ART_CHAR: zelleChar(&c, s, i); break;
    case ART_GEW: zelleGew(&c, s, i); break;
    case ART_ZZ: zelleZahl(&c, t, s, i, 1); break;
    default: zelleZahl(&c, t, s, i, 0); break;
    }
    if (s->c.fussnote) fussnotenMarke(&c, t, s, iAus);
    for (const char *q = TxtPufText(&c); *q; q++) {
        TxtPufAdd(zeile, q, 1);
        // Of two adjacent percent signs only the first is kept, a single one passes unchanged:
        // "50%%" becomes "50%".
        if (q[0] == '%' && q[1] == '%') q++;
    }
    TxtPufFrei(&c);
}

/* ==== The table writer =================================================== */

/* A programming error of the caller: too few descriptors for the table. The
** print list is left whole: an open paragraph is ended and the stream
** flushed before the program ends. */
[[noreturn]] static void zuWenigSpalten(FILE *f)
{
    // The program ends with exit status 0.
    MsgModeSet(0);
    Msg("Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
    if (OLI_PRINTF_TEXT_STATE >= 2) OLI_PRINTF_TEXT_End_Paragraph(f);
    fflush(f);
    exit(0);
}

static void spaltenVorbereiten(OLITAB_W *t, const OLITABSPALTE *cols)
{
    for (int k = 0; k < t->nsp; k++) {
        OLITAB_SP *s = &t->sp[k];
        // The copy's strings are terminated, not the caller's descriptor.
        s->c = cols[k];
        s->c.gruppe[sizeof s->c.gruppe - 1] = '\0';
        s->c.header[sizeof s->c.header - 1] = '\0';
        s->c.typ[sizeof s->c.typ - 1] = '\0';
        s->art = spaltenArt(s->c.typ);
        s->einheit = spaltenEinheit(s->c.typ, s->art);
        s->elemLen = s->c.breite > s->c.nk ? s->c.breite : s->c.nk;
        if (s->elemLen < 1) s->elemLen = 1;
        s->mark1[0] = s->mark1[1] = s->mark2[0] = s->mark2[1] = -1;
        s->xu = s->xb = -1;
        s->v = NULL;
        if (s->art == ART_ZAHL) {
            // Raw values are read for every row, written or not.
            s->v = (double *)ReallocCheck_(NULL, (size_t)t->nzeilen * sizeof(double));
            for (int i = 0; i < t->nzeilen; i++) s->v[i] = zahlWert(s->c.data, s->c.stride, i);
        }
    }
}

/* Widths, marks and sums of the columns (rows already selected). */
static void spaltenBerechnen(OLITAB_W *t, unsigned int flags)
{
    for (int k = 0; k < t->nsp; k++) {
        OLITAB_SP *s = &t->sp[k];
        int wWerte = 0;
        if (s->art == ART_ZAHL) {
            int iGross = -1;
            s->bSumme = s->c.summe != 0;
            s->bSummeNE = 0;
            s->summe = 0.0;
            for (int i = 0; i < t->nzeilen; i++) {
                const char *zTok = sonderToken(s->v[i]);
                // The sum runs over all rows, written or not: any n.e. value turns it into n.e.,
                // ordinary values and both infinities add their scaled value, other special values
                // add nothing.
                if (s->c.summe) {
                    if (roundXY(s->v[i] - OLITAB_NE, 2) == 0.0)
                        s->bSummeNE = 1;
                    else if (!zTok || !strcmp(zTok, " \xEC  ") || !strcmp(zTok, "-\xEC  "))
                        s->summe += skaliert(s, i);
                }
                // iGross is the ordinary value of largest magnitude; with OLITAB_BREITE_WERTE its
                // unpadded text plus one blank sets the least width.
                if (!zTok && (iGross < 0 || fabs(skaliert(s, i)) > fabs(skaliert(s, iGross))))
                    iGross = i;
            }
            if ((flags & OLITAB_BREITE_WERTE) && iGross >= 0) {
                TXTPUF z = TXTPUF_LEER;
                zahlFormat(&z, skaliert(s, iGross), s->c.nk, 0);
                wWerte = (int)z.n + 1;
                TxtPufFrei(&z);
            }
            // Marks are taken among written rows, so the row selection must already be final.
            markierung(t, s, s->c.markierung1, s->mark1);
            markierung(t, s, s->c.markierung2, s->mark2);
        } else {
            s->bSumme = 0;
        }

        int w = s->c.breite;
        // Unless OLITAB_BREITE_FEST is set, the width grows to fit the heading (plus one blank for
        // every column after the first) and the unit plus one; values and footnote room apply
        // either way, and the result is at least 1.
        if (!(flags & OLITAB_BREITE_FEST)) {
            int hw;
            headerText(s->c.header, &hw);
            hw += k > 0 ? 1 : 0;
            int uw = OliTabelle_TXT_erfSpaltenbreite(s->einheit) + 1;
            if (hw > w) w = hw;
            if (uw > w) w = uw;
        }
        if (wWerte > w) w = wWerte;
        if (s->c.fussnote) w += t->nMarkMax;
        s->w = w > 1 ? w : 1;
    }
}

static void tabLinie(FILE *f, const OLITAB_W *t)
{
    double pos = 0.0;
    double zuschlag = 0.0;
    // One stop per boundary, ncols - 1 of them, each w + 1 past the last; a '=' column repeats the
    // stop before it and adds its width to the next. Example: widths 4, 8 with '=', 6 and 3 give
    // stops 5, 5 and 20.
    for (int k = 0; k + 1 < t->nsp; k++) {
        const OLITAB_SP *s = &t->sp[k];
        if (s->c.gruppe[0] == '=') {
            /* A continued group repeats the position before it and hands its
            ** width on to the next one. */
            zuschlag += s->w;
        } else {
            pos += zuschlag + s->w + 1;
            zuschlag = 0.0;
        }
        CFprintf(f, " %f", pos);
    }
    CFprintf(f, "\n");
}

static void summenZeile(FILE *f, const OLITAB_W *t)
{
    TXTPUF z = TXTPUF_LEER;
    // The first column without a sum gets a single marker byte: at its last position for a
    // row-number column, else at its second, kept inside the field.
    int bErsteLeere = 1;
    for (int k = 0; k < t->nsp; k++) {
        const OLITAB_SP *s = &t->sp[k];
        TxtPufAddS(&z, " ");
        if (s->bSumme && s->bSummeNE) {
            rechtsbuendig(&z, "n.e.", s->w);
        } else if (s->bSumme) {
            const char *zTok = sonderToken(s->summe);
            if (zTok)
                rechtsbuendig(&z, zTok, s->w);
            else
                zahlFormat(&z, s->summe, s->c.nk, s->w);
        } else {
            size_t nAnf = z.n;
            TxtPufBlanks(&z, s->w);
            if (bErsteLeere) {
                int pos = s->art == ART_ZZ ? s->w - 1 : 1;
                if (pos >= s->w) pos = s->w - 1;
                z.z[nAnf + (size_t)pos] = '\xB2';
                bErsteLeere = 0;
            }
        }
    }
    // The sum row ends with an inline line object like those OliTabLinieH writes.
    CFprintf(f, "%s \xCE{\xCEL 0 -1 -1 %f %f }\n", TxtPufText(&z), 0.0, 0.0);
    TxtPufFrei(&z);
}

static void fussnotenSchreiben(FILE *f)
{
    float fRand = LINKERRAND;
    // Lines are reserved for every registered footnote, though only those used are written; the
    // left margin is saved and restored around them.
    OliLineReserveS(f, N_OLITAB_FUSSNOTEN);
    OLI_setYPositionCM(f, 1, -0.114f);
    for (int i = 0; i < N_OLITAB_FUSSNOTEN; i++)
        if (s_fussnoten[i].aufrufe > 0)
            OliTxtZeileS(f, MK_HOCH "%s" MK_ENDE " %s", s_fussnoten[i].mark, s_fussnoten[i].text);
    OLI_setYPositionCM(f, 1, 0.228f);
    OliSetLinkenRand(f, fRand);
}

void OliTabelleSZUEK(FILE *stream, int ncols, int nrows, const OLITABSPALTE *cols, const int *rows,
                     const int *rule_rows, int extreme, unsigned int flags,
                     const int *caption_counts, const char *const *captions, int nlines,
                     const char *const *lines)
{
    OLITAB_W t;
    FILE *f = stream;

    // Nothing is written for a null stream, while OLIWRT_TABELLE is 0, or without rows or columns.
    if (!f || !OLIWRT_TABELLE || ncols < 1 || nrows < 1) return;
    // cols[0].nspalten, set by InitAllocOLITABSPALTE, must cover ncols.
    if (!cols || cols[0].nspalten < ncols) zuWenigSpalten(f);
    // Only the low 16 bits of flags count.
    flags &= 0xFFFFu;

    if (flags & OLITAB_HOSTFLAGS) OLI_setFlags(f, OLITAB_HOST_VOR);
    if (nrows >= ANZ_ZEILEN_MEHRSPALTIG) OLI_setFlags(f, OLITAB_HOST_VOR);

    /* Every cell is a short text of its own: their blocks are recycled. */
    TxtPufRecycelnAn();
    t.nsp = ncols;
    t.nzeilen = nrows;
    // The longest mark of all registered footnotes, used or not, reserves room in every footnoted
    // column.
    t.nMarkMax = laengsteMarke();
    t.sp = (OLITAB_SP *)ReallocCheck_(NULL, (size_t)ncols * sizeof(OLITAB_SP));
    t.gewaehlt = (int *)ReallocCheck_(NULL, (size_t)nrows * sizeof(int));
    spaltenVorbereiten(&t, cols);

    // Order matters: the automatic selection comes first, the caller's row mask and the zero-row
    // filter can only remove rows, and widths, marks and extremes are computed afterwards on the
    // rows that remain.
    zeilenAuswahl(&t, flags);
    for (int i = 0; i < nrows; i++) {
        if (rows && !rows[i]) t.gewaehlt[i] = 0;
        if ((flags & OLITAB_OHNE_NULLZEILEN) && t.gewaehlt[i] && nullZeile(&t, i)) t.gewaehlt[i] = 0;
    }
    spaltenBerechnen(&t, flags);
    extremZelle(&t, extreme);

    int bGruppe = 0;
    int bSumme = 0;
    for (int k = 0; k < ncols; k++) {
        if (t.sp[k].c.gruppe[0] && t.sp[k].c.gruppe[0] != '=') bGruppe = 1;
        if (t.sp[k].bSumme) bSumme = 1;
    }
    int bEinheit = !(flags & OLITAB_OHNE_EINHEIT);
    TXTPUF gruppe = TXTPUF_LEER, kopf = TXTPUF_LEER, einheit = TXTPUF_LEER;
    kopfzeilen(&t, bGruppe, bEinheit, &gruppe, &kopf, &einheit);

    if (!(flags & OLITAB_OHNE_YPOS)) OLI_setYPositionCM(f, 1, 0.1f);

    /* Block head, column line, tab line and heading lines. */
    if (caption_counts && captions) {
        int nCap = 0;
        // The three counts are written as given; the positive ones add up to the number of caption
        // lines, a null caption written empty.
        CFprintf(f, "#SHOWTABLE\n %d %d %d\n", caption_counts[0], caption_counts[1], caption_counts[2]);
        for (int j = 0; j < 3; j++)
            if (caption_counts[j] > 0) nCap += caption_counts[j];
        for (int j = 0; j < nCap; j++) CFprintf(f, " %s\n", captions[j] ? captions[j] : "");
    } else {
        CFprintf(f, "#SHOWTABLE\n 0 0 0\n");
    }
    // The last number is ncols - 1, the count of stops tabLinie writes.
    CFprintf(f, " %d %d -1 -1 %d", bGruppe ? 2 : 1, bEinheit ? 1 : 0, ncols - 1);
    if (flags & OLITAB_ZUSATZ) CFprintf(f, " 0 0 0 0 0 0 0 %d", 2);
    CFprintf(f, "\n");
    if (ncols > 1) tabLinie(f, &t);
    if (bGruppe) CFprintf(f, " %s\n", TxtPufText(&gruppe));
    CFprintf(f, " %s\n", TxtPufText(&kopf));
    if (bEinheit) CFprintf(f, " %s\n", TxtPufText(&einheit));
    TxtPufFrei(&gruppe);
    TxtPufFrei(&kopf);
    TxtPufFrei(&einheit);

    /* Rows. */
    int nAus = 0;
    // nAus lets the caller's rule be left out after the last written row.
    for (int i = 0; i < nrows; i++)
        if (t.gewaehlt[i]) nAus++;
    TXTPUF zeile = TXTPUF_LEER;
    int iAus = 0;
    for (int j = 0; j < nrows; j++) {
        // With OLITAB_RUECKWAERTS rows go out last first; iAus still counts output positions from
        // 0, so footnote marks and OLITAB_TRENNZEILE follow output order while rule_rows follows
        // data rows.
        int i = (flags & OLITAB_RUECKWAERTS) ? nrows - 1 - j : j;
        if (!t.gewaehlt[i]) continue;
        TxtPufLeeren(&zeile);
        for (int k = 0; k < ncols; k++) zelle(&zeile, &t, &t.sp[k], i, iAus);
        if (OLITAB_TRENNZEILE && OLITAB_TRENNZEILE[iAus])
            TxtPufAddF(&zeile, "\n \xCE{\xCEL 0 -1 -1 %f %f }", 0.5, 0.5);
        if (rule_rows && rule_rows[i] && iAus < nAus - 1)
            TxtPufAddF(&zeile, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
        CFprintf(f, "%s\n", TxtPufText(&zeile));
        iAus++;
    }
    TxtPufFrei(&zeile);

    if (bSumme) summenZeile(f, &t);
    CFprintf(f, "#END_OF_TEXT\n");
    if (!(flags & OLITAB_OHNE_YPOS)) OLI_setYPositionCM(f, 1, -0.4f);

    // Footnotes follow every table while any are registered; only those marked so far are written.
    if (N_OLITAB_FUSSNOTEN > 0) fussnotenSchreiben(f);
    if (nlines > 0 && lines) {
        OliLineReserveS(f, nlines);
        OLI_setYPositionCM(f, 1, -0.19f);
        for (int j = 0; j < nlines; j++) OliTxtZeileS(f, "%s", lines[j] ? lines[j] : "");
        OLI_setYPositionCM(f, 1, 0.19f);
    }
    if (flags & OLITAB_HOSTFLAGS) OLI_setFlags(f, OLITAB_HOST_NACH);

    for (int k = 0; k < ncols; k++) FREEN_(&t.sp[k].v);
    FREEN_(&t.sp);
    FREEN_(&t.gewaehlt);
    TxtPufRecycelnAus();
}

/* ==== Extended entry ===================================================== */

void InitAlloc_OLITABELLEX_PARAM(OLITABELLEX_PARAM *param, int nrows)
{
    if (!param) return;
    param->flags = 0;
    param->zeilen = NULL;
    // Every row starts selected; the other arrays stay null.
    if (nrows > 0) {
        param->zeilen = (int *)ReallocCheck_(NULL, (size_t)nrows * sizeof(int));
        for (int i = 0; i < nrows; i++) param->zeilen[i] = 1;
    }
    param->linien = NULL;
    param->trennzeilen = NULL;
    param->ixsp_koordinate = -1;
}

void Destroy_OLITABELLEX_PARAM(OLITABELLEX_PARAM *param)
{
    if (param) FREEN_(&param->zeilen);
}

void OliTabelleX(FILE *stream, int nrows, int ncols, const OLITABSPALTE *cols,
                 const OLITABELLEX_PARAM *param)
{
    OLITABELLEX_PARAM standard;
    const OLITABELLEX_PARAM *p = param;
    // Without param a default set with all rows selected is made here and released at the end.
    if (!p) {
        InitAlloc_OLITABELLEX_PARAM(&standard, nrows);
        p = &standard;
    }
    // Both globals apply to this call only and are reset afterwards.
    OLITAB_TRENNZEILE = p->trennzeilen;
    IXSP_KOORDINATE = p->ixsp_koordinate;
    OliTabelleSZUEK(stream, ncols, nrows, cols, p->zeilen, p->linien, 0, (unsigned int)p->flags,
                    NULL, NULL, 0, NULL);
    OLITAB_TRENNZEILE = NULL;
    IXSP_KOORDINATE = -1;
    if (!param) Destroy_OLITABELLEX_PARAM(&standard);
}

void OliTabelle_SetNZ_Mehrspaltig(int n)
{
    ANZ_ZEILEN_MEHRSPALTIG = n;
}

/* ==== Row-and-column-swapped table ======================================= */

/* The column record of one OliTabelleZ row, so that the cell writer serves. */
static void zeileAlsSpalte(const OLITABZEILE *r, int nvalues, OLITAB_SP *s)
{
    memset(s, 0, sizeof *s);
    s->c = OLITABSPALTE_START;
    // The row's typ, width, decimals, data and factor fill a start descriptor; its values are read
    // packed, and no marks or footnotes apply.
    memcpy(s->c.typ, r->typ, sizeof r->typ);
    s->c.typ[sizeof r->typ - 1] = '\0';
    s->c.breite = r->breite;
    s->c.nk = r->nk;
    s->c.data = r->data;
    s->c.faktor = r->faktor;
    s->art = spaltenArt(s->c.typ);
    s->einheit = spaltenEinheit(s->c.typ, s->art);
    s->elemLen = r->breite > r->nk ? r->breite : r->nk;
    if (s->elemLen < 1) s->elemLen = 1;
    s->mark1[0] = s->mark1[1] = s->mark2[0] = s->mark2[1] = -1;
    s->xu = s->xb = -1;
    if (s->art == ART_ZAHL && nvalues > 0) {
        s->v = (double *)ReallocCheck_(NULL, (size_t)nvalues * sizeof(double));
        for (int j = 0; j < nvalues; j++) s->v[j] = zahlWert(r->data, -1, j);
    }
}

/* Width a cell of value j needs (the field without its leading blank). */
static int zellenInhalt(const OLITAB_W *t, OLITAB_SP *s, int j)
{
    TXTPUF c = TXTPUF_LEER;
    int w;
    if (s->art == ART_TXT) {
        if (!s->c.data) return 1;
        const char *e = (const char *)s->c.data + (size_t)j * (size_t)s->elemLen;
        size_t len = strnlen(e, (size_t)s->elemLen);
        if (len >= OLITAB_TXT_MAX) return 6;
        TxtPufAdd(&c, e, len);
        w = StringLaengeNetto(TxtPufText(&c)) + 1;
    } else if (s->art == ART_CHAR) {
        w = 1;
    } else {
        // s->w is 0 only while measuring; OliTabelleZ sets the common width afterwards.
        s->w = 0;
        zelle(&c, t, s, j, j);
        w = StringLaengeNetto(TxtPufText(&c)) - 1;
    }
    TxtPufFrei(&c);
    return w;
}

void OliTabelleZ(FILE *stream, int nrecords, int nvalues, const OLITABZEILE *records)
{
    FILE *f = stream;
    if (!f || !OLIWRT_TABELLE || nrecords < 1 || nvalues < 1 || !records) return;

    TxtPufRecycelnAn();
    OLITAB_W t;
    t.nsp = nrecords;
    t.nzeilen = nvalues;
    t.nMarkMax = 0;
    t.gewaehlt = NULL;
    t.sp = (OLITAB_SP *)ReallocCheck_(NULL, (size_t)nrecords * sizeof(OLITAB_SP));

    // w1 is the longest name, w2 the longest unit (weight rows show none) and u the common value
    // width: the largest breite or cell content of any record.
    int w1 = 0, w2 = 0, u = 0;
    for (int r = 0; r < nrecords; r++) {
        OLITAB_SP *s = &t.sp[r];
        char zName[sizeof records[r].name];
        zeileAlsSpalte(&records[r], nvalues, s);
        memcpy(zName, records[r].name, sizeof zName);
        zName[sizeof zName - 1] = '\0';
        int nw = StringLaengeNetto(zName);
        int nu = s->art == ART_GEW ? 0 : StringLaengeNetto(s->einheit);
        if (nw > w1) w1 = nw;
        if (nu > w2) w2 = nu;
        if (s->c.breite > u) u = s->c.breite;
        for (int j = 0; j < nvalues; j++) {
            int c = zellenInhalt(&t, s, j);
            if (c > u) u = c;
        }
    }
    for (int r = 0; r < nrecords; r++) t.sp[r].w = u > 1 ? u : 1;

    OLI_setYPositionCM(f, 1, 0.1f);
    // Stops: one after the name column, then w1 + w2 + 3 + j(u + 1) per value. Example: w1 6, w2
    // 3, u 8 give 7, 12, 21, 30 and so on.
    CFprintf(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nvalues + 1);
    CFprintf(f, " %f", (double)(w1 + 1));
    for (int j = 0; j < nvalues; j++) CFprintf(f, " %f", (double)(w1 + w2 + 3 + j * (u + 1)));
    CFprintf(f, "\n");

    TXTPUF zeile = TXTPUF_LEER;
    for (int r = 0; r < nrecords; r++) {
        const OLITAB_SP *s = &t.sp[r];
        char zName[sizeof records[r].name];
        memcpy(zName, records[r].name, sizeof zName);
        zName[sizeof zName - 1] = '\0';
        TxtPufLeeren(&zeile);
        TxtPufAddS(&zeile, " ");
        // Weight rows carry their name underlined as well as bold.
        if (s->art == ART_GEW)
            TxtPufAddS(&zeile, MK_U MK_FETT);
        else
            TxtPufAddS(&zeile, MK_FETT);
        TxtPufAddS(&zeile, zName);
        TxtPufAddS(&zeile, MK_ENDE);
        if (s->art == ART_GEW) TxtPufAddS(&zeile, MK_U);
        TxtPufBlanks(&zeile, w1 - StringLaengeNetto(zName));
        TxtPufAddS(&zeile, "  ");
        const char *zEinheit = s->art == ART_GEW ? "" : s->einheit;
        TxtPufAddS(&zeile, zEinheit);
        TxtPufAddS(&zeile, MK_ENDE);
        TxtPufBlanks(&zeile, w2 - StringLaengeNetto(zEinheit));
        for (int j = 0; j < nvalues; j++) zelle(&zeile, &t, s, j, j);
        // A rule follows every record but the last.
        if (r < nrecords - 1) TxtPufAddF(&zeile, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
        CFprintf(f, "%s\n", TxtPufText(&zeile));
    }
    TxtPufFrei(&zeile);
    CFprintf(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, 1, -0.4f);

    for (int r = 0; r < nrecords; r++) FREEN_(&t.sp[r].v);
    FREEN_(&t.sp);
    TxtPufRecycelnAus();
}

/* ==== Inline objects ===================================================== */

static double klemmen01(double y)
{
    return y < 0.0 ? 0.0 : (y > 1.0 ? 1.0 : y);
}

void OliTabLinie(FILE *stream, double x1, double x2, double y1, double y2)
{
    // The y values are clamped to 0..1; the x values go out as given.
    CFprintf(stream, " \xCE{\xCEL 0 %f %f %f %f } ", x1, x2, klemmen01(y1), klemmen01(y2));
}

void OliTabLinieH(FILE *stream, double y)
{
    y = klemmen01(y);
    CFprintf(stream, " \xCE{\xCEL 0 -1 -1 %f %f }", y, y);
}

void OliTab2LinieH(FILE *stream, double y)
{
    y = klemmen01(y);
    CFprintf(stream, " \xCE{\xCEL 0 -1 -1 %f %f } ", y - 0.1, y - 0.1);
    CFprintf(stream, " \xCE{\xCEL 0 -1 -1 %f %f } ", y + 0.1, y + 0.1);
}

static int boxFarbe(int fill, int colour)
{
    // Colours above 64 become 0; a fill adds 3840. Example: a fill with colour 5 gives 3845,
    // colour 70 unfilled gives 0.
    int c = colour > 64 ? 0 : colour;
    return fill ? c + 3840 : c;
}

void OliTabBox(FILE *stream, int fill, int colour, double x1, double x2, double y1, double y2)
{
    y1 = klemmen01(y1);
    y2 = klemmen01(y2);
    // Swapped so that y1 ≤ y2.
    if (y1 > y2) {
        double h = y1;
        y1 = y2;
        y2 = h;
    }
    CFprintf(stream, " \xCE{\xCER %d %f %f %f %f } ", boxFarbe(fill, colour), x1, x2, y1, y2);
}

void OliTabZBox(FILE *stream, int fill, int colour)
{
    CFprintf(stream, " \xCE{\xCER %d -1 -1 -1 -1} ", boxFarbe(fill, colour));
}

/* ==== Reset ============================================================== */

void OliTabelle_Reset_State(void)
{
    // Frees the footnotes and sets every process-wide value back to its start; column arrays the
    // caller holds are not released.
    OliTabelle_ClrFussnoten();
    NOLITABSPALTE = 0;
    ANZ_ZEILEN_MEHRSPALTIG = 100;
    OLIWRT_TABELLE = 1;
    OLITAB_TRENNZEILE = NULL;
    IXSP_KOORDINATE = -1;
}
