/* boden_schicht_tab.cpp -- the soil layer table: filling it from a profile,
** the row service with its editors and dependent values, and copying the
** rows back into a profile or another table.
**
** The editors bind straight to the row records; a change shows when the
** caller builds the area again, which calls the row service anew.
*/
#include "boden_schicht_tab.h"

#include <stdio.h>
#include <string.h>

#include "msgpuffer.h"
#include "rivivizave.h"
#include "sctab.h"
#include "scview.h"
#include "va_knopf.h"
#include "va_text.h"
#include "va_wert.h"
#include "zamalloc.h"
#include "zammsg.h"
#include "zeze.h"

char BODEN_TYP_LISTE[3 * BODEN_TYP_SLOT];
int active = 1;
int active_eso = 0, active_esu = 0, active_emo = 0, active_emu = 0;
int active_delta_a = 0, active_fdelta_a = 0, active_delta_p = 0, active_fdelta_p = 0;
int active_kagh = 0, active_kach = 0, active_kpgh = 0, active_kpch = 0;

void BodenSchichtTab_Reset_State(void) {
    memset(BODEN_TYP_LISTE, 0, sizeof BODEN_TYP_LISTE);
    active = 1;
    active_eso = active_esu = active_emo = active_emu = 0;
    active_delta_a = active_fdelta_a = active_delta_p = active_fdelta_p = 0;
    active_kagh = active_kach = active_kpgh = active_kpch = 0;
}

#define FONT_NORMAL 0x1000
#define KN_MN       0.001   /* kN/m2 (kN/m3) to MN/m2 (MN/m3) */

/* Pictures of the switch buttons, in the host's data folder. */
#define BILD_AUS          "switch_off.bmp"
#define BILD_AN           "switch_on.bmp"
#define BILD_AUS_INAKTIV  "switch_off_inaktive.bmp"
#define BILD_AN_INAKTIV   "switch_on_inaktive.bmp"

/* ---------------------------------------------------------------------------
** Columns copied between rows and layers
** ------------------------------------------------------------------------- */

/* Copies the columns whose mask value is above 0 from q to z; f scales the
** values held in MN in a row (qc, qu, E and subgrade moduli). Texts are cut
** to z's fields. Rows and layers share the field names. */
template <class Z, class Q>
static void spaltenKopieren(Z *z, const Q *q, const int *maske, double f) {
    for (int k = 0; k < BODEN_SPALTEN; k++) {
        if (maske[k] <= 0) continue;
        switch (k) {
        case 0: z->typ = q->typ; break;
        case 1: Copy_String_Spaces(q->name, z->name, (int)sizeof z->name, 0); break;
        case 2: Copy_String_Spaces(q->kurzname, z->kurzname, (int)sizeof z->kurzname, 0); break;
        case 3: z->d = q->d; break;
        case 4: z->gamma = q->gamma; break;
        case 5: z->gamma_auf = q->gamma_auf; break;
        case 6: z->phi = q->phi; break;
        case 7: z->c = q->c; break;
        case 8: z->cu = q->cu; break;
        case 9: z->qc = q->qc * f; break;
        case 10: z->qu = q->qu * f; break;
        case 11: case 12: case 13: z->qbk[k - 11] = q->qbk[k - 11]; break;
        case 14: z->qsk_bruch = q->qsk_bruch; break;
        case 15: z->qsk_grenz = q->qsk_grenz; break;
        case 16: z->es_o = q->es_o * f; break;
        case 17: z->es_u = q->es_u * f; break;
        case 18: z->kappa = q->kappa; break;
        case 19: z->em_o = q->em_o * f; break;
        case 20: z->em_u = q->em_u * f; break;
        case 21: z->ks_o = q->ks_o * f; break;
        case 22: z->ks_u = q->ks_u * f; break;
        case 23:
            z->delta_a_vorgabe = q->delta_a_vorgabe;
            z->delta_a = q->delta_a;
            break;
        case 24: z->f_a = q->f_a; break;
        case 25:
            z->delta_p_vorgabe = q->delta_p_vorgabe;
            z->delta_p = q->delta_p;
            break;
        case 26: z->f_p = q->f_p; break;
        case 27:
            z->kagh_vorgabe = q->kagh_vorgabe;
            z->kagh = q->kagh;
            break;
        case 28:
            z->kach_vorgabe = q->kach_vorgabe;
            z->kach = q->kach;
            break;
        case 29:
            z->kpgh_vorgabe = q->kpgh_vorgabe;
            z->kpgh = q->kpgh;
            break;
        case 30:
            z->kpch_vorgabe = q->kpch_vorgabe;
            z->kpch = q->kpch;
            break;
        }
    }
}

/* Every column counted as copied. */
static const int ALLE_SPALTEN[BODEN_SPALTEN] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

static void aktivNachTyp(BODEN_SCHICHT_ZEILE *z) {
    z->aktiv_bindig = z->typ == BODEN_BINDIG;
    z->aktiv_nichtbindig = z->typ == BODEN_NICHTBINDIG;
    z->aktiv_felsig = z->typ == BODEN_FELSIG;
}

/* The row every new row of the table starts from. */
static void neueZeile(BODEN_SCHICHT_ZEILE *z) {
    memset(z, 0, sizeof *z);
    snprintf(z->name, sizeof z->name, "%-19.19s", "neue Schicht");
    snprintf(z->kurzname, sizeof z->kurzname, "%-4.4s", "");
    z->typ = BODEN_BINDIG;
    z->d = 100.0;
    z->gamma = 19.0;
    z->gamma_auf = 9.0;
    z->phi = 32.0;
    z->e_wahl = 1;
    z->es_o = z->es_u = 10.0;
    z->kappa = 1.0;
    z->em_o = z->em_u = z->ks_o = z->ks_u = 10.0;
    z->delta_a = z->delta_p = 27.5;
    z->f_a = z->f_p = 2.0 / 3.0;
    z->kagh = z->kach = z->kpgh = z->kpch = 0.5;
    aktivNachTyp(z);
}

/* ---------------------------------------------------------------------------
** Filling and numbering
** ------------------------------------------------------------------------- */

void SetValues_BODEN_SCHICHT(int tab, int funktionen, const BODEN_PROFIL *p) {
    static const char *const TYPEN[3] = {"nicht bindig", "bindig", "felsig"};
    memset(BODEN_TYP_LISTE, 0, sizeof BODEN_TYP_LISTE);
    for (int i = 0; i < 3; i++)
        Copy_String_Spaces(TYPEN[i], BODEN_TYP_LISTE + i * BODEN_TYP_SLOT, BODEN_TYP_SLOT, 0);
    BODEN_TYP_LISTE_DX = VA_StrLstDX(BODEN_TYP_LISTE, BODEN_TYP_SLOT, 3, FONT_NORMAL);

    BODEN_SCHICHT_ZEILE z;
    neueZeile(&z);
    Set_DefaultData_of_Scrollable_Table(tab, &z);
    if (funktionen) {
        Use_Function_in_Scrollable_Table(tab, SCVT_REMOVE, 0, -2);
        Use_Function_in_Scrollable_Table(tab, SCVT_DUPLIC, 19, -2);
        Use_Function_in_Scrollable_Table(tab, SCVT_CREATE, 3, -2);
        Use_Function_in_Scrollable_Table(tab, SCVT_NUMBERS, -8, 12);
    }
    for (int i = 0; i < p->anzahl; i++) {
        const BODEN_SCHICHT *s = &p->schicht[i];
        memset(&z, 0, sizeof z);
        spaltenKopieren(&z, s, ALLE_SPALTEN, KN_MN);
        z.zeile_nr = i;
        snprintf(z.name, sizeof z.name, "%-19.19s", s->name);
        snprintf(z.kurzname, sizeof z.kurzname, "%-4.4s", s->kurzname);
        z.e_wahl = 1;
        aktivNachTyp(&z);
        Fill_Line_of_Scrollable_Table(tab, &z);
    }
    _Init_BODEN_SPALTEN_BEZ(p->spalte);
}

void Refresh_BODEN_SCHICHT(int area, int tab, BODEN_PROFIL *p, const int *werte) {
    _SetSchichtSpaltenX(Set_BODEN_SCHICHT_SAKTIVE(p->spalte, werte));
    VA_Area(area);
    int nr = 0;
    for (void *z = First_Line_of_Scrollable_Table(tab); z; z = Next_Line_of_Scrollable_Table(tab))
        static_cast<BODEN_SCHICHT_ZEILE *>(z)->zeile_nr = nr++;
}

/* ---------------------------------------------------------------------------
** Row service
** ------------------------------------------------------------------------- */

/* Columns in screen order, so that moving on from a field reaches its right
** neighbour. */
static const int REIHENFOLGE[BODEN_SPALTEN] = {1,  2,  0,  3,  4,  5,  6,  7,  8,  9,  10,
                                               11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                               22, 23, 24, 25, 26, 27, 28, 29, 30};

/* Dependent moduli of the modulus switch: the pair not given follows from
** the given one through kappa. A kappa of 0 or below (possible from a file)
** leaves the dependent pair as it is. */
static void moduln(BODEN_SCHICHT_ZEILE *z) {
    int bKappa = z->kappa > 0.0;
    if (z->e_wahl != 1) {
        active_eso = active_esu = -1;
        if (bKappa) {
            z->es_o = z->em_o * z->kappa;
            z->es_u = z->kappa * z->em_u;
        }
    }
    if (z->e_wahl != 2) {
        active_emo = active_emu = -1;
        if (bKappa) {
            z->em_o = z->es_o / z->kappa;
            z->em_u = z->es_u / z->kappa;
        }
    }
}

/* A given-flag button 15 pixels left of the column and the value's editor:
** editable while the flag is set, else showing "autom.". */
static void vorgabe(int area, int xs, int y, int *flag, double *wert, int *aktiv, int breite,
                    int stellen, const char *name) {
    VAAddLogBildButton(area, xs - 15, y + 7, flag, BILD_AN, BILD_AUS, BILD_AN_INAKTIV,
                       BILD_AUS_INAKTIV, &active);
    *aktiv = *flag ? 1 : -1;
    if (name)
        VA_FloatFMM(xs, y + 10, wert, 1.0, breite, stellen, 0.0, 50.0, name, aktiv);
    else
        VA_Float(xs, y + 10, wert, breite, stellen, aktiv);
    Set_InactivSubstituteText_to_last_Float_of_SVA(area, "autom.");
}

/* Keeps the pile resistances at smaller settlement below those at larger
** settlement for the shown tip columns. Returns the word of the note, or
** null when nothing was changed. */
static const char *pfahlwerte(BODEN_SCHICHT_ZEILE *z, const int *m) {
    const char *wort = NULL;
    double *q = z->qbk;
    if (m[11] && m[12] && m[13]) {
        if (q[0] > q[1] || q[1] > q[2]) {
            if (q[2] < q[1]) q[1] = q[2];
            if (q[1] < q[0]) q[0] = q[1];
            wort = "Spitzenwiderstand";
        }
    } else if (m[11] && m[13] && !m[12]) {
        if (q[0] > q[2]) {
            q[0] = q[2];
            wort = "Spitzenwiderstand";
        }
    }
    if (z->qsk_bruch > z->qsk_grenz) {
        z->qsk_bruch = z->qsk_grenz;
        wort = "Mantelwiderstand";
    }
    return wort;
}

/* The note on a lowered resistance in a message sheet. The output mode and
** the buffer background are the caller's again afterwards. */
static void pfahlHinweis(const char *wort) {
    int nr = MsgBufferOpen();
    if (nr < 0) return;
    int nModus = OUTPUT_MODE, nBgc = MSG_VIEWAREA_BGC;
    char titel[64];
    snprintf(titel, sizeof titel, "Hinweis zu %s", wort);
    MsgBufferTitel(nr, titel);
    MsgBufferSetSymbol(nr, 2);
    MsgAddBuffer("Der %s bei kleinerer Setzung kann den bei gr" CP850_oe CP850_sz
                 "erer Setzung nicht " CP850_ue "berschreiten.",
                 wort);
    MsgAddBuffer(" ");
    MsgAddBuffer("              >>> Der Wert bei kleinerer Setzung wird entsprechend angepasst! <<<");
    MsgBufferSetViewareaBgc(Nearest_RGB_Color(255, 255, 120));
    MsgBufferNrOut(nr, 4);
    MsgBufferClose(nr);
    MsgModeSet(nModus);
    MSG_VIEWAREA_BGC = nBgc;
}

int Service_BODEN_SCHICHT(int, int area, int x, int y, int, BODEN_SCHICHT_ZEILE *z) {
    const int *m = SAKTIVE;
    if (m == NULL || z == NULL) return 1;
    aktivNachTyp(z);
    active_eso = m[16];
    active_esu = m[17];
    active_emo = m[19];
    active_emu = m[20];
    VA_Area(area);
    VA_Fgc(BLACK_CI);
    VA_Fnt(FONT_NORMAL);

    /* The modulus switch and the moduli that follow from it, before their
    ** editors show them. */
    if (m[16] && m[18] && m[19]) {
        VAAddAltBildButton(area, x + 45 + XS[16] - 13, y + 7, 1, &z->e_wahl, BILD_AN, BILD_AUS,
                           BILD_AN_INAKTIV, BILD_AUS_INAKTIV, &active);
        VAAddAltBildButton(area, x + 45 + XS[19] - 13, y + 7, 2, &z->e_wahl, BILD_AN, BILD_AUS,
                           BILD_AN_INAKTIV, BILD_AUS_INAKTIV, &active);
        moduln(z);
    }

    for (int i = 0; i < BODEN_SPALTEN; i++) {
        const int k = REIHENFOLGE[i];
        if (!m[k]) continue;
        int *a = &SAKTIVE[k];
        const int xs = x + 45 + XS[k], ye = y + 10, b = BREITE[k];
        switch (k) {
        case 0: VA_StrLst(xs, ye, BODEN_TYP_LISTE, NULL, BODEN_TYP_SLOT, 3, &z->typ, a); break;
        case 1: VA_EditText(xs, ye, z->name, b, a); break;
        case 2: VA_EditText(xs, ye, z->kurzname, b, a); break;
        case 3: VA_Float(xs, ye, &z->d, b, 2, a); break;
        case 4: VA_Float(xs, ye, &z->gamma, b, 2, a); break;
        case 5: VA_Float(xs, ye, &z->gamma_auf, b, 2, a); break;
        case 6: VA_Float(xs, ye, &z->phi, b, 1, a); break;
        case 7: VA_Float(xs, ye, &z->c, b, 2, &z->aktiv_bindig); break;
        case 8: VA_Float(xs, ye, &z->cu, b, 2, &z->aktiv_bindig); break;
        case 9: VA_Float(xs, ye, &z->qc, b, 3, &z->aktiv_nichtbindig); break;
        case 10: VA_Float(xs, ye, &z->qu, b, 3, &z->aktiv_felsig); break;
        case 11: case 12: case 13: VA_Float(xs, ye, &z->qbk[k - 11], b, 1, a); break;
        case 14: VA_Float(xs, ye, &z->qsk_bruch, b, 1, a); break;
        case 15: VA_Float(xs, ye, &z->qsk_grenz, b, 1, a); break;
        case 16:
            VA_FloatFMM(xs, ye, &z->es_o, 1.0, b, 2, 0.0, 9999.0, "Der Steifemodul", &active_eso);
            break;
        case 17:
            VA_FloatFMM(xs, ye, &z->es_u, 1.0, b, 2, 0.0, 9999.0, "Der Steifemodul", &active_esu);
            break;
        case 18:
            VA_FloatFMM(xs, ye, &z->kappa, 1.0, b, 2, 0.01, 2.0,
                        "Das Verh" CP850_ae "ltnis von Steife- zu Zusammendr" CP850_ue
                        "ckungsmodul (Kappa)",
                        a);
            break;
        case 19:
            VA_FloatFMM(xs, ye, &z->em_o, 1.0, b, 2, 0.0, 9999.0,
                        "Der Zusammendr" CP850_ue "ckungsmodul", &active_emo);
            break;
        case 20:
            VA_FloatFMM(xs, ye, &z->em_u, 1.0, b, 2, 0.0, 9999.0,
                        "Der Zusammendr" CP850_ue "ckungsmodul", &active_emu);
            break;
        case 21: VA_Float(xs, ye, &z->ks_o, b, 2, a); break;
        case 22: VA_Float(xs, ye, &z->ks_u, b, 2, a); break;
        case 23:
            vorgabe(area, xs, y, &z->delta_a_vorgabe, &z->delta_a, &active_delta_a, b, 2, NULL);
            break;
        case 25:
            vorgabe(area, xs, y, &z->delta_p_vorgabe, &z->delta_p, &active_delta_p, b, 2, NULL);
            break;
        case 24:
        case 26: {
            /* f is editable exactly while its angle is computed. */
            const int *delta = k == 24 ? &active_delta_a : &active_delta_p;
            int *fa = k == 24 ? &active_fdelta_a : &active_fdelta_p;
            *fa = m[k - 1] ? (*delta != 1) : 1;
            VA_Float(xs, ye, k == 24 ? &z->f_a : &z->f_p, b, 3, fa);
            break;
        }
        case 27: vorgabe(area, xs, y, &z->kagh_vorgabe, &z->kagh, &active_kagh, b, 3, "Kagh"); break;
        case 28: vorgabe(area, xs, y, &z->kach_vorgabe, &z->kach, &active_kach, b, 3, "Kach"); break;
        case 29: vorgabe(area, xs, y, &z->kpgh_vorgabe, &z->kpgh, &active_kpgh, b, 3, "Kpgh"); break;
        case 30: vorgabe(area, xs, y, &z->kpch_vorgabe, &z->kpch, &active_kpch, b, 3, "Kpch"); break;
        }
    }

    const char *wort = pfahlwerte(z, m);
    if (wort) {
        pfahlHinweis(wort);
        /* The message sheet took the current area; the next rows need it. */
        VA_Area(area);
        VA_Fgc(BLACK_CI);
        VA_Fnt(FONT_NORMAL);
    }
    return 1;
}

/* ---------------------------------------------------------------------------
** Copying back
** ------------------------------------------------------------------------- */

/* Grows p's layer array to n layers; the new ones get the defaults and the
** name "Schicht %d" of their index, as a new array would. */
static void schichtenErgaenzen(BODEN_PROFIL *p, int n) {
    int alt = p->schicht != NULL && p->anzahl > 0 ? p->anzahl : 0;
    if (alt >= n) return;
    p->schicht = (BODEN_SCHICHT *)ReallocCheck_(p->schicht, (size_t)n * sizeof(BODEN_SCHICHT));
    for (int i = alt; i < n; i++) {
        InitBODEN_SCHICHT(&p->schicht[i]);
        snprintf(p->schicht[i].name, sizeof p->schicht[i].name, "Schicht %d", i);
    }
}

int GetValues_BODEN_SCHICHT(int tab, int neu, BODEN_PROFIL *p, const int *werte) {
    const int *m = Set_BODEN_SCHICHT_SAKTIVE(p->spalte, werte);
    const int n = Inquire_Size_of_Scrollable_Tabel(tab);
    if (n <= 0) {
        MsgMError(0, "Es mu" CP850_sz " mindestens eine Schicht beschrieben werden");
        return 1;
    }
    if (neu) {
        FREEN_(&p->schicht);
        InitAllocBODEN_SCHICHT(n, &p->schicht);
    } else {
        schichtenErgaenzen(p, n);
    }
    int j = 0;
    for (void *z = First_Line_of_Scrollable_Table(tab); z && j < n;
         z = Next_Line_of_Scrollable_Table(tab), j++)
        spaltenKopieren(&p->schicht[j], static_cast<const BODEN_SCHICHT_ZEILE *>(z), m, 1000.0);
    p->anzahl = n;
    return 0;
}

int Update_BODEN_SCHICHT_Tab(int ziel, int quelle, const int *maske) {
    /* A table copied onto itself stays as it is; walking it twice at once
    ** would lose the outer walk's place. */
    if (ziel == quelle) return 0;
    for (void *z = First_Line_of_Scrollable_Table(ziel); z; z = Next_Line_of_Scrollable_Table(ziel)) {
        BODEN_SCHICHT_ZEILE *zz = static_cast<BODEN_SCHICHT_ZEILE *>(z);
        for (void *q = First_Line_of_Scrollable_Table(quelle); q;
             q = Next_Line_of_Scrollable_Table(quelle)) {
            const BODEN_SCHICHT_ZEILE *qz = static_cast<const BODEN_SCHICHT_ZEILE *>(q);
            if (qz->zeile_nr == zz->zeile_nr) spaltenKopieren(zz, qz, maske, 1.0);
        }
    }
    return 0;
}
