/* boden_profilwerte.cpp -- profile questions: effective footing areas, kind
** of build-up, layer at a depth, layer top and bottom, mean unit weight.
*/
#include "boden_profilwerte.h"

#include <math.h>

#include "boden_mittel.h"
#include "runden.h"
#include "zamalloc.h"

/* Below this magnitude a vertical load counts as none. */
#define V_NULL 0.00001
/* Eccentricity of a footing without vertical load. */
#define E_OHNE_LAST 1e100

// Answers questions about footings and soil profiles. It gives the effective area of a rectangular
// or circular footing under a vertical load with moments, and the soil kind of a whole profile. It
// finds the layer at a depth and the depths at which a layer starts and ends. It also builds a
// list of layer thicknesses and unit weights split at the water level, which GewogenesMittel
// averages over a depth range. Depth lookups walk the layers from kote, adding each thickness.
static double maxNull(double x) { return x > 0 ? x : 0; }

double ExLastTeilRechteck(double V, double M1, double M2, double a, double b,
                          double *a_red, double *b_red) {
    double ea = E_OHNE_LAST, eb = E_OHNE_LAST;
    // A load of magnitude below V_NULL keeps the huge eccentricity, so both reduced sides and the
    // area become 0.
    if (V <= -V_NULL || V >= V_NULL) {
        // M1 shifts the load along b and M2 along a. Example: V 100, M2 50 and a 2 give ea 0.5 and
        // a_red 1.
        eb = fabs(M1 / V);
        ea = fabs(M2 / V);
    }
    *a_red = maxNull(a - 2 * ea);
    *b_red = maxNull(b - 2 * eb);
    return *a_red * *b_red;
}

double ExLastTeilKreis(double V, double M1, double M2, double r, double *r_red) {
    // Without load the combined eccentricity is huge and r_red becomes 0.
    double e = sqrt(2.0) * E_OHNE_LAST;
    // Example: V 100, M1 30 and M2 40 give e 0.5, so r 2 reduces to 1.5.
    if (V <= -V_NULL || V >= V_NULL) e = sqrt((M1 / V) * (M1 / V) + (M2 / V) * (M2 / V));
    *r_red = maxNull(r - e);
    return 3.141592653589793 * *r_red * *r_red;
}

int BPAufbau(const BODEN_PROFIL *p) {
    // Returns -1 for a profile without layers or with an unknown kind.
    if (p->anzahl <= 0) return -1;
    int aArt[3] = {0, 0, 0}, nArten = 0;
    for (int i = 0; i < p->anzahl; i++) {
        int typ = p->schicht[i].typ;
        if (typ < 0 || typ > 2) return -1;
        if (!aArt[typ]) {
            aArt[typ] = 1;
            // Returns 3 as soon as a second kind appears; layers after that point are not checked.
            if (++nArten > 1) return 3;
        }
    }
    for (int typ = 0; typ < 3; typ++)
        if (aArt[typ]) return typ;
    return -1;
}

BODEN_SCHICHT *BPSchicht(const BODEN_PROFIL *p, double z, double dz) {
    if (p->anzahl <= 0 || p->schicht == NULL) return NULL;
    double t = p->kote;
    for (int i = 0; i < p->anzahl; i++) {
        // Returns the first layer whose bottom is not above z + dz. Example: kote 2.2 and a first
        // layer of 3.0 m give a bottom at 5.2, so z 5.2 still finds the first layer.
        if (roundXY(t + p->schicht[i].d - (z + dz), 3) >= 0) return &p->schicht[i];
        t += p->schicht[i].d;
    }
    // A depth below every layer bottom gives the last layer.
    return &p->schicht[p->anzahl - 1];
}

double BPSchichtKote(const BODEN_PROFIL *p, const BODEN_SCHICHT *s) {
    double t = p->kote;
    for (int i = 0; i < p->anzahl; i++) {
        if (&p->schicht[i] == s) return t;
        t += p->schicht[i].d;
    }
    // -100 marks a layer that is not in this profile, and BPSchichtZu then returns -100 plus its
    // thickness.
    return -100;
}

double BPSchichtZu(const BODEN_PROFIL *p, const BODEN_SCHICHT *s) {
    return BPSchichtKote(p, s) + s->d;
}

double BPGamma_cal(const BODEN_PROFIL *p, double z1, double z2, double w) {
    if (p->anzahl <= 0) return 0;
    // Splitting at the water level adds at most one entry, so anzahl + 1 slots suffice.
    size_t nPlatz = (size_t)p->anzahl + 1;
    double *aDicke = (double *)ReallocCheck_(NULL, nPlatz * sizeof(double));
    double *aGamma = (double *)ReallocCheck_(NULL, nPlatz * sizeof(double));

    int n = 0, bUnten = 0;
    double S = 0;
    for (int i = 0; i < p->anzahl; i++) {
        const BODEN_SCHICHT *s = &p->schicht[i];
        // From a layer boundary at the water level on, every layer counts as buoyant.
        if (roundXY(fabs(S - w), 3) == 0) bUnten = 1;
        /* The last layer is searched for the water level down to 1000 m. */
        double B = i == p->anzahl - 1 ? S + 1000 : S + s->d;
        // The layer holding the water level w becomes two entries. Example: S 0, d 3 and w 1 give
        // 1 m with gamma and 2 m with gamma_auf.
        if (!bUnten && B > w) {
            aDicke[n] = w - S;
            aGamma[n++] = s->gamma;
            aDicke[n] = B - w;
            aGamma[n++] = s->gamma_auf;
            bUnten = 1;
        } else {
            aDicke[n] = s->d;
            aGamma[n++] = bUnten ? s->gamma_auf : s->gamma;
        }
        S = B;
    }

    // A range with z2 below z1 passes a length of 0.
    double L = maxNull(z2 - z1);
    double g = GewogenesMittel(L, z1, n, aDicke, aGamma);
    FREEN_(&aDicke);
    FREEN_(&aGamma);
    return g;
}
