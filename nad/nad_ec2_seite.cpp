/* nad_ec2_seite.cpp -- the EN 1992 editor page: chapters 2 to 9 of
** EN 1992-1-1, the fire part EN 1992-1-2 and the bridge part EN 1992-2.
**
** y of a text is its baseline in area pixels. Each section function takes
** the y its rows start at and returns where the next section starts; the
** elements are added in the order the rows stand on the page.
*/
#include "nad_ec2_teile.h"
#include "nad_seite.h"
#include "nad_seiten.h"
#include "rivivizave.h"
#include "scview.h"
#include "zeze.h"

/* The annex pages write alpha as this byte (not ZEZE_alpha). */
#define EC2_alpha "\xE0"

/* ==== File-level state =================================================== */

static NAD_SEITE seite = NAD_SEITE_START;

/* Fold flags, kept for the process: 1 open. */
static int grundnorm = 1;
// The fire part starts folded and the other two parts start open. Teilkopf receives these flags by
// address so that each header's fold button can toggle them. NAD_EC2_Seite_Reset_State puts back
// exactly these start values.
static int brand = 0;
static int bruecke = 1;

/* The area the current fill works on. */
static int AREA = -1;

// Subscripts for the five K rows of 7.4.2. Ec2Verformungen indexes this table in step with
// p->verf_K[0..4], so its loop count of 5 must match this table's size.
static const char *const verf_K_txt[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragtr" CP850_ae "ger"};

// Puts the page state and all three fold flags back to their start values and forgets the area.
// The next fill then lays the page out as if it had never been folded.
void NAD_EC2_Seite_Reset_State(void)
{
    NadSeite_Reset(&seite);
    grundnorm = 1;
    brand = 0;
    bruecke = 1;
    AREA = -1;
}

/* ==== Row drawing ======================================================== */

/* A row of height hoehe at y: the two light bands from y - 5 (none for
** height 0) and the texts that are not empty, in their columns. Returns
** the y below the row. */
static int Print_Zeile(int area, int y, int hoehe, const char *kapitel, const char *parameter,
                       const char *erlaeuterung, int font)
{
    // Every row goes through the shared page helper with the EC2 column layout. Column positions
    // therefore come from NAD_ZEILE_EC2, while this file only chooses y, height and texts.
    return NadSeite_Zeile(&seite, &NAD_ZEILE_EC2, area, y, hoehe, kapitel, parameter, erlaeuterung, font);
}

static void Text(int x, int y, const char *text, int font)
{
    // Draws into the area of the current fill. Before Fill_NAD_EC2_Parameters_Area has set AREA,
    // this would target area -1.
    Add_Text_to_Scrollable_View_Area(AREA, x, y, text, font, BLACK_CI, 0);
}

/* A row with chapter or paragraph text and a main symbol letter. */
static int Zeile(int y, int hoehe, const char *kapitel, const char *symbol = "")
{
    // The symbol goes into the parameter column and the explanation column stays empty, so
    // explanations are added separately through Erl at the same y.
    return Print_Zeile(AREA, y, hoehe, kapitel, symbol, "", seite.normal);
}

/* Explanation lines of a row at y: one at y, two at y - 5 and y + 6, three
** at y - 5, y + 6 and y + 16. */
static void Erl(int y, const char *z1, const char *z2 = nullptr, const char *z3 = nullptr)
{
    NadSeite_Erklaerung(&seite, AREA, y, z1, z2, z3);
}

/* A subscript: small font, 2 px below the baseline. */
static void Index(int x, int y, const char *text)
{
    Text(x, y + 2, text, seite.small);
}

static void Feld(int x, int y, double *wert, const char *format, int *aktiv = &seite.activ)
{
    // The field holds a pointer to the parameter, so what it shows and edits is p's own double.
    // Its activity defaults to the page's activ flag; a caller can pass another int, such as
    // seite.null, to govern it instead.
    Add_Float_to_Scrollable_View_Area(AREA, x, y, wert, format, 0, BLACK_CI, aktiv);
}

/* A paragraph row with a symbol (main letter at x 67, subscript under it
** stepped right by three blanks), one field at x 136 and its explanation. */
static int WertZeile(int y, int hoehe, const char *absatz, const char *symbol, const char *index, double *wert,
                     const char *format, const char *z1 = nullptr, const char *z2 = nullptr, const char *z3 = nullptr)
{
    // The caller advances by this row's height. The subscript, explanation and field below are
    // only placed at the same baseline y and do not change it.
    int weiter = Zeile(y, hoehe, absatz, symbol);
    // The subscript is optional: 6.2.4 (6) passes null and gets just the letter. The index string
    // carries its own leading blanks to step it right of x 67; for example, "   1" puts the 1
    // under and past the k.
    if (index)
        Index(67, y, index);
    // Rows without z1 carry no explanation. Examples are k 5 and k 6 in 5.5, which sit under the
    // explanation started by the rows above them.
    if (z1)
        Erl(y, z1, z2, z3);
    // The field is always at x 136 and follows the page's activity.
    Feld(136, y, wert, format);
    return weiter;
}

/* A clause row: clause number and a one- or two-line title. */
static int KlauselZeile(int y, int hoehe, const char *klausel, const char *z1, const char *z2 = nullptr,
                        const char *z3 = nullptr)
{
    // The clause title goes into the explanation column through Erl. One line therefore sits at y,
    // while two lines sit at y - 5 and y + 6.
    int weiter = Zeile(y, hoehe, klausel);
    Erl(y, z1, z2, z3);
    return weiter;
}

static void Bild(const char *datei, int y1, int y2)
{
    // Each picture spans x 206 to 382; only its vertical extent y1..y2 varies, chosen by the
    // caller to sit beside the rows it illustrates.
    Add_Picture_to_Scrollable_View_Area(AREA, datei, 206, y1, 382, y2, WHITE_CI);
}

/* ==== Choice rows ======================================================== */

/* Texts after a field: a main text and its subscript (either may be null). */
typedef struct {
    // The main text is drawn at x in the normal font and the subscript at ix through Index.
    // Einheit skips whichever pointer is null.
    const char *text;
    int x;
    const char *index;
    int ix;
} EC2_EINHEIT;

/* One annex parameter that is a constant (choice 1) or the factor x of the
** standard's function (any other choice). */
typedef struct {
    const char *symbol;      /* "   A     ": stepped right of the button */
    const char *index;       /* subscript, null none */
    int ix;                  /* its x */
    // Bound to both buttons of WahlZeile, which store 1 or 2. Only the value 1 selects the
    // constant; any other value shows the function branch.
    int *wahl;               /* the choice int */
    // A single double serves both modes. Switching the choice makes the same stored number read as
    // constant or as factor; it does not keep two values.
    double *wert;            /* the constant or the factor */
    int *knoepfe;            /* activity of the buttons: &seite.activ or &seite.null */
    const char *kformat;     /* constant: format (null: kohne instead) */
    int kx;                  /* constant: x of the field */
    EC2_EINHEIT keinheit;    /* constant: text after the field */
    const char *kohne;       /* constant without field: text at x 87 */
    const char *kx_text;     /* constant, line 2: "   x    " or "   x" */
    int fwort_lang;          /* function: "= Funktion von x" at 87, else
                             ** "= Funkt. von x" at 99 */
    const char *fformat;     /* function: format of the factor */
    int fx;                  /* function: x of the field */
    EC2_EINHEIT feinheit;    /* function: text after the field */
    int deutsch;             /* 0 none; 1 the German annex's own function
                             ** (constant mode drops the x), 2 keeps it */
} EC2_WAHL;

// Nothing after the field. Wahl uses it as the default for both modes.
static const EC2_EINHEIT OHNE = {nullptr, 0, nullptr, 0};
// Follows the v_min factor field at x 121 so that the line reads "x /gamma c": the slash and gamma
// at 178, the c at 193.
static const EC2_EINHEIT DURCH_GAMMA_C = {"/" ZEZE_gamma, 178, "c", 193};
// Follows the lightweight-concrete constant field at 121 with eta at 171 and its subscript 1 at
// 183.
static const EC2_EINHEIT ETA_1 = {" " ZEZE_eta, 171, "1", 183};

static EC2_WAHL Wahl(const char *symbol, const char *index, int ix, int *wahl, double *wert, const char *kformat,
                     int fwort_lang, const char *fformat)
{
    EC2_WAHL w;
    w.symbol = symbol;
    w.index = index;
    w.ix = ix;
    w.wahl = wahl;
    w.wert = wert;
    w.knoepfe = &seite.activ;
    w.kformat = kformat;
    w.kx = 136;
    w.keinheit = OHNE;
    w.kohne = nullptr;
    w.kx_text = "   x    ";
    w.fwort_lang = fwort_lang;
    w.fformat = fformat;
    w.fx = 136;
    w.feinheit = OHNE;
    w.deutsch = 0;
    return w;
}

// Draws the text that follows a field; either part may be absent.
static void Einheit(const EC2_EINHEIT &e, int y)
{
    if (e.text)
        Text(e.x, y, e.text, seite.normal);
    if (e.index)
        Index(e.ix, y, e.index);
}

// The symbol starts at x 55, the x of the buttons. Its leading blanks push the letter past the
// button; the subscript goes at w.ix.
static void WahlSymbol(const EC2_WAHL &w, int y)
{
    Text(55, y, w.symbol, seite.normal);
    if (w.index)
        Index(w.ix, y, w.index);
}

/* The two lines of a choice row at y and y + 18. */
static void WahlZeile(const EC2_WAHL &w, int y, int nation)
{
    // The German special case only applies when a national annex is set. For example, w.deutsch 1
    // with nation 0 gives 0, and the row then behaves like a plain choice.
    const int deutsch = w.deutsch && nation;
    // Two radio buttons, with values 1 and 2, share w.wahl on the two lines of the row. Whether
    // they can be clicked comes from w.knoepfe, so torsion rows can show a choice that belongs to
    // another clause.
    Add_ABUT_to_Scrollable_View_Area(AREA, 55, y, "    ", seite.normal, BLACK_CI, 1, w.wahl, w.knoepfe);
    Add_ABUT_to_Scrollable_View_Area(AREA, 55, y + 18, "    ", seite.normal, BLACK_CI, 2, w.wahl, w.knoepfe);
    WahlSymbol(w, y);
    if (*w.wahl == 1) {
        // A null kformat, used by the fire part's lambda c, means the constant has no field: the
        // kohne text stands at x 87 instead.
        if (w.kformat) {
            Feld(w.kx, y, w.wert, w.kformat);
            Einheit(w.keinheit, y);
        } else {
            Text(87, y, w.kohne, seite.normal);
        }
        if (!deutsch || w.deutsch == 2)
            Text(55, y + 18, w.kx_text, seite.normal);
        Text(82, y + 18, "(Funktion wird ignoriert)", seite.small);
    } else if (deutsch) {
        Text(105, y, "(Fkt. wird ignoriert)", seite.small);
        WahlSymbol(w, y + 18);
        Text(105, y + 18, "s. NA-DE", seite.normal);
    } else {
        if (w.fwort_lang)
            Text(87, y, "= Funktion von x", seite.normal);
        else
            Text(99, y, "= Funkt. von x", seite.normal);
        Text(55, y + 18, "   mit x =", seite.normal);
        Feld(w.fx, y + 18, w.wert, w.fformat);
        Einheit(w.feinheit, y + 18);
    }
}

/* The choice rows whose function is the same for several clauses. */
static EC2_WAHL WahlVmin(int *wahl, double *wert)
{
    // The constant shows 3 decimals and the factor 4. The factor field moves to x 121 to leave
    // room for "/gamma c".
    EC2_WAHL w = Wahl("   " ZEZE_nue "     ", "min", 75, wahl, wert, "%5.3f", 0, "%6.4f");
    w.fx = 121;
    w.feinheit = DURCH_GAMMA_C;
    return w;
}

static EC2_WAHL WahlAsminStuetze(int *wahl, double *wert)
{
    // Shared by 9.5.2 of EN 1992-1-1 and of EN 1992-2, which differ only in the ints and doubles
    // passed.
    return Wahl("   A     ", "s,min", 75, wahl, wert, "%5.2f", 0, "%5.3f");
}

/* Leichtbeton: the constant is shown as x eta1. */
static EC2_WAHL WahlEta(const char *index, int *wahl, double *wert)
{
    // The constant field moves to x 121 so that the eta and its subscript from ETA_1 fit behind
    // it. Long function wording is used.
    EC2_WAHL w = Wahl("   " ZEZE_nue "     ", index, 75, wahl, wert, "%5.3f", 1, "%5.3f");
    w.kx = 121;
    w.keinheit = ETA_1;
    return w;
}

/* ==== Common rows ======================================================== */

/* Header of a part at yb with its fold button; when open also the spacer,
** the column captions and their line. Returns the y of the first section
** (yb when folded). */
static int Teilkopf(int yb, const char *titel, int *offen)
{
    // The header and its fold button are always drawn. When the part is folded, nothing else is
    // added and the caller gets yb back.
    NadSeite_Kopf(&seite, AREA, yb, titel, offen);
    if (*offen == 0)
        return yb;
    // When the part is open, this draws the column captions in the EC2 layout below the header and
    // returns the y where the first section's rows start.
    return NadSeite_Spalten(&seite, &NAD_ZEILE_EC2, AREA, yb, yb + 19, 11);
}

/* Column captions of a value pair at x 76 and x 136 and their grey line. */
static void PaarKoepfe(int y, const char *s1, const char *i1, const char *s2, const char *i2)
{
    Text(97, y, s1, seite.normal);
    Index(105, y, i1);
    Text(156, y, s2, seite.normal);
    Index(164, y, i2);
    Add_Line_to_Scrollable_View_Area(AREA, 67, y + 7, 186, y + 7, seite.grey_ci);
}

/* A row of a value pair (fields at x 76 and 136) with its one-line
** explanation in the row's small font. */
static int PaarZeile(int y, double *links, double *rechts, const char *erlaeuterung)
{
    // A fixed height of 18. The explanation is written as the row's small-font text, and the two
    // fields line up under PaarKoepfe's captions.
    int weiter = Print_Zeile(AREA, y, 18, "", "", erlaeuterung, seite.small);
    Feld(76, y, links, "%5.2f");
    Feld(136, y, rechts, "%5.2f");
    return weiter;
}

/* The design-situation rows of 2.4.2.4 from y; returns y' of the row that
** follows them after an empty row of 7. */
static int Situationen(int y, double *gamc, double *gams)
{
    static const char *const SITUATION[4] = {
        "st" CP850_ae "ndig und vor" CP850_ue "bergehend",
        "Erm" CP850_ue "dung",
        "Erdbeben",
        "au" CP850_sz "ergew" CP850_oe "hnlich",
    };
    // Only the first situation (persistent and transient) is shown unless
    // Teilsicherheitsbeiwerte_spec_Bemsit is set; then all four are shown. gamc and gams must have
    // at least that many entries. For example, with the flag set, four rows of 18 advance y by 72
    // before the closing 7.
    int n = Teilsicherheitsbeiwerte_spec_Bemsit ? 4 : 1;
    for (int i = 0; i < n; i++)
        y = PaarZeile(y, &gamc[i], &gams[i], SITUATION[i]);
    return Zeile(y, 7, "");
}

/* The clause row 2.4.2.4 and its paragraph (1) with the captions. */
static int TeilsicherheitKopf(int y, const char *z2)
{
    y = KlauselZeile(y, 23, "2.4.2.4", "Teilsicherheitsbeiwerte f" CP850_ue "r", z2);
    // The return value is ignored because the function returns y + 24 itself. Row (1) carries the
    // captions and explanation, and the situation rows start below it.
    Zeile(y, 24, "(1)");
    PaarKoepfe(y, ZEZE_gamma, "c", ZEZE_gamma, "s");
    Erl(y, "im Grenzzustand der Tragf" CP850_ae "higkeit", "Bemessungssituation:");
    return y + 24;
}

/* 3.1.6 of EN 1992-1-1 and EN 1992-2: the rows of the strength flags. */
static int Festigkeiten(int y, const char *absatz_cc, double *cc, const char *absatz_ct, double *ct)
{
    // Each paragraph row appears only under its own global flag, with heights 34 and 50. If
    // neither flag is set, only the clause row remains, which is why EN 1992-1-1 tests them before
    // calling.
    y = KlauselZeile(y, 23, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
    if (Betondruckfestigkeit)
        y = WertZeile(y, 34, absatz_cc, EC2_alpha, "   cc", cc, "%5.2f", "Abminderungsbeiwert f" CP850_ue "r die",
                      "Betondruckfestigkeit");
    if (Betonzugfestigkeit)
        y = WertZeile(y, 50, absatz_ct, EC2_alpha, "   ct", ct, "%5.2f", "Abminderungsbeiwert f" CP850_ue "r die",
                      "Betonzugfestigkeit");
    return y;
}

/* C Rd,c with its field at x 121 followed by "/gamma c". */
static void CrdcZeile(int y, const char *absatz, const char *index, double *wert, const char *z1, const char *z2)
{
    // Nothing is returned; callers step past the 23-px row themselves. The subscript string's
    // blanks move it past the C, and "/gamma c" follows the field at x 171 and 186.
    Zeile(y, 23, absatz, "C");
    Index(67, y, index);
    Erl(y, z1, z2);
    Feld(121, y, wert, "%5.2f");
    Text(171, y, "/" ZEZE_gamma, seite.normal);
    Index(186, y, "c");
}

/* The limits of cot theta: "(2)" at y, the two rows below; returns y + 71. */
static int CotGrenzen(int y, double *cmin, double *cmax)
{
    // The three rows are 20, 21 and 30 high, giving the 71 the function returns. The heading
    // explanation is a single line raised 5 px to y - 5.
    Zeile(y, 20, "(2)");
    Erl(y - 5, "Grenzen f" CP850_ue "r die Druckstrebenneigung");
    Zeile(y + 20, 21, "");
    Text(63, y + 20, "min  cot " ZEZE_Theta, seite.normal);
    Erl(y + 20, "untere Grenze");
    Feld(142, y + 20, cmin, "%5.2f");
    Zeile(y + 41, 30, "");
    Text(63, y + 41, "max cot " ZEZE_Theta, seite.normal);
    Erl(y + 41, "obere Grenze");
    Feld(142, y + 41, cmax, "%5.2f");
    return y + 71;
}

/* The rows of 6.2.3 from paragraph (3) on at y: alpha cw, the title of the
** nu1 choice and its choice row. */
static void MaxQuerkraft(int y, const char *absatz, double *alpha_cw, const EC2_WAHL &nu1, int nation)
{
    // The caller must reserve 121 px. The nu1 choice row starts at y + 71 and is 50 high. Both
    // 6.2.3 (y + 94 up to y + 215) and the bridge part (y + 205 up to y + 326) rely on this.
    Zeile(y, 25, absatz);
    Erl(y, "Beiwerte zur Ermittlung der maximalen", "Querkrafttragf" CP850_ae "higkeit");
    WertZeile(y + 25, 25, "", EC2_alpha, "   cw", alpha_cw, "%5.2f", "Beiwert zur Ber" CP850_ue "cksichtigung des",
              "Spannungszustands im Druckgurt");
    Zeile(y + 45, 21, "");
    // Height-0 rows add the two-line title of the nu1 choice as explanation text without drawing
    // bands of their own.
    Print_Zeile(AREA, y + 45, 0, "", "", "Festigkeitsabminderungsbeiwert f" CP850_ue "r", seite.small);
    Print_Zeile(AREA, y + 56, 0, "", "", "unter Querkraft gerissenem Beton", seite.small);
    Zeile(y + 71, 50, "");
    WahlZeile(nu1, y + 71, nation);
}

/* 9.5.2: the columns' choice row and the lower bound in A c. */
static int Stuetzen(int y, const EC2_WAHL &w, double *minimum, int nation)
{
    // The clause row starts 5 px below the given y. With 23 for the clause row and 60 for
    // paragraph (2), the section takes 88 px.
    KlauselZeile(y + 5, 23, "9.5.2", "Mindestbewehrung f" CP850_ue "r St" CP850_ue "tzen [cm" CP850_HOCH2 "]");
    Zeile(y + 28, 60, "(2)");
    WahlZeile(w, y + 28, nation);
    // The lower-bound line lies inside the 60-px row of paragraph (2), 38 px below the choice
    // row's first line, followed by "A c" after its field.
    Text(55, y + 66, "   min A", seite.normal);
    Index(99, y + 66, "s,min");
    Feld(136, y + 66, minimum, "%5.3f");
    Text(188, y + 66, "A", seite.normal);
    Index(196, y + 66, "c");
    Bild("NAD/NAD_Func3a.bmp", y + 18, y + 68);
    return y + 88;
}

/* ==== EN 1992-1-1, chapters 2 to 5 ======================================= */

static int Ec2Teilsicherheit(int y, NAD_EC2_PARAMS *p)
{
    y = TeilsicherheitKopf(y, "Beton und Betonstahl");
    y = Situationen(y, p->gamc, p->gams);
    // The serviceability row reuses the columns at x 76 and 136 under the same gamma c and gamma s
    // captions as the situation rows.
    Zeile(y, 24, "(2)");
    Erl(y, "im Grenzzustand der", "Gebrauchstauglichkeit");
    Feld(76, y, &p->gamc_gzg, "%5.2f");
    Feld(136, y, &p->gams_gzg, "%5.2f");
    Zeile(y + 18, 7, "");
    // 18 for the serviceability row plus the empty row of 7.
    return y + 25;
}

/* 11.3.5 and 12.3.1: two strength factors of one kind of concrete. */
static int Ec2Festigkeiten2(int y, const char *klausel, const char *absatz2, const char *icc, double *cc,
                            const char *ict, double *ct, const char *beton)
{
    // The heights are 23, 34 and 38, giving the 95 returned. 12.3.1 passes an empty absatz2, so
    // its tensile row has no paragraph number.
    KlauselZeile(y, 23, klausel, "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
    WertZeile(y + 23, 34, "(1)", EC2_alpha, icc, cc, "%5.2f", "Abminderungsbeiwert f" CP850_ue "r die",
              "Betondruckfestigkeit bei", beton);
    WertZeile(y + 57, 38, absatz2, EC2_alpha, ict, ct, "%5.2f", "Abminderungsbeiwert f" CP850_ue "r die",
              "Betonzugfestigkeit bei", beton);
    return y + 95;
}

static int Ec2Betondeckung(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 24, "4.4.1.2", "Mindestbetondeckung");
    int z = y + 24;
    Zeile(z, 24, "(5)");
    Text(59, z, "Exp.", seite.normal);
    Text(94, z, "C", seite.normal);
    Index(102, z, "min,dur");
    Text(150, z, ZEZE_Delta "c", seite.normal);
    Index(165, z, "dur," ZEZE_gamma);
    Add_Line_to_Scrollable_View_Area(AREA, 59, z + 7, 197, z + 7, seite.grey_ci);
    // Twelve table rows of 18 from y + 48 end at y + 264, where the spacer row starts.
    // p->expo_name, p->minc and p->dcdury need at least 12 entries. Names are drawn with font 0
    // rather than the page's normal font.
    for (int i = 0; i < 12; i++) {
        int zi = y + 48 + 18 * i;
        Zeile(zi, 18, "");
        Add_Text_to_Scrollable_View_Area(AREA, 59, zi, p->expo_name[i], 0, BLACK_CI, 0);
        Feld(94, zi, &p->minc[i], "%5.2f");
        Feld(150, zi, &p->dcdury[i], "%5.2f");
    }
    /* The explanation reaches down beside the table: after its bands. */
    Erl(z, "Mindestbetondeckung in Abh" CP850_ae "ngig-", "keit von der Expositionsklasse [cm]");
    // The hint on class S4 and Table 4.4N is shown only when the page is not active, as height-0
    // rows below the explanation.
    if (!seite.activ) {
        Print_Zeile(AREA, z + 16, 0, "", "", "f" CP850_ue "r die Anforderungsklasse S4", seite.small);
        Print_Zeile(AREA, z + 27, 0, "", "", "(vgl. Tabelle 4.4N)", seite.small);
    }
    // Height 0 adds the (6) label and its explanation without bands, on top of the table rows
    // already drawn there.
    Zeile(y + 78, 0, "(6)");
    Erl(y + 78, "Mindestbetondeckung: additives", "Sicherheitselement [cm]");
    Zeile(y + 264, 7, "");
    // The rows below the table run on in fixed steps: the spacer of 7 ends at y + 271, then rows
    // of 30, 30, 24 and 30 reach y + 385.
    WertZeile(y + 271, 30, "(7)", ZEZE_Delta "c", "     dur,st", &p->dcdur_st, "%5.2f",
              "Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]");
    WertZeile(y + 301, 30, "(8)", ZEZE_Delta "c", "     dur,add", &p->dcdur_add, "%5.2f",
              "Mindestbetondeckung: Beton mit", "zus" CP850_ae "tzlichem Schutz [cm]");
    KlauselZeile(y + 331, 24, "4.4.1.3", "Vorhaltema" CP850_sz);
    WertZeile(y + 355, 30, "(1)P", ZEZE_Delta "c", "     dev", &p->dcdev, "%5.2f",
              "Vorhaltema" CP850_sz " f" CP850_ue "r die", "Betondeckung [cm]");
    return y + 385;
}

static int Ec2Imperfektion(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 24, "5.2", "Imperfektionen");
    Zeile(y + 24, 23, "(5)", ZEZE_Theta);
    Index(67, y + 24, "   0");
    Erl(y + 24, "Grundwert der Schiefstellung");
    // The value is entered as a denominator with no decimals, so a stored 200 reads as 1/200
    // behind the fixed "1/".
    Text(121, y + 24, "1/", seite.normal);
    Feld(141, y + 24, &p->theta0_nenner, "%5.0f");
    return y + 54;
}

static int Ec2Umlagerung(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 24, "5.5", "Linear-elastische Berechnung mit", "begrenzter Umlagerung");
    // umlag_k holds k1 to k6 at indices 0 to 5. Here k1, k3, k5 and k6 are plain fields, while k2
    // and k4, at indices 1 and 3, are choices below. The explanation runs on across the k1 and k3
    // rows.
    WertZeile(y + 24, 22, "(4)", "k", "   1", &p->umlag_k[0], "%5.2f", "Linear-elastische Berechnung mit",
              "begrenzter Umlagerung: Beiwerte");
    WertZeile(y + 46, 22, "", "k", "   3", &p->umlag_k[2], "%5.2f", "zur Ermittlung des erlaubten",
              "Umlagerungsverh" CP850_ae "ltnisses");
    WertZeile(y + 68, 22, "", "k", "   5", &p->umlag_k[4], "%5.2f");
    WertZeile(y + 90, 24, "", "k", "   6", &p->umlag_k[5], "%5.2f");
    // The short "   x" replaces the default line-2 text for both k2 and k4.
    EC2_WAHL k2 = Wahl("   k", "2", 75, &p->opt_k2, &p->umlag_k[1], "%5.2f", 1, "%5.2f");
    k2.kx_text = "   x";
    EC2_WAHL k4 = Wahl("   k", "4", 75, &p->opt_k4, &p->umlag_k[3], "%5.2f", 1, "%5.2f");
    k4.kx_text = "   x";
    // The choice rows are 40 and 50 high, so they end at y + 204, the value returned.
    Zeile(y + 114, 40, "");
    WahlZeile(k2, y + 114, nation);
    Zeile(y + 154, 50, "");
    WahlZeile(k4, y + 154, nation);
    Bild("NAD/NAD_Func1.bmp", y + 109, y + 179);
    return y + 204;
}

static int Ec2Schlankheit(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "5.8.3.1", "Grenzwerte der Schlankheit f" CP850_ue "r", "Einzeldruckglieder");
    Zeile(y + 23, 50, "(1)");
    EC2_WAHL w = Wahl("   " ZEZE_lambda, "lim", 75, &p->opt_lambda_lim, &p->lambda_lim, "%5.2f", 1, "%5.2f");
    w.kx_text = "   x";
    // The German annex gives its own limit, so no buttons are drawn and opt_lambda_lim cannot be
    // changed on this page. The picture is still drawn in both cases.
    if (nation) {
        /* The German annex gives its own limit: nothing to choose. */
        WahlSymbol(w, y + 23);
        Text(97, y + 23, "s. NA-DE", seite.normal);
    } else {
        WahlZeile(w, y + 23, nation);
    }
    Bild("NAD/NAD_Func8.bmp", y + 13, y + 28);
    return y + 73;
}

static int Ec2Knicksicherheit(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 23, "5.8.6", "Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)");
    Zeile(y + 23, 40, "(3)", ZEZE_gamma);
    // The subscript is drawn directly in the small font at the baseline, not through Index, so it
    // is not lowered by 2 px.
    Text(67, y + 23, "   cE", seite.small);
    Erl(y + 23, "Sicherheitsbeiwert f" CP850_ue "r den E-Modul", "zur Berechnung von Form" CP850_ae "nderungen");
    Feld(136, y + 23, &p->gamcE, "%5.2f");
    return y + 63;
}

/* ==== EN 1992-1-1, chapters 6 to 9 ======================================= */

static const char QK_OHNE1[] = "Querkraftbemesung, Bauteile ohne";
static const char QK_OHNE2[] = "erforderliche Querkraftbewehrung";
static const char QK_MIT1[] = "Querkraftbemesung, Bauteile mit";
static const char QK_MIT2[] = "erforderlicher Querkraftbewehrung";
static const char ABMINDERUNG[] = "Festigkeitsabminderungsbeiwert";

static EC2_WAHL WahlNuV(NAD_EC2_PARAMS *p)
{
    // No subscript. The choice int opt_nu_vt is also used by the torsion row of 6.3.2, so shear
    // and torsion share one choice.
    return Wahl("   " ZEZE_nue "     ", nullptr, 0, &p->opt_nu_vt, &p->nu_v, "%5.3f", 1, "%5.3f");
}

static int Ec2Querkraft622(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "6.2.2", QK_OHNE1, QK_OHNE2);
    int z = y + 23;
    // Only Hochbau adds C Rd,c, the v_min choice and k1, taking 88 px. Without it, row (6) follows
    // the clause row directly at y + 23 and the picture Func2a is left out.
    if (Hochbau) {
        CrdcZeile(z, "(1)", "   Rd,c", &p->crdc, "Beiwerte zur Ermittlung des", "Querkraftwiderstandes");
        Zeile(y + 46, 41, "");
        WahlZeile(WahlVmin(&p->opt_vmin, &p->vmin), y + 46, nation);
        WertZeile(y + 87, 24, "", "k", "   1", &p->k1_crdc, "%5.2f");
        z = y + 111;
    }
    KlauselZeile(z, 23, "(6)", ABMINDERUNG, "f" CP850_ue "r Querkraft");
    Zeile(z + 23, 50, "");
    WahlZeile(WahlNuV(p), z + 23, nation);
    if (Hochbau)
        Bild("NAD/NAD_Func2a.bmp", y + 36, y + 56);
    // This picture is placed relative to z, so it follows row (6) whether or not the building rows
    // above are present.
    Bild("NAD/NAD_Func2b.bmp", z + 7, z + 39);
    return z + 73;
}

static int Ec2Torsion(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "6.3.2(4)", ABMINDERUNG, "f" CP850_ue "r Torsion");
    Zeile(y + 23, 50, "");
    /* The torsion factor follows the shear choice: its buttons only show it. */
    EC2_WAHL w = Wahl("   " ZEZE_nue "     ", nullptr, 0, &p->opt_nu_vt, &p->nu_t, "%5.3f", 1, "%5.3f");
    w.knoepfe = &seite.null;
    WahlZeile(w, y + 23, nation);
    Bild("NAD/NAD_Func2b.bmp", y + 7, y + 39);
    return y + 73;
}

static int Ec2Leichtbeton1161(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "11.6.1", QK_OHNE1, QK_OHNE2);
    CrdcZeile(y + 23, "(1)", "   lRd,c", &p->clrdc, "Beiwerte zur Ermittlung des Quer-",
              "kraftwiderstandes bei Leichtbeton");
    // Lightweight concrete reuses the v_min layout and replaces only the subscript, with "l,min".
    EC2_WAHL vl = WahlVmin(&p->opt_vlmin, &p->vlmin);
    vl.index = "l,min";
    Zeile(y + 46, 41, "");
    WahlZeile(vl, y + 46, nation);
    WertZeile(y + 87, 24, "", "k", "   l1", &p->kl1, "%5.2f");
    KlauselZeile(y + 111, 23, "(2)", ABMINDERUNG, "bei Leichtbeton f" CP850_ue "r Querkraft");
    Zeile(y + 134, 50, "");
    // The eta choice for shear stores its own choice int, opt_nu_l. The lightweight torsion row
    // below reads that same int.
    WahlZeile(WahlEta("l", &p->opt_nu_l, &p->nu_l), y + 134, nation);
    Bild("NAD/NAD_Func2c.bmp", y + 36, y + 56);
    Bild("NAD/NAD_Func2d.bmp", y + 118, y + 150);
    return y + 184;
}

static int Ec2TorsionLeichtbeton(int y, NAD_EC2_PARAMS *p, int nation)
{
    // This section has no clause number. Its two-line title is height-0 explanation text over an
    // empty row starting 5 px above y.
    Zeile(y - 5, 23, "");
    Print_Zeile(AREA, y - 5, 0, "", "", ABMINDERUNG, seite.small);
    Print_Zeile(AREA, y + 6, 0, "", "", "bei Leichtbeton f" CP850_ue "r Torsion", seite.small);
    Zeile(y + 23, 50, "");
    /* Follows the choice of 11.6.2 (2): its buttons only show it. */
    EC2_WAHL w = WahlEta("l", &p->opt_nu_l, &p->nu_lt);
    w.knoepfe = &seite.null;
    WahlZeile(w, y + 23, nation);
    Bild("NAD/NAD_Func2d.bmp", y + 7, y + 39);
    return y + 73;
}

static int Ec2Unbewehrt1263(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "12.6.3", "Querkraftbemesung, Bauteile aus", "unbewehrtem Beton");
    Zeile(y + 23, 30, "(2)", "k");
    Index(67, y + 23, "   p");
    Erl(y + 23, "Beiwert f" CP850_ue "r die Bemessungs-", "spannung");
    // Under the German annex the k p field is not drawn, so p->k_p keeps whatever value it had.
    if (nation)
        Text(87, y + 23, "s. NA-DE", seite.normal);
    else
        Feld(121, y + 23, &p->k_p, "%5.2f");
    return y + 53;
}

static int Ec2Querkraft623(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "6.2.3", QK_MIT1, QK_MIT2);
    // The cot theta limits take 71 px, from y + 23 to y + 94, where the maximum-shear rows begin.
    CotGrenzen(y + 23, &p->cot_min, &p->cot_max);
    MaxQuerkraft(y + 94, "(3)", &p->alpha_cw,
                 Wahl("   " ZEZE_nue "     ", "1", 75, &p->opt_nu_1, &p->nu_1, "%5.3f", 1, "%5.3f"), nation);
    Bild("NAD/NAD_Func7a.bmp", y + 165, y + 195);
    return y + 215;
}

static int Ec2Leichtbeton1162(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "11.6.2", QK_MIT1, QK_MIT2);
    // A clause row used as a paragraph row: "(1)" stands in the clause column with the two-line
    // title beside it.
    KlauselZeile(y + 23, 21, "(1)", "Festigkeitsabminderungsbeiwert f" CP850_ue "r", "unter Querkraft geriss. Leichtbeton");
    Zeile(y + 44, 50, "");
    WahlZeile(WahlEta("1l", &p->opt_nu_1l, &p->nu_1l), y + 44, nation);
    Bild("NAD/NAD_Func7b.bmp", y + 44, y + 74);
    return y + 94;
}

static int Ec2Gurte(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 23, "6.2.4", "Schubkr" CP850_ae "fte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)");
    // cot theta is written in the symbol column, and its subscripts fz and fd go at x 99, after
    // the whole "cot theta" text.
    Zeile(y + 20, 21, "(4)", "cot " ZEZE_Theta);
    Index(99, y + 20, "fz");
    Erl(y + 20, "Druckstrebenneigung f" CP850_ue "r Zuggurte");
    Feld(136, y + 20, &p->cot_fz, "%5.2f");
    Zeile(y + 41, 21, "", "cot " ZEZE_Theta);
    Index(99, y + 41, "fd");
    Erl(y + 41, "Druckstrebenneigung f" CP850_ue "r Druckgurte");
    Feld(136, y + 41, &p->cot_fd, "%5.2f");
    // A null index leaves k without a subscript in this row.
    WertZeile(y + 62, 30, "(6)", "k", nullptr, &p->k_anschl, "%5.2f", "Beiwert f" CP850_ue "r die aufnehmbare Zug-",
              "spannung ohne Anschlussbewehrung");
    return y + 92;
}

static int Ec2Fugen(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 24, "6.2.5", "Schubkraft" CP850_ue "bertragung in Fugen");
    int z = y + 24;
    // One row of 117 covers the captions and the four table rows. The three-line explanation uses
    // height-0 rows at z, z + 11 and z + 22.
    Zeile(z, 117, "(1)");
    Text(67, z + 18, "c", seite.normal);
    Text(115, z + 18, ZEZE_mue, seite.normal);
    Text(163, z + 18, ZEZE_nue, seite.normal);
    Add_Line_to_Scrollable_View_Area(AREA, 62, z + 25, 197, z + 25, seite.grey_ci);
    Print_Zeile(AREA, z, 0, "", "", "Rauhigkeitsbeiwerte c, " ZEZE_mue " und " ZEZE_nue, seite.small);
    Print_Zeile(AREA, z + 11, 0, "", "", "in Abh" CP850_ae "ngigkeit von der", seite.small);
    Print_Zeile(AREA, z + 22, 0, "", "", "Oberfl" CP850_ae "chenkategorie", seite.small);
    // Four rows from y + 64 in steps of 18. Each row shows the surface name in the explanation
    // column, and fuge_c, fuge_mu, fuge_nu and oberfl_name need 4 entries.
    for (int i = 0; i < 4; i++) {
        int zi = y + 64 + 18 * i;
        Feld(62, zi, &p->fuge_c[i], "%4.2f");
        Feld(110, zi, &p->fuge_mu[i], "%4.2f");
        Feld(158, zi, &p->fuge_nu[i], "%4.2f");
        Print_Zeile(AREA, zi, 0, "", "", p->oberfl_name[i], seite.small);
    }
    return y + 141;
}

/* The shear group: 6.2.2 and the sections under their own flags. */
static int Ec2Querkraftgruppe(int y, NAD_EC2_PARAMS *p, int nation)
{
    // 6.2.2 always opens the group, and the other sections follow under their flags.
    // Querkraftbemessung_Leichtbeton draws 11.6.1 after torsion and 11.6.2 after 6.2.3, each at
    // its own place.
    y = Ec2Querkraft622(y, p, nation);
    if (Torsionsbemessung)
        y = Ec2Torsion(y, p, nation);
    if (Querkraftbemessung_Leichtbeton)
        y = Ec2Leichtbeton1161(y, p, nation);
    if (Torsionsbemessung_Leichtbeton)
        y = Ec2TorsionLeichtbeton(y, p, nation);
    if (Querkraftbemessung_unbewehrt)
        y = Ec2Unbewehrt1263(y, p, nation);
    if (Hochbau)
        y = Ec2Querkraft623(y, p, nation);
    if (Querkraftbemessung_Leichtbeton)
        y = Ec2Leichtbeton1162(y, p, nation);
    if (Querkraftbemessung_Balkensteg_und_Gurt)
        y = Ec2Gurte(y, p);
    if (Querkraftbemessung_Fuge)
        y = Ec2Fugen(y, p);
    return y;
}

static const char ERMUEDUNG_BETON1[] = "Nachweis gegen Erm" CP850_ue "dung des";
static const char ERMUEDUNG_BETON2[] = "Betons unter Druck- oder";
static const char ERMUEDUNG_BETON3[] = "Querkraftbeanspruchung";
static const char BEMESSUNGSFESTIGKEIT1[] = "Beiwert zur Ermittlung der";
static const char BEMESSUNGSFESTIGKEIT2[] = "Bemessungsfestigkeit des Betons";

static int Ec2Ermuedung(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 25, "6.8.4", "Nachweis gegen Erm" CP850_ue "dung f" CP850_ue "r", "Beton- und Spannstahl");
    WertZeile(y + 25, 30, "(1)", ZEZE_gamma, "   F,fat", &p->gamF_fat, "%5.2f", "Sicherheitsbeiwert f" CP850_ue "r die",
              "Einwirkungen");
    // Outside Hochbau only 6.8.4 is shown and the section ends after 55 px. The bridge part adds
    // its own 6.8.7 with paragraph (101).
    if (!Hochbau)
        return y + 55;
    KlauselZeile(y + 55, 36, "6.8.7", ERMUEDUNG_BETON1, ERMUEDUNG_BETON2, ERMUEDUNG_BETON3);
    WertZeile(y + 91, 30, "(1)", "k", "   1", &p->k1_ermued, "%5.2f", BEMESSUNGSFESTIGKEIT1, BEMESSUNGSFESTIGKEIT2);
    return y + 121;
}

static int Ec2Rissbreite(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 21, "7.3.4", "Berechnung der Rissbreite");
    // A height of 51 covers the three explanation lines. The k4 row sits at y + 42 with height 0,
    // inside this row's band.
    WertZeile(y + 21, 51, "(3)", "k", "   3", &p->k3_riss, "%5.2f", "Beiwerte zur Ermittlung des maximalen",
              "Rissabstands bei abgeschlossenem", "Rissbild");
    WertZeile(y + 42, 0, "", "k", "   4", &p->k4_riss, "%5.3f");
    return y + 72;
}

static int Ec2Verformungen(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 24, "7.4.2", "Begrenzung der Verformungen", "ohne direkte Berechnung");
    int z = y + 24;
    Zeile(z, 95, "(2)");
    Erl(z, "Biegeschlankheit:", "Beiwert zur Ber" CP850_ue "cksichtigung des", "statischen Systems");
    if (!seite.activ)
        Text(301, z + 16, "(vgl. Tabelle 7.4N)", seite.small);
    // The five K rows are stacked from z in steps of 18 inside row (2), which is 95 high, so the
    // section ends at y + 24 + 95.
    for (int i = 0; i < 5; i++) {
        int zi = z + 18 * i;
        Text(67, zi, "K", seite.normal);
        Index(76, zi, verf_K_txt[i]);
        Feld(141, zi, &p->verf_K[i], "%5.2f");
    }
    return y + 119;
}

static int Ec2Stababstaende(int y, NAD_EC2_PARAMS *p)
{
    KlauselZeile(y, 21, "8.2", "Stababst" CP850_ae "nde von Betonst" CP850_ae "hlen");
    WertZeile(y + 21, 95, "(2)", "k", "   1", &p->k1_stab, "%5.2f", "Beiwert f" CP850_ue "r den lichten Abstand zw.",
              "parellelen Einzelst" CP850_ae "hlen od. Stahllagen");
    return y + 51;
}

static int Ec2BalkenMindest(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "9.2.1.1", "Mindestbewehrung f" CP850_ue "r Balken [cm" CP850_HOCH2 "]");
    Zeile(y + 23, 50, "(1)");
    // The subscript goes at x 76 rather than 75. Deutsch 1 makes the German annex drop the "x" in
    // constant mode and replace the function with NA-DE.
    EC2_WAHL w = Wahl("   A     ", "s,min", 76, &p->opt_asmin_balken, &p->asmin_balken, "%5.2f", 0, "%5.2f");
    w.deutsch = 1;
    WahlZeile(w, y + 23, nation);
    Bild("NAD/NAD_Func5.bmp", y + 5, y + 53);
    return y + 73;
}

static int Ec2Beta(int y, const char *klausel, const char *t1, const char *t2, const char *index, double *wert,
                   const char *e1, const char *e2)
{
    KlauselZeile(y, 23, klausel, t1, t2);
    WertZeile(y + 23, 30, "(1)", ZEZE_beta, index, wert, "%5.3f", e1, e2);
    return y + 53;
}

static int Ec2QuerkraftMindest(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 20, "9.2.2", "Querkraftbewehrung");
    KlauselZeile(y + 20, 20, "(5)", "Mindestbewehrungsgrad der", "Querkraftbewehrung");
    Zeile(y + 40, 50, "");
    EC2_WAHL w = Wahl("   " ZEZE_rho "     ", "w,min", 75, &p->opt_rho_wmin, &p->rho_wmin, "%5.3f", 0, "%5.3f");
    w.deutsch = 1;
    WahlZeile(w, y + 40, nation);
    Bild("NAD/NAD_Func6.bmp", y + 27, y + 67);
    return y + 90;
}

static int Ec2Waende(int y, NAD_EC2_PARAMS *p, int nation)
{
    KlauselZeile(y, 23, "9.6.2", "Vertikale Mindestbewehrung", "f" CP850_ue "r W" CP850_ae "nde [cm" CP850_HOCH2 "]");
    Zeile(y + 23, 30, "(1)");
    EC2_WAHL w = Wahl("   A     ", "s,vmin", 75, &p->opt_asvmin_wand, &p->asvmin_wand, "%5.2f", 0, "%5.3f");
    w.deutsch = 2;
    WahlZeile(w, y + 23, nation);
    Bild("NAD/NAD_Func3b.bmp", y + 13, y + 33);
    return y + 53;
}

/* EN 1992-1-1 from the y of its first section; returns the y after it. */
static int Ec2Grundnorm(int y, NAD_EC2_PARAMS *p)
{
    // Read once and passed to every section whose choice rows depend on the national annex.
    const int nation = p->nation;
    if (Teilsicherheitsbeiwerte)
        y = Ec2Teilsicherheit(y, p);
    // The strength factors appear here only for Hochbau. The bridge part shows its own factors
    // without that condition.
    if (Hochbau && (Betondruckfestigkeit || Betonzugfestigkeit))
        y = Festigkeiten(y, "(1)P", &p->alpha_cc, "(2)P", &p->alpha_ct);
    if (Betondruckzugfesigkeit_Leichtbeton)
        y = Ec2Festigkeiten2(y, "11.3.5", "(2)", "   lcc", &p->alpha_lcc, "   lct", &p->alpha_lct, "Leichtbeton");
    if (Betondruckzugfestigkeit_unbewehrt)
        y = Ec2Festigkeiten2(y, "12.3.1", "", "   cc,pl", &p->alpha_ccpl, "   ct,pl", &p->alpha_ctpl,
                             "unbewehrtem Beton");
    if (Mindestbetondeckung)
        y = Ec2Betondeckung(y, p);
    if (Imperfektion)
        y = Ec2Imperfektion(y, p);
    if (Umlagerung)
        y = Ec2Umlagerung(y, p, nation);
    if (Schlankheit_Einzeldruckglieder)
        y = Ec2Schlankheit(y, p, nation);
    if (Knicksicherheit_EModul)
        y = Ec2Knicksicherheit(y, p);
    if (Querkraftbemessung)
        y = Ec2Querkraftgruppe(y, p, nation);
    if (Nachweis_Ermuedung)
        y = Ec2Ermuedung(y, p);
    if (Nachweis_Rissbreite)
        y = Ec2Rissbreite(y, p);
    if (Nachweis_Verformungen)
        y = Ec2Verformungen(y, p);
    if (Stababstaende)
        y = Ec2Stababstaende(y, p);
    if (Mindestbewehrung_Balken)
        y = Ec2BalkenMindest(y, p, nation);
    if (Mindeststuetzmomente)
        y = Ec2Beta(y, "9.2.1.2", "Mindestst" CP850_ue "tzmomente", "an gelenkigen Endauflagern", "   1", &p->beta1,
                    "Anteil des gr" CP850_oe CP850_sz "ten Feldmoments", "am St" CP850_ue "tzmoment");
    if (Mindestanteil_Feldbewehrung)
        y = Ec2Beta(y, "9.2.1.4", "Verankerung der unteren", "Bewehrung an Endauflagern", "   2", &p->beta2,
                    "Mindestanteil der Feldbewehrung", "an der unteren Bewehrung");
    if (Mindestbewehrung_Querkraft)
        y = Ec2QuerkraftMindest(y, p, nation);
    // The column minimum needs both its own flag and Hochbau; the bridge part checks only the
    // first.
    if (Mindestbewehrung_Stuetze && Hochbau)
        y = Stuetzen(y, WahlAsminStuetze(&p->opt_asmin_stuetze, &p->asmin_stuetze), &p->asmin_stuetze_min, nation);
    if (Mindestbewehrung_Waende)
        y = Ec2Waende(y, p, nation);
    return y;
}

/* ==== EN 1992-1-2 ======================================================== */

/* Choice buttons with their own labels, font normal. */
static void Knoepfe(int y, const int *xs, const char *const *labels, const int *werte, int n, int *wahl)
{
    // Each button stores its own werte[i] into the shared int, so the buttons act as one choice
    // whose activity follows the page.
    for (int i = 0; i < n; i++)
        Add_ABUT_to_Scrollable_View_Area(AREA, xs[i], y, labels[i], seite.normal, BLACK_CI, werte[i], wahl, &seite.activ);
}

/* The fire part's rows from its header position yb; returns its end. */
static int Ec2Brand(int yb, NAD_EC2_PARAMS *p)
{
    // The rows are placed from the header position yb, not from the y that Teilkopf returns. The
    // caller therefore passes yb, and the first clause starts 60 below it.
    KlauselZeile(yb + 60, 21, "3.2.3", "Betonstahl");
    Zeile(yb + 81, 30, "(5)", "Klasse");
    {
        static const int XS[2] = {132, 182};
        static const char *const LABELS[2] = {"N", "X"};
        static const int WERTE[2] = {0, 1};
        // Class N stores 0 and class X stores 1 in stahl_klasse_brand.
        Knoepfe(yb + 81, XS, LABELS, WERTE, 2, &p->stahl_klasse_brand);
    }
    Erl(yb + 81, "Betonstahl-Klasse");
    KlauselZeile(yb + 111, 23, "3.3.3", "thermische Leitf" CP850_ae "higkeit des Betons");
    Zeile(yb + 134, 50, "(1)");
    // A null kformat means the constant mode shows "=  Grenzwert" without a field. Only the factor
    // of the function mode is editable.
    EC2_WAHL w = Wahl("   " ZEZE_lambda "     ", "c", 75, &p->opt_lambda_c, &p->lambda_c_fak, nullptr, 0, "%5.3f");
    w.kohne = "=  Grenzwert";
    WahlZeile(w, yb + 134, p->nation);
    KlauselZeile(yb + 184, 21, "6.1", "Hochfester Beton");
    Zeile(yb + 205, 30, "(5)");
    Text(62, yb + 205, "Klasse", seite.normal);
    {
        static const int XS[3] = {127, 157, 187};
        static const char *const LABELS[3] = {"1", "2", "3"};
        static const int WERTE[3] = {1, 2, 3};
        // Here the stored values are 1 to 3, unlike the 0/1 steel class above.
        Knoepfe(yb + 205, XS, LABELS, WERTE, 3, &p->hfb_klasse);
    }
    Erl(yb + 205, "Beton-Klasse f" CP850_ue "r hochfesten Beton");
    Bild("NAD/NAD_Func4.bmp", yb + 106, yb + 161);

    /* The German annex keeps both factors at 1. */
    int *hfb = p->nation ? &seite.null : &seite.activ;
    // Everything from 3.2.3 to 6.1 has fixed offsets, ending at yb + 205 + 30. The column and beam
    // rows follow from there, each adding 51 when its flag is set.
    int y = yb + 235;
    if (Brandbemessung_Stuetze) {
        KlauselZeile(y, 21, "6.4.2.1", "St" CP850_ue "tzen und W" CP850_ae "nde");
        Zeile(y + 21, 30, "(3)");
        Text(55, y + 21, "   k     ", seite.normal);
        Erl(y + 21, "Beiwert f" CP850_ue "r die Querschnittsreduktion", "bei hochfestem Beton");
        Feld(136, y + 21, &p->k_hfb, "%5.3f", hfb);
        y += 51;
    }
    if (Brandbemessung_Balken) {
        KlauselZeile(y, 21, "6.4.2.2", "Balken und Platten");
        Zeile(y + 21, 30, "(2)");
        Text(55, y + 21, "   k     ", seite.normal);
        Index(75, y + 21, "m");
        Erl(y + 21, "Beiwert f" CP850_ue "r die Momententragf" CP850_ae "higkeit", "bei hochfestem Beton");
        Feld(136, y + 21, &p->km_hfb, "%5.3f", hfb);
        y += 51;
    }
    return y;
}

/* ==== EN 1992-2 ========================================================== */

static int BrTeilsicherheit(int y, NAD_EC2_PARAMS *p)
{
    y = TeilsicherheitKopf(y, "Beton und Betonstahl nach Tab. 2.1DE");
    y = Situationen(y, p->gamc_br, p->gams_br);
    // 5.10.9 follows the situation rows directly, with no clause row of its own for the pair
    // captions r sup and r inf.
    KlauselZeile(y, 23, "5.10.9", "Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit");
    Zeile(y + 23, 24, "(1)P");
    PaarKoepfe(y + 23, "r", "sup", "r", "inf");
    // Adds a third title line below the two that the clause row placed at y - 5 and y + 6.
    Erl(y + 18, "und der Erm" CP850_ue "dung");
    int z = PaarZeile(y + 47, &p->p_sup_sofort, &p->p_inf_sofort, "sofortiger oder ohne Verbund");
    // The row for subsequent bond appears only with the same flag that shows all design
    // situations.
    if (Teilsicherheitsbeiwerte_spec_Bemsit)
        z = PaarZeile(z, &p->p_sup_nachtr, &p->p_inf_nachtr, "Nachtr" CP850_ae "glicher Verbund");
    return Zeile(z, 7, "");
}

static int BrQuerkraft(int y, NAD_EC2_PARAMS *p)
{
    const int nation = p->nation;
    KlauselZeile(y, 23, "6.2.2", QK_OHNE1, QK_OHNE2);
    // The same layout as 6.2.2 of EN 1992-1-1, with bridge paragraph (101) and the _br parameters;
    // here it is not conditional on Hochbau.
    CrdcZeile(y + 23, "(101)", "   Rd,c", &p->crdc_br, "Beiwerte zur Ermittlung des", "Querkraftwiderstandes");
    Zeile(y + 46, 41, "");
    WahlZeile(WahlVmin(&p->opt_vmin_br, &p->vmin_br), y + 46, nation);
    WertZeile(y + 87, 24, "", "k", "   1", &p->k1_crdc_br, "%5.2f");
    KlauselZeile(y + 111, 23, "6.2.3", QK_MIT1, QK_MIT2);
    CotGrenzen(y + 134, &p->cot_min_br, &p->cot_max_br);
    // Starts at y + 205, after the clause rows and cot limits. Its 121 px bring the end to y +
    // 326.
    MaxQuerkraft(y + 205, "(103)", &p->alpha_cw_br,
                 Wahl("   " ZEZE_nue "     ", "1", 75, &p->opt_nu_1_br, &p->nu_1_br, "%5.3f", 1, "%5.3f"), nation);
    Bild("NAD/NAD_Func2a.bmp", y + 36, y + 56);
    return y + 326;
}

static int BrSpannungen(int y, NAD_EC2_PARAMS *p)
{
    Zeile(y, 23, "7.2");
    Erl(y - 5, "Begrenzung der Spannungen");
    // The five k factors are spann_k[0..4]. Entries with a second line get a two-line explanation
    // at z, and the others a single line raised to z - 5.
    static const char *const ABSATZ[5] = {"(102)", "(3)", "(5)", "(5)", "(5)"};
    static const char *const INDEX[5] = {"   1", "   2", "   3", "   4", "   5"};
    static const char *const Z1[5] = {"Faktor f" CP850_ue "r zul" CP850_ae "ssige", "Faktor f" CP850_ue
                                      " Betondruckspannung", "Faktor f" CP850_ue " Stahlspannung",
                                      "Faktor f" CP850_ue " Stahlspannung", "Faktor f" CP850_ue " Spannstahlspannung"};
    static const char *const Z2[5] = {"Betondruckspannung", "(lineares Kriechen)", nullptr,
                                      "(infolge indirekter Einwirkung)", nullptr};
    for (int i = 0; i < 5; i++) {
        int z = y + 23 + 23 * i;
        WertZeile(z, 34, ABSATZ[i], "k", INDEX[i], &p->spann_k[i], "%5.2f");
        if (Z2[i])
            Erl(z, Z1[i], Z2[i]);
        else
            Erl(z - 5, Z1[i]);
    }
    return y + 149;
}

/* The bridge part's sections from y; returns the y after them. */
static int Ec2Bruecke(int y, NAD_EC2_PARAMS *p)
{
    if (Teilsicherheitsbeiwerte)
        y = BrTeilsicherheit(y, p);
    // Unlike EN 1992-1-1, this part does not depend on Hochbau.
    if (Betondruckfestigkeit || Betonzugfestigkeit)
        y = Festigkeiten(y, "(101)P", &p->alpha_cc_br, "(102)P", &p->alpha_ct_br);
    if (Querkraftbemessung)
        y = BrQuerkraft(y, p);
    if (Nachweis_Ermuedung) {
        KlauselZeile(y, 36, "6.8.7", ERMUEDUNG_BETON1, ERMUEDUNG_BETON2, ERMUEDUNG_BETON3);
        WertZeile(y + 36, 30, "(101)", "k", "   1", &p->k1_ermued_br, "%5.2f", BEMESSUNGSFESTIGKEIT1,
                  BEMESSUNGSFESTIGKEIT2);
        y += 66;
    }
    // The stress-limit factors of 7.2 are shown under the compressive-strength flag.
    if (Betondruckfestigkeit)
        y = BrSpannungen(y, p);
    if (Mindestbewehrung_Stuetze)
        y = Stuetzen(y, WahlAsminStuetze(&p->opt_asmin_stuetze_br, &p->asmin_stuetze_br), &p->asmin_stuetze_min_br,
                     p->nation);
    return y;
}

/* ==== Page =============================================================== */

void Fill_NAD_EC2_Parameters_Area(int area, NAD_EC2_PARAMS *p, int editable)
{
    // The part flags are set before any section tests them. AREA is set before any helper draws,
    // because all helpers draw into AREA.
    Set_Parts_EC2();
    NadSeite_Beginn(&seite, area, editable);
    AREA = area;
    // Without parameters, the page is begun and refreshed but no rows are added.
    if (p == nullptr) {
        Refresh_Scrollable_View_Area(area);
        return;
    }

    int yb = 20;
    int y = Teilkopf(yb, "EN 1992-1-1 (Eurocode 2, Hochbau)", &grundnorm);
    // offen and ende describe the last part drawn. NadSeite_Naechster uses them to place the next
    // header, whether that part was open or folded.
    int offen = grundnorm;
    int ende = offen ? Ec2Grundnorm(y, p) : yb;
    if (Brandbemessung) {
        yb = NadSeite_Naechster(yb, offen, ende);
        Teilkopf(yb, "EN 1992-1-2 (Eurocode 2, Brandfall)", &brand);
        offen = brand;
        ende = offen ? Ec2Brand(yb, p) : yb;
    }
    if (Betonbruecke) {
        yb = NadSeite_Naechster(yb, offen, ende);
        y = Teilkopf(yb, "EN 1992-2 (Eurocode 2, Betonbr" CP850_ue "cken)", &bruecke);
        // The bridge part is last on the page, so its end position is not needed.
        if (bruecke)
            Ec2Bruecke(y, p);
    }
    // Under a national annex both high-strength factors are reset to 1.0 on every fill,
    // overwriting any earlier value.
    if (p->nation) {
        p->k_hfb = 1.0;
        p->km_hfb = 1.0;
    }
    Refresh_Scrollable_View_Area(area);
}
