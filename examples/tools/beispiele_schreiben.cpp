/* beispiele_schreiben.cpp -- writes the sample positions of examples/ and the
** module folder's default input with the module's own input-file writer.
**
**     varo_beispiele <examples folder>
**
** Every position is one wall of the project "wand": wand_NN.inp holds the
** input, wand_NN.txt the position number and title (host text, code page
** 850). NOVX-VARO/varo.inp holds the built-in defaults.
*/
#include "varo_datei.h"
#include "varo_daten.h"
#include "zamalloc.h"

#include <cstdio>
#include <cstring>
#include <string>

/* ==================== Filling VRD ==================== */

/* VRD with its initial values, nothing of an earlier position left. */
static void neuePosition(void)
{
    VaroInitAll();
    Destroy_VARO(&VRD);
    _Init_VARO(&VRD);
}

static void schichten(int n)
{
    VARO_SYSTEM *s = &VRD.system;
    s->schicht = (VARO_SCHICHT *)ReallocCheck_(s->schicht, (size_t)n * sizeof(VARO_SCHICHT));
    s->anzSchicht = 0;
}

static void schicht(const char *zName,
                    double fDicke,      /* m */
                    double fWichte,     /* kN/m3 */
                    double fAuftrieb,   /* buoyant, kN/m3 */
                    double fPhi,        /* degrees */
                    double fC)          /* kN/m2 */
{
    VARO_SYSTEM *s = &VRD.system;
    VARO_SCHICHT *p = &s->schicht[s->anzSchicht++];
    Init_VARO_SCHICHT(p);
    snprintf(p->name, sizeof p->name, "%.*s", VARO_SCHICHT_NAME_MAX, zName);
    p->dicke = fDicke;
    p->wichte = fWichte;
    p->wichteAuftrieb = fAuftrieb;
    p->phi = fPhi;
    p->kohaesion = fC;
}

static void boeschungen(int n)
{
    VARO_SYSTEM *s = &VRD.system;
    s->boeschung = (VRAO_BOESCHUNG *)ReallocCheck_(s->boeschung, (size_t)n * sizeof(VRAO_BOESCHUNG));
    s->anzBoeschung = 0;
}

static void boeschung(double fAbstand, double fLaenge, double fHoehe, double fWichte)
{
    VARO_SYSTEM *s = &VRD.system;
    VRAO_BOESCHUNG *b = &s->boeschung[s->anzBoeschung++];
    Init_VRAO_BOESCHUNG(b);
    b->abstand = fAbstand;
    b->laenge = fLaenge;
    b->hoehe = fHoehe;
    b->wichte = fWichte;
}

static void lastbilder(int n)
{
    VARO_LAST *l = &VRD.last;
    l->lastbild = (VARO_LASTBILD *)ReallocCheck_(l->lastbild, (size_t)n * sizeof(VARO_LASTBILD));
    l->anzLastbild = 0;
}

/* Appends a load image; lastfall numbers the images of each type from 0 in
** file order, as the window numbers the rows of its load tables. */
static VARO_LASTBILD *lastbild(int nTyp, const char *zName, double fP)
{
    VARO_LAST *l = &VRD.last;
    int nNr = 0;
    for (int i = 0; i < l->anzLastbild; i++)
        if (l->lastbild[i].typ == nTyp)
            nNr++;
    VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[l->anzLastbild++]);
    b->lastfall = nNr;
    b->typ = nTyp;
    snprintf(b->name, sizeof b->name, "%.*s", VARO_LASTBILD_NAME_MAX, zName);
    b->p = fP;
    return b;
}

static void flaechenlast(const char *zName, double fP)
{
    lastbild(VARO_LASTTYP_FLAECHE, zName, fP);
}

static void streifenlast(const char *zName,
                         double fP,          /* kN/m2 */
                         double fH,          /* horizontal, kN/m */
                         double fA,          /* distance from the wall, m */
                         double fLaenge,     /* width perpendicular to the wall, m */
                         double fZ,          /* depth, m; < 0: on the surface */
                         int nVerteilung)    /* 0 DIN 4085, 1 trapezoid, 2 rectangle, 4 Ril 836 */
{
    VARO_LASTBILD *b = lastbild(VARO_LASTTYP_STREIFEN, zName, fP);
    b->h = fH;
    b->a = fA;
    b->laenge = fLaenge;
    b->aufOberflaeche = fZ < 0.0;
    b->z = fZ < 0.0 ? 0.0 : fZ;
    b->verteilung = nVerteilung;
}

static void blocklast(const char *zName,
                      double fP,          /* kN */
                      double fA,          /* distance from the wall, m */
                      double fLaenge,     /* perpendicular to the wall, m */
                      double fBreite,     /* parallel to the wall, m */
                      double fZ,          /* depth, m; < 0: on the surface */
                      int nVerteilung)
{
    VARO_LASTBILD *b = lastbild(VARO_LASTTYP_BLOCK, zName, fP);
    b->a = fA;
    b->laenge = fLaenge;
    b->breite = fBreite;
    b->aufOberflaeche = fZ < 0.0;
    b->z = fZ < 0.0 ? 0.0 : fZ;
    b->verteilung = nVerteilung;
}

static void linienlast(const char *zName,
                       double fP,          /* kN/m */
                       double fH,          /* horizontal, kN/m */
                       double fA,          /* distance from the wall, m */
                       double fZ)          /* depth, m; < 0: on the surface */
{
    VARO_LASTBILD *b = lastbild(VARO_LASTTYP_LINIE, zName, fP);
    b->h = fH;
    b->a = fA;
    b->aufOberflaeche = fZ < 0.0;
    b->z = fZ < 0.0 ? 0.0 : fZ;
}

static void kombinationen(int n)
{
    VARO_LAST *l = &VRD.last;
    l->lk = (VARO_LK *)ReallocCheck_(l->lk, (size_t)n * sizeof(VARO_LK));
    l->anzLk = 0;
}

/* Appends a combination of soil weight (factor fG, 0: not taken), water
** (fW, 0: not taken) and the load images with a factor in afLast (one per
** image in order; 0: not taken). */
static void kombination(const char *zName, double fG, double fW, const double *afLast)
{
    VARO_LAST *l = &VRD.last;
    VARO_LK *lk = &l->lk[l->anzLk];
    InitAlloc_VARO_LK(lk, l->anzLastbild);
    lk->nr = l->anzLk++;
    snprintf(lk->name, sizeof lk->name, "%.*s", VARO_LK_NAME_MAX, zName);
    lk->g = fG != 0.0;
    lk->fg = fG != 0.0 ? fG : 1.0;
    lk->w = fW != 0.0;
    lk->fw = fW != 0.0 ? fW : 1.0;
    for (int j = 0; j < l->anzLastbild; j++) {
        lk->ein[j] = afLast[j] != 0.0;
        lk->faktor[j] = afLast[j] != 0.0 ? afLast[j] : 1.0;
    }
}

static void vorbemerkung(const char *zText)
{
    VARO_OLI *o = &VRD.oli;
    FREEN_(&o->text);
    size_t n = strlen(zText) + 1;
    o->text = (char *)ReallocCheck_(nullptr, n);
    memcpy(o->text, zText, n);
    o->vorbemerkung = 1;
}

/* ==================== The positions ==================== */

/* 1: cantilever wall in layered soil with groundwater and traffic. */
static void kragwand(void)
{
    neuePosition();
    VARO_PARAM *p = &VRD.param;
    p->art = VARO_ART_AKTIV;
    p->erhoehterErddruck = 0;
    p->wandreibungAktiv = 1;

    VARO_SYSTEM *s = &VRD.system;
    s->zWandkopf = 0.0;
    s->hoehe = 4.5;
    s->grundwasser = 1;
    s->zWasserHinten = 2.8;
    s->zWasserVorn = 3.6;
    schichten(3);
    schicht("Auff\x81llung", 1.2, 18.0, 10.0, 30.0, 0.0);
    schicht("Sand, mitteldicht", 2.0, 19.0, 11.0, 32.5, 0.0);
    schicht("Schluff, steif", 3.0, 20.0, 10.5, 27.5, 5.0);

    lastbilder(1);
    flaechenlast("Verkehr", 10.0);

    kombinationen(3);
    const double charakteristisch[] = {1.0};
    const double bemessung[] = {1.5};
    const double ohneVerkehr[] = {0.0};
    kombination("G + W + Q", 1.0, 1.0, charakteristisch);
    kombination("1,35 (G + W) + 1,5 Q", 1.35, 1.35, bemessung);
    kombination("G + W", 1.0, 1.0, ohneVerkehr);
}

/* 2: basement wall, earth pressure at rest with compaction of the backfill. */
static void kellerwand(void)
{
    neuePosition();
    VARO_PARAM *p = &VRD.param;
    p->art = VARO_ART_RUHE;
    p->deltaPhiRuhe = 0.0;
    p->verdichtung = 1;
    p->verdichtungArt = 0;
    p->verfuellbreite = 1.2;
    /* Intensive compaction: e_vh of the unyielding wall falls from 40 kN/m2
    ** at a fill width of 1 m by 10 kN/m2 per metre of width, as the window
    ** sets it for this width. */
    p->evhNachgiebig = 25.0;
    p->einflusstiefe = 2.0;
    p->evhUnnachgiebig = 40.0 - 10.0 * (p->verfuellbreite - 1.0);

    VARO_SYSTEM *s = &VRD.system;
    s->zWandkopf = 0.0;
    s->hoehe = 3.2;
    schichten(2);
    schicht("Verf\x81llung Kies-Sand", 2.6, 19.0, 11.0, 35.0, 0.0);
    schicht("Sand, dicht gelagert", 2.0, 19.5, 11.5, 35.0, 0.0);

    lastbilder(2);
    flaechenlast("Gartenfl\x84" "che", 5.0);
    flaechenlast("Zufahrt PKW", 2.5);

    kombinationen(2);
    const double alle[] = {1.0, 1.0};
    const double bemessung[] = {1.5, 1.5};
    kombination("charakteristisch", 1.0, 0.0, alle);
    kombination("Bemessung GZ 1", 1.35, 0.0, bemessung);
}

/* 3: anchored excavation wall, increased active pressure, redistribution. */
static void ankerwand(void)
{
    neuePosition();
    VARO_PARAM *p = &VRD.param;
    p->art = VARO_ART_AKTIV;
    p->erhoehterErddruck = 1;
    p->nachgiebigkeit = 1;              /* 0.75 active + 0.25 at rest */
    p->anteilAktiv = 0.75;
    p->anteilRuhe = 0.25;
    p->umlagerung = 1;
    p->wandbewegung = 2;                /* rotation about the anchored head */
    p->wandreibungAktiv = 1;

    VARO_SYSTEM *s = &VRD.system;
    s->zWandkopf = 0.0;
    s->hoehe = 8.0;
    schichten(3);
    schicht("Sand, mitteldicht", 3.0, 18.0, 10.0, 32.5, 0.0);
    schicht("Kies, sandig", 3.5, 19.0, 11.0, 35.0, 0.0);
    schicht("Mergel, halbfest", 4.0, 21.0, 11.0, 25.0, 10.0);

    lastbilder(2);
    flaechenlast("Baustellenverkehr", 10.0);
    streifenlast("Kranbahn", 40.0, 0.0, 1.5, 2.0, -1.0, 0);

    kombinationen(3);
    const double bau[] = {1.0, 0.0};
    const double kran[] = {1.0, 1.0};
    const double bemessung[] = {1.5, 1.5};
    kombination("G + Verkehr", 1.0, 0.0, bau);
    kombination("G + Verkehr + Kran", 1.0, 0.0, kran);
    kombination("Bemessung BS-T", 1.35, 0.0, bemessung);

    vorbemerkung("Einfach r\x81" "ckverankerte Spundwand einer Baugrube.\n"
                 "Erh\x94hter aktiver Erddruck wegen der vorgespannten Anker,\n"
                 "umgelagert f\x81r eine Drehung um den Wandkopf.");
}

/* 4: passive resistance in front of the foot, curved slip surfaces, cohesion. */
static void erdwiderstand(void)
{
    neuePosition();
    VARO_PARAM *p = &VRD.param;
    p->art = VARO_ART_PASSIV;
    p->gekruemmt = 1;
    p->wandreibungPassiv = 1;
    p->kohaesionPassiv = 1;
    p->kohaesionProzentPassiv = 100;
    p->umlagerungPassiv = 0;
    p->wandbewegungPassiv = 1;

    VARO_SYSTEM *s = &VRD.system;
    s->zWandkopf = 0.0;
    s->hoehe = 3.0;
    s->grundwasser = 1;
    s->zWasserVorn = 1.0;
    s->zWasserHinten = 1.0;
    schichten(2);
    schicht("Lehm, steif", 1.5, 20.0, 10.0, 27.5, 8.0);
    schicht("Ton, halbfest", 3.0, 20.5, 10.5, 22.5, 20.0);

    lastbilder(1);
    flaechenlast("Auflast Baugrubensohle", 5.0);

    kombinationen(2);
    const double mit[] = {1.0};
    const double ohne[] = {0.0};
    kombination("G + W", 1.0, 1.0, ohne);
    kombination("G + W + Auflast", 1.0, 1.0, mit);
}

/* 5: retaining wall with broken terrain, berms and several kinds of loads. */
static void boeschungswand(void)
{
    neuePosition();
    VARO_PARAM *p = &VRD.param;
    p->art = VARO_ART_AKTIV;
    p->erhoehterErddruck = 0;
    p->wandreibungAktiv = 1;

    VARO_SYSTEM *s = &VRD.system;
    s->zWandkopf = 0.0;
    s->hoehe = 5.0;
    s->oberflaeche = 2;
    boeschungen(2);
    boeschung(1.0, 3.0, 1.5, 19.0);     /* berm of 1 m, then a slope of 1 : 2 */
    boeschung(2.0, 2.0, 1.0, 19.0);     /* berm of 2 m, slope of 1 : 2 to the road */
    schichten(2);
    schicht("Kies, sandig", 2.5, 19.0, 11.0, 35.0, 0.0);
    schicht("Sand, schluffig", 4.0, 19.5, 10.5, 30.0, 2.0);

    lastbilder(4);
    flaechenlast("Schnee", 1.0);
    streifenlast("Stra\xE1" "e", 15.0, 0.0, 9.5, 3.5, -1.0, 0);
    blocklast("Einzelfundament Mast", 250.0, 2.0, 1.5, 1.5, 0.8, 1);
    linienlast("Zaun mit Windlast", 3.0, 1.5, 0.5, -1.0);

    kombinationen(5);
    const double staendig[] = {0.0, 0.0, 0.0, 0.0};
    const double strasse[] = {0.0, 1.0, 0.0, 0.0};
    const double fundament[] = {0.0, 0.0, 1.0, 0.0};
    const double alle[] = {1.0, 1.0, 1.0, 1.0};
    const double bemessung[] = {1.5, 1.5, 1.35, 1.5};
    kombination("st\x84ndig", 1.0, 0.0, staendig);
    kombination("G + Stra\xE1" "e", 1.0, 0.0, strasse);
    kombination("G + Fundament", 1.0, 0.0, fundament);
    kombination("alle Lasten", 1.0, 0.0, alle);
    kombination("Bemessung BS-P", 1.35, 0.0, bemessung);
}

/* ==================== Writing ==================== */

static int eingabeSchreiben(const std::string &zDatei)
{
    FILE *f = fopen(zDatei.c_str(), "w");
    if (f == nullptr) {
        fprintf(stderr, "%s: cannot be created\n", zDatei.c_str());
        return 1;
    }
    int rc = VaroSchreibAll(f);
    if (fclose(f) != 0)
        rc = 1;
    if (rc != 0)
        fprintf(stderr, "%s: not written completely\n", zDatei.c_str());
    return rc;
}

/* The position text file: a first line the program does not read, the
** position number, the title. */
static int textSchreiben(const std::string &zDatei, int nPosition, const char *zTitel)
{
    FILE *f = fopen(zDatei.c_str(), "w");
    if (f == nullptr) {
        fprintf(stderr, "%s: cannot be created\n", zDatei.c_str());
        return 1;
    }
    fprintf(f, "NOVX-VARO\n%d\n%s\n", nPosition, zTitel);
    return fclose(f) != 0;
}

typedef struct {
    void (*fuellen)(void);
    const char *zTitel;    /* code page 850 */
} BEISPIEL;

static const BEISPIEL BEISPIELE[] = {
    {kragwand, "Kragwand in geschichtetem Boden mit Grundwasser und Verkehrslast"},
    {kellerwand, "Kellerwand, Erdruhedruck mit Verdichtungserddruck"},
    {ankerwand, "Verankerte Baugrubenwand, erh\x94hter aktiver Erddruck umgelagert"},
    {erdwiderstand, "Erdwiderstand vor dem Wandfu\xE1, gekr\x81mmte Gleitfl\x84" "chen mit Koh\x84sion"},
    {boeschungswand, "St\x81tzwand mit Bermen, Streifen-, Block- und Linienlast"},
};

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <examples folder>\n", argc > 0 ? argv[0] : "varo_beispiele");
        return 2;
    }
    const std::string zOrdner = argv[1];
    int rc = 0;

    neuePosition();
    rc |= eingabeSchreiben(zOrdner + "/NOVX-VARO/varo.inp");

    const int nBeispiele = (int)(sizeof BEISPIELE / sizeof BEISPIELE[0]);
    for (int i = 0; i < nBeispiele; i++) {
        char zStamm[32];
        snprintf(zStamm, sizeof zStamm, "/wand_%02d", i + 1);
        BEISPIELE[i].fuellen();
        rc |= eingabeSchreiben(zOrdner + zStamm + ".inp");
        rc |= textSchreiben(zOrdner + zStamm + ".txt", i + 1, BEISPIELE[i].zTitel);
    }
    Destroy_VARO(&VRD);
    return rc != 0 ? 1 : 0;
}
