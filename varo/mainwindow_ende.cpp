/* mainwindow_ende.cpp -- change detection, saving, the ways to end the
** program, and the requests to compute, show and print the print list.
**
** The window keeps no flag of its own for changed input: the save action is
** enabled exactly while the input written now differs from the input file.
*/
#include "mainwindow.h"
#include "busy_window.h"
#include "exitdialog.h"
#include "ibak.h"
#include "iqcss.h"
#include "iqmsg.h"
#include "iqtabelle.h"
#include "iqtablast.h"
#include "projekt.h"
#include "varo_app_global.h"
#include "varo_data.h"
#include "varo_ui_global.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QSignalBlocker>
#include <cstdio>

/* ==================== Internals ==================== */

/* Sets the tab text of page to the title, followed by " (count)" when the
** count is above 0. */
static void _setTabZeilenzaehler(const QString &titel, int anzahl, QTabWidget *tabWidget, QWidget *page)
{
    const int i = tabWidget->indexOf(page);
    if (i < 0)
        return;
    tabWidget->setTabText(i, anzahl > 0 ? titel + QStringLiteral(" (") + QString::number(anzahl)
                                              + QStringLiteral(")")
                                        : titel);
}

/* ==================== Calculation ==================== */

int _calc()
{
    const int rc = VAROUI_CALC ? VAROUI_CALC(OLI_FILE, &VRD) : 1;
    if (rc > 0) {
        /* The run's own messages name the error. */
        IQMsg box;
        box.Msg("Fehler bei der Berechnung", "Es ist folgender Fehler aufgetreten ...", false, IQMsg::MSG_FEHLER);
    }
    return rc;
}

void MainWindow::Quick_Oli(bool drucken)
{
    if (_calc() != 0)
        return;
    BUSY_WINDOW *pBusy = new BUSY_WINDOW();
    pBusy->showBusyWindow(drucken ? QStringLiteral(":/busy/busy_oli_print191x91.png")
                                  : QStringLiteral(":/busy/busy_oli_view191x91.png"));
    /* One round of events, so that the picture is painted before the host
    ** call blocks the thread. */
    QCoreApplication::processEvents();
    VAROUI_OLI_FKT fkt = drucken ? VAROUI_OLI_PRINT : VAROUI_OLI_VIEW;
    if (fkt)
        (void)fkt(ProjectName(), OLI_FILE, 0, 0x2000);
    pBusy->hide();
    delete pBusy;
}

void MainWindow::Quick_OliView()
{
    Quick_Oli(false);
}

void MainWindow::Quick_OliPrint()
{
    Quick_Oli(true);
}

/* ==================== Change detection ==================== */

bool MainWindow::ungesichert() const
{
    return actionDaten_sichern->isEnabled();
}

void MainWindow::Toolbar_ButtonAktivitat()
{
    /* Both files are written through the backup writer, which copies the
    ** widgets into VRD first: afterwards VRD equals the widgets. */
    const int bGeaendert = IBAK_cmpAktuell(INPUT_FILE);
    (void)IBAK_Schreib();
    {
        const QSignalBlocker sperre(actionDaten_sichern);
        actionDaten_sichern->setEnabled(bGeaendert != 0);
    }
    updateAllWidgets(font());
    if (css)
        setStyleSheet(css->styleSheet());
}

void MainWindow::setTabellenzeilenZaehler()
{
    struct Reiter {
        QTabWidget *tw;
        QWidget *seite;
        const char *titel;   /* Latin-1 */
        IQTabelle *tab;
    };
    const Reiter REITER[] = {
        {tab_system_tab, tab_system_tab_schichten, "Bodenschichten", tabSchichten},
        {tab_system_tab, tab_system_tab_boeschung, "B\xF6schung", tabBoeschung},
        {tab_belastung_tab, tab_belastung_tab_flaechenlast, "Fl\xE4" "chenlasten", tabFlaechenlast},
        {tab_belastung_tab, tab_belastung_tab_streifenlast, "Streifenlasten", tabStreifenlast},
        {tab_belastung_tab, tab_belastung_tab_blocklast, "Blocklasten", tabBlocklast},
        {tab_belastung_tab, tab_belastung_tab_linienlast, "Linienlasten", tabLinienlast},
    };
    for (const Reiter &r : REITER) {
        /* The page in front shows its table itself: no count in its title. */
        const int n = r.tw->currentWidget() == r.seite ? 0 : r.tab->anzahlZeilen();
        _setTabZeilenzaehler(QString::fromLatin1(r.titel), n, r.tw, r.seite);
    }
    Toolbar_ButtonAktivitat();
}

void MainWindow::lastkombinationenGeaendert()
{
    refreshLkFaktorenAll();
    Toolbar_ButtonAktivitat();
}

/* ==================== Saving ==================== */

int MainWindow::eingabeSchreiben()
{
    const int rc = QDATA.write_data(INPUT_FILE);
    if (rc != 0) {
        /* The stored input is untouched and the temporary backup stays, so
        ** nothing is lost; the user must know that nothing was saved. */
        IQMsg box;
        box.SetTitel("Fehler beim Speichern");
        box.AddText(QStringLiteral("Die Eingabedatei\n") + QDir::toNativeSeparators(QString::fromLocal8Bit(INPUT_FILE))
                    + QStringLiteral("\nkonnte nicht geschrieben werden.\n\n"
                                     "Die Daten sind nicht gesichert; die tempor\u00E4re Sicherung bleibt erhalten."));
        box.SetSymbol(IQMsg::MSG_FEHLER);
        (void)box.Msg();
    }
    return rc;
}

int MainWindow::speichern()
{
    saveSettings();
    saveSettings_fonts_colors();
    const int rc = eingabeSchreiben();
    if (rc == 0)
        actionDaten_sichern->setEnabled(false);
    return rc;
}

/* ==================== Program end ==================== */

void MainWindow::Progammende(bool mitSpeichern)
{
    if (mitSpeichern) {
        saveSettings();
        saveSettings_fonts_colors();
        if (eingabeSchreiben() == 0) {
            actionDaten_sichern->setEnabled(false);
            (void)_calc();
            (void)IBAK_LoescheBackup();
        } else {
            /* Not saved: the backups stay for the next start. */
            (void)_calc();
        }
    } else {
        if (ungesichert())
            (void)std::remove(OLI_FILE);
        (void)_calc();
        (void)IBAK_LoescheBackup();
    }
    QCoreApplication::quit();
}

void MainWindow::Progammende_mit_Speichern()
{
    Progammende(true);
}

void MainWindow::Progammende_ohne_Speichern()
{
    saveSettings();
    Progammende(false);
}

void MainWindow::Call_ExitDialog()
{
    if (ungesichert())
        exitDialog->starten();
    else
        Progammende_ohne_Speichern();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (ungesichert()) {
        IQMsg frage;
        frage.AddText(QStringLiteral("Programm beenden\nohne vorherhige\nDatensicherung ?"));
        frage.SetSymbol(IQMsg::MSG_WARNUNG);
        if (!frage.Frage()) {
            event->ignore();
            return;
        }
    }
    saveSettings();
    if (ungesichert())
        (void)std::remove(OLI_FILE);
    (void)_calc();
    (void)IBAK_LoescheBackup();
    QCoreApplication::quit();
    event->accept();
}
