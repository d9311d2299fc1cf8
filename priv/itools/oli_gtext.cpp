/* oli_gtext.cpp -- texts inside a graphic block.
**
** Rotated writers (OliText...) turn the point with the drawing and write the
** text direction first (record 14); upright writers (OliRText...) do neither.
** The text height is the caller's record 13.
*/
#include "oli_grafik.h"
#include "oli_grafik_intern.h"

#include <stdarg.h>
#include <string.h>

#include "zamconsole.h"
#include "zeze.h"

// Degrees per radian (180 / OLI_PI), used to write plan text angles in degrees.
#define OLI_RAD2GRAD 57.29577951308232

/* ========================== Text in the records ========================== */

void OliSchreibRecText(FILE *f, const char *text)
{
    // A null text is written like an empty one: the opening and closing bytes with nothing between
    // them.
    const char *p = text ? text : "";
    CFprintf(f, CP850_GUIL_AUF);
    /* A line feed would end the record in the middle of the text. */
    while (*p) {
        // strcspn gives the run up to the next line feed or the end; for "ab\ncd" the loop writes
        // "ab", skips the line feed, then writes "cd".
        size_t n = strcspn(p, "\n");
        if (n > 0)
            CFprintf(f, "%.*s", (int)n, p);
        // Only one line feed is skipped per pass, so "a\n\nb" makes a pass with n = 0 that writes
        // nothing and skips the second feed.
        p += n;
        if (*p == '\n')
            p++;
    }
    CFprintf(f, CP850_GUIL_ZU);
}

// Counts exactly the bytes OliSchreibRecText writes between its delimiters, so "ab\ncd" gives 4.
int OliRecTextLaenge(const char *text)
{
    int n = 0;
    const char *p;
    if (!text)
        return 0;
    for (p = text; *p; p++)
        if (*p != '\n')
            n++;
    return n;
}

/* ============================== Alignment ================================ */

static int OliAlignCode(int vertikal, int horizontal)
{
    // 0xC0 plus one vertical and one horizontal bit; any vertical other than 0 or 4 counts as 32,
    // any horizontal other than 4 or 1 counts as 1. Centred (4, 4) gives 192 + 16 + 2 = 210.
    int code = 0xC0;
    code += vertikal == 0 ? 8 : vertikal == 4 ? 16 : 32;
    code += horizontal == 4 ? 2 : horizontal == 1 ? 4 : 1;
    return code;
}

/* Alignment 1..9 of the plan, in reading order over the text's box. */
static int OliPlanAlign(int vertikal, int horizontal)
{
    // Row from vertikal and column from horizontal; an unlisted value in either gives the centre
    // 5. For example (2, 4) gives 2 * 3 + 2 = 8, the value OliRTextBottom passes.
    int zeile, spalte;
    switch (vertikal) {
    case 0: zeile = 0; break;
    case 4: zeile = 1; break;
    case 2: zeile = 2; break;
    default: return 5;
    }
    switch (horizontal) {
    case 3: spalte = 1; break;
    case 4: spalte = 2; break;
    case 1: spalte = 3; break;
    default: return 5;
    }
    return zeile * 3 + spalte;
}

/* ============================ Plan entities ============================== */

void OliPlanTextEntity(const char *text, int ausrichtung, double x, double y, const char *winkel)
{
    // With the plan stream closed nothing is written, and OliPlanTextEntityGrad returns before it
    // formats the angle.
    if (!PFP)
        return;
    // The count is the written length plus one, so "ab\ncd" gives 5.
    CFprintf(PFP, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n",
             OliRecTextLaenge(text) + 1, FONT, ausrichtung, x, y, winkel);
    CFprintf(PFP, "    ");
    OliSchreibRecText(PFP, text);
    CFprintf(PFP, "\n");
}

void OliPlanTextEntityGrad(const char *text, int ausrichtung, double x, double y, double grad)
{
    char winkel[64];
    if (!PFP)
        return;
    snprintf(winkel, sizeof winkel, "%lf", grad);
    OliPlanTextEntity(text, ausrichtung, x, y, winkel);
}

static double OliPlanTextGrad(void)
{
    // The plan gets the full angle: a drawing turned by pi/2 with text direction 0 gives 90.
    return (OLIALPHA + OLIALPHATEXT) * OLI_RAD2GRAD;
}

/* ============================ Rotated texts ============================== */

static void OliTextWinkelRecord(void)
{
    // The direction relative to the drawing's rotation; a text direction equal to OLIALPHA writes
    // 0.
    CFprintf(OFP, " 14 %lf 0\n", (OLIALPHATEXT - OLIALPHA) * 180.0 / OLI_PI);
}

/* Record 10 with the alignment code at the rotated point, and its plan text. */
static void OliTextAlignRecord(double x, double y, int code, int planalign, const char *text)
{
    // The point is rotated once, and the same rotated point feeds both record 10 and the plan
    // entity, whose y is then mirrored by OliPlanY.
    OliDrehePunkt(&x, &y);
    OliTextWinkelRecord();
    CFprintf(OFP, " 10 %lf %lf %lf %lf %d ", x * MX, y * MY, x * MX, y * MY, code);
    OliSchreibRecText(OFP, text);
    CFprintf(OFP, "\n");
    OliPlanTextEntityGrad(text, planalign, x, OliPlanY(y), OliPlanTextGrad());
}

void OliText(double x, double y, const char *text)
{
    OliDrehePunkt(&x, &y);
    OliTextWinkelRecord();
    CFprintf(OFP, " 3 %lf %lf ", x * MX, y * MY);
    OliSchreibRecText(OFP, text);
    CFprintf(OFP, "\n");
    // Plan alignment 7 is what OliPlanAlign gives for vertical 2 and horizontal 3.
    OliPlanTextEntityGrad(text, 7, x, OliPlanY(y), OliPlanTextGrad());
}

void OliTextZentriert(double x, double y, const char *text)
{
    // Plan alignment 5 matches OliPlanAlign(4, 4).
    OliTextAlignRecord(x, y, OliAlignCode(4, 4), 5, text);
}

void OliTextAlign(double x, double y, int vertikal, int horizontal, const char *format, ...)
{
    char text[256];
    va_list ap;
    va_start(ap, format);
    // A null format gives an empty text; longer results are cut to 255 bytes.
    vsnprintf(text, sizeof text, format ? format : "", ap);
    va_end(ap);
    OliTextAlignRecord(x, y, OliAlignCode(vertikal, horizontal),
                       OliPlanAlign(vertikal, horizontal), text);
}

/* ============================ Upright texts ============================== */

/* Record 9 with the alignment code at the point as passed, and its plan text
** with the given angle text. */
static void OliRTextAlignRecord(double x, double y, int code, int planalign,
                                const char *winkel, const char *text)
{
    // The point is neither rotated nor preceded by a record 14.
    CFprintf(OFP, " 9 %lf %lf %lf %lf %d ", x * MX, y * MY, x * MX, y * MY, code);
    OliSchreibRecText(OFP, text);
    CFprintf(OFP, "\n");
    OliPlanTextEntity(text, planalign, x, OliPlanY(y), winkel);
}

static void OliRTextRecord(double x, double y, const char *text)
{
    CFprintf(OFP, " 2 %lf %lf ", x * MX, y * MY);
    OliSchreibRecText(OFP, text);
    CFprintf(OFP, "\n");
    OliPlanTextEntity(text, 7, x, OliPlanY(y), "0.");
}

void OliRText(double x, double y, const char *text)
{
    OliRTextRecord(x, y, text);
}

void OliRTextRechts(double x, double y, const char *text)
{
    OliRTextAlignRecord(x, y, OliAlignCode(4, 1), 6, "0.", text);
}

void OliRTextZentriert(double x, double y, const char *text)
{
    OliRTextAlignRecord(x, y, OliAlignCode(4, 4), 5, "0.", text);
}

void OliRTextZentriert90(double x, double y, const char *text)
{
    // The alignment code is at most 192 + 32 + 4 = 228, so adding 256 sets a bit of its own
    // without carrying into it.
    OliRTextAlignRecord(x, y, OliAlignCode(4, 4) + 256, 5, "90.", text);
}

void OliRTextBottom(double x, double y, const char *text)
{
    OliRTextAlignRecord(x, y, OliAlignCode(2, 4), 8, "0.", text);
}

void OliRTextTop(double x, double y, const char *text)
{
    OliRTextAlignRecord(x, y, OliAlignCode(0, 4), 2, "0.", text);
}

void OliRTextAlign(double x, double y, int vertikal, int horizontal, const char *format, ...)
{
    char text[256];
    char winkel[64];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format ? format : "", ap);
    va_end(ap);
    // Unlike the other upright writers, the plan angle is the drawing rotation plus text
    // direction, while record 9 keeps the unrotated point.
    snprintf(winkel, sizeof winkel, "%lf", OliPlanTextGrad());
    OliRTextAlignRecord(x, y, OliAlignCode(vertikal, horizontal),
                        OliPlanAlign(vertikal, horizontal), winkel, text);
}

void OliRBoldText(double x, double y, const char *text)
{
    /* Four copies 0.01 cm apart on paper make the text look bold. */
    double dx = 0.01 / MX, dy = 0.01 / MY;
    if (PFP)
        CFprintf(PFP, "-opengroup\n");
    // With MX = 0.5, dx is 0.02 world units, which record 2 scales back to 0.01.
    OliRTextRecord(x, y, text);
    OliRTextRecord(x + dx, y, text);
    OliRTextRecord(x, y + dy, text);
    OliRTextRecord(x + dx, y + dy, text);
    if (PFP)
        CFprintf(PFP, "-closegroup\n");
}

/* ============================ Text direction ============================= */

double OliGetTextRichtung(void)
{
    return OLIALPHATEXT;
}

void OliSetTextRichtung(double winkel)
{
    // Scaled by OLIALPHATEXTVZ, then lowered by 2*pi while above 2*pi: 7 with a factor of 1
    // becomes about 0.717; negative angles are not raised.
    OLIALPHATEXT = OliWinkelAbsenken(winkel * OLIALPHATEXTVZ, OLI_2PI);
}
