/* tst_varo_treiber.cpp -- the diagram slots of a run. */
#include "varo_lauf_fixture.h"

#include "varo_treiber.h"

using VaroTreiber = VaroLaufTest;

namespace {

/* The slots in the order of the table: G1 C G1C G0 G1F G0F G V UM R W RW LB0 LK0 NED */
struct Slots {
    // One field per slot index, with -1 for a slot that is not used; ned is the number of slots.
    int g1, c, g1c, g0, g1f, g0f, g, v, um, r, w, rw, lb0, lk0, ned;
};

// Reads the globals as set by the last _SetDiagrammSlots.
Slots Gelesen()
{
    return {IEDG1, IEDC, IEDG1C, IEDG0, IEDG1F, IEDG0F, IEDG, IEDV, IEDUM, IEDR, IEDW, IEDRW, IEDLB0, IEDLK0, NED};
}

// Each slot is compared on its own, so a failure names the slot that differs.
void Vergleiche(const Slots &a, const Slots &e)
{
    EXPECT_EQ(a.g1, e.g1);
    EXPECT_EQ(a.c, e.c);
    EXPECT_EQ(a.g1c, e.g1c);
    EXPECT_EQ(a.g0, e.g0);
    EXPECT_EQ(a.g1f, e.g1f);
    EXPECT_EQ(a.g0f, e.g0f);
    EXPECT_EQ(a.g, e.g);
    EXPECT_EQ(a.v, e.v);
    EXPECT_EQ(a.um, e.um);
    EXPECT_EQ(a.r, e.r);
    EXPECT_EQ(a.w, e.w);
    EXPECT_EQ(a.rw, e.rw);
    EXPECT_EQ(a.lb0, e.lb0);
    EXPECT_EQ(a.lk0, e.lk0);
    EXPECT_EQ(a.ned, e.ned);
}

}  // namespace

// Used slots are numbered in table order and unused ones are skipped; in the fourth row, for
// example, two loads take 12 and 13 and three combinations take 14 to 16, so NED is 17.
TEST_F(VaroTreiber, Slots)
{
    struct Fall {
        const char *name;
        int art, nachgiebigkeit;
        double anteil, c;
        int verdichtung, umlagerung, wandbewegung, wasser, lasten, lk;
        Slots e;
    };
    static const Fall FAELLE[] = {
        {"aktiv schlicht", VARO_ART_AKTIV, 0, 1, 0, 0, 0, 0, 0, 0, 0,
         {0, -1, -1, -1, -1, -1, 1, -1, -1, 2, -1, -1, -1, -1, 3}},
        {"aktiv bindig", VARO_ART_AKTIV, 0, 1, 5, 0, 0, 0, 0, 0, 0,
         {0, 1, 2, -1, -1, -1, 3, -1, -1, 4, -1, -1, -1, -1, 5}},
        {"erhoeht 50 %", VARO_ART_AKTIV, 2, 1, 0, 0, 0, 0, 0, 0, 0,
         {0, -1, -1, 1, 2, 3, 4, -1, -1, 5, -1, -1, -1, -1, 6}},
        {"erhoeht, Verdichtung, Umlagerung, Wasser, Lasten", VARO_ART_AKTIV, 1, 1, 5, 1, 1, 2, 1, 2, 3,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 17}},
        {"Umlagerung bei Drehung um den Fuss: keine", VARO_ART_AKTIV, 0, 1, 0, 0, 1, 0, 0, 0, 0,
         {0, -1, -1, -1, -1, -1, 1, -1, -1, 2, -1, -1, -1, -1, 3}},
        {"Benutzeranteil 0 rechnet Ruhedruck", VARO_ART_AKTIV, 4, 0.004, 0, 0, 0, 0, 0, 0, 0,
         {0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, -1, -1, 4}},
        {"Ruhedruck mit Verdichtung", VARO_ART_RUHE, 0, 1, 5, 1, 1, 2, 0, 0, 0,
         {-1, -1, -1, 0, -1, -1, 1, 2, -1, 3, -1, -1, -1, -1, 4}},
        {"passiv schlicht", VARO_ART_PASSIV, 0, 1, 0, 1, 0, 0, 0, 1, 0,
         {0, -1, -1, -1, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, 4}},
        {"passiv bindig, Umlagerung Kopf, Wasser", VARO_ART_PASSIV, 0, 1, 5, 0, 1, 2, 1, 0, 1,
         {0, 1, 2, -1, -1, -1, 3, -1, 4, 5, 6, 7, -1, 8, 9}},
        {"unbekannte Art: kein Bodenslot", 3, 0, 1, 0, 0, 0, 0, 0, 1, 0,
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1, -1, 1, -1, 2}},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        Destroy_VARO(&v);
        _Init_VARO(&v);
        v.param.art = c.art;
        v.param.nachgiebigkeit = c.nachgiebigkeit;
        v.param.anteilAktiv = c.anteil;
        v.system.schicht[0].kohaesion = c.c;
        v.param.verdichtung = c.verdichtung;
        // Both the active and the passive fields are set, so each row drives either type.
        v.param.umlagerung = v.param.umlagerungPassiv = c.umlagerung;
        v.param.wandbewegung = v.param.wandbewegungPassiv = c.wandbewegung;
        v.system.grundwasser = c.wasser;
        v.system.zWasserHinten = v.system.zWasserVorn = 1.0;
        for (int i = 0; i < c.lasten; i++) Last(VARO_LASTTYP_FLAECHE, 1.0);
        for (int k = 0; k < c.lk; k++) Kombination("LK");
        Laden();
        // The return value is the slot count.
        EXPECT_EQ(_SetDiagrammSlots(), c.e.ned);
        Vergleiche(Gelesen(), c.e);
    }
}

// With parallel movement there is no redistribution slot; P is changed directly, so the slots are
// recomputed without reloading, and G1 0, G 1 put UM at 2.
TEST_F(VaroTreiber, PassivOhneUmlagerungBeiParallelerBewegung)
{
    v.param.art = VARO_ART_PASSIV;
    v.param.umlagerungPassiv = 1;
    v.param.wandbewegungPassiv = 1;
    Laden();
    _SetDiagrammSlots();
    EXPECT_EQ(IEDUM, -1);
    P.wandbewegungPassiv = 0;
    _SetDiagrammSlots();
    EXPECT_EQ(IEDUM, 2);
}

// With both water levels below the foot of the 3 m wall, neither the water slot nor the slot of
// resultant plus water is used.
TEST_F(VaroTreiber, WasserUnterDemWandfussGibtKeinenSlot)
{
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 3.0;
    v.system.zWasserVorn = 3.004;
    Laden();
    _SetDiagrammSlots();
    EXPECT_EQ(IEDW, -1);
    EXPECT_EQ(IEDRW, -1);
}
