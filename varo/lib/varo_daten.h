/* varo_daten.h -- the module's input record VARO, its parts and their
** Init/Copy/Destroy family.
**
** Lengths and depths in m (depths downwards), unit weights in kN/m3, angles in
** degrees. Arrays are a count plus a block owned by the record, taken with
** ReallocCheck_ and released with FREEN_.
*/
#ifndef VARO_DATEN_H
#define VARO_DATEN_H

#include <type_traits>

/* Buffer sizes of the names; a name holds at most the size minus 3 (layer) or
** minus 1 (the others) characters, see the limits below. */
#define VARO_SCHICHT_NAME_LEN   52
#define VARO_LASTFALL_NAME_LEN  50
#define VARO_LASTBILD_NAME_LEN  40
#define VARO_LK_NAME_LEN        50

/* Longest names that are ever stored, copied or read from a file. */
#define VARO_SCHICHT_NAME_MAX   49
#define VARO_LASTFALL_NAME_MAX  49
#define VARO_LASTBILD_NAME_MAX  39
#define VARO_LK_NAME_MAX        49

/* Calculation kinds, VARO_PARAM.art. */
#define VARO_ART_AKTIV   0   /* active earth pressure */
#define VARO_ART_RUHE    1   /* earth pressure at rest */
#define VARO_ART_PASSIV  2   /* passive earth pressure */

/* Calculation options. */
typedef struct {
    int art;                          /* VARO_ART_... */
    int wandreibungAktiv;             /* 0 toothed .. 3 smooth, 4 ratio deltaPhiAktiv */
    double deltaPhiAktiv;             /* delta/phi given by the user (active) */
    double deltaPhiRuhe;              /* delta/phi for earth pressure at rest */
    int erhoehterErddruck;            /* increased active earth pressure */
    int nachgiebigkeit;               /* 1: 0.75, 2: 0.5, 3: 0.25, other: anteilAktiv */
    double anteilAktiv;               /* user share of active pressure 0..1 */
    double anteilRuhe;                /* stored only */
    int kohaesion;                    /* cohesion used (active, at rest) */
    int kohaesionProzent;             /* percentage of the cohesion used */
    int zugspannungen;                /* tensile stresses allowed */
    int mindesterddruck;              /* minimum earth pressure */
    int mindesterddruckSchichtweise;  /* 1 per layer, 0 point by point */
    int verdichtung;                  /* compaction pressure */
    int verdichtungArt;               /* 0 intensive, 1 light, 2 given values */
    double verfuellbreite;            /* width B of the space to be filled */
    int verdichtungSchalter;          /* stored only */
    double evhNachgiebig;             /* e_vh yielding wall, kN/m2 */
    double einflusstiefe;             /* depth of influence z_a */
    double evhUnnachgiebig;           /* e_vh unyielding wall, kN/m2 */
    int umlagerung;                   /* active redistribution */
    int wandbewegung;                 /* 0 foot, 1 parallel, 2 head, 3 bending */
    int raeumlich;                    /* spatial passive resistance */
    int wandreibungPassiv;            /* codes as wandreibungAktiv */
    double deltaPhiPassiv;            /* delta/phi given by the user (passive) */
    int gekruemmt;                    /* curved slip surfaces (0 plane) */
    int kohaesionPassiv;              /* cohesion used (passive) */
    int kohaesionProzentPassiv;       /* percentage of the cohesion (passive) */
    int umlagerungPassiv;             /* passive redistribution */
    int wandbewegungPassiv;           /* 0 foot, 1 parallel, 2 head */
    double faktorEpgh;                /* reduction factor of E_pgh (movement 0) */
} VARO_PARAM;

/* One segment of the broken ground line. */
typedef struct {
    double abstand;   /* level distance before the segment */
    double laenge;    /* horizontal length of the sloped part */
    double hoehe;     /* rise over that length */
    double wichte;    /* unit weight of the soil above the level */
} VRAO_BOESCHUNG;

/* One soil layer. */
typedef struct {
    char name[VARO_SCHICHT_NAME_LEN]; /* at most VARO_SCHICHT_NAME_MAX characters */
    double dicke;                     /* thickness d */
    double wichte;                    /* unit weight */
    double wichteAuftrieb;            /* buoyant unit weight */
    double phi;                       /* friction angle, degrees */
    double kohaesion;                 /* cohesion c', kN/m2 */
} VARO_SCHICHT;

/* Wall, ground surface, groundwater and layers. */
typedef struct {
    double zWandkopf;          /* depth of the wall head */
    double hoehe;              /* wall height H */
    double wandneigung;        /* inclination of the contact face, degrees */
    int proMeter;              /* results per metre (1) or for breite (0) */
    double breite;             /* wall width b */
    int grundwasser;           /* groundwater present */
    double zWasserVorn;        /* water depth in front of the wall */
    double zWasserHinten;      /* water depth behind the wall */
    double zSchicht;           /* depth of the top of the first layer */
    int oberflaeche;           /* 0 level, 1 slope beta, 2 broken line */
    double beta;               /* slope angle, degrees */
    int anzBoeschung;          /* segments of the broken line */
    VRAO_BOESCHUNG *boeschung;
    int anzSchicht;            /* layers from top to bottom */
    VARO_SCHICHT *schicht;
} VARO_SYSTEM;

/* One load case. */
typedef struct {
    int nr;
    char name[VARO_LASTFALL_NAME_LEN];
} VARO_LASTFALL;

/* Load types, VARO_LASTBILD.typ; the letter is the load's short name. */
#define VARO_LASTTYP_FLAECHE   0   /* area load F */
#define VARO_LASTTYP_STREIFEN  1   /* strip load S */
#define VARO_LASTTYP_BLOCK     2   /* block load B */
#define VARO_LASTTYP_LINIE     3   /* line load L */

/* One external load (load image). */
typedef struct {
    int lastfall;                       /* number of the load case */
    char name[VARO_LASTBILD_NAME_LEN];  /* at most VARO_LASTBILD_NAME_MAX characters */
    int typ;                            /* VARO_LASTTYP_... */
    double p;                           /* ordinate in the unit of the type */
    double h;                           /* resultant horizontal load */
    double a;                           /* distance from the wall */
    double laenge;                      /* extent perpendicular to the wall */
    double breite;                      /* extent parallel to the wall */
    int aufOberflaeche;                 /* on the ground surface, else at depth z */
    double z;                           /* depth of the load */
    int verteilung;                     /* distribution of the pressure, 0..4 */
} VARO_LASTBILD;

/* One load combination. ein and faktor have one entry per load image of the
** enclosing VARO_LAST (anzLastbild) whenever they exist; the combination
** stores no count of its own, so every operation on them gets it passed. */
typedef struct {
    int nr;
    char name[VARO_LK_NAME_LEN];
    int *ein;          /* load image j taken into the combination */
    double *faktor;    /* factor of load image j */
    int g;             /* soil weight taken */
    int w;             /* water pressure taken */
    double fg;         /* factor on the soil weight */
    double fw;         /* factor on the water pressure */
} VARO_LK;

/* Loads. */
typedef struct {
    int art;                  /* stored only */
    int anzLastfall;
    VARO_LASTFALL *lastfall;
    int anzLastbild;
    VARO_LASTBILD *lastbild;
    int anzLk;
    VARO_LK *lk;
} VARO_LAST;

/* Print-list options. */
typedef struct {
    int vorbemerkung;         /* print the remark as "Vorbemerkung" */
    char *text;               /* remark text, owned, may hold line breaks */
    int systemBild;           /* print the system drawing */
    double systemHoehe;       /* height of the system drawing, cm */
    int numerierung;          /* heading style 1 when set, else 3 */
    int diagramme;            /* print the pressure diagrams */
    int diagrammRelativ;      /* diagram height systemHoehe x diagrammFaktor */
    double diagrammFaktor;
    double diagrammHoehe;     /* absolute diagram height, cm */
    int tabellen;             /* print the ordinate tables */
    int tabellenFlagA;        /* column of the wall friction angle */
    int tabellenFlagB;        /* column of the slip-surface angle */
    int ohneVertikal;         /* omit vertical components */
    int ohneResultierende;    /* omit the resultant */
    int erlaeuterungen;       /* literature, explanations, small lines */
    int zusammenfassung;      /* summary table */
} VARO_OLI;

/* The module's whole input. */
typedef struct {
    VARO_PARAM param;
    VARO_SYSTEM system;
    VARO_LAST last;
    VARO_OLI oli;
} VARO;

static_assert(std::is_trivially_copyable<VARO>::value, "VARO must stay a plain record");

/* ---------------------------------------------------------------------------
** Process-wide state (defined in varo_global.cpp, reset by VARO_Reset_State)
** ------------------------------------------------------------------------- */

extern VARO VRD;                      /* the module's input */
extern int TEST_VGL_ZUMPO;            /* comparison mode (0) */
extern int TEST_TAMSEL_WIRKA;         /* formulas of the worked-examples book (0) */
extern int TEST_ZWANGSGLEITFLAECHE;   /* forced slip surface (0) */
extern double TEST_THETAZWANG;        /* forced slip-surface angle, degrees (45.0) */
extern int VARO_ERSTER_AUFRUF;        /* 1 until VaroInitAll or VaroLiesAll ran */

/* ---------------------------------------------------------------------------
** Whole record
** ------------------------------------------------------------------------- */

/* Sets every field of v to its initial value: one layer "neue Schicht", no
** slope segments, no loads, no remark. Frees nothing first, so v must hold
** no blocks of its own (or they are lost). */
void _Init_VARO(VARO *v);

/* On the first call of the process (shared with VaroLiesAll) initialises VRD
** and puts the four test values to 0, 0, 0, 45.0; later calls do nothing.
** Returns 0. */
int VaroInitAll(void);

/* Deep copy: frees every block of ziel, then copies all four parts of quelle.
** ziel never shares a block with quelle afterwards; copying a record onto
** itself changes nothing. */
void Copy_VARO(VARO *ziel, const VARO *quelle);

/* Frees every block owned by v (arrays, combination arrays, remark) and sets
** the counts to 0. The scalars keep their values. */
void Destroy_VARO(VARO *v);

/* ---------------------------------------------------------------------------
** Parts and elements. Copy_ functions return 0; a Copy_ frees the target's
** blocks first, so the target must be initialised or destroyed before.
** ------------------------------------------------------------------------- */

int Copy_VARO_PARAM(VARO_PARAM *ziel, const VARO_PARAM *quelle);
void Destroy_VARO_PARAM(VARO_PARAM *p);

int Copy_VARO_SYSTEM(VARO_SYSTEM *ziel, const VARO_SYSTEM *quelle);
void Destroy_VARO_SYSTEM(VARO_SYSTEM *s);

int Init_VRAO_BOESCHUNG(VRAO_BOESCHUNG *b);
int Init_VARO_SCHICHT(VARO_SCHICHT *s);

int Init_VARO_LASTFALL(VARO_LASTFALL *f);
int Copy_VARO_LASTFALL(VARO_LASTFALL *ziel, const VARO_LASTFALL *quelle);
void Destroy_VARO_LASTFALL(VARO_LASTFALL *f);

/* Returns its argument. */
VARO_LASTBILD *Init_VARO_LASTBILD(VARO_LASTBILD *b);
int Copy_VARO_LASTBILD(VARO_LASTBILD *ziel, const VARO_LASTBILD *quelle);
void Destroy_VARO_LASTBILD(VARO_LASTBILD *b);

/* Returns 1 when the load image loads the wall: its vertical or its
** horizontal ordinate does not round to 0.00; else 0. An image that loads
** nothing stays in the record with its combination factors, but the
** calculation leaves it out. */
int VaroLastbildWirkt(const VARO_LASTBILD *b);

/* Initial values without arrays; switches and factors 0. */
void Init_VARO_LK(VARO_LK *lk);

/* Initial values with both arrays of n entries (every load image off, factor
** 1.0), g and w on, fg and fw 1.0. n = 0 gives no arrays. */
void InitAlloc_VARO_LK(VARO_LK *lk, int n);

/* Frees ziel's arrays and copies quelle with n entries per array; a source
** without arrays gives a target without arrays. */
int Copy_VARO_LK(VARO_LK *ziel, const VARO_LK *quelle, int n);
void Destroy_VARO_LK(VARO_LK *lk);

/* All counts 0, all arrays none; returns its argument. */
VARO_LAST *Init_VARO_LAST(VARO_LAST *l);

/* Frees ziel's arrays (with each combination's arrays) and copies quelle deep;
** the combinations' arrays get quelle's number of load images. */
int Copy_VARO_LAST(VARO_LAST *ziel, const VARO_LAST *quelle);
void Destroy_VARO_LAST(VARO_LAST *l);

/* Frees ziel's remark and copies every field, the remark as a fresh block
** (none when quelle has none). */
int Copy_VARO_OLI(VARO_OLI *ziel, const VARO_OLI *quelle);
void Destroy_VARO_OLI(VARO_OLI *o);

#endif
