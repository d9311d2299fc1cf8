/* boden_spalten.h -- the 31 columns of the soil layer table: captions with
** their partner rules, print widths and the pixel layout of the screen table.
**
** Column k follows the order of BODEN_SCHICHT: 0 typ, 1 name, 2 kurzname,
** 3 d, ... 30 kpch. A column mask holds one int per column; nonzero = shown.
*/
#ifndef BODEN_SPALTEN_H
#define BODEN_SPALTEN_H

#include <type_traits>

#define BODEN_SPALTEN 31   /* columns of the layer table */

/* Caption of one column; Greek letters and the raised 2 and 3 in the host's
** character codes. */
typedef struct BODEN_SPBEZ {
    char Bezeichnung[30];    /* symbol */
    char BezIndex[15];       /* its subscript */
    char Einheit[15];        /* unit */
    char Erlaeuterung[100];  /* explanation */
} BODEN_SPBEZ;
static_assert(std::is_trivially_copyable<BODEN_SPBEZ>::value, "");

/* ---------------------------------------------------------------------------
** Process-wide state of the layer table (defined in boden_spalten.cpp)
** ------------------------------------------------------------------------- */

extern BODEN_SPBEZ SPBEZ[BODEN_SPALTEN];  /* captions */
extern int BREITE[BODEN_SPALTEN];         /* field widths in characters */
extern int XS[BODEN_SPALTEN];             /* pixel offset, -1000 = not shown */
extern int DXS[BODEN_SPALTEN];            /* pixel width, 0 = not shown */
/* The effective column mask: a profile's spalte or _SAKTIVE. It points into
** the caller's profile, so it is valid only while that profile lives. */
extern int *SAKTIVE;
extern int _SAKTIVE[BODEN_SPALTEN];       /* spalte combined with a value array */
extern int BODEN_TYP_LISTE_DX;            /* pixel width of the soil-kind list */

/* Start values of every variable above: captions for all partners shown,
** the start widths, no column placed, no mask. Called by BODEN_Reset_State. */
void BodenSpalten_Reset_State(void);

/* ---------------------------------------------------------------------------
** Captions, widths and layout
** ------------------------------------------------------------------------- */

/* Fills all of SPBEZ. A partner column (16/17, 19/20, 21/22, 23/25, 27/29,
** 28/30) counts as shown when its flag in maske is nonzero; the captions of
** a column whose partner is not shown lose the upper/lower or active/passive
** part. A null maske counts every partner as shown. */
void _Init_BODEN_SPALTEN_BEZ(const int *maske);

/* Replace the symbol (at most 29 characters), subscript (14), unit (14) or
** explanation (99) of column k until the next _Init_BODEN_SPALTEN_BEZ. A k
** outside 0..30 or a null text changes nothing. */
void Set_BODEN_SCHICHT_Tab_Kopf_Bezeichnung(int k, const char *text);
void Set_BODEN_SCHICHT_Tab_Kopf_BezIndex(int k, const char *text);
void Set_BODEN_SCHICHT_Tab_Kopf_Einheit(int k, const char *text);
void Set_BODEN_SCHICHT_Tab_Kopf_Erlaeuterung(int k, const char *text);

/* Puts BREITE back to its start values. */
void Init_BODEN_BREITE(void);

/* Resets BREITE and places the columns shown in maske: XS and DXS in pixels
** from the table's first column (-1000 and 0 for a column not shown).
** Returns the table's total pixel width; with column 0 shown it reserves
** 142 pixels for the soil-kind list whatever BODEN_TYP_LISTE_DX is. */
int _SetSchichtSpaltenX(const int *maske);

/* The same as _SetSchichtSpaltenX; returns the total width. */
int Get_BODEN_SCHICHT_TabBreite(const int *maske);

/* Sets SAKTIVE for a profile's column flags: spalte itself without werte,
** else _SAKTIVE with werte[k] where spalte[k] is nonzero and 0 elsewhere.
** Returns SAKTIVE. */
int *Set_BODEN_SCHICHT_SAKTIVE(int *spalte, const int *werte);

#endif
