/* iqtablast.cpp -- constructors of the load tables and the combination list. */
#include "iqtablast.h"

IQTabFLast::IQTabFLast(QWidget *parent) : IQTabelle(parent) {}

IQTabSLast::IQTabSLast(QWidget *parent) : IQTabelle(parent) {}

IQTabBLast::IQTabBLast(QWidget *parent) : IQTabelle(parent) {}

IQTabLLast::IQTabLLast(QWidget *parent) : IQTabelle(parent) {}

IQTabLkListe::IQTabLkListe(QWidget *parent) : IQTabelle(parent) {}
