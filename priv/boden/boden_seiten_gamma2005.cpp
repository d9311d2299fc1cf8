/* boden_seiten_gamma2005.cpp -- the two editor pages of the DIN 1054:2005
** partial safety factors, "Einwirkung" and "Widerstand".
**
** r is the baseline of the last line drawn; each group lays its lines out
** from the r the groups before it left.
*/
#include "boden_seiten.h"

#include "boden_seiten_intern.h"
#include "va_text.h"
#include "zeze.h"

#define ae CP850_ae
#define oe CP850_oe
#define ue CP850_ue

// Each factor row holds NLF doubles, one per load case, and KOEPFE gives the same NLF column heads
// to the frame.
#define NLF 3   /* load cases */

static const char *const KOEPFE[NLF] = {"LF 1", "LF 2", "LF 3"};

static const char *const T_GZ1B = "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen";
static const char *const T_GZ1C = "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit";
// The label is shared by the GZ 1A, GZ 1B and GZ 1C groups.
static const char *const UNG_VERAENDERLICH = "Ung" ue "nstige ver" ae "nderliche Einwirkungen";

/* ==================== Actions ==================== */

int Refresh_BODEN_GAMMA_2005_E(int, int x, int y, BODEN_GAMMA_2005 *g)
{
    // The restore click is handled before anything is drawn. That way the fields, and the standard
    // test passed to the frame, already see the restored values. Passing g->flags back keeps the
    // group switches.
    BODEN_SEITE_ZUSTAND *s = &BODEN_SEITE_2005_E;
    if (Boden_Seite_Angeklickt(s))
        Init_BODEN_GAMMA_2005(g, 1, 0, g->flags);

    static const BODEN_SEITE_RAHMEN RAHMEN = {
        "Teilsicherheitsbeiwerte f" ue "r Einwirkungen und Beanspruchnungen", 57, 130,
        "(entspr. DIN 1054 (1.05) Tab.2, inkl.Ber.1-4)", 145, "Einwirkung", KOEPFE, NLF,
    };
    // When the action factors already equal their standard values, the frame draws the restore
    // link grey and without a click area.
    Boden_Seite_Rahmen(s, x, y, &RAHMEN, Standard_BODEN_GAMMA_2005_E(g));

    // s->active is always 1, so every text and field on this page is drawn active.
    int *a = &s->active;
    // std[i] is the standard row for einwirkung row i; the fields of that row turn red where they
    // differ from it.
    const double *const *std = GAM2005_EINWIRKUNG_STANDARD;
    double(*e)[NLF] = g->einwirkung;
    // r starts at y + 74. With no group switched on, the page's height is 74.
    int r = y + 74;
    // GZ 1A is always the first group, so it uses fixed offsets from y. Its rows e[0]..e[4] fall
    // at y + 123 up to y + 207, the last baseline.
    if (g->flags & GAM2005_GZ1A) {
        static const char *const LABEL[5] = {
            "G" ue "nstige st" ae "ndige Einwirkungen",
            "Ung" ue "nstige st" ae "ndige Einwirkungen",
            UNG_VERAENDERLICH,
            "Str" oe "mungskraft bei g" ue "nstigem Untergrund",
            "Str" oe "mungskraft bei ung" ue "nstigem Untergrund",
        };
        static const char *const INDEX[5] = {"G,stb", "G,dst", "Q,dst", "H,inf", "H"};
        VA_Text_(x, y + 102, "GZ 1A: Grenzzustand des Verlustes der Lagesicherheit", a);
        for (int i = 0; i < 5; i++)
            Boden_Seite_Zeile(x, y + 123 + 21 * i, LABEL[i], INDEX[i], nullptr, nullptr, e[i], std[i], NLF, a);
        r = y + 207;
    }
    // GZ 1B rows e[5]..e[8] sit 21 apart, starting 49 below r. With GZ 1A off, r = y + 74: the
    // heading lands at y + 102 and the last row at y + 186.
    if (g->flags & GAM2005_GZ1B) {
        static const char *const LABEL[4] = {
            "St" ae "ndige Einwirkungen allgemein",
            "St" ae "ndige Einwirkungen aus Erdruhedruck",
            "g" ue "nstige st" ae "ndige Einwirkungen",
            UNG_VERAENDERLICH,
        };
        static const char *const INDEX[4] = {"G", "E0g", "G,inf", "Q"};
        VA_Text_(x, r + 28, T_GZ1B, a);
        for (int i = 0; i < 4; i++)
            Boden_Seite_Zeile(x, r + 49 + 21 * i, LABEL[i], INDEX[i], nullptr, nullptr, e[5 + i], std[5 + i], NLF,
                              a);
        r += 112;
    }
    // GZ 1C uses rows e[9] and e[10].
    if (g->flags & GAM2005_GZ1C) {
        VA_Text_(x, r + 28, T_GZ1C, a);
        Boden_Seite_Zeile(x, r + 49, "St" ae "ndige Einwirkungen", "G", nullptr, nullptr, e[9], std[9], NLF, a);
        Boden_Seite_Zeile(x, r + 70, UNG_VERAENDERLICH, "Q", nullptr, nullptr, e[10], std[10], NLF, a);
        r += 70;
    }
    // The GZ 2 lines bind single values, gz2_g and gz2_q, and compare them with GAM2_G and GAM2_Q.
    if (g->flags & GAM2005_GZ2) {
        VA_Text_(x, r + 28, "GZ 2: Grenzzustand der Gebrauchstauglichkeit", a);
        Boden_Seite_Gebrauch(x, r + 49, "G", &g->gz2_g, GAM2_G, "f" ue "r st" ae "ndige Einwirkungen", a);
        Boden_Seite_Gebrauch(x, r + 70, "Q", &g->gz2_q, GAM2_Q, "f" ue "r ver" ae "nderliche Einwirkungen", a);
        r += 70;
    }
    // With all four groups on, the height is 207 + 112 + 70 + 70 = 459.
    return r - y;
}

/* ==================== Resistances ==================== */

int Refresh_BODEN_GAMMA_2005_R(int, int x, int y, BODEN_GAMMA_2005 *g)
{
    BODEN_SEITE_ZUSTAND *s = &BODEN_SEITE_2005_R;
    // The restore covers only the resistance factors; flags is passed back unchanged.
    if (Boden_Seite_Angeklickt(s))
        Init_BODEN_GAMMA_2005(g, 0, 1, g->flags);

    static const BODEN_SEITE_RAHMEN RAHMEN = {
        "Teilsicherheitsbeiwerte f" ue "r Widerst" ae "nde", 127, 130,
        "(entspr. DIN 1054 (1.05) Tab.3)", 180, "Widerstand", KOEPFE, NLF,
    };
    Boden_Seite_Rahmen(s, x, y, &RAHMEN, Standard_BODEN_GAMMA_2005_R(g));

    int *a = &s->active;
    const double *const *std = GAM2005_WIDERSTAND_STANDARD;
    double(*w)[NLF] = g->widerstand;
    int r = y + 74;
    // The soil rows w[0] and w[1] always come first in GZ 1B. r ends on the sliding row at y + 165
    // unless the pile rows follow.
    if (g->flags & GAM2005_GZ1B) {
        VA_Text_(x, y + 102, T_GZ1B, a);
        VA_TextB(x, y + 123, "Bodenwiderst" ae "nde", a);
        Boden_Seite_Zeile(x, y + 144, "Erdwiderstand und Grundbruchwiderstand", "Ep", "Gr", nullptr, w[0], std[0],
                          NLF, a);
        Boden_Seite_Zeile(x, y + 165, "Gleitwiderstand", "Gl", nullptr, nullptr, w[1], std[1], NLF, a);
        r = y + 165;
        // The pile rows w[2]..w[4] are skipped when GAM2005_OHNE_PFAHL is set. Their trailing text
        // line at y + 268 becomes r.
        if (!(g->flags & GAM2005_OHNE_PFAHL)) {
            VA_TextB(x, y + 189, "Pfahlwiderst" ae "nde", a);
            Boden_Seite_Zeile(x, y + 210, "Pfahldruck bei Probebelastung", "Pc", nullptr, nullptr, w[2], std[2],
                              NLF, a);
            Boden_Seite_Zeile(x, y + 231, "Pfahlzug bei Probebelastung", "Pt", nullptr, nullptr, w[3], std[3], NLF,
                              a);
            Boden_Seite_Zeile(x, y + 252, "Pfahldruck und -zug", "P", nullptr, nullptr, w[4], std[4], NLF, a);
            VA_Text(x, y + 268, "aufgrund von Erfahrungswerten", a);
            r = y + 268;
        }
        // The anchor rows w[5] and w[6] follow r. With piles hidden, their heading comes 24 below
        // y + 165.
        if (!(g->flags & GAM2005_OHNE_ANKER)) {
            VA_TextB(x, r + 24, "Verpressankerwiderst" ae "nde", a);
            Boden_Seite_Zeile(x, r + 45, "Widerstand des Stahlzuggliedes", "M", nullptr, nullptr, w[5], std[5], NLF,
                              a);
            Boden_Seite_Zeile(x, r + 66, "Herausziehwiderstand des Verpressk" oe "rpers", "A", nullptr, nullptr,
                              w[6], std[6], NLF, a);
            r += 66;
        }
    }
    // The line at r + 107 is the second label line of the cohesion row, so the next row starts at
    // r + 131. Rows w[7]..w[11] are used.
    if (g->flags & GAM2005_GZ1C) {
        VA_Text_(x, r + 28, T_GZ1C, a);
        VA_TextB(x, r + 49, "Scherfestigkeit", a);
        Boden_Seite_Zeile(x, r + 70, "Reibungsbeiwert tan " ZEZE_phi "' des dr" ae "nierten Bodens", ZEZE_phi,
                          nullptr, nullptr, w[7], std[7], NLF, a);
        Boden_Seite_Zeile(x, r + 91, "Koh" ae "sion c' des dr" ae "nierten Bodens und", "c", "cu", nullptr, w[8],
                          std[8], NLF, a);
        Boden_Seite_Undraeniert(x, r + 107, a);
        Boden_Seite_Zeile(x, r + 131, "Boden- bzw. Felsn" ae "gel, Ankerzugpf" ae "hle", "N", "Z", nullptr, w[9],
                          std[9], NLF, a);
        Boden_Seite_Zeile(x, r + 152, "Verpressk" oe "rper von Verpressanker", "A", nullptr, nullptr, w[10],
                          std[10], NLF, a);
        Boden_Seite_Zeile(x, r + 173, "Flexible Bewehrungselemente", "B", nullptr, nullptr, w[11], std[11], NLF, a);
        r += 173;
    }
    // With every group, piles and anchors shown, r goes y + 268, then + 66, then + 173, giving a
    // height of 507.
    return r - y;
}
