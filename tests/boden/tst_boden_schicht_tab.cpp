/* tst_boden_schicht_tab.cpp -- editing the soil layers in a scrollable table
** on the scripted host: filling and reading back, the pile-resistance
** corrections with their note, the modulus switch, given or automatic wall
** friction, copying between tables, and the head and legend.
*/
#include <cmath>
#include <cstring>
#include <string>

#include "schicht_tab_fixture.h"
#include "va_text.h"
#include "zamalloc.h"
#include "zammsg.h"

namespace {

/* ---------------------------------------------------------------- Filling */

TEST_F(SchichtTabTest, FuellenAusDemProfil)
{
    alleSpalten();
    profil.schicht[1].qc = 12345.0;
    profil.schicht[1].ks_u = 30000.0;
    tabelle();
    ASSERT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 4);
    const BODEN_SCHICHT_ZEILE *z = zeile(1);
    EXPECT_EQ(z->zeile_nr, 1);
    EXPECT_STREQ(z->name, "Sand               ");
    EXPECT_STREQ(z->kurzname, "S1  ");
    EXPECT_EQ(z->e_wahl, 1);
    EXPECT_DOUBLE_EQ(z->qc, 12.345);
    EXPECT_DOUBLE_EQ(z->ks_u, 30.0);
    EXPECT_DOUBLE_EQ(z->d, 2.5);
    EXPECT_EQ(z->aktiv_nichtbindig, 1);
    EXPECT_EQ(zeile(0)->aktiv_bindig, 1);

    /* The soil-kind list and the default row of new rows. */
    EXPECT_STREQ(BODEN_TYP_LISTE, "nicht bindig");
    EXPECT_STREQ(BODEN_TYP_LISTE + 13, "bindig");
    EXPECT_STREQ(BODEN_TYP_LISTE + 26, "felsig");
    EXPECT_EQ(BODEN_TYP_LISTE_DX, VA_StrLstDX(BODEN_TYP_LISTE, 13, 3, 0x1000));
    const BODEN_SCHICHT_ZEILE *neu = static_cast<const BODEN_SCHICHT_ZEILE *>(TAB[tab].defaultdata);
    ASSERT_NE(neu, nullptr);
    EXPECT_STREQ(neu->name, "neue Schicht       ");
    EXPECT_STREQ(neu->kurzname, "    ");
    EXPECT_EQ(neu->typ, 1);
    EXPECT_DOUBLE_EQ(neu->d, 100.0);
    EXPECT_DOUBLE_EQ(neu->gamma_auf, 9.0);
    EXPECT_DOUBLE_EQ(neu->kpch, 0.5);
    EXPECT_DOUBLE_EQ(neu->f_p, 2.0 / 3.0);
    EXPECT_EQ(neu->aktiv_bindig, 1);
    EXPECT_EQ(neu->aktiv_felsig, 0);

    /* Row functions with their places. */
    EXPECT_EQ(TAB[tab].removeon, 1);
    EXPECT_EQ(TAB[tab].duplicdx, 19);
    EXPECT_EQ(TAB[tab].createdx, 3);
    EXPECT_EQ(TAB[tab].numberdx, -8);
    EXPECT_EQ(TAB[tab].numberdy, 12);
}

/* Long names are cut to the row's 19 and 4 characters. */
TEST_F(SchichtTabTest, LangeNamenGekuerzt)
{
    spalten({1, 2});
    strcpy(profil.schicht[0].name, "1234567890123456789");
    strcpy(profil.schicht[0].kurzname, "ABCDEFGHIJK");
    tabelle();
    EXPECT_STREQ(zeile(0)->name, "1234567890123456789");
    EXPECT_STREQ(zeile(0)->kurzname, "ABCD");
}

/* ---------------------------------------------------------------- Reading back */

/* Each double field of a layer with its name, for comparing two layers. */
struct DFeld {
    const char *name;
    double BODEN_SCHICHT::*p;
};
const DFeld DFELDER[] = {
    {"d", &BODEN_SCHICHT::d},           {"gamma", &BODEN_SCHICHT::gamma},
    {"gamma_auf", &BODEN_SCHICHT::gamma_auf}, {"phi", &BODEN_SCHICHT::phi},
    {"c", &BODEN_SCHICHT::c},           {"cu", &BODEN_SCHICHT::cu},
    {"qc", &BODEN_SCHICHT::qc},         {"qu", &BODEN_SCHICHT::qu},
    {"qsk_bruch", &BODEN_SCHICHT::qsk_bruch}, {"qsk_grenz", &BODEN_SCHICHT::qsk_grenz},
    {"es_o", &BODEN_SCHICHT::es_o},     {"es_u", &BODEN_SCHICHT::es_u},
    {"kappa", &BODEN_SCHICHT::kappa},   {"em_o", &BODEN_SCHICHT::em_o},
    {"em_u", &BODEN_SCHICHT::em_u},     {"ks_o", &BODEN_SCHICHT::ks_o},
    {"ks_u", &BODEN_SCHICHT::ks_u},     {"delta_a", &BODEN_SCHICHT::delta_a},
    {"f_a", &BODEN_SCHICHT::f_a},       {"delta_p", &BODEN_SCHICHT::delta_p},
    {"f_p", &BODEN_SCHICHT::f_p},       {"kagh", &BODEN_SCHICHT::kagh},
    {"kach", &BODEN_SCHICHT::kach},     {"kpgh", &BODEN_SCHICHT::kpgh},
    {"kpch", &BODEN_SCHICHT::kpch},
};
struct IFeld {
    const char *name;
    int BODEN_SCHICHT::*p;
};
const IFeld IFELDER[] = {
    {"typ", &BODEN_SCHICHT::typ},
    {"delta_a_vorgabe", &BODEN_SCHICHT::delta_a_vorgabe},
    {"delta_p_vorgabe", &BODEN_SCHICHT::delta_p_vorgabe},
    {"kagh_vorgabe", &BODEN_SCHICHT::kagh_vorgabe},
    {"kach_vorgabe", &BODEN_SCHICHT::kach_vorgabe},
    {"kpgh_vorgabe", &BODEN_SCHICHT::kpgh_vorgabe},
    {"kpch_vorgabe", &BODEN_SCHICHT::kpch_vorgabe},
};

void erwarteGleich(const BODEN_SCHICHT &a, const BODEN_SCHICHT &b)
{
    for (const DFeld &f : DFELDER) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(a.*f.p, b.*f.p, 1e-9 * (1.0 + std::fabs(b.*f.p)));
    }
    for (const IFeld &f : IFELDER) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(a.*f.p, b.*f.p);
    }
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(a.qbk[i], b.qbk[i]);
}

/* Every property set apart from its default, so that a column copied into
** the wrong field shows. */
void besondereWerte(BODEN_SCHICHT *s, int i)
{
    double w = 1.5 + i;
    for (const DFeld &f : DFELDER)
        s->*f.p = (w += 1.25);
    s->qc = 15250.0 + i;
    s->es_u = 12000.0;
    s->qbk[0] = 100 + i;
    s->qbk[1] = 200 + i;
    s->qbk[2] = 300 + i;
    s->qsk_bruch = 10;
    s->qsk_grenz = 20;
    s->kappa = 1.5;
    s->em_o = s->es_o / 1.5;
    s->em_u = s->es_u / 1.5;
    s->typ = i % 3;
    s->delta_a_vorgabe = 1;
    s->kpch_vorgabe = 1;
    s->e_wahl = 2;
    snprintf(s->kurzname, sizeof s->kurzname, "K%c", (char)('0' + i % 10));
}

/* Filled from a profile, read back with a new array and every column: the
** same layers but for nr (-1), e_wahl (0) and the names padded to 19. */
TEST_F(SchichtTabTest, RundreiseMitAllenSpalten)
{
    alleSpalten();
    for (int i = 0; i < profil.anzahl; i++)
        besondereWerte(&profil.schicht[i], i);
    BODEN_PROFIL vorher;
    memset(&vorher, 0, sizeof vorher);
    CopyBODEN_PROFIL(&vorher, &profil);
    tabelle();
    ASSERT_EQ(GetValues_BODEN_SCHICHT(tab, 1, &profil, nullptr), 0);
    ASSERT_EQ(profil.anzahl, 4);
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const BODEN_SCHICHT &s = profil.schicht[i];
        erwarteGleich(s, vorher.schicht[i]);
        EXPECT_EQ(s.nr, -1);
        EXPECT_EQ(s.e_wahl, 0);
        char name[20];
        snprintf(name, sizeof name, "%-19s", vorher.schicht[i].name);
        EXPECT_STREQ(s.name, name);
        /* The short name as it stands in the row: padded to 4. */
        char kurz[12];
        snprintf(kurz, sizeof kurz, "%-4s", vorher.schicht[i].kurzname);
        EXPECT_STREQ(s.kurzname, kurz);
    }
    DestroyBODEN_PROFIL(&vorher);
}

/* Columns not shown keep the layer's values; a value array of -1 shows a
** column inactive and copies nothing back. */
TEST_F(SchichtTabTest, NurGezeigteSpaltenZurueck)
{
    spalten({3, 9, 23});
    tabelle();
    BODEN_SCHICHT_ZEILE *z = zeile(0);
    z->d = 7.25;
    z->qc = 3.5;
    z->phi = 11;
    z->delta_a_vorgabe = 1;
    z->delta_a = 12.5;
    int werte_[BODEN_SPALTEN];
    for (int &w : werte_)
        w = 1;
    werte_[9] = -1;
    const double qcVorher = profil.schicht[0].qc;
    ASSERT_EQ(GetValues_BODEN_SCHICHT(tab, 0, &profil, werte_), 0);
    EXPECT_EQ(SAKTIVE, _SAKTIVE);
    EXPECT_DOUBLE_EQ(profil.schicht[0].d, 7.25);
    EXPECT_DOUBLE_EQ(profil.schicht[0].qc, qcVorher);
    EXPECT_DOUBLE_EQ(profil.schicht[0].phi, 32.5);
    EXPECT_EQ(profil.schicht[0].delta_a_vorgabe, 1);
    EXPECT_DOUBLE_EQ(profil.schicht[0].delta_a, 12.5);
    EXPECT_STREQ(profil.schicht[0].name, "Ton");
}

/* A row appended with the new-row icon on a profile of two layers, read
** back without a new array: the array grows to three layers, the new one
** from the defaults with the name "Schicht 2", the shown columns from the
** row (ASan watches the array's end). */
TEST_F(SchichtTabTest, MehrZeilenAlsSchichtenOhneNeuesFeld)
{
    spalten({3, 4});
    profil.anzahl = 2;
    tabelle();
    ASSERT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 2);
    EXPECT_EQ(klick(TAB_X + 3 + 17, TAB_Y + 2 * TAB_DY - 2 + 8), 2);
    ASSERT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 3);
    aufbauen();
    zeile(2)->d = 4.75;
    ASSERT_EQ(GetValues_BODEN_SCHICHT(tab, 0, &profil, nullptr), 0);
    EXPECT_EQ(profil.anzahl, 3);
    const BODEN_SCHICHT &s = profil.schicht[2];
    EXPECT_STREQ(s.name, "Schicht 2");
    EXPECT_DOUBLE_EQ(s.d, 4.75);
    EXPECT_DOUBLE_EQ(s.gamma, 19.0);      /* from the new row */
    EXPECT_DOUBLE_EQ(s.gamma_auf, 11.0);  /* the layer default: column 5 not shown */
    EXPECT_EQ(s.typ, 0);
    EXPECT_EQ(s.nr, -1);
    EXPECT_STREQ(profil.schicht[1].name, "Sand");
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}

/* An empty table is an error: the message, result 1, the profile as it was. */
TEST_F(SchichtTabTest, LeereTabelleIstFehler)
{
    spalten({3});
    tabelle();
    Clear_TabLines_of_Scrollable_Table(tab);
    BODEN_SCHICHT *alt = profil.schicht;
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetValues_BODEN_SCHICHT(tab, 1, &profil, nullptr), 1);
    const std::string meldung = testing::internal::GetCapturedStderr();
    EXPECT_NE(meldung.find("FEHLER: Es mu\xE1 mindestens eine Schicht beschrieben werden!"),
              std::string::npos)
        << meldung;
    EXPECT_EQ(profil.schicht, alt);
    EXPECT_EQ(profil.anzahl, 4);
}

/* Rows of the target take the shown columns of the source rows with the
** same number, as they stand (no unit change). */
TEST_F(SchichtTabTest, TabelleAusTabelle)
{
    spalten({3, 9, 27});
    tabelle();
    int quelle = Add_Tabel_to_Scrollable_View_Area(area, 300, TAB_X, TAB_X + 60, TAB_DY,
                                                   (int)sizeof(BODEN_SCHICHT_ZEILE), nullptr);
    ASSERT_GE(quelle, 0);
    BODEN_SCHICHT_ZEILE q = *zeile(3);
    q.d = 9.5;
    q.qc = 2.5;
    q.gamma = 5;
    q.kagh_vorgabe = 1;
    q.kagh = 0.25;
    q.zeile_nr = 3;
    Fill_Line_of_Scrollable_Table(quelle, &q);
    int maske[BODEN_SPALTEN] = {0};
    maske[3] = maske[9] = maske[27] = 1;
    maske[4] = -1;
    EXPECT_EQ(Update_BODEN_SCHICHT_Tab(tab, quelle, maske), 0);
    const BODEN_SCHICHT_ZEILE *z = zeile(3);
    EXPECT_DOUBLE_EQ(z->d, 9.5);
    EXPECT_DOUBLE_EQ(z->qc, 2.5);
    EXPECT_DOUBLE_EQ(z->gamma, 19.0);
    EXPECT_EQ(z->kagh_vorgabe, 1);
    EXPECT_DOUBLE_EQ(z->kagh, 0.25);
    EXPECT_DOUBLE_EQ(zeile(2)->d, 2.5);
    /* A table onto itself stays as it is. */
    EXPECT_EQ(Update_BODEN_SCHICHT_Tab(tab, tab, maske), 0);
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 4);
}

/* A duplicated row is numbered anew with the next build. */
TEST_F(SchichtTabTest, ZeilenNeuNummeriert)
{
    spalten({3});
    tabelle();
    EXPECT_EQ(klick(TAB_X + 19 + 9, TAB_Y + 0 * TAB_DY - 2 + 8), 2);
    aufbauen();
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(zeile(i)->zeile_nr, i);
}

/* ---------------------------------------------------------------- Pile resistances */

/* The tip resistances of the shown tip columns stay ordered; the skin
** friction at failure never exceeds that at the limit settlement. */
TEST_F(SchichtTabTest, PfahlwiderstaendeKorrigiert)
{
    struct Fall {
        const char *name;
        std::initializer_list<int> spalten;
        double q[3], bruch, grenz;
        double erwartet[3], erwartetBruch;
        const char *wort;
    };
    const Fall FAELLE[] = {
        {"drei, Mitte zu klein", {11, 12, 13, 14, 15}, {3000, 2000, 2500}, 10, 20,
         {2000, 2000, 2500}, 10, "Spitzenwiderstand"},
        {"drei, Mitte zu gross", {11, 12, 13}, {3000, 4000, 3500}, 0, 0, {3000, 3500, 3500}, 0,
         "Spitzenwiderstand"},
        {"drei geordnet", {11, 12, 13}, {1000, 2000, 3000}, 0, 0, {1000, 2000, 3000}, 0, nullptr},
        {"11 und 13", {11, 13}, {3000, 9000, 2500}, 0, 0, {2500, 9000, 2500}, 0,
         "Spitzenwiderstand"},
        {"11 und 12", {11, 12}, {3000, 2000, 1000}, 0, 0, {3000, 2000, 1000}, 0, nullptr},
        {"ohne 11", {12, 13}, {3000, 2000, 1000}, 0, 0, {3000, 2000, 1000}, 0, nullptr},
        {"Mantel ohne Spalten", {3}, {0, 0, 0}, 80, 60, {0, 0, 0}, 60, "Mantelwiderstand"},
        {"Mantel ersetzt Spitze", {11, 12, 13, 14, 15}, {3000, 2000, 2500}, 80, 60,
         {2000, 2000, 2500}, 60, "Mantelwiderstand"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        spalten(f.spalten);
        profil.anzahl = 1;
        BODEN_SCHICHT &s = profil.schicht[0];
        for (int i = 0; i < 3; i++)
            s.qbk[i] = f.q[i];
        s.qsk_bruch = f.bruch;
        s.qsk_grenz = f.grenz;
        tabelle();
        const BODEN_SCHICHT_ZEILE *z = zeile(0);
        for (int i = 0; i < 3; i++)
            EXPECT_DOUBLE_EQ(z->qbk[i], f.erwartet[i]) << i;
        EXPECT_DOUBLE_EQ(z->qsk_bruch, f.erwartetBruch);
        EXPECT_DOUBLE_EQ(z->qsk_grenz, f.grenz);
        const std::string text = gezeigt();
        for (const char *wort : {"Spitzenwiderstand", "Mantelwiderstand"}) {
            const std::string zeile1 =
                std::string("Der ") + wort + " bei kleinerer Setzung kann den bei gr\x94\xE1" "erer Setzung nicht \x81" "berschreiten.";
            const bool soll = f.wort && strcmp(f.wort, wort) == 0;
            EXPECT_EQ(text.find(zeile1) != std::string::npos, soll) << wort << "\n" << text;
        }
        /* One note at most, titled with its word. */
        size_t titel = 0;
        for (size_t at = text.find("Hinweis zu "); at != std::string::npos;
             at = text.find("Hinweis zu ", at + 1))
            titel++;
        EXPECT_EQ(titel, f.wort ? 1u : 0u) << text;
        if (f.wort) {
            EXPECT_NE(text.find(std::string("Hinweis zu ") + f.wort + "\n"), std::string::npos);
            EXPECT_NE(text.find(">>> Der Wert bei kleinerer Setzung wird entsprechend angepasst! <<<"),
                      std::string::npos);
        }
        /* The note leaves the message mode and the rows' area as they were. */
        EXPECT_EQ(OUTPUT_MODE, 0);
        EXPECT_EQ(VA_GetArea(), area);
    }
}

/* Entered in the table: 3000, 2000, 2500 become 2000, 2000, 2500 with the
** next build, and the rows after the corrected one get their editors. */
TEST_F(SchichtTabTest, PfahlwerteEingegeben)
{
    spalten({3, 11, 12, 13});
    profil.anzahl = 2;
    tabelle();
    EXPECT_EQ(eingeben(feldX(11), feldY(0), {"3000", "2000", "2500"}), 1);
    const BODEN_SCHICHT_ZEILE *z = zeile(0);
    EXPECT_DOUBLE_EQ(z->qbk[0], 3000);
    aufbauen();
    EXPECT_DOUBLE_EQ(z->qbk[0], 2000);
    EXPECT_DOUBLE_EQ(z->qbk[1], 2000);
    EXPECT_DOUBLE_EQ(z->qbk[2], 2500);
    EXPECT_NE(gezeigt().find("Der Spitzenwiderstand bei kleinerer Setzung"), std::string::npos);
    EXPECT_NE(feld(&zeile(1)->qbk[2]), nullptr);
}

/* ---------------------------------------------------------------- Modulus switch */

/* With columns 16, 18 and 19, e_wahl 1, Em 5 and kappa 2: editing Es to 12
** gives Em 6, shown but not editable; the switch to 2 makes Em editable
** and Es = Em kappa. */
TEST_F(SchichtTabTest, Modulschalter)
{
    spalten({16, 17, 18, 19, 20});
    profil.anzahl = 1;
    BODEN_SCHICHT &s = profil.schicht[0];
    s.kappa = 2;
    s.es_o = s.es_u = 10000;
    s.em_o = s.em_u = 5000;
    tabelle();
    BODEN_SCHICHT_ZEILE *z = zeile(0);
    EXPECT_DOUBLE_EQ(z->em_o, 5.0);  /* 10 / 2 */
    EXPECT_EQ(editierbar(&z->es_o), 1);
    EXPECT_EQ(editierbar(&z->em_o), 0);
    EXPECT_EQ(active_emo, -1);

    EXPECT_EQ(eingeben(feldX(16), feldY(0), {"12"}), 1);
    EXPECT_DOUBLE_EQ(z->es_o, 12.0);
    aufbauen();
    EXPECT_DOUBLE_EQ(z->em_o, 6.0);
    EXPECT_EQ(editierbar(&z->em_o), 0);

    /* The switch button of Em, 13 pixels left of column 19. */
    EXPECT_EQ(klick(knopfX(19, 13), knopfY(0)), 1);
    EXPECT_EQ(z->e_wahl, 2);
    aufbauen();
    EXPECT_EQ(editierbar(&z->em_o), 1);
    EXPECT_EQ(editierbar(&z->es_o), 0);
    EXPECT_EQ(eingeben(feldX(19), feldY(0), {"7"}), 1);
    aufbauen();
    EXPECT_DOUBLE_EQ(z->es_o, 14.0);
    EXPECT_DOUBLE_EQ(z->es_u, 10.0);  /* 2 x Em,u 5 */

    /* e_wahl 0: neither pair editable. */
    z->e_wahl = 0;
    aufbauen();
    EXPECT_EQ(editierbar(&z->em_o), 0);
    EXPECT_EQ(editierbar(&z->es_o), 0);
}

/* Without kappa column there is no switch: both pairs keep their masks. */
TEST_F(SchichtTabTest, OhneKappaKeinSchalter)
{
    spalten({16, 19});
    profil.anzahl = 1;
    tabelle();
    BODEN_SCHICHT_ZEILE *z = zeile(0);
    EXPECT_EQ(editierbar(&z->es_o), 1);
    EXPECT_EQ(editierbar(&z->em_o), 1);
    for (const SCVIEW_ELEMENT *e : SvaElemente(area))
        EXPECT_NE(e->type, SCVIEW_ABUT);
}

/* Kappa 0 or below from a file: the dependent modulus stays as it is, no
** division by zero (the kappa editor then holds kappa to its lower limit). */
TEST_F(SchichtTabTest, ModulschalterMitKappaNull)
{
    for (double kappa : {0.0, -1.0}) {
        SCOPED_TRACE(kappa);
        TearDown();
        SetUp();
        spalten({16, 18, 19});
        profil.anzahl = 1;
        BODEN_SCHICHT &s = profil.schicht[0];
        s.kappa = kappa;
        s.es_o = 12000;
        s.em_o = 5000;
        testing::internal::CaptureStderr();
        tabelle();
        testing::internal::GetCapturedStderr();
        BODEN_SCHICHT_ZEILE *z = zeile(0);
        EXPECT_DOUBLE_EQ(z->em_o, 5.0);
        EXPECT_TRUE(std::isfinite(z->es_o));
        z->e_wahl = 2;
        z->kappa = kappa;
        testing::internal::CaptureStderr();
        aufbauen();
        testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(z->es_o, 12.0);
    }
}

/* ---------------------------------------------------------------- Given or automatic */

/* delta_a not given: "autom." in its field and f_a editable; the flag set
** makes delta_a editable and f_a not. Without column 23 f_a is editable. */
TEST_F(SchichtTabTest, WandreibungAutomatisch)
{
    spalten({23, 24, 25, 26, 27});
    profil.anzahl = 1;
    tabelle();
    BODEN_SCHICHT_ZEILE *z = zeile(0);
    const SCVIEW_ELEMENT *e = feld(&z->delta_a);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->text2, nullptr);
    EXPECT_STREQ(e->text2, "autom.");
    EXPECT_EQ(editierbar(&z->delta_a), 0);
    EXPECT_EQ(editierbar(&z->f_a), 1);
    EXPECT_EQ(active_delta_a, -1);
    EXPECT_STREQ(feld(&z->kagh)->text2, "autom.");
    EXPECT_EQ(editierbar(&z->kagh), 0);

    /* The given-flag button 15 pixels left of column 23. */
    EXPECT_EQ(klick(knopfX(23, 15), knopfY(0)), 1);
    EXPECT_EQ(z->delta_a_vorgabe, 1);
    aufbauen();
    EXPECT_EQ(editierbar(&z->delta_a), 1);
    EXPECT_EQ(editierbar(&z->f_a), 0);
    EXPECT_EQ(editierbar(&z->f_p), 1);
    EXPECT_EQ(active_fdelta_a, 0);

    spalten({24});
    aufbauen();
    EXPECT_EQ(editierbar(&z->f_a), 1);
}

/* The kind list is bound to typ; c and cu take input only in a cohesive
** row, qc only in a non-cohesive one, qu only in rock. */
TEST_F(SchichtTabTest, EditorenNachBodentyp)
{
    spalten({0, 7, 8, 9, 10});
    tabelle();
    const BODEN_SCHICHT_ZEILE *ton = zeile(0), *sand = zeile(1);
    int listen = 0;
    for (const SCVIEW_ELEMENT *e : SvaElemente(area))
        if (e->type == SCVIEW_STRINGLIST && e->value == &ton->typ)
            listen++;
    EXPECT_EQ(listen, 1);
    EXPECT_EQ(editierbar(&ton->c), 1);
    EXPECT_EQ(editierbar(&ton->qc), 0);
    EXPECT_EQ(editierbar(&sand->c), 0);
    EXPECT_EQ(editierbar(&sand->qc), 1);
    EXPECT_EQ(editierbar(&sand->qu), 0);
    zeile(1)->typ = 2;
    aufbauen();
    EXPECT_EQ(editierbar(&sand->qu), 1);
    EXPECT_EQ(editierbar(&sand->qc), 0);
}

/* ---------------------------------------------------------------- Head and legend */

/* The legend of d, three pile-tip columns and both Es columns: one line for
** the three tip columns, 18 pixels a line, symbol at x and explanation at
** x + 50 in grey. */
TEST_F(SchichtTabTest, LegendeEineZeileFuerDreiPfahlspalten)
{
    spalten({3, 11, 12, 13, 16, 17});
    VA_Area(Add_Scrollable_View_Area(0, 0, 600, 400, 0, 0));
    Set_BODEN_SCHICHT_SAKTIVE(profil.spalte, nullptr);
    _Init_BODEN_SPALTEN_BEZ(profil.spalte);
    Refresh_BODEN_SCHICHT_Tab_Legende(10, 100);
    std::vector<std::string> erl;
    std::vector<int> ys;
    for (const SCVIEW_ELEMENT *e : SvaElemente(VA_GetArea()))
        if (e->type == SCVIEW_TEXT && e->x1 == 60) {
            erl.push_back(e->text);
            ys.push_back(e->y1);
            EXPECT_EQ(e->colour, Nearest_RGB_Color(128, 128, 128));
        }
    EXPECT_EQ(erl, (std::vector<std::string>{"Schichtdicke", "Pfahlspitzenwiderstand",
                                             "Steifemodul (oben)", "Steifemodul (unten)"}));
    EXPECT_EQ(ys, (std::vector<int>{100, 118, 136, 154}));
    int symbole = 0;
    for (const SCVIEW_ELEMENT *e : SvaElemente(VA_GetArea()))
        symbole += e->type == SCVIEW_TEXT && e->x1 == 10;
    EXPECT_EQ(symbole, 4);
}

/* Columns 0 to 2 get no legend line; two columns whose explanations a caller
** made equal share one line. */
TEST_F(SchichtTabTest, LegendeOhneNamensspalten)
{
    spalten({0, 1, 2, 21, 22});
    VA_Area(Add_Scrollable_View_Area(0, 0, 600, 400, 0, 0));
    Set_BODEN_SCHICHT_SAKTIVE(profil.spalte, nullptr);
    _Init_BODEN_SPALTEN_BEZ(profil.spalte);
    Set_BODEN_SCHICHT_Tab_Kopf_Erlaeuterung(22, "Bettungsmodul (oben)");
    Refresh_BODEN_SCHICHT_Tab_Legende(10, 100);
    std::vector<std::string> erl;
    for (const SCVIEW_ELEMENT *e : SvaElemente(VA_GetArea()))
        if (e->type == SCVIEW_TEXT && e->x1 == 60)
            erl.push_back(e->text);
    EXPECT_EQ(erl, (std::vector<std::string>{"Bettungsmodul (oben)"}));
}

/* The head of all 31 columns: symbols bold and black at y - 31, units grey
** at y - 15, each centred on its column, and the line under the head over
** the whole width 2244 at y - 9. */
TEST_F(SchichtTabTest, KopfAllerSpalten)
{
    alleSpalten();
    tabelle(1000, 300);
    const int y = TAB_Y;
    int linien = 0;
    for (const SCVIEW_ELEMENT *e : SvaElemente(area))
        if (e->type == SCVIEW_LINE && e->y1 == y - 9 && e->y2 == y - 9) {
            EXPECT_EQ(e->x1, TAB_X);
            EXPECT_EQ(e->x2, TAB_X + 2244);
            EXPECT_EQ(e->colour, BLACK_CI);
            linien++;
        }
    EXPECT_EQ(linien, 1);

    /* Column 3 ("d", "m") and column 30 ("K" with "pch", "-"). */
    struct Spalte {
        int k;
        const char *symbol, *einheit;
    };
    for (const Spalte &s : {Spalte{3, "d", "m"}, Spalte{30, "K", "-"}, Spalte{9, "q", "MN/m\xFD"}}) {
        SCOPED_TRACE(s.k);
        const int mitte = TAB_X + 45 + XS[s.k] + (DXS[s.k] + 1) / 2;
        int gefunden = 0;
        for (const SCVIEW_ELEMENT *e : texte()) {
            const int w = VATxtPixLen(e->text, 4096);
            /* A symbol with its subscript is centred as a whole. */
            if (std::abs(e->x1 + w / 2 - mitte) > 25)
                continue;
            if (e->y1 == y - 31 && strcmp(e->text, s.symbol) == 0) {
                EXPECT_EQ(e->colour, BLACK_CI);
                EXPECT_EQ(e->x2 & 1, 1); /* bold */
                gefunden |= 1;
            }
            if (e->y1 == y - 15 && strcmp(e->text, s.einheit) == 0) {
                EXPECT_EQ(e->colour, Nearest_RGB_Color(160, 160, 164));
                EXPECT_LE(std::abs(e->x1 + (w + 1) / 2 - mitte), 2);
                gefunden |= 2;
            }
        }
        EXPECT_EQ(gefunden, 3);
    }
}

}  // namespace
