/* tst_unberuehrt.cpp -- what the user does not touch stays as it was: a
** position opened in the window and saved without an edit gives back its
** file byte for byte (values with more decimals than a field shows, values
** a field cannot show, name bytes the host table cannot give back), and a
** load set to 0 keeps its factors in every combination.
*/
#include "fenster_test.h"
#include "datei.h"
#include "varo_lauf.h"
#include "zamalloc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

namespace {

/* ==================== Helpers ==================== */

std::string dateiText(const std::string &pfad)
{
    return DateiLesen(pfad);
}

int liesDatei(const std::string &pfad)
{
    FILE *f = std::fopen(pfad.c_str(), "r");
    EXPECT_NE(f, nullptr);
    if (!f)
        return 1;
    const int rc = QDATA.read_data(f);
    std::fclose(f);
    return rc;
}

/* A random record within what a file may hold, in the order in which the
** window gives it back (load images by type, numbered per type, the
** combinations numbered in order) and with the test values a read leaves. */
class Zufall
{
public:
    explicit Zufall(unsigned seed) : m_gen(seed) {}

    int ganz(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_gen); }

    /* A value as a file holds it (seven significant digits), now and then
    ** a round one or a limit. */
    double zahl(double von, double bis)
    {
        double v;
        switch (ganz(0, 7)) {
        case 0: v = von; break;
        case 1: v = bis; break;
        case 2: v = std::round(std::uniform_real_distribution<double>(von, bis)(m_gen) * 4.0) / 4.0; break;
        default: v = std::uniform_real_distribution<double>(von, bis)(m_gen); break;
        }
        v = std::min(bis, std::max(von, v));
        char z[32];
        std::snprintf(z, sizeof z, "%e", v);
        return std::strtod(z, nullptr);
    }

    /* A name of 1 to nMax bytes that a file can hold as one word: no white
    ** space, no zero, not the file's blank substitute, no leading '#'. */
    void name(char *zZiel, int nMax)
    {
        static const unsigned char BESONDERE[] = {0xDB, 0xFF, 0x81, 0x84, 0x94, 0xE1, 0xCE, 0xB0, 0x7F};
        const int n = ganz(1, nMax);
        for (int i = 0; i < n; i++) {
            unsigned char c;
            do {
                c = ganz(0, 3) == 0 ? BESONDERE[ganz(0, (int)sizeof BESONDERE - 1)] : (unsigned char)ganz(0x21, 0xFF);
            } while (c == (unsigned char)DATEI_LEER_ZEICHEN || (i == 0 && c == '#'));
            zZiel[i] = (char)c;
        }
        zZiel[n] = '\0';
    }

    void datensatz()
    {
        VARO_PARAM *p = &VRD.param;
        p->art = ganz(0, 2);
        p->wandreibungAktiv = ganz(0, 4);
        p->deltaPhiAktiv = zahl(0.0, 1.0);
        p->deltaPhiRuhe = zahl(0.0, 1.0);
        p->erhoehterErddruck = ganz(0, 1);
        p->nachgiebigkeit = ganz(0, 4);
        p->anteilAktiv = zahl(0.05, 1.0);
        p->anteilRuhe = zahl(0.0, 0.95);
        p->kohaesion = ganz(0, 1);
        p->kohaesionProzent = ganz(0, 100);
        p->zugspannungen = ganz(0, 1);
        p->mindesterddruck = ganz(0, 1);
        p->mindesterddruckSchichtweise = ganz(0, 1);
        p->verdichtung = ganz(0, 1);
        p->verdichtungArt = ganz(0, 2);
        p->verfuellbreite = zahl(0.0, 99.99);
        p->verdichtungSchalter = ganz(0, 1);
        p->evhNachgiebig = zahl(0.0, 100.0);
        p->einflusstiefe = zahl(0.0, 99.99);
        p->evhUnnachgiebig = zahl(0.0, 100.0);
        p->umlagerung = ganz(0, 1);
        p->wandbewegung = ganz(0, 3);
        p->raeumlich = ganz(0, 1);
        p->wandreibungPassiv = ganz(0, 4);
        p->deltaPhiPassiv = zahl(0.0, 1.0);
        p->gekruemmt = ganz(0, 1);
        p->kohaesionPassiv = ganz(0, 1);
        p->kohaesionProzentPassiv = ganz(0, 100);
        p->umlagerungPassiv = ganz(0, 1);
        p->wandbewegungPassiv = ganz(0, 3);
        p->faktorEpgh = zahl(0.5, 0.67);

        VARO_SYSTEM *s = &VRD.system;
        Destroy_VARO_SYSTEM(s);
        s->zWandkopf = zahl(-99.99, 99.99);
        s->hoehe = zahl(0.0, 99.99);
        s->wandneigung = zahl(-45.0, 45.0);
        s->proMeter = ganz(0, 1);
        s->breite = zahl(0.1, 99.99);
        s->grundwasser = ganz(0, 1);
        s->zWasserVorn = zahl(-99.99, 99.99);
        s->zWasserHinten = zahl(-99.99, 99.99);
        s->zSchicht = ganz(0, 1) ? s->zWandkopf : zahl(-99.99, 99.99);
        s->oberflaeche = ganz(0, 2);
        s->beta = zahl(-45.0, 45.0);
        s->anzBoeschung = ganz(0, 3);
        s->boeschung = s->anzBoeschung
                           ? (VRAO_BOESCHUNG *)ReallocCheck_(nullptr, s->anzBoeschung * sizeof(VRAO_BOESCHUNG))
                           : nullptr;
        for (int i = 0; i < s->anzBoeschung; i++)
            s->boeschung[i] = {zahl(0.0, 99.0), zahl(0.0, 99.0), zahl(0.0, 99.0), zahl(0.0, 99.0)};
        s->anzSchicht = ganz(1, 4);
        s->schicht = (VARO_SCHICHT *)ReallocCheck_(nullptr, s->anzSchicht * sizeof(VARO_SCHICHT));
        for (int i = 0; i < s->anzSchicht; i++) {
            VARO_SCHICHT *sch = &s->schicht[i];
            Init_VARO_SCHICHT(sch);
            name(sch->name, VARO_SCHICHT_NAME_MAX);
            sch->dicke = zahl(0.0, 99.0);
            sch->wichte = zahl(0.0, 40.0);
            sch->wichteAuftrieb = zahl(0.0, 40.0);
            sch->phi = zahl(0.0, 70.0);
            sch->kohaesion = zahl(0.0, 50.0);
        }

        VARO_LAST *l = &VRD.last;
        Destroy_VARO_LAST(l);
        Init_VARO_LAST(l);
        l->art = ganz(0, 3);
        l->anzLastfall = ganz(0, 2);
        l->lastfall = l->anzLastfall
                          ? (VARO_LASTFALL *)ReallocCheck_(nullptr, l->anzLastfall * sizeof(VARO_LASTFALL))
                          : nullptr;
        for (int i = 0; i < l->anzLastfall; i++) {
            Init_VARO_LASTFALL(&l->lastfall[i]);
            l->lastfall[i].nr = ganz(-1, 9);
            name(l->lastfall[i].name, VARO_LASTFALL_NAME_MAX);
        }
        l->anzLastbild = ganz(0, 7);
        l->lastbild = l->anzLastbild
                          ? (VARO_LASTBILD *)ReallocCheck_(nullptr, l->anzLastbild * sizeof(VARO_LASTBILD))
                          : nullptr;
        std::vector<int> typen;
        for (int i = 0; i < l->anzLastbild; i++)
            typen.push_back(ganz(0, 3));
        std::sort(typen.begin(), typen.end());
        int aNr[4] = {0, 0, 0, 0};
        for (int i = 0; i < l->anzLastbild; i++) {
            VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[i]);
            b->typ = typen[i];
            b->lastfall = aNr[b->typ]++;
            name(b->name, VARO_LASTBILD_NAME_MAX);
            b->p = ganz(0, 5) == 0 ? 0.0 : zahl(0.0, 999.0);
            b->h = zahl(0.0, 999.0);
            b->a = zahl(0.0, 99.0);
            b->laenge = zahl(0.0, 99.0);
            b->breite = zahl(0.0, 99.0);
            b->aufOberflaeche = ganz(0, 1);
            b->z = zahl(b->typ == 1 ? -99.0 : 0.0, 99.0);
            b->verteilung = ganz(0, 4);
        }
        l->anzLk = ganz(0, 3);
        l->lk = l->anzLk ? (VARO_LK *)ReallocCheck_(nullptr, l->anzLk * sizeof(VARO_LK)) : nullptr;
        for (int k = 0; k < l->anzLk; k++) {
            VARO_LK *lk = &l->lk[k];
            InitAlloc_VARO_LK(lk, l->anzLastbild);
            lk->nr = k;
            name(lk->name, VARO_LK_NAME_MAX);
            for (int j = 0; j < l->anzLastbild; j++) {
                lk->ein[j] = ganz(0, 1);
                lk->faktor[j] = zahl(0.0, 99.99);
            }
            lk->g = ganz(0, 1);
            lk->w = ganz(0, 1);
            lk->fg = zahl(0.0, 99.99);
            lk->fw = zahl(0.0, 99.99);
        }
        TEST_VGL_ZUMPO = 0;
        TEST_TAMSEL_WIRKA = 0;
        TEST_ZWANGSGLEITFLAECHE = 0;
        TEST_THETAZWANG = 45.0;
    }

private:
    std::mt19937 m_gen;
};

class Unberuehrt : public FensterTest
{
protected:
    /* Opens the input file as window mode does, saves it without an edit
    ** into the file named and closes the window. */
    void oeffnenUndSpeichern(const std::string &ziel)
    {
        fenster.reset();
        ASSERT_EQ(liesDatei(INPUT_FILE), 0);
        starteFenster();
        EXPECT_FALSE(mainWin->actionDaten_sichern->isEnabled()) << "opening changed the position";
        std::string kopie = ziel;
        ASSERT_EQ(QDATA.write_data(&kopie[0]), 0);
        fenster.reset();
        mainWin = nullptr;
    }
};

/* ==================== Open and save ==================== */

/* Many positions, each written, opened in the window and saved without an
** edit: every file comes back byte for byte. */
TEST_F(Unberuehrt, OpenAndSaveGivesBackEveryGeneratedFile)
{
    const int N = std::getenv("VARO_RUNDREISEN") ? std::atoi(std::getenv("VARO_RUNDREISEN")) : 40;
    int nGleich = 0;
    for (int i = 0; i < N; i++) {
        SCOPED_TRACE("position " + std::to_string(i));
        QDATA.init_data();
        Zufall z(4711u + (unsigned)i);
        z.datensatz();
        eingabeAusVRD();
        const std::string vorher = dateiText(eingabe());
        oeffnenUndSpeichern(ordner.datei("gespeichert.inp"));
        const std::string nachher = dateiText(ordner.datei("gespeichert.inp"));
        EXPECT_EQ(nachher, vorher);
        if (nachher == vorher)
            nGleich++;
    }
    std::printf("open and save without an edit: %d of %d positions came back unchanged\n", nGleich, N);
}

/* The five samples: their records come back unchanged. */
TEST_F(Unberuehrt, OpenAndSaveKeepsTheSamples)
{
    for (int i = 1; i <= 5; i++) {
        SCOPED_TRACE(i);
        QDATA.init_data();
        const std::string muster = std::string(VARO_SOURCE_DIR "/examples/wand_0") + std::to_string(i) + ".inp";
        std::filesystem::copy_file(muster, eingabe(), std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(liesDatei(eingabe()), 0);
        const std::string gelesen = vrdText();
        oeffnenUndSpeichern(ordner.datei("gespeichert.inp"));
        ASSERT_EQ(liesDatei(ordner.datei("gespeichert.inp")), 0);
        EXPECT_EQ(vrdText(), gelesen);
    }
}

/* The cases the issue names, one by one: a layer top below the wall top, a
** thickness with six decimals, name bytes the host table cannot give back,
** a distribution code without a text of its own, a passive movement without
** an entry, the hidden distance of an area load. */
TEST_F(Unberuehrt, ValuesTheWindowCannotShowStayAsRead)
{
    Zufall z(1u);
    z.datensatz();
    VRD.param.art = 2;
    VRD.param.wandbewegungPassiv = 3;
    VRD.system.zWandkopf = 0.0;
    VRD.system.zSchicht = 1.0;
    VRD.system.zWasserVorn = -2.5;
    VRD.system.schicht[0].dicke = 1.234567;
    std::snprintf(VRD.system.schicht[0].name, VARO_SCHICHT_NAME_LEN, "Kies\xDB\xFFmit\xFFSand");
    Destroy_VARO_LAST(&VRD.last);
    Init_VARO_LAST(&VRD.last);
    VRD.last.anzLastbild = 2;
    VRD.last.lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, 2 * sizeof(VARO_LASTBILD));
    Init_VARO_LASTBILD(&VRD.last.lastbild[0]);
    VRD.last.lastbild[0].lastfall = 0;
    VRD.last.lastbild[0].p = 10.0;
    VRD.last.lastbild[0].a = 3.5;
    Init_VARO_LASTBILD(&VRD.last.lastbild[1]);
    VRD.last.lastbild[1].typ = 1;
    VRD.last.lastbild[1].lastfall = 0;
    VRD.last.lastbild[1].p = 20.0;
    VRD.last.lastbild[1].verteilung = 3;
    eingabeAusVRD();

    ASSERT_EQ(liesDatei(INPUT_FILE), 0);
    MainWindow *w = starteFenster();
    EXPECT_EQ(zelle(w->tabSchichten, 0, 1)->text(), QStringLiteral("1.23"));
    EXPECT_EQ(zelle(w->tabStreifenlast, 0, 7)->text(), QStringLiteral("DIN 4085"));
    EXPECT_EQ(w->grundPassiv->cb_umlagerung_wandbewegung->currentIndex(), -1);
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
    QDATA.getQtData();
    EXPECT_DOUBLE_EQ(VRD.system.zSchicht, 1.0);
    EXPECT_DOUBLE_EQ(VRD.system.schicht[0].dicke, 1.234567);
    EXPECT_STREQ(VRD.system.schicht[0].name, "Kies\xDB\xFFmit\xFFSand");
    EXPECT_EQ(VRD.last.lastbild[1].verteilung, 3);
    EXPECT_EQ(VRD.param.wandbewegungPassiv, 3);
    EXPECT_DOUBLE_EQ(VRD.last.lastbild[0].a, 3.5);

    /* an edit takes what the user typed */
    setzeZelle(w->tabSchichten, 0, 1, QStringLiteral("2.50"));
    setzeZelle(w->tabSchichten, 0, 0, QStringLiteral("Kies"));
    setzeZelle(w->tabStreifenlast, 0, 7, QStringLiteral("Trapez"));
    QDATA.getQtData();
    EXPECT_DOUBLE_EQ(VRD.system.schicht[0].dicke, 2.5);
    EXPECT_STREQ(VRD.system.schicht[0].name, "Kies");
    EXPECT_EQ(VRD.last.lastbild[1].verteilung, 1);

    /* the layers move with the wall top they hang from */
    w->dsb_z_wandkopf->setValue(0.5);
    QDATA.getQtData();
    EXPECT_DOUBLE_EQ(VRD.system.zWandkopf, 0.5);
    EXPECT_DOUBLE_EQ(VRD.system.zSchicht, 1.5);
}

/* The window computes the same print list as refresh mode for a file whose
** layers begin below the wall top. */
TEST_F(Unberuehrt, WindowComputesWhatRefreshComputes)
{
    std::filesystem::copy_file(VARO_SOURCE_DIR "/examples/wand_01.inp", eingabe(),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(liesDatei(eingabe()), 0);
    VRD.system.zSchicht = 1.0;
    eingabeAusVRD();
    ASSERT_EQ(liesDatei(eingabe()), 0);
    /* Each run as the first of its process: the soil colours are handed out
    ** in turn. */
    BODEN_Reset_State();
    ASSERT_EQ(VARO_Calc(ordner.datei("refresh.oli").c_str(), &VRD), 0);

    starteFenster();
    QDATA.getQtData();
    BODEN_Reset_State();
    ASSERT_EQ(VARO_Calc(ordner.datei("fenster.oli").c_str(), &VRD), 0);
    const std::string refresh = dateiText(ordner.datei("refresh.oli"));
    EXPECT_FALSE(refresh.empty());
    EXPECT_EQ(dateiText(ordner.datei("fenster.oli")), refresh);
}

/* ==================== A load of 0 ==================== */

/* Setting a load to 0 and back keeps it in every combination with its
** factor; saved while 0, the file keeps it and its factors too. */
TEST_F(Unberuehrt, LoadSetToZeroKeepsItsFactors)
{
    Destroy_VARO_LAST(&VRD.last);
    Init_VARO_LAST(&VRD.last);
    VARO_LAST *l = &VRD.last;
    l->anzLastbild = 1;
    l->lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, sizeof(VARO_LASTBILD));
    Init_VARO_LASTBILD(&l->lastbild[0]);
    l->lastbild[0].lastfall = 0;
    std::snprintf(l->lastbild[0].name, VARO_LASTBILD_NAME_LEN, "Q");
    l->lastbild[0].p = 10.0;
    l->anzLk = 2;
    l->lk = (VARO_LK *)ReallocCheck_(nullptr, 2 * sizeof(VARO_LK));
    const char *NAMEN[2] = {"G + W + 1,5 Q", "G + W + Q"};
    const double FAKTOR[2] = {1.5, 1.0};
    for (int k = 0; k < 2; k++) {
        InitAlloc_VARO_LK(&l->lk[k], 1);
        l->lk[k].nr = k;
        std::snprintf(l->lk[k].name, VARO_LK_NAME_LEN, "%s", NAMEN[k]);
        l->lk[k].ein[0] = 1;
        l->lk[k].faktor[0] = FAKTOR[k];
    }
    eingabeAusVRD();

    MainWindow *w = starteFenster();
    auto text = [](int k) { return mainWin->tabLastkombinationen->model->item(k, ISP_FAKTOREN)->text(); };
    EXPECT_EQ(text(0), QString::fromUtf8("G + W + 1,5\u00B7F1"));
    setzeZelle(w->tabFlaechenlast, 0, 1, QStringLiteral("0.00"));
    EXPECT_EQ(text(0), QStringLiteral("G + W"));   /* it loads nothing while it is 0 */
    EXPECT_EQ(text(1), QStringLiteral("G + W"));
    setzeZelle(w->tabFlaechenlast, 0, 1, QStringLiteral("10.00"));
    EXPECT_EQ(text(0), QString::fromUtf8("G + W + 1,5\u00B7F1"));
    EXPECT_EQ(text(1), QStringLiteral("G + W + F1"));

    /* saved while 0 */
    setzeZelle(w->tabFlaechenlast, 0, 1, QStringLiteral("0.00"));
    ASSERT_EQ(w->speichern(), 0);
    fenster.reset();
    mainWin = nullptr;
    ASSERT_EQ(liesDatei(eingabe()), 0);
    ASSERT_EQ(VRD.last.anzLastbild, 1);
    EXPECT_STREQ(VRD.last.lastbild[0].name, "Q");
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(VRD.last.lk[k].ein[0], 1);
        EXPECT_DOUBLE_EQ(VRD.last.lk[k].faktor[0], FAKTOR[k]);
    }
    w = starteFenster();
    setzeZelle(w->tabFlaechenlast, 0, 1, QStringLiteral("10.00"));
    EXPECT_EQ(text(0), QString::fromUtf8("G + W + 1,5\u00B7F1"));
}

/* A load image of 0 gives the print list of the same position without it:
** the calculation leaves it out, the images behind it keep their labels. */
TEST_F(Unberuehrt, CalculationLeavesOutALoadOfZero)
{
    std::filesystem::copy_file(VARO_SOURCE_DIR "/examples/wand_01.inp", eingabe(),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(liesDatei(eingabe()), 0);
    ASSERT_EQ(VRD.last.anzLastbild, 1);
    BODEN_Reset_State();
    ASSERT_EQ(VARO_Calc(ordner.datei("ohne.oli").c_str(), &VRD), 0);

    /* the same position with an area load of 0 in front, on in every
    ** combination */
    VARO_LAST *l = &VRD.last;
    VARO_LASTBILD *pNeu = (VARO_LASTBILD *)ReallocCheck_(nullptr, 2 * sizeof(VARO_LASTBILD));
    Init_VARO_LASTBILD(&pNeu[0]);
    std::snprintf(pNeu[0].name, VARO_LASTBILD_NAME_LEN, "leer");
    pNeu[1] = l->lastbild[0];
    FREEN_(&l->lastbild);
    l->lastbild = pNeu;
    l->anzLastbild = 2;
    for (int k = 0; k < l->anzLk; k++) {
        VARO_LK *lk = &l->lk[k];
        int *ein = (int *)ReallocCheck_(nullptr, 2 * sizeof(int));
        double *faktor = (double *)ReallocCheck_(nullptr, 2 * sizeof(double));
        ein[0] = 1;
        faktor[0] = 2.0;
        ein[1] = lk->ein[0];
        faktor[1] = lk->faktor[0];
        FREEN_(&lk->ein);
        FREEN_(&lk->faktor);
        lk->ein = ein;
        lk->faktor = faktor;
    }
    BODEN_Reset_State();
    ASSERT_EQ(VARO_Calc(ordner.datei("mit.oli").c_str(), &VRD), 0);
    EXPECT_EQ(dateiText(ordner.datei("mit.oli")), dateiText(ordner.datei("ohne.oli")));
}

} // namespace
