/* tst_runden.cpp -- rounding, table interpolation, digit count and the tolerant
** sorts.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "basis_test.h"
#include "runden.h"
#include "zamalloc.h"

namespace {

using Runden = BasisTest;

// Ties go upward toward plus infinity: 0.125 gives 0.13 but -0.125 gives -0.12, and 2.5 gives 3
// but -2.5 gives -2.
TEST_F(Runden, RoundXY)
{
    struct Fall {
        const char *name;
        double x;
        int n;
        double erwartet;
    };
    const Fall FAELLE[] = {
        {"tie upwards", 0.125, 2, 0.13},
        {"negative tie upwards", -0.125, 2, -0.12},
        {"half at 0 places", 2.5, 0, 3.0},
        {"negative half at 0 places", -2.5, 0, -2.0},
        {"plain", 1.234, 2, 1.23},
        {"negative", -1.236, 2, -1.24},
        /* The decimal lies just below the half in binary: extended precision
        ** rounds down where a double product would round up. */
        {"1.45 below the half", 1.45, 1, 1.4},
        {"2.675 below the half", 2.675, 2, 2.67},
        {"13 places", 0.12345678901234567, 13, 0.1234567890123},
        {"14 places through the printed form", 0.12345678901234567, 14, 0.12345678901235},
        {"zero", 0.0, 3, 0.0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(roundXY(f.x, f.n), f.erwartet);
    }
    /* Tolerant comparison: equal at 2 places. */
    EXPECT_EQ(roundXY(1.004 - 1.0, 2), 0.0);
    EXPECT_NE(roundXY(1.006 - 1.0, 2), 0.0);
}

// A base of zero or below gives 0, even for -2 squared; otherwise the result is the ordinary
// power.
TEST_F(Runden, Xpow)
{
    EXPECT_EQ(xpow(0.0, 2), 0.0);
    EXPECT_EQ(xpow(-2.0, 2), 0.0);
    EXPECT_EQ(xpow(3.0, 2), 9.0);
    EXPECT_DOUBLE_EQ(xpow(8.0, 1.0 / 3.0), 2.0);
}

/* Keys in column 0, values in column 2, a stride of 3. */
const double TAB_AUF[] = {0, -1, 0, 1, -1, 10, 2, -1, 20};
// This is TAB_AUF with its rows in reverse order.
const double TAB_AB[] = {2, -1, 20, 1, -1, 10, 0, -1, 0};

// The table has 3 rows of 3 values, with keys in column 0 and values in column 2, and the result
// is linear between neighbouring rows (1.5 gives 15). Outside the keys, extra 0 clamps to the end
// value and extra 1 extends the end segment (3 gives 30, -1 gives -10). 2.000005 gives 20 +
// 0.000005 * 10.
TEST_F(Runden, TabZInterpol)
{
    struct Fall {
        const char *name;
        const double *tab;
        double x;
        int extra;
        double erwartet;
    };
    const Fall FAELLE[] = {
        {"inside", TAB_AUF, 1.5, 0, 15},
        {"on a key", TAB_AUF, 1.0, 0, 10},
        {"above clamped", TAB_AUF, 3, 0, 20},
        {"above extrapolated", TAB_AUF, 3, 1, 30},
        {"below clamped", TAB_AUF, -1, 0, 0},
        {"below extrapolated", TAB_AUF, -1, 1, -10},
        {"inside the tolerance the last line is used", TAB_AUF, 2.000005, 0, 20.00005},
        {"descending inside", TAB_AB, 0.5, 0, 5},
        {"descending above clamped", TAB_AB, 3, 0, 20},
        {"descending below extrapolated", TAB_AB, -1, 1, -10},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(TabZInterpol(f.tab, 3, 3, f.x, 0, 2, f.extra), f.erwartet);
    }
}

// Two equal keys give no slope. The expected results are 1e100 on the key, -1e100 below it with
// extrapolation and 7 below it when clamped. When the values differ by only 1e-6, the result is 5.
TEST_F(Runden, TabZInterpolEqualKeys)
{
    const double t[] = {1, 5, 1, 7};
    EXPECT_EQ(TabZInterpol(t, 2, 2, 1, 0, 1, 0), 1e100);
    EXPECT_EQ(TabZInterpol(t, 2, 2, -1, 0, 1, 1), -1e100);
    EXPECT_EQ(TabZInterpol(t, 2, 2, -1, 0, 1, 0), 7.0);
    const double u[] = {1, 5, 1, 5.000001};
    EXPECT_EQ(TabZInterpol(u, 2, 2, 1, 0, 1, 0), 5.0);
}

// The first line holds the column keys after a corner entry, and each row starts with its row key.
// At (0.5, 15) the two rows give 15 and 115, and halfway between them is 65. Below the rows, (-1,
// 10) extrapolates to 10 - 100 = -90.
TEST_F(Runden, TabSZInterpol)
{
    /* Column keys 10, 20, 30; row keys 0, 1; values = row key * 100 + column key. */
    const double t[] = {0,  10,  20,  30,
                        0,  10,  20,  30,
                        1,  110, 120, 130};
    struct Fall {
        const char *name;
        double x, y;
        int extra;
        double erwartet;
    };
    const Fall FAELLE[] = {
        {"inside", 0.5, 15, 0, 65},
        {"second interval", 0.5, 25, 0, 75},
        {"on a column key", 1, 20, 0, 120},
        {"left of the columns clamped", 0, 5, 0, 10},
        {"right of the columns clamped", 0, 40, 0, 30},
        {"right extrapolated", 0, 40, 1, 40},
        {"below the rows extrapolated", -1, 10, 1, -90},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(TabSZInterpol(t, 2, 3, f.x, f.y, f.extra), f.erwartet);
    }
    /* Descending column keys, decided on the first two. */
    const double d[] = {0, 30, 20, 10,
                        0, 30, 20, 10,
                        1, 130, 120, 110};
    // Descending columns work as well: y = 5 clamps to the column key 10, and halfway between 10
    // and 110 is 60.
    EXPECT_DOUBLE_EQ(TabSZInterpol(d, 2, 3, 0.5, 15, 0), 65);
    EXPECT_DOUBLE_EQ(TabSZInterpol(d, 2, 3, 0.5, 5, 0), 60);
}

// 0 counts as one digit, 2147483647 as 10, and the expected value for -25 is 1.
TEST_F(Runden, ZiffernInt)
{
    const int werte[] = {0, 9, -25, 10, 99, 100, 12345, 2147483647};
    const int erwartet[] = {1, 1, 1, 2, 2, 3, 5, 10};
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE(werte[i]);
        EXPECT_EQ(ZiffernInt(werte[i]), erwartet[i]);
    }
}

// A flag of 1 picks the maximum and 0 the minimum, and the first position wins: the 7s at 1 and 2
// give 1, and the 1s at 3 and 4 give 3. n of 1 or 0 gives 0.
TEST_F(Runden, MinMaxTakesTheFirstExtreme)
{
    const double v[] = {3, 7, 7, 1, 1};
    EXPECT_EQ(MinMax(3, v, 1), 1);
    EXPECT_EQ(MinMax(5, v, 0), 3);
    EXPECT_EQ(MinMax(1, v, 1), 0);
    EXPECT_EQ(MinMax(0, v, 0), 0);
}

// idx receives positions in sorted order and v is not moved. For 3, -1, 2, 10 the ascending order
// is 1, 2, 0, 3; dindexsort sorts ascending and SortIndexInt with 0 sorts descending.
TEST_F(Runden, SortIndexAscendingAndDescending)
{
    const double v[] = {3.0, -1.0, 2.0, 10.0};
    int idx[4];
    SortIndex(4, v, idx, 1);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 2, 0, 3}));
    SortIndex(4, v, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{3, 0, 2, 1}));
    dindexsort(v, idx, 4);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 2, 0, 3}));
    const int iv[] = {5, -2, 9};
    SortIndexInt(3, iv, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{2, 0, 1}));
}

TEST_F(Runden, QsortD)
{
    double v[] = {2.5, -1.0, 7.0, 0.0};
    // Sorts in place: a flag of 1 sorts ascending and 0 descending.
    QsortD(4, v, 1);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{-1.0, 0.0, 2.5, 7.0}));
    QsortD(4, v, 0);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{7.0, 2.5, 0.0, -1.0}));
}

/* The tolerant comparison is not transitive (a ~ b ~ c, a < c); the sort
** must still end and keep every value. */
TEST_F(Runden, QsortDSurvivesNonTransitiveTolerance)
{
    std::vector<double> v;
    // Because 37 and 500 share no factor, this gives each of 0 to 499 once, in steps of 0.6e-5, so
    // all values are distinct.
    for (int i = 0; i < 500; i++)
        v.push_back(((i * 37) % 500) * 0.6e-5);
    std::vector<double> vorher = v;
    QsortD((int)v.size(), v.data(), 1);
    std::vector<double> nachher = v;
    std::sort(vorher.begin(), vorher.end());   /* exact order: only to compare */
    std::sort(nachher.begin(), nachher.end());
    // Only the kept values are compared, not their order.
    EXPECT_EQ(nachher, vorher);
}

// Values are sorted and then merged when they are equal at the given places, and the count kept is
// returned. In 1.0, 1.004, 1.008 each step of 0.004 rounds to 0, so 1 is kept, although 1.008 -
// 1.0 would round to 0.01. For 1.006 and 1.0 the step rounds to 0.01, so 2 are kept.
TEST_F(Runden, QsortDClrMeasuresFromThePredecessor)
{
    double a[] = {1.008, 1.0, 1.004};
    EXPECT_EQ(QsortDClr(3, a, 1, 2), 1);
    EXPECT_EQ(a[0], 1.0);
    double b[] = {1.006, 1.0};
    EXPECT_EQ(QsortDClr(2, b, 1, 2), 2);
    EXPECT_EQ(b[0], 1.0);
    EXPECT_EQ(b[1], 1.006);
    EXPECT_EQ(QsortDClr(0, b, 1, 2), 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
}

// s moves with k, and keys equal at 2 places are ordered by s. The 1.0s come out with s as 1 then
// 4. 2.001 and 2.0 differ by only 0.001, so their s values 3 and 9 put 2.001 first.
TEST_F(Runden, QsortD2OrdersEqualKeysBySecondValue)
{
    double k[] = {2.0, 1.0, 2.001, 1.0, 0.5};
    double s[] = {9.0, 4.0, 3.0, 1.0, 7.0};
    QsortD2(5, k, 1, s, 1, 2);
    EXPECT_EQ(std::vector<double>(k, k + 5), (std::vector<double>{0.5, 1.0, 1.0, 2.001, 2.0}));
    EXPECT_EQ(std::vector<double>(s, s + 5), (std::vector<double>{7.0, 1.0, 4.0, 3.0, 9.0}));

    double k2[] = {1.0, 3.0, 2.0};
    double s2[] = {10.0, 30.0, 20.0};
    QsortD2(3, k2, 0, s2, 0, 2);
    EXPECT_EQ(std::vector<double>(k2, k2 + 3), (std::vector<double>{3.0, 2.0, 1.0}));
    EXPECT_EQ(std::vector<double>(s2, s2 + 3), (std::vector<double>{30.0, 20.0, 10.0}));
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
    EXPECT_EQ(NALLOC, 0);
}

TEST_F(Runden, Swap)
{
    double a = 1, b = 2;
    swap(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

} // namespace
