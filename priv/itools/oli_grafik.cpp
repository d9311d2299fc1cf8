/* oli_grafik.cpp -- graphic blocks of the print list: state, scale and transform.
**
** A block is a head with the drawing's extent on paper, one graphic record per
** line and the end line " -1", which the opener of the block writes. World
** point (x, y) lands on paper at (x*MX, y*MY) after the drawing's rotation.
*/
#include "oli_grafik.h"
#include "oli_grafik_intern.h"

#include <math.h>

#include "geometrie.h"
#include "runden.h"
#include "zamconsole.h"
#include "zeze.h"
#include "zammsg.h"

/* ============================ Graphic state ============================== */

FILE *OFP = NULL;
FILE *OFPtmp = NULL;
double MX = 1.0;
double MY = 1.0;
double MMAX = 1.0;
int UP = 0;
double OLIALPHA = 0.0;
double OLIALPHATEXT = 0.0;
double OLIALPHATEXTVZ = 1.0;
int XRICHTUNG = 1;
int YRICHTUNG = 0;
int MASSKETTE_TXT_SPIEGELN = 0;
double Y0WIN = 0.0;
double OLI_WK_X_MIN = 1e100;
double OLI_WK_Y_MIN = 1e100;
double OLI_WK_X_MAX = -1e100;
double OLI_WK_Y_MAX = -1e100;

const double IOLIPLOT_MASSTAEBE[18] = {
    5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400, 500, 750, 1000, 1500
};

static void OliBlock_Reset_State(void)
{
    OFP = NULL;                  /* no graphic stream */
    OFPtmp = NULL;
    MX = MY = MMAX = 1.0;        /* 1 cm per world unit until a block sets it */
    UP = 0;
    OLIALPHA = 0.0;              /* no rotation */
    OLIALPHATEXT = 0.0;
    OLIALPHATEXTVZ = 1.0;
    XRICHTUNG = 1;               /* both axes with the paper */
    YRICHTUNG = 0;
    MASSKETTE_TXT_SPIEGELN = 0;
    Y0WIN = 0.0;
    OliWkMinMaxReset();          /* empty drawn-extent box */
}

void OliGrafik_Reset_State(void)
{
    OliBlock_Reset_State();
    OliFarbe_Reset_State();
    OliPlan_Reset_State();
}

/* ======================= Helpers of all writers ========================== */

void OliWkBoxPunkt(double x, double y)
{
    if (x < OLI_WK_X_MIN) OLI_WK_X_MIN = x;
    if (y < OLI_WK_Y_MIN) OLI_WK_Y_MIN = y;
    if (x > OLI_WK_X_MAX) OLI_WK_X_MAX = x;
    if (y > OLI_WK_Y_MAX) OLI_WK_Y_MAX = y;
}

void OliDrehePunkt(double *x, double *y)
{
    TransformXYL(x, y, 1, 0.0, 0.0, OLIALPHA, 1.0);
}

void OliGedrehteBox(double *x, double *y, int n, double alpha, double *pXmin, double *pYmin,
                    double *pXmax, double *pYmax)
{
    double xmin = 1e100, xmax = -1e100, ymin = 1e100, ymax = -1e100;
    TransformXYL(x, y, n, 0.0, 0.0, alpha, 1.0);
    for (int i = 0; i < n; i++) {
        if (x[i] < xmin) xmin = x[i];
        if (x[i] > xmax) xmax = x[i];
        if (y[i] < ymin) ymin = y[i];
        if (y[i] > ymax) ymax = y[i];
    }
    *pXmin = xmin;
    *pYmin = ymin;
    *pXmax = xmax;
    *pYmax = ymax;
}

double OliPlanY(double y)
{
    return YRICHTUNG == 2 ? Y0WIN - y : y;
}

/* The repeated 2*pi steps of the angle rules would never end for infinite or
** very large angles; beyond 64 turns the remainder is taken at once. */
#define OLI_WINKEL_MAXSCHRITTE (64.0 * OLI_2PI)

double OliWinkelAnheben(double a, double grenze)
{
    if (grenze - a > OLI_WINKEL_MAXSCHRITTE)
        a = grenze - fmod(grenze - a, OLI_2PI);   /* NaN for infinite input */
    while (a < grenze)
        a += OLI_2PI;
    return a;
}

double OliWinkelAbsenken(double a, double grenze)
{
    if (a - grenze > OLI_WINKEL_MAXSCHRITTE)
        a = grenze + fmod(a - grenze, OLI_2PI);     /* NaN for infinite input */
    while (a > grenze)
        a -= OLI_2PI;
    return a;
}

/* ============================ Block opening ============================== */

static void OliSchreibTitel(FILE *f, const OLIPLOT_TITEL *titel, int erster)
{
    int i;
    if (!titel) {
        CFprintf(f, " 0 0 0\n");
        return;
    }
    CFprintf(f, " %d %d %d\n",
             titel->titel[erster][0] != 0,
             titel->titel[erster + 1][0] != 0,
             titel->titel[erster + 2][0] != 0);
    for (i = erster; i < erster + 3; i++)
        if (titel->titel[i][0])
            CFprintf(f, " %.80s\n", titel->titel[i]);
}

void StartMasOliPlotMXY(FILE *f, double x1, double y1, double x2, double y2,
                        double mx, double my, double alpha, const OLIPLOT_TITEL *titel)
{
    UP = 0;
    OFP = f;
    MX = mx;
    MY = my;
    MMAX = mx > my ? mx : my;
    OLIALPHA = alpha;
    OLIALPHATEXT = 0.0;

    if (roundXY(fabs(alpha), 3) != 0.0) {
        /* The extent becomes the box of the rotated corners, keeping the
        ** direction in which each axis runs. */
        double ax[4] = {x1, x2, x2, x1};
        double ay[4] = {y1, y1, y2, y2};
        double xmin, xmax, ymin, ymax;
        OliGedrehteBox(ax, ay, 4, alpha, &xmin, &ymin, &xmax, &ymax);
        if (x2 > x1) { x1 = xmin; x2 = xmax; } else { x1 = xmax; x2 = xmin; }
        if (y2 > y1) { y1 = ymin; y2 = ymax; } else { y1 = ymax; y2 = ymin; }
    }

    Y0WIN = y1 + y2;
    XRICHTUNG = x2 > x1 ? 1 : 3;
    YRICHTUNG = y2 > y1 ? 0 : 2;
    MASSKETTE_TXT_SPIEGELN = YRICHTUNG == 2 ? 1 : 0;
    /* Texts turn with the drawing only when both axes run the same way. */
    OLIALPHATEXTVZ = (XRICHTUNG == 1) == (YRICHTUNG == 0) ? 1.0 : -1.0;

    CFprintf(f, "#SHOWGRAFIC\n");
    OliSchreibTitel(f, titel, 0);
    OliSchreibTitel(f, titel, 3);
    CFprintf(f, "%d\n", -1);
    CFprintf(f, "%lf %lf %lf %lf\n", x1 * MX, x2 * MX, y1 * MY, y2 * MY);
}

void StartMasOliPlot(FILE *f, double x1, double y1, double x2, double y2,
                     double m, double alpha, const OLIPLOT_TITEL *titel)
{
    StartMasOliPlotMXY(f, x1, y1, x2, y2, m, m, alpha, titel);
}

/* ================================ Scale ================================== */

int OliMasstabWaehlen(double pw, double ph, double ww, double wh)
{
    /* The largest paper-to-world ratio (both in cm) at which the drawing fits;
    ** a world extent of 0 gives an infinite ratio, so the other one decides. */
    double rx = pw / (ww * 100.0);
    double ry = ph / (wh * 100.0);
    double r = rx < ry ? rx : ry;
    int i;

    for (i = 0; i < 18; i++)
        if (r > 1.0 / IOLIPLOT_MASSTAEBE[i])
            return i;

    MsgModeSet(0);
    Msg("Ben" CP850_oe "tigter Ma" CP850_sz "stab f" CP850_ue "r Darstellung in der Druckliste"
        " zu klein!\n  -> Geometriedaten " CP850_ue "berpr" CP850_ue "fen und korrigieren.");
    return -1;
}

void MasOliTransformation(double x, double y, double *px, double *py)
{
    OliDrehePunkt(&x, &y);
    if (px) *px = x * MX;
    if (py) *py = y * MY;
}

void OliCM2WK(double cm, double *wx, double *wy)
{
    if (wx) *wx = cm / MX;
    if (wy) *wy = cm / MY;
}

/* ============================ Stream swapping ============================ */

void OliSetNewFP(FILE *f)
{
    OFPtmp = OFP;
    OFP = f;
}

void OliSetOldFP(void)
{
    OFP = OFPtmp;
}

void OliClrFP(FILE *f)
{
    if (!f) return;
    if (OFP == f) OFP = NULL;
    if (OFPtmp == f) OFPtmp = NULL;
}

/* ========================== Drawn-extent box ============================= */

void OliWkMinMaxReset(void)
{
    OLI_WK_X_MIN = OLI_WK_Y_MIN = 1e100;
    OLI_WK_X_MAX = OLI_WK_Y_MAX = -1e100;
}

void OliWkMinMax(double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (xmin) *xmin = OLI_WK_X_MIN;
    if (ymin) *ymin = OLI_WK_Y_MIN;
    if (xmax) *xmax = OLI_WK_X_MAX;
    if (ymax) *ymax = OLI_WK_Y_MAX;
}
