/* tst_bindung.cpp -- the data binding between the main window's widgets and
** VRD: round trips, the values the widgets normalise, load images and
** combinations followed by their row ids, names cut to their fields, and
** writes that fail.
*/
#include "fenster_test.h"
#include "iqstring.h"
#include "tippen.h"
#include "zamalloc.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <vector>

namespace {

/* ==================== Helpers ==================== */

VARO_LASTBILD bild(int typ, int lastfall, const char *name, double p, double h = 0.0)
{
    VARO_LASTBILD b;
    Init_VARO_LASTBILD(&b);
    b.typ = typ;
    b.lastfall = lastfall;
    std::snprintf(b.name, sizeof b.name, "%s", name);
    b.p = p;
    b.h = h;
    b.aufOberflaeche = typ == VARO_LASTTYP_FLAECHE ? 0 : 1;   /* area loads have no introduction */
    return b;
}

struct Kombi {
    int nr;
    const char *name;
    int g, w;
    double fg, fw;
    std::vector<int> ein;
    std::vector<double> faktor;
};

/* Replaces the loads of VRD by the given images and combinations. */
void setzeLasten(const std::vector<VARO_LASTBILD> &bilder, const std::vector<Kombi> &kombis)
{
    Destroy_VARO_LAST(&VRD.last);
    Init_VARO_LAST(&VRD.last);
    VARO_LAST *l = &VRD.last;
    l->anzLastbild = (int)bilder.size();
    if (!bilder.empty())
        l->lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, bilder.size() * sizeof(VARO_LASTBILD));
    for (size_t i = 0; i < bilder.size(); i++)
        l->lastbild[i] = bilder[i];
    l->anzLk = (int)kombis.size();
    if (!kombis.empty())
        l->lk = (VARO_LK *)ReallocCheck_(nullptr, kombis.size() * sizeof(VARO_LK));
    for (size_t k = 0; k < kombis.size(); k++) {
        VARO_LK *p = &l->lk[k];
        InitAlloc_VARO_LK(p, l->anzLastbild);
        p->nr = kombis[k].nr;
        std::snprintf(p->name, sizeof p->name, "%s", kombis[k].name);
        p->g = kombis[k].g;
        p->w = kombis[k].w;
        p->fg = kombis[k].fg;
        p->fw = kombis[k].fw;
        for (int j = 0; j < l->anzLastbild; j++) {
            p->ein[j] = kombis[k].ein.at(j);
            p->faktor[j] = kombis[k].faktor.at(j);
        }
    }
}

std::vector<int> einVon(int k)
{
    std::vector<int> v;
    for (int j = 0; j < VRD.last.anzLastbild; j++)
        v.push_back(VRD.last.lk[k].ein[j]);
    return v;
}

std::vector<double> faktorVon(int k)
{
    std::vector<double> v;
    for (int j = 0; j < VRD.last.anzLastbild; j++)
        v.push_back(VRD.last.lk[k].faktor[j]);
    return v;
}

class Bindung : public FensterTest
{
};

/* ==================== Round trips ==================== */

/* A record whose every value the widgets can show unchanged. */
void vollerDatensatz()
{
    VARO_PARAM *p = &VRD.param;
    p->art = VARO_ART_RUHE;
    p->wandreibungAktiv = 2;
    p->deltaPhiAktiv = 0.55;
    p->deltaPhiRuhe = 0.25;
    p->erhoehterErddruck = 1;
    p->nachgiebigkeit = 4;
    p->anteilAktiv = 0.6;
    p->anteilRuhe = 0.4;
    p->kohaesion = 0;
    p->kohaesionProzent = 85;
    p->zugspannungen = 1;
    p->mindesterddruck = 0;
    p->mindesterddruckSchichtweise = 0;
    p->verdichtung = 1;
    p->verdichtungArt = 2;
    p->verfuellbreite = 1.75;
    p->verdichtungSchalter = 0;
    p->evhNachgiebig = 12.5;
    p->einflusstiefe = 1.5;
    p->evhUnnachgiebig = 33.5;
    p->umlagerung = 1;
    p->wandbewegung = 3;
    p->raeumlich = 1;
    p->wandreibungPassiv = 4;
    p->deltaPhiPassiv = 0.45;
    p->gekruemmt = 0;
    p->kohaesionPassiv = 0;
    p->kohaesionProzentPassiv = 35;
    p->umlagerungPassiv = 1;
    p->wandbewegungPassiv = 2;
    p->faktorEpgh = 0.6;

    VARO_SYSTEM *s = &VRD.system;
    s->zWandkopf = 0.5;
    s->zSchicht = 0.5;
    s->hoehe = 6.25;
    s->wandneigung = 5.5;
    s->proMeter = 0;
    s->breite = 2.5;
    s->grundwasser = 1;
    s->zWasserVorn = 4.5;
    s->zWasserHinten = 2.25;
    s->oberflaeche = 2;
    s->beta = 12.5;
    Destroy_VARO_SYSTEM(s);
    s->anzSchicht = 2;
    s->schicht = (VARO_SCHICHT *)ReallocCheck_(nullptr, 2 * sizeof(VARO_SCHICHT));
    s->schicht[0] = {"Auff\x81llung", 1.5, 18.0, 10.0, 27.5, 0.0};
    s->schicht[1] = {"Mergel", 4.0, 21.0, 11.0, 25.0, 15.0};
    s->anzBoeschung = 2;
    s->boeschung = (VRAO_BOESCHUNG *)ReallocCheck_(nullptr, 2 * sizeof(VRAO_BOESCHUNG));
    s->boeschung[0] = {1.0, 2.0, 1.0, 19.0};
    s->boeschung[1] = {0.5, 3.0, 1.5, 18.5};

    VARO_LASTBILD streifen = bild(VARO_LASTTYP_STREIFEN, 0, "Kran", 20.0, 5.0);
    streifen.a = 1.5;
    streifen.laenge = 2.0;
    streifen.aufOberflaeche = 0;
    streifen.z = 0.75;
    streifen.verteilung = 4;
    VARO_LASTBILD block = bild(VARO_LASTTYP_BLOCK, 0, "Fundament", 150.0);
    block.a = 2.0;
    block.laenge = 1.5;
    block.breite = 1.25;
    block.verteilung = 2;
    VARO_LASTBILD linie = bild(VARO_LASTTYP_LINIE, 0, "Schiene", 30.0, 2.5);
    linie.a = 3.0;
    linie.aufOberflaeche = 0;
    linie.z = 1.0;
    /* in the order in which the tables give them back: by type */
    setzeLasten({bild(VARO_LASTTYP_FLAECHE, 0, "Verkehr", 10.0), bild(VARO_LASTTYP_FLAECHE, 1, "Lager", 5.0),
                 streifen, block, linie},
                {{0, "Bau", 1, 1, 1.35, 1.0, {1, 1, 1, 0, 0}, {1.5, 0.8, 1.35, 1.0, 1.0}},
                 {1, "End", 0, 1, 1.0, 1.2, {0, 0, 0, 1, 1}, {1.0, 1.0, 1.0, 1.1, 0.9}}});

    TEST_VGL_ZUMPO = 1;
    TEST_TAMSEL_WIRKA = 1;
    TEST_ZWANGSGLEITFLAECHE = 1;
    TEST_THETAZWANG = 52.5;
}

TEST_F(Bindung, RecordToWidgetsToRecordKeepsEveryValue)
{
    vollerDatensatz();
    const std::string vorher = vrdText();
    MainWindow *w = baueFenster();
    QDATA.setQtData();
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());

    /* what the widgets show */
    EXPECT_TRUE(w->rb_modus_ruhe->isChecked());
    EXPECT_TRUE(w->rb_wand_breite->isChecked());
    EXPECT_TRUE(w->rb_gelaende_gebrochen->isChecked());
    EXPECT_EQ(w->tabSchichten->anzahlZeilen(), 2);
    EXPECT_EQ(zelle(w->tabSchichten, 0, 0)->text(), QStringLiteral("Auff\u00FCllung"));
    EXPECT_EQ(zelle(w->tabSchichten, 1, 5)->text(), QStringLiteral("15.00"));
    EXPECT_EQ(w->tabFlaechenlast->anzahlZeilen(), 2);
    EXPECT_EQ(zelle(w->tabStreifenlast, 0, 5)->text(), QStringLiteral("Frei"));
    EXPECT_EQ(zelle(w->tabStreifenlast, 0, 7)->text(), QStringLiteral("Ril 836"));
    EXPECT_EQ(zelle(w->tabBlocklast, 0, 5)->text(), QStringLiteral("Oberfl\u00E4che"));
    EXPECT_EQ(zelle(w->tabBlocklast, 0, 7)->text(), QStringLiteral("Rechteck"));
    EXPECT_EQ(w->tabLastkombinationen->anzahlZeilen(), 2);
    EXPECT_EQ(zelle(w->tabLastkombinationen, 1, 0)->text(), QStringLiteral("End"));

    QDATA.getQtData();
    EXPECT_EQ(vrdText(), vorher);
}

TEST_F(Bindung, DefaultRecordSurvivesTheRoundTrip)
{
    /* The initial record holds fractions such as 2/3 that the spin boxes
    ** show with two decimals: compare what a second trip gives. */
    baueFenster();
    QDATA.setQtData();
    QDATA.getQtData();
    const std::string einmal = vrdText();
    EXPECT_EQ(VRD.system.anzSchicht, 1);
    EXPECT_STREQ(VRD.system.schicht[0].name, "neue Schicht");
    EXPECT_EQ(VRD.last.anzLastbild, 0);
    EXPECT_EQ(VRD.last.anzLk, 0);
    EXPECT_EQ(VRD.last.lk, nullptr);
    EXPECT_DOUBLE_EQ(TEST_THETAZWANG, 45.0);

    fenster.reset();
    baueFenster();
    QDATA.setQtData();
    QDATA.getQtData();
    EXPECT_EQ(vrdText(), einmal);
}

/* ==================== Normalised values ==================== */

TEST_F(Bindung, WidgetsNormaliseChoicesAndPresets)
{
    struct Fall {
        const char *name;
        std::function<void()> setze;
        std::function<void()> pruefe;
    };
    const Fall FAELLE[] = {
        /* The class fixes the shares the calculation takes: its boxes show
        ** them, and the record keeps what it holds (opening changes nothing). */
        {"yielding class 2 shows its preset shares",
         [] { VRD.param.nachgiebigkeit = 2; VRD.param.anteilAktiv = 0.9; VRD.param.anteilRuhe = 0.1; },
         [] { EXPECT_DOUBLE_EQ(mainWin->grundAktiv->dsb_fak_eah->value(), 0.5);
              EXPECT_DOUBLE_EQ(mainWin->grundAktiv->dsb_fak_e0h->value(), 0.5);
              EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, 0.9); EXPECT_DOUBLE_EQ(VRD.param.anteilRuhe, 0.1); }},
        {"yielding class 1",
         [] { VRD.param.nachgiebigkeit = 1; VRD.param.anteilAktiv = 0.2; },
         [] { EXPECT_DOUBLE_EQ(mainWin->grundAktiv->dsb_fak_eah->value(), 0.75);
              EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, 0.2); }},
        {"yielding class 0 (and any unknown class) is fully active",
         [] { VRD.param.nachgiebigkeit = 0; VRD.param.anteilAktiv = 0.3; VRD.param.anteilRuhe = 0.7; },
         [] { EXPECT_DOUBLE_EQ(mainWin->grundAktiv->dsb_fak_eah->value(), 1.0);
              EXPECT_DOUBLE_EQ(mainWin->grundAktiv->dsb_fak_e0h->value(), 0.0);
              EXPECT_EQ(VRD.param.nachgiebigkeit, 0); EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, 0.3); }},
        {"free shares stay",
         [] { VRD.param.nachgiebigkeit = 4; VRD.param.anteilAktiv = 0.3; VRD.param.anteilRuhe = 0.7; },
         [] { EXPECT_EQ(VRD.param.nachgiebigkeit, 4); EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, 0.3); }},
        /* The calculation takes the stored compaction values whatever the
        ** intensity: they are shown and kept as stored. */
        {"intensive compaction keeps its stored values",
         [] { VRD.param.verdichtungArt = 0; VRD.param.evhNachgiebig = 10; VRD.param.einflusstiefe = 3;
              VRD.param.evhUnnachgiebig = 11; },
         [] { EXPECT_DOUBLE_EQ(mainWin->grundAktiv->dsb_verdichtung_evh_unnachgiebig->value(), 11.0);
              EXPECT_DOUBLE_EQ(VRD.param.evhNachgiebig, 10.0); EXPECT_DOUBLE_EQ(VRD.param.einflusstiefe, 3.0);
              EXPECT_DOUBLE_EQ(VRD.param.evhUnnachgiebig, 11.0); }},
        {"light compaction",
         [] { VRD.param.verdichtungArt = 1; VRD.param.evhNachgiebig = 10; VRD.param.einflusstiefe = 3; },
         [] { EXPECT_DOUBLE_EQ(VRD.param.evhNachgiebig, 10.0); EXPECT_DOUBLE_EQ(VRD.param.einflusstiefe, 3.0);
              EXPECT_DOUBLE_EQ(VRD.param.evhUnnachgiebig, 40.0); }},
        {"free compaction values stay",
         [] { VRD.param.verdichtungArt = 2; VRD.param.evhNachgiebig = 10; VRD.param.einflusstiefe = 3;
              VRD.param.evhUnnachgiebig = 11; },
         [] { EXPECT_DOUBLE_EQ(VRD.param.evhNachgiebig, 10.0); EXPECT_DOUBLE_EQ(VRD.param.einflusstiefe, 3.0);
              EXPECT_DOUBLE_EQ(VRD.param.evhUnnachgiebig, 11.0); }},
        {"roughness rough",
         [] { VRD.param.wandreibungAktiv = 1; VRD.param.wandreibungPassiv = 3; },
         [] { EXPECT_EQ(VRD.param.wandreibungAktiv, 1); EXPECT_EQ(VRD.param.wandreibungPassiv, 3); }},
        {"unknown roughness counts as rough",
         [] { VRD.param.wandreibungAktiv = 9; VRD.param.wandreibungPassiv = -2; },
         [] { EXPECT_EQ(VRD.param.wandreibungAktiv, 1); EXPECT_EQ(VRD.param.wandreibungPassiv, 1); }},
        {"unknown kind, surface and movement fall back to the first choice",
         [] { VRD.param.art = 7; VRD.system.oberflaeche = -1; VRD.param.wandbewegung = 9;
              VRD.param.verdichtungArt = 5; },
         [] { EXPECT_EQ(VRD.param.art, VARO_ART_AKTIV); EXPECT_EQ(VRD.system.oberflaeche, 0);
              EXPECT_EQ(VRD.param.wandbewegung, 0); EXPECT_EQ(VRD.param.verdichtungArt, 0); }},
        /* The window shows no layer top: the one read stays. */
        {"layer top below the wall head stays",
         [] { VRD.system.zWandkopf = 1.25; VRD.system.zSchicht = 7.0; },
         [] { EXPECT_DOUBLE_EQ(VRD.system.zWandkopf, 1.25); EXPECT_DOUBLE_EQ(VRD.system.zSchicht, 7.0); }},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        VARO_Reset_State();
        (void)VaroInitAll();
        f.setze();
        baueFenster();
        QDATA.setQtData();
        QDATA.getQtData();
        f.pruefe();
    }
}

TEST_F(Bindung, DistributionCodesAndTexts)
{
    struct Fall { int gespeichert; const char *text; int danach; };
    const Fall FAELLE[] = {
        {0, "DIN 4085", 0}, {1, "Trapez", 1}, {2, "Rechteck", 2},
        /* code 3 has no text of its own: it shows as DIN 4085 and stays 3
        ** until the user picks a distribution */
        {3, "DIN 4085", 3}, {4, "Ril 836", 4},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.gespeichert);
        fenster.reset();
        VARO_LASTBILD b = bild(VARO_LASTTYP_STREIFEN, 0, "S", 10.0);
        b.verteilung = f.gespeichert;
        setzeLasten({b}, {});
        MainWindow *w = baueFenster();
        QDATA.setQtData();
        EXPECT_EQ(zelle(w->tabStreifenlast, 0, 7)->text(), QString::fromLatin1(f.text));
        QDATA.getQtData();
        ASSERT_EQ(VRD.last.anzLastbild, 1);
        EXPECT_EQ(VRD.last.lastbild[0].verteilung, f.danach);
    }
    /* a text the list does not offer */
    setzeZelle(fenster->tabStreifenlast, 0, 7, QStringLiteral("trapez"));
    QDATA.getQtData();
    EXPECT_EQ(VRD.last.lastbild[0].verteilung, 3);
}

/* ==================== Load images ==================== */

/* Every row stays a load image of the record, so that its combinations keep
** it; the calculation leaves out those that load nothing. */
TEST_F(Bindung, EveryLoadRowStaysAndOnlyThoseThatLoadTheWallCount)
{
    struct Fall { const char *name; double p; double h; bool wirkt; };
    const Fall FAELLE[] = {
        {"p rounds to 0.00", 0.004, 0.0, false},
        {"p rounds to 0.01", 0.005, 0.0, true},
        {"nothing at all", 0.0, 0.0, false},
        /* a purely horizontal strip load is a load too */
        {"horizontal only", 0.0, 12.0, true},
        {"horizontal rounds to 0.00", 0.0, 0.004, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        setzeLasten({bild(VARO_LASTTYP_STREIFEN, 0, "S1", 10.0), bild(VARO_LASTTYP_STREIFEN, 1, "S2", 0.0),
                     bild(VARO_LASTTYP_STREIFEN, 2, "S3", 30.0)},
                    {});
        MainWindow *w = baueFenster();
        QDATA.setQtData();
        setzeZelle(w->tabStreifenlast, 1, 1, QString::number(f.p, 'f', 3));
        setzeZelle(w->tabStreifenlast, 1, 2, QString::number(f.h, 'f', 3));
        QDATA.getQtData();
        ASSERT_EQ(VRD.last.anzLastbild, 3);
        EXPECT_STREQ(VRD.last.lastbild[1].name, "S2");
        EXPECT_EQ(VaroLastbildWirkt(&VRD.last.lastbild[1]), f.wirkt ? 1 : 0);
        EXPECT_STREQ(VRD.last.lastbild[2].name, "S3");
        EXPECT_EQ(VRD.last.lastbild[2].lastfall, 2);
    }
}

TEST_F(Bindung, CombinationsFollowTheirLoadImagesWhenOneIsDeleted)
{
    setzeLasten({bild(VARO_LASTTYP_FLAECHE, 0, "F1", 10.0), bild(VARO_LASTTYP_FLAECHE, 1, "F2", 20.0),
                 bild(VARO_LASTTYP_FLAECHE, 2, "F3", 30.0), bild(VARO_LASTTYP_STREIFEN, 0, "S1", 5.0)},
                {{0, "LK1", 1, 1, 1.35, 1.0, {1, 1, 0, 1}, {1.5, 1.2, 1.3, 0.9}},
                 {1, "LK2", 1, 0, 1.0, 1.0, {0, 1, 1, 0}, {1.0, 2.0, 0.7, 1.0}}});
    MainWindow *w = baueFenster();
    QDATA.setQtData();

    /* delete the second area load with its delete cell */
    w->tabFlaechenlast->clicked(w->tabFlaechenlast->model->index(1, 0));
    ASSERT_EQ(w->tabFlaechenlast->anzahlZeilen(), 2);
    QDATA.getQtData();

    ASSERT_EQ(VRD.last.anzLastbild, 3);
    ASSERT_EQ(VRD.last.anzLk, 2);
    EXPECT_EQ(einVon(0), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(faktorVon(0), (std::vector<double>{1.5, 1.3, 0.9}));
    EXPECT_EQ(einVon(1), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(faktorVon(1), (std::vector<double>{1.0, 0.7, 1.0}));
    EXPECT_DOUBLE_EQ(VRD.last.lk[0].fg, 1.35);
    EXPECT_EQ(VRD.last.lk[1].w, 0);

    /* a new load image joins every combination switched off */
    w->tabBlocklast->neuClicked();
    setzeZelle(w->tabBlocklast, 0, 1, QStringLiteral("100.00"));
    QDATA.getQtData();
    ASSERT_EQ(VRD.last.anzLastbild, 4);
    EXPECT_EQ(einVon(0), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(faktorVon(1), (std::vector<double>{1.0, 0.7, 1.0, 1.0}));
}

TEST_F(Bindung, StoredNumbersOutOfOrderKeepTheSettingsAcrossAStart)
{
    /* A file written after rows were deleted, or an old one with -1. */
    setzeLasten({bild(VARO_LASTTYP_FLAECHE, 7, "F-a", 10.0), bild(VARO_LASTTYP_STREIFEN, -1, "S-a", 5.0),
                 bild(VARO_LASTTYP_FLAECHE, 3, "F-b", 20.0), bild(VARO_LASTTYP_STREIFEN, -1, "S-b", 6.0)},
                {{9, "LK9", 1, 1, 1.35, 1.0, {1, 0, 1, 1}, {1.5, 1.0, 0.8, 1.1}},
                 {4, "LK4", 0, 1, 1.0, 1.5, {0, 1, 0, 1}, {1.0, 1.25, 1.0, 0.6}}});
    baueFenster();
    QDATA.setQtData();
    QDATA.getQtData();

    /* the tables read area loads before strip loads */
    ASSERT_EQ(VRD.last.anzLastbild, 4);
    EXPECT_STREQ(VRD.last.lastbild[0].name, "F-a");
    EXPECT_STREQ(VRD.last.lastbild[1].name, "F-b");
    EXPECT_STREQ(VRD.last.lastbild[2].name, "S-a");
    EXPECT_STREQ(VRD.last.lastbild[3].name, "S-b");
    ASSERT_EQ(VRD.last.anzLk, 2);
    EXPECT_STREQ(VRD.last.lk[0].name, "LK9");
    EXPECT_EQ(einVon(0), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(faktorVon(0), (std::vector<double>{1.5, 0.8, 1.0, 1.1}));
    EXPECT_EQ(einVon(1), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(faktorVon(1), (std::vector<double>{1.0, 1.0, 1.25, 0.6}));
    EXPECT_DOUBLE_EQ(VRD.last.lk[1].fw, 1.5);
    EXPECT_EQ(VRD.last.lk[1].g, 0);
}

/* ==================== Load combinations ==================== */

TEST_F(Bindung, ListRowsGiveTheCombinations)
{
    setzeLasten({bild(VARO_LASTTYP_FLAECHE, 0, "F1", 10.0)}, {{0, "Bau", 0, 1, 1.0, 1.2, {1}, {1.5}}});
    MainWindow *w = baueFenster();
    QDATA.setQtData();
    IQTabelle *t = w->tabLastkombinationen;

    /* a copy right below its original starts with its settings */
    t->clicked(t->model->index(0, 1));
    /* a new row with a new name starts with soil and water on */
    t->neuClicked();
    ASSERT_EQ(t->anzahlZeilen(), 3);
    const int n = QDATA.getQTLastkomb(VRD.last.anzLk, &VRD.last.lk, VRD.last.anzLastbild);
    VRD.last.anzLk = n;
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(VRD.last.lk[1].name, "Bau");
    EXPECT_EQ(VRD.last.lk[1].g, 0);
    EXPECT_DOUBLE_EQ(VRD.last.lk[1].fw, 1.2);
    EXPECT_EQ(einVon(1), (std::vector<int>{1}));
    EXPECT_EQ(faktorVon(1), (std::vector<double>{1.5}));
    EXPECT_STREQ(VRD.last.lk[2].name, "Lastkomb.3");
    EXPECT_EQ(VRD.last.lk[2].g, 1);
    EXPECT_EQ(VRD.last.lk[2].w, 1);
    EXPECT_EQ(einVon(2), (std::vector<int>{0}));
    EXPECT_EQ(faktorVon(2), (std::vector<double>{1.0}));
    EXPECT_EQ(VRD.last.lk[0].nr, 0);
    EXPECT_EQ(VRD.last.lk[1].nr, 1);
    EXPECT_EQ(VRD.last.lk[2].nr, 2);

    t->clear();
    VRD.last.anzLk = QDATA.getQTLastkomb(VRD.last.anzLk, &VRD.last.lk, VRD.last.anzLastbild);
    EXPECT_EQ(VRD.last.anzLk, 0);
    EXPECT_EQ(VRD.last.lk, nullptr);
}

/* ==================== Names and failed writes ==================== */

TEST_F(Bindung, NamesAreCutToTheirFields)
{
    setzeLasten({bild(VARO_LASTTYP_FLAECHE, 0, "F", 10.0)}, {{0, "K", 1, 1, 1.0, 1.0, {0}, {1.0}}});
    MainWindow *w = baueFenster();
    QDATA.setQtData();
    const QString lang(70, QLatin1Char('x'));
    setzeZelle(w->tabSchichten, 0, 0, lang);
    setzeZelle(w->tabFlaechenlast, 0, 0, lang);
    setzeZelle(w->tabLastkombinationen, 0, 0, lang);
    QDATA.getQtData();
    EXPECT_EQ(std::string(VRD.system.schicht[0].name), std::string(49, 'x'));
    EXPECT_EQ(std::string(VRD.last.lastbild[0].name), std::string(39, 'x'));
    EXPECT_EQ(std::string(VRD.last.lk[0].name), std::string(49, 'x'));
}

/* Makes the page that holds w the current one of every tab widget above it. */
void seiteZeigen(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget())
        if (QStackedWidget *pStapel = qobject_cast<QStackedWidget *>(p->parentWidget()))
            pStapel->setCurrentWidget(p);
}

/* The notice in the status bar as a whole: its text, or the whole of a
** shortened one from the bar's tool tip. What the bar shows fits it. */
QString hinweisGanz(MainWindow *w)
{
    QStatusBar *pLeiste = w->statusBar();
    EXPECT_LE(pLeiste->fontMetrics().horizontalAdvance(pLeiste->currentMessage()), w->width() - 40);
    return pLeiste->toolTip().isEmpty() ? pLeiste->currentMessage() : pLeiste->toolTip();
}

/* A name typed into a cell keeps at once only what the input file keeps:
** no character that host text cannot hold, and no more characters than its
** field of the record. The status bar names what was left out; what the
** window shows is what is saved and read back. */
TEST_F(Bindung, TypedNamesAreSavedAsTheWindowShowsThem)
{
    setzeLasten({bild(VARO_LASTTYP_FLAECHE, 0, "F", 10.0), bild(VARO_LASTTYP_STREIFEN, 1, "S", 10.0),
                 bild(VARO_LASTTYP_BLOCK, 2, "B", 10.0), bild(VARO_LASTTYP_LINIE, 3, "L", 10.0)},
                {{0, "K", 1, 1, 1.0, 1.0, {0, 0, 0, 0}, {1.0, 1.0, 1.0, 1.0}}});
    eingabeAusVRD();
    MainWindow *w = starteFenster();
    w->resize(1000, 700);
    ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
    struct Fall { const char *name; IQTabelle *t; int nMax; };
    const Fall FAELLE[] = {
        {"layer", w->tabSchichten, 49},
        {"area load", w->tabFlaechenlast, 39},
        {"strip load", w->tabStreifenlast, 39},
        {"block load", w->tabBlocklast, 39},
        {"line load", w->tabLinienlast, 39},
        {"combination", w->tabLastkombinationen, 49},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        seiteZeigen(f.t);
        QApplication::processEvents();
        const QModelIndex idx = f.t->model->index(0, f.t->indexSpalte0());
        f.t->tv->setFocus();
        f.t->tv->setCurrentIndex(idx);
        f.t->tv->edit(idx);
        QLineEdit *zeile = qobject_cast<QLineEdit *>(f.t->tv->indexWidget(idx));
        ASSERT_NE(zeile, nullptr);
        zeile->selectAll();
        tippe(zeile, QString::fromUtf16(u"2\u20AC"));
        EXPECT_EQ(hinweisGanz(w),
                  QString::fromUtf16(u"Bezeichnung: Das Zeichen \u201E\u20AC\u201C kann in der Eingabedatei "
                                     u"nicht gespeichert werden und wurde weggelassen."));
        tippe(zeile, QString::fromUtf16(u" \u2013 \u0416") + QString(70, QLatin1Char('x')));
        /* all the edit left out, the euro of its first keys included; too
        ** long for the bar, it ends there in an ellipsis */
        EXPECT_TRUE(w->statusBar()->currentMessage().endsWith(QChar(0x2026)));
        EXPECT_EQ(hinweisGanz(w),
                  QString::fromUtf16(u"Bezeichnung: \u201E\u2013\u201C wurde als \u201E-\u201C \u00FCbernommen. "
                                     u"Die Zeichen \u201E\u20AC\u201C und \u201E\u0416\u201C k\u00F6nnen in der "
                                     u"Eingabedatei nicht gespeichert werden und wurden weggelassen. Das Feld fasst "
                                     u"h\u00F6chstens %1 Zeichen; \u201E%2\u201C wurde weggelassen.")
                      .arg(f.nMax)
                      .arg(QString(74 - f.nMax, QLatin1Char('x'))));
        const QString erwartet = QStringLiteral("2 - ") + QString(f.nMax - 4, QLatin1Char('x'));
        EXPECT_EQ(zeile->text(), erwartet);
        /* the editor commits by a queued call */
        QTest::keyClick(zeile, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(f.t->model->itemFromIndex(idx)->text(), erwartet);
    }
    ASSERT_EQ(w->speichern(), 0);
    FILE *fd = std::fopen(INPUT_FILE, "r");
    ASSERT_NE(fd, nullptr);
    EXPECT_EQ(VaroLiesAll(fd), 0);
    std::fclose(fd);
    EXPECT_EQ(convert_char_2_QString(VRD.system.schicht[0].name),
              QStringLiteral("2 - ") + QString(45, QLatin1Char('x')));
    ASSERT_EQ(VRD.last.anzLastbild, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(convert_char_2_QString(VRD.last.lastbild[i].name),
                  QStringLiteral("2 - ") + QString(35, QLatin1Char('x'))) << i;
    ASSERT_EQ(VRD.last.anzLk, 1);
    EXPECT_EQ(convert_char_2_QString(VRD.last.lk[0].name), QStringLiteral("2 - ") + QString(45, QLatin1Char('x')));
}

/* Opens the editor of the name cell of a table's first row by its key and
** returns it; null when none opened. */
QLineEdit *nameBearbeiten(IQTabelle *t)
{
    seiteZeigen(t);
    QApplication::processEvents();
    const QModelIndex idx = t->model->index(0, t->indexSpalte0());
    t->tv->setFocus();
    t->tv->setCurrentIndex(idx);
    QTest::keyClick(t->tv, Qt::Key_F2);
    QLineEdit *zeile = qobject_cast<QLineEdit *>(t->tv->indexWidget(idx));
    if (zeile)
        zeile->selectAll();
    return zeile;
}

/* One edit of a layer name is told as a whole: the notice names all the
** keys left out, the whole end cut for the length and every character put
** in as its plain twin, not only the last key. Escape throws the edit
** away, and the notice with it; an edit taken keeps its notice. A dash and
** typographic quotes reach the file as '-' and '"', as the cell shows. */
TEST_F(Bindung, OneEditOfANameIsToldAsAWholeAndGoesWithEscape)
{
    eingabeAusVRD();
    MainWindow *w = starteFenster();
    w->resize(1000, 700);
    ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
    IQTabelle *t = w->tabSchichten;
    const QModelIndex idx = t->model->index(0, t->indexSpalte0());
    struct Fall {
        const char *name;
        QString eingabe;
        QString gezeigt;
        QString meldung;
    };
    const Fall FAELLE[] = {
        {"too long", QStringLiteral("Sand, mitteldicht bis dicht, feucht, dann locker gelagert, Schicht A1"),
         QStringLiteral("Sand, mitteldicht bis dicht, feucht, dann locker "),
         QString::fromUtf16(u"Bezeichnung: Das Feld fasst h\u00F6chstens 49 Zeichen; \u201Egelagert, Schicht A1\u201C "
                            u"wurde weggelassen.")},
        {"dash and euro", QString::fromUtf16(u"Sand \u2013 Kies 2\u20AC"), QStringLiteral("Sand - Kies 2"),
         QString::fromUtf16(u"Bezeichnung: \u201E\u2013\u201C wurde als \u201E-\u201C \u00FCbernommen. Das Zeichen "
                            u"\u201E\u20AC\u201C kann in der Eingabedatei nicht gespeichert werden und wurde "
                            u"weggelassen.")},
        {"axis", QString::fromUtf16(u"Achse A\u2013B \u201EAltbau\u201C"), QStringLiteral("Achse A-B \"Altbau\""),
         QString::fromUtf16(u"Bezeichnung: \u00DCbernommen wurden \u201E\u2013\u201C als \u201E-\u201C, "
                            u"\u00BB\u201E\u00AB und \u00BB\u201C\u00AB als \u00BB\"\u00AB.")},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        for (bool bEscape : {true, false}) {
            SCOPED_TRACE(bEscape ? "Escape" : "Return");
            const QString vorher = t->model->itemFromIndex(idx)->text();
            QLineEdit *zeile = nameBearbeiten(t);
            ASSERT_NE(zeile, nullptr);
            tippe(zeile, f.eingabe);
            EXPECT_EQ(zeile->text(), f.gezeigt);
            EXPECT_EQ(hinweisGanz(w), f.meldung);
            QTest::keyClick(zeile, bEscape ? Qt::Key_Escape : Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(t->model->itemFromIndex(idx)->text(), bEscape ? vorher : f.gezeigt);
            EXPECT_EQ(hinweisGanz(w), bEscape ? QString() : f.meldung);
        }
    }
    ASSERT_EQ(w->speichern(), 0);
    FILE *fd = std::fopen(INPUT_FILE, "r");
    ASSERT_NE(fd, nullptr);
    EXPECT_EQ(VaroLiesAll(fd), 0);
    std::fclose(fd);
    EXPECT_STREQ(VRD.system.schicht[0].name, "Achse A-B \"Altbau\"");
}

TEST_F(Bindung, FailedWriteStillTakesTheWidgets)
{
    MainWindow *w = baueFenster();
    QDATA.setQtData();
    w->dsb_hoehe->setValue(7.5);
    char pfad[300];
    std::snprintf(pfad, sizeof pfad, "%s", ordner.datei("fehlt/wand_03.inp").c_str());
    EXPECT_EQ(QDATA.write_data(pfad), 1);
    EXPECT_DOUBLE_EQ(VRD.system.hoehe, 7.5);
    EXPECT_EQ(QDATA.write_data((FILE *)nullptr), 1);
}

} // namespace
