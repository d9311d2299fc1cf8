/* erdd_datei.cpp -- writing and reading the engine's record file.
**
** Values are separated by white space; line ends only help the reader's eye.
** A field introduced in a later data version is read only from files of that
** version or newer, older files give its default.
*/
#include "erdd_datei.h"

#include "datei.h"
#include "zamalloc.h"

/* ---------------------------------------------------------------- Writing */

static int schreibD(double v) { return Schreib(&v, 'd'); }
static int schreibI(int v) { return Schreib(&v, 'i'); }

// Writes the seventeen values of one load in the order liesAuflast reads them; the chain of ||
// stops at the first failed write and returns 1, so nothing after it is written.
static int schreibAuflast(const ERDDR_AUFLAST *a, const ERDDR_HOOKS *hooks) {
    if (schreibD(a->a) || schreibD(a->a_end) || schreibD(a->length) || schreibD(a->angle) ||
        schreibI(a->level_mode) || schreibD(a->z) || schreibD(a->dz_start) ||
        schreibD(a->dz_end) || schreibD(a->beta) || schreibD(a->p) || schreibD(a->h) ||
        schreibI(a->k_type) || schreibI(a->shape) || schreibI(a->equal_area) ||
        schreibD(a->f_top) || schreibD(a->f_bottom) || schreibI(a->ident) || SchreibLEnd())
        return 1;
    // The hook's values follow on a line of their own, closed by a second line end; because the
    // reader only looks at white space, the line ends make no difference to reading.
    if (hooks && hooks->auflast_write) {
        hooks->auflast_write(a);
        if (SchreibLEnd()) return 1;
    }
    return 0;
}

// Five values per segment; unlike loads and the profile's own line, the hook's output here is
// followed by no line end of its own.
static int schreibBoeschung(const ERDDR_BOESCHUNG *b, const ERDDR_HOOKS *hooks) {
    if (schreibD(b->x) || schreibD(b->length) || schreibD(b->height) || schreibD(b->phi) ||
        schreibD(b->gamma) || SchreibLEnd())
        return 1;
    if (hooks && hooks->boeschung_write) hooks->boeschung_write(b);
    return 0;
}

// Sixteen values per layer, in the order liesSchicht expects.
static int schreibSchicht(const ERDDR_SCHICHT *s, const ERDDR_HOOKS *hooks) {
    if (schreibD(s->d) || schreibD(s->phi) || schreibD(s->gamma) || schreibD(s->gamma_b) ||
        schreibD(s->c) || schreibD(s->delta) || schreibD(s->delta_a_ratio) ||
        schreibD(s->delta_p_ratio) || schreibD(s->delta_p_max) || schreibD(s->delta_p_margin) ||
        schreibI(s->delta_rule) || schreibD(s->alpha) || schreibD(s->k_user) ||
        schreibD(s->k0_user) || schreibD(s->kc_user) || schreibI(s->n_sub) || SchreibLEnd())
        return 1;
    if (hooks && hooks->schicht_write) hooks->schicht_write(s);
    return 0;
}

// Writes the sections in a fixed order that liesAlles reads back in the same order: data version
// and edition, the loads, the cover values, the terrain segments, the layers, the profile's
// scalars, then the wall. Each count goes before its records, so the reader can allocate the array
// before reading into it.
int Erddr_Schreib(FILE *f, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand) {
    const ERDDR_HOOKS *hooks = profil->hooks;
    /* A freed profile keeps its counts but has no arrays to write. */
    if ((profil->n_auflast > 0 && !profil->auflast) ||
        (profil->n_boeschung > 0 && !profil->boeschung) ||
        (profil->n_schicht > 0 && !profil->schicht))
        return 1;

    // SchreibStart opens the file with the data version; the edition shares that first line.
    if (SchreibStart(f, ERDDR_DATENVERSION) || schreibI(profil->edition) || SchreibLEnd())
        return 1;

    if (schreibI(profil->n_auflast)) return 1;
    for (int i = 0; i < profil->n_auflast; i++)
        if (schreibAuflast(&profil->auflast[i], hooks)) return 1;
    if (SchreibLEnd()) return 1;

    // The cover values have no line end of their own and end up on the line that starts with the
    // segment count.
    if (schreibI(profil->cover_flag) || schreibD(profil->cover_height) ||
        schreibD(profil->cover_gamma))
        return 1;

    if (schreibI(profil->n_boeschung)) return 1;
    for (int i = 0; i < profil->n_boeschung; i++)
        if (schreibBoeschung(&profil->boeschung[i], hooks)) return 1;
    if (SchreibLEnd()) return 1;

    if (schreibI(profil->n_schicht)) return 1;
    for (int i = 0; i < profil->n_schicht; i++)
        if (schreibSchicht(&profil->schicht[i], hooks)) return 1;
    if (SchreibLEnd()) return 1;

    // The line end after the wall inclination only splits this long record for the eye.
    if (schreibD(profil->z_top) || schreibD(profil->wall_inclination) || SchreibLEnd() ||
        schreibD(profil->z_water) || schreibI(profil->plain_theta) || schreibD(profil->share) ||
        schreibI(profil->cap_load_k0) || schreibD(profil->c_factor_passive) ||
        schreibD(profil->c_factor_active) || schreibD(profil->k_min) ||
        schreibD(profil->e_min_floor) || schreibD(profil->z_cut) ||
        schreibD(profil->min_factor) || schreibD(profil->phi_curved) ||
        schreibI(profil->passive_method) || schreibI(profil->c_mode) ||
        schreibI(profil->narrow_formula) || schreibI(profil->narrow_per_width) || SchreibLEnd())
        return 1;
    if (hooks && hooks->profil_write) hooks->profil_write(profil);

    if (schreibD(wand->z_top) || schreibD(wand->z_foot) || schreibD(wand->z_shadow) ||
        schreibD(wand->x_shadow) || schreibD(wand->length) || schreibD(wand->b_narrow) ||
        schreibD(wand->b_extra) || SchreibLEnd())
        return 1;
    if (hooks && hooks->wand_write) hooks->wand_write(wand);
    // Flushing hands the buffered output to the stream before 0 is returned, and ferror reports a
    // failure the stream has recorded.
    if (fflush(f) != 0 || ferror(f)) return 1;
    return 0;
}

/* ---------------------------------------------------------------- Reading */

/* Version given to fields that every file has: the file's own, set by each read. */
static double F;

// version is the data version in which the field was introduced, and vorgabe is the value it gets
// from older files; passing F means the field is read from every file.
static int liesD(double *p, double version, double vorgabe) {
    return Lies(p, 'd', version, vorgabe);
}
static int liesI(int *p, double version, double vorgabe) {
    return Lies(p, 'i', version, vorgabe);
}

/* Reads a count and checks it: a damaged file must not make us allocate at random. */
static int liesAnzahl(int *pn) {
    // On a bad count *pn is left unchanged; a count of 0 is accepted and leads to no allocation.
    int n = 0;
    if (liesI(&n, F, 0) || n < 0 || n > ERDDR_MAX_ANZAHL) return 1;
    *pn = n;
    return 0;
}

static int liesAuflast(ERDDR_AUFLAST *a, const ERDDR_HOOKS *hooks) {
    if (liesD(&a->a, F, -1) || liesD(&a->a_end, F, -1) || liesD(&a->length, F, -1) ||
        liesD(&a->angle, F, 45) || liesI(&a->level_mode, F, 0) || liesD(&a->z, F, 0) ||
        liesD(&a->dz_start, F, 0) || liesD(&a->dz_end, F, 0) || liesD(&a->beta, F, 0) ||
        liesD(&a->p, F, 0) || liesD(&a->h, F, 0) || liesI(&a->k_type, 1.18, 0) ||
        liesI(&a->shape, F, 0) || liesI(&a->equal_area, F, 1) || liesD(&a->f_top, 1.22, 0) ||
        liesD(&a->f_bottom, 1.22, 0) || liesI(&a->ident, 1.12, -1))
        return 1;
    if (hooks && hooks->auflast_read) hooks->auflast_read(a);
    return 0;
}

// From a file without these values, phi defaults to 25 and every other value to 0.
static int liesBoeschung(ERDDR_BOESCHUNG *b, const ERDDR_HOOKS *hooks) {
    if (liesD(&b->x, F, 0) || liesD(&b->length, F, 0) || liesD(&b->height, F, 0) ||
        liesD(&b->phi, F, 25) || liesD(&b->gamma, F, 0))
        return 1;
    if (hooks && hooks->boeschung_read) hooks->boeschung_read(b);
    return 0;
}

// The defaults give an older file's layer phi 30, gamma 20 and gamma_b 10, no user K values (-1)
// and a single sublayer.
static int liesSchicht(ERDDR_SCHICHT *s, const ERDDR_HOOKS *hooks) {
    if (liesD(&s->d, F, 0) || liesD(&s->phi, F, 30) || liesD(&s->gamma, F, 20) ||
        liesD(&s->gamma_b, F, 10) || liesD(&s->c, F, 0) || liesD(&s->delta, F, -1) ||
        liesD(&s->delta_a_ratio, F, 2.0 / 3.0) || liesD(&s->delta_p_ratio, F, 2.0 / 3.0) ||
        liesD(&s->delta_p_max, 1.25, 99) || liesD(&s->delta_p_margin, 1.25, 0) ||
        liesI(&s->delta_rule, 1.16, 0) || liesD(&s->alpha, F, 0) || liesD(&s->k_user, F, -1) ||
        liesD(&s->k0_user, 1.19, -1) || liesD(&s->kc_user, F, -1) || liesI(&s->n_sub, 1.17, 1))
        return 1;
    if (hooks && hooks->schicht_read) hooks->schicht_read(s);
    return 0;
}

/* Reads everything behind the version line into p and w. On 1 the caller
** frees p, whose arrays are always fully initialised. */
static int liesAlles(ERDDR_PROFIL *p, ERDDR_WAND *w, const ERDDR_HOOKS *hooks) {
    int n;
    // The edition is read only from version 1.27 on, which is the newest version; any older file
    // gives edition 0.
    if (liesI(&p->edition, 1.27, 0)) return 1;

    if (liesAnzahl(&n)) return 1;
    // The count is stored before the array exists; if a read fails, the freeing done by the caller
    // sees this count.
    p->n_auflast = n;
    if (n > 0) {
        p->auflast = (ERDDR_AUFLAST *)ReallocCheck_(NULL, (size_t)n * sizeof(ERDDR_AUFLAST));
        // Every element is initialised before any is read, so that a failure halfway leaves an
        // array the caller can free without touching garbage.
        for (int i = 0; i < n; i++) Init_ERDDR_AUFLAST(&p->auflast[i], hooks);
        for (int i = 0; i < n; i++)
            if (liesAuflast(&p->auflast[i], hooks)) return 1;
    }

    // The cover values exist from version 1.23 on; an older file gets cover off with gamma 19.
    if (liesI(&p->cover_flag, 1.23, 0) || liesD(&p->cover_height, 1.23, 0) ||
        liesD(&p->cover_gamma, 1.23, 19))
        return 1;

    if (liesAnzahl(&n)) return 1;
    p->n_boeschung = n;
    if (n > 0) {
        p->boeschung =
            (ERDDR_BOESCHUNG *)ReallocCheck_(NULL, (size_t)n * sizeof(ERDDR_BOESCHUNG));
        for (int i = 0; i < n; i++) Init_ERDDR_BOESCHUNG(&p->boeschung[i], hooks);
        for (int i = 0; i < n; i++)
            if (liesBoeschung(&p->boeschung[i], hooks)) return 1;
    }

    if (liesAnzahl(&n)) return 1;
    p->n_schicht = n;
    if (n > 0) {
        p->schicht = (ERDDR_SCHICHT *)ReallocCheck_(NULL, (size_t)n * sizeof(ERDDR_SCHICHT));
        // Only the layer array also records its allocated size.
        p->n_schicht_mem = n;
        for (int i = 0; i < n; i++) Init_ERDDR_SCHICHT(&p->schicht[i], hooks);
        for (int i = 0; i < n; i++)
            if (liesSchicht(&p->schicht[i], hooks)) return 1;
    }

    // Among the defaults, z_water 100 places the water table below the layers of a typical
    // profile, and share 1 is the full share.
    if (liesD(&p->z_top, F, 0) || liesD(&p->wall_inclination, F, 0) ||
        liesD(&p->z_water, F, 100) || liesI(&p->plain_theta, F, 0) ||
        liesD(&p->share, F, 1) || liesI(&p->cap_load_k0, 1.26, 1) ||
        liesD(&p->c_factor_passive, 1.15, 1) || liesD(&p->c_factor_active, 1.15, 1) ||
        liesD(&p->k_min, F, -1) || liesD(&p->e_min_floor, F, 0) || liesD(&p->z_cut, F, 0) ||
        liesD(&p->min_factor, 1.11, 1) || liesD(&p->phi_curved, F, 30) ||
        liesI(&p->passive_method, F, 0) || liesI(&p->c_mode, 1.14, 0) ||
        liesI(&p->narrow_formula, 1.13, 2) || liesI(&p->narrow_per_width, 1.17, 1))
        return 1;
    if (hooks && hooks->profil_read) hooks->profil_read(p);

    // The wall's z_top is read only from version 1.1 on; x_shadow -1 and the missing length and
    // widths (-1) are defaults for older files.
    if (liesD(&w->z_top, 1.1, 0) || liesD(&w->z_foot, F, 10) || liesD(&w->z_shadow, 1.21, 0) ||
        liesD(&w->x_shadow, 1.21, -1) || liesD(&w->length, 1.24, -1) ||
        liesD(&w->b_narrow, 1.13, -1) || liesD(&w->b_extra, 1.17, -1))
        return 1;
    if (hooks && hooks->wand_read) hooks->wand_read(w);
    else w->ext = NULL;
    return 0;
}

int Erddr_Lies(FILE *f, ERDDR_PROFIL *profil, ERDDR_WAND *wand, const ERDDR_HOOKS *hooks) {
    // LiesStart fails for a file without data or one newer than ERDDR_DATENVERSION.
    if (LiesStart(f, ERDDR_DATENVERSION) != 0) return 1;
    // F must be set before liesAlles, because every liesD and liesI that passes F compares the
    // field against it.
    F = GetDVersnr();

    /* Read into fresh records, so that a damaged file leaves the caller's as
    ** they were instead of half read. */
    ERDDR_PROFIL neu;
    // A profile with no loads, segments or layers, but with the hooks installed, to read into.
    Erdd_Init_ERDDR_PROFIL(&neu, 0, 0, 0, hooks);
    ERDDR_WAND w = *wand;
    // On failure only the new profile is freed; the caller's profile and wall were never touched.
    if (liesAlles(&neu, &w, hooks)) {
        Erdd_Free_ERDDR_PROFIL(&neu);
        return 1;
    }
    // The old arrays are freed only now; the struct copy then hands ownership of neu's arrays to
    // the caller, so neu itself must not be freed.
    Erdd_Free_ERDDR_PROFIL(profil);
    *profil = neu;
    *wand = w;
    return 0;
}
