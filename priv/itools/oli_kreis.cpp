/* oli_kreis.cpp -- round primitives of a graphic block: arcs, circles, rings, ovals.
**
** Diameters are passed, angles in degrees. Arcs are chains of chords whose
** inner points lie on a fixed grid of multiples of the chord step; filled
** circles are polygons of 32 points starting to the right of the centre.
*/
#include "oli_grafik.h"
#include "oli_grafik_intern.h"

#include <math.h>
#include <stdio.h>

#include "runden.h"
#include "zamconsole.h"

#define OLI_GRAD2RAD (OLI_PI / 180.0)
#define OLI_4PI      (2.0 * OLI_2PI)

/* ================================= Arcs ================================== */

typedef void (*OLI_SEHNE)(double xc, double yc, double r, double a1, double a2);

/* Walks the arc from s to e (radians, already normalised) and draws each
** chord from the previous angle to the next one. */
static void OliBogenSehnen(double xc, double yc, double r, double s, double e, double step,
                           OLI_SEHNE sehne)
{
    double vorher = s;
    int k;
    for (k = 0; k * step < OLI_4PI; k++) {
        double a = k * step;
        if (s < a && a <= e) {
            sehne(xc, yc, r, vorher, a);
            vorher = a;
        }
        if (roundXY(a - e, 5) >= 0)
            break;
    }
    sehne(xc, yc, r, vorher, e);
}

static void OliSehne(double xc, double yc, double r, double a1, double a2)
{
    OliLine(xc + r * cos(a1), yc + r * sin(a1), xc + r * cos(a2), yc + r * sin(a2));
}

/* Chord of an arc kept round on paper: the offsets from the centre are in x
** units and scaled by MX in both directions. */
static void OliSehneMX(double xc, double yc, double r, double a1, double a2)
{
    double ox1 = r * cos(a1), oy1 = r * sin(a1);
    double ox2 = r * cos(a2), oy2 = r * sin(a2);
    double cx = xc, cy = yc;
    OliWkBoxPunkt(xc + ox1, yc + oy1);
    OliWkBoxPunkt(xc + ox2, yc + oy2);
    OliDrehePunkt(&cx, &cy);
    OliDrehePunkt(&ox1, &oy1);
    OliDrehePunkt(&ox2, &oy2);
    CFprintf(OFP, " 1  %lf %lf %lf %lf\n",
             (cx + ox1) * MX, cy * MY + oy1 * MX, (cx + ox2) * MX, cy * MY + oy2 * MX);
}

/* Start and end of an arc in radians: the start raised to 0 or above, the end
** raised to the start or above. */
static void OliBogenWinkel(double start, double winkel, double *s, double *e)
{
    *s = start * OLI_GRAD2RAD;
    *e = *s + winkel * OLI_GRAD2RAD;
    *s = OliWinkelAnheben(*s, 0.0);
    *e = OliWinkelAnheben(*e, *s);
}

static void OliBogen(double xc, double yc, double d, double start, double winkel, OLI_SEHNE sehne)
{
    double s, e;
    double step = winkel <= 180.0 ? OLI_PI / 32 : OLI_PI / 16;
    if (PFP)
        CFprintf(PFP, "-opengroup\n");
    OliBogenWinkel(start, winkel, &s, &e);
    OliBogenSehnen(xc, yc, d / 2, s, e, step, sehne);
    if (PFP)
        CFprintf(PFP, "-closegroup\n");
}

void OliKreisAusschnitt(double xc, double yc, double d, double start, double winkel)
{
    OliBogen(xc, yc, d, start, winkel, OliSehne);
}

void OliKreisAusschnittMX(double xc, double yc, double d, double start, double winkel)
{
    OliBogen(xc, yc, d, start, winkel, OliSehneMX);
}

void OliKreisAusschnittFill(double xc, double yc, double d, double start, double winkel)
{
    double r = d / 2, s, e;
    double px[68], py[68];
    int n = 0, k, i;

    OliWkBoxPunkt(xc - r, yc - r);
    OliWkBoxPunkt(xc + r, yc + r);
    OliBogenWinkel(start, winkel, &s, &e);

    px[n] = xc;
    py[n++] = yc;
    px[n] = xc + r * cos(s);
    py[n++] = yc + r * sin(s);
    for (k = 0; k <= 64; k++) {
        double a = k * (OLI_PI / 16);
        if (a > s && roundXY(a - e, 5) <= 0) {
            px[n] = xc + r * cos(a);
            py[n++] = yc + r * sin(a);
        }
    }
    px[n] = xc + r * cos(e);
    py[n++] = yc + r * sin(e);

    if (PFP)
        CFprintf(PFP, "-opengroup\n");
    CFprintf(OFP, " 18 %d", n);
    for (i = 0; i < n; i++)
        CFprintf(OFP, " %lf %lf", px[i] * MX, py[i] * MY);
    CFprintf(OFP, "\n");
    if (PFP)
        CFprintf(PFP, "-closegroup\n");
}

/* ========================== Filled circles ================================ */

/* The plan area of a circle: one ring of two half-circle edges. */
static void OliPlanKreisFlaeche(double xc, double yc, double r)
{
    if (!PFP || MUSTER < 0)
        return;
    CFprintf(PFP, "-opengroup\n");
    CFprintf(PFP, "-area / 0 %d\n %d", MUSTER, 2);
    OliPlanKreisKanten(xc, OliPlanY(yc), r);
    CFprintf(PFP, "-closegroup\n");
}

/* rundMX: the circle is kept round on paper, its radius scaled by MX in both
** directions. */
static void OliKreisFillArt(double xc, double yc, double d, int rundMX)
{
    double r = d / 2;
    int k;
    OliWkBoxPunkt(xc - r, yc - r);
    OliWkBoxPunkt(xc + r, yc + r);
    OliDrehePunkt(&xc, &yc);
    CFprintf(OFP, " 18 %d", 32);
    for (k = 0; k < 32; k++) {
        double a = k * (OLI_PI / 16);
        if (rundMX)
            CFprintf(OFP, " %lf %lf", xc * MX + r * cos(a) * MX, yc * MY + r * sin(a) * MX);
        else
            CFprintf(OFP, " %lf %lf", (xc + r * cos(a)) * MX, (yc + r * sin(a)) * MY);
    }
    CFprintf(OFP, "\n");
    OliPlanKreisFlaeche(xc, yc, r);
}

void OliKreisFill(double xc, double yc, double d)
{
    OliKreisFillArt(xc, yc, d, 0);
}

void OliKreisFillMX(double xc, double yc, double d)
{
    OliKreisFillArt(xc, yc, d, 1);
}

void OliKreisringFill(double xc, double yc, double da, double di)
{
    double ra = da / 2, ri = di / 2;
    int k;
    OliWkBoxPunkt(xc - ra, yc - ra);
    OliWkBoxPunkt(xc + ra, yc + ra);
    OliDrehePunkt(&xc, &yc);
    /* Both circles closed and in the same direction: the viewer fills the
    ** area between them. */
    CFprintf(OFP, " 18 %d", 66);
    for (k = 0; k <= 32; k++) {
        double a = k * (OLI_PI / 16);
        CFprintf(OFP, " %lf %lf", (xc + ra * cos(a)) * MX, (yc + ra * sin(a)) * MY);
    }
    for (k = 0; k <= 32; k++) {
        double a = k * (OLI_PI / 16);
        CFprintf(OFP, " %lf %lf", (xc + ri * cos(a)) * MX, (yc + ri * sin(a)) * MY);
    }
    CFprintf(OFP, "\n");
    if (PFP && MUSTER >= 0) {
        double ym = OliPlanY(yc);
        CFprintf(PFP, "-opengroup\n");
        CFprintf(PFP, "-area / 1 %d\n", MUSTER);
        CFprintf(PFP, " %d", 2);
        OliPlanKreisKanten(xc, ym, ra);
        CFprintf(PFP, " %d", 2);
        OliPlanKreisKanten(xc, ym, ri);
        CFprintf(PFP, "-closegroup\n");
    }
}

/* ========================= Circles with a text ============================ */

/* A blank disc of a diameter fitting the text, its outline and the text; the
** state is saved around it. The outline is 32 chords, or with alsBogen an arc
** of 360 degrees. */
static void OliKreisMitText(double xc, double yc, double size, double scale,
                            const char *text, int alsBogen)
{
    double l = OliRecTextLaenge(text);
    double dm, r;
    int k;

    OliPushState();
    OliSetLinePatternTyp(0);
    OliSetFillStyle(0);
    CFprintf(OFP, " 4 %d\n", 2);
    if (l > 1.1)
        l *= 0.8;
    dm = size / scale * 1.9 * l;
    OliKreisFill(xc, yc, dm);
    if (alsBogen) {
        OliKreisAusschnitt(xc, yc, dm, 0.0, 360.0);
    } else {
        r = dm / 2;
        if (PFP)
            CFprintf(PFP, "-opengroup\n");
        for (k = 0; k < 32; k++) {
            double a1 = k * (OLI_PI / 16), a2 = ((k + 1) % 32) * (OLI_PI / 16);
            OliLine(xc + r * cos(a1), yc + r * sin(a1), xc + r * cos(a2), yc + r * sin(a2));
        }
        if (PFP)
            CFprintf(PFP, "-closegroup\n");
    }
    OliTextZentriert(xc, yc, text);
    OliPopState();
}

void OliKreisText(double xc, double yc, double size, double scale, const char *text)
{
    OliKreisMitText(xc, yc, size, scale, text, 0);
}

void OliKreisNr(double xc, double yc, double size, double scale, int nr)
{
    char text[16];
    snprintf(text, sizeof text, "%d", nr);
    OliKreisMitText(xc, yc, size, scale, text, 1);
}

/* ================================= Ovals ================================== */

void OliOvalSP(double xc, double yc, double breite, double hoehe)
{
    double r = hoehe / 2;
    double xl = xc - breite / 2 + r, xr = xc + breite / 2 - r;
    int k;
    OliLine(xl, yc + r, xr, yc + r);
    OliLine(xr, yc - r, xl, yc - r);
    for (k = 0; k < 16; k++) {
        double a1 = OLI_PI / 2 + k * (OLI_PI / 16), a2 = OLI_PI / 2 + (k + 1) * (OLI_PI / 16);
        OliLine(xl + r * cos(a1), yc + r * sin(a1), xl + r * cos(a2), yc + r * sin(a2));
    }
    for (k = 0; k < 16; k++) {
        double a1 = 3 * OLI_PI / 2 + k * (OLI_PI / 16), a2 = 3 * OLI_PI / 2 + (k + 1) * (OLI_PI / 16);
        OliLine(xr + r * cos(a1), yc + r * sin(a1), xr + r * cos(a2), yc + r * sin(a2));
    }
}

void OliOvalFillSP(double xc, double yc, double breite, double hoehe)
{
    double r = hoehe / 2;
    double xl = xc - breite / 2 + r, xr = xc + breite / 2 - r;
    int k;
    OliWkBoxPunkt(xc - breite / 2, yc - hoehe / 2);
    OliWkBoxPunkt(xc + breite / 2, yc + hoehe / 2);
    CFprintf(OFP, " 18 %d", 34);
    for (k = 0; k < 16; k++) {
        double a = OLI_PI / 2 + k * (OLI_PI / 16);
        CFprintf(OFP, " %lf %lf", (xl + r * cos(a)) * MX, (yc + r * sin(a)) * MY);
    }
    CFprintf(OFP, " %lf %lf", xr * MX, (yc - r) * MY);
    for (k = 0; k < 16; k++) {
        double a = 3 * OLI_PI / 2 + k * (OLI_PI / 16);
        CFprintf(OFP, " %lf %lf", (xr + r * cos(a)) * MX, (yc + r * sin(a)) * MY);
    }
    CFprintf(OFP, " %lf %lf", xl * MX, (yc + r) * MY);
    CFprintf(OFP, "\n");
}
