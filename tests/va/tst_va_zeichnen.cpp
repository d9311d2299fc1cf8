/* tst_va_zeichnen.cpp -- sketches in model coordinates: the pixel mapping,
** the line flag, circles, arcs, filled discs, filled polygons and dimension
** lines.
*/
#include <gtest/gtest.h>

#include <cmath>

#include "rivivizave_skript.h"
#include "va_fixture.h"
#include "va_zeichnen.h"
#include "zamalloc.h"

namespace {

using VaZeichnen = VaTest;

TEST_F(VaZeichnen, ModelPointsToPixels)
{
    // One case: the transform parameters, a model point and the pixel it must land on.
    struct Fall {
        const char *name;
        double dx, dy, alpha, m;
        double x, y;
        int px, py;
    };
    // Pixels are m times the model point less the offset, rounded half away from zero. So 7.5
    // gives 8 and -3.5 gives -4. At scale 2, 5 * 2 - 10 = 0 and 5 * 2 - 20 = -10.
    const Fall FAELLE[] = {
        {"Anfangstransformation", 0, 0, 0, 1, 3.4, 7.5, 3, 8},
        {"halb weg von null", 0, 0, 0, 1, -3.5, 0, -4, 0},
        {"Massstab und Versatz", 10, 20, 0, 2, 5, 5, 0, -10},
        /* the model direction x points up on the screen */
        {"alpha pi/2", 0, 0, M_PI / 2, 1, 10, 0, 0, -10},
        {"alpha pi/2, y", 0, 0, M_PI / 2, 1, 0, 10, 10, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Clear_Scrollable_View_Area(area);
        VA_TransformParamSet(f.dx, f.dy, f.alpha, f.m);
        // The line's start point is the transformed model point.
        VA_Linie(f.x, f.y, 0, 0);
        auto el = SvaElemente(area);
        ASSERT_EQ(el.size(), 1u);
        EXPECT_EQ(el[0]->x1, f.px);
        EXPECT_EQ(el[0]->y1, f.py);
        /* and back */
        double x = f.x, y = f.y;
        // VA_TransformR undoes VA_Transform to within 1e-9.
        VA_Transform(&x, &y);
        VA_TransformR(&x, &y);
        EXPECT_NEAR(x, f.x, 1e-9);
        EXPECT_NEAR(y, f.y, 1e-9);
    }
    VA_TransformParamSet(0, 0, 0, 4);
    EXPECT_DOUBLE_EQ(VA_Mastab(), 4);
    // Length 5 at scale 4 gives 20 pixels.
    EXPECT_DOUBLE_EQ(VA_DotLenGet(0, 0, 3, 4), 20);
}

TEST_F(VaZeichnen, LineFlagSuppressesOutlinesOnly)
{
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    // 0 suppresses outlines: lines, rectangles, circles, arcs and polygons add nothing.
    VA_LinieDSet(0);
    VA_Linie(0, 0, 10, 10);
    VA_Rechteck(0, 0, 10, 10);
    VA_Kreis(50, 50, 10);
    VA_KreisAbschnitt(50, 50, 10, 0, 1);
    VA_Poly(3, xs, ys);
    EXPECT_TRUE(SvaElemente(area).empty());
    VA_RechteckFill(0, 0, 10, 10);
    // Filled rectangles and dimension lines still draw: one rectangle and three lines.
    VA_Masslinie(2, 0, 0, 100, 0, 10);
    EXPECT_EQ(Typ(SCVIEW_RECTANGLE).size(), 1u);
    EXPECT_EQ(Typ(SCVIEW_LINE).size(), 3u);
    VA_LinieDSet(1);
    VA_Poly(3, xs, ys);
    // A polygon with 0 points adds no line.
    VA_Poly(0, xs, ys);
    EXPECT_EQ(Typ(SCVIEW_LINE).size(), 6u);
}

TEST_F(VaZeichnen, CirclesAndArcs)
{
    VA_Kreis(100, 100, 50);
    auto l = Typ(SCVIEW_LINE);
    // 72 segments of 5 degrees, starting at (x + r, y).
    ASSERT_EQ(l.size(), 72u);
    EXPECT_EQ(l[0]->x1, 150);
    EXPECT_EQ(l[0]->y1, 100);
    EXPECT_EQ(l[71]->x2, 150);   /* back to the first point */
    EXPECT_EQ(l[71]->y2, 100);
    Clear_Scrollable_View_Area(area);
    /* 0 to pi/2 joins the points at 0, 5 ... 85 degrees */
    VA_KreisAbschnitt(0, 0, 100, 0, M_PI / 2);
    l = Typ(SCVIEW_LINE);
    // The end angle pi/2 is not reached: the last segment ends at 85 degrees.
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[16]->x2, (int)lround(100 * cos(85 * M_PI / 180)));
    EXPECT_EQ(l[16]->y2, (int)lround(100 * sin(85 * M_PI / 180)));
    Clear_Scrollable_View_Area(area);
    // Equal start and end angles add nothing.
    VA_KreisAbschnitt(0, 0, 100, 1, 1);
    VA_KreisAbschnitt(0, 0, 100, 0, 2 * M_PI + 0.01);   /* a full turn closes */
    l = Typ(SCVIEW_LINE);
    ASSERT_EQ(l.size(), 72u);
    EXPECT_EQ(l[71]->x2, 100);
    EXPECT_EQ(l[71]->y2, 0);
}

TEST_F(VaZeichnen, FilledDiscStepsByRadius)
{
    struct Fall {
        double r;
        size_t rechtecke;   /* angles 0 .. pi/2 - 2 steps */
    };
    // Below radius 10 the disc takes 15 rectangles, from 10 to 99 it takes 31, and from 100 it
    // takes 63.
    const Fall FAELLE[] = {{5, 15}, {9.9, 15}, {10, 31}, {99, 31}, {100, 63}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.r);
        Clear_Scrollable_View_Area(area);
        VA_Bgc(10);
        VA_KreisFill(200, 100, f.r);
        auto r = Typ(SCVIEW_RECTANGLE);
        ASSERT_EQ(r.size(), f.rechtecke);
        /* the first one is the vertical diameter */
        EXPECT_EQ(r[0]->x1, 200);
        EXPECT_EQ(r[0]->x2, 200);
        EXPECT_EQ(r[0]->colour, 10);
    }
}

/* The draw callback of the area's draw-function element k. */
static void zeichneFunktion(const SCVIEW_ELEMENT *e, int x1, int y1)
{
    // x2 and y2 of a draw-function element hold its extent, added to the position.
    e->draw(x1, y1, x1 + e->x2, y1 + e->y2, e->user);
}

TEST_F(VaZeichnen, TwoFilledPolygonsKeepTheirOwnPointsAndColours)
{
    // Clearing the screen makes the untouched point (5, 5) the background reference.
    ZAMScreenClear();
    int vorher = NALLOC;
    const double ax[4] = {10, 40, 40, 10}, ay[4] = {10, 10, 40, 40};
    const double bx[3] = {60, 100, 60}, by[3] = {10, 10, 50};
    VA_Bgc(9);
    VA_PolyFill(4, ax, ay);
    VA_Bgc(12);
    VA_PolyFill(3, bx, by);
    // A polygon with 0 points adds no element.
    VA_PolyFill(0, bx, by);
    auto f = Typ(SCVIEW_DRAWFUNC);
    ASSERT_EQ(f.size(), 2u);
    // Each element keeps its own point data.
    EXPECT_NE(f[0]->user, f[1]->user);
    for (const SCVIEW_ELEMENT *e : f)
        zeichneFunktion(e, 300, 400);
    EXPECT_EQ(ZAMScreenColor(300 + 25, 400 + 25), 9);
    EXPECT_EQ(ZAMScreenColor(300 + 65, 400 + 15), 12);
    EXPECT_EQ(ZAMScreenColor(300 + 95, 400 + 45), ZAMScreenColor(5, 5));   /* outside */
    /* Drawing again elsewhere leaves the stored points as they were. */
    zeichneFunktion(f[0], 500, 400);
    EXPECT_EQ(ZAMScreenColor(500 + 25, 400 + 25), 9);
    /* The points go with the area's elements. */
    Clear_Scrollable_View_Area(area);
    EXPECT_EQ(NALLOC, vorher);
}

TEST_F(VaZeichnen, FilledPolygonWithoutAreaKeepsNothing)
{
    int vorher = NALLOC;
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    Free_Scrollable_View_Area(area);
    VA_PolyFill(3, x, y);
    // With no area, the points are not kept.
    EXPECT_EQ(NALLOC, vorher);
}

TEST_F(VaZeichnen, DimensionLines)
{
    struct Linie {
        int x1, y1, x2, y2;
    };
    struct Fall {
        const char *name;
        int mode;
        double m;
        double x1, y1, x2, y2, offset;
        Linie l[3];   /* dimension line, first and second extension line */
    };
    // Mode 2 lays the dimension line through the points, 5 pixels past each end. The extension
    // lines run from 5 pixels behind the line to offset pixels across it, here 10, 45 to 10, 70.
    // Reversing the points also turns the side. Mode 3 at scale 2 takes both coordinates as
    // pixels.
    const Fall FAELLE[] = {
        {"waagrecht", 2, 1, 10, 50, 110, 50, 20, {{5, 50, 115, 50}, {10, 45, 10, 70}, {110, 45, 110, 70}}},
        {"rueckwaerts", 2, 1, 110, 50, 10, 50, 20, {{115, 50, 5, 50}, {110, 55, 110, 30}, {10, 55, 10, 30}}},
        /* 45 degrees: along (1, 1), across (-1, 1); 5 px = 3.54 along each axis */
        {"schraeg", 2, 1, 0, 0, 100, 100, 20, {{-4, -4, 104, 104}, {4, -4, -14, 14}, {104, 96, 86, 114}}},
        /* x in pixels at scale 2: 20 px = 10 model units; y in model units */
        {"Modus 1", 1, 2, 20, 10, 60, 10, 10, {{15, 20, 65, 20}, {20, 15, 20, 30}, {60, 15, 60, 30}}},
        {"Modus 3", 3, 2, 20, 40, 60, 40, 10, {{15, 40, 65, 40}, {20, 35, 20, 50}, {60, 35, 60, 50}}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Clear_Scrollable_View_Area(area);
        VA_TransformParamSet(0, 0, 0, f.m);
        VA_Masslinie(f.mode, f.x1, f.y1, f.x2, f.y2, f.offset);
        auto l = Typ(SCVIEW_LINE);
        ASSERT_EQ(l.size(), 3u);
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(l[(size_t)i]->x1, f.l[i].x1);
            EXPECT_EQ(l[(size_t)i]->y1, f.l[i].y1);
            EXPECT_EQ(l[(size_t)i]->x2, f.l[i].x2);
            EXPECT_EQ(l[(size_t)i]->y2, f.l[i].y2);
        }
    }
}

} // namespace
