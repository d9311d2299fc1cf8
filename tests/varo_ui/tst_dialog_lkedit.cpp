/* tst_dialog_lkedit.cpp -- the load-combination editor: its rows from the
** record, the factor cells that follow their activity, OK and the ways out
** that write nothing, and the title taken from the main window's list.
*/
#include "varo_ui_test.h"
#include "dialoglkedit.h"
#include "iqtablast.h"
#include "knopfleiste_test.h"
#include "varo_daten.h"
#include "zamalloc.h"
#include "zezespinbox.h"

#include <QAbstractItemDelegate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>

#include <vector>

namespace {

// One load image as the test puts it into the record: the name bytes and the load type constant.
struct Bild { const char *name; int typ; };
// One combination as the test writes and reads it. g and w are the switches of the soil and water
// rows, and fg and fw are their factors. ein and faktor hold a switch and a factor per image,
// three at most, which is all the tests ever use.
struct Kombination { int g, w; double fg, fw; int ein[3]; double faktor[3]; };

/* Three load images and three combinations; the third is as a new one. */
const Bild BILDER[] = {
    {"Fl\x84" "che", VARO_LASTTYP_FLAECHE}, {"Streifen", VARO_LASTTYP_STREIFEN}, {"Linie", VARO_LASTTYP_LINIE}};
// Entry k becomes VRD.last.lk[k]. Its g/fg and w/fw give the first two editor rows, soil and
// water, and the per-image values give the rows after them.
const Kombination KOMBINATIONEN[] = {
    {1, 0, 1.35, 1.0, {1, 0, 1}, {1.5, 1.0, 0.75}},
    {0, 1, 0.0, 1.0, {0, 1, 0}, {0.0, 2.25, 1.0}},
    {1, 1, 1.0, 1.0, {0, 0, 0}, {1.0, 1.0, 1.0}},
};

class LkEdit : public VaroUiTest
{
protected:
    void SetUp() override
    {
        VaroUiTest::SetUp();
        // VaroInitAll runs before the window is built, so each test starts from a freshly
        // initialised VRD with no loads.
        VaroInitAll();
        w = baueFenster();
        // The dialog under test is the one the main window owns, so the title test can fill the
        // main window's list and see it in this dialog.
        d = w->dialogLkEdit;
    }

    /* Puts nBilder of the images above and every combination into VRD. */
    void fuelleLasten(int nBilder)
    {
        VARO_LAST *l = &VRD.last;
        l->anzLastbild = nBilder;
        // With nBilder zero the image array stays null instead of being a zero-byte allocation.
        l->lastbild = nBilder ? (VARO_LASTBILD *)ReallocCheck_(nullptr, nBilder * sizeof(VARO_LASTBILD)) : nullptr;
        for (int i = 0; i < nBilder; i++) {
            Init_VARO_LASTBILD(&l->lastbild[i]);
            std::strcpy(l->lastbild[i].name, BILDER[i].name);
            l->lastbild[i].typ = BILDER[i].typ;
        }
        // There are three combinations whatever nBilder is, so rows 0 to 2 are valid and row 3
        // lies outside, as RowOutsideTheCombinationsOpensNothing relies on.
        l->anzLk = 3;
        l->lk = (VARO_LK *)ReallocCheck_(nullptr, 3 * sizeof(VARO_LK));
        for (int k = 0; k < 3; k++) {
            const Kombination &c = KOMBINATIONEN[k];
            // InitAlloc_VARO_LK gets nBilder because the loop below writes nBilder entries into
            // ein and faktor.
            InitAlloc_VARO_LK(&l->lk[k], nBilder);
            // The names run "LK 1" to "LK 3", bounded by the size of the name field.
            std::snprintf(l->lk[k].name, sizeof l->lk[k].name, "LK %d", k + 1);
            l->lk[k].g = c.g;
            l->lk[k].w = c.w;
            l->lk[k].fg = c.fg;
            l->lk[k].fw = c.fw;
            for (int i = 0; i < nBilder; i++) {
                l->lk[k].ein[i] = c.ein[i];
                l->lk[k].faktor[i] = c.faktor[i];
            }
        }
    }

    /* Opens the editor for a row and waits until it is on screen. */
    void oeffnen(int row)
    {
        d->showDialog(row);
        // On failure, an ASSERT in this void helper only returns from the helper, as in
        // googletest; the calling test then goes on with its next line.
        ASSERT_TRUE(d->isVisible());
        // Waiting until the window is exposed lets the view lay out, so visualRect and mouse
        // clicks later hit real cell positions.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    }

    // item returns null for a cell that does not exist, which RowsOfEachCombination asserts
    // against before use.
    QStandardItem *zelle(int row, int col) { return d->tabelle->model->item(row, col); }

    void klick(QDialogButtonBox::StandardButton knopf)
    {
        // Clicks the button the box holds for that standard role; Ok and Cancel also hide the
        // dialog again.
        QTest::mouseClick(d->buttonBox->button(knopf), Qt::LeftButton);
    }

    /* A combination as the test sees it, for before-and-after comparisons. */
    static Kombination lies(const VARO_LK &lk, int nBilder)
    {
        // Entries past nBilder stay zero, so erwarteGleich, which always compares three entries,
        // also fits combinations with fewer images.
        Kombination c = {lk.g, lk.w, lk.fg, lk.fw, {0, 0, 0}, {0, 0, 0}};
        for (int i = 0; i < nBilder; i++) {
            c.ein[i] = lk.ein[i];
            c.faktor[i] = lk.faktor[i];
        }
        return c;
    }

    static void erwarteGleich(const Kombination &ist, const Kombination &soll)
    {
        EXPECT_EQ(ist.g, soll.g);
        EXPECT_EQ(ist.w, soll.w);
        EXPECT_DOUBLE_EQ(ist.fg, soll.fg);
        EXPECT_DOUBLE_EQ(ist.fw, soll.fw);
        for (int i = 0; i < 3; i++) {
            // Labels each failure with the image index it came from.
            SCOPED_TRACE(i);
            EXPECT_EQ(ist.ein[i], soll.ein[i]);
            EXPECT_DOUBLE_EQ(ist.faktor[i], soll.faktor[i]);
        }
    }

    // w is kept for the title test, which fills the main window's combination list.
    MainWindow *w = nullptr;
    DialogLkEdit *d = nullptr;
};

/* ==================== Construction ==================== */

TEST_F(LkEdit, FormAndTable)
{
    EXPECT_EQ(d->objectName(), QStringLiteral("DialogLkEdit"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Lastkombination"));
    EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_EQ(d->size(), QSize(400, 400));
    EXPECT_FALSE(d->windowIcon().isNull());
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(d->label->text(), QStringLiteral("Zusammenstellung der Lastkombination durch Auswahl von "
                                               "Lastbildern und Vorgabe eines Faktors"));
    EXPECT_TRUE(d->label->wordWrap());
    EXPECT_EQ(d->label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(d->verticalLayout->indexOf(d->label), 0);
    EXPECT_EQ(d->verticalLayout->indexOf(d->tabelle), 1);
    // lkIndex stays -1 until showDialog is given a row.
    EXPECT_EQ(d->lkIndex, -1);

    PruefeKnopfleiste(d->buttonBox);

    // The column constants are pinned here because the other tests index cells by them, and by the
    // literal 3 for the name column.
    EXPECT_EQ(ISP_AKTIV, 2);
    EXPECT_EQ(ISP_FAKTOR, 4);
    const QStandardItemModel *m = d->tabelle->model;
    // Every header text has two lines, the second one empty; the first line of the switch column
    // is a single blank.
    EXPECT_EQ(m->horizontalHeaderItem(2)->text(), QStringLiteral(" \n"));
    EXPECT_EQ(m->horizontalHeaderItem(3)->text(), QStringLiteral("Bezeichnung\n"));
    EXPECT_EQ(m->horizontalHeaderItem(4)->text(), QStringLiteral("Faktor\n"));
    const QHeaderView *kopf = d->tabelle->tv->horizontalHeader();
    // The switch column fits its contents, the name column takes the spare width, and the factor
    // column keeps a fixed width.
    EXPECT_EQ(kopf->sectionResizeMode(2), QHeaderView::ResizeToContents);
    EXPECT_EQ(kopf->sectionResizeMode(3), QHeaderView::Stretch);
    EXPECT_EQ(kopf->sectionResizeMode(4), QHeaderView::Fixed);
}

/* Rows are fixed: no delete or duplicate cells, no row buttons, no
** single-record view. */
TEST_F(LkEdit, FixedRowsWithoutControls)
{
    fuelleLasten(3);
    oeffnen(0);
    IQTabLkEdit *t = d->tabelle;
    // The two leading columns stay hidden even after opening with data.
    EXPECT_TRUE(t->tv->isColumnHidden(0));
    EXPECT_TRUE(t->tv->isColumnHidden(1));
    EXPECT_FALSE(t->einzelansicht->isVisible());
    for (QWidget *pb : {(QWidget *)t->pb_neu, (QWidget *)t->pb_neu_2, (QWidget *)t->pb_loeschen,
                        (QWidget *)t->pb_loeschen_2, (QWidget *)t->pb_einfuegen_davor,
                        (QWidget *)t->pb_einfuegen_dahinter}) {
        SCOPED_TRACE(pb->objectName().toStdString());
        EXPECT_FALSE(pb->isVisible());
    }
    klick(QDialogButtonBox::Cancel);
}

/* ==================== Rows from the record ==================== */

struct Zeile { const char *name; bool aktiv; const char *faktor; };

TEST_F(LkEdit, RowsOfEachCombination)
{
    // Each case names a row of VRD.last.lk and the editor rows expected for it, soil and water
    // first and then one per image.
    struct Fall { const char *name; int row; std::vector<Zeile> zeilen; };
    const Fall FAELLE[] = {
        {"soil and two images", 0,
         {{"Boden", true, "1.35"}, {"Wasser", false, "1.00"}, {"Fl\u00E4che", true, "1.50"},
          {"Streifen", false, "1.00"}, {"Linie", true, "0.75"}}},
        {"water and the strip load", 1,
         {{"Boden", false, "0.00"}, {"Wasser", true, "1.00"}, {"Fl\u00E4che", false, "0.00"},
          {"Streifen", true, "2.25"}, {"Linie", false, "1.00"}}},
        {"a new combination", 2,
         {{"Boden", true, "1.00"}, {"Wasser", true, "1.00"}, {"Fl\u00E4che", false, "1.00"},
          {"Streifen", false, "1.00"}, {"Linie", false, "1.00"}}},
    };
    fuelleLasten(3);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        oeffnen(f.row);
        EXPECT_EQ(d->lkIndex, f.row);
        // 2 + nBilder rows: soil, water and three images make five.
        ASSERT_EQ(d->tabelle->anzahlZeilen(), (int)f.zeilen.size());
        for (int r = 0; r < (int)f.zeilen.size(); r++) {
            const Zeile &z = f.zeilen[r];
            SCOPED_TRACE(z.name);
            QStandardItem *pAktiv = zelle(r, ISP_AKTIV);
            QStandardItem *pName = zelle(r, 3);
            QStandardItem *pFaktor = zelle(r, ISP_FAKTOR);
            ASSERT_TRUE(pAktiv && pName && pFaktor);
            EXPECT_EQ(pName->text(), QString(z.name));
            EXPECT_TRUE(pAktiv->isCheckable());
            // Traced for the first case: g = 1 checks "Boden", and ein {1,0,1} checks the first
            // and third image rows but not the strip row.
            EXPECT_EQ(pAktiv->checkState(), z.aktiv ? Qt::Checked : Qt::Unchecked);
            EXPECT_FALSE(pAktiv->isEditable());
            EXPECT_FALSE(pName->isEditable());
            // Inactive rows still show their stored factor with two decimals and are only
            // disabled. In the second case the line-load row shows 1.00 from faktor 1.0 while its
            // ein is 0.
            EXPECT_EQ(pFaktor->text(), QString(z.faktor));
            EXPECT_EQ(pFaktor->isEnabled(), z.aktiv);
        }
        // Cancel before the next case, so the next showDialog starts from a hidden dialog.
        klick(QDialogButtonBox::Cancel);
    }
}

TEST_F(LkEdit, LoadsWithoutImagesShowSoilAndWater)
{
    fuelleLasten(0);
    oeffnen(1);
    // With no images only the soil and water rows remain.
    ASSERT_EQ(d->tabelle->anzahlZeilen(), 2);
    EXPECT_EQ(zelle(0, 3)->text(), QStringLiteral("Boden"));
    EXPECT_EQ(zelle(1, 3)->text(), QStringLiteral("Wasser"));
    zelle(0, ISP_AKTIV)->setCheckState(Qt::Checked);
    // Setting the value in EditRole stands for what the cell editor stores.
    zelle(0, ISP_FAKTOR)->setData(1.1, Qt::EditRole);
    klick(QDialogButtonBox::Ok);
    // Combination 2 starts with g 0 and fg 0.0. OK writes the checked soil row and its 1.1 into g
    // and fg, while w keeps its 1.
    EXPECT_EQ(VRD.last.lk[1].g, 1);
    EXPECT_DOUBLE_EQ(VRD.last.lk[1].fg, 1.1);
    EXPECT_EQ(VRD.last.lk[1].w, 1);
}

/* Each opening rebuilds the table: a longer combination opened before a
** shorter one leaves no rows behind. */
TEST_F(LkEdit, EachOpeningStartsAfresh)
{
    fuelleLasten(3);
    oeffnen(0);
    // Unchecking soil and then cancelling must leave no trace in the next opening.
    zelle(0, ISP_AKTIV)->setCheckState(Qt::Unchecked);
    klick(QDialogButtonBox::Cancel);
    oeffnen(0);
    EXPECT_EQ(d->tabelle->anzahlZeilen(), 5);
    // Back to the record's g = 1, with the factor cell enabled again.
    EXPECT_EQ(zelle(0, ISP_AKTIV)->checkState(), Qt::Checked);
    EXPECT_TRUE(zelle(0, ISP_FAKTOR)->isEnabled());
    klick(QDialogButtonBox::Cancel);
}

/* ==================== Activity of the factor cells ==================== */

TEST_F(LkEdit, FactorCellFollowsItsActivityAtOnce)
{
    fuelleLasten(3);
    oeffnen(0);
    // Water is off in combination 1 (w = 0), so its factor cell starts disabled.
    ASSERT_FALSE(zelle(1, ISP_FAKTOR)->isEnabled());

    /* a click on the check box of "Wasser", as the user would */
    QTableView *tv = d->tabelle->tv;
    const QRect rect = tv->visualRect(d->tabelle->model->index(1, ISP_AKTIV));
    // The click goes to the viewport at the cell's centre, so the change takes the user's path
    // through view and delegate instead of setCheckState.
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    EXPECT_EQ(zelle(1, ISP_AKTIV)->checkState(), Qt::Checked);
    EXPECT_TRUE(zelle(1, ISP_FAKTOR)->isEnabled());

    // A direct change of the check state enables or disables the factor at once, just as the click
    // does.
    zelle(0, ISP_AKTIV)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(zelle(0, ISP_FAKTOR)->isEnabled());
    zelle(0, ISP_AKTIV)->setCheckState(Qt::Checked);
    EXPECT_TRUE(zelle(0, ISP_FAKTOR)->isEnabled());

    /* a state that reads as no number counts as off */
    zelle(4, ISP_AKTIV)->setData(QStringLiteral("ja"), Qt::CheckStateRole);
    // Row 4 was checked before, so the disabled cell shows a change caused by the string and not a
    // leftover state.
    EXPECT_FALSE(zelle(4, ISP_FAKTOR)->isEnabled());
    klick(QDialogButtonBox::Cancel);
}

TEST_F(LkEdit, FactorColumnTakesZeroTo99WithTwoDecimals)
{
    fuelleLasten(3);
    oeffnen(0);
    QTableView *tv = d->tabelle->tv;
    const QModelIndex idx = d->tabelle->model->index(0, ISP_FAKTOR);
    // The factor column has its own delegate, and the editor is asked from it as the view would
    // ask.
    QAbstractItemDelegate *pDelegate = tv->itemDelegateForColumn(ISP_FAKTOR);
    ASSERT_NE(pDelegate, nullptr);
    // A default style option is enough, since only the editor's limits and value are checked.
    QWidget *pEditor = pDelegate->createEditor(tv->viewport(), QStyleOptionViewItem(), idx);
    ZEZESpinBox *sb = qobject_cast<ZEZESpinBox *>(pEditor);
    ASSERT_NE(sb, nullptr);
    EXPECT_DOUBLE_EQ(sb->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(sb->maximum(), 99.99);
    EXPECT_EQ(sb->decimals(), 2);
    pDelegate->setEditorData(sb, idx);
    // Row 0 is the soil row of combination 1, whose fg is 1.35.
    EXPECT_DOUBLE_EQ(sb->value(), 1.35);
    // The test made this editor outside any edit, so it removes the editor itself.
    delete pEditor;
    klick(QDialogButtonBox::Cancel);
}

/* ==================== OK and the ways out ==================== */

/* The edits a user makes in the first combination. */
void bearbeite(IQTabLkEdit *t)
{
    // Two inactive rows keep their factors while a non-number is entered in another row;
    // OkWritesTheEditedCombinationOnly traces the outcome.
    QStandardItemModel *m = t->model;
    m->item(0, ISP_AKTIV)->setCheckState(Qt::Unchecked);         /* soil off, factor kept */
    m->item(1, ISP_AKTIV)->setCheckState(Qt::Checked);           /* water on */
    m->item(1, ISP_FAKTOR)->setData(2.5, Qt::EditRole);          /* as the cell editor stores it */
    // Row 3 is the strip-load row, the second image.
    m->item(3, ISP_FAKTOR)->setData(QStringLiteral("x"), Qt::EditRole);   /* no number */
    m->item(4, ISP_AKTIV)->setCheckState(Qt::Unchecked);         /* line load off, factor kept */
}

TEST_F(LkEdit, OkWritesTheEditedCombinationOnly)
{
    fuelleLasten(3);
    oeffnen(0);
    bearbeite(d->tabelle);
    klick(QDialogButtonBox::Ok);
    EXPECT_FALSE(d->isVisible());
    // Traced from bearbeite: g 0 with fg kept at 1.35, and w 1 with fw 2.5. ein becomes {1,0,0},
    // since only the line load was switched off. faktor becomes {1.5, 0.0, 0.75}: the "x" in the
    // strip row became 0.0 and the line load kept its 0.75.
    erwarteGleich(lies(VRD.last.lk[0], 3), {0, 1, 1.35, 2.5, {1, 0, 0}, {1.5, 0.0, 0.75}});
    // The other two combinations come out exactly as fuelleLasten wrote them.
    erwarteGleich(lies(VRD.last.lk[1], 3), KOMBINATIONEN[1]);
    erwarteGleich(lies(VRD.last.lk[2], 3), KOMBINATIONEN[2]);
}

TEST_F(LkEdit, CancelEscapeAndCloseWriteNothing)
{
    // Each way of leaving is a callable, so one loop can run the same edits before each of them.
    struct Weg { const char *name; std::function<void(DialogLkEdit *)> zu; };
    const Weg WEGE[] = {
        {"Cancel", [](DialogLkEdit *p) {
             QTest::mouseClick(p->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton); }},
        {"Escape", [](DialogLkEdit *p) { QTest::keyClick(p, Qt::Key_Escape); }},
        {"title bar", [](DialogLkEdit *p) { p->close(); }},
    };
    fuelleLasten(3);
    for (const Weg &weg : WEGE) {
        SCOPED_TRACE(weg.name);
        // The same dialog is reopened for each way; each opening reloads from the record.
        oeffnen(0);
        bearbeite(d->tabelle);
        weg.zu(d);
        EXPECT_FALSE(d->isVisible());
        // After every way, combination 1 still matches its data although bearbeite changed five
        // cells.
        erwarteGleich(lies(VRD.last.lk[0], 3), KOMBINATIONEN[0]);
    }
}

/* A combination made before its loads had images has no arrays; opening
** and confirming it must neither crash nor lose the new switches. */
TEST_F(LkEdit, CombinationWithoutArraysGetsThemOnOk)
{
    fuelleLasten(3);
    // Destroy and then Init leave lk[2] without per-image arrays while anzLastbild stays 3.
    Destroy_VARO_LK(&VRD.last.lk[2]);
    Init_VARO_LK(&VRD.last.lk[2]);
    oeffnen(2);
    ASSERT_EQ(d->tabelle->anzahlZeilen(), 5);
    EXPECT_EQ(zelle(3, ISP_AKTIV)->checkState(), Qt::Unchecked);
    // An image without a stored value shows as off with factor 0.00.
    EXPECT_EQ(zelle(3, ISP_FAKTOR)->text(), QStringLiteral("0.00"));
    zelle(3, ISP_AKTIV)->setCheckState(Qt::Checked);
    zelle(3, ISP_FAKTOR)->setData(1.5, Qt::EditRole);
    klick(QDialogButtonBox::Ok);
    // OK has to give the record its arrays before it writes the image values.
    ASSERT_NE(VRD.last.lk[2].ein, nullptr);
    ASSERT_NE(VRD.last.lk[2].faktor, nullptr);
    // Only image 1, the strip row, is on, with factor 1.5; everything else in the freshly
    // initialised combination comes out as zero.
    erwarteGleich(lies(VRD.last.lk[2], 3), {0, 0, 0.0, 0.0, {0, 1, 0}, {0.0, 1.5, 0.0}});
}

/* ==================== Title and invalid rows ==================== */

TEST_F(LkEdit, TitleNamesTheRowOfTheList)
{
    fuelleLasten(3);
    // This is the main window's list of combinations, from which the dialog takes its title.
    IQTabLkListe *liste = w->tabLastkombinationen;
    // Three default rows, so rows 0 to 2 exist in the list.
    for (int r = 0; r < 3; r++)
        liste->neueZeile(liste->defaultZeile(), -1);
    liste->model->item(2, liste->indexSpalte0())->setText(QStringLiteral("Bauzustand \u00DC"));
    // Row 0 gets an empty name, while row 1 keeps the text of its default row.
    liste->model->item(0, liste->indexSpalte0())->setText(QString());

    struct Fall { int row; const char *titel; };
    const Fall FAELLE[] = {
        {2, "Lastkombination 3: Bauzustand \u00DC"},
        {1, "Lastkombination 2: Lastkomb.2"},
        {0, "Lastkombination 1: "},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.titel);
        oeffnen(f.row);
        // The title is "Lastkombination", then the row plus one, a colon and the list text of that
        // row, even when that text is empty.
        EXPECT_EQ(d->windowTitle(), QString(f.titel));
        klick(QDialogButtonBox::Cancel);
    }
}

TEST_F(LkEdit, RowOutsideTheCombinationsOpensNothing)
{
    fuelleLasten(3);
    // One valid opening first fills the table, so the empty table below shows that an invalid row
    // clears it.
    oeffnen(0);
    klick(QDialogButtonBox::Cancel);

    struct Fall { int row; const char *titel; };
    const Fall FAELLE[] = {{-1, "Lastkombination 0: "}, {3, "Lastkombination 4: "}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.titel);
        // showDialog is called directly instead of oeffnen, because the dialog has to stay hidden.
        d->showDialog(f.row);
        EXPECT_FALSE(d->isVisible());
        // The title still uses the row plus one, giving 0 for -1 and 4 for 3, with empty text
        // since the list has no such row.
        EXPECT_EQ(d->windowTitle(), QString(f.titel));
        EXPECT_EQ(d->tabelle->anzahlZeilen(), 0);
        // lkIndex keeps the out-of-range row, which is the case the exit below exercises.
        EXPECT_EQ(d->lkIndex, f.row);
        /* a confirmation for such a row writes nowhere */
        d->exit(QDialog::Accepted);
        erwarteGleich(lies(VRD.last.lk[0], 3), KOMBINATIONEN[0]);
    }
}

TEST_F(LkEdit, WithoutLoadsNothingOpens)
{
    // A dialog built on its own, with no combinations in VRD because fuelleLasten is not called.
    DialogLkEdit ohne;
    ohne.showDialog(0);
    EXPECT_FALSE(ohne.isVisible());
    EXPECT_EQ(ohne.tabelle->anzahlZeilen(), 0);
}

TEST_F(LkEdit, HelpKeepsTheDialogOpen)
{
    fuelleLasten(3);
    oeffnen(0);
    // The help button's only visible effect is a line on stderr, which names the requested help
    // topic.
    testing::internal::CaptureStderr();
    klick(QDialogButtonBox::Help);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Helpview: LkEdit\n");
    EXPECT_TRUE(d->isVisible());
    klick(QDialogButtonBox::Cancel);
}

} // namespace
