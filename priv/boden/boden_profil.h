/* boden_profil.h -- soil layers and soil profiles of the family's modules:
** records, defaults, example layers, copy, release and data-file blocks.
**
** Stored units: thickness m, unit weights kN/m3, angles degrees, strengths
** and moduli kN/m2, subgrade moduli kN/m3.
*/
#ifndef BODEN_PROFIL_H
#define BODEN_PROFIL_H

#include <type_traits>

#include "boden_spalten.h"

/* Soil kinds of BODEN_SCHICHT.typ. */
#define BODEN_NICHTBINDIG 0
#define BODEN_BINDIG      1
#define BODEN_FELSIG      2

/* Most layers a profile block may announce; a larger count is a corrupt file. */
#define BODEN_PROFIL_MAX_SCHICHTEN 10000

/* One soil layer. */
typedef struct BODEN_SCHICHT {
    int nr;                 /* 1-based position in its profile, -1 none */
    int typ;                /* BODEN_NICHTBINDIG, BODEN_BINDIG, BODEN_FELSIG */
    char name[20];          /* designation */
    char kurzname[12];      /* short designation */
    double d;               /* thickness */
    double gamma;           /* unit weight */
    double gamma_auf;       /* buoyant unit weight */
    double phi;             /* friction angle */
    double c;               /* cohesion */
    double cu;              /* undrained shear strength */
    double qc;              /* mean cone resistance */
    double qu;              /* unconfined compressive strength */
    double qbk[3];          /* pile tip resistances */
    double qsk_bruch;       /* pile skin friction at failure */
    double qsk_grenz;       /* pile skin friction at the limit settlement */
    int e_wahl;             /* given modulus: 1 Es, 2 Em */
    double es_o;            /* constrained modulus at the top */
    double es_u;            /* constrained modulus at the bottom */
    double kappa;           /* Em = Es / kappa */
    double em_o;            /* compression modulus at the top */
    double em_u;            /* compression modulus at the bottom */
    double ks_o;            /* subgrade modulus at the top */
    double ks_u;            /* subgrade modulus at the bottom */
    int delta_a_vorgabe;    /* 1: delta_a is given */
    double delta_a;         /* active wall friction angle */
    double f_a;             /* factor for computing delta_a */
    int delta_p_vorgabe;    /* 1: delta_p is given */
    double delta_p;         /* passive wall friction angle */
    double f_p;             /* factor for computing delta_p */
    int kagh_vorgabe;       /* 1: kagh is given */
    int kach_vorgabe;       /* 1: kach is given */
    double kagh;            /* horizontal active earth-pressure coefficient */
    double kach;            /* horizontal active cohesion coefficient */
    int kpgh_vorgabe;       /* 1: kpgh is given */
    int kpch_vorgabe;       /* 1: kpch is given */
    double kpgh;            /* horizontal passive earth-pressure coefficient */
    double kpch;            /* horizontal passive cohesion coefficient */
} BODEN_SCHICHT;
static_assert(std::is_trivially_copyable<BODEN_SCHICHT>::value, "");

/* A column of layers below the depth kote, with the columns of the layer
** table its module uses and seven values the module keeps with it. */
typedef struct BODEN_PROFIL {
    double kote;                 /* depth of the top of the first layer, m */
    int anzahl;                  /* number of layers */
    BODEN_SCHICHT *schicht;      /* anzahl layers, owned by the profile */
    int spalte[BODEN_SPALTEN];   /* per table column: nonzero = used; not stored */
    int zusatz_i1;               /* values kept for the calling module */
    double zusatz_d1;
    double zusatz_d2;
    int zusatz_i2;
    double zusatz_d3;
    double zusatz_d4;
    int zusatz_i3;
} BODEN_PROFIL;
static_assert(std::is_trivially_copyable<BODEN_PROFIL>::value, "");

/* Short symbols of the soil groups of DIN 18196; entry 13 is "ST*". */
extern const char KURZZEICHEN[28][5];

/* ---------------------------------------------------------------------------
** Layers
** ------------------------------------------------------------------------- */

/* Gives every field its default: a non-cohesive "Sand-Tongemisch" ST* of
** 3.2 m, nr -1. */
void InitBODEN_SCHICHT(BODEN_SCHICHT *s);

/* Example layers: each sets only its own fields (kind, name, short name,
** thickness, strengths and moduli, e_wahl 0 and the common unit weights,
** friction angle and kappa) and returns s. 1a to 4a make the default
** profile; 1b to 3b a second one. */
BODEN_SCHICHT *InitBODEN_SCHICHT1a(BODEN_SCHICHT *s);
BODEN_SCHICHT *InitBODEN_SCHICHT2a(BODEN_SCHICHT *s);
BODEN_SCHICHT *InitBODEN_SCHICHT3a(BODEN_SCHICHT *s);
BODEN_SCHICHT *InitBODEN_SCHICHT4a(BODEN_SCHICHT *s);
BODEN_SCHICHT *InitBODEN_SCHICHT1b(BODEN_SCHICHT *s);
BODEN_SCHICHT *InitBODEN_SCHICHT2b(BODEN_SCHICHT *s);
BODEN_SCHICHT *InitBODEN_SCHICHT3b(BODEN_SCHICHT *s);

/* n <= 0 stores null in *pp; else a new array of n layers with the defaults
** and the names "Schicht 0", "Schicht 1", ... (nr stays -1). An array *pp
** held before is not released: callers FREEN_ it first. The caller frees
** the new array with FREEN_. Out of memory ends the program. */
void InitAllocBODEN_SCHICHT(int n, BODEN_SCHICHT **pp);

/* Copies every field but nr from quelle to ziel. */
void CopyBODEN_SCHICHT(BODEN_SCHICHT *ziel, const BODEN_SCHICHT *quelle);

/* Reads a layer block of n layers from the current input file (its own
** structure version, up to 1.17). Each layer gets nr = its position; a field
** newer than the block gets its default. Returns 0, or 1 when the block is
** newer than 1.17 or a value cannot be read; what was read before stays. */
int LiesBODEN_SCHICHT(int n, BODEN_SCHICHT *s);

/* Writes a layer block of n layers (version 1.17, one line per layer) to the
** current output file. Returns 0, or 1 when a write fails. */
int SchreibBODEN_SCHICHT(int n, const BODEN_SCHICHT *s);

/* ---------------------------------------------------------------------------
** Profiles
** ------------------------------------------------------------------------- */

/* The default profile: kote 2.2 and a new array of the example layers 1a,
** 2a, 3a, 4a with nr 1 to 4; no column used; the profile-level defaults.
** Also puts BREITE and SPBEZ (every partner shown) to their start values.
** p's former contents are not looked at. Returns 0. */
int InitBODEN_PROFIL(BODEN_PROFIL *p);

/* Deep copy of kote, the layers (without their nr) and the profile-level
** values; ziel's array (live or null) is resized to quelle's count, and
** layers it gains get nr = their position. ziel's spalte is not changed. */
void CopyBODEN_PROFIL(BODEN_PROFIL *ziel, const BODEN_PROFIL *quelle);

/* Releases the layer array and sets anzahl to 0; the other fields stay. The
** profile may be destroyed, copied into or read into again. */
void DestroyBODEN_PROFIL(BODEN_PROFIL *p);

/* Reads a profile block of anzahl profiles from the current input file
** (structure version up to 1.12). Each profile gets a new layer array; the
** one it held (live or null, as after InitBODEN_PROFIL or
** DestroyBODEN_PROFIL) is released. Returns 0, or 1 on a newer block, a value that
** cannot be read or a layer count below 0 or above
** BODEN_PROFIL_MAX_SCHICHTEN (that profile then stays as it was); values read
** before a failure stay. */
int LiesBODEN_PROFIL(int anzahl, BODEN_PROFIL *p);

/* Writes a profile block of anzahl profiles to the current output file.
** Returns 0, or 1 when a write fails. */
int SchreibBODEN_PROFIL(int anzahl, const BODEN_PROFIL *p);

#endif
