/* tst_geometrie_werte.cpp -- section values of polygons and the equivalent
** rectangle. */
#include <math.h>

#include "geo_fixture.h"

static const double PI = GEO_TEST_PI;

TEST_F(GeoTest, Querschnittswerte_Quadrat_beide_Umlaufrichtungen)
{
    // vz is the sign the moments take: +1 when the vertices run anticlockwise, −1 when they run
    // clockwise.
    struct Fall { const char *name; double u[4], v[4]; double vz; };
    const Fall FAELLE[] = {
        { "gegen den Uhrzeigersinn", { 0, 2, 2, 0 }, { 0, 0, 2, 2 }, 1 },
        { "im Uhrzeigersinn", { 0, 0, 2, 2 }, { 0, 2, 2, 0 }, -1 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double us, vs;
        EXPECT_EQ(Polygon_Schwerpunkt(4, f.u, f.v, &us, &vs), 0);
        EXPECT_NEAR(us, 1, 1e-12);
        EXPECT_NEAR(vs, 1, 1e-12);
        double s[2];
        Polygon_SchwerpunktXY(s, 4, f.u, f.v);
        EXPECT_NEAR(s[0], 1, 1e-12);
        EXPECT_NEAR(s[1], 1, 1e-12);
        // Area and perimeter are positive in both orientations, while every moment below changes
        // sign with the orientation.
        EXPECT_NEAR(Polygon_A(4, f.u, f.v), 4, 1e-12);
        EXPECT_NEAR(Polygon_U(4, f.u, f.v), 8, 1e-12);
        // The moments are taken about the axes through the origin. For the 2 × 2 square, Sy = A·vs
        // = 4·1, Iy = b·h³/3 = 2·8/3, and Iyz = (2²/2)·(2²/2) = 4.
        EXPECT_NEAR(Polygon_Sy(4, f.u, f.v), f.vz * 4, 1e-12);
        EXPECT_NEAR(Polygon_Sz(4, f.u, f.v), f.vz * 4, 1e-12);
        EXPECT_NEAR(Polygon_Iy(4, f.u, f.v), f.vz * 16.0 / 3, 1e-12);
        EXPECT_NEAR(Polygon_Iz(4, f.u, f.v), f.vz * 16.0 / 3, 1e-12);
        EXPECT_NEAR(Polygon_Iyz(4, f.u, f.v), f.vz * 4, 1e-12);
    }
}

TEST_F(GeoTest, Querschnittswerte_Rechteck_und_Dreieck)
{
    /* 3 x 1 at u 1..4, v 0..1: the moments tell u from v */
    const double u[4] = { 1, 4, 4, 1 }, v[4] = { 0, 0, 1, 1 };
    // Sy pairs with v and Sz pairs with u, which is why the 3 × 1 rectangle gives different values
    // for the two.
    EXPECT_NEAR(Polygon_Sy(4, u, v), 3 * 0.5, 1e-12);          /* A * vs */
    EXPECT_NEAR(Polygon_Sz(4, u, v), 3 * 2.5, 1e-12);          /* A * us */
    EXPECT_NEAR(Polygon_Iy(4, u, v), 3.0 / 3, 1e-12);          /* b h^3 / 3 */
    EXPECT_NEAR(Polygon_Iz(4, u, v), (64.0 - 1) / 3, 1e-12);   /* h (4^3 - 1^3) / 3 */
    // Iyz is ∫u·v dA = ((4² − 1²)/2)·(1²/2) = 3.75, which equals A·us·vs for this rectangle.
    EXPECT_NEAR(Polygon_Iyz(4, u, v), 3 * 2.5 * 0.5, 1e-12);

    const double tu[3] = { 0, 3, 0 }, tv[3] = { 0, 0, 3 };
    double us, vs;
    EXPECT_EQ(Polygon_Schwerpunkt(3, tu, tv, &us, &vs), 0);
    EXPECT_NEAR(us, 1, 1e-12);
    EXPECT_NEAR(vs, 1, 1e-12);
    EXPECT_NEAR(Polygon_A(3, tu, tv), 4.5, 1e-12);
}

/* Without area there is no centroid; the division by the doubled area gave
** no number, which reached the callers' points and labels. */
TEST_F(GeoTest, Polygon_Schwerpunkt_ohne_Flaeche)
{
    // The outputs start at 7, so the expected zeros show that they are written for an empty
    // polygon.
    double us = 7, vs = 7;
    EXPECT_EQ(Polygon_Schwerpunkt(0, nullptr, nullptr, &us, &vs), 1);
    EXPECT_EQ(us, 0);
    EXPECT_EQ(vs, 0);
    EXPECT_EQ(Polygon_A(0, nullptr, nullptr), 0);
    EXPECT_EQ(Polygon_U(0, nullptr, nullptr), 0);
    EXPECT_EQ(Polygon_Iyz(0, nullptr, nullptr), 0);

    const double u[3] = { 0, 1, 2 }, v[3] = { 0, 1, 2 }; /* on one line */
    // Collinear points give return value 1 with the centroid (1, 1), which is the mean of the
    // three points.
    EXPECT_EQ(Polygon_Schwerpunkt(3, u, v, &us, &vs), 1);
    EXPECT_NEAR(us, 1, 1e-12);
    EXPECT_NEAR(vs, 1, 1e-12);

    const double pu[1] = { 5 }, pv[1] = { -2 };
    EXPECT_EQ(Polygon_Schwerpunkt(1, pu, pv, &us, &vs), 1);
    EXPECT_EQ(us, 5);
    EXPECT_EQ(vs, -2);
}

/* The 4 x 1 rectangle centred on (3, 2), turned anticlockwise by w. */
static void _GedrehtesRechteck(double w, double *u, double *v)
{
    const double ru[4] = { -2, 2, 2, -2 }, rv[4] = { -0.5, -0.5, 0.5, 0.5 };
    for (int i = 0; i < 4; i++) {
        // This turns the rectangle's corners anticlockwise by w about the centre (3, 2).
        u[i] = 3 + ru[i] * cos(w) - rv[i] * sin(w);
        v[i] = 2 + ru[i] * sin(w) + rv[i] * cos(w);
    }
}

TEST_F(GeoTest, Polygon_ErsatzRechteck_gedrehtes_Rechteck)
{
    struct Fall { const char *name; double w, phi, b, h; };
    // phi is the turn that brings the principal axes onto u and v. The 30° rectangle is turned
    // back by −30°, leaving its long side along u (b 4). The 60° rectangle is turned on by +30°,
    // making it upright (b 1, h 4). In both cases the smaller turn is chosen.
    const Fall FAELLE[] = {
        { "30 Grad", PI / 6, -PI / 6, 4, 1 },
        { "60 Grad", PI / 3, PI / 6, 1, 4 },
        { "ungedreht", 0, 0, 4, 1 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double u[4], v[4], b, h, phi;
        _GedrehtesRechteck(f.w, u, v);
        EXPECT_EQ(Polygon_ErsatzRechteck(4, u, v, &b, &h, &phi), 0);
        EXPECT_NEAR(phi, f.phi, 1e-12);
        EXPECT_NEAR(b, f.b, 1e-12);
        EXPECT_NEAR(h, f.h, 1e-12);
        /* the caller's polygon is left centred on the origin */
        double eu[4], ev[4];
        _GedrehtesRechteck(f.w, eu, ev);
        for (int i = 0; i < 4; i++) {
            // Removing the centre (3, 2) from the expected corners reflects that the function
            // moves the caller's points so the centroid sits at the origin.
            eu[i] -= 3;
            ev[i] -= 2;
        }
        ErwartePunkte(4, u, v, eu, ev, 1e-12);
    }
}

/* Equal principal moments made the angle 0 / 0 and all three outputs no number. */
TEST_F(GeoTest, Polygon_ErsatzRechteck_Quadrat)
{
    struct Fall { const char *name; double w; };
    const Fall FAELLE[] = { { "achsparallel", 0 }, { "um 30 Grad gedreht", PI / 6 } };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // A 2 × 2 square has equal principal moments, so every turn is principal. The function
        // must then report phi as exactly 0, whatever the square's rotation.
        const double qu[4] = { -1, 1, 1, -1 }, qv[4] = { -1, -1, 1, 1 };
        double u[4], v[4], b, h, phi;
        for (int i = 0; i < 4; i++) {
            u[i] = 5 + qu[i] * cos(f.w) - qv[i] * sin(f.w);
            v[i] = 5 + qu[i] * sin(f.w) + qv[i] * cos(f.w);
        }
        EXPECT_EQ(Polygon_ErsatzRechteck(4, u, v, &b, &h, &phi), 0);
        EXPECT_EQ(phi, 0);
        EXPECT_NEAR(b, 2, 1e-12);
        EXPECT_NEAR(h, 2, 1e-12);
    }
}

TEST_F(GeoTest, Polygon_ErsatzRechteck_ohne_Flaeche)
{
    double b = 7, h = 7, phi = 7;
    // Without area, the return value is 1 and all three outputs are set to 0.
    EXPECT_EQ(Polygon_ErsatzRechteck(0, nullptr, nullptr, &b, &h, &phi), 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(phi, 0);

    double u[3] = { 0, 1, 2 }, v[3] = { 0, 1, 2 };
    EXPECT_EQ(Polygon_ErsatzRechteck(3, u, v, &b, &h, &phi), 1);
    EXPECT_EQ(b, 0);
    // When there is no area, the caller's points are not moved to the centroid.
    EXPECT_EQ(u[2], 2); /* left where it was */
    EXPECT_EQ(v[2], 2);
}
