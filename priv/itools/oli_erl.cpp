/* oli_erl.cpp -- explanations, literature list, text buffers and included
** drawings of the print list.
**
** A finished explanation is formatted exactly once; from then on symbol, text
** and line are data and go out through "%s".
*/
#include "oli_erl.h"

#include <math.h>
#include <stdarg.h>
#include <string.h>

#include "oli_grafik.h"
#include "oli_layout.h"
#include "oli_text.h"
#include "txtpuf.h"
#include "varivivoziz.h"
#include "zamalloc.h"
#include "zamconsole.h"

/* ==== Process-wide state ================================================= */

char ERLAEUTPARAM[OLI_ERL_MAX][OLI_ERL_PARAM_LEN];
// Five parallel per-entry tables share one index, 0 to NERL-1: ERLAEUTPARAM, ERLAEUTTEXT, ERLAEUT,
// s_erlSymbol and s_erlText. erlEintragen writes all five at slot NERL before it raises the count.
char ERLAEUTTEXT[OLI_ERL_MAX][OLI_ERL_TEXT_LEN];
char ERLAEUT[OLI_ERL_MAX][OLI_ERL_ZEILE_LEN];
// Number of valid entries. Lowering it (StartOliErl, RMOliErl, RestoreOliNerl) leaves the old rows
// in place until the next adds overwrite them.
int NERL = 0;
// Set only by StoreOliNerl. RestoreOliNerl clamps it to 0..OLI_ERL_MAX before it uses it.
int NERL_OLD = 0;
char QUELLE[OLI_QUELLEN_MAX][OLI_QUELLE_LEN];
// AddOliQuelle hands out index + 1 as the source number. Resetting this count lets new sources
// reuse numbers that are already printed inside explanations.
int NQUELLEN = 0;
// A leading '+' marks a continuation line. It stays in the stored text and is only removed or
// skipped when the buffer is written.
char TEXT[OLI_TEXTBUFFER_N][OLI_TEXTBUFFER_ZEILEN][OLI_TEXTBUFFER_LEN];
int NTEXTZEILEN[OLI_TEXTBUFFER_N];
// Measured with StringLaengeNetto on the line as stored, so a leading '+' counts. For a negative
// width, the boxed form uses 0.18 cm per counted character.
int TXTBUFFERMAXTXTLEN[OLI_TEXTBUFFER_N];
int OLIWRT_ERL = 1;
int OLIWRT_QUELLEN = 1;
// Filled through einzeilig, so a path given with line breaks is stored with blanks in their place.
char OCMPFAD[100];

/* The formatted symbol and explanation of each entry, for the two-column
** form, which shows them apart. */
static char s_erlSymbol[OLI_ERL_MAX][OLI_ERL_ZEILE_LEN];
static char s_erlText[OLI_ERL_MAX][OLI_ERL_ZEILE_LEN];

// Closes every finished line. AddOliErl subtracts its length to cut the explanation out of the
// formatted line.
#define MK_ENDE "\xCE" "r"
#define ERL_TRENNER MK_ENDE " - "      /* between symbol and explanation */

// Joined lines beyond this count are never printed. Entries that would need them are dropped from
// the output.
#define ERL_ZEILEN_MAX   50    /* joined explanation lines */
#define ERL_ZEILE_MAX    159   /* characters of one joined line */
// Scaled by the share of the page width left of the margin, giving the characters per joined line.
#define ERL_ZEICHEN_VOLL 160   /* characters across the full text width */

/* ==== Formatting ========================================================= */

static void vFormatieren(TXTPUF *p, const char *format, va_list ap)
{
    // The only place where formatting happens. The va_list is consumed, so a caller that needs it
    // twice must va_copy first.
    TxtPufAddV(p, format, ap);
}

/* Formats a format given by the caller (not a stored text). */
static void formatieren(TXTPUF *p, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vFormatieren(p, format, ap);
    va_end(ap);
}

/* A format used without arguments: only "%%" is read, as "%". */
static void ohneArgumente(TXTPUF *p, const char *format)
{
    // Copies byte by byte. On "%%" the second '%' is skipped, so "5%%" gives "5%". A lone '%' is
    // copied as it stands.
    for (const char *q = format; *q; q++) {
        TxtPufAdd(p, q, 1);
        if (q[0] == '%' && q[1] == '%') q++;
    }
}

/* ==== Explanations ======================================================= */

void StartOliErl(void)
{
    // Only the count is reset. NERL_OLD and the stored rows are left unchanged.
    NERL = 0;
}

int AnzOliErl(void)
{
    return NERL;
}

/* Adds the entry unless its symbol as passed is listed or the list is full;
** returns the length of the finished line, else 0. */
static int erlEintragen(const char *symbolPassed, const char *textPassed, const char *symbol,
                        const char *text)
{
    // Duplicates are found by the symbol as passed, cut to the parameter width. In AddOliErl that
    // is the format, so "x_%d" with 1 and then with 2 keeps only the first entry.
    char zParam[OLI_ERL_PARAM_LEN];
    TxtKopieren(zParam, sizeof zParam, symbolPassed);
    for (int i = 0; i < NERL; i++)
        if (!strcmp(ERLAEUTPARAM[i], zParam)) return 0;
    // The duplicate test comes first, so a listed symbol returns 0 even when the list is full.
    if (NERL >= OLI_ERL_MAX) return 0;

    TXTPUF z = TXTPUF_LEER;
    TxtPufAddS(&z, symbol);
    TxtPufAddS(&z, ERL_TRENNER);
    TxtPufAddS(&z, text);
    TxtPufAddS(&z, MK_ENDE);
    // strcpy fits because zParam has the same size as the row.
    strcpy(ERLAEUTPARAM[NERL], zParam);
    TxtKopieren(ERLAEUTTEXT[NERL], OLI_ERL_TEXT_LEN, textPassed);
    TxtKopieren(ERLAEUT[NERL], OLI_ERL_ZEILE_LEN, TxtPufText(&z));
    TxtKopieren(s_erlSymbol[NERL], OLI_ERL_ZEILE_LEN, symbol);
    TxtKopieren(s_erlText[NERL], OLI_ERL_ZEILE_LEN, text);
    TxtPufFrei(&z);
    // The post-increment publishes the entry only after all five rows are written. The length
    // returned is that of the stored, possibly cut, line.
    return (int)strlen(ERLAEUT[NERL++]);
}

int AddOliErl(const char *symbol, const char *text, ...)
{
    // Four temporary buffers, all freed before the return whatever the outcome.
    TXTPUF fmt = TXTPUF_LEER, zeile = TXTPUF_LEER, sym = TXTPUF_LEER, txt = TXTPUF_LEER;
    va_list ap, aq;
    if (!symbol) symbol = "";
    if (!text) text = "";

    /* One pass over "symbol - text" with the arguments; the formatted symbol
    ** alone tells where the explanation begins in it. */
    TxtPufAddS(&fmt, symbol);
    TxtPufAddS(&fmt, ERL_TRENNER);
    TxtPufAddS(&fmt, text);
    TxtPufAddS(&fmt, MK_ENDE);
    va_start(ap, text);
    // vFormatieren consumes ap. The copy lets the symbol be formatted a second time from the first
    // argument. It reads only the symbol's own conversions and ignores the rest.
    va_copy(aq, ap);
    vFormatieren(&zeile, TxtPufText(&fmt), ap);
    // Formats the symbol alone, which gives its exact formatted length. Example: symbol "f_%s",
    // text "strength of %s", arguments "ck" and "concrete". The full line starts with "f_ck" (4
    // characters), and the explanation is what lies between separator and end mark: "strength of
    // concrete".
    vFormatieren(&sym, symbol, aq);
    va_end(aq);
    va_end(ap);

    const char *z = TxtPufText(&zeile);
    size_t nSym = sym.n, nTrenner = strlen(ERL_TRENNER), nEnde = strlen(MK_ENDE);
    // If the full line is too short or does not start with the formatted symbol, txt stays empty.
    // The entry is then stored with an empty explanation.
    if (zeile.n >= nSym + nTrenner + nEnde && !strncmp(z, TxtPufText(&sym), nSym))
        TxtPufAdd(&txt, z + nSym + nTrenner, zeile.n - nSym - nTrenner - nEnde);
    int n = erlEintragen(symbol, text, TxtPufText(&sym), TxtPufText(&txt));

    TxtPufFrei(&fmt);
    TxtPufFrei(&zeile);
    TxtPufFrei(&sym);
    TxtPufFrei(&txt);
    return n;
}

// Both formats receive value as their only argument. The duplicate test uses the formatted symbol,
// so one format with different values gives separate entries.
int AddOliErlG(const char *symbol_format, const char *text, const char *value)
{
    TXTPUF sym = TXTPUF_LEER, txt = TXTPUF_LEER;
    if (!value) value = "";
    formatieren(&sym, symbol_format ? symbol_format : "", value);
    formatieren(&txt, text ? text : "", value);
    int n = erlEintragen(TxtPufText(&sym), text, TxtPufText(&sym), TxtPufText(&txt));
    TxtPufFrei(&sym);
    TxtPufFrei(&txt);
    return n;
}

// The source is entered in the literature list before the explanation is checked. A refused
// duplicate still leaves its source listed.
int AddOliErlQ(const char *symbol_format, const char *text_format, const char *source)
{
    TXTPUF sym = TXTPUF_LEER, txt = TXTPUF_LEER;
    ohneArgumente(&sym, symbol_format ? symbol_format : "");
    // The text format receives an int: the source number, or 0 for a null source or a full list.
    formatieren(&txt, text_format ? text_format : "", AddOliQuelle(source));
    int n = erlEintragen(TxtPufText(&sym), text_format, TxtPufText(&sym), TxtPufText(&txt));
    TxtPufFrei(&sym);
    TxtPufFrei(&txt);
    return n;
}

// Like AddOliErlQ, but the symbol is formatted with value, and duplicates are judged by the
// formatted symbol.
int AddOliErlGQ(const char *symbol_format, const char *text_format, const char *value,
                const char *source)
{
    TXTPUF sym = TXTPUF_LEER, txt = TXTPUF_LEER;
    formatieren(&sym, symbol_format ? symbol_format : "", value ? value : "");
    formatieren(&txt, text_format ? text_format : "", AddOliQuelle(source));
    int n = erlEintragen(TxtPufText(&sym), text_format, TxtPufText(&sym), TxtPufText(&txt));
    TxtPufFrei(&sym);
    TxtPufFrei(&txt);
    return n;
}

void StoreOliNerl(void)
{
    NERL_OLD = NERL;
}

void RestoreOliNerl(void)
{
    // The clamp keeps a stale or out-of-range saved count from exposing rows outside the tables.
    NERL = NERL_OLD < 0 ? 0 : (NERL_OLD > OLI_ERL_MAX ? OLI_ERL_MAX : NERL_OLD);
}

int RMOliErl(int n)
{
    // A non-positive n changes nothing. Example: with NERL 5, n 2 leaves 3 entries and n 7 leaves
    // 0.
    if (n > 0) NERL = n >= NERL ? 0 : NERL - n;
    return NERL;
}

/* Closes a joined line: its last three characters, trailing blanks, go. */
static void erlZeileSchliessen(TXTPUF *akt, char zeilen[][ERL_ZEILE_MAX + 1], int *nZeilen)
{
    // Each entry brings five trailing blanks. At most three are removed here, so two remain at the
    // end of the line. Lines past ERL_ZEILEN_MAX are dropped, and a copied line is cut to 159
    // characters.
    for (int k = 0; k < 3 && akt->n > 0 && akt->z[akt->n - 1] == ' '; k++) akt->z[--akt->n] = '\0';
    if (*nZeilen < ERL_ZEILEN_MAX) TxtKopieren(zeilen[(*nZeilen)++], ERL_ZEILE_MAX + 1, TxtPufText(akt));
    TxtPufLeeren(akt);
}

void WriteOliErl(FILE *stream)
{
    char zeilen[ERL_ZEILEN_MAX][ERL_ZEILE_MAX + 1];
    int nZeilen = 0;

    if (!stream) return;
    if (!OLIWRT_ERL) {
        OLI_setYPositionCM(stream, 1, 0.19f);
        return;
    }
    if (NERL <= 0) return;

    // Example: OLI_BREITE_CM 16 and LINKERRAND 2 give 14 * 160 / 16 = 140 characters. A
    // non-positive width falls back to the full 160.
    double c = OLI_BREITE_CM > 0.0 ? (OLI_BREITE_CM - LINKERRAND) * ERL_ZEICHEN_VOLL / OLI_BREITE_CM
                                   : ERL_ZEICHEN_VOLL;
    // Rounds half away from zero, so 139.5 gives 140.
    int nKap = (int)(c < 0 ? -floor(-c + 0.5) : floor(c + 0.5));

    TXTPUF akt = TXTPUF_LEER;
    int nZaehler = 0;
    for (int i = 0; i < NERL && nZeilen < ERL_ZEILEN_MAX; i++) {
        int len = (int)strlen(ERLAEUT[i]);
        // Each entry counts as its length + 4, though five blanks follow it. Example with nKap 140
        // and entries of 60: 64 + 64 = 128 fits, a third would reach 192, so the line closes. An
        // over-long entry still goes onto an empty line by itself.
        if (nZaehler + len + 4 > nKap && akt.n > 0) {
            erlZeileSchliessen(&akt, zeilen, &nZeilen);
            nZaehler = 0;
            // Once 50 lines are made, the remaining entries are left out.
            if (nZeilen >= ERL_ZEILEN_MAX) break;
        }
        TxtPufAddS(&akt, ERLAEUT[i]);
        TxtPufAddS(&akt, "     ");
        nZaehler += len + 4;
    }
    if (akt.n > 0) erlZeileSchliessen(&akt, zeilen, &nZeilen);
    TxtPufFrei(&akt);

    // Stored lines go out through "%s", so a '%' inside them is never read as a format. The block
    // is framed by moves of 0.1 cm and 0.4 cm.
    OLI_setYPositionCM(stream, 1, 0.1f);
    for (int i = 0; i < nZeilen; i++) OliTxtZeileS(stream, "%s", zeilen[i]);
    OLI_setYPositionCM(stream, 1, 0.4f);
}

void WriteOliErl2Sp(FILE *stream)
{
    if (!stream) return;
    if (!OLIWRT_ERL) {
        OLI_setYPositionCM(stream, 1, 0.19f);
        return;
    }
    if (NERL <= 0) return;

    OLI_setYPositionCM(stream, 1, 0.1f);
    int k = 0;
    for (int i = 0; i < NERL; i++) {
        // The first column is one character wider than the longest symbol measured without markup.
        int len = StringLaengeNetto(s_erlSymbol[i]);
        if (len > k) k = len;
    }
    OliSpaltenTxtFont(3);
    Oli2SpaltenStart(0.0, (double)(k + 1));
    for (int i = 0; i < NERL; i++) {
        OliSpaltenTxt(stream, "%s", s_erlSymbol[i]);
        OliSpaltenTxt(stream, "%s", s_erlText[i]);
    }
    OliSpaltenEnde(stream);
}

/* ==== Literature ========================================================= */

void StartOliQuellenVerz(void)
{
    NQUELLEN = 0;
}

int AddOliQuelle(const char *source)
{
    char zQuelle[OLI_QUELLE_LEN];
    // A null source returns 0 and is not listed.
    if (!source) return 0;
    // Comparison happens after the cut to the entry width. Sources that differ only beyond it
    // share one number.
    TxtKopieren(zQuelle, sizeof zQuelle, source);
    for (int i = 0; i < NQUELLEN; i++)
        if (!strcmp(QUELLE[i], zQuelle)) return i + 1;
    if (NQUELLEN >= OLI_QUELLEN_MAX) return 0;
    strcpy(QUELLE[NQUELLEN], zQuelle);
    // The new count is the new source's number, counted from 1.
    return ++NQUELLEN;
}

void WriteOliQuellen(FILE *stream)
{
    if (!stream || !OLIWRT_QUELLEN || NQUELLEN <= 0) return;
    CFprintf(stream, "#SHOWTABLE\n 0 1 %d\n Literatur und Normen:\n", NQUELLEN);
    for (int i = 0; i < NQUELLEN; i++) CFprintf(stream, "  [%d] %s\n", i + 1, QUELLE[i]);
    CFprintf(stream, "0 0 -1 -1\n");
    CFprintf(stream, "#END_OF_TEXT\n");
}

/* ==== Text buffers ======================================================= */

void StartOliTextbuffer(unsigned int buffer)
{
    // Numbers above 8 are ignored, and so is a wrapped negative value.
    if (buffer >= OLI_TEXTBUFFER_N) return;
    NTEXTZEILEN[buffer] = 0;
    TXTBUFFERMAXTXTLEN[buffer] = 0;
}

void AddOliTextbuffer(unsigned int buffer, const char *format, ...)
{
    if (buffer >= OLI_TEXTBUFFER_N || !format) return;
    int n = NTEXTZEILEN[buffer];
    // A full buffer silently ignores the line, and the maximum length stays unchanged.
    if (n >= OLI_TEXTBUFFER_ZEILEN) return;
    TXTPUF z = TXTPUF_LEER;
    va_list ap;
    va_start(ap, format);
    vFormatieren(&z, format, ap);
    va_end(ap);
    TxtKopieren(TEXT[buffer][n], OLI_TEXTBUFFER_LEN, TxtPufText(&z));
    TxtPufFrei(&z);
    int len = StringLaengeNetto(TEXT[buffer][n]);
    if (len > TXTBUFFERMAXTXTLEN[buffer]) TXTBUFFERMAXTXTLEN[buffer] = len;
    NTEXTZEILEN[buffer] = n + 1;
}

const char *GetOliTextbuffer(unsigned int buffer, int line)
{
    // Out-of-range requests get a fixed marker string instead of a row.
    if (buffer >= OLI_TEXTBUFFER_N || line < 0 || line >= NTEXTZEILEN[buffer]) return "?????";
    return TEXT[buffer][line];
}

int AnzLineOliTextbuffer(unsigned int buffer)
{
    return buffer < OLI_TEXTBUFFER_N ? NTEXTZEILEN[buffer] : 0;
}

static int nurLeer(const char *z)
{
    // An empty string counts as blank too.
    for (; *z; z++)
        if (*z != ' ') return 0;
    return 1;
}

void WriteOliTextbuffer(unsigned int buffer, int style, FILE *stream)
{
    if (!stream || buffer >= OLI_TEXTBUFFER_N) return;
    int n = NTEXTZEILEN[buffer];

    // Small-line form: continuation lines are left out entirely, not joined, and blank lines go
    // out empty.
    if (style == 4) {
        for (int i = 0; i < n; i++) {
            const char *z = TEXT[buffer][i];
            if (z[0] == '+') continue;
            /* An empty small line is a blank line of its paragraph. */
            OliTxtZeileS(stream, "%s", nurLeer(z) ? "" : z);
        }
        return;
    }

    CFprintf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (int i = 0; i < n; i++) {
        const char *z = TEXT[buffer][i];
        // The '+' is removed before the blank test, so "+   " becomes a blank line.
        int bFolge = z[0] == '+';
        if (bFolge) z++;
        if (nurLeer(z)) {
            CFprintf(stream, " \n");
            continue;
        }
        switch (style) {
        case 1:
            if (bFolge)
                CFprintf(stream, "   %s\n", z);
            else
                CFprintf(stream, " \xCE/o\xCEr %s\n", z);
            break;
        case 2:
            if (bFolge)
                CFprintf(stream, "    %s\n", z);
            else
                CFprintf(stream, " %2d %s\n", i, z);
            break;
        case 3:
            if (bFolge)
                CFprintf(stream, "     %s !\n", z);
            else
                CFprintf(stream, " >>> %s !\n", z);
            break;
        default:
            CFprintf(stream, " %s\n", z);
            break;
        }
    }
    CFprintf(stream, "#END_OF_TEXT\n");
}

/* The buffer in a drawn box: the box is drawn first at the stored position,
** then the text goes into it, 0.3 cm right of the margin. */
static void textbufferImRahmen(FILE *f, unsigned int buffer, double width, int bKlein)
{
    double p = bKlein ? OLI_ZEILE_KLEIN_CM : OLI_ZEILE_CM;
    int bPuffer = buffer < OLI_TEXTBUFFER_N;
    // Height is (lines + 0.8) pitches. For example, 3 lines give 3.8 pitches.
    double h = ((bPuffer ? NTEXTZEILEN[buffer] : 0) + 0.8) * p;
    // Example: a longest line of 50 counted characters gives a 9 cm box.
    if (width < 0.0) width = (bPuffer ? TXTBUFFERMAXTXTLEN[buffer] : 0) * 0.18;

    OLI_reserveSpaceCM(f, (float)(h + 0.5));
    // The position before the box is stored. Restoring it after the box puts the text over the box
    // instead of below it. A negative slot means no restore.
    int nSlot = OliStoreYPos(f);
    StartMasOliPlot(f, 0.0, 0.0, width, h, 1.0, 0.0, NULL);
    OliRechteck(0.0, 0.0, width, h);
    // Closes the box's drawing block before the text starts.
    CFprintf(f, " -1\n");
    if (nSlot >= 0) OliRestoreYPos(f, (unsigned int)nSlot);

    OLI_setYPositionCM(f, 1, 0.19f);
    // The margin is saved, moved 0.3 cm inward for the text and set back afterwards.
    float fRand = LINKERRAND;
    OliSetLinkenRand(f, fRand + 0.3);
    if (bKlein) {
        // The small-text switch is forced on for the S form and then restored, so the caller's
        // setting survives.
        int bAlt = OLIWRT_TEXT_SMALL;
        OLIWRT_TEXT_SMALL = 1;
        WriteOliTextbuffer(buffer, 4, f);
        OLIWRT_TEXT_SMALL = bAlt;
    } else {
        WriteOliTextbuffer(buffer, 0, f);
    }
    OliSetLinkenRand(f, fRand);
}

void WriteOliTextbufferBoxed(FILE *stream, unsigned int buffer, double width)
{
    if (stream) textbufferImRahmen(stream, buffer, width, 0);
}

void WriteOliTextbufferBoxedS(FILE *stream, unsigned int buffer, double width)
{
    if (stream) textbufferImRahmen(stream, buffer, width, 1);
}

/* ==== Drawings =========================================================== */

/* A name inside a one-line record: line breaks become blanks. */
static void einzeilig(char *dst, size_t size, const char *src)
{
    // The copy is taken first, so the source string itself stays unchanged.
    TxtKopieren(dst, size, src);
    for (char *q = dst; *q; q++)
        if (*q == '\n' || *q == '\r') *q = ' ';
}

void OliSetOCMPfad(const char *path)
{
    einzeilig(OCMPFAD, sizeof OCMPFAD, path);
}

static void ocmKopf(FILE *f, double width, double height)
{
    CFprintf(f, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    CFprintf(f, "-1\n");
    CFprintf(f, "0 %.1lf 0 %.1lf\n", width, height);
}

/* The drawing block of both OliOCM forms: the file's name (line breaks as
** blanks) behind the folder pfad, and with rahmen a frame round the block. */
static void ocmBlock(FILE *stream, double width, double height, const char *pfad,
                     const char *file, int rahmen)
{
    TXTPUF z = TXTPUF_LEER;
    TxtPufAddS(&z, file ? file : "");
    // Sized to the name plus its terminator, so einzeilig has room for the whole name.
    char *zDatei = (char *)ReallocCheck_(NULL, z.n + 1);
    einzeilig(zDatei, z.n + 1, TxtPufText(&z));
    ocmKopf(stream, width, height);
    /* The host replaces %FONT% by its drawing folder. */
    CFprintf(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, pfad, zDatei);
    if (rahmen) {
        // Four edges of the frame, in turn from the origin up, across the top, down and back along
        // the bottom.
        CFprintf(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
        CFprintf(stream, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
        CFprintf(stream, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
        CFprintf(stream, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    }
    CFprintf(stream, "-1\n");
    // Moves up 0.3 cm after every included drawing.
    OLI_setYPositionCM(stream, 1, -0.3f);
    FREEN_(&zDatei);
    TxtPufFrei(&z);
}

void OliOCM(FILE *stream, double width, double height, const char *file)
{
    if (stream) ocmBlock(stream, width, height, OCMPFAD, file, 0);
}

void OliOCM_(FILE *stream, double width, double height, const char *file)
{
    if (stream) ocmBlock(stream, width, height, "", file, 1);
}

/* ==== Reset ============================================================== */

void OliErl_Reset_State(void)
{
    // Clears every table, including the two static explanation copies, and turns both print
    // switches back on.
    memset(ERLAEUTPARAM, 0, sizeof ERLAEUTPARAM);
    memset(ERLAEUTTEXT, 0, sizeof ERLAEUTTEXT);
    memset(ERLAEUT, 0, sizeof ERLAEUT);
    memset(s_erlSymbol, 0, sizeof s_erlSymbol);
    memset(s_erlText, 0, sizeof s_erlText);
    NERL = 0;
    NERL_OLD = 0;
    memset(QUELLE, 0, sizeof QUELLE);
    NQUELLEN = 0;
    memset(TEXT, 0, sizeof TEXT);
    memset(NTEXTZEILEN, 0, sizeof NTEXTZEILEN);
    memset(TXTBUFFERMAXTXTLEN, 0, sizeof TXTBUFFERMAXTXTLEN);
    OLIWRT_ERL = 1;
    OLIWRT_QUELLEN = 1;
    memset(OCMPFAD, 0, sizeof OCMPFAD);
}
