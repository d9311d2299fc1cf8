/* erdd_records.h -- the data model of the earth-pressure engine.
**
** Lengths and depths in m (z grows downwards, x from the wall into the soil),
** angles in degrees, unit weights kN/m3, cohesion and ordinates kN/m2.
** Sentinels: a negative "derive" field is computed; 99 in an angle limit means
** none; 999 in a wall-friction ratio means not applicable; +-1e100 in an
** ordinate marks a jump, 1e100 in a distance means unlimited.
** Arrays belong to the record that points to them (ReallocCheck_/FREEN_).
**
** Texts of a segment (ERDDR_RES: the coefficient explanations erl_* and
** sources quelle_*) are shared and never written to. Each non-NULL slot holds
** one reference: Erdd_ResText takes one (the engine keeps one block per
** distinct text, however many segments show it), Copy_ERDDR_RES takes one per
** copied slot, and Erdd_Free_ERDDR_RES (or Erdd_ResTextFrei) gives each slot's
** back; the text's block goes with its last reference. A plain struct copy
** of a segment moves its references, it does not add any: exactly one of the
** two may be freed. A slot may also hold a text of its own from ZAMStrdup,
** which the first release frees. Other texts of the records are owned
** zero-terminated strings from ZAMStrdup.
*/
#ifndef ERDD_RECORDS_H
#define ERDD_RECORDS_H

#include <type_traits>

/* Coefficient types of a load (ERDDR_AUFLAST.k_type). */
#define ERDD_KTYP_AUTO 0          /* chosen by the engine from the side, shape and position */
#define ERDD_KTYP_ALLGEMEIN 1     /* area surcharge through the soil-weight rule */
#define ERDD_KTYP_KAPH 2          /* active surcharge coefficient K_aph */
#define ERDD_KTYP_LINIE 3         /* line load after DIN 4085 */
#define ERDD_KTYP_LINIE_TAMSEL 4  /* line load after the worked-examples book */
#define ERDD_KTYP_SOKOLOVSKY 5    /* passive surcharge on curved slip surfaces */

/* Distributions of a load over the depth (ERDDR_AUFLAST.shape). The zone runs
** from the friction line of the load's start to the slip line of its end.
** Codes 2, 3 and unknown codes act as ERDD_FORM_STANDARD. */
#define ERDD_FORM_STANDARD 0         /* 0, rising to p, p, falling to 0; narrow: a triangle */
#define ERDD_FORM_RECHTECK 1         /* uniform; from the wall, too, it ends at the slip line */
#define ERDD_FORM_FAKTOREN 4         /* from f_top p at the top to f_bottom p at the bottom */
#define ERDD_FORM_RIL836 5           /* uniform; the horizontal load with coefficient 1, level */
#define ERDD_FORM_TRAPEZ 6           /* trapezoid, larger at the top by the ratio a / a_end */
#define ERDD_FORM_RECHTECK_AUSLAUF 7 /* uniform; from the wall it runs out below the slip line */
#define ERDD_FORM_DREIECK 8          /* triangle, largest at the top, 0 at the bottom */

/* One surcharge load: a strip from a to a_end from the wall at the level z. */
typedef struct ERDDR_AUFLAST {
    double a;          /* start distance from the wall; negative = at the wall */
    double a_end;      /* end distance; negative = unlimited */
    double length;     /* extent along the wall; negative = unlimited */
    double angle;      /* kept with the record only */
    int level_mode;    /* -1 on the terrain surface, 0 top of the layer stack, k on segment k */
    double z;          /* level of the load */
    double dz_start;   /* level offset at the load's start (level_mode -1) */
    double dz_end;     /* level offset at the load's end (level_mode -1) */
    double beta;       /* surface inclination for the coefficients, degrees */
    double p;          /* load ordinate, kN/m2 */
    double h;          /* horizontal load, kN/m2 */
    int k_type;        /* coefficient type, ERDD_KTYP_... */
    int shape;         /* distribution over the depth, ERDD_FORM_... */
    int equal_area;    /* 0 = replace the figure by the trapezoid of equal area */
    double f_top;      /* user factor at the top of the figure (shape 4) */
    double f_bottom;   /* user factor at the bottom of the figure (shape 4) */
    int ident;         /* kept with the record only */
    void *ext;         /* extension data, owned by the installed hooks */
} ERDDR_AUFLAST;

/* One terrain segment; the polygon starts on the wall at z = 0. */
typedef struct ERDDR_BOESCHUNG {
    double x;          /* gap after the previous segment (the wall for the first) */
    double length;     /* horizontal length */
    double height;     /* rise over the length, positive upwards */
    double phi;        /* friction angle of the segment's soil */
    double gamma;      /* unit weight of the segment's soil */
    void *ext;
} ERDDR_BOESCHUNG;

/* One soil layer. */
typedef struct ERDDR_SCHICHT {
    double d;              /* thickness */
    double phi;            /* friction angle phi' */
    double gamma;          /* unit weight above groundwater */
    double gamma_b;        /* buoyant unit weight below groundwater */
    double c;              /* cohesion c' */
    double delta;          /* given wall-friction angle; negative = derive */
    double delta_a_ratio;  /* delta_a / phi' on the active side (999 = n/a) */
    double delta_p_ratio;  /* delta_p / phi' on the passive side (999 = n/a) */
    double delta_p_max;    /* upper limit of delta_p (99 = none) */
    double delta_p_margin; /* delta_p is at most phi' minus this */
    int delta_rule;        /* 1 = delta_p = phi' - 2.5 up to 30, 27.5 above */
    double alpha;          /* inclination of the wall face in the layer */
    double k_user;         /* given K_gh; negative = computed */
    double k0_user;        /* given at-rest coefficient used with k_user */
    double kc_user;        /* given K_ch; negative = computed */
    int n_sub;             /* sub-layers for narrow pressure areas */
    void *ext;
} ERDDR_SCHICHT;

/* The wall. */
typedef struct ERDDR_WAND {
    double z_top;      /* wall top */
    double z_foot;     /* wall foot */
    double z_shadow;   /* depth of a shadowing point behind the wall */
    double x_shadow;   /* its distance from the wall; not positive = none */
    double length;     /* wall length; above 0 gives absolute ordinates */
    double b_narrow;   /* width of a narrow pressure area; above 0 = narrow */
    double b_extra;    /* second width of a narrow pressure area */
    void *ext;
} ERDDR_WAND;

struct ERDDR_PROFIL;

/* Optional hooks through which a caller attaches extension data (ext) to the
** records: per record kind init, copy (destination, source), read and write
** (after the record's fields went through a record file) and free. Any
** pointer may be NULL. */
typedef struct ERDDR_HOOKS {
    void (*auflast_init)(ERDDR_AUFLAST *);
    void (*auflast_copy)(ERDDR_AUFLAST *, const ERDDR_AUFLAST *);
    void (*auflast_read)(ERDDR_AUFLAST *);
    void (*auflast_write)(const ERDDR_AUFLAST *);
    void (*auflast_free)(ERDDR_AUFLAST *);
    void (*boeschung_init)(ERDDR_BOESCHUNG *);
    void (*boeschung_copy)(ERDDR_BOESCHUNG *, const ERDDR_BOESCHUNG *);
    void (*boeschung_read)(ERDDR_BOESCHUNG *);
    void (*boeschung_write)(const ERDDR_BOESCHUNG *);
    void (*boeschung_free)(ERDDR_BOESCHUNG *);
    void (*schicht_init)(ERDDR_SCHICHT *);
    void (*schicht_copy)(ERDDR_SCHICHT *, const ERDDR_SCHICHT *);
    void (*schicht_read)(ERDDR_SCHICHT *);
    void (*schicht_write)(const ERDDR_SCHICHT *);
    void (*schicht_free)(ERDDR_SCHICHT *);
    void (*profil_init)(struct ERDDR_PROFIL *);
    void (*profil_copy)(struct ERDDR_PROFIL *, const struct ERDDR_PROFIL *);
    void (*profil_read)(struct ERDDR_PROFIL *);
    void (*profil_write)(const struct ERDDR_PROFIL *);
    void (*profil_free)(struct ERDDR_PROFIL *);
    void (*wand_init)(ERDDR_WAND *);
    void (*wand_copy)(ERDDR_WAND *, const ERDDR_WAND *);
    void (*wand_read)(ERDDR_WAND *);
    void (*wand_write)(const ERDDR_WAND *);
    void (*wand_free)(ERDDR_WAND *);
} ERDDR_HOOKS;

/* One earth-pressure system. */
typedef struct ERDDR_PROFIL {
    int edition;                /* at-rest formulas: 1 = 2017 edition, 0 = 2011 */
    int n_auflast;
    ERDDR_AUFLAST *auflast;
    int cover_flag;             /* 1 = soil above the stack also loads the passive side */
    double cover_height;        /* height of that soil */
    double cover_gamma;         /* its unit weight */
    int n_boeschung;
    ERDDR_BOESCHUNG *boeschung; /* terrain segments away from the wall */
    int n_schicht;
    ERDDR_SCHICHT *schicht;     /* layers from the top down */
    double z_top;               /* top of the first layer */
    double wall_inclination;    /* wall point at depth z: x = z * tan(-wall_inclination) */
    double z_water;             /* groundwater level */
    int plain_theta;            /* 1 = line-load slip angle for alpha = beta = delta = 0 */
    double share;               /* active share eta, 0 (at rest) .. 1 (full) */
    int cap_load_k0;            /* 1 = at-rest load coefficients bounded below by the active ones */
    double c_factor_passive;    /* factor on c' on the passive side */
    double c_factor_active;     /* factor on c' on the active side */
    double k_min;               /* minimum-pressure coefficient; negative = computed */
    double e_min_floor;         /* lower bound of the minimum-pressure ordinate */
    double z_p;                 /* ramp depth of the minimum pressure (not stored in files) */
    double z_cut;               /* depth limit of the minimum-pressure bound; negative = none */
    double min_factor;          /* factor of the minimum earth pressure */
    double phi_curved;          /* phi' from which passive pressure uses curved slip surfaces */
    int passive_method;         /* 0 table, 1 Sokolovsky, 2 Streck, 3 Streck capped */
    int c_mode;                 /* cohesion option */
    int narrow_formula;         /* formula set 0..2 of narrow-area widths */
    int narrow_per_width;       /* 1 = narrow-area ordinates per total width */
    void *ext;
    const ERDDR_HOOKS *hooks;   /* hook table or NULL */
    int n_schicht_mem;          /* layer slots allocated in schicht (may exceed n_schicht);
                                ** whoever reallocates schicht keeps it up to date */
} ERDDR_PROFIL;

/* One depth segment of a pressure diagram; an ordinate pair holds the values at
** the top and bottom of the segment, linear in between. */
typedef struct ERDDR_RES {
    int layer;
    double l_factor;               /* wall length applied to absolute values */
    double z_top, z_bottom;
    double sv_top, sv_bottom;      /* vertical stress without terrain share / load ordinate */
    double svt_top, svt_bottom;    /* vertical stress with terrain share / load ordinate */
    double h_top, h_bottom;        /* horizontal load ordinates */
    double c_cal;
    double alpha, delta, delta0, theta;
    double kg_cal, kg, kg0;
    double k_min;
    double kc;
    double kp_cal, kp, kp0;
    double kh_cal, kh, kh0;
    double slope_factor;
    double z_res;
    int min_flag;
    double ec_top, ec_bottom;
    double ep_top, ep_bottom;
    double epv_top, epv_bottom;
    double eH_top, eH_bottom;
    double eHv_top, eHv_bottom;
    double ek_top, ek_bottom;
    double e0_top, e0_bottom;
    double eh_top, eh_bottom;
    double ev_top, ev_bottom;
    double ew_top, ew_bottom;
    double ex_top, ex_bottom;
    double lg_top, lg_bottom;
    double lc_top, lc_bottom;
    double omega_r, omega_k;
    char *erl_k1, *erl_k0, *erl_kh1, *erl_kh0, *erl_kc;
    char *quelle_k1, *quelle_k0, *quelle_kh1, *quelle_kh0, *quelle_kc;
} ERDDR_RES;

typedef struct ERDDR_IO_DATA {
    char data[100];
} ERDDR_IO_DATA;

static_assert(std::is_trivially_copyable<ERDDR_AUFLAST>::value, "");
static_assert(std::is_trivially_copyable<ERDDR_BOESCHUNG>::value, "");
static_assert(std::is_trivially_copyable<ERDDR_SCHICHT>::value, "");
static_assert(std::is_trivially_copyable<ERDDR_WAND>::value, "");
static_assert(std::is_trivially_copyable<ERDDR_PROFIL>::value, "");
static_assert(std::is_trivially_copyable<ERDDR_RES>::value, "");
static_assert(sizeof(ERDDR_IO_DATA) == 100, "");

/* ------------------------------------------------------------ Profile */

/* Allocates the three arrays (NULL for a count of 0 or less) without releasing
** earlier ones, gives every element and field its default, runs the init hooks
** and stores the hook table. The caller frees with Erdd_Free_ERDDR_PROFIL. */
void Erdd_Init_ERDDR_PROFIL(ERDDR_PROFIL *profil,
                            int n_auflast,    /* number of loads */
                            int n_boeschung,  /* number of terrain segments */
                            int n_schicht,    /* number of layers */
                            const ERDDR_HOOKS *hooks);

/* Frees the destination (which must have been initialised or zero-filled),
** initialises it with the source's counts and hooks and copies every field and
** element; the source's copy hooks look after ext. Copying a profile onto
** itself does nothing. */
void Erdd_Copy_ERDDR_PROFIL(ERDDR_PROFIL *dst, const ERDDR_PROFIL *src);

/* Runs the free hooks and releases the arrays (all allocated layer slots);
** the counts stay, the pointers become NULL. Resets EDDR_NS_MEMSIZE to 0. */
void Erdd_Free_ERDDR_PROFIL(ERDDR_PROFIL *profil);

/* ------------------------------------------------------------ Elements */

/* Defaults and init hook (ext NULL without one). The int ones return 0. */
int Init_ERDDR_AUFLAST(ERDDR_AUFLAST *auflast, const ERDDR_HOOKS *hooks);
int Init_ERDDR_BOESCHUNG(ERDDR_BOESCHUNG *boeschung, const ERDDR_HOOKS *hooks);
void Init_ERDDR_SCHICHT(ERDDR_SCHICHT *schicht, const ERDDR_HOOKS *hooks);
void Erdd_Init_ERDDR_WAND(ERDDR_WAND *wand, const ERDDR_HOOKS *hooks);

/* Copy every value field; then the copy hook, or ext = NULL without one. */
void Copy_ERDDR_SCHICHT(ERDDR_SCHICHT *dst, const ERDDR_SCHICHT *src, const ERDDR_HOOKS *hooks);
void Erdd_Copy_ERDDR_WAND(ERDDR_WAND *dst, const ERDDR_WAND *src, const ERDDR_HOOKS *hooks);

/* Free hook, then ext = NULL. Return 0. */
int Free_ERDDR_SCHICHT(ERDDR_SCHICHT *schicht, const ERDDR_HOOKS *hooks);
int Erdd_Free_ERDDR_WAND(ERDDR_WAND *wand, const ERDDR_HOOKS *hooks);

/* ------------------------------------------------------------ Result segments */

/* Gives n segments their defaults (texts NULL, not released); nothing for n < 1. */
void Init_ERDDR_RES(int n, ERDDR_RES *res);

/* Copies every value; each of the ten texts of the destination is released and
** replaced by a reference of its own to the source's text (NULL stays NULL). */
void Copy_ERDDR_RES(ERDDR_RES *dst, const ERDDR_RES *src);

/* Releases the ten texts of one segment and sets them NULL. Returns 0. */
int Erdd_Free_ERDDR_RES(ERDDR_RES *res);

/* A reference to the shared text with the content of z for a segment's text
** slot, NULL for NULL. The holder gives it back with Erdd_ResTextFrei (or
** Erdd_Free_ERDDR_RES); it must not write to it. */
char *Erdd_ResText(const char *z);

/* Gives back the reference in *pz (a text of its own is freed) and sets *pz
** NULL; nothing for NULL. */
void Erdd_ResTextFrei(char **pz);

/* Fills the record with zeros and returns it. */
ERDDR_IO_DATA *Init_ERDDR_IO_DATA(ERDDR_IO_DATA *io);

#endif
