/* dialoglkedit.h -- the load-combination editor: which actions (soil
** weight, water, each load image) take part in one combination, and with
** which factor.
**
** Edits one element of the lk array of the VARO_LAST handed to set_pointer
** in place. Table rows: 0 soil ("Boden", g/fg), 1 water ("Wasser", w/fw),
** 2 + i load image i (ein[i]/faktor[i]).
*/
#ifndef DIALOGLKEDIT_H
#define DIALOGLKEDIT_H

#include "iqspalte.h"
#include "iqtabelle.h"
#include "ui_dialoglkedit.h"
#include "varo_daten.h"

#include <QDialog>

class IQcss;
class QKeyEvent;
class QStandardItem;

/* ==================== Extern declarations ==================== */

/* Model columns of the editor's activity and factor cells, as addSpalte
** returned them when the editor was built; -1 before. */
extern int ISP_AKTIV;
extern int ISP_FAKTOR;

/* Puts ISP_AKTIV and ISP_FAKTOR back to -1. Called by VAROUI_Reset_State. */
void DIALOGLKEDIT_Reset_State(void);

/* The editor's table: a factor cell is usable only while its row's
** activity cell is checked. */
class IQTabLkEdit : public IQTabelle
{
public:
    IQTabLkEdit(QFlags<IQTabelle::TabelleFlag> flags, QWidget *parent = nullptr);

    /* For a cell of column ISP_AKTIV enables the factor cell of its row when
    ** the check state read as an integer is non-zero (a state that reads as
    ** no integer counts as 0) and disables it otherwise; any other cell does
    ** nothing. */
    void checkItem(QStandardItem *item) override;
};

class DialogLkEdit : public QDialog, public Ui::DialogLkEdit
{
    Q_OBJECT

public:
    /* Builds the dialog without a parent and without a record, with its
    ** table and the style sheet "varo_dialog.css" of VARO_EXEC_PATH. */
    DialogLkEdit();

    /* The loads whose combinations the dialog edits; they stay the
    ** caller's. */
    void set_pointer(VARO_LAST *last);

    /* Apply the style-sheet object's current text to the dialog again. */
    void refreshMyStyleSheet();
    void checkAktivitaet();

    IQcss *css;               /* style sheet of the dialog; owned */
    VARO_LAST *pLast;         /* loads being edited; not owned, null until set */
    int lkIndex;              /* combination being edited, -1 before the first opening */
    IQTabLkEdit *tabelle;     /* the actions of the combination */

public slots:
    /* Opens the editor for row `row` of the main window's combination list:
    ** the title names the row (counted from 1) and its designation, the
    ** table is cleared and `row` becomes the edited index. Only a row of an
    ** existing combination fills the table and shows the dialog, with the
    ** focus on the table's first cell. */
    void showDialog(int row);

    /* Combination to table, one row per action. */
    void setData();

    /* Table to combination: switches as 1 or 0, factors as doubles (a cell
    ** that holds no number gives 0). Nothing happens while the edited index
    ** names no combination of the record. */
    void getData();

    /* On finished: OK writes the combination; every ending then runs the
    ** change detection of the main window. */
    void exit(int result);

    void showHelpview();

protected:
    /* Return or Enter while a cell is being edited ends that edit only; the
    ** dialog is confirmed by its OK button or by Return outside an edit. */
    void keyPressEvent(QKeyEvent *event) override;

private:
    IQSPalte m_spAktiv;    /* column descriptions the table refers to */
    IQSPalte m_spName;
    IQSPalte m_spFaktor;
};

#endif
