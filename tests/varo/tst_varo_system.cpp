/* tst_varo_system.cpp -- the system drawing: extent, widening to 5 cm, rows of
** the dimension chains, water lines, passive side and degenerate systems. */
#include "varo_lauf_fixture.h"

#include <math.h>

#include <sstream>
#include <vector>

#include "oli_grafik.h"
#include "varo_system.h"

namespace {

class VaroSystem : public VaroLaufTest {
protected:
    /* The graphic records of the stream, one per line. */
    std::vector<std::string> Zeilen()
    {
        std::vector<std::string> z;
        std::istringstream in(Text());
        std::string s;
        while (std::getline(in, s)) z.push_back(s);
        return z;
    }

    /* The extent line of the graphic block: x1, x2, y1, y2 in cm. */
    std::vector<double> Ausdehnung()
    {
        std::vector<std::string> z = Zeilen();
        for (size_t i = 0; i + 4 < z.size(); i++) {
            if (z[i] == "#SHOWGRAFIC") {
                std::istringstream in(z[i + 4]);
                std::vector<double> e(4);
                in >> e[0] >> e[1] >> e[2] >> e[3];
                return e;
            }
        }
        return {};
    }

    /* Paper y (cm) of every horizontal line record " 1  x1 y x2 y". */
    std::vector<double> WaagerechteLinien()
    {
        std::vector<double> y;
        for (const std::string &s : Zeilen()) {
            if (s.rfind(" 1 ", 0) != 0) continue;
            std::istringstream in(s.substr(3));
            double x1, y1, x2, y2;
            if ((in >> x1 >> y1 >> x2 >> y2) && fabs(y1 - y2) < 1e-9) y.push_back(y1);
        }
        return y;
    }

    static bool Enthaelt(const std::vector<double> &v, double w)
    {
        for (double d : v)
            if (fabs(d - w) < 1e-6) return true;
        return false;
    }
};

}  // namespace

TEST_F(VaroSystem, SchmalesSystemWirdAuf5cmVerbreitert)
{
    /* A 3 m wall without loads at 1:50: -0.6 .. 0.75 m is 2.7 cm, widened by
    ** 1.15 m, a third to the left and two thirds to the right. */
    Laden();
    EXPECT_DOUBLE_EQ(_OliSystemAnsicht(f, 3), 5.0 + 1.2);
    std::vector<double> a = Ausdehnung();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NEAR(a[0], 2.0 * (-0.6 - 1.15 / 3.0), 1e-5);          /* no left margin */
    EXPECT_NEAR(a[1], 2.0 * (0.75 + 2.3 / 3.0 + 0.6), 1e-5);     /* right margin 1.2 cm */
    EXPECT_NEAR(a[2], 2.0 * (3.0 + 0.25), 1e-5);                 /* bottom margin 0.5 cm */
    EXPECT_NEAR(a[3], 2.0 * (0.0 - 0.3), 1e-5);                  /* top margin 0.6 cm */
}

TEST_F(VaroSystem, Ausdehnung)
{
    struct Fall {
        const char *name;
        int art, oberflaeche;
        double neigung;
        double xMin, xMax, zMin, zMax;
    };
    /* wall and layers from 1 to 5 m, water behind at 0.5 m */
    static const Fall FAELLE[] = {
        {"aktiv eben", VARO_ART_AKTIV, 0, 0.0, -0.8, 1.0, 0.5, 5.0},
        {"aktiv Boeschung 45 Grad", VARO_ART_AKTIV, 1, 0.0, -0.8, 1.0, 0.0, 5.0},
        {"aktiv Bermen", VARO_ART_AKTIV, 2, 0.0, -0.8, 0.8 + 3.0 + 1.5, -0.25, 5.0},
        {"passiv", VARO_ART_PASSIV, 0, 0.0, -1.0, 0.8, 0.5, 5.0},
        {"aktiv Wand geneigt", VARO_ART_AKTIV, 0, 45.0, -0.8, 6.0, 0.5, 5.0},
        {"passiv Wand geneigt", VARO_ART_PASSIV, 0, 45.0, -6.0, 0.8, 0.5, 5.0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        Destroy_VARO(&v);
        _Init_VARO(&v);
        v.param.art = c.art;
        v.system.zWandkopf = 1.0;
        v.system.zSchicht = 1.0;
        v.system.hoehe = 4.0;
        v.system.grundwasser = 1;
        v.system.zWasserHinten = 0.5;
        v.system.beta = 45.0;
        v.system.wandneigung = c.neigung;
        if (c.oberflaeche == 2) {
            Berme(1.0, 2.0, 1.0);
            Berme(0.5, 1.0, 0.25);
        }
        v.system.oberflaeche = c.oberflaeche;
        Laden();
        double xMin = 0, xMax = 0, zMin = 0, zMax = 0;
        _GetMinMaxSysKoord(&xMin, &xMax, &zMin, &zMax);
        EXPECT_NEAR(xMin, c.xMin, 1e-12);
        EXPECT_NEAR(xMax, c.xMax, 1e-12);
        EXPECT_NEAR(zMin, c.zMin, 1e-12);
        EXPECT_NEAR(zMax, c.zMax, 1e-12);
    }
}

TEST_F(VaroSystem, LastenReichenDieAusdehnung)
{
    /* A strip load out to 6 m on a level surface and a line load given at
    ** 1.5 m above the wall head widen the drawing and raise its top. */
    VARO_LASTBILD *s = Last(VARO_LASTTYP_STREIFEN, 10.0);
    s->a = 2.0;
    s->laenge = 4.0;
    VARO_LASTBILD *l = Last(VARO_LASTTYP_LINIE, 10.0);
    l->a = 1.0;
    l->aufOberflaeche = 0;
    l->z = -1.5;
    Laden();
    double xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    _GetMinMaxSysKoord(&xMin, &xMax, &zMin, &zMax);
    EXPECT_DOUBLE_EQ(xMax, 6.0);
    EXPECT_DOUBLE_EQ(zMin, -1.5 - 0.3);
}

TEST_F(VaroSystem, ZeilenDerMassketten)
{
    /* Two strip loads take the rows 0 and 1, the area load none; with a
    ** broken ground line the berms take row 0 and the loads 1 and 2. */
    struct Fall {
        const char *name;
        bool bermen;
    };
    static const Fall FAELLE[] = {{"eben", false}, {"Bermen", true}};
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        Destroy_VARO(&v);
        _Init_VARO(&v);
        NeuerStrom();
        if (c.bermen) Berme(0.5, 0.5, 0.0);
        for (int i = 0; i < 2; i++) {
            VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 10.0);
            b->a = 0.5 + i;
            b->laenge = 0.5;
        }
        Last(VARO_LASTTYP_FLAECHE, 5.0);
        Laden();
        _OliSystemAnsicht(f, 3);   /* 1:50, m = 2 */
        double m = 2.0, s = 0.35;
        double zMin = -0.3;        /* loads on the surface at 0, less H/10 */
        double rOben = (c.bermen ? 1.6 : 0.6) / m + s * 3;
        double z0 = zMin - rOben + s;
        int erste = c.bermen ? 1 : 0;
        std::vector<double> y = WaagerechteLinien();
        EXPECT_TRUE(Enthaelt(y, (z0 + erste * s) * m));
        EXPECT_TRUE(Enthaelt(y, (z0 + (erste + 1) * s) * m));
        EXPECT_FALSE(Enthaelt(y, (z0 + (erste + 2) * s) * m));
        if (c.bermen) {
            EXPECT_TRUE(Enthaelt(y, z0 * m));   /* the berm's chains */
        }
    }
}

TEST_F(VaroSystem, NurWasserHintenGibtEineWasserlinie)
{
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 1.0;
    Laden();
    _OliSystemAnsicht(f, 3);
    std::string t = Text();
    EXPECT_EQ(Anzahl(t, " 38 2 0.1 0.1 0\n"), 1);
    /* from the wall face to xMax at 1 m depth */
    EXPECT_TRUE(Enthaelt(WaagerechteLinien(), 2.0));

    /* Both levels above the foot: two lines. */
    NeuerStrom();
    SYS.zWasserVorn = 2.0;
    _OliSystemAnsicht(f, 3);
    EXPECT_EQ(Anzahl(Text(), " 38 2 0.1 0.1 0\n"), 2);
}

TEST_F(VaroSystem, PassivLiegtDerBodenVorDerWand)
{
    v.param.art = VARO_ART_PASSIV;
    Last(VARO_LASTTYP_FLAECHE, 10.0);
    Laden();
    _OliSystemAnsicht(f, 3);
    std::string t = Text();
    /* The first filled polygon is the layer: all its x at or left of the wall. */
    size_t pos = t.find("\n 18 4 ");
    ASSERT_NE(pos, std::string::npos);
    std::istringstream in(t.substr(pos + 7));
    for (int i = 0; i < 4; i++) {
        double x, z;
        in >> x >> z;
        EXPECT_LE(x, 1e-9);
    }
}

TEST_F(VaroSystem, EntarteteSystemeOhneNaN)
{
    struct Fall {
        const char *name;
        double hoehe;
        int schichten;
        int lasten;
        double p;
    };
    static const Fall FAELLE[] = {
        {"alle Lastordinaten 0", 3.0, 1, 1, 0.0},
        {"keine Schicht", 3.0, 0, 1, 10.0},
        {"Wandhoehe 0 ohne Lasten", 0.0, 1, 0, 10.0},
        {"Wandhoehe 0 mit Lasten", 0.0, 1, 1, 10.0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        Destroy_VARO(&v);
        _Init_VARO(&v);
        NeuerStrom();
        v.system.hoehe = c.hoehe;
        if (c.schichten == 0) {
            FREEN_(&v.system.schicht);
            v.system.anzSchicht = 0;
        }
        if (c.lasten) {
            VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, c.p);
            b->laenge = 1.0;
            Last(VARO_LASTTYP_LINIE, c.p);
        }
        Laden();
        double w = _OliSystemAnsicht(f, 3);
        EXPECT_TRUE(std::isfinite(w));
        std::string t = Text();
        EXPECT_EQ(t.find("nan"), std::string::npos);
        EXPECT_EQ(t.find("inf"), std::string::npos);
        EXPECT_NE(t.find(" -1\n"), std::string::npos);
    }
}

TEST_F(VaroSystem, OhneSchichtBekommtDerBodenblockMuster_1)
{
    FREEN_(&v.system.schicht);
    v.system.anzSchicht = 0;
    Laden();
    OliSetFarbStatus(1);
    _OliSystemAnsicht(f, 3);
    std::string t = Text();
    /* colour branch of the ground block: the last layer's pattern, -1 */
    size_t pos = t.find("61\n");
    ASSERT_NE(pos, std::string::npos);
    EXPECT_NE(t.find(" 20  -1\n", pos), std::string::npos) << t.substr(pos, 80);
}

TEST_F(VaroSystem, UngueltigerMassstabZeichnetNichts)
{
    Laden();
    EXPECT_DOUBLE_EQ(_OliSystemAnsicht(f, -1), 0.0);
    EXPECT_DOUBLE_EQ(_OliSystemAnsicht(f, 18), 0.0);
    EXPECT_EQ(Text(), "");
}
