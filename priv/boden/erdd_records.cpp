/* erdd_records.cpp -- initialise, copy and free the engine's records.
**
** Every kind follows one pattern: defaults, then the init hook (or ext = NULL);
** value copy, then the copy hook (or ext = NULL); free hook, then release.
*/
#include "erdd_records.h"

#include <string.h>

#include <string_view>
#include <unordered_map>

#include "boden_global.h"
#include "zamalloc.h"

/* ---------------------------------------------------------------- Defaults */

static const ERDDR_AUFLAST AUFLAST_DEFAULT = {
    -1,    /* a: starts at the wall */
    -1,    /* a_end: unlimited */
    -1,    /* length: unlimited */
    45,    /* angle */
    0,     /* level_mode: top of the layer stack */
    0,     /* z */
    0,     /* dz_start */
    0,     /* dz_end */
    0,     /* beta */
    0,     /* p */
    0,     /* h */
    ERDD_KTYP_AUTO,     /* k_type: chosen by the engine */
    ERDD_FORM_STANDARD, /* shape */
    1,     /* equal_area */
    0,     /* f_top */
    0,     /* f_bottom */
    -1,    /* ident */
    NULL,  /* ext */
};

static const ERDDR_BOESCHUNG BOESCHUNG_DEFAULT = {
    0,     /* x */
    0,     /* length */
    0,     /* height */
    25,    /* phi */
    0,     /* gamma */
    NULL,  /* ext */
};

static const ERDDR_SCHICHT SCHICHT_DEFAULT = {
    0,         /* d */
    30,        /* phi */
    20,        /* gamma */
    10,        /* gamma_b */
    0,         /* c */
    -1,        /* delta: derived */
    2.0 / 3.0, /* delta_a_ratio */
    2.0 / 3.0, /* delta_p_ratio */
    99,        /* delta_p_max: none */
    0,         /* delta_p_margin */
    0,         /* delta_rule */
    0,         /* alpha */
    -1,        /* k_user: computed */
    0.5,       /* k0_user */
    -1,        /* kc_user: computed */
    1,         /* n_sub */
    NULL,      /* ext */
};

static const ERDDR_WAND WAND_DEFAULT = {
    0,     /* z_top */
    10,    /* z_foot */
    0,     /* z_shadow */
    -1,    /* x_shadow: no shadowing */
    -1,    /* length: per metre */
    -1,    /* b_narrow: not narrow */
    -1,    /* b_extra */
    NULL,  /* ext */
};

/* Scalar defaults of a profile; counts, arrays and hooks are set by the caller. */
static const ERDDR_PROFIL PROFIL_DEFAULT = {
    0,     /* edition: 2011 at-rest formulas */
    0,     /* n_auflast */
    NULL,  /* auflast */
    0,     /* cover_flag */
    0,     /* cover_height */
    19,    /* cover_gamma */
    0,     /* n_boeschung */
    NULL,  /* boeschung */
    0,     /* n_schicht */
    NULL,  /* schicht */
    0,     /* z_top */
    0,     /* wall_inclination */
    100,   /* z_water */
    0,     /* plain_theta */
    1,     /* share: full active pressure */
    1,     /* cap_load_k0 */
    1,     /* c_factor_passive */
    1,     /* c_factor_active */
    -1,    /* k_min: computed */
    0,     /* e_min_floor: no tension */
    0,     /* z_p */
    0,     /* z_cut */
    1,     /* min_factor */
    30,    /* phi_curved */
    0,     /* passive_method: table */
    0,     /* c_mode */
    2,     /* narrow_formula */
    1,     /* narrow_per_width */
    NULL,  /* ext */
    NULL,  /* hooks */
    0,     /* n_schicht_mem */
};

/* ---------------------------------------------------------------- Elements */

int Init_ERDDR_AUFLAST(ERDDR_AUFLAST *auflast, const ERDDR_HOOKS *hooks) {
    *auflast = AUFLAST_DEFAULT;
    if (hooks && hooks->auflast_init) hooks->auflast_init(auflast);
    return 0;
}

int Init_ERDDR_BOESCHUNG(ERDDR_BOESCHUNG *boeschung, const ERDDR_HOOKS *hooks) {
    *boeschung = BOESCHUNG_DEFAULT;
    if (hooks && hooks->boeschung_init) hooks->boeschung_init(boeschung);
    return 0;
}

void Init_ERDDR_SCHICHT(ERDDR_SCHICHT *schicht, const ERDDR_HOOKS *hooks) {
    *schicht = SCHICHT_DEFAULT;
    if (hooks && hooks->schicht_init) hooks->schicht_init(schicht);
}

void Erdd_Init_ERDDR_WAND(ERDDR_WAND *wand, const ERDDR_HOOKS *hooks) {
    *wand = WAND_DEFAULT;
    if (hooks && hooks->wand_init) hooks->wand_init(wand);
}

/* The value copies keep the destination's ext: it belongs to the copy hook,
** which gets it as the init hook left it. */

static void copyAuflast(ERDDR_AUFLAST *dst, const ERDDR_AUFLAST *src, const ERDDR_HOOKS *hooks) {
    void *ext = dst->ext;
    *dst = *src;
    dst->ext = ext;
    if (hooks && hooks->auflast_copy) hooks->auflast_copy(dst, src);
    else dst->ext = NULL;
}

static void copyBoeschung(ERDDR_BOESCHUNG *dst, const ERDDR_BOESCHUNG *src,
                          const ERDDR_HOOKS *hooks) {
    void *ext = dst->ext;
    *dst = *src;
    dst->ext = ext;
    if (hooks && hooks->boeschung_copy) hooks->boeschung_copy(dst, src);
    else dst->ext = NULL;
}

void Copy_ERDDR_SCHICHT(ERDDR_SCHICHT *dst, const ERDDR_SCHICHT *src, const ERDDR_HOOKS *hooks) {
    if (dst == src) return;
    void *ext = dst->ext;
    *dst = *src;
    dst->ext = ext;
    if (hooks && hooks->schicht_copy) hooks->schicht_copy(dst, src);
    else dst->ext = NULL;
}

void Erdd_Copy_ERDDR_WAND(ERDDR_WAND *dst, const ERDDR_WAND *src, const ERDDR_HOOKS *hooks) {
    if (dst == src) return;
    void *ext = dst->ext;
    *dst = *src;
    dst->ext = ext;
    if (hooks && hooks->wand_copy) hooks->wand_copy(dst, src);
    else dst->ext = NULL;
}

int Free_ERDDR_SCHICHT(ERDDR_SCHICHT *schicht, const ERDDR_HOOKS *hooks) {
    if (hooks && hooks->schicht_free) hooks->schicht_free(schicht);
    schicht->ext = NULL;
    return 0;
}

int Erdd_Free_ERDDR_WAND(ERDDR_WAND *wand, const ERDDR_HOOKS *hooks) {
    if (hooks && hooks->wand_free) hooks->wand_free(wand);
    wand->ext = NULL;
    return 0;
}

/* ---------------------------------------------------------------- Profile */

void Erdd_Init_ERDDR_PROFIL(ERDDR_PROFIL *profil, int n_auflast, int n_boeschung, int n_schicht,
                            const ERDDR_HOOKS *hooks) {
    *profil = PROFIL_DEFAULT;
    profil->n_auflast = n_auflast;
    profil->n_boeschung = n_boeschung;
    profil->n_schicht = n_schicht;
    profil->hooks = hooks;
    if (n_auflast > 0) {
        profil->auflast =
            (ERDDR_AUFLAST *)ReallocCheck_(NULL, (size_t)n_auflast * sizeof(ERDDR_AUFLAST));
        for (int i = 0; i < n_auflast; i++) Init_ERDDR_AUFLAST(&profil->auflast[i], hooks);
    }
    if (n_boeschung > 0) {
        profil->boeschung =
            (ERDDR_BOESCHUNG *)ReallocCheck_(NULL, (size_t)n_boeschung * sizeof(ERDDR_BOESCHUNG));
        for (int i = 0; i < n_boeschung; i++) Init_ERDDR_BOESCHUNG(&profil->boeschung[i], hooks);
    }
    if (n_schicht > 0) {
        profil->schicht =
            (ERDDR_SCHICHT *)ReallocCheck_(NULL, (size_t)n_schicht * sizeof(ERDDR_SCHICHT));
        profil->n_schicht_mem = n_schicht;
        for (int i = 0; i < n_schicht; i++) Init_ERDDR_SCHICHT(&profil->schicht[i], hooks);
    }
    if (hooks && hooks->profil_init) hooks->profil_init(profil);
}

void Erdd_Free_ERDDR_PROFIL(ERDDR_PROFIL *profil) {
    const ERDDR_HOOKS *hooks = profil->hooks;
    if (profil->auflast) {
        if (hooks && hooks->auflast_free)
            for (int i = 0; i < profil->n_auflast; i++) hooks->auflast_free(&profil->auflast[i]);
        FREEN_(&profil->auflast);
    }
    if (profil->boeschung) {
        if (hooks && hooks->boeschung_free)
            for (int i = 0; i < profil->n_boeschung; i++)
                hooks->boeschung_free(&profil->boeschung[i]);
        FREEN_(&profil->boeschung);
    }
    if (profil->schicht) {
        /* Every allocated slot was initialised, also those beyond n_schicht
        ** that a working copy prepared for splits. */
        int nSlot = profil->n_schicht_mem > profil->n_schicht ? profil->n_schicht_mem
                                                              : profil->n_schicht;
        for (int i = 0; i < nSlot; i++) Free_ERDDR_SCHICHT(&profil->schicht[i], hooks);
        FREEN_(&profil->schicht);
    }
    profil->n_schicht_mem = 0;
    if (hooks && hooks->profil_free) hooks->profil_free(profil);
    else profil->ext = NULL;
    EDDR_NS_MEMSIZE = 0;
}

void Erdd_Copy_ERDDR_PROFIL(ERDDR_PROFIL *dst, const ERDDR_PROFIL *src) {
    if (dst == src) return;
    const ERDDR_HOOKS *hooks = src->hooks;
    Erdd_Free_ERDDR_PROFIL(dst);
    Erdd_Init_ERDDR_PROFIL(dst, src->n_auflast, src->n_boeschung, src->n_schicht, hooks);

    for (int i = 0; i < src->n_auflast; i++) copyAuflast(&dst->auflast[i], &src->auflast[i], hooks);
    for (int i = 0; i < src->n_boeschung; i++)
        copyBoeschung(&dst->boeschung[i], &src->boeschung[i], hooks);
    for (int i = 0; i < src->n_schicht; i++)
        Copy_ERDDR_SCHICHT(&dst->schicht[i], &src->schicht[i], hooks);

    /* Scalars from the source; arrays, slot count and ext stay the destination's. */
    ERDDR_PROFIL keep = *dst;
    *dst = *src;
    dst->auflast = keep.auflast;
    dst->boeschung = keep.boeschung;
    dst->schicht = keep.schicht;
    dst->n_schicht_mem = keep.n_schicht_mem;
    dst->ext = keep.ext;
    if (hooks && hooks->profil_copy) hooks->profil_copy(dst, src);
    else dst->ext = NULL;
}

/* ---------------------------------------------------------------- Result segments */

static const ERDDR_RES RES_DEFAULT = {
    -1,        /* layer */
    -1,        /* l_factor */
    0, 0,      /* z_top, z_bottom */
    0, 0,      /* sv */
    0, 0,      /* svt */
    0, 0,      /* h */
    0,         /* c_cal */
    0, 0, 0, 0, /* alpha, delta, delta0, theta */
    0, 0, 0,   /* kg_cal, kg, kg0 */
    -1,        /* k_min */
    0,         /* kc */
    0, 0, 0,   /* kp_cal, kp, kp0 */
    0, 0, 0,   /* kh_cal, kh, kh0 */
    1,         /* slope_factor */
    0,         /* z_res */
    0,         /* min_flag */
    0, 0,      /* ec */
    0, 0,      /* ep */
    0, 0,      /* epv */
    0, 0,      /* eH */
    0, 0,      /* eHv */
    0, 0,      /* ek */
    0, 0,      /* e0 */
    0, 0,      /* eh */
    0, 0,      /* ev */
    0, 0,      /* ew */
    0, 0,      /* ex */
    1, 1,      /* lg */
    1, 1,      /* lc */
    0, 0,      /* omega_r, omega_k */
    NULL, NULL, NULL, NULL, NULL, /* explanation texts */
    NULL, NULL, NULL, NULL, NULL, /* source texts */
};

/* The ten text slots of a segment, in field order. */
static char **resText(ERDDR_RES *res, int i) {
    char **a[] = {&res->erl_k1,    &res->erl_k0,    &res->erl_kh1,    &res->erl_kh0,
                  &res->erl_kc,    &res->quelle_k1, &res->quelle_k0, &res->quelle_kh1,
                  &res->quelle_kh0, &res->quelle_kc};
    return a[i];
}

void Init_ERDDR_RES(int n, ERDDR_RES *res) {
    for (int i = 0; i < n; i++) res[i] = RES_DEFAULT;
}

/* ---------------------------------------------------------------- Shared texts */

/* The counted segment texts: one block per distinct text, found by its
** address (the count) and by its content (to share it). Both maps hold only
** texts with at least one holder; their own memory is not the checking
** allocator's, so that a run's thousands of segments cost it a few dozen
** blocks. Entries are never reset: like the allocator's chain they describe
** live blocks, which go with their last holder. */
static std::unordered_map<const char *, int> &textZaehler()
{
    static std::unordered_map<const char *, int> m;
    return m;
}

static std::unordered_map<std::string_view, char *> &textInhalt()
{
    static std::unordered_map<std::string_view, char *> m;
    return m;
}

char *Erdd_ResText(const char *z) {
    if (!z) return NULL;
    auto &aZaehler = textZaehler();
    auto it = aZaehler.find(z);
    if (it != aZaehler.end()) {
        it->second++;
        return const_cast<char *>(z);
    }
    auto &aInhalt = textInhalt();
    auto jt = aInhalt.find(std::string_view(z));
    if (jt != aInhalt.end()) {
        aZaehler[jt->second]++;
        return jt->second;
    }
    char *zNeu = ZAMStrdup(z);
    IfNULLErrExit(zNeu);
    aInhalt.emplace(std::string_view(zNeu), zNeu);
    aZaehler.emplace(zNeu, 1);
    return zNeu;
}

void Erdd_ResTextFrei(char **pz) {
    char *z = *pz;
    *pz = NULL;
    if (!z) return;
    auto &aZaehler = textZaehler();
    auto it = aZaehler.find(z);
    if (it == aZaehler.end()) {
        /* A text of its own, put there by the segment's holder. */
        ZAMFree(z);
        return;
    }
    if (--it->second > 0) return;
    aZaehler.erase(it);
    textInhalt().erase(std::string_view(z));
    ZAMFree(z);
}

void Copy_ERDDR_RES(ERDDR_RES *dst, const ERDDR_RES *src) {
    if (dst == src) return;
    /* Each text slot of the destination gets its own reference to the
    ** source's text; a destination that is a plain struct copy of the source
    ** holds no reference of its own yet, so its texts are not released. */
    char *aOld[10], *aNew[10];
    for (int i = 0; i < 10; i++) {
        char *zSrc = *resText(const_cast<ERDDR_RES *>(src), i);
        aOld[i] = *resText(dst, i) == zSrc ? NULL : *resText(dst, i);
        aNew[i] = Erdd_ResText(zSrc);
    }
    *dst = *src;
    for (int i = 0; i < 10; i++) {
        Erdd_ResTextFrei(&aOld[i]);
        *resText(dst, i) = aNew[i];
    }
}

int Erdd_Free_ERDDR_RES(ERDDR_RES *res) {
    for (int i = 0; i < 10; i++)
        Erdd_ResTextFrei(resText(res, i));
    return 0;
}

ERDDR_IO_DATA *Init_ERDDR_IO_DATA(ERDDR_IO_DATA *io) {
    memset(io, 0, sizeof *io);
    return io;
}
