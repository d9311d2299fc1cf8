/* mainwindow_ende.cpp -- change detection, saving, the ways to end the
** program, and the requests to compute, show and print the print list.
**
** The window keeps no flag of its own for changed input: the save action is
** enabled exactly while the input written now differs from the input file.
** The temporary backup that each change writes is mainwindow_sicherung.cpp's.
*/
#include "mainwindow.h"
#include "busy_window.h"
#include "datei.h"
#include "datei_ersetzen.h"
#include "datei_lesen.h"
#include "exitdialog.h"
#include "ibak.h"
#include "iqcss.h"
#include "iqmsg.h"
#include "iqstring.h"
#include "iqtabelle.h"
#include "iqtablast.h"
#include "msgpuffer.h"
#include "projekt.h"
#include "txtpuf.h"
#include "rivivizave.h"
#include "varo_app_global.h"
#include "varo_data.h"
#include "varo_dateigrund.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_einstellungen.h"
#include "varo_reste.h"
#include "varo_ui_global.h"
#include "zezespinbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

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

/* The state of the file opened as f (NULL: it did not open, with nFehler
** and the sizes *pUmfang), its identity noted before a byte is read, so
** that a change while it is read shows at the next look. With pBekannt, an
** unchanged file is not read (see eingabeStandLesen). */
static EingabeStand eingabeStandAus(FILE *f, int nFehler, const DATEI_UMFANG *pUmfang,
                                    const EingabeStand *pBekannt)
{
    EingabeStand stand;
    if (f == nullptr) {
        /* Missing is only a name that is not there (nor a folder on its
        ** way); a link loop or a file that may not be read is there. */
        if (nFehler == ENOENT || nFehler == ENOTDIR)
            return stand;
        stand.art = EingabeStand::UNLESBAR;
        stand.nFehler = nFehler;
        if (pUmfang != nullptr)
            stand.umfang = *pUmfang;
        return stand;
    }
    DATEI_KENNUNG kennung;
    const bool bKennung = DateiKennungLesen(fileno(f), &kennung) == 0;
    if (bKennung && pBekannt != nullptr && pBekannt->art == EingabeStand::GELESEN
        && DateiKennungUnveraendert(&pBekannt->kennung, &kennung))
        return *pBekannt;
    stand.art = EingabeStand::GELESEN;
    stand.kennung = kennung;
    DATEI_UMFANG umfang = {};
    errno = 0;
    if (!VaroStromLesen(f, DATEI_GRENZE_EINGABE, &stand.inhalt, &umfang)) {
        stand.art = EingabeStand::UNLESBAR;
        stand.nFehler = errno != 0 ? errno : EIO;
        stand.umfang = umfang;
        stand.inhalt.clear();
        stand.kennung = DATEI_KENNUNG();
    }
    std::clearerr(f);
    std::rewind(f);
    return stand;
}

EingabeStand eingabeStandVon(FILE *f, int nFehler, const DATEI_UMFANG *pUmfang)
{
    return eingabeStandAus(f, nFehler, pUmfang, nullptr);
}

EingabeStand eingabeStandLesen(const EingabeStand *pBekannt)
{
    /* A pipe in the input's place is refused, not waited on, and a giant
    ** file before it is read. Opening costs no read: an unchanged file is
    ** only looked at. */
    DATEI_UMFANG umfang = {};
    errno = 0;
    FILE *f = DateiLesenBegrenzt(INPUT_FILE, DATEI_GRENZE_EINGABE, &umfang);
    const EingabeStand stand = eingabeStandAus(f, errno, &umfang, pBekannt);
    if (f != nullptr)
        std::fclose(f);
    return stand;
}

bool eingabeStandGleich(const EingabeStand &a, const EingabeStand &b)
{
    if (a.art != b.art)
        return false;
    if (a.art == EingabeStand::UNLESBAR)
        return a.nFehler == b.nFehler;
    if (a.art == EingabeStand::FEHLT)
        return true;
    return IBAK_TextVergleich(a.inhalt.constData(), (size_t)a.inhalt.size(), b.inhalt.constData(),
                              (size_t)b.inhalt.size())
           == 0;
}

QByteArray datenImSpeicher()
{
    char *zText = nullptr;
    size_t nText = 0;
    if (IBAK_DatenText(&zText, &nText) != 0)
        return QByteArray();
    QByteArray daten(zText != nullptr ? zText : "", (int)nText);
    std::free(zText);
    return daten;
}

/* ==================== Calculation ==================== */

/* Runs the calculation of the record v into OLI_FILE; a result above 0
** shows the error box with the run's own messages beneath its text, so that
** the user reads what went wrong. The messages are collected in a message
** buffer of their own while the run lasts and then go where they went
** before (the console). */
static int _calcVon(const VARO *v)
{
    const int nModus = OUTPUT_MODE;
    const int nAktuell = AKTBUFFER;
    const int nPuffer = MsgBufferOpen();
    if (nPuffer >= 0)
        MsgModeSet(2);

    const int rc = VAROUI_CALC ? VAROUI_CALC(OLI_FILE, v) : 1;

    QStringList meldungen;
    if (nPuffer >= 0) {
        /* A run may have set a mode of its own for a message: only what
        ** reached the buffer is handed on. */
        MsgModeSet(nModus);
        std::vector<std::string> zeilen;
        TXTPUF z = TXTPUF_LEER;
        for (int i = 0; MsgBufferNrZeile(nPuffer, i, &z); i++) {
            std::string zeile(TxtPufText(&z));
            while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == ' '))
                zeile.pop_back();
            if (!zeile.empty())
                zeilen.push_back(zeile);
        }
        TxtPufFrei(&z);
        MsgBufferClose(nPuffer);
        if (nAktuell != nPuffer)
            (void)MsgBufferSet(nAktuell);
        for (const std::string &zeile : zeilen) {
            Msg("%s", zeile.c_str());
            meldungen << convert_char_2_QString(const_cast<char *>(zeile.c_str()));
        }
    }
    if (rc > 0) {
        IQMsg box;
        box.SetTitel("Fehler bei der Berechnung");
        box.AddText(QStringLiteral("Es ist folgender Fehler aufgetreten ..."));
        if (!meldungen.isEmpty())
            box.AddText(QStringLiteral("\n\n") + meldungen.join(QLatin1Char('\n')));
        box.SetSymbol(IQMsg::MSG_FEHLER);
        (void)box.Msg();
    }
    return rc;
}

int _calc()
{
    return _calcVon(&VRD);
}

/* Recalculates the print list from the input file as it is stored, for an
** end that discards the window's input: the print list the host shows must
** belong to the stored input, as refresh mode would compute it. The stored
** file is read through VRD into a record of its own; VRD and the test values
** get back what the widgets show. Without a stored input that can be read
** no print list is written. Returns the calculation's result, 1 when there
** was nothing to compute; *pbGerechnet tells whether the calculation ran. */
static int _calcGespeichert(bool *pbGerechnet)
{
    *pbGerechnet = false;
    /* A pipe in the input's place is refused, not waited on, and a giant
    ** file before it is read. */
    FILE *f = DateiLesenBegrenzt(INPUT_FILE, DATEI_GRENZE_EINGABE, nullptr);
    if (f == nullptr)
        return 1;

    VARO fenster, gespeichert;
    _Init_VARO(&fenster);
    _Init_VARO(&gespeichert);
    Copy_VARO(&fenster, &VRD);
    const VaroTestWerte testWerte;

    /* Read into a fresh record: nothing of the window's input may fill in
    ** what the file leaves out. */
    Destroy_VARO(&VRD);
    _Init_VARO(&VRD);
    const int rcLesen = VaroLiesAll(f);
    std::fclose(f);
    Copy_VARO(&gespeichert, &VRD);
    Copy_VARO(&VRD, &fenster);
    Destroy_VARO(&fenster);

    /* The test values stay as the read left them: a stored file never
    ** brings its own into a calculation. */
    *pbGerechnet = rcLesen == 0;
    const int rc = rcLesen == 0 ? _calcVon(&gespeichert) : 1;
    Destroy_VARO(&gespeichert);
    testWerte.zurueck();
    return rc;
}

int _oliAusGespeichert(bool bVeraltet)
{
    struct stat alt;
    const bool bAlt = stat(OLI_FILE, &alt) == 0;
    bool bGerechnet = false;
    const int rc = _calcGespeichert(&bGerechnet);
    if (!bVeraltet || rc == 0 || !bAlt)
        return rc;
    /* A failed run may still have put a list in place (one that gives the
    ** reason): the old one is gone then. */
    struct stat neu;
    if (stat(OLI_FILE, &neu) == 0 && (neu.st_dev != alt.st_dev || neu.st_ino != alt.st_ino))
        return rc;
    /* Where the run was refused the list, its error box has named the list
    ** and the reason already: the removal is refused for the same one. */
    if (DateiEntfernen(OLI_FILE) == 0 || errno == ENOENT || bGerechnet)
        return rc;
    const int nFehler = errno;
    IQMsg box;
    box.SetTitel("Druckliste");
    box.SetSymbol(IQMsg::MSG_WARNUNG);
    box.AddText(QStringLiteral("Die Druckliste\n") + VaroDateiName(OLI_FILE)
                + QStringLiteral("\nist nicht mehr aktuell und konnte weder neu berechnet noch entfernt werden:\n")
                + VaroDateiGrund(nFehler) + QStringLiteral("."));
    (void)box.Msg();
    return rc;
}

/* The host's viewer or printer program could not be started or ended with
** an error: the user must learn it in the window, not only on the console,
** with the program, the file and what became of the program. */
static void oliProgrammFehler(const char *programm, const char *file, int drucken, int status)
{
    QString ende;
    if (status == RIV_OLI_NICHT_GESTARTET)
        ende = QStringLiteral("\nkonnte nicht gestartet werden.");
    else if (status == RIV_OLI_ABGEBROCHEN)
        ende = QStringLiteral("\nwurde abgebrochen.");
    else
        ende = QStringLiteral("\nendete mit dem Fehlerstatus %1.").arg(status);
    IQMsg box;
    box.SetTitel(drucken ? "Drucken" : "Druckvorschau");
    box.AddText(QStringLiteral("Das Programm\n") + QString::fromLocal8Bit(programm)
                + (drucken ? QStringLiteral("\nzum Drucken der Druckliste\n")
                           : QStringLiteral("\nzum Anzeigen der Druckliste\n"))
                + QDir::toNativeSeparators(QString::fromLocal8Bit(file)) + ende);
    box.SetSymbol(IQMsg::MSG_FEHLER);
    (void)box.Msg();
}

void MainWindow::Quick_Oli(bool drucken)
{
    offeneEditorenUebernehmen();
    if (_calc() != 0)
        return;
    /* The run takes a broken surface without segments as level ground and
    ** says nothing of it in the print list: the user learns it here. */
    if (VRD.system.oberflaeche == 2 && VRD.system.anzBoeschung <= 0)
        statusHinweis(QStringLiteral("Gel\u00E4nde Oberkante: \u201Egebrochen\u201C wurde wie "
                                     "\u201Ehorizontal\u201C berechnet, da die B\u00F6schung keine Zeilen hat."));
    BUSY_WINDOW *pBusy = new BUSY_WINDOW();
    /* The title names the work where a window list shows it. */
    pBusy->setWindowTitle(drucken ? QStringLiteral("NOVX-VARO: Druckliste drucken")
                                  : QStringLiteral("NOVX-VARO: Druckliste anzeigen"));
    pBusy->showBusyWindow(drucken ? QStringLiteral(":/busy/busy_oli_print191x91.png")
                                  : QStringLiteral(":/busy/busy_oli_view191x91.png"));
    /* One round of events, so that the picture is painted before the host
    ** call blocks the thread. */
    QCoreApplication::processEvents();
    VAROUI_OLI_FKT fkt = drucken ? VAROUI_OLI_PRINT : VAROUI_OLI_VIEW;
    if (fkt) {
        RIV_OLI_STARTFEHLER = oliProgrammFehler;
        (void)fkt(ProjectName(), OLI_FILE, 0, 0x2000);
        RIV_OLI_STARTFEHLER = nullptr;
    }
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

void MainWindow::offeneEditorenUebernehmen()
{
    /* A value typed into a cell reaches its table only when the editor is
    ** left: an action that saves, ends or calculates would pass it by. Its
    ** takeover runs the change detection as every edit does. */
    for (IQTabelle *t : findChildren<IQTabelle *>())
        (void)t->editorUebernehmen();
    /* A field being typed into holds its text until it is left; a value that
    ** another follows from (the coupled shares) is taken over only then. */
    for (ZEZESpinBox *feld : findChildren<ZEZESpinBox *>())
        if (!feld->zelle().isValid())
            feld->eingabeAbschliessen();
}

bool MainWindow::ungesichert() const
{
    return actionDaten_sichern->isEnabled();
}

void MainWindow::Toolbar_ButtonAktivitat()
{
    /* The compare and the backup go through the backup writer, which copies
    ** the widgets into VRD first: afterwards VRD equals the widgets. */
    /* A backup being loaded fills the widgets one by one: a half-filled
    ** window is neither compared nor backed up. */
    if (m_bLaedt)
        return;
    const int bGeaendert = IBAK_cmpAktuell(INPUT_FILE);
    if (!m_bEingabeStandBekannt)
        setEingabeStand(eingabeStandLesen());
    sicherungUebernehmen();
    if (m_bAlteSicherung)
        alteSicherungPruefen();
    sicherungSchreiben(SICHERUNG_AENDERUNG);
    {
        const QSignalBlocker sperre(actionDaten_sichern);
        actionDaten_sichern->setEnabled(bGeaendert != 0);
    }
    if (bGeaendert != 0)
        (void)eingabeFremdPruefen();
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

void MainWindow::zellEditorBearbeitet(bool offen)
{
    if (!offen) {
        Toolbar_ButtonAktivitat();
        return;
    }
    /* The cell takes the text only when the editor is left; saving takes it
    ** over first, so the action must be at hand meanwhile. */
    const QSignalBlocker sperre(actionDaten_sichern);
    actionDaten_sichern->setEnabled(true);
}

void MainWindow::lastkombinationenGeaendert()
{
    /* While the list is filled from VRD, VRD is its source, not its copy. */
    if (m_bLaedt)
        return;
    refreshLkFaktorenAll();
    Toolbar_ButtonAktivitat();
}

/* ==================== Input replaced by another ==================== */

/* What became of the input file that another window or program replaced
** (jetzt: the file as it is now), and that the window's data are therefore
** in no file it can read; the file's name stands between two of trenner. */
static QString fremdText(const EingabeStand &jetzt, const QString &trenner)
{
    QString was;
    if (jetzt.art == EingabeStand::FEHLT)
        was = QStringLiteral("wurde von einem anderen Fenster oder Programm entfernt; die Daten dieses Fensters "
                             "sind in keiner Datei gespeichert.");
    else if (jetzt.art == EingabeStand::UNLESBAR)
        /* Whose data stand there is not known: only why it cannot be read. */
        was = QStringLiteral("kann nicht mehr gelesen werden: ") + VaroDateiGrund(jetzt.nFehler, &jetzt.umfang)
              + QStringLiteral(". Die Daten dieses Fensters sind in keiner lesbaren Datei gespeichert.");
    else
        was = QStringLiteral("enth\u00E4lt jetzt die Daten eines anderen Fensters oder Programms; die Daten "
                             "dieses Fensters sind in keiner Datei gespeichert.");
    return QStringLiteral("Die Eingabedatei") + trenner + VaroDateiName(INPUT_FILE) + trenner + was;
}

QString MainWindow::eingabeFremdPruefen()
{
    if (!m_bEingabeStandBekannt)
        return QString();
    const EingabeStand jetzt = eingabeJetzt();
    if (eingabeStandGleich(jetzt, m_eingabeStand))
        return QString();
    /* Whoever wrote the file wrote what this window holds: nothing is lost. */
    if (jetzt.art == EingabeStand::GELESEN) {
        const QByteArray daten = datenImSpeicher();
        if (IBAK_TextVergleich(jetzt.inhalt.constData(), (size_t)jetzt.inhalt.size(), daten.constData(),
                               (size_t)daten.size())
            == 0)
            return QString();
    }
    /* The save action would still say that the file holds the window's
    ** data, and every way out would end without a word. */
    {
        const QSignalBlocker sperre(actionDaten_sichern);
        actionDaten_sichern->setEnabled(true);
    }
    if (!m_bFremdGemeldet || !eingabeStandGleich(jetzt, m_fremderStand)) {
        m_fremderStand = jetzt;
        m_bFremdGemeldet = true;
        m_fremdeHinweise << fremdText(jetzt, QStringLiteral(" "));
        statusHinweisDazu(m_fremdeHinweise.last());
    }
    return fremdText(jetzt, QStringLiteral("\n"));
}

/* ==================== Saving ==================== */

void MainWindow::setEingabeUngelesen(const QString &grund)
{
    m_eingabeUngelesen = grund;
}

void MainWindow::setEingabeStand(const EingabeStand &stand)
{
    m_eingabeStand = stand;
    m_eingabeGesehen = stand;
    m_bEingabeStandBekannt = true;
}

EingabeStand MainWindow::eingabeJetzt()
{
    m_eingabeGesehen = eingabeStandLesen(&m_eingabeGesehen);
    /* The same text written anew (with other line ends, say) is what the
    ** window read or wrote: the file as it is now stands for it. */
    if (eingabeStandGleich(m_eingabeGesehen, m_eingabeStand))
        m_eingabeStand = m_eingabeGesehen;
    return m_eingabeGesehen;
}

int MainWindow::eingabeSchreiben()
{
    const EingabeStand jetzt = m_bEingabeStandBekannt ? eingabeJetzt() : EingabeStand();
    if (m_bEingabeStandBekannt && !eingabeStandGleich(jetzt, m_eingabeStand)) {
        /* Another window or program wrote the file since this one read or
        ** saved it: replacing it unasked would lose that work. "ja"
        ** replaces it, so Enter alone keeps it. */
        QString was;
        if (jetzt.art == EingabeStand::FEHLT)
            was = QStringLiteral("\nwurde entfernt");
        else if (m_eingabeStand.art == EingabeStand::FEHLT)
            was = QStringLiteral("\nwurde angelegt");
        else
            was = QStringLiteral("\nwurde ge\u00E4ndert");
        /* What stands there now cannot be read: its reason, not a guess at
        ** whose data it holds. */
        const QString text = jetzt.art == EingabeStand::UNLESBAR
                                 ? QStringLiteral("Die Eingabedatei\n") + VaroDateiName(INPUT_FILE)
                                       + QStringLiteral("\nkann nicht mehr gelesen werden:\n")
                                       + VaroDateiGrund(jetzt.nFehler, &jetzt.umfang) + QStringLiteral(".")
                                 : QStringLiteral("Die Eingabedatei\n") + VaroDateiName(INPUT_FILE) + was
                                       + QStringLiteral(", seit dieses Fenster sie gelesen oder gespeichert hat "
                                                        "(von einem anderen Fenster oder Programm).");
        IQMsg frage;
        frage.SetTitel("Speichern");
        frage.SetSymbol(IQMsg::MSG_WARNUNG);
        frage.AddText(text
                      + (jetzt.art == EingabeStand::FEHLT
                             /* Nothing is there to replace. */
                             ? QStringLiteral("\n\nSoll sie aus den Daten im Fenster neu geschrieben werden ?")
                             : QStringLiteral("\n\nSoll sie durch die Daten im Fenster ersetzt werden ?")));
        frage.SetFrageStandardNein(true);
        if (!frage.Frage())
            return EINGABE_ABGELEHNT;
    } else if (!m_eingabeUngelesen.isEmpty()) {
        /* The window shows other data than the file holds (the defaults):
        ** the file may be a colleague's or hold what a newer program wrote.
        ** "ja" replaces it, so Enter alone keeps it. */
        IQMsg frage;
        frage.SetTitel("Speichern");
        frage.SetSymbol(IQMsg::MSG_WARNUNG);
        frage.AddText(QStringLiteral("Die Eingabedatei\n") + VaroDateiName(INPUT_FILE)
                      + QStringLiteral("\nkonnte beim \u00D6ffnen der Position nicht gelesen werden:\n")
                      + m_eingabeUngelesen
                      + QStringLiteral("\n\nSoll sie durch die Daten im Fenster ersetzt werden ?"));
        frage.SetFrageStandardNein(true);
        if (!frage.Frage())
            return EINGABE_ABGELEHNT;
    }

    /* A save killed before, here or in another window of this position, left
    ** its temporary file beside the input. */
    (void)VaroResteEntfernen();
    /* The input is rendered once: those bytes go into the file and are
    ** what the next save's test expects there (read back after the write,
    ** the file could already be another window's). */
    QByteArray daten;
    errno = 0;
    int rc = QDATA.write_text(&daten);
    if (rc == 0)
        rc = QDATA.write_bytes(INPUT_FILE, daten);
    else
        errno = 0;
    const int nFehler = errno;
    if (rc == 0 || rc == VARO_DATA_UNBESTAETIGT) {
        m_eingabeUngelesen.clear();
        /* The identity of the file written is not taken from the name: it
        ** could already be another's. The next look reads it once. */
        EingabeStand geschrieben;
        geschrieben.art = EingabeStand::GELESEN;
        geschrieben.inhalt = daten;
        setEingabeStand(geschrieben);
        /* The file holds the window's data again: a notice that they are
        ** in no file is untrue now. */
        for (const QString &hinweis : qAsConst(m_fremdeHinweise))
            statusHinweisOhne(hinweis);
        m_fremdeHinweise.clear();
        m_bFremdGemeldet = false;
    }
    if (rc == VARO_DATA_UNBESTAETIGT) {
        /* The file holds the new input; only its place in the folder is not
        ** known to be on the disk. */
        IQMsg box;
        box.SetTitel("Speichern");
        box.AddText(QStringLiteral("Die Eingabedatei\n") + VaroDateiName(INPUT_FILE)
                    + QStringLiteral("\nwurde geschrieben, aber nicht auf dem Datentr\u00E4ger best\u00E4tigt:\n")
                    + VaroDateiGrund(nFehler)
                    + QStringLiteral(".\n\nNach einem Absturz des Rechners kann der vorige Stand "
                                     "wieder erscheinen."));
        box.SetSymbol(IQMsg::MSG_WARNUNG);
        (void)box.Msg();
        return 0;
    }
    if (rc != 0) {
        /* The stored input is untouched. The box promises the temporary
        ** backup only when it holds the current input, and otherwise says
        ** why the window keeps none. */
        QString text = QStringLiteral("Die Eingabedatei\n") + VaroDateiName(INPUT_FILE)
                       + QStringLiteral("\nkonnte nicht geschrieben werden");
        if (nFehler != 0)
            text += QStringLiteral(":\n") + VaroDateiGrund(nFehler);
        text += QStringLiteral(".\n\n") + sicherungGrundText(SICHERUNG_SPEICHERN);
        IQMsg box;
        box.SetTitel("Fehler beim Speichern");
        box.AddText(text);
        box.SetSymbol(IQMsg::MSG_FEHLER);
        (void)box.Msg();
        return 1;
    }
    return 0;
}

int MainWindow::speichern()
{
    offeneEditorenUebernehmen();
    einstellungenSpeichern();
    const int rc = eingabeSchreiben();
    if (rc == 0)
        actionDaten_sichern->setEnabled(false);
    return rc;
}

/* ==================== Program end ==================== */

void MainWindow::Progammende(bool mitSpeichern)
{
    offeneEditorenUebernehmen();
    if (mitSpeichern) {
        einstellungenSpeichern();
        const int rc = eingabeSchreiben();
        if (rc == 0) {
            actionDaten_sichern->setEnabled(false);
            (void)_calc();
            (void)IBAK_LoescheBackup();
        } else if (rc != EINGABE_ABGELEHNT && sicherungHaeltEingabe()) {
            /* Not saved: the backups stay, and the next start offers the
            ** temporary one. */
            (void)_calc();
        } else {
            /* Nothing on disk holds the input, or the user chose not to
            ** save it: ending would lose it. The user stays in the window,
            ** input, save action and print list unchanged. */
            return;
        }
    } else {
        /* The exit dialog does not tell that the window's data are in no
        ** file once another replaced or removed the input: "ja" ends, Enter
        ** alone keeps them. */
        const QString fremd = eingabeFremdPruefen();
        if (!fremd.isEmpty() && !endeOhneSicherungBestaetigt(fremd))
            return;
        (void)_oliAusGespeichert(ungesichert());
        (void)IBAK_LoescheBackup();
    }
    QCoreApplication::quit();
}

bool MainWindow::endeOhneSicherungBestaetigt(const QString &vorweg)
{
    IQMsg frage;
    frage.AddText((vorweg.isEmpty() ? QString() : vorweg + QStringLiteral("\n\n"))
                  + QStringLiteral("Programm beenden\nohne vorherige\nDatensicherung ?"));
    frage.SetSymbol(IQMsg::MSG_WARNUNG);
    /* "ja" discards the changes: Enter alone must keep them. */
    frage.SetFrageStandardNein(true);
    return frage.Frage();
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
    offeneEditorenUebernehmen();
    (void)eingabeFremdPruefen();
    if (ungesichert())
        exitDialog->starten();
    else
        Progammende_ohne_Speichern();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    offeneEditorenUebernehmen();
    const QString fremd = eingabeFremdPruefen();
    if (ungesichert() && !endeOhneSicherungBestaetigt(fremd)) {
        event->ignore();
        return;
    }
    saveSettings();
    (void)_oliAusGespeichert(ungesichert());
    (void)IBAK_LoescheBackup();
    QCoreApplication::quit();
    event->accept();
}
