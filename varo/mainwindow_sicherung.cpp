/* mainwindow_sicherung.cpp -- the window's temporary backup: taking it over
** from another window of the position, the question about a left-over that
** a window killed before left there, loading it, and writing the backup at
** each change.
**
** Exactly one window of a position keeps the backup at a time (ibak.h).
*/
#include "mainwindow.h"
#include "datei.h"
#include "datei_ersetzen.h"
#include "datei_lesen.h"
#include "ibak.h"
#include "iqmsg.h"
#include "iqtabelle.h"
#include "iqtablast.h"
#include "varo_app_global.h"
#include "varo_data.h"
#include "varo_dateigrund.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_einstellungen.h"
#include "varo_start.h"
#include "varo_ui_global.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

/* ==================== A left-over kept ==================== */

void MainWindow::alteSicherungBehalten()
{
    m_bAlteSicherung = true;
    m_bStartDatenGemerkt = false;
    IBAK_BackupSchonen(1);
}

void MainWindow::sicherungUnlesbarLassen()
{
    m_bSicherungGeschont = true;
    IBAK_BackupSchonen(1);
}

bool MainWindow::alteSicherungPruefen()
{
    /* Opening changes nothing: the first pass notes what the window shows. */
    const QByteArray daten = datenImSpeicher();
    if (!m_bStartDatenGemerkt) {
        m_startDaten = daten;
        m_bStartDatenGemerkt = true;
        return false;
    }
    if (daten == m_startDaten)
        return false;
    m_bAlteSicherung = false;
    IBAK_BackupSchonen(0);
    return true;
}

void MainWindow::sicherungSchreiben(bool bAltFrei)
{
    errno = 0;
    const int rc = IBAK_Schreib();
    const int nFehler = errno;
    m_bSicherungAktuell = rc == 0;
    if (rc == 0) {
        m_bSchreibfehlerGemeldet = false;
        if (bAltFrei)
            statusHinweisDazu(QStringLiteral("Die tempor\u00E4re Sicherung der abgebrochenen Bearbeitung ist jetzt "
                                             "durch die aktuelle Eingabe ersetzt."));
        return;
    }
    /* Only a backup that is this window's to write tells its failure: one
    ** left alone or kept by another window is said so where that began. */
    const bool bEigene = IBAK_ON && !IBAK_SCHONEN && !IBAK_Wartet() && BACKUP_DAT[0] != '\0';
    if (!bEigene || m_bSchreibfehlerGemeldet)
        return;
    m_bSchreibfehlerGemeldet = true;
    QString text = QStringLiteral("Die tempor\u00E4re Sicherung ") + VaroDateiName(BACKUP_DAT)
                   + QStringLiteral(" kann nicht geschrieben werden");
    if (nFehler != 0)
        text += QStringLiteral(": ") + VaroDateiGrund(nFehler);
    text += bAltFrei ? QStringLiteral(". Sie bleibt, wie sie ist, und dieses Fenster legt keine tempor\u00E4re "
                                      "Sicherung an.")
                     : QStringLiteral(". Dieses Fenster legt keine tempor\u00E4re Sicherung an.");
    statusHinweisDazu(text);
}

void MainWindow::sicherungUebernehmen()
{
    if (!IBAK_Uebernehmen()) {
        /* Waiting ends with the takeover or the window's end; a question
        ** still to be asked keeps the clock going too. */
        const bool bWarten = IBAK_Wartet() || m_bUebernahmeFrage;
        if (bWarten && !m_uebernahmeTakt.isActive())
            m_uebernahmeTakt.start();
        else if (!bWarten)
            m_uebernahmeTakt.stop();
        return;
    }
    m_uebernahmeTakt.stop();
    IBAK_PLATZ platz;
    IBAK_BackupAnsehen(&platz);
    if (platz.nArt == IBAK_PLATZ_UNLESBAR) {
        /* What stands there is not known to be a backup nor what it holds:
        ** it is neither offered nor replaced, and this window keeps none. */
        IBAK_BackupSchonen(1);
        m_bSicherungGeschont = true;
        m_bSicherungAktuell = false;
        statusHinweisDazu(QStringLiteral("Das andere Fenster der Position h\u00E4lt die tempor\u00E4re Sicherung "
                                         "nicht mehr. An ihrer Stelle steht ")
                          + VaroDateiName(BACKUP_DAT)
                          + QStringLiteral(", das nicht gelesen werden kann: ")
                          + VaroDateiGrund(platz.nFehler, &platz.umfang)
                          + QStringLiteral(". Es bleibt unver\u00E4ndert; dieses Fenster legt deshalb keine "
                                           "tempor\u00E4re Sicherung an."));
        return;
    }
    if (platz.nArt == IBAK_PLATZ_LESBAR && !sicherungEntbehrlich()) {
        /* The other window was killed with input in its backup that is
        ** neither saved nor shown here: nothing touches it until the user
        ** has said whether it is loaded or kept. The question comes from
        ** the event loop, once no box or dialog is open. */
        IBAK_BackupSchonen(1);
        m_bSicherungAktuell = false;
        m_bUebernahmeFrage = true;
        m_uidUebrig = platz.uidEigner;
        m_uebernahmeTakt.start();
        /* A queued call, not a timer: it reaches the window also from a
        ** loop nested in a timer's slot. */
        QMetaObject::invokeMethod(this, [this]() { uebernahmeTakt(); }, Qt::QueuedConnection);
        return;
    }
    statusHinweisDazu(QStringLiteral("Das andere Fenster der Position h\u00E4lt die tempor\u00E4re Sicherung nicht "
                                     "mehr; dieses Fenster legt sie nun an."));
    sicherungSchreiben(false);
}

void MainWindow::uebernahmeTakt()
{
    /* Inside a box or dialog the window waits: a takeover, its notice or
    ** its question would come between the user and that box. */
    if (QApplication::activeModalWidget() != nullptr)
        return;
    if (!m_bUebernahmeFrage) {
        sicherungUebernehmen();
        return;
    }
    /* Nor while a value is being typed: the box would take the next keys.
    ** The clock asks once the entry has ended. */
    QWidget *pFokus = QApplication::focusWidget();
    QLineEdit *pZeile = qobject_cast<QLineEdit *>(pFokus);
    if (pZeile == nullptr && qobject_cast<QAbstractSpinBox *>(pFokus) != nullptr)
        pZeile = pFokus->findChild<QLineEdit *>();
    if (pZeile != nullptr && pZeile->isModified() && window() == pZeile->window())
        return;
    uebernahmeFragen();
}

void MainWindow::uebernahmeFragen()
{
    if (!m_bUebernahmeFrage || QApplication::activeModalWidget() != nullptr)
        return;
    m_bUebernahmeFrage = false;
    /* A window that has ended (the position closed, the application
    ** quitting) asks nothing: the left-over stays for the next start. */
    if (!IBAK_Haelt()) {
        m_uebernahmeTakt.stop();
        return;
    }
    m_uebernahmeTakt.stop();
    /* A value being typed is taken over first: the question must know
    ** whether this window holds unsaved input that loading replaces. */
    offeneEditorenUebernehmen();
    QString text = QStringLiteral("Ein anderes Fenster dieser Position wurde nicht regul\u00E4r beendet. Seine "
                                  "tempor\u00E4re Sicherung\n")
                   + VaroDateiName(BACKUP_DAT)
                   + QStringLiteral("\nenth\u00E4lt Daten, die weder gespeichert sind noch in diesem Fenster "
                                    "stehen.");
    if (m_uidUebrig != (uid_t)-1 && m_uidUebrig != geteuid())
        text += QStringLiteral("\n\nDie Sicherung geh\u00F6rt dem Benutzer \u201E") + VaroBenutzerName(m_uidUebrig)
                + QStringLiteral("\u201C.");
    if (ungesichert())
        text += QStringLiteral("\n\nLaden ersetzt die ungespeicherten \u00C4nderungen dieses Fensters.");
    text += QStringLiteral("\n\nSoll die tempor\u00E4re Sicherung in dieses Fenster geladen werden ?\n\n"
                           "\u201Enein\u201C beh\u00E4lt sie unver\u00E4ndert f\u00FCr das n\u00E4chste \u00D6ffnen der "
                           "Position; dieses Fenster legt bis dahin keine tempor\u00E4re Sicherung an.");
    IQMsg frage;
    frage.SetTitel("Tempor\xE4re Sicherung");
    frage.SetSymbol(IQMsg::MSG_WARNUNG);
    frage.AddText(text);
    /* "ja" replaces the window's input: Return, Escape and closing the box
    ** keep the left-over. */
    frage.SetFrageStandardNein(true);
    if (frage.Frage() && sicherungLaden()) {
        /* The loaded data are the window's now, and so is the backup. */
        IBAK_BackupSchonen(0);
        statusHinweis(QStringLiteral("Die tempor\u00E4re Sicherung des abgebrochenen Fensters ist geladen; dieses "
                                     "Fenster legt sie nun an."));
        setTabellenzeilenZaehler();
        return;
    }
    m_bSicherungGeschont = true;
    statusHinweis(QStringLiteral("Die tempor\u00E4re Sicherung des abgebrochenen Fensters bleibt f\u00FCr das "
                                 "n\u00E4chste \u00D6ffnen der Position erhalten; dieses Fenster legt deshalb keine "
                                 "an."));
}

bool MainWindow::sicherungLaden()
{
    /* Read as the start's "ja" reads it; the window's own data come back
    ** where it fails. The writer copies the widgets into VRD first. */
    (void)datenImSpeicher();
    VARO fenster;
    _Init_VARO(&fenster);
    Copy_VARO(&fenster, &VRD);
    const VaroTestWerte testWerte;
    if (VaroSicherungLaden("Das Fenster beh\xE4lt seine Daten; die Sicherung bleibt unver\xE4ndert f\xFCr das "
                           "n\xE4" "chste \xD6" "ffnen der Position.")
        != 0) {
        /* The reader may have set the test values of a file it then gave
        ** up on: the window's stay. */
        Copy_VARO(&VRD, &fenster);
        Destroy_VARO(&fenster);
        testWerte.zurueck();
        return false;
    }
    Destroy_VARO(&fenster);
    /* The rows go and come without the change detection and without the
    ** rules setting values; the rules' state then follows the loaded input,
    ** as connecting applies it at the start. */
    m_bLaedt = true;
    eingabeZeigen();
    m_bNurZustand = true;
    allgemeinAktivitaet();
    systemAktivitaet();
    m_bNurZustand = false;
    m_bLaedt = false;
    return true;
}

void MainWindow::eingabeZeigen()
{
    const bool bLaedt = m_bLaedt;
    m_bLaedt = true;
    /* Numbered from 0 again, as the tables of a new window are: the record
    ** numbers its load images and combinations so, and a combination finds
    ** its images by those numbers. */
    for (IQTabelle *t : {(IQTabelle *)tabLastkombinationen, (IQTabelle *)tabFlaechenlast,
                         (IQTabelle *)tabStreifenlast, (IQTabelle *)tabBlocklast, (IQTabelle *)tabLinienlast,
                         (IQTabelle *)tabSchichten, (IQTabelle *)tabBoeschung})
        t->neuBeginnen();
    m_lkVerluste.clear();
    QDATA.setQtData();
    m_bLaedt = bLaedt;
}

bool MainWindow::sicherungEntbehrlich()
{
    FILE *f = IBAK_oeffnen_zum_lesen();
    if (f == nullptr)
        return IBAK_BackupExistiert() == 0;
    QByteArray sicherung;
    const bool bGelesen = VaroStromLesen(f, DATEI_GRENZE_EINGABE, &sicherung);
    std::fclose(f);
    if (!bGelesen)
        return false;
    const EingabeStand eingabe = eingabeStandLesen();
    return (eingabe.art == EingabeStand::GELESEN && eingabe.inhalt == sicherung) || datenImSpeicher() == sicherung;
}

bool MainWindow::sicherungHaeltEingabe() const
{
    return m_bSicherungAktuell && IBAK_BackupExistiert();
}
