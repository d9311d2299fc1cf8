/* geo_fixture.h -- fixture and point comparisons shared by the geometry tests. */
#ifndef GEO_FIXTURE_H
#define GEO_FIXTURE_H

#include <gtest/gtest.h>

#include "geometrie.h"
#include "itools_global.h"

#define GEO_TEST_PI 3.141592653589793

class GeoTest : public ::testing::Test {
protected:
    void SetUp() override { ITOOLS_Reset_State(); }
};

/* The first n points of (x, y) equal the expected ones within tol. */
inline void ErwartePunkte(int n, const double *x, const double *y, const double *ex,
                          const double *ey, double tol = 1e-9)
{
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(::testing::Message() << "Punkt " << i);
        EXPECT_NEAR(x[i], ex[i], tol);
        EXPECT_NEAR(y[i], ey[i], tol);
    }
}

#endif
