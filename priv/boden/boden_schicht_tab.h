/* boden_schicht_tab.h -- editing the layers of a soil profile in a scrollable
** table: the row record, filling the table from a profile, the row service
** with its editors and dependent values, copying the rows back, and the head
** and legend drawn above and below the table.
**
** Rows hold qc, qu and the four E moduli in MN/m2 and the subgrade moduli in
** MN/m3; the profile holds them in kN. One layer table is edited at a time:
** the column mask SAKTIVE and the activities below are shared.
*/
#ifndef BODEN_SCHICHT_TAB_H
#define BODEN_SCHICHT_TAB_H

#include <type_traits>

#include "boden_profil.h"

/* One row of the layer table. */
typedef struct BODEN_SCHICHT_ZEILE {
    int zeile_nr;           /* 0-based row number */
    char name[20];          /* left-aligned, padded with blanks to 19 */
    char kurzname[8];       /* left-aligned, padded with blanks to 4 */
    int typ;                /* BODEN_NICHTBINDIG, BODEN_BINDIG, BODEN_FELSIG */
    double d;
    double gamma;
    double gamma_auf;
    double phi;
    double c;
    double cu;
    double qc;              /* MN/m2 */
    double qu;              /* MN/m2 */
    double qbk[3];
    double qsk_bruch;
    double qsk_grenz;
    int e_wahl;             /* modulus given: 1 Es, 2 Em, 0 neither editable */
    double es_o;            /* MN/m2 */
    double es_u;
    double kappa;
    double em_o;
    double em_u;
    double ks_o;            /* MN/m3 */
    double ks_u;
    int delta_a_vorgabe;
    double delta_a;
    double f_a;
    int delta_p_vorgabe;
    double delta_p;
    double f_p;
    int kagh_vorgabe;
    int kach_vorgabe;
    double kagh;
    double kach;
    int kpgh_vorgabe;
    int kpch_vorgabe;
    double kpgh;
    double kpch;
    int aktiv_bindig;       /* 1 when typ is cohesive, set by the row service */
    int aktiv_nichtbindig;  /* 1 when typ is non-cohesive */
    int aktiv_felsig;       /* 1 when typ is rock */
} BODEN_SCHICHT_ZEILE;
static_assert(std::is_trivially_copyable<BODEN_SCHICHT_ZEILE>::value, "");

#define BODEN_TYP_SLOT 13   /* bytes of one soil-kind text */

/* ---------------------------------------------------------------------------
** Process-wide state of the table editor (defined in boden_schicht_tab.cpp)
** ------------------------------------------------------------------------- */

/* "nicht bindig", "bindig", "felsig" in slots of BODEN_TYP_SLOT bytes. */
extern char BODEN_TYP_LISTE[3 * BODEN_TYP_SLOT];
/* Activities of the row service: 1 editable, -1 shown only. */
extern int active;              /* every switch button (1) */
extern int active_eso, active_esu, active_emo, active_emu;
extern int active_delta_a, active_fdelta_a, active_delta_p, active_fdelta_p;
extern int active_kagh, active_kach, active_kpgh, active_kpch;

/* Start values of the variables above. Called by BODEN_Reset_State. */
void BodenSchichtTab_Reset_State(void);

/* ---------------------------------------------------------------------------
** Filling, serving and reading the table
** ------------------------------------------------------------------------- */

/* Fills the soil-kind list and its width BODEN_TYP_LISTE_DX, gives the table
** its default row ("neue Schicht", cohesive, 100 m), with funktionen nonzero
** switches on the four row functions, appends one row per layer of p (name
** and short name cut and padded, e_wahl 1, kN values in MN) and fills the
** captions for p's spalte. */
void SetValues_BODEN_SCHICHT(int tab, int funktionen, const BODEN_PROFIL *p);

/* Sets SAKTIVE from p's spalte (and werte, or null), places the columns,
** makes area current and numbers the rows 0, 1, 2, ... in table order. */
void Refresh_BODEN_SCHICHT(int area, int tab, BODEN_PROFIL *p, const int *werte);

/* The row service: adds the editors of one row at (x, y) into area for the
** columns of SAKTIVE, keeps the pile resistances ordered (one note when one
** was lowered), the two moduli consistent with the modulus switch, and the
** given or automatic wall friction angles and coefficients. Returns 1; does
** nothing before Refresh_BODEN_SCHICHT has set a mask. */
int Service_BODEN_SCHICHT(int modus,                 /* not used */
                          int area,                  /* view area of the table */
                          int x,                     /* table's left x */
                          int y,                     /* row's top y */
                          int reserviert,            /* not used */
                          BODEN_SCHICHT_ZEILE *zeile);

/* Copies the rows back into p: row j to layer j, the columns whose mask
** value (SAKTIVE from p's spalte and werte, or null) is above 0, in kN; the
** other fields keep the layer's values; anzahl becomes the row count. With
** neu nonzero p gets a new array of defaults ("Schicht %d") first; without,
** a profile with fewer layers than rows is grown by such layers. Returns 0;
** 1 with the message "Es muss mindestens eine Schicht beschrieben werden"
** for a table without rows, p unchanged. Out of memory ends the program. */
int GetValues_BODEN_SCHICHT(int tab, int neu, BODEN_PROFIL *p, const int *werte);

/* Every row of table ziel takes from every row of table quelle with the same
** zeile_nr the columns whose maske value is above 0, as they stand. Returns 0. */
int Update_BODEN_SCHICHT_Tab(int ziel, int quelle, const int *maske);

/* ---------------------------------------------------------------------------
** Head and legend in the current view area, for SAKTIVE (nothing while no
** mask is set)
** ------------------------------------------------------------------------- */

/* Symbols at y - 31, units at y - 15, each centred on its column (the first
** column at x + 45), and a line from x to the table's width at y - 9. */
void Refresh_BODEN_SCHICHT_Tab_Kopf(int x, int y);

/* One line per shown column 3..30 whose explanation no later shown column
** repeats: symbol at (x, y), explanation at x + 50; 18 pixels a line. */
void Refresh_BODEN_SCHICHT_Tab_Legende(int x, int y);

#endif
