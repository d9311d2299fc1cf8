/* tst_geometrie_kreis.cpp -- lens areas, circle crossings and the point test. */
#include <math.h>

#include "geo_fixture.h"

// Shared with the other geometry tests, so expected areas here use the same value of pi as the
// fixture.
static const double PI = GEO_TEST_PI;

TEST_F(GeoTest, SchnittflaecheKreisKreis2)
{
    // r1 and r2 are the radii, d is the distance between the centres, erg is the expected return
    // value, and A, w and c are the expected values of the three outputs.
    struct Fall { const char *name; double r1, r2, d; int erg; double A, w, c; };
    const Fall FAELLE[] = {
        { "gleiche Kreise, d = r", 1, 1, 1, 1, 2 * PI / 3 - sqrt(3.0) / 2, 1, sqrt(3.0) },
        { "beruehren aussen", 1, 1, 2, 1, 0, 0, 0 },
        { "getrennt", 1, 1, 2.0001, 0, 0, 0, 0 },
        { "beruehren innen", 1, 3, 2, 1, PI, 1, 0 },
        { "innen, Mitte im kleinen", 1, 3, 0.5, 1, PI, 2, 2 },
        { "innen, Mitte im kleinen, getauscht", 3, 1, 0.5, 1, PI, 2, 2 },
        { "konzentrisch gleich", 2, 2, 0, 1, 4 * PI, 4, 4 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Each output starts at −1, so the expected zeros in the separated case show that the
        // function writes its outputs even when it returns 0.
        double A = -1, w = -1, c = -1;
        EXPECT_EQ(SchnittflaecheKreisKreis2(f.r1, f.r2, f.d, &A, &w, &c), f.erg);
        EXPECT_NEAR(A, f.A, 1e-9);
        EXPECT_NEAR(w, f.w, 1e-9);
        EXPECT_NEAR(c, f.c, 1e-6);
        // The area-only variant must agree with the area given by the variant with three outputs.
        EXPECT_NEAR(SchnittflaecheKreisKreis(f.r1, f.r2, f.d), f.A, 1e-9);
    }
}

/* A small circle inside a large one with its centre farther out than its own
** radius slipped past the containment tests and gave no number. */
TEST_F(GeoTest, SchnittflaecheKreisKreis_kleiner_Kreis_ganz_im_grossen)
{
    // In every case d + r1 ≤ r2 (for example 8.99 + 1 = 9.99 < 10) but d > r1, so the small circle
    // lies wholly inside the large one while the large centre lies outside the small circle.
    struct Fall { const char *name; double r1, r2, d; };
    const Fall FAELLE[] = {
        { "kleiner zuerst", 1, 10, 5 },
        { "grosser zuerst", 10, 1, 5 },
        { "nahe am Rand", 1, 10, 8.99 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double A, w, c;
        EXPECT_EQ(SchnittflaecheKreisKreis2(f.r1, f.r2, f.d, &A, &w, &c), 1);
        EXPECT_NEAR(A, PI, 1e-12);
        EXPECT_NEAR(w, 2, 1e-12);
        EXPECT_NEAR(c, 2, 1e-12);
        EXPECT_NEAR(SchnittflaecheKreisKreis(f.r1, f.r2, f.d), PI, 1e-12);
    }
}

TEST_F(GeoTest, SchnittflaecheKreisKreis_stetig_am_inneren_Beruehren)
{
    /* just crossing and just inside give nearly the same area */
    double aussen = SchnittflaecheKreisKreis(1, 10, 9.0001);
    // Here d = 9.0001 is just above r2 − r1 = 9, so the crossing formula is used; it must give a
    // number within 0.01 of the inner-touch value π.
    double innen = SchnittflaecheKreisKreis(1, 10, 8.9999);
    EXPECT_FALSE(isnan(aussen));
    EXPECT_NEAR(aussen, PI, 0.01);
    EXPECT_NEAR(innen, PI, 1e-12);
}

TEST_F(GeoTest, SchnittpunktKreisGerade)
{
    struct Fall { const char *name; double lx[2], ly[2]; int erg; double px[2], py[2]; };
    // Each line passes through the two points (lx[i], ly[i]) and is tested against the unit circle
    // at the origin. A single point is expected in both slots, and a miss leaves the preset 7s
    // untouched.
    const Fall FAELLE[] = {
        { "Tangente", { -2, 2 }, { 1, 1 }, 1, { 0, 0 }, { 1, 1 } },
        { "Tangente in der Rundung", { -2, 2 }, { 0.999999, 0.999999 }, 1, { 0, 0 },
          { 0.999999, 0.999999 } },
        { "Sekante nach rechts", { -2, 2 }, { 0, 0 }, 2, { -1, 1 }, { 0, 0 } },
        { "Sekante nach links", { 2, -2 }, { 0, 0 }, 2, { 1, -1 }, { 0, 0 } },
        { "senkrechte Sekante", { 0, 0 }, { -3, 3 }, 2, { 0, 0 }, { -1, 1 } },
        { "verfehlt", { -2, 2 }, { 1.1, 1.1 }, 0, { 7, 7 }, { 7, 7 } },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double px[2] = { 7, 7 }, py[2] = { 7, 7 };
        EXPECT_EQ(SchnittpunktKreisGerade(0, 0, 1, f.lx, f.ly, px, py), f.erg);
        ErwartePunkte(2, px, py, f.px, f.py, 1e-9);
    }
}

TEST_F(GeoTest, SchnittpunktKreisStrecke_und_Endpunkte)
{
    struct Fall {
        const char *name;
        double sx[2], sy[2];
        // The value of endpunkte is passed to SchnittpunktKreisStreckeX as its switch.
        int endpunkte; /* -1: SchnittpunktKreisStrecke */
        int erg;
        double px[2], py[2];
    };
    const Fall FAELLE[] = {
        { "vom Mittelpunkt hinaus", { 0, 2 }, { 0, 0 }, -1, 1, { 1, 0 }, { 0, 0 } },
        { "ganz hindurch", { -2, 2 }, { 0, 0 }, -1, 2, { -1, 1 }, { 0, 0 } },
        { "Tangente zaehlt nicht", { -2, 2 }, { 1, 1 }, -1, 0, { 0, 0 }, { 0, 0 } },
        { "ganz innen", { -0.5, 0.5 }, { 0, 0 }, -1, 0, { 0, 0 }, { 0, 0 } },
        { "beginnt auf dem Kreis, Schalter 0", { -1, 0.5 }, { 0, 0 }, 0, 0, { 0, 0 }, { 0, 0 } },
        { "beginnt auf dem Kreis, Schalter 1", { -1, 0.5 }, { 0, 0 }, 1, 1, { -1, 0 }, { 0, 0 } },
        { "innen, Schalter 0", { -2, 0.5 }, { 0, 0 }, 0, 1, { -1, 0 }, { 0, 0 } },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double px[2] = { 7, 7 }, py[2] = { 7, 7 };
        int erg = f.endpunkte < 0 ? SchnittpunktKreisStrecke(0, 0, 1, f.sx, f.sy, px, py)
                                  : SchnittpunktKreisStreckeX(0, 0, 1, f.sx, f.sy, f.endpunkte,
                                                              px, py);
        EXPECT_EQ(erg, f.erg);
        ErwartePunkte(2, px, py, f.px, f.py, 1e-9);
    }
}

TEST_F(GeoTest, SchnittpunktKreisHalbgerade)
{
    double px[2], py[2];
    const double hx[2] = { 0, 1 }, hy[2] = { 0, 0 };
    // A half-line starting at the centre leaves the circle once, at (1, 0).
    EXPECT_EQ(SchnittpunktKreisHalbgerade(0, 0, 1, hx, hy, px, py), 1);
    EXPECT_NEAR(px[0], 1, 1e-9);
    EXPECT_NEAR(py[0], 0, 1e-9);

    const double vx[2] = { -5, -4 }, vy[2] = { 0, 0 };
    // The half-line starts at (−5, 0) and points towards the circle, so both crossings are found,
    // the nearer one first.
    EXPECT_EQ(SchnittpunktKreisHalbgerade(0, 0, 1, vx, vy, px, py), 2);
    const double ex[2] = { -1, 1 }, ey[2] = { 0, 0 };
    ErwartePunkte(2, px, py, ex, ey, 1e-9);

    const double wx[2] = { 5, 6 }, wy[2] = { 0, 0 };
    // Starting at (5, 0) and pointing away, the half-line misses the circle.
    EXPECT_EQ(SchnittpunktKreisHalbgerade(0, 0, 1, wx, wy, px, py), 0);
}

/* The far point's distance came from the largest signed coordinate, so a
** half-line far on the negative side ended long before the circle. */
TEST_F(GeoTest, SchnittpunktKreisHalbgerade_reicht_ins_Negative)
{
    double px[2], py[2];
    const double hx[2] = { -5e6, -5e6 + 1 }, hy[2] = { 0, 0 };
    // The centre is at −2e6 and the start at −5e6, so every coordinate involved is negative. The
    // looser 1e-3 tolerance allows for the size of these coordinates.
    EXPECT_EQ(SchnittpunktKreisHalbgerade(-2e6, 0, 1, hx, hy, px, py), 2);
    EXPECT_NEAR(px[0], -2e6 - 1, 1e-3);
    EXPECT_NEAR(px[1], -2e6 + 1, 1e-3);
}

TEST_F(GeoTest, PunktInKreis)
{
    struct Fall { const char *name; double x, y; int erg; };
    const Fall FAELLE[] = {
        { "auf dem Kreis in der Rundung", 1.000004, 0, 2 },
        { "innen", 0.5, 0, 1 },
        { "aussen", 2, 0, 0 },
        { "knapp aussen", 1.00001, 0, 0 },
        { "Mittelpunkt", 0, 0, 1 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PunktInKreis(0, 0, 1, f.x, f.y), f.erg);
        /* only the distance counts: centre and point may change places */
        EXPECT_EQ(PunktInKreis(f.x, f.y, 1, 0, 0), f.erg);
    }
}
