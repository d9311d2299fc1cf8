/* oli_schnitt.cpp -- section lines and boundary lines of the print-list drawings.
**
** The boundary line is built in the frame of its base line, where the base
** runs along x and the ordinates stand along y, and turned back to the world.
*/
#include "oli_schnitt.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "geometrie.h"
#include "oli_grafik.h"
#include "oli_grafik_intern.h"
#include "zamalloc.h"
#include "zamconsole.h"

/* ==== Section line ======================================================= */

void OliSchnittlinie_cm(double x1, double y1, double x2, double y2, double size,
                        const char *text1, const char *text2)
{
    // The stub ends stay 0 for a side without text; nothing drawn uses them then, since that
    // side's head and label are skipped too.
    double a, c, s, h, e1x = 0.0, e1y = 0.0, e2x = 0.0, e2y = 0.0;

    // The line width, pattern, fill style and text settings made below are undone by the pop at
    // the end, so the caller's drawing state comes back unchanged.
    OliPushState();
    CFprintf(OFP, " 6 %lf\n", 0.025);
    CFprintf(OFP, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    // With a the line's angle, (-s, c) is the unit normal to the left of the direction from (x1,
    // y1) to (x2, y2); stubs and labels are placed along it.
    a = WinkelSteigungGerade(x1, y1, x2, y2);
    c = cos(a);
    s = sin(a);

    if (text1) {
        // The stub is 2·size cm long on paper, turned into world units per axis by MX and MY; a
        // negative size points it right. Example: a line along +x (c = 1, s = 0) with size 0.5
        // puts e1 at (x1, y1 + 1.0/MY).
        e1x = x1 - 2.0 * s * size / MX;
        e1y = y1 + 2.0 * c * size / MY;
        OliLine(e1x, e1y, x1, y1);
    }
    OliLine(x1, y1, x2, y2);
    if (text2) {
        e2x = x2 - 2.0 * s * size / MX;
        e2y = y2 + 2.0 * c * size / MY;
        OliLine(x2, y2, e2x, e2y);
    }

    // Head length is 0.26 on paper in world units; it is made negative for a stub on the left, so
    // that the head's sides, laid out about the left normal, run back towards the line.
    h = 0.26 / MMAX;
    if (size > 0.0)
        h = -h;
    OliSetFillStyle(64);
    OliSetLinePatternTyp(0);
    /* Each head has its tip at the stub's end and opens towards the line. */
    if (text1) {
        double px[3] = {e1x, e1x + h * cos(a + OLI_PI / 2.0 + OLI_PI / 6.0),
                        e1x + h * cos(a + OLI_PI / 2.0 - OLI_PI / 6.0)};
        double py[3] = {e1y, e1y + h * sin(a + OLI_PI / 2.0 + OLI_PI / 6.0),
                        e1y + h * sin(a + OLI_PI / 2.0 - OLI_PI / 6.0)};
        // The heads are filled and never outlined, so with filling off no head appears.
        if (FILLING_ON)
            OliPolyFill(3, px, py);
    }
    if (text2) {
        double px[3] = {e2x, e2x - h * cos(a - OLI_PI / 2.0 + OLI_PI / 6.0),
                        e2x - h * cos(a - OLI_PI / 2.0 - OLI_PI / 6.0)};
        double py[3] = {e2y, e2y - h * sin(a - OLI_PI / 2.0 + OLI_PI / 6.0),
                        e2y - h * sin(a - OLI_PI / 2.0 - OLI_PI / 6.0)};
        if (FILLING_ON)
            OliPolyFill(3, px, py);
    }

    CFprintf(OFP, " 13 %lf\n", 0.25);
    CFprintf(OFP, " 8 %d\n", 6);
    for (int i = 0; i < 2; i++) {
        const char *text = i ? text2 : text1;
        double ex = i ? e2x : e1x, ey = i ? e2y : e1y, t;
        // A null text has neither stub nor label; an empty one still gets its stub and head but no
        // label.
        if (!text || !text[0])
            continue;
        // The label's centre lies beyond the stub end by (length + 0.5) · 0.25 / 2.7 cm, so longer
        // texts stand off further; one character gives 1.5 · 0.25 / 2.7 ≈ 0.139 / MX. Its sign
        // follows size, like the stub.
        t = ((double)strlen(text) + 0.5) * 0.25 / MX / 2.7;
        if (size < 0.0)
            t = -t;
        // Like the stub, the label is offset from the stub end along the left normal (-s, c).
        OliTextZentriert(ex - s * t, ey + c * t, text);
    }
    OliPopState();
}

/* ==== Boundary line records ============================================== */

/* n doubles of 0 from the checked allocator, null for n <= 0. */
static double *nullArray(int n)
{
    double *p;
    if (n <= 0)
        return nullptr;
    // ReallocCheck_ with a null block serves as a fresh allocation; a failure ends the program
    // through IfNULLErrExit.
    p = static_cast<double *>(ReallocCheck_(nullptr, (size_t)n * sizeof(double)));
    IfNULLErrExit(p);
    memset(p, 0, (size_t)n * sizeof(double));
    return p;
}

void InitAlloc_OLI_GRENZLINIE(OLI_GRENZLINIE *g, int n)
{
    memset(g->name, 0, sizeof g->name);
    g->fuellstil = 11;
    g->x1 = g->y1 = g->x2 = g->y2 = 0.0;
    g->parallel = 1;
    g->reserve = 2;
    g->n = n;
    // For n <= 0 both arrays stay null, and OliGrenzline then draws nothing.
    g->position = nullArray(n);
    g->wert = nullArray(n);
    g->massstab = 1.0;
    g->textabstand = 0.3;
    g->nachkomma = 2;
    g->seite = 1;
}

/* The target array resized to n and filled from src, or released. */
static void kopiereArray(double **ziel, const double *quelle, int n)
{
    // A null source array releases the target's as well, whatever the count.
    if (n <= 0 || !quelle) {
        FREEN_(ziel);
        return;
    }
    *ziel = static_cast<double *>(ReallocCheck_(*ziel, (size_t)n * sizeof(double)));
    IfNULLErrExit(*ziel);
    memcpy(*ziel, quelle, (size_t)n * sizeof(double));
}

void Copy_OLI_GRENZLINIE(OLI_GRENZLINIE *ziel, const OLI_GRENZLINIE *quelle)
{
    double *position, *wert;

    // Copying a record onto itself returns at once and changes nothing.
    if (ziel == quelle)
        return;
    // The target's own arrays are taken out first, resized and filled, and put back after the
    // struct assignment, so the copy never shares the source's arrays and the target's old blocks
    // are reused rather than lost.
    position = ziel->position;
    wert = ziel->wert;
    kopiereArray(&position, quelle->position, quelle->n);
    kopiereArray(&wert, quelle->wert, quelle->n);
    *ziel = *quelle;
    /* The name may lack its terminator: at most 11 characters are copied. */
    snprintf(ziel->name, sizeof ziel->name, "%.*s", (int)sizeof ziel->name - 1, quelle->name);
    ziel->position = position;
    ziel->wert = wert;
}

void Destroy_OLI_GRENZLINIE(OLI_GRENZLINIE *g)
{
    FREEN_(&g->position);
    FREEN_(&g->wert);
}

/* ==== Boundary line drawing ============================================== */

/* The value label, centred on (x, y). */
static void wertText(double x, double y, double wert, int nachkomma)
{
    char text[400];
    // The value is written with nachkomma decimals; snprintf cuts anything longer than the buffer.
    snprintf(text, sizeof text, "%.*f", nachkomma, wert);
    OliRTextAlign(x, y, 4, 4, "%s", text);
}

void OliGrenzline(const OLI_GRENZLINIE *g)
{
    double *X = nullptr, *Y = nullptr, *FX = nullptr, *FY = nullptr, *TX = nullptr, *TY = nullptr;
    double L, d, a, k, dp, dn;
    int n = g->n, i;

    // L is the base length in world units; L · MY below 0.1 means less than 0.1 cm on paper.
    L = hypot(g->x2 - g->x1, g->y2 - g->y1);
    if (L * MY < 0.1 || n <= 0 || !g->position || !g->wert)
        return;

    // X and Y hold the n ordinate tips followed by the base's end (index n) and start (index n +
    // 1), so the polygon runs along the tips and closes back along the base.
    X = static_cast<double *>(ReallocCheck_(nullptr, (size_t)(n + 2) * sizeof(double)));
    Y = static_cast<double *>(ReallocCheck_(nullptr, (size_t)(n + 2) * sizeof(double)));
    FX = static_cast<double *>(ReallocCheck_(nullptr, (size_t)n * sizeof(double)));
    FY = static_cast<double *>(ReallocCheck_(nullptr, (size_t)n * sizeof(double)));
    TX = static_cast<double *>(ReallocCheck_(nullptr, (size_t)n * sizeof(double)));
    TY = static_cast<double *>(ReallocCheck_(nullptr, (size_t)n * sizeof(double)));

    d = g->textabstand / MY;
    X[n + 1] = g->x1;
    Y[n + 1] = g->y1;
    X[n] = g->x2;
    Y[n] = g->y2;
    a = WinkelSteigungGerade(g->x1, g->y1, g->x2, g->y2);
    // After this turn the base lies along x in its own frame; the loop relies on that, placing
    // each foot at the start point moved by its position along x alone.
    TransformXYL(X + n, Y + n, 2, 0.0, 0.0, a, 1.0);
    // k is +1 for seite 0 and -1 otherwise, giving the side on which positive values stand.
    k = g->seite == 0 ? 1.0 : -1.0;

    for (i = 0; i < n; i++) {
        // Positions past the base's end are clamped to L; negative ones are not. Example: L 5,
        // positions 2 and 7 give feet 2 and 5 from the start; with wert 3, massstab 0.5 and seite
        // 0 the first tip stands 1.5 above its foot in the base frame.
        double p = g->position[i] < L ? g->position[i] : L;
        FX[i] = X[n + 1] + p;
        FY[i] = Y[n + 1];
        X[i] = FX[i];
        Y[i] = FY[i] + g->massstab * g->wert[i] * k;
        TX[i] = FX[i];
        // The label goes d beyond the tip on the value's own side; a zero value is put on the
        // negative side.
        TY[i] = g->wert[i] > 0.0 ? Y[i] + k * d : Y[i] - k * d;
    }
    TransformXYL(X, Y, n + 2, 0.0, 0.0, -a, 1.0);
    TransformXYL(FX, FY, n, 0.0, 0.0, -a, 1.0);
    TransformXYL(TX, TY, n, 0.0, 0.0, -a, 1.0);

    OliSetLinePatternTyp(0);
    CFprintf(OFP, " 4 %d\n", 1);
    if (g->fuellstil >= 0)
        OliSetFillStyle(g->fuellstil);
    if (FILLING_ON)
        OliPolyFill(n + 2, X, Y);
    OliPoly(n + 2, X, Y);

    /* Labels at both ends and at every turn of the values; a circled sign at
    ** every turn (the first ordinate counts as coming from a level run). */
    dp = 0.0;
    for (i = 0; i < n; i++) {
        int extremum;
        // dn is the step to the next value; the last ordinate reuses the step before it, so it is
        // never a turn by itself.
        dn = i < n - 1 ? g->wert[i + 1] - g->wert[i] : dp;
        // A turn is a change of sign between steps, a zero step counting as rising. Example:
        // values 1, 3, 2 give steps +2 and -1, so the 3 is a turn; since dp starts at 0, the first
        // ordinate is a turn only when the second value is lower.
        extremum = (dp < 0.0 && dn >= 0.0) || (dp >= 0.0 && dn < 0.0);
        OliLine(FX[i], FY[i], X[i], Y[i]);
        if (i == 0 || i == n - 1 || extremum)
            wertText(TX[i], TY[i], g->wert[i], g->nachkomma);
        if (extremum) {
            // The sign mark sits halfway along the ordinate: a circle of radius 0.25 cm on paper,
            // filled with style 0 and outlined, with '+' for a zero or positive value.
            double mx = (FX[i] + X[i]) / 2.0, my = (FY[i] + Y[i]) / 2.0;
            OliSetFillStyle(0);
            OliKreisFill(mx, my, 0.25 / MY);
            CFprintf(OFP, " 4 %d\n", 1);
            OliKreisAusschnitt(mx, my, 0.25 / MY, 0.0, 360.0);
            OliRTextAlign(mx, my, 4, 4, "%c", g->wert[i] < 0.0 ? '-' : '+');
        }
        dp = dn;
    }

    OliSetLinePatternTyp(0);
    CFprintf(OFP, " 4 %d\n", 3);
    // The base is drawn after the filled area and the ordinates, so it stays on top.
    OliLine(g->x1, g->y1, g->x2, g->y2);

    if (g->parallel) {
        double px[2] = {g->x1, g->x2};
        double py[2] = {g->y1, g->y2};
        TransformXYL(px, py, 2, 0.0, 0.0, a, 1.0);
        // The shift is made in the base frame, 0.1 cm towards negative y, and turned back, so the
        // dashed line stays parallel whatever the base's angle.
        py[0] -= 0.1 / MY;
        py[1] -= 0.1 / MY;
        TransformXYL(px, py, 2, 0.0, 0.0, -a, 1.0);
        CFprintf(OFP, " 4 %d\n", 1);
        CFprintf(OFP, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        OliLine(px[0], py[0], px[1], py[1]);
    }

    FREEN_(&X);
    FREEN_(&Y);
    FREEN_(&FX);
    FREEN_(&FY);
    FREEN_(&TX);
    FREEN_(&TY);
}
