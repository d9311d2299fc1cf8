/* tst_boden_mittel.cpp -- the thickness-weighted mean over a depth interval. */
#include "boden_fixture.h"
#include "boden_mittel.h"

// The fixture adds nothing beyond BodenTest.
class BodenMittel : public BodenTest {};

TEST_F(BodenMittel, WorkedCases) {
    const double d2[] = {3, 2.5}, v2[] = {18, 20};
    const double d1[] = {3}, v1[] = {10};
    struct Fall {
        const char *name;
        double L, z0;
        int n;
        const double *d, *v;
        double erwartet;
    };
    // The divisor is always L, not the thickness the layers cover. With d2, L 4 gives (3·18 +
    // 1·20)/4 = 18.5, and L 10 gives (3·18 + 2.5·20)/10 = 10.4. A start at 2 gives (1·18 + 1·20)/2
    // = 19.
    const Fall FAELLE[] = {
        {"inside the profile", 4, 0, 2, d2, v2, 18.5},
        {"part below the profile adds nothing", 10, 0, 2, d2, v2, 10.4},
        {"start above depth 0 counts with the first layer", 2, -1, 1, d1, v1, 10},
        {"point on a boundary belongs to the upper layer", 0, 3, 2, d2, v2, 18},
        {"point in the second layer", 0, 3.1, 2, d2, v2, 20},
        {"point below the last layer takes the last layer", 0, 9, 2, d2, v2, 20},
        {"interval ending at depth 0", 1, -1, 1, d1, v1, 0},
        {"interval wholly above depth 0", 1, -3, 1, d1, v1, 0},
        {"no layers", 4, 0, 0, d2, v2, 0},
        {"interval starting inside a layer", 2, 2, 2, d2, v2, 19},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(GewogenesMittel(f.L, f.z0, f.n, f.d, f.v), f.erwartet, 1e-12);
    }
}
