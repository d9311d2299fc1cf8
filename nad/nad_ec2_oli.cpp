/* nad_ec2_oli.cpp -- the EN 1992 report of the active annex: a title block
** and one table per part of the standard, rows chosen by the EN 1992
** section flags.
**
** Choice rows print the value form for choice 1 and the expression form for
** any other choice; where an annex follows the German annex (nation), some
** expression forms give way to a reference to it.
*/
#include "nad_bericht.h"

#include "nad_aktiv.h"
#include "nad_ec2_teile.h"
#include "nad_norm.h"
#include "varivivoziz.h"
#include "zamconsole.h"

// Written after the report title, after each caption and after each parameter table. Every
// #SHOWTABLE opened in this file is followed by it before the next one opens.
static const char TAB_ENDE[] = "#END_OF_TEXT\n";

/* Column line and caption of every EN 1992 table. */
static void tabellen_kopf(FILE *file)
{
    // Opens the parameter table and writes its column line. The caller writes the rows and must
    // end the table with TAB_ENDE, as Write_NAD_EC2_1_Params_to_Oli, brand and bruecke do.
    CFprintf(file, "#SHOWTABLE\n0 0 0\n");
    CFprintf(file, "1 0 -1 -1 2\n 12 42\n");
    // The helpers below pad their clause and value texts with spaces so that each row falls under
    // these three headings.
    CFprintf(file, " Kapitel      Wert                          Bedeutung\n");
}

/* Head of the fire and bridge tables: designation id, then the caption. */
static void teil_kopf(FILE *file, int id)
{
    // Asks for 4 cm before the caption, where Write_NAD_EC2_Params_to_Oli asks for 6 cm before the
    // report title.
    OLI_reserveSpaceCM(file, 4.0f);
    CFprintf(file, "#SHOWTABLE\n0 0 1\n");
    // The caption is the designation text of the id passed in: brand passes 10 and bruecke passes
    // 21.
    CFprintf(file, " %s\n", Normenbezeichnung(id, 0, 0));
    CFprintf(file, "0 0 -1 -1\n");
    CFprintf(file, "%s", TAB_ENDE);
    OLI_setYPositionCM(file, 1, -0.5f);
    // Only the fire and bridge tables set margins. The EN 1992-1-1 table goes straight from its
    // caption to tabellen_kopf.
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    tabellen_kopf(file);
}

/* The two v min forms, shared by EN 1992-1-1 and EN 1992-2. */
static void vmin_zeile(FILE *file, int opt, double v)
{
    // Choice 1 prints v min as a constant with three decimals. Any other value of the choice
    // field, including one Check_NAD_EC2_Params would count as invalid, prints the coefficient
    // with four decimals in the expression form. Example: opt 2 with v 0.035 prints 0.0350 before
    // the expression.
    if (opt == 1)
        CFprintf(file, "              \xC7\xCE\\min\xCEr = %-5.3lf                  \n", v);
    else
        CFprintf(file, "              \xC7\xCE\\min\xCEr = %6.4lf/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr f\xCE\\ck\xCEr\xCE/1/2\xCEr  \n", v);
}

/* The two nu 1 forms, followed by the explanation. */
static void nu1_zeile(FILE *file, int opt, double v)
{
    // Same choice rule as vmin_zeile. Both forms leave the line open so that the shared
    // explanation follows on the same line.
    if (opt == 1)
        CFprintf(file, "              \xC7\xCE\\1\xCEr = %-5.3lf                    ", v);
    else
        CFprintf(file, "              \xC7\xCE\\1\xCEr = %-5.3lf(1 - f\xCE\\ck\xCEr/250)       ", v);
    CFprintf(file, "Beiwert zur Ermittlung der maximalen Querkrafttragf\x84higkeit\n");
}

/* The 9.5.2(2) row of columns; the lower bound line only when one is set. */
static void asmin_stuetze_zeile(FILE *file, int opt, double v, double vMin)
{
    // With choice 1, A s,min is a fixed value in cm2 with two decimals; otherwise it is the
    // coefficient of the N Ed / f yd expression with three decimals. The line stays open for the
    // lower bound or the explanation.
    if (opt == 1)
        CFprintf(file, " 9.5.2(2)     A\xCE\\s,min\xCEr = %-5.2lf        ", v);
    else
        CFprintf(file, " 9.5.2(2)     A\xCE\\s,min\xCEr = %5.3lf N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr", v);
    // The lower bound gets a line of its own only above 0.0001, so the 0 that means no bound
    // prints nothing. For example, asmin_stuetze_min 0.0 gives one line and 0.003 gives two.
    if (vMin > 0.0001)
        CFprintf(file, "\n                     \xF2 %-5.3lf A\xCE\\c\xCEr     ", vMin);
    // The explanation closes the row in either case, after the value or after the lower bound
    // line.
    CFprintf(file, "        Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n");
}

static void teilsicherheiten(FILE *file, const NAD_EC2_PARAMS *p)
{
    // One text per design situation, in the index order of gamc and gams. The block's own
    // bemsit_name texts are not used here.
    static const char *const SITUATION[4] = {
        "st\x84ndige und vor\x81" "bergehende Bemessungssituation",
        "Bemessungssituation f\x81r Erm\x81" "dung",
        "Bemessungssituation f\x81r Erdbeben",
        "au\xE1" "ergew\x94hnliche Bemessungssituation",
    };
    // Hochbau picks the building factors, otherwise the bridge factors are used. The
    // serviceability pair written after the loop is the same for both.
    const double *gc = Hochbau ? p->gamc : p->gamc_br;
    const double *gs = Hochbau ? p->gams : p->gams_br;

    CFprintf(file, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n");
    // The first design situation is always printed; the other three are printed only when
    // Teilsicherheitsbeiwerte_spec_Bemsit is set. With that flag at 0 the loop breaks at i 1 and
    // writes a single row.
    for (int i = 0; i < 4; i++) {
        if (i > 0 && !Teilsicherheitsbeiwerte_spec_Bemsit)
            break;
        CFprintf(file, "              \xC0\xCE\\c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        %s\n", gc[i], gs[i], SITUATION[i]);
    }
    CFprintf(file, " 2.4.2.4(2)   \xC0\xCE\\c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
             p->gamc_gzg, p->gams_gzg);
}

static void betondeckung(FILE *file, const NAD_EC2_PARAMS *p)
{
    CFprintf(file, " 4.4.1.2(5)   Exp.Kl.  C\xCE\\min,dur\xCEr  \xA3" "c\xCE\\dur,\xC0\xCEr    Mindestbetondeckung in Abh\x84ngigkeit von der\n");
    CFprintf(file, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C\xCE\\min,dur\xCEr [cm]\n", p->expo_name[0],
             p->minc[0], p->dcdury[0]);
    CFprintf(file,
             " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement "
             "\xA3" "c\xCE\\dur,\xC0\xCEr [cm]\n",
             p->expo_name[1], p->minc[1], p->dcdury[1]);
    for (int i = 2; i < 12; i++)
        CFprintf(file, "              %5s      %-5.2lf     %-5.2lf    \n", p->expo_name[i], p->minc[i], p->dcdury[i]);
    CFprintf(file, " 4.4.1.2(7)   \xA3" "c\xCE\\dur,st\xCEr  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem "
                   "Stahl [cm]\n",
             p->dcdur_st);
    CFprintf(file, " 4.4.1.2(8)   \xA3" "c\xCE\\dur,add\xCEr = %-5.2lf             Mindestbetondeckung: Beton mit zus\x84tzlichem "
                   "Schutz [cm]\n",
             p->dcdur_add);
    CFprintf(file, " 4.4.1.3(1)P  \xA3" "c\xCE\\dev\xCEr     = %-5.2lf             Vorhaltema\xE1 f\x81r die Betondeckung [cm]\n",
             p->dcdev);
}

// Writes the redistribution factors of 5.5(4).
static void umlagerung(FILE *file, const NAD_EC2_PARAMS *p)
{
    const double *k = p->umlag_k;
    // umlag_k[0] to umlag_k[5] are printed as k1 to k6. The seventh entry has no row in this
    // report.
    CFprintf(file, " 5.5(4)       k\xCE\\1\xCEr = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
             k[0]);
    // opt_k2 and opt_k4 choose the form of k2 and k4 only. k1, k3, k5 and k6 are always printed as
    // constants.
    if (p->opt_k2 == 1)
        CFprintf(file, "              k\xCE\\2\xCEr = %-5.2lf                    ", k[1]);
    else
        CFprintf(file, "              k\xCE\\2\xCEr = %-5.2lf(0.6+0.0014/\xBE\xCE\\cu2\xCEr)   ", k[1]);
    CFprintf(file, "            Umlagerungsverh\x84ltnisses\n");
    CFprintf(file, "              k\xCE\\3\xCEr = %-5.2lf                                \n", k[2]);
    if (p->opt_k4 == 1)
        CFprintf(file, "              k\xCE\\4\xCEr = %-5.2lf                    ", k[3]);
    else
        CFprintf(file, "              k\xCE\\4\xCEr = %-5.2lf(0.6+0.0014/\xBE\xCE\\cu2\xCEr)   ", k[3]);
    // Only ends the k4 line: the explanation text stands beside k1 and k2 alone.
    CFprintf(file, "            \n");
    CFprintf(file, "              k\xCE\\5\xCEr = %-5.2lf                                \n", k[4]);
    CFprintf(file, "              k\xCE\\6\xCEr = %-5.2lf                                \n", k[5]);
}

// Writes the shear, torsion, flange connection and joint rows. Each group tests its own flags, so
// any subset may appear.
static void querkraft(FILE *file, const NAD_EC2_PARAMS *p)
{
    // C Rd,c, v min and k1 are building values. Bridges print their own set in bruecke.
    if (Querkraftbemessung && Hochbau) {
        CFprintf(file, " 6.2.2(1)     C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\c\xCEr            Beiwerte zur Ermittlung des "
                       "Querkraftwiderstandes\n",
                 p->crdc);
        vmin_zeile(file, p->opt_vmin, p->vmin);
        CFprintf(file, "              k\xCE\\1\xCEr = %-5.2lf                    \n", p->k1_crdc);
    }
    if (Querkraftbemessung) {
        // A single choice field, opt_nu_vt, sets the form of both nu V and nu T, so the shear and
        // torsion rows always share a form.
        if (p->opt_nu_vt == 1)
            CFprintf(file, " 6.2.2(6)     \xC7\xCE\\V\xCEr = %-5.3lf                    ", p->nu_v);
        else
            CFprintf(file, " 6.2.2(6)     \xC7\xCE\\V\xCEr = %-5.3lf(1 - f\xCE\\ck\xCEr/250)       ", p->nu_v);
        CFprintf(file, "Festigkeitsabminderungsbeiwert f\x81r Querkraft\n");
    }
    // The torsion rows depend on Torsionsbemessung alone, not on Querkraftbemessung.
    if (Torsionsbemessung) {
        if (p->opt_nu_vt == 1)
            CFprintf(file, " 6.3.2(4)     \xC7\xCE\\T\xCEr = %-5.3lf                    ", p->nu_t);
        else
            CFprintf(file, " 6.3.2(4)     \xC7\xCE\\T\xCEr = %-5.3lf(1 - f\xCE\\ck\xCEr/250)       ", p->nu_t);
        CFprintf(file, "Festigkeitsabminderungsbeiwert f\x81r Torsion\n");
    }
    // The strut limits, alpha cw and nu 1 appear for buildings only; bruecke prints the _br
    // counterparts.
    if (Querkraftbemessung && Hochbau) {
        CFprintf(file, " 6.2.3(2)     min cot \xB0 = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                 p->cot_min);
        CFprintf(file, "              max cot \xB0 = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                 p->cot_max);
        CFprintf(file, " 6.2.3(3)     \xE0\xCE\\cw\xCEr = %-5.2lf                   Beiwert zur Ber\x81" "cksichtigung des "
                       "Spannungszustands im Druckgurt\n",
                 p->alpha_cw);
        nu1_zeile(file, p->opt_nu_1, p->nu_1);
    }
    // The flange connection rows need both the shear flag and the flange flag.
    if (Querkraftbemessung && Querkraftbemessung_Balkensteg_und_Gurt) {
        CFprintf(file, " 6.2.4(4)     cot \xB0\xCE\\fz\xCEr = %-5.2lf               Anschl\x81sse: Druckstrebenneigung f\x81r Zuggurte\n",
                 p->cot_fz);
        CFprintf(file, "              cot \xB0\xCE\\fd\xCEr = %-5.2lf               Anschl\x81sse: Druckstrebenneigung f\x81r "
                       "Druckgurte\n",
                 p->cot_fd);
        CFprintf(file, " 6.2.4(6)     k = %-5.2lf                     Anschl\x81sse: Beiwert f\x81r die aufnehmbare "
                       "Zugspannung ohne\n",
                 p->k_anschl);
        CFprintf(file, "                                                        Anschlussbewehrung\n");
    }
    if (Querkraftbemessung && Querkraftbemessung_Fuge) {
        // Surface 0 shares its line with the clause. The names come from oberfl_name, each
        // followed by an "e" in the text, and each row pairs fuge_c, fuge_mu and fuge_nu of the
        // same index.
        CFprintf(file, " 6.2.5(1)     c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf  Fugen: Rauhigkeitsbeiwerte f\x81r %se Fugen\n",
                 p->fuge_c[0], p->fuge_mu[0], p->fuge_nu[0], p->oberfl_name[0]);
        for (int i = 1; i < 4; i++)
            CFprintf(file, "              c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf         %se Fugen\n", p->fuge_c[i],
                     p->fuge_mu[i], p->fuge_nu[i], p->oberfl_name[i]);
    }
}

// Writes the minimum reinforcement rows of section 9. Three of them fall back to a reference to
// the German annex under the nation flag.
static void mindestbewehrung(FILE *file, const NAD_EC2_PARAMS *p)
{
    if (Mindestbewehrung_Balken) {
        // The value form for choice 1 comes before the nation flag. With any other choice, the
        // nation flag replaces the expression by the reference; without it, the expression and its
        // lower bound are printed on two lines.
        if (p->opt_asmin_balken == 1) {
            CFprintf(file, " 9.2.1.1(1)   A\xCE\\s,min\xCEr = %-5.2lf cm\xFD            ", p->asmin_balken);
        } else if (p->nation) {
            CFprintf(file, " 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               ");
        } else {
            /* The stored lower bound is printed: an annex may set its own. */
            CFprintf(file, " 9.2.1.1(1)   A\xCE\\s,min\xCEr = %5.2lf f\xCE\\ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d\n", p->asmin_balken);
            CFprintf(file, "                     \xF2 %.4lf b\xCE\\t\xCEr d          ", p->asmin_balken_min);
        }
        // Closes the row for all three forms.
        CFprintf(file, "Mindestbewehrung f\x81r Balken und Platten [cm\xFD]\n");
    }
    if (Mindeststuetzmomente) {
        CFprintf(file, " 9.2.1.2(1)   \xBB\xCE\\1\xCEr = %-5.2lf                    Mindestst\x81tzmomente an gelenkigen "
                       "Endauflagern:\n",
                 p->beta1);
        CFprintf(file, "                                            Anteil des gr\x94\xE1ten Feldmoments am St\x81tzmoment\n");
    }
    if (Mindestanteil_Feldbewehrung) {
        CFprintf(file, " 9.2.1.4(1)   \xBB\xCE\\2\xCEr = %-5.2lf                    Verankerung der unteren Bewehrung an "
                       "Endauflagern:\n",
                 p->beta2);
        CFprintf(file, "                                            Mindestanteil der gr\x94\xE1ten Feldbewehrung an der "
                       "unteren Bew.\n");
    }
    // Same three-way rule as the beam row: the value for choice 1, then the nation reference, then
    // the expression.
    if (Mindestbewehrung_Querkraft) {
        if (p->opt_rho_wmin == 1)
            CFprintf(file, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = %-5.3lf                ", p->rho_wmin);
        else if (p->nation)
            CFprintf(file, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE               ");
        else
            CFprintf(file, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = %5.3lf f\xCE\\ck\xCEr\xCE/1/2\xCEr / f\xCE\\yk\xCEr   ", p->rho_wmin);
        CFprintf(file, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    // Building columns only; bruecke writes the bridge column row through the same helper.
    if (Mindestbewehrung_Stuetze && Hochbau)
        asmin_stuetze_zeile(file, p->opt_asmin_stuetze, p->asmin_stuetze, p->asmin_stuetze_min);
    // Walls follow the same order: choice 1 first, then the nation flag, then the A c expression.
    if (Mindestbewehrung_Waende) {
        if (p->opt_asvmin_wand == 1)
            CFprintf(file, " 9.6.2(1)     A\xCE\\s,vmin\xCEr = %-5.2lf               ", p->asvmin_wand);
        else if (p->nation)
            CFprintf(file, " 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE              ");
        else
            CFprintf(file, " 9.6.2(1)     A\xCE\\s,vmin\xCEr = %5.3lf A\xCE\\c\xCEr            ", p->asvmin_wand);
        CFprintf(file, "Vertikale Mindestbewehrung f\x81r W\x84nde [cm\xFD]\n");
    }
}

// Writes the lightweight concrete rows of section 11 and the plain concrete rows of section 12.
static void leichtbeton_unbewehrt(FILE *file, const NAD_EC2_PARAMS *p)
{
    if (Betondruckzugfesigkeit_Leichtbeton) {
        CFprintf(file, " 11.3.5(1)    \xE0\xCE\\lcc\xCEr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert f\x81r die "
                       "Betondruckfestigkeit\n",
                 p->alpha_lcc);
        CFprintf(file, " 11.3.5(2)    \xE0\xCE\\lct\xCEr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert f\x81r die "
                       "Betonzugfestigkeit\n",
                 p->alpha_lct);
    }
    if (Querkraftbemessung_Leichtbeton) {
        CFprintf(file, " 11.6.1(1)    C\xCE\\lRd,c\xCEr = %4.2lf / \xC0\xCE\\c\xCEr            Leichtbeton: Beiwerte zur Ermittlung "
                       "des Querkraftwiderstandes\n",
                 p->clrdc);
        if (p->opt_vlmin == 1)
            CFprintf(file, "              \xC7\xCE\\l,min\xCEr = %-5.3lf                ", p->vlmin);
        else
            CFprintf(file, "              \xC7\xCE\\l,min\xCEr = %6.4lf k\xCE/3/2\xCEr f\xCE\\lck\xCEr\xCE/1/2\xCEr  ", p->vlmin);
        CFprintf(file, "             \n");
        CFprintf(file, "              k\xCE\\l1\xCEr = %4.2lf                                 \n", p->kl1);
        // nu l and nu lt share opt_nu_l, so the shear and torsion rows of lightweight concrete
        // always print the same form.
        if (p->opt_nu_l == 1)
            CFprintf(file, " 11.6.1(2)    \xC7\xCE\\l\xCEr = %-5.3lf \xC1\xCE\\1\xCEr                 ", p->nu_l);
        else
            CFprintf(file, " 11.6.1(2)    \xC7\xCE\\l\xCEr = %5.3lf \xC1\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250)  ", p->nu_l);
        CFprintf(file, "Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Querkraft\n");
    }
    if (Torsionsbemessung_Leichtbeton) {
        if (p->opt_nu_l == 1)
            CFprintf(file, "              \xC7\xCE\\l\xCEr = %-5.3lf \xC1\xCE\\1\xCEr                 ", p->nu_lt);
        else
            CFprintf(file, "              \xC7\xCE\\l\xCEr = %5.3lf \xC1\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250)  ", p->nu_lt);
        CFprintf(file, "Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Torsion\n");
    }
    // nu 1l comes after the torsion row although it depends on the shear flag, so that flag is
    // tested a second time here.
    if (Querkraftbemessung_Leichtbeton) {
        if (p->opt_nu_1l == 1)
            CFprintf(file, " 11.6.2(1)    \xC7\xCE\\1l\xCEr = %-5.3lf \xC1\xCE\\1\xCEr                ", p->nu_1l);
        else
            CFprintf(file, " 11.6.2(1)    \xC7\xCE\\1l\xCEr = %5.3lf \xC1\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250) ", p->nu_1l);
        CFprintf(file, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        CFprintf(file, "                                                         Querkrafttragf\x84higkeit\n");
    }
    if (Betondruckzugfestigkeit_unbewehrt) {
        CFprintf(file, " 12.3.1(1)    \xE0\xCE\\cc,pl\xCEr = %-5.2lf                unbew.Beton: Abminderungsbeiwert f\x81r die "
                       "Betondruckfestigkeit\n",
                 p->alpha_ccpl);
        CFprintf(file, "              \xE0\xCE\\ct,pl\xCEr = %-5.2lf                unbew.Beton: Abminderungsbeiwert f\x81r die "
                       "Betonzugfestigkeit\n",
                 p->alpha_ctpl);
    }
    if (Querkraftbemessung_unbewehrt) {
        /* An annex that follows the German one never prints k p. */
        if (p->nation)
            CFprintf(file, " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
                           "Bemessungsspannung\n");
        else
            CFprintf(file, " 12.6.3(2)    k\xCE\\p\xCEr = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
                           "Bemessungsspannung\n",
                     p->k_p);
        CFprintf(file, "                                                         bei der Querkraftbemessung\n");
    }
}

// Writes the EN 1992-1-1 part of the report as a caption table followed by one parameter table.
void Write_NAD_EC2_1_Params_to_Oli(FILE *file)
{
    if (file == NULL)
        return;
    // Without a stream or an active block nothing is written, not even the caption.
    const NAD_EC2_PARAMS *p = Inquire_ActivNadEC2Params();
    if (p == NULL)
        return;
    // Runs before the first section flag is tested.
    Set_Parts_EC2();

    CFprintf(file, "#SHOWTABLE\n0 0 1\n");
    // The caption is the designation text of id 4 followed by the name of the active annex.
    CFprintf(file, " %s", Normenbezeichnung(4, 0, 0));
    CFprintf(file, ", NA %s", Inquire_ActivNadName());
    CFprintf(file, "\n");
    CFprintf(file, "0 0 -1 -1\n");
    CFprintf(file, "%s", TAB_ENDE);
    OLI_setYPositionCM(file, 1, -0.5f);
    tabellen_kopf(file);

    if (Teilsicherheitsbeiwerte)
        teilsicherheiten(file, p);
    // The prestress scatter rows need both the safety factor flag and the bridge flag, and they go
    // into this table, not into the bridge table.
    if (Teilsicherheitsbeiwerte && Betonbruecke) {
        CFprintf(file, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        CFprintf(file, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Sofortiger oder ohne Verbund\n",
                 p->p_sup_sofort, p->p_inf_sofort);
        CFprintf(file, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Nachtr\x84glicher Verbund\n",
                 p->p_sup_nachtr, p->p_inf_nachtr);
    }
    // Building values only. bruecke prints alpha_cc_br and alpha_ct_br under the same flags
    // without the Hochbau test.
    if (Betondruckfestigkeit && Hochbau)
        CFprintf(file, " 3.1.6(1)P    \xE0\xCE\\cc\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die "
                       "Betondruckfestigkeit\n",
                 p->alpha_cc);
    if (Betonzugfestigkeit && Hochbau)
        CFprintf(file, " 3.1.6(2)P    \xE0\xCE\\ct\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die "
                       "Betonzugfestigkeit\n",
                 p->alpha_ct);
    if (Mindestbetondeckung)
        betondeckung(file, p);
    // theta0_nenner is printed as the denominator with no decimals; for example, 200.0 gives
    // 1/200.
    if (Imperfektion)
        CFprintf(file, " 5.2(6)       \xB0\xCE\\0\xCEr = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                 p->theta0_nenner);
    if (Umlagerung)
        umlagerung(file, p);
    if (Schlankheit_Einzeldruckglieder) {
        if (p->opt_lambda_lim == 1)
            CFprintf(file, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = %-5.2lf                  ", p->lambda_lim);
        else if (p->nation)
            CFprintf(file, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 ");
        else
            CFprintf(file, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = %-5.2lf / n\xCE/1/2\xCEr           ", p->lambda_lim);
        CFprintf(file, "Grenzwert der Schlankheit f\x81r Einzeldruckglieder\n");
    }
    if (Knicksicherheit_EModul) {
        CFprintf(file, " 5.8.6(3)     \xC0\xCE\\cE\xCEr = %-5.2lf                   Teilsicherheitsbeiwert f\x81r den E-Modul beim "
                       "Nachweis\n",
                 p->gamcE);
        CFprintf(file, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
    // querkraft, mindestbewehrung and leichtbeton_unbewehrt test their own flags, so they are
    // called unconditionally.
    querkraft(file, p);
    if (Nachweis_Ermuedung) {
        CFprintf(file, " 6.8.4(1)     \xC0\xCE\\F,fat\xCEr = %-5.2lf                Erm\x81" "dung: Sicherheitsbeiwert f\x81r die "
                       "Einwirkungen\n",
                 p->gamF_fat);
        // Gamma F,fat is printed for any structure, k1 only for buildings. Bridges get
        // k1_ermued_br in bruecke.
        if (Hochbau) {
            CFprintf(file, " 6.8.7(1)     k\xCE\\1\xCEr = %-5.2lf                    Erm\x81" "dung: Beiwert zur Ermittlung der "
                           "Bemessungsfestigkeit des\n",
                     p->k1_ermued);
            CFprintf(file, "                                                      Betons\n");
        }
    }
    if (Nachweis_Rissbreite) {
        CFprintf(file, " 7.3.4(3)     k\xCE\\3\xCEr = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen "
                       "Rissabstands bei\n",
                 p->k3_riss);
        CFprintf(file, "                                                   abgeschlossenem Rissbild\n");
        // k4 is printed with three decimals, k3 with two.
        CFprintf(file, "              k\xCE\\4\xCEr = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen "
                       "Rissabstands bei\n",
                 p->k4_riss);
        CFprintf(file, "                                                   abgeschlossenem Rissbild\n");
    }
    if (Nachweis_Verformungen) {
        // %-11.11s pads each system name to exactly 11 characters and cuts any longer one, so the
        // five values line up. Einfeld (7 characters) gets four spaces and Mittelfeld (10) gets
        // one.
        CFprintf(file, " 7.4.2(2)     K\xCE\\%-11.11s\xCEr = %-5.2lf          Verformungen ohne direkte Berechnung "
                       "(Biegeschlankheit):\n",
                 "Einfeld", p->verf_K[0]);
        CFprintf(file, "              K\xCE\\%-11.11s\xCEr = %-5.2lf          Beiwert zur Ber\x81" "cksichtigung des statischen "
                       "Systems\n",
                 "Endfeld", p->verf_K[1]);
        CFprintf(file, "              K\xCE\\%-11.11s\xCEr = %-5.2lf\n", "Mittelfeld", p->verf_K[2]);
        CFprintf(file, "              K\xCE\\%-11.11s\xCEr = %-5.2lf\n", "Flachdecke", p->verf_K[3]);
        CFprintf(file, "              K\xCE\\%-11.11s\xCEr = %-5.2lf\n", "Kragtr\x84ger", p->verf_K[4]);
    }
    if (Stababstaende) {
        CFprintf(file, " 8.2(2)       k\xCE\\1\xCEr = %-5.2lf                    Stababst\x84nde: Beiwert f\x81r den lichten "
                       "Abstand zwischen\n",
                 p->k1_stab);
        CFprintf(file, "                                                          parallelen Betonst\x84hlen oder "
                       "Stahllagen\n");
    }
    mindestbewehrung(file, p);
    leichtbeton_unbewehrt(file, p);
    // Ends the table opened by tabellen_kopf; every row written since then belongs to it.
    CFprintf(file, "%s", TAB_ENDE);
}

// Writes the fire table: steel class, form of the thermal conductivity, high-strength class and
// its two factors.
static void brand(FILE *file, const NAD_EC2_PARAMS *p)
{
    teil_kopf(file, 10);
    // stahl_klasse_brand 1 prints class X; any other value prints class N.
    CFprintf(file, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
             p->stahl_klasse_brand == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    CFprintf(file, "                                            beziehung bei erh\x94hten Temperaturen\n");
    // Choice 1 refers the reader to the design options for lambda c. Any other choice prints
    // lambda_c_fak in the interpolation between the upper and lower bounds.
    if (p->opt_lambda_c == 1) {
        CFprintf(file, " 3.3.3(1)     \xC5\xCE\\c\xCEr = \xC5\xCE\\co\xCEr oder \xC5\xCE\\cu\xCEr             ");
        CFprintf(file, "thermische Leitf\x84higkeit des Betons\n");
        CFprintf(file, "              s. Bemessungsoptionen         \xC5\xCE\\co\xCEr oberer Grenzwert, \xC5\xCE\\cu\xCEr unterer "
                       "Grenzwert n. 3.3.3(2)\n");
    } else {
        CFprintf(file, " 3.3.3(1)     \xC5\xCE\\c\xCEr = \xC5\xCE\\cu\xCEr + %5.3lf (\xC5\xCE\\co\xCEr-\xC5\xCE\\cu\xCEr)    ", p->lambda_c_fak);
        CFprintf(file, "thermische Leitf\x84higkeit des Betons\n");
        CFprintf(file, "                                            \xC5\xCE\\co\xCEr oberer Grenzwert, \xC5\xCE\\cu\xCEr unterer "
                       "Grenzwert n. 3.3.3(2)\n");
    }
    // hfb_klasse is printed as it stands, as one digit.
    CFprintf(file, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
             p->hfb_klasse);
    CFprintf(file, "                                                              Festigkeitsreduktion\n");
    // k_hfb and km_hfb have separate flags for columns and beams. Check_NAD_EC2_Params sets both
    // to 1.0 for an annex with the nation flag.
    if (Brandbemessung_Stuetze)
        CFprintf(file, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert f\x81r die "
                       "Querschnittsreduktion\n",
                 p->k_hfb);
    if (Brandbemessung_Balken) {
        CFprintf(file, " 6.4.2.2(2)   k\xCE\\m\xCEr = %-5.3lf                    hochfester Beton: Beiwert f\x81r die "
                       "Momententragf\x84higkeit\n",
                 p->km_hfb);
        CFprintf(file, "                                                              bei Brandbeanspruchung in der "
                       "Zugzone\n");
    }
    CFprintf(file, "%s", TAB_ENDE);
}

// Writes the bridge table from the _br fields and spann_k.
static void bruecke(FILE *file, const NAD_EC2_PARAMS *p)
{
    teil_kopf(file, 21);
    if (Betondruckfestigkeit)
        CFprintf(file, " 3.1.6(101)P  \xE0\xCE\\cc\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die "
                       "Betondruckfestigkeit\n",
                 p->alpha_cc_br);
    if (Betonzugfestigkeit)
        CFprintf(file, " 3.1.6(102)P  \xE0\xCE\\ct\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die "
                       "Betonzugfestigkeit\n",
                 p->alpha_ct_br);
    if (Querkraftbemessung) {
        CFprintf(file, " 6.2.2(101)   C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\c\xCEr            Beiwerte zur Ermittlung des "
                       "Querkraftwiderstandes\n",
                 p->crdc_br);
        vmin_zeile(file, p->opt_vmin_br, p->vmin_br);
        CFprintf(file, "              k\xCE\\1\xCEr = %-5.2lf                    \n", p->k1_crdc_br);
        CFprintf(file, " 6.2.3(2)     min cot \xB0 = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                 p->cot_min_br);
        CFprintf(file, "              max cot \xB0 = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                 p->cot_max_br);
        CFprintf(file, " 6.2.3(103)   \xE0\xCE\\cw\xCEr = %-5.2lf                   Beiwert zur Ber\x81" "cksichtigung des "
                       "Spannungszustands im Druckgurt\n",
                 p->alpha_cw_br);
        nu1_zeile(file, p->opt_nu_1_br, p->nu_1_br);
    }
    if (Nachweis_Ermuedung) {
        CFprintf(file, " 6.8.7(101)   k\xCE\\1\xCEr = %-5.2lf                    Erm\x81" "dung: Beiwert zur Ermittlung der "
                       "Bemessungsfestigkeit des\n",
                 p->k1_ermued_br);
        CFprintf(file, "                                                      Betons\n");
    }
    // The stress limits k1 to k5 depend on the compressive strength flag, the same flag as
    // alpha_cc_br.
    if (Betondruckfestigkeit) {
        const double *k = p->spann_k;
        CFprintf(file, " 7.2(102)     k\xCE\\1\xCEr = %-5.2lf                    Beiwert zur Ermittlung der zul. "
                       "Betondruckspannung\n",
                 k[0]);
        CFprintf(file, " 7.2(3)       k\xCE\\2\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
                       "Betondruckspannung f\x81r\n",
                 k[1]);
        CFprintf(file, "                                                        lineares Kriechen\n");
        CFprintf(file, " 7.2(3)       k\xCE\\3\xCEr = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n",
                 k[2]);
        CFprintf(file, " 7.2(3)       k\xCE\\4\xCEr = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung f\x81r\n",
                 k[3]);
        CFprintf(file, "                                                        indirekte Einwirkungen\n");
        CFprintf(file, " 7.2(3)       k\xCE\\5\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
                       "Spannstahlspannung\n",
                 k[4]);
    }
    // Bridge columns use the _br choice, value and lower bound, and the 0.0001 rule of
    // asmin_stuetze_zeile applies here too.
    if (Mindestbewehrung_Stuetze)
        asmin_stuetze_zeile(file, p->opt_asmin_stuetze_br, p->asmin_stuetze_br, p->asmin_stuetze_min_br);
    CFprintf(file, "%s", TAB_ENDE);
}

// Writes the whole EN 1992 report: a title block with the active annex name, the EN 1992-1-1
// tables, then the fire and bridge tables when their flags are set.
int Write_NAD_EC2_Params_to_Oli(FILE *file)
{
    if (file == NULL)
        return 0;
    OLI_setFlags(file, 896);
    // Asks for 6 cm ahead of the title block.
    OLI_reserveSpaceCM(file, 6.0f);
    CFprintf(file, "#SHOWTABLE\n1 1 0\n");
    CFprintf(file, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n");
    CFprintf(file, " %s\n", Inquire_ActivNadName());
    CFprintf(file, "0 0 -1 -1\n");
    CFprintf(file, "%s", TAB_ENDE);
    OLI_setYPositionCM(file, 1, -0.5f);

    // Runs before Brandbemessung and Betonbruecke are tested below.
    Set_Parts_EC2();
    Write_NAD_EC2_1_Params_to_Oli(file);
    // Fetched again for the fire and bridge tables. With a NULL block the title block is the whole
    // report, since the EN 1992-1-1 tables were skipped as well.
    const NAD_EC2_PARAMS *p = Inquire_ActivNadEC2Params();
    if (p == NULL)
        return 0;
    // The fire table always comes before the bridge table.
    if (Brandbemessung)
        brand(file, p);
    if (Betonbruecke)
        bruecke(file, p);
    // Returns 0 on every path, whether or not any table was written.
    return 0;
}
