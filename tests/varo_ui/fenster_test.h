/* fenster_test.h -- a main window started the way window mode starts it:
** position files in the test's folder, backups registered, widgets filled
** from VRD and connected; the calculation and the host's viewer and printer
** replaced by counting stand-ins.
*/
#ifndef FENSTER_TEST_H
#define FENSTER_TEST_H

#include "varo_ui_test.h"
#include "busy_window.h"
#include "datei_strom.h"
#include "ibak.h"
#include "iqmsg.h"
#include "iqtabelle.h"
#include "iqtablast.h"
#include "projekt.h"
#include "varo_data.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varogrundeinstellungaktiv.h"
#include "varogrundeinstellungpassiv.h"

#include <QMessageBox>
#include <QStandardItem>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <string>

/* What the stand-ins saw; reset by each fixture. */
struct Aufrufe {
    int nRechnung = 0;       /* calculations */
    int rcRechnung = 0;      /* what they return */
    int nAnzeigen = 0;       /* viewer calls */
    int nDrucken = 0;        /* printer calls */
    bool bBusySichtbar = false;   /* a busy window was up during the last host call */
    std::string datei;       /* file of the last host call */
    std::string eingabeBeiRechnung;   /* the input file when the last calculation ran */
    double neigungBeiRechnung = -1.0;  /* wall inclination of the record it was given */
};

inline Aufrufe AUFRUFE;

inline bool busyFensterSichtbar()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<BUSY_WINDOW *>(w) && w->isVisible())
            return true;
    return false;
}

inline int zaehlendeRechnung(const char *, const VARO *v)
{
    AUFRUFE.nRechnung++;
    AUFRUFE.neigungBeiRechnung = v ? v->system.wandneigung : -1.0;
    AUFRUFE.eingabeBeiRechnung = DateiLesen(INPUT_FILE);
    return AUFRUFE.rcRechnung;
}

inline int zaehlendesAnzeigen(const char *, const char *file, int, int)
{
    AUFRUFE.nAnzeigen++;
    AUFRUFE.datei = file ? file : "";
    AUFRUFE.bBusySichtbar = busyFensterSichtbar();
    return 0;
}

inline int zaehlendesDrucken(const char *, const char *file, int, int)
{
    AUFRUFE.nDrucken++;
    AUFRUFE.datei = file ? file : "";
    AUFRUFE.bBusySichtbar = busyFensterSichtbar();
    return 0;
}

/* The backup writer of window mode: the widgets through the binding. */
inline int testSchreibBackup(FILE *f)
{
    return QDATA.write_data(f);
}

class FensterTest : public VaroUiTest
{
protected:
    void SetUp() override
    {
        VaroUiTest::SetUp();
        AUFRUFE = Aufrufe();
        VAROUI_CALC = zaehlendeRechnung;
        VAROUI_OLI_VIEW = zaehlendesAnzeigen;
        VAROUI_OLI_PRINT = zaehlendesDrucken;
        (void)VaroInitAll();
        SetProjectName(ordner.datei("wand").c_str());
        std::snprintf(PRESUFFIX, sizeof PRESUFFIX, "_03");
        std::snprintf(INPUT_FILE, sizeof INPUT_FILE, "%s", eingabe().c_str());
        std::snprintf(OLI_FILE, sizeof OLI_FILE, "%s", oli().c_str());
        IBAK_Init(testSchreibBackup, ordner.datei("wand").c_str(), "_03");
    }

    std::string eingabe() const { return ordner.datei("wand_03.inp"); }
    std::string oli() const { return ordner.datei("wand_03.oli"); }
    std::string backup() const { return ordner.datei("wand_03.bak"); }
    std::string vergleich() const { return ordner.datei("wand_03.cmp"); }

    /* VRD as it stands written into the input file, as a saved position. */
    void eingabeAusVRD()
    {
        FILE *f = std::fopen(INPUT_FILE, "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(VaroSchreibAll(f), 0);
        ASSERT_EQ(std::fclose(f), 0);
    }

    /* Builds, fills and connects the window as window mode does. */
    MainWindow *starteFenster()
    {
        MainWindow *w = baueFenster();
        QDATA.setQtData();
        w->setConnects();
        return w;
    }

    /* Runs f inside the event loop; returns 0 when the program asked the
    ** loop to quit, 99 when it did not within ten seconds (a loaded test
    ** machine with sanitizers can take more than one). */
    int laufeBisEnde(const std::function<void()> &f)
    {
        QTimer::singleShot(0, f);
        /* A timer of its own, gone with the loop: a late exit would end the
        ** next dialog's event loop at once. */
        QTimer frist;
        frist.setSingleShot(true);
        QObject::connect(&frist, &QTimer::timeout, []() { QCoreApplication::exit(99); });
        frist.start(10000);
        return QApplication::exec();
    }
};

/* A cell of a user column of a table. */
/* Shows w and makes it the active window, as a user's window is: keys and
** focus reach it. A fatal failure when it does not get there; callers wrap
** it in ASSERT_NO_FATAL_FAILURE. */
inline void aktivZeigen(QWidget *w)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

inline QStandardItem *zelle(IQTabelle *t, int row, int col)
{
    return t->model->item(row, t->indexSpalte0() + col);
}

inline void setzeZelle(IQTabelle *t, int row, int col, const QString &text)
{
    QStandardItem *p = zelle(t, row, col);
    ASSERT_NE(p, nullptr);
    p->setData(text, Qt::EditRole);
}

/* Answers every box: true presses the first (yes) button, false the last. */
inline void beantworte(QWidget *w, bool ja)
{
    QMessageBox *m = qobject_cast<QMessageBox *>(w);
    if (!m) {
        w->close();
        return;
    }
    const QList<QAbstractButton *> knoepfe = m->buttons();
    if (knoepfe.isEmpty()) {
        m->close();
        return;
    }
    QAbstractButton *b = nullptr;
    for (QAbstractButton *k : knoepfe) {
        const QMessageBox::ButtonRole r = m->buttonRole(k);
        if (ja ? (r == QMessageBox::YesRole || r == QMessageBox::AcceptRole)
               : (r == QMessageBox::NoRole || r == QMessageBox::RejectRole))
            b = k;
    }
    (b ? b : knoepfe.first())->click();
}

/* VRD as the input file holds it. */
inline std::string vrdText()
{
    FILE *f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(VaroSchreibAll(f), 0);
    std::string s = inhalt(f);
    std::fclose(f);
    return s;
}

#endif
