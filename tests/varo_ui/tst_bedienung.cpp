/* tst_bedienung.cpp -- how the window answers mouse wheel and keyboard: the
** wheel changes only the field that has the focus, Tab leads from the page
** tabs to the first field, keys add, duplicate and remove table rows, a
** limited value is told in the status bar, Return in an editor cell ends
** only the edit, and the loads page opens where the loads are.
*/
#include "fenster_test.h"
#include "dialoglkedit.h"
#include "dialogoliparam.h"
#include "zamalloc.h"
#include "auswahl_raum.h"
#include "deutsches_gebiet.h"
#include "varo_datei.h"
#include "zezespinbox.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <QtTest/qtestspontaneevent.h>

namespace {

class Bedienung : public FensterTest
{
protected:
    /* The window filled from VRD, connected, shown and active. */
    MainWindow *zeigeFenster(int breite = 900, int hoehe = 500)
    {
        MainWindow *w = starteFenster();
        w->resize(breite, hoehe);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    /* One notch of the wheel over the widget, as the window system delivers
    ** it: the application hands it on to the parents while nobody takes it. */
    static void rad(QWidget *w, int schritte = -1)
    {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(p, w->mapToGlobal(p.toPoint()), QPoint(), QPoint(0, 120 * schritte), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        /* As QTest does: notify keeps the event spontaneous, sendEvent would
        ** not. */
        (void)qApp->notify(w, &e);
    }

    static QScrollArea *rollbereich(QWidget *seite)
    {
        return seite->findChild<QScrollArea *>(seite->objectName() + QStringLiteral("_scrollArea"));
    }

    /* Double-clicks a cell, types the text over it (Delete for the empty
    ** text) and ends with Return. */
    static void tippe(IQTabelle *t, int row, int modelCol, const QString &text)
    {
        QTableView *v = t->tv;
        const QModelIndex idx = t->model->index(row, modelCol);
        v->scrollTo(idx);
        const QPoint p = v->visualRect(idx).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(v->viewport()->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
};

/* ==================== Wheel ==================== */

/* A wheel notch over a field without the focus scrolls the page and
** changes nothing; with the focus it changes the field. */
TEST_F(Bedienung, WheelChangesOnlyTheFocusedField)
{
    MainWindow *w = zeigeFenster(700, 260);
    w->tabWidget->setCurrentWidget(w->tab_system);
    QApplication::processEvents();
    QScrollBar *balken = rollbereich(w->tab_system)->verticalScrollBar();
    ASSERT_GT(balken->maximum(), 0) << "the page must scroll for this test";
    w->tabWidget->tabBar()->setFocus();
    const double hoehe = w->dsb_hoehe->value();
    rad(w->dsb_hoehe);
    rad(w->dsb_hoehe);
    EXPECT_DOUBLE_EQ(w->dsb_hoehe->value(), hoehe);
    EXPECT_GT(balken->value(), 0);
    EXPECT_FALSE(w->dsb_hoehe->hasFocus());

    w->dsb_hoehe->setFocus();
    rad(w->dsb_hoehe, 1);
    EXPECT_NE(w->dsb_hoehe->value(), hoehe);
}

/* Every spin box and combo box of the window and of its dialogs, and the
** editors of the table cells, ignore the wheel without the focus and do
** not take the focus by it. */
TEST_F(Bedienung, NoFieldTakesTheWheelWithoutFocus)
{
    MainWindow *w = zeigeFenster();
    w->tabBlocklast->neuClicked();
    QList<QWidget *> felder;
    for (QWidget *pWurzel : {(QWidget *)w, (QWidget *)w->dialogOliParam, (QWidget *)w->dialogLkEdit,
                             (QWidget *)w->optionsDialog}) {
        for (QAbstractSpinBox *sb : pWurzel->findChildren<QAbstractSpinBox *>())
            felder << sb;
        for (QComboBox *cb : pWurzel->findChildren<QComboBox *>())
            felder << cb;
    }
    /* the editors of a number cell and of a choice cell */
    QStyleOptionViewItem opt;
    const QModelIndex zahl = w->tabBlocklast->model->index(0, w->tabBlocklast->indexSpalte0() + 1);
    const QModelIndex wahl = w->tabBlocklast->model->index(0, ISP_EINLEITUNG_BL);
    QWidget *pZahl = w->tabBlocklast->tv->itemDelegateForColumn(zahl.column())->createEditor(w, opt, zahl);
    QWidget *pWahl = w->tabBlocklast->tv->itemDelegateForColumn(wahl.column())->createEditor(w, opt, wahl);
    felder << pZahl << pWahl;
    ASSERT_GT(felder.size(), 25);
    w->tabWidget->tabBar()->setFocus();
    for (QWidget *f : felder) {
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_NE(f->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
        QAbstractSpinBox *sb = qobject_cast<QAbstractSpinBox *>(f);
        QComboBox *cb = qobject_cast<QComboBox *>(f);
        const QString vorher = sb ? sb->text() : cb->currentText();
        if (cb && cb->count() > 1)
            cb->setCurrentIndex(cb->count() / 2);
        const QString stand = sb ? sb->text() : cb->currentText();
        rad(f, 1);
        rad(f, -1);
        rad(f, -1);
        EXPECT_EQ(sb ? sb->text() : cb->currentText(), stand);
        (void)vorher;
    }
    delete pZahl;
    delete pWahl;
}

/* ==================== Tab order ==================== */

/* From the page tabs, Tab leads straight to the first field of the page;
** no scroll area is a stop of its own. */
TEST_F(Bedienung, TabFromThePageTabsReachesTheFirstField)
{
    MainWindow *w = zeigeFenster();
    for (int i = 0; i < w->tabWidget->count(); i++) {
        QWidget *seite = w->tabWidget->widget(i);
        SCOPED_TRACE(seite->objectName().toStdString());
        EXPECT_EQ(rollbereich(seite)->focusPolicy(), Qt::NoFocus);
        w->tabWidget->setCurrentIndex(i);
        w->tabWidget->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->tabWidget->tabBar(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(qobject_cast<QScrollArea *>(f), nullptr);
        EXPECT_TRUE(seite->isAncestorOf(f)) << f->metaObject()->className() << " " << f->objectName().toStdString();
    }
    w->tabWidget->setCurrentWidget(w->tab_system);
    w->tabWidget->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->tabWidget->tabBar(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->dsb_hoehe);
}

/* ==================== Row keys ==================== */

/* The keys add, duplicate and remove the current row as the icons do, in
** the layer, load and combination tables; the tool tips name them. */
TEST_F(Bedienung, KeysAddDuplicateAndRemoveRows)
{
    MainWindow *w = zeigeFenster();
    struct Fall { const char *name; QWidget *seite; QTabWidget *reiter; QWidget *unter; IQTabelle *t; int minimum; };
    const Fall FAELLE[] = {
        {"layers", w->tab_system, w->tab_system_tab, w->tab_system_tab_schichten, w->tabSchichten, 1},
        {"strip loads", w->tab_belastung, w->tab_belastung_tab, w->tab_belastung_tab_streifenlast, w->tabStreifenlast,
         0},
        {"combinations", w->tab_lastkollektive, nullptr, nullptr, w->tabLastkombinationen, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        w->tabWidget->setCurrentWidget(f.seite);
        if (f.reiter)
            f.reiter->setCurrentWidget(f.unter);
        QTableView *v = f.t->tv;
        const int n0 = f.t->anzahlZeilen();
        v->setFocus();
        QTest::keyClick(v, Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(f.t->anzahlZeilen(), n0 + 1);
        QTest::keyClick(v, Qt::Key_Insert);
        ASSERT_EQ(f.t->anzahlZeilen(), n0 + 2);
        /* a name to tell the copy by */
        v->setCurrentIndex(f.t->model->index(n0, f.t->indexSpalte0()));
        setzeZelle(f.t, n0, 0, QStringLiteral("Vorlage"));
        v->setCurrentIndex(f.t->model->index(n0, f.t->indexSpalte0()));
        QTest::keyClick(v, Qt::Key_D, Qt::ControlModifier);
        ASSERT_EQ(f.t->anzahlZeilen(), n0 + 3);
        EXPECT_EQ(zelle(f.t, n0 + 1, 0)->text(), QStringLiteral("Vorlage"));
        EXPECT_NE(zelle(f.t, n0 + 1, 0)->data(Qt::UserRole), zelle(f.t, n0, 0)->data(Qt::UserRole));
        v->setCurrentIndex(f.t->model->index(n0, f.t->indexSpalte0()));
        QTest::keyClick(v, Qt::Key_Delete);
        ASSERT_EQ(f.t->anzahlZeilen(), n0 + 2);
        EXPECT_EQ(zelle(f.t, n0, 0)->text(), QStringLiteral("Vorlage"));   /* the copy moved up */
        /* down to the minimum, which stays */
        for (int k = 0; k < n0 + 5; k++) {
            v->setCurrentIndex(f.t->model->index(0, f.t->indexSpalte0()));
            QTest::keyClick(v, Qt::Key_Delete);
        }
        EXPECT_EQ(f.t->anzahlZeilen(), f.minimum);
        EXPECT_TRUE(f.t->pb_neu_2->toolTip().contains(QStringLiteral("Strg+N")));
    }
    /* the tool tips of the row icons name their keys */
    w->tabSchichten->neuClicked();
    EXPECT_EQ(w->tabSchichten->model->item(0, 0)->toolTip(), QStringLiteral("Zeile l\u00F6schen (Entf)"));
    EXPECT_EQ(w->tabSchichten->model->item(0, 1)->toolTip(), QStringLiteral("Zeile duplizieren (Strg+D)"));
}

/* A key typed into an open cell editor stays the editor's. */
TEST_F(Bedienung, DeleteInACellEditorDeletesNoRow)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_system);
    w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
    IQTabelle *t = w->tabSchichten;
    t->neuClicked();
    const int n = t->anzahlZeilen();
    const QModelIndex idx = t->model->index(0, t->indexSpalte0());
    t->tv->setCurrentIndex(idx);
    t->tv->edit(idx);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && t->tv->viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(t->anzahlZeilen(), n);
}

/* Del in the open choice editor of a load's "Einleitung" or "Verteilung"
** cell removes no row and leaves the combinations' switches alone; the
** chosen entry stays. Without an editor Del removes the row as before. */
TEST_F(Bedienung, DeleteInAChoiceEditorOfTheLoadTablesKeepsTheRow)
{
    MainWindow *w = zeigeFenster();
    struct Fall { const char *name; QWidget *unter; IQTabelle *t; int spalte; };
    const Fall FAELLE[] = {
        {"strip load, surface", w->tab_belastung_tab_streifenlast, w->tabStreifenlast, ISP_EINLEITUNG_SL},
        {"strip load, distribution", w->tab_belastung_tab_streifenlast, w->tabStreifenlast, ISP_Z_SL + 1},
        {"block load, surface", w->tab_belastung_tab_blocklast, w->tabBlocklast, ISP_EINLEITUNG_BL},
        {"line load, surface", w->tab_belastung_tab_linienlast, w->tabLinienlast, ISP_EINLEITUNG_LL},
    };
    w->tabWidget->setCurrentWidget(w->tab_belastung);
    w->tabLastkombinationen->neuClicked();
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        w->tab_belastung_tab->setCurrentWidget(f.unter);
        f.t->neuClicked();
        f.t->neuClicked();
        QApplication::processEvents();
        const int n = f.t->anzahlZeilen();
        const int nLk = w->tabLastkombinationen->anzahlZeilen();
        const QModelIndex idx = f.t->model->index(0, f.spalte);
        const QPoint p = f.t->tv->visualRect(idx).center();
        QTest::mouseClick(f.t->tv->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(f.t->tv->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QPointer<QComboBox> cb = qobject_cast<QComboBox *>(QApplication::focusWidget());
        ASSERT_TRUE(cb);
        ASSERT_TRUE(f.t->tv->viewport()->isAncestorOf(cb));
        cb->setCurrentIndex(1);
        const QString gewaehlt = cb->currentText();
        QTest::keyClick(cb, Qt::Key_Delete);
        QApplication::processEvents();
        ASSERT_EQ(f.t->anzahlZeilen(), n);
        ASSERT_TRUE(cb) << "the editor went with its row";
        EXPECT_EQ(w->tabLastkombinationen->anzahlZeilen(), nLk);
        EXPECT_EQ(f.t->model->data(idx).toString(), gewaehlt);
        QTest::keyClick(cb, Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_TRUE(f.t->tv->hasFocus());
        f.t->tv->setCurrentIndex(idx);
        QTest::keyClick(f.t->tv, Qt::Key_Delete);
        EXPECT_EQ(f.t->anzahlZeilen(), n - 1);
    }
}

/* Tab from the last cell of a table reaches the add button below it, and
** Shift+Tab from the first cell a control before the table; Ctrl+Tab
** leaves from any cell. */
TEST_F(Bedienung, TabLeavesTheTablesOfTheWindow)
{
    MainWindow *w = zeigeFenster();
    struct Fall { const char *name; QWidget *seite; QTabWidget *reiter; QWidget *unter; IQTabelle *t; };
    const Fall FAELLE[] = {
        {"layers", w->tab_system, w->tab_system_tab, w->tab_system_tab_schichten, w->tabSchichten},
        {"strip loads", w->tab_belastung, w->tab_belastung_tab, w->tab_belastung_tab_streifenlast, w->tabStreifenlast},
        {"combinations", w->tab_lastkollektive, nullptr, nullptr, w->tabLastkombinationen},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        w->tabWidget->setCurrentWidget(f.seite);
        if (f.reiter)
            f.reiter->setCurrentWidget(f.unter);
        f.t->neuClicked();
        f.t->neuClicked();
        QApplication::processEvents();
        QTableView *v = f.t->tv;
        const int nZeilen = f.t->anzahlZeilen();
        const int letzte = f.t->model->columnCount() - 1;

        v->setFocus(Qt::TabFocusReason);
        v->setCurrentIndex(f.t->model->index(nZeilen - 1, letzte));
        QTest::keyClick(v, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.t->pb_neu_2);

        v->setFocus(Qt::TabFocusReason);
        v->setCurrentIndex(f.t->model->index(0, f.t->indexSpalte0()));
        QTest::keyClick(v, Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget *vorher = QApplication::focusWidget();
        ASSERT_NE(vorher, nullptr);
        EXPECT_FALSE(f.t->isAncestorOf(vorher)) << vorher->metaObject()->className();

        v->setFocus(Qt::TabFocusReason);
        v->setCurrentIndex(f.t->model->index(0, f.t->indexSpalte0() + 1));
        QTest::keyClick(v, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), f.t->pb_neu_2);
    }
}

/* ==================== Layout ==================== */

/* Each load table follows its legend closely: no empty band lies between
** the legend's last line and the table. */
TEST_F(Bedienung, LoadTablesFollowTheirLegends)
{
    MainWindow *w = zeigeFenster(900, 700);
    w->tabWidget->setCurrentWidget(w->tab_belastung);
    struct Fall { QWidget *unter; IQTabelle *t; };
    const Fall FAELLE[] = {
        {w->tab_belastung_tab_flaechenlast, w->tabFlaechenlast},
        {w->tab_belastung_tab_streifenlast, w->tabStreifenlast},
        {w->tab_belastung_tab_blocklast, w->tabBlocklast},
        {w->tab_belastung_tab_linienlast, w->tabLinienlast},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.unter->objectName().toStdString());
        w->tab_belastung_tab->setCurrentWidget(f.unter);
        QApplication::processEvents();
        int unten = 0;
        for (QLabel *l : f.unter->findChildren<QLabel *>())
            if (l->isVisible() && !f.t->isAncestorOf(l))
                unten = std::max(unten, l->mapTo(f.unter, QPoint(0, l->height())).y());
        ASSERT_GT(unten, 0);
        const int oben = f.t->mapTo(f.unter, QPoint(0, 0)).y();
        EXPECT_GE(oben, unten);
        EXPECT_LE(oben - unten, 2 * w->fontMetrics().height());
    }
}

/* ==================== Limited values ==================== */

/* A typed value beyond the limits is held to them, and the status bar says
** so with the field, the typed value and the limits. */
TEST_F(Bedienung, LimitedValueIsToldInTheStatusBar)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_system);
    w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
    tippe(w->tabSchichten, 0, w->tabSchichten->indexSpalte0() + 4, QStringLiteral("95"));
    EXPECT_EQ(zelle(w->tabSchichten, 0, 4)->data(Qt::EditRole).toDouble(), 70.0);
    const QString meldung = w->statusBar()->currentMessage();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("\u03C6' [\u00B0]: "))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("95"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("0.00 bis 70.00"))) << meldung.toStdString();

    /* a value within the limits says nothing */
    w->statusBar()->clearMessage();
    tippe(w->tabSchichten, 0, w->tabSchichten->indexSpalte0() + 1, QStringLiteral("2,5"));
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());

    /* a field of the basic settings, under its label */
    w->tabWidget->setCurrentWidget(w->tab_allgemein);
    w->grundAktiv->gb_kohaesion->setChecked(true);
    ZEZESpinBox *sb = qobject_cast<ZEZESpinBox *>(w->grundAktiv->dsb_fak_kohaesion);
    ASSERT_NE(sb, nullptr);
    EXPECT_FALSE(sb->feldname().isEmpty());
    sb->setFocus();
    QLineEdit *zeile = sb->findChild<QLineEdit *>();
    zeile->selectAll();
    QTest::keyClicks(zeile, QStringLiteral("150"));
    QTest::keyClick(sb, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(sb->value(), sb->maximum());
    EXPECT_TRUE(w->statusBar()->currentMessage().startsWith(sb->feldname() + QStringLiteral(": ")));
    EXPECT_TRUE(w->statusBar()->currentMessage().contains(QStringLiteral("150")));
}

/* Every number field of the window and of its dialogs is a decimal spin
** box: one behaviour for typing, limits and the notice, field by field. */
TEST_F(Bedienung, EveryNumberFieldIsADecimalSpinBox)
{
    MainWindow *w = starteFenster();
    int anzahl = 0;
    for (QWidget *pWurzel : {(QWidget *)w, (QWidget *)w->grundAktiv, (QWidget *)w->grundPassiv,
                             (QWidget *)w->dialogOliParam, (QWidget *)w->dialogLkEdit,
                             (QWidget *)w->optionsDialog}) {
        for (QAbstractSpinBox *sb : pWurzel->findChildren<QAbstractSpinBox *>()) {
            SCOPED_TRACE(sb->objectName().toStdString());
            ZEZESpinBox *z = qobject_cast<ZEZESpinBox *>(sb);
            EXPECT_NE(z, nullptr);
            /* the test page is not shown to the user */
            if (z && !w->tab_test->isAncestorOf(z)) {
                EXPECT_FALSE(z->feldname().isEmpty());
            }
            anzahl++;
        }
    }
    EXPECT_GT(anzahl, 20);
}

/* A locale for the window, as the user's system gives it, while it lives. */
class Gebietsschema
{
public:
    explicit Gebietsschema(const QLocale &l) : m_alt(QLocale()) { QLocale::setDefault(l); }
    ~Gebietsschema() { QLocale::setDefault(m_alt); }

private:
    QLocale m_alt;
};

/* Brings the page that holds the field to the front, in every tab widget
** and stack above it. */
static void seiteZeigen(QWidget *feld)
{
    for (QWidget *w = feld; w && w->parentWidget(); w = w->parentWidget()) {
        QStackedWidget *s = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!s)
            continue;
        if (QTabWidget *t = qobject_cast<QTabWidget *>(s->parentWidget()))
            t->setCurrentWidget(w);
        else
            s->setCurrentWidget(w);
    }
}

/* Both decimal signs under both locales, values beyond the limits and whole
** numbers, typed key by key into the fields of the window and of the
** print-list settings dialog: the value kept, and the status bar's notice
** when the value was held to a limit or rounded (empty: no notice). */
TEST_F(Bedienung, TypedNumbersTakeBothSignsAndAreHeldToTheLimits)
{
    enum Feld { HOEHE, NEIGUNG, ZKOPF, BREITE, KOHAESION, SYSTEMHOEHE, PROZENT, ZWL, ZWR };
    struct Fall {
        const char *gebiet;  /* "C" or "de_DE" */
        Feld feld;
        const char *getippt;
        double wert;
        const char *meldung;
    };
    const Fall FAELLE[] = {
        {"C", HOEHE, "7,25", 7.25, ""},
        {"C", HOEHE, "7.25", 7.25, ""},
        {"de_DE", HOEHE, "7,25", 7.25, ""},
        {"de_DE", HOEHE, "7.25", 7.25, ""},
        /* more decimals than the field keeps: rounded, and told */
        {"de_DE", HOEHE, "7,257", 7.26,
         "H\u00F6he h: Die Eingabe 7.257 wurde als 7.26 \u00FCbernommen; das Feld hat 2 Nachkommastellen."},
        {"C", HOEHE, "7.250", 7.25, ""},
        {"C", HOEHE, "123", 99.99,
         "H\u00F6he h: Die Eingabe 123 liegt au\u00DFerhalb von 0.00 bis 99.99 und wurde auf 99.99 gesetzt."},
        {"de_DE", HOEHE, "250", 99.99,
         "H\u00F6he h: Die Eingabe 250 liegt au\u00DFerhalb von 0.00 bis 99.99 und wurde auf 99.99 gesetzt."},
        {"C", HOEHE, "-5", 0.0,
         "H\u00F6he h: Die Eingabe -5 liegt au\u00DFerhalb von 0.00 bis 99.99 und wurde auf 0.00 gesetzt."},
        {"de_DE", HOEHE, "-5", 0.0,
         "H\u00F6he h: Die Eingabe -5 liegt au\u00DFerhalb von 0.00 bis 99.99 und wurde auf 0.00 gesetzt."},
        {"de_DE", NEIGUNG, "-12.5", -12.5, ""},
        {"C", NEIGUNG, "-50,5", -45.0,
         "Neigung \u03B1: Die Eingabe -50.5 liegt au\u00DFerhalb von -45.00 bis 45.00 und wurde auf -45.00 gesetzt."},
        {"C", ZKOPF, "-1,5", -1.5, ""},
        /* both water levels share the label "zw =": the notice names the side */
        {"de_DE", ZWL, "-5", 0.0,
         "zw vor der Wand (links): Die Eingabe -5 liegt au\u00DFerhalb von 0.00 bis 99.99 und wurde auf 0.00 gesetzt."},
        {"C", ZWR, "120,5", 99.99,
         "zw hinter der Wand (rechts): Die Eingabe 120.5 liegt au\u00DFerhalb von 0.00 bis 99.99 und wurde auf 99.99 "
         "gesetzt."},
        {"de_DE", ZKOPF, "2.75", 2.75, ""},
        {"de_DE", BREITE, "0,05", 0.1,
         "Breite b: Die Eingabe 0.05 liegt au\u00DFerhalb von 0.10 bis 99.99 und wurde auf 0.10 gesetzt."},
        {"C", KOHAESION, "50,4", 50.0,
         "Ansatz mit: Die Eingabe 50.4 wurde als 50 \u00FCbernommen; das Feld hat keine Nachkommastellen."},
        {"de_DE", KOHAESION, "50.6", 51.0,
         "Ansatz mit: Die Eingabe 50.6 wurde als 51 \u00FCbernommen; das Feld hat keine Nachkommastellen."},
        {"de_DE", KOHAESION, "120", 100.0,
         "Ansatz mit: Die Eingabe 120 liegt au\u00DFerhalb von 0 bis 100 und wurde auf 100 gesetzt."},
        {"de_DE", SYSTEMHOEHE, "7.5", 7.5, ""},
        {"C", SYSTEMHOEHE, "7,5", 7.5, ""},
        {"C", SYSTEMHOEHE, "150", 100.0,
         "Darstellungsh\u00F6he: Die Eingabe 150 liegt au\u00DFerhalb von 0.0 bis 100.0 und wurde auf 100.0 gesetzt."},
        {"C", PROZENT, "45", 45.0, ""},
        {"de_DE", PROZENT, "45,6", 46.0,
         "H\u00F6he HErg der Grafiken in % von HSys: Die Eingabe 45.6 wurde als 46 \u00FCbernommen; das Feld hat keine "
         "Nachkommastellen."},
        {"C", PROZENT, "45.4", 45.0,
         "H\u00F6he HErg der Grafiken in % von HSys: Die Eingabe 45.4 wurde als 45 \u00FCbernommen; das Feld hat keine "
         "Nachkommastellen."},
        {"de_DE", PROZENT, "150", 100.0,
         "H\u00F6he HErg der Grafiken in % von HSys: Die Eingabe 150 liegt au\u00DFerhalb von 10 bis 100 und wurde auf 100 gesetzt."},
        {"C", PROZENT, "5", 10.0,
         "H\u00F6he HErg der Grafiken in % von HSys: Die Eingabe 5 liegt au\u00DFerhalb von 10 bis 100 und wurde auf 10 gesetzt."},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(std::string(f.gebiet) + " " + f.getippt + " in field " + std::to_string(f.feld));
        Gebietsschema gebiet(QString::fromLatin1(f.gebiet) == QLatin1String("C")
                                 ? QLocale::c()
                                 : QLocale(QLocale::German, QLocale::Germany));
        MainWindow *w = zeigeFenster();
        QDoubleSpinBox *sb = nullptr;
        QAbstractSpinBox *feld = nullptr;
        switch (f.feld) {
        case HOEHE: feld = w->dsb_hoehe; break;
        case NEIGUNG: feld = w->dsb_neigung; break;
        case ZKOPF: feld = w->dsb_z_wandkopf; break;
        case ZWL:
        case ZWR:
            w->gb_gw->setChecked(true);
            feld = f.feld == ZWL ? w->dsb_zwl : w->dsb_zwr;
            break;
        case BREITE:
            w->rb_wand_breite->setChecked(true);
            feld = w->dsb_wand_breite;
            break;
        case KOHAESION:
            w->rb_modus_passiv->setChecked(true);
            w->grundPassiv->gb_kohaesion->setChecked(true);
            feld = w->grundPassiv->dsb_fak_kohaesion;
            break;
        case SYSTEMHOEHE:
        case PROZENT:
            w->dialogOliParam->showOliParam();
            feld = f.feld == SYSTEMHOEHE ? (QAbstractSpinBox *)w->dialogOliParam->dsp_system_hoehe
                                         : (QAbstractSpinBox *)w->dialogOliParam->sb_extremal_grafik_hoehe_auto_proz;
            break;
        }
        sb = qobject_cast<QDoubleSpinBox *>(feld);
        seiteZeigen(feld);
        QApplication::processEvents();
        ASSERT_TRUE(feld->isVisible());
        ASSERT_TRUE(feld->isEnabled());
        w->statusBar()->clearMessage();
        feld->setFocus();
        QLineEdit *zeile = feld->findChild<QLineEdit *>();
        zeile->selectAll();
        QTest::keyClicks(zeile, QString::fromLatin1(f.getippt));
        QTest::keyClick(feld, Qt::Key_Return);
        const double wert = sb ? sb->value() : qobject_cast<QSpinBox *>(feld)->value();
        EXPECT_DOUBLE_EQ(wert, f.wert);
        EXPECT_EQ(w->statusBar()->currentMessage(), QString::fromUtf8(f.meldung));
        w->dialogOliParam->hide();
    }
}

/* ==================== Fields left without a number ==================== */

/* Saves the window's input as the user does and reads the file back into
** VRD: the values the position now holds. */
static void speichernUndLesen(MainWindow *w)
{
    ASSERT_EQ(w->speichern(), 0);
    FILE *f = std::fopen(INPUT_FILE, "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(VaroLiesAll(f), 0);
    std::fclose(f);
}

/* Selects the field's text and types over it (Delete for the empty text),
** then Tab leaves the field, as a user does. */
static void ueberschreiben(QAbstractSpinBox *feld, const char *text)
{
    feld->setFocus();
    QLineEdit *zeile = feld->findChild<QLineEdit *>();
    zeile->selectAll();
    if (*text)
        QTest::keyClicks(zeile, QString::fromLatin1(text));
    else
        QTest::keyClick(zeile, Qt::Key_Delete);
    QTest::keyClick(zeile, Qt::Key_Tab);
    QApplication::processEvents();
}

/* A field cleared or left with a sign or separator alone keeps the value it
** had, the status bar names the field and the value that stays, and the
** saved position holds that value; keys the field refuses ("+", " ") leave
** the old text as it was. Fields of different limits, in both locales. */
TEST_F(Bedienung, FieldLeftWithoutANumberKeepsItsValueAndSaysSo)
{
    enum Feld { HOEHE, NEIGUNG, ZWL, ZWR, EPGH };
    struct Fall {
        Feld feld;
        const char *name;     /* the field as the notice names it */
        double wert;          /* the value before the edit */
        const char *gezeigt;  /* that value as the field shows it */
    };
    const Fall FELDER[] = {
        {HOEHE, "H\u00F6he h", 7.25, "7.25"},
        {NEIGUNG, "Neigung \u03B1", -12.5, "-12.50"},
        {ZWL, "zw vor der Wand (links)", 3.5, "3.50"},
        {ZWR, "zw hinter der Wand (rechts)", 4.75, "4.75"},
        {EPGH, "Epgh,Umlagerung", 0.6, "0.60"},
    };
    const char *const TEXTE[] = {"", "-", ",", "+", " "};
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        fenster.reset();
        MainWindow *w = zeigeFenster();
        w->gb_gw->setChecked(true);
        for (const Fall &f : FELDER) {
            QDoubleSpinBox *feld = nullptr;
            std::function<double()> gespeichert;
            switch (f.feld) {
            case HOEHE:
                feld = w->dsb_hoehe;
                gespeichert = []() { return VRD.system.hoehe; };
                break;
            case NEIGUNG:
                feld = w->dsb_neigung;
                gespeichert = []() { return VRD.system.wandneigung; };
                break;
            case ZWL:
                feld = w->dsb_zwl;
                gespeichert = []() { return VRD.system.zWasserVorn; };
                break;
            case ZWR:
                feld = w->dsb_zwr;
                gespeichert = []() { return VRD.system.zWasserHinten; };
                break;
            case EPGH:
                w->rb_modus_passiv->setChecked(true);
                w->grundPassiv->gb_umlagerung->setChecked(true);
                w->grundPassiv->cb_umlagerung_wandbewegung->setCurrentIndex(0);
                feld = w->grundPassiv->dsb_fak_epgh;
                gespeichert = []() { return VRD.param.faktorEpgh; };
                break;
            }
            seiteZeigen(feld);
            QApplication::processEvents();
            ASSERT_TRUE(feld->isVisible()) << f.name;
            for (const char *text : TEXTE) {
                SCOPED_TRACE(std::string(deutsch ? "de_DE " : "C ") + f.name + " \"" + text + "\"");
                feld->setValue(f.wert);
                w->statusBar()->clearMessage();
                ueberschreiben(feld, text);
                EXPECT_DOUBLE_EQ(feld->value(), f.wert);
                EXPECT_EQ(feld->findChild<QLineEdit *>()->text(), QString::fromUtf8(f.gezeigt) + feld->suffix());
                const bool refused = text[0] == '+' || text[0] == ' ';
                EXPECT_EQ(w->statusBar()->currentMessage(),
                          refused ? QString()
                                  : QString::fromUtf8(f.name)
                                        + QStringLiteral(": Die Eingabe enth\u00E4lt keine Zahl; der bisherige Wert ")
                                        + QString::fromUtf8(f.gezeigt) + QStringLiteral(" bleibt."));
                speichernUndLesen(w);
                EXPECT_DOUBLE_EQ(gespeichert(), f.wert);
            }
        }
    }
}

/* ==================== Coupled shares and rounded inputs ==================== */

/* Saves a grab of the window into the folder VARO_BILDER_ORDNER names, when
** it names one: what the user sees, for a look by eye. */
static void bildSpeichern(MainWindow *w, const QString &name)
{
    if (const char *bilder = std::getenv("VARO_BILDER_ORDNER")) {
        QApplication::processEvents();
        w->grab().save(QString::fromLocal8Bit(bilder) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

/* The active page with the shares E'ah and E0h of free input on show. */
static VaroGrundeinstellungAktiv *freieAnteileZeigen(MainWindow *w)
{
    VaroGrundeinstellungAktiv *a = w->grundAktiv;
    a->gb_erhoehter_erddruck->setChecked(true);
    a->cb_nachgiebigbekeit->setCurrentIndex(4);
    seiteZeigen(a->dsb_fak_eah);
    QApplication::processEvents();
    return a;
}

/* The shares of E_ah and E_0h of free input add up to 1 once a value is
** finished: typed key by key, the field keeps the keys as typed and the
** other share stays until Return or Tab ends the edit; then both are
** coupled and saved so. Values beyond a share's limits are held to them and
** told under the share's name, as in any field, and the other share
** follows. In both locales, with both decimal signs, in both fields. */
TEST_F(Bedienung, CoupledSharesFollowTheFinishedValue)
{
    enum Anteil { EAH, E0H };
    struct Fall {
        Anteil feld;
        const char *getippt;
        Qt::Key ende;      /* Tab or Return */
        double eah, e0h;   /* afterwards */
        const char *meldung;   /* empty: no notice */
    };
    const Fall FAELLE[] = {
        {EAH, "0.6", Qt::Key_Tab, 0.6, 0.4, ""},
        {EAH, "0,6", Qt::Key_Return, 0.6, 0.4, ""},
        {E0H, "0.6", Qt::Key_Return, 0.4, 0.6, ""},
        {E0H, "0,6", Qt::Key_Tab, 0.4, 0.6, ""},
        {EAH, "0,35", Qt::Key_Tab, 0.35, 0.65, ""},
        {EAH, "1", Qt::Key_Return, 1.0, 0.0, ""},
        {E0H, "0", Qt::Key_Tab, 1.0, 0.0, ""},
        {EAH, "0", Qt::Key_Tab, 0.05, 0.95,
         "E'ah: Die Eingabe 0 liegt au\u00DFerhalb von 0.05 bis 1.00 und wurde auf 0.05 gesetzt."},
        {E0H, "1", Qt::Key_Return, 0.05, 0.95,
         "E0h: Die Eingabe 1 liegt au\u00DFerhalb von 0.00 bis 0.95 und wurde auf 0.95 gesetzt."},
        {EAH, "0,655", Qt::Key_Tab, 0.66, 0.34,
         "E'ah: Die Eingabe 0.655 wurde als 0.66 \u00FCbernommen; das Feld hat 2 Nachkommastellen."},
    };
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        fenster.reset();
        MainWindow *w = zeigeFenster();
        VaroGrundeinstellungAktiv *a = freieAnteileZeigen(w);
        ASSERT_TRUE(a->dsb_fak_eah->isVisible() && a->dsb_fak_eah->isEnabled());
        for (const Fall &f : FAELLE) {
            SCOPED_TRACE(std::string(deutsch ? "de_DE " : "C ") + (f.feld == EAH ? "E'ah " : "E0h ") + f.getippt
                         + (f.ende == Qt::Key_Tab ? " Tab" : " Return"));
            a->dsb_fak_eah->setValue(0.7);
            ASSERT_DOUBLE_EQ(a->dsb_fak_e0h->value(), 0.3);
            w->statusBar()->clearMessage();
            ZEZESpinBox *feld = f.feld == EAH ? a->dsb_fak_eah : a->dsb_fak_e0h;
            ZEZESpinBox *anderes = f.feld == EAH ? a->dsb_fak_e0h : a->dsb_fak_eah;
            const QString vorher = anderes->text();
            feld->setFocus();
            QLineEdit *zeile = feld->findChild<QLineEdit *>();
            zeile->selectAll();
            const QString getippt = QString::fromLatin1(f.getippt);
            for (int i = 0; i < getippt.size(); i++) {
                QTest::keyClicks(zeile, getippt.mid(i, 1));
                EXPECT_EQ(zeile->text(), getippt.left(i + 1));
                EXPECT_EQ(anderes->text(), vorher);
            }
            QTest::keyClick(zeile, f.ende);
            QApplication::processEvents();
            EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), f.eah);
            EXPECT_DOUBLE_EQ(a->dsb_fak_e0h->value(), f.e0h);
            EXPECT_EQ(a->dsb_fak_eah->text(), QString::number(f.eah, 'f', 2));
            EXPECT_EQ(a->dsb_fak_e0h->text(), QString::number(f.e0h, 'f', 2));
            EXPECT_EQ(w->statusBar()->currentMessage(), QString::fromUtf8(f.meldung));
            speichernUndLesen(w);
            EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, f.eah);
            EXPECT_DOUBLE_EQ(VRD.param.anteilRuhe, f.e0h);
        }

        /* a step is a finished value: coupled at once, also in the middle of
        ** typing, and saved so */
        a->dsb_fak_eah->setValue(0.7);
        a->dsb_fak_eah->setFocus();
        QLineEdit *zeile = a->dsb_fak_eah->findChild<QLineEdit *>();
        QTest::keyClick(zeile, Qt::Key_Up);
        EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), 0.8);
        EXPECT_DOUBLE_EQ(a->dsb_fak_e0h->value(), 0.2);
        zeile->selectAll();
        QTest::keyClicks(zeile, QStringLiteral("0.5"));
        EXPECT_EQ(a->dsb_fak_e0h->text(), QStringLiteral("0.20"));
        QTest::keyClick(zeile, Qt::Key_Down);
        EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), 0.4);
        EXPECT_DOUBLE_EQ(a->dsb_fak_e0h->value(), 0.6);
        QTest::keyClick(zeile, Qt::Key_Tab);
        speichernUndLesen(w);
        EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, 0.4);
        EXPECT_DOUBLE_EQ(VRD.param.anteilRuhe, 0.6);

        /* passing through a share without a change couples nothing: a
        ** position holding shares that do not add up keeps them until one is
        ** changed */
        {
            const QSignalBlocker sperre(a->dsb_fak_e0h);
            a->dsb_fak_e0h->setValue(0.3);
        }
        a->dsb_fak_eah->setFocus();
        QTest::keyClick(zeile, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(a->dsb_fak_e0h->value(), 0.3);
    }
}

/* Ctrl+S while a share is still being typed into takes the field's edit
** over as leaving it would: the share couples its partner before the file
** is written. Both decimal signs, both locales, by keys, the file read
** back. */
TEST_F(Bedienung, SaveWhileAFieldIsTypedIntoFinishesItsEditFirst)
{
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        fenster.reset();
        MainWindow *w = zeigeFenster();
        VaroGrundeinstellungAktiv *a = freieAnteileZeigen(w);
        ASSERT_TRUE(a->dsb_fak_eah->isVisible() && a->dsb_fak_eah->isEnabled());
        struct Fall { ZEZESpinBox *feld; const char *getippt; double eah, e0h; };
        const Fall FAELLE[] = {
            {a->dsb_fak_eah, "0.6", 0.6, 0.4},
            {a->dsb_fak_eah, "0,35", 0.35, 0.65},
            {a->dsb_fak_e0h, "0,6", 0.4, 0.6},
        };
        for (const Fall &f : FAELLE) {
            SCOPED_TRACE(std::string(deutsch ? "de_DE " : "C ") + f.getippt);
            a->dsb_fak_eah->setValue(0.7);
            ASSERT_DOUBLE_EQ(a->dsb_fak_e0h->value(), 0.3);
            f.feld->setFocus();
            QLineEdit *zeile = f.feld->findChild<QLineEdit *>();
            zeile->selectAll();
            QTest::keyClicks(zeile, QString::fromLatin1(f.getippt));
            QTest::keyClick(zeile, Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
            EXPECT_EQ(a->dsb_fak_eah->text(), QString::number(f.eah, 'f', 2));
            EXPECT_EQ(a->dsb_fak_e0h->text(), QString::number(f.e0h, 'f', 2));
            FILE *datei = std::fopen(INPUT_FILE, "r");
            ASSERT_NE(datei, nullptr);
            EXPECT_EQ(VaroLiesAll(datei), 0);
            std::fclose(datei);
            EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, f.eah);
            EXPECT_DOUBLE_EQ(VRD.param.anteilRuhe, f.e0h);
        }
    }
}

/* "Ansatz mit" of the cohesion takes whole percent: a typed decimal is
** rounded, said in the status bar with what was typed and the value taken,
** and saved so; a whole number says nothing. Both pages, both locales. */
TEST_F(Bedienung, CohesionShareTakesWholePercentAndSaysSo)
{
    struct Fall { const char *getippt; int wert; bool bHinweis; };
    const Fall FAELLE[] = {{"2.5", 3, true}, {"2,5", 3, true}, {"3", 3, false}, {"47,4", 47, true}};
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        for (bool bPassiv : {false, true}) {
            fenster.reset();
            MainWindow *w = zeigeFenster();
            QDoubleSpinBox *feld = nullptr;
            std::function<int()> gespeichert;
            if (bPassiv) {
                w->rb_modus_passiv->setChecked(true);
                w->grundPassiv->gb_kohaesion->setChecked(true);
                feld = w->grundPassiv->dsb_fak_kohaesion;
                gespeichert = []() { return VRD.param.kohaesionProzentPassiv; };
            } else {
                /* the position read back from the last save may be passive */
                w->rb_modus_aktiv->setChecked(true);
                w->grundAktiv->gb_kohaesion->setChecked(true);
                feld = w->grundAktiv->dsb_fak_kohaesion;
                gespeichert = []() { return VRD.param.kohaesionProzent; };
            }
            seiteZeigen(feld);
            QApplication::processEvents();
            ASSERT_TRUE(feld->isVisible() && feld->isEnabled()) << (bPassiv ? "passive" : "active");
            for (const Fall &f : FAELLE) {
                SCOPED_TRACE(std::string(deutsch ? "de_DE " : "C ") + (bPassiv ? "passive " : "active ") + f.getippt);
                feld->setValue(100.0);
                w->statusBar()->clearMessage();
                ueberschreiben(feld, f.getippt);
                EXPECT_DOUBLE_EQ(feld->value(), f.wert);
                EXPECT_EQ(feld->text(), QString::number(f.wert) + QStringLiteral(" %"));
                const QString hinweis =
                    f.bHinweis ? QStringLiteral("Ansatz mit: Die Eingabe %1 wurde als %2 \u00FCbernommen; das Feld hat "
                                                "keine Nachkommastellen.")
                                     .arg(QString::fromLatin1(f.getippt).replace(QLatin1Char(','), QLatin1Char('.')))
                                     .arg(f.wert)
                               : QString();
                EXPECT_EQ(w->statusBar()->currentMessage(), hinweis);
                EXPECT_LE(w->statusBar()->fontMetrics().horizontalAdvance(hinweis), w->width() - 40);
                if (f.bHinweis && f.getippt[1] == '.')
                    bildSpeichern(w, QStringLiteral("ansatz_gerundet_%1").arg(bPassiv ? "passiv" : "aktiv"));
                speichernUndLesen(w);
                EXPECT_EQ(gespeichert(), f.wert);
            }
        }
    }
}

/* The wall height cleared, or given a minus sign alone, and saved: the
** position keeps its height, and the status bar says so in full. */
TEST_F(Bedienung, ClearedWallHeightIsNotSavedAsZero)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_system);
    for (const char *text : {"", "-"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        w->dsb_hoehe->setValue(4.5);
        ueberschreiben(w->dsb_hoehe, text);
        speichernUndLesen(w);
        EXPECT_DOUBLE_EQ(VRD.system.hoehe, 4.5);
        EXPECT_EQ(w->statusBar()->currentMessage(),
                  QStringLiteral("H\u00F6he h: Die Eingabe enth\u00E4lt keine Zahl; der bisherige Wert 4.50 bleibt."));
        if (const char *bilder = std::getenv("VARO_BILDER_ORDNER")) {
            QApplication::processEvents();
            w->grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/hoehe_geleert_%1.png").arg(*text ? 1 : 0));
        }
    }
}

/* A number cell of a table cleared in its editor, or given a sign alone,
** keeps its value through Tab and save, and the status bar names the
** column; in both locales the editor opens showing the cell's point. */
TEST_F(Bedienung, TableCellLeftWithoutANumberKeepsItsValue)
{
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        fenster.reset();
        MainWindow *w = zeigeFenster();
        w->tabWidget->setCurrentWidget(w->tab_system);
        w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
        IQTabelle *t = w->tabSchichten;
        QTableView *v = t->tv;
        const QModelIndex idx = t->model->index(0, t->indexSpalte0() + 2);   /* gamma */
        for (const char *text : {"", "-", ",", "+", " "}) {
            SCOPED_TRACE(std::string(deutsch ? "de_DE " : "C ") + "\"" + text + "\"");
            t->model->itemFromIndex(idx)->setData(18.5, Qt::EditRole);
            w->statusBar()->clearMessage();
            v->setFocus();
            v->setCurrentIndex(idx);
            QTest::keyClick(v, Qt::Key_F2);
            QWidget *editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            ASSERT_TRUE(v->viewport()->isAncestorOf(editor));
            QLineEdit *zeile = editor->findChild<QLineEdit *>();
            ASSERT_NE(zeile, nullptr);
            EXPECT_EQ(zeile->text(), QStringLiteral("18.50"));
            zeile->selectAll();
            if (*text)
                QTest::keyClicks(editor, QString::fromLatin1(text));
            else
                QTest::keyClick(editor, Qt::Key_Delete);
            QTest::keyClick(editor, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_DOUBLE_EQ(t->model->itemFromIndex(idx)->data(Qt::EditRole).toDouble(), 18.5);
            const bool refused = text[0] == '+' || text[0] == ' ';
            EXPECT_EQ(w->statusBar()->currentMessage(),
                      refused ? QString()
                              : QStringLiteral("\u03B3 [kN/m\u00B3]: Die Eingabe enth\u00E4lt keine Zahl; der "
                                               "bisherige Wert 18.50 bleibt."));
            speichernUndLesen(w);
            ASSERT_GE(VRD.system.anzSchicht, 1);
            EXPECT_DOUBLE_EQ(VRD.system.schicht[0].wichte, 18.5);
        }
        if (const char *bilder = std::getenv("VARO_BILDER_ORDNER")) {
            v->setCurrentIndex(idx);
            v->edit(idx);
            QApplication::processEvents();
            t->grab().save(QString::fromLocal8Bit(bilder)
                           + (deutsch ? QStringLiteral("/zelleditor_de_DE.png") : QStringLiteral("/zelleditor_C.png")));
        }
    }
}

/* ==================== Notices ==================== */

/* A notice coming and going moves nothing in the window: the add button
** below the layer table stays where it was, and a click aimed at it while
** the notice comes still adds a row. */
TEST_F(Bedienung, NoticeMovesNothingInTheWindow)
{
    MainWindow *w = zeigeFenster(1052, 797);
    w->tabWidget->setCurrentWidget(w->tab_system);
    w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
    QApplication::processEvents();
    IQTabelle *t = w->tabSchichten;
    QPushButton *neu = t->pb_neu_2;
    ASSERT_TRUE(neu->isVisible());
    auto ort = [&]() { return QRect(neu->mapTo(w, QPoint(0, 0)), neu->size()); };
    const QRect vorher = ort();
    ASSERT_EQ(w->childAt(vorher.center()), neu);
    const QRect seiten = w->centralWidget()->geometry();
    const QString bild = QString::fromLocal8Bit(qgetenv("VARO_BILDER_ORDNER"));
    if (!bild.isEmpty())
        w->grab().save(bild + QStringLiteral("/hinweis_vorher.png"));

    const int n = t->anzahlZeilen();
    ueberschreiben(w->dsb_hoehe, "");
    ASSERT_FALSE(w->statusBar()->currentMessage().isEmpty());
    QApplication::processEvents();
    if (!bild.isEmpty())
        w->grab().save(bild + QStringLiteral("/hinweis_da.png"));
    EXPECT_EQ(ort(), vorher);
    EXPECT_EQ(w->centralWidget()->geometry(), seiten);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, vorher.center());
    EXPECT_EQ(t->anzahlZeilen(), n + 1);

    w->statusBar()->clearMessage();
    QApplication::processEvents();
    EXPECT_EQ(ort(), vorher);
    EXPECT_EQ(w->centralWidget()->geometry(), seiten);
}

/* A notice about a field goes as soon as that field takes a new value; a
** new value of any other field, or of another cell of the same table and
** column, leaves it. Both kinds of notice, in fields and in table cells. */
TEST_F(Bedienung, NoticeGoesWithTheNextValueOfItsFieldOnly)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_system);
    w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
    IQTabelle *t = w->tabSchichten;
    t->neuClicked();
    ASSERT_EQ(t->anzahlZeilen(), 2);
    const int s0 = t->indexSpalte0();
    using Schritt = std::function<void()>;
    auto feld = [](QAbstractSpinBox *f, const char *text) { return Schritt([f, text]() { ueberschreiben(f, text); }); };
    auto zelle = [t](int row, int col, const char *text) {
        return Schritt([t, row, col, text]() { tippe(t, row, col, QString::fromLatin1(text)); });
    };
    struct Fall {
        const char *name;
        Schritt hinweis;             /* gives the notice */
        const char *anfang;          /* how the notice begins */
        std::vector<Schritt> andere; /* new values of other fields */
        Schritt neu;                 /* a new value of the field itself */
    };
    const Fall FAELLE[] = {
        {"h cleared", feld(w->dsb_hoehe, ""), "H\u00F6he h: Die Eingabe enth\u00E4lt keine Zahl",
         {feld(w->dsb_neigung, "5"), zelle(0, s0 + 2, "20")}, feld(w->dsb_hoehe, "3.25")},
        {"h beyond its limits", feld(w->dsb_hoehe, "150"), "H\u00F6he h: Die Eingabe 150 liegt",
         {feld(w->dsb_neigung, "4")}, feld(w->dsb_hoehe, "3,5")},
        {"layer gamma cleared", zelle(0, s0 + 2, ""), "\u03B3 [kN/m\u00B3]: Die Eingabe enth\u00E4lt keine Zahl",
         {zelle(0, s0 + 1, "2,5"), zelle(1, s0 + 2, "17"), feld(w->dsb_hoehe, "6")}, zelle(0, s0 + 2, "19,5")},
        {"layer phi beyond its limits", zelle(1, s0 + 4, "95"), "\u03C6' [\u00B0]: Die Eingabe 95 liegt",
         {zelle(1, s0 + 5, "5"), zelle(0, s0 + 4, "32")}, zelle(1, s0 + 4, "30")},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        w->statusBar()->clearMessage();
        f.hinweis();
        const QString hinweis = w->statusBar()->currentMessage();
        ASSERT_TRUE(hinweis.startsWith(QString::fromUtf8(f.anfang))) << hinweis.toStdString();
        for (size_t i = 0; i < f.andere.size(); i++) {
            SCOPED_TRACE(i);
            f.andere[i]();
            EXPECT_EQ(w->statusBar()->currentMessage(), hinweis);
        }
        f.neu();
        EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty()) << w->statusBar()->currentMessage().toStdString();
    }
}

/* A dialog's notices go with its Cancel: a value typed into the print-list
** settings or into a factor of the combination editor and then thrown away
** (Escape, Cancel) leaves no word that it was taken, also after the user
** went on to another field; Escape in a cell editor tells nothing. The
** record keeps its values. Confirmed with OK, the notice stays: the value
** was taken. In both locales. */
TEST_F(Bedienung, ADialogsNoticesGoWithItsCancel)
{
    enum Schritt { TIPPEN, TAB, ESCAPE, ABBRECHEN, OK, ANDERES_FELD };
    struct Fall {
        const char *name;
        bool bLk;                       /* combination editor, else print-list settings */
        std::vector<Schritt> schritte;  /* after typing the value */
        const char *hinweis;            /* the status bar at the end */
        double wert;                    /* the record's value at the end */
    };
    const char *const GERUNDET_CM = "mit HErg: Die Eingabe 8.26 wurde als 8.3 \u00FCbernommen; das Feld hat 1 "
                                    "Nachkommastelle.";
    const Fall FAELLE[] = {
        {"settings: Escape while typing", false, {ESCAPE}, "", 5.0},
        {"settings: Tab, then Escape", false, {TAB, ESCAPE}, "", 5.0},
        {"settings: Tab, another field, then Cancel", false, {TAB, ANDERES_FELD, ABBRECHEN}, "", 5.0},
        {"settings: Tab, then OK", false, {TAB, OK}, GERUNDET_CM, 8.3},
        {"combination: Escape in the cell, then Escape", true, {ESCAPE, ESCAPE}, "", 1.35},
        {"combination: Return, then Escape", true, {TAB, ESCAPE}, "", 1.35},
        {"combination: Return, then Cancel", true, {TAB, ABBRECHEN}, "", 1.35},
    };
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        for (const Fall &f : FAELLE) {
            SCOPED_TRACE(std::string(deutsch ? "de_DE " : "C ") + f.name);
            fenster.reset();
            QDATA.init_data();
            VRD.oli.diagrammRelativ = 0;
            VRD.oli.diagrammHoehe = 5.0;
            VRD.last.anzLk = 1;
            VRD.last.lk = (VARO_LK *)ReallocCheck_(nullptr, sizeof(VARO_LK));
            InitAlloc_VARO_LK(&VRD.last.lk[0], 0);
            std::snprintf(VRD.last.lk[0].name, sizeof VRD.last.lk[0].name, "Bau");
            VRD.last.lk[0].g = 1;
            VRD.last.lk[0].fg = 1.35;
            MainWindow *w = zeigeFenster();
            w->statusBar()->clearMessage();

            QDialog *dialog;
            QWidget *feld;
            if (f.bLk) {
                DialogLkEdit *d = w->dialogLkEdit;
                d->showDialog(0);
                dialog = d;
                ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
                QTableView *v = d->tabelle->tv;
                const QModelIndex idx = d->tabelle->model->index(0, ISP_FAKTOR);
                const QPoint p = v->visualRect(idx).center();
                QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
                QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
                feld = QApplication::focusWidget();
                ASSERT_NE(feld, nullptr);
                ASSERT_TRUE(v->viewport()->isAncestorOf(feld));
                QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(feld, QString::fromLatin1(deutsch ? "2,567" : "2.567"));
            } else {
                DialogOliParam *d = w->dialogOliParam;
                w->actionDruckeinstellung->trigger();
                dialog = d;
                ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
                d->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(d));
                feld = d->dsp_extremal_grafik_hoehe_cm;
                feld->setFocus(Qt::TabFocusReason);
                QLineEdit *zeile = feld->findChild<QLineEdit *>();
                zeile->selectAll();
                QTest::keyClicks(zeile, QString::fromLatin1(deutsch ? "8,26" : "8.26"));
            }
            for (Schritt schritt : f.schritte) {
                QWidget *fokus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
                switch (schritt) {
                case TAB: QTest::keyClick(fokus, f.bLk ? Qt::Key_Return : Qt::Key_Tab); break;
                case ESCAPE: QTest::keyClick(fokus, Qt::Key_Escape); break;
                case ABBRECHEN:
                    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                                      Qt::LeftButton);
                    break;
                case OK:
                    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                                      Qt::LeftButton);
                    break;
                case ANDERES_FELD: ueberschreiben(w->dialogOliParam->dsp_system_hoehe, "9.5"); break;
                case TIPPEN: break;
                }
                QApplication::processEvents();
                if (schritt == TAB) {
                    EXPECT_FALSE(w->statusBar()->currentMessage().isEmpty());
                }
            }
            QApplication::processEvents();
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(w->statusBar()->currentMessage(), QString::fromUtf8(f.hinweis));
            EXPECT_DOUBLE_EQ(f.bLk ? VRD.last.lk[0].fg : VRD.oli.diagrammHoehe, f.wert);
        }
    }
}

/* The choice editors of the load tables show every entry uncut, in their
** narrow columns too. */
TEST_F(Bedienung, ChoiceEditorsShowTheirEntriesUncut)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_belastung);
    w->tab_belastung_tab->setCurrentWidget(w->tab_belastung_tab_streifenlast);
    IQTabelle *t = w->tabStreifenlast;
    t->neuClicked();
    QApplication::processEvents();
    /* "Einleitung" and "Verteilung" */
    for (int spalte : {t->indexSpalte0() + 5, t->indexSpalte0() + 7}) {
        SCOPED_TRACE(spalte);
        const QModelIndex idx = t->model->index(t->anzahlZeilen() - 1, spalte);
        t->tv->setCurrentIndex(idx);
        t->tv->edit(idx);
        QApplication::processEvents();
        QComboBox *cb = qobject_cast<QComboBox *>(t->tv->indexWidget(idx));
        ASSERT_NE(cb, nullptr);
        for (int i = 0; i < cb->count(); i++)
            EXPECT_GE(AuswahlTextRaum(cb), cb->fontMetrics().horizontalAdvance(cb->itemText(i)))
                << cb->itemText(i).toStdString();
        if (const char *bilder = std::getenv("VARO_BILDER_ORDNER")) {
            t->grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/auswahleditor_%1.png").arg(spalte));
            cb->showPopup();
            QApplication::processEvents();
            QWidget *liste = cb->view()->window();
            QPixmap bild = w->grab();
            QPainter p(&bild);
            p.drawPixmap(liste->mapToGlobal(QPoint()) - w->mapToGlobal(QPoint()), liste->grab());
            p.end();
            bild.save(QString::fromLocal8Bit(bilder) + QStringLiteral("/auswahlliste_%1.png").arg(spalte));
            cb->hidePopup();
        }
        t->tv->closePersistentEditor(idx);
        t->tv->setCurrentIndex(QModelIndex());
        QApplication::processEvents();
    }
}

/* ==================== Combination editor ==================== */

/* Return while a factor cell is edited ends that edit; the dialog stays
** open until Return is pressed outside an edit. */
TEST_F(Bedienung, ReturnInAnEditorCellEndsOnlyTheEdit)
{
    MainWindow *w = zeigeFenster();
    w->tabWidget->setCurrentWidget(w->tab_lastkollektive);
    w->tabLastkombinationen->neuClicked();
    w->lkEditZeile = 0;
    w->dialogLkEdit->showDialog(0);
    DialogLkEdit *d = w->dialogLkEdit;
    ASSERT_TRUE(d->isVisible());
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    tippe(d->tabelle, 0, ISP_FAKTOR, QStringLiteral("1,35"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->tabelle->model->item(0, ISP_FAKTOR)->data(Qt::EditRole).toDouble(), 1.35);
    d->tabelle->tv->setFocus();
    QTest::keyClick(d->tabelle->tv, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_DOUBLE_EQ(VRD.last.lk[0].fg, 1.35);
}

/* ==================== Opening ==================== */

/* The loads page opens on the first sub-tab that holds loads. */
TEST_F(Bedienung, LoadsPageOpensWhereTheLoadsAre)
{
    struct Fall { const char *name; int typ; int art; const char *seite; };
    const Fall FAELLE[] = {
        {"no loads", -1, 0, "tab_belastung_tab_flaechenlast"},
        {"block loads only", 2, 0, "tab_belastung_tab_blocklast"},
        {"line loads only", 3, 0, "tab_belastung_tab_linienlast"},
        /* passive pressure takes area loads only: their tab opens */
        {"line loads, passive", 3, 2, "tab_belastung_tab_flaechenlast"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        QDATA.init_data();
        VRD.param.art = f.art;
        if (f.typ >= 0) {
            VRD.last.anzLastbild = 1;
            VRD.last.lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, sizeof(VARO_LASTBILD));
            Init_VARO_LASTBILD(&VRD.last.lastbild[0]);
            VRD.last.lastbild[0].typ = f.typ;
            VRD.last.lastbild[0].p = 5.0;
        }
        MainWindow *w = starteFenster();
        EXPECT_EQ(w->tab_belastung_tab->currentWidget()->objectName(), QString::fromLatin1(f.seite));
    }
}

/* The busy window names its work, not the form's placeholder. */
TEST_F(Bedienung, BusyWindowHasATitle)
{
    BUSY_WINDOW b;
    EXPECT_EQ(b.windowTitle(), QStringLiteral("NOVX-VARO"));
    QString titel;
    VAROUI_OLI_VIEW = [](const char *, const char *, int, int) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<BUSY_WINDOW *>(w) && w->isVisible())
                AUFRUFE.datei = w->windowTitle().toStdString();
        return 1;
    };
    MainWindow *w = starteFenster();
    w->Quick_OliView();
    EXPECT_EQ(AUFRUFE.datei, "NOVX-VARO: Druckliste anzeigen");
    (void)titel;
}

} // namespace
