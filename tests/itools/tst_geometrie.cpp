/* tst_geometrie.cpp -- transformations, angles, points on lines, distances and
** the crossings of lines, segments and half-lines. */
#include <math.h>

#include "geo_fixture.h"

// Checks the geometry functions through the GeoTest fixture: each test calls one function, or a
// pair of them, with fixed coordinates and compares the outputs against worked values within a
// tolerance. Table-driven tests keep a local Fall array and loop over it under SCOPED_TRACE, so a
// failing row names itself. Degenerate inputs, such as zero-length segments, coincident points and
// empty counts, are checked either for finite outputs or for a defined return code. PI comes from
// the fixture header, so every file compares against the same constant.
static const double PI = GEO_TEST_PI;

/* ---- Transformations --------------------------------------------------------- */

TEST_F(GeoTest, TransformXYR_hebt_TransformXYL_auf)
{
    // This is a round trip. TransformXYL with these arguments maps (3,4) to (6,-4), and
    // TransformXYR with the same arguments must bring it back to (3,4), so each is checked as the
    // other's inverse.
    double x[1] = { 3 }, y[1] = { 4 };
    TransformXYL(x, y, 1, 1, 1, PI / 2, 2);
    EXPECT_NEAR(x[0], 6, 1e-12);
    EXPECT_NEAR(y[0], -4, 1e-12);
    TransformXYR(x, y, 1, 1, 1, PI / 2, 2);
    EXPECT_NEAR(x[0], 3, 1e-12);
    EXPECT_NEAR(y[0], 4, 1e-12);

    /* n < 1 touches nothing, not even the arrays */
    TransformXYL(nullptr, nullptr, 0, 1, 1, 1, 2);
    // A negative count is covered as well as zero, so the guard must treat every n below 1 alike.
    TransformXYR(nullptr, nullptr, -3, 1, 1, 1, 2);
}

TEST_F(GeoTest, TransformXYi_rundet_halbe_von_null_weg)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while 2.4 gives 2 and -2.6 gives
    // -3. In y, 0.5 gives 1 and -0.5 gives -1. The expected integers equal the rounded inputs, so
    // the arguments 0, 0, 0, 1 leave the coordinates unmoved before rounding.
    double x[4] = { 2.5, -2.5, 2.4, -2.6 }, y[4] = { 0.5, -0.5, 0, 7 };
    int ix[4], iy[4];
    TransformXYi(x, y, 4, 0, 0, 0, 1, ix, iy);
    const int ex[4] = { 3, -3, 2, -3 }, ey[4] = { 1, -1, 0, 7 };
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ix[i], ex[i]);
        EXPECT_EQ(iy[i], ey[i]);
    }
}

/* ---- Angles --------------------------------------------------------------------- */

TEST_F(GeoTest, Richtungswinkel)
{
    // Each row measures the direction from the origin to (x2,y2); w360 chooses
    // WinkelSteigungGerade360 over WinkelSteigungGerade.
    struct Fall { const char *name; int w360; double x2, y2, erwartet; };
    const Fall FAELLE[] = {
        { "nach links", 0, -1, 0, PI },
        { "nach unten", 0, 0, -1, 1.5 * PI },
        { "gleiche Punkte", 0, 0, 0, 1.5 * PI },
        { "rechts unten", 0, 1, -1, -PI / 4 },
        { "rechts oben", 0, 1, 1, PI / 4 },
        { "360 rechts unten", 1, 1, -1, 7 * PI / 4 },
        { "360 fast senkrecht", 1, 0.000001, 1, PI / 2 },
        { "360 fast waagerecht links", 1, -1, 0.000001, PI },
        { "360 gleiche Punkte", 1, 0, 0, 1.5 * PI },
    };
    // For the lower right, the plain variant gives -PI/4 and the 360 variant gives 7PI/4, so only
    // the 360 variant stays non-negative. Both give 1.5PI, the downward direction, for equal
    // points. The near-axis rows require exactly PI/2 and PI within 1e-12, although the true
    // angles differ from these by about 1e-6.
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double w = f.w360 ? WinkelSteigungGerade360(0, 0, f.x2, f.y2)
                          : WinkelSteigungGerade(0, 0, f.x2, f.y2);
        EXPECT_NEAR(w, f.erwartet, 1e-12);
    }
}

TEST_F(GeoTest, WinkelHalbierendGrad_nimmt_den_kleineren_Winkel)
{
    struct Fall { const char *name; double a, b, erwartet; };
    // The bisector of the smaller angle, in degrees within [0,360): 350 and 10 give 0, not 180.
    // For -90 and 0 the bisector -45 is lifted by a turn to 315. Swapping the arguments changes
    // nothing.
    const Fall FAELLE[] = {
        { "ueber null", 350, 10, 0 },
        { "einfach", 30, 90, 60 },
        { "negativ", -90, 0, 315 },
        { "Reihenfolge egal", 10, 350, 0 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(WinkelHalbierendGrad(f.a, f.b), f.erwartet, 1e-9);
    }
    // Radian form: the bisector of 30 and 90 degrees is 60 degrees, PI/3.
    EXPECT_NEAR(WinkelHalbierend(30 * PI / 180, 90 * PI / 180), PI / 3, 1e-12);
}

// Negative angles are lifted into [0,2PI): -1 becomes 2PI-1, while 1 stays as it is. EXPECT_EQ
// demands the exact returned value.
TEST_F(GeoTest, WinkelPositiv)
{
    EXPECT_EQ(WinkelPositiv(-0.00001), -0.00001); /* rounds to 0 at 4 places */
    EXPECT_NEAR(WinkelPositiv(-1), 2 * PI - 1, 1e-12);
    EXPECT_EQ(WinkelPositiv(1), 1);
}

/* Lifting by whole turns added one turn per step: a large negative angle
** took about |a| / 2pi steps, practically for ever. */
TEST_F(GeoTest, WinkelPositiv_grosse_negative_Winkel_enden)
{
    // Only the range is checked for -1e15, since a double that large keeps little of its fraction
    // of a turn; the test also ends only if the lift is bounded.
    double w = WinkelPositiv(-1e15);
    EXPECT_GE(w, 0);
    EXPECT_LT(w, 2 * PI);
    // -4PI-1 lies two whole turns below -1, so it lifts to the same 2PI-1.
    EXPECT_NEAR(WinkelPositiv(-4 * PI - 1), 2 * PI - 1, 1e-9);

    // The degree bisector must also stay within [0,360) for huge negative inputs.
    double h = WinkelHalbierendGrad(-1e15 - 90, -1e15);
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 360);
    // -810 is -90 less two turns, so with 0 it bisects like -90 and 0, to 315.
    EXPECT_NEAR(WinkelHalbierendGrad(-720 - 90, 0), 315, 1e-9);
}

TEST_F(GeoTest, WinkelGeradeGerade)
{
    // The result is the unsigned angle between the directions in [0,PI]: (2,-2) gives PI/4, not
    // -PI/4, and a second direction of zero length gives 0.
    struct Fall { const char *name; double x4, y4, erwartet; };
    /* direction 1->2 is (1, 0); direction 3->4 from the origin */
    const Fall FAELLE[] = {
        { "rechtwinklig", 0, 5, PI / 2 },
        { "gegenlaeufig", -3, 0, PI },
        { "gleichlaeufig", 0.1, 0, 0 },
        { "45 Grad", 2, -2, PI / 4 },
        { "ohne Laenge", 0, 0, 0 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double w = WinkelGeradeGerade(0, 0, 1, 0, 0, 0, f.x4, f.y4);
        EXPECT_FALSE(isnan(w));
        // The looser 1e-7 suits angles near 0 and PI, where a cosine-based angle loses precision.
        EXPECT_NEAR(w, f.erwartet, 1e-7);
    }
    /* parallel directions whose cosine rounds beyond 1 */
    EXPECT_FALSE(isnan(WinkelGeradeGerade(0, 0, 0.1, 0.3, 0, 0, 0.7, 2.1)));
}

/* ---- Points, shifts, projections, distances -------------------------------------- */

TEST_F(GeoTest, PunktAufStrecke_misst_nach_dem_Vorzeichen)
{
    // On the segment (0,0)-(10,0), d counts from the start when positive and back from the end
    // when zero or negative: -3 gives 7, 0 gives 10, -11 gives -1. The return is 1 once the point
    // leaves the segment (12, -1) and 0 at exactly 10.
    struct Fall { const char *name; double d, ex, ey; int erg; };
    const Fall FAELLE[] = {
        { "negativ vom Ende", -3, 7, 0, 0 },
        { "jenseits", 12, 12, 0, 1 },
        { "genau am Ende", 10, 10, 0, 0 },
        { "null vom Ende", 0, 10, 0, 0 },
        { "negativ jenseits", -11, -1, 0, 1 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double x, y;
        EXPECT_EQ(PunktAufStrecke(0, 0, 10, 0, f.d, &x, &y), f.erg);
        EXPECT_NEAR(x, f.ex, 1e-12);
        EXPECT_NEAR(y, f.ey, 1e-12);
    }
}

TEST_F(GeoTest, PunktAufGerade_Verschiebung_Projektion_Abstand)
{
    double x, y;
    // From (1,1) toward (4,5) the unit direction is (3,4)/5, so 10 along it gives (7,9).
    PunktAufGerade(1, 1, 4, 5, 10, 0, &x, &y); /* direction (0.6, 0.8) */
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_NEAR(y, 9, 1e-12);
    // With the sixth argument 1 the distance is taken from the second point: (4,5) + (-5)(0.6,0.8)
    // = (1,1).
    PunktAufGerade(1, 1, 4, 5, -5, 1, &x, &y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);

    double x1 = 0, y1 = 0, x2 = 4, y2 = 0;
    // Shifting by 2 moves the horizontal segment to y = 2, the left side of its direction.
    ParallelverschiebungStrecke(&x1, &y1, &x2, &y2, 2);
    EXPECT_NEAR(x1, 0, 1e-12);
    EXPECT_NEAR(y1, 2, 1e-12);
    EXPECT_NEAR(x2, 4, 1e-12);
    EXPECT_NEAR(y2, 2, 1e-12);

    double px[3] = { 0, 2, 1 }, py[3] = { 0, 0, 5 };
    // The triangle's extent along angle 0 is its x span 2; along PI/2 it is its y span 5.
    EXPECT_NEAR(ProjektionPolygonGerade(3, px, py, 0), 2, 1e-12);
    EXPECT_NEAR(ProjektionPolygonGerade(3, px, py, PI / 2), 5, 1e-12);
    // Zero points yield the sentinel 2e100, compared exactly.
    EXPECT_EQ(ProjektionPolygonGerade(0, px, py, 0), 2e100);

    /* onto the line y = x + 1 */
    double qx[2] = { 2, 0 }, qy[2] = { 0, 3 };
    // Points are overwritten with their feet on (t,t+1): for (2,0), t=0.5 gives (0.5,1.5); for
    // (0,3), t=1 gives (1,2).
    ProjektionPolygonGeradeKoord(2, qx, qy, 0, 1, 1, 2);
    const double ex[2] = { 0.5, 1 }, ey[2] = { 1.5, 2 };
    ErwartePunkte(2, qx, qy, ex, ey, 1e-12);

    // The distance is unsigned: 5 above the x axis and 5 below both give 5.
    EXPECT_NEAR(AbstandPunktGerade(1, 5, 0, 0, 4, 0), 5, 1e-12);
    EXPECT_NEAR(AbstandPunktGerade(1, -5, 0, 0, 4, 0), 5, 1e-12);
    /* coincident line points stand for the vertical through them */
    EXPECT_NEAR(AbstandPunktGerade(5, 7, 2, 3, 2, 3), 3, 1e-12);
    // 3 mirrored about 5 is 2*5-3 = 7.
    EXPECT_EQ(Spieg1D(3, 5), 7);
}

/* ---- Crossings --------------------------------------------------------------------- */

TEST_F(GeoTest, SchnittpunktGeradeGerade)
{
    // k holds two lines as four points. The return is 0 with the crossing and 1 for parallel
    // lines, which write (0,0). In the general row, y = x/2 meets x + y = 3 at (2,1).
    struct Fall { const char *name; double k[8]; int erg; double ex, ey; };
    const Fall FAELLE[] = {
        { "zwei Senkrechte", { 0, 0, 0, 1, 3, 0, 3, 5 }, 1, 0, 0 },
        { "Senkrechte als zweite", { 0, 0, 1, 1, 2, 0, 2, 7 }, 0, 2, 2 },
        { "Senkrechte als erste", { 2, 0, 2, 7, 0, 0, 1, 1 }, 0, 2, 2 },
        { "parallel schraeg", { 0, 0, 1, 1, 0, 1, 1, 2 }, 1, 0, 0 },
        { "allgemein", { 0, 0, 2, 1, 0, 3, 3, 0 }, 0, 2, 1 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // The -9 presets show whether the outputs are written; no row expects -9, so every path
        // must set both outputs.
        double x = -9, y = -9;
        const double *k = f.k;
        EXPECT_EQ(SchnittpunktGeradeGerade(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], &x, &y),
                  f.erg);
        EXPECT_NEAR(x, f.ex, 1e-12);
        EXPECT_NEAR(y, f.ey, 1e-12);
    }
}

TEST_F(GeoTest, SchnittpunktStreckeStrecke)
{
    // Crossings 0.000004 past a segment's end still count (return 1), while 0.00001 does not.
    // Returns of 0 still write the crossing of the extended lines, such as (3,3). A zero-length
    // segment lying on the other segment counts at its point.
    struct Fall { const char *name; double k[8]; int erg; double ex, ey; };
    const Fall FAELLE[] = {
        { "Kreuz", { 0, 0, 1, 1, 0, 1, 1, 0 }, 1, 0.5, 0.5 },
        { "knapp hinter dem Ende", { 0, 0, 1, 0, 1.000004, -1, 1.000004, 1 }, 1, 1.000004, 0 },
        { "zu weit hinter dem Ende", { 0, 0, 1, 0, 1.00001, -1, 1.00001, 1 }, 0, 1.00001, 0 },
        { "Strecke ohne Laenge auf der anderen", { 1, 1, 1, 1, 0, 0, 2, 2 }, 1, 1, 1 },
        { "Strecke ohne Laenge und Senkrechte", { 1, 1, 1, 1, 0, 1, 0, 3 }, 0, 0, 0 },
        { "Geraden kreuzen ausserhalb", { 0, 0, 1, 1, 3, 0, 3, 1 }, 0, 3, 3 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double x = -9, y = -9;
        const double *k = f.k;
        EXPECT_EQ(SchnittpunktStreckeStrecke(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], &x,
                                             &y),
                  f.erg);
        EXPECT_NEAR(x, f.ex, 1e-9);
        EXPECT_NEAR(y, f.ey, 1e-9);
    }
}

TEST_F(GeoTest, SchnittpunktHalbgeradeStrecke)
{
    double x, y;
    // The half-line starts at (0,0) and heads toward (1,0), which only gives the direction; the
    // hit lies far beyond it, at x=500.
    EXPECT_EQ(SchnittpunktHalbgeradeStrecke(0, 0, 1, 0, 500, -1, 500, 1, &x, &y), 1);
    EXPECT_NEAR(x, 500, 1e-6);
    EXPECT_NEAR(y, 0, 1e-9);
    /* behind the start */
    EXPECT_EQ(SchnittpunktHalbgeradeStrecke(0, 0, 1, 0, -500, -1, -500, 1, &x, &y), 0);
    /* parallel */
    EXPECT_EQ(SchnittpunktHalbgeradeStrecke(0, 0, 1, 0, 0, 1, 5, 1, &x, &y), 0);
    // Parallel input writes exactly 0 to both outputs.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

/* The far point's distance came from the largest signed coordinate: with
** every coordinate far on the negative side it stayed at 1e6 and missed
** a segment 3e6 ahead. */
TEST_F(GeoTest, SchnittpunktHalbgeradeStrecke_reicht_ins_Negative)
{
    double x, y;
    // The start is at -5e6 heading toward +x, and the segment at x=-2e6 lies 3e6 ahead; the
    // tolerances are scaled to these magnitudes.
    EXPECT_EQ(SchnittpunktHalbgeradeStrecke(-5e6, 0, -5e6 + 1, 0, -2e6, -1, -2e6, 1, &x, &y), 1);
    EXPECT_NEAR(x, -2e6, 1e-3);
    EXPECT_NEAR(y, 0, 1e-6);
}

TEST_F(GeoTest, SchnittpunktGeradeStrecke)
{
    // The line through (lx,ly) is the x axis. The return is 2 for a segment lying on it, with
    // (0,0) written, and 0 when the segment is parallel beside it. It is 1 for a crossing,
    // including a segment ending on the axis. A segment stopping short returns 0 but still writes
    // (2,0).
    struct Fall { const char *name; double sx[2], sy[2]; int erg; double ex, ey; };
    /* the line is the x axis */
    const Fall FAELLE[] = {
        { "Strecke auf der Geraden", { 0, 5 }, { 0, 0 }, 2, 0, 0 },
        { "parallel daneben", { 0, 5 }, { 1, 1 }, 0, 0, 0 },
        { "kreuzt", { 2, 2 }, { -1, 3 }, 1, 2, 0 },
        { "endet vorher", { 2, 2 }, { 1, 3 }, 0, 2, 0 },
        { "endet auf der Geraden", { 2, 4 }, { 0, 3 }, 1, 2, 0 },
    };
    const double lx[2] = { 0, 1 }, ly[2] = { 0, 0 };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double x = -9, y = -9;
        EXPECT_EQ(SchnittpunktGeradeStrecke(&x, &y, lx, ly, f.sx, f.sy), f.erg);
        EXPECT_NEAR(x, f.ex, 1e-12);
        EXPECT_NEAR(y, f.ey, 1e-12);
    }
}

TEST_F(GeoTest, LineInto)
{
    // The outputs are the overlap's minima and maxima, not its end points. For the falling pair
    // the overlap runs from (2,2) to (4,0) and is reported as x 2..4 and y 0..2. Offset parallels,
    // non-parallel segments and collinear disjoint ones all return 0.
    struct Fall { const char *name; double k[8]; int erg; double xa, ya, xb, yb; };
    const Fall FAELLE[] = {
        { "schraeg ueberlappend", { 0, 0, 4, 4, 2, 2, 6, 6 }, 1, 2, 2, 4, 4 },
        { "waagerecht ueberlappend", { 0, 0, 4, 0, 1, 0, 3, 0 }, 1, 1, 0, 3, 0 },
        { "fallend ueberlappend", { 4, 0, 0, 4, 2, 2, 6, -2 }, 1, 2, 0, 4, 2 },
        { "waagerecht versetzt", { 0, 0, 4, 0, 1, 1, 3, 1 }, 0, 0, 0, 0, 0 },
        { "nicht parallel", { 0, 0, 4, 4, 0, 0, 4, 2 }, 0, 0, 0, 0, 0 },
        { "getrennt", { 0, 0, 1, 1, 2, 2, 3, 3 }, 0, 0, 0, 0, 0 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double xa = 0, ya = 0, xb = 0, yb = 0;
        const double *k = f.k;
        int erg = LineInto(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], &xa, &ya, &xb, &yb);
        EXPECT_EQ(erg, f.erg);
        // The outputs are compared exactly, and only when an overlap is reported.
        if (erg == 1) {
            EXPECT_EQ(xa, f.xa);
            EXPECT_EQ(ya, f.ya);
            EXPECT_EQ(xb, f.xb);
            EXPECT_EQ(yb, f.yb);
        }
    }
}

/* Zero-length segments, coincident points and empty point sets give numbers
** and end; the outputs are checked for being finite where no value is
** defined, and for their value where geometry gives one. */
TEST_F(GeoTest, Entartete_Eingaben_geben_Zahlen)
{
    double x, y, a[2], b[2];
    const double px[3] = { 1, 1, 1 }, py[3] = { 2, 2, 2 }; /* one point three times */

    // Coincident line points leave no direction, so only finiteness is required.
    PunktAufGerade(1, 2, 1, 2, 3, 0, &x, &y);
    EXPECT_TRUE(isfinite(x) && isfinite(y));
    double x1 = 1, y1 = 2, x2 = 1, y2 = 2;
    ParallelverschiebungStrecke(&x1, &y1, &x2, &y2, 1);
    EXPECT_TRUE(isfinite(x1) && isfinite(y1) && isfinite(x2) && isfinite(y2));
    // Two lines made of one point each count as parallel and return 1.
    EXPECT_EQ(SchnittpunktGeradeGerade(1, 2, 1, 2, 1, 2, 1, 2, &x, &y), 1);

    /* circle against a "line" of two equal points */
    a[0] = a[1] = b[0] = b[1] = 7;
    SchnittpunktKreisGerade(0, 0, 1, px, py, a, b);
    EXPECT_TRUE(isfinite(a[0]) && isfinite(a[1]) && isfinite(b[0]) && isfinite(b[1]));
    // The segment of equal points gives no crossing with the unit circle about (1,2).
    EXPECT_EQ(SchnittpunktKreisStrecke(1, 2, 1, px, py, a, b), 0);

    /* A circle of radius 0 has no area, whether inside the other circle or on
    ** its edge; two equal circles on one centre share the whole circle, pi r^2,
    ** with depth and chord its diameter. */
    struct Linse { double r1, r2, d; double A, w, c; };
    const Linse LINSEN[] = {
        { 0, 0, 0, 0, 0, 0 },
        { 0, 1, 0.5, 0, 0, 0 },
        { 0, 1, 1, 0, 0, 0 },
        { 1, 0, 1, 0, 0, 0 },
        { 2, 2, 0, 4 * M_PI, 4, 4 },
    };
    for (const Linse &l : LINSEN) {
        SCOPED_TRACE(::testing::Message() << l.r1 << " " << l.r2 << " " << l.d);
        double A, w, c;
        // Each call must return 1 and set area, depth and chord.
        EXPECT_EQ(SchnittflaecheKreisKreis2(l.r1, l.r2, l.d, &A, &w, &c), 1);
        EXPECT_NEAR(A, l.A, 1e-12);
        EXPECT_NEAR(w, l.w, 1e-12);
        EXPECT_NEAR(c, l.c, 1e-12);
    }

    // For a polygon of one repeated point, (0,0) lies outside, the length inside and the shared
    // area are 0, and no self-crossing is found.
    EXPECT_EQ(PunktInPolygon(3, px, py, 0, 0), 0);
    EXPECT_EQ(LaengePolygon1inPolygon2(3, px, py, 3, px, py), 0);
    EXPECT_EQ(SchnittflaechePolygonPolygon(3, px, py, 3, px, py), 0);
    EXPECT_EQ(PolygonUeberschneidungCheck(3, px, py, 1), 0);

    double zx[4] = { 0, 4, 4, 0 }, zy[4] = { 0, 0, 0, 4 }; /* a zero-length edge */
    ParallelverschiebungGeradenzug(zx, zy, 4, 1);
    double dx[4] = { 0, 4, 4, 0 }, dy[4] = { 0, 0, 0, 4 };
    PolygonZoomDL(4, dx, dy, 1);
    double qx[3] = { 1, 1, 1 }, qy[3] = { 2, 2, 2 };
    PolygonZoom(3, qx, qy, 2);
    // Only finiteness is required of the offset and widened quadrilaterals; the collapsed triangle
    // must keep its single point exactly.
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(isfinite(zx[i]) && isfinite(zy[i]));
        EXPECT_TRUE(isfinite(dx[i]) && isfinite(dy[i]));
    }
    EXPECT_EQ(qx[0], 1);
    EXPECT_EQ(qy[2], 2);
}
