/* stb_din1045.h -- the concrete grades B15 to B55 and the reinforcing steels of
** DIN 1045 (7.88): their records, grade tables and initialisers.
**
** Stresses and moduli are in kN/m2, strains are fractions. Grades of this
** edition cannot be defined freely any more: the readers substitute a fixed
** grade and the writers write nothing.
*/
#ifndef STB_DIN1045_H
#define STB_DIN1045_H

#include <type_traits>

/* One concrete grade. */
typedef struct BetonDIN1045 {
    char name[24];       /* grade name */
    double betaWN;       /* nominal strength beta WN */
    double betaR;        /* design strength beta R */
    double tau011;       /* shear stress limits tau 011, tau 012, tau 02 */
    double tau012;
    double tau02;
    double zul_tau1_I;   /* permissible bond stress, bond region I */
    double zul_tau1_II;  /* permissible bond stress, bond region II */
    double E_b;          /* modulus of elasticity */
} BetonDIN1045;

/* One reinforcing steel. */
typedef struct StahlDIN1045 {
    char name[24];       /* grade name */
    double betaS;        /* yield strength beta S */
    double eps_u;        /* ultimate strain */
    double alpha_s;      /* the steel's alpha value of the grade table */
    double E_s;          /* modulus of elasticity */
} StahlDIN1045;

static_assert(std::is_trivially_copyable<BetonDIN1045>::value, "plain record");
static_assert(std::is_trivially_copyable<StahlDIN1045>::value, "plain record");

#define DIN1045_N_BETON 5   /* concrete grades, index 0 (B15) to 4 (B55) */
#define DIN1045_N_STAHL 3   /* steels, index 0 to 2 ("BSt 500 S") */

/* ---- Grade tables, indexed by grade ----------------------------------- */
extern const char CONCRETBEZ[DIN1045_N_BETON][5];         /* "B15" .. "B55" */
extern const char CONCRETBEZ_MASQUE[DIN1045_N_BETON][5];  /* " B15" .. " B55" */
extern const double BETAWN[DIN1045_N_BETON];
extern const double BETAR[DIN1045_N_BETON];
extern const double TAU0X[4][DIN1045_N_BETON];   /* tau 011, tau 012, tau 02, and a fourth row */
extern const double ZULTAU1[2][DIN1045_N_BETON]; /* bond regions I and II */
extern const double EMODB1045[DIN1045_N_BETON];
extern const char STEELBEZ[DIN1045_N_STAHL][13];
extern const char STEELBEZ_MASQUE[DIN1045_N_STAHL][15];
extern const double BETAS[DIN1045_N_STAHL];
extern const double BETAZ[DIN1045_N_STAHL];       /* tensile strength beta Z */
extern const double EPSU[DIN1045_N_STAHL];
extern const double ALPHAS[DIN1045_N_STAHL];
#define DIN1045_E_STAHL 2.1e8                      /* steel modulus, every grade */

/* Fill the record from the grade table; an index above the table counts as
** its last grade (B55, "BSt 500 S"). The index must not be negative. */
void InitBetonDIN1045(BetonDIN1045 *b, int index);
void InitStahlDIN1045(StahlDIN1045 *s, int index);

/* A freely defined grade of this edition cannot be read: the readers print a
** console line saying so, fill the record with B25 or "BSt 500 S", leave the
** input file alone and return 1. The 1 is no failure; callers ignore it. */
int LiesBetonDIN1045(BetonDIN1045 *b);
int LiesStahlDIN1045(StahlDIN1045 *s);

/* Write nothing and return 1, which callers ignore. */
int SchreibBetonDIN1045(void);
int SchreibStahlDIN1045(void);

#endif
