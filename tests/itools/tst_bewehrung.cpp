/* tst_bewehrung.cpp -- reinforcing-bar helpers against hand-computed areas
** and the mended edge cases (the bar-area sheet: tests/va/tst_bewehrung_blatt.cpp).
*/
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "basis_test.h"
#include "bewehrung.h"

namespace {

class Bewehrung : public BasisTest {};

/* Area of n bars of d metres rounded to 6 decimals, computed here. */
double stabA(int n, double d)
{
    // For example, 4 bars of 0.012 give 4*pi/4*0.000144 = 0.000452389, which rounds to 0.000452.
    return std::round(n * M_PI / 4.0 * d * d * 1e6) / 1e6;
}

// The result is the largest table diameter strictly below d: 0.028 gives 0.025, not itself.
// Anything above the largest entry gives 0.032. The value 0.006 and below, zero and negatives give
// -1.
TEST_F(Bewehrung, MaxDiameterBelow)
{
    const struct {
        double d, erwartet;
    } FAELLE[] = {{0.030, 0.028}, {0.028, 0.025}, {0.1, 0.032}, {0.033, 0.032},
                  {0.006, -1},    {0.0061, 0.006}, {0.0, -1},   {-0.01, -1}};
    for (const auto &f : FAELLE)
        EXPECT_DOUBLE_EQ(KonMaxDs(f.d), f.erwartet) << f.d;
}

TEST_F(Bewehrung, CountsAndSpacings)
{
    /* one 20 mm bar: 0.000314159 m2 */
    EXPECT_EQ(KonNGew(0.000314, 0.020), 1);
    // 0.000315 exceeds one bar's 0.000314159, so two bars are needed.
    EXPECT_EQ(KonNGew(0.000315, 0.020), 2);
    EXPECT_EQ(KonNGewBuegel(0.000315, 0.020, -2), 1);
    // Two legs of one 20 mm stirrup give about 0.000628, just short of 0.000629, so two are
    // needed. With zero legs the count is 0.
    EXPECT_EQ(KonNGewBuegel(0.000629, 0.020, 2), 2);
    EXPECT_EQ(KonNGewBuegel(0.000315, 0.020, 0), 0); /* no legs: no count */

    /* 12 mm: 1.130973e-4 m2; per metre 0.000565 gives 20.02 cm */
    EXPECT_NEAR(KonSGew(0.000565, 0.012), 0.20, 1e-12);
    // The area is chosen so the exact spacing is 0.206. Spacings come down to the next multiple of
    // 0.005, so 0.20016 gives 0.20 and 0.206 gives 0.205.
    EXPECT_NEAR(KonSGew(1.130973e-4 / 0.206, 0.012), 0.205, 1e-12);
    // A vanishing area gives spacing 0 rather than a huge value.
    EXPECT_EQ(KonSGew(1e-9, 0.012), 0.0);

    // A length of 1.0 over spacing 0.5 is two spaces and three bars. A length of 0.2 gives the
    // minimum of 2.
    EXPECT_EQ(KonNMins(1.0, 0.5), 3);
    EXPECT_EQ(KonNMins(0.2, 0.5), 2);
    EXPECT_EQ(KonNMins(1.0, 0.0), 2); /* no spacing: the minimum, not an overflow */
    EXPECT_EQ(KonNMins2(1.0, 0.05, 0.1, 0.02), 7);
    EXPECT_EQ(KonNMins2(0.2, 0.05, 0.1, 0.02), 0);

    // Counts too small for a line or circle spacing give 1e100. Three bars on 2.0 are spaced 2.0 /
    // 2 = 1.0, and four bars on a circle of radius 1 are sqrt(2) apart.
    EXPECT_EQ(KonKreisA(0, 1.0), 1e100);
    EXPECT_EQ(KonLinieA(1, 2.0), 1e100);
    EXPECT_DOUBLE_EQ(KonLinieA(3, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(KonKreisA(4, 1.0), std::sqrt(2.0));
    EXPECT_EQ(KonKreisN(0.5, 1.0), 12);
    EXPECT_DOUBLE_EQ(KonAchsabstand(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(KonAchsabstand(0.03, 0.01, 2, 0.02), 0.06);
}

// Zero or negative spacing or radius, NaN, and a spacing of 3 beyond the diameter 2 all give 0.
TEST_F(Bewehrung, KreisNGivesZeroOutsideItsDomain)
{
    const struct {
        double s, r;
    } FAELLE[] = {{0, 1}, {-1, 1}, {1, 0}, {1, -1}, {3, 1}, {NAN, 1}};
    for (const auto &f : FAELLE)
        EXPECT_EQ(KonKreisN(f.s, f.r), 0) << f.s << " " << f.r;
}

TEST_F(Bewehrung, AreasRoundedToSixDecimals)
{
    EXPECT_DOUBLE_EQ(KonAsVorh(4, 0.012), 0.000452);
    EXPECT_DOUBLE_EQ(KonAsVorh(2, 0.016), 0.000402);
    // The bundle area (two bundles of two 20 mm bars) is compared with the unrounded four-bar area
    // within 1e-15. A negative bundle size gives 0.
    EXPECT_NEAR(KonAsVorhBuendel(2, 2, 0.020), 4 * M_PI / 4 * 0.0004, 1e-15);
    EXPECT_EQ(KonAsVorhBuendel(2, -3, 0.020), 0.0);
    // 1.130973e-4 / 0.2 = 5.654867e-4, which rounds to 0.000565. Zero spacing gives 0.
    EXPECT_DOUBLE_EQ(KonAsFVorh(0.2, 0.012), 0.000565);
    EXPECT_EQ(KonAsFVorh(0.0, 0.012), 0.0);

    // The result is a diameter index. 0.000453 is just past what four bars of index 3 give, so it
    // moves one index up. With the multiplier 2, twice the area fits index 3 again, and an area no
    // entry covers gives -1.
    EXPECT_EQ(KonDsGew(0.000452, 4, 1), 3);
    EXPECT_EQ(KonDsGew(0.000453, 4, 1), 4);
    EXPECT_EQ(KonDsGew(0.000904, 4, 2), 3);
    EXPECT_EQ(KonDsGew(1.0, 4, 1), -1);
}

/* The plain search over counts and diameters, run here for comparison. */
int naiveNDs(double A, int first, int i1, int i2, int m, int *n, int *i)
{
    // Counts up from first and tries the indices i1..i2 at each count, so the smallest count wins,
    // then the smallest index. It ends only for cases some count covers, which the cases below
    // keep.
    for (int k = first;; k++)
        for (int j = i1; j <= i2; j++)
            if (A <= m * stabA(k, DSTABSTAHL[j])) {
                *n = k;
                *i = j;
                return k;
            }
}

TEST_F(Bewehrung, NDsGewAgreesWithThePlainSearch)
{
    const struct {
        double A;
        int first, i1, i2, m;
    } FAELLE[] = {{0.001, 1, 3, 5, 1}, {0.000452, 1, 0, 9, 1}, {0.0025, 2, 0, 3, 2},
                  {0.0, 3, 2, 2, 1},   {0.05, 1, 9, 9, 1},     {0.0003, 1, 4, 4, 3}};
    for (const auto &f : FAELLE) {
        // The -5 presets show whether the function wrote its outputs.
        int n = -5, i = -5, rn = -5, ri = -5;
        int r = KonNDsGew(f.A, f.first, f.i1, f.i2, f.m, &n, &i);
        naiveNDs(f.A, f.first, f.i1, f.i2, f.m, &rn, &ri);
        EXPECT_EQ(r, rn) << f.A;
        EXPECT_EQ(n, rn) << f.A;
        EXPECT_EQ(i, ri) << f.A;
    }
}

TEST_F(Bewehrung, NDsGewRefusesWhatWouldNeverEnd)
{
    const struct {
        const char *name;
        double A;
        int i1, i2, m;
    } FAELLE[] = {{"i1 > i2", 0.001, 5, 3, 1},     {"index below 0", 0.001, -1, 3, 1},
                  {"index above 9", 0.001, 3, 10, 1}, {"m < 1", 0.001, 0, 9, 0},
                  {"A not finite", INFINITY, 0, 9, 1}, {"A NaN", NAN, 0, 9, 1},
                  {"count beyond int", 1e12, 0, 0, 1}};
    for (const auto &f : FAELLE) {
        // The presets 77 and 88 must survive a refusal. The last case would need more bars than an
        // int holds.
        int n = 77, i = 88;
        EXPECT_EQ(KonNDsGew(f.A, 1, f.i1, f.i2, f.m, &n, &i), -1) << f.name;
        EXPECT_EQ(n, 77) << f.name;
        EXPECT_EQ(i, 88) << f.name;
    }
}

} // namespace
