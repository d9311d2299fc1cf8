/* erdd_beiwerte.cpp -- earth-pressure coefficients for soil weight, cohesion and loads.
**
** Angles arrive in degrees and are converted here. The wall face lies at
** x = -z tan(alpha) with x into the soil; every formula below uses that one
** sign convention, which a trial-wedge force polygon reproduces.
*/
#include "erdd_beiwerte.h"

#include <math.h>
#include <stdlib.h>

#include "boden_global.h"
#include "erdd_texte.h"
#include "runden.h"
#include "zeze.h"

/* ---------------------------------------------------------------- Texts */

#define Q_DIN_2017 "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017"
#define Q_DIN_2011 "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011"
#define Q_TAMSEL "Tamsel/Wirka/Brosen: Grundbau in Beispielen, Teil 1, Werner Verlag, 5.Aufl., 2013"
#define Q_QUEMBACH \
    "Quembach: Baugruben, Teil 2, Berechnungsgrundlagen, Ernst und Sohn, 1.Nachdruck, 1985"
#define Q_PENTRUP                                                                          \
    "Pentrup: Berechnung des Erdruhedrucks bei geneigtem Gel" CP850_ae "nde und geneigter " \
    "Schnittfl" CP850_ae "che, Geotechnik 40 (2017), Heft 2"
#define Q_ZIRNAK "Zirnak, K.: Grundbau, T.1, 18.Aufl."
#define Q_TUNNELBAU "Tunnelbau, 1985"
#define Q_TASCHENBUCH \
    "Taschenbuch f" CP850_ue "r den Tunnelbau 1985, Verlag Gl" CP850_ue "ckauf"

static void setKg0(const char *erl, const char *quelle) {
    Erdd_setKg0_Erl(erl);
    Erdd_setKg0_Quelle(quelle);
}
static void setKg1(const char *erl, const char *quelle) {
    Erdd_setKg1_Erl(erl);
    Erdd_setKg1_Quelle(quelle);
}
static void setKc(const char *erl, const char *quelle) {
    Erdd_setKc_Erl(erl);
    Erdd_setKc_Quelle(quelle);
}
static void setKp0(const char *erl, const char *quelle) {
    Erdd_setKp0_Erl(erl);
    Erdd_setKp0_Quelle(quelle);
}
static void setKp1(const char *erl, const char *quelle) {
    Erdd_setKp1_Erl(erl);
    Erdd_setKp1_Quelle(quelle);
}
static void setKH1(const char *erl, const char *quelle) {
    Erdd_setKH1_Erl(erl);
    Erdd_setKH1_Quelle(quelle);
}

/* ---------------------------------------------------------------- Helpers */

static const double RAD = 0.017453292519943295; /* pi / 180 */

static double sinG(double x) { return sin(x * RAD); }
static double cosG(double x) { return cos(x * RAD); }
static double tanG(double x) { return tan(x * RAD); }
static double sq(double x) { return x * x; }

/* True when x rounds to 0 at n decimals. */
static bool istNull(double x, int n) { return roundXY(x, n) == 0; }

/* ---------------------------------------------------------------- Coulomb */

double Erdd_Kgh(int aktiv, double alpha, double beta, double delta, double phi) {
    double d = fabs(delta);
    double K;
    if (TAMSEL_WIRKA) {
        setKg1("Abschn. 6.02.3, Gl.(6.02)", Q_TAMSEL);
        if (aktiv) {
            double R = sinG(phi + d) * sinG(phi - beta) / (cosG(d - alpha) * cosG(alpha + beta));
            K = sq(cosG(phi + alpha)) / (sq(1 + sqrt(R)) * sq(cosG(alpha)) * cosG(d - alpha));
        } else {
            /* The passive wall friction enters with its sign (-|delta|), so that
            ** the coefficient rises with wall friction as the plane formula does. */
            double dp = -d;
            double R = sinG(phi - dp) * sinG(phi + beta) / (cosG(alpha + dp) * cosG(beta - alpha));
            K = sq(cosG(alpha + phi)) / (sq(1 - sqrt(R)) * sq(cosG(alpha)) * cosG(alpha + dp));
        }
        return K;
    }
    setKg1("Abschn. 6.2.1, Gl.(7) (Ansatz nach M" CP850_ue "ller-Breslau)", Q_DIN_2017);
    double s = aktiv ? 1.0 : -1.0;
    double R = sinG(phi + d) * sinG(phi - s * beta) / (cosG(s * alpha - d) * cosG(alpha + beta));
    K = sq(cosG(phi + s * alpha)) / (sq(cosG(alpha)) * sq(1 + s * sqrt(R)));
    return K;
}

/* ---------------------------------------------------------------- At rest */

/* At-rest coefficient for inclined wall and terrain; a is the negated wall
** inclination. The inclination of the pressure goes to *pDelta0. Texts Kg0. */
static double k0gh_Pentrup(double *pDelta0, double a, double beta, double phi) {
    setKg0("S.103-118", Q_PENTRUP);
    double b = beta < phi ? beta : phi;
    double eps = b - a;
    /* phi = 0 has no slope ratio; the coefficient of a liquid remains. */
    double q = istNull(phi, 3) ? 0.0 : fabs(b) / phi;
    double s = sinG(phi);
    double K = ((1 - s) + q * ((1 + s * s) / sq(cosG(phi)) - (1 - s))) * (1 - 0.3 * sinG(q * 180));
    double cb = cosG(b), sb = sinG(b);
    double N = K * cb * cb * sq(cosG(eps)) + cb * cb * sq(sinG(eps)) - sb * cb * sinG(2 * eps);
    double T = -0.5 * (K - 1) * cb * cb * sinG(2 * eps) - sb * cb * cosG(2 * eps);
    /* N and T are the normal and shear stress on the face. The engine takes
    ** the horizontal ordinate per metre of depth, and the face is 1/cos(alpha)
    ** long per metre of depth: its horizontal part is N - T tan(alpha) with
    ** alpha = -a, not the length of the stress vector. delta0 keeps its sign,
    ** so that the vertical part -e0 tan(alpha - delta0) keeps its own. */
    if (pDelta0) *pDelta0 = atan(-T / N) / RAD;
    return cb * (N + T * tanG(a));
}

/* The at-rest rule shared by Erdd_Kgh_Clc, Erdd_K0gh and Erdd_Kap0h. dMin is the
** wall friction that the 2011 edition limits the inclination with. Texts Kg0. */
static double k0Regel(int edition, double alpha, double beta, double dMin, double phi,
                      double *pDelta0) {
    double K0, delta0;
    if (edition == 0) {
        setKg0("Abschn. 6.4.1, Gl.(52)", Q_DIN_2011);
        if (beta < 0) delta0 = alpha;
        else delta0 = dMin < alpha + beta ? dMin : alpha + beta;
        double sp = sinG(phi);
        double r;
        /* For a level terrain the quotient reduces to 1 - sin(phi); taking that
        ** form avoids 0/0 at phi = 0. */
        if (beta == 0) r = 1 - sp;
        else r = sq(cosG(beta)) * (sp - sp * sp) / (sp - sq(sinG(beta)));
        double x = 1 / (1 / r + sq(tanG(beta)));
        K0 = r * (1 - fabs(tanG(alpha) * tanG(beta))) * (1 + tanG(beta) * sqrt(x)) /
             (1 + tanG(delta0) * sqrt(x));
    } else {
        bool bAlpha0 = istNull(fabs(alpha), 2);
        bool bBeta0 = istNull(fabs(beta), 2);
        if (bAlpha0 && bBeta0) {
            setKg0("Abschn. 8.1, Gl.(55)", Q_DIN_2017);
            K0 = 1 - sinG(phi);
            delta0 = 0;
        } else if (bAlpha0) {
            setKg0("Abschn. 2.1, Gl.(2132)", Q_QUEMBACH);
            /* phi = 0: no slope ratio (it would divide by zero); K0 = 1. */
            double q = istNull(phi, 3) ? 0.0 : beta / phi;
            K0 = (1 - sinG(phi)) + q * (sq(cosG(phi)) - 1 + sinG(phi));
            delta0 = beta;
        } else {
            K0 = k0gh_Pentrup(&delta0, -alpha, beta, phi);
        }
    }
    if (pDelta0) *pDelta0 = delta0;
    return K0;
}

double Erdd_K0gh(int edition, double alpha, double beta, double delta, double phi,
                 double *pDelta0) {
    return k0Regel(edition, alpha, beta, delta, phi, pDelta0);
}

double Erdd_delta0(double alpha, double beta, double phi) {
    double delta0 = 0;
    k0gh_Pentrup(&delta0, -alpha, beta, phi);
    return delta0;
}

/* ---------------------------------------------------------------- Blend */

double Erdd_KhErhoeht(int aktiv, double *pK0, double K, double eta) {
    if (aktiv && *pK0 < K) *pK0 = K;
    double K0 = *pK0;
    if (roundXY(eta, 3) <= 0) return K0;
    if (roundXY(eta - 1, 3) >= 0) return K;
    return K0 + eta * (K - K0);
}

/* ---------------------------------------------------------------- Soil weight */

double Erdd_Kgh_Clc(int edition, int aktiv, int lastart, double eta, double alpha, double beta,
                    double delta, double phi, double phi_g, int methode, double *pK, double *pK0,
                    double *pDelta0) {
    Erdd_resetErlQuellenKg();
    double delta0 = 0;
    double K0 = k0Regel(edition, alpha, beta, delta, phi, &delta0);
    *pK0 = K0;
    if (pDelta0) *pDelta0 = delta0;

    double K;
    if (aktiv) {
        K = Erdd_Kgh(1, alpha, beta, delta, phi);
        *pK = K;
        if (*pK0 < K) *pK0 = K;
    } else if (roundXY(phi - phi_g, 3) < 0) {
        K = Erdd_Kgh(0, alpha, beta, delta, phi);
    } else {
        bool bSokolovsky = false;
        switch (methode) {
        case ERDD_PASSIV_CAQUOT_KERISEL:
            K = Erdd_Kpgh_Caquot_Kerisel(delta, phi);
            break;
        case ERDD_PASSIV_STRECK:
            K = Erdd_Kpgh_Streck(delta, phi);
            break;
        case ERDD_PASSIV_STRECK_275:
            /* Beyond 27.5 degrees of wall friction the mechanism is not
            ** defined; the coefficient at 27.5 is scaled instead. The engine
            ** passes |delta|, so the cap has to look at the magnitude. */
            if (fabs(delta) > 27.5) {
                K = Erdd_Kpgh_Streck(-27.5, phi) * fabs(delta / 27.5);
                delta = -27.5;
            } else {
                K = Erdd_Kpgh_Streck(delta, phi);
            }
            setKc("Abschnitt C (Baugruben), Gl.(34)", Q_TASCHENBUCH);
            break;
        default:
            bSokolovsky = true;
            if (lastart == 'p') K = Erdd_Kpph_Sokolovsky(alpha, beta, delta, phi);
            else K = Erdd_Kpgh_Sokolovsky(alpha, beta, delta, phi);
            break;
        }
        /* Table and Streck values hold for a vertical wall and level terrain;
        ** the Sokolovsky ratio carries the inclinations over. */
        if (!bSokolovsky && !(istNull(fabs(alpha), 2) && istNull(fabs(beta), 2))) {
            double k00 = Erdd_Kpgh_Sokolovsky(0, 0, delta, phi);
            K *= Erdd_Kpgh_Sokolovsky(alpha, beta, delta, phi) / k00;
        }
    }
    *pK = K;
    return Erdd_KhErhoeht(aktiv, pK0, K, eta);
}

/* ---------------------------------------------------------------- Cohesion */

double Erdd_Kch(int aktiv, double alpha, double beta, double delta, double phi, double phi_g,
                int methode) {
    double d = fabs(delta);
    if (!aktiv && roundXY(phi - phi_g, 3) >= 0 &&
        (methode == ERDD_PASSIV_SOKOLOVSKY || methode == ERDD_PASSIV_STRECK ||
         methode == ERDD_PASSIV_STRECK_275)) {
        double dp = -d;
        double K;
        if (methode == ERDD_PASSIV_SOKOLOVSKY) return Erdd_Kpch_Sokolovsky(alpha, beta, dp, phi);
        if (methode == ERDD_PASSIV_STRECK) {
            K = Erdd_Kpch_Streck(dp, phi);
        } else {
            double f = 1;
            if (d > 27.5) {
                f = d / 27.5;
                dp = -27.5;
            }
            double K0s = Erdd_Kpch_Streck(0, phi);
            K = K0s + (Erdd_Kpch_Streck(dp, phi) - K0s) * f;
            setKc("Abschnitt C (Baugruben), Gl.(35)", Q_TUNNELBAU);
        }
        if (!(istNull(fabs(alpha), 2) && istNull(fabs(beta), 2)))
            K *= Erdd_Kpch_Sokolovsky(alpha, beta, dp, phi) / Erdd_Kpch_Sokolovsky(0, 0, dp, phi);
        return K;
    }

    double s = aktiv ? 1.0 : -1.0;
    double dv = aktiv ? d : -d;
    double D = 1 + s * sinG(phi + d - s * alpha - s * beta);
    double N;
    if (TAMSEL_WIRKA) {
        N = 2 * cosG(phi) * cosG(beta) * (1 - tanG(alpha) * tanG(beta));
        setKc("Abschn. 6.02.6, Gl.(6.10)", Q_TAMSEL);
    } else {
        N = 2 * cosG(phi) * cosG(beta) * (1 - tanG(alpha) * tanG(beta)) * cosG(alpha - dv);
        setKc("Abschn. 6.2.1, Gl.(10)", Q_DIN_2017);
    }
    if (istNull(fabs(D), 4)) return 0;
    return N / D;
}

/* ---------------------------------------------------------------- Surcharges */

/* The surcharge acts per horizontal length of the terrain, which a wedge
** bounded by a wall of inclination alpha and a terrain of slope beta carries
** with the factor cos(alpha) cos(beta) / cos(alpha + beta). */
static double surchargeFaktor(double alpha, double beta) {
    return cosG(alpha) * cosG(beta) / cosG(alpha + beta);
}

double Erdd_Kaph(double alpha, double beta, double delta, double phi) {
    double Kagh = Erdd_Kgh(1, alpha, beta, delta, phi);
    setKp1("Abschn. 6.2.1, Gl.(9)", Q_DIN_2017);
    return Kagh * surchargeFaktor(alpha, beta);
}

double Erdd_Kap0h(int edition, double alpha, double beta, double delta, double phi) {
    setKp0("Abschn. 6.4.2, Gl.(59)", Q_DIN_2011);
    double K0 = k0Regel(edition, alpha, beta, fabs(delta), phi, NULL);
    return K0 * surchargeFaktor(alpha, beta);
}

/* ---------------------------------------------------------------- Slip angle, line loads */

double Erdd_Theta(int aktiv, double alpha, double beta, double delta, double phi) {
    if (roundXY(THETAZWANG, 2) > 0) return THETAZWANG;
    double d = fabs(delta);
    double dv = aktiv ? d : -d;
    double phv = aktiv ? phi : -phi;
    /* The two divisors that can vanish exactly take the value of a 0.001 degree
    ** offset. For A the offset lies on the side of admissible slopes (beta below
    ** phi when active, above -phi when passive), so that theta tends to phi as
    ** the slope reaches phi instead of jumping to 90 degrees. */
    double A = (beta - phv == 0) ? (aktiv ? 1.7453292519057202e-05 : -1.7453292519057202e-05)
                                 : sinG(phv - beta);
    double B = (dv - alpha == 90) ? -1.7453292519172517e-05 : cosG(dv - alpha);
    double R = cosG(beta + alpha) * sinG(dv + phv) / (A * B);
    double w = R < 0 ? 0 : sqrt(R);
    return phv + atan(1 / (w / cosG(alpha + phv) + tanG(alpha + phv))) / RAD;
}

static double lastTheta(int plain_theta, double alpha, double beta, double d, double phi) {
    if (plain_theta) return Erdd_Theta(1, 0, 0, 0, phi);
    return Erdd_Theta(1, alpha, beta, d, phi);
}

double Erdd_KaVh(int plain_theta, double alpha, double beta, double delta, double phi) {
    double d = fabs(delta);
    double th = lastTheta(plain_theta, alpha, beta, d, phi);
    setKp1("Abschn. 6.2.6, Gl.(15)", Q_DIN_2017);
    return sinG(th - phi) * cosG(d - alpha) / cosG(th + alpha - d - phi);
}

double Erdd_KaVh_Tamsel(int plain_theta, double alpha, double beta, double delta, double phi) {
    double d = fabs(delta);
    double th = lastTheta(plain_theta, alpha, beta, d, phi);
    setKp1("Abschn. 6.02.4.3, Gl.(6.08)", Q_TAMSEL);
    return sinG(th - phi) / cosG(th + alpha - d - phi);
}

double Erdd_KaHh(int plain_theta, double alpha, double beta, double delta, double phi) {
    double d = fabs(delta);
    double th = lastTheta(plain_theta, alpha, beta, d, phi);
    setKH1("Abschn. 6.2.8, Gl.(17)", Q_DIN_2017);
    return cosG(th - phi) * cosG(d - alpha) / cosG(th - phi - d + alpha);
}

/* ================================================================ Passive, curved slip surfaces */

/* Caquot-Kerisel K_pgh: row 0 holds the column keys phi (first cell unread),
** rows 1..3 the row key delta/phi and 15 coefficients. */
static const double TAB_KPGH_CAQUOT_KERISEL[4 * 16] = {
    99,        10,   12.5, 15,   17.5, 20,   22.5, 25,   27.5, 30,   32.5, 35,   37.5,  40,    42.5,  45,
    -1,        1.62, 1.85, 2.12, 2.44, 2.83, 3.30, 3.89, 4.63, 5.56, 6.77, 8.36, 10.49, 13.44, 17.61, 23.71,
    -2.0 / 3,  1.59, 1.80, 2.05, 2.36, 2.71, 3.15, 3.68, 4.35, 5.17, 6.22, 7.59, 9.26,  11.74, 15.03, 19.66,
    -1.0 / 3,  1.40, 1.70, 1.95, 2.20, 2.50, 3.00, 3.50, 3.80, 4.09, 4.75, 5.58, 6.60,  7.89,  9.56,  11.80,
};

/* Row key of the table's row next to a smooth wall. */
static const double CK_ZEILE_GLATT = -1.0 / 3;

/* The plane passive wedge's K_pgh for a vertical wall and level ground, which
** no curved slip surface exceeds; 0 where the plane wedge gives no finite
** bound (its force polygon does not close). Writes no texts. */
static double kpghEbenerKeil(double delta, double phi) {
    double d = fabs(delta);
    double R = sinG(phi + d) * sinG(phi) / cosG(d);
    if (!(R >= 0)) return 0;
    double w = 1 - sqrt(R);
    if (!(w > 1e-9)) return 0;
    return sq(cosG(phi)) / sq(w);
}

double Erdd_Kpgh_Caquot_Kerisel(double delta, double phi) {
    setKg1("Tafel 241.2", Q_ZIRNAK);
    /* The table has no row for a frictionless soil (its row key delta/phi is
    ** undefined, and extrapolating towards it gives no usable value); such a
    ** soil, which carries no wall friction either, has K_pgh = 1. */
    if (phi <= 0) return 1;
    double r = -fabs(delta / phi);
    double K;
    if (r > CK_ZEILE_GLATT) {
        /* Towards a smooth wall the slip surface turns plane and the value is
        ** Rankine's; interpolating to it keeps the smooth wall from the
        ** overestimate that extrapolating the two rough rows gives. */
        double K3 = TabSZInterpol(TAB_KPGH_CAQUOT_KERISEL, 3, 15, CK_ZEILE_GLATT, phi, 1);
        double KR = sq(tanG(45 + phi / 2));
        K = KR + (K3 - KR) * r / CK_ZEILE_GLATT;
    } else {
        K = TabSZInterpol(TAB_KPGH_CAQUOT_KERISEL, 3, 15, r, phi, 1);
    }
    /* The plane wedge is an upper bound of the passive pressure: rows of the
    ** table that lie above it are cut to it. */
    double Kmax = kpghEbenerKeil(delta, phi);
    if (Kmax > 0 && K > Kmax) {
        K = Kmax;
        setKg1("Tafel 241.2, begrenzt auf ebene Gleitfl" CP850_ae "che (Abschn. 6.2.1, Gl.(7))",
               Q_ZIRNAK);
    }
    return K;
}

/* The Sokolovsky approximations count the wall inclination the other way
** round from the engine (positive where the engine's alpha is negative); each
** of the three takes -alpha, so that a curved surface never gives more than
** the plane wedge, which bounds passive pressure from above. */
double Erdd_Kpgh_Sokolovsky(double alpha, double beta, double delta, double phi) {
    setKg1("Abschn. 7.1, Gl.(41)", Q_DIN_2017);
    double a = -alpha * RAD, b = beta * RAD, p = phi * RAD;
    double d = -fabs(delta) * RAD;
    double g;
    if (roundXY(p, 3) <= 0) {
        g = 1;
    } else {
        double iD = pow(1 - 0.53 * d, 5.96 * p + 0.26);
        double iB = roundXY(b, 3) <= 0 ? pow(1 + 0.73 * b, 2.89) : pow(1 + 0.35 * b, 8.15 * p + 0.42);
        /* The form switches at a = 0.5 rad, not at 0: small positive inclinations
        ** keep the form of the negative ones. */
        double iA = roundXY(a, 0) <= 0 ? pow(1 + 0.72 * a * tan(p), 1.03 * p - 3.51)
                                       : pow(1 - 0.0012 * a * tan(p), 2910 - 1958 * p);
        g = iD * (1 + sin(p)) / (1 - sin(p)) * iB * iA;
    }
    return cos(a - d) * g;
}

double Erdd_Kpph_Sokolovsky(double alpha, double beta, double delta, double phi) {
    setKp1("Abschn. 7.1, Gl.(42)", Q_DIN_2017);
    double a = -alpha * RAD, b = beta * RAD, p = phi * RAD;
    double d = -fabs(delta) * RAD;
    double g;
    if (roundXY(p, 3) <= 0) {
        g = cos(b);
    } else {
        double iD = pow(1 - 1.33 * d, 2.37 * p + 0.08);
        double iB = roundXY(b, 3) <= 0 ? pow(1 + 1.16 * b, 1.57) : pow(1 + 3.84 * b, 0.89 * p);
        g = exp(-2 * a * tan(p)) / cos(a) * iD * (1 + sin(p)) / (1 - sin(p)) * iB;
    }
    return cos(a - d) * g;
}

double Erdd_Kpch_Sokolovsky(double alpha, double beta, double delta, double phi) {
    setKc("Abschn. 7.1, Gl.(43)", Q_DIN_2017);
    double a = -alpha * RAD, b = beta * RAD, p = phi * RAD;
    double d = -fabs(delta) * RAD;
    double g;
    if (roundXY(p, 3) <= 0) {
        g = (1 + b) * 2 * (1 - a) / cos(a);
    } else {
        double iD = pow(1 - 1.33 * d, 2.37 * p + 0.08);
        double iB = roundXY(b, 3) <= 0 ? pow(1 + 0.001 * b * tan(p), 2232 * p + 205.4)
                                       : exp(2 * b * tan(p));
        double N = iD * cos(p) * ((1 + sin(p)) / (1 - sin(p)) - 1) / sin(p);
        g = iB * N * exp(-2 * a * tan(p)) / cos(a);
    }
    return cos(a + d) * g;
}

/* The passive wall friction -|delta| of Streck's mechanism. The wall cannot
** take more friction than the soil has: without phi' there is none (a rule
** such as phi' - 2.5 would otherwise give a wedge that does not exist). */
static double streckDelta(double delta, double phi) { return phi > 0 ? -fabs(delta) : 0.0; }

/* Streck's mechanism for the passive wall friction -|delta|: the wedge angle
** alpha_s, the slip angle theta1, the angle eps and the factor a1 (degrees). */
static void Get_alp_theta1_eps_a1(double delta, double phi, double *pAlpS, double *pTheta1,
                                  double *pEps, double *pA1) {
    double ds = streckDelta(delta, phi);
    double alpS = 45 + phi / 2;
    double tp = tanG(phi), td = tanG(ds);
    /* At phi' = 0 (and so delta = 0) the quotient is 0 / 0: its limit for a
    ** smooth wall, tan^2 phi' + 1, is 1, which gives K_pgh = 1. */
    double X = tp - td > 0 ? (tp * tp + 1) * (td + tp) / (tp - td) : tp * tp + 1;
    double theta1 = 90 - atan(sqrt(X) - tp) / RAD;
    double eps = 180 - alpS / 2 - theta1;
    *pAlpS = alpS;
    *pTheta1 = theta1;
    *pEps = eps;
    *pA1 = cosG(alpS / 2) * sinG(theta1) / sinG(eps);
}

double Erdd_Kpgh_Streck(double delta, double phi) {
    setKg1("Abschnitt C (Baugruben), Gl.(25)", Q_TUNNELBAU);
    double alpS, theta1, eps, a1;
    Get_alp_theta1_eps_a1(delta, phi, &alpS, &theta1, &eps, &a1);
    double c = 1 / tanG(theta1 - phi);
    double td = tanG(streckDelta(delta, phi));
    return ((a1 + a1 * a1) * tanG(alpS / 2) * c + a1 * a1 * sq(tanG(alpS))) / (1 + td * c);
}

double Erdd_Kpch_Streck(double delta, double phi) {
    setKc("Abschnitt C (Baugruben), Gl.(26)", Q_TUNNELBAU);
    double alpS, theta1, eps, a1;
    Get_alp_theta1_eps_a1(delta, phi, &alpS, &theta1, &eps, &a1);
    double c = 1 / tanG(theta1 - phi);
    double td = tanG(streckDelta(delta, phi));
    return (sinG(alpS / 2) * cosG(theta1) * (tanG(theta1) + c) / (2 * sinG(eps)) +
            tanG(alpS) * a1) /
           (1 + td * c);
}

double Erdd_OmegaR_Streck(double f, double phi, double u, double v) {
    return f * 1.826 * (0.6 * tanG(phi) + 0.3) * sqrt(u / v);
}

double Erdd_OmegaK_Streck(double f, double phi, double u, double v) {
    return f * 1.826 * (0.9 * tanG(phi) + 1.2) * sqrt(u / v);
}
