/* stb_din1045_1.h -- concrete and reinforcing-steel grades of DIN 1045-1 and
** EN 1992: records, grade tables, initialisers, the conversion of DIN 1045
** (7.88) grades, the data-file blocks and the material functions.
**
** Strengths and moduli are in kN/m2 (25000 kN/m2 = 25 N/mm2), strains are
** fractions with compression negative, densities in kg/m3.
*/
#ifndef STB_DIN1045_1_H
#define STB_DIN1045_1_H

#include <type_traits>

#define DIN1045_1_NAME 56   /* bytes of a grade name: 55 characters at most */

/* One concrete grade. */
typedef struct BetonDIN1045_1 {
    char name[DIN1045_1_NAME]; /* "C25/30", "LC25/28", "B25 (nicht mehr genormt!)" */
    double fck;                /* characteristic cylinder strength */
    double alpha;              /* long-term reduction: 0.85 normal, 0.80 lightweight */
    double eps_c1;             /* strain at peak stress, nonlinear curve */
    double eps_c1u;            /* ultimate strain of that curve */
    double eps_c2;             /* end of the parabola, parabola-rectangle diagram */
    double eps_c2u;            /* ultimate strain of the parabola-rectangle diagram */
    double n;                  /* exponent of the parabola */
    int leicht;                /* 1 lightweight concrete (LC), 0 normal-weight */
    double rho;                /* density: 2200 normal-weight, the given value for LC */
    int ecm_auto;              /* 1 E_cm follows from fck */
    double E_cm;               /* mean modulus of elasticity */
} BetonDIN1045_1;

/* One reinforcing steel. */
typedef struct StahlDIN1045_1 {
    char name[DIN1045_1_NAME]; /* "BSt 500 (A)", "B500B", ... */
    double fyk;                /* characteristic yield strength */
    double ftk;                /* characteristic tensile strength */
    double eps_uk;             /* characteristic strain at maximum load */
    double E_s;                /* modulus of elasticity */
} StahlDIN1045_1;

static_assert(std::is_trivially_copyable<BetonDIN1045_1>::value, "plain record");
static_assert(std::is_trivially_copyable<StahlDIN1045_1>::value, "plain record");

#define DIN1045_1_N_BETON   15  /* concrete grades C12/15 (0) to C100/115 (14) */
#define DIN1045_1_N_LBETON  11  /* lightweight grades LC12/13 (0) to LC60/66 (10) */
#define DIN1045_1_N_STAHL   2   /* steels (A) and (B) */
#define DIN1045_1_E_STAHL   2.0e8
#define DIN1045_1_RHO_NORMAL 2200.0

/* ---- Grade tables, indexed by grade ----------------------------------- */
extern const char CONCRETBEZ_1[DIN1045_1_N_BETON][9];
extern const char CONCRETBEZ_L1[DIN1045_1_N_LBETON][9];
extern const double FCK[DIN1045_1_N_BETON];
extern const double EPSC1[DIN1045_1_N_BETON];
extern const double EPSC1U[DIN1045_1_N_BETON];
extern const double EPSC2[DIN1045_1_N_BETON];
extern const double EPSC2U[DIN1045_1_N_BETON];
extern const double NC[DIN1045_1_N_BETON];
extern const char STEELBEZ_1[DIN1045_1_N_STAHL][13];   /* "BSt 500 (A)", "BSt 500 (B)" */
extern const char EC2_STEELBEZ[DIN1045_1_N_STAHL][13]; /* "B500A", "B500B" */
extern const double FYK[DIN1045_1_N_STAHL];
extern const double FT_FY[DIN1045_1_N_STAHL];          /* ftk / fyk */
extern const double EPSUK[DIN1045_1_N_STAHL];

/* Offered to the family's modules; nothing of this library reads it. Part of
** ITOOLS_Reset_State (0). */
extern int DIN1045_1_08;

/* ---- Initialisers ------------------------------------------------------ */

/* Stores leicht and the density (rho for lightweight concrete, else 2200),
** then, for an index of the table (0 to 14), fills the rest from the grade
** table with E_cm from Ecm: a lightweight grade gets eps_c1 = eps_c1u =
** -1.2 fcm / Ec0m and E_cm scaled by (rho / 2200)^2. A larger index leaves
** the other fields as they were. The index must not be negative. */
void InitBetonDIN1045_1(BetonDIN1045_1 *b, int index, int leicht, double rho);
/* The DIN 1045 (7.88) grade k (0 to 4) as a DIN 1045-1 record: name with
** " (nicht mehr genormt!)", fck = 0.78125 beta WN, E_cm the old modulus. */
void InitOldBetonDIN1045_1(BetonDIN1045_1 *b, int k);
/* eps_c1 and eps_c1u interpolated in the table at fck; below C12/15 the
** first row, above C100/115 -0.003 for both. */
void cal_epsc1(double *eps_c1, double *eps_c1u, double fck);

/* For index 0 or 1 the DIN 1045-1 steel, with Init_EC2_Stahl its EN 1992
** name; a larger index leaves the record unchanged. */
void InitStahlDIN1045_1(StahlDIN1045_1 *s, int index);
void Init_EC2_Stahl(StahlDIN1045_1 *s, int index);
/* The DIN 1045 (7.88) steel k (0 to 2): fyk = beta S, ftk = beta Z. */
void InitOldStahlDIN1045_1(StahlDIN1045_1 *s, int k);

/* ---- Data-file blocks: 0 ok, 1 error ----------------------------------- */

/* Read a block from the current input file. A block whose first word begins
** with a digit has a version line; any other is of the oldest layout, read
** on a level of version 0. On failure the fields read so far stay in the
** record. The concrete reader keeps eps_c1 and eps_c1u and sets rho to 2200
** for normal-weight concrete; a name is cut to 55 characters. */
int LiesBetonDIN1045_1(BetonDIN1045_1 *b);
int LiesStahlDIN1045_1(StahlDIN1045_1 *s);
/* Write the version line and the value line to the current output file. */
int SchreibBetonDIN1045_1(const BetonDIN1045_1 *b);
int SchreibStahlDIN1045_1(const StahlDIN1045_1 *s);

/* ---- Material functions (fck in kN/m2, results in kN/m2) -------------- */

double Ec0m(double fck);                 /* 9 500 000 fcm^(1/3), fcm in N/mm2 */
double Ecm(double fck);                  /* alpha i Ec0m */
double eta1(double rho);                 /* lightweight factor 0.4 + 0.6 rho/2200 */
double fctm(double fck, double rho);     /* mean tensile strength */
double fctk_005(double fck, double rho); /* 5 % fractile of the tensile strength */
/* Age factor at t days for cement class 1, 2, 3 (any other: 0.21); 1 for t <= 1. */
double beta_cc(double t, int klasse);
/* Partial factors for design situation 0 to 4 (1 accidental, 4 fire); gamma c
** rises for high-strength concrete. */
double GammaC_1045_1(double fck, int bemsit);
double GammaS_1045_1(int bemsit);

#endif
