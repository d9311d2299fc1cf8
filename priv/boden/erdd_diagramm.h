/* erdd_diagramm.h -- pressure diagrams of the print list: the diagram record,
** the print parameters of one diagram graphic and the outcome of the last one.
**
** Depths in m (growing downwards), ordinates in kN/m2 (kN/m for absolute
** values), lengths on paper in cm. In a diagram graphic world x is the scaled
** ordinate and world y the depth.
*/
#ifndef ERDD_DIAGRAMM_H
#define ERDD_DIAGRAMM_H

#include <stdio.h>
#include <type_traits>

#include "erdd_records.h"

/* One pressure diagram: a left and a right list of depth segments drawn on
** either side of a vertical wall line. The lists belong to the record. */
typedef struct ERDDR_DIAGRAMM {
    int show;            /* drawn when non-zero */
    int kind;            /* ordinate pair and drawing kind (0..7, other = as 1 plain) */
    int with_ev;         /* non-zero: ev_top/ev_bottom drawn as an inner area */
    int fill_style;      /* main areas; negative = by kind */
    int fill_style2;     /* inner areas; negative = by kind */
    int colour_mode;     /* 0 kind colours; non-zero blue/red and circled signs
                         ** (2 always, other only where not in colour) */
    int colour_pos;      /* host colour of positive main areas; negative = by kind */
    int colour_neg;      /* negative main areas */
    int colour_pos2;     /* positive inner areas */
    int colour_neg2;     /* negative inner areas */
    double no_value;     /* an ordinate exactly equal to this has no value */
    char symbol_l[21];   /* symbol above the left side */
    char index_l[21];    /* its subscript */
    int n_l;             /* segments of the left side */
    ERDDR_RES *res_l;    /* left segments from the top down; NULL when n_l < 1 */
    double factor_l;     /* factor on every left ordinate */
    int decimals_l;      /* decimals of the left value texts */
    char text_l[101];    /* explanation of the left side */
    char symbol_r[21];   /* symbol above the right side */
    char index_r[21];    /* its subscript */
    int n_r;             /* segments of the right side */
    ERDDR_RES *res_r;    /* right segments; NULL when n_r < 1 */
    double factor_r;     /* factor on every right ordinate */
    int decimals_r;      /* decimals of the right value texts */
    char text_r[101];    /* explanation of the right side */
} ERDDR_DIAGRAMM;

/* Print parameters of one diagram graphic (lengths in cm on paper unless
** said otherwise); passed by value. */
typedef struct ERDDR_OLI_PARAM {
    int layout_auto;     /* 1 placed by their widths; 0 wall lines at x_first + k x_step */
    double x_first;      /* layout_auto 0: first wall line from the left edge */
    double x_step;       /* layout_auto 0: distance between wall lines */
    int equalize;        /* 1 = factors that make the diagrams about equally wide */
    double height;       /* height of the depth range when scale_y is negative */
    double width;        /* width available for the whole graphic */
    double min_width;    /* least width of a right side for the automatic scale */
    double scale_y;      /* cm per m of depth; negative (or 0) = from height */
    double scale_x;      /* cm per unit of ordinate; negative (or 0) = automatic */
    double margin_label; /* space of the symbols beside the depth range */
    double margin_left;  /* space left of the first diagram */
    double margin_right; /* space right of the last diagram */
    double margin_foot;  /* extra space on the other side of the depth range (+0.5) */
    double gap;          /* space between two diagrams */
    double text_space;   /* width of the value-text column of each side */
    double text_height;  /* text height; the automatic scale keeps it >= 0.15 */
    int keep_spacing;    /* 1 = the automatic scale never shrinks spacing and texts */
    double z_ref;        /* reference depth of the level labels, m */
    double z_from;       /* top of the drawn depth range, m */
    double z_to;         /* bottom of the drawn depth range, m */
    char unit[20];       /* unit behind the level labels */
    int decimals;        /* decimals of the level labels */
    int label_pos;       /* 2 = symbols above the depth range, other = below */
} ERDDR_OLI_PARAM;

static_assert(std::is_trivially_copyable<ERDDR_DIAGRAMM>::value, "");
static_assert(std::is_trivially_copyable<ERDDR_OLI_PARAM>::value, "");

/* ------------------------------------------------ Outcome of the last graphic */

extern double MX_OLI_DIAGRAMM;   /* horizontal scale of the last graphic, -1 before any */
extern int IL_OLI_DIAGRAMM;      /* index before the first diagram that overflows, -1 none;
                                 ** -100 keeps the next call from resetting it */
extern int NL_OLI_DIAGRAMM;      /* lines the automatic scale needed */
extern double OLIDIAGRAMM_GESAMT_BREITE_CM;      /* total width of the last graphic */
extern int OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT; /* 1 = a segment carried the mark */
extern char OLIDIAGRAMM_MINDESTERDDRUCK_SYMBOL[24]; /* that mark, "M" */

/* Puts the values above back to their start. Called from BODEN_Reset_State. */
void Erdd_Diagramm_Reset_State(void);

/* ------------------------------------------------ Records */

/* Gives every field of p its default and returns p. */
ERDDR_OLI_PARAM *Erdd_Default_ERDDR_OLI_PARAM(ERDDR_OLI_PARAM *p);

/* Gives every field of d its default; a list with a count above 0 is newly
** allocated for that many default segments, otherwise NULL. Earlier lists of
** d are not released. The caller frees with Erdd_Free_ERDDR_DIAGRAMM. */
void Erdd_Init_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM *d, int n_l, int n_r);

/* Deep copy of s into d, which must be initialised: d's segments (and their
** texts) are released first, the lists are reallocated to s's counts and
** every segment copied with its texts. Copying onto itself does nothing. */
void Erdd_Copy_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM *d, const ERDDR_DIAGRAMM *s);

/* Releases both lists with their texts; the counts become 0, the pointers
** NULL. The record stays a valid empty diagram. */
void Erdd_Free_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM *d);

/* MX_OLI_DIAGRAMM: the horizontal scale of the last graphic (-1 before any). */
double Erdd_Oli_Diagramm_letzterMasstab(void);

/* OLIDIAGRAMM_GESAMT_BREITE_CM: the width in cm of the last graphic written. */
double Erdd_Oli_Diagramm_BreiteGesamtCM(void);

/* ------------------------------------------------ Diagram graphic */

/* Draws the shown diagrams of the array side by side over one depth scale in
** one graphic block of f, with the level marks of the profile (may be NULL)
** and a legend of the minimum-pressure mark. A null f computes the scale
** only. Returns 0 when drawn with the spacing as given, -1 when drawn after
** the automatic scale shrank spacing and texts, 1 when the diagrams do not
** fit on one line (nothing drawn; IL_OLI_DIAGRAMM, NL_OLI_DIAGRAMM and
** MX_OLI_DIAGRAMM tell where to split and which scale was tried). n < 1
** returns 0 and writes nothing. */
int Erdd_Oli_Diagramm(FILE *f,                           /* print list, or NULL */
                      ERDDR_OLI_PARAM P,                 /* print parameters */
                      const ERDDR_PROFIL *profil,        /* level marks, or NULL */
                      int n,                             /* diagrams */
                      const ERDDR_DIAGRAMM *diagramme);

/* The scale and the number of lines Erdd_Oli_Diagramm would use, written
** through the pointers (each may be NULL); nothing is drawn. The profile is
** not used. Returns the result code of Erdd_Oli_Diagramm. */
int Erdd_Oli_Diagramm_XSpaceCheck(ERDDR_OLI_PARAM P,
                                  const ERDDR_PROFIL *profil,        /* not used */
                                  int n,
                                  const ERDDR_DIAGRAMM *diagramme,
                                  int *zeilen,                       /* out: lines, or NULL */
                                  double *masstab);                  /* out: cm per unit, or NULL */

/* Erdd_Oli_Diagramm in as many lines as needed at one common scale. Returns
** the result code of the last call made. */
int Erdd_Oli_Diagramm_MultiLines(FILE *f,                    /* print list */
                                 ERDDR_OLI_PARAM P,          /* print parameters */
                                 const ERDDR_PROFIL *profil, /* level marks, or NULL */
                                 int n,                      /* diagrams */
                                 const ERDDR_DIAGRAMM *diagramme);

#endif
