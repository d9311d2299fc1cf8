/* tst_varo_erddr.cpp -- the engine's profile and wall from the run's working
** copies: layers cut at the wall foot, load conversions, ground surface,
** groundwater, pressure settings, wall friction and the test switches. */
#include "varo_lauf_fixture.h"

#include <math.h>

#include "erdd_diagramme.h"
#include "erdd_records.h"
#include "varo_erddr.h"

using VaroErddr = VaroLaufTest;

/* ---- Layers ------------------------------------------------------------- */

TEST_F(VaroErddr, EineDuenneSchichtReichtBisZumWandfuss)
{
    v.system.hoehe = 5.0;
    Schichten(1)->dicke = 2.0;
    // A single layer thinner than the wall is stretched to the foot: 2 m becomes 5 m.
    Laden();
    _Set_ERDDR_PROFIL();
    ASSERT_EQ(EP.n_schicht, 1);
    EXPECT_DOUBLE_EQ(EP.schicht[0].d, 5.0);
    EXPECT_EQ(SYS.anzSchicht, 1);
}

TEST_F(VaroErddr, SchichtUnterDemWandfussWirdAbgeschnitten)
{
    /* The first layer (10 m) reaches below the 3 m wall: it is cut there and
    ** the second is not handed on, though the profile keeps two slots. */
    VARO_SCHICHT *s = Schichten(2);
    s[1].phi = 35.0;
    Laden();
    _Set_ERDDR_PROFIL();
    // The working layer count drops to 1 as well, not just the engine profile.
    EXPECT_EQ(SYS.anzSchicht, 1);
    ASSERT_EQ(EP.n_schicht, 2);
    EXPECT_DOUBLE_EQ(EP.schicht[0].d, 3.0);
    EXPECT_DOUBLE_EQ(EP.schicht[1].d, 0.0);
    EXPECT_DOUBLE_EQ(EP.schicht[1].phi, 30.0);   /* engine default, not 35 */
}

TEST_F(VaroErddr, MehrereSchichtenDieLetzteBisZumFuss)
{
    // The wall head and the top of the layers are both at 1 m, so the foot is at 1 + 6 = 7. The
    // last layer's given 0.5 m grows to reach it.
    v.system.zWandkopf = 1.0;
    v.system.hoehe = 6.0;
    v.system.zSchicht = 1.0;
    VARO_SCHICHT *s = Schichten(3);
    s[0].dicke = 2.0;
    s[1].dicke = 1.5;
    s[2].dicke = 0.5;
    Laden();
    _Set_ERDDR_PROFIL();
    EXPECT_EQ(SYS.anzSchicht, 3);
    EXPECT_DOUBLE_EQ(EP.schicht[0].d, 2.0);
    EXPECT_DOUBLE_EQ(EP.schicht[1].d, 1.5);
    EXPECT_DOUBLE_EQ(EP.schicht[2].d, 2.5);   /* 1 + 2 + 1.5 + 2.5 = 7 = foot */
    EXPECT_DOUBLE_EQ(EP.z_top, 1.0);
}

TEST_F(VaroErddr, SchichtUnterhalbDesWandfussesBekommtDickeNull)
{
    /* The layers start 2 m below the foot of a 3 m wall: never a negative
    ** thickness for the engine. */
    v.system.zSchicht = 5.0;
    Schichten(2);
    Laden();
    _Set_ERDDR_PROFIL();
    // The layer below the foot is still handed over, with thickness 0, and the working copy keeps
    // one layer.
    EXPECT_EQ(SYS.anzSchicht, 1);
    EXPECT_DOUBLE_EQ(EP.schicht[0].d, 0.0);
}

TEST_F(VaroErddr, SchichtWerteUndTeilschichten)
{
    struct Fall {
        const char *name;
        double dicke;
        int nSub;
    };
    // The counts follow from the given thickness, not the 1 m the layer reaches on this wall. They
    // fit thickness × 10/3, rounded half away from zero, with at least 2 and at most 1000: 10 →
    // 33.3 → 33, 0.45 → 1.5 → 2, 0.75 → 2.5 → 3, 0.1 → 0.33 → 2.
    static const Fall FAELLE[] = {
        {"10 m", 10.0, 33},
        {"0.45 m rundet auf", 0.45, 2},     /* 1.5 -> 2 */
        {"duenn, mindestens 2", 0.1, 2},
        {"0.75 m rundet halb weg von null", 0.75, 3},
        {"absurd dick, begrenzt", 1e12, 1000},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // v is rebuilt for each case so that the layer array and settings of the previous case do
        // not carry over.
        Destroy_VARO(&v);
        _Init_VARO(&v);
        v.system.hoehe = 1.0;
        VARO_SCHICHT *s = Schichten(1);
        s->dicke = c.dicke;
        s->wichte = 18.0;
        s->wichteAuftrieb = 10.5;
        s->phi = 32.5;
        s->kohaesion = 5.0;
        v.system.wandneigung = 10.0;
        Laden();
        _Set_ERDDR_PROFIL();
        const ERDDR_SCHICHT *e = &EP.schicht[0];
        EXPECT_EQ(e->n_sub, c.nSub);
        EXPECT_DOUBLE_EQ(e->phi, 32.5);
        EXPECT_DOUBLE_EQ(e->gamma, 18.0);
        EXPECT_DOUBLE_EQ(e->gamma_b, 10.5);
        EXPECT_DOUBLE_EQ(e->c, 5.0);
        EXPECT_DOUBLE_EQ(e->delta, -1.0);
        // The wall inclination reaches the profile unchanged (10) but appears on the layer with
        // the opposite sign. delta, the k values and delta_rule get the fixed values -1, -1 and 0.
        EXPECT_DOUBLE_EQ(e->alpha, -10.0);
        EXPECT_DOUBLE_EQ(e->k_user, -1.0);
        EXPECT_DOUBLE_EQ(e->k0_user, -1.0);
        EXPECT_DOUBLE_EQ(e->kc_user, -1.0);
        EXPECT_EQ(e->delta_rule, 0);
        EXPECT_DOUBLE_EQ(EP.wall_inclination, 10.0);
    }
}

/* ---- Loads -------------------------------------------------------------- */

TEST_F(VaroErddr, LinienlastWirdStreifenVon1cm)
{
    VARO_LASTBILD *b = Last(VARO_LASTTYP_LINIE, 10.0);
    b->a = 2.0;
    b->h = -4.0;   /* negative horizontal loads count as 0 */
    b->verteilung = 4;   /* not used for line loads */
    Laden();
    _Set_ERDDR_PROFIL();
    ASSERT_EQ(EP.n_auflast, 1);
    const ERDDR_AUFLAST *a = &EP.auflast[0];
    EXPECT_DOUBLE_EQ(a->a, 2.0);
    // A line load of 10 is spread over a strip 0.01 m wide, so the ordinate is 10 / 0.01 = 1000
    // and the far edge is 2 + 0.01.
    EXPECT_DOUBLE_EQ(a->a_end, 2.01);
    EXPECT_DOUBLE_EQ(a->p, 1000.0);
    EXPECT_DOUBLE_EQ(a->h, 0.0);
    EXPECT_EQ(a->level_mode, -1);
    EXPECT_EQ(a->k_type, ERDD_KTYP_LINIE);
    EXPECT_EQ(a->shape, ERDD_FORM_DREIECK);
    EXPECT_DOUBLE_EQ(a->length, -1.0);
}

TEST_F(VaroErddr, BlocklastAufFlaecheBezogen)
{
    struct Fall {
        const char *name;
        double laenge, breite, p;
        double erwartetP;
    };
    // The ordinate is the load per area: 12 / (2 × 3) = 2. A width of 0 gives 0 rather than a
    // division by zero. In every case length takes the width and a_end is a + laenge.
    static const Fall FAELLE[] = {
        {"2 x 3 m", 2.0, 3.0, 12.0, 2.0},
        {"Breite 0 gibt Ordinate 0", 2.0, 0.0, 12.0, 0.0},
        {"Flaeche rundet auf 0", 0.05, 0.05, 12.0, 0.0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        Destroy_VARO(&v);
        _Init_VARO(&v);
        VARO_LASTBILD *b = Last(VARO_LASTTYP_BLOCK, c.p);
        b->a = 1.0;
        b->laenge = c.laenge;
        b->breite = c.breite;
        b->h = 3.0;
        Laden();
        _Set_ERDDR_PROFIL();
        const ERDDR_AUFLAST *a = &EP.auflast[0];
        EXPECT_DOUBLE_EQ(a->p, c.erwartetP);
        EXPECT_DOUBLE_EQ(a->length, c.breite);
        EXPECT_DOUBLE_EQ(a->a_end, 1.0 + c.laenge);
        EXPECT_DOUBLE_EQ(a->h, 3.0);
    }
}

TEST_F(VaroErddr, VerteilungWaehltBeiwerttypUndForm)
{
    /* kind art, redistribution, load type, distribution -> k_type, shape */
    struct Fall {
        const char *name;
        int art, umlagerung, typ, verteilung, tamsel;
        int kType, shape;
    };
    // Distribution 0 picks the shape from the pressure kind and redistribution. Distributions 1 to
    // 4 set it directly. An area load ignores its distribution, and the test switch
    // TEST_TAMSEL_WIRKA turns block and line loads to ERDD_KTYP_LINIE_TAMSEL.
    static const Fall FAELLE[] = {
        {"Streifen DIN aktiv", VARO_ART_AKTIV, 0, VARO_LASTTYP_STREIFEN, 0, 0, ERDD_KTYP_LINIE, ERDD_FORM_TRAPEZ},
        {"Streifen DIN aktiv mit Umlagerung", VARO_ART_AKTIV, 1, VARO_LASTTYP_STREIFEN, 0, 0, ERDD_KTYP_LINIE, ERDD_FORM_RECHTECK_AUSLAUF},
        {"Streifen DIN Ruhedruck", VARO_ART_RUHE, 0, VARO_LASTTYP_STREIFEN, 0, 0, ERDD_KTYP_LINIE, ERDD_FORM_TRAPEZ},
        {"Streifen Trapez", VARO_ART_AKTIV, 1, VARO_LASTTYP_STREIFEN, 1, 0, ERDD_KTYP_LINIE, ERDD_FORM_TRAPEZ},
        {"Streifen Rechteck", VARO_ART_AKTIV, 0, VARO_LASTTYP_STREIFEN, 2, 0, ERDD_KTYP_LINIE, ERDD_FORM_RECHTECK_AUSLAUF},
        {"Streifen Tamsel/Wirka/Brosen", VARO_ART_AKTIV, 0, VARO_LASTTYP_STREIFEN, 3, 0, ERDD_KTYP_AUTO, ERDD_FORM_STANDARD},
        {"Block Ril 836", VARO_ART_AKTIV, 0, VARO_LASTTYP_BLOCK, 4, 0, ERDD_KTYP_LINIE, ERDD_FORM_RIL836},
        {"Block Beispielbuch-Formeln", VARO_ART_AKTIV, 0, VARO_LASTTYP_BLOCK, 0, 1, ERDD_KTYP_LINIE_TAMSEL, ERDD_FORM_TRAPEZ},
        {"Linie aktiv mit Umlagerung", VARO_ART_AKTIV, 1, VARO_LASTTYP_LINIE, 0, 0, ERDD_KTYP_LINIE, ERDD_FORM_RECHTECK_AUSLAUF},
        {"Linie Beispielbuch-Formeln", VARO_ART_AKTIV, 0, VARO_LASTTYP_LINIE, 0, 1, ERDD_KTYP_LINIE_TAMSEL, ERDD_FORM_DREIECK},
        {"Flaeche", VARO_ART_AKTIV, 1, VARO_LASTTYP_FLAECHE, 2, 0, ERDD_KTYP_AUTO, ERDD_FORM_STANDARD},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        Destroy_VARO(&v);
        _Init_VARO(&v);
        v.param.art = c.art;
        v.param.umlagerung = c.umlagerung;
        // The wall movement is the same for every case, so only the fields in the table vary.
        v.param.wandbewegung = 2;
        TEST_TAMSEL_WIRKA = c.tamsel;
        VARO_LASTBILD *b = Last(c.typ, 10.0);
        b->laenge = 1.0;
        b->breite = 1.0;
        b->verteilung = c.verteilung;
        Laden();
        _Set_ERDDR_PROFIL();
        EXPECT_EQ(EP.auflast[0].k_type, c.kType);
        EXPECT_EQ(EP.auflast[0].shape, c.shape);
    }
}

TEST_F(VaroErddr, LastTiefeAufGebrochenerOberflaecheOderGegeben)
{
    // One bench falls 1 m between x 1 and 3 and stays at -1 beyond, as OberflaecheGebrochen
    // traces.
    Berme(1.0, 2.0, 1.0);
    VARO_LASTBILD *s = Last(VARO_LASTTYP_STREIFEN, 10.0);   /* strip from 2 to 4: depth -0.5 to -1 */
    s->a = 2.0;
    s->laenge = 2.0;
    VARO_LASTBILD *t = Last(VARO_LASTTYP_STREIFEN, 10.0);   /* the same at a given depth */
    t->a = 2.0;
    t->laenge = 2.0;
    t->aufOberflaeche = 0;
    t->z = 1.25;
    VARO_LASTBILD *fl = Last(VARO_LASTTYP_FLAECHE, 5.0);   /* area load over twice the wall height */
    fl->a = 0.5;
    Laden();
    _Set_ERDDR_PROFIL();
    // The strip from 2 to 4 starts at -0.5 and ends at -1. This gives dz_end = -1 - (-0.5) = -0.5,
    // and beta is the mean rise atan(0.5 / 2).
    EXPECT_DOUBLE_EQ(EP.auflast[0].z, -0.5);
    EXPECT_DOUBLE_EQ(EP.auflast[0].dz_end, -0.5);
    EXPECT_DOUBLE_EQ(EP.auflast[1].z, 1.25);
    EXPECT_DOUBLE_EQ(EP.auflast[1].dz_end, 0.0);
    EXPECT_NEAR(EP.auflast[0].beta, atan(0.5 / 2.0) * 180.0 / M_PI, 1e-12);
    EXPECT_DOUBLE_EQ(EP.auflast[1].beta, 0.0);
    /* the area load has no far edge; its coefficients see the mean rise over
    ** twice the wall height from its start (1 m over 6 m) */
    EXPECT_DOUBLE_EQ(EP.auflast[2].a, 0.5);
    // a_end -1 marks the missing far edge. From x 0.5 over 2 × 3 = 6 m the surface falls from 0 to
    // -1, which gives atan(1 / 6).
    EXPECT_DOUBLE_EQ(EP.auflast[2].a_end, -1.0);
    EXPECT_DOUBLE_EQ(EP.auflast[2].z, 0.0);
    EXPECT_NEAR(EP.auflast[2].beta, atan(1.0 / 6.0) * 180.0 / M_PI, 1e-12);
}

TEST_F(VaroErddr, LastenAufDerOberflaecheStehenAufDemSchichtpaket)
{
    /* The wall head (and the top of the soil stack) 0.5 m deep: loads on the
    ** surface stand there, a load at a given depth keeps it. A line load on a
    ** constant slope sees the slope. */
    v.system.zWandkopf = 0.5;
    v.system.zSchicht = 0.5;
    v.system.oberflaeche = 1;
    v.system.beta = 20.0;
    VARO_LASTBILD *l = Last(VARO_LASTTYP_LINIE, 10.0);
    l->a = 1.0;
    VARO_LASTBILD *t = Last(VARO_LASTTYP_STREIFEN, 10.0);
    t->a = 1.0;
    t->laenge = 1.0;
    t->aufOberflaeche = 0;
    t->z = 1.25;
    Last(VARO_LASTTYP_FLAECHE, 5.0);
    Laden();
    _Set_ERDDR_PROFIL();
    double t20 = tan(20.0 * M_PI / 180.0);
    // At x 1 the 20° slope rises tan 20 above the 0.5 m head, and across the 1 cm strip it rises
    // by a further 0.01 tan 20.
    EXPECT_NEAR(EP.auflast[0].z, 0.5 - t20, 1e-12);
    EXPECT_NEAR(EP.auflast[0].dz_end, -0.01 * t20, 1e-12);
    EXPECT_NEAR(EP.auflast[0].beta, 20.0, 1e-9);
    EXPECT_DOUBLE_EQ(EP.auflast[1].z, 1.25);
    // The area load has no position set and stands at the head depth of 0.5, seeing the full slope
    // of 20°.
    EXPECT_NEAR(EP.auflast[2].z, 0.5, 1e-12);
    EXPECT_NEAR(EP.auflast[2].beta, 20.0, 1e-9);
}

/* ---- Ground surface ------------------------------------------------------ */

TEST_F(VaroErddr, OberflaecheGebrochen)
{
    Berme(1.0, 2.0, 1.0);
    Berme(1.0, 2.0, 1.0);
    Laden();
    struct Fall {
        double x, z;
    };
    // Trace for two benches: level to x 1, falling 1 m to x 3, flat to 4, falling again to 6, then
    // level at -2. Depths grow downward, so a falling surface has growing z.
    static const Fall FAELLE[] = {{0.5, 0.0}, {1.0, 0.0}, {2.0, -0.5}, {3.5, -1.0},
                                  {5.0, -1.5}, {6.0, -2.0}, {10.0, -2.0}};
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(_zOberflaeche(c.x), c.z);
    }
}

TEST_F(VaroErddr, OberflaecheEbenKonstantOderOhneSegment)
{
    v.system.oberflaeche = 1;
    v.system.beta = 45.0;
    Laden();
    EXPECT_NEAR(_zOberflaeche(2.0), -2.0, 1e-12);
    // The changes to P and SYS take effect in _zOberflaeche without another Laden().
    P.art = VARO_ART_PASSIV;   /* in front of the wall the ground falls away */
    EXPECT_NEAR(_zOberflaeche(2.0), 2.0, 1e-12);
    SYS.oberflaeche = 0;
    EXPECT_DOUBLE_EQ(_zOberflaeche(2.0), 0.0);
    SYS.oberflaeche = 2;   /* a broken line without segments */
    EXPECT_DOUBLE_EQ(_zOberflaeche(2.0), 0.0);
}

TEST_F(VaroErddr, BoeschungssegmenteDesProfils)
{
    Schichten(1)->phi = 27.5;
    Berme(1.0, 2.0, 1.0)->wichte = 18.0;
    Berme(0.5, 1.0, 0.25);
    Laden();
    _Set_ERDDR_PROFIL();
    // Each bench becomes one segment. It keeps its offset, length and height, takes phi from the
    // first layer and gamma from the bench's own wichte.
    ASSERT_EQ(EP.n_boeschung, 2);
    EXPECT_DOUBLE_EQ(EP.boeschung[0].x, 1.0);
    EXPECT_DOUBLE_EQ(EP.boeschung[0].length, 2.0);
    EXPECT_DOUBLE_EQ(EP.boeschung[0].height, 1.0);
    EXPECT_DOUBLE_EQ(EP.boeschung[0].phi, 27.5);
    EXPECT_DOUBLE_EQ(EP.boeschung[0].gamma, 18.0);
    EXPECT_DOUBLE_EQ(EP.boeschung[1].x, 0.5);

    /* A constant slope becomes one segment of three wall heights. */
    SYS.oberflaeche = 1;
    SYS.beta = 20.0;
    _Set_ERDDR_PROFIL();
    ASSERT_EQ(EP.n_boeschung, 1);
    EXPECT_DOUBLE_EQ(EP.boeschung[0].x, 0.0);
    // 3 × 3 m wall = 9 m long, with the height the slope gains over that length.
    EXPECT_DOUBLE_EQ(EP.boeschung[0].length, 9.0);
    EXPECT_NEAR(EP.boeschung[0].height, tan(20.0 * M_PI / 180.0) * 9.0, 1e-12);
    EXPECT_DOUBLE_EQ(EP.boeschung[0].gamma, 19.0);

    SYS.oberflaeche = 0;
    _Set_ERDDR_PROFIL();
    EXPECT_EQ(EP.n_boeschung, 0);
}

/* ---- Groundwater -------------------------------------------------------- */

TEST_F(VaroErddr, Grundwasserstand)
{
    struct Fall {
        const char *name;
        int art, grundwasser;
        double vorn, hinten;
        double erwartet;
    };
    /* wall 0..3 m */
    static const Fall FAELLE[] = {
        {"ohne Grundwasser", VARO_ART_AKTIV, 0, 1.0, 1.0, 102.0},
        {"beide Staende unter dem Fuss", VARO_ART_AKTIV, 1, 3.0, 3.004, 102.0},
        {"aktiv nimmt den Stand hinten", VARO_ART_AKTIV, 1, 2.5, 1.5, 1.5},
        {"Ruhedruck ebenso", VARO_ART_RUHE, 1, 2.5, 1.5, 1.5},
        {"passiv nimmt den Stand vorn", VARO_ART_PASSIV, 1, 2.5, 1.5, 2.5},
        {"nur vorn ueber dem Fuss, aktiv", VARO_ART_AKTIV, 1, 2.0, 99.0, 99.0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // v is not rebuilt between cases, so each case sets every field that the level depends on.
        v.param.art = c.art;
        v.system.grundwasser = c.grundwasser;
        v.system.zWasserVorn = c.vorn;
        v.system.zWasserHinten = c.hinten;
        Laden();
        _Set_ERDDR_PROFIL();
        EXPECT_DOUBLE_EQ(EP.z_water, c.erwartet);
        EXPECT_EQ(EP.plain_theta, 0);
    }
}

/* ---- Pressure settings -------------------------------------------------- */

TEST_F(VaroErddr, AnteilAktiverErddruck)
{
    struct Fall {
        const char *name;
        int art, erhoeht, nachgiebigkeit;
        double anteil, erwartet;
    };
    // With the increase on, wall yield 1 to 3 gives 0.75, 0.5 and 0.25, and 4 takes the user
    // share. Yield 0, pressure at rest and passive pressure give 1.0, 0.0 and 1.0 whatever the
    // share.
    static const Fall FAELLE[] = {
        {"aktiv ohne Erhoehung", VARO_ART_AKTIV, 0, 2, 0.3, 1.0},
        {"aktiv, Nachgiebigkeit 0", VARO_ART_AKTIV, 1, 0, 0.3, 1.0},
        {"wenig nachgiebig", VARO_ART_AKTIV, 1, 1, 0.3, 0.75},
        {"annaehernd nachgiebig", VARO_ART_AKTIV, 1, 2, 0.3, 0.5},
        {"unnachgiebig", VARO_ART_AKTIV, 1, 3, 0.3, 0.25},
        {"Benutzeranteil", VARO_ART_AKTIV, 1, 4, 0.3, 0.3},
        {"Ruhedruck", VARO_ART_RUHE, 1, 2, 0.3, 0.0},
        {"Erdwiderstand", VARO_ART_PASSIV, 1, 2, 0.3, 1.0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.param.art = c.art;
        v.param.erhoehterErddruck = c.erhoeht;
        v.param.nachgiebigkeit = c.nachgiebigkeit;
        v.param.anteilAktiv = c.anteil;
        Laden();
        _Set_ERDDR_PROFIL();
        EXPECT_DOUBLE_EQ(EP.share, c.erwartet);
    }
}

TEST_F(VaroErddr, KohaesionUndMindesterddruck)
{
    struct Fall {
        const char *name;
        int art, kohaesion, prozent, mindest, zug;
        double c;
        double cAktiv, cPassiv, kMin, untergrenze;
        int vorhanden;
    };
    // The percentage reaches the active or passive factor as a fraction, 60 → 0.6. A layer
    // cohesion of 0.004 counts as none, so k_min, the floor and _KohaesionVorhanden fall to 0 even
    // though the factor stays 1.0. Allowing tension lowers the floor to -1e100.
    static const Fall FAELLE[] = {
        {"aktiv bindig 60 %", VARO_ART_AKTIV, 1, 60, 1, 0, 10.0, 0.6, 0.0, -1.0, 0.0, 1},
        {"aktiv mit Zugspannungen", VARO_ART_AKTIV, 1, 100, 1, 1, 10.0, 1.0, 0.0, -1.0, -1e100, 1},
        {"aktiv ohne Mindesterddruck", VARO_ART_AKTIV, 1, 100, 0, 0, 10.0, 1.0, 0.0, 0.0, 0.0, 1},
        {"aktiv nichtbindig", VARO_ART_AKTIV, 1, 100, 1, 0, 0.004, 1.0, 0.0, 0.0, 0.0, 0},
        {"aktiv Kohaesion aus", VARO_ART_AKTIV, 0, 100, 1, 1, 10.0, 0.0, 0.0, 0.0, 0.0, 0},
        {"aktiv 0 %", VARO_ART_AKTIV, 1, 0, 1, 0, 10.0, 0.0, 0.0, 0.0, 0.0, 0},
        {"Ruhedruck", VARO_ART_RUHE, 1, 100, 1, 1, 10.0, 0.0, 0.0, 0.0, 0.0, 0},
        {"passiv 50 %", VARO_ART_PASSIV, 1, 50, 1, 1, 10.0, 0.0, 0.5, 0.0, 0.0, 1},
        {"passiv Kohaesion aus", VARO_ART_PASSIV, 0, 50, 1, 1, 10.0, 0.0, 0.0, 0.0, 0.0, 0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.param.art = c.art;
        v.param.kohaesion = v.param.kohaesionPassiv = c.kohaesion;
        v.param.kohaesionProzent = v.param.kohaesionProzentPassiv = c.prozent;
        v.param.mindesterddruck = c.mindest;
        v.param.zugspannungen = c.zug;
        v.system.schicht[0].kohaesion = c.c;
        Laden();
        _Set_ERDDR_PROFIL();
        EXPECT_DOUBLE_EQ(EP.c_factor_active, c.cAktiv);
        EXPECT_DOUBLE_EQ(EP.c_factor_passive, c.cPassiv);
        EXPECT_DOUBLE_EQ(EP.k_min, c.kMin);
        EXPECT_DOUBLE_EQ(EP.e_min_floor, c.untergrenze);
        EXPECT_EQ(_KohaesionVorhanden(), c.vorhanden);
    }
}

TEST_F(VaroErddr, FesteEinstellungenDesProfils)
{
    v.param.gekruemmt = 0;
    Laden();
    _Set_ERDDR_PROFIL();
    // These values are fixed whatever the input. Only phi_curved depends on a setting: 99 for
    // plane and 0 for curved slip surfaces.
    EXPECT_EQ(EP.edition, 1);
    EXPECT_DOUBLE_EQ(EP.z_cut, -1.0);
    EXPECT_DOUBLE_EQ(EP.min_factor, 1.0);
    EXPECT_DOUBLE_EQ(EP.phi_curved, 99.0);
    EXPECT_EQ(EP.passive_method, 1);
    EXPECT_EQ(EP.c_mode, 1);
    EXPECT_EQ(EP.narrow_formula, 1);
    EXPECT_EQ(EP.narrow_per_width, 1);
    P.gekruemmt = 1;
    _Set_ERDDR_PROFIL();
    EXPECT_DOUBLE_EQ(EP.phi_curved, 0.0);
}

TEST_F(VaroErddr, TestschalterGehenAnDieRechnung)
{
    TEST_VGL_ZUMPO = 1;
    TEST_TAMSEL_WIRKA = 1;
    TEST_THETAZWANG = 50.0;
    Laden();
    _Set_ERDDR_PROFIL();
    EXPECT_EQ(VGL_ZUMPO, 1);
    EXPECT_EQ(TAMSEL_WIRKA, 1);
    // The angle test switch only takes effect with TEST_ZWANGSGLEITFLAECHE set. Without it the
    // profile gets -1, and with it the given 50.
    EXPECT_DOUBLE_EQ(THETAZWANG, -1.0);
    TEST_ZWANGSGLEITFLAECHE = 1;
    _Set_ERDDR_PROFIL();
    EXPECT_DOUBLE_EQ(THETAZWANG, 50.0);
}

/* ---- Wall --------------------------------------------------------------- */

TEST_F(VaroErddr, Wand)
{
    struct Fall {
        const char *name;
        int art, proMeter, raeumlich;
        double laenge, schmal;
    };
    static const Fall FAELLE[] = {
        {"je Meter", VARO_ART_PASSIV, 1, 1, -1.0, -1.0},
        {"Breite aktiv", VARO_ART_AKTIV, 0, 1, 2.5, -1.0},
        {"Breite passiv eben", VARO_ART_PASSIV, 0, 0, 2.5, -1.0},
        {"Breite passiv raeumlich", VARO_ART_PASSIV, 0, 1, 2.5, 2.5},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.param.art = c.art;
        v.param.raeumlich = c.raeumlich;
        v.system.proMeter = c.proMeter;
        v.system.breite = 2.5;
        v.system.zWandkopf = 0.5;
        Laden();
        _Set_ERDDR_WAND();
        // The foot is the head plus the wall height: 0.5 + 3 = 3.5. The width goes to length
        // unless results are per metre (-1), and to b_narrow only for passive spatial pressure.
        EXPECT_DOUBLE_EQ(EW.z_top, 0.5);
        EXPECT_DOUBLE_EQ(EW.z_foot, 3.5);
        EXPECT_DOUBLE_EQ(EW.z_shadow, 99.0);
        EXPECT_DOUBLE_EQ(EW.x_shadow, -1.0);
        EXPECT_DOUBLE_EQ(EW.length, c.laenge);
        EXPECT_DOUBLE_EQ(EW.b_narrow, c.schmal);
        EXPECT_DOUBLE_EQ(EW.b_extra, -1.0);
    }
}

/* ---- Wall friction ------------------------------------------------------ */

TEST_F(VaroErddr, WandreibungVerhaeltnisUndGrenzen)
{
    struct Fall {
        const char *name;
        int art, oberflaeche, gekruemmt;
        double r, max, margin;
    };
    // The ratios come from the wall surface: 2/3, 2/3 (as for any unknown code such as 7), 0.5 and
    // 0, or the user ratio for code 4. Pressure at rest always takes deltaPhiRuhe. The caps 27.5
    // and 2.5, which add up to the default phi of 30, apply only to passive pressure with curved
    // slip surfaces and a surface code of 1 to 3.
    static const Fall FAELLE[] = {
        {"aktiv verzahnt", VARO_ART_AKTIV, 0, 0, 2.0 / 3.0, 99, 0},
        {"aktiv rau", VARO_ART_AKTIV, 1, 0, 2.0 / 3.0, 99, 0},
        {"aktiv unbekannter Wert wie rau", VARO_ART_AKTIV, 7, 0, 2.0 / 3.0, 99, 0},
        {"aktiv weniger rau", VARO_ART_AKTIV, 2, 0, 0.5, 99, 0},
        {"aktiv glatt", VARO_ART_AKTIV, 3, 0, 0.0, 99, 0},
        {"aktiv Benutzer", VARO_ART_AKTIV, 4, 0, 0.4, 99, 0},
        {"Ruhedruck", VARO_ART_RUHE, 1, 1, 0.25, 99, 0},
        {"passiv eben weniger rau", VARO_ART_PASSIV, 2, 0, 0.5, 99, 0},
        {"passiv Benutzer", VARO_ART_PASSIV, 4, 1, 0.6, 99, 0},
        {"passiv gekruemmt verzahnt", VARO_ART_PASSIV, 0, 1, 1.0, 99, 0},
        {"passiv gekruemmt rau", VARO_ART_PASSIV, 1, 1, 1.0, 27.5, 2.5},
        /* Curved slip surfaces keep a smooth or less rough wall's own ratio,
        ** under the caps of a rough wall. */
        {"passiv gekruemmt weniger rau", VARO_ART_PASSIV, 2, 1, 0.5, 27.5, 2.5},
        {"passiv gekruemmt glatt", VARO_ART_PASSIV, 3, 1, 0.0, 27.5, 2.5},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.param.art = c.art;
        v.param.wandreibungAktiv = v.param.wandreibungPassiv = c.oberflaeche;
        v.param.gekruemmt = c.gekruemmt;
        v.param.deltaPhiAktiv = 0.4;
        v.param.deltaPhiPassiv = 0.6;
        v.param.deltaPhiRuhe = 0.25;
        Laden();
        // Both outputs start at -5, so the checks show that the function writes them.
        double dMax = -5, dMargin = -5;
        EXPECT_DOUBLE_EQ(_OliProtokollWandreibung(NULL, c.art, &dMax, &dMargin), c.r);
        EXPECT_DOUBLE_EQ(dMax, c.max);
        EXPECT_DOUBLE_EQ(dMargin, c.margin);

        /* The layers carry the ratio on their own side, 999 on the other. */
        _Set_ERDDR_PROFIL();
        const ERDDR_SCHICHT *e = &EP.schicht[0];
        EXPECT_DOUBLE_EQ(c.art == VARO_ART_PASSIV ? e->delta_p_ratio : e->delta_a_ratio, c.r);
        // The other side gets 999, while the cap and margin are set on every layer whatever the
        // side.
        EXPECT_DOUBLE_EQ(c.art == VARO_ART_PASSIV ? e->delta_a_ratio : e->delta_p_ratio, 999.0);
        EXPECT_DOUBLE_EQ(e->delta_p_max, c.max);
        EXPECT_DOUBLE_EQ(e->delta_p_margin, c.margin);
    }
}

TEST_F(VaroErddr, WandreibungAbsatz)
{
    Laden();
    // The max and margin pointers may be null. With the default rough wall the ratio is 2/3.
    EXPECT_DOUBLE_EQ(_OliProtokollWandreibung(f, 0, NULL, NULL), 2.0 / 3.0);
    // Text() returns everything written so far. The expected pieces are byte strings in the
    // output's own encoding and are searched for anywhere in it.
    std::string t = Text();
    EXPECT_NE(t.find("Wandreibung"), std::string::npos);
    EXPECT_NE(t.find("F\x81r eine \xCE" "braue\xCEr Wandoberfl\x84" "che, mit einem Wandreibungswinkel "
                     "\xBD = 2/3\xCE/.\xCEr\xDA'\xCE\\k\xCEr"),
              std::string::npos)
        << t;

    /* The passive rough wall with curved slip surfaces shows both limits. */
    P.art = VARO_ART_PASSIV;
    _OliProtokollWandreibung(f, 2, NULL, NULL);
    t = Text();
    EXPECT_NE(t.find("\xBD \xF3 -27.5\xF8  bzw.  \xBD \xF3 \xCEr\xDA'\xCE\\k\xCEr-2.5\xF8"),
              std::string::npos)
        << t;

    /* With curved slip surfaces a less rough and a smooth wall keep their
    ** own words and ratios. */
    P.gekruemmt = 1;
    P.wandreibungPassiv = 2;
    _OliProtokollWandreibung(f, 2, NULL, NULL);
    P.wandreibungPassiv = 3;
    _OliProtokollWandreibung(f, 2, NULL, NULL);
    t = Text();
    EXPECT_NE(t.find("\xCE" "bweniger raue\xCEr Wandoberfl\x84" "che, mit einem Wandreibungswinkel "
                     "\xBD = -1/2\xCE/.\xCEr\xDA'\xCE\\k\xCEr"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("\xCE" "bglatte\xCEr Wandoberfl\x84" "che, mit einem Wandreibungswinkel \xBD = -0."),
              std::string::npos)
        << t;

    /* A user ratio is printed as a number, negative for passive pressure. */
    P.wandreibungPassiv = 4;
    // A user ratio is printed with two decimals. For passive pressure it is printed negative
    // (-0.50), and 0.0 at rest gives 0.00.
    P.deltaPhiPassiv = 0.5;
    _OliProtokollWandreibung(f, 2, NULL, NULL);
    P.art = VARO_ART_RUHE;
    P.deltaPhiRuhe = 0.0;
    _OliProtokollWandreibung(f, 1, NULL, NULL);
    t = Text();
    EXPECT_NE(t.find("Wandreibungswinkel \xBD = -0.50\xCE/.\xCEr\xDA'\xCE\\k\xCEr"), std::string::npos);
    EXPECT_NE(t.find("Wandreibungswinkel \xBD = 0.00\xCE/.\xCEr\xDA'\xCE\\k\xCEr"), std::string::npos);

    /* Nothing at all for a null stream. */
    size_t n = Text().size();
    _OliProtokollWandreibung(NULL, 0, NULL, NULL);
    EXPECT_EQ(Text().size(), n);
}

/* Passive pressure with curved slip surfaces at a smooth vertical wall in
** level ground: no wall friction, so K_pgh is Rankine's (1 + sin phi') /
** (1 - sin phi') = 3 for phi' 30; the full friction angle gave 5.946. A
** less rough wall takes delta = phi'/2 = 15 and stays below the rough one. */
TEST_F(VaroErddr, GekruemmtGlatteWandOhneWandreibung)
{
    double kRau = 0, kWeniger = 0;
    // The results of the less rough and rough walls are kept across iterations and compared after
    // the loop.
    for (int iOberflaeche : {3, 2, 1}) {
        SCOPED_TRACE(iOberflaeche);
        v.param.art = VARO_ART_PASSIV;
        v.param.gekruemmt = 1;
        v.param.wandreibungPassiv = iOberflaeche;
        v.system.hoehe = 4.0;
        v.system.schicht[0].phi = 30.0;
        Laden();
        _Set_ERDDR_PROFIL();
        _Set_ERDDR_WAND();
        ERDDR_RES *res = NULL;
        // The call allocates the result array. Each entry is released with Erdd_Free_ERDDR_RES
        // before the array itself.
        int n = Erdd_Egh(0, &EP, &EW, &res);
        ASSERT_EQ(n, 1);
        if (iOberflaeche == 3) {
            EXPECT_NEAR(res[0].kg_cal, 3.0, 1e-9);
            EXPECT_NEAR(res[0].delta, 0.0, 1e-12);
        } else if (iOberflaeche == 2) {
            kWeniger = res[0].kg_cal;
            EXPECT_NEAR(res[0].delta, 15.0, 1e-12);
        } else {
            kRau = res[0].kg_cal;
            // The rough wall is capped at 27.5, the same cap as in
            // WandreibungVerhaeltnisUndGrenzen for phi 30.
            EXPECT_NEAR(res[0].delta, 27.5, 1e-12);
        }
        for (int i = 0; i < n; i++) Erdd_Free_ERDDR_RES(&res[i]);
        FREEN_(&res);
    }
    EXPECT_GT(kWeniger, 3.0);
    EXPECT_LT(kWeniger, kRau);
}
