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
#include <sys/stat.h>
#include <unistd.h>

/* ==================== The texts ==================== */

/* What stands at the name zName, as a noun with its article ("ein
** Ordner"); empty for a regular file or where nothing is known. *puid gets
** its owner, (uid_t)-1 where nothing stands. */
static QString wasDaSteht(const char *zName, uid_t *puid)
{
    struct stat st;
    *puid = (uid_t)-1;
    if (!DateiNameAnsehen(zName, &st))
        return QString();
    *puid = st.st_uid;
    switch (st.st_mode & S_IFMT) {
    case S_IFDIR: return QStringLiteral("ein Ordner");
    case S_IFIFO: return QStringLiteral("eine benannte Pipe");
    case S_IFSOCK: return QStringLiteral("ein Socket");
    case S_IFCHR:
    case S_IFBLK: return QStringLiteral("ein Ger\u00E4t");
    case S_IFLNK: return QStringLiteral("ein symbolischer Link");
    default: return QString();
    }
}

/* The reason why what stands in the backup's place cannot be read: the
** door's reason, and for something that is no regular file what it is. */
static QString unlesbarGrund(const IBAK_GRUND &grund)
{
    QString text = VaroDateiGrund(grund.nFehler, &grund.umfang);
    uid_t uid;
    const QString art = wasDaSteht(BACKUP_DAT, &uid);
    if (grund.nFehler == EINVAL && !art.isEmpty())
        text += QStringLiteral(", sondern ") + art;
    return text;
}

/* What stands in the backup's place that cannot be read, and that it is
** left as it is: the backup's name between two of trenner, and the last
** sentence after vorweg. */
static QString unlesbarText(const IBAK_GRUND &grund, const QString &trenner, const QString &vorweg)
{
    return QStringLiteral("An der Stelle der tempor\u00E4ren Sicherung") + trenner + VaroDateiName(BACKUP_DAT)
           + trenner + QStringLiteral("steht etwas, das nicht gelesen werden kann:") + trenner
           + unlesbarGrund(grund) + vorweg
           + QStringLiteral("bleibt unver\u00E4ndert; dieses Fenster legt keine tempor\u00E4re Sicherung an, "
                            "solange es dort steht.");
}

/* " (sie gehoert dem Benutzer <name>)" for a file of another user. */
static QString fremderEigner(uid_t uid)
{
    if (uid == (uid_t)-1 || uid == geteuid())
        return QString();
    return QStringLiteral(" (sie geh\u00F6rt dem Benutzer \u201E") + VaroBenutzerName(uid)
           + QStringLiteral("\u201C)");
}

/* What stands at the lock file and why it takes no lock, where none is
** held: the sentence of the start's notice. */
static QString sperreText(const IBAK_SPERRE &sperre)
{
    const QString name = VaroDateiName(SPERR_DAT);
    const QString grund = VaroDateiGrund(sperre.nFehler);
    QString text;
    if (sperre.bKeineSperren) {
        text = QStringLiteral("Das Dateisystem der Sperrdatei ") + name + QStringLiteral(" vergibt keine Sperren: ")
               + grund;
    } else {
        uid_t uid;
        const QString art = wasDaSteht(SPERR_DAT, &uid);
        if (uid == (uid_t)-1)
            text = QStringLiteral("Die Sperrdatei ") + name + QStringLiteral(" kann nicht angelegt werden: ") + grund;
        else
            text = QStringLiteral("An der Stelle der Sperrdatei ") + name + QStringLiteral(" steht ")
                   + (art.isEmpty() ? QStringLiteral("eine Datei") : art)
                   + (uid != geteuid() ? QStringLiteral(" des Benutzers \u201E") + VaroBenutzerName(uid)
                                             + QStringLiteral("\u201C")
                                       : QString())
                   + QStringLiteral("; dort kann keine Sperre gesetzt werden: ") + grund;
    }
    return text + QStringLiteral(". Andere Fenster dieser Position kann dieses Fenster deshalb nicht erkennen; es "
                                 "schreibt, ersetzt und entfernt nur seine eigene tempor\u00E4re Sicherung.");
}

QString sicherungGrundText(SicherungAnlass anlass)
{
    IBAK_GRUND grund;
    IBAK_GrundLesen(&grund);
    IBAK_SPERRE sperre;
    IBAK_SperreGrund(&sperre);
    const QString name = VaroDateiName(BACKUP_DAT);

    switch (anlass) {
    case SICHERUNG_SPERRE:
        return sperre.bOhne ? sperreText(sperre) : QString();
    case SICHERUNG_START_FRAGE:
        /* Where a lock is held, no live window keeps the backup: it is a
        ** left-over. Without one nothing tells. */
        if (sperre.bOhne)
            return QStringLiteral("Sie kann auch zu einem anderen, noch offenen Fenster dieser Position geh\u00F6ren, "
                                  "das sich wegen der Sperrdatei ")
                   + VaroDateiName(SPERR_DAT) + QStringLiteral(" nicht erkennen l\u00E4\u00DFt.");
        return QStringLiteral("Dies l\u00E4\u00DFt auf einen irregul\u00E4ren Abbruch der letzten Bearbeitung "
                              "schlie\u00DFen.");
    case SICHERUNG_START:
        return unlesbarText(grund, QStringLiteral("\n"), QStringLiteral(".\n\nEs wird nicht angeboten und "));
    case SICHERUNG_SPEICHERN:
        switch (grund.nGrund) {
        case IBAK_GRUND_KEINER:
            if (IBAK_BackupExistiert())
                return QStringLiteral("Die Daten sind nicht gesichert; die tempor\u00E4re Sicherung bleibt erhalten.");
            break;
        case IBAK_GRUND_ANDERES_FENSTER:
            return QStringLiteral("Die Daten sind nicht gesichert. Dieses Fenster legt keine tempor\u00E4re "
                                  "Sicherung an, solange ein anderes Fenster der Position sie h\u00E4lt; "
                                  "jene Sicherung enth\u00E4lt nur die Daten des anderen Fensters.");
        case IBAK_GRUND_UEBRIG:
            return QStringLiteral("Die Daten sind nicht gesichert; die tempor\u00E4re Sicherung enth\u00E4lt "
                                  "noch die Daten einer nicht regul\u00E4r beendeten Bearbeitung.");
        case IBAK_GRUND_UNLESBAR:
            return QStringLiteral("Die Daten sind nicht gesichert. Dieses Fenster legt keine tempor\u00E4re "
                                  "Sicherung an, solange an ihrer Stelle\n")
                   + name + QStringLiteral("\netwas steht, das nicht gelesen werden kann: ") + unlesbarGrund(grund)
                   + QStringLiteral(".");
        case IBAK_GRUND_FREMD:
            return QStringLiteral("Die Daten sind nicht gesichert. Dieses Fenster legt keine tempor\u00E4re "
                                  "Sicherung an, solange an ihrer Stelle\n")
                   + name + QStringLiteral("\neine Datei steht, die es nicht geschrieben hat")
                   + fremderEigner(grund.uidEigner)
                   + (sperre.bOhne ? QStringLiteral("; sie kann einem anderen offenen Fenster dieser Position "
                                                    "geh\u00F6ren.")
                                   : QStringLiteral("."));
        case IBAK_GRUND_SCHREIBFEHLER:
            if (grund.bUebrig)
                return QStringLiteral("Die Daten sind nicht gesichert; auch eine tempor\u00E4re Sicherung konnte "
                                      "nicht angelegt werden. Die einer nicht regul\u00E4r beendeten Bearbeitung "
                                      "bleibt, wie sie ist.");
            break;
        default:
            break;
        }
        return QStringLiteral("Die Daten sind nicht gesichert; auch eine tempor\u00E4re Sicherung konnte nicht "
                              "angelegt werden.");
    case SICHERUNG_UEBERNAHME:
        if (grund.nGrund == IBAK_GRUND_KEINER)
            return QStringLiteral("Das andere Fenster der Position h\u00E4lt die tempor\u00E4re Sicherung nicht "
                                  "mehr; dieses Fenster legt sie nun an.");
        if (grund.nGrund == IBAK_GRUND_UEBRIG)
            return QStringLiteral("Die tempor\u00E4re Sicherung des abgebrochenen Fensters bleibt f\u00FCr das "
                                  "n\u00E4chste \u00D6ffnen der Position erhalten; dieses Fenster legt deshalb keine "
                                  "an.");
        if (grund.nGrund == IBAK_GRUND_UNLESBAR)
            return QStringLiteral("Das andere Fenster der Position h\u00E4lt die tempor\u00E4re Sicherung nicht "
                                  "mehr. An ihrer Stelle steht ")
                   + name + QStringLiteral(", das nicht gelesen werden kann: ") + unlesbarGrund(grund)
                   + QStringLiteral(". Es bleibt unver\u00E4ndert; dieses Fenster legt deshalb keine tempor\u00E4re "
                                    "Sicherung an, solange es dort steht.");
        break;
    case SICHERUNG_GELADEN:
        if (grund.nGrund == IBAK_GRUND_KEINER)
            return QStringLiteral("Die tempor\u00E4re Sicherung des abgebrochenen Fensters ist geladen; dieses "
                                  "Fenster legt sie nun an.");
        break;
    case SICHERUNG_AENDERUNG:
        break;
    }

    /* The status bar after a write. */
    switch (grund.nGrund) {
    case IBAK_GRUND_KEINER:
        if (grund.bErsetzt)
            return QStringLiteral("Die tempor\u00E4re Sicherung der abgebrochenen Bearbeitung ist jetzt "
                                  "durch die aktuelle Eingabe ersetzt.");
        return QString();
    case IBAK_GRUND_UNLESBAR:
        return unlesbarText(grund, QStringLiteral(" "), QStringLiteral(". Es "));
    case IBAK_GRUND_FREMD:
        return QStringLiteral("An der Stelle der tempor\u00E4ren Sicherung ") + name
               + QStringLiteral(" steht eine Datei, die dieses Fenster nicht geschrieben hat")
               + fremderEigner(grund.uidEigner)
               + (sperre.bOhne ? QStringLiteral("; sie kann einem anderen offenen Fenster dieser Position "
                                                "geh\u00F6ren")
                               : QString())
               + QStringLiteral(". Sie bleibt unver\u00E4ndert; dieses Fenster legt keine tempor\u00E4re "
                                "Sicherung an, solange sie dort steht.");
    case IBAK_GRUND_SCHREIBFEHLER: {
        QString text = QStringLiteral("Die tempor\u00E4re Sicherung ") + name
                       + QStringLiteral(" kann nicht geschrieben werden");
        if (grund.nFehler != 0)
            text += QStringLiteral(": ") + VaroDateiGrund(grund.nFehler);
        return text + (grund.bUebrig ? QStringLiteral(". Sie bleibt, wie sie ist, und dieses Fenster legt keine "
                                                      "tempor\u00E4re Sicherung an.")
                                     : QStringLiteral(". Dieses Fenster legt keine tempor\u00E4re Sicherung an."));
    }
    default:
        /* Off, closed, another window's, or a left-over kept: told where
        ** it began. */
        return QString();
    }
}

/* ==================== A left-over kept ==================== */

void MainWindow::alteSicherungBehalten()
{
    m_bAlteSicherung = true;
    m_bStartDatenGemerkt = false;
}

void MainWindow::sicherungGrundGemeldet()
{
    IBAK_GRUND grund;
    IBAK_GrundLesen(&grund);
    m_nGemeldetGrund = grund.nGrund;
    m_nGemeldetFehler = grund.nFehler;
    m_bGemeldetUebrig = grund.bUebrig != 0;
}

void MainWindow::sperreMelden()
{
    const QString text = sicherungGrundText(SICHERUNG_SPERRE);
    if (!text.isEmpty())
        statusHinweisDazu(text);
}

void MainWindow::alteSicherungPruefen()
{
    /* Opening changes nothing: the first pass notes what the window shows. */
    const QByteArray daten = datenImSpeicher();
    if (!m_bStartDatenGemerkt) {
        m_startDaten = daten;
        m_bStartDatenGemerkt = true;
        return;
    }
    if (daten == m_startDaten)
        return;
    m_bAlteSicherung = false;
    /* Where no lock is held, nothing is let go: the file may be the live
    ** backup of a window that cannot be seen, so the "nein" of the start
    ** keeps it for good there, and the first change replaces it only where
    ** the lock tells that no window keeps it. */
    if (IBAK_UebrigErsetzen())
        m_bErsetztMelden = true;
}

void MainWindow::sicherungGrundMelden(SicherungAnlass anlass)
{
    IBAK_GRUND grund;
    IBAK_GrundLesen(&grund);
    const bool bNeu = grund.nGrund != m_nGemeldetGrund || grund.nFehler != m_nGemeldetFehler
                      || (grund.bUebrig != 0) != m_bGemeldetUebrig;
    /* A left-over is told replaced once, where its being let go or its
    ** failed replacement was told. */
    const bool bErsetzt = grund.nGrund == IBAK_GRUND_KEINER && grund.bErsetzt && m_bErsetztMelden;
    if (grund.nGrund == IBAK_GRUND_SCHREIBFEHLER && grund.bUebrig)
        m_bErsetztMelden = true;
    if (bErsetzt)
        m_bErsetztMelden = false;
    sicherungGrundGemeldet();
    /* The takeover and the answer to its question are told as they come. */
    if (anlass == SICHERUNG_AENDERUNG && !bNeu && !bErsetzt)
        return;
    QString text = sicherungGrundText(anlass);
    if (anlass == SICHERUNG_AENDERUNG && grund.nGrund == IBAK_GRUND_KEINER && !bErsetzt)
        text.clear();
    if (!text.isEmpty())
        statusHinweisDazu(text);
}

void MainWindow::sicherungSchreiben(SicherungAnlass anlass)
{
    (void)IBAK_Schreib();
    sicherungGrundMelden(anlass);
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
    IBAK_GRUND grund;
    IBAK_GrundLesen(&grund);
    if (grund.nGrund == IBAK_GRUND_UEBRIG) {
        if (!sicherungEntbehrlich()) {
            /* The other window was killed with input in its backup that is
            ** neither saved nor shown here: the library keeps it until the
            ** user has said whether it is loaded or kept. The question
            ** comes from the event loop, once no box or dialog is open. */
            m_bUebernahmeFrage = true;
            sicherungGrundGemeldet();
            m_uebernahmeTakt.start();
            /* A queued call, not a timer: it reaches the window also from a
            ** loop nested in a timer's slot. */
            QMetaObject::invokeMethod(this, [this]() { uebernahmeTakt(); }, Qt::QueuedConnection);
            return;
        }
        /* It holds what the input file or the window holds: nothing is
        ** lost by replacing it. */
        (void)IBAK_UebrigErsetzen();
    }
    /* What stands there that cannot be read is named, and left as it is. */
    sicherungSchreiben(SICHERUNG_UEBERNAHME);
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
    IBAK_GRUND grund;
    IBAK_GrundLesen(&grund);
    QString text = QStringLiteral("Ein anderes Fenster dieser Position wurde nicht regul\u00E4r beendet. Seine "
                                  "tempor\u00E4re Sicherung\n")
                   + VaroDateiName(BACKUP_DAT)
                   + QStringLiteral("\nenth\u00E4lt Daten, die weder gespeichert sind noch in diesem Fenster "
                                    "stehen.");
    if (grund.uidEigner != (uid_t)-1 && grund.uidEigner != geteuid())
        text += QStringLiteral("\n\nDie Sicherung geh\u00F6rt dem Benutzer \u201E") + VaroBenutzerName(grund.uidEigner)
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
        /* The loaded data are the window's now, and so is the backup once
        ** they are written in its place. */
        (void)IBAK_UebrigErsetzen();
        sicherungSchreiben(SICHERUNG_GELADEN);
        setTabellenzeilenZaehler();
        return;
    }
    sicherungGrundMelden(SICHERUNG_UEBERNAHME);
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
    /* Compared as the change test compares: the same input with other
    ** line ends holds nothing that would be lost. */
    const EingabeStand eingabe = eingabeStandLesen();
    const QByteArray daten = datenImSpeicher();
    return (eingabe.art == EingabeStand::GELESEN
            && IBAK_TextVergleich(eingabe.inhalt.constData(), (size_t)eingabe.inhalt.size(), sicherung.constData(),
                                  (size_t)sicherung.size())
                   == 0)
           || IBAK_TextVergleich(daten.constData(), (size_t)daten.size(), sicherung.constData(),
                                 (size_t)sicherung.size())
                  == 0;
}

bool MainWindow::sicherungHaeltEingabe() const
{
    /* The backup is written at every change: where the window keeps it,
    ** its last write succeeded. */
    IBAK_GRUND grund;
    IBAK_GrundLesen(&grund);
    return grund.nGrund == IBAK_GRUND_KEINER && IBAK_BackupExistiert();
}
