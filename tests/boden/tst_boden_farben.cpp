/* tst_boden_farben.cpp -- colours and fill patterns of soil layers. */
#include <gtest/gtest.h>

#include "boden_farben.h"
#include "boden_fixture.h"
#include "rivivizave.h"

namespace {

using BodenFarben = BodenTest;

/* The print list's packed colour: blue * 65536 + green * 256 + red. */
int gepackt(int r, int g, int b)
{
    return b * 65536 + g * 256 + r;
}

struct FarbFall {
    double phi;
    double c;
    int oli[3];     /* print colour */
    int screen[3];  /* screen colour, -1 where the case does not say */
    int muster;     /* fill style with the neighbour check off */
};

const FarbFall FAELLE[] = {
    {30.0, 0.0, {255, 255, 0}, {255, 255, 170}, 2},
    {32.5, 0.0, {255, 211, 0}, {255, 240, 170}, 4},      /* 32.5 is not above 33.0 */
    {37.5, 0.0, {233, 188, 105}, {-1, -1, -1}, 7},
    {20.0, 0.0, {255, 255, 0}, {255, 255, 170}, 2},      /* below the first key */
    {50.0, 0.0, {128, 128, 128}, {140, 140, 140}, 25},   /* above the last key */
    {34.4, 0.0, {255, 177, 0}, {-1, -1, -1}, 5},         /* the table's 34.4 */
    {34.404, 0.0, {255, 177, 0}, {-1, -1, -1}, 5},       /* equal to 34.4 at two decimals */
    {34.5, 0.0, {255, 175, 0}, {-1, -1, -1}, 6},
    {30.0, 10.0, {128, 128, 0}, {230, 230, 0}, 26},      /* any cohesion up to 67.6: key 1 */
    {40.0, 0.005, {128, 128, 0}, {230, 230, 0}, 26},     /* the smallest cohesion that counts */
    {30.0, 67.6, {128, 128, 0}, {230, 230, 0}, 26},
    {30.0, 100.0, {161, 129, 72}, {-1, -1, -1}, 29},     /* key 5.2632 */
    {30.0, 174.0, {238, 130, 238}, {244, 181, 244}, 31}, /* key 15 */
    {30.0, 250.0, {165, 62, 42}, {213, 120, 80}, 53},
    {30.0, 400.0, {165, 62, 42}, {213, 120, 80}, 53},
    {32.5, 0.004, {255, 211, 0}, {255, 240, 170}, 4},    /* counts as no cohesion */
};

TEST_F(BodenFarben, ColoursAndPatternsOfTheTable)
{
    for (const FarbFall &f : FAELLE) {
        SCOPED_TRACE(testing::Message() << "phi " << f.phi << ", c " << f.c);
        EXPECT_EQ(Boden_Farbindex_Oli(f.phi, 0.0, f.c), gepackt(f.oli[0], f.oli[1], f.oli[2]));
        if (f.screen[0] >= 0) {
            EXPECT_EQ(Boden_Farbindex_Screen(f.phi, 0.0, f.c),
                      Nearest_RGB_Color(f.screen[0], f.screen[1], f.screen[2]));
        }
        EXPECT_EQ(Boden_Musterindex_Oli(f.phi, 0.0, f.c), f.muster);
    }
}

/* A lower bound for the cohesion key makes even a soil without cohesion
** cohesive; the drawings pass 0, which changes nothing. */
TEST_F(BodenFarben, LowerBoundOfTheCohesionKey)
{
    EXPECT_EQ(Boden_Farbindex_Oli(30.0, 15.0, 0.0), gepackt(238, 130, 238));
    EXPECT_EQ(Boden_Musterindex_Oli(30.0, 15.0, 0.0), 31);
    EXPECT_EQ(Boden_Musterindex_Oli(30.0, 0.0, 0.0), 2);
}

TEST_F(BodenFarben, NeighbouringLayersGetDifferentPatterns)
{
    const double aPhi[] = {30.0, 30.0, 30.0, 41.5, 41.5, 35.0};
    const int aMuster[] = {2, 3, 2, 25, 25, 6};
    Boden_Musterindex_SetPrevCheck(1);
    for (int i = 0; i < 6; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Boden_Musterindex_Oli(aPhi[i], 0.0, 0.0), aMuster[i]);
    }
}

/* The check compares table indices, whichever table they came from. */
TEST_F(BodenFarben, CheckComparesIndicesAcrossTables)
{
    Boden_Musterindex_SetPrevCheck(1);
    EXPECT_EQ(Boden_Musterindex_Oli(34.4, 0.0, 0.0), 5);    /* non-cohesive index 3 */
    EXPECT_EQ(Boden_Musterindex_Oli(30.0, 0.0, 130.0), 31); /* cohesive index 3 raised to 4 */
    EXPECT_EQ(PREV_MUSTERINDEX, 4);
}

/* Switching the check does not forget the previous layer: the first layer of
** a drawing is compared with the last one hatched before. */
TEST_F(BodenFarben, PreviousIndexSurvivesSwitching)
{
    EXPECT_EQ(PREV_MUSTERINDEX, -1);
    EXPECT_EQ(Boden_Musterindex_Oli(30.0, 0.0, 0.0), 2);
    EXPECT_EQ(Boden_Musterindex_Oli(30.0, 0.0, 0.0), 2);   /* check off */
    EXPECT_EQ(PREV_MUSTERINDEX, 0);
    Boden_Musterindex_SetPrevCheck(1);
    EXPECT_EQ(PREV_MUSTERINDEX, 0);
    EXPECT_EQ(Boden_Musterindex_Oli(30.0, 0.0, 0.0), 3);
    Boden_Musterindex_SetPrevCheck(0);
    EXPECT_EQ(Boden_Musterindex_Oli(30.0, 0.0, 0.0), 2);
}

TEST_F(BodenFarben, ResetForgetsThePreviousLayer)
{
    Boden_Musterindex_SetPrevCheck(1);
    Boden_Musterindex_Oli(30.0, 0.0, 0.0);
    BODEN_Reset_State();
    EXPECT_EQ(PREV_MUSTERINDEX, -1);
    EXPECT_EQ(PREV_MUSTERINDEX_CHECK, 0);
}

} // namespace
