/* tst_neuer_benutzer.cpp -- one session the way a new user works: start the
** program on a sample position, change a layer, add a strip load and a load
** combination with the mouse and the keyboard, save, end, start again and
** find the changes in the window, the input file and the print list.
**
** With VARO_BILDER_ORDNER set, a picture of every page goes to that folder.
*/
#include "varo_ui_test.h"
#include "dialoglkedit.h"
#include "varo_data.h"
#include "varo_start.h"
#include "zamconsole.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <vector>

#include "iqmsg.h"
#include "iqtabelle.h"
#include "iqtablast.h"

namespace {

class NeuerBenutzer : public VaroUiTest
{
protected:
    void SetUp() override
    {
        VaroUiTest::SetUp();
        INIFILENAME[0] = '\0';
        INIFILENAME_FONTS[0] = '\0';
        for (const char *name : {"DATA", "DRAM", "TEMP", "_ZAM_CWD_", "ZAM_OLI_VIEW_CMD", "ZAM_OLI_PRINT_CMD"})
            unsetenv(name);
        const std::string exec = ordner.datei("exec");
        std::filesystem::create_directories(exec + "/NOVX-VARO");
        std::filesystem::copy_file(VARO_SOURCE_DIR "/examples/NOVX-VARO/varo.inp", exec + "/NOVX-VARO/varo.inp");
        setenv("EXEC", exec.c_str(), 1);
        setenv("DRAM", ordner.pfad().c_str(), 1);
        stamm = ordner.datei("wand");
        std::filesystem::copy_file(VARO_SOURCE_DIR "/examples/wand_03.inp", stamm + "_03.inp");
        std::filesystem::copy_file(VARO_SOURCE_DIR "/examples/wand_03.txt", stamm + "_03.txt");
        const char *b = std::getenv("VARO_BILDER_ORDNER");
        bilder = b ? b : "";
    }
    void TearDown() override
    {
        for (const char *name : {"EXEC", "DRAM"})
            unsetenv(name);
        setConsolePrintfOn(1);
        VaroUiTest::TearDown();
    }

    /* Runs the program on the position; the script works in the window as
    ** soon as it shows and must end the program. */
    int starte(const std::function<void(MainWindow *)> &skript)
    {
        alleZuruecksetzen();
        VaroInitAll();
        INIFILENAME[0] = '\0';
        INIFILENAME_FONTS[0] = '\0';
        std::string args[] = {"varo", stamm, "1", "3", "plot"};
        char *argv[] = {&args[0][0], &args[1][0], &args[2][0], &args[3][0], &args[4][0], nullptr};
        bool bGelaufen = false;
        QTimer start;
        start.setInterval(20);
        QObject::connect(&start, &QTimer::timeout, [&]() {
            if (bGelaufen || !mainWin || !mainWin->isVisible() || QApplication::activeModalWidget())
                return;
            bGelaufen = true;
            start.stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(mainWin));
            skript(mainWin);
        });
        start.start();
        /* A script that fails must not leave the program running. */
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, []() {
            ADD_FAILURE() << "the program did not end";
            QCoreApplication::exit(99);
        });
        notbremse.start(60000);
        testing::internal::CaptureStdout();
        const int rc = VaroStart(5, argv);
        ausgabe = testing::internal::GetCapturedStdout();
        /* Failures inside the script were written while stdout was taken. */
        if (HasFailure())
            std::fprintf(stderr, "%s", ausgabe.c_str());
        EXPECT_TRUE(bGelaufen);
        return rc;
    }

    void bild(QWidget *w, const std::string &name)
    {
        if (bilder.empty())
            return;
        QApplication::processEvents();
        w->grab().save(QString::fromStdString(bilder + "/" + name + ".png"));
    }

    /* Clicks a tab of a tab widget by its title. */
    static void reiter(QTabWidget *tw, QWidget *seite)
    {
        QTabBar *bar = tw->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tw->indexOf(seite)).center());
        ASSERT_EQ(tw->currentWidget(), seite);
    }

    /* Double-clicks a cell, types the text over it and confirms with Enter. */
    static void tippe(IQTabelle *t, int row, int userCol, const QString &text)
    {
        QTableView *v = t->tv;
        const QModelIndex idx = t->model->index(row, t->indexSpalte0() + userCol);
        v->scrollTo(idx);
        const QPoint p = v->visualRect(idx).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        /* The cell's editor lives on the viewport; a window that is not
        ** active has not given it the focus yet. */
        QWidget *editor = QApplication::focusWidget();
        if (!editor || !v->viewport()->isAncestorOf(editor)) {
            editor = nullptr;
            for (QWidget *c : v->viewport()->findChildren<QWidget *>())
                if (c->isVisible() && (qobject_cast<QAbstractSpinBox *>(c) || qobject_cast<QLineEdit *>(c)))
                    editor = c;
        }
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        /* The view takes the value over once the key has been handled. */
        QApplication::processEvents();
    }

    static QString zelleText(IQTabelle *t, int row, int userCol)
    {
        const QStandardItem *p = t->model->item(row, t->indexSpalte0() + userCol);
        return p ? p->text() : QString();
    }

    static void klickeZelle(IQTabelle *t, int row, int modelCol)
    {
        const QModelIndex idx = t->model->index(row, modelCol);
        t->tv->scrollTo(idx);
        QTest::mouseClick(t->tv->viewport(), Qt::LeftButton, Qt::NoModifier, t->tv->visualRect(idx).center());
    }

    static void werkzeug(MainWindow *w, QAction *a)
    {
        QWidget *knopf = w->toolBar->widgetForAction(a);
        ASSERT_NE(knopf, nullptr);
        QTest::mouseClick(knopf, Qt::LeftButton);
    }

    std::string stamm;
    std::string bilder;
    std::string ausgabe;
};

TEST_F(NeuerBenutzer, EditSaveEndAndOpenAgain)
{
    const int rc = starte([this](MainWindow *w) {
        /* a layer gets thicker */
        reiter(w->tabWidget, w->tab_system);
        reiter(w->tab_system_tab, w->tab_system_tab_schichten);
        EXPECT_EQ(zelleText(w->tabSchichten, 0, 1), QStringLiteral("3.00"));
        tippe(w->tabSchichten, 0, 1, QStringLiteral("4,25"));
        EXPECT_EQ(zelleText(w->tabSchichten, 0, 1), QStringLiteral("4.25"));
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
        bild(w, "1_system");

        /* a strip load */
        reiter(w->tabWidget, w->tab_belastung);
        reiter(w->tab_belastung_tab, w->tab_belastung_tab_streifenlast);
        IQTabelle *s = w->tabStreifenlast;
        const int n = s->anzahlZeilen();
        QTest::mouseClick(n > 0 ? s->pb_neu_2 : s->pb_neu, Qt::LeftButton);
        ASSERT_EQ(s->anzahlZeilen(), n + 1);
        tippe(s, n, 0, QStringLiteral("Bagger"));
        tippe(s, n, 1, QStringLiteral("25"));
        tippe(s, n, 3, QStringLiteral("2,5"));
        tippe(s, n, 4, QStringLiteral("3"));
        bild(w, "2_belastung");

        /* a combination with the new load */
        reiter(w->tabWidget, w->tab_lastkollektive);
        IQTabelle *l = w->tabLastkombinationen;
        const int k = l->anzahlZeilen();
        QTest::mouseClick(k > 0 ? l->pb_neu_2 : l->pb_neu, Qt::LeftButton);
        ASSERT_EQ(l->anzahlZeilen(), k + 1);
        tippe(l, k, 0, QStringLiteral("Bagger im Einsatz"));
        klickeZelle(l, k, ISP_CALL_LKEDIT);
        DialogLkEdit *d = w->dialogLkEdit;
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Lastkombination %1: Bagger im Einsatz").arg(k + 1));
        IQTabelle *e = d->tabelle;
        const int iBagger = e->anzahlZeilen() - 1;
        EXPECT_EQ(e->model->item(iBagger, ISP_AKTIV + 1)->text(), QStringLiteral("Bagger"));
        EXPECT_EQ(e->model->item(iBagger, ISP_AKTIV)->checkState(), Qt::Unchecked);
        klickeZelle(e, iBagger, ISP_AKTIV);
        if (e->model->item(iBagger, ISP_AKTIV)->checkState() != Qt::Checked)
            QTest::keyClick(e->tv, Qt::Key_Space);   /* the box beside the click point */
        EXPECT_EQ(e->model->item(iBagger, ISP_AKTIV)->checkState(), Qt::Checked);
        tippe(e, iBagger, 2, QStringLiteral("1,5"));
        bild(d, "3_editor");
        QTest::mouseClick(d->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(l->model->item(k, ISP_FAKTOREN)->text(), QString::fromUtf8("G + W + 1,5\u00B7S2"));
        bild(w, "4_lastkombinationen");

        reiter(w->tabWidget, w->tab_allgemein);
        bild(w, "0_allgemein");

        werkzeug(w, w->actionDaten_sichern);
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
        werkzeug(w, w->actionEnde);
    });
    EXPECT_EQ(rc, 1);

    const std::string eingabe = DateiLesen(stamm + "_03.inp");
    EXPECT_NE(eingabe.find(" 4.250000e+00 "), std::string::npos);
    EXPECT_NE(eingabe.find("Bagger"), std::string::npos);
    EXPECT_NE(eingabe.find("Bagger\x8Cim\x8C" "Einsatz"), std::string::npos);
    EXPECT_FALSE(DateiExistiert(stamm + "_03.bak"));
    const std::string liste = DateiLesen(stamm + "_03.oli");
    EXPECT_NE(liste.find("Bagger"), std::string::npos);
    EXPECT_NE(liste.find("Bagger im Einsatz"), std::string::npos);
    EXPECT_NE(liste.find("4.25"), std::string::npos);

    /* open it again: everything is there and nothing is unsaved */
    const int rc2 = starte([this](MainWindow *w) {
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
        EXPECT_EQ(zelleText(w->tabSchichten, 0, 1), QStringLiteral("4.25"));
        IQTabelle *s = w->tabStreifenlast;
        ASSERT_GE(s->anzahlZeilen(), 1);
        EXPECT_EQ(zelleText(s, s->anzahlZeilen() - 1, 0), QStringLiteral("Bagger"));
        IQTabelle *l = w->tabLastkombinationen;
        EXPECT_EQ(l->model->item(l->anzahlZeilen() - 1, ISP_FAKTOREN)->text(),
                  QString::fromUtf8("G + W + 1,5\u00B7S2"));
        reiter(w->tabWidget, w->tab_lastkollektive);
        bild(w, "5_wieder_geoeffnet");
        werkzeug(w, w->actionEnde);
    });
    EXPECT_EQ(rc2, 1);
}

/* Tabs until the focus is on the widget (at most a page's worth of stops). */
static bool tabBis(QWidget *ziel, const std::function<void(QWidget *)> &unterwegs = nullptr)
{
    for (int i = 0; i < 80; i++) {
        QWidget *f = QApplication::focusWidget();
        if (f == ziel)
            return true;
        if (unterwegs && f)
            unterwegs(f);
        if (QApplication::focusWidget() == ziel)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == ziel;
}

/* The whole session without the mouse: from the page tabs to the wall
** height, a new value, a layer added and removed by keys, saved with
** Ctrl+S and ended with Ctrl+F4. */
TEST_F(NeuerBenutzer, KeyboardOnlySession)
{
    double hoeheVorher = 0.0;
    const int rc = starte([&](MainWindow *w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTabBar *reiter = w->tabWidget->tabBar();
        reiter->setFocus(Qt::TabFocusReason);
        /* 1. the System page by the arrow key, then Tab: the wall height */
        QTest::keyClick(reiter, Qt::Key_Right);
        ASSERT_EQ(w->tabWidget->currentWidget(), w->tab_system);
        QTest::keyClick(reiter, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w->dsb_hoehe);
        bild(w, "k1_wandhoehe");

        /* 2. a new height typed over the old one */
        hoeheVorher = w->dsb_hoehe->value();
        QTest::keyClick(w->dsb_hoehe, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5") + QLocale().decimalPoint() + QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(w->dsb_hoehe->value(), 5.5);
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
        bild(w, "k2_neue_hoehe");

        /* 3. on to the layer table; its sub-tab is chosen by Home */
        IQTabelle *t = w->tabSchichten;
        ASSERT_TRUE(tabBis(t->tv, [w](QWidget *f) {
            if (f == w->tab_system_tab->tabBar() && w->tab_system_tab->currentWidget() != w->tab_system_tab_schichten)
                QTest::keyClick(f, Qt::Key_Home);
        }));
        const int n = t->anzahlZeilen();
        QTest::keyClick(t->tv, Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(t->anzahlZeilen(), n + 1);
        EXPECT_EQ(t->tv->currentIndex().row(), n);
        bild(w, "k3_schicht_neu");
        QTest::keyClick(t->tv, Qt::Key_Delete);
        ASSERT_EQ(t->anzahlZeilen(), n);
        bild(w, "k4_schicht_entfernt");

        /* 4. saved and ended by keys */
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
        bild(w, "k5_gesichert");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    });
    EXPECT_EQ(rc, 1);
    EXPECT_NE(hoeheVorher, 5.5);
    const std::string eingabe = DateiLesen(stamm + "_03.inp");
    EXPECT_NE(eingabe.find(" 5.500000e+00 "), std::string::npos);
    EXPECT_FALSE(DateiExistiert(stamm + "_03.bak"));
}

} // namespace
