/* iqtablast.h -- the load tables and the load-combination list of the main
** window: editable tables that add their own reactions to IQTabelle.
**
** No meta-object and no data of their own; the column numbers they work
** with are the ISP_ globals of varo_ui_global.h.
*/
#ifndef IQTABLAST_H
#define IQTABLAST_H

#include "iqtabelle.h"

/* Area loads. */
class IQTabFLast : public IQTabelle
{
public:
    explicit IQTabFLast(QWidget *parent = nullptr);
};

/* Strip loads. */
class IQTabSLast : public IQTabelle
{
public:
    explicit IQTabSLast(QWidget *parent = nullptr);
};

/* Block loads. */
class IQTabBLast : public IQTabelle
{
public:
    explicit IQTabBLast(QWidget *parent = nullptr);
};

/* Line loads. */
class IQTabLLast : public IQTabelle
{
public:
    explicit IQTabLLast(QWidget *parent = nullptr);
};

/* Load combinations. */
class IQTabLkListe : public IQTabelle
{
public:
    explicit IQTabLkListe(QWidget *parent = nullptr);
};

#endif
