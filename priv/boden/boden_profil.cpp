/* boden_profil.cpp -- soil layer and profile records: defaults, examples,
** copy and release, and their blocks in versioned data files.
**
** Texts come from files through a word buffer and are cut to their field, so
** a corrupt file never writes past a record.
*/
#include "boden_profil.h"

#include <stdio.h>
#include <string.h>

#include "datei.h"
#include "zamalloc.h"
#include "zeze.h"

// Holds the soil-group symbol table, the default layer every other layer starts from, and the
// example layers that overwrite a chosen set of fields on top of it. Layers and profiles are
// copied and released here, and written to and read from versioned data-file blocks. Each layer is
// one line of a layer block, and the layer block sits inside the profile block. liesSchicht and
// schreibSchicht must keep the same field order. A field's minimum version in its Lies call
// decides whether an older block supplies it or it takes the default given there. The symbol table
// has 28 entries of up to four characters plus the terminator.
const char KURZZEICHEN[28][5] = {
    "GE", "GW", "GI",  "SE", "SW", "SI", "GU", "GU*", "GT", "GT*",
    "SU", "SU*", "ST", "ST*", "UL", "UM", "UA", "TL",  "TM", "TA",
    "OU", "OT", "OH",  "OK",  "HN", "HZ", "F",  "A"};

/* Structure versions of the blocks written now. */
#define SCHICHT_VERSION 1.17
#define PROFIL_VERSION  1.12

/* The layer every other one starts from. */
static const BODEN_SCHICHT SCHICHT_START = {
    -1,                 /* nr */
    BODEN_NICHTBINDIG,  /* typ */
    "Sand-Tongemisch",  /* name */
    "ST*",              /* kurzname */
    3.2,                /* d */
    19.0,               /* gamma */
    11.0,               /* gamma_auf */
    32.5,               /* phi */
    0,                  /* c */
    25.0,               /* cu */
    10000.0,            /* qc */
    25.0,               /* qu */
    {0, 0, 0},          /* qbk */
    0,                  /* qsk_bruch */
    0,                  /* qsk_grenz */
    0,                  /* e_wahl */
    10000.0,            /* es_o */
    10000.0,            /* es_u */
    1.0,                /* kappa */
    10000.0,            /* em_o */
    10000.0,            /* em_u */
    10000.0,            /* ks_o */
    10000.0,            /* ks_u */
    0,                  /* delta_a_vorgabe */
    27.5,               /* delta_a */
    2.0 / 3.0,          /* f_a */
    0,                  /* delta_p_vorgabe */
    27.5,               /* delta_p */
    2.0 / 3.0,          /* f_p */
    0,                  /* kagh_vorgabe */
    0,                  /* kach_vorgabe */
    0.5,                /* kagh */
    0.5,                /* kach */
    0,                  /* kpgh_vorgabe */
    0,                  /* kpch_vorgabe */
    1.0,                /* kpgh */
    1.0,                /* kpch */
};

/* ------------------------------------------------------------------ Layers */

void InitBODEN_SCHICHT(BODEN_SCHICHT *s) { *s = SCHICHT_START; }

/* The fields every example sets. */
static BODEN_SCHICHT *beispiel(BODEN_SCHICHT *s, int typ, const char *name,
                               const char *kurzname, double d, double moduln) {
    // Only the fields set here and by the two callers change; c, qc, qu, the pile and ks values
    // and the wall-friction settings keep what s held before, so a clean example needs
    // InitBODEN_SCHICHT first.
    s->typ = typ;
    // The given size cuts a name that is too long to the field.
    Copy_String_Spaces(name, s->name, (int)sizeof s->name, 0);
    Copy_String_Spaces(kurzname, s->kurzname, (int)sizeof s->kurzname, 0);
    s->d = d;
    s->e_wahl = 0;
    s->gamma = 19.0;
    s->gamma_auf = 11.0;
    s->phi = 32.5;
    s->kappa = 1.0;
    // One value fills both constrained and both compression moduli; ks_o and ks_u are left as they
    // were.
    s->es_o = s->es_u = s->em_o = s->em_u = moduln;
    return s;
}

/* A cohesive example layer. */
static BODEN_SCHICHT *tonBeispiel(BODEN_SCHICHT *s, double d, double cu, double moduln) {
    // Clay examples set cu and zero the cohesion; qc stays as before.
    beispiel(s, BODEN_BINDIG, "Ton", "T", d, moduln);
    s->c = 0;
    s->cu = cu;
    return s;
}

/* A non-cohesive example layer. */
static BODEN_SCHICHT *sandBeispiel(BODEN_SCHICHT *s, const char *kurzname, double d,
                                   double qc) {
    // Sand examples always get 10000 kN/m2 for all four moduli and differ only in short name,
    // thickness and qc.
    beispiel(s, BODEN_NICHTBINDIG, "Sand", kurzname, d, 10000.0);
    s->qc = qc;
    return s;
}

// With kote 2.2, the tops of 1a to 4a in the default profile lie at 2.2, 5.2, 7.7 and 10.2 m.
BODEN_SCHICHT *InitBODEN_SCHICHT1a(BODEN_SCHICHT *s) { return tonBeispiel(s, 3.0, 100.0, 1000.0); }
BODEN_SCHICHT *InitBODEN_SCHICHT2a(BODEN_SCHICHT *s) { return sandBeispiel(s, "S1", 2.5, 7000.0); }
BODEN_SCHICHT *InitBODEN_SCHICHT3a(BODEN_SCHICHT *s) { return sandBeispiel(s, "S2", 2.5, 11000.0); }
BODEN_SCHICHT *InitBODEN_SCHICHT4a(BODEN_SCHICHT *s) { return sandBeispiel(s, "S3", 100.0, 17500.0); }
BODEN_SCHICHT *InitBODEN_SCHICHT1b(BODEN_SCHICHT *s) { return sandBeispiel(s, "S1", 2.0, 10000.0); }
BODEN_SCHICHT *InitBODEN_SCHICHT2b(BODEN_SCHICHT *s) { return tonBeispiel(s, 5.0, 25.0, 2000.0); }
BODEN_SCHICHT *InitBODEN_SCHICHT3b(BODEN_SCHICHT *s) { return sandBeispiel(s, "S2", 100.0, 15000.0); }

void InitAllocBODEN_SCHICHT(int n, BODEN_SCHICHT **pp) {
    // A count of zero or less allocates nothing.
    if (n <= 0) {
        *pp = NULL;
        return;
    }
    // ReallocCheck_ with a null pointer allocates a new block.
    BODEN_SCHICHT *a = (BODEN_SCHICHT *)ReallocCheck_(NULL, (size_t)n * sizeof(BODEN_SCHICHT));
    for (int i = 0; i < n; i++) {
        InitBODEN_SCHICHT(&a[i]);
        // Names count from 0, while nr, when a reader later sets it, counts from 1.
        snprintf(a[i].name, sizeof a[i].name, "Schicht %d", i);
    }
    *pp = a;
}

void CopyBODEN_SCHICHT(BODEN_SCHICHT *ziel, const BODEN_SCHICHT *quelle) {
    // Copying a layer onto itself does nothing.
    if (ziel == quelle) return;
    // nr is the layer's position in ziel's own profile, so it survives the copy.
    int nr = ziel->nr;
    *ziel = *quelle;
    ziel->nr = nr;
}

/* Reads a t word into a field of groesse bytes through a buffer that holds
** every word the reader keeps. */
static int liesText(char *ziel, size_t groesse, double version) {
    // The word is read in full into this buffer and only then cut, so a long text in the file
    // cannot run past name or kurzname.
    char wort[LIES_WORT_MAX + 1];
    if (Lies(wort, 't', version, 0)) return 1;
    Copy_String_Spaces(wort, ziel, (int)groesse, 0);
    return 0;
}

/* The values of one layer, in file order. */
static int liesSchicht(BODEN_SCHICHT *s, double alle) {
    // Each call names the first block version that holds the field and the value it takes in older
    // blocks. alle, the block's own version, means the field is in every version. For example, a
    // 1.12 block gives qbk and the pile skin values 0, and gives delta_a and f_a the value -1.
    if (Lies(&s->typ, 'i', alle, 0) ||
        liesText(s->name, sizeof s->name, alle) ||
        liesText(s->kurzname, sizeof s->kurzname, alle) ||
        Lies(&s->d, 'd', alle, 0) ||
        Lies(&s->gamma, 'd', alle, 0) ||
        Lies(&s->gamma_auf, 'd', alle, 0) ||
        Lies(&s->phi, 'd', alle, 0) ||
        Lies(&s->c, 'd', alle, 0) ||
        Lies(&s->cu, 'd', alle, 0) ||
        Lies(&s->qc, 'd', alle, 0) ||
        Lies(&s->qu, 'd', alle, 0) ||
        Lies(&s->qbk[0], 'd', 1.17, 0) ||
        Lies(&s->qbk[1], 'd', 1.17, 0) ||
        Lies(&s->qbk[2], 'd', 1.17, 0) ||
        Lies(&s->qsk_bruch, 'd', 1.17, 0) ||
        Lies(&s->qsk_grenz, 'd', 1.17, 0) ||
        Lies(&s->delta_a_vorgabe, 'i', 1.13, 0) ||
        Lies(&s->delta_a, 'd', 1.1, -1) ||
        Lies(&s->f_a, 'd', 1.1, -1) ||
        Lies(&s->delta_p_vorgabe, 'i', 1.13, 0) ||
        Lies(&s->delta_p, 'd', 1.13, -1) ||
        Lies(&s->f_p, 'd', 1.1, -1) ||
        Lies(&s->kagh_vorgabe, 'i', 1.14, 0) ||
        Lies(&s->kach_vorgabe, 'i', 1.14, 0) ||
        Lies(&s->kagh, 'd', 1.14, 0.5) ||
        Lies(&s->kach, 'd', 1.14, 0.5) ||
        Lies(&s->kpgh_vorgabe, 'i', 1.11, 0) ||
        Lies(&s->kpch_vorgabe, 'i', 1.11, 0) ||
        Lies(&s->kpgh, 'd', 1.1, 1.0) ||
        Lies(&s->kpch, 'd', 1.1, 1.0) ||
        Lies(&s->e_wahl, 'i', 1.16, 0) ||
        Lies(&s->es_o, 'd', alle, 0))
        return 1;
    /* Older blocks knew one Es and one Em only: the missing moduli take the
    ** top value just read. */
    if (Lies(&s->es_u, 'd', 1.15, s->es_o) ||
        Lies(&s->kappa, 'd', alle, 0) ||
        Lies(&s->em_o, 'd', alle, 0) ||
        Lies(&s->em_u, 'd', 1.15, s->em_o) ||
        Lies(&s->ks_o, 'd', 1.12, s->es_o) ||
        Lies(&s->ks_u, 'd', 1.12, s->es_o))
        return 1;
    // Returns 0 once every field, the old-version fallbacks included, has been read.
    return 0;
}

int LiesBODEN_SCHICHT(int n, BODEN_SCHICHT *s) {
    // LiesStructStart fails for a block newer than SCHICHT_VERSION.
    if (LiesStructStart(SCHICHT_VERSION)) return 1;
    /* The block's own version as the minimum reads a value in every version. */
    double alle = GetDVersnr();
    for (int i = 0; i < n; i++) {
        // nr is set before the layer is read, so a layer cut short by a failure still has its
        // position.
        s[i].nr = i + 1;
        if (liesSchicht(&s[i], alle)) return 1;
    }
    // The end of the block is only consumed when every layer was read.
    LiesStructEnd();
    return 0;
}

static int schreibSchicht(const BODEN_SCHICHT *s) {
    // The same field order as liesSchicht, all fields of the current version.
    if (Schreib(&s->typ, 'i') || Schreib(s->name, 't') || Schreib(s->kurzname, 't') ||
        Schreib(&s->d, 'd') || Schreib(&s->gamma, 'd') || Schreib(&s->gamma_auf, 'd') ||
        Schreib(&s->phi, 'd') || Schreib(&s->c, 'd') || Schreib(&s->cu, 'd') ||
        Schreib(&s->qc, 'd') || Schreib(&s->qu, 'd') || Schreib(&s->qbk[0], 'd') ||
        Schreib(&s->qbk[1], 'd') || Schreib(&s->qbk[2], 'd') || Schreib(&s->qsk_bruch, 'd') ||
        Schreib(&s->qsk_grenz, 'd') || Schreib(&s->delta_a_vorgabe, 'i') ||
        Schreib(&s->delta_a, 'd') || Schreib(&s->f_a, 'd') ||
        Schreib(&s->delta_p_vorgabe, 'i') || Schreib(&s->delta_p, 'd') ||
        Schreib(&s->f_p, 'd') || Schreib(&s->kagh_vorgabe, 'i') ||
        Schreib(&s->kach_vorgabe, 'i') || Schreib(&s->kagh, 'd') || Schreib(&s->kach, 'd') ||
        Schreib(&s->kpgh_vorgabe, 'i') || Schreib(&s->kpch_vorgabe, 'i') ||
        Schreib(&s->kpgh, 'd') || Schreib(&s->kpch, 'd') || Schreib(&s->e_wahl, 'i') ||
        Schreib(&s->es_o, 'd') || Schreib(&s->es_u, 'd') || Schreib(&s->kappa, 'd') ||
        Schreib(&s->em_o, 'd') || Schreib(&s->em_u, 'd') || Schreib(&s->ks_o, 'd') ||
        Schreib(&s->ks_u, 'd'))
        return 1;
    // Each layer ends its own line.
    return SchreibLEnd();
}

int SchreibBODEN_SCHICHT(int n, const BODEN_SCHICHT *s) {
    if (SchreibStructStart(SCHICHT_VERSION)) return 1;
    for (int i = 0; i < n; i++)
        if (schreibSchicht(&s[i])) return 1;
    return 0;
}

/* ---------------------------------------------------------------- Profiles */

int InitBODEN_PROFIL(BODEN_PROFIL *p) {
    // Whatever p held is overwritten; an old layer array is not released.
    p->kote = 2.2;
    p->anzahl = 4;
    p->schicht = (BODEN_SCHICHT *)ReallocCheck_(NULL, 4 * sizeof(BODEN_SCHICHT));
    for (int i = 0; i < 4; i++) {
        // The defaults go in first because the examples overwrite only some fields.
        InitBODEN_SCHICHT(&p->schicht[i]);
        p->schicht[i].nr = i + 1;
    }
    InitBODEN_SCHICHT1a(&p->schicht[0]);
    InitBODEN_SCHICHT2a(&p->schicht[1]);
    InitBODEN_SCHICHT3a(&p->schicht[2]);
    InitBODEN_SCHICHT4a(&p->schicht[3]);

    // Resets the shared column-width and column-label state as well.
    Init_BODEN_BREITE();
    _Init_BODEN_SPALTEN_BEZ(NULL);

    // No table column is marked used.
    memset(p->spalte, 0, sizeof p->spalte);
    p->zusatz_i1 = 0;
    p->zusatz_d1 = 0;
    p->zusatz_d2 = 19.0;
    p->zusatz_i2 = 0;
    p->zusatz_d3 = 100.0;
    p->zusatz_d4 = 100.0;
    p->zusatz_i3 = 1;
    return 0;
}

/* The seven profile-level values. */
static void zusatzKopieren(BODEN_PROFIL *ziel, const BODEN_PROFIL *quelle) {
    ziel->zusatz_i1 = quelle->zusatz_i1;
    ziel->zusatz_d1 = quelle->zusatz_d1;
    ziel->zusatz_d2 = quelle->zusatz_d2;
    ziel->zusatz_i2 = quelle->zusatz_i2;
    ziel->zusatz_d3 = quelle->zusatz_d3;
    ziel->zusatz_d4 = quelle->zusatz_d4;
    ziel->zusatz_i3 = quelle->zusatz_i3;
}

void CopyBODEN_PROFIL(BODEN_PROFIL *ziel, const BODEN_PROFIL *quelle) {
    if (ziel == quelle) return;
    // Counts the layers ziel already has, so that only the slots the resize adds get a new nr.
    int nAlt = ziel->schicht != NULL && ziel->anzahl > 0 ? ziel->anzahl : 0;
    int n = quelle->anzahl > 0 && quelle->schicht != NULL ? quelle->anzahl : 0;

    ziel->kote = quelle->kote;
    ziel->anzahl = quelle->anzahl;
    if (n == 0) {
        // An empty source releases ziel's array.
        FREEN_(&ziel->schicht);
    } else {
        // Resizing keeps the existing layers and their nr.
        ziel->schicht =
            (BODEN_SCHICHT *)ReallocCheck_(ziel->schicht, (size_t)n * sizeof(BODEN_SCHICHT));
        // Example: ziel with 2 layers and quelle with 4 gives the new slots 3 and 4 their nr.
        for (int i = nAlt; i < n; i++) ziel->schicht[i].nr = i + 1;
        // CopyBODEN_SCHICHT leaves each nr as set above.
        for (int i = 0; i < n; i++) CopyBODEN_SCHICHT(&ziel->schicht[i], &quelle->schicht[i]);
    }
    // spalte is a per-module table setting and stays with ziel.
    zusatzKopieren(ziel, quelle);
}

void DestroyBODEN_PROFIL(BODEN_PROFIL *p) {
    // FREEN_ takes the pointer's address, so the profile can be destroyed or read into again.
    FREEN_(&p->schicht);
    p->anzahl = 0;
}

/* One profile: kote, count, a fresh layer array and its block, the
** profile-level values. */
static int liesProfil(BODEN_PROFIL *p, double alle) {
    double kote;
    int n;
    // kote and the count go into locals, so a failed read leaves the profile untouched.
    if (Lies(&kote, 'd', alle, 0) || Lies(&n, 'i', alle, 0)) return 1;
    // The count is checked before anything is released, so a bad count keeps the old layers.
    if (n < 0 || n > BODEN_PROFIL_MAX_SCHICHTEN) return 1;

    // The old array is released only now that a valid count is known.
    FREEN_(&p->schicht);
    // A count of 0 leaves schicht null, and the layer block then reads no layer.
    InitAllocBODEN_SCHICHT(n, &p->schicht);
    p->kote = kote;
    p->anzahl = n;
    // The layer block has its own start and version.
    if (LiesBODEN_SCHICHT(n, p->schicht)) return 1;

    // The profile-level values follow the layer block. A pre-1.1 block gives zusatz_d2 the value
    // 19.0, and a pre-1.12 block gives zusatz_i2 the value 0.
    if (Lies(&p->zusatz_i1, 'i', 1.11, 0) ||
        Lies(&p->zusatz_d1, 'd', 1.1, 0) ||
        Lies(&p->zusatz_d2, 'd', 1.1, 19.0) ||
        Lies(&p->zusatz_i2, 'i', 1.12, 0) ||
        Lies(&p->zusatz_d3, 'd', alle, 0) ||
        Lies(&p->zusatz_d4, 'd', alle, 0) ||
        Lies(&p->zusatz_i3, 'i', alle, 0))
        return 1;
    return 0;
}

int LiesBODEN_PROFIL(int anzahl, BODEN_PROFIL *p) {
    if (LiesStructStart(PROFIL_VERSION)) return 1;
    // The version of the profile block itself, used for the values read before and after each
    // layer block.
    double alle = GetDVersnr();
    for (int i = 0; i < anzahl; i++) {
        /* The layer block is a level of its own: the profile's version
        ** applies again to the values that follow it. */
        if (liesProfil(&p[i], alle)) return 1;
    }
    // Consumed only after every profile was read.
    LiesStructEnd();
    return 0;
}

int SchreibBODEN_PROFIL(int anzahl, const BODEN_PROFIL *p) {
    // A comment line naming the block comes before the block start.
    if (SchreibKommentar("BODEN_PROFIL") || SchreibStructStart(PROFIL_VERSION)) return 1;
    for (int i = 0; i < anzahl; i++) {
        const BODEN_PROFIL *q = &p[i];
        // kote and count end their own line before the layer block, matching the read order in
        // liesProfil.
        if (Schreib(&q->kote, 'd') || Schreib(&q->anzahl, 'i') || SchreibLEnd() ||
            SchreibBODEN_SCHICHT(q->anzahl, q->schicht))
            return 1;
        // The seven profile-level values follow the layers, in the order liesProfil reads them.
        if (Schreib(&q->zusatz_i1, 'i') || Schreib(&q->zusatz_d1, 'd') ||
            Schreib(&q->zusatz_d2, 'd') || Schreib(&q->zusatz_i2, 'i') ||
            Schreib(&q->zusatz_d3, 'd') || Schreib(&q->zusatz_d4, 'd') ||
            Schreib(&q->zusatz_i3, 'i'))
            return 1;
    }
    // The profile-level values of the last profile share the final line.
    return SchreibLEnd();
}
