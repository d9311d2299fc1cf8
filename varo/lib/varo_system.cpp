/* varo_system.cpp -- the system drawing of the input protocol.
**
** Every size on paper (margins, text offsets, rows of dimension chains) is
** given in cm and turned into model metres by dividing by the drawing factor
** m (cm per m).
*/
#include "varo_system.h"

#include <math.h>

#include "boden_farben.h"
#include "oli_achsen.h"
#include "oli_grafik.h"
#include "oli_lasten.h"
#include "oli_masskette.h"
#include "rivivizave.h"
#include "runden.h"
#include "varo_erddr.h"
#include "varo_kurzbez.h"
#include "varo_lauf.h"
#include "zamconsole.h"

using namespace VaroLauf;

#define GRAD2RAD (M_PI / 180.0)

// Scale denominators; the drawing factor is m = 100 / denominator in cm per m, so index 5 (1:100)
// gives m = 1 and index 0 (1:5) gives m = 20.
const double MASSTAEBE[VARO_N_MASSTAEBE] = {5,   10,  25,  50,  75,  100, 125, 150,  175,
                                            200, 250, 300, 350, 400, 500, 750, 1000, 1500};

#define KOTE_GROESSE   0.8    /* scale of level marks */
#define MASS_GROESSE   0.09   /* text size of dimension chains, cm */
#define LAST_TEXT      0.22   /* text size of load labels, cm */
#define SCHRIFT        6      /* font of the drawing's texts */
#define SCHRIFT_GROESSE 0.2   /* text size of the drawing's texts, cm */

/* ---------------------------------------------------------------------------
** Raw records of the graphic stream
** ------------------------------------------------------------------------- */

static void linienbreite(int n)
{
    // Each raw record goes to OFP as one line: a leading blank, the record code (4 line width, 8
    // font, 13 text size, 38 dash pattern) and its arguments.
    CFprintf(OFP, " 4 %d\n", n);
}

static void schrift(int n)
{
    CFprintf(OFP, " 8 %d\n", n);
}

static void textgroesse(double cm)
{
    CFprintf(OFP, " 13 %lf\n", cm);
}

// The water lines switch to pattern 2 with "0.1 0.1" and switch back with 0 and a blank pattern
// string.
static void strichmuster(int n, const char *muster, int k)
{
    CFprintf(OFP, " 38 %d %s %d\n", n, muster, k);
}

/* ---------------------------------------------------------------------------
** Extent
** ------------------------------------------------------------------------- */

static int istPassiv(void)
{
    return P.art == VARO_ART_PASSIV;
}

/* x of the wall face at depth z. */
static double wandX(double z)
{
    // The inclination is in degrees and the offset grows with the absolute depth z, so the face
    // passes x = 0 at z = 0. It is mirrored for passive pressure because the soil lies at negative
    // x. Example: 10 degrees at z = 5 gives tan(10°) · 5 ≈ 0.88.
    double t = tan(SYS.wandneigung * GRAD2RAD) * z;
    return istPassiv() ? -t : t;
}

/* Depth of the level on which a load acts at x. */
static double lastTiefe(const VARO_LASTBILD *b, double x)
{
    // A load on the surface follows the ground line at x; any other load sits at its own depth
    // b->z.
    return b->aufOberflaeche ? _zOberflaecheTiefe(x) : b->z;
}

static int gebrocheneOberflaeche(void)
{
    // A broken ground line needs surface kind 2 and at least one berm; kind 2 without berms is
    // treated like a level surface. Kind 1 is handled elsewhere through the angle beta.
    return SYS.oberflaeche == 2 && SYS.anzBoeschung > 0;
}

void _GetMinMaxSysKoord(double *pxMin, double *pxMax, double *pzMin, double *pzMax)
{
    double H = SYS.hoehe;
    double zK = SYS.zWandkopf;
    // The top starts at the wall head and the bottom is the wall foot; water levels above the head
    // lift the top.
    double zF = zK + H;
    double xMin, xMax, zMin = zK, zMax = zF;

    if (SYS.grundwasser) {
        zMin = fmin(zMin, SYS.zWasserVorn);
        zMin = fmin(zMin, SYS.zWasserHinten);
    }

    // Passive: the default extent is -H/4 .. H/5, and each load pushes the left edge out to -(a +
    // laenge). The top is lowered to a tenth of H above each load's level, measured at x = H/5 for
    // an area load, at a for a line load and at a + laenge otherwise.
    if (istPassiv()) {
        xMin = -H / 4.0;
        xMax = H / 5.0;
        for (int i = 0; i < L.anzLastbild; i++) {
            const VARO_LASTBILD *b = &L.lastbild[i];
            xMin = fmin(xMin, -(b->a + b->laenge));
            double x = b->typ == VARO_LASTTYP_FLAECHE ? H / 5.0 : b->typ == VARO_LASTTYP_LINIE ? b->a : b->a + b->laenge;
            zMin = fmin(zMin, lastTiefe(b, x) - H / 10.0);
        }
    } else {
        // s0 tracks the highest ground level, starting at the top of the layers.
        double s0 = SYS.zSchicht;
        xMin = -H / 5.0;
        if (gebrocheneOberflaeche()) {
            xMax = H / 5.0;
            // Each berm widens the right edge by its offset plus its slope length and raises s0 by
            // its height. Example: H = 8, berms (2, 3, 1) and (1, 2, 0.5) give xMax = 1.6 + 5 + 3
            // = 9.6 and s0 = zSchicht - 1.5.
            for (int i = 0; i < SYS.anzBoeschung; i++) {
                xMax += SYS.boeschung[i].abstand + SYS.boeschung[i].laenge;
                s0 -= SYS.boeschung[i].hoehe;
            }
        } else {
            xMax = H / 4.0;
            // Surface kind 1 rises with x by tan(beta), here taken at the default right edge H/4.
            if (SYS.oberflaeche == 1) s0 -= tan(SYS.beta * GRAD2RAD) * H / 4.0;
        }
        zMin = fmin(zMin, s0);
        for (int i = 0; i < L.anzLastbild; i++) {
            const VARO_LASTBILD *b = &L.lastbild[i];
            xMax = fmax(xMax, b->a + b->laenge);
            // xMax grows inside the loop, so an area load is measured at the edge reached by the
            // loads before it; the order of the loads matters here.
            double x = b->typ == VARO_LASTTYP_FLAECHE ? xMax : b->typ == VARO_LASTTYP_LINIE ? b->a : b->a + b->laenge;
            zMin = fmin(zMin, lastTiefe(b, x) - H / 10.0);
        }
    }

    // An inclination that rounds to 0 at two decimals is ignored. Otherwise the offset of the foot
    // at zF widens the side the foot leans to: right for t > 0, left for t < 0.
    if (roundXY(fabs(SYS.wandneigung), 2) != 0) {
        double t = tan((istPassiv() ? -SYS.wandneigung : SYS.wandneigung) * GRAD2RAD) * zF;
        if (t > 0) xMax += t;
        else xMin += t;
    }

    if (xMin != 0) *pxMin = xMin;
    if (xMax != 0) *pxMax = xMax;
    if (zMin != 0) *pzMin = zMin;
    if (zMax != 0) *pzMax = zMax;
}

/* ---------------------------------------------------------------------------
** Drawing
** ------------------------------------------------------------------------- */

/* A filled quadrilateral of the four corners. */
static void viereck(double x1, double z1, double x2, double z2, double x3, double z3, double x4,
                    double z4)
{
    double x[4] = {x1, x2, x3, x4};
    double z[4] = {z1, z2, z3, z4};
    OliPolyFill(4, x, z);
}

/* A level mark at the drawing's left edge with its short line. */
static void kote(double xRand, double m, double z)
{
    char zText[40];
    snprintf(zText, sizeof zText, "%.2f", z);
    // The text starts 0.25 cm right of the edge and the line is 0.75 cm long; dividing by m turns
    // these paper lengths into metres.
    OliKote_(xRand + 0.25 / m, z, zText, 0, KOTE_GROESSE);
    OliLine(xRand, z, xRand + 0.75 / m, z);
}

double _OliSystemAnsicht(FILE *f, int iMassstab)
{
    if (iMassstab < 0 || iMassstab >= VARO_N_MASSTAEBE) return 0.0;

    int bPassiv = istPassiv();
    // Example: index 3 (1:50) gives m = 2 cm per m, so the dimension rows are s = 0.35 m apart,
    // i.e. 0.7 cm on paper.
    double m = 100.0 / MASSTAEBE[iMassstab];
    double s = 0.7 / m;   /* spacing of the rows of dimension chains */
    int ciHellgrau = Oli_GetCI(210, 210, 210);
    int ciDunkelbraun = Oli_GetCI(86, 37, 20);
    int ciBraun = Oli_GetCI(120, 52, 29);
    int ciOliv = Oli_GetCI(60, 60, 45);
    int ciSchwarz = Oli_GetCI(0, 0, 0);

    double H = SYS.hoehe;
    double zK = SYS.zWandkopf;
    double zF = zK + H;
    double xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    _GetMinMaxSysKoord(&xMin, &xMax, &zMin, &zMax);

    /* A narrow system is widened to 5 cm on paper. */
    double b = xMax - xMin;
    // Example at m = 2: a width of 1.5 m is 3 cm, so o = 1.0 m is added. Active pressure adds 0.33
    // m on the left and 0.67 m on the right; passive pressure reverses the shares toward its soil
    // side on the left.
    if (b * m < 5.0) {
        double o = 5.0 / m - b;
        if (bPassiv) {
            xMin -= 2.0 / 3.0 * o;
            xMax += 1.0 / 3.0 * o;
        } else {
            xMin -= 1.0 / 3.0 * o;
            xMax += 2.0 / 3.0 * o;
            // After the right edge moves out, a kind-1 surface at the new edge may lie higher than
            // the old top, so the top is taken again from there.
            if (SYS.oberflaeche == 1) zMin = fmin(zMin, SYS.zSchicht - tan(SYS.beta * GRAD2RAD) * xMax);
        }
    }

    // Only rRechts is set in the declaration; the other three margins are set in both branches
    // below.
    double rOben, rUnten, rLinks, rRechts = 1.2 / m;
    if (bPassiv) {
        rOben = 0.8 / m;
        rUnten = 0.2 / m;
        rLinks = 1.0 / m;
    } else {
        // The active top margin leaves one dimension row of height s per load, plus another
        // centimetre for the berm labels when the ground line is broken.
        rOben = (gebrocheneOberflaeche() ? 1.6 : 0.6) / m + s * L.anzLastbild;
        rUnten = 0.5 / m;
        rLinks = 0.0;
    }
    // Model width times m plus the side margins in cm: passive 1.0 + 1.2 = 2.2, active 0 + 1.2 =
    // 1.2.
    double dBreite = (xMax - xMin) * m + (bPassiv ? 2.2 : 1.2);
    double zReihe0 = zMin - rOben + s;   /* first row of dimension chains */
    double xRand = xMin - rLinks;        /* left edge of the drawing */
    // xFern is the far edge of the soil: left for passive pressure, right otherwise.
    double xFern = bPassiv ? xMin : xMax;

    Boden_Musterindex_SetPrevCheck(1);
    // The window spans the extent plus the margins; z grows downwards, so the bottom edge is zMax
    // + rUnten and the top edge is zMin - rOben.
    StartMasOliPlot(f, xMin - rLinks, zMax + rUnten, xMax + rRechts, zMin - rOben, m, 0, NULL);
    linienbreite(1);

    /* Layers. */
    int ciErste = ciHellgrau, iMusterErste = -1, iMusterLetzte = -1;
    double zT = SYS.zSchicht;
    for (int k = 0; k < SYS.anzSchicht; k++) {
        const VARO_SCHICHT *sch = &SYS.schicht[k];
        // The last layer always reaches down to zMax, whatever its thickness, so no gap is left
        // above the foot.
        double zU = k == SYS.anzSchicht - 1 ? zMax : zT + sch->dicke;
        // Only the top layer under a kind-1 surface meets the far edge at the sloped ground level;
        // every other top edge is horizontal.
        double zFernOben = (k == 0 && SYS.oberflaeche == 1) ? _zOberflaeche(xFern) : zT;
        // Colour and pattern come from the friction angle and cohesion. The first layer's are kept
        // for the berms, the last layer's for the ground block.
        int ci = Boden_Farbindex_Oli(sch->phi, 0.0, sch->kohaesion);
        int iMuster = Boden_Musterindex_Oli(sch->phi, 0.0, sch->kohaesion);
        if (k == 0) {
            ciErste = ci;
            iMusterErste = iMuster;
        }
        iMusterLetzte = iMuster;

        OliSetFgc(ci);
        OliSetFillStyle(iMuster);
        // The top edge of the first layer is drawn wider unless the broken ground line draws its
        // own edge further down.
        linienbreite(k == 0 && SYS.oberflaeche != 2 ? 2 : 1);
        viereck(wandX(zT), zT, wandX(zU), zU, xFern, zU, xFern, zFernOben);
        OliSetFgc(ciDunkelbraun);
        OliLine(wandX(zT), zT, xFern, zFernOben);
        linienbreite(1);

        OliSetFgc(ciSchwarz);
        schrift(SCHRIFT);
        textgroesse(SCHRIFT_GROESSE);
        // The layer name sits at the far edge for passive pressure and at the wall face otherwise,
        // 0.075 cm in from the corner.
        double xText = bPassiv ? xFern : wandX(zT);
        double zText = bPassiv ? zFernOben : zT;
        OliTextAlign(xText + 0.075 / m, zText + 0.075 / m, 0, 3, "%s", sch->name);
        kote(xRand, m, zT);
        // Thickness chains appear only when there is more than one layer; a single layer is
        // already dimensioned by the wall chain.
        if (SYS.anzSchicht > 1)
            OliMasskette(xMax + 0.5 / m, zT, xMax + 0.5 / m, zU, MASS_GROESSE);
        zT += sch->dicke;
    }

    /* Ground block: light grey in the last layer's pattern in colour, unfilled
    ** otherwise. */
    OliIfColor();
    OliSetFgc(ciHellgrau);
    OliSetFillStyle(iMusterLetzte);
    OliElse();
    OliSetFillStyle(0);
    OliEndif();
    // zT0 and zB extend the block two thirds of the top and bottom margins beyond the extent.
    double zT0 = zMin - 2.0 / 3.0 * rOben;    /* top of the block (passive) */
    double zB = zF + 2.0 / 3.0 * rUnten;      /* bottom of the block */
    if (bPassiv) {
        viereck(wandX(zT0), zT0, wandX(zMax), zMax, xMax, zMax, xMax, zT0);
        OliSetLinePatternTyp(1);
        linienbreite(3);
        // Passive: a patterned line of width 3 marks the block's top edge and overhangs it by 0.05
        // cm at both ends.
        OliLine(wandX(zT0) - 0.05 / m, zT0, xMax + 0.05 / m, zT0);
        OliSetLinePatternTyp(0);
    } else {
        // Active: the block fills the strip below the foot across the whole width, and a line
        // marks the foot level from the left edge to the wall face.
        viereck(xMin, zMax, xMin, zB, xMax, zB, xMax, zMax);
        linienbreite(2);
        OliLine(xMin, zF, wandX(zF), zF);
    }

    /* Broken ground line with its berms. */
    int iReihe = 0;
    // iReihe counts the dimension rows in use. The berm chains take row 0, so the load chains then
    // start at row 1.
    if (!bPassiv && gebrocheneOberflaeche()) {
        // The walk starts at the wall and at the top of the layers. Each berm is a horizontal run
        // of length abstand followed by a slope of length laenge that rises by hoehe.
        double x0 = 0.0, zP = SYS.zSchicht;
        OliSetFillStyle(iMusterErste);
        for (int i = 0; i < SYS.anzBoeschung; i++) {
            const VRAO_BOESCHUNG *bo = &SYS.boeschung[i];
            double xv = x0 + bo->abstand, xw = xv + bo->laenge;
            OliSetFgc(ciErste);
            // Example: from x0 = 0 a berm (2, 3, 1) gives xv = 2 and xw = 5. The soil above zP is
            // filled from the slope out to xMax up to the level zP - 1.
            viereck(xv, zP, xw, zP - bo->hoehe, xMax, zP - bo->hoehe, xMax, zP);
            OliSetFgc(ciDunkelbraun);
            linienbreite(1);
            OliLine(x0, zP, xMax, zP);
            linienbreite(2);
            OliLine(x0, zP, xv, zP);
            OliLine(xv, zP, xw, zP - bo->hoehe);
            linienbreite(1);
            OliSetFgc(ciSchwarz);
            schrift(SCHRIFT);
            textgroesse(SCHRIFT_GROESSE);
            OliTextAlign(xMax - 0.075 / m, zP - 0.075 / m, 2, 1, "Berme %d", i + 1);
            kote(xRand, m, zP - bo->hoehe);
            OliMasskette(xMax + 0.5 / m, zP, xMax + 0.5 / m, zP - bo->hoehe, MASS_GROESSE);
            // Both chains sit on row 0: the run from x0 (= xv - abstand) to xv, and the slope from
            // xv to xw.
            OliMasskette(xv, zReihe0, xv - bo->abstand, zReihe0, MASS_GROESSE);
            OliMasskette(xw, zReihe0, xv, zReihe0, MASS_GROESSE);
            // The next berm starts at the slope's end, one berm height higher.
            x0 = xw;
            zP -= bo->hoehe;
        }
        OliSetFgc(ciDunkelbraun);
        OliLine(x0, zP, xMax, zP);
        iReihe = 1;
    }

    /* The wall. */
    double zWandOben = bPassiv ? zT0 : zK;
    // The grey wide line continues the wall through the margin: for passive pressure from the
    // block top down to the foot, otherwise from the head down to the block bottom.
    double zWandUnten = bPassiv ? zF : zB;
    linienbreite(5);
    OliSetFgc(ciHellgrau);
    OliLine(wandX(zWandOben), zWandOben, wandX(zWandUnten), zWandUnten);
    // The real wall from head to foot is three overlaid lines of widths 5, 3 and 1.
    OliSetFgc(ciBraun);
    OliLine(wandX(zK), zK, wandX(zF), zF);
    linienbreite(3);
    OliSetFgc(ciDunkelbraun);
    OliLine(wandX(zK), zK, wandX(zF), zF);
    linienbreite(1);
    OliSetFgc(ciOliv);
    OliLine(wandX(zK), zK, wandX(zF), zF);
    OliSetFgc(ciSchwarz);
    // The chain for the wall height sits 1 cm right of xMax, outside the layer and berm chains at
    // 0.5 cm.
    OliMasskette(xMax + 1.0 / m, zK, xMax + 1.0 / m, zF, MASS_GROESSE);

    /* Water levels. */
    if (_GrundwasserVorhanden()) {
        OliSetFgcRGB(255, 0, 0);
        OliSetFgc(Oli_GetCI(255, 0, 0));
        OliSetFgc(Oli_GetCI(0, 0, 150));
        // Pass 0 draws the front level from the left edge to the wall face; pass 1 draws the back
        // level from the face to the right edge.
        for (int bHinten = 0; bHinten <= 1; bHinten++) {
            double zW = bHinten ? SYS.zWasserHinten : SYS.zWasserVorn;
            // A level is drawn only when, rounded to two decimals, it lies above the wall foot
            // zMax.
            if (!(roundXY(zMax - zW, 2) > 0)) continue;
            double x1 = bHinten ? wandX(zW) : xMin;
            double x2 = bHinten ? xMax : wandX(zW);
            char zText[40];
            snprintf(zText, sizeof zText, "%.2f", zW);
            strichmuster(2, "0.1 0.1", 0);
            linienbreite(2);
            OliLine(x1, zW, x2, zW);
            schrift(SCHRIFT);
            strichmuster(0, " ", 0);
            // The level mark is placed 1.1 cm left of the line's right end.
            OliGWKotesize(x2 - 1.1 / m, zW, zText, KOTE_GROESSE);
        }
    }

    /* Loads: the arrows are scaled so that the largest ordinate is drawn a
    ** tenth of the wall height long; without any ordinate they have no height. */
    double pMax = 0.0;
    for (int i = 0; i < L.anzLastbild; i++) pMax = fmax(pMax, L.lastbild[i].p);
    linienbreite(1);
    strichmuster(0, " ", 0);
    for (int i = 0; i < L.anzLastbild; i++) {
        const VARO_LASTBILD *bi = &L.lastbild[i];
        char zName[VARO_KURZBEZ_LEN];
        _LastKurzname(&L, i, zName, sizeof zName);
        // Example: H = 8, pMax = 20 and p = 10 give an arrow of 0.8 · 10 / 20 = 0.4 m.
        double q = pMax > 0 ? (H / 10.0) * bi->p / pMax : 0.0;
        // Line, strip and block loads each take a new dimension row; area loads take none.
        double zR = zReihe0 + iReihe * s;
        OliSetFgcRGB(0, 0, 255);
        switch (bi->typ) {
        case VARO_LASTTYP_LINIE:
            OliVertikallast(bi->a, lastTiefe(bi, bi->a), q, zName);
            OliSetFgc(ciSchwarz);
            // A line load is dimensioned from its position a back to the wall at x = 0.
            OliMasskette(bi->a, zR, 0.0, zR, MASS_GROESSE);
            iReihe++;
            break;
        case VARO_LASTTYP_STREIFEN:
        case VARO_LASTTYP_BLOCK: {
            double xE = bi->a + bi->laenge;
            Oli_LinienlastV(bi->a, lastTiefe(bi, bi->a), xE, lastTiefe(bi, xE), q, LAST_TEXT, zName);
            OliSetFgc(ciSchwarz);
            OliMasskette(bi->a, zR, 0.0, zR, MASS_GROESSE);
            // A strip or block load gets two chains on its row: from the wall to its start, and
            // its own length.
            OliMasskette(xE, zR, bi->a, zR, MASS_GROESSE);
            iReihe++;
            break;
        }
        case VARO_LASTTYP_FLAECHE:
            // An area load spans from the wall to the far edge along the ground surface.
            Oli_LinienlastV(0.0, _zOberflaecheTiefe(0.0), xFern, _zOberflaecheTiefe(xFern), q, LAST_TEXT, zName);
            break;
        default:
            break;
        }
    }

    // The " -1" record closes the graphic block opened by StartMasOliPlot.
    CFprintf(OFP, " -1\n");
    return dBreite;
}
