/* dialogoliparam.h -- the print-list settings dialog: what the print list
** contains (preface remark, system drawing, numbering, result diagrams and
** tables with their optional columns, explanations, summary).
**
** Edits the VARO_OLI handed to set_pointer in place: filled on opening,
** written back only on OK, after which the main window's change detection
** runs.
*/
#ifndef DIALOGOLIPARAM_H
#define DIALOGOLIPARAM_H

#include "ui_dialogoliparam.h"
#include "varo_daten.h"

#include <QDialog>

class DialogBemerkung;

class DialogOliParam : public QDialog, public Ui::DialogOliParam
{
    Q_OBJECT

public:
    /* Builds the dialog without a parent and without a record; it opens
    ** only once set_pointer has handed it one. */
    DialogOliParam();
    ~DialogOliParam() override;

    /* The options the dialog edits; the record stays the caller's. */
    void set_pointer(VARO_OLI *oli);

    /* Checks every switch of the drawing, the diagrams, the tables and the
    ** texts; "Vorbemerkung" and the numbering keep their state. */
    void setAlles();

    /* Keeps at least one result form: switching off the diagrams while the
    ** tables are off switches the tables on, and the other way round. */
    void ergebnisGrafischToggled();
    void ergebnisTabellarischToggled();

    /* The remark button follows "Vorbemerkung"; the resultant box is
    ** usable only with the vertical component and is unchecked without it. */
    void checkAktivitaet();

    /* Editor of the preface remark; owned by this dialog. */
    DialogBemerkung *dialogBemerkung;

public slots:
    /* Fills the widgets from the record and shows the dialog without
    ** waiting; does nothing without a record. */
    void showOliParam();

    /* Record to widgets. The toggle reactions run while filling. */
    void setData();

    /* Widgets to record (OK), every switch as 1 or 0, then the change
    ** detection of the main window. A number field or the remark that still
    ** shows what setData put there leaves its field as stored: a field
    ** shows fewer digits than a file may hold (0.705 as 70 %), and only
    ** what the user changed is written. An empty remark frees the record's
    ** text and leaves it null. Nothing happens without a record. */
    void getData();

    void showHelpview();

private:
    VARO_OLI *m_oli;   /* the options being edited; not owned, null until set */

    /* What setData showed of the record's numbers and remark. */
    double m_fSystemHoehe = 0.0;
    double m_fProzent = 0.0;
    double m_fHoeheCm = 0.0;
    QString m_bemerkung;
};

#endif
