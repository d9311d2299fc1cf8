/* va_material.h -- concrete and reinforcing-steel grade fields of the
** value-editor layer: the grade lists, the list fields with their parameter
** lines, the parameter blocks of a freely defined material and the dialogs
** that edit one.
**
** Grade lists are built by their constructor and owned by the caller until
** VA_StrLstMaterial_Destroy. The material records are those of
** stb_din1045_1.h (kN/m2, strains as fractions, compression negative); the
** blocks show strengths and moduli in MN/m2 and strains in per mille through
** scaled fields, so they belong on the pages of a register dialog.
*/
#ifndef VA_MATERIAL_H
#define VA_MATERIAL_H

#include "stb_din1045_1.h"

#include <type_traits>

/* Row flags of a grade list. */
#define VA_MAT_ALT       0x1      /* grade of DIN 1045 (7.88) */
#define VA_MAT_LEICHT    0x2      /* lightweight concrete grade */
#define VA_MAT_FREI      0x4      /* freely defined concrete */
#define VA_MAT_STAHL_ALT 0x10     /* steel of DIN 1045 (7.88) */
#define VA_MAT_STAHL_FREI 0x20    /* freely defined steel */
#define VA_MAT_TRENNER   0x1000   /* separator row "-------" */

/* Flags of VA_StrLstMaterial_Create_Beton: which groups the list holds. */
#define VA_MAT_MIT_ALT    1   /* the old grades B15 .. B55 */
#define VA_MAT_MIT_LEICHT 2   /* the lightweight grades (new standard only) */
#define VA_MAT_MIT_FREI   4   /* the row "frei" (new standard only) */
#define VA_MAT_MIT_ALPHA  8   /* the alpha coefficient field under the list */

/* Grade index of the free rows. */
#define VA_MAT_BETON_FREI 20
#define VA_MAT_STAHL_FREI_INDEX 5

/* A grade list: count rows of breite characters with a colour, row flags and
** the grade's index in its material table (-1 for separators) per row. */
typedef struct VA_STRLST_MATERIAL {
    int neu;         /* the constructor's mode: non-zero the new standard */
    int alpha;       /* concrete: 1 when the alpha coefficient field is shown */
    int n;           /* rows in use */
    int breite;      /* bytes per row: 9 concrete, 13 steel */
    char *text;      /* the rows' texts, breite bytes apart */
    int *farbe;      /* colour index per row */
    int *flag;       /* VA_MAT_... flags per row; 0 for new grades */
    int *index;      /* grade index per row, -1 for separators and unused rows */
} VA_STRLST_MATERIAL;

static_assert(std::is_trivially_copyable<VA_STRLST_MATERIAL>::value, "plain record");

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

/* 0: a free grade's parameters are shown under its list; non-zero: a link
** under the list opens the free-definition dialog. */
extern int VA_MATERIAL_PARAM_NEW_SHEET;
/* The records the open free-definition dialogs edit; null when none is open. */
extern BetonDIN1045_1 *C1_EDIT;
extern StahlDIN1045_1 *S1_EDIT;

void Set_VA_MATERIAL_PARAM_NEW_SHEET(int flag);

/* ---------------------------------------------------------------------------
** Grade lists
** ------------------------------------------------------------------------- */

/* Concrete grades: with flag VA_MAT_MIT_ALT the five old grades, and for a
** non-zero neu the 15 grades of DIN 1045-1, with flag VA_MAT_MIT_LEICHT its
** 11 lightweight grades and with VA_MAT_MIT_FREI the row "frei", the groups
** parted by separator rows (35 rows at most). Memory from the checking
** allocator; running out ends the program. */
VA_STRLST_MATERIAL *VA_StrLstMaterial_Create_Beton(int neu, int flags);
/* Steel grades: the three old steels, and for a mode other than 0 the two
** steels of DIN 1045-1 (mode 2: their EN 1992 names) and "frei" (8 rows). */
VA_STRLST_MATERIAL *VA_StrLstMaterial_Create_Stahl(int mode);
/* Frees the list and its arrays; nothing for null. */
void VA_StrLstMaterial_Destroy(VA_STRLST_MATERIAL *list);
/* The first row holding grade index and, for a mask other than 0, a row flag
** of mask; 0 when there is none (which is also the first row). */
int VA_StrLstMaterial_GetZeile(const VA_STRLST_MATERIAL *list, int index, int mask);
/* Grade index and row flags of a row (flags may be null); a separator row
** stands for the nearest row above it that is none. A row outside the list
** gives index -1 and flags 0. */
void VA_StrLstMaterial_GetIndex(const VA_STRLST_MATERIAL *list, int row, int *index, int *flags);

/* ---------------------------------------------------------------------------
** Fields; *row is the chosen row, moved up off a separator first
** ------------------------------------------------------------------------- */

/* The list at (x, y); returns its width as VA_StrLst (0 for an empty list). */
int VA_StrLstMaterial(int x, int y, VA_STRLST_MATERIAL *list, int *row, int *aktiv);
/* Label "Betonguete" / "Stahlguete" at (x, y) in style 2, the list 75 pixels
** right of it; the foreground becomes black. Returns 0. */
int VA_CONCRET(int reserved, int x, int y, void *reserved2, VA_STRLST_MATERIAL *list, int *row);
int VA_STEEL(int reserved, int x, int y, void *reserved2, VA_STRLST_MATERIAL *list, int *row);
/* The concrete label at (x, y), then VA_CONCRET_1_Liste at x + 75. Returns
** what that returns. */
int VA_CONCRET_1(int area, int x, int y, BetonDIN1045_1 *beton, VA_STRLST_MATERIAL *list, int *row);
/* The concrete list at (x, y) with the lines it needs under it: for "frei"
** the parameter block (NEW_SHEET 0) or the link that opens the dialog at the
** next build, for a lightweight grade the density (500 to 2200 kg/m3), and
** the alpha coefficient when the list asks for it. Returns the height used
** below the list's line: 0, 23 or 46, or the parameter block's height. A
** link clicked on an earlier build first runs Edit_CONCRET_1_PARAM. */
int VA_CONCRET_1_Liste(int area, int x, int y, BetonDIN1045_1 *beton, VA_STRLST_MATERIAL *list,
                       int *row);
/* The steel label and list at (x, y); for "frei" the parameter block or the
** link. Returns 0, 23 or the block's height. */
int VA_STEEL_1(int area, int x, int y, StahlDIN1045_1 *stahl, VA_STRLST_MATERIAL *list, int *row);

/* ---------------------------------------------------------------------------
** Parameter blocks of a free material: labels at x, fields at x + 75
** ------------------------------------------------------------------------- */

/* Density, alpha, fck, eps c2, eps c2u, n and E cm with its automatic flag,
** beside a picture; while the flag is set E cm follows fck. Returns 183. */
int VA_CONCRET_1_PARAM(int area, int x, int y, BetonDIN1045_1 *beton);
/* fyk, ftk, eps su and E s beside a picture. Returns 107. */
int VA_STEEL_1_PARAM(int area, int x, int y, StahlDIN1045_1 *stahl);

/* ---------------------------------------------------------------------------
** Free-definition dialogs
** ------------------------------------------------------------------------- */

/* A one-register dialog on the record, which it first fills with the
** standard values (C25/30, "BSt 500 (A)"). Returns 1 when confirmed (the
** record keeps the edited values) and 0 when cancelled or refused: the record
** then holds again what it held before the call. */
int Edit_CONCRET_1_PARAM(BetonDIN1045_1 *beton);
int Edit_STEEL_1_PARAM(StahlDIN1045_1 *stahl);

/* Puts the flag, the pending link requests and the dialogs' descriptions back
** to their start values. */
void VA_MATERIAL_Reset_State(void);

#endif
