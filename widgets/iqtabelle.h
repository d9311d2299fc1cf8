/* iqtabelle.h -- editable table with typed columns and a single-record view.
**
** Model column 0 holds the delete cell, column 1 the duplicate cell, user
** column k sits in model column k + 2. Every cell of a row carries the row's
** running id in Qt::UserRole; ids are never reused.
*/
#ifndef IQTABELLE_H
#define IQTABELLE_H

#include "iqspalte.h"
#include "ui_iqtabelle.h"

#include <QAction>
#include <QFlags>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>
#include <QVector>
#include <QWidget>

class IQTabelle : public QWidget, public Ui_iqtabelle
{
    Q_OBJECT

public:
    enum TabelleFlag {
        OhneEinzelansicht = 0x1,  /* hides the single-record view */
        FesteZeilen = 0x2         /* no delete, duplicate, new, insert, clear */
    };
    Q_DECLARE_FLAGS(TabelleFlags, TabelleFlag)

    explicit IQTabelle(QWidget *parent = nullptr);
    IQTabelle(QFlags<IQTabelle::TabelleFlag> flags, QWidget *parent = nullptr);
    ~IQTabelle() override;

    void Init();
    void setMinAnzZeilen(int n);
    void setClrFrage(QString frage);
    void setFlags(QFlags<IQTabelle::TabelleFlag> flags);
    void checkFlags();

    /* Appends a column and returns its model column. Columns are added before
    ** the first row. The description stays the caller's. */
    int addSpalte(IQSPalte *spalte);

    /* Adds a row of the given cells, one per user column; the model takes
    ** them over. A row below 0 (or past the end) appends. */
    void neueZeile(QList<QStandardItem *> items, int row);

    /* The cells of a new row from the column defaults; the caller owns them
    ** until they are passed to neueZeile. */
    QList<QStandardItem *> defaultZeile();

    int anzahlZeilen() const;
    int indexSpalte0() const;
    void checkAktivitaet();

    /* Takes over what an open cell editor of the table or of its
    ** single-record view holds, as leaving the cell would: the editor's
    ** text is checked and fixed up, written into the cell with the editor's
    ** notices, and the editor closes. For every action that uses the input
    ** while the focus may still sit in an editor. True when one was open. */
    bool editorUebernehmen();

    /* Empties the table and numbers the next rows from 0 again, as a
    ** freshly built table does: for filling the whole table anew from a
    ** record whose numbers start at 0, the old rows and their ids being
    ** gone with everything that referred to them. */
    void neuBeginnen();

    /* Called for every click on a cell of the table view; empty here. */
    virtual void checkClickedIndex(const QModelIndex &index);
    /* Called for each changed cell and every cell of a new row; empty here. */
    virtual void checkItem(QStandardItem *item);

    QStandardItemModel *modelM1;   /* the single-record view's model */
    QStandardItemModel *model;     /* the table's model */

signals:
    /* The user changed the text of an open cell editor of the table or of
    ** its single-record view (true); that editor has closed again, its
    ** text taken over or not (false). A window can so count input that is
    ** still in an editor as unsaved. */
    void zellEditorBearbeitet(bool offen);

public slots:
    void clear();
    void clearQuestion();
    void updateM1(QList<QStandardItem *> items, int zz);
    void clicked(const QModelIndex &index);
    void itemChanged(QStandardItem *item);
    void itemChangedM1(QStandardItem *item);
    void zeileVor();
    void zeileZurueck();
    void neuClicked();
    void einfuegenDavor();
    void einfuegenDanach();

private:
    QList<QStandardItem *> userZellen(int row) const;
    /* The editor open on the current cell of v, null when there is none. */
    static QWidget *offenerEditor(QAbstractItemView *v);
    void editorVerfolgen();
    void aktuelleZeile(int spalte);
    bool zellEditorOffen() const;
    void zeilenTastenPruefen();
    void zeigeZeile(int row);
    void zeigeZeileVerzoegert(int row);
    int zeileMitId(int id) const;

    QFlags<IQTabelle::TabelleFlag> m_flags;
    int m_minZeilen;
    QString m_clrFrage;
    int m_laufendeId;
    QVector<IQSPalte *> m_spalten;
    bool m_inM1Schreiben;   /* itemChangedM1 is writing into the table */
    int m_m1Ausstehend;     /* row of a deferred single-record rebuild, -1 none */
    QAction *m_aktNeu;          /* keys of the row icons, on the view */
    QAction *m_aktDuplizieren;
    QAction *m_aktLoeschen;
    QPointer<QWidget> m_editor;              /* the open cell editor followed */
    QMetaObject::Connection m_editorText;    /* its text's changes */
    bool m_editorBearbeitet = false;         /* the user changed its text */
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IQTabelle::TabelleFlags)

#endif
