/* tst_geometrie_polygon.cpp -- polygon crossings, point in polygon, inside
** length and common area. */
#include <math.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "geo_fixture.h"
#include "zamalloc.h"

/* The square of side 4 at the origin, anticlockwise. */
static const double QX[4] = { 0, 4, 4, 0 }, QY[4] = { 0, 0, 4, 4 };

/* ---- Point in polygon ------------------------------------------------------- */

TEST_F(GeoTest, PunktInPolygon_Quadrat)
{
    struct Fall { const char *name; double x, y; int erg; };
    const Fall FAELLE[] = {
        { "innen, erster Strahl", 2, 1, 1 },
        { "innen, Strahl durch die Ecke dahinter", 2, 2, 1 },
        { "aussen, Strahl durch eine Ecke", 5, 2, 0 },
        { "auf der rechten Kante", 4, 2, 2 },
        { "auf der Ecke", 0, 0, 2 },
        { "auf der oberen Kante", 1, 4, 2 },
        { "aussen links", -1, 2, 0 },
        { "aussen darueber", 2, 9, 0 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PunktInPolygon(4, QX, QY, f.x, f.y), f.erg);
    }
    EXPECT_EQ(PunktInPolygon(0, QX, QY, 2, 2), 0);
}

TEST_F(GeoTest, PunktInPolygon_nicht_konvex)
{
    /* a U open to the top: the notch 2..4 x 2..6 lies outside */
    const double ux[8] = { 0, 6, 6, 4, 4, 2, 2, 0 }, uy[8] = { 0, 0, 6, 6, 2, 2, 6, 6 };
    struct Fall { const char *name; double x, y; int erg; };
    const Fall FAELLE[] = {
        { "im linken Schenkel", 1, 5, 1 },
        { "im rechten Schenkel", 5, 5, 1 },
        { "in der Kerbe", 3, 5, 0 },
        { "im Boden", 3, 1, 1 },
        { "auf dem Kerbengrund", 3, 2, 2 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PunktInPolygon(8, ux, uy, f.x, f.y), f.erg);
    }
}

/* The restart rule kept the ray vertical when the point lay under the far
** point: doubling Fy never moved the ray off the vertex (1, 0) of the unit
** square, and the test never ended. Each case runs in a child process that
** an alarm ends, so a hang fails instead of stalling the suite. */
TEST_F(GeoTest, PunktInPolygon_senkrechter_Strahl_endet)
{
    struct Fall { const char *name; double x, y; int erg; };
    const Fall FAELLE[] = {
        { "auf der rechten Kante", 1, 0.5, 2 },
        { "ueber der Ecke", 1, 5, 0 },
        { "unter der Ecke", 1, -3, 0 },
        { "auf der Ecke oben rechts", 1, 1, 2 },
    };
    const double ex[4] = { 0, 1, 1, 0 }, ey[4] = { 0, 0, 1, 1 };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EXIT(
            {
                alarm(10);
                exit(PunktInPolygon(4, ex, ey, f.x, f.y));
            },
            ::testing::ExitedWithCode(f.erg), "");
    }
}

/* Vertices placed exactly on every ray the restarts try: (4, 4) and (-1, -1)
** on the first, then (4 / 2^k, 4) on the k-th, whose slope is 2^k. With more
** such vertices than restarts are allowed the half-open rule decides. */
static void _Strahlenfalle(int nFalle, std::vector<double> &x, std::vector<double> &y)
{
    x = { -1, 4, 4 };
    y = { -1, -1, 4 };
    double xk = 4;
    for (int k = 1; k <= nFalle; k++) {
        xk /= 2;
        x.push_back(xk);
        y.push_back(4);
    }
    x.push_back(-1);
    y.push_back(4);
}

TEST_F(GeoTest, PunktInPolygon_viele_Ecken_auf_den_Strahlen)
{
    const int FALLEN[] = { 3, 40 };
    for (int nFalle : FALLEN) {
        SCOPED_TRACE(nFalle);
        std::vector<double> x, y;
        _Strahlenfalle(nFalle, x, y);
        int n = (int)x.size();
        EXPECT_EXIT(
            {
                alarm(10);
                exit(PunktInPolygon(n, x.data(), y.data(), 0, 0) * 10
                     + PunktInPolygon(n, x.data(), y.data(), 0, 4) * 3
                     + PunktInPolygon(n, x.data(), y.data(), 5, 0));
            },
            ::testing::ExitedWithCode(1 * 10 + 2 * 3 + 0), "");
    }
}

/* ---- Polygon and line, segment, circle, polygon --------------------------------- */

TEST_F(GeoTest, SchnittpunktPolygonGerade_Ecke_nur_einmal)
{
    const double lx[2] = { -1, 5 }, ly[2] = { 5, -1 };
    double *px = nullptr, *py = nullptr;
    ASSERT_EQ(SchnittpunktPolygonGerade(4, QX, QY, 1, lx, ly, &px, &py), 2);
    const double ex[2] = { 4, 0 }, ey[2] = { 0, 4 };
    ErwartePunkte(2, px, py, ex, ey);

    double fx[10], fy[10];
    ASSERT_EQ(SchnittpunktPolygonGerade10(4, QX, QY, 1, lx, ly, fx, fy), 2);
    ErwartePunkte(2, fx, fy, ex, ey);

    /* a line on an edge: the parallel edge gives nothing, its neighbours the ends */
    const double kx[2] = { -3, 9 }, ky[2] = { 0, 0 };
    EXPECT_EQ(SchnittpunktPolygonGerade(4, QX, QY, 1, kx, ky, &px, &py), 2);
    const double ekx[2] = { 4, 0 }, eky[2] = { 0, 0 };
    ErwartePunkte(2, px, py, ekx, eky);

    /* missing the polygon releases the result arrays */
    const double mx[2] = { -3, 9 }, my[2] = { 7, 7 };
    EXPECT_EQ(SchnittpunktPolygonGerade(4, QX, QY, 1, mx, my, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(py, nullptr);
}

TEST_F(GeoTest, SchnittpunktPolygonStrecke_auf_einer_Kante)
{
    double *px = nullptr, *py = nullptr;
    ASSERT_EQ(SchnittpunktPolygonStrecke(4, QX, QY, 1, 4, -1, 4, 5, &px, &py), 2);
    const double ex[2] = { 4, 4 }, ey[2] = { 0, 4 };
    ErwartePunkte(2, px, py, ex, ey);

    double fx[10], fy[10];
    EXPECT_EQ(SchnittpunktPolygonStrecke10(4, QX, QY, 1, 4, -1, 4, 5, fx, fy), 2);
    ErwartePunkte(2, fx, fy, ex, ey);

    /* a crossing at point 0 comes from the first and the closing edge: listed once */
    EXPECT_EQ(SchnittpunktPolygonStrecke(4, QX, QY, 1, -1, -1, 1, 1, &px, &py), 1);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(py[0], 0);
    FREEN_(&px);
    FREEN_(&py);

    /* the open polyline has no closing edge */
    EXPECT_EQ(SchnittpunktPolygonStrecke(4, QX, QY, 0, -1, 2, 5, 2, &px, &py), 1);
    EXPECT_EQ(px[0], 4);
    FREEN_(&px);
    FREEN_(&py);
}

TEST_F(GeoTest, SchnittpunktPolygonKreis)
{
    const double x[3] = { -2, 2, 2 }, y[3] = { 0, 0, 2 };
    double *px = nullptr, *py = nullptr;
    ASSERT_EQ(SchnittpunktPolygonKreis(3, x, y, 0, 0, 1, &px, &py), 2);
    const double ex[2] = { -1, 1 }, ey[2] = { 0, 0 };
    ErwartePunkte(2, px, py, ex, ey);

    /* one point: no edge, and the arrays handed in are released */
    EXPECT_EQ(SchnittpunktPolygonKreis(1, x, y, 0, 0, 1, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(py, nullptr);
}

TEST_F(GeoTest, Schnittpunkte10_begrenzen_die_Anzahl)
{
    /* a zigzag across the x axis: 12 edges, each crossing the axis once */
    double x[13], y[13];
    for (int i = 0; i < 13; i++) {
        x[i] = i;
        y[i] = i % 2 ? 1 : -1;
    }
    const double lx[2] = { 0, 1 }, ly[2] = { 0, 0 };
    double px[12], py[12];
    EXPECT_EQ(SchnittpunktPolygonGerade10(13, x, y, 0, lx, ly, px, py), 10);
    EXPECT_EQ(SchnittpunktPolygonStrecke10(13, x, y, 0, -1, 0, 20, 0, px, py), 10);

    double *gx = nullptr, *gy = nullptr;
    EXPECT_EQ(SchnittpunktPolygonGerade(13, x, y, 0, lx, ly, &gx, &gy), 12);
    FREEN_(&gx);
    FREEN_(&gy);

}

TEST_F(GeoTest, SchnittpunktPolygonKreis10_schreibt_bis_zu_11)
{
    /* from the centre out (one crossing), then back and forth through the
    ** unit circle (two per edge): 1, 3, 5, 7, 9, 11 -- the sixth edge ends it */
    const double x[9] = { 0, 2, -2, 2, -2, 2, -2, 2, -2 };
    const double y[9] = { 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8 };
    double kx[11], ky[11];
    EXPECT_EQ(SchnittpunktPolygonKreis10(9, x, y, 0, 0, 1, kx, ky), 11);
    double *gx = nullptr, *gy = nullptr;
    EXPECT_EQ(SchnittpunktPolygonKreis(9, x, y, 0, 0, 1, &gx, &gy), 15);
    ErwartePunkte(11, gx, gy, kx, ky, 0);
    FREEN_(&gx);
    FREEN_(&gy);
}

TEST_F(GeoTest, SchnittpunktPolygonPolygon)
{
    /* the square against the same square moved by (2, 2) */
    const double x2[4] = { 2, 6, 6, 2 }, y2[4] = { 2, 2, 6, 6 };
    double *px = nullptr, *py = nullptr;
    ASSERT_EQ(SchnittpunktPolygonPolygon(4, QX, QY, 1, 4, x2, y2, 1, &px, &py), 2);
    const double ex[2] = { 4, 2 }, ey[2] = { 2, 4 };
    ErwartePunkte(2, px, py, ex, ey);

    /* apart: nothing, arrays released */
    const double x3[4] = { 10, 14, 14, 10 };
    EXPECT_EQ(SchnittpunktPolygonPolygon(4, QX, QY, 1, 4, x3, QY, 1, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
}

/* ---- Inside length and common area --------------------------------------------------- */

TEST_F(GeoTest, LaengePolygon1inPolygon2)
{
    const double ix[4] = { 1, 3, 3, 1 }, iy[4] = { 1, 1, 3, 3 };
    EXPECT_NEAR(LaengePolygon1inPolygon2(4, ix, iy, 4, QX, QY), 8, 1e-9);
    const double vx[4] = { 2, 6, 6, 2 }, vy[4] = { 2, 2, 6, 6 };
    EXPECT_NEAR(LaengePolygon1inPolygon2(4, vx, vy, 4, QX, QY), 4, 1e-9);
    const double ax[4] = { 10, 14, 14, 10 };
    EXPECT_EQ(LaengePolygon1inPolygon2(4, ax, QY, 4, QX, QY), 0);
    EXPECT_EQ(LaengePolygon1inPolygon2(0, ax, QY, 4, QX, QY), 0);
}

/* An edge along the second polygon's boundary has a crossing at each end,
** and the alternating rule took the piece between for outside: the square
** measured 0 inside itself. */
TEST_F(GeoTest, LaengePolygon1inPolygon2_Kante_auf_dem_Rand)
{
    EXPECT_NEAR(LaengePolygon1inPolygon2(4, QX, QY, 4, QX, QY), 16, 1e-9);
    /* the neighbour to the right shares the edge x = 4 */
    const double nx[4] = { 4, 8, 8, 4 };
    EXPECT_NEAR(LaengePolygon1inPolygon2(4, nx, QY, 4, QX, QY), 4, 1e-9);
    /* a diagonal through the vertex (4, 4) enters and leaves there */
    const double dx[3] = { 2, 6, 6 }, dy[3] = { 2, 6, 2 };
    EXPECT_NEAR(LaengePolygon1inPolygon2(3, dx, dy, 4, QX, QY), sqrt(8.0) + 2, 1e-9);
}

/* The crossings of an edge came in the second polygon's edge order; with a
** U whose edges start at its left arm they ran 0, 6, 5, 2 along the edge,
** and the alternating pieces summed to 9 instead of 3 per edge. */
TEST_F(GeoTest, LaengePolygon1inPolygon2_nicht_konvex)
{
    const double ux[8] = { 0, 0, 6, 6, 5, 5, 2, 2 }, uy[8] = { 6, 0, 0, 6, 6, 2, 2, 6 };
    const double rx[4] = { -1, 7, 7, -1 }, ry[4] = { 4, 4, 5, 5 };
    /* arms 0..2 and 5..6 wide, cut twice (y = 4 and y = 5) */
    EXPECT_NEAR(LaengePolygon1inPolygon2(4, rx, ry, 8, ux, uy), 6, 1e-9);
    /* the vertical edges lie outside; the rectangle's inside parts alone */
    const double sx[4] = { 1, 5.5, 5.5, 1 }, sy[4] = { 4, 4, 5, 5 };
    EXPECT_NEAR(LaengePolygon1inPolygon2(4, sx, sy, 8, ux, uy), 1 + 0.5 + 0.5 + 1 + 1 + 1, 1e-9);
}

TEST_F(GeoTest, LaengePolygon1inPolygon2_gibt_Arbeitsfelder_frei)
{
    int vorher = GetAllocCounter();
    const double vx[4] = { 2, 6, 6, 2 }, vy[4] = { 2, 2, 6, 6 };
    LaengePolygon1inPolygon2(4, vx, vy, 4, QX, QY);
    EXPECT_EQ(GetAllocCounter(), vorher);
}

TEST_F(GeoTest, SchnittflaechePolygonPolygon2)
{
    double A, b, h;
    EXPECT_EQ(SchnittflaechePolygonPolygon2(4, QX, QY, 4, QX, QY, &A, &b, &h), 1);
    EXPECT_NEAR(A, 16, 1e-9);
    EXPECT_NEAR(b, 3.96, 1e-9);
    EXPECT_NEAR(h, 3.96, 1e-9);
    EXPECT_NEAR(SchnittflaechePolygonPolygon(4, QX, QY, 4, QX, QY), 16, 1e-9);

    const double x2[4] = { 10, 14, 14, 10 };
    EXPECT_EQ(SchnittflaechePolygonPolygon2(4, QX, QY, 4, x2, QY, &A, &b, &h), 0);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(b, -2e100);
    EXPECT_EQ(h, -2e100);
    EXPECT_EQ(SchnittflaechePolygonPolygon(4, QX, QY, 4, x2, QY), 0);

    /* a quarter overlap: the raster estimate of 4 */
    const double x3[4] = { 2, 6, 6, 2 }, y3[4] = { 2, 2, 6, 6 };
    EXPECT_NEAR(SchnittflaechePolygonPolygon(4, QX, QY, 4, x3, y3), 4, 0.2);

    /* all points in one place: no raster */
    const double px[1] = { 1 }, py[1] = { 1 };
    EXPECT_EQ(SchnittflaechePolygonPolygon2(1, px, py, 1, px, py, &A, &b, &h), 0);
    EXPECT_EQ(b, -2e100);
}
