/* nad_ec2.h -- the EN 1992 block of a national annex: the nationally
** determined parameters of EN 1992-1-1, 1-2 and 2, their EN and DIN 1045-1
** default sets, their section of the annex file (written at block version
** 18, read from every version), check and repair of the choice fields.
**
** Lengths are in cm, minimum reinforcement with choice 1 in cm2; every other
** value is dimensionless. Compare_NAD_EC2_Params returns 1 when the blocks
** DIFFER; a block whose version is below 1 compares equal to any block.
*/
#ifndef NAD_EC2_H
#define NAD_EC2_H

#include <stdio.h>

#include <type_traits>

/* A choice field holds 1 (the value is a constant) or 2 (the value is the
** coefficient of the standard's expression). */
typedef struct {
    int nation;                  /* non-zero: the annex follows the German annex */
    int version;                 /* 1 after a default routine, the file's version
                                 ** after a read, 0 after a failed read */
    char expo_name[12][5];       /* exposure classes "---", "X0 ", "XC1" ... "XS3" */
    char oberfl_name[4][11];     /* joint surfaces */
    char bemsit_name[4][21];     /* design situations */
    double minc[12];             /* c min,dur per exposure class [cm] */
    double dcdury[12];           /* delta c dur,gamma per exposure class [cm] */
    double gamc[4];              /* gamma c, buildings, per design situation */
    double gams[4];              /* gamma s, buildings */
    double gamc_br[4];           /* gamma c, bridges */
    double gams_br[4];           /* gamma s, bridges */
    double gamc_gzg;             /* gamma c, serviceability */
    double gams_gzg;             /* gamma s, serviceability */
    double dcdev;                /* delta c dev [cm] */
    double dcdur_st;             /* delta c dur,st, stainless steel [cm] */
    double dcdur_add;            /* delta c dur,add, additional protection [cm] */
    double alpha_cc;
    double alpha_ct;
    double alpha_ccpl;           /* plain concrete */
    double alpha_ctpl;
    double alpha_lcc;            /* lightweight concrete */
    double alpha_lct;
    double gamcE;                /* gamma cE of the modulus of elasticity */
    double asmin_balken;         /* A s,min of beams; opt_asmin_balken */
    double asmin_stuetze;        /* A s,min of columns; opt_asmin_stuetze */
    double asvmin_wand;          /* A s,vmin of walls; opt_asvmin_wand */
    double asmin_balken_min;     /* lower bound, coefficient of b t d */
    double asmin_stuetze_min;    /* lower bound, coefficient of A c; 0 none */
    double umlag_k[7];           /* k1 to k6 of redistribution, and one more */
    double crdc;                 /* C Rd,c */
    double vmin;                 /* v min; opt_vmin */
    double k1_crdc;
    double nu_v;                 /* nu, shear; opt_nu_vt */
    double nu_t;                 /* nu, torsion; opt_nu_vt */
    double clrdc;                /* C lRd,c, lightweight concrete */
    double vlmin;                /* opt_vlmin */
    double kl1;
    double nu_l;                 /* opt_nu_l */
    double nu_lt;                /* opt_nu_l */
    double cot_min;              /* limits of cot theta */
    double cot_max;
    double nu_1;                 /* opt_nu_1 */
    double nu_1l;                /* opt_nu_1l */
    double alpha_cw;
    double k_anschl;             /* k of flange connections */
    double fuge_c[4];            /* joint coefficients per surface */
    double fuge_mu[4];
    double fuge_nu[4];
    double rho_wmin;             /* opt_rho_wmin */
    double cot_fz;               /* cot theta f, tension flanges */
    double cot_fd;               /* cot theta f, compression flanges */
    double k_p;                  /* plain concrete */
    double k3_riss;              /* crack spacing */
    double k4_riss;
    double k1_ermued;            /* fatigue strength of concrete */
    double gamF_fat;
    double verf_K[5];            /* span-to-depth K per static system */
    double k1_stab;              /* clear distance of bars */
    double beta1;                /* minimum support moments */
    double beta2;                /* bottom reinforcement at end supports */
    double theta0_nenner;        /* n of theta 0 = 1/n */
    double lambda_c_fak;         /* with opt_lambda_c 2 */
    double k_hfb;                /* high-strength concrete in fire */
    double km_hfb;
    double lambda_lim;           /* opt_lambda_lim */
    double alpha_cc_br;          /* bridges */
    double alpha_ct_br;
    double crdc_br;
    double vmin_br;              /* opt_vmin_br */
    double k1_crdc_br;
    double cot_min_br;
    double cot_max_br;
    double alpha_cw_br;
    double nu_1_br;              /* opt_nu_1_br */
    double k1_ermued_br;
    double spann_k[5];           /* stress limits k1 to k5, bridges */
    double asmin_stuetze_br;     /* opt_asmin_stuetze_br */
    double asmin_stuetze_min_br;
    double p_sup_sofort;         /* prestressing r sup and r inf */
    double p_sup_nachtr;
    double p_inf_sofort;
    double p_inf_nachtr;
    int opt_asmin_balken;
    int opt_asmin_stuetze;
    int opt_asvmin_wand;
    int opt_k2;
    int opt_k4;
    int opt_vmin;
    int opt_nu_vt;
    int opt_vlmin;
    int opt_nu_l;
    int opt_nu_1;
    int opt_nu_1l;
    int opt_rho_wmin;
    int opt_lambda_c;            /* 1 lambda c a limit, 2 with lambda_c_fak */
    int stahl_klasse_brand;      /* 0 class N, 1 class X */
    int hfb_klasse;              /* 1, 2 or 3 */
    int opt_lambda_lim;
    int opt_asmin_stuetze_br;
    int opt_vmin_br;
    int opt_nu_1_br;
    double spare1;               /* carried by the file only */
    double spare2;
    int extra_opt;               /* 0, 1 or 2; compared, checked, copied */
} NAD_EC2_PARAMS;
static_assert(std::is_trivially_copyable<NAD_EC2_PARAMS>::value, "");

/* Name tables: the exposure classes (both hold the same twelve texts), the
** joint surfaces and the design situations the default routines put into
** the block, and three tables offered to the family's modules (empty
** entries NULL). Code page 850. */
extern const char *const expo_bew_EC2[12];
extern const char *const expo_bew_1045[12];
extern const char *const oberfl_EC2[4];
extern const char *const bemsit[4];
extern const char *const expo_btn_EC2[16];
extern const char *const expo_btn_1045[16];
extern const char *const expo_akr_1045[12];

/* Empties the reader's word buffer. Part of NAD_Reset_State. */
void NAD_EC2_Reset_State(void);

/* The EN set with its names, version 1, nation 0. A NULL block is ignored. */
void Set_Default_NAD_EC2_Params(NAD_EC2_PARAMS *p);

/* The EN set for the designation ids 4 and 21, the DIN 1045-1 set for every
** other id; the DIN set leaves spann_k and the prestress factors as they
** are, and its joint coefficients follow Get_DIN_7_01. A NULL block is
** ignored. */
void Set_NAD_EC2_Default_Params(int id, NAD_EC2_PARAMS *p);

/* The EN 1992 block of the built-in annex "Deutschland": on the first call
** of the process the block gets the EN set and the file DATA/NAD/
** Deutschland.NAD is read once into a cache that starts from the EN set (a
** missing file or one without an EN 1992 section leaves the EN set there);
** every call then copies the cache into the block as Copy_NAD_EC2_Params
** does. A NULL block is ignored. */
void Set_GermanDefault_NAD_EC2_Params(NAD_EC2_PARAMS *p);

/* Stores flag in nation; returns p (NULL for NULL, nothing stored). */
NAD_EC2_PARAMS *Set_NationFlag_EC2(NAD_EC2_PARAMS *p, int flag);

/* Writes the block's 30 lines (block version 18) at the current position.
** Names and version are not written. Write errors are not looked at.
** Nothing for a NULL stream or block. */
void Write_NAD_EC2_Params(FILE *f, const NAD_EC2_PARAMS *p);

/* Reads a section of any block version from the current position into the
** EN set. Older versions get what they lack supplied, partly by the nation
** flag of the file. On success version is the file's version and the check
** runs without repair. A missing value, a word that is not a number where
** one is due, or a spare word longer than 511 characters ends the reading:
** the values read so far stay, the rest keep the EN set, version stays 0.
** Nothing for a NULL stream or block. */
void Read_NAD_EC2_Params(FILE *f, NAD_EC2_PARAMS *p);

/* Counts the choice fields with an invalid value (19 at most; 0 for a NULL
** block); with repair non-zero each is reset (choices to 2,
** stahl_klasse_brand to 0, hfb_klasse to 1, extra_opt to 1). With nation
** non-zero k_hfb and km_hfb become 1.0 whatever repair says. */
int Check_NAD_EC2_Params(NAD_EC2_PARAMS *p, int repair);

/* 1 when the blocks DIFFER: nation, extra_opt or any choice field, or a
** double by more than 0.0001 (spare1, spare2, names and version are not
** compared); 0 when equal or when the version of either is below 1. A NULL
** pointer counts as different. */
int Compare_NAD_EC2_Params(const NAD_EC2_PARAMS *a, const NAD_EC2_PARAMS *b);

/* Copies everything but version, spare1 and spare2; nothing when a pointer
** is NULL. */
void Copy_NAD_EC2_Params(NAD_EC2_PARAMS *ziel, const NAD_EC2_PARAMS *quelle);

#endif
