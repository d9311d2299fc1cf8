/* boden_seiten_gamma2010.cpp -- the two editor pages of the DIN 1054:2010
** partial safety factors, "Einwirkung" and "Widerstand".
**
** Y is the baseline of the last line drawn; each group lays its lines out
** from the Y the groups before it left.
*/
#include "boden_seiten.h"

#include "boden_seiten_intern.h"
#include "va_text.h"
#include "zeze.h"

#define ae CP850_ae
#define oe CP850_oe
#define ue CP850_ue

// Each factor row holds NBS doubles, one per design situation, matching KOEPFE.
#define NBS 4   /* design situations */

static const char *const KOEPFE[NBS] = {"BS-P", "BS-T", "BS-A", "BS-E"};

static const char *const T_GEO2 = "GEO-2: Grenzzustand des Versagens von Bauwerken, Bauteilen und Baugrund";
static const char *const UNG_VERAENDERLICH = "Ung" ue "nstige ver" ae "nderliche Einwirkungen";
static const char *const REIBUNG = "Reibungsbeiwert tan " ZEZE_phi "' des dr" ae "nierten Bodens";
static const char *const KOHAESION = "Koh" ae "sion c' des dr" ae "nierten Bodens und";
// anker() uses entry k together with switch zeile_aktiv[z + k] and row widerstand[iRow + k].
static const char *const ANKER[3] = {"Boden- bzw. Felsn" ae "gel", "Verpressk" oe "rper von Verpressankern",
                                     "Flexible Bewehrungselemente"};

/* Positions of the anchor row switches in zeile_aktiv. */
#define Z_GEO2_ANKER 21
// GEO-2 anchor switches are 21..23; GEO-3 switches are 24..26.
#define Z_GEO3_ANKER 24

/* ==================== Actions ==================== */

static void standardEinwirkung(BODEN_GAMMA_2010 *g)
{
    // Copies every action row over all NBS columns, then both SLS factors.
    for (int i = 0; i < GAM2010_NE; i++)
        for (int j = 0; j < NBS; j++)
            g->einwirkung[i][j] = GAM2010_EINWIRKUNG_STANDARD[i][j];
    g->sls_g = GAM_SLS_G;
    g->sls_q = GAM_SLS_Q;
    // All row switches are reset here too. After a restore on the action page, the resistance page
    // shows every anchor row again.
    for (int i = 0; i < GAM2010_NZ; i++)
        g->zeile_aktiv[i] = 1;
}

int Refresh_BODEN_GAMMA_2010_E(int, int x, int y, BODEN_GAMMA_2010 *g)
{
    BODEN_SEITE_ZUSTAND *s = &BODEN_SEITE_2010_E;
    // This runs before drawing, so the fields and the frame's standard test see the restored
    // values.
    if (Boden_Seite_Angeklickt(s))
        standardEinwirkung(g);

    static const BODEN_SEITE_RAHMEN RAHMEN = {
        "Teilsicherheitsbeiwerte f" ue "r Einwirkungen und Beanspruchnungen", 87, 160,
        "(entspr. DIN 1054:2010 Tab.A 2.1)", 200, "Einwirkung", KOEPFE, NBS,
    };
    Boden_Seite_Rahmen(s, x, y, &RAHMEN, Standard_BODEN_GAMMA_2010_E(g));

    // s->active is always 1, so every text and field is drawn active.
    int *a = &s->active;
    const double *const *std = GAM2010_EINWIRKUNG_STANDARD;
    double(*e)[NBS] = g->einwirkung;
    // Y = y + 74 is the height returned when no group is switched on.
    int Y = y + 74;
    // EQU is always first, so it uses fixed offsets. Rows e[0]..e[2] end at y + 165.
    if (g->flags & GAM2010_EQU) {
        VA_Text_(x, y + 102, "EQU: Grenzzustand des Verlustes der Lagesicherheit", a);
        Boden_Seite_Zeile(x, y + 123, "Ung" ue "nstige st" ae "ndige Einwirkungen", "G,dst", nullptr, nullptr,
                          e[0], std[0], NBS, a);
        Boden_Seite_Zeile(x, y + 144, "G" ue "nstige st" ae "ndige Einwirkungen", "G,stb", nullptr, nullptr, e[1],
                          std[1], NBS, a);
        Boden_Seite_Zeile(x, y + 165, UNG_VERAENDERLICH, "Q,dst", nullptr, nullptr, e[2], std[2], NBS, a);
        Y = y + 165;
    }
    // The small note at Y + 80 belongs to the G,inf row. Because of it, the next row sits 21 below
    // the note, at Y + 101, not at Y + 91.
    if (g->flags & GAM2010_GEO2) {
        VA_Text_(x, Y + 28, T_GEO2, a);
        Boden_Seite_Zeile(x, Y + 49, "St" ae "ndige Einwirkungen allgemein", "G", nullptr, nullptr, e[3], std[3],
                          NBS, a);
        Boden_Seite_Zeile(x, Y + 70, "g" ue "nstige st" ae "ndige Einwirkungen", "G,inf", nullptr, nullptr, e[4],
                          std[4], NBS, a);
        VA_TextS(x, Y + 80, "(nur im Sonderfall nach 7.6.3.1 A(2))", a);
        Boden_Seite_Zeile(x, Y + 101, "St" ae "ndige Einwirkungen aus Erdruhedruck", "G,E0", nullptr, nullptr,
                          e[5], std[5], NBS, a);
        Boden_Seite_Zeile(x, Y + 122, UNG_VERAENDERLICH, "Q", nullptr, nullptr, e[6], std[6], NBS, a);
        Y += 122;
    }
    // GEO-3 uses rows e[7] and e[8].
    if (g->flags & GAM2010_GEO3) {
        VA_Text_(x, Y + 28, "GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit", a);
        Boden_Seite_Zeile(x, Y + 49, "St" ae "ndige Einwirkungen", "G", nullptr, nullptr, e[7], std[7], NBS, a);
        Boden_Seite_Zeile(x, Y + 70, UNG_VERAENDERLICH, "Q", nullptr, nullptr, e[8], std[8], NBS, a);
        Y += 70;
    }
    // The SLS lines bind sls_g and sls_q and compare them with GAM_SLS_G and GAM_SLS_Q.
    if (g->flags & GAM2010_SLS) {
        VA_Text_(x, Y + 28, "SLS: Grenzzustand der Gebrauchstauglichkeit", a);
        Boden_Seite_Gebrauch(x, Y + 49, "G", &g->sls_g, GAM_SLS_G, "f" ue "r st" ae "ndige Einwirkungen", a);
        Boden_Seite_Gebrauch(x, Y + 70, "Q", &g->sls_q, GAM_SLS_Q, "f" ue "r ver" ae "nderliche Einwirkungen", a);
        Y += 70;
    }
    // With all groups on, the height is 165 + 122 + 70 + 70 = 427.
    return Y - y;
}

/* ==================== Resistances ==================== */

/* The anchor rows of a group whose switches start at zeile_aktiv[z]: the
** heading at Y, then each shown row 21 below the line before. Returns the
** y of the last line. */
static int anker(BODEN_GAMMA_2010 *g, int x, int Y, int z, int iRow, int *a)
{
    const double *const *std = GAM2010_WIDERSTAND_STANDARD;
    // The heading is drawn unconditionally; callers check ankerGezeigt first. Y advances only for
    // shown rows, so a switched-off row leaves no gap. Example: with switches 21 and 23 set, the
    // rows land at Y + 21 and Y + 42 with widerstand[10] and [12], and the return is Y + 42.
    VA_TextB(x, Y, "Herauszieh-Widerst" ae "nde", a);
    for (int k = 0; k < 3; k++)
        if (g->zeile_aktiv[z + k]) {
            Y += 21;
            Boden_Seite_Zeile(x, Y, ANKER[k], "a", nullptr, nullptr, g->widerstand[iRow + k], std[iRow + k],
                              NBS, a);
        }
    return Y;
}

static int ankerGezeigt(const BODEN_GAMMA_2010 *g, int z)
{
    // This is true when any of the three switches from z is set. It decides whether the anchor
    // heading appears at all.
    return g->zeile_aktiv[z] || g->zeile_aktiv[z + 1] || g->zeile_aktiv[z + 2];
}

int Refresh_BODEN_GAMMA_2010_R(int, int x, int y, BODEN_GAMMA_2010 *g)
{
    BODEN_SEITE_ZUSTAND *s = &BODEN_SEITE_2010_R;
    // This restores only the resistance factors and keeps flags.
    if (Boden_Seite_Angeklickt(s))
        Init_BODEN_GAMMA_2010(g, 0, 1, g->flags);

    static const BODEN_SEITE_RAHMEN RAHMEN = {
        "Teilsicherheitsbeiwerte f" ue "r Widerst" ae "nde", 157, 160,
        "(entspr. DIN 1054:2010 Tab.A 2.2 und A.2.3)", 173, "Widerstand", KOEPFE, NBS,
    };
    Boden_Seite_Rahmen(s, x, y, &RAHMEN, Standard_BODEN_GAMMA_2010_R(g));

    int *a = &s->active;
    const double *const *std = GAM2010_WIDERSTAND_STANDARD;
    double(*w)[NBS] = g->widerstand;
    int Y = y + 74;
    // GEO-2 uses w[0], w[1], w[4] and w[5], while GEO-3 uses w[2] and w[3]. The row indices do not
    // follow the drawing order.
    if (g->flags & GAM2010_GEO2) {
        VA_Text_(x, y + 102, T_GEO2, a);
        VA_TextB(x, y + 126, "Scherfestigkeit", a);
        Boden_Seite_Zeile(x, y + 147, REIBUNG, ZEZE_phi, nullptr, nullptr, w[0], std[0], NBS, a);
        Boden_Seite_Zeile(x, y + 168, KOHAESION, "c", "cu", nullptr, w[1], std[1], NBS, a);
        Boden_Seite_Undraeniert(x, y + 184, a);
        VA_TextB(x, y + 205, "Bodenwiderst" ae "nde", a);
        Boden_Seite_Zeile(x, y + 226, "Erdwiderstand und Grundbruchwiderstand", "R,e", "R,v", nullptr, w[4],
                          std[4], NBS, a);
        Boden_Seite_Zeile(x, y + 247, "Gleitwiderstand", "R,h", nullptr, nullptr, w[5], std[5], NBS, a);
        Y = y + 247;
        // The pile rows w[6]..w[9] are hidden by GAM2010_OHNE_PFAHL. Y then stays on the sliding
        // row at y + 247.
        if (!(g->flags & GAM2010_OHNE_PFAHL)) {
            VA_TextB(x, y + 271, "Pfahlwiderst" ae "nde aus Probebelastungen", a);
            Boden_Seite_Zeile(x, y + 292, "Druckpf" ae "hle", "b", "s", "t", w[6], std[6], NBS, a);
            Boden_Seite_Zeile(x, y + 313, "Zugpf" ae "hle", "s,t", nullptr, nullptr, w[7], std[7], NBS, a);
            VA_TextB(x, y + 337, "Pfahlwiderst" ae "nde auf der Grundlage von Erfahrungswerten", a);
            Boden_Seite_Zeile(x, y + 358, "Druckpf" ae "hle", "b", "s", "t", w[8], std[8], NBS, a);
            Boden_Seite_Zeile(x, y + 379, "Zugpf" ae "hle (nur in Ausnahmef" ae "llen)", "s,t", nullptr, nullptr,
                              w[9], std[9], NBS, a);
            Y = y + 379;
        }
        // The anchor heading comes 21 below Y. Rows widerstand[10..12] are tied to switches
        // 21..23.
        if (ankerGezeigt(g, Z_GEO2_ANKER))
            Y = anker(g, x, Y + 21, Z_GEO2_ANKER, 10, a);
    }
    // Anchor rows widerstand[13..15] are tied to switches 24..26. With none set, Y ends on the
    // undrained line at Y + 110, so GEO-3 alone gives a height of 184.
    if (g->flags & GAM2010_GEO3) {
        VA_Text_(x, Y + 28, "GEO-3: Grenzzustand des Verlustes der Gesamtstandsicherheit", a);
        VA_TextB(x, Y + 52, "Scherfestigkeit", a);
        Boden_Seite_Zeile(x, Y + 73, REIBUNG, ZEZE_phi, nullptr, nullptr, w[2], std[2], NBS, a);
        Boden_Seite_Zeile(x, Y + 94, KOHAESION, "c", "cu", nullptr, w[3], std[3], NBS, a);
        Boden_Seite_Undraeniert(x, Y + 110, a);
        if (ankerGezeigt(g, Z_GEO3_ANKER))
            Y = anker(g, x, Y + 131, Z_GEO3_ANKER, 13, a);
        else
            Y += 110;
    }
    return Y - y;
}
