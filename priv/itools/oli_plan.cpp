/* oli_plan.cpp -- the plan file: a drawing for the host's plan viewer.
**
** Header tables, then the entities that the graphic primitives write while
** the plan stream PFP is open, then the end mark. Plan coordinates are the
** rotated world coordinates; y is mirrored when the block's y axis is turned.
*/
#include "oli_grafik.h"
#include "oli_grafik_intern.h"

#include <stdarg.h>

#include "zamconsole.h"
#include "zeze.h"

/* ============================= Plan state ================================ */

FILE *PFP = NULL;
// Plan scale, set by _StartMasOliPlan: the coordinates header prints it as the ratio 1:100/PM (PM
// 0.02 gives 1:5000), and the origin and the page size are multiplied by it.
double PM = 1.0;
// The colour count bounds every table of the header: seven pens and three fillings per colour
// 0..NCOL, so the pen and filling setters clamp against it.
int NCOL = 5;
// Current entity attributes, written into each entity and put back to 0 when the entity section
// opens.
int PEN = 0;
int MUSTER = 0;
int LINETYPE = 0;
int FONT = 0;
// Next free point id (ip) and line id (il); each entity takes its ids from here and advances them,
// so ids stay unique within one plan.
int ip = 1;
int il = 1;

void OliPlan_Reset_State(void)
{
    PFP = NULL;          /* no plan file */
    PM = 1.0;
    NCOL = 5;            /* five colours besides colour 0 */
    PEN = MUSTER = LINETYPE = FONT = 0;
    ip = 1;              /* ids start at 1 */
    il = 1;
}

/* ============================= Header tables ============================= */

static const double OLI_PEN_BREITE[7] = {0.18, 0.20, 0.35, 0.50, 0.75, 1.00, 0.02};

static void OliSpfKopf(FILE *f, const char *titel, double breite, double hoehe)
{
    CFprintf(f, "zeze-Kestrix (1.0)A\n%s\n%lf %lf\n0\n\n", titel ? titel : "", breite, hoehe);
    CFprintf(f, "*TABLES\n");
}

// Pen number 7*c+k pairs colour c with width k; with NCOL 5 this writes pens 0..41, 42 in all,
// which is the count given to "-pens".
static void OliSpfPens(FILE *f)
{
    int c, k;
    for (c = 0; c <= NCOL; c++)
        for (k = 0; k < 7; k++)
            CFprintf(f, " %d  %lf %d\n", 7 * c + k, OLI_PEN_BREITE[k], c);
}

/* The twelve fonts: for each size a normal and a slanted one. The grey header
** right-aligns the numbers and heights and names the last font " 1.00". */
static void OliSpfFonts(FILE *f, int grau)
{
    static const char *const NAME[6] = {"0.18", "0.20", "0.35", "0.50", "0.70", "1.0"};
    static const double HOEHE[6] = {1.8, 2.0, 3.5, 5.0, 7.0, 10.0};
    static const int FETT[6] = {0, 0, 1, 0, 1, 1};
    int i, kursiv;
    CFprintf(f, "-fonts 12\n");
    // Font number 2*i+kursiv, so the slanted font of size i=2 is font 5; slanted fonts get a 15.0
    // slant, normal ones 0.0.
    for (i = 0; i < 6; i++)
        for (kursiv = 0; kursiv < 2; kursiv++) {
            int nr = 2 * i + kursiv;
            const char *art = kursiv ? "kursiv" : "normal";
            if (!grau)
                CFprintf(f, " %d " CP850_GUIL_AUF " %-4s  %s  " CP850_GUIL_ZU " 0 %d %lf 0.700000 3.000000 %lf 1\n",
                         nr, NAME[i], art, FETT[i], HOEHE[i], kursiv ? 15.0 : 0.0);
            else
                CFprintf(f, "%3d " CP850_GUIL_AUF " %-4s  %s  " CP850_GUIL_ZU " 0 %d %9lf 0.700000 3.000000 %lf 1\n",
                         nr, nr == 11 ? "1.00" : NAME[i], art, FETT[i], HOEHE[i],
                         kursiv ? 15.0 : 0.0);
        }
}

static void OliSpfKoordinatenFolien(FILE *f, double x0, double y0)
{
    static const char *const FOLIE[5] = {
        "Schnitt", "Bewehrung", "Verma" CP850_sz "ung", "Schraffur", "Texte"
    };
    int i;
    CFprintf(f, "-coordinates 1\n");
    // A scale of 100/PM is printed both in the name and as a number; the origin is moved to paper
    // units with PM.
    CFprintf(f, " 0 " CP850_GUIL_AUF "1:%.0lf" CP850_GUIL_ZU " %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n",
             100.0 / PM, 100.0 / PM, x0 * PM, y0 * PM);
    CFprintf(f, "-layers 5\n");
    for (i = 0; i < 5; i++)
        CFprintf(f, " %d " CP850_GUIL_AUF "Folie %d" CP850_GUIL_ZU " 1 1 " CP850_GUIL_AUF "%s" CP850_GUIL_ZU "\n",
                 i, i + 1, FOLIE[i]);
    CFprintf(f, "*EOT\n\n");
    // Every header ends here, so the ids of each new plan start again at 1.
    ip = 1;
    il = 1;
}

void Start_Spf_File(FILE *f, const char *titel, double x0, double y0, double breite, double hoehe)
{
    int i, c;
    OliSpfKopf(f, titel, breite, hoehe);

    CFprintf(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                " 5  255 255 0\n", NCOL);
    // Colours beyond the five fixed ones form a grey ramp of 20*(i-5): colour 7 is 40 40 40.
    for (i = 6; i <= NCOL; i++)
        CFprintf(f, "%d  %d %d %d\n", i, 20 * (i - 5), 20 * (i - 5), 20 * (i - 5));

    CFprintf(f, "-pens %d\n", 7 * NCOL + 7);
    OliSpfPens(f);

    CFprintf(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");

    OliSpfFonts(f, 0);

    // Three fillings per colour c: 3c and 3c+1 are hatches drawn with that colour's thinnest pen
    // 7c+6, 3c+2 uses pen 7c; the count 3*NCOL+3 matches the clamp of SetzeMusterPlan.
    CFprintf(f, "-fillings %d\n", 3 * NCOL + 3);
    for (c = 0; c <= NCOL; c++) {
        int h = 3 * c, g = 7 * c + 6;
        CFprintf(f, " %d -45.000000 1   0 1.000000 %d 0\n", h, g);
        CFprintf(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", h + 1, g, g);
        CFprintf(f, " %d 0.000000 1   0 0.010000 %d 0\n", h + 2, g - 6);
    }

    OliSpfKoordinatenFolien(f, x0, y0);
}

void Start_Spf_File_Grey(FILE *f, const char *titel, double x0, double y0, double breite, double hoehe)
{
    int j;
    // The grey header has exactly five colours, so NCOL is forced to match it before the counts
    // below are written.
    NCOL = 5;
    OliSpfKopf(f, titel, breite, hoehe);

    CFprintf(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                " 5  230 230 230\n");

    CFprintf(f, "-pens %d\n", 7 * NCOL + 8);
    OliSpfPens(f);
    // One pen beyond the colour pens, number 7*NCOL+7, which is why the count above is 7*NCOL+8.
    CFprintf(f, " %d  0.0001 %d\n\n", 7 * NCOL + 7, 5);

    CFprintf(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                "4 1 0 0.1 20.0\n");

    OliSpfFonts(f, 1);

    CFprintf(f, "-fillings %d\n", NCOL + 3);
    for (j = 0; j <= NCOL; j++)
        CFprintf(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    CFprintf(f, " %d 0.000000 1   0 1.000000 1 0\n", NCOL + 1);
    CFprintf(f, " %d 0.000000 1   0 10000.000000 1 4\n", NCOL + 2);

    OliSpfKoordinatenFolien(f, x0, y0);
}

/* ========================== Opening and closing ========================== */

void _StartMasOliPlan(FILE *f, double x1, double y1, double x2, double y2,
                      double scale, double alpha, const char *titel, OLI_SPF_KOPF kopf)
{
    double ax[4] = {x1, x2, x1, x2};
    double ay[4] = {y1, y1, y2, y2};
    double xmin, ymin, xmax, ymax;

    // PFP and PM are set even for a null stream: PFP then stays null and every plan primitive
    // returns at once.
    PFP = f;
    PM = scale;
    if (!f)
        return;

    // The bounds of the four corners after rotation by alpha give the origin and the page size.
    OliGedrehteBox(ax, ay, 4, alpha, &xmin, &ymin, &xmax, &ymax);
    /* 0 - v rather than -v: an origin at 0 must not be written as -0. */
    if (kopf)
        kopf(f, titel, 0.0 - xmin, 0.0 - ymin, PM * (xmax - xmin), PM * (ymax - ymin));

    CFprintf(f, "*ENTITIES\n");
    CFprintf(f, "-setcoorsys 0\n");
    CFprintf(f, "-setlayer %d\n", 0);
    LINETYPE = 0;
    FONT = 0;
    PEN = 0;
    MUSTER = 0;
}

void StartMasOliPlan(FILE *f, double x1, double y1, double x2, double y2,
                     double scale, double alpha, const char *format, ...)
{
    char titel[256];
    va_list ap;
    va_start(ap, format);
    // The title is cut to 255 characters; a null format gives an empty title.
    vsnprintf(titel, sizeof titel, format ? format : "", ap);
    va_end(ap);
    _StartMasOliPlan(f, x1, y1, x2, y2, scale, alpha, titel, Start_Spf_File);
}

void StartMasOliPlanGrey(FILE *f, double x1, double y1, double x2, double y2,
                         double scale, double alpha, const char *format, ...)
{
    char titel[256];
    va_list ap;
    va_start(ap, format);
    vsnprintf(titel, sizeof titel, format ? format : "", ap);
    va_end(ap);
    _StartMasOliPlan(f, x1, y1, x2, y2, scale, alpha, titel, Start_Spf_File_Grey);
}

void EndMasOliPlan(void)
{
    if (!PFP)
        return;
    // The stream given at the start is closed here; PFP becomes null, so a second call writes
    // nothing.
    CFprintf(PFP, "*EOI\n\n");
    fclose(PFP);
    PFP = NULL;
}

/* ============================== Attributes =============================== */

void SetzePenPlan(int pen)
{
    int maxpen = 7 * NCOL + 6;
    // Clamped to the pens of the header: with NCOL 5, pen 50 becomes 41 and -3 becomes 0.
    PEN = pen < 0 ? 0 : pen > maxpen ? maxpen : pen;
}

void SetzeMusterPlan(int muster)
{
    int maxmuster = 3 * NCOL + 2;
    // Negative values become -1 rather than 0; values above the last filling become that filling.
    MUSTER = muster < 0 ? -1 : muster > maxmuster ? maxmuster : muster;
}

void SetzeLinetypePlan(int typ)
{
    LINETYPE = typ < 0 ? 0 : typ > 3 ? 3 : typ;
}

void SetzeFontPlan(int font)
{
    FONT = font < 0 ? 0 : font > 11 ? 11 : font;
}

void SetzeFoliePlan(int folie)
{
    // Nothing is kept: the layer goes straight into the open plan, clamped to the five layers
    // 0..4.
    if (PFP)
        CFprintf(PFP, "-setlayer %d\n", folie < 0 ? 0 : folie > 4 ? 4 : folie);
}

/* =============================== Entities ================================ */

void OliPlanLinie(double x1, double y1, double x2, double y2)
{
    if (!PFP)
        return;
    // The start point is written inline with id ip and the end point is referenced as #ip+1 and
    // written next, so each line uses one line id and two point ids.
    CFprintf(PFP, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n",
             il, ip, x1, OliPlanY(y1), ip + 1, PEN, LINETYPE);
    CFprintf(PFP, "-point @%d %lf %lf\n", ip + 1, x2, OliPlanY(y2));
    il += 1;
    ip += 2;
}

void OliPlanKreisKanten(double xc, double yc, double r)
{
    if (!PFP)
        return;
    // The circle is written as two entities, each starting at one of the top (id ip) and bottom
    // (id ip+1) points and referring to the other.
    CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", il, ip, xc, yc + r, ip + 1, PEN, r);
    CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", il + 1, ip + 1, xc, yc - r, ip, PEN, r);
    il += 2;
    ip += 2;
}
