/* mainwindow.h -- the one window of window mode: the form, its seven input
** tables, the two basic-settings pages, the navigation tree, the dialogs
** and the window and font settings.
**
** Every widget of the form is a public member under its object name.
*/
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "ui_mainwindow.h"

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QVariant>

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

    /* Change detection after an input change. Empty until the compare with
    ** the input file and the temporary backup are built. */
    void Toolbar_ButtonAktivitat();

    /* Ends the program; the event loop is asked to quit. Saving the input
    ** (mitSpeichern) and the last recalculation are not done here yet. */
    void Progammende(bool mitSpeichern);

private:
    void baueGrundeinstellung();
    void baueTabellen();
    void baueBaum();
    void setSchriftgroesse(int punkte, const char *groesse);
    IQSPalte *spalte(IQSPalte *s);

    QList<IQSPalte *> m_spalten;   /* column descriptions of the tables, owned */
};

#endif
