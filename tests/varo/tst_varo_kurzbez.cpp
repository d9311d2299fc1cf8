/* tst_varo_kurzbez.cpp -- short labels of the load components. */
#include "varo_lauf_fixture.h"

#include "varo_kurzbez.h"

using VaroKurzbez = VaroLaufTest;

TEST_F(VaroKurzbez, NummerJeLasttyp)
{
    Last(VARO_LASTTYP_STREIFEN, 1.0);
    Last(VARO_LASTTYP_FLAECHE, 1.0);
    Last(VARO_LASTTYP_STREIFEN, 1.0);
    Last(VARO_LASTTYP_LINIE, 1.0);
    struct Fall {
        int i;
        const char *erwartet;
    };
    static const Fall FAELLE[] = {{0, "G"}, {1, "W"}, {2, "S1"}, {3, "F1"}, {4, "S2"}, {5, "L1"}};
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.i);
        EXPECT_STREQ(LfKurzBez(c.i, &v.last), c.erwartet);
    }
}

TEST_F(VaroKurzbez, AusserhalbBleibtDerVorigeText)
{
    EXPECT_STREQ(LfKurzBez(-1, &v.last), "?");   /* the start value */
    Last(VARO_LASTTYP_BLOCK, 1.0);
    EXPECT_STREQ(LfKurzBez(2, &v.last), "B1");
    EXPECT_STREQ(LfKurzBez(3, &v.last), "B1");   /* beyond the list */
    EXPECT_STREQ(LfKurzBez(-5, &v.last), "B1");
    v.last.lastbild[0].typ = 9;
    EXPECT_STREQ(LfKurzBez(2, &v.last), "?");    /* unknown type */

    /* The twin reads the run's working copy. */
    Laden();
    L.lastbild[0].typ = VARO_LASTTYP_LINIE;
    EXPECT_STREQ(_LfKurzBez_lokal(2), "L1");
}
