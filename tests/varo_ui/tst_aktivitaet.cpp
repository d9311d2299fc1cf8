/* tst_aktivitaet.cpp -- the main window's activity rules: the kind of earth
** pressure, wall friction, the yielding classes and their shares, compaction
** presets, redistribution against compaction, and the system inputs.
*/
#include "fenster_test.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace {

// Fixture of the activity tests: each test gets a main window started as window mode starts it,
// with pointers to the window and to its active and passive settings pages. a and p are taken only
// here, so a test that resets fenster and builds a new window takes any page it then uses from the
// new window, as the redistribution test does with a.
class Aktivitaet : public FensterTest
{
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        w = starteFenster();
        a = w->grundAktiv;
        p = w->grundPassiv;
    }

    // Reads the dynamic property "Info" that the window sets on a widget; a widget that never got
    // the property yields false, so it counts as unmarked.
    bool info(QWidget *x) const { return x->property("Info").toBool(); }

    // Compares pixel contents of the label's current pixmap with the image loaded from the
    // resource path, since two pixmaps of equal content are not equal objects; the resources are
    // registered at process start.
    bool zeigtBild(const QLabel *l, const char *pfad) const
    {
        return l->pixmap(Qt::ReturnByValue).toImage() == QPixmap(QString::fromLatin1(pfad)).toImage();
    }

    // Looks the page up in the load tab widget and asks whether its tab is enabled; a page not in
    // the widget gives index -1, for which Qt reports false.
    bool belastungsReiterAn(QWidget *seite) const
    {
        return w->tab_belastung_tab->isTabEnabled(w->tab_belastung_tab->indexOf(seite));
    }

    MainWindow *w = nullptr;
    VaroGrundeinstellungAktiv *a = nullptr;
    VaroGrundeinstellungPassiv *p = nullptr;
};

/* ==================== Earth-pressure kind ==================== */

TEST_F(Aktivitaet, KindDecidesPagesPicturesLoadTypesAndWaterLevels)
{
    // One row per earth-pressure kind; the radio button is held as a pointer to member so the same
    // table drives any window the fixture holds.
    struct Fall {
        const char *name;
        QRadioButton *MainWindow::*knopf;
        bool bPassiv;
        const char *bild;
    };
    // Active and at rest expect the same page, tabs and limits; only passive flips them, which the
    // single flag bPassiv expresses.
    const Fall FAELLE[] = {
        {"active", &MainWindow::rb_modus_aktiv, false, ":/varo/erddrucktyp_aktiv.png"},
        {"at rest", &MainWindow::rb_modus_ruhe, false, ":/varo/erddrucktyp_ruhe.png"},
        {"passive", &MainWindow::rb_modus_passiv, true, ":/varo/erddrucktyp_passiv.png"},
    };
    // Cases run in table order on one window, so each switch starts from the state the previous
    // case left.
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        (w->*f.knopf)->setChecked(true);
        // Exactly one of the two settings pages is visible: active for active and at rest, passive
        // for passive.
        EXPECT_EQ(a->isHidden(), f.bPassiv);
        EXPECT_EQ(p->isHidden(), !f.bPassiv);
        // The spatial checkbox is offered in passive mode only.
        EXPECT_EQ(w->cb_raeumlich->isHidden(), !f.bPassiv);
        EXPECT_TRUE(zeigtBild(w->label_erddruck_typ, f.bild));
        // The area load tab stays enabled in every kind; strip, block and line loads are enabled
        // only outside passive mode.
        EXPECT_TRUE(belastungsReiterAn(w->tab_belastung_tab_flaechenlast));
        for (QWidget *s : {w->tab_belastung_tab_streifenlast, w->tab_belastung_tab_blocklast,
                           w->tab_belastung_tab_linienlast})
            EXPECT_EQ(belastungsReiterAn(s), !f.bPassiv);
        // The lower limit of both spin boxes is -99 in passive mode and 0 in the other kinds.
        EXPECT_DOUBLE_EQ(w->dsb_zwl->minimum(), f.bPassiv ? -99.0 : 0.0);
        EXPECT_DOUBLE_EQ(w->dsb_zwr->minimum(), f.bPassiv ? -99.0 : 0.0);
    }

    /* at rest: no wall friction group, no increased pressure, cohesion,
    ** minimum pressure or redistribution */
    w->rb_modus_ruhe->setChecked(true);
    // At rest hides these groups of the active page, and the delta label for at rest replaces the
    // active one.
    for (QWidget *x : {(QWidget *)a->gb_wandreibung, (QWidget *)a->gb_erhoehter_erddruck,
                       (QWidget *)a->cb_mindesterddruck, (QWidget *)a->gb_kohaesion, (QWidget *)a->gb_umlagerung})
        EXPECT_TRUE(x->isHidden()) << x->objectName().toStdString();
    EXPECT_FALSE(a->label_delta_0->isHidden());
    // Switching back to active shows every hidden group again together with label_delta_a, and
    // hides label_delta_0.
    w->rb_modus_aktiv->setChecked(true);
    for (QWidget *x : {(QWidget *)a->gb_wandreibung, (QWidget *)a->gb_erhoehter_erddruck,
                       (QWidget *)a->cb_mindesterddruck, (QWidget *)a->gb_kohaesion, (QWidget *)a->gb_umlagerung,
                       (QWidget *)a->label_delta_a})
        EXPECT_FALSE(x->isHidden()) << x->objectName().toStdString();
    EXPECT_TRUE(a->label_delta_0->isHidden());
}

// A broken surface is not offered in passive mode: switching to passive moves the choice to
// horizontal and disables the broken button.
TEST_F(Aktivitaet, PassiveTakesNoBrokenSurface)
{
    w->rb_gelaende_gebrochen->setChecked(true);
    w->rb_modus_passiv->setChecked(true);
    EXPECT_TRUE(w->rb_gelaende_horizontal->isChecked());
    EXPECT_FALSE(w->rb_gelaende_gebrochen->isEnabled());

    // Back in active mode the broken button is enabled again, but the choice is not restored:
    // horizontal stays checked.
    w->rb_modus_aktiv->setChecked(true);
    EXPECT_TRUE(w->rb_gelaende_gebrochen->isEnabled());
    EXPECT_TRUE(w->rb_gelaende_horizontal->isChecked());
}

/* The notices of a kind that takes a choice away, as the user reads them. */
const QString HINWEIS_GEBROCHEN = QStringLiteral(
    "Gel\u00E4nde Oberkante: \u201Ehorizontal\u201C statt \u201Egebrochen\u201C gesetzt; \u201Egebrochen\u201C ist "
    "bei aktivem Erddruck und Erdruhedruck wieder w\u00E4hlbar.");
const QString HINWEIS_BREITE = QStringLiteral(
    "Wand: absolute Breite b = 2.50 m statt \u201EBerechnung pro lfdm\u201C gesetzt; \u201Epro lfdm\u201C ist ohne "
    "\u201Er\u00E4umlich\u201C wieder w\u00E4hlbar.");
// One combined notice, not two in turn, when a single switch changes both the surface and the
// width choice.
const QString HINWEIS_BEIDE = QStringLiteral(
    "Passiver Erddruck: \u201Ehorizontal\u201C statt \u201Egebrochen\u201C und absolute Breite b = 2.50 m statt "
    "\u201Epro lfdm\u201C gesetzt; beides ist wieder w\u00E4hlbar.");

/* A switch that changes another choice says so in the status bar, and only
** when it changed one: what was set and that it can be chosen again. */
TEST_F(Aktivitaet, SwitchThatChangesAChoiceSaysSo)
{
    // The enum values index the button arrays built below, so their order must match those arrays.
    enum Art { AKTIV, RUHE, PASSIV };
    enum Gelaende { HORIZONTAL, KONSTANT, GEBROCHEN };
    struct Fall {
        const char *name;
        bool bRaeumlich;      /* checked before the switch (in passive mode) */
        bool bLfdm;           /* per running metre before the switch */
        Gelaende gelaende;    /* ground surface before the switch */
        Art art;              /* the kind switched to from active */
        const QString hinweis;
    };
    // Example: "spatial passive per running metre" ticks räumlich, picks per metre on level
    // ground, then switches to passive; per metre is not allowed with räumlich, so the width is
    // chosen and HINWEIS_BREITE is expected. At rest with a broken surface changes nothing and
    // says nothing.
    const Fall FAELLE[] = {
        {"passive with a broken surface", false, true, GEBROCHEN, PASSIV, HINWEIS_GEBROCHEN},
        {"passive with a level surface", false, true, HORIZONTAL, PASSIV, QString()},
        {"passive with a constant slope", false, true, KONSTANT, PASSIV, QString()},
        {"at rest with a broken surface", false, true, GEBROCHEN, RUHE, QString()},
        {"spatial passive per running metre", true, true, HORIZONTAL, PASSIV, HINWEIS_BREITE},
        {"spatial passive with a width", true, false, HORIZONTAL, PASSIV, QString()},
        {"spatial passive per running metre on a broken surface", true, true, GEBROCHEN, PASSIV,
         HINWEIS_BEIDE},
    };
    // Same order as the Gelaende and Art enums.
    QRadioButton *GELAENDE[] = {w->rb_gelaende_horizontal, w->rb_gelaende_konstant, w->rb_gelaende_gebrochen};
    QRadioButton *ART[] = {w->rb_modus_aktiv, w->rb_modus_ruhe, w->rb_modus_passiv};
    // Set once before the loop; no case changes it, so the expected notice and the width check
    // below hold for every case.
    w->dsb_wand_breite->setValue(2.5);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        /* räumlich is offered in passive mode only and stays checked */
        w->rb_modus_passiv->setChecked(true);
        w->cb_raeumlich->setChecked(f.bRaeumlich);
        // Back in active before choosing width and surface: in passive mode a broken surface is
        // disabled, and with räumlich per metre is disabled, so these choices could not be made
        // there.
        w->rb_modus_aktiv->setChecked(true);
        (f.bLfdm ? w->rb_wand_lfdm : w->rb_wand_breite)->setChecked(true);
        GELAENDE[f.gelaende]->setChecked(true);
        // Cleared so that only what the switch itself says is compared; cases that change nothing
        // expect an empty message.
        w->statusBar()->clearMessage();

        ART[f.art]->setChecked(true);
        EXPECT_EQ(w->statusBar()->currentMessage(), f.hinweis);
        /* read whole in the window's first size: the status bar cuts a
        ** longer line without a sign */
        EXPECT_LE(w->statusBar()->fontMetrics().horizontalAdvance(f.hinweis), w->width() - 40) << w->width();
        // The switch picks the width button but leaves the width value as it was.
        EXPECT_DOUBLE_EQ(w->dsb_wand_breite->value(), 2.5);

        /* back to active: the changed choices stay, nothing more is said */
        w->statusBar()->clearMessage();
        // Returning to active does not undo the changed choices and adds no message.
        w->rb_modus_aktiv->setChecked(true);
        EXPECT_EQ(w->statusBar()->currentMessage(), QString());
    }
}

/* Opening a passive position with a broken surface per running metre shows
** what it holds, changes nothing and says nothing. */
TEST_F(Aktivitaet, OpeningAPositionChangesNoChoiceAndSaysNothing)
{
    // The window is rebuilt from VRD, so VRD is set before starteFenster: passive, räumlich, per
    // metre and a broken surface (oberflaeche 2), a combination the switches would not allow from
    // the window.
    fenster.reset();
    VRD.param.art = VARO_ART_PASSIV;
    VRD.param.raeumlich = 1;
    VRD.system.proMeter = 1;
    VRD.system.oberflaeche = 2;
    w = starteFenster();
    // Loading shows the combination as stored and reports nothing: the switch rules apply only to
    // the user's switches.
    EXPECT_TRUE(w->rb_modus_passiv->isChecked());
    EXPECT_TRUE(w->rb_gelaende_gebrochen->isChecked());
    EXPECT_TRUE(w->rb_wand_lfdm->isChecked());
    EXPECT_EQ(w->statusBar()->currentMessage(), QString());
}

/* A broken surface without segments is computed as level ground: the
** window says so when the calculation has run, and only then. */
TEST_F(Aktivitaet, BrokenSurfaceWithoutSegmentsIsToldWhenCalculated)
{
    const QString HINWEIS = QStringLiteral("Gel\u00E4nde Oberkante: \u201Egebrochen\u201C wurde wie "
                                           "\u201Ehorizontal\u201C berechnet, da die B\u00F6schung keine Zeilen hat.");
    struct Fall {
        const char *name;
        int oberflaeche;
        int nBoeschung;
        bool bDrucken;   /* print instead of preview */
        int rcRechnung;
        const QString hinweis;
    };
    const Fall FAELLE[] = {
        {"broken without segments, preview", 2, 0, false, 0, HINWEIS},
        {"broken without segments, print", 2, 0, true, 0, HINWEIS},
        {"broken with a segment", 2, 1, false, 0, QString()},
        {"level without segments", 0, 0, false, 0, QString()},
        {"constant slope without segments", 1, 0, false, 0, QString()},
        /* the error box tells what went wrong instead */
        {"broken without segments, calculation failed", 2, 0, false, 1, QString()},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Each case builds a new window on freshly initialised data so that a segment or surface
        // of an earlier case does not carry over.
        fenster.reset();
        QDATA.init_data();
        VRD.system.oberflaeche = f.oberflaeche;
        // One segment is allocated afresh after init_data; its nonzero length 2.0 and height 1.0
        // give it a real extent.
        if (f.nBoeschung > 0) {
            VRD.system.anzBoeschung = f.nBoeschung;
            VRD.system.boeschung = (VRAO_BOESCHUNG *)ReallocCheck_(nullptr, sizeof(VRAO_BOESCHUNG));
            Init_VRAO_BOESCHUNG(&VRD.system.boeschung[0]);
            VRD.system.boeschung[0].laenge = 2.0;
            VRD.system.boeschung[0].hoehe = 1.0;
        }
        w = starteFenster();
        // Opening alone says nothing, even for a broken surface without segments.
        EXPECT_EQ(w->statusBar()->currentMessage(), QString());
        // The counting calculation returns this value to the window.
        AUFRUFE.rcRechnung = f.rcRechnung;
        // While this object lives, any modal box that appears is answered with its yes or accept
        // button, so the error box of the failing case does not block the test.
        ModalAntwort boxen([](QWidget *m) { beantworte(m, true); });
        // Printing and preview both run the calculation and must give the same notice.
        if (f.bDrucken)
            w->Quick_OliPrint();
        else
            w->Quick_OliView();
        EXPECT_EQ(w->statusBar()->currentMessage(), f.hinweis);
    }

    /* a segment added in the window is computed: nothing more to say */
    fenster.reset();
    // Broken surface with no segment: the first preview must give the notice before the added
    // segment is tested.
    QDATA.init_data();
    VRD.system.oberflaeche = 2;
    AUFRUFE.rcRechnung = 0;
    w = starteFenster();
    w->Quick_OliView();
    ASSERT_EQ(w->statusBar()->currentMessage(), HINWEIS);
    w->statusBar()->clearMessage();
    // Adds a row to the slope table in the window; the next preview carries it into VRD, seen as
    // one segment, and so no notice follows.
    w->tabBoeschung->neuClicked();
    w->Quick_OliView();
    EXPECT_EQ(VRD.system.anzBoeschung, 1);
    EXPECT_EQ(w->statusBar()->currentMessage(), QString());
}

TEST_F(Aktivitaet, SpatialPassiveResistanceNeedsAWallWidth)
{
    // Per metre stays enabled in passive mode until räumlich is ticked.
    w->rb_wand_lfdm->setChecked(true);
    w->rb_modus_passiv->setChecked(true);
    EXPECT_TRUE(w->rb_wand_lfdm->isEnabled());
    w->cb_raeumlich->setChecked(true);
    // Ticking räumlich forces the width choice, disables per metre and shows the width field.
    EXPECT_TRUE(w->rb_wand_breite->isChecked());
    EXPECT_FALSE(w->rb_wand_lfdm->isChecked());
    EXPECT_FALSE(w->rb_wand_lfdm->isEnabled());
    EXPECT_FALSE(w->dsb_wand_breite->isHidden());

    // Unticking räumlich enables per metre again without choosing it.
    w->cb_raeumlich->setChecked(false);
    EXPECT_TRUE(w->rb_wand_lfdm->isEnabled());
}

/* ==================== Wall friction ==================== */

TEST_F(Aktivitaet, WallFrictionRuleByRoughness)
{
    // r is the wall roughness index; the three texts are the friction rule shown on the active
    // page and on the passive page with and without a curved slip surface.
    struct Fall { int r; const char *aktiv; const char *gekruemmt; const char *eben; };
    // Index 3 shows plain text without markup, the rule for zero friction.
    const Fall FAELLE[] = {
        {0, "<p>2/3 &bull; &phi;&rsquo;<sub>k</sub></p>", "<p>= - &phi;&rsquo;<sub>k</sub></p>",
         "<p>= - 2/3 &bull; &phi;&rsquo;<sub>k</sub></p>"},
        {1, "<p>2/3 &bull; &phi;&rsquo;<sub>k</sub></p>",
         "<p>&le;&nbsp; 27,5&deg;&nbsp; bzw&nbsp; &delta;<sub>p</sub> &le; &phi;&rsquo;<sub>k</sub> - 2.5&deg;</p>",
         "<p>= - 2/3 &bull; &phi;&rsquo;<sub>k</sub></p>"},
        {2, "<p>1/2 &bull; &phi;&rsquo;<sub>k</sub></p>", "<p>= - 1/2 &bull; &phi;&rsquo;<sub>k</sub></p>",
         "<p>= - 1/2 &bull; &phi;&rsquo;<sub>k</sub></p>"},
        {3, "0", "= 0", "= 0"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.r);
        // For indices 0 to 3 the rule is shown as text and the factor spin box stays hidden.
        a->cb_wandbeschaffenheit->setCurrentIndex(f.r);
        EXPECT_EQ(a->label_fak_phi->text(), QString::fromLatin1(f.aktiv));
        EXPECT_FALSE(a->label_fak_phi->isHidden());
        EXPECT_TRUE(a->dsb_fak_phi->isHidden());

        // The passive page gets the same index, and the curved group is toggled to read both of
        // its rules.
        p->cb_wandbeschaffenheit->setCurrentIndex(f.r);
        p->gb_gekruemmt->setChecked(true);
        EXPECT_EQ(p->label_fak_phi->text(), QString::fromLatin1(f.gekruemmt));
        p->gb_gekruemmt->setChecked(false);
        EXPECT_EQ(p->label_fak_phi->text(), QString::fromLatin1(f.eben));
        EXPECT_TRUE(p->dsb_fak_phi->isHidden());
    }

    /* "frei": the factor is given */
    a->cb_wandbeschaffenheit->setCurrentIndex(4);
    EXPECT_TRUE(a->label_fak_phi->isHidden());
    EXPECT_FALSE(a->dsb_fak_phi->isHidden());
    EXPECT_FALSE(a->label_mal_phi->isHidden());
    p->cb_wandbeschaffenheit->setCurrentIndex(4);
    EXPECT_EQ(p->label_fak_phi->text(), QStringLiteral("= - "));
    EXPECT_FALSE(p->dsb_fak_phi->isHidden());
}

TEST_F(Aktivitaet, PassiveRedistributionFactorOnlyForRotationAboutTheFoot)
{
    struct Fall { int i; const char *bild; bool bFaktor; };
    const Fall FAELLE[] = {
        {0, ":/varo/wandbewegung_fuss_passiv.png", true},
        {1, ":/varo/wandbewegung_parallel_passiv.png", false},
        {2, ":/varo/wandbewegung_kopf_passiv.png", false},
    };
    // Passive first, so the passive page is the one in use.
    w->rb_modus_passiv->setChecked(true);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.i);
        // Index 0 is rotation about the foot, 1 parallel movement, 2 rotation about the head, as
        // the expected pictures show; the factor field and its label appear only for index 0.
        p->cb_umlagerung_wandbewegung->setCurrentIndex(f.i);
        EXPECT_TRUE(zeigtBild(p->label_img_umlagerung, f.bild));
        EXPECT_EQ(p->dsb_fak_epgh->isHidden(), !f.bFaktor);
        EXPECT_EQ(p->label_fak_epgh_1->isHidden(), !f.bFaktor);
    }
}

/* ==================== Yielding classes ==================== */

TEST_F(Aktivitaet, YieldingClassFixesTheSharesAndTheCompactionRows)
{
    // eah and e0h of -1 mean the share values are not checked for that case.
    struct Fall {
        const char *name;
        int art;          /* VARO_ART_AKTIV or VARO_ART_RUHE */
        bool bErhoeht;
        int klasse;
        double eah, e0h;
        bool bFrei;       /* shares editable */
        bool bInfo;
        bool bNachgiebigeZeile, bUnnachgiebigeZeile;
    };
    // The fixed classes give shares adding up to 1: 1/0, 0.75/0.25, 0.5/0.5, 0.25/0.75. At rest
    // with class 0 still gets 1.0/0.0 but enables only the unyielding compaction row; without
    // increased pressure only the yielding row is enabled.
    const Fall FAELLE[] = {
        {"not increased: yielding", VARO_ART_AKTIV, false, 2, -1, -1, false, false, true, false},
        {"nachgiebig", VARO_ART_AKTIV, true, 0, 1.0, 0.0, false, true, true, false},
        {"wenig nachgiebig", VARO_ART_AKTIV, true, 1, 0.75, 0.25, false, true, true, true},
        {"annaehernd unnachgiebig", VARO_ART_AKTIV, true, 2, 0.5, 0.5, false, true, true, true},
        {"unnachgiebig", VARO_ART_AKTIV, true, 3, 0.25, 0.75, false, true, false, true},
        {"freie Vorgabe", VARO_ART_AKTIV, true, 4, -1, -1, true, false, true, true},
        {"at rest counts as unyielding", VARO_ART_RUHE, true, 0, 1.0, 0.0, false, false, false, true},
    };
    // Compaction is ticked with intensity 1 so that the compaction rows are on offer and their
    // enabled state depends on the class.
    a->gb_verdichtung->setChecked(true);
    a->cb_verdichtung_intensitaet->setCurrentIndex(1);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        (f.art == VARO_ART_RUHE ? w->rb_modus_ruhe : w->rb_modus_aktiv)->setChecked(true);
        a->gb_erhoehter_erddruck->setChecked(f.bErhoeht);
        // Setting the same index again emits no change signal in Qt, so the state checked below
        // must already stand after the first call.
        a->cb_nachgiebigbekeit->setCurrentIndex(f.klasse);
        a->cb_nachgiebigbekeit->setCurrentIndex(f.klasse);
        if (f.eah >= 0) {
            EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), f.eah);
            EXPECT_DOUBLE_EQ(a->dsb_fak_e0h->value(), f.e0h);
        }
        EXPECT_EQ(a->dsb_fak_eah->isEnabled(), f.bFrei);
        EXPECT_EQ(a->dsb_fak_e0h->isEnabled(), f.bFrei);
        // The eah spin box is expected to have its signals blocked exactly when the class fixes
        // the shares.
        EXPECT_EQ(a->dsb_fak_eah->signalsBlocked(), !f.bFrei);
        // The Info mark is expected on both share fields for the four fixed classes with increased
        // pressure; a free share and the at-rest case carry none.
        EXPECT_EQ(info(a->dsb_fak_eah), f.bInfo);
        EXPECT_EQ(info(a->dsb_fak_e0h), f.bInfo);
        EXPECT_EQ(a->label_verdichtung_za->isEnabled(), f.bNachgiebigeZeile);
        EXPECT_EQ(a->label_nachgiebig->isEnabled(), f.bNachgiebigeZeile);
        EXPECT_EQ(info(a->dsb_verdichtung_za_nachgiebig), f.bNachgiebigeZeile);
        EXPECT_EQ(a->label_unnachgiebig->isEnabled(), f.bUnnachgiebigeZeile);
        EXPECT_EQ(info(a->dsb_verdichtung_evh_unnachgiebig), f.bUnnachgiebigeZeile);
    }
}

TEST_F(Aktivitaet, FreeSharesAlwaysAddUpToOne)
{
    // Class 4 is the free setting, in which each share field sets the other to one minus its
    // value: 0.3 gives 0.7, then 0.45 gives 0.55.
    a->gb_erhoehter_erddruck->setChecked(true);
    a->cb_nachgiebigbekeit->setCurrentIndex(4);
    a->dsb_fak_eah->setValue(0.3);
    EXPECT_DOUBLE_EQ(a->dsb_fak_e0h->value(), 0.7);
    a->dsb_fak_e0h->setValue(0.45);
    EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), 0.55);

    /* a fixed class cuts the coupling */
    a->cb_nachgiebigbekeit->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), 0.75);
    EXPECT_DOUBLE_EQ(a->dsb_fak_e0h->value(), 0.25);
}

/* ==================== Compaction ==================== */

TEST_F(Aktivitaet, IntensiveCompactionFromTheFillWidth)
{
    struct Fall { double b; double evh; };
    // The unyielding value falls linearly from 40 at a width of 1.0 to 25 at 2.5 and stays flat
    // outside: 1.75 gives 40 - 0.75 · 10 = 32.5.
    const Fall FAELLE[] = {{0.5, 40.0}, {1.0, 40.0}, {1.75, 32.5}, {2.5, 25.0}, {3.0, 25.0}};
    a->gb_verdichtung->setChecked(true);
    // Intensity 0 is the one that takes the width, so the width field is enabled.
    a->cb_verdichtung_intensitaet->setCurrentIndex(0);
    EXPECT_TRUE(a->dsb_verdichtung_breite->isEnabled());
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.b);
        a->dsb_verdichtung_breite->setValue(f.b);
        EXPECT_DOUBLE_EQ(a->dsb_verdichtung_evh_unnachgiebig->value(), f.evh);
        // The yielding row stays at 25 and 2.0 whatever the width; the unyielding value is
        // computed and cannot be edited.
        EXPECT_DOUBLE_EQ(a->dsb_verdichtung_evh_nachgiebig->value(), 25.0);
        EXPECT_DOUBLE_EQ(a->dsb_verdichtung_za_nachgiebig->value(), 2.0);
        EXPECT_FALSE(a->dsb_verdichtung_evh_unnachgiebig->isEnabled());
    }
}

TEST_F(Aktivitaet, CompactionIntensityTable)
{
    struct Fall { int i; bool bBreite; bool bFrei; bool bInfo; double evhN, za, evhU; };
    // Index 0 derives values from the width field (40 for the unyielding row at its current
    // value), index 1 uses fixed values 15, 2.0 and 15, index 2 leaves all three to the user
    // without Info marks, so their values are not checked.
    const Fall FAELLE[] = {
        {0, true, false, true, 25.0, 2.0, 40.0},
        {1, false, false, true, 15.0, 2.0, 15.0},
        {2, false, true, false, -1, -1, -1},
    };
    // Increased pressure with class 1 puts both compaction rows in use, as the yielding-class
    // table expects for that class.
    a->gb_erhoehter_erddruck->setChecked(true);
    a->cb_nachgiebigbekeit->setCurrentIndex(1);
    a->gb_verdichtung->setChecked(true);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.i);
        a->cb_verdichtung_intensitaet->setCurrentIndex(f.i);
        EXPECT_EQ(a->dsb_verdichtung_breite->isEnabled(), f.bBreite);
        EXPECT_EQ(a->label_verdichtung_breite->isEnabled(), f.bBreite);
        for (QWidget *x : {(QWidget *)a->dsb_verdichtung_evh_nachgiebig, (QWidget *)a->dsb_verdichtung_za_nachgiebig,
                           (QWidget *)a->dsb_verdichtung_evh_unnachgiebig}) {
            EXPECT_EQ(x->isEnabled(), f.bFrei) << x->objectName().toStdString();
            EXPECT_EQ(info(x), f.bInfo) << x->objectName().toStdString();
        }
        if (f.evhN >= 0) {
            EXPECT_DOUBLE_EQ(a->dsb_verdichtung_evh_nachgiebig->value(), f.evhN);
            EXPECT_DOUBLE_EQ(a->dsb_verdichtung_za_nachgiebig->value(), f.za);
            EXPECT_DOUBLE_EQ(a->dsb_verdichtung_evh_unnachgiebig->value(), f.evhU);
        }
    }

    /* without compaction nothing of it is offered */
    a->gb_verdichtung->setChecked(false);
    EXPECT_FALSE(a->gb_evh->isEnabled());
    EXPECT_FALSE(info(a->dsb_verdichtung_evh_nachgiebig));
}

// The exclusion also applies to calls in code: ticking either group unticks the other.
TEST_F(Aktivitaet, RedistributionAndCompactionExcludeEachOther)
{
    a->gb_umlagerung->setChecked(true);
    a->gb_verdichtung->setChecked(true);
    EXPECT_FALSE(a->gb_umlagerung->isChecked());
    a->gb_umlagerung->setChecked(true);
    EXPECT_FALSE(a->gb_verdichtung->isChecked());
}

/* Ticking redistribution unticks compaction and the other way round, by
** key as the user does, and the status bar names the group unticked; a
** tick that unticks nothing says nothing, and neither does opening a
** position that holds both. The saved position holds what the window shows. */
TEST_F(Aktivitaet, TickingRedistributionOrCompactionSaysWhatItUnticked)
{
    const QString UMLAGERUNG_AB = QStringLiteral(
        "Umlagerung: abgew\u00E4hlt, da \u201EVerdichtungserddruck ber\u00FCcksichtigen\u201C gew\u00E4hlt ist; beide "
        "schlie\u00DFen einander aus.");
    const QString VERDICHTUNG_AB = QStringLiteral(
        "Verdichtungserddruck ber\u00FCcksichtigen: abgew\u00E4hlt, da \u201EUmlagerung\u201C gew\u00E4hlt ist; beide "
        "schlie\u00DFen einander aus.");
    // Window built from VRD holding both redistribution and compaction; loading keeps both ticked
    // and reports nothing.
    fenster.reset();
    VRD.param.umlagerung = 1;
    VRD.param.verdichtung = 1;
    w = starteFenster();
    a = w->grundAktiv;
    // Taken before the window is shown, so the text-width check uses the size the window was built
    // with.
    const int breite = w->width();   /* the window's first width */
    // Key presses need an active, visible window and a widget with focus.
    ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
    // The general tab holds the settings pages, so the groups there can take focus.
    w->tabWidget->setCurrentWidget(w->tab_allgemein);
    EXPECT_TRUE(a->gb_umlagerung->isChecked());
    EXPECT_TRUE(a->gb_verdichtung->isChecked());
    EXPECT_EQ(w->statusBar()->currentMessage(), QString());

    struct Fall {
        const char *name;
        bool bRuhe;                 /* at rest: redistribution hidden */
        bool bUmlagerung, bVerdichtung;   /* before */
        bool bAufVerdichtung;       /* Space on compaction, else on redistribution */
        bool bUmlagerungDanach, bVerdichtungDanach;
        const QString hinweis;
    };
    // Example: redistribution on, compaction off, Space on compaction: compaction becomes ticked,
    // redistribution unticked, and UMLAGERUNG_AB is shown. Unticking a group unticks nothing else
    // and so says nothing.
    const Fall FAELLE[] = {
        {"compaction ticked beside redistribution", false, true, false, true, false, true, UMLAGERUNG_AB},
        {"redistribution ticked beside compaction", false, false, true, false, true, false, VERDICHTUNG_AB},
        {"compaction ticked alone", false, false, false, true, false, true, QString()},
        {"redistribution ticked alone", false, false, false, false, true, false, QString()},
        {"compaction unticked", false, false, true, true, false, false, QString()},
        {"redistribution unticked", false, true, false, false, false, false, QString()},
        /* at rest the redistribution group is hidden, still it was unticked */
        {"compaction ticked at rest", true, true, false, true, false, true, UMLAGERUNG_AB},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        (f.bRuhe ? w->rb_modus_ruhe : w->rb_modus_aktiv)->setChecked(true);
        a->gb_umlagerung->setChecked(f.bUmlagerung);
        a->gb_verdichtung->setChecked(f.bVerdichtung);
        // Confirms the exclusion left the prepared pair as set; no case starts with both ticked.
        ASSERT_EQ(a->gb_umlagerung->isChecked(), f.bUmlagerung);
        ASSERT_EQ(a->gb_verdichtung->isChecked(), f.bVerdichtung);
        w->statusBar()->clearMessage();

        QGroupBox *gruppe = f.bAufVerdichtung ? a->gb_verdichtung : a->gb_umlagerung;
        // A group box takes Space as a toggle only when it has focus, so focus is asserted before
        // the key.
        gruppe->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(gruppe->hasFocus());
        // A key press goes through the user's path, unlike setChecked in the earlier cases.
        QTest::keyClick(gruppe, Qt::Key_Space);
        EXPECT_EQ(a->gb_umlagerung->isChecked(), f.bUmlagerungDanach);
        EXPECT_EQ(a->gb_verdichtung->isChecked(), f.bVerdichtungDanach);
        EXPECT_EQ(w->statusBar()->currentMessage(), f.hinweis);
        /* read whole in the window's first size */
        EXPECT_LE(w->statusBar()->fontMetrics().horizontalAdvance(f.hinweis), breite - 40);
        // Only when the variable names a folder: a picture of each case with a notice in active
        // mode, at the first width so the picture shows the text as measured.
        if (const char *bilder = std::getenv("VARO_BILDER_ORDNER"))
            if (!f.hinweis.isEmpty() && !f.bRuhe) {
                w->resize(breite, w->height());
                QApplication::processEvents();
                w->grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/abgewaehlt_%1.png")
                                                                    .arg(f.bAufVerdichtung ? "umlagerung" : "verdichtung"));
            }

        // The position is saved to the input file and read back into VRD, which then must hold the
        // ticks the window shows.
        ASSERT_EQ(w->speichern(), 0);
        FILE *fd = std::fopen(INPUT_FILE, "r");
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(VaroLiesAll(fd), 0);
        std::fclose(fd);
        EXPECT_EQ(VRD.param.umlagerung, f.bUmlagerungDanach ? 1 : 0);
        EXPECT_EQ(VRD.param.verdichtung, f.bVerdichtungDanach ? 1 : 0);
    }
}

/* Active pressure at rest on the way fixes the shares to 1.00 and 0.00,
** and a class sets its own again on the way back; shares the user gave
** stay 1.00 and 0.00, and the status bar says so, by keys or by mouse. The
** way through passive pressure changes no share. The saved position holds
** the given shares the window shows. */
TEST_F(Aktivitaet, PassingThroughAtRestSaysWhatBecameOfGivenShares)
{
    // The 0.60 and 0.40 in the notice are the free shares the cases give: 0.6 and the coupled 0.4.
    const QString HINWEIS = QStringLiteral(
        "Erdruhedruck: Anteile E'ah = 1.00 und E0h = 0.00 statt 0.60 und 0.40 gesetzt; bei aktivem Erddruck mit "
        "\u201Efreie Vorgabe\u201C wieder einstellbar.");
    enum Weg { TASTEN_RUHE, MAUS_RUHE, MAUS_PASSIV };
    struct Fall {
        const char *name;
        int klasse;          /* index of the yielding class, 4 "freie Vorgabe" */
        double eah;          /* given before the switch (free shares only) */
        Weg weg;
        double eahDanach, e0hDanach;
        const QString hinweis;
    };
    // Given shares 0.6 through at rest come back as 1.00 and 0.00 with the notice; through passive
    // they stay 0.6 and 0.4; shares already 1 and 0 change nothing and say nothing; class 1
    // restores its own 0.75 and 0.25 silently.
    const Fall FAELLE[] = {
        {"given shares, keys through at rest", 4, 0.6, TASTEN_RUHE, 1.0, 0.0, HINWEIS},
        {"given shares, mouse through at rest", 4, 0.6, MAUS_RUHE, 1.0, 0.0, HINWEIS},
        {"given shares, mouse through passive", 4, 0.6, MAUS_PASSIV, 0.6, 0.4, QString()},
        {"given shares of 1 and 0, through at rest", 4, 1.0, TASTEN_RUHE, 1.0, 0.0, QString()},
        {"class wenig nachgiebig, through at rest", 1, -1.0, TASTEN_RUHE, 0.75, 0.25, QString()},
    };
    // Taken before showing, as the width check compares against the window's first width.
    const int breite = w->width();   /* the window's first width */
    ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
    w->tabWidget->setCurrentWidget(w->tab_allgemein);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        w->rb_modus_aktiv->setChecked(true);
        a->gb_erhoehter_erddruck->setChecked(true);
        a->cb_nachgiebigbekeit->setCurrentIndex(f.klasse);
        if (f.eah >= 0.0)
            a->dsb_fak_eah->setValue(f.eah);
        w->statusBar()->clearMessage();

        switch (f.weg) {
        case TASTEN_RUHE:
            // Arrow keys move the check within the radio group: Down from active to at rest, Up
            // back to active.
            w->rb_modus_aktiv->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->rb_modus_aktiv, Qt::Key_Down);
            ASSERT_TRUE(w->rb_modus_ruhe->isChecked());
            QTest::keyClick(w->rb_modus_ruhe, Qt::Key_Up);
            break;
        case MAUS_RUHE:
            // The click goes to a point near the left edge at half the height, inside the button.
            QTest::mouseClick(w->rb_modus_ruhe, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->rb_modus_ruhe->height() / 2));
            ASSERT_TRUE(w->rb_modus_ruhe->isChecked());
            QTest::mouseClick(w->rb_modus_aktiv, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->rb_modus_aktiv->height() / 2));
            break;
        case MAUS_PASSIV:
            QTest::mouseClick(w->rb_modus_passiv, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->rb_modus_passiv->height() / 2));
            ASSERT_TRUE(w->rb_modus_passiv->isChecked());
            QTest::mouseClick(w->rb_modus_aktiv, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->rb_modus_aktiv->height() / 2));
            break;
        }
        // Every way must end back in active mode before the shares are compared.
        ASSERT_TRUE(w->rb_modus_aktiv->isChecked());
        EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), f.eahDanach);
        EXPECT_DOUBLE_EQ(a->dsb_fak_e0h->value(), f.e0hDanach);
        EXPECT_EQ(w->statusBar()->currentMessage(), f.hinweis);
        EXPECT_LE(w->statusBar()->fontMetrics().horizontalAdvance(f.hinweis), breite - 40);

        ASSERT_EQ(w->speichern(), 0);
        FILE *fd = std::fopen(INPUT_FILE, "r");
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(VaroLiesAll(fd), 0);
        std::fclose(fd);
        /* a class's shares come from the class, not from the file */
        if (f.klasse == 4) {
            EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, f.eahDanach);
            EXPECT_DOUBLE_EQ(VRD.param.anteilRuhe, f.e0hDanach);
        }
    }

    /* a share given anew takes the notice away */
    a->cb_nachgiebigbekeit->setCurrentIndex(4);
    a->dsb_fak_eah->setValue(0.6);
    w->statusBar()->clearMessage();
    w->rb_modus_ruhe->setChecked(true);
    w->rb_modus_aktiv->setChecked(true);
    ASSERT_EQ(w->statusBar()->currentMessage(), HINWEIS);
    // Setting e0h to 0.3 couples eah to 0.7 and clears the notice, since the user has now given
    // shares anew.
    a->dsb_fak_e0h->setValue(0.3);
    EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), 0.7);
    EXPECT_EQ(w->statusBar()->currentMessage(), QString());
}

TEST_F(Aktivitaet, TensionFromCohesionNeedsAWallMovement)
{
    // Enabled by hand so that the following index change has an enabled checkbox to act on.
    a->cb_zug_aus_kohaesion->setEnabled(true);
    a->gb_umlagerung->setChecked(true);
    // Index 2 is rotation about the head, as the picture shows; with it the checkbox can be
    // ticked.
    a->cb_umlagerung_wandbewegung->setCurrentIndex(2);
    ASSERT_TRUE(a->cb_zug_aus_kohaesion->isEnabled());
    a->cb_zug_aus_kohaesion->setChecked(true);
    EXPECT_TRUE(zeigtBild(a->label_img_umlagerung, ":/varo/wandbewegung_kopf.png"));

    // Rotation about the foot disables the checkbox and clears its tick.
    a->cb_umlagerung_wandbewegung->setCurrentIndex(0);
    EXPECT_FALSE(a->cb_zug_aus_kohaesion->isEnabled());
    EXPECT_FALSE(a->cb_zug_aus_kohaesion->isChecked());
    EXPECT_TRUE(zeigtBild(a->label_img_umlagerung, ":/varo/wandbewegung_fuss.png"));

    // The mode of the minimum pressure is enabled only while minimum pressure is ticked.
    a->cb_mindesterddruck->setChecked(false);
    EXPECT_FALSE(a->cbb_mindesterddruck_mode->isEnabled());
    a->cb_mindesterddruck->setChecked(true);
    EXPECT_TRUE(a->cbb_mindesterddruck_mode->isEnabled());
}

/* ==================== System ==================== */

TEST_F(Aktivitaet, SystemInputsFollowTheChoices)
{
    // Looked up once; the index of the slope tab does not change in this test.
    const int iBoeschung = w->tab_system_tab->indexOf(w->tab_system_tab_boeschung);
    // Width with a constant slope: width field and label shown, the slope-angle field shown, and
    // the slope tab disabled.
    w->rb_wand_breite->setChecked(true);
    w->rb_gelaende_konstant->setChecked(true);
    EXPECT_FALSE(w->dsb_wand_breite->isHidden());
    EXPECT_FALSE(w->label_wand_breite->isHidden());
    EXPECT_FALSE(w->dsb_beta->isHidden());
    EXPECT_FALSE(w->tab_system_tab->isTabEnabled(iBoeschung));

    // Per metre with a broken surface: width field hidden, slope-angle field and label hidden, and
    // the slope tab enabled for the segments.
    w->rb_wand_lfdm->setChecked(true);
    w->rb_gelaende_gebrochen->setChecked(true);
    EXPECT_TRUE(w->dsb_wand_breite->isHidden());
    EXPECT_TRUE(w->dsb_beta->isHidden());
    EXPECT_TRUE(w->label_beta->isHidden());
    EXPECT_TRUE(w->tab_system_tab->isTabEnabled(iBoeschung));
}

} // namespace
