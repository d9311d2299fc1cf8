/* tst_mainwindow.cpp -- construction of the main window: title, pages,
** basic-settings pages, the seven input tables, the navigation tree and the
** help topics of the pages.
*/
#include "varo_ui_test.h"
#include "iqmsg.h"
#include "iqtabelle.h"
#include "iqtablast.h"
#include "varogrundeinstellungaktiv.h"
#include "varogrundeinstellungpassiv.h"
#include "zamalloc.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

class Hauptfenster : public VaroUiTest
{
};

/* ==================== Title and pages ==================== */

TEST_F(Hauptfenster, TitleFromThePositionText)
{
    struct Fall { const char *name; const char *postext; int detail; const char *titel; };
    static const Fall FAELLE[] = {
        {"position text", "POS. 12: Wall A", 1, "NOVX-VARO [POS. 12: Wall A]"},
        {"no position text file", "???", 1, "NOVX-VARO [???]"},
        /* the title passes the host's code page: 0x81 is u-umlaut there */
        {"host characters", "POS. 3: St\x81tzwand", 1, "NOVX-VARO [POS. 3: St\xC3\xBCtzwand]"},
        {"not yet set", nullptr, 1, "NOVX-VARO []"},
        {"base name of the host object", "POS. 12: Wall A", 0, "NOVX-VARO []"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (POSTEXT)
            ZAMFree(POSTEXT);
        POSTEXT = f.postext ? ZAMStrdup(f.postext) : nullptr;
        DETAILNACHWEIS = f.detail;
        EXPECT_EQ(baueFenster()->windowTitle(), QString::fromUtf8(f.titel));
    }
}

// Constructs a window and checks that exactly four pages remain, in this order, with tab_test
// taken out of the tab widget and the first page current.
TEST_F(Hauptfenster, FourPagesAfterTheTestPageIsRemoved)
{
    MainWindow *w = baueFenster();
    // ASSERT so that the widget(i) checks below never run against a different page count.
    ASSERT_EQ(w->tabWidget->count(), 4);
    EXPECT_EQ(w->tabWidget->widget(0), w->tab_allgemein);
    EXPECT_EQ(w->tabWidget->widget(1), w->tab_system);
    EXPECT_EQ(w->tabWidget->widget(2), w->tab_belastung);
    EXPECT_EQ(w->tabWidget->widget(3), w->tab_lastkollektive);
    // indexOf returns -1 when the widget is no longer a page; the member itself still exists,
    // since the loop below dereferences it.
    EXPECT_EQ(w->tabWidget->indexOf(w->tab_test), -1);
    EXPECT_EQ(w->tabWidget->currentWidget(), w->tab_allgemein);

    // Visibility only means something once the window is shown and exposed; before that every
    // child reports itself invisible.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Each of the four pages is made current in turn, so tab_test must not appear under any of
    // them.
    for (int i = 0; i < w->tabWidget->count(); i++) {
        w->tabWidget->setCurrentIndex(i);
        EXPECT_FALSE(w->tab_test->isVisible()) << i;
    }
    /* The test switches stay in the window for the data binding. */
    EXPECT_DOUBLE_EQ(w->dsb_thetaz->value(), 45.0);
}

TEST_F(Hauptfenster, HiddenPartsAndBlockedResultText)
{
    MainWindow *w = baueFenster();
    // The C-style casts give the initializer list the single element type QWidget *, which the
    // range-for needs in order to deduce it.
    for (QWidget *x : {(QWidget *)w->tree, (QWidget *)w->tb_erlaeuterung, (QWidget *)w->tb_ergebnis,
                       (QWidget *)w->gv_syserg, (QWidget *)w->label_belastung, (QWidget *)w->label_lastkollektive}) {
        SCOPED_TRACE(x->objectName().toStdString());
        EXPECT_TRUE(x->isHidden());
    }
    // Signals of the result text stay blocked after construction, while the text box itself is
    // hidden.
    EXPECT_TRUE(w->tb_ergebnis->signalsBlocked());
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_EQ(w->lkEditZeile, -1);
    EXPECT_NE(w->exitDialog, nullptr);
    EXPECT_NE(w->optionsDialog, nullptr);
    EXPECT_NE(w->css, nullptr);
}

// Checks the scroll area of the first page, the order of its contents, the start state of the mode
// switch and the five wall classes of both settings pages.
TEST_F(Hauptfenster, BasicSettingsPagesAndWallRoughness)
{
    MainWindow *w = baueFenster();
    /* the page's contents scroll below the page tabs */
    QScrollArea *pRollen = w->tab_allgemein->findChild<QScrollArea *>(QStringLiteral("tab_allgemein_scrollArea"));
    ASSERT_NE(pRollen, nullptr);
    // The layout of the widget inside the scroll area holds the contents, not the page's own
    // layout.
    QLayout *lay = pRollen->widget()->layout();
    EXPECT_EQ(lay->indexOf(w->gb_modus), 0);
    EXPECT_EQ(lay->indexOf(w->grundAktiv), 1);
    EXPECT_EQ(lay->indexOf(w->grundPassiv), 2);
    // The count is asserted so that itemAt(3) is valid; index 3 must be a spacer that grows
    // vertically and pushes the three groups to the top.
    ASSERT_EQ(lay->count(), 4);
    ASSERT_NE(lay->itemAt(3)->spacerItem(), nullptr);
    EXPECT_TRUE(lay->itemAt(3)->expandingDirections() & Qt::Vertical);
    EXPECT_TRUE(w->rb_modus_aktiv->isChecked());
    // Active mode is already checked, yet both settings pages start hidden until something shows
    // them.
    EXPECT_TRUE(w->grundAktiv->isHidden());
    EXPECT_TRUE(w->grundPassiv->isHidden());

    // Expected order of the combo entries; the item data of each entry equals its position, for
    // example "glatt" at index 3 carries data 3.
    const char *const KLASSEN[] = {"verzahnt", "rau", "weniger rau", "glatt", "frei"};
    // The same five entries, data and missing icons are required in the combo box of the active
    // page and of the passive page.
    for (QComboBox *cb : {w->grundAktiv->cb_wandbeschaffenheit, w->grundPassiv->cb_wandbeschaffenheit}) {
        ASSERT_EQ(cb->count(), 5);
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(cb->itemText(i), QString::fromLatin1(KLASSEN[i]));
            EXPECT_EQ(cb->itemData(i).toInt(), i);
            EXPECT_TRUE(cb->itemIcon(i).isNull());
        }
    }
}

/* A page taller than the window scrolls on its own: the page tabs stay in
** view, and the scroll bar starts at the top with the top of the page. */
TEST_F(Hauptfenster, PagesScrollBelowTheirTabs)
{
    // At 800 x 600 the basic-settings page has to be taller than its viewport, otherwise the
    // ASSERT on the scroll bar maximum stops the test.
    MainWindow *w = baueFenster();
    w->resize(800, 600);
    w->show();
    // Active mode is checked, allgemeinAktivitaet is run and two groups of grundAktiv are checked
    // before any scroll range is read.
    w->rb_modus_aktiv->setChecked(true);
    w->allgemeinAktivitaet();
    w->grundAktiv->gb_erhoehter_erddruck->setChecked(true);
    w->grundAktiv->gb_verdichtung->setChecked(true);
    // Pending show and layout events run here, so the scroll ranges read below are up to date.
    QApplication::processEvents();
    QTabBar *pReiter = w->tabWidget->tabBar();
    // Position of the tab bar in window coordinates, taken before scrolling so that it can be
    // compared afterwards.
    const QPoint oben = pReiter->mapTo(w, QPoint(0, 0));
    for (int i = 0; i < w->tabWidget->count(); i++) {
        QWidget *pSeite = w->tabWidget->widget(i);
        SCOPED_TRACE(pSeite->objectName().toStdString());
        // Each page's scroll area is found by the naming rule of page objectName plus
        // "_scrollArea".
        QScrollArea *pRollen = pSeite->findChild<QScrollArea *>(pSeite->objectName() + "_scrollArea");
        ASSERT_NE(pRollen, nullptr);
        EXPECT_TRUE(pRollen->widgetResizable());
    }
    QScrollArea *pRollen = w->tab_allgemein->findChild<QScrollArea *>(QStringLiteral("tab_allgemein_scrollArea"));
    QScrollBar *pBalken = pRollen->verticalScrollBar();
    ASSERT_GT(pBalken->maximum(), 0) << "the basic settings fit into 800 x 600";
    EXPECT_EQ(pBalken->value(), 0);
    // Scrolling to the end and then finding the tab bar at the same place shows that the bar sits
    // outside the scrolled content.
    pBalken->setValue(pBalken->maximum());
    QApplication::processEvents();
    EXPECT_EQ(pReiter->mapTo(w, QPoint(0, 0)), oben);
    EXPECT_TRUE(pReiter->isVisible());
    // Together with the next check, the whole tab bar must lie between the top and bottom edges of
    // the window.
    EXPECT_GE(oben.y(), 0);
    EXPECT_LE(oben.y() + pReiter->height(), w->height());
    /* the area around the tab widget itself has nothing left to scroll */
    EXPECT_EQ(w->scrollArea->verticalScrollBar()->maximum(), 0);
}

/* ==================== The seven tables ==================== */

QStringList kopfzeilen(const IQTabelle *tab)
{
    QStringList l;
    // Columns before indexSpalte0 are left out, so the list holds only the header texts from that
    // column onward.
    for (int c = tab->indexSpalte0(); c < tab->model->columnCount(); c++)
        l << tab->model->horizontalHeaderItem(c)->text();
    return l;
}

// Describes one input table for the table-driven tests: the widget, the page it must sit on, the
// row count it keeps at least, and the text its clear question must contain.
struct Tabelle {
    const char *name;
    IQTabelle *tab;
    QWidget *seite;
    // Rows that survive deleting: 1 for layers and slope, 0 for the five other tables.
    int minZeilen;
    const char *frage;       /* UTF-8 */
    QStringList koepfe;      /* title and unit of each column */
};

// Builds the seven descriptions from a constructed window; the order only affects the trace
// output.
std::vector<Tabelle> tabellen(MainWindow *w)
{
    // Unit suffix shared by the two columns of the layer table and the one column of the slope
    // table that append it.
    const QString m3 = QStringLiteral("[kN/m\u00B3]");
    // Each header is title, newline, unit; a column without a unit ends in a bare newline, as in
    // "Bezeichnung\n".
    return {
        {"layers", w->tabSchichten, w->tab_system_tab_schichten, 1, "Wirklich alle Schichten l\xC3\xB6schen ?",
         {"Bezeichnung\n", "d\n[m]", QStringLiteral("\u03B3\n") + m3, QStringLiteral("\u03B3'\n") + m3,
          QStringLiteral("\u03C6'\n[\u00B0]"), QStringLiteral("c'\n[kN/m\u00B2]")}},
        {"slope", w->tabBoeschung, w->tab_system_tab_boeschung, 1, "Wirklich die ganze B\xC3\xB6schung l\xC3\xB6schen ?",
         {"a\n[m]", "l\n[m]", "h\n[m]", QStringLiteral("\u03B3\n") + m3}},
        {"area loads", w->tabFlaechenlast, w->tab_belastung_tab_flaechenlast, 0,
         "Wirklich alle Fl\xC3\xA4" "chenlasten l\xC3\xB6schen ?", {"Bezeichnung\n", QStringLiteral("p\n[kN/m\u00B2]")}},
        {"strip loads", w->tabStreifenlast, w->tab_belastung_tab_streifenlast, 0,
         "Wirklich alle Streifenlasten l\xC3\xB6schen ?",
         {"Bezeichnung\n", QStringLiteral("p'\n[kN/m\u00B2]"), "H\n[kN/m]", "a\n[m]", "l\n[m]", "Einleitung\n",
          "z\n[m]", "Verteilung\n"}},
        {"block loads", w->tabBlocklast, w->tab_belastung_tab_blocklast, 0, "Wirklich alle Blocklasten l\xC3\xB6schen ?",
         {"Bezeichnung\n", "P\n[kN]", "a\n[m]", "l\n[m]", "b\n[m]", "Einleitung\n", "z\n[m]", "Verteilung\n"}},
        {"line loads", w->tabLinienlast, w->tab_belastung_tab_linienlast, 0, "Wirklich alle Linienlasten l\xC3\xB6schen ?",
         {"Bezeichnung\n", QStringLiteral("p\u00AF\n[kN/m]"), "H\n[kN/m]", "a\n[m]", "Einleitung\n", "z\n[m]"}},
        {"load combinations", w->tabLastkombinationen, w->gb_lastkollektive, 0,
         "Wirklich alle Lastkombinationen l\xC3\xB6schen ?", {"Bezeichnung\n", "Faktorisierung\n", "Bearbeiten\n"}},
    };
}

TEST_F(Hauptfenster, TablesSitOnTheirPagesWithTheirColumns)
{
    MainWindow *w = baueFenster();
    // The dynamic_casts require the four load tables and the combination list to be built as their
    // derived IQTab types, not as a plain IQTabelle.
    EXPECT_NE(dynamic_cast<IQTabFLast *>(w->tabFlaechenlast), nullptr);
    EXPECT_NE(dynamic_cast<IQTabSLast *>(w->tabStreifenlast), nullptr);
    EXPECT_NE(dynamic_cast<IQTabBLast *>(w->tabBlocklast), nullptr);
    EXPECT_NE(dynamic_cast<IQTabLLast *>(w->tabLinienlast), nullptr);
    EXPECT_NE(dynamic_cast<IQTabLkListe *>(w->tabLastkombinationen), nullptr);
    for (const Tabelle &t : tabellen(w)) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.tab->parentWidget(), t.seite);
        // An index of 0 or more means the table is in the page's own layout, not merely a child of
        // the page.
        EXPECT_GE(t.seite->layout()->indexOf(t.tab), 0);
        EXPECT_EQ(kopfzeilen(t.tab), t.koepfe);
        EXPECT_TRUE(t.tab->einzelansicht->isHidden());
        // Every table starts empty after construction, even the two with minZeilen 1; that minimum
        // only shows up once rows have been added and deleted.
        EXPECT_EQ(t.tab->anzahlZeilen(), 0);
    }
    EXPECT_EQ(w->tabLastkombinationen->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(w->tabLastkombinationen->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

TEST_F(Hauptfenster, ColumnIndexesOfTheLoadTables)
{
    baueFenster();
    // Model column indexes; in every load table the z column directly follows the introduction
    // column, which the depth test relies on through spalteZ - 1.
    EXPECT_EQ(ISP_EINLEITUNG_SL, 7);
    EXPECT_EQ(ISP_Z_SL, 8);
    EXPECT_EQ(ISP_EINLEITUNG_BL, 7);
    EXPECT_EQ(ISP_Z_BL, 8);
    EXPECT_EQ(ISP_EINLEITUNG_LL, 6);
    EXPECT_EQ(ISP_Z_LL, 7);
    // The factor column and the column that opens the combination editor are neighbours, at 3 and
    // 4.
    EXPECT_EQ(ISP_FAKTOREN, 3);
    EXPECT_EQ(ISP_CALL_LKEDIT, 4);
}

TEST_F(Hauptfenster, MinimumRowsKeepLayersAndSlope)
{
    MainWindow *w = baueFenster();
    for (const Tabelle &t : tabellen(w)) {
        SCOPED_TRACE(t.name);
        // Two rows are added, then column 0 of row 0 is clicked three times, once more than there
        // are rows; the count must end at minZeilen, so deleting stops at 1 for layers and slope
        // and at 0 for the others.
        t.tab->neuClicked();
        t.tab->neuClicked();
        for (int i = 0; i < 3; i++)
            t.tab->clicked(t.tab->model->index(0, 0));
        EXPECT_EQ(t.tab->anzahlZeilen(), t.minZeilen);
    }
}

TEST_F(Hauptfenster, ClearQuestionOfEachTable)
{
    MainWindow *w = baueFenster();
    for (const Tabelle &t : tabellen(w)) {
        SCOPED_TRACE(t.name);
        t.tab->neuClicked();
        QString gefragt;
        // ModalAntwort hands each modal box to this handler and counts them in anzahl; the handler
        // keeps the text and rejects the box.
        ModalAntwort antwort([&](QWidget *box) {
            QMessageBox *mb = qobject_cast<QMessageBox *>(box);
            ASSERT_NE(mb, nullptr);
            gefragt = mb->text();
            // Rejecting keeps the table from being cleared, so the single row added above is still
            // there when the count is checked.
            mb->reject();
        });
        t.tab->clearQuestion();
        // Only tables without a minimum row count ask; for layers and slope no box may appear at
        // all.
        if (t.minZeilen == 0) {
            EXPECT_EQ(antwort.anzahl(), 1);
            EXPECT_TRUE(gefragt.contains(QString::fromUtf8(t.frage))) << gefragt.toStdString();
        } else {
            /* tables that keep rows have nothing to clear */
            EXPECT_EQ(antwort.anzahl(), 0);
        }
        // One row remains in both branches: either the question was rejected, or there was nothing
        // to clear.
        EXPECT_EQ(t.tab->anzahlZeilen(), 1);
    }
}

/* The editor that a number column's delegate gives to a new row's cell. */
QDoubleSpinBox *zahlEditor(IQTabelle *tab, int spalte, QWidget *eltern)
{
    // Returns null when the column has no delegate of its own, so the caller fails on its ASSERT
    // instead of dereferencing null.
    QAbstractItemDelegate *d = tab->tv->itemDelegateForColumn(spalte);
    if (!d)
        return nullptr;
    // The editor is made for row 0 with a default style option; qobject_cast yields null when the
    // editor is not a double spin box.
    return qobject_cast<QDoubleSpinBox *>(
        d->createEditor(eltern, QStyleOptionViewItem(), tab->model->index(0, spalte)));
}

TEST_F(Hauptfenster, DepthRangeOfNewLoadRows)
{
    MainWindow *w = baueFenster();
    // spalteZ is the model column of z, and minimum is the lower bound its editor must have; the
    // upper bound is 99 for all three tables.
    struct Fall { const char *name; IQTabelle *tab; int spalteZ; double minimum; };
    const Fall FAELLE[] = {
        {"strip loads", w->tabStreifenlast, ISP_Z_SL, -99},
        {"block loads", w->tabBlocklast, ISP_Z_BL, 0},
        {"line loads", w->tabLinienlast, ISP_Z_LL, 0},
    };
    // Parent of the editors created in the loop, which it deletes when the test ends.
    QWidget eltern;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        f.tab->neuClicked();
        // A new row's z starts as the text "0.00", formatted with two decimals.
        EXPECT_EQ(f.tab->model->item(0, f.spalteZ)->text(), QStringLiteral("0.00"));
        QDoubleSpinBox *ed = zahlEditor(f.tab, f.spalteZ, &eltern);
        ASSERT_NE(ed, nullptr);
        EXPECT_DOUBLE_EQ(ed->minimum(), f.minimum);
        EXPECT_DOUBLE_EQ(ed->maximum(), 99.0);
        // The cell just left of z holds the default text of the introduction column.
        EXPECT_EQ(f.tab->model->item(0, f.spalteZ - 1)->text(), QStringLiteral("Oberfl\u00E4che"));
    }
}

TEST_F(Hauptfenster, DistributionChoices)
{
    MainWindow *w = baueFenster();
    QWidget eltern;
    struct Fall { const char *name; IQTabelle *tab; int anzahl; };
    const Fall FAELLE[] = {{"strip loads", w->tabStreifenlast, 4}, {"block loads", w->tabBlocklast, 3}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        f.tab->neuClicked();
        // The distribution choice is the last model column of both the strip and the block table.
        const int spalte = f.tab->model->columnCount() - 1;
        QComboBox *cb = qobject_cast<QComboBox *>(f.tab->tv->itemDelegateForColumn(spalte)->createEditor(
            &eltern, QStyleOptionViewItem(), f.tab->model->index(0, spalte)));
        ASSERT_NE(cb, nullptr);
        // Strip loads offer four choices and block loads three; the first and third texts are the
        // same in both.
        ASSERT_EQ(cb->count(), f.anzahl);
        EXPECT_EQ(cb->itemText(0), QStringLiteral("DIN 4085"));
        EXPECT_EQ(cb->itemText(2), QStringLiteral("Rechteck"));
    }
}

TEST_F(Hauptfenster, NewRowsOfTheTablesAreNamedAndFilled)
{
    MainWindow *w = baueFenster();
    // Four rows are added so that the automatic naming is checked at row index 3, which must be
    // named "Schicht4".
    for (int i = 0; i < 4; i++)
        w->tabSchichten->neuClicked();
    // s0 is the name column; s0 + 2 and s0 + 4 are the third and fifth headed columns, whose
    // defaults are checked as formatted text.
    const int s0 = w->tabSchichten->indexSpalte0();
    EXPECT_EQ(w->tabSchichten->model->item(3, s0)->text(), QStringLiteral("Schicht4"));
    EXPECT_EQ(w->tabSchichten->model->item(3, s0 + 2)->text(), QStringLiteral("19.00"));
    EXPECT_EQ(w->tabSchichten->model->item(3, s0 + 4)->text(), QStringLiteral("30.00"));

    w->tabLastkombinationen->neuClicked();
    // The factor cell of a new combination gets a numbered name and cannot be edited in place; the
    // next column carries an icon instead.
    QStandardItem *pFaktoren = w->tabLastkombinationen->model->item(0, ISP_FAKTOREN);
    EXPECT_EQ(pFaktoren->text(), QStringLiteral("Faktoren1"));
    EXPECT_FALSE(pFaktoren->isEditable());
    EXPECT_FALSE(w->tabLastkombinationen->model->item(0, ISP_CALL_LKEDIT)->icon().isNull());

    w->tabFlaechenlast->neuClicked();
    // Column 2 is used directly here rather than indexSpalte0 plus an offset.
    EXPECT_EQ(w->tabFlaechenlast->model->item(0, 2)->text(), QStringLiteral("Fl\u00E4chenlast1"));
}

/* ==================== Navigation tree ==================== */

TEST_F(Hauptfenster, TreeEntries)
{
    MainWindow *w = baueFenster();
    // A single top-level grouping entry "System" with three children.
    ASSERT_EQ(w->tree->topLevelItemCount(), 1);
    QTreeWidgetItem *pSystem = w->tree->topLevelItem(0);
    EXPECT_EQ(pSystem->text(0), QStringLiteral("System"));
    // The grouping entry is only enabled, not selectable, and has no UserRole data in either
    // column.
    EXPECT_EQ(pSystem->flags(), Qt::ItemIsEnabled);
    EXPECT_FALSE(pSystem->data(0, Qt::UserRole).isValid());
    EXPECT_FALSE(pSystem->data(1, Qt::UserRole).isValid());

    // Each child stores its target widget in column 0 and its explanation text in column 1, both
    // under Qt::UserRole.
    struct Eintrag { const char *text; QWidget *ziel; const char *erlaeuterung; };
    const Eintrag EINTRAEGE[] = {
        {"H\xC3\xB6he", w->dsb_hoehe, "H\xC3\xB6he der Wand"},
        {"Neigung", w->dsb_neigung, "Neigung der Wand"},
        {"Wandkopf", w->dsb_z_wandkopf, "z-Koordinate des Wandkopfes"},
    };
    ASSERT_EQ(pSystem->childCount(), 3);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(EINTRAEGE[i].text);
        QTreeWidgetItem *it = pSystem->child(i);
        EXPECT_EQ(it->text(0), QString::fromUtf8(EINTRAEGE[i].text));
        EXPECT_EQ(it->data(0, Qt::UserRole).value<QWidget *>(), EINTRAEGE[i].ziel);
        EXPECT_EQ(it->data(1, Qt::UserRole).toString(), QString::fromUtf8(EINTRAEGE[i].erlaeuterung));
        EXPECT_EQ(it->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
}

class Navigation : public VaroUiTest
{
protected:
    // Shows and activates the window, because hasFocus only turns true inside the active window.
    MainWindow *zeigeFenster()
    {
        MainWindow *w = baueFenster();
        w->show();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
};

TEST_F(Navigation, SelectingAnEntryFocusesItsFieldOnItsPage)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_lastkollektive);
    // child(1) is the "Neigung" entry, which targets dsb_neigung.
    w->tree->setCurrentItem(w->tree->topLevelItem(0)->child(1));
    // treeAuswahl is called directly after the current item is set; the tests do not depend on a
    // signal to run it.
    w->treeAuswahl();
    EXPECT_EQ(w->tabWidget->currentWidget(), w->tab_system);
    EXPECT_TRUE(w->dsb_neigung->hasFocus());
    EXPECT_EQ(w->tb_erlaeuterung->toPlainText(), QStringLiteral("Neigung der Wand"));
}

TEST_F(Navigation, GroupingEntryChangesNoFocusAndNoPage)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_belastung);
    // The focus is put on a known widget first, so that the test can show the grouping entry left
    // it there.
    w->rb_modus_aktiv->setFocus();
    QWidget *vorher = QApplication::focusWidget();
    w->tree->setCurrentItem(w->tree->topLevelItem(0));
    w->treeAuswahl();
    EXPECT_EQ(w->tabWidget->currentWidget(), w->tab_belastung);
    EXPECT_EQ(QApplication::focusWidget(), vorher);
    EXPECT_EQ(w->tb_erlaeuterung->toPlainText(), QString());
}

TEST_F(Navigation, NestedTabWidgetsAllShowTheField)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_allgemein);
    // The outer and the inner tab widget both start on other pages, so selecting the entry has to
    // switch both of them.
    w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
    // A top-level entry (parent nullptr) aimed at the slope table's view; its name is passed in
    // the host code page and the check below expects it converted.
    QTreeWidgetItem *it = _erzeugeBaumEintrag(w->tree, nullptr, QVariant::fromValue<QWidget *>(w->tabBoeschung->tv),
                                               "B\xF6schung", "");
    EXPECT_EQ(it->text(0), QStringLiteral("B\u00F6schung"));
    // An empty explanation stores no UserRole value in column 1.
    EXPECT_FALSE(it->data(1, Qt::UserRole).isValid());
    w->tb_erlaeuterung->setPlainText(QStringLiteral("alt"));
    w->tree->setCurrentItem(it);
    w->treeAuswahl();
    EXPECT_EQ(w->tabWidget->currentWidget(), w->tab_system);
    EXPECT_EQ(w->tab_system_tab->currentWidget(), w->tab_system_tab_boeschung);
    EXPECT_TRUE(w->tabBoeschung->tv->hasFocus());
    /* an entry without explanation leaves the text as it was */
    EXPECT_EQ(w->tb_erlaeuterung->toPlainText(), QStringLiteral("alt"));
}

/* ==================== Help ==================== */

TEST_F(Hauptfenster, HelpTopicOfTheShownPage)
{
    MainWindow *w = baueFenster();
    // Help topic expected for page index 0 to 3, in the order of the tabs.
    const char *const THEMEN[] = {"Grundeinstellung", "System", "Belastung", "Lastkombinationen"};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(THEMEN[i]);
        w->tabWidget->setCurrentIndex(i);
        // show_helpview writes the chosen topic to stderr here, so capturing stderr lets the test
        // compare it exactly, newline included.
        testing::internal::CaptureStderr();
        w->show_helpview();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("Helpview: ") + THEMEN[i] + "\n");
    }
}

} // namespace
