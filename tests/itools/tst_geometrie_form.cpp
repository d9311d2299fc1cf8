/* tst_geometrie_form.cpp -- building, orienting and reshaping polygons. */
#include <math.h>

#include <vector>

#include "geo_fixture.h"
#include "zamalloc.h"

// Checks the polygon-shaping functions through the GeoTest fixture: orientation, a y transform,
// building circles and rectangles, cutting at a line, scaling, offsetting and clean-ups. Most
// functions rewrite the caller's arrays in place, and ErwartePunkte compares them point by point.
// GetAllocCounter is read before and after calls that must leave no allocation behind. TeilPolygon
// hands back arrays that are released with FREEN_. Degenerate counts and collinear points are
// tested for arrays left unchanged or for defined returns.
static const double PI = GEO_TEST_PI;

/* ---- Orientation ---------------------------------------------------------------- */

TEST_F(GeoTest, MakePositivPolygon_und_MakeNegativPolygon)
{
    double x[4] = { 0, 0, 4, 4 }, y[4] = { 0, 4, 4, 0 }; /* clockwise */
    // Turning the polygon anticlockwise reverses the point order: (0,0),(0,4),(4,4),(4,0) becomes
    // (4,0),(4,4),(0,4),(0,0), compared exactly.
    MakePositivPolygon(4, x, y);
    const double ex[4] = { 4, 4, 0, 0 }, ey[4] = { 0, 4, 4, 0 };
    ErwartePunkte(4, x, y, ex, ey, 0);
    MakePositivPolygon(4, x, y); /* already anticlockwise */
    ErwartePunkte(4, x, y, ex, ey, 0);
    // The negative orientation restores the original order.
    MakeNegativPolygon(4, x, y);
    const double nx[4] = { 0, 0, 4, 4 }, ny[4] = { 0, 4, 4, 0 };
    ErwartePunkte(4, x, y, nx, ny, 0);

    double lx[3] = { 0, 1, 2 }, ly[3] = { 0, 1, 2 }; /* no area */
    // Collinear points have a signed area of zero, so neither call reorders them.
    MakePositivPolygon(3, lx, ly);
    MakeNegativPolygon(3, lx, ly);
    const double elx[3] = { 0, 1, 2 };
    ErwartePunkte(3, lx, ly, elx, elx, 0);
    // A zero count with null arrays must return without touching them.
    MakePositivPolygon(0, nullptr, nullptr);
}

TEST_F(GeoTest, PolygonYTransformation)
{
    const double x[4] = { 0, 4, 4, 0 }, y[4] = { 0, 0, 4, 4 };
    double xo[4], yo[4];
    // With 10, the square's y range 0..4 lands at 6..10: each y comes out 6 higher, the top
    // reaches 10, and the x values and point order are kept.
    PolygonYTransformation(4, x, y, 10, xo, yo);
    const double ex[4] = { 0, 4, 4, 0 }, ey[4] = { 6, 6, 10, 10 };
    ErwartePunkte(4, xo, yo, ex, ey, 0);
    EXPECT_EQ(y[2], 4); /* the input stays */
}

/* ---- Construction ------------------------------------------------------------------ */

TEST_F(GeoTest, GetPolygonKreis_hat_die_Kreisflaeche)
{
    double x[64], y[64];
    // The returned square has area PI, the circle's, so its circumradius is sqrt(PI/2), not 1. The
    // first corner lies on +x and the next on +y, going anticlockwise.
    EXPECT_EQ(GetPolygonKreis(1, 0, 0, 4, x, y), 0);
    EXPECT_NEAR(x[0], sqrt(PI / 2), 1e-12);
    EXPECT_NEAR(y[0], 0, 1e-12);
    EXPECT_NEAR(x[1], 0, 1e-12);
    EXPECT_NEAR(y[1], sqrt(PI / 2), 1e-12);
    EXPECT_NEAR(Polygon_A(4, x, y), PI, 1e-12);

    const int ECKEN[] = { 3, 7, 64 };
    for (int n : ECKEN) {
        SCOPED_TRACE(n);
        // For 3, 7 and 64 corners on radius 2 about (1,-1), the area stays 4PI and the centroid
        // stays at the centre.
        EXPECT_EQ(GetPolygonKreis(2, 1, -1, n, x, y), 0);
        EXPECT_NEAR(Polygon_A(n, x, y), 4 * PI, 1e-9);
        double xs, ys;
        Polygon_Schwerpunkt(n, x, y, &xs, &ys);
        EXPECT_NEAR(xs, 1, 1e-9);
        EXPECT_NEAR(ys, -1, 1e-9);
    }
}

/* One or two points enclose no area; the circumradius formula gave no
** number for one point and 2e8 times the radius for two. */
TEST_F(GeoTest, GetPolygonKreis_ein_oder_zwei_Punkte)
{
    double x[2] = { 7, 7 }, y[2] = { 7, 7 };
    // One or two points return 1, zero points returns 0, and the presets of 7 must survive all
    // three calls.
    EXPECT_EQ(GetPolygonKreis(1, 0, 0, 1, x, y), 1);
    EXPECT_EQ(GetPolygonKreis(1, 0, 0, 2, x, y), 1);
    EXPECT_EQ(GetPolygonKreis(1, 0, 0, 0, x, y), 0);
    EXPECT_EQ(x[0], 7);
    EXPECT_EQ(y[1], 7);
}

TEST_F(GeoTest, GetPolygonRechteck_und_GetPolygonMinMax)
{
    double x[4], y[4];
    // A rectangle 4 wide and 2 high centred on (10,20) runs anticlockwise from (8,19).
    GetPolygonRechteck(4, 2, 10, 20, x, y);
    const double ex[4] = { 8, 12, 12, 8 }, ey[4] = { 19, 19, 21, 21 };
    ErwartePunkte(4, x, y, ex, ey, 0);

    double xmin, ymin, xmax, ymax;
    EXPECT_EQ(GetPolygonMinMax(4, x, y, &xmin, &ymin, &xmax, &ymax), 0);
    EXPECT_EQ(xmin, 8);
    EXPECT_EQ(ymin, 19);
    EXPECT_EQ(xmax, 12);
    EXPECT_EQ(ymax, 21);
    // Zero points still return 0 and leave the sentinels: min at 1e100 and max at -1e100.
    EXPECT_EQ(GetPolygonMinMax(0, x, y, &xmin, &ymin, &xmax, &ymax), 0);
    EXPECT_EQ(xmin, 1e100);
    EXPECT_EQ(ymin, 1e100);
    EXPECT_EQ(xmax, -1e100);
    EXPECT_EQ(ymax, -1e100);
}

/* ---- Part left of a line ----------------------------------------------------------- */

TEST_F(GeoTest, TeilPolygon)
{
    const double x[4] = { 0, 4, 4, 0 }, y[4] = { 0, 0, 4, 4 };
    double *px = nullptr, *py = nullptr;
    int n = -1;

    const double lx[2] = { 2, 2 }, ly[2] = { -1, 5 };
    // The cut at x=2 runs upward, so the left part is 0..2 with 4 points. The same px and py go to
    // every call, n receives the count, and both arrays are freed once at the end.
    EXPECT_EQ(TeilPolygon(4, x, y, lx, ly, &n, &px, &py), 1);
    ASSERT_EQ(n, 4);
    const double ex[4] = { 0, 2, 2, 0 }, ey[4] = { 0, 0, 4, 4 };
    ErwartePunkte(4, px, py, ex, ey, 1e-12);

    /* the diagonal: a vertex on the line is listed once per edge meeting there */
    const double dx[2] = { 0, 1 }, dy[2] = { 0, 1 };
    // The diagonal runs up from (0,0): the left part is the upper triangle, with (0,0) and (4,4)
    // each listed twice, which gives 5 points.
    EXPECT_EQ(TeilPolygon(4, x, y, dx, dy, &n, &px, &py), 1);
    ASSERT_EQ(n, 5);
    const double edx[5] = { 0, 4, 4, 0, 0 }, edy[5] = { 0, 4, 4, 4, 0 };
    ErwartePunkte(5, px, py, edx, edy, 1e-12);

    /* the whole polygon lies left of a line below it */
    const double ux[2] = { 0, 1 }, uy[2] = { -1, -1 };
    // With y = -1 running rightward, the whole square lies left of it: the return is 0 and n is 4.
    EXPECT_EQ(TeilPolygon(4, x, y, ux, uy, &n, &px, &py), 0);
    EXPECT_EQ(n, 4);

    // Zero points return 0 and set n to 0.
    EXPECT_EQ(TeilPolygon(0, x, y, ux, uy, &n, &px, &py), 0);
    EXPECT_EQ(n, 0);
    FREEN_(&px);
    FREEN_(&py);
}

/* ---- Scaling and widening ------------------------------------------------------------ */

TEST_F(GeoTest, PolygonZoom_und_PolygonZoomDXDY)
{
    double x[4] = { 0, 4, 4, 0 }, y[4] = { 0, 0, 4, 4 };
    // The square 0..4 grows to -2..6 about its centre (2,2).
    EXPECT_EQ(PolygonZoom(4, x, y, 2), 0);
    const double ex[4] = { -2, 6, 6, -2 }, ey[4] = { -2, -2, 6, 6 };
    ErwartePunkte(4, x, y, ex, ey, 1e-12);

    double qx[4] = { 0, 4, 4, 0 }, qy[4] = { 0, 0, 4, 4 };
    // Shifts of 1 and 1 move each point 1 away from the centroid, in x and in y separately.
    EXPECT_EQ(PolygonZoomDXDY(4, qx, qy, 1, 1), 0);
    const double eqx[4] = { -1, 5, 5, -1 }, eqy[4] = { -1, -1, 5, 5 };
    ErwartePunkte(4, qx, qy, eqx, eqy, 1e-12);

    /* centroid (2, 2): the apex lies level with it in x and keeps its x */
    double tx[3] = { 0, 4, 2 }, ty[3] = { 0, 0, 6 };
    PolygonZoomDXDY(3, tx, ty, 1, 1);
    const double etx[3] = { -1, 5, 2 }, ety[3] = { -1, -1, 7 };
    ErwartePunkte(3, tx, ty, etx, ety, 1e-12);

    /* a negative shift draws the points in */
    double sx[4] = { 0, 4, 4, 0 }, sy[4] = { 0, 0, 4, 4 };
    // A shift of 0 in y leaves every y in place.
    PolygonZoomDXDY(4, sx, sy, -1, 0);
    const double esx[4] = { 1, 3, 3, 1 }, esy[4] = { 0, 0, 4, 4 };
    ErwartePunkte(4, sx, sy, esx, esy, 1e-12);
}

TEST_F(GeoTest, PolygonZoom_ohne_Flaeche_bleibt_endlich)
{
    // Collinear points have no area; the result still spreads about the middle point (2,0) and
    // stays finite.
    double x[3] = { 0, 2, 4 }, y[3] = { 0, 0, 0 };
    PolygonZoom(3, x, y, 2);
    const double ex[3] = { -2, 2, 6 }, ey[3] = { 0, 0, 0 };
    ErwartePunkte(3, x, y, ex, ey, 1e-12);
}

TEST_F(GeoTest, PolygonZoomDL_laengs_der_Winkelhalbierenden)
{
    // Either sign of dl moves each corner outward by 1 along its bisector, which for a right angle
    // is s = sqrt(0.5) in both x and y. The alloc counter must be the same after the call.
    const double s = sqrt(0.5);
    struct Fall { const char *name; double dl; };
    const Fall FAELLE[] = { { "positiv", 1 }, { "negativ, ebenfalls nach aussen", -1 } };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double x[4] = { 0, 4, 4, 0 }, y[4] = { 0, 0, 4, 4 };
        int vorher = GetAllocCounter();
        EXPECT_EQ(PolygonZoomDL(4, x, y, f.dl), 0);
        EXPECT_EQ(GetAllocCounter(), vorher);
        const double ex[4] = { -s, 4 + s, 4 + s, -s }, ey[4] = { -s, -s, 4 + s, 4 + s };
        ErwartePunkte(4, x, y, ex, ey, 1e-12);
    }
}

/* ---- Parallel offset ------------------------------------------------------------------ */

TEST_F(GeoTest, ParallelverschiebungGeradenzug)
{
    double ox[3] = { 0, 4, 4 }, oy[3] = { 0, 0, 4 };
    // The count -3 offsets the points as an open polyline. The ends move square to their own
    // segments, (0,0) to (0,1) and (4,4) to (3,4), and the corner (4,0) moves to the crossing
    // (3,1) of both offset lines.
    ParallelverschiebungGeradenzug(ox, oy, -3, 1);
    const double eox[3] = { 0, 3, 3 }, eoy[3] = { 1, 1, 4 };
    ErwartePunkte(3, ox, oy, eox, eoy, 1e-12);

    double qx[4] = { 0, 4, 4, 0 }, qy[4] = { 0, 0, 4, 4 };
    // The count 4 closes the square, so every corner moves to the crossing of its neighbours'
    // offsets, 1 inward.
    ParallelverschiebungGeradenzug(qx, qy, 4, 1);
    const double eqx[4] = { 1, 3, 3, 1 }, eqy[4] = { 1, 1, 3, 3 };
    ErwartePunkte(4, qx, qy, eqx, eqy, 1e-12);

    /* two points: the segment alone, open or closed */
    double sx[2] = { 0, 4 }, sy[2] = { 0, 0 };
    // -2 moves the segment to the right of its direction, to y = -2.
    ParallelverschiebungGeradenzug(sx, sy, 2, -2);
    const double esx[2] = { 0, 4 }, esy[2] = { -2, -2 };
    ErwartePunkte(2, sx, sy, esx, esy, 1e-12);

    /* one point does nothing */
    double px[1] = { 3 }, py[1] = { 3 };
    ParallelverschiebungGeradenzug(px, py, 1, 1);
    ParallelverschiebungGeradenzug(px, py, -1, 1);
    EXPECT_EQ(px[0], 3);
    EXPECT_EQ(py[0], 3);
}

/* Working copies of a fixed 100 points made every longer polyline silently
** keep its place. */
TEST_F(GeoTest, ParallelverschiebungGeradenzug_mehr_als_99_Punkte)
{
    const int N = 100;
    const double R = 10, d = 1;
    std::vector<double> x(N), y(N);
    for (int i = 0; i < N; i++) {
        x[i] = R * cos(2 * PI * i / N);
        y[i] = R * sin(2 * PI * i / N);
    }
    // N=100 goes past 99 points; the counter must come back to its previous value.
    int vorher = GetAllocCounter();
    ParallelverschiebungGeradenzug(x.data(), y.data(), N, d); /* left of anticlockwise: inward */
    EXPECT_EQ(GetAllocCounter(), vorher);
    const double r = R - d / cos(PI / N); /* the offset polygon's circumradius */
    for (int i = 0; i < N; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(x[i], r * cos(2 * PI * i / N), 1e-9);
        EXPECT_NEAR(y[i], r * sin(2 * PI * i / N), 1e-9);
    }
}

/* ---- Clean-ups ---------------------------------------------------------------------------- */

TEST_F(GeoTest, MakePolygonKonvex)
{
    double x[5] = { 0, 4, 2, 4, 0 }, y[5] = { 0, 0, 1, 4, 4 };
    // The dent at (2,1) is removed: 5 points become the square's 4, compacted in place in their
    // order.
    ASSERT_EQ(MakePolygonKonvex(5, x, y), 4);
    const double ex[4] = { 0, 4, 4, 0 }, ey[4] = { 0, 0, 4, 4 };
    ErwartePunkte(4, x, y, ex, ey, 0);

    /* the first point is the one to drop: the last keeps its true neighbour */
    double ax[5] = { 2, 4, 4, 0, 0 }, ay[5] = { 1, 0, 4, 4, 0 };
    ASSERT_EQ(MakePolygonKonvex(5, ax, ay), 4);
    const double eax[4] = { 4, 4, 0, 0 }, eay[4] = { 0, 4, 4, 0 };
    ErwartePunkte(4, ax, ay, eax, eay, 0);

    // A zero count returns 0.
    EXPECT_EQ(MakePolygonKonvex(0, x, y), 0);
}

TEST_F(GeoTest, PolygonNulllinenRed)
{
    double x[6] = { 0, 4, 4, 4, 0, 0 }, y[6] = { 0, 0, 0.000001, 4, 4, 0 };
    // (4,0) and (4,0.000001) count as one point and the later is kept; the closing (0,0) repeats
    // the first point and is dropped, which leaves 4.
    ASSERT_EQ(PolygonNulllinenRed(6, x, y), 4);
    const double ex[4] = { 0, 4, 4, 0 }, ey[4] = { 0, 0.000001, 4, 4 };
    ErwartePunkte(4, x, y, ex, ey, 0);

    /* all in one place: nothing remains, the arrays stay */
    double px[3] = { 1, 1, 1 }, py[3] = { 2, 2, 2 };
    EXPECT_EQ(PolygonNulllinenRed(3, px, py), 0);
    EXPECT_EQ(px[0], 1);
    EXPECT_EQ(PolygonNulllinenRed(0, px, py), 0);
}

TEST_F(GeoTest, PolygonUeberschneidungCheck)
{
    // closed 1 adds the edge from the last point back to the first. The bow-tie order crosses
    // itself at (2,2) whether closed or open, because its first and third edges cross; the open
    // zigzag never does.
    struct Fall { const char *name; double x[4], y[4]; int closed, erg; };
    const Fall FAELLE[] = {
        { "Quadrat", { 0, 4, 4, 0 }, { 0, 0, 4, 4 }, 1, 0 },
        { "Schleife", { 0, 4, 4, 0 }, { 0, 4, 0, 4 }, 1, 1 },
        { "offene Schleife", { 0, 4, 4, 0 }, { 0, 4, 0, 4 }, 0, 1 },
        { "offener Zickzack", { 0, 1, 2, 3 }, { 0, 1, 0, 1 }, 0, 0 },
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PolygonUeberschneidungCheck(4, f.x, f.y, f.closed), f.erg);
    }
    // A zero count with null arrays reports no crossing.
    EXPECT_EQ(PolygonUeberschneidungCheck(0, nullptr, nullptr, 1), 0);
}
