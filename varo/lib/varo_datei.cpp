/* varo_datei.cpp -- writing and reading the module's sections of the input file.
**
** Every value carries the data version from which files hold it; older files
** give it a default. Reading goes into a fresh record that replaces VRD only
** when the whole file was read, so a damaged file never half-applies.
*/
#include "varo_datei.h"

#include <stdint.h>
#include <string.h>

#include "datei.h"
#include "zammsg.h"
#include "zamalloc.h"
#include "varo_daten.h"

/* Room for the longest word that a text value can be written as. */
#define WORT_LEN 1024

/* Default name of a combination read from a file older than 1.34. It differs
** from the record's own default "neues Lastkombination" on purpose. */
static const char NAME_LK_ALT[] = "neue Lastkombination";

/* ---------------------------------------------------------------------------
** The surface kind is an int stored in the double format: the double whose
** bit pattern is the kind. Files already stored rely on this form.
** ------------------------------------------------------------------------- */

static double oberflaecheAlsDouble(int nArt)
{
    uint64_t u = (uint32_t)nArt;
    double d;
    memcpy(&d, &u, sizeof d);
    return d;
}

static int oberflaecheAusDouble(double d)
{
    uint64_t u;
    memcpy(&u, &d, sizeof u);
    return (int)(uint32_t)(u & 0xFFFFFFFFu);
}

/* ===========================================================================
** Writing
** ======================================================================== */

static int schreibI(int n)
{
    return Schreib(&n, 'i');
}

static int schreibD(double d)
{
    return Schreib(&d, 'd');
}

/* A name is one word in the file. A word that begins with '#' would be read
** as a comment, and the rest of the file after it misread, so such a name is
** written behind a blank, which the reader drops again. */
static int schreibT(const char *zText)
{
    char zWort[WORT_LEN];
    snprintf(zWort, sizeof zWort, "%s%s", zText[0] == '#' ? " " : "", zText);
    return Schreib(zWort, 't');
}

static int schreibParam(const VARO_PARAM *p)
{
    if (schreibI(p->art) || schreibI(0) || SchreibLEnd())
        return 1;
    if (schreibI(p->wandreibungAktiv) || schreibD(p->deltaPhiAktiv) || schreibD(p->deltaPhiRuhe)
        || SchreibLEnd())
        return 1;
    if (schreibI(p->erhoehterErddruck) || schreibI(p->nachgiebigkeit) || schreibD(p->anteilAktiv)
        || schreibD(p->anteilRuhe) || SchreibLEnd())
        return 1;
    if (schreibI(p->kohaesion) || schreibI(p->kohaesionProzent) || schreibI(p->zugspannungen)
        || schreibI(p->mindesterddruck) || schreibI(p->mindesterddruckSchichtweise) || SchreibLEnd())
        return 1;
    if (schreibI(p->verdichtung) || schreibI(p->verdichtungArt) || schreibD(p->verfuellbreite)
        || schreibI(p->verdichtungSchalter) || schreibD(p->evhNachgiebig)
        || schreibD(p->einflusstiefe) || schreibD(p->evhUnnachgiebig) || SchreibLEnd())
        return 1;
    if (schreibI(p->umlagerung) || schreibI(p->wandbewegung) || SchreibLEnd())
        return 1;
    if (schreibI(p->raeumlich) || SchreibLEnd())
        return 1;
    if (schreibI(p->wandreibungPassiv) || schreibD(p->deltaPhiPassiv) || SchreibLEnd())
        return 1;
    if (schreibI(p->gekruemmt) || SchreibLEnd())
        return 1;
    if (schreibI(p->kohaesionPassiv) || schreibI(p->kohaesionProzentPassiv) || SchreibLEnd())
        return 1;
    if (schreibI(p->umlagerungPassiv) || schreibI(p->wandbewegungPassiv)
        || schreibD(p->faktorEpgh) || SchreibLEnd())
        return 1;
    return 0;
}

static int schreibSystem(const VARO_SYSTEM *s)
{
    if (schreibD(s->zWandkopf) || schreibD(s->hoehe) || schreibD(s->wandneigung)
        || schreibI(s->proMeter) || schreibD(s->breite) || schreibI(s->grundwasser)
        || schreibD(s->zWasserVorn) || schreibD(s->zWasserHinten) || schreibD(s->zSchicht)
        || schreibD(oberflaecheAlsDouble(s->oberflaeche)) || schreibD(s->beta) || SchreibLEnd())
        return 1;

    if (schreibI(s->anzBoeschung) || SchreibLEnd())
        return 1;
    for (int i = 0; i < s->anzBoeschung; i++) {
        const VRAO_BOESCHUNG *b = &s->boeschung[i];
        if (schreibD(b->abstand) || schreibD(b->laenge) || schreibD(b->hoehe)
            || schreibD(b->wichte) || SchreibLEnd())
            return 1;
    }

    if (schreibI(s->anzSchicht) || SchreibLEnd())
        return 1;
    for (int i = 0; i < s->anzSchicht; i++) {
        const VARO_SCHICHT *sch = &s->schicht[i];
        if (schreibT(sch->name) || schreibD(sch->dicke) || schreibD(sch->wichte)
            || schreibD(sch->wichteAuftrieb) || schreibD(sch->phi) || schreibD(sch->kohaesion)
            || SchreibLEnd())
            return 1;
    }
    return 0;
}

static int schreibLast(const VARO_LAST *l)
{
    if (SchreibKommentar("VARO_LAST") || schreibI(l->art) || SchreibLEnd())
        return 1;

    if (SchreibKommentar("VARO_LASTFALL") || schreibI(l->anzLastfall) || SchreibLEnd())
        return 1;
    for (int i = 0; i < l->anzLastfall; i++) {
        if (schreibI(l->lastfall[i].nr) || schreibT(l->lastfall[i].name) || SchreibLEnd())
            return 1;
    }

    if (SchreibKommentar("VARO_LASTBILD") || schreibI(l->anzLastbild) || SchreibLEnd())
        return 1;
    for (int i = 0; i < l->anzLastbild; i++) {
        const VARO_LASTBILD *b = &l->lastbild[i];
        if (schreibI(b->lastfall) || schreibT(b->name) || schreibI(b->typ) || schreibD(b->p)
            || schreibD(b->h) || schreibD(b->a) || schreibD(b->laenge) || schreibD(b->breite)
            || schreibI(b->aufOberflaeche) || schreibD(b->z) || schreibI(b->verteilung)
            || SchreibLEnd())
            return 1;
    }

    if (SchreibKommentar("VARO_LK") || schreibI(l->anzLk) || SchreibLEnd())
        return 1;
    for (int i = 0; i < l->anzLk; i++) {
        const VARO_LK *lk = &l->lk[i];
        if (schreibI(lk->nr) || schreibT(lk->name))
            return 1;
        for (int j = 0; j < l->anzLastbild; j++) {
            /* A combination made without arrays is written as InitAlloc_VARO_LK
            ** would have filled them: image off, factor 1. */
            int bEin = lk->ein != nullptr ? lk->ein[j] : 0;
            double fFaktor = lk->faktor != nullptr ? lk->faktor[j] : 1.0;
            if (schreibI(bEin) || schreibD(fFaktor))
                return 1;
        }
        if (schreibI(lk->g) || schreibI(lk->w) || schreibD(lk->fg) || schreibD(lk->fw)
            || SchreibLEnd())
            return 1;
    }
    return 0;
}

static int schreibOli(const VARO_OLI *o)
{
    if (SchreibKommentar("VARO_OLI") || SchreibKommentar("Prolog"))
        return 1;
    char *zText = o->text;
    if (schreibI(o->vorbemerkung) || SchreibText(&zText))
        return 1;
    if (schreibI(o->systemBild) || schreibD(o->systemHoehe) || SchreibLEnd())
        return 1;
    if (schreibI(o->numerierung) || SchreibLEnd())
        return 1;
    if (schreibI(o->diagramme) || schreibI(o->diagrammRelativ) || schreibD(o->diagrammFaktor)
        || schreibD(o->diagrammHoehe) || schreibI(o->tabellen) || SchreibLEnd())
        return 1;
    if (schreibI(o->tabellenFlagA) || schreibI(o->tabellenFlagB) || schreibI(o->ohneVertikal)
        || schreibI(o->ohneResultierende) || SchreibLEnd())
        return 1;
    if (schreibI(o->erlaeuterungen) || schreibI(o->zusammenfassung) || SchreibLEnd())
        return 1;
    return 0;
}

int VaroSchreibAll(FILE *f)
{
    if (f == nullptr)
        return 1;
    if (SchreibStart(f, VARO_DATENVERSION))
        return 1;
    if (SchreibKommentar("VARO START") || schreibParam(&VRD.param) || schreibSystem(&VRD.system)
        || schreibLast(&VRD.last) || schreibOli(&VRD.oli) || SchreibKommentar("VARO ENDE"))
        return 1;
    if (SchreibKommentar("TESTPARAM START") || schreibI(TEST_VGL_ZUMPO)
        || schreibI(TEST_TAMSEL_WIRKA) || schreibI(TEST_ZWANGSGLEITFLAECHE)
        || schreibD(TEST_THETAZWANG) || SchreibLEnd() || SchreibKommentar("TESTPARAM ENDE"))
        return 1;
    /* The stream buffers what was written: a full disk shows only now. */
    if (fflush(f) != 0 || ferror(f))
        return 1;
    return 0;
}

/* ===========================================================================
** Reading
** ======================================================================== */

/* The values that every file version holds are read with the file's own
** version, so the reader never substitutes a default for them. */
#define IMMER GetDVersnr()

static void meldeFehler(const char *zWas)
{
    Msg("Fehler beim Lesen der Eingabedaten: %s nicht lesbar!", zWas);
}

/* Field readers: 0 when read (or given their default), 1 after a message.
** Enumerations are read here as ints too: the field reader's result tells a
** failed read apart, the enumeration reader's result (1) does not. Any value
** that cannot be read, also inside an element row, fails the whole file. */
static int liesI(int *pZiel, double fVers, double fDefault, const char *zWas)
{
    if (Lies(pZiel, 'i', fVers, fDefault) != 0) {
        meldeFehler(zWas);
        return 1;
    }
    return 0;
}

static int liesD(double *pZiel, double fVers, double fDefault, const char *zWas)
{
    if (Lies(pZiel, 'd', fVers, fDefault) != 0) {
        meldeFehler(zWas);
        return 1;
    }
    return 0;
}

/* Reads one name word (from every file version) and keeps at most nMax
** characters of it in zZiel; a longer word is cut. */
static int liesName(char *zZiel, int nMax, const char *zWas)
{
    char zWort[WORT_LEN];
    zWort[0] = '\0';
    if (Lies(zWort, 't', IMMER, 0.0) != 0) {
        meldeFehler(zWas);
        return 1;
    }
    zWort[WORT_LEN - 1] = '\0';
    const char *zName = (zWort[0] == ' ' && zWort[1] == '#') ? zWort + 1 : zWort;
    int n = (int)strlen(zName);
    if (n > nMax)
        n = nMax;
    memcpy(zZiel, zName, (size_t)n);
    zZiel[n] = '\0';
    return 0;
}

/* Reads a count from the given version on (older files: 0) and checks it
** against 0 .. VARO_MAX_ANZAHL; *pAnz is set only when the count is sound. */
static int liesAnzahl(int *pAnz, double fVers, const char *zWas)
{
    int n;
    if (liesI(&n, fVers, 0.0, zWas))
        return 1;
    if (n < 0 || n > VARO_MAX_ANZAHL) {
        Msg("Fehler beim Lesen der Eingabedaten: ung\x81ltige %s (%d)!", zWas, n);
        return 1;
    }
    *pAnz = n;
    return 0;
}

/* The array for n elements of the given size, old contents dropped; none
** for n = 0. */
static void *neuesFeld(void *pAlt, int n, size_t nGroesse)
{
    if (pAlt != nullptr)
        FREEN_(&pAlt);
    if (n <= 0)
        return nullptr;
    return ReallocCheck_(nullptr, (size_t)n * nGroesse);
}

static int liesParam(VARO_PARAM *p)
{
    int nLeer;
    if (liesI(&p->art, IMMER, 0, "Erddruckart")
        || liesI(&nLeer, 1.28, 0, "Erddruckart"))
        return 1;
    if (liesI(&p->wandreibungAktiv, IMMER, 0, "Wandreibung aktiv")
        || liesD(&p->deltaPhiAktiv, IMMER, 0, "Wandreibung aktiv")
        || liesD(&p->deltaPhiRuhe, 1.20, 1.0, "Wandreibung Ruhedruck"))
        return 1;
    if (liesI(&p->erhoehterErddruck, 1.17, 1, "erh\x94hter Erddruck")
        || liesI(&p->nachgiebigkeit, IMMER, 0, "Nachgiebigkeit")
        || liesD(&p->anteilAktiv, IMMER, 0, "Anteil aktiver Erddruck")
        || liesD(&p->anteilRuhe, IMMER, 0, "Anteil Erdruhedruck"))
        return 1;
    if (liesI(&p->kohaesion, 1.01, 1, "Koh\x84sion")
        || liesI(&p->kohaesionProzent, IMMER, 0, "Koh\x84sion")
        || liesI(&p->zugspannungen, IMMER, 0, "Zugspannungen")
        || liesI(&p->mindesterddruck, IMMER, 0, "Mindesterddruck")
        || liesI(&p->mindesterddruckSchichtweise, 1.19, 1, "Mindesterddruck"))
        return 1;
    if (liesI(&p->verdichtung, IMMER, 0, "Verdichtung")
        || liesI(&p->verdichtungArt, IMMER, 0, "Verdichtung")
        || liesD(&p->verfuellbreite, IMMER, 0, "Verf\x81llbreite")
        || liesI(&p->verdichtungSchalter, IMMER, 0, "Verdichtung")
        || liesD(&p->evhNachgiebig, IMMER, 0, "Verdichtungserddruck")
        || liesD(&p->einflusstiefe, IMMER, 0, "Einflusstiefe")
        || liesD(&p->evhUnnachgiebig, IMMER, 0, "Verdichtungserddruck"))
        return 1;
    if (liesI(&p->umlagerung, 1.13, 0, "Umlagerung")
        || liesI(&p->wandbewegung, IMMER, 0, "Wandbewegung"))
        return 1;
    if (liesI(&p->raeumlich, 1.41, 0, "r\x84umlicher Erdwiderstand"))
        return 1;
    if (liesI(&p->wandreibungPassiv, 1.11, 1, "Wandreibung passiv")
        || liesD(&p->deltaPhiPassiv, 1.11, 2.0 / 3.0, "Wandreibung passiv"))
        return 1;
    if (liesI(&p->gekruemmt, 1.12, 1, "Gleitfl\x84" "chen"))
        return 1;
    if (liesI(&p->kohaesionPassiv, 1.12, 1, "Koh\x84sion passiv")
        || liesI(&p->kohaesionProzentPassiv, 1.12, 100, "Koh\x84sion passiv"))
        return 1;
    if (liesI(&p->umlagerungPassiv, 1.13, 0, "Umlagerung passiv")
        || liesI(&p->wandbewegungPassiv, 1.12, 1, "Wandbewegung passiv")
        || liesD(&p->faktorEpgh, 1.46, 0.5, "Abminderung Epgh"))
        return 1;
    return 0;
}

static int liesSystem(VARO_SYSTEM *s)
{
    double fOberflaeche;
    int n;
    if (liesD(&s->zWandkopf, 1.16, 0.0, "Wandkopf")
        || liesD(&s->hoehe, IMMER, 0, "Wandh\x94he")
        || liesD(&s->wandneigung, IMMER, 0, "Wandneigung")
        || liesI(&s->proMeter, 1.31, 1, "Bezugsbreite")
        || liesD(&s->breite, 1.31, 1.0, "Wandbreite")
        || liesI(&s->grundwasser, 1.18, 0, "Grundwasser")
        || liesD(&s->zWasserVorn, IMMER, 0, "Grundwasser")
        || liesD(&s->zWasserHinten, IMMER, 0, "Grundwasser")
        || liesD(&s->zSchicht, 1.16, 0.0, "Schichtoberkante")
        || liesD(&fOberflaeche, IMMER, 0, "Gel\x84ndeoberfl\x84" "che")
        || liesD(&s->beta, IMMER, 0, "Gel\x84ndeneigung"))
        return 1;
    s->oberflaeche = oberflaecheAusDouble(fOberflaeche);

    if (liesAnzahl(&n, IMMER, "Anzahl der B\x94schungsabschnitte"))
        return 1;
    s->boeschung = (VRAO_BOESCHUNG *)neuesFeld(s->boeschung, n, sizeof(VRAO_BOESCHUNG));
    s->anzBoeschung = n;
    for (int i = 0; i < s->anzBoeschung; i++) {
        VRAO_BOESCHUNG *b = &s->boeschung[i];
        Init_VRAO_BOESCHUNG(b);
        if (liesD(&b->abstand, IMMER, 0, "B\x94schungsabschnitt")
            || liesD(&b->laenge, IMMER, 0, "B\x94schungsabschnitt")
            || liesD(&b->hoehe, IMMER, 0, "B\x94schungsabschnitt")
            || liesD(&b->wichte, 1.14, 19.0, "B\x94schungsabschnitt"))
            return 1;
    }

    if (liesAnzahl(&n, IMMER, "Anzahl der Schichten"))
        return 1;
    s->schicht = (VARO_SCHICHT *)neuesFeld(s->schicht, n, sizeof(VARO_SCHICHT));
    s->anzSchicht = n;
    for (int i = 0; i < s->anzSchicht; i++) {
        VARO_SCHICHT *sch = &s->schicht[i];
        Init_VARO_SCHICHT(sch);
        if (liesName(sch->name, VARO_SCHICHT_NAME_MAX, "Schicht")
            || liesD(&sch->dicke, IMMER, 0, "Schicht")
            || liesD(&sch->wichte, IMMER, 0, "Schicht")
            || liesD(&sch->wichteAuftrieb, IMMER, 0, "Schicht")
            || liesD(&sch->phi, IMMER, 0, "Schicht")
            || liesD(&sch->kohaesion, IMMER, 0, "Schicht"))
            return 1;
    }
    return 0;
}

static int liesLast(VARO_LAST *l)
{
    int n;
    if (liesI(&l->art, 1.27, 0, "Lastart"))
        return 1;

    if (liesAnzahl(&n, 1.26, "Anzahl der Lastf\x84lle"))
        return 1;
    l->lastfall = (VARO_LASTFALL *)neuesFeld(l->lastfall, n, sizeof(VARO_LASTFALL));
    l->anzLastfall = n;
    for (int i = 0; i < l->anzLastfall; i++) {
        VARO_LASTFALL *f = &l->lastfall[i];
        Init_VARO_LASTFALL(f);
        if (liesI(&f->nr, 1.27, -1, "Lastfall")
            || liesName(f->name, VARO_LASTFALL_NAME_MAX, "Lastfall"))
            return 1;
    }

    if (liesAnzahl(&n, 1.21, "Anzahl der Lastbilder"))
        return 1;
    l->lastbild = (VARO_LASTBILD *)neuesFeld(l->lastbild, n, sizeof(VARO_LASTBILD));
    l->anzLastbild = n;
    for (int i = 0; i < l->anzLastbild; i++) {
        VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[i]);
        if (liesI(&b->lastfall, 1.38, -1, "Lastbild"))
            return 1;
        /* Older files hold no name; the image keeps its initial one. */
        if (GetDVersnr() >= 1.30 && liesName(b->name, VARO_LASTBILD_NAME_MAX, "Lastbild"))
            return 1;
        if (liesI(&b->typ, 1.21, 0, "Lastbild")
            || liesD(&b->p, 1.21, 0, "Lastbild")
            || liesD(&b->h, 1.42, 0, "Lastbild")
            || liesD(&b->a, 1.21, 0, "Lastbild")
            || liesD(&b->laenge, 1.21, 0, "Lastbild")
            || liesD(&b->breite, 1.21, 0, "Lastbild")
            || liesI(&b->aufOberflaeche, 1.21, 0, "Lastbild")
            || liesD(&b->z, 1.21, 0, "Lastbild")
            || liesI(&b->verteilung, 1.21, 0, "Lastbild"))
            return 1;
    }

    if (liesAnzahl(&n, 1.22, "Anzahl der Lastkombinationen"))
        return 1;
    l->lk = (VARO_LK *)neuesFeld(l->lk, n, sizeof(VARO_LK));
    for (int i = 0; i < n; i++)
        Init_VARO_LK(&l->lk[i]);
    l->anzLk = n;
    for (int i = 0; i < l->anzLk; i++) {
        VARO_LK *lk = &l->lk[i];
        int nBild = l->anzLastbild;
        if (nBild > 0) {
            lk->ein = (int *)ReallocCheck_(nullptr, (size_t)nBild * sizeof(int));
            lk->faktor = (double *)ReallocCheck_(nullptr, (size_t)nBild * sizeof(double));
            memset(lk->ein, 0, (size_t)nBild * sizeof(int));
            memset(lk->faktor, 0, (size_t)nBild * sizeof(double));
        }
        if (liesI(&lk->nr, 1.37, -1, "Lastkombination"))
            return 1;
        if (GetDVersnr() >= 1.34) {
            if (liesName(lk->name, VARO_LK_NAME_MAX, "Lastkombination"))
                return 1;
        } else {
            snprintf(lk->name, sizeof lk->name, "%s", NAME_LK_ALT);
        }
        for (int j = 0; j < nBild; j++) {
            if (liesI(&lk->ein[j], 1.36, 0, "Lastkombination")
                || liesD(&lk->faktor[j], IMMER, 0, "Lastkombination"))
                return 1;
        }
        if (liesI(&lk->g, 1.39, 1, "Lastkombination")
            || liesI(&lk->w, 1.39, 1, "Lastkombination")
            || liesD(&lk->fg, 1.25, 0.0, "Lastkombination")
            || liesD(&lk->fw, 1.25, 0.0, "Lastkombination"))
            return 1;
    }
    return 0;
}

/* The remark. A negative length, or one beyond the end of the file, is a
** read error of the data-file reader. */
static int liesBemerkung(VARO_OLI *o)
{
    if (LiesTextV(&o->text, 1.32, nullptr) != 0) {
        meldeFehler("Vorbemerkung");
        return 1;
    }
    return 0;
}

static int liesOli(VARO_OLI *o)
{
    if (liesI(&o->vorbemerkung, 1.33, 0, "Vorbemerkung") || liesBemerkung(o))
        return 1;
    if (liesI(&o->systemBild, 1.15, 1, "Systembild")
        || liesD(&o->systemHoehe, 1.15, 5.0, "Systembild"))
        return 1;
    if (liesI(&o->numerierung, 1.29, 1, "Numerierung"))
        return 1;
    if (liesI(&o->diagramme, 1.24, 1, "Diagramme")
        || liesI(&o->diagrammRelativ, 1.24, 1, "Diagramme")
        || liesD(&o->diagrammFaktor, 1.24, 1.0, "Diagramme")
        || liesD(&o->diagrammHoehe, 1.24, 10.0, "Diagramme")
        || liesI(&o->tabellen, 1.24, 1, "Tabellen"))
        return 1;
    if (liesI(&o->tabellenFlagA, 1.40, 0, "Tabellen")
        || liesI(&o->tabellenFlagB, 1.48, 0, "Tabellen")
        || liesI(&o->ohneVertikal, 1.23, 0, "Tabellen")
        || liesI(&o->ohneResultierende, 1.23, 1, "Tabellen"))
        return 1;
    if (liesI(&o->erlaeuterungen, 1.15, 1, "Erl\x84uterungen")
        || liesI(&o->zusammenfassung, 1.15, 1, "Zusammenfassung"))
        return 1;
    return 0;
}

/* The four test values as a file holds them. */
typedef struct {
    int vglZumpo;
    int tamselWirka;
    int zwangsgleitflaeche;
    double thetaZwang;
} VARO_TESTWERTE;

static int liesTestwerte(VARO_TESTWERTE *t)
{
    if (liesI(&t->vglZumpo, 1.44, 0, "Testparameter")
        || liesI(&t->tamselWirka, 1.45, 0, "Testparameter")
        || liesI(&t->zwangsgleitflaeche, 1.43, 0, "Testparameter")
        || liesD(&t->thetaZwang, 1.43, 45.0, "Testparameter"))
        return 1;
    return 0;
}

int VaroLiesAll(FILE *f)
{
    VARO neu;
    VARO_TESTWERTE test;

    VaroInitAll();
    if (f == nullptr) {
        Msg("Fehler beim Lesen der Eingabedaten: keine Datei!");
        return 1;
    }

    int rc = LiesStart(f, VARO_DATENVERSION);
    if (rc == -1)
        return 0;            /* a file without data leaves VRD as it is */
    if (rc == 2)
        return 1;            /* too new: the data-file reader has said so */
    if (rc != 0) {
        meldeFehler("Datenversionsnummer");
        return 1;
    }

    _Init_VARO(&neu);
    if (liesParam(&neu.param) || liesSystem(&neu.system) || liesLast(&neu.last)
        || liesOli(&neu.oli) || liesTestwerte(&test)) {
        Destroy_VARO(&neu);
        return 1;
    }

    /* The whole file was read: the new record takes VRD's place. */
    Destroy_VARO(&VRD);
    VRD = neu;
    TEST_VGL_ZUMPO = 0;
    TEST_TAMSEL_WIRKA = 0;
    TEST_ZWANGSGLEITFLAECHE = 0;
    TEST_THETAZWANG = 45.0;
    return 0;
}
