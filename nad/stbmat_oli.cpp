/* stbmat_oli.cpp -- print-list sections of the reinforced-concrete materials.
**
** The text blocks go straight into the stream as "#SHOWTABLE" blocks and are
** placed with the host layout records; records hold kN/m2 and fractions,
** the lists show MN/m2 and per mille.
*/
#include "stbmat_oli.h"

#include <math.h>
#include <string.h>

#include "oli_layout.h"
#include "oli_tabelle.h"
#include "oli_ueberschrift.h"
#include "runden.h"
#include "varivivoziz.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

// These markup and unit macros are joined to the format strings by literal concatenation, so each
// must stay a string literal.
#define FETT    CP850_MARKUP "b"
#define UNTER   CP850_MARKUP "_"
#define NORMAL  CP850_MARKUP "r"
#define MN_M2   "MN/m" ZEZE_EXP("2")
#define KG_M3   "kg/m" ZEZE_EXP("3")

/* Room the print list leaves between two blocks, taken back after each. */
#define BLOCK_HOCH_CM (-0.8)
/* Left margin of the steel column beside the concrete. */
#define RECHTE_SPALTE_CM 9.0f

// Closes every #SHOWTABLE block written in this file, so any block that needs a different ending
// needs its own text.
static const char BLOCK_ENDE[] = "0 0 -1 -1\n#END_OF_TEXT\n";

/* ==== Blocks of one grade =============================================== */

void OLiProtokollBetonNeu(FILE *stream, BetonDIN1045_1 beton)
{
    CFprintf(stream, "#SHOWTABLE\n0 1 7\n");
    CFprintf(stream, " Betonfestigkeitsklasse " FETT "%s\n", beton.name);
    // Records hold kN/m2, so dividing by 1000 gives MN/m2: an fck of 25000 prints as 25.0.
    CFprintf(stream, "  charakteristische Zylinderdruckfestigkeit f" ZEZE_IDX("ck") " = %.1f " MN_M2 "\n",
             beton.fck / 1000.0);
    CFprintf(stream, "  Abminderungswert zur Ber" CP850_ue "cksichtigung der Langzeitwirkung " ZEZE_alpha
                     " = %.3f\n",
             beton.alpha);
    // Strains are held as fractions, so multiplying by 1000 gives per mille: 0.002 prints as 2.00.
    CFprintf(stream, "  Dehnung bei Erreichen der Festigkeitsgrenze " ZEZE_epsilon ZEZE_IDX("c2") " = %.2f "
                     ZEZE_Promille "\n",
             1000.0 * beton.eps_c2);
    CFprintf(stream, "  maximale Dehnung " ZEZE_epsilon ZEZE_IDX("c2u") " = %.2f " ZEZE_Promille "\n",
             1000.0 * beton.eps_c2u);
    CFprintf(stream, "  Exponent in Gl.65 (Parabelabschn. des Parabel-Rechteck Diagr.) n = %.2f\n", beton.n);
    // "%.f" prints the density with no decimals.
    CFprintf(stream, "  Dichte " ZEZE_rho ZEZE_IDX("c") " = %.f " KG_M3 "\n", beton.rho);
    CFprintf(stream, "  mittlerer Elastizit" CP850_ae "tsmodul E" ZEZE_IDX("cm") " = %.1f " MN_M2 "\n",
             beton.E_cm / 1000.0);
    CFprintf(stream, "%s", BLOCK_ENDE);
    // The -0.8 cm shift comes after the block end, so it applies to whatever the caller writes
    // next.
    OLI_setYPositionCM(stream, 1, BLOCK_HOCH_CM);
}

void OLiProtokollStahlNeu(FILE *stream, StahlDIN1045_1 stahl, int art)
{
    // Any art other than STB_STAHL_BIEGE or STB_STAHL_SCHUB, not only STB_STAHL_OHNE, prints no
    // kind text.
    const char *art_text = art == STB_STAHL_BIEGE   ? "(Biegebewehrung) "
                           : art == STB_STAHL_SCHUB ? "(Schubbewehrung) "
                                                    : "";
    CFprintf(stream, "#SHOWTABLE\n0 1 4\n");
    CFprintf(stream, " Betonstahlsorte %s" FETT "%s\n", art_text, stahl.name);
    CFprintf(stream, "  charakteristischer Wert der Streckgrenze f" ZEZE_IDX("yk") " = %.1f " MN_M2 "\n",
             stahl.fyk / 1000.0);
    CFprintf(stream, "  charakteristischer Wert der Zugfestigkeit f" ZEZE_IDX("tk") " = %.1f " MN_M2 "\n",
             stahl.ftk / 1000.0);
    CFprintf(stream, "  rechnerische Bruchdehnung " ZEZE_epsilon ZEZE_IDX("su") " = %.2f " ZEZE_Promille "\n",
             1000.0 * stahl.eps_uk);
    CFprintf(stream, "  Elastizit" CP850_ae "tsmodul E" ZEZE_IDX("s") " = %.1f " MN_M2 "\n", stahl.E_s / 1000.0);
    CFprintf(stream, "%s", BLOCK_ENDE);
    OLI_setYPositionCM(stream, 1, BLOCK_HOCH_CM);
}

/* ==== Concrete and steel together ======================================= */

static void faktorZeile(FILE *stream, double gamma_c, double gamma_s)
{
    CFprintf(stream, " Materialsicherheitsbeiwerte " ZEZE_gamma ZEZE_IDX("c") " = %.2f, " ZEZE_gamma ZEZE_IDX("s")
                     " = %.2f\n",
             gamma_c, gamma_s);
}

/* The concrete's name, bold, with the density of a lightweight concrete. */
static void betonZeile(FILE *stream, const BetonDIN1045_1 *beton)
{
    // NORMAL ends the bold right after the name, so the density text of a lightweight concrete
    // prints in the normal face; both branches end the line.
    CFprintf(stream, " Betonfestigkeitsklasse " FETT "%s" NORMAL, beton->name);
    if (beton->leicht)
        CFprintf(stream, " mit " ZEZE_rho ZEZE_IDX("c") " = %.f " KG_M3 "\n", beton->rho);
    else
        CFprintf(stream, "\n");
}

void OLiProtokollMatNeu(FILE *stream, BetonDIN1045_1 beton, StahlDIN1045_1 stahl, double gamma_c, double gamma_s)
{
    // The position is stored before the concrete block and restored after it, so the steel block
    // starts at the concrete block's height instead of below it.
    int slot = OliStoreYPos(stream);
    OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
    OLiProtokollBetonNeu(stream, beton);
    /* A failed store (-1) is no slot: the restore then does nothing. */
    OliRestoreYPos(stream, (unsigned int)slot);
    // The left margin moves to the right column for the steel block and the factor block and is
    // left there.
    OLI_setMarginsCM(stream, 1, RECHTE_SPALTE_CM, 0.0f);
    OLiProtokollStahlNeu(stream, stahl, STB_STAHL_OHNE);
    // The factor line is a block of its own, placed under the steel block in the right column
    // because the margin is still 9 cm.
    CFprintf(stream, "#SHOWTABLE\n0 1 0\n");
    faktorZeile(stream, gamma_c, gamma_s);
    CFprintf(stream, "%s", BLOCK_ENDE);
}

void OLiProtokollMatNeuShort(FILE *stream, BetonDIN1045_1 beton, StahlDIN1045_1 stahl, double gamma_c,
                             double gamma_s)
{
    // A single block with no position or margin changes, unlike OLiProtokollMatNeu.
    CFprintf(stream, "#SHOWTABLE\n0 3 0\n");
    betonZeile(stream, &beton);
    CFprintf(stream, " Betonstahlsorte " FETT "%s\n", stahl.name);
    faktorZeile(stream, gamma_c, gamma_s);
    CFprintf(stream, "%s", BLOCK_ENDE);
}

/* ==== The materials of a member ========================================= */

/* An old DIN 1045 (7.88) or a freely defined grade needs its full block. */
static int brauchtBloecke(const STBMAT *mat)
{
    // Indices up to the last old grade are DIN 1045 (7.88) grades. For example, beton 8 with both
    // steels 3 gives 0, so only the names are printed.
    return mat->beton <= DIN1045_N_BETON - 1 || mat->beton == STBMAT_BETON_FREI ||
           mat->stahl_biege <= DIN1045_N_STAHL - 1 || mat->stahl_biege == STBMAT_STAHL_FREI ||
           mat->stahl_schub <= DIN1045_N_STAHL - 1 || mat->stahl_schub == STBMAT_STAHL_FREI;
}

void OliProtokollSTBMAT(FILE *stream, STBMAT mat, int modus, const char *titel)
{
    if (titel != NULL && titel[0] != '\0') {
        CFprintf(stream, "#SHOWTABLE\n0 1 0\n");
        CFprintf(stream, " " UNTER "%s:\n", titel);
        CFprintf(stream, "%s", BLOCK_ENDE);
        OLI_setYPositionCM(stream, 1, BLOCK_HOCH_CM);
    }
    /* Mode 0 knows the old steels only by their index. */
    int verschieden = mat.stahl_biege != mat.stahl_schub;
    // This test can only set verschieden, never clear it. Two free steels (both index 5) with
    // different fyk are listed separately, and so are different indices with equal fyk.
    if (modus != 0 && roundXY(fabs(mat.stahl_biege_neu.fyk - mat.stahl_schub_neu.fyk), 5) != 0)
        verschieden = 1;

    // The full-block path returns early, so it prints no closing name block; only the title is
    // shared with the name path.
    if (modus != 0 && brauchtBloecke(&mat)) {
        OLiProtokollBetonNeu(stream, mat.beton_neu);
        if (verschieden) {
            OLiProtokollStahlNeu(stream, mat.stahl_biege_neu, STB_STAHL_BIEGE);
            OLiProtokollStahlNeu(stream, mat.stahl_schub_neu, STB_STAHL_SCHUB);
        } else {
            OLiProtokollStahlNeu(stream, mat.stahl_biege_neu, STB_STAHL_OHNE);
        }
        return;
    }
    // One header is for the three-line form (concrete, bending steel, shear steel), the other for
    // the two-line form with a single steel line.
    CFprintf(stream, verschieden ? "#SHOWTABLE\n0 3 0\n" : "#SHOWTABLE\n0 2 0\n");
    const char *biege, *schub;
    if (modus != 0) {
        betonZeile(stream, &mat.beton_neu);
        biege = mat.stahl_biege_neu.name;
        schub = mat.stahl_schub_neu.name;
    } else {
        // Mode 0 prints the old record's concrete name and ends the bold itself, since no density
        // follows.
        CFprintf(stream, " Betonfestigkeitsklasse " FETT "%s" NORMAL "\n", mat.beton_alt.name);
        biege = mat.stahl_biege_alt.name;
        schub = mat.stahl_schub_alt.name;
    }
    if (verschieden) {
        CFprintf(stream, " Betonstahlsorte (Biegebewehrung) " FETT "%s\n", biege);
        CFprintf(stream, " Betonstahlsorte (Schubbewehrung) " FETT "%s\n", schub);
    } else {
        CFprintf(stream, " Betonstahlsorte " FETT "%s\n", biege);
    }
    CFprintf(stream, "%s", BLOCK_ENDE);
}

/* ==== Table of the material partial factors ============================= */

void Oli_STB_GAMMA_M(FILE *stream, int ebene, const STB_GAMMA_M *gm, int ref_modus, int frei, const int *zeigen)
{
    STB_GAMMA_M ref;
    char text[STB_N_BEMSIT][STB_BEMSIT_TEXT];
    double gc[STB_N_BEMSIT], gs[STB_N_BEMSIT];
    int fett_c[STB_N_BEMSIT], fett_s[STB_N_BEMSIT];
    int n = 0, breite = 0;
    OLITABSPALTE *sp = NULL;

    OliUeberschrift(stream, ebene, "Materialsicherheitsbeiwerte");
    // The reference set is built fresh from ref_modus and frei and is used only to decide which
    // factors print bold.
    Init_STB_GAMMA_M(ref_modus, frei, &ref);
    // Shown rows are packed to the front, so row n need not be situation n. With zeigen
    // {1,0,0,0,1}, n ends at 2, and rows 0 and 1 hold situations 0 and 4.
    for (int i = 0; i < STB_N_BEMSIT; i++) {
        if (zeigen != NULL && !zeigen[i])
            continue;
        // Each name is copied out because Bez_STB_BEMSIT returns one buffer that the next call
        // overwrites.
        snprintf(text[n], sizeof text[n], "%s", Bez_STB_BEMSIT(i));
        gc[n] = gm->gamma_c[i];
        gs[n] = gm->gamma_s[i];
        // For example, gamma c 1.35 against a reference of 1.50 gives a nonzero rounded
        // difference, so it prints bold; 1.50 against 1.50 does not.
        fett_c[n] = roundXY(fabs(gm->gamma_c[i] - ref.gamma_c[i]), 2) != 0;
        fett_s[n] = roundXY(fabs(gm->gamma_s[i] - ref.gamma_s[i]), 2) != 0;
        // The text column is as wide as the longest shown name as measured by StringLaengeNetto,
        // plus one.
        int laenge = StringLaengeNetto(text[n]) + 1;
        if (laenge > breite)
            breite = laenge;
        n++;
    }

    InitAllocOLITABSPALTE(3, &sp);
    snprintf(sp[0].header, sizeof sp[0].header, "%s", "Bemessungssit.");
    snprintf(sp[0].typ, sizeof sp[0].typ, "%s", "TXT");
    sp[0].breite = breite;
    // nk of the text column is the row size of text, the same bound each name was copied with.
    sp[0].nk = STB_BEMSIT_TEXT;
    sp[0].data = text;
    const double *werte[2] = {gc, gs};
    int *marken[2] = {fett_c, fett_s};
    const char *kopf[2] = {ZEZE_gamma ZEZE_IDX("c"), ZEZE_gamma ZEZE_IDX("s")};
    // Columns 1 and 2 take the packed gamma c and gamma s arrays and their bold marks, each 6 wide
    // with 2 decimals.
    for (int k = 1; k <= 2; k++) {
        snprintf(sp[k].header, sizeof sp[k].header, "%s", kopf[k - 1]);
        snprintf(sp[k].typ, sizeof sp[k].typ, "%s", "-");
        sp[k].breite = 6;
        sp[k].nk = 2;
        sp[k].data = werte[k - 1];
        sp[k].fett = marken[k - 1];
    }
    // The table gets n rows; if zeigen is all zero, n is 0 and only the heading and an empty table
    // result.
    OliTabelleSZUEK(stream, 3, n, sp, NULL, NULL, 0, 1, NULL, NULL, 0, NULL);
    // The column array from InitAllocOLITABSPALTE is freed here, after the table has been written.
    FREEN_(&sp);
}
