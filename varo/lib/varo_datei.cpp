/* varo_datei.cpp -- writing and reading the module's sections of the input file.
**
** Every value carries the data version from which files hold it; older files
** give it a default. Reading goes into a fresh record that replaces VRD only
** when the whole file was read, so a damaged file never half-applies.
*/
#include "varo_datei.h"

#include <math.h>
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

/* The limits of the window's fields for a value: a file holding more was not
** written by this program, and the engine is not made for it. */
static int imBereich(double x, double fMin, double fMax, const char *zWas)
{
    /* Files keep seven significant digits: a limit read back may differ from
    ** the spin box's own in the last bits. */
    const double fToleranz = 1e-9 * (fabs(fMin) > fabs(fMax) ? fabs(fMin) : fabs(fMax)) + 1e-12;
    if (x >= fMin - fToleranz && x <= fMax + fToleranz)
        return 0;
    Msg("Fehler beim Lesen der Eingabedaten: %s au\xE1" "erhalb von %g bis %g (%g)!", zWas, fMin, fMax, x);
    return 1;
}

/* liesD and liesI with the range the window allows for the field. */
static int liesDB(double *pZiel, double fVers, double fDefault, const char *zWas, double fMin, double fMax)
{
    return liesD(pZiel, fVers, fDefault, zWas) || imBereich(*pZiel, fMin, fMax, zWas);
}

static int liesIB(int *pZiel, double fVers, double fDefault, const char *zWas, int nMin, int nMax)
{
    return liesI(pZiel, fVers, fDefault, zWas) || imBereich(*pZiel, nMin, nMax, zWas);
}

/* A switch of a check box: 0 or 1. */
static int liesS(int *pZiel, double fVers, double fDefault, const char *zWas)
{
    return liesIB(pZiel, fVers, fDefault, zWas, 0, 1);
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

/* Limits of the window's fields (spin boxes, combo boxes, table columns). */
#define M_MAX        99.99     /* lengths and levels in m */
#define M_TAB        99.0      /* lengths in the tables, m */
#define WICHTE_MAX   40.0      /* unit weights of a layer, kN/m3 */
#define LAST_MAX     999.0     /* load ordinates */
#define FAKTOR_MAX   99.99     /* factors of a combination */
#define NEIGUNG_MAX  45.0      /* wall and ground inclination, degrees */

static int liesParam(VARO_PARAM *p)
{
    int nLeer;
    if (liesIB(&p->art, IMMER, 0, "Erddruckart", VARO_ART_AKTIV, VARO_ART_PASSIV)
        || liesI(&nLeer, 1.28, 0, "Erddruckart"))
        return 1;
    if (liesIB(&p->wandreibungAktiv, IMMER, 0, "Wandreibung aktiv", 0, 4)
        || liesDB(&p->deltaPhiAktiv, IMMER, 0, "Wandreibung aktiv", 0.0, 1.0)
        || liesDB(&p->deltaPhiRuhe, 1.20, 1.0, "Wandreibung Ruhedruck", 0.0, 1.0))
        return 1;
    if (liesS(&p->erhoehterErddruck, 1.17, 1, "erh\x94hter Erddruck")
        || liesIB(&p->nachgiebigkeit, IMMER, 0, "Nachgiebigkeit", 0, 4)
        || liesDB(&p->anteilAktiv, IMMER, 0, "Anteil aktiver Erddruck", 0.05, 1.0)
        || liesDB(&p->anteilRuhe, IMMER, 0, "Anteil Erdruhedruck", 0.0, 0.95))
        return 1;
    if (liesS(&p->kohaesion, 1.01, 1, "Koh\x84sion")
        || liesIB(&p->kohaesionProzent, IMMER, 0, "Koh\x84sion", 0, 100)
        || liesS(&p->zugspannungen, IMMER, 0, "Zugspannungen")
        || liesS(&p->mindesterddruck, IMMER, 0, "Mindesterddruck")
        || liesS(&p->mindesterddruckSchichtweise, 1.19, 1, "Mindesterddruck"))
        return 1;
    if (liesS(&p->verdichtung, IMMER, 0, "Verdichtung")
        || liesIB(&p->verdichtungArt, IMMER, 0, "Verdichtung", 0, 2)
        || liesDB(&p->verfuellbreite, IMMER, 0, "Verf\x81llbreite", 0.0, M_MAX)
        || liesS(&p->verdichtungSchalter, IMMER, 0, "Verdichtung")
        || liesDB(&p->evhNachgiebig, IMMER, 0, "Verdichtungserddruck", 0.0, 100.0)
        || liesDB(&p->einflusstiefe, IMMER, 0, "Einflusstiefe", 0.0, M_MAX)
        || liesDB(&p->evhUnnachgiebig, IMMER, 0, "Verdichtungserddruck", 0.0, 100.0))
        return 1;
    if (liesS(&p->umlagerung, 1.13, 0, "Umlagerung")
        || liesIB(&p->wandbewegung, IMMER, 0, "Wandbewegung", 0, 3))
        return 1;
    if (liesS(&p->raeumlich, 1.41, 0, "r\x84umlicher Erdwiderstand"))
        return 1;
    if (liesIB(&p->wandreibungPassiv, 1.11, 1, "Wandreibung passiv", 0, 4)
        || liesDB(&p->deltaPhiPassiv, 1.11, 2.0 / 3.0, "Wandreibung passiv", 0.0, 1.0))
        return 1;
    if (liesS(&p->gekruemmt, 1.12, 1, "Gleitfl\x84" "chen"))
        return 1;
    if (liesS(&p->kohaesionPassiv, 1.12, 1, "Koh\x84sion passiv")
        || liesIB(&p->kohaesionProzentPassiv, 1.12, 100, "Koh\x84sion passiv", 0, 100))
        return 1;
    if (liesS(&p->umlagerungPassiv, 1.13, 0, "Umlagerung passiv")
        || liesIB(&p->wandbewegungPassiv, 1.12, 1, "Wandbewegung passiv", 0, 3)
        || liesDB(&p->faktorEpgh, 1.46, 0.5, "Abminderung Epgh", 0.5, 0.67))
        return 1;
    return 0;
}

static int liesSystem(VARO_SYSTEM *s)
{
    double fOberflaeche;
    int n;
    if (liesDB(&s->zWandkopf, 1.16, 0.0, "Wandkopf", -M_MAX, M_MAX)
        || liesDB(&s->hoehe, IMMER, 0, "Wandh\x94he", 0.0, M_MAX)
        || liesDB(&s->wandneigung, IMMER, 0, "Wandneigung", -NEIGUNG_MAX, NEIGUNG_MAX)
        || liesS(&s->proMeter, 1.31, 1, "Bezugsbreite")
        || liesDB(&s->breite, 1.31, 1.0, "Wandbreite", 0.1, M_MAX)
        || liesS(&s->grundwasser, 1.18, 0, "Grundwasser")
        || liesDB(&s->zWasserVorn, IMMER, 0, "Grundwasser vorn", -M_MAX, M_MAX)
        || liesDB(&s->zWasserHinten, IMMER, 0, "Grundwasser hinten", -M_MAX, M_MAX)
        || liesDB(&s->zSchicht, 1.16, 0.0, "Schichtoberkante", -M_MAX, M_MAX)
        || liesD(&fOberflaeche, IMMER, 0, "Gel\x84ndeoberfl\x84" "che")
        || liesDB(&s->beta, IMMER, 0, "Gel\x84ndeneigung", -NEIGUNG_MAX, NEIGUNG_MAX))
        return 1;
    s->oberflaeche = oberflaecheAusDouble(fOberflaeche);
    if (imBereich(s->oberflaeche, 0, 2, "Gel\x84ndeoberfl\x84" "che"))
        return 1;

    if (liesAnzahl(&n, IMMER, "Anzahl der B\x94schungsabschnitte"))
        return 1;
    s->boeschung = (VRAO_BOESCHUNG *)neuesFeld(s->boeschung, n, sizeof(VRAO_BOESCHUNG));
    s->anzBoeschung = n;
    for (int i = 0; i < s->anzBoeschung; i++) {
        VRAO_BOESCHUNG *b = &s->boeschung[i];
        Init_VRAO_BOESCHUNG(b);
        if (liesDB(&b->abstand, IMMER, 0, "B\x94schungsabschnitt a", 0.0, M_TAB)
            || liesDB(&b->laenge, IMMER, 0, "B\x94schungsabschnitt l", 0.0, M_TAB)
            || liesDB(&b->hoehe, IMMER, 0, "B\x94schungsabschnitt h", 0.0, M_TAB)
            || liesDB(&b->wichte, 1.14, 19.0, "B\x94schungsabschnitt Wichte", 0.0, M_TAB))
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
            || liesDB(&sch->dicke, IMMER, 0, "Schichtdicke", 0.0, M_TAB)
            || liesDB(&sch->wichte, IMMER, 0, "Schicht Wichte", 0.0, WICHTE_MAX)
            || liesDB(&sch->wichteAuftrieb, IMMER, 0, "Schicht Wichte unter Auftrieb", 0.0, WICHTE_MAX)
            || liesDB(&sch->phi, IMMER, 0, "Schicht Reibungswinkel", 0.0, 70.0)
            || liesDB(&sch->kohaesion, IMMER, 0, "Schicht Koh\x84sion", 0.0, 50.0))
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
        if (liesIB(&b->typ, 1.21, 0, "Lastbild Typ", VARO_LASTTYP_FLAECHE, VARO_LASTTYP_LINIE)
            || liesDB(&b->p, 1.21, 0, "Lastbild p", 0.0, LAST_MAX)
            || liesDB(&b->h, 1.42, 0, "Lastbild H", 0.0, LAST_MAX)
            || liesDB(&b->a, 1.21, 0, "Lastbild a", 0.0, M_TAB)
            || liesDB(&b->laenge, 1.21, 0, "Lastbild l", 0.0, M_TAB)
            || liesDB(&b->breite, 1.21, 0, "Lastbild b", 0.0, M_TAB)
            || liesS(&b->aufOberflaeche, 1.21, 0, "Lastbild Einleitung")
            /* Only a strip load may lie above the ground surface. */
            || liesDB(&b->z, 1.21, 0, "Lastbild z", b->typ == VARO_LASTTYP_STREIFEN ? -M_TAB : 0.0, M_TAB)
            || liesIB(&b->verteilung, 1.21, 0, "Lastbild Verteilung", 0, 4))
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
            if (liesS(&lk->ein[j], 1.36, 0, "Lastkombination")
                || liesDB(&lk->faktor[j], IMMER, 0, "Lastkombination Faktor", 0.0, FAKTOR_MAX))
                return 1;
        }
        if (liesS(&lk->g, 1.39, 1, "Lastkombination")
            || liesS(&lk->w, 1.39, 1, "Lastkombination")
            || liesDB(&lk->fg, 1.25, 0.0, "Lastkombination Faktor", 0.0, FAKTOR_MAX)
            || liesDB(&lk->fw, 1.25, 0.0, "Lastkombination Faktor", 0.0, FAKTOR_MAX))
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
    if (liesS(&o->vorbemerkung, 1.33, 0, "Vorbemerkung") || liesBemerkung(o))
        return 1;
    if (liesS(&o->systemBild, 1.15, 1, "Systembild")
        || liesDB(&o->systemHoehe, 1.15, 5.0, "Systembild", 0.0, 100.0))
        return 1;
    if (liesS(&o->numerierung, 1.29, 1, "Numerierung"))
        return 1;
    if (liesS(&o->diagramme, 1.24, 1, "Diagramme")
        || liesS(&o->diagrammRelativ, 1.24, 1, "Diagramme")
        || liesDB(&o->diagrammFaktor, 1.24, 1.0, "Diagramme", 0.1, 1.0)
        || liesDB(&o->diagrammHoehe, 1.24, 10.0, "Diagramme", 3.0, 15.0)
        || liesS(&o->tabellen, 1.24, 1, "Tabellen"))
        return 1;
    if (liesS(&o->tabellenFlagA, 1.40, 0, "Tabellen")
        || liesS(&o->tabellenFlagB, 1.48, 0, "Tabellen")
        || liesS(&o->ohneVertikal, 1.23, 0, "Tabellen")
        || liesS(&o->ohneResultierende, 1.23, 1, "Tabellen"))
        return 1;
    if (liesS(&o->erlaeuterungen, 1.15, 1, "Erl\x84uterungen")
        || liesS(&o->zusammenfassung, 1.15, 1, "Zusammenfassung"))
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
    if (liesS(&t->vglZumpo, 1.44, 0, "Testparameter")
        || liesS(&t->tamselWirka, 1.45, 0, "Testparameter")
        || liesS(&t->zwangsgleitflaeche, 1.43, 0, "Testparameter")
        || liesDB(&t->thetaZwang, 1.43, 45.0, "Testparameter", 0.0, M_MAX))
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
