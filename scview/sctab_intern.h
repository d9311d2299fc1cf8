/* sctab_intern.h -- helpers shared by the table units; not part of the
** library's interface. */
#ifndef SCTAB_INTERN_H
#define SCTAB_INTERN_H

#include "sctab.h"

/* The slot of tab, or null for an index outside 0..54 or a free slot. */
SCVT_TABLE *SCVT_Slot(int tab);

/* The column's double in a row (copied: the record may be unaligned), and
** back. */
double SCVT_Get_Value(const SCVT_COLUMN_MENUE *m, const SCVT_LINE *l);
void SCVT_Set_Value(const SCVT_COLUMN_MENUE *m, SCVT_LINE *l, double v);

/* Looks up the icons' layer colours (nearest palette entries) and builds
** their masks; once per process. */
void SCVT_Init_Images(void);

/* Puts the fill sheet's place back to the screen's centre. */
void SCVT_Spalte_Reset_State(void);

#endif
