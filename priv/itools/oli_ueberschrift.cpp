/* oli_ueberschrift.cpp -- numbered headings with bookmarks.
**
** Hosts above version 334 get a paragraph block per heading, older ones a
** small graphic block. Numbers only grow until the next start; a heading resets
** the numbers of all deeper levels.
*/
#include "oli_ueberschrift.h"

#include <stdarg.h>
#include <string.h>

#include "oli_absatz.h"
#include "oli_layout.h"
#include "oli_zamversion.h"
#include "varivivoziz.h"
#include "zamconsole.h"

/* ==== Process-wide state ================================================= */

int NR[OLI_UE_EBENEN];
// ueZaehlen raises MAXE to the deepest level written, so the text column can move right after a
// heading deeper than the one Start announced.
int MAXE = 3;
int ZIFFERBREITE[OLI_UE_EBENEN] = {1, 1, 1, 1, 1, 1};
// DHN is derived from ZIFFERBREITE through ziffernBreiteCM, so the two arrays must change
// together, as Start, SetZiffernbreite and Reset_State do.
double DHN[OLI_UE_EBENEN] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
int KEINENR = 0;
int TEXTLINKS = 0;
int MAXEBOOK = 2;
int MAXEBLOCK = 3;
// OliUeberschriftEnde closes LAST_BOOKMARK_E groups, so with -1 or 0 it writes nothing.
int LAST_BOOKMARK_E = -1;
char LAST_UE_NUMMER[100] = "???";

/* Gap between the number column and the text, by MAXE 1 to 6. */
static const double UE_LUECKE[OLI_UE_EBENEN] = {0.35, 0.35, 0.3, 0.2, 0.35, 0.35};

#define UE_BM_EINTRAG     0   /* plain contents entry */
#define UE_BM_GRUPPE      16  /* entry that opens a group */
#define UE_BM_SCHLIESSEN  17  /* closes the innermost group */
#define UE_BM_ALT         15  /* follows each bookmark of the graphic form */

#define UE_TEXT_MAX 254

/* ==== Numbering ========================================================== */

static double ziffernBreiteCM(int digitWidth)
{
    // Any width other than 1, including 0 or 3, gives the wide 0.48 cm.
    return digitWidth == 1 ? 0.28 : 0.48;
}

static int ebeneBegrenzt(int level)
{
    // Clamping keeps NR[m - 1] in bounds: level 0 or below maps to level 1, level 9 to level 6.
    if (level < 1) return 1;
    if (level > OLI_UE_EBENEN) return OLI_UE_EBENEN;
    return level;
}

void OliUeberschriftStart(int levels, int digit_width, unsigned int flags)
{
    memset(NR, 0, sizeof NR);
    // Levels above 6 are capped here, but 0 or a negative count is stored as is; ueZaehlen lifts
    // it to at least 1 on the first heading.
    MAXE = levels < OLI_UE_EBENEN ? levels : OLI_UE_EBENEN;
    for (int i = 0; i < OLI_UE_EBENEN; i++) {
        ZIFFERBREITE[i] = digit_width;
        DHN[i] = ziffernBreiteCM(digit_width);
    }
    LAST_BOOKMARK_E = -1;
    // Each flag bit is read on its own, so flags 3 sets both TEXTLINKS and KEINENR.
    TEXTLINKS = (flags & 1u) ? 1 : 0;
    KEINENR = (flags & 2u) ? 1 : 0;
}

void OliUeberschriftSetNummerierungOff(void)
{
    KEINENR = 1;
}

void OliUeberschriftSetNummerierungOn(void)
{
    KEINENR = 0;
}

void OliUeberschrifteSetZiffernbreite(const int *widths)
{
    // Only the first MAXE entries of widths are read, yet DHN is recomputed for all six levels
    // even when widths is null.
    if (MAXE > 0 && widths)
        for (int i = 0; i < MAXE && i < OLI_UE_EBENEN; i++) ZIFFERBREITE[i] = widths[i];
    for (int i = 0; i < OLI_UE_EBENEN; i++) DHN[i] = ziffernBreiteCM(ZIFFERBREITE[i]);
}

void OliUeberschriftSetBookmarkEbene(int level)
{
    MAXEBOOK = level;
}

void OliUeberschriftSetBookmarkMaxBlockEbene(int level)
{
    MAXEBLOCK = level;
}

int OliUeberschriftGetNr(int level)
{
    return NR[ebeneBegrenzt(level) - 1];
}

// Unlike a written heading, this sets one number without resetting the deeper levels.
int OlieUberschriftSetNr(int level, int nr)
{
    int m = ebeneBegrenzt(level);
    NR[m - 1] = nr;
    return m;
}

int OliUeberschriftInc(int level)
{
    int m = ebeneBegrenzt(level);
    NR[m - 1]++;
    return m;
}

const char *OliUberschrift_LetzteNummerierung(void)
{
    return LAST_UE_NUMMER;
}

/* Counts the heading of level m: the deeper levels start again. */
static void ueZaehlen(int m)
{
    if (MAXE < 1) MAXE = 1;
    if (MAXE < m) MAXE = m;
    // With NR {1,2,3,0,0,0}, a level-2 heading gives {1,3,0,0,0,0} and the number "1.3.".
    NR[m - 1]++;
    for (int i = m; i < OLI_UE_EBENEN; i++) NR[i] = 0;
}

/* "1.2." for level 2 under the first level-1 heading. */
static void ueNummer(int m, char *z, size_t size)
{
    size_t len = 0;
    z[0] = '\0';
    // Each level appends its number and a dot: level 3 with NR {2,1,4} gives "2.1.4.".
    for (int i = 0; i < m && len < size; i++)
        len += (size_t)snprintf(z + len, size - len, "%d.", NR[i]);
}

/* The text column: the number parts of MAXE levels and a gap. */
static double ueTextSpalte(void)
{
    double x = 0.0;
    int n = MAXE < OLI_UE_EBENEN ? MAXE : OLI_UE_EBENEN;
    // With MAXE 3 and digit width 1 this gives 3 * 0.28 + 0.3 = 1.14 cm; with MAXE 0 the sum is 0
    // and the gap for MAXE 1, 0.35, is used.
    for (int i = 0; i < n; i++) x += DHN[i];
    return x + UE_LUECKE[(n < 1 ? 1 : n) - 1];
}

static void ueRandSetzen(FILE *f, double cm)
{
    // LINKERRAND is set before the margins are written, so later code that reads it sees the
    // heading's margin; RECHTERRAND is kept.
    LINKERRAND = (float)cm;
    OLI_setMarginsCM(f, 1, LINKERRAND, RECHTERRAND);
}

/* ==== Writing ============================================================ */

/* Paragraph form of a heading of level n >= 1. */
static void ueAbsatz(FILE *f, int n, int bBookmark, int code, const char *text)
{
    // Levels above 6 are counted and numbered as level 6, but n is kept for the choice of font and
    // spacing.
    int m = n < OLI_UE_EBENEN ? n : OLI_UE_EBENEN;
    char zNummer[100];
    char zZeile[UE_TEXT_MAX + 120];
    char zBookmark[UE_TEXT_MAX + 120];
    double einzug = 0.0;

    // Counting comes first, so the number string and LAST_UE_NUMMER show the new number.
    ueZaehlen(m);
    int font = n == 1 ? 5 : 4;

    // The margin goes to 0 so the number starts at the edge; at the end it becomes einzug, which
    // is 0 unless the text stands in a tab column.
    ueRandSetzen(f, 0.0);
    OLI_setYPositionCM(f, 1, 0.254f);
    OLI_reserveSpaceCM(f, 3.0f);

    /* The font goes first: it initialises the text writer, which would drop a
    ** tab list set before. */
    OLI_PRINTF_TEXT_Font(font);
    if (KEINENR) {
        snprintf(zZeile, sizeof zZeile, "%s", text);
        snprintf(zBookmark, sizeof zBookmark, "%s", text);
    } else {
        ueNummer(m, zNummer, sizeof zNummer);
        // Only numbered headings update LAST_UE_NUMMER; under KEINENR it keeps the previous value.
        snprintf(LAST_UE_NUMMER, sizeof LAST_UE_NUMMER, "%s", zNummer);
        snprintf(zZeile, sizeof zZeile, "\xCE@%s%s%s", zNummer, TEXTLINKS ? " " : "\xCE" "t",
                 text);
        // The bookmark always joins number and text with a blank, whatever TEXTLINKS says.
        snprintf(zBookmark, sizeof zBookmark, "\xCE@%s %s", zNummer, text);
        if (!TEXTLINKS) {
            einzug = ueTextSpalte();
            // One tab stop at the text column puts the text of every level at the same x, however
            // long its number.
            OLI_PRINTF_TEXT_Tabulator_List(17, NULL, &einzug, 1);
        }
    }

    // Headings deeper than MAXEBOOK are still counted and written, only without a bookmark.
    if (bBookmark && m <= MAXEBOOK) OLI_setBookmark(f, code, zBookmark);

    if (n == 1)
        OLI_PRINTF_TEXT(f, "%s\n", zZeile);
    else
        OLI_PRINTF_TEXT(f, "\xCEH%s\xCEr\n", zZeile);
    if (n == 1) OLI_PRINTF_TEXT_SpaceCM(0.1);
    OLI_PRINTF_TEXT_End_Paragraph(f);
    if (n == 1) OLI_setYPositionCM(f, 1, 0.1f);

    ueRandSetzen(f, einzug);
}

/* One text record of the graphic form; levels 2 and 3 are set bold by
** writing it four times, slightly shifted. */
static void ueGrafikText(FILE *f, int bFett, double x, double y, const char *text)
{
    CFprintf(f, " 2 %lf %lf \xAE%s\xAF\n", x, y, text);
    if (!bFett) return;
    CFprintf(f, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01, y, text);
    CFprintf(f, " 2 %lf %lf \xAE%s\xAF\n", x, y + 0.01, text);
    CFprintf(f, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01, y + 0.01, text);
}

/* Graphic form of a heading of level n >= 1, for old hosts. */
static void ueGrafik(FILE *f, int n, int bBookmark, int code, const char *text)
{
    int m = n < OLI_UE_EBENEN ? n : OLI_UE_EBENEN;
    char zNummer[100];
    char zText[UE_TEXT_MAX + 120];
    // Only the TEXTLINKS form bookmarks the number with the text; the other forms bookmark the
    // bare text.
    const char *zLetzter = text;
    double xText = 0.0;

    ueZaehlen(m);
    int font = n == 1 ? 5 : 4;
    double y = n == 1 ? 0.2 : 0.1;
    double hoehe = n == 1 ? 0.8 : 0.7;
    // Bold depends on the clamped level m, so only levels 2 and 3 get the four shifted copies.
    int bFett = m == 2 || m == 3;

    ueRandSetzen(f, 0.0);
    OLI_reserveSpaceCM(f, 3.0f);

    CFprintf(f, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    CFprintf(f, "%d\n", -1);
    CFprintf(f, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, hoehe);
    CFprintf(f, " 7 %d\n", font);

    if (KEINENR) {
        ueGrafikText(f, bFett, 0.0, y, text);
    } else if (TEXTLINKS) {
        ueNummer(m, zNummer, sizeof zNummer);
        snprintf(LAST_UE_NUMMER, sizeof LAST_UE_NUMMER, "%s", zNummer);
        snprintf(zText, sizeof zText, "%s %s", zNummer, text);
        ueGrafikText(f, bFett, 0.0, y, zText);
        zLetzter = zText;
    } else {
        for (int i = 0; i < m; i++) {
            snprintf(zNummer, sizeof zNummer, "%d.", NR[i]);
            ueGrafikText(f, bFett, i * DHN[i], y, zNummer);
        }
        // The text goes to the same column as in the paragraph form; under KEINENR and TEXTLINKS
        // xText stays 0.
        xText = ueTextSpalte();
        ueGrafikText(f, bFett, xText, y, text);
    }
    CFprintf(f, " -1\n");

    if (bBookmark && m <= MAXEBOOK) {
        OLI_setBookmark(f, code, zLetzter);
        OLI_setBookmark(f, UE_BM_ALT, "");
    }

    // After the graphic block the position moves back up, and the margin becomes the text column
    // except for TEXTLINKS, where the text starts at 0.
    OLI_setYPositionCM(f, 1, -0.6f);
    ueRandSetzen(f, TEXTLINKS ? 0.0 : xText);
}

/* Common body of the heading writers after the bookmark groups are done. */
static void ueSchreiben(FILE *f, int level, int bBookmark, int code, const char *text)
{
    // A level-0 heading is run in: it is not counted and sets no bookmark or margin, whatever the
    // host version.
    if (level == 0) {
        OLI_setYPositionCM(f, 1, 0.114f);
        OLI_PRINTF_TEXT_Font(4);
        OLI_PRINTF_TEXT(f, "\xCEH%s\xCEr\n", text);
        OLI_PRINTF_TEXT_End_Paragraph(f);
        return;
    }
    // Both forms count the heading and leave the margin set for the following text.
    if (OliGetZAMVersion() > 334)
        ueAbsatz(f, level, bBookmark, code, text);
    else
        ueGrafik(f, level, bBookmark, code, text);
    if (level == 1) OLI_setYPositionCM(f, 1, -0.19f);
}

static void ueFormatieren(char *z, const char *format, va_list ap)
{
    // A null format or a formatting error gives an empty text; longer output is cut to 254
    // characters and stays terminated.
    if (!format || vsnprintf(z, UE_TEXT_MAX + 1, format, ap) < 0) z[0] = '\0';
}

void OliUeberschrift(FILE *stream, int level, const char *format, ...)
{
    char zText[UE_TEXT_MAX + 1];
    int code = UE_BM_EINTRAG;

    if (!stream || level < 0) return;
    va_list ap;
    va_start(ap, format);
    ueFormatieren(zText, format, ap);
    va_end(ap);

    // Groups open only for levels up to the smaller of MAXEBLOCK and MAXEBOOK - 1; with the
    // defaults 3 and 2 that is 1, so only level-1 headings open groups.
    int maxGruppe = MAXEBLOCK < MAXEBOOK - 1 ? MAXEBLOCK : MAXEBOOK - 1;
    if (level > 0 && level <= maxGruppe) {
        // If the last group was opened at level 3, a level-2 heading closes 3 - 2 + 1 = 2 groups
        // and then opens one at level 2; a heading deeper than the last group closes nothing and
        // nests.
        if (LAST_BOOKMARK_E >= level)
            for (int i = 0; i < LAST_BOOKMARK_E - level + 1; i++)
                OLI_setBookmark(stream, UE_BM_SCHLIESSEN, NULL);
        LAST_BOOKMARK_E = level;
        code = UE_BM_GRUPPE;
    }
    ueSchreiben(stream, level, 1, code, zText);
}

void OliUeberschrift_No_Bookmark(FILE *stream, int level, const char *format, ...)
{
    char zText[UE_TEXT_MAX + 1];
    if (!stream || level < 0) return;
    va_list ap;
    va_start(ap, format);
    ueFormatieren(zText, format, ap);
    va_end(ap);
    // No bookmark is set and LAST_BOOKMARK_E is left untouched, so the open groups stay as they
    // are.
    ueSchreiben(stream, level, 0, UE_BM_EINTRAG, zText);
}

void OliUeberschriftBMT(FILE *stream, int level, int code, const char *format, ...)
{
    char zText[UE_TEXT_MAX + 1];
    if (!stream || level < 0) return;
    va_list ap;
    va_start(ap, format);
    ueFormatieren(zText, format, ap);
    va_end(ap);
    // The caller's code is used as given and the group state is not changed.
    ueSchreiben(stream, level, 1, code, zText);
}

void OliUeberschriftEnde(FILE *stream)
{
    if (!stream) return;
    // One closing entry is written for each level up to LAST_BOOKMARK_E; LAST_BOOKMARK_E itself is
    // left as it is.
    for (int i = 0; i < LAST_BOOKMARK_E; i++) OLI_setBookmark(stream, UE_BM_SCHLIESSEN, NULL);
}

void OliUeberschrift_Reset_State(void)
{
    // These are the same values as the file-scope initialisers, so a later run starts as in a
    // fresh process.
    memset(NR, 0, sizeof NR);
    MAXE = 3;
    for (int i = 0; i < OLI_UE_EBENEN; i++) {
        ZIFFERBREITE[i] = 1;
        DHN[i] = 0.28;
    }
    KEINENR = 0;
    TEXTLINKS = 0;
    MAXEBOOK = 2;
    MAXEBLOCK = 3;
    LAST_BOOKMARK_E = -1;
    snprintf(LAST_UE_NUMMER, sizeof LAST_UE_NUMMER, "%s", "???");
}
