/* tst_iqtabelle.cpp -- the editable table with typed columns. */
#include "fokus_rahmen.h"
#include "iqmsg.h"
#include "iqtabelle.h"
#include "spinboxdelegate.h"
#include "tippen.h"
#include "widgets_global.h"
#include "widgets_test.h"
#include "zezespinbox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/* A subclass that records the calls of the two virtual operations. */
class ZaehlTabelle : public IQTabelle
{
public:
    using IQTabelle::IQTabelle;
    void checkClickedIndex(const QModelIndex &index) override { klicks.append(index); }
    void checkItem(QStandardItem *item) override { items.append(item->column()); }
    QList<QModelIndex> klicks;
    QList<int> items;   /* model columns of the cells passed */
};

class IQTabelleTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        fenster.resize(1000, 400);
        new QHBoxLayout(&fenster);
    }

    /* Builds the table with its four columns; shown unless asked not to. */
    void baue(QFlags<IQTabelle::TabelleFlag> flags = {}, bool zeigen = true)
    {
        tab = new ZaehlTabelle(flags, &fenster);
        fenster.layout()->addWidget(tab);
        spName = tab->addSpalte(&name) - tab->indexSpalte0();
        spDicke = tab->addSpalte(&dicke) - tab->indexSpalte0();
        spEinleitung = tab->addSpalte(&einleitung) - tab->indexSpalte0();
        spAktiv = tab->addSpalte(&aktiv) - tab->indexSpalte0();
        if (zeigen) {
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        }
    }
    /* A table of three rows behind a line edit, in the active window: the
    ** keyboard can reach the table from a control before it, *vorher. */
    void mitFeldDavorZeigen(QLineEdit **vorher)
    {
        *vorher = new QLineEdit(&fenster);
        fenster.layout()->addWidget(*vorher);
        baue(IQTabelle::OhneEinzelansicht);
        zeilen(3);
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        QApplication::processEvents();
    }

    void zeilen(int n)
    {
        for (int i = 0; i < n; i++)
            tab->neuClicked();
    }
    QStandardItemModel *model() { return tab->model; }
    int id(int row) { return model()->item(row, 0)->data(Qt::UserRole).toInt(); }
    QString text(int row, int k) { return model()->item(row, k + tab->indexSpalte0())->text(); }
    void setzeText(int row, int k, const QString &t) { model()->item(row, k + tab->indexSpalte0())->setText(t); }
    void klick(int row, int col) { emit tab->tv->clicked(model()->index(row, col)); }
    /* The table row that the single-record view shows; -1 when it is empty. */
    int m1Zeile()
    {
        QStandardItem *p = tab->modelM1->item(4, 0);
        return p ? p->text().toInt() : -1;
    }
    QString m1Text(int k) { return tab->modelM1->item(k, 0)->text(); }
    /* A cell editor of the table has the focus. */
    bool editorOffen()
    {
        QWidget *f = QApplication::focusWidget();
        return f && tab->tv->viewport()->isAncestorOf(f);
    }

    QWidget fenster;
    ZaehlTabelle *tab = nullptr;
    IQSPalte name{"Bezeichnung", "Schicht ", -1};
    IQSPalte dicke{"d", "m", 19.0, 0.0, 99.0, 2, 1};
    IQSPalte einleitung{"Einleitung", QStringList{QStringLiteral("Oberfl\u00E4che"), "Frei"}, 0};
    IQSPalte aktiv{"aktiv", true, 0};
    int spName = -1, spDicke = -1, spEinleitung = -1, spAktiv = -1;
};

TEST_F(IQTabelleTest, HeadersOfTableAndSingleRecordView)
{
    IQSPalte wichte("~gamma", "kN/m3", 19.0, 0.0, 40.0, 2, 1);
    baue();
    tab->addSpalte(&wichte);
    EXPECT_EQ(model()->horizontalHeaderItem(0)->text(), "");
    EXPECT_EQ(model()->horizontalHeaderItem(1)->text(), "");
    EXPECT_EQ(model()->horizontalHeaderItem(2)->text(), "Bezeichnung\n");
    EXPECT_EQ(model()->horizontalHeaderItem(3)->text(), "d\n[m]");
    EXPECT_EQ(model()->horizontalHeaderItem(6)->text(), QString::fromUtf16(u"\u03B3\n[kN/m3]"));
    EXPECT_EQ(tab->modelM1->verticalHeaderItem(0)->text(), "Bezeichnung");
    EXPECT_EQ(tab->modelM1->verticalHeaderItem(1)->text(), "d [m]");
    EXPECT_EQ(tab->modelM1->verticalHeaderItem(4)->text(), QString::fromUtf16(u"\u03B3 [kN/m3]"));
}

TEST_F(IQTabelleTest, DefaultRowFromColumns)
{
    IQSPalte bearbeiten("Bearbeiten", QIcon(":/tabelle/trash.png"), 0);
    IQSPalte fest("Faktoren", "Faktoren", -1);
    fest.setEditable(false);
    baue();
    tab->addSpalte(&bearbeiten);
    tab->addSpalte(&fest);
    zeilen(4);

    EXPECT_EQ(text(0, spName), "Schicht 1");
    EXPECT_EQ(text(3, spName), "Schicht 4");
    EXPECT_EQ(text(3, spDicke), "19.00");
    EXPECT_EQ(text(3, spEinleitung), QString::fromUtf16(u"Oberfl\u00E4che"));
    QStandardItem *check = model()->item(3, spAktiv + 2);
    EXPECT_TRUE(check->isCheckable());
    EXPECT_EQ(check->checkState(), Qt::Checked);
    QStandardItem *icon = model()->item(3, 6);
    EXPECT_FALSE(icon->icon().isNull());
    EXPECT_EQ(icon->toolTip(), "bearbeiten");
    EXPECT_TRUE(icon->text().isEmpty());
    EXPECT_FALSE(icon->isEditable());
    EXPECT_FALSE(model()->item(3, 7)->isEditable());
    EXPECT_TRUE(model()->item(3, spName + 2)->isEditable());

    QStandardItem *loeschen = model()->item(3, 0);
    EXPECT_EQ(loeschen->toolTip(), QString::fromUtf16(u"Zeile l\u00F6schen (Entf)"));
    EXPECT_EQ(loeschen->background().color(), QColor(Qt::darkRed));
    EXPECT_FALSE(loeschen->isEditable());
    EXPECT_EQ(model()->item(3, 1)->toolTip(), QStringLiteral("Zeile duplizieren (Strg+D)"));
    EXPECT_FALSE(model()->item(3, 1)->isEditable());
}

TEST_F(IQTabelleTest, NumberColumnRangeIsPutInOrder)
{
    IQSPalte z("z", "m", 0.0, 50.0, -10.0, 2, 1);
    EXPECT_DOUBLE_EQ(z.minimum, -10.0);
    EXPECT_DOUBLE_EQ(z.maximum, 50.0);

    baue();
    const int col = tab->addSpalte(&z);
    auto *d = qobject_cast<SpinBoxDelegate *>(tab->tv->itemDelegateForColumn(col));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(tab->tv1->itemDelegateForRow(col - tab->indexSpalte0()), d);
    QWidget traeger;
    QWidget *ed = d->createEditor(&traeger, QStyleOptionViewItem(), QModelIndex());
    auto *sb = qobject_cast<ZEZESpinBox *>(ed);
    ASSERT_NE(sb, nullptr);
    EXPECT_DOUBLE_EQ(sb->minimum(), -10.0);
    EXPECT_DOUBLE_EQ(sb->maximum(), 50.0);
    EXPECT_EQ(sb->decimals(), 2);
}

TEST_F(IQTabelleTest, DeleteKeepsMinimumRows)
{
    baue();
    tab->setMinAnzZeilen(1);
    zeilen(1);
    EXPECT_FALSE(model()->item(0, 0)->isEnabled());
    klick(0, 0);
    EXPECT_EQ(tab->anzahlZeilen(), 1);
    EXPECT_EQ(m1Zeile(), 0);

    zeilen(1);
    EXPECT_TRUE(model()->item(0, 0)->isEnabled());
    klick(1, 0);
    EXPECT_EQ(tab->anzahlZeilen(), 1);
    EXPECT_EQ(text(0, spName), "Schicht 1");
}

TEST_F(IQTabelleTest, DeletingTheOnlyRowLeavesAnEmptyTable)
{
    baue();
    zeilen(1);
    EXPECT_EQ(tab->tv->property("tabelle").toString(), "belegt");
    klick(0, 0);
    EXPECT_EQ(tab->anzahlZeilen(), 0);
    EXPECT_EQ(tab->tv->property("tabelle").toString(), "leer");
    for (QWidget *w : {(QWidget *)tab->tv1, (QWidget *)tab->pb_vor, (QWidget *)tab->pb_zurueck,
                       (QWidget *)tab->pb_loeschen, (QWidget *)tab->pb_loeschen_2,
                       (QWidget *)tab->pb_einfuegen_davor, (QWidget *)tab->pb_einfuegen_dahinter}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(w->isEnabled());
    }
}

TEST_F(IQTabelleTest, DeleteShowsThePreviousRow)
{
    struct Fall { const char *name; int zeile; int zeigt; const char *bleibt; };
    const Fall FAELLE[] = {
        {"middle row", 1, 0, "Schicht 3"},
        {"first row", 0, 0, "Schicht 2"},
        {"last row", 2, 1, "Schicht 2"},
    };
    baue();
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        tab->clear();
        zeilen(3);
        klick(f.zeile, 0);
        ASSERT_EQ(tab->anzahlZeilen(), 2);
        EXPECT_EQ(m1Zeile(), f.zeigt);
        EXPECT_EQ(m1Text(spName), text(f.zeigt, spName));
        EXPECT_TRUE(text(0, spName) == f.bleibt || text(1, spName) == f.bleibt);
    }
}

TEST_F(IQTabelleTest, DuplicateInsertsACopyBelowWithANewId)
{
    baue();
    zeilen(3);
    setzeText(1, spName, "Sand");
    setzeText(1, spDicke, "2.50");
    klick(1, 1);
    ASSERT_EQ(tab->anzahlZeilen(), 4);
    EXPECT_EQ(text(2, spName), "Sand");
    EXPECT_EQ(text(2, spDicke), "2.50");
    EXPECT_EQ(text(3, spName), "Schicht 3");
    for (int c = 0; c < model()->columnCount(); c++)
        EXPECT_EQ(model()->item(2, c)->data(Qt::UserRole).toInt(), 3);
    EXPECT_EQ(id(1), 1);
    EXPECT_EQ(m1Zeile(), 1);
    EXPECT_EQ(m1Text(spName), "Sand");
}

TEST_F(IQTabelleTest, MouseClickOnDuplicateCellReachesBothOperations)
{
    baue();
    zeilen(1);
    tab->klicks.clear();
    const QModelIndex idx = model()->index(0, 1);
    QTest::mouseClick(tab->tv->viewport(), Qt::LeftButton, {}, tab->tv->visualRect(idx).center());
    EXPECT_EQ(tab->anzahlZeilen(), 2);
    ASSERT_EQ(tab->klicks.size(), 1);
    EXPECT_EQ(tab->klicks[0].column(), 1);
}

TEST_F(IQTabelleTest, CheckItemForEveryCellOfANewRow)
{
    baue();
    tab->items.clear();
    zeilen(1);
    EXPECT_EQ(tab->items, (QList<int>{0, 1, 2, 3, 4, 5}));
    tab->items.clear();
    setzeText(0, spName, "Ton");
    EXPECT_EQ(tab->items, QList<int>{2});
}

TEST_F(IQTabelleTest, InsertBeforeAndAfter)
{
    struct Fall { const char *name; int aktuell; bool davor; int neueZeile; };
    const Fall FAELLE[] = {
        {"after, no current row: top", -1, false, 0},
        {"before, no current row: end", -1, true, 3},
        {"before the current row", 1, true, 1},
        {"after the current row", 1, false, 2},
        {"after the last row", 2, false, 3},
    };
    baue();
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        tab->clear();
        zeilen(3);
        tab->tv->setCurrentIndex(f.aktuell < 0 ? QModelIndex() : model()->index(f.aktuell, 2));
        if (f.davor)
            tab->pb_einfuegen_davor->click();
        else
            tab->pb_einfuegen_dahinter->click();
        ASSERT_EQ(tab->anzahlZeilen(), 4);
        EXPECT_EQ(text(f.neueZeile, spName), "Schicht 4");
        EXPECT_EQ(m1Zeile(), f.neueZeile);
        EXPECT_EQ(tab->tv->currentIndex(), model()->index(f.neueZeile, 2));
    }
}

TEST_F(IQTabelleTest, RowPastTheEndIsAppended)
{
    baue();
    zeilen(2);
    tab->neueZeile(tab->defaultZeile(), 7);
    ASSERT_EQ(tab->anzahlZeilen(), 3);
    EXPECT_EQ(text(2, spName), "Schicht 3");
    EXPECT_EQ(m1Zeile(), 2);
}

TEST_F(IQTabelleTest, RunningIdIsNeverReused)
{
    baue();
    zeilen(3);
    EXPECT_EQ(id(0), 0);
    EXPECT_EQ(id(2), 2);
    for (int i = 0; i < 3; i++)
        klick(0, 0);
    ASSERT_EQ(tab->anzahlZeilen(), 0);
    zeilen(1);
    EXPECT_EQ(id(0), 3);
    tab->clear();
    zeilen(1);
    EXPECT_EQ(id(0), 4);
    klick(0, 1);
    EXPECT_EQ(id(1), 5);
}

TEST_F(IQTabelleTest, FixedRowsHideButtonsAndButtonColumns)
{
    baue(IQTabelle::FesteZeilen);
    zeilen(1);
    EXPECT_TRUE(tab->tv->isColumnHidden(0));
    EXPECT_TRUE(tab->tv->isColumnHidden(1));
    for (QWidget *w : {tab->pb_neu, tab->pb_neu_2, tab->pb_einfuegen_davor, tab->pb_einfuegen_dahinter,
                       tab->pb_loeschen, tab->pb_loeschen_2}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isHidden());
    }
    EXPECT_FALSE(tab->einzelansicht->isHidden());
}

TEST_F(IQTabelleTest, WithoutSingleRecordViewUpdateDoesNothing)
{
    baue(IQTabelle::OhneEinzelansicht);
    zeilen(2);
    EXPECT_TRUE(tab->einzelansicht->isHidden());
    tab->updateM1(QList<QStandardItem *>{model()->item(0, 2)}, 0);
    klick(1, 2);
    EXPECT_EQ(tab->modelM1->columnCount(), 0);
    EXPECT_FALSE(tab->pb_neu_2->isHidden());
}

TEST_F(IQTabelleTest, ClearButtonsFollowTheMinimumRows)
{
    baue();
    tab->setMinAnzZeilen(1);
    zeilen(1);
    EXPECT_FALSE(tab->pb_loeschen->isEnabled());
    EXPECT_TRUE(tab->pb_loeschen_2->isHidden());
    tab->setMinAnzZeilen(-3);
    tab->checkAktivitaet();
    EXPECT_TRUE(tab->pb_loeschen->isEnabled());
    EXPECT_FALSE(tab->pb_loeschen_2->isHidden());
    EXPECT_TRUE(model()->item(0, 0)->isEnabled());
}

TEST_F(IQTabelleTest, RowsMadeBeforeShowingLeaveSingleRecordViewAlone)
{
    baue({}, false);
    zeilen(2);
    EXPECT_EQ(tab->modelM1->columnCount(), 0);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(tab->modelM1->columnCount(), 0);
    klick(1, 2);
    EXPECT_EQ(m1Zeile(), 1);
    EXPECT_EQ(m1Text(spName), "Schicht 2");
    EXPECT_TRUE(tab->tv1->isRowHidden(4));
}

TEST_F(IQTabelleTest, SteppingMovesRowsAndNeverDeletes)
{
    baue();
    zeilen(3);
    tab->tv->setCurrentIndex(model()->index(0, 0));
    tab->zeileVor();
    EXPECT_EQ(tab->tv->currentIndex(), model()->index(1, 0));
    EXPECT_EQ(m1Zeile(), 1);
    tab->pb_vor->click();
    tab->pb_vor->click();
    EXPECT_EQ(tab->tv->currentIndex(), model()->index(2, 0));
    EXPECT_FALSE(tab->pb_vor->isEnabled());
    EXPECT_TRUE(tab->pb_zurueck->isEnabled());
    for (int i = 0; i < 3; i++)
        tab->zeileZurueck();
    EXPECT_EQ(tab->tv->currentIndex(), model()->index(0, 0));
    EXPECT_FALSE(tab->pb_zurueck->isEnabled());
    EXPECT_EQ(m1Zeile(), 0);

    tab->tv->setCurrentIndex(model()->index(1, 1));
    tab->zeileVor();
    EXPECT_EQ(tab->anzahlZeilen(), 3);

    tab->tv->setCurrentIndex(QModelIndex());
    tab->zeileVor();
    EXPECT_EQ(tab->tv->currentIndex().row(), 0);
}

/* A change of a delete or duplicate cell made by program is no click. */
TEST_F(IQTabelleTest, ProgrammaticChangeOfButtonCellsKeepsTheRows)
{
    baue();
    zeilen(2);
    model()->item(0, 0)->setToolTip("anders");
    model()->item(1, 0)->setData(42, Qt::UserRole + 1);
    model()->item(1, 1)->setText("x");
    model()->item(0, 1)->setEnabled(false);
    EXPECT_EQ(tab->anzahlZeilen(), 2);
    EXPECT_EQ(text(0, spName), "Schicht 1");
    EXPECT_EQ(text(1, spName), "Schicht 2");
}

TEST_F(IQTabelleTest, SingleRecordEditsWriteIntoTheTable)
{
    baue();
    zeilen(3);
    klick(1, 2);
    ASSERT_EQ(m1Zeile(), 1);
    tab->items.clear();

    tab->modelM1->item(spName, 0)->setText("Kies");
    EXPECT_EQ(text(1, spName), "Kies");
    EXPECT_EQ(tab->tv->currentIndex(), model()->index(1, spName + 2));
    EXPECT_EQ(tab->items, QList<int>{spName + 2});

    tab->modelM1->item(spAktiv, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(model()->item(1, spAktiv + 2)->checkState(), Qt::Unchecked);

    /* the single-record view is rebuilt once the change has returned */
    QApplication::processEvents();
    EXPECT_EQ(m1Zeile(), 1);
    EXPECT_EQ(m1Text(spName), "Kies");
    EXPECT_EQ(tab->modelM1->item(spAktiv, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(tab->anzahlZeilen(), 3);
}

/* A choice in the single-record view commits while its combo box stays open;
** rebuilding the view inside that commit would tear the editor down under it. */
TEST_F(IQTabelleTest, ChoiceEditorOfSingleRecordViewSurvivesItsCommit)
{
    baue();
    zeilen(2);
    klick(0, 2);
    const QModelIndex idx = tab->modelM1->index(spEinleitung, 0);
    tab->tv1->setCurrentIndex(idx);
    tab->tv1->edit(idx);
    QPointer<QComboBox> cb = qobject_cast<QComboBox *>(tab->tv1->indexWidget(idx));
    ASSERT_TRUE(cb);

    bool editorDaWaehrendCommit = false;
    QObject::connect(cb.data(), qOverload<int>(&QComboBox::currentIndexChanged), [&]() {
        editorDaWaehrendCommit = tab->tv1->indexWidget(idx) == cb.data() && cb->isVisible();
    });
    cb->setCurrentIndex(1);
    EXPECT_EQ(text(0, spEinleitung), "Frei");
    EXPECT_TRUE(editorDaWaehrendCommit);
    EXPECT_TRUE(cb && cb->isVisible());

    QApplication::processEvents();
    EXPECT_EQ(m1Zeile(), 0);
    EXPECT_EQ(m1Text(spEinleitung), "Frei");
}

TEST_F(IQTabelleTest, ClearQuestion)
{
    struct Fall { const char *name; int minZeilen; bool msgOn; const char *antwort; int zeilen; bool gefragt; };
    const Fall FAELLE[] = {
        {"yes clears", 0, true, "ja", 0, true},
        {"no keeps the rows", 0, true, "nein", 2, true},
        {"Enter keeps the rows", 0, true, "Enter", 2, true},
        {"minimum rows above 0 ask nothing", 1, true, "ja", 2, false},
        {"boxes off answer no", 0, false, "ja", 2, false},
    };
    baue();
    tab->setClrFrage("Wirklich alle Schichten l\u00F6schen ?");
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        tab->clear();
        zeilen(2);
        tab->setMinAnzZeilen(f.minZeilen);
        IQMsg::setMsgOn(f.msgOn);
        QString titel, text;
        ModalAntwort antwort([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            titel = box->windowTitle();
            text = box->text();
            if (std::strcmp(f.antwort, "Enter") == 0)
                QTest::keyClick(w, Qt::Key_Return);
            for (QAbstractButton *b : box->buttons())
                if (b->text() == f.antwort)
                    b->click();
        });
        tab->clearQuestion();
        EXPECT_EQ(antwort.gesehen(), f.gefragt);
        EXPECT_EQ(tab->anzahlZeilen(), f.zeilen);
        if (f.gefragt) {
            EXPECT_EQ(titel, "Nachfrage");
            EXPECT_EQ(text, QString::fromUtf16(u"Wirklich alle Schichten l\u00F6schen ?"));
        }
        IQMsg::setMsgOn(true);
    }
    tab->setMinAnzZeilen(0);
    tab->clear();
    EXPECT_EQ(tab->tv->property("tabelle").toString(), "leer");
}

TEST_F(IQTabelleTest, ColumnWidthsFromTheFont)
{
    IQSPalte text20("Bezeichnung", "Fl\u00E4chenlast", 20);
    IQSPalte zahl("p", "kN/m2", 0.0, 0.0, 999.0, 2, 1);
    IQSPalte negativ("z", "m", 0.0, -99.0, 99.0, 2, 1);
    IQSPalte breiterTitel("Verteilungsbreite", "m", 0.0, 0.0, 9.0, 0, 1);
    IQSPalte passend("a", "m", 0.0, 0.0, 9.0, 2, 0);
    IQSPalte dehnend("b", "Text", -1);
    baue();
    const QFontMetrics fm = tab->tv->fontMetrics();
    auto w = [&fm](const char *s) { return (double)fm.horizontalAdvance(QString::fromUtf8(s)); };
    auto titelRaum = [&w](const char *t, const char *e) { return std::max(w(t), w(e)) * 1.2 + w("    "); };

    struct Fall { const char *name; IQSPalte *spalte; double erwartet; };
    const Fall FAELLE[] = {
        /* 21 M outweigh the title */
        {"text, width 20", &text20, std::max(titelRaum("Bezeichnung", "-"), w("MMMMMMMMMMMMMMMMMMMMM"))},
        /* 999 with 2 decimals: 2 + 3 + 3 nines */
        {"number 0..999", &zahl, std::max({titelRaum("p", "kN/m2"), w("MM"), 1.1 * w("99999999")})},
        /* equal magnitudes take the minimum: one digit, one more for the sign */
        {"number -99..99", &negativ, std::max({titelRaum("z", "m"), w("MM"), 1.1 * w("9999999")})},
        {"long title", &breiterTitel, std::max({titelRaum("Verteilungsbreite", "m"), w("MM"), 1.1 * w("999")})},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const int col = tab->addSpalte(f.spalte);
        EXPECT_EQ(tab->tv->horizontalHeader()->sectionResizeMode(col), QHeaderView::Fixed);
        EXPECT_EQ(tab->tv->horizontalHeader()->sectionSize(col), (int)std::lround(f.erwartet));
    }
    EXPECT_EQ(tab->tv->horizontalHeader()->sectionResizeMode(tab->addSpalte(&passend)), QHeaderView::ResizeToContents);
    EXPECT_EQ(tab->tv->horizontalHeader()->sectionResizeMode(tab->addSpalte(&dehnend)), QHeaderView::Stretch);
    EXPECT_EQ(tab->tv->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
}

/* Style sheets see the "leer"/"belegt" property only after a re-polish. */
TEST_F(IQTabelleTest, EmptyAndFilledTablesAreStyledApart)
{
    baue();
    tab->setStyleSheet("QTableView[tabelle=\"leer\"] { background-color: rgb(200, 0, 0); }"
                       "QTableView[tabelle=\"belegt\"] { background-color: rgb(0, 0, 200); }");
    auto farbe = [this]() { return tab->tv->palette().color(QPalette::Base); };
    tab->checkAktivitaet();
    EXPECT_EQ(farbe(), QColor(200, 0, 0));
    zeilen(1);
    EXPECT_EQ(farbe(), QColor(0, 0, 200));
    klick(0, 0);
    EXPECT_EQ(farbe(), QColor(200, 0, 0));
}

/* A row is as tall as its cells need where they are shown: a long text
** given before the table was laid out does not keep its row tall once the
** column is wide, and a text of two lines set later makes its row taller. */
TEST_F(IQTabelleTest, RowHeightsFollowTheCellsAsShown)
{
    baue({}, false);
    zeilen(1);
    QList<QStandardItem *> lang = tab->defaultZeile();
    lang[spName]->setText(QStringLiteral("G + F1 + B1 + L1 + S1 + S2 + W"));
    tab->neueZeile(lang, -1);
    zeilen(1);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QApplication::processEvents();
    ASSERT_GT(tab->tv->columnWidth(spName + tab->indexSpalte0()),
              tab->tv->fontMetrics().horizontalAdvance(text(1, spName)) + 20);
    EXPECT_EQ(tab->tv->rowHeight(1), tab->tv->rowHeight(0));
    EXPECT_EQ(tab->tv->rowHeight(2), tab->tv->rowHeight(0));

    setzeText(2, spName, QStringLiteral("Zeile eins\nZeile zwei"));
    QApplication::processEvents();
    EXPECT_GE(tab->tv->rowHeight(2), tab->tv->rowHeight(0) + tab->tv->fontMetrics().height() / 2);
}

/* ==================== Keys ==================== */

/* The row keys act on rows only while no cell editor is open: with the
** editor of a text, number or choice cell open (the choice list popped up
** or not) no key adds or removes a row; once the editor is closed the same
** keys work again. A check cell has no editor: Space toggles it through
** the model, and the keys then act on the rows as before. */
TEST_F(IQTabelleTest, RowKeysActOnlyWithoutAnOpenCellEditor)
{
    struct Taste { const char *name; Qt::Key key; Qt::KeyboardModifiers mod; int plus; };
    const Taste TASTEN[] = {
        {"Del", Qt::Key_Delete, Qt::NoModifier, -1},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, 1},
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, 1},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, 1},
    };
    enum Art { TEXT, ZAHL, WAHL, WAHL_LISTE, CHECK };
    struct Fall { const char *name; Art art; };
    const Fall FAELLE[] = {
        {"text", TEXT}, {"number", ZAHL}, {"choice", WAHL}, {"choice list open", WAHL_LISTE}, {"check", CHECK},
    };
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    for (const Fall &f : FAELLE) {
        for (const Taste &t : TASTEN) {
            SCOPED_TRACE(std::string(f.name) + " " + t.name);
            delete tab;
            baue();
            zeilen(3);
            /* a table added to a window on show shows on the next event round */
            QApplication::processEvents();
            ASSERT_TRUE(tab->tv->isVisible());
            const int k = f.art == TEXT ? spName : f.art == ZAHL ? spDicke : f.art == CHECK ? spAktiv : spEinleitung;
            const QModelIndex idx = model()->index(1, k + tab->indexSpalte0());
            /* A check cell as the tables make it: toggled, never edited. */
            if (f.art == CHECK)
                model()->itemFromIndex(idx)->setEditable(false);
            tab->tv->setFocus();
            tab->tv->setCurrentIndex(idx);
            QWidget *ziel = tab->tv;
            if (f.art == CHECK) {
                QTest::keyClick(tab->tv, Qt::Key_Space);
                EXPECT_EQ(model()->itemFromIndex(idx)->checkState(), Qt::Unchecked);
                EXPECT_FALSE(editorOffen());
            } else {
                tab->tv->edit(idx);
                ziel = QApplication::focusWidget();
                ASSERT_TRUE(ziel && tab->tv->viewport()->isAncestorOf(ziel));
                if (f.art == WAHL_LISTE) {
                    QComboBox *cb = qobject_cast<QComboBox *>(ziel);
                    ASSERT_NE(cb, nullptr);
                    cb->showPopup();
                    QWidget *liste = QApplication::activePopupWidget();
                    ASSERT_NE(liste, nullptr);
                    ziel = liste->focusWidget() ? liste->focusWidget() : liste;
                }
            }
            QTest::keyClick(ziel, t.key, t.mod);
            QApplication::processEvents();
            if (f.art != CHECK) {
                EXPECT_EQ(tab->anzahlZeilen(), 3) << "a key in an open editor changed the rows";
                /* closed: the keys work again */
                if (QApplication::activePopupWidget())
                    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                if (editorOffen())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QApplication::processEvents();
                ASSERT_FALSE(editorOffen());
                ASSERT_TRUE(tab->tv->hasFocus());
                tab->tv->setCurrentIndex(idx);
                QTest::keyClick(tab->tv, t.key, t.mod);
            }
            EXPECT_EQ(tab->anzahlZeilen(), 3 + t.plus);
        }
    }
}

/* An editor still open when an action needs the input: the table takes over
** what it holds as leaving the cell would (a typed number with either sign,
** a text; a cleared number keeps its value and says so once) and closes it,
** in the table and in the single-record view. The user's first change of
** the editor's text is told, and the editor's end. */
int N_BEHALTEN = 0;

TEST_F(IQTabelleTest, OpenEditorIsTakenOverAsLeavingTheCellWould)
{
    WIDGETS_WERT_BEHALTEN = [](const QString &, double, int) { N_BEHALTEN++; };
    struct Fall {
        const char *name;
        bool bEinzeln;          /* in the single-record view */
        int *k;                 /* user column */
        const char *getippt;
        QVariant erwartet;      /* the cell afterwards */
        int nBehalten;
    };
    const Fall FAELLE[] = {
        {"number, comma", false, &spDicke, "7,5", 7.5, 0},
        {"number, point", false, &spDicke, "7.25", 7.25, 0},
        {"number cleared", false, &spDicke, "", 19.0, 1},
        {"text", false, &spName, "Kies", QStringLiteral("Kies"), 0},
        {"single-record view, number", true, &spDicke, "3,25", 3.25, 0},
        {"single-record view, cleared", true, &spDicke, "", 19.0, 1},
    };
    baue();
    zeilen(2);
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    EXPECT_FALSE(tab->editorUebernehmen());
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const int k = *f.k;
        QStandardItem *pZelle = model()->item(1, k + tab->indexSpalte0());
        pZelle->setData(k == spDicke ? QVariant(19.0) : QVariant(QStringLiteral("Schicht 2")), Qt::EditRole);
        klick(1, 2);
        QApplication::processEvents();
        QAbstractItemView *v = f.bEinzeln ? static_cast<QAbstractItemView *>(tab->tv1)
                                          : static_cast<QAbstractItemView *>(tab->tv);
        const QModelIndex idx = f.bEinzeln ? tab->modelM1->index(k, 0) : pZelle->index();
        v->setFocus();
        v->setCurrentIndex(idx);
        v->edit(idx);
        QWidget *editor = v->indexWidget(idx);
        ASSERT_NE(editor, nullptr);
        QSignalSpy bearbeitet(tab, &IQTabelle::zellEditorBearbeitet);
        QLineEdit *zeile = qobject_cast<QLineEdit *>(editor);
        if (!zeile)
            zeile = editor->findChild<QLineEdit *>();
        ASSERT_NE(zeile, nullptr);
        zeile->selectAll();
        if (*f.getippt)
            QTest::keyClicks(zeile, QString::fromLatin1(f.getippt));
        else
            QTest::keyClick(zeile, Qt::Key_Delete);
        N_BEHALTEN = 0;
        ASSERT_EQ(bearbeitet.count(), 1);
        EXPECT_EQ(bearbeitet.at(0).at(0).toBool(), true);

        EXPECT_TRUE(tab->editorUebernehmen());
        ASSERT_EQ(bearbeitet.count(), 2);
        EXPECT_EQ(bearbeitet.at(1).at(0).toBool(), false);
        EXPECT_EQ(v->indexWidget(idx), nullptr);
        if (f.erwartet.type() == QVariant::Double)
            EXPECT_DOUBLE_EQ(pZelle->data(Qt::EditRole).toDouble(), f.erwartet.toDouble());
        else
            EXPECT_EQ(pZelle->text(), f.erwartet.toString());
        EXPECT_EQ(N_BEHALTEN, f.nBehalten);
        /* the focus is back on the view, as after leaving the cell by a key */
        EXPECT_TRUE(v->hasFocus());
        EXPECT_FALSE(tab->editorUebernehmen());
        QApplication::processEvents();
    }
}

/* A text cell, in the table and in the single-record view, takes only what
** its field keeps: the column's number of characters, a dash as '-', and
** no character that host text cannot hold. The user is told under the
** column's title, each time of all the edit left out; the cell gets what
** the editor showed. Escape throws the edit away, and its notice with it. */
WIDGETS_TEXT_MELDUNG TEXT_MELDUNG;
QStringList TEXT_FELDER;

TEST_F(IQTabelleTest, TextCellTakesOnlyWhatItsFieldKeeps)
{
    WIDGETS_TEXT_GEKUERZT = [](const QString &feld, const WIDGETS_TEXT_MELDUNG &m, QWidget *) {
        EXPECT_EQ(m.maxZeichen, 10);
        TEXT_FELDER << feld;
        TEXT_MELDUNG = m;
    };
    name.maxZeichen = 10;
    baue();
    zeilen(1);
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    for (bool bEinzeln : {false, true}) {
        SCOPED_TRACE(bEinzeln ? "single-record view" : "table");
        QStandardItem *pZelle = model()->item(0, spName + tab->indexSpalte0());
        klick(0, 2);
        QApplication::processEvents();
        QAbstractItemView *v = bEinzeln ? static_cast<QAbstractItemView *>(tab->tv1)
                                        : static_cast<QAbstractItemView *>(tab->tv);
        const QModelIndex idx = bEinzeln ? tab->modelM1->index(spName, 0) : pZelle->index();
        for (bool bEscape : {false, true}) {
            SCOPED_TRACE(bEscape ? "Escape" : "taken");
            TEXT_MELDUNG = WIDGETS_TEXT_MELDUNG();
            TEXT_FELDER.clear();
            v->setFocus();
            v->setCurrentIndex(idx);
            v->edit(idx);
            QLineEdit *zeile = qobject_cast<QLineEdit *>(v->indexWidget(idx));
            ASSERT_NE(zeile, nullptr);
            QSignalSpy verworfen(zeile->validator(), SIGNAL(verworfen()));
            zeile->selectAll();
            tippe(zeile, QString::fromUtf16(u"Ton\u2013Schluff\u20AC mit"));
            EXPECT_EQ(zeile->text(), QStringLiteral("Ton-Schluf"));
            EXPECT_EQ(TEXT_MELDUNG.ersetzt, QStringList(QString::fromUtf16(u"\u2013")));
            EXPECT_EQ(TEXT_MELDUNG.weggelassen, QStringList(QString::fromUtf16(u"\u20AC")));
            EXPECT_EQ(TEXT_MELDUNG.abgeschnitten, QStringLiteral("f mit"));
            /* the dash, the second f, the euro and each key of " mit" */
            EXPECT_EQ(TEXT_FELDER.size(), 7);
            for (const QString &f : TEXT_FELDER)
                EXPECT_EQ(f, QStringLiteral("Bezeichnung"));
            if (bEscape) {
                QTest::keyClick(zeile, Qt::Key_Escape);
                QApplication::processEvents();
                EXPECT_EQ(verworfen.count(), 1);
                EXPECT_EQ(pZelle->text(), QStringLiteral("Schicht 1"));
                EXPECT_FALSE(tab->editorUebernehmen());
            } else {
                EXPECT_TRUE(tab->editorUebernehmen());
                EXPECT_EQ(verworfen.count(), 0);
                EXPECT_EQ(pZelle->text(), QStringLiteral("Ton-Schluf"));
                pZelle->setText(QStringLiteral("Schicht 1"));
            }
        }
    }
}

/* Tab and Shift+Tab step through the user cells and leave the table past
** its last and before its first cell; Ctrl+Tab and Ctrl+Shift+Tab leave it
** from any cell. No key stops on the delete and duplicate cells. */
TEST_F(IQTabelleTest, TabLeavesTheTableAtItsEnds)
{
    enum Ziel { ZELLE, VORHER, NACHHER };
    struct Fall {
        const char *name; int zeile, spalte; Qt::Key key; Qt::KeyboardModifiers mod;
        Ziel ziel; int zielZeile, zielSpalte;   /* user column */
    };
    const Fall FAELLE[] = {
        {"Tab in a row", 0, 0, Qt::Key_Tab, Qt::NoModifier, ZELLE, 0, 1},
        {"Tab at the end of a row", 0, 3, Qt::Key_Tab, Qt::NoModifier, ZELLE, 1, 0},
        {"Tab from the last cell", 2, 3, Qt::Key_Tab, Qt::NoModifier, NACHHER, 0, 0},
        {"Shift+Tab in a row", 1, 2, Qt::Key_Backtab, Qt::ShiftModifier, ZELLE, 1, 1},
        {"Shift+Tab at the start of a row", 1, 0, Qt::Key_Backtab, Qt::ShiftModifier, ZELLE, 0, 3},
        {"Shift+Tab from the first cell", 0, 0, Qt::Key_Backtab, Qt::ShiftModifier, VORHER, 0, 0},
        {"Ctrl+Tab from a middle cell", 1, 1, Qt::Key_Tab, Qt::ControlModifier, NACHHER, 0, 0},
        {"Ctrl+Shift+Tab from a middle cell", 1, 1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
         VORHER, 0, 0},
        {"Left from the first user cell", 1, 0, Qt::Key_Left, Qt::NoModifier, ZELLE, 1, 0},
        {"Home", 1, 2, Qt::Key_Home, Qt::NoModifier, ZELLE, 1, 0},
    };
    QLineEdit *vorher = new QLineEdit(&fenster);
    fenster.layout()->addWidget(vorher);
    baue(IQTabelle::OhneEinzelansicht);
    zeilen(3);
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    /* the control after the table: its add button */
    ASSERT_EQ(tab->pb_neu_2->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        tab->tv->setFocus(Qt::TabFocusReason);
        tab->tv->setCurrentIndex(model()->index(f.zeile, f.spalte + tab->indexSpalte0()));
        ASSERT_TRUE(tab->tv->hasFocus());
        QTest::keyClick(tab->tv, f.key, f.mod);
        QWidget *fokus = QApplication::focusWidget();
        switch (f.ziel) {
        case ZELLE:
            EXPECT_EQ(fokus, tab->tv);
            EXPECT_EQ(tab->tv->currentIndex(), model()->index(f.zielZeile, f.zielSpalte + tab->indexSpalte0()));
            break;
        case VORHER:
            EXPECT_EQ(fokus, vorher);
            break;
        case NACHHER:
            EXPECT_EQ(fokus, tab->pb_neu_2);
            break;
        }
    }
}

/* ==================== Row editor by key ==================== */

/* In a table whose rows open an editor by an edit icon, Return and F2 on
** any cell of a row, and Space on a cell without an editor of its own, do
** what a click on the row's icon does; other keys and cells keep their own
** work. A table without an edit icon keeps every key as before. */
TEST_F(IQTabelleTest, KeysOnARowOpenItsEditorAsTheEditIconDoes)
{
    IQSPalte faktoren{"Faktoren", "F", -1};
    faktoren.setEditable(false);
    IQSPalte pruefen{"aktiv", true, 0};
    pruefen.setEditable(false);
    IQSPalte stift{"Bearbeiten", QIcon(), 0};
    enum Spalte { NAME, FAKTOREN, CHECK, STIFT };
    struct Fall {
        const char *name; Spalte spalte; Qt::Key key; Qt::KeyboardModifiers mod;
        bool bOeffnet;
    };
    const Fall FAELLE[] = {
        {"Return on a text cell", NAME, Qt::Key_Return, Qt::NoModifier, true},
        {"Enter of the keypad", NAME, Qt::Key_Enter, Qt::KeypadModifier, true},
        {"F2 on a text cell", NAME, Qt::Key_F2, Qt::NoModifier, true},
        {"Return on a check cell", CHECK, Qt::Key_Return, Qt::NoModifier, true},
        {"F2 on the edit icon", STIFT, Qt::Key_F2, Qt::NoModifier, true},
        {"Space on a cell without an editor", FAKTOREN, Qt::Key_Space, Qt::NoModifier, true},
        {"Space on the edit icon", STIFT, Qt::Key_Space, Qt::NoModifier, true},
        /* Space belongs to a cell that has an editor or a check box */
        {"Space on a text cell", NAME, Qt::Key_Space, Qt::NoModifier, false},
        {"Space on a check cell", CHECK, Qt::Key_Space, Qt::NoModifier, false},
        {"Ctrl+Return", NAME, Qt::Key_Return, Qt::ControlModifier, false},
        {"Down", NAME, Qt::Key_Down, Qt::NoModifier, false},
    };
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        delete tab;
        tab = new ZaehlTabelle(IQTabelle::OhneEinzelansicht, &fenster);
        fenster.layout()->addWidget(tab);
        const int col0 = tab->addSpalte(&name);
        tab->addSpalte(&faktoren);
        tab->addSpalte(&pruefen);
        const int colStift = tab->addSpalte(&stift);
        zeilen(3);
        QApplication::processEvents();
        tab->tv->setFocus();
        const QModelIndex idx = model()->index(1, col0 + f.spalte);
        tab->tv->setCurrentIndex(idx);
        tab->klicks.clear();
        const Qt::CheckState vorher = model()->item(1, col0 + CHECK)->checkState();

        QTest::keyClick(tab->tv, f.key, f.mod);
        QApplication::processEvents();
        if (f.bOeffnet) {
            ASSERT_EQ(tab->klicks.size(), 1);
            EXPECT_EQ(tab->klicks.at(0), model()->index(1, colStift));
            EXPECT_FALSE(editorOffen());
            EXPECT_EQ(model()->item(1, col0 + CHECK)->checkState(), vorher);
        } else {
            EXPECT_TRUE(tab->klicks.isEmpty());
        }
        EXPECT_EQ(tab->anzahlZeilen(), 3);
        if (f.spalte == NAME && f.key == Qt::Key_Space) {
            EXPECT_TRUE(editorOffen()) << "Space starts the cell's own editor";
        }
        if (f.spalte == CHECK && f.key == Qt::Key_Space) {
            EXPECT_NE(model()->item(1, col0 + CHECK)->checkState(), vorher) << "Space toggles the check box";
        }
        if (editorOffen())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    /* without an edit icon: Return does nothing, F2 edits the cell */
    delete tab;
    baue(IQTabelle::OhneEinzelansicht);
    zeilen(3);
    QApplication::processEvents();
    tab->tv->setFocus();
    tab->tv->setCurrentIndex(model()->index(1, spName + tab->indexSpalte0()));
    tab->klicks.clear();
    QTest::keyClick(tab->tv, Qt::Key_Return);
    EXPECT_TRUE(tab->klicks.isEmpty());
    EXPECT_FALSE(editorOffen());
    QTest::keyClick(tab->tv, Qt::Key_F2);
    EXPECT_TRUE(tab->klicks.isEmpty());
    EXPECT_TRUE(editorOffen());
}

/* ==================== Focus mark ==================== */

/* Reached by the keyboard, the current cell of a table, the table itself
** while it has no row, and the flat add and clear buttons below it carry a
** frame of two pixels that stands out from what is around it; reached by
** the mouse they look as they did. */
TEST_F(IQTabelleTest, KeyboardFocusIsMarkedPlainly)
{
    QLineEdit *vorher = nullptr;
    ASSERT_NO_FATAL_FAILURE(mitFeldDavorZeigen(&vorher));
    const QColor text = tab->tv->palette().color(QPalette::Text);
    const QColor hell = tab->palette().color(QPalette::Highlight);
    ASSERT_NE(text, hell);
    auto bild = [](QWidget *w) { return w->grab().toImage(); };
    QPushButton *neu = tab->pb_neu_2;
    const QImage neuOhne = bild(neu);
    const QRect knopf = neu->rect();

    /* by the mouse: as before */
    ASSERT_FALSE(fenster.testAttribute(Qt::WA_KeyboardFocusChange));
    neu->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(neu->hasFocus());
    EXPECT_EQ(bild(neu), neuOhne);
    tab->tv->setFocus(Qt::MouseFocusReason);
    const QRect zelle = tab->tv->visualRect(tab->tv->currentIndex());
    ASSERT_TRUE(zelle.isValid());
    EXPECT_FALSE(ringIn(bild(tab->tv->viewport()), zelle, text));

    /* by the keyboard: the current cell, then the add button */
    vorher->setFocus();
    QTest::keyClick(vorher, Qt::Key_Tab);
    ASSERT_TRUE(tab->tv->hasFocus());
    const QModelIndex cur = tab->tv->currentIndex();
    ASSERT_TRUE(cur.isValid());
    EXPECT_TRUE(ringIn(bild(tab->tv->viewport()), tab->tv->visualRect(cur), text));
    /* the mark follows the current cell */
    QTest::keyClick(tab->tv, Qt::Key_Up);
    ASSERT_NE(tab->tv->currentIndex(), cur);
    const QImage nachOben = bild(tab->tv->viewport());
    EXPECT_TRUE(ringIn(nachOben, tab->tv->visualRect(tab->tv->currentIndex()), text));
    EXPECT_FALSE(ringIn(nachOben, tab->tv->visualRect(cur), text));

    QTest::keyClick(tab->tv, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(neu->hasFocus());
    const QImage neuMit = bild(neu);
    EXPECT_TRUE(ringIn(neuMit, knopf, hell));
    /* the icon inside stays as it was */
    EXPECT_EQ(neuMit.copy(knopf.adjusted(3, 3, -3, -3)), neuOhne.copy(knopf.adjusted(3, 3, -3, -3)));
    /* focus gone: no mark */
    vorher->setFocus();
    EXPECT_EQ(bild(neu), neuOhne);

    /* the clear button, reached by Tab from the add button */
    QPushButton *leeren = tab->pb_loeschen_2;
    const QImage leerenOhne = bild(leeren);
    neu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(neu, Qt::Key_Tab);
    ASSERT_TRUE(leeren->hasFocus());
    EXPECT_TRUE(ringIn(bild(leeren), leeren->rect(), hell));
    EXPECT_FALSE(ringIn(leerenOhne, leeren->rect(), hell));

    /* an empty table: the whole view */
    tab->clear();
    vorher->setFocus();
    QTest::keyClick(vorher, Qt::Key_Tab);
    ASSERT_TRUE(tab->tv->hasFocus());
    EXPECT_TRUE(ringIn(bild(tab->tv->viewport()), tab->tv->viewport()->rect(), hell));
}

/* The frame comes from the keyboard alone, decided by each input and not
** once for the window: after a click the arrow keys show it on the cell
** they move to; after Tab a click on the add button or on a cell shows
** none. */
TEST_F(IQTabelleTest, KeyboardFrameFollowsTheLastInput)
{
    QLineEdit *vorher = nullptr;
    ASSERT_NO_FATAL_FAILURE(mitFeldDavorZeigen(&vorher));
    const QColor text = tab->tv->palette().color(QPalette::Text);
    const QColor hell = tab->palette().color(QPalette::Highlight);
    auto bild = [](QWidget *w) { return w->grab().toImage(); };
    IQTabellenAnsicht *v = tab->tv;
    QPushButton *neu = tab->pb_neu_2;
    const QImage neuOhne = bild(neu);
    auto dickeZelle = [&](int row) { return model()->index(row, spDicke + tab->indexSpalte0()); };
    auto klickeZelle = [&](const QModelIndex &i) {
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(i).center());
    };

    /* a click on a cell before any key: no frame */
    klickeZelle(dickeZelle(0));
    ASSERT_TRUE(v->hasFocus());
    ASSERT_EQ(v->currentIndex(), dickeZelle(0));
    EXPECT_FALSE(v->zeigtTastaturRahmen());
    EXPECT_FALSE(ringIn(bild(v->viewport()), v->visualRect(dickeZelle(0)), text));
    /* arrow keys after the click: the cell they move to carries it */
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
        SCOPED_TRACE(QTest::toString(QKeySequence(key)));
        const QModelIndex vor = v->currentIndex();
        QTest::keyClick(v, key);
        ASSERT_NE(v->currentIndex(), vor);
        EXPECT_TRUE(v->zeigtTastaturRahmen());
        const QImage b = bild(v->viewport());
        EXPECT_TRUE(ringIn(b, v->visualRect(v->currentIndex()), text));
        EXPECT_FALSE(ringIn(b, v->visualRect(vor), text));
    }

    /* Tab has moved the focus: a click on the add button adds a row and
    ** leaves the button as the mouse always left it */
    QTest::keyClick(v, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(neu->hasFocus());
    EXPECT_TRUE(ringIn(bild(neu), neu->rect(), hell));
    QTest::mouseClick(neu, Qt::LeftButton);
    EXPECT_EQ(tab->anzahlZeilen(), 4);
    ASSERT_TRUE(neu->hasFocus());
    EXPECT_EQ(bild(neu), neuOhne);

    /* into the table by Tab, then a click on a cell: no frame */
    vorher->setFocus();
    QTest::keyClick(vorher, Qt::Key_Tab);
    ASSERT_TRUE(v->hasFocus());
    EXPECT_TRUE(v->zeigtTastaturRahmen());
    klickeZelle(dickeZelle(2));
    ASSERT_EQ(v->currentIndex(), dickeZelle(2));
    EXPECT_FALSE(v->zeigtTastaturRahmen());
    EXPECT_FALSE(ringIn(bild(v->viewport()), v->visualRect(dickeZelle(2)), text));
}

} // namespace
