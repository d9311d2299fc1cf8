/* varo_daten.cpp -- Init, Copy and Destroy of the input record VARO and its parts.
**
** Every Copy_ frees the target's blocks before it copies, so a target must be
** initialised (or destroyed) once before its first copy.
*/
#include "varo_daten.h"

#include <math.h>
#include <string.h>

#include "runden.h"
#include "zamalloc.h"

/* ---------------------------------------------------------------------------
** Initial values
** ------------------------------------------------------------------------- */

static const VARO_PARAM VARO_PARAM_INIT = {
    VARO_ART_AKTIV,  /* art */
    1,            /* wandreibungAktiv: rough */
    2.0 / 3.0,    /* deltaPhiAktiv */
    0.0,          /* deltaPhiRuhe */
    1,            /* erhoehterErddruck */
    0,            /* nachgiebigkeit */
    1.0,          /* anteilAktiv */
    0.0,          /* anteilRuhe */
    1,            /* kohaesion */
    100,          /* kohaesionProzent */
    0,            /* zugspannungen */
    1,            /* mindesterddruck */
    1,            /* mindesterddruckSchichtweise */
    0,            /* verdichtung */
    0,            /* verdichtungArt: intensive */
    1.0,          /* verfuellbreite */
    1,            /* verdichtungSchalter */
    25.0,         /* evhNachgiebig */
    2.0,          /* einflusstiefe */
    40.0,         /* evhUnnachgiebig */
    0,            /* umlagerung */
    0,            /* wandbewegung: rotation about the foot */
    0,            /* raeumlich */
    1,            /* wandreibungPassiv: rough */
    2.0 / 3.0,    /* deltaPhiPassiv */
    1,            /* gekruemmt */
    1,            /* kohaesionPassiv */
    100,          /* kohaesionProzentPassiv */
    0,            /* umlagerungPassiv */
    1,            /* wandbewegungPassiv: parallel movement */
    0.5,          /* faktorEpgh */
};

/* The scalars of the system; the arrays are set up by _Init_VARO. */
static const VARO_SYSTEM VARO_SYSTEM_INIT = {
    0.0,          /* zWandkopf */
    3.0,          /* hoehe */
    0.0,          /* wandneigung */
    1,            /* proMeter */
    1.0,          /* breite */
    0,            /* grundwasser */
    99.0,         /* zWasserVorn */
    99.0,         /* zWasserHinten */
    0.0,          /* zSchicht */
    0,            /* oberflaeche: level */
    0.0,          /* beta */
    0, nullptr,   /* anzBoeschung, boeschung */
    0, nullptr,   /* anzSchicht, schicht */
};

// Default for a new slope segment: 1 m level, then a slope of 2 m length rising 1 m, soil of 19
// kN/m3.
static const VRAO_BOESCHUNG VRAO_BOESCHUNG_INIT = {
    1.0,          /* abstand */
    2.0,          /* laenge */
    1.0,          /* hoehe */
    19.0,         /* wichte */
};

// Default layer; the name "neue Schicht" is 12 characters, well under VARO_SCHICHT_NAME_MAX, and
// _Init_VARO gives every new record exactly one such layer.
static const VARO_SCHICHT VARO_SCHICHT_INIT = {
    "neue Schicht",
    10.0,         /* dicke */
    19.0,         /* wichte */
    11.0,         /* wichteAuftrieb */
    30.0,         /* phi */
    0.0,          /* kohaesion */
};

// nr -1 marks a load case that has no number yet.
static const VARO_LASTFALL VARO_LASTFALL_INIT = {
    -1,
    "neuer Lastfall",
};

// All five ordinates and extents start at 0.0, so VaroLastbildWirkt returns 0 for a fresh load
// image until p or h is set.
static const VARO_LASTBILD VARO_LASTBILD_INIT = {
    -1,           /* lastfall */
    "neues Lastbild",
    VARO_LASTTYP_FLAECHE,  /* typ */
    0.0, 0.0, 0.0, 0.0, 0.0,  /* p, h, a, laenge, breite */
    0,            /* aufOberflaeche */
    0.0,          /* z */
    0,            /* verteilung */
};

/* The record's default name differs on purpose from the one that older
** files get ("neue Lastkombination", see varo_datei.cpp). */
static const VARO_LK VARO_LK_INIT = {
    -1,
    "neues Lastkombination",
    nullptr, nullptr,
    0, 0,         /* g, w */
    0.0, 0.0,     /* fg, fw */
};

// text starts as nullptr, so Destroy_VARO_OLI and Copy_VARO_OLI have no remark block to free or
// copy on a fresh record.
static const VARO_OLI VARO_OLI_INIT = {
    0,            /* vorbemerkung */
    nullptr,      /* text */
    1,            /* systemBild */
    7.5,          /* systemHoehe */
    1,            /* numerierung */
    1,            /* diagramme */
    1,            /* diagrammRelativ */
    0.705,        /* diagrammFaktor */
    5.0,          /* diagrammHoehe */
    1,            /* tabellen */
    0,            /* tabellenFlagA */
    0,            /* tabellenFlagB */
    0,            /* ohneVertikal */
    1,            /* ohneResultierende */
    1,            /* erlaeuterungen */
    1,            /* zusammenfassung */
};

/* ---------------------------------------------------------------------------
** Helpers
** ------------------------------------------------------------------------- */

/* Copies at most nMax characters of zQuelle and terminates; the target buffer
** must hold nMax + 1 bytes. zQuelle need not be terminated within nMax. */
static void kopiereName(char *zZiel, const char *zQuelle, int nMax)
{
    // Stops at the terminator or after nMax characters, whichever comes first. Example: nMax 39
    // and a 45-character source copy 39 characters and write '\0' at index 39, which needs the 40
    // bytes of VARO_LASTBILD_NAME_LEN.
    int i = 0;
    while (i < nMax && zQuelle[i] != '\0') {
        zZiel[i] = zQuelle[i];
        i++;
    }
    zZiel[i] = '\0';
}

/* A block of n elements of the given size, or none for n <= 0. */
static void *neuesFeld(int n, size_t nGroesse)
{
    // An empty array is held as nullptr with count 0; a negative count is treated the same way.
    if (n <= 0)
        return nullptr;
    // The byte count is multiplied as size_t, not as int.
    return ReallocCheck_(nullptr, (size_t)n * nGroesse);
}

/* ---------------------------------------------------------------------------
** Elements
** ------------------------------------------------------------------------- */

int Init_VRAO_BOESCHUNG(VRAO_BOESCHUNG *b)
{
    *b = VRAO_BOESCHUNG_INIT;
    return 0;
}

int Init_VARO_SCHICHT(VARO_SCHICHT *s)
{
    *s = VARO_SCHICHT_INIT;
    return 0;
}

int Init_VARO_LASTFALL(VARO_LASTFALL *f)
{
    *f = VARO_LASTFALL_INIT;
    return 0;
}

int Copy_VARO_LASTFALL(VARO_LASTFALL *ziel, const VARO_LASTFALL *quelle)
{
    // VARO_LASTFALL holds only nr and name, so Init only resets the name buffer before both fields
    // are set from quelle.
    Init_VARO_LASTFALL(ziel);
    ziel->nr = quelle->nr;
    kopiereName(ziel->name, quelle->name, VARO_LASTFALL_NAME_MAX);
    return 0;
}

void Destroy_VARO_LASTFALL(VARO_LASTFALL *f)
{
    (void)f;
}

VARO_LASTBILD *Init_VARO_LASTBILD(VARO_LASTBILD *b)
{
    *b = VARO_LASTBILD_INIT;
    return b;
}

int VaroLastbildWirkt(const VARO_LASTBILD *b)
{
    // fabs comes before the rounding, so a negative ordinate counts like a positive one. Example:
    // p = -2.5 gives 2.50 and returns 1; p = 0.003 with h = 0 both round to 0.00 and return 0.
    return roundXY(fabs(b->p), 2) != 0.0 || roundXY(fabs(b->h), 2) != 0.0 ? 1 : 0;
}

int Copy_VARO_LASTBILD(VARO_LASTBILD *ziel, const VARO_LASTBILD *quelle)
{
    *ziel = *quelle;
    // The struct copy has already taken the name; this re-terminates it after at most 39
    // characters, so ziel's name ends within its 40-byte buffer even when quelle's does not.
    kopiereName(ziel->name, quelle->name, VARO_LASTBILD_NAME_MAX);
    return 0;
}

void Destroy_VARO_LASTBILD(VARO_LASTBILD *b)
{
    (void)b;
}

// Overwrites ein and faktor with nullptr without freeing them, so call it only on a combination
// that holds no arrays or has just been destroyed.
void Init_VARO_LK(VARO_LK *lk)
{
    *lk = VARO_LK_INIT;
}

void InitAlloc_VARO_LK(VARO_LK *lk, int n)
{
    // Init first, so with n <= 0 both arrays stay nullptr and the loop does not run.
    Init_VARO_LK(lk);
    lk->ein = (int *)neuesFeld(n, sizeof(int));
    lk->faktor = (double *)neuesFeld(n, sizeof(double));
    for (int j = 0; j < n; j++) {
        lk->ein[j] = 0;
        lk->faktor[j] = 1.0;
    }
    // Unlike Init_VARO_LK, a combination made here takes soil weight and water pressure at factor
    // 1.0.
    lk->g = 1;
    lk->w = 1;
    lk->fg = 1.0;
    lk->fw = 1.0;
}

void Destroy_VARO_LK(VARO_LK *lk)
{
    // ein and faktor are freed separately, because either one may exist without the other after
    // Copy_VARO_LK.
    FREEN_(&lk->ein);
    FREEN_(&lk->faktor);
}

int Copy_VARO_LK(VARO_LK *ziel, const VARO_LK *quelle, int n)
{
    // Without this guard, Destroy would free quelle's arrays before they were copied.
    if (ziel == quelle)
        return 0;
    // Init after Destroy sets both array pointers to nullptr, so an array that quelle lacks stays
    // absent in ziel.
    Destroy_VARO_LK(ziel);
    Init_VARO_LK(ziel);
    ziel->nr = quelle->nr;
    kopiereName(ziel->name, quelle->name, VARO_LK_NAME_MAX);
    // n comes from the caller because the combination stores no count; each array is copied only
    // when quelle has it and n > 0.
    if (quelle->ein != nullptr && n > 0) {
        ziel->ein = (int *)neuesFeld(n, sizeof(int));
        memcpy(ziel->ein, quelle->ein, (size_t)n * sizeof(int));
    }
    if (quelle->faktor != nullptr && n > 0) {
        ziel->faktor = (double *)neuesFeld(n, sizeof(double));
        memcpy(ziel->faktor, quelle->faktor, (size_t)n * sizeof(double));
    }
    ziel->g = quelle->g;
    ziel->w = quelle->w;
    ziel->fg = quelle->fg;
    ziel->fw = quelle->fw;
    return 0;
}

/* ---------------------------------------------------------------------------
** Parts
** ------------------------------------------------------------------------- */

int Copy_VARO_PARAM(VARO_PARAM *ziel, const VARO_PARAM *quelle)
{
    *ziel = *quelle;
    // VARO_PARAM holds only scalars, so a struct copy is a full copy.
    return 0;
}

void Destroy_VARO_PARAM(VARO_PARAM *p)
{
    (void)p;
}

void Destroy_VARO_SYSTEM(VARO_SYSTEM *s)
{
    // The counts are set to 0 after the blocks go, so count and pointer stay consistent for later
    // loops.
    FREEN_(&s->boeschung);
    FREEN_(&s->schicht);
    s->anzBoeschung = 0;
    s->anzSchicht = 0;
}

int Copy_VARO_SYSTEM(VARO_SYSTEM *ziel, const VARO_SYSTEM *quelle)
{
    if (ziel == quelle)
        return 0;
    Destroy_VARO_SYSTEM(ziel);
    *ziel = *quelle;
    ziel->boeschung = nullptr;
    ziel->schicht = nullptr;
    // A negative count is clamped to 0, which makes neuesFeld return nullptr and skips the copy
    // loop.
    ziel->anzBoeschung = quelle->anzBoeschung > 0 ? quelle->anzBoeschung : 0;
    ziel->anzSchicht = quelle->anzSchicht > 0 ? quelle->anzSchicht : 0;

    ziel->boeschung = (VRAO_BOESCHUNG *)neuesFeld(ziel->anzBoeschung, sizeof(VRAO_BOESCHUNG));
    for (int i = 0; i < ziel->anzBoeschung; i++)
        ziel->boeschung[i] = quelle->boeschung[i];

    ziel->schicht = (VARO_SCHICHT *)neuesFeld(ziel->anzSchicht, sizeof(VARO_SCHICHT));
    for (int i = 0; i < ziel->anzSchicht; i++) {
        ziel->schicht[i] = quelle->schicht[i];
        // Re-terminates each layer name after at most 49 characters inside its 52-byte buffer.
        kopiereName(ziel->schicht[i].name, quelle->schicht[i].name, VARO_SCHICHT_NAME_MAX);
    }
    return 0;
}

VARO_LAST *Init_VARO_LAST(VARO_LAST *l)
{
    // Sets pointers without freeing, like Init_VARO_LK, so only a record holding no arrays may be
    // passed.
    l->art = 0;
    l->anzLastfall = 0;
    l->lastfall = nullptr;
    l->anzLastbild = 0;
    l->lastbild = nullptr;
    l->anzLk = 0;
    l->lk = nullptr;
    return l;
}

void Destroy_VARO_LAST(VARO_LAST *l)
{
    // Each combination's arrays sit inside the lk block, so they must be freed before the block
    // itself.
    for (int i = 0; i < l->anzLk; i++)
        Destroy_VARO_LK(&l->lk[i]);
    FREEN_(&l->lastfall);
    FREEN_(&l->lastbild);
    FREEN_(&l->lk);
    l->anzLastfall = 0;
    l->anzLastbild = 0;
    l->anzLk = 0;
}

int Copy_VARO_LAST(VARO_LAST *ziel, const VARO_LAST *quelle)
{
    if (ziel == quelle)
        return 0;
    Destroy_VARO_LAST(ziel);
    // Init after Destroy gives ziel null arrays and zero counts before the three arrays are
    // rebuilt.
    Init_VARO_LAST(ziel);
    ziel->art = quelle->art;

    ziel->anzLastfall = quelle->anzLastfall > 0 ? quelle->anzLastfall : 0;
    // The new block is uninitialised; Copy_VARO_LASTFALL and Copy_VARO_LASTBILD only write into it
    // and free nothing, so no Init is needed first.
    ziel->lastfall = (VARO_LASTFALL *)neuesFeld(ziel->anzLastfall, sizeof(VARO_LASTFALL));
    for (int i = 0; i < ziel->anzLastfall; i++)
        Copy_VARO_LASTFALL(&ziel->lastfall[i], &quelle->lastfall[i]);

    ziel->anzLastbild = quelle->anzLastbild > 0 ? quelle->anzLastbild : 0;
    ziel->lastbild = (VARO_LASTBILD *)neuesFeld(ziel->anzLastbild, sizeof(VARO_LASTBILD));
    for (int i = 0; i < ziel->anzLastbild; i++)
        Copy_VARO_LASTBILD(&ziel->lastbild[i], &quelle->lastbild[i]);

    ziel->anzLk = quelle->anzLk > 0 ? quelle->anzLk : 0;
    ziel->lk = (VARO_LK *)neuesFeld(ziel->anzLk, sizeof(VARO_LK));
    for (int i = 0; i < ziel->anzLk; i++) {
        // Needed because the fresh block holds undefined pointers and Copy_VARO_LK starts by
        // freeing ziel's arrays.
        Init_VARO_LK(&ziel->lk[i]);
        // The entry count is the copied load-image count. Example: 3 load images and 2
        // combinations give each combination 3 ints and 3 doubles.
        Copy_VARO_LK(&ziel->lk[i], &quelle->lk[i], ziel->anzLastbild);
    }
    return 0;
}

void Destroy_VARO_OLI(VARO_OLI *o)
{
    FREEN_(&o->text);
}

int Copy_VARO_OLI(VARO_OLI *ziel, const VARO_OLI *quelle)
{
    if (ziel == quelle)
        return 0;
    Destroy_VARO_OLI(ziel);
    *ziel = *quelle;
    // Cleared after the struct copy so that ziel does not take quelle's remark block.
    ziel->text = nullptr;
    if (quelle->text != nullptr) {
        // The +1 copies the terminator too; an empty remark still gets a 1-byte block.
        size_t n = strlen(quelle->text) + 1;
        ziel->text = (char *)ReallocCheck_(nullptr, n);
        memcpy(ziel->text, quelle->text, n);
    }
    return 0;
}

/* ---------------------------------------------------------------------------
** Whole record
** ------------------------------------------------------------------------- */

void _Init_VARO(VARO *v)
{
    // Nothing is freed first, so v must not hold blocks of its own.
    v->param = VARO_PARAM_INIT;
    v->system = VARO_SYSTEM_INIT;
    v->system.anzSchicht = 1;
    // Allocates the one default layer that the count of 1 above promises.
    v->system.schicht = (VARO_SCHICHT *)neuesFeld(1, sizeof(VARO_SCHICHT));
    Init_VARO_SCHICHT(&v->system.schicht[0]);
    Init_VARO_LAST(&v->last);
    v->oli = VARO_OLI_INIT;
}

void Destroy_VARO(VARO *v)
{
    Destroy_VARO_PARAM(&v->param);
    Destroy_VARO_SYSTEM(&v->system);
    Destroy_VARO_LAST(&v->last);
    Destroy_VARO_OLI(&v->oli);
}

void Copy_VARO(VARO *ziel, const VARO *quelle)
{
    if (ziel == quelle)
        return;
    // Frees ziel's blocks first; each part's Copy_ then rebuilds its own arrays from quelle.
    Destroy_VARO(ziel);
    Copy_VARO_PARAM(&ziel->param, &quelle->param);
    Copy_VARO_SYSTEM(&ziel->system, &quelle->system);
    Copy_VARO_LAST(&ziel->last, &quelle->last);
    Copy_VARO_OLI(&ziel->oli, &quelle->oli);
}

int VaroInitAll(void)
{
    // The flag is shared with VaroLiesAll, so whichever of the two runs first initialises VRD and
    // the other leaves it alone.
    if (!VARO_ERSTER_AUFRUF)
        return 0;
    // The flag is cleared before VRD is initialised, so any later call returns at once.
    VARO_ERSTER_AUFRUF = 0;
    _Init_VARO(&VRD);
    TEST_VGL_ZUMPO = 0;
    TEST_TAMSEL_WIRKA = 0;
    TEST_ZWANGSGLEITFLAECHE = 0;
    // The forced slip-surface angle starts at 45 degrees, the same value that VaroLiesAll restores
    // after a read.
    TEST_THETAZWANG = 45.0;
    return 0;
}
