/* tst_form.cpp -- the forms of the main window and of the basic-settings
** pages: object names and classes, spin-box limits and defaults, page and
** toolbar order, actions, and every embedded resource they name.
*/
#include "varo_ui_test.h"
#include "varogrundeinstellungaktiv.h"
#include "varogrundeinstellungpassiv.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Pairs an object name with the class name its meta-object must report, so one table row checks
// both that a child exists and what kind it is; className() gives the most derived class that
// carries its own meta-object.
struct Objekt { const char *name; const char *klasse; };

/* Widgets of the main window's form, by object name. */
const Objekt FORM_OBJEKTE[] = {
    {"centralwidget", "QWidget"}, {"splitter_2", "QSplitter"}, {"splitter_vert_links", "QSplitter"},
    {"tree", "QTreeWidget"}, {"tb_erlaeuterung", "QTextBrowser"}, {"splitter", "QSplitter"},
    {"scrollArea", "QScrollArea"}, {"scrollAreaWidgetContents", "QWidget"}, {"tabWidget", "QTabWidget"},
    {"tb_ergebnis", "QTextBrowser"}, {"gv_syserg", "QGraphicsView"}, {"toolBar", "QToolBar"},
    {"tab_test", "QWidget"}, {"cb_vglzumpo", "QCheckBox"}, {"cb_tamsel_wirka", "QCheckBox"},
    {"cb_zwangsgleitflaeche", "QCheckBox"}, {"dsb_thetaz", "ZEZESpinBox"},
    {"tab_allgemein", "QWidget"}, {"gb_modus", "QGroupBox"}, {"rb_modus_aktiv", "QRadioButton"},
    {"rb_modus_ruhe", "QRadioButton"}, {"rb_modus_passiv", "QRadioButton"}, {"cb_raeumlich", "QCheckBox"},
    {"label_erddruck_typ", "QLabel"},
    {"tab_system", "QWidget"}, {"gb_wand", "QGroupBox"}, {"label", "QLabel"}, {"dsb_hoehe", "ZEZESpinBox"},
    {"label_2", "QLabel"}, {"dsb_neigung", "ZEZESpinBox"}, {"label_3", "QLabel"},
    {"dsb_z_wandkopf", "ZEZESpinBox"}, {"rb_wand_lfdm", "QRadioButton"}, {"rb_wand_breite", "QRadioButton"},
    {"label_wand_breite", "QLabel"}, {"dsb_wand_breite", "ZEZESpinBox"}, {"gb_oberkante", "QGroupBox"},
    {"rb_gelaende_horizontal", "QRadioButton"}, {"rb_gelaende_konstant", "QRadioButton"},
    {"label_beta", "QLabel"}, {"dsb_beta", "ZEZESpinBox"}, {"rb_gelaende_gebrochen", "QRadioButton"},
    {"gb_gw", "QGroupBox"}, {"label_4", "QLabel"}, {"label_6", "QLabel"}, {"dsb_zwl", "ZEZESpinBox"},
    {"label_5", "QLabel"}, {"label_7", "QLabel"}, {"dsb_zwr", "ZEZESpinBox"},
    {"tab_system_tab", "QTabWidget"}, {"tab_system_tab_schichten", "QWidget"},
    {"tab_system_tab_boeschung", "QWidget"}, {"wid_legende_schichten", "QWidget"},
    {"wid_legende_boeschung", "QWidget"},
    {"label_8", "QLabel"}, {"label_9", "QLabel"}, {"label_18", "QLabel"}, {"label_19", "QLabel"},
    {"label_20", "QLabel"}, {"label_21", "QLabel"}, {"label_22", "QLabel"}, {"label_23", "QLabel"},
    {"label_24", "QLabel"}, {"label_25", "QLabel"}, {"label_10", "QLabel"}, {"label_11", "QLabel"},
    {"label_12", "QLabel"}, {"label_13", "QLabel"}, {"label_14", "QLabel"}, {"label_15", "QLabel"},
    {"label_16", "QLabel"}, {"label_17", "QLabel"},
    {"tab_belastung", "QWidget"}, {"label_belastung", "QLabel"}, {"tab_belastung_tab", "QTabWidget"},
    {"tab_belastung_tab_flaechenlast", "QWidget"}, {"tab_belastung_tab_streifenlast", "QWidget"},
    {"tab_belastung_tab_blocklast", "QWidget"}, {"tab_belastung_tab_linienlast", "QWidget"},
    {"wid_legende_flaechenlast", "QWidget"}, {"wid_legende_streifenlast", "QWidget"},
    {"wid_legende_blocklast", "QWidget"}, {"wid_legende_linienlast", "QWidget"},
    {"label_26", "QLabel"}, {"label_27", "QLabel"}, {"label_28", "QLabel"}, {"label_29", "QLabel"},
    {"label_53", "QLabel"}, {"label_52", "QLabel"}, {"label_30", "QLabel"}, {"label_31", "QLabel"},
    {"label_32", "QLabel"}, {"label_33", "QLabel"}, {"label_44", "QLabel"}, {"label_45", "QLabel"},
    {"label_35", "QLabel"}, {"label_34", "QLabel"}, {"label_36", "QLabel"}, {"label_37", "QLabel"},
    {"label_38", "QLabel"}, {"label_39", "QLabel"}, {"label_40", "QLabel"}, {"label_41", "QLabel"},
    {"label_42", "QLabel"}, {"label_43", "QLabel"}, {"label_46", "QLabel"}, {"label_47", "QLabel"},
    {"label_54", "QLabel"}, {"label_55", "QLabel"}, {"label_49", "QLabel"}, {"label_48", "QLabel"},
    {"label_51", "QLabel"}, {"label_50", "QLabel"},
    {"tab_lastkollektive", "QWidget"}, {"label_lastkollektive", "QLabel"},
    {"gb_lastkollektive", "QGroupBox"}, {"label_legend_lastkolleketive", "QLabel"},
};

/* Layouts of the main window's form; other parts reach them by name. */
const char *const FORM_LAYOUTS[] = {
    "verticalLayout_10", "verticalLayout_4", "verticalLayout_14", "horizontalLayout_6", "verticalLayout_2",
    "horizontalLayout_12", "verticalLayout", "horizontalLayout_5", "verticalLayout_6", "verticalLayout_5",
    "horizontalLayout_2", "horizontalLayout_11", "horizontalLayout_4", "verticalLayout_3", "horizontalLayout_3",
    "verticalLayout_7", "horizontalLayout", "gridLayout", "verticalLayout_9", "verticalLayout_17", "formLayout_2",
    "verticalLayout_8", "verticalLayout_18", "formLayout", "verticalLayout_25", "verticalLayout_12",
    "verticalLayout_19", "formLayout_3", "verticalLayout_11", "verticalLayout_20", "formLayout_4",
    "verticalLayout_13", "verticalLayout_21", "formLayout_5", "verticalLayout_15", "verticalLayout_22",
    "formLayout_6", "verticalLayout_23", "gridLayout_2",
};

// Children of the active basic-settings page; names such as label or label_2 also occur in the
// main form, which is harmless because each table is searched only below its own root.
const Objekt AKTIV_OBJEKTE[] = {
    {"gb_erhoehter_erddruck", "QGroupBox"}, {"label", "QLabel"}, {"cb_nachgiebigbekeit", "QComboBox"},
    {"label_2", "QLabel"}, {"dsb_fak_eah", "ZEZESpinBox"}, {"label_3", "QLabel"}, {"dsb_fak_e0h", "ZEZESpinBox"},
    {"label_4", "QLabel"}, {"gb_wandreibung", "QGroupBox"}, {"label_wandbeschaffenheit", "QLabel"},
    {"cb_wandbeschaffenheit", "QComboBox"}, {"label_delta_a", "QLabel"}, {"label_delta_0", "QLabel"},
    {"label_fak_phi", "QLabel"}, {"dsb_fak_phi", "ZEZESpinBox"}, {"dsb_fak_phi_ruhe", "ZEZESpinBox"},
    {"label_mal_phi", "QLabel"}, {"gb_kohaesion", "QGroupBox"}, {"label_5", "QLabel"},
    {"dsb_fak_kohaesion", "ZEZESpinBox"}, {"cb_zug_aus_kohaesion", "QCheckBox"},
    {"cb_mindesterddruck", "QCheckBox"}, {"cbb_mindesterddruck_mode", "QComboBox"}, {"label_8", "QLabel"},
    {"gb_umlagerung", "QGroupBox"}, {"label_6", "QLabel"}, {"cb_umlagerung_wandbewegung", "QComboBox"},
    {"label_img_umlagerung", "QLabel"}, {"gb_verdichtung", "QGroupBox"}, {"label_7", "QLabel"},
    {"cb_verdichtung_intensitaet", "QComboBox"}, {"label_verdichtung_breite", "QLabel"},
    {"label_verdichtung_breite2", "QLabel"}, {"dsb_verdichtung_breite", "ZEZESpinBox"},
    {"label_img_verdichtung", "QLabel"}, {"cb_verdichtung_gekruemmt", "QCheckBox"}, {"gb_evh", "QGroupBox"},
    {"label_nachgiebig", "QLabel"}, {"label_verdichtung_evh_nachgiebig", "QLabel"},
    {"dsb_verdichtung_evh_nachgiebig", "ZEZESpinBox"}, {"label_verdichtung_za", "QLabel"},
    {"dsb_verdichtung_za_nachgiebig", "ZEZESpinBox"}, {"label_unnachgiebig", "QLabel"},
    {"label_verdichtung_evh_unnachgiebig", "QLabel"}, {"dsb_verdichtung_evh_unnachgiebig", "ZEZESpinBox"},
};

// Children of the passive page; gb_wandreibung, dsb_fak_phi and others share names with the active
// page, which works because each page is checked as a separate root.
const Objekt PASSIV_OBJEKTE[] = {
    {"gb_gekruemmt", "QGroupBox"}, {"gb_wandreibung", "QGroupBox"}, {"label_13", "QLabel"},
    {"cb_wandbeschaffenheit", "QComboBox"}, {"label_14", "QLabel"}, {"label_fak_phi", "QLabel"},
    {"dsb_fak_phi", "ZEZESpinBox"}, {"label_mal_phi", "QLabel"}, {"gb_kohaesion", "QGroupBox"},
    {"label_5", "QLabel"}, {"dsb_fak_kohaesion", "ZEZESpinBox"}, {"gb_umlagerung", "QGroupBox"},
    {"label_6", "QLabel"}, {"cb_umlagerung_wandbewegung", "QComboBox"}, {"label_fak_epgh_1", "QLabel"},
    {"dsb_fak_epgh", "ZEZESpinBox"}, {"label_fak_epgh_2", "QLabel"}, {"label_img_umlagerung", "QLabel"},
};

// For each table row, searches the whole subtree below wurzel and requires exactly one object of
// that name whose class matches; n is the row count the caller works out with sizeof.
void pruefeObjekte(const QWidget *wurzel, const Objekt *objekte, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        SCOPED_TRACE(objekte[i].name);
        // Searching for QObject rather than QWidget means a layout or action with the same name as
        // a widget also counts, so the size check also catches names reused across kinds.
        const QList<QObject *> treffer = wurzel->findChildren<QObject *>(QString::fromLatin1(objekte[i].name));
        // A failing ASSERT returns only from this helper: the remaining rows go unchecked, but the
        // calling test goes on with its own checks.
        ASSERT_EQ(treffer.size(), 1);
        EXPECT_STREQ(treffer.first()->metaObject()->className(), objekte[i].klasse);
    }
}

// Expected setup of one decimal spin box: range, step, start value, decimals, suffix and whether
// it is right-aligned.
struct Zahlfeld {
    const char *name;
    double minimum, maximum, schritt, wert;
    int stellen;
    const char *suffix;    /* UTF-8 */
    bool rechts;           /* right-aligned */
};

// Checks each named field against its row; findChild casts to QDoubleSpinBox, so a child with the
// right name but another base class is reported as missing.
void pruefeZahlfelder(const QWidget *wurzel, const Zahlfeld *felder, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        const Zahlfeld &f = felder[i];
        SCOPED_TRACE(f.name);
        const QDoubleSpinBox *sb = wurzel->findChild<QDoubleSpinBox *>(QString::fromLatin1(f.name));
        // Without this assertion the comparisons below would dereference a null pointer; on
        // failure this helper stops at the first missing field.
        ASSERT_NE(sb, nullptr);
        EXPECT_DOUBLE_EQ(sb->minimum(), f.minimum);
        EXPECT_DOUBLE_EQ(sb->maximum(), f.maximum);
        EXPECT_DOUBLE_EQ(sb->singleStep(), f.schritt);
        // The start value is compared after the spin box has applied its range and decimals, so a
        // row must hold the value as the box stores it.
        EXPECT_DOUBLE_EQ(sb->value(), f.wert);
        EXPECT_EQ(sb->decimals(), f.stellen);
        EXPECT_EQ(sb->suffix(), QString::fromUtf8(f.suffix));
        // The whole flag set is compared, so rechts false passes for any alignment other than
        // exactly right, trailing and vertically centred, including the default.
        EXPECT_EQ(sb->alignment() == (Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter), f.rechts);
    }
}

// Builds one "objectName=caption" string per page in tab order, e.g. "tab_test=Test" for the first
// page of tabWidget, so a single list comparison checks order, names and captions together.
QStringList seitenNamen(const QTabWidget *tw)
{
    QStringList l;
    // widget(i) is not null for any index below count(), so the loop needs no null check.
    for (int i = 0; i < tw->count(); i++)
        l << tw->widget(i)->objectName() + QLatin1Char('=') + tw->tabText(i);
    return l;
}

/* ==================== Main-window form ==================== */

class Form : public VaroUiTest
{
protected:
    // Runs the shared set-up first, then fills the bare window with the form's widgets, layouts
    // and actions.
    void SetUp() override
    {
        VaroUiTest::SetUp();
        // setupUi makes every widget and action a descendant of fensterRoh; ui only keeps pointers
        // to them for the tests.
        ui.setupUi(&fensterRoh);
    }
    // Declared before ui, so it is destroyed after it; ui's pointers are never used once the
    // window is gone.
    QMainWindow fensterRoh;
    Ui::MainWindow ui;
};

TEST_F(Form, ObjectNamesAndClasses)
{
    // setupUi gives the window its name, which pruefeObjekte does not check because it only looks
    // at descendants.
    EXPECT_EQ(fensterRoh.objectName(), QStringLiteral("MainWindow"));
    pruefeObjekte(&fensterRoh, FORM_OBJEKTE, sizeof FORM_OBJEKTE / sizeof FORM_OBJEKTE[0]);
    for (const char *name : FORM_LAYOUTS) {
        SCOPED_TRACE(name);
        // Layouts are looked up by type as well as name, and each must occur exactly once anywhere
        // below the window.
        EXPECT_EQ(fensterRoh.findChildren<QLayout *>(QString::fromLatin1(name)).size(), 1);
    }
    // Checks that the form put centralwidget into the main window's central slot, not merely
    // somewhere below it.
    EXPECT_EQ(fensterRoh.centralWidget(), ui.centralwidget);
}

TEST_F(Form, WindowSizeFontAndTitle)
{
    // Checked before the window is shown, so these are the values set by the form rather than by a
    // window manager.
    EXPECT_EQ(fensterRoh.size(), QSize(1052, 797));
    EXPECT_EQ(fensterRoh.minimumSize(), QSize(600, 400));
    EXPECT_EQ(fensterRoh.maximumSize(), QSize(9999, 3000));
    EXPECT_EQ(fensterRoh.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(fensterRoh.font().pointSize(), 10);
    EXPECT_EQ(fensterRoh.windowTitle(), QStringLiteral("novx-Varo"));
    EXPECT_EQ(fensterRoh.tabShape(), QTabWidget::Triangular);
}

TEST_F(Form, PagesInOrderWithTheSetUpIndexes)
{
    // Whole-list comparisons, so moving, renaming or recaptioning any page fails the test.
    EXPECT_EQ(seitenNamen(ui.tabWidget),
              QStringList({"tab_test=Test", "tab_allgemein=Grundeinstellung", "tab_system=System",
                           "tab_belastung=Belastung", "tab_lastkollektive=Lastkombinationen"}));
    EXPECT_EQ(seitenNamen(ui.tab_system_tab),
              QStringList({"tab_system_tab_schichten=Bodenschichten",
                           QString::fromUtf8("tab_system_tab_boeschung=B\xC3\xB6schung")}));
    EXPECT_EQ(seitenNamen(ui.tab_belastung_tab),
              QStringList({QString::fromUtf8("tab_belastung_tab_flaechenlast=Fl\xC3\xA4" "chenlasten"),
                           "tab_belastung_tab_streifenlast=Streifenlasten", "tab_belastung_tab_blocklast=Blocklasten",
                           "tab_belastung_tab_linienlast=Linienlasten"}));
    EXPECT_EQ(ui.tabWidget->currentIndex(), 0);
    // The form's stored start pages: index 1 of tab_system_tab is tab_system_tab_boeschung, and
    // index 3 of tab_belastung_tab is tab_belastung_tab_linienlast.
    EXPECT_EQ(ui.tab_system_tab->currentIndex(), 1);
    EXPECT_EQ(ui.tab_belastung_tab->currentIndex(), 3);
    // Only the first page, tab_test, is expected to have no icon; every later page must have one.
    EXPECT_TRUE(ui.tabWidget->tabIcon(0).isNull());
    for (int i = 1; i < ui.tabWidget->count(); i++)
        EXPECT_FALSE(ui.tabWidget->tabIcon(i).isNull()) << i;
    EXPECT_EQ(ui.tabWidget->iconSize(), QSize(28, 28));
}

TEST_F(Form, SpinBoxLimitsAndStartValues)
{
    // Row order is name, minimum, maximum, step, start value, decimals, suffix, right-aligned;
    // e.g. dsb_zwl covers -99.99 to 99.99 in steps of 0.5 and starts at 99.
    static const Zahlfeld FELDER[] = {
        {"dsb_thetaz", 0, 99.99, 1, 45, 2, "\xC2\xB0", false},
        {"dsb_hoehe", 0, 99.99, 0.5, 0, 2, " m", true},
        {"dsb_neigung", -45, 45, 1, 0, 2, " \xC2\xB0", true},
        {"dsb_z_wandkopf", -99.99, 99.99, 1, 0, 2, " m", false},
        {"dsb_wand_breite", 0.1, 99.99, 1, 1, 2, " m", true},
        {"dsb_beta", -45, 45, 1, 0, 2, " \xC2\xB0", true},
        {"dsb_zwl", -99.99, 99.99, 0.5, 99, 2, " m", true},
        {"dsb_zwr", -99.99, 99.99, 0.5, 99, 2, " m", true},
    };
    pruefeZahlfelder(&fensterRoh, FELDER, sizeof FELDER / sizeof FELDER[0]);
    EXPECT_EQ(ui.dsb_hoehe->toolTip(), QString::fromUtf8("H\xC3\xB6he der Wand"));
    // The groundwater group can be switched off, but it starts switched on.
    EXPECT_TRUE(ui.gb_gw->isCheckable());
    EXPECT_TRUE(ui.gb_gw->isChecked());
}

TEST_F(Form, ActionsAndToolbarOrder)
{
    // taste is parsed by QKeySequence, so an empty string expects no shortcut at all, as for
    // actionDruckeinstellung.
    struct Aktion { QAction *a; const char *text; const char *tipp; const char *taste; };
    const Aktion AKTIONEN[] = {
        {ui.actionDruckeinstellung, "Druckeinstellung", "Druckeinstellung", ""},
        {ui.actionDruckvorschau, "Druckvorschau", "Druckvorschau", "F10"},
        {ui.actionDrucken, "Drucken", "<p align=\"center\">Drucken<br /> [Strg + P]</p>", "Ctrl+P"},
        {ui.actionOptions, "Options", "sonstige Einstellungen", "Menu"},
        {ui.actionDaten_sichern, "Daten sichern", "<p align=\"center\">Daten sichern <br>\n[Strg + S]</p>", "Ctrl+S"},
        {ui.actionHilfe, "Hilfe", "Hilfe [F1]", "F1"},
        {ui.actionEnde, "Ende", "Ende", "Ctrl+F4"},
    };
    for (const Aktion &a : AKTIONEN) {
        SCOPED_TRACE(a.text);
        EXPECT_EQ(a.a->text(), QString::fromLatin1(a.text));
        EXPECT_EQ(a.a->toolTip(), QString::fromLatin1(a.tipp));
        EXPECT_EQ(a.a->shortcut(), QKeySequence(QString::fromLatin1(a.taste)));
        // Every action needs a non-null icon, since all of them are placed on the toolbar.
        EXPECT_FALSE(a.a->icon().isNull());
        // The form parents each action to the window, which therefore owns it.
        EXPECT_EQ(a.a->parent(), &fensterRoh);
    }
    // The toolbar order is the reverse of the visual order, because of the right-to-left layout
    // checked below.
    EXPECT_EQ(ui.toolBar->actions(),
              QList<QAction *>({ui.actionEnde, ui.actionHilfe, ui.actionDaten_sichern, ui.actionOptions,
                                ui.actionDruckeinstellung, ui.actionDrucken, ui.actionDruckvorschau}));
    EXPECT_EQ(fensterRoh.toolBarArea(ui.toolBar), Qt::TopToolBarArea);
    // With right-to-left layout the first action, actionEnde, is drawn rightmost; the next test
    // checks this on screen.
    EXPECT_EQ(ui.toolBar->layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(ui.toolBar->isMovable());
    EXPECT_TRUE(ui.toolBar->isFloatable());
    EXPECT_EQ(ui.toolBar->allowedAreas(), Qt::TopToolBarArea | Qt::RightToolBarArea);
    EXPECT_EQ(ui.toolBar->iconSize(), QSize(42, 37));
}

// The window has to be shown so that the toolbar lays out its buttons and their x positions mean
// something.
TEST_F(Form, RightToLeftToolbarPutsEndAtTheRight)
{
    fensterRoh.show();
    // The starting values lie outside any real position, so the first button sets both bounds;
    // with seven actions, Ende must end up at xMax and Druckvorschau at xMin.
    int xMin = 1 << 30, xMax = -1;
    for (QAction *a : ui.toolBar->actions()) {
        // widgetForAction returns the tool button the toolbar made for the action, and its x() is
        // relative to the toolbar.
        const int x = ui.toolBar->widgetForAction(a)->x();
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
    }
    EXPECT_EQ(ui.toolBar->widgetForAction(ui.actionEnde)->x(), xMax);
    EXPECT_EQ(ui.toolBar->widgetForAction(ui.actionDruckvorschau)->x(), xMin);
}

/* ==================== Basic-settings pages ==================== */

TEST_F(Form, ActivePageInventoryAndLimits)
{
    // Built without a parent and never shown, so it is a hidden top-level widget, which is what
    // isHidden confirms.
    VaroGrundeinstellungAktiv seite(nullptr);
    EXPECT_EQ(seite.objectName(), QStringLiteral("varo_grundeinstellung_aktiv"));
    EXPECT_TRUE(seite.isHidden());
    pruefeObjekte(&seite, AKTIV_OBJEKTE, sizeof AKTIV_OBJEKTE / sizeof AKTIV_OBJEKTE[0]);
    // Same row layout as the main form's table; every field on this page is right-aligned and only
    // some carry a suffix.
    static const Zahlfeld FELDER[] = {
        {"dsb_fak_eah", 0.05, 1.0, 0.1, 1.0, 2, "", true},
        {"dsb_fak_e0h", 0, 0.95, 0.1, 0, 2, "", true},
        {"dsb_fak_phi", 0, 1, 0.1, 0, 2, "", true},
        {"dsb_fak_phi_ruhe", 0, 1, 0.1, 0, 2, "", true},
        {"dsb_fak_kohaesion", 0, 100, 5, 100, 0, " %", true},
        {"dsb_verdichtung_breite", 0, 99.99, 0.1, 1.0, 2, " m", true},
        {"dsb_verdichtung_evh_nachgiebig", 0, 100, 5, 40, 1, " kN/m\xC2\xB2", true},
        {"dsb_verdichtung_za_nachgiebig", 0, 99.99, 0.5, 2, 2, " m", true},
        {"dsb_verdichtung_evh_unnachgiebig", 0, 100, 5, 40, 1, " kN/m\xC2\xB2", true},
    };
    pruefeZahlfelder(&seite, FELDER, sizeof FELDER / sizeof FELDER[0]);

    /* Whole percentages up to 100, typed as the user types them. */
    seite.dsb_fak_kohaesion->setValue(100);
    // 100 is the maximum of this field, so setValue keeps it unchanged.
    EXPECT_DOUBLE_EQ(seite.dsb_fak_kohaesion->value(), 100.0);
    // Text that includes the suffix, as the box shows it, must read back as the same number.
    EXPECT_DOUBLE_EQ(seite.dsb_fak_kohaesion->valueFromText(QStringLiteral("100 %")), 100.0);
    seite.dsb_fak_eah->setValue(0.0);
    // Out-of-range input is clamped: 0.0 below the minimum 0.05 becomes 0.05.
    EXPECT_DOUBLE_EQ(seite.dsb_fak_eah->value(), 0.05);
    seite.dsb_fak_e0h->setValue(1.0);
    // Likewise 1.0 above the maximum 0.95 becomes 0.95.
    EXPECT_DOUBLE_EQ(seite.dsb_fak_e0h->value(), 0.95);

    EXPECT_EQ(seite.cb_umlagerung_wandbewegung->count(), 4);
    EXPECT_EQ(seite.cb_umlagerung_wandbewegung->itemText(3), QStringLiteral("Durchbiegung"));
    // The exact match includes the trailing space in this entry's text.
    EXPECT_EQ(seite.cb_umlagerung_wandbewegung->itemText(1), QStringLiteral("Parallele Bewegung "));
    EXPECT_EQ(seite.cb_nachgiebigbekeit->count(), 5);
    EXPECT_EQ(seite.cb_verdichtung_intensitaet->count(), 3);
    EXPECT_EQ(seite.cbb_mindesterddruck_mode->count(), 2);
    EXPECT_EQ(seite.cb_wandbeschaffenheit->currentIndex(), 0);
    // These four option groups can be switched off, and each starts switched on.
    for (QGroupBox *gb : {seite.gb_erhoehter_erddruck, seite.gb_kohaesion, seite.gb_umlagerung, seite.gb_verdichtung}) {
        SCOPED_TRACE(gb->objectName().toStdString());
        EXPECT_TRUE(gb->isCheckable());
        EXPECT_TRUE(gb->isChecked());
    }
    // Wall friction has no switch of its own; the group is always active.
    EXPECT_FALSE(seite.gb_wandreibung->isCheckable());
    EXPECT_TRUE(seite.cb_mindesterddruck->isChecked());
    EXPECT_TRUE(seite.cb_verdichtung_gekruemmt->isChecked());
    EXPECT_FALSE(seite.cb_zug_aus_kohaesion->isChecked());
    // Lower bounds only: the picture label may grow, but not shrink below 35 by 52.
    EXPECT_GE(seite.label_img_umlagerung->minimumWidth(), 35);
    EXPECT_GE(seite.label_img_umlagerung->minimumHeight(), 52);
}

TEST_F(Form, PassivePageInventoryAndLimits)
{
    // Same checks as for the active page, with its own object name and inventory.
    VaroGrundeinstellungPassiv seite(nullptr);
    EXPECT_EQ(seite.objectName(), QStringLiteral("varo_grundeinstellung_passiv"));
    EXPECT_TRUE(seite.isHidden());
    pruefeObjekte(&seite, PASSIV_OBJEKTE, sizeof PASSIV_OBJEKTE / sizeof PASSIV_OBJEKTE[0]);
    // None of these fields is right-aligned; dsb_fak_epgh has only the narrow range 0.5 to 0.67
    // and starts at its minimum.
    static const Zahlfeld FELDER[] = {
        {"dsb_fak_phi", 0, 1, 0.1, 0, 2, "", false},
        {"dsb_fak_kohaesion", 0, 100, 5, 100, 0, " %", false},
        {"dsb_fak_epgh", 0.5, 0.67, 0.1, 0.5, 2, "", false},
    };
    pruefeZahlfelder(&seite, FELDER, sizeof FELDER / sizeof FELDER[0]);
    // The passive page offers three wall movements, one fewer than the active page.
    EXPECT_EQ(seite.cb_umlagerung_wandbewegung->count(), 3);
    EXPECT_EQ(seite.cb_wandbeschaffenheit->count(), 5);
    // gb_gekruemmt exists only on this page; like the other two groups it starts checkable and
    // checked.
    for (QGroupBox *gb : {seite.gb_gekruemmt, seite.gb_kohaesion, seite.gb_umlagerung}) {
        SCOPED_TRACE(gb->objectName().toStdString());
        EXPECT_TRUE(gb->isCheckable());
        EXPECT_TRUE(gb->isChecked());
    }
}

/* ==================== Resources ==================== */

/* Every ":/" path that a form or a source of the window side names must be
** an embedded picture that can be read. */
TEST_F(Form, EveryNamedResourceExistsAndLoads)
{
    // VARO_SOURCE_DIR is supplied at build time; only the files directly in the varo folder are
    // scanned, with no subfolders.
    const QDir ordnerVaro(QStringLiteral(VARO_SOURCE_DIR "/varo"));
    const QStringList dateien =
        ordnerVaro.entryList({QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
    // An empty list would let the loops below pass with nothing checked, so the test stops here.
    ASSERT_FALSE(dateien.isEmpty());
    // Matches ":/" followed by letters, digits, underscores, dots, slashes or hyphens and ending
    // in .png or .ico, e.g. ":/varo/wandbewegung_kopf.png"; a path containing any other character
    // is not picked up.
    const QRegularExpression pfadMuster(QStringLiteral(":/[A-Za-z0-9_./-]+\\.(png|ico)"));
    // A set, so a picture named in several files is checked only once.
    QSet<QString> pfade;
    for (const QString &name : dateien) {
        QFile f(ordnerVaro.filePath(name));
        // A file that cannot be opened ends the test, since its paths could not be collected.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        // Every occurrence in the file is taken, and captured(0) is the whole matched path.
        auto it = pfadMuster.globalMatch(text);
        while (it.hasNext())
            pfade.insert(it.next().captured(0));
    }
    /* The code names at least the icons, the tab pictures and the dialogs'. */
    EXPECT_GE(pfade.size(), 20);
    /* Pictures the activity logic will name are embedded as well. */
    for (const char *p : {":/varo/erddrucktyp_ruhe.png", ":/varo/erddrucktyp_passiv.png",
                          ":/varo/wandbewegung_parallel.png", ":/varo/wandbewegung_kopf.png",
                          ":/varo/wandbewegung_biegung.png", ":/varo/wandbewegung_parallel_passiv.png",
                          ":/varo/wandbewegung_kopf_passiv.png", ":/varo/wandbewegung_fuss_passiv.png",
                          ":/busy/busy_oli_print191x91.png", ":/busy/busy_oli_view191x91.png"})
        pfade.insert(QString::fromLatin1(p));
    // qAsConst keeps the loop from detaching the shared set.
    for (const QString &p : qAsConst(pfade)) {
        SCOPED_TRACE(p.toStdString());
        // Resolved through Qt's resource system, so the picture has to be compiled into the
        // program, not just present on disk.
        EXPECT_TRUE(QFile::exists(p));
        QImageReader leser(p);
        // canRead also needs an image handler for the file's format; errorString says why reading
        // failed.
        EXPECT_TRUE(leser.canRead()) << leser.errorString().toStdString();
    }
    /* The busy pictures fill the busy window exactly. */
    EXPECT_EQ(QImageReader(QStringLiteral(":/busy/busy_oli_print191x91.png")).size(), QSize(191, 91));
    // size() reads the dimensions from the file header without loading the whole picture.
    EXPECT_EQ(QImageReader(QStringLiteral(":/busy/busy_oli_view191x91.png")).size(), QSize(191, 91));
}

} // namespace
