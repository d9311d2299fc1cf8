/* tst_varo_rechnung.cpp -- the engine driver: what each slot holds after a
** run, the shares of increased pressure, redistribution, water, loads,
** combinations and the labels. */
#include "varo_lauf_fixture.h"

#include <math.h>

#include "erdd_resultante.h"
#include "varo_erddr.h"
#include "varo_ergebnis.h"
#include "varo_treiber.h"

namespace {

// Each helper reads the left-side arrays for passive pressure and the right-side arrays for every
// other type, so a test always sees the side the driver filled.
class VaroRechnung : public VaroLaufTest {
protected:
    /* Loads v and runs the driver as the calculation run does. */
    int Rechne()
    {
        Laden();
        _Set_ERDDR_PROFIL();
        _Set_ERDDR_WAND();
        _InitDiagramme();
        // The order matters: loading fills the globals, profile and wall are derived from them,
        // and the diagrams are initialised before the calculation; the returned status is 0 on
        // success and 1 for an unknown type.
        return _InterfaceErddruckCalc();
    }

    /* The side in use of slot i. */
    const ERDDR_RES *Liste(int i) { return P.art == VARO_ART_PASSIV ? ED[i].res_l : ED[i].res_r; }
    int Anzahl(int i) { return P.art == VARO_ART_PASSIV ? ED[i].n_l : ED[i].n_r; }
    const char *Index(int i) { return P.art == VARO_ART_PASSIV ? ED[i].index_l : ED[i].index_r; }
    const char *Titel(int i) { return P.art == VARO_ART_PASSIV ? ED[i].text_l : ED[i].text_r; }

    /* Horizontal force of slot i. */
    double Eh(int i) { return Erdd_ResEh(Anzahl(i), Liste(i)); }

    /* Horizontal ordinate at the foot of slot i. */
    double EhFuss(int i)
    {
        int n = Anzahl(i);
        // An empty slot gives 0.0 instead of reading index -1.
        return n > 0 ? Liste(i)[n - 1].eh_bottom : 0.0;
    }
};

}  // namespace

// Yielding 2 mixes half the active and half the at-rest ordinates, so G1F and G0F are each half of
// their full diagram and G is their sum; the resultant R carries nothing else here and equals G.
TEST_F(VaroRechnung, ErhoehterErddruckMischtAktivUndRuhe)
{
    v.param.nachgiebigkeit = 2;
    ASSERT_EQ(Rechne(), 0);
    ASSERT_GT(Anzahl(IEDG1), 0);
    ASSERT_GT(Anzahl(IEDG0), 0);
    double g1 = EhFuss(IEDG1), g0 = EhFuss(IEDG0);
    // At the foot the at-rest ordinate must exceed the active one, or the mix would not lie
    // between them.
    EXPECT_GT(g0, g1);
    EXPECT_NEAR(EhFuss(IEDG1F), 0.5 * g1, 1e-9);
    EXPECT_NEAR(EhFuss(IEDG0F), 0.5 * g0, 1e-9);
    EXPECT_NEAR(EhFuss(IEDG), 0.5 * g1 + 0.5 * g0, 1e-6);
    EXPECT_STREQ(Index(IEDG1F), "agh,50%%");
    EXPECT_STREQ(Index(IEDG0F), "0gh,50%%");
    EXPECT_STREQ(Titel(IEDG1F), "horiz. Erddruck (Anteil aktiver Erddruck)");
    EXPECT_DOUBLE_EQ(EP.share, 0.5);   /* restored after the two parts */
    EXPECT_NEAR(Eh(IEDR), Eh(IEDG), 1e-6);
}

TEST_F(VaroRechnung, BenutzeranteilNullRechnetDenRuhedruck)
{
    /* Only a file can hold a share of 0: the at-rest pressure is computed
    ** instead of failing. */
    v.param.nachgiebigkeit = 4;
    v.param.anteilAktiv = 0.004;
    ASSERT_EQ(Rechne(), 0);
    ASSERT_GE(IEDG0, 0);
    EXPECT_EQ(Anzahl(IEDG1), 0);
    // The active slot stays empty, so G is only the at-rest part scaled by 1 - 0.004 = 0.996.
    EXPECT_NEAR(EhFuss(IEDG), (1 - 0.004) * EhFuss(IEDG0), 1e-6);
    EXPECT_GT(EhFuss(IEDG), 0);
}

TEST_F(VaroRechnung, UnbekannteArtScheitert)
{
    v.param.art = 3;
    // Stdout is captured before the run, because the message is printed during it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Rechne(), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(">>> ID nicht gueltig !!"), std::string::npos);
}

TEST_F(VaroRechnung, UmlagerungDesErdwiderstandes)
{
    struct Fall {
        const char *name;
        int bewegung;
        double anteil;
    };
    static const Fall FAELLE[] = {{"Drehung um den Fuss: Faktor der Eingabe", 0, 0.4},
                                  {"Drehung um den Kopf: drei Viertel", 2, 0.75}};
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.param.art = VARO_ART_PASSIV;
        v.param.umlagerungPassiv = 1;
        v.param.wandbewegungPassiv = c.bewegung;
        v.param.faktorEpgh = 0.4;
        ASSERT_EQ(Rechne(), 0);
        ASSERT_GE(IEDUM, 0);
        EXPECT_NEAR(Eh(IEDUM), c.anteil * Eh(IEDG), 1e-3 * Eh(IEDG));
        EXPECT_NEAR(Eh(IEDR), Eh(IEDUM), 1e-6);
        EXPECT_EQ(ED[IEDG].n_r, 0);   /* passive pressure uses the left side */
        EXPECT_STREQ(Index(IEDUM), "pgh,Uml");
    }
}

TEST_F(VaroRechnung, WasserdruckUndResultierende)
{
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 1.0;
    ASSERT_EQ(Rechne(), 0);
    EXPECT_EQ(ED[IEDW].kind, 4);
    double w = 0, z = 0;
    Erdd_ResIntegralW(&w, &z, Anzahl(IEDW), Liste(IEDW));
    // From water at 1 m down a 3 m wall there are 2 m of water: 0.5 · 10 · 2 · 2 = 20.
    EXPECT_NEAR(w, 0.5 * 10.0 * 2.0 * 2.0, 1e-6);   /* 2 m of water */
    EXPECT_NEAR(Eh(IEDRW), Eh(IEDR) + w, 1e-6);
    EXPECT_STREQ(Index(IEDRW), "h,Res+W");
}

// Loads are numbered per type, so the two strip loads become S1 and S2 and the line load L1;
// titles take the load's name, and two equal strip loads give equal forces.
TEST_F(VaroRechnung, LastenUndIhreNamen)
{
    for (int i = 0; i < 2; i++) {
        VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 10.0, i ? "Kran" : "Silo");
        b->a = 0.5;
        b->laenge = 1.0;
    }
    Last(VARO_LASTTYP_LINIE, 10.0, "Zaun")->a = 0.5;
    ASSERT_EQ(Rechne(), 0);
    EXPECT_STREQ(Index(IEDLB0), "a,ph,S1");
    EXPECT_STREQ(Index(IEDLB0 + 1), "a,ph,S2");
    EXPECT_STREQ(Index(IEDLB0 + 2), "a,ph,L1");
    EXPECT_STREQ(Titel(IEDLB0 + 1), "horiz. Erddruck aus Kran");
    EXPECT_GT(Eh(IEDLB0), 0);
    EXPECT_NEAR(Eh(IEDLB0), Eh(IEDLB0 + 1), 1e-9);
    ASSERT_EQ(N_STREIFENLAST_SCHMAL, 3);
}

// The combination's force is the load force times its factor, with soil weight at factor 0; a
// combination with no load switched on has an empty diagram but still gets its label Lk2.
TEST_F(VaroRechnung, KombinationenSummierenIhreFaktoren)
{
    VARO_LASTBILD *b = Last(VARO_LASTTYP_FLAECHE, 10.0, "F");
    VARO_LK *k1 = Kombination("nur Last");
    k1->fg = 0.0;   /* soil weight switched on, factor 0: nothing from R */
    k1->ein[0] = 1;
    k1->faktor[0] = 1.5;
    VARO_LK *k2 = Kombination("leer");
    k2->fg = 0.0;
    (void)b;
    ASSERT_EQ(Rechne(), 0);
    EXPECT_NEAR(Eh(IEDLK0), 1.5 * Eh(IEDLB0), 1e-6);
    EXPECT_EQ(Anzahl(IEDLK0 + 1), 0);
    EXPECT_STREQ(Index(IEDLK0 + 1), "a,ph,Lk2");
    EXPECT_STREQ(Titel(IEDLK0), "horiz. Erddruck aus Lastkombination");
}

TEST_F(VaroRechnung, BeschriftungUndKomponenten)
{
    v.param.verdichtung = 1;
    v.system.schicht[0].kohaesion = 5.0;
    ASSERT_EQ(Rechne(), 0);
    // Cohesion and compaction give G1, C and V their own kinds, and the resultant R is G plus the
    // compaction increase.
    EXPECT_EQ(ED[IEDG1].kind, 7);
    EXPECT_EQ(ED[IEDC].kind, 6);
    EXPECT_EQ(ED[IEDG].kind, 1);
    EXPECT_STREQ(ED[IEDG1].symbol_r, "e");
    EXPECT_STREQ(ED[IEDG1C].index_r, "a,g+c,h");
    EXPECT_STREQ(ED[IEDV].symbol_r, "\xA3" "e");
    EXPECT_STREQ(ED[IEDV].text_r, "horiz. Erddruckerh\x94hung infolge Verdichtung");
    EXPECT_STREQ(ED[IEDR].text_r, "resultierender horiz. Erddruck");
    EXPECT_NEAR(Eh(IEDR), Eh(IEDG) + Eh(IEDV), 1e-6);
}

// Adding the same slot a second time adds no entry, so NRES is 2; ERES is the magnitude of EH and
// EV.
TEST_F(VaroRechnung, ZusammenfassungJeDiagrammEinmal)
{
    ASSERT_EQ(Rechne(), 0);
    _addZusammenfassungTyp("Boden", IEDG, ' ');
    _addZusammenfassungTyp("noch einmal", IEDG, ' ');
    _addZusammenfassungTyp("Wasser", IEDR, 'w');
    ASSERT_EQ(NRES, 2);
    EXPECT_STREQ(RES_BEZ[0], "Boden");
    EXPECT_NEAR(RES_EH[0], Eh(IEDG), 1e-9);
    EXPECT_GT(RES_EV[0], 0);
    EXPECT_NEAR(RES_ERES[0], sqrt(RES_EH[0] * RES_EH[0] + RES_EV[0] * RES_EV[0]), 1e-9);
    EXPECT_DOUBLE_EQ(RES_EH[1], 0.0);   /* R holds no water ordinates */
}
