/* erdd_beiwerte.h -- earth-pressure coefficients of the engine.
**
** Angles in degrees; every coefficient is the dimensionless horizontal
** component. alpha is the inclination of the wall face in the layer (the wall
** point at depth z lies at x = -z tan(alpha)), beta the terrain slope, delta the
** wall friction (only |delta| counts unless noted; passive works with -|delta|),
** phi the friction angle. Each function that settles a formula leaves its
** explanation and source in the text buffers of erdd_texte.h.
** No function reports errors: a negative radicand gives a NaN coefficient.
*/
#ifndef ERDD_BEIWERTE_H
#define ERDD_BEIWERTE_H

/* Passive methods for curved slip surfaces (ERDDR_PROFIL.passive_method). */
#define ERDD_PASSIV_CAQUOT_KERISEL 0
#define ERDD_PASSIV_SOKOLOVSKY 1
#define ERDD_PASSIV_STRECK 2
#define ERDD_PASSIV_STRECK_275 3

/* ---------------------------------------------------------------- Soil weight, cohesion */

/* Coulomb coefficient K_gh for a plane slip surface, active (aktiv != 0) or
** passive. With TAMSEL_WIRKA set, the worked-examples book's form. Texts Kg1. */
double Erdd_Kgh(int aktiv, double alpha, double beta, double delta, double phi);

/* The engine's coefficient for soil weight and area surcharges. Computes the
** at-rest coefficient (stored through pK0, its inclination through pDelta0 when
** not NULL), the active or passive coefficient (through pK; passive above phi_g
** from curved slip surfaces by the method) and returns their blend by the share
** eta. Texts Kg0, Kg1, and Kc for method 3. */
double Erdd_Kgh_Clc(int edition,   /* at-rest formulas: 1 = 2017, 0 = 2011 */
                    int aktiv,     /* 1 active, 0 passive */
                    int lastart,   /* 'p' = surcharge, else soil weight */
                    double eta,    /* active share 0..1 */
                    double alpha, double beta, double delta, double phi,
                    double phi_g,  /* friction angle from which passive is curved */
                    int methode,   /* passive method, ERDD_PASSIV_... */
                    double *pK,    /* out: active or passive coefficient */
                    double *pK0,   /* out: at-rest coefficient */
                    double *pDelta0); /* out: inclination of the at-rest pressure, or NULL */

/* At-rest coefficient K_0gh; its inclination through pDelta0 when not NULL. Texts Kg0. */
double Erdd_K0gh(int edition, double alpha, double beta, double delta, double phi,
                 double *pDelta0);

/* Blend of the at-rest coefficient *pK0 and K by the share eta (0 = at rest,
** 1 = K). Active: *pK0 is first raised to at least K and stored back. */
double Erdd_KhErhoeht(int aktiv, double *pK0, double K, double eta);

/* Cohesion coefficient K_ch. Texts Kc. */
double Erdd_Kch(int aktiv, double alpha, double beta, double delta, double phi, double phi_g,
                int methode);

/* ---------------------------------------------------------------- Loads */

/* Active surcharge coefficient K_aph. Texts Kp1 (and Kg1). */
double Erdd_Kaph(double alpha, double beta, double delta, double phi);
/* At-rest surcharge coefficient K_0ph. Texts Kp0 (and Kg0). */
double Erdd_Kap0h(int edition, double alpha, double beta, double delta, double phi);
/* Vertical line load K_aVh; with plain_theta the slip angle is that of
** alpha = beta = delta = 0. Texts Kp1. */
double Erdd_KaVh(int plain_theta, double alpha, double beta, double delta, double phi);
/* The same after the worked-examples book. Texts Kp1. */
double Erdd_KaVh_Tamsel(int plain_theta, double alpha, double beta, double delta, double phi);
/* Horizontal line load K_aHh. Texts KH1. */
double Erdd_KaHh(int plain_theta, double alpha, double beta, double delta, double phi);

/* ---------------------------------------------------------------- Angles */

/* Slip angle theta of the plane slip surface; THETAZWANG when that rounds above 0. */
double Erdd_Theta(int aktiv, double alpha, double beta, double delta, double phi);
/* Inclination of the at-rest pressure for inclined wall and terrain. Texts Kg0. */
double Erdd_delta0(double alpha, double beta, double phi);

/* ---------------------------------------------------------------- Passive, curved slip surfaces */

/* K_pgh from the Caquot-Kerisel table (interpolated, extrapolated outside;
** between the row delta/phi = -1/3 and a smooth wall towards Rankine's value),
** never above the plane wedge for the same delta and phi. Texts Kg1; the
** explanation names the plane wedge when it bounds the value. */
double Erdd_Kpgh_Caquot_Kerisel(double delta, double phi);
/* Sokolovsky approximations for soil weight (Kg1), surcharge (Kp1), cohesion (Kc). */
double Erdd_Kpgh_Sokolovsky(double alpha, double beta, double delta, double phi);
double Erdd_Kpph_Sokolovsky(double alpha, double beta, double delta, double phi);
double Erdd_Kpch_Sokolovsky(double alpha, double beta, double delta, double phi);
/* Streck's coefficients for soil weight (Kg1) and cohesion (Kc). */
double Erdd_Kpgh_Streck(double delta, double phi);
double Erdd_Kpch_Streck(double delta, double phi);
/* Streck's factors for narrow pressure areas: coefficient f, friction angle phi,
** width u of the pressure area, wall height v below the top of the stack. */
double Erdd_OmegaR_Streck(double f, double phi, double u, double v);
double Erdd_OmegaK_Streck(double f, double phi, double u, double v);

#endif
