/* mainwindow.h -- the one window of window mode: the form, its seven input
** tables, the two basic-settings pages, the navigation tree, the dialogs
** and the window and font settings.
**
** Every widget of the form is a public member under its object name.
*/
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "ui_mainwindow.h"
#include "datei_lesen.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <sys/types.h>
#include <QVariant>
#include <cstdio>

class DialogLkEdit;
class DialogOliParam;
class ExitDialog;
class IQSPalte;
class IQTabBLast;
class IQTabelle;
class IQTabFLast;
class IQTabLkListe;
class IQTabLLast;
class IQTabSLast;
class IQcss;
class OptionsDialog;
class QCloseEvent;
class QResizeEvent;
class QTreeWidget;
class QTreeWidgetItem;
class VaroGrundeinstellungAktiv;
class VaroGrundeinstellungPassiv;

/* Creates a navigation entry under parent, or at the top level of tree when
** parent is null, and returns it (owned by the tree). text and erlaeuterung
** are Latin-1. A target that holds a widget makes the entry selectable and
** is kept in column 0 under Qt::UserRole; a non-empty explanation is kept in
** column 1 under Qt::UserRole. */
QTreeWidgetItem *_erzeugeBaumEintrag(QTreeWidget *tree,
                                     QTreeWidgetItem *parent,
                                     const QVariant &target,     /* QWidget* or nothing */
                                     const char *text,           /* shown text */
                                     const char *erlaeuterung);  /* explanation, may be null */

/* The position's input file as a window last read, wrote or looked at it:
** not there, there but not readable (with the door's reason), or its bytes
** with the file's identity. A save compares it with the file as it is then,
** to find what another window or program wrote meanwhile. */
struct EingabeStand {
    enum Art { FEHLT, UNLESBAR, GELESEN };
    Art art = FEHLT;
    QByteArray inhalt;           /* GELESEN: every byte of the file */
    int nFehler = 0;             /* UNLESBAR: why (errno of the door or the read) */
    DATEI_UMFANG umfang = {};    /* UNLESBAR with EFBIG: the sizes */
    DATEI_KENNUNG kennung = {};  /* GELESEN: the file as fstat showed it just
                                 ** before it was read; nothing known after
                                 ** the window's own save */
};

/* True when a and b are the same state of the file: both missing, both
** unreadable for the same reason, or both read with the same text ("\r\n"
** read as "\n", as the change detection compares). */
bool eingabeStandGleich(const EingabeStand &a, const EingabeStand &b);

/* The state of a file opened for reading as f (identity noted, then read
** whole, f is then put back at its start), or of one that did not open,
** with the error number nFehler of the attempt: ENOENT and ENOTDIR give
** FEHLT, any other (ELOOP, EACCES, EFBIG with the sizes of *pUmfang, ...)
** UNLESBAR. */
EingabeStand eingabeStandVon(FILE *f, int nFehler, const DATEI_UMFANG *pUmfang = nullptr);

/* The position's input file as it is now, opened through the door (a pipe
** is refused, not waited on, and a file beyond the input's bound before it
** is read). With pBekannt, a file whose identity, size and times show it
** unchanged since pBekannt was noted is not read: *pBekannt is returned. */
EingabeStand eingabeStandLesen(const EingabeStand *pBekannt = nullptr);

/* The input as the backup writer puts it in a file, in memory; empty when
** it cannot be written. The writer copies the widgets into VRD first. */
QByteArray datenImSpeicher();

/* What a text about the temporary backup is for (sicherungGrundText). */
enum SicherungAnlass {
    SICHERUNG_AENDERUNG,   /* the status bar after a change's write */
    SICHERUNG_UEBERNAHME,  /* the status bar after the takeover, or after the
                           ** answer "nein" to its question */
    SICHERUNG_GELADEN,     /* the status bar after a left-over was loaded at
                           ** the takeover and written as the window's own */
    SICHERUNG_SPEICHERN,   /* the failed save's box, after the reason */
    SICHERUNG_START,       /* the start's box where something that cannot be
                           ** read stands in the backup's place */
    SICHERUNG_START_FRAGE, /* the second sentence of the start's question
                           ** about a left-over */
    SICHERUNG_SPERRE       /* the status bar at the start where no lock tells
                           ** of the other windows of the position */
};

/* Every text about the temporary backup, worded from what the backup
** library says now (IBAK_GrundLesen, IBAK_SperreGrund) for the occasion
** anlass. Empty where there is nothing to tell: SICHERUNG_AENDERUNG for a
** backup kept, or a reason told where it began (a left-over kept, another
** window keeping it); SICHERUNG_SPERRE where a lock is held. */
QString sicherungGrundText(SicherungAnlass anlass);

/* Runs the calculation on VRD into OLI_FILE; a result above 0 shows the
** error box "Fehler bei der Berechnung". Returns the calculation's result,
** 0 = success. */
int _calc();

/* Recalculates the print list from the input file as it is stored (as
** refresh mode would), for an end that discards the window's input or a
** start that found a left-over backup. The new list replaces the old one
** through the replacement helper, keeping its mode, group, attributes and
** links; one the runner may not write stays as it is, and the
** calculation's error box says so. bVeraltet: the old list no longer
** belongs to the stored input; where no new one took its place (nothing to
** compute, or the run kept it), it is removed, again only where a new
** version could replace it (DateiEntfernen); one that must stay although
** stale is named in a box with the reason. Returns the calculation's
** result, 1 when there was nothing to compute. */
int _oliAusGespeichert(bool bVeraltet);

class MainWindow : public QMainWindow, public Ui::MainWindow
{
    Q_OBJECT

public:
    /* Builds the window from the globals of start-up (title, module folder,
    ** font settings file); start-up then fills, connects and shows it. */
    MainWindow();
    ~MainWindow() override;

    IQTabelle *tabSchichten;              /* soil layers */
    IQTabelle *tabBoeschung;              /* slope segments */
    IQTabFLast *tabFlaechenlast;          /* area loads */
    IQTabSLast *tabStreifenlast;          /* strip loads */
    IQTabBLast *tabBlocklast;             /* block loads */
    IQTabLLast *tabLinienlast;            /* line loads */
    IQTabLkListe *tabLastkombinationen;   /* load combinations */
    VaroGrundeinstellungAktiv *grundAktiv;    /* active and at-rest settings */
    VaroGrundeinstellungPassiv *grundPassiv;  /* passive settings */
    DialogLkEdit *dialogLkEdit;           /* load-combination editor */
    int lkEditZeile;                      /* row whose editor is open, -1 none */
    IQcss *css;                           /* style sheet of the window */
    ExitDialog *exitDialog;
    DialogOliParam *dialogOliParam;       /* print-list settings */
    OptionsDialog *optionsDialog;

    /* How long a notice stays in the status bar, in ms. */
    static const int HINWEIS_MS = 30000;
    /* Tells the user in the status bar, for HINWEIS_MS, of something the
    ** window did on its own: a value it changed, a rule the calculation
    ** applied. The text replaces any notice on show. */
    void statusHinweis(const QString &text);
    /* As above, about one field: the notice goes as soon as that field
    ** takes a new value (a cell editor stands for its cell), and a new value
    ** of any other field leaves it. A text field tells while it is typed
    ** into: its notice stays while the edit goes on and goes when Escape
    ** throws the edit away. A null field is no field. A field of a
    ** dialog is told only while the dialog is open, and its notice goes
    ** when the dialog is cancelled: the dialog's values were discarded. */
    void statusHinweis(const QString &text, QWidget *feld);

    /* Sets a dynamic property and re-polishes the widget, so that style-sheet
    ** rules testing the property take effect at once. */
    void setMyProberty(QWidget *widget, const char *name, QVariant value);

protected:
    void resizeEvent(QResizeEvent *event) override;

public slots:
    /* Geometry, shown pages and splitter states of the position, in the ini
    ** file INIFILENAME. Nothing happens while INIFILENAME is empty. */
    void loadSettingsWindow();
    void saveSettings();

    /* The user's font, size property and toolbar position, in the ini file
    ** INIFILENAME_FONTS. Nothing happens while the name is empty. */
    void loadSettings_fonts_colors();
    void saveSettings_fonts_colors();

    void set_application_font();
    void set_application_default_font();
    void set_application_font_klein();
    void set_application_font_mittel();
    void set_application_font_gross();
    void toolbarOben();
    void toolbarRechts();

    /* Sets the font on every widget of the application except the font
    ** buttons of the screen-settings dialog, which keep their own. */
    void updateAllWidgets(const QFont &font);
    void refreshMyStyleSheet();

    /* Focuses the target of the current tree entry, brings every page that
    ** holds it to the front and shows the entry's explanation. */
    void treeAuswahl();
    /* Asks the help viewer for the topic of the shown page. */
    void show_helpview();

    /* Activity rules of the inputs: which settings exist for the kind of
    ** earth pressure, which values the program fixes, which geometric inputs
    ** apply. Each reads the widgets and sets widgets only. */
    void allgemeinAktivitaet();
    void allgemeinAktivitaet_aktiv();
    void allgemeinAktivitaet_passiv();
    void systemAktivitaet();
    /* Redistribution and compaction exclude each other. */
    void allgemeinAktivUmlagerungToggled();
    void allgemeinAktivVerdichtungToggled();
    /* The two shares of free input always add up to 1. */
    void dsb_fak_eah_valueChanged(double v);
    void dsb_fak_e0h_valueChanged(double v);

    /* Change detection: compares the input, written through the backup
    ** writer into memory, with the input file, writes the temporary backup
    ** and enables the save action exactly while the input differs from the
    ** input file. */
    void Toolbar_ButtonAktivitat();
    /* Row counts in the titles of the sub-tabs that are not in front, then
    ** the change detection. */
    void setTabellenzeilenZaehler();

    /* Saves the window and font settings and the input file. Returns 0 when
    ** the input was written (the save action is then disabled; a file not
    ** confirmed on the disk is told in a box); otherwise an error box was
    ** shown or the user declined to replace an input file that could not be
    ** read or that changed since the window read or saved it, the stored
    ** input is unchanged and the save action stays enabled. */
    int speichern();

    /* Ends the program: with mitSpeichern the settings and the input are
    ** saved first. Every end recomputes the print list and asks the event
    ** loop to quit; the backups are deleted unless saving failed. A failed
    ** save that no temporary backup makes good, and a save the user
    ** declined, end nothing: the window stays with its input and the save
    ** action, and the print list is not touched. Without saving, where
    ** another window or program replaced or removed the input file and the
    ** window's data are in no file, it asks first; "nein" (the default)
    ** ends nothing either. */
    void Progammende(bool mitSpeichern);
    void Progammende_mit_Speichern();
    /* Saves the window settings, then ends without saving the input. */
    void Progammende_ohne_Speichern();
    /* The end action: the exit dialog with unsaved changes (also where the
    ** input file was replaced or removed by another), else ends. */
    void Call_ExitDialog();

    /* Factor text of one load combination of VRD in the list. */
    void refreshLkFaktoren(int row);
    /* Rebuilds the combinations of VRD from the list and every factor text. */
    void refreshLkFaktorenAll();
    /* The load-combination editor was closed with result. */
    void refreshLkFaktorenDialogfinished(int result);

    /* Recomputes the print list and, when that succeeded, has the host show
    ** (false) or print (true) it while the busy window is up. */
    void Quick_Oli(bool drucken);
    void Quick_OliView();
    void Quick_OliPrint();

public:
    /* The position's input file is there but could not be read, for the
    ** reason given: the window shows other data, and the first save asks
    ** before it replaces the file. An empty reason clears it. */
    void setEingabeUngelesen(const QString &grund);
    /* What the position's input file held when start-up read it. Without
    ** it the window notes the file as it finds it at its first change
    ** detection. */
    void setEingabeStand(const EingabeStand &stand);
    /* A temporary backup left over from a broken-off session was not loaded:
    ** it stays on disk as it is until the input first differs from what the
    ** window opened with; it is then let go, and the status bar says once
    ** it is replaced. */
    void alteSicherungBehalten();
    /* The start has told why the window keeps no backup (something there
    ** that cannot be read): the status bar does not say it again until the
    ** reason changes. */
    void sicherungGrundGemeldet();
    /* Where no lock tells of the other windows of the position, says so in
    ** the status bar, with what stands at the lock file. */
    void sperreMelden();

    /* Fills the widgets and tables from VRD and the test values, the
    ** tables emptied and numbered anew first, as in a new window; no
    ** change detection and no reaction of the combination list runs
    ** meanwhile. */
    void eingabeZeigen();

    /* Connects every input to its reactions and to the change detection,
    ** applies the activity rules to the loaded input and runs the first
    ** change detection. Called once, after the widgets were filled. */
    void setConnects();

protected:
    /* Closing the window: asks first when there are unsaved changes, also
    ** those that another window's or program's change of the input file
    ** left, and then says so. */
    void closeEvent(QCloseEvent *event) override;

private slots:
    /* The field of the notice on show has taken a new value. */
    void hinweisFeldGeaendert();
    /* The dialog was cancelled: a notice about one of its fields goes. */
    void dialogVerworfen(QWidget *dialog);
    void lastkombinationenGeaendert();
    /* A cell editor's text was changed (true): the save action is at hand,
    ** as after typing into a field; the editor closed (false): the change
    ** detection tells exactly again. */
    void zellEditorBearbeitet(bool offen);
    /* The factor text of every combination anew from VRD: a load image that
    ** comes, goes or moves renames the images behind it ("F2" becomes
    ** "F1"). Runs after the change detection has copied the tables. */
    void lkTexteErneuern();
    /* Tells in the status bar which combinations lost which of the load
    ** images noted by lastbilderVormerken. Runs after the change detection
    ** has copied the tables. */
    void lastbilderEntferntMelden();

private:
    /* Write the window settings (INIFILENAME) or the user's font settings
    ** (INIFILENAME_FONTS) as saveSettings and saveSettings_fonts_colors do.
    ** Return the notice of a failure, empty when written or when the name
    ** is empty or names no regular file (a box tells that). */
    QString fensterEinstellungenSchreiben();
    QString schriftEinstellungenSchreiben();
    /* Saves both settings files, as saving the position does: where both
    ** fail, both notices stand in the status bar side by side. */
    void einstellungenSpeichern();
    /* Takes over what an open cell editor of the window's tables holds, as
    ** leaving the cell would, and ends the edit of a number field being
    ** typed into, as leaving the field would, before an action uses the
    ** input. */
    void offeneEditorenUebernehmen();
    /* Notes, before rows first to last of the load table t of load type typ
    ** go, the combinations whose factor text names their images. */
    void lastbilderVormerken(int typ, IQTabelle *t, int first, int last);

    /* True while the input differs from the input file. */
    bool ungesichert() const;
    /* Writes the input file; on failure shows the error box. 0 written
    ** (also when not confirmed on the disk, which a box tells), 1 not
    ** written: failed; EINGABE_ABGELEHNT not written: the user declined to
    ** replace an input file that could not be read, or one that changed on
    ** disk since the window read or saved it. */
    int eingabeSchreiben();
    static const int EINGABE_ABGELEHNT = 2;
    /* While a left-over backup is kept after the start's "nein": notes the
    ** input the window opened with, and at the first change lets the
    ** backup go (IBAK_UebrigErsetzen), so that the write that follows
    ** replaces it. */
    void alteSicherungPruefen();
    /* Writes the temporary backup (the library writes it where it is this
    ** window's to write) and tells why it keeps none, worded for anlass. */
    void sicherungSchreiben(SicherungAnlass anlass);
    /* Tells in the status bar, beside a notice on show, what
    ** sicherungGrundText gives for anlass: after a change once for each
    ** reason until it changes, after the takeover and its answer always. */
    void sicherungGrundMelden(SicherungAnlass anlass);
    /* The one-second clock while the window waits for the backup or for the
    ** moment to ask about a left-over: it does nothing while a box or dialog
    ** is open. */
    void uebernahmeTakt();
    /* Asks, once and only while no box or dialog is open, whether the
    ** left-over found at the takeover is loaded into the window or kept for
    ** the next start; "nein", Escape and closing the box keep it. */
    void uebernahmeFragen();
    /* Loads the left-over backup into the window in place of its input,
    ** as the start loads it (VaroSicherungLaden, eingabeZeigen); false,
    ** with a box naming the reason, when it cannot be read (the window
    ** stays as it was). */
    bool sicherungLaden();
    /* Shows text in the status bar for HINWEIS_MS, cut with an ellipsis
    ** where the line is too short for it, the whole text then being the
    ** status bar's tool tip while it stands. Returns the text shown. */
    QString hinweisZeigen(const QString &text);
    /* While another window of the position keeps the temporary backup: takes
    ** it over once that window has let it go, and from then on keeps it like
    ** a window that was alone at its start (a left-over of a window that was
    ** killed is kept where it holds data found nowhere else). Says so in the
    ** status bar. Runs at every change detection and on m_uebernahmeTakt. */
    void sicherungUebernehmen();
    /* Shows text in the status bar beside a notice on show there. */
    void statusHinweisDazu(const QString &text);
    /* Takes text out of the notice on show, where it stands there alone or
    ** beside others (statusHinweisDazu); the others stay. */
    void statusHinweisOhne(const QString &text);
    /* True when the temporary backup on disk holds nothing that would be
    ** lost by replacing it: what the input file or the window holds. */
    bool sicherungEntbehrlich();
    /* True while the temporary backup on disk holds the current input. */
    bool sicherungHaeltEingabe() const;
    /* Looks whether another window or program replaced or removed the input
    ** file since this window read or saved it, so that the window's data
    ** are in no file. Then the window counts as unsaved from now on (the
    ** save action is enabled), the status bar says so once for each state
    ** of the file, and the sentence that says it, with the file's name on a
    ** line of its own, is returned for a question. Empty when the file is
    ** as the window read or saved it, or holds the window's data. */
    QString eingabeFremdPruefen();
    /* The input file as it is now (eingabeStandLesen against the last
    ** look); one that holds the text the window read or wrote becomes that
    ** state, so that the next look compares nothing. */
    EingabeStand eingabeJetzt();
    /* Asks whether to end without saving, with vorweg (when not empty) as
    ** the paragraph before the question; "nein" is the default. True: end. */
    bool endeOhneSicherungBestaetigt(const QString &vorweg);
    /* False when the file zDatei must not be opened: it is no regular file
    ** (a pipe would block the window for ever). The user is told once per
    ** file that it is left alone, with what folge says. */
    bool dateiNutzbar(const char *zDatei, const QString &folge);

    void baueGrundeinstellung();
    void baueTabellen();
    void baueBaum();
    /* Puts the contents of every page into a scroll area of its own below
    ** the page tabs: a page that does not fit scrolls, the tabs stay. */
    void seitenRollbar();
    void setSchriftgroesse(int punkte, const char *groesse);
    IQSPalte *spalte(IQSPalte *s);

    QList<IQSPalte *> m_spalten;   /* column descriptions of the tables, owned */

    /* True while setConnects applies the rules to the input just loaded:
    ** they then show, hide, enable and mark widgets but set no value, so
    ** that opening a position never changes it. A rule sets values only
    ** when the user changes what it depends on. */
    bool m_bNurZustand;

    /* The notice about a field on show, and the connection that takes it
    ** away when that field takes a new value. */
    QString m_hinweisText;
    QMetaObject::Connection m_hinweisFeld;
    /* The dialog whose field the notice on show is about; null for a field
    ** of the window or a notice about no field. */
    QPointer<QWidget> m_hinweisDialog;
    /* Why the position's input file could not be read at start; empty when
    ** it was read, or once the window's input replaced it. */
    QString m_eingabeUngelesen;
    /* The input file as the window last read or wrote it; unknown until
    ** start-up hands it over or the first change detection notes it. */
    EingabeStand m_eingabeStand;
    bool m_bEingabeStandBekannt = false;
    /* The input file as the window last looked at it: the next look reads
    ** it only where its identity, size or times changed since. */
    EingabeStand m_eingabeGesehen;
    /* The input file as another window or program left it, once the status
    ** bar has said so, and the notices that said it (a save that rewrites
    ** the file takes them back). */
    EingabeStand m_fremderStand;
    bool m_bFremdGemeldet = false;
    QStringList m_fremdeHinweise;
    /* True from the start's "nein" to a left-over until the first change
    ** lets it go; m_startDaten is the input the window opened with, noted by
    ** the first change detection. */
    bool m_bAlteSicherung = false;
    bool m_bStartDatenGemerkt = false;
    QByteArray m_startDaten;
    /* Ticks while the window waits to take the temporary backup over, as
    ** the other window may end while nothing is typed here. */
    QTimer m_uebernahmeTakt;
    /* A left-over found at the takeover holds data found nowhere else: the
    ** question about it is still to be asked (the library keeps the
    ** left-over meanwhile). */
    bool m_bUebernahmeFrage = false;
    /* The reason the status bar told last (IBAK_GRUND_..., its error number
    ** and whether a left-over stayed), so that each is told once until it
    ** changes; and that a left-over let go is to be told replaced once a
    ** write has put the input in its place. */
    int m_nGemeldetGrund = GRUND_NICHT_GEMELDET;
    int m_nGemeldetFehler = 0;
    bool m_bGemeldetUebrig = false;
    bool m_bErsetztMelden = false;
    static const int GRUND_NICHT_GEMELDET = -1;
    /* True while a left-over backup is being loaded into the widgets: the
    ** change detection and the load tables' reactions wait. */
    bool m_bLaedt = false;
    /* The whole text of the notice on show, and what the status bar shows
    ** of it. */
    QString m_hinweisGanz;
    QString m_hinweisGezeigt;

    /* Files the user was told are left alone, as dateiNutzbar named them. */
    QStringList m_abgewieseneDateien;
    /* A share changed while being typed and not yet coupled to the other. */
    bool m_bEahOffen = false;
    bool m_bE0hOffen = false;

    /* Load images of rows being deleted, as the notice names them (the
    ** quoted name, or the short label of an image without one), with the
    ** names of the combinations that lose them. */
    QList<QPair<QString, QStringList>> m_lkVerluste;
};

#endif
