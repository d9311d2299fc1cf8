/* tst_dialog_oliparam.cpp -- the print-list settings dialog: record to
** widgets and back, the rules that keep the switches consistent, the
** remark, and the ways out that write nothing.
*/
#include "varo_ui_test.h"
#include "dialogbemerkung.h"
#include "dialogoliparam.h"
#include "knopfleiste_test.h"
#include "tippen.h"
#include "varo_daten.h"
#include "zamalloc.h"

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>

namespace {

/* What the dialog shows, widget by widget. */
struct Anzeige {
    // Check states of the preface box and the system-diagram group, and whether the remark button
    // is enabled.
    bool prolog, bemerkungAktiv, systemBild;
    // Value shown in the system-height field.
    double systemHoehe;
    // Numbering box, the diagram group's check state and the relative-height radio button.
    bool nummerierung, grafik, automatisch;
    // The percentage field shows whole percent, hence an int.
    int prozent;
    // State of the absolute-height radio button.
    bool absolut;
    // Diagram height in cm as the field shows it.
    double hoeheCm;
    // Table box and its two options, the vertical and resultant boxes with earesAktiv as the
    // resultant's enabled state, then explanations and summary.
    bool tabelle, delta, theta, eav, eares, earesAktiv, erlaeuterungen, zusammenfassung;
};

// One EXPECT per widget, so a failure names the widget that differs.
void erwarteAnzeige(const DialogOliParam *d, const Anzeige &a)
{
    EXPECT_EQ(d->cb_prolog->isChecked(), a.prolog);
    EXPECT_EQ(d->pb_edit_bemerkung->isEnabled(), a.bemerkungAktiv);
    EXPECT_EQ(d->gb_systemgrafik->isChecked(), a.systemBild);
    EXPECT_DOUBLE_EQ(d->dsp_system_hoehe->value(), a.systemHoehe);
    EXPECT_EQ(d->cb_nummerierung->isChecked(), a.nummerierung);
    EXPECT_EQ(d->gb_extremale_grafik->isChecked(), a.grafik);
    EXPECT_EQ(d->rb_extremal_grafik_hoehe_auto->isChecked(), a.automatisch);
    EXPECT_EQ(d->sb_extremal_grafik_hoehe_auto_proz->value(), a.prozent);
    EXPECT_EQ(d->rb_extremal_grafik_hoehe_absolut->isChecked(), a.absolut);
    EXPECT_DOUBLE_EQ(d->dsp_extremal_grafik_hoehe_cm->value(), a.hoeheCm);
    EXPECT_EQ(d->cb_extremal_tabelle->isChecked(), a.tabelle);
    EXPECT_EQ(d->cb_mit_delta->isChecked(), a.delta);
    EXPECT_EQ(d->cb_mit_theta->isChecked(), a.theta);
    EXPECT_EQ(d->cb_mit_eav->isChecked(), a.eav);
    EXPECT_EQ(d->cb_mit_eares->isChecked(), a.eares);
    EXPECT_EQ(d->cb_mit_eares->isEnabled(), a.earesAktiv);
    EXPECT_EQ(d->cb_erlaeuterungen->isChecked(), a.erlaeuterungen);
    EXPECT_EQ(d->cb_zusammenfassung->isChecked(), a.zusammenfassung);
}

/* Every field but the remark text. */
void erwarteOptionen(const VARO_OLI &ist, const VARO_OLI &soll)
{
    // The remark text is left out here; tests that care check the pointer or the string
    // separately.
    EXPECT_EQ(ist.vorbemerkung, soll.vorbemerkung);
    EXPECT_EQ(ist.systemBild, soll.systemBild);
    EXPECT_DOUBLE_EQ(ist.systemHoehe, soll.systemHoehe);
    EXPECT_EQ(ist.numerierung, soll.numerierung);
    EXPECT_EQ(ist.diagramme, soll.diagramme);
    EXPECT_EQ(ist.diagrammRelativ, soll.diagrammRelativ);
    EXPECT_DOUBLE_EQ(ist.diagrammFaktor, soll.diagrammFaktor);
    EXPECT_DOUBLE_EQ(ist.diagrammHoehe, soll.diagrammHoehe);
    EXPECT_EQ(ist.tabellen, soll.tabellen);
    EXPECT_EQ(ist.tabellenFlagA, soll.tabellenFlagA);
    EXPECT_EQ(ist.tabellenFlagB, soll.tabellenFlagB);
    EXPECT_EQ(ist.ohneVertikal, soll.ohneVertikal);
    EXPECT_EQ(ist.ohneResultierende, soll.ohneResultierende);
    EXPECT_EQ(ist.erlaeuterungen, soll.erlaeuterungen);
    EXPECT_EQ(ist.zusammenfassung, soll.zusammenfassung);
}

/* The record's remark as a new heap text of the checking allocator. */
void setzeText(VARO_OLI *o, const char *text)
{
    // Releases any earlier text first, so cases can set texts one after another.
    FREEN_(&o->text);
    if (!text)
        return;
    // One byte more than the length, for the terminator that strcpy writes.
    o->text = (char *)ReallocCheck_(nullptr, std::strlen(text) + 1);
    std::strcpy(o->text, text);
}

class OliParam : public VaroUiTest
{
protected:
    void SetUp() override
    {
        VaroUiTest::SetUp();
        VaroInitAll();
        // The dialog under test is the one the main window built.
        d = baueFenster()->dialogOliParam;
    }

    /* Opens the dialog from the record and waits until it is on screen. */
    void oeffnen()
    {
        d->showOliParam();
        // Waiting until exposed lets later clicks land on laid-out widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    }

    /* A check box reacts only to clicks on its box or its text, and the
    ** layout may stretch it wider than both. */
    void klick(QCheckBox *cb)
    {
        // The click is 6 pixels in from the left edge, on the indicator, at half the box's height.
        QTest::mouseClick(cb, Qt::LeftButton, Qt::NoModifier, QPoint(6, cb->height() / 2));
    }

    void klick(QDialogButtonBox::StandardButton knopf)
    {
        QTest::mouseClick(d->buttonBox->button(knopf), Qt::LeftButton);
    }

    DialogOliParam *d = nullptr;
};

/* ==================== Construction ==================== */

TEST_F(OliParam, FormButtonsAndRemarkDialog)
{
    EXPECT_EQ(d->objectName(), QStringLiteral("DialogOliParam"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Einstellungen - Druckdokument"));
    EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // The page-break group and the scroll bar stay hidden.
    EXPECT_TRUE(d->gb_seitenvorschub->isHidden());
    EXPECT_TRUE(d->verticalScrollBar->isHidden());
    // The ampersand gives the button its Alt+A shortcut.
    EXPECT_EQ(d->pb_alles->text(), QStringLiteral("&Alles Einschalten"));

    PruefeKnopfleiste(d->buttonBox);

    // The remark dialog is built along with this one, with its title and label text fixed here.
    ASSERT_NE(d->dialogBemerkung, nullptr);
    EXPECT_EQ(d->dialogBemerkung->titel, QStringLiteral("Vorbemerkung"));
    EXPECT_EQ(d->dialogBemerkung->labelText,
              QStringLiteral("Der nachstehende Text wird am Anfang des Druckdokumentes ausgegeben"));
}

/* ==================== Record and widgets ==================== */

struct Fall {
    const char *name;
    VARO_OLI rein;     /* record when the dialog opens */
    Anzeige anzeige;   /* what it shows */
    VARO_OLI raus;     /* record after OK without touching anything */
};

/* VARO_OLI in field order: vorbemerkung, text, systemBild, systemHoehe,
** numerierung, diagramme, diagrammRelativ, diagrammFaktor, diagrammHoehe,
** tabellen, tabellenFlagA, tabellenFlagB, ohneVertikal, ohneResultierende,
** erlaeuterungen, zusammenfassung.
** Anzeige: prolog, bemerkungAktiv, systemBild, systemHoehe, nummerierung,
** grafik, automatisch, prozent, absolut, hoeheCm, tabelle, delta, theta, eav,
** eares, earesAktiv, erlaeuterungen, zusammenfassung. */
const Fall FAELLE[] = {
    {"initial record: 0.705 shows 70 % and stays 0.705",
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.705, 5.0, 1, 0, 0, 0, 1, 1, 1},
     {false, false, true, 7.5, true, true, true, 70, false, 5.0, true, false, false, true, false, true, true, true},
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.705, 5.0, 1, 0, 0, 0, 1, 1, 1}},
    {"every switch the other way, 0.30 stored again as 0.30",
     {1, nullptr, 0, 12.5, 0, 1, 0, 0.30, 8.5, 1, 1, 1, 0, 0, 0, 0},
     {true, true, false, 12.5, false, true, false, 30, true, 8.5, true, true, true, true, true, true, false, false},
     {1, nullptr, 0, 12.5, 0, 1, 0, 0.30, 8.5, 1, 1, 1, 0, 0, 0, 0}},
    {"switches stored as values other than 1 are written back as 1",
     {7, nullptr, -1, 7.5, 2, 1, 5, 0.5, 5.0, 3, 9, 9, 0, 0, 4, 4},
     {true, true, true, 7.5, true, true, true, 50, false, 5.0, true, true, true, true, true, true, true, true},
     {1, nullptr, 1, 7.5, 1, 1, 1, 0.5, 5.0, 1, 1, 1, 0, 0, 1, 1}},
    {"the tie 0.715 shows the even 72 % and stays 0.715",
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.715, 5.0, 1, 0, 0, 0, 1, 1, 1},
     {false, false, true, 7.5, true, true, true, 72, false, 5.0, true, false, false, true, false, true, true, true},
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.715, 5.0, 1, 0, 0, 0, 1, 1, 1}},
    {"a factor below the field's 10 % shows 10 % and stays as stored",
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.05, 5.0, 1, 0, 0, 0, 1, 1, 1},
     {false, false, true, 7.5, true, true, true, 10, false, 5.0, true, false, false, true, false, true, true, true},
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.05, 5.0, 1, 0, 0, 0, 1, 1, 1}},
    {"without vertical component the resultant is off and locked",
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.705, 5.0, 1, 0, 0, 1, 0, 1, 1},
     {false, false, true, 7.5, true, true, true, 70, false, 5.0, true, false, false, false, false, false, true, true},
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.705, 5.0, 1, 0, 0, 1, 1, 1, 1}},
    {"a file with both result forms off opens with the diagrams on",
     {0, nullptr, 1, 7.5, 1, 0, 1, 0.705, 5.0, 0, 0, 0, 0, 1, 1, 1},
     {false, false, true, 7.5, true, true, true, 70, false, 5.0, false, false, false, true, false, true, true, true},
     {0, nullptr, 1, 7.5, 1, 1, 1, 0.705, 5.0, 0, 0, 0, 0, 1, 1, 1}},
    {"heights with more decimals than the fields keep stay as stored",
     {0, nullptr, 1, 7.26, 1, 1, 0, 0.705, 5.24, 1, 0, 0, 0, 1, 1, 1},
     {false, false, true, 7.3, true, true, false, 70, true, 5.2, true, false, false, true, false, true, true, true},
     {0, nullptr, 1, 7.26, 1, 1, 0, 0.705, 5.24, 1, 0, 0, 0, 1, 1, 1}},
    {"a diagram height beyond the field's 15 cm shows 15 and stays as stored",
     {0, nullptr, 1, 7.5, 1, 1, 0, 0.705, 20.0, 1, 0, 0, 0, 1, 1, 1},
     {false, false, true, 7.5, true, true, false, 70, true, 15.0, true, false, false, true, false, true, true, true},
     {0, nullptr, 1, 7.5, 1, 1, 0, 0.705, 20.0, 1, 0, 0, 0, 1, 1, 1}},
};

TEST_F(OliParam, FillsFromTheRecordAndOkWritesItBack)
{
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // The whole case record replaces VRD.oli, null text included, so each case starts from
        // exactly its rein.
        VRD.oli = f.rein;
        oeffnen();
        // Opening applies the display rules. In the first case 70.5 % shows 70, and in the tie
        // case 71.5 % shows 72; a factor below 0.10 shows the field's 10, and a height past 15
        // shows 15.
        erwarteAnzeige(d, f.anzeige);
        klick(QDialogButtonBox::Ok);
        EXPECT_FALSE(d->isVisible());
        // raus differs from rein only where a rule applied. Switches stored as values other than 0
        // and 1 become 1. ohneResultierende becomes 1 when ohneVertikal is set. diagramme becomes
        // 1 when both result forms were off.
        erwarteOptionen(VRD.oli, f.raus);
    }
}

/* A number the user changes is written as the field shows it; the others
** keep the digits they were stored with, also where a field shows fewer or
** holds the value to its limits. By keys, as the user types. */
TEST_F(OliParam, OkWritesTheNumbersTheUserChangedOnly)
{
    // Which spin box a case types into; KEINS types nothing.
    enum Feld { KEINS, SYSTEMHOEHE, PROZENT, HOEHE_CM };
    struct Eingabe {
        const char *name;
        Feld feld;
        const char *getippt;
        double systemHoehe, diagrammFaktor, diagrammHoehe;   /* the record after OK */
    };
    const Eingabe EINGABEN[] = {
        {"nothing typed", KEINS, "", 7.26, 0.705, 5.24},
        {"system height", SYSTEMHOEHE, "8,5", 8.5, 0.705, 5.24},
        {"percentage", PROZENT, "75", 7.26, 0.75, 5.24},
        {"diagram height", HOEHE_CM, "6.5", 7.26, 0.705, 6.5},
        /* typed as shown: nothing changed */
        {"percentage typed as shown", PROZENT, "70", 7.26, 0.705, 5.24},
    };
    for (const Eingabe &f : EINGABEN) {
        SCOPED_TRACE(f.name);
        // Every case starts from the first case's record, with heights carrying one decimal more
        // than the fields show: 7.26 and 5.24.
        VRD.oli = FAELLE[0].rein;
        VRD.oli.systemHoehe = 7.26;
        VRD.oli.diagrammHoehe = 5.24;
        oeffnen();
        // Ordered like Feld, so the enum value picks the widget, and KEINS gives null.
        QAbstractSpinBox *FELDER[] = {nullptr, d->dsp_system_hoehe, d->sb_extremal_grafik_hoehe_auto_proz,
                                      d->dsp_extremal_grafik_hoehe_cm};
        if (QAbstractSpinBox *feld = FELDER[f.feld]) {
            feld->setFocus();
            // Keys go to the spin box's inner line edit, and selectAll makes the typed text
            // replace what is shown.
            QLineEdit *zeile = feld->findChild<QLineEdit *>();
            zeile->selectAll();
            // "8,5" is typed with a comma, and the expected 8.5 shows that the field takes it as
            // the decimal separator.
            QTest::keyClicks(zeile, QString::fromLatin1(f.getippt));
            // Tab moves the focus away, so the field takes over the typed text before OK is
            // pressed.
            QTest::keyClick(zeile, Qt::Key_Tab);
        }
        klick(QDialogButtonBox::Ok);
        // Exact comparison instead of EXPECT_DOUBLE_EQ, because untouched numbers must keep their
        // stored bits. Even typing "70" over the shown 70 still leaves 0.705.
        EXPECT_EQ(VRD.oli.systemHoehe, f.systemHoehe);
        EXPECT_EQ(VRD.oli.diagrammFaktor, f.diagrammFaktor);
        EXPECT_EQ(VRD.oli.diagrammHoehe, f.diagrammHoehe);
    }
}

/* Each opening starts from the record, whatever an earlier one left. */
TEST_F(OliParam, EveryOpeningStartsFromTheRecord)
{
    // Each case follows one with different switches, and the second case comes last again after
    // cases that differ from it, so leftovers from any opening would show.
    for (const Fall *f : {&FAELLE[1], &FAELLE[0], &FAELLE[6], &FAELLE[5], &FAELLE[1]}) {
        SCOPED_TRACE(f->name);
        VRD.oli = f->rein;
        oeffnen();
        erwarteAnzeige(d, f->anzeige);
        klick(QDialogButtonBox::Cancel);
    }
}

TEST_F(OliParam, CancelEscapeAndCloseWriteNothing)
{
    struct Weg { const char *name; std::function<void(DialogOliParam *)> zu; };
    const Weg WEGE[] = {
        {"Cancel", [](DialogOliParam *p) {
             QTest::mouseClick(p->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton); }},
        {"Escape", [](DialogOliParam *p) { QTest::keyClick(p, Qt::Key_Escape); }},
        {"title bar", [](DialogOliParam *p) { p->close(); }},
    };
    // A remark text is set so the test can also see that its pointer survives.
    setzeText(&VRD.oli, "bleibt");
    // This is a shallow copy: vorher.text points at the same buffer as VRD.oli.text.
    const VARO_OLI vorher = VRD.oli;
    for (const Weg &w : WEGE) {
        SCOPED_TRACE(w.name);
        oeffnen();
        // The edits cover switches, the percentage, the height mode and the remark held by the
        // remark dialog.
        d->cb_prolog->setChecked(true);
        d->cb_zusammenfassung->setChecked(false);
        d->sb_extremal_grafik_hoehe_auto_proz->setValue(45);
        d->rb_extremal_grafik_hoehe_absolut->setChecked(true);
        d->dialogBemerkung->bemerkung = QStringLiteral("neu");
        w.zu(d);
        EXPECT_FALSE(d->isVisible());
        erwarteOptionen(VRD.oli, vorher);
        // The same pointer and not only the same characters: no way out reallocates or frees the
        // text.
        EXPECT_EQ(VRD.oli.text, vorher.text);
        EXPECT_STREQ(VRD.oli.text, "bleibt");
    }
}

TEST_F(OliParam, WithoutRecordNothingOpens)
{
    // A dialog the main window has not set up, so it has no record to show or write.
    DialogOliParam ohne;
    ohne.showOliParam();
    EXPECT_FALSE(ohne.isVisible());
    ohne.getData();   /* OK without a record writes nowhere */
}

/* ==================== Consistency rules ==================== */

TEST_F(OliParam, ClickingVerticalEnablesTheResultantUnchecked)
{
    // Vertical is off, and opening locks the resultant unchecked whatever ohneResultierende says.
    VRD.oli.ohneVertikal = 1;
    VRD.oli.ohneResultierende = 0;
    oeffnen();
    ASSERT_FALSE(d->cb_mit_eav->isChecked());
    ASSERT_FALSE(d->cb_mit_eares->isEnabled());

    // Turning vertical on unlocks the resultant but leaves it unchecked.
    klick(d->cb_mit_eav);
    EXPECT_TRUE(d->cb_mit_eav->isChecked());
    EXPECT_TRUE(d->cb_mit_eares->isEnabled());
    EXPECT_FALSE(d->cb_mit_eares->isChecked());

    klick(d->cb_mit_eares);
    ASSERT_TRUE(d->cb_mit_eares->isChecked());
    // Turning vertical off again clears and locks the resultant, even after it was checked.
    klick(d->cb_mit_eav);
    EXPECT_FALSE(d->cb_mit_eares->isEnabled());
    EXPECT_FALSE(d->cb_mit_eares->isChecked());

    klick(QDialogButtonBox::Ok);
    // Both boxes unchecked are written as ohneVertikal 1 and ohneResultierende 1, since the "ohne"
    // fields hold the inverted sense.
    EXPECT_EQ(VRD.oli.ohneVertikal, 1);
    EXPECT_EQ(VRD.oli.ohneResultierende, 1);
}

TEST_F(OliParam, RemarkButtonFollowsPreface)
{
    oeffnen();
    // The initialised record has the preface off, so the remark button starts disabled.
    ASSERT_FALSE(d->cb_prolog->isChecked());
    EXPECT_FALSE(d->pb_edit_bemerkung->isEnabled());
    klick(d->cb_prolog);
    EXPECT_TRUE(d->pb_edit_bemerkung->isEnabled());
    klick(d->cb_prolog);
    EXPECT_FALSE(d->pb_edit_bemerkung->isEnabled());
}

TEST_F(OliParam, NeverBothResultFormsOff)
{
    oeffnen();
    /* diagrams off while the tables are off: the tables come back */
    d->cb_extremal_tabelle->setChecked(false);
    ASSERT_TRUE(d->gb_extremale_grafik->isChecked());
    d->gb_extremale_grafik->setChecked(false);
    EXPECT_TRUE(d->cb_extremal_tabelle->isChecked());
    EXPECT_FALSE(d->gb_extremale_grafik->isChecked());

    /* tables off while the diagrams are off: the diagrams come back */
    klick(d->cb_extremal_tabelle);
    EXPECT_FALSE(d->cb_extremal_tabelle->isChecked());
    EXPECT_TRUE(d->gb_extremale_grafik->isChecked());

    klick(QDialogButtonBox::Ok);
    // The final state is diagrams only, which OK writes.
    EXPECT_EQ(VRD.oli.diagramme, 1);
    EXPECT_EQ(VRD.oli.tabellen, 0);
}

TEST_F(OliParam, EverythingOnLeavesPrefaceAndNumbering)
{
    struct Fall2 { const char *name; int vorbemerkung, numerierung; };
    const Fall2 FAELLE2[] = {{"both off", 0, 0}, {"both on", 1, 1}, {"preface only", 1, 0}};
    for (const Fall2 &f : FAELLE2) {
        SCOPED_TRACE(f.name);
        // The case starts from a record with most switches off and vertical off, so the resultant
        // box starts locked.
        VRD.oli = FAELLE[0].rein;
        VRD.oli.systemBild = 0;
        VRD.oli.diagramme = 0;
        VRD.oli.ohneVertikal = 1;
        VRD.oli.erlaeuterungen = 0;
        VRD.oli.zusammenfassung = 0;
        VRD.oli.vorbemerkung = f.vorbemerkung;
        VRD.oli.numerierung = f.numerierung;
        oeffnen();
        // pb_alles is the "Alles Einschalten" button.
        QTest::mouseClick(d->pb_alles, Qt::LeftButton);
        for (QCheckBox *cb : {d->cb_extremal_tabelle, d->cb_mit_delta, d->cb_mit_theta, d->cb_mit_eav,
                              d->cb_mit_eares, d->cb_erlaeuterungen, d->cb_zusammenfassung}) {
            SCOPED_TRACE(cb->objectName().toStdString());
            EXPECT_TRUE(cb->isChecked());
            // The boxes are enabled too, since switching vertical on unlocks the resultant.
            EXPECT_TRUE(cb->isEnabled());
        }
        EXPECT_TRUE(d->gb_systemgrafik->isChecked());
        EXPECT_TRUE(d->gb_extremale_grafik->isChecked());
        // In all three cases the preface and the numbering keep what the record had.
        EXPECT_EQ(d->cb_prolog->isChecked(), f.vorbemerkung != 0);
        EXPECT_EQ(d->pb_edit_bemerkung->isEnabled(), f.vorbemerkung != 0);
        EXPECT_EQ(d->cb_nummerierung->isChecked(), f.numerierung != 0);
        // Cancel is enough, since VRD.oli is set again from FAELLE[0] for the next case.
        klick(QDialogButtonBox::Cancel);
    }
}

/* ==================== Remark ==================== */

TEST_F(OliParam, RemarkReachesTheRecordOnlyWithOk)
{
    VRD.oli.vorbemerkung = 1;
    setzeText(&VRD.oli, "alt");
    oeffnen();

    // The remark button opens the remark dialog loaded with the record's text.
    QTest::mouseClick(d->pb_edit_bemerkung, Qt::LeftButton);
    DialogBemerkung *b = d->dialogBemerkung;
    ASSERT_TRUE(b->isVisible());
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Vorbemerkung"));
    EXPECT_EQ(b->plainTextEdit->toPlainText(), QStringLiteral("alt"));
    b->plainTextEdit->setPlainText(QStringLiteral("Zeile 1\nGr\u00F6\u00DFe"));
    // OK in the remark dialog only keeps the text in that dialog; the record still holds "alt".
    QTest::mouseClick(b->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(b->isVisible());
    EXPECT_STREQ(VRD.oli.text, "alt");

    /* confirmed in the remark dialog, cancelled here: the record keeps its
    ** text, and the next opening shows the record's text again */
    klick(QDialogButtonBox::Cancel);
    EXPECT_STREQ(VRD.oli.text, "alt");
    oeffnen();
    // Reopening reloads the remark from the record and drops the text confirmed earlier.
    EXPECT_EQ(b->bemerkung, QStringLiteral("alt"));

    QTest::mouseClick(d->pb_edit_bemerkung, Qt::LeftButton);
    b->plainTextEdit->setPlainText(QStringLiteral("Zeile 1\nGr\u00F6\u00DFe"));
    QTest::mouseClick(b->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    klick(QDialogButtonBox::Ok);
    // The record holds the confirmed text in its stored byte form, written here as bytes, not as
    // the dialog's Unicode text.
    EXPECT_STREQ(VRD.oli.text, "Zeile 1\nGr\x94\xE1" "e");
}

/* The remark is typed in its own dialog, above the main window: what the
** file cannot hold is told there, below the text, and not in the main
** window's status bar behind it. The notice goes with the dialog. */
TEST_F(OliParam, RemarkNoticeShowsWhereTheUserTypes)
{
    VRD.oli.vorbemerkung = 1;
    setzeText(&VRD.oli, "alt");
    // The status bar is cleared first, so an empty one afterwards shows that no notice went there.
    mainWin->statusBar()->clearMessage();
    oeffnen();
    DialogBemerkung *b = d->dialogBemerkung;
    // Runs twice, leaving the remark dialog by Cancel and then by OK; the second run starts from
    // "alt" again.
    for (bool bOk : {false, true}) {
        SCOPED_TRACE(bOk ? "OK" : "Cancel");
        QTest::mouseClick(d->pb_edit_bemerkung, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b));
        b->activateWindow();
        // The dialog is activated so the typed keys reach the remark dialog and not the main
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(b));
        // Each opening of the remark dialog starts with the notice hidden, also after the first
        // run showed one.
        EXPECT_FALSE(b->la_hinweis->isVisible());
        b->plainTextEdit->setFocus();
        // Typing starts at the end of "alt", on a new line.
        b->plainTextEdit->moveCursor(QTextCursor::End);
        QTest::keyClick(b->plainTextEdit, Qt::Key_Return);
        tippe(b->plainTextEdit, QString::fromUtf16(u"Achse A\u2013B, 5\u20AC"));
        // While typing, the dash becomes a plain hyphen and the euro sign is dropped.
        EXPECT_EQ(b->plainTextEdit->toPlainText(), QStringLiteral("alt\nAchse A-B, 5"));
        EXPECT_TRUE(b->la_hinweis->isVisible());
        EXPECT_EQ(b->la_hinweis->text(),
                  QString::fromUtf16(u"\u201E\u2013\u201C wurde als \u201E-\u201C \u00FCbernommen. Das Zeichen "
                                     u"\u201E\u20AC\u201C kann in der Eingabedatei nicht gespeichert werden und "
                                     u"wurde weggelassen."));
        EXPECT_TRUE(mainWin->statusBar()->currentMessage().isEmpty());
        QTest::mouseClick(b->buttonBox->button(bOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        EXPECT_FALSE(b->isVisible());
    }
    klick(QDialogButtonBox::Ok);
    // Only the text confirmed in the second run reaches the record, and only through this OK.
    EXPECT_STREQ(VRD.oli.text, "alt\nAchse A-B, 5");
}

TEST_F(OliParam, RemarkTexts)
{
    // vorher is the record's text before opening, bemerkung what the remark dialog holds at OK,
    // and nachher the record's text afterwards, as bytes or null.
    struct Text { const char *name; const char *vorher; QString bemerkung; const char *nachher; };
    const Text TEXTE[] = {
        {"empty remark frees the text", "alt", QString(), nullptr},
        {"empty remark, record without text", nullptr, QString(), nullptr},
        {"first remark", nullptr, QStringLiteral("\u00C4nderung"), "\x8E" "nderung"},
        {"longer than before", "a", QStringLiteral("ein l\u00E4ngerer Text"), "ein l\x84ngerer Text"},
        {"shorter than before", "ein langer Text", QStringLiteral("kurz"), "kurz"},
    };
    for (const Text &t : TEXTE) {
        SCOPED_TRACE(t.name);
        setzeText(&VRD.oli, t.vorher);
        oeffnen();
        // Set directly on the remark dialog after oeffnen has loaded it, standing for a confirmed
        // edit.
        d->dialogBemerkung->bemerkung = t.bemerkung;
        klick(QDialogButtonBox::Ok);
        if (t.nachher) {
            ASSERT_NE(VRD.oli.text, nullptr);
            EXPECT_STREQ(VRD.oli.text, t.nachher);
        } else {
            // An empty remark leaves the record with no text at all, not with an empty string.
            EXPECT_EQ(VRD.oli.text, nullptr);
        }
    }
}

/* ==================== Main window and help ==================== */

TEST_F(OliParam, MainWindowHandsItsRecord)
{
    // Values set in VRD appear in the dialog the main window built, and an edit goes back the same
    // way.
    VRD.oli.systemHoehe = 9.5;
    VRD.oli.zusammenfassung = 0;
    oeffnen();
    EXPECT_DOUBLE_EQ(d->dsp_system_hoehe->value(), 9.5);
    EXPECT_FALSE(d->cb_zusammenfassung->isChecked());
    d->dsp_system_hoehe->setValue(11.0);
    klick(QDialogButtonBox::Ok);
    EXPECT_DOUBLE_EQ(VRD.oli.systemHoehe, 11.0);
}

TEST_F(OliParam, HelpKeepsTheDialogOpen)
{
    oeffnen();
    // The help button's only visible effect is a line on stderr, so it is captured to check the
    // topic name.
    testing::internal::CaptureStderr();
    klick(QDialogButtonBox::Help);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Helpview: OliParameter\n");
    EXPECT_TRUE(d->isVisible());
    klick(QDialogButtonBox::Cancel);
}

} // namespace
