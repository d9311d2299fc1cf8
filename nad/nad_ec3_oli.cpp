/* nad_ec3_oli.cpp -- the EN 1993 report of the active annex: a title block
** and one table per part of the standard, rows chosen by the EN 1993
** section flags.
**
** A section whose flags show nothing writes nothing, not even its heading.
*/
#include "nad_bericht.h"

#include <stdio.h>

#include "nad_aktiv.h"
#include "nad_ec3_teile.h"
#include "nad_norm.h"
#include "varivivoziz.h"
#include "zamconsole.h"
#include "zeze.h"

using namespace nad_ec3;

// SUB starts a subscript and RESET ends it. Both count as bytes in the fixed-width padding of
// faktor_zeile.
#define SUB   CP850_MARKUP "\\"
#define RESET CP850_MARKUP "r"

// Every #SHOWTABLE this file opens is closed with this line.
static const char TAB_ENDE[] = "#END_OF_TEXT\n";

/* Row texts of the member factors gamma M0, M1, M2. */
static const char *const gamMtxt_1[3] = {
    "Querschnittsversagen",
    "Stabilit" CP850_ae "tsversagen",
    "Bruchversagen infolge Zug",
};

/* Row texts of the joint factors, in the order of NAD_EC3_8_PARAMS.gamma_m. */
static const char *const gamMtxt_8[6] = {
    "Gleitfestigkeit (Kat.C, GZT)",
    "Injektionsschrauben",
    "Hohlprofile in Fachwerken",
    "Bolzen (GZG)",
    "Vorspannung hochfester Schrauben",
    "Gleitfestigkeit (Kat.B, GZG)",
};

/* The heading table of a section (standard id) and the head of its table. */
static void abschnitt_kopf(FILE *file, int id)
{
    CFprintf(file, "#SHOWTABLE\n0 0 1\n");
    CFprintf(file, " %s", Normenbezeichnung(id, 0, 0));
    CFprintf(file, ", NA %s", Inquire_ActivNadName());
    CFprintf(file, "\n");
    CFprintf(file, "0 0 -1 -1\n");
    CFprintf(file, "%s", TAB_ENDE);
    // The offset is applied after the heading table, before the section table starts.
    OLI_setYPositionCM(file, 1, -0.5f);
    CFprintf(file, "#SHOWTABLE\n0 0 0\n");
    CFprintf(file, "1 0 -1 -1 2\n 12 42\n");
    CFprintf(file, " Kapitel      Wert                          Bedeutung\n");
}

/* One factor row: gamma with the subscript "M<index><zusatz>". The symbol is
** padded to 11 bytes, its markup bytes counted. */
static void faktor_zeile(FILE *file, int index, const char *zusatz, double wert, const char *text)
{
    // snprintf truncates a symbol longer than 31 bytes. An index of one digit with ",ser" fits
    // easily.
    char symbol[32];
    snprintf(symbol, sizeof symbol, ZEZE_gamma SUB "M%d%s" RESET, index, zusatz);
    // %-11.11s both pads and cuts at 11 bytes including the markup bytes. The printed width of the
    // symbol is therefore smaller than 11 columns.
    CFprintf(file, "              %-11.11s = %-5.2lf               %-40s\n", symbol, wert, text);
}

/* The block of the active annex, with the section flags set; NULL (nothing
** to write) without a stream or a block. */
static const NAD_EC3_PARAMS *abschnitt_block(FILE *file)
{
    // The section flags are recomputed on each call, so each section writer also works when it is
    // called alone.
    if (file == NULL)
        return NULL;
    const NAD_EC3_PARAMS *p = Inquire_ActivNadEC3Params();
    if (p != NULL)
        Set_Parts_EC3();
    return p;
}

void Write_NAD_EC3_1_Params_to_Oli(FILE *file)
{
    const NAD_EC3_PARAMS *p = abschnitt_block(file);
    if (p == NULL)
        return;
    const NAD_EC3_1_PARAMS *e = &p->ec3_1;
    // The gamma M2 row (tension fracture) is printed only when Teilsicherheitsbeiwerte_Zug is set.
    // Otherwise only M0 and M1 appear.
    int nFaktoren = Teilsicherheitsbeiwerte_Zug ? 3 : 2;

    // Passing 12 makes Normenbezeichnung supply the section's standard name; 13, 24, 26 and 27
    // below are used the same way.
    abschnitt_kopf(file, 12);
    if (Teilsicherheitsbeiwerte) {
        // With the joints section in force, the situation text is left out of the head row.
        if (Teilsicherheitsbeiwerte_Anschluesse)
            CFprintf(file, " 6.1(1)                                     Teilsicherheitsbeiwerte f" CP850_ue "r Baustahl\n");
        else
            CFprintf(file, " 6.1(1)       st" CP850_ae "ndige/vor" CP850_ue "berg. Situation  Teilsicherheitsbeiwerte f"
                           CP850_ue "r Baustahl\n");
        for (int i = 0; i < nFaktoren; i++)
            faktor_zeile(file, i, "", e->gamma_m[0][i], gamMtxt_1[i]);
        if (Teilsicherheitsbeiwerte_Zug && Teilsicherheitsbeiwerte_Anschluesse) {
            CFprintf(file, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
            CFprintf(file, "                                            Schwei" CP850_sz "n" CP850_ae "hten, Blechen auf "
                           "Lochleibung\n");
        }
        /* The accidental situation belongs to the partial factors' block. */
        if (Teilsicherheitsbeiwerte_spec_Bemsit) {
            // The accidental rows use the same count and texts as the persistent rows, but they
            // read gamma_m[1].
            CFprintf(file, "              au" CP850_sz "ergew" CP850_oe "hnliche Situation    Teilsicherheitsbeiwerte f"
                           CP850_ue "r Baustahl\n");
            for (int i = 0; i < nFaktoren; i++)
                faktor_zeile(file, i, "", e->gamma_m[1][i], gamMtxt_1[i]);
        }
    }
    if (Knicklinien) {
        CFprintf(file, " 6.3.2.2(2)   Faktor f zur Modifizierung    Knicklinien Biegedrillknicken\n");
        // The text only states whether the modification factor f is applied; no value is printed.
        if (e->chi_lt_mod)
            CFprintf(file, "              von " ZEZE_chi SUB "LT" RESET " ansetzen              Allgemeiner Fall\n");
        else
            CFprintf(file, "              von " ZEZE_chi SUB "LT" RESET " nicht ansetzen        Allgemeiner Fall\n");
    }
    CFprintf(file, "%s", TAB_ENDE);
}

void Write_NAD_EC3_8_Params_to_Oli(FILE *file)
{
    /* gamma M5 and M7 are not printed: the rows follow the page. */
    static const struct {
        // feld indexes both ec3_8.gamma_m and gamMtxt_8, while index and zusatz build the
        // subscript. For example, {5, 3, ",ser"} prints gamma M3,ser from gamma_m[5] with
        // "Gleitfestigkeit (Kat.B, GZG)".
        int feld;
        int index;
        const char *zusatz;
    } ZEILEN[4] = {{0, 3, ""}, {5, 3, ",ser"}, {1, 4, ""}, {3, 6, ",ser"}};

    const NAD_EC3_PARAMS *p = abschnitt_block(file);
    // The joints table needs both the general partial-factor flag and the overall joints flag.
    // Either one being 0 suppresses the heading as well.
    if (p == NULL || !Teilsicherheitsbeiwerte || !Teilsicherheitsbeiwerte_Anschluesse_Gesamt)
        return;
    abschnitt_kopf(file, 13);
    CFprintf(file, " 2.2(2)                                     Teilsicherheitsbeiwerte f" CP850_ue "r Anschl" CP850_ue
                   "sse\n");
    for (const auto &z : ZEILEN)
        faktor_zeile(file, z.index, z.zusatz, p->ec3_8.gamma_m[z.feld], gamMtxt_8[z.feld]);
    CFprintf(file, "%s", TAB_ENDE);
}

void Write_NAD_EC3_5_Params_to_Oli(FILE *file)
{
    const NAD_EC3_PARAMS *p = abschnitt_block(file);
    if (p == NULL || !Plattenbeulen)
        return;
    abschnitt_kopf(file, 24);
    // anmerkung is printed as the bare note number stored in the block.
    CFprintf(file, " 3.3(1)       Anmerkung %d                   zur Ber" CP850_ue "cksichtigung der "
                   "Schubverzerrungen\n",
             p->ec3_8.anmerkung);
    CFprintf(file, " 5.1(2)       " ZEZE_eta " = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
             p->ec3_8.eta);
    CFprintf(file, "%s", TAB_ENDE);
}

void Write_NAD_EC3_9_Params_to_Oli(FILE *file)
{
    const NAD_EC3_PARAMS *p = abschnitt_block(file);
    if (p == NULL || !Ermuedung)
        return;
    // The rows of g are the consequence classes. Each printed line takes [0][k] for low and [1][k]
    // for high, with k = 0 for damage tolerant and k = 1 for safe life.
    const double(*g)[2] = p->ec3_8.gamma_mf;
    abschnitt_kopf(file, 26);
    CFprintf(file, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f" CP850_ue "r Erm" CP850_ue
                   "dung\n");
    CFprintf(file, "              niedrig        hoch           \n");
    CFprintf(file, "              " ZEZE_gamma SUB "Mf" RESET " = %-5.2lf    " ZEZE_gamma SUB "Mf" RESET
                   " = %-5.2lf    Schadenstoleranz\n",
             g[0][0], g[1][0]);
    CFprintf(file, "              " ZEZE_gamma SUB "Mf" RESET " = %-5.2lf    " ZEZE_gamma SUB "Mf" RESET
                   " = %-5.2lf    Versagen ohne Vorank" CP850_ue "ndigung\n",
             g[0][1], g[1][1]);
    CFprintf(file, "%s", TAB_ENDE);
}

void Write_NAD_EC3_6_Params_to_Oli(FILE *file)
{
    const NAD_EC3_PARAMS *p = abschnitt_block(file);
    if (p == NULL || !Lasteinleitung)
        return;
    abschnitt_kopf(file, 27);
    CFprintf(file, " 7.5(1)       " ZEZE_gamma SUB "M,ser" RESET "  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
             p->ec3_8.gamma_m_ser);
    CFprintf(file, "%s", TAB_ENDE);
}

void Write_NAD_EC3_Params_to_Oli(FILE *file)
{
    // The title block is written only when an active annex block exists. Each section writer then
    // checks its own flags.
    if (file == NULL || Inquire_ActivNadEC3Params() == NULL)
        return;
    OLI_setFlags(file, 896);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(file, 6.0f);
    CFprintf(file, "#SHOWTABLE\n1 1 0\n");
    CFprintf(file, " Ausgew" CP850_ae "hlte Bemessungsparameter des nationalen Anhangs\n");
    CFprintf(file, " %s\n", Inquire_ActivNadName());
    CFprintf(file, "0 0 -1 -1\n");
    CFprintf(file, "%s", TAB_ENDE);
    // The offset is applied after the title table and before the first section heading.
    OLI_setYPositionCM(file, 1, -0.5f);

    // The sections follow in this order. Each one sets the section flags itself and may write
    // nothing.
    Write_NAD_EC3_1_Params_to_Oli(file);
    Write_NAD_EC3_8_Params_to_Oli(file);
    Write_NAD_EC3_5_Params_to_Oli(file);
    Write_NAD_EC3_9_Params_to_Oli(file);
    Write_NAD_EC3_6_Params_to_Oli(file);
}
