/* varo_ergebnis.h -- the results in the print list: groups of pressure
** diagrams with their explanations, graphics and ordinate tables, for the
** soil weight, each load image and each load combination, and the summary of
** the resultant forces.
**
** Everything reads the diagram array ED and the slots of the run
** (varo_lauf.h). A group is printed by marking its diagrams shown, writing
** and clearing the marks again.
*/
#ifndef VARO_ERGEBNIS_H
#define VARO_ERGEBNIS_H

#include <stdio.h>

/* Draws every shown diagram as one graphic at the scale masstab (cm per unit
** of ordinate, -1 automatic); when that scale does not fit, once more with the
** automatic scale. Stores the print position before it in YPOS_DIAGRAMM.
** Nothing when no diagram is shown. A null f computes the scale only. */
void _InterfaceErddruckOliDiagramm(FILE *f, double masstab);

/* Writes the ordinate tables of the shown diagrams (beside the last graphic
** when it leaves breite cm free) and adds their summary rows; with the tables
** switched off only the host's layout flags are set back. */
void _InterfaceErddruckOliTabelle(FILE *f, double breite);

/* Adds the summary row name (kept to 99 characters) of the diagram in slot
** index unless that diagram has a row already. Kind 'w' integrates the water
** ordinates, any other kind the earth pressure. */
void _addZusammenfassungTyp(const char *name, int index, char art);

/* The section "Aus Bodeneigenlast" at the diagram scale masstab (-1
** automatic). Returns the smallest scale of its graphics (1e100 without any);
** with a null f nothing is written but the summary rows are collected. */
double _OliErgebnisBodeneigenlast(FILE *f, double masstab);

/* The sections "Aus aeusseren Lasten" (with the umlauts) and "Infolge Lastkombinationen"; each
** writes nothing without load images or combinations. */
void _OliErgebnisLasten(FILE *f, double masstab);
void _OliErgebnisKombinationen(FILE *f, double masstab);

/* The table "Zusammenfassung" of the summary rows. */
void _OliZusammenfassung(FILE *f);

#endif
