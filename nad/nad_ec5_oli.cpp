/* nad_ec5_oli.cpp -- the EN 1995 report of the active annex: title, the
** material, modification, deformation and deflection tables (in two columns
** for the bar-structure programs), the crack-factor, torsion, net-deflection
** and lateral-buckling tables and the chapter table of the national rules.
**
** The crack-factor table is written once: in its own place when its section
** is shown, else after the chapter table.
*/
#include "nad_bericht.h"

#include "nad_aktiv.h"
#include "nad_ec5_teile.h"
#include "varivivoziz.h"
#include "zamconsole.h"
#include "zeze.h"

// SUB and RESET are the markup pair put around every index in this report: KCR sets "cr" between
// them after the k, and GAMMA_M does the same with "M" after the gamma sign.
#define SUB   CP850_MARKUP "\\"
#define RESET CP850_MARKUP "r"
#define KCR   "k" SUB "cr" RESET
#define GAMMA_M ZEZE_gamma SUB "M" RESET

// Every #SHOWTABLE block here closes with one of these two lines. The material, modification,
// deformation, limit, crack-factor and chapter tables use TAB_ENDE. The title, torsion,
// net-deflection and lateral-buckling tables use TAB_NULL.
static const char TAB_ENDE[] = "#END_OF_TEXT\n";
static const char TAB_NULL[] = "0 0 0 0 0\n";

/* The two values of k cr. The German rule lines are fixed text; the
** values an annex stores are printed where the table lists them. */
static void kcr_werte(FILE *file, const char *einzug, const NAD_EC5_PARAMS *p)
{
    // einzug goes before both lines, so the same rows serve the crack-factor section (empty
    // prefix) and the chapter table (one space). The values print with two decimals, so 0.67 shows
    // as "0.67".
    CFprintf(file, "%s" KCR " = %.2f   f" CP850_ue "r Voll- und Brettschichtholz\n", einzug, p->kcr_vh_bsh);
    CFprintf(file, "%s" KCR " = %.2f   sonst                         \n", einzug, p->kcr_andere);
}

// Fixed rule text with no stored value. It is used in the section table when kcr_mode is not 1,
// and always in the chapter table of an annex whose nation is not 0.
static void kcr_deutsch(FILE *file)
{
    CFprintf(file, " " KCR " = 2.0/fv,k   f" CP850_ue "r Nadelholz\n");
    CFprintf(file, " " KCR " = 0.67       f" CP850_ue "r Laubholz\n");
    CFprintf(file, " " KCR " = 2.5/fv,k   f" CP850_ue "r Brettschichtholz\n");
    CFprintf(file, " " KCR " = 1.0        sonst\n");
}

/* Head of the crack-factor table; its rows follow. */
static void riss_kopf(FILE *file)
{
    // Only the head: the caller prints the k cr rows and must close the table with TAB_ENDE.
    CFprintf(file, "#SHOWTABLE\n0 1 2\n");
    CFprintf(file, " Rissfaktor\n");
    CFprintf(file, " Rissfaktor " KCR " zur Festlegung der effektiven Querschnittsbreite\n");
    CFprintf(file, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    CFprintf(file, "0 0 -1 -1 0\n");
}

static void material(FILE *file, const NAD_EC5_PARAMS *p)
{
    CFprintf(file, "#SHOWTABLE\n0 1 0\n");
    CFprintf(file, " Materialsicherheitsbeiwerte\n");
    CFprintf(file, "1 0 -1 -1 2\n 27 45\n");
    CFprintf(file, " Bemessungssituation         Holzart            Wert\n");
    CFprintf(file, " st" CP850_ae "ndig und vor" CP850_ue "bergehend   Vollholz           %.2f\n", p->gamma_m_vollholz);
    CFprintf(file, "                             Brettschichtholz   %.2f\n", p->gamma_m_bsh);
    CFprintf(file, " au" CP850_sz "ergew" CP850_oe "hnlich             alle Arten         %.2f\n", p->gamma_m_ausserg);
    CFprintf(file, " Brandschutz                 alle Arten         %.2f\n", p->gamma_m_brand);
    CFprintf(file, "%s", TAB_ENDE);
}

static void modifikation(FILE *file, const NAD_EC5_PARAMS *p)
{
    // The five load-duration class labels, padded to one width so the three kmod values line up
    // under the service-class heading.
    static const char *const KLED[5] = {" st" CP850_ae "ndig   ", " lange     ", " mittel    ", " kurz      ",
                                        " sehr kurz "};
    CFprintf(file, "#SHOWTABLE\n0 1 0\n");
    CFprintf(file, " Modifikationsbeiwerte\n");
    CFprintf(file, "2 0 -1 -1 1\n 10\n");
    CFprintf(file, "            Nutzungsklasse\n");
    CFprintf(file, " KLED        1     2     3\n");
    // Row r is the load-duration class and column c the service class, so kmod[1][2] is printed as
    // the class-3 value of the "lange" line.
    for (int r = 0; r < 5; r++)
        CFprintf(file, "%s %.2f  %.2f  %.2f\n", KLED[r], p->kmod[r][0], p->kmod[r][1], p->kmod[r][2]);
    CFprintf(file, "%s", TAB_ENDE);
}

static void verformung(FILE *file, const NAD_EC5_PARAMS *p)
{
    CFprintf(file, "#SHOWTABLE\n0 1 0\n");
    CFprintf(file, " Verformungsbeiwerte\n");
    CFprintf(file, "2 0 -1 -1 1\n 10\n");
    CFprintf(file, "            Nutzungsklasse\n");
    CFprintf(file, " KLED        1     2     3\n");
    // A single row: kdef holds one value for each of the service classes 1 to 3.
    CFprintf(file, " k" SUB "def" RESET " =     %.2f  %.2f  %.2f\n", p->kdef[0], p->kdef[1], p->kdef[2]);
    CFprintf(file, "%s", TAB_ENDE);
}

static void grenzwerte(FILE *file, const NAD_EC5_PARAMS *p)
{
    // The rows of w_grenz are w inst, w fin and w net,fin; the columns are the normal span and the
    // cantilever. Each value prints as a divisor of l without decimals, so a stored 300 gives
    // "l/300".
    const double(*w)[2] = p->w_grenz;
    CFprintf(file, "#SHOWTABLE\n0 1 1\n");
    CFprintf(file, " Verformungsgrenzwerte\n");
    CFprintf(file, " gem" CP850_ae CP850_sz " DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
    CFprintf(file, "1 0 -1 -1 1\n 10\n");
    CFprintf(file, " Nachweis     normal    Kragarm\n");
    CFprintf(file, " w" SUB "inst" RESET "         l/%3.0f    l/%3.0f\n", w[0][0], w[0][1]);
    CFprintf(file, " w" SUB "fin" RESET "          l/%3.0f    l/%3.0f\n", w[1][0], w[1][1]);
    CFprintf(file, " w" SUB "net,fin" RESET "      l/%3.0f    l/%3.0f\n", w[2][0], w[2][1]);
    CFprintf(file, "%s", TAB_ENDE);
}

static void netto(FILE *file, const NAD_EC5_PARAMS *p)
{
    CFprintf(file, "#SHOWTABLE\n0 3 1\n");
    CFprintf(file, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    CFprintf(file, " w" SUB "net,fin" RESET " = w" SUB "inst" RESET " + w" SUB "creep" RESET " - w" SUB "c" RESET
                   "   mit w" SUB "inst" RESET " aus\n");
    // Only mode 1 selects the characteristic combination; every other value, 2 included, prints
    // the quasi-permanent text.
    if (p->nettow_mode == 1) {
        CFprintf(file, " charakteristischer Kombination\n");
        CFprintf(file, " gem" CP850_ae CP850_sz " EC5 (7.2) (2.2)...(2.5)\n");
    } else {
        CFprintf(file, " quasist" CP850_ae "ndiger Kombination\n");
        CFprintf(file, " gem" CP850_ae CP850_sz " NAD Deutschland " CP850_Ae "nderung A1, (NA.A1)\n");
    }
    CFprintf(file, "%s", TAB_NULL);
}

/* One switch line of the German chapter table: the chapter, the choice
** text for a set and a cleared field, the rest of the line and the line
** that follows it. */
typedef struct {
    // The fields are printed in declaration order, with the choice text placed between kapitel and
    // schluss.
    const char *kapitel;
    // Pointer to the int member of NAD_EC5_PARAMS that kapitel reads; nonzero picks ja, zero picks
    // nein.
    int NAD_EC5_PARAMS::*feld;
    const char *ja;
    const char *nein;
    const char *schluss;
    const char *danach;
} EC5_SCHALTER;

// Printed in this order after the partial factors. The first six rows carry the meaning in schluss
// and follow it with a blank line. The last four carry it in the choice text and put the clause
// reference on the next line, so a set na20 gives the NA.20 text, a newline, then " (NA.20)".
static const EC5_SCHALTER SCHALTER[] = {
    {" 3.1.3        ", &NAD_EC5_PARAMS::tab_na4, "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  ",
     " Modifikationsbeiwerte\n", "\n"},
    {" 8.3.2        ", &NAD_EC5_PARAMS::tab_na15, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ",
     " f" SUB "ax" RESET ", f" SUB "head" RESET " f" CP850_ue "r profilierte N" CP850_ae "gel\n", "\n"},
    {" 8.3.1.2      ", &NAD_EC5_PARAMS::na11, "NA.11 anwenden               ", "NA.11 nicht anwenden         ",
     " Einschlagtiefen > 4 d\n", "\n"},
    {" 8.5.3 (2)    ", &NAD_EC5_PARAMS::gewindestangen, "Gewindestangen nach NAD      ",
     "keine Gewindestangen         ", " Gewindestangen zulassen\n", "\n"},
    {" 6.3.3 (7)    ", &NAD_EC5_PARAMS::bdk_na, "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ",
     " Biegedrillknicknachweis\n", "\n"},
    {" 8.2.4 (1)    ", &NAD_EC5_PARAMS::vm_na, "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          ",
     " Verbindungsmittel\n", "\n"},
    {" 9.2.4.2      ", &NAD_EC5_PARAMS::na20, "Abminderung der Tragf.        bei hor. Sto" CP850_sz " und kurzen Tafeln",
     "Keine Abminderung der Tragf.", "\n", " (NA.20)  \n"},
    {" 9.2.4.2      ", &NAD_EC5_PARAMS::na21, "Erh" CP850_oe "hung der char. Tragf.     bei Schwellenpressung um 20%",
     "Keine Erh" CP850_oe "hung der char. Tragf.", "\n", " (NA.21)  \n"},
    {" 6.1          ", &NAD_EC5_PARAMS::na816,
     "Abm. der Zugfestigkeit        bei sym. ausgef" CP850_ue "hrten Zugverbindungen.",
     "keine Abm. der Zugfestigkeit      bei sym. ausgef" CP850_ue "hrten Zugverbindungen.", "\n", " (NA.8.1.6)  \n"},
    {" 8.6          ", &NAD_EC5_PARAMS::na7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erh" CP850_oe "hen",
     "keine Erh" CP850_oe "hung des Bohrlochdurchmessers bei Stahlteilen", "\n", " (NA.7)  \n"},
};

static void gamma_m_zeile(FILE *file, double wert, const char *material)
{
    // Indented so the value lines up with the Vollholz row of Tab. 2.3 printed just before.
    CFprintf(file, "              " GAMMA_M " = %.2lf                     %s\n", wert, material);
}

/* The chapter table; rissGeschrieben tells whether the crack-factor table
** stands in its own place already. */
static void kapitel(FILE *file, const NAD_EC5_PARAMS *p, int rissGeschrieben)
{
    // The nine factors printed under the solid-timber row, in this order; built on each call
    // because the values are read from p.
    const struct {
        double wert;
        const char *material;
    } GAMMA[] = {
        {p->gamma_m_bsh, "Brettschichtholz"},        {p->gamma_m_lvl, "LVL, Sperrholz, OSB"},
        {p->gamma_m_span, "Spanplatten"},            {p->gamma_m_hart, "Harte Faserplatten"},
        {p->gamma_m_mittelhart, "Mittelharte Faserplatten"}, {p->gamma_m_mdf, "MDF-Faserplatten"},
        {p->gamma_m_weich, "Weiche Faserplatten"},   {p->gamma_m_verb, "Verbindungen"},
        {p->gamma_m_nagelpl, "Nagelplatten"},
    };

    CFprintf(file, "#SHOWTABLE\n0 0 0\n");
    CFprintf(file, "1 0 -1 -1 2\n 12 42\n");
    CFprintf(file, " Kapitel      Wert                          Bedeutung\n");
    CFprintf(file, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
             p->tab_na1 ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
    CFprintf(file, "\n");
    CFprintf(file, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    CFprintf(file, " Tab. 2.3     " GAMMA_M " = %.2lf                     Vollholz\n", p->gamma_m_vollholz);
    for (const auto &g : GAMMA)
        gamma_m_zeile(file, g.wert, g.material);

    // Nation 0 ends the table after the partial factors. Any other nation first adds the steel and
    // gypsum rows and the switch lines.
    if (p->nation == 0) {
        CFprintf(file, "\n");
        CFprintf(file, "\n");
        CFprintf(file, "%s", TAB_ENDE);
        // Skipped when the crack-factor section has already printed the table, so it appears only
        // once.
        if (!rissGeschrieben) {
            riss_kopf(file);
            // Mode 1 prints the stored values. Any other mode prints the fixed 0.67 and 1.00 here,
            // not the German rule lines.
            if (p->kcr_mode == 1) {
                kcr_werte(file, " ", p);
            } else {
                CFprintf(file, " " KCR " = 0.67   f" CP850_ue "r Voll- und Brettschichtholz\n");
                CFprintf(file, " " KCR " = 1.00   sonst                         \n");
            }
            CFprintf(file, "%s", TAB_ENDE);
        }
    } else {
        gamma_m_zeile(file, p->gamma_m_stahl, "Stahl in Verbindungen");
        gamma_m_zeile(file, p->gamma_m_gips, "Gipskarton, etc.");
        CFprintf(file, "\n");
        for (const EC5_SCHALTER &s : SCHALTER) {
            // p->*s.feld reads the member that the row names, taken from the block being printed.
            CFprintf(file, "%s%s%s", s.kapitel, p->*s.feld ? s.ja : s.nein, s.schluss);
            CFprintf(file, "%s", s.danach);
        }
        CFprintf(file, "\n");
        CFprintf(file, "%s", TAB_ENDE);
        // Here the crack-factor rows are always the German rule lines, whatever kcr_mode holds.
        if (!rissGeschrieben) {
            riss_kopf(file);
            kcr_deutsch(file);
            CFprintf(file, "%s", TAB_ENDE);
        }
        CFprintf(file, "\n");
    }
    // Both branches end with one more blank line and a further end marker.
    CFprintf(file, "\n");
    CFprintf(file, "%s", TAB_ENDE);
}

void Write_NAD_EC5_Params_to_Oli(FILE *file)
{
    // Without a file or an active annex nothing is written, and the section flags keep their
    // previous values.
    if (file == NULL)
        return;
    const NAD_EC5_PARAMS *p = Inquire_ActivNadEC5Params();
    if (p == NULL)
        return;
    // Recomputes the section flags for the running program before any of them is tested.
    Set_Parts_EC5();
    // Two columns only for the bar-structure programs: the material table on the left, with the
    // modification, deformation and limit tables beside it.
    int bZweiSpalten = EC5_Part00_Stabwerksprogramm;
    int bRiss = 0;

    OLI_setFlags(file, 896);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(file, 6.0f);

    // The title block appears only when one of parts 0 to 7 is shown, so the torsion section alone
    // gets no title.
    if (EC5_Part00_Stabwerksprogramm || EC5_Part01_Materialsicherheit || EC5_Part02_Modifikationsbeiwerte
        || EC5_Part03_Verformungsbeiwerte || EC5_Part04_Verformungsgrenzwerte || EC5_Part05_Rissfaktor
        || EC5_Part06_Gebrauchstauglichkeit3 || EC5_Part07_Detailnachweise) {
        CFprintf(file, "#SHOWTABLE\n1 3 0\n");
        CFprintf(file, " Ausgew" CP850_ae "hlte Nachweisparameter des nationalen Anhangs\n");
        CFprintf(file, " %s\n", Inquire_ActivNadName());
        CFprintf(file, " \n");
        CFprintf(file, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        CFprintf(file, "%s", TAB_NULL);
        OLI_setYPositionCM(file, 1, -0.5f);
        // Slot 4 keeps the height just under the title, so the right column can start level with
        // the material table.
        if (bZweiSpalten)
            OLI_storeYPosition(file, 4);
        /* The material table stands in the left column; the next tables
        ** start beside it, at the stored position. */
        if (EC5_Part01_Materialsicherheit) {
            material(file, p);
            if (bZweiSpalten) {
                OLI_restoreYPosition(file, 4);
                OLI_setMarginsCM(file, 1, 11.0f, 0.0f);
            }
        }
    }
    if (EC5_Part02_Modifikationsbeiwerte)
        modifikation(file, p);
    if (EC5_Part03_Verformungsbeiwerte)
        verformung(file, p);
    if (EC5_Part04_Verformungsgrenzwerte) {
        grenzwerte(file, p);
        if (bZweiSpalten) {
            // Back to the full width: the margin returns to the left edge for the tables after the
            // two columns.
            OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(file, 1, -6.2f);
        }
    }
    if (EC5_Part05_Rissfaktor) {
        riss_kopf(file);
        if (p->kcr_mode == 1)
            kcr_werte(file, "", p);
        else
            kcr_deutsch(file);
        CFprintf(file, "%s", TAB_ENDE);
        // Tells kapitel that the crack-factor table is already written, so it is not printed
        // again.
        bRiss = 1;
    }
    if (EC5_Part08_TorsionShape) {
        CFprintf(file, "#SHOWTABLE\n0 2 0\n");
        CFprintf(file, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        // k shape = 1 + factor · h/b, with a cap. For example, stored values 0.15 and 2.00 print
        // "1 + 0.15 h/b, jedoch maximal 2.00".
        CFprintf(file, " k" SUB "shape" RESET " = 1 + %.2f h/b, jedoch maximal %.2f\n", p->kshape_faktor,
                 p->kshape_max);
        CFprintf(file, "%s", TAB_NULL);
    }
    if (EC5_Part06_Gebrauchstauglichkeit3)
        netto(file, p);
    // The lateral-buckling factor belongs to the bar-structure programs only, so it shares their
    // flag.
    if (EC5_Part00_Stabwerksprogramm) {
        CFprintf(file, "#SHOWTABLE\n0 2 0\n");
        CFprintf(file, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur f" CP850_ue
                       "r Brettschichtholz):\n");
        CFprintf(file, " Faktor gem" CP850_ae CP850_sz " NCI Zu 6.3.3(2) = %.2f\n", p->kipp_faktor);
        CFprintf(file, "%s", TAB_NULL);
    }
    // Printed last, so the chapter table can learn from bRiss whether the crack-factor table came
    // before it.
    if (EC5_Part07_Detailnachweise)
        kapitel(file, p, bRiss);
}
