/* nad_ec6_seite.cpp -- the EN 1996 editor page and report: the four partial
** factors of masonry on the common page frame, and the same factors of the
** active annex in the print list.
**
** Two section flags of this file (not the EN 1992 flags of the same names)
** decide which factors a program sees; page and report set them anew on
** every call.
*/
#include "nad_aktiv.h"
#include "nad_bericht.h"
#include "nad_filter.h"
#include "nad_norm.h"
#include "nad_seite.h"
#include "nad_seiten.h"
#include "rivivizave.h"
#include "scview.h"
#include "varivivoziz.h"
#include "zamconsole.h"
#include "zeze.h"

/* ==== Process-wide state ================================================= */

static int Teilsicherheitsbeiwerte;             /* 2.4.3 and 2.4.4 rows */
// Both flags are written only by teile. Page and report read them right after calling it, so
// neither flag carries meaning between calls.
static int Teilsicherheitsbeiwerte_spec_Bemsit; /* accidental and seismic rows */

static NAD_SEITE seite = NAD_SEITE_START;
// Passed by address to NadSeite_Kopf. While it is not 1, the page shows only its header.
static int grundnorm = 1;   /* fold flag of EN 1996-1-1 */

// Called from NAD_Reset_State. It clears both flags, puts the page frame back to NAD_SEITE_START
// and opens the fold again.
void NAD_EC6_Seite_Reset_State(void)
{
    Teilsicherheitsbeiwerte = 0;
    Teilsicherheitsbeiwerte_spec_Bemsit = 0;
    NadSeite_Reset(&seite);
    grundnorm = 1;
}

/* The filter's rows when the program has them; else the factors of the
** persistent situation and serviceability, and for programs 100 and 94 the
** accidental and seismic ones too. Showing all programs changes nothing. */
static void teile(void)
{
    // Both flags are cleared first, so no value from an earlier page or report survives a change
    // of program.
    Teilsicherheitsbeiwerte = 0;
    Teilsicherheitsbeiwerte_spec_Bemsit = 0;
    // With no entry selected, ShowPartMethod and ShowPart both return 1, so every row shows.
    // Otherwise row 0 of part 6 decides the 2.4.3 and 2.4.4 rows and row 1 decides the accidental
    // and seismic rows.
    if (ShowPartMethod()) {
        Teilsicherheitsbeiwerte = ShowPart(6, 0) != 0;
        Teilsicherheitsbeiwerte_spec_Bemsit = ShowPart(6, 1) != 0;
        return;
    }
    Teilsicherheitsbeiwerte = 1;
    // Wer_soll_ich_sein may first resolve the program from the filter table. It returns 0 when
    // none is selected, which keeps the accidental and seismic rows hidden here.
    int nummer = Wer_soll_ich_sein();
    if (nummer == 100 || nummer == 94)
        Teilsicherheitsbeiwerte_spec_Bemsit = 1;
}

/* ==== Editor page ========================================================= */

static int Print_Zeile(int area, int y, int height, const char *kapitel, const char *parameter,
                       const char *erlaeuterung, int font)
{
    // Every row of the page uses the EC2 row layout and this file's one page state.
    return NadSeite_Zeile(&seite, &NAD_ZEILE_EC2, area, y, height, kapitel, parameter, erlaeuterung, font);
}

void Fill_NAD_EC6_Parameters_Area(int area, NAD_EC6_PARAMS *p, int editable)
{
    // The flags must be set anew before drawing, or the page would follow the previous filter
    // selection.
    teile();
    NadSeite_Beginn(&seite, area, editable);
    NadSeite_Kopf(&seite, area, 20, "EN 1996-1-1 (Eurocode 6)", &grundnorm);
    // A folded page or a NULL block leaves only the header, which is still refreshed below.
    if (grundnorm == 1 && p != nullptr) {
        // The columns must be set before the first row is placed.
        NadSeite_Spalten(&seite, &NAD_ZEILE_EC2, area, 20, 39, 11);
        if (Teilsicherheitsbeiwerte) {
            Print_Zeile(area, 80, 23, "2.4.3", "", "", seite.normal);
            NadSeite_Erklaerung(&seite, area, 80, "Materialsicherheitsbeiwerte",
                                "im Grenzzustand der Tragf" CP850_ae "higkeit", nullptr);
            Print_Zeile(area, 103, 24, "(1)", "", "", seite.normal);
            NadSeite_Symbol(&seite, area, 127, 103, ZEZE_gamma, 135, "M");
            Add_Text_to_Scrollable_View_Area(area, NAD_X_ERKL, 109, "Bemessungssituation:", seite.small, BLACK_CI,
                                             0);
            Add_Line_to_Scrollable_View_Area(area, 67, 110, 186, 110, seite.grey_ci);
            // y keeps what the last factor row's Print_Zeile returned. The 2.4.4 block therefore
            // follows the seismic row when it is shown and the persistent row otherwise.
            int y = Print_Zeile(area, 127, 18, "", "", "st" CP850_ae "ndig und vor" CP850_ue "bergehend",
                                seite.small);
            NadSeite_Wert(&seite, area, 106, 127, &p->gamM[0], "%5.2f");
            // The accidental and seismic rows sit at 145 and 163, each 18 high like the persistent
            // row at 127.
            if (Teilsicherheitsbeiwerte_spec_Bemsit) {
                Print_Zeile(area, 145, 18, "", "", "au" CP850_sz "ergew" CP850_oe "hnlich", seite.small);
                NadSeite_Wert(&seite, area, 106, 145, &p->gamM[1], "%5.2f");
                y = Print_Zeile(area, 163, 18, "", "", "Erdbeben", seite.small);
                NadSeite_Wert(&seite, area, 106, 163, &p->gamM[2], "%5.2f");
            }
            // A 7-high spacer row separates the two clauses, and the 2.4.4 block starts at y + 7.
            Print_Zeile(area, y, 7, "", "", "", seite.normal);
            Print_Zeile(area, y + 7, 23, "2.4.4", "", "", seite.normal);
            NadSeite_Erklaerung(&seite, area, y + 7, "Materialsicherheitsbeiwert",
                                "im Grenzzustand der Gebrauchstaugl.", nullptr);
            NadSeite_Wert(&seite, area, 106, y + 7, &p->gamM[3], "%5.2f");
            Print_Zeile(area, y + 25, 7, "", "", "", seite.normal);
        }
    }
    // The page is refreshed in every case, folded or not.
    Refresh_Scrollable_View_Area(area);
}

/* ==== Report ============================================================== */

#define GAMMA_M ZEZE_gamma CP850_MARKUP "\\M" CP850_MARKUP "r"

void Write_NAD_EC6_Params_to_Oli(FILE *file)
{
    if (file == nullptr)
        return;
    // The report shows the active annex, not a block being edited. Without one, nothing is
    // written.
    const NAD_EC6_PARAMS *p = Inquire_ActivNadEC6Params();
    if (p == nullptr)
        return;
    // Calling teile here gives the report the same factor rows as the editor page under the
    // current filter.
    teile();
    OLI_setFlags(file, 896);
    OLI_reserveSpaceCM(file, 6.0f);
    // The first table holds the title and the active annex's name, the second the standard's
    // designation, the third the factor rows.
    CFprintf(file, "#SHOWTABLE\n1 1 0\n");
    CFprintf(file, " Ausgew" CP850_ae "hlte Bemessungsparameter des nationalen Anhangs\n");
    CFprintf(file, " %s\n", Inquire_ActivNadName());
    CFprintf(file, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.5f);

    CFprintf(file, "#SHOWTABLE\n0 0 1\n");
    CFprintf(file, " %s\n", Normenbezeichnung(22, 0, 0));
    CFprintf(file, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.5f);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);

    CFprintf(file, "#SHOWTABLE\n0 0 0\n");
    // The rows below are aligned with blanks to the column header "Kapitel / Wert / Bedeutung".
    CFprintf(file, "1 0 -1 -1 2\n 12 42\n");
    CFprintf(file, " Kapitel      Wert                          Bedeutung\n");
    // With this flag 0, the third table holds only its header line.
    if (Teilsicherheitsbeiwerte) {
        CFprintf(file, " 2.4.3                                      Teilsicherheitsbeiwerte f" CP850_ue
                       "r Mauerwerk\n");
        CFprintf(file, "                                            im Grenzzustand der Tragf" CP850_ae
                       "higkeit f" CP850_ue "r die\n");
        // %-5.2lf left-aligns the value in five places, so 1.5 prints as "1.50 " and the meaning
        // column stays aligned.
        CFprintf(file, "              " GAMMA_M " = %-5.2lf                    - st" CP850_ae
                       "ndige und vor" CP850_ue "bergehende Bemessungssituation\n",
                 p->gamM[0]);
        if (Teilsicherheitsbeiwerte_spec_Bemsit) {
            CFprintf(file, "              " GAMMA_M " = %-5.2lf                    - au" CP850_sz
                           "ergew" CP850_oe "hnliche Bemessungssituation\n",
                     p->gamM[1]);
            CFprintf(file, "              " GAMMA_M " = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
                     p->gamM[2]);
        }
        CFprintf(file, " 2.4.4        " GAMMA_M " = %-5.2lf                    im Grenzzustand der "
                       "Gebrauchstauglichkeit\n",
                 p->gamM[3]);
    }
    // The third table is closed even when it holds no factor rows.
    CFprintf(file, "#END_OF_TEXT\n");
}
