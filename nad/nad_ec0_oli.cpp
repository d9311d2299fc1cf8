/* nad_ec0_oli.cpp -- the EN 1990 load-factor report of the active annex.
**
** The gamma tables stand side by side in pairs: the left table is written
** after storing the vertical position in slot 4, the right one after
** restoring it with the margin moved to the right-hand column.
*/
#include "nad_bericht.h"

#include "nad_aktiv.h"
#include "nad_filter.h"
#include "varivivoziz.h"
#include "zamconsole.h"
#include "zeze.h"

#define HEAD  CP850_MARKUP "H"
#define RESET CP850_MARKUP "r"
#define SUB   CP850_MARKUP "\\"
#define GAMMA ZEZE_gamma
#define PSI   ZEZE_Psi

static const char TAB_011[] = "#SHOWTABLE\n0 1 1\n";
static const char TAB_010[] = "#SHOWTABLE\n0 1 0\n";
static const char TAB_110[] = "#SHOWTABLE\n1 1 0\n";
static const char TAB_100[] = "#SHOWTABLE\n1 0 0\n";
// Opens the note blocks below the tables. Like the title, it ends with a "0 0 -1 -1" line.
static const char BLOCK_START[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
static const char TITEL_ENDE[] = "0 0 -1 -1\n";
static const char TAB_ENDE[] = "#END_OF_TEXT\n";

/* Column at which the right-hand tables begin (cm). */
#define RECHTS_HOCHBAU 9.5f
// Left margin of the right-hand bridge tables. It is used together with the flag 0x10001 in
// OLI_setMarginsCM.
#define RECHTS_BRUECKE 9.0f

// Indexed by the design situation, the first index of gam and gambr.
static const char *const SITUATION[4] = {
    "  der st" CP850_ae "ndigen und vor" CP850_ue "bergehenden Bemessungssituation\n",
    "  der au" CP850_sz "ergew" CP850_oe "hnlichen Bemessungssituation\n",
    "  der Erdbebenbemessungssituation\n",
    "  der Gebrauchstauglichkeits- und Erm" CP850_ue "dungsnachweise\n",
};

/* Rows of each situation that the report prints (-1 ends a list). */
static const int ZEILEN_HOCHBAU[4][7] = {
    {0, 1, 2, 3, 4, -1},
    {0, 1, 2, 3, 4, 5, -1},
    {0, 1, 2, 3, 4, 6, -1},
    {0, 1, 2, 3, 4, -1},
};
// One list serves all four bridge situations. Rows 11, 13 and 14 are printed in none of them.
static const int ZEILEN_BRUECKE[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1};

static void titel(FILE *file, const char *zeile)
{
    CFprintf(file, "%s", TAB_110);
    CFprintf(file, "%s", zeile);
    // The callers' title lines end in a newline, so the annex name stands on its own line.
    CFprintf(file, " %s\n", Inquire_ActivNadName());
    CFprintf(file, "%s%s", TITEL_ENDE, TAB_ENDE);
}

/* One gamma table; bruecke selects the bridge widths, texts and rows. */
static void gamma_tabelle(FILE *file, const double gam[][2], int situation, int bruecke)
{
    // Buildings use a separate row list per situation, bridges a single list.
    const int *aZeile = bruecke ? ZEILEN_BRUECKE : ZEILEN_HOCHBAU[situation];
    const char *const *aText = bruecke ? gamtxtbr : gamtxt;

    CFprintf(file, "%s", TAB_011);
    CFprintf(file, " " HEAD "Teilsicherheitsfaktoren f" CP850_ue "r Einwirkungen\n");
    CFprintf(file, "%s", SITUATION[situation]);
    // Bridge columns start four places further right, 38/44 against 34/40. This matches the wider
    // text field, %-37s against %-33s.
    CFprintf(file, bruecke ? "1 0 -1 -1 2\n 38 44\n" : "1 0 -1 -1 2\n 34 40\n");
    CFprintf(file, bruecke ? " %-37s  " GAMMA SUB "Fsup" RESET " " GAMMA SUB "Finf" RESET "\n"
                           : " %-33s  " GAMMA SUB "Fsup" RESET " " GAMMA SUB "Finf" RESET "\n",
             "Einwirkungsart");
    // The loop ends at the -1 entry. A list with no -1 would run past its array.
    for (int i = 0; aZeile[i] >= 0; i++) {
        int r = aZeile[i];
        CFprintf(file, bruecke ? " %-37s %5.2lf %5.2lf\n" : " %-33s %5.2lf %5.2lf\n", aText[r], gam[r][0],
                 gam[r][1]);
    }
    CFprintf(file, "%s", TAB_ENDE);
}

/* The four gamma tables in two pairs; the left column starts at the stored
** position of slot 4. */
static void gamma_paare(FILE *file, const double (*gam)[2], int nZeilen, float rechts, int bruecke)
{
    // The first pair, situations 0 and 1, starts from the same stored height.
    OLI_setYPositionCM(file, 1, -0.5f);
    OLI_storeYPosition(file, 4);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    gamma_tabelle(file, gam, 0, bruecke);
    OLI_restoreYPosition(file, 4);
    OLI_setMarginsCM(file, 0x10001, rechts, 0.0f);
    // gam + nZeilen moves one whole situation ahead. This works only when nZeilen equals the row
    // count of the caller's array, 7 or 15.
    gamma_tabelle(file, gam + nZeilen, 1, bruecke);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    // Space is reserved before slot 4 is stored again, so that situations 2 and 3 both start at
    // the new height.
    OLI_reserveSpaceCM(file, 5.0f);
    OLI_storeYPosition(file, 4);
    gamma_tabelle(file, gam + 2 * nZeilen, 2, bruecke);
    OLI_restoreYPosition(file, 4);
    OLI_setMarginsCM(file, 0x10001, rechts, 0.0f);
    gamma_tabelle(file, gam + 3 * nZeilen, 3, bruecke);
}

/* Head of a three-column psi table, with the text column 33 or 34 wide. */
#define PSI_KOPF(breite) \
    " " breite "   " PSI SUB "0" RESET "    " PSI SUB "1" RESET "    " PSI SUB "2" RESET " \n"

static void hochbau(FILE *file, const NAD_EC0_PARAMS *p)
{
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6.0f);
    titel(file, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    // The 28 gam rows are passed as one run of pairs, 7 per situation.
    gamma_paare(file, &p->gam[0][0], 7, RECHTS_HOCHBAU, 0);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(file, 8.0f);

    CFprintf(file, "%s", TAB_011);
    CFprintf(file, " " HEAD "Kombinationsbeiwerte\n");
    CFprintf(file, " Die Werte in der " PSI SUB "2E" RESET "-Spalte sind die " PSI SUB "2" RESET
                   "-Werte f" CP850_ue "r die Erdbebenbemessungssituation\n");
    // Four value columns, one for each of psi0, psi1, psi2 and psi2E.
    CFprintf(file, "1 0 -1 -1 4\n 30 41 47 53\n");
    CFprintf(file,
             " %-30s %-10s  " PSI SUB "0" RESET "    " PSI SUB "1" RESET "    " PSI SUB "2" RESET "    " PSI
             SUB "2E" RESET " \n",
             "Einwirkung", "Kategorie");
    // All 12 rows are printed. Rows 6 to 11 have a blank category.
    for (int r = 0; r < 12; r++)
        CFprintf(file, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", psitxt[r], kattxt[r], p->psi[r][0],
                 p->psi[r][1], p->psi[r][2], p->psi[r][3]);
    CFprintf(file, "%s", TAB_ENDE);

    CFprintf(file, "%s", BLOCK_START);
    CFprintf(file, " " HEAD "Anmerkung:" RESET " Fl" CP850_ue "ssigkeitsdruck/Maschinenlasten, Zwang sowie "
                   "Baugrundsetzungen, sonstige Einwirkungen\n");
    CFprintf(file, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    CFprintf(file, "%s", TAB_ENDE);
    OLI_resetMaxMargin(file);
}

static void bruecken(FILE *file, const NAD_EC0_PARAMS *p)
{
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6.0f);
    // Only when ALL_PROGS is 0 does the bridges part write the general heading before its own
    // title.
    if (ALL_PROGS == 0) {
        CFprintf(file, "%s", TAB_100);
        CFprintf(file, " Nationale Anh" CP850_ae "nge zu den Eurocodes\n");
        CFprintf(file, "%s%s", TITEL_ENDE, TAB_ENDE);
    }
    titel(file, " Lastfaktoren (Br" CP850_ue "ckenbau) des nationalen Anhangs\n");
    // 15 rows per situation, using the bridge texts and the bridge row list.
    gamma_paare(file, &p->gambr[0][0], 15, RECHTS_BRUECKE, 1);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    // Stores the height where the road and foot tables begin, so the railway table on the right
    // starts level with them.
    OLI_storeYPosition(file, 4);
    OLI_reserveSpaceCM(file, 11.0f);

    CFprintf(file, "%s", TAB_010);
    CFprintf(file, " " HEAD "Kombinationsbeiwerte Stra" CP850_sz "enbr" CP850_ue "cken\n");
    CFprintf(file, "1 0 -1 -1 3\n 34 40 46\n");
    CFprintf(file, PSI_KOPF("%-33s"), "Einwirkung");
    for (int r = 0; r < 14; r++)
        CFprintf(file, " %-33s %5.2lf %5.2lf %5.2lf\n", psi_str_txt[r], p->psi_str[r][0], p->psi_str[r][1],
                 p->psi_str[r][2]);
    CFprintf(file, "%s", TAB_ENDE);

    CFprintf(file, "%s", TAB_010);
    CFprintf(file, " " HEAD "Kombinationsbeiwerte Fu" CP850_sz "g" CP850_ae "ngerbr" CP850_ue "cken\n");
    CFprintf(file, "1 0 -1 -1 3\n 34 40 46\n");
    CFprintf(file, PSI_KOPF("%-33s"), "Einwirkung");
    /* The markup of the footbridge texts takes no room: four more places. */
    for (int r = 0; r < 7; r++)
        CFprintf(file, " %-37s %5.2lf %5.2lf %5.2lf\n", psi_fuss_txt[r], p->psi_fuss[r][0], p->psi_fuss[r][1],
                 p->psi_fuss[r][2]);
    CFprintf(file, "%s", TAB_ENDE);

    // Returns to the stored height for the right-hand railway column.
    OLI_restoreYPosition(file, 4);
    OLI_setMarginsCM(file, 0x10001, RECHTS_BRUECKE, 0.0f);
    OLI_reserveSpaceCM(file, 12.0f);

    CFprintf(file, "%s", TAB_010);
    CFprintf(file, " " HEAD "Kombinationsbeiwerte Eisenbahnbr" CP850_ue "cken\n");
    CFprintf(file, "1 0 -1 -1 3\n 35 41 47\n");
    CFprintf(file, PSI_KOPF("%-34s"), "Einwirkung");
    for (int r = 0; r < 31; r++) {
        const double *w = p->psi_bahn[r];
        // Rows 0, 1 and 8 print the letter a instead of their psi1 value. The note below gives the
        // a values.
        if (r == 0 || r == 1 || r == 8) {
            /* psi1 of these rows is the railway factor a, printed below. */
            CFprintf(file, " %-34s %5.2lf   a   %5.2lf\n", psi_bahn_txt[r], w[0], w[2]);
        } else if (r == 27) {
            // Row 27 gets a field six places wider and rows 26, 28 to 30 four wider, because their
            // markup, as with the footbridge rows, takes no room.
            CFprintf(file, " %-40s %5.2lf %5.2lf %5.2lf\n", psi_bahn_txt[r], w[0], w[1], w[2]);
        } else if (r >= 26) {
            CFprintf(file, " %-38s %5.2lf %5.2lf %5.2lf\n", psi_bahn_txt[r], w[0], w[1], w[2]);
        } else {
            CFprintf(file, " %-34s %5.2lf %5.2lf %5.2lf\n", psi_bahn_txt[r], w[0], w[1], w[2]);
        }
        // Row 8's text continues on a line of its own without values. Row 25 is handled the same
        // way below.
        if (r == 8)
            CFprintf(file, " %-34s\n", CP850_Ue "berschreitung der Verkehrslasten");
        if (r == 25)
            CFprintf(file, " %-34s\n", "Instandhaltung f" CP850_ue "r Dienstgehwege");
    }
    CFprintf(file, "%s", TAB_ENDE);

    CFprintf(file, "%s", BLOCK_START);
    // The note lists the three a factors in track order: 1, 2, and 3 or more.
    CFprintf(file, " " HEAD "a " RESET " %4.2lf wenn nur 1 Gleis belastet wird\n", p->a_bahn[0]);
    CFprintf(file, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", p->a_bahn[1]);
    CFprintf(file, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", p->a_bahn[2]);
    CFprintf(file, "    belastet werden\n");
    CFprintf(file, "%s", TAB_ENDE);
    // The margin goes back to the left before the maximum margin is reset.
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_resetMaxMargin(file);
}

void Write_NAD_EC0_Params_to_Oli(FILE *file)
{
    if (file == NULL)
        return;
    const NAD_EC0_PARAMS *p = Inquire_ActivNadEC0Params();
    // Without an active annex nothing is written, not even a title.
    if (p == NULL)
        return;
    // Buildings are written before bridges. Each part appears only when the filter shows it.
    if (ShowPart(0, 0))
        hochbau(file, p);
    if (ShowPart(0, 1))
        bruecken(file, p);
}
