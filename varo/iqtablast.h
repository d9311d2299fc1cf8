/* iqtablast.h -- the load tables and the load-combination list of the main
** window: editable tables that add their own reactions to IQTabelle.
**
** No meta-object and no data of their own; the column numbers they work
** with are the ISP_ globals of varo_ui_global.h.
*/
#ifndef IQTABLAST_H
#define IQTABLAST_H

#include "iqtabelle.h"

#include <QString>

/* One term of a combination's factor text: the factor as the host's number
** formatter writes it (with a decimal comma) and a middle dot, then name,
** then " + "; a factor written as "1" gives the name alone ("G + "). */
QString _fakTxt(double factor, const char *name);

/* Area loads; no reaction of their own. */
class IQTabFLast : public IQTabelle
{
public:
    explicit IQTabFLast(QWidget *parent = nullptr);
    void checkItem(QStandardItem *item) override;
};

/* Strip loads. */
class IQTabSLast : public IQTabelle
{
public:
    explicit IQTabSLast(QWidget *parent = nullptr);
    /* A changed introduction cell enables the row's z cell exactly when the
    ** introduction is not "Oberflaeche". */
    void checkItem(QStandardItem *item) override;
};

/* Block loads. */
class IQTabBLast : public IQTabelle
{
public:
    explicit IQTabBLast(QWidget *parent = nullptr);
    /* A changed introduction cell enables the row's z cell exactly when the
    ** introduction is not "Oberflaeche". */
    void checkItem(QStandardItem *item) override;
};

/* Line loads. */
class IQTabLLast : public IQTabelle
{
public:
    explicit IQTabLLast(QWidget *parent = nullptr);
    /* A changed introduction cell enables the row's z cell exactly when the
    ** introduction is not "Oberflaeche". */
    void checkItem(QStandardItem *item) override;
};

/* Load combinations. */
class IQTabLkListe : public IQTabelle
{
public:
    explicit IQTabLkListe(QWidget *parent = nullptr);
    /* A click into the edit column opens the load-combination editor for
    ** that row and marks the main window while it is open. */
    void checkClickedIndex(const QModelIndex &index) override;
};

#endif
