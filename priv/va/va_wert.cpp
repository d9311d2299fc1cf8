/* va_wert.cpp -- value fields bound to the caller's variables and the value
** tables of the register-dialog levels.
**
** The entries of the innermost level are the last ones of each table; the
** per-level counts DNFL, DNINT and DNFMM say how many. A table never holds
** more than 99 counted entries.
*/
#include "va_wert.h"
#include "va_ebene.h"
#include "va_intern.h"
#include "va_knopf.h"
#include "va_text.h"
#include "va_zeichnen.h"

#include "psmenue.h"
#include "rivivizave.h"
#include "runden.h"
#include "scview.h"
#include "sctext.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zammsg.h"

#include <cstdio>
#include <cstring>

// Binds view-area number, text, list and button elements to the caller's variables, and keeps
// per-level tables of the bound numbers. A factor other than 1 scales the caller's double in place
// and records it in FFL. Integers are edited through a double copy in INTL. FMM holds minimum and
// maximum bounds. Entries may only be created while a register-dialog level is open (NPS between 1
// and VA_NPS_MAX); otherwise they are refused with a console message. VA_Ebene_WerteZurueck writes
// the innermost level's values back and drops its entries; VA_Ebene_Ende also drops its bounds.
int NPS = 0;
VA_FFL FFL[VA_NWERTE];
int NFL = 0;
int DNFL[5];
VA_INTL INTL[VA_NWERTE];
int NINT = 0;
int DNINT[5];
VA_FMM FMM[VA_NWERTE];
int NFMM = 0;
int DNFMM[5];

// A table holds at most this many entries.
#define VA_GEZAEHLT 99   /* counted entries of a table */

void VA_WERT_Reset_State(void)
{
    NPS = 0;
    memset(FFL, 0, sizeof FFL);
    memset(INTL, 0, sizeof INTL);
    memset(FMM, 0, sizeof FMM);
    NFL = NINT = NFMM = 0;
    memset(DNFL, 0, sizeof DNFL);
    memset(DNINT, 0, sizeof DNINT);
    memset(DNFMM, 0, sizeof DNFMM);
}

/* ---------------------------------------------------------------------------
** Levels
** ------------------------------------------------------------------------- */

/* Index of the current level's counts, -1 outside a dialog. */
static int ebene(void)
{
    // NPS counts open levels; level n uses entry n - 1 of the DN* counts.
    return NPS >= 1 && NPS <= VA_NPS_MAX ? NPS - 1 : -1;
}

void VA_Ebene_WerteZurueck(void)
{
    int e = ebene();
    if (e < 0)
        return;
    // Undoes the scaling: 0.5 with factor 1000 was shown as 500; an entered 750 becomes 0.75.
    for (int i = NFL - DNFL[e]; i < NFL; i++)
        if (FFL[i].zahl && FFL[i].faktor != 0.0)
            *FFL[i].zahl /= FFL[i].faktor;
    // The caller's int gets the edited copy, rounded half away from zero.
    for (int i = NINT - DNINT[e]; i < NINT; i++)
        if (INTL[i].wert)
            *INTL[i].wert = VA_Runden(INTL[i].kopie);
    // Only the FFL and INTL entries are dropped here; the FMM bounds stay until VA_Ebene_Ende.
    NFL -= DNFL[e];
    DNFL[e] = 0;
    NINT -= DNINT[e];
    DNINT[e] = 0;
}

void VA_Ebene_Ende(void)
{
    int e = ebene();
    if (e < 0)
        return;
    VA_Ebene_WerteZurueck();
    NFMM -= DNFMM[e];
    DNFMM[e] = 0;
}

static void abgelehnt(const char *was)
{
    if (ebene() < 0)
        consolePrintf("%s: kein Registerdialog offen, Feld nicht angelegt\n", was);
    else
        consolePrintf("%s: mehr als %d Felder im Dialog, Feld nicht angelegt\n", was, VA_GEZAEHLT);
}

/* ---------------------------------------------------------------------------
** Field looks
** ------------------------------------------------------------------------- */

static int zustand(const int *aktiv)
{
    // Null means 1. 1 is editable, -1 is display-only, and every other value is inactive.
    return aktiv ? *aktiv : 1;
}

static int *elementAktiv(const int *aktiv)
{
    // Both display-only and inactive fields get the always-0 activity int, so neither can be
    // edited.
    return zustand(aktiv) == 1 ? &_active : &_inactive;
}

/* Colour of a number or list field; in the display-only state the light-grey
** background of width w is added first. */
static int feldFarbe(int x, int y, int w, const int *aktiv)
{
    int a = zustand(aktiv);
    if (a == 1)
        return VA_GetFgc();
    // The light grey stays as the current background colour for the elements added after this one.
    if (a == -1) {
        int farbe = FarbHelligkeit(VA_GetFgc(), 40.0);
        VA_Bgc(Nearest_Color_Index(220, 220, 220));
        VA_RechteckFill(x, y + 5, x + w - 1, y - 13);
        return farbe;
    }
    return VA_GrauCI();
}

static void ziel(int x, int y, int w, const int *aktiv, int mitAktivitaet)
{
    // Records the field's rectangle, from 13 pixels above the baseline to 5 below, in the *_COM
    // globals, and optionally its state in ACTIVE_COM.
    XL_COM = x;
    XR_COM = x + w;
    YO_COM = y - 13;
    YU_COM = y + 5;
    if (mitAktivitaet)
        ACTIVE_COM = zustand(aktiv);
}

/* ---------------------------------------------------------------------------
** Numbers
** ------------------------------------------------------------------------- */

/* First index of the current level's entries in a table of n entries with
** the per-level counts dn; n outside a dialog (no entries). */
static int ebenenAnfang(int n, const int *dn)
{
    int e = ebene();
    // Example: NFL = 7 with DNFL[e] = 3 gives 4, so the level owns entries 4 to 6.
    return e < 0 ? n : n - dn[e];
}

/* Entry of number among the level's scaled numbers, -1 when absent. */
static int suchFFL(const double *number)
{
    for (int i = ebenenAnfang(NFL, DNFL); i < NFL; i++)
        if (FFL[i].zahl == number)
            return i;
    return -1;
}

double VA_Faktor(const double *number)
{
    int i = number ? suchFFL(number) : -1;
    return i >= 0 ? FFL[i].faktor : 1.0;
}

/* The number element of width characters; format as given. */
static int zahlFeld(int x, int y, double *number, const char *format, int width, int *aktiv)
{
    int w = width * 8 + 15;
    int farbe = feldFarbe(x, y, w, aktiv);
    Add_Float_to_Scrollable_View_Area(VA_GetArea(), x + 7, y, number, format,
                                      VA_GetFnt() & VA_STYLE_BITS, farbe, elementAktiv(aktiv));
    ziel(x, y, w, aktiv, 1);
    return w;
}

int VA_FloatF(int x, int y, double *number, double factor, int width, int decimals, int *aktiv)
{
    if (VA_GetArea() < 0 || width < 1 || !number)
        return 0;
    // Only the first call for a number on a level scales it. Later builds find the entry and keep
    // the stored factor even if another factor is passed, so the value is never scaled twice. A
    // factor of 1 is never recorded.
    if (factor != 1.0 && suchFFL(number) < 0) {
        int e = ebene();
        // A refused field adds no element but still returns its width, so the line layout does not
        // shift.
        if (e < 0 || NFL >= VA_GEZAEHLT || factor == 0.0) {
            abgelehnt("VA_FloatF");
            return width * 8 + 15;
        }
        FFL[NFL].zahl = number;
        FFL[NFL].faktor = factor;
        NFL++;
        DNFL[e]++;
        *number *= factor;
    }
    char format[32];
    // Width 6 with 2 decimals gives the format "%6.2f"; negative decimals count as 0.
    snprintf(format, sizeof format, "%%%d.%df", width, decimals < 0 ? 0 : decimals);
    // The field is width * 8 + 15 pixels: 63 for width 6, with the number drawn 7 pixels in.
    return zahlFeld(x, y, number, format, width, aktiv);
}

int VA_Float(int x, int y, double *number, int width, int decimals, int *aktiv)
{
    return VA_FloatF(x, y, number, 1.0, width, decimals, aktiv);
}

int VA_FloatC(int x, int y, double *number, int width, int decimals, int colour, int *aktiv)
{
    // The foreground colour is only switched for this one field and then restored.
    int alt = VA_GetFgc();
    VA_Fgc(colour);
    int w = VA_FloatF(x, y, number, 1.0, width, decimals, aktiv);
    VA_Fgc(alt);
    return w;
}

static int leer(const char *t)
{
    return !t || !*t;
}

/* Label (with index when index is not null), 3 pixels, the field, 3
** pixels, the unit; empty texts are left out with their gap. */
static int beschriftet(int x, int y, const char *label, const char *index, double *number,
                       double factor, int width, int decimals, const char *unit, int *aktiv)
{
    // Example: a label of width 30, a field of width 6 and a unit of width 15 give 30 + 3 + 63 + 3
    // + 15 = 114.
    int w = 0;
    if (!leer(label))
        w += (index ? VA_TextIndex(x, y, label, index, aktiv) : VA_Text(x, y, label, aktiv)) + 3;
    w += VA_FloatF(x + w, y, number, factor, width, decimals, aktiv);
    if (!leer(unit)) {
        w += 3;
        w += VA_Text(x + w, y, unit, aktiv);
    }
    return w;
}

int VA_TxtIxFloatFTxt(int x, int y, const char *label, const char *index, double *number,
                      double factor, int width, int decimals, const char *unit, int *aktiv)
{
    // Turning a null index into "" always routes the label through VA_TextIndex in the standard
    // font; VA_TxtFloatTxt uses VA_Text in the current font.
    return beschriftet(x, y, label, index ? index : "", number, factor, width, decimals, unit, aktiv);
}

int VA_TxtFloatTxt(int x, int y, const char *label, double *number, int width, int decimals,
                   const char *unit, int *aktiv)
{
    return beschriftet(x, y, label, nullptr, number, 1.0, width, decimals, unit, aktiv);
}

int VA_FloatFMM(int x, int y, double *number, double factor, int width, int decimals,
                double minimum, double maximum, const char *name, int *aktiv)
{
    // The field is added and scaled first, so minimum and maximum are in displayed units.
    int w = VA_FloatF(x, y, number, factor, width, decimals, aktiv);
    if (!number)
        return w;
    if (name) {
        int d = decimals < 0 ? 0 : decimals;
        char zahl[64], text[512];
        // The warning compares the differences after roundXY to the shown decimals; the value is
        // clamped below even when no warning is shown or name is null.
        if (roundXY(*number - maximum, d) > 0) {
            snprintf(zahl, sizeof zahl, "%.*f", d, maximum);
            /* "%s darf den Wert %s nicht ueberschreiten" */
            snprintf(text, sizeof text, "%s darf den Wert %s nicht \x81" "berschreiten", name, zahl);
            // The text goes through "%s", so a percent sign in name is not read as a format.
            MsgMHinweis(0, "%s", text);
        } else if (roundXY(*number - minimum, d) < 0) {
            snprintf(zahl, sizeof zahl, "%.*f", d, minimum);
            snprintf(text, sizeof text, "%s darf den Wert %s nicht unterschreiten", name, zahl);
            MsgMHinweis(0, "%s", text);
        }
    }
    if (*number < minimum)
        *number = minimum;
    if (*number > maximum)
        *number = maximum;
    return w;
}

static int suchFMM(const double *number)
{
    for (int i = ebenenAnfang(NFMM, DNFMM); i < NFMM; i++)
        if (FMM[i].zahl == number)
            return i;
    return -1;
}

int VA_FMM_Eintragen(double *number, double minimum, double maximum)
{
    // A number already registered on this level keeps its first bounds and returns 1; null or
    // refused numbers return 0.
    if (suchFMM(number) >= 0)
        return 1;
    int e = ebene();
    if (e < 0 || NFMM >= VA_GEZAEHLT || !number) {
        abgelehnt("VA_FMM_Eintragen");
        return 0;
    }
    FMM[NFMM].zahl = number;
    FMM[NFMM].min = minimum;
    FMM[NFMM].max = maximum;
    NFMM++;
    DNFMM[e]++;
    return 1;
}

// Clamps to the bounds registered on the current level and returns 0 in every case, including when
// nothing is found.
int _FloatMM_Police(double *number)
{
    int i = suchFMM(number);
    if (i < 0)
        return 0;
    if (*number < FMM[i].min)
        *number = FMM[i].min;
    else if (*number > FMM[i].max)
        *number = FMM[i].max;
    return 0;
}

/* ---------------------------------------------------------------------------
** Integers
** ------------------------------------------------------------------------- */

static int suchINTL(const int *integer, int alleEbenen)
{
    // alleEbenen searches every open level; otherwise only the current level's entries are
    // searched.
    int von = alleEbenen ? 0 : ebenenAnfang(NINT, DNINT);
    for (int i = von; i < NINT; i++)
        if (INTL[i].wert == integer)
            return i;
    return -1;
}

/* The entry of integer on the current level, created when absent; -1 when
** refused. */
static int intEintrag(int *integer)
{
    int i = suchINTL(integer, 0);
    if (i >= 0)
        return i;
    int e = ebene();
    if (e < 0 || NINT >= VA_GEZAEHLT) {
        abgelehnt("VA_Int");
        return -1;
    }
    i = NINT++;
    DNINT[e]++;
    INTL[i].wert = integer;
    // The copy is taken only when the entry is created; later calls work from the copy.
    INTL[i].kopie = *integer;
    return i;
}

int VA_Int(int x, int y, int *integer, int width, int *aktiv)
{
    if (VA_GetArea() < 0 || width < 1 || !integer)
        return 0;
    // The caller's int is overwritten with the rounded copy on every build, so edits made in the
    // field reach the variable on the next build.
    int i = intEintrag(integer);
    if (i < 0)
        return width * 8 + 15;
    *integer = VA_Runden(INTL[i].kopie);
    char format[32];
    snprintf(format, sizeof format, "%%%d.0f", width);
    // The element edits the double copy, not the caller's int.
    return zahlFeld(x, y, &INTL[i].kopie, format, width, aktiv);
}

int VA_IntMM(int x, int y, int *integer, int width, int minimum, int maximum, int *aktiv)
{
    int w = VA_Int(x, y, integer, width, aktiv);
    int i = integer ? suchINTL(integer, 0) : -1;
    // Clamps only the copy; the int gets the clamped value at the next VA_Int call or at level
    // end.
    if (i >= 0) {
        if (INTL[i].kopie < minimum)
            INTL[i].kopie = minimum;
        if (INTL[i].kopie > maximum)
            INTL[i].kopie = maximum;
    }
    return w;
}

void VA_Int_Update(int *integer, int value)
{
    int i = suchINTL(integer, 1);
    if (i < 0)
        return;
    *integer = value;
    // Both the int and the copy are set, so the next VA_Int does not bring back the old copy.
    INTL[i].kopie = value;
}

int VA_Int_Getvalue(int *integer)
{
    // -99999999 when the int is registered on no open level.
    return suchINTL(integer, 1) >= 0 ? *integer : -99999999;
}

/* ---------------------------------------------------------------------------
** Texts and lists
** ------------------------------------------------------------------------- */

int VA_EditText(int x, int y, char *buffer, int, int *aktiv)
{
    if (VA_GetArea() < 0 || !buffer)
        return 0;
    // Measured in the fixed font 0: p + 16, or 13 when empty.
    int p = Get_TextLength_Using_Font(buffer, 0);
    int w = p > 0 ? p + 16 : 13;
    Add_EditText_to_Scrollable_View_Area(VA_GetArea(), x + 7, y, buffer, 0, VA_AktivFarbe(aktiv),
                                         elementAktiv(aktiv));
    // ACTIVE_COM is left unchanged for edit texts.
    ziel(x, y, w, aktiv, 0);
    return w;
}

#define VA_EDIT_MAX 266

int VA_EditTextKonstLen(int x, int y, char *buffer, int length, int *aktiv)
{
    if (!buffer)
        return 0;
    if (length < 0)
        length = 0;
    // Length is clamped to 0..266; buffer must hold length + 1 bytes.
    if (length > VA_EDIT_MAX)
        length = VA_EDIT_MAX;
    /* In place: cut, or pad with blanks up to length. */
    int n = (int)strnlen(buffer, (size_t)length);
    // Example: "abc" with length 5 becomes "abc  " and "abcdef" with length 4 becomes "abcd". This
    // happens even when no area is current.
    memset(buffer + n, ' ', (size_t)(length - n));
    buffer[length] = '\0';
    return VA_EditText(x, y, buffer, 0, aktiv);
}

int VA_EditTextViewLen(int x, int y, char *buffer, int length, int visible, int *aktiv)
{
    if (VA_GetArea() < 0)
        return 0;
    VA_EditTextKonstLen(x, y, buffer, length > visible ? length : visible, aktiv);
    Reduce_VisibleSize_to_Last_EditText_of_SVA(VA_GetArea(), visible);
    // Returns visible * 8 + 19 whatever the buffer length: 99 for 10 visible characters.
    return visible * 8 + 19;
}

/* Widest text width W / 8 of the list's texts in font. */
static int listenBreite(const char *first, int stride, int count, int font)
{
    int b = 0;
    for (int k = 0; k < count; k++) {
        int w = VATxtPixLen(first + (size_t)k * (size_t)stride, font);
        if (w > b)
            b = w;
    }
    // Truncated: a widest W of 45 gives 5 characters.
    return b / 8;
}

static void itemsFrei(void *user)
{
    FREEN_(&user);
}

int VA_StrLst(int x, int y, const char *first, const int *colours, int stride, int count,
              int *index, int *aktiv)
{
    if (VA_GetArea() < 0 || count < 1 || stride < 2 || !first)
        return 0;
    // Entry k starts at first + k * stride; with c = 5 the field is 33 + 40 = 73 pixels.
    int c = listenBreite(first, stride, count, VA_GetFnt());
    int w = 33 + 8 * c;
    int farbe = feldFarbe(x, y, w, aktiv);
    SCVIEW_STRINGITEM *items =
        (SCVIEW_STRINGITEM *)ReallocCheck_(nullptr, (size_t)count * sizeof(SCVIEW_STRINGITEM));
    for (int k = 0; k < count; k++) {
        // Without a colours table every item uses the field colour.
        items[k].colour = colours ? colours[k] : farbe;
        items[k].text = first + (size_t)k * (size_t)stride;
    }
    Add_Stringlist_to_Scrollable_View_Area(VA_GetArea(), x + 7, y, items, VA_GetFnt(), c, count, index,
                                           elementAktiv(aktiv));
    // The items array passes to the string-list element; if the last element is not such a list,
    // it is freed here.
    VA_EigentumAnLetztes(VA_GetArea(), SCVIEW_STRINGLIST, items, itemsFrei);
    ziel(x, y, w, aktiv, 1);
    return w;
}

int VA_StrLstDX(const char *first, int stride, int count, int font)
{
    if (!first || count < 1)
        return 33;
    return 33 + 8 * listenBreite(first, stride, count, font);
}

/* ---------------------------------------------------------------------------
** Buttons
** ------------------------------------------------------------------------- */

int VA_LogBut(int x, int y, const char *label, int *value, int *aktiv)
{
    if (VA_GetArea() < 0)
        return 0;
    int a = zustand(aktiv);
    // Bold when the flag is set and the state is not 0, so display-only buttons are bold too.
    int font = VA_GetFnt() | (value && *value && a ? VA_BOLD : 0);
    int farbe = VA_AktivFarbe(aktiv);
    Add_LBUT_to_Scrollable_View_Area(VA_GetArea(), x + 20, y, label, font, farbe, value,
                                     elementAktiv(aktiv));
    // In the display-only state the label is added again as plain text at the button's label
    // position.
    if (a == -1 && !leer(label))
        Add_Text_to_Scrollable_View_Area(VA_GetArea(), x + 20, y, label, font, farbe, 0);
    int w;
    if (leer(label)) {
        w = 13;
    } else {
        int p = VA_PixLen(label, VA_GetFnt());
        int s = (VA_GetFnt() & VA_STYLE_BITS) ? 2 : 0;
        // Example: p = 40 in a plain font gives 63; an empty label gives 13.
        w = p > 0 ? p + 23 + s : 20 + s;
    }
    ziel(x, y, w, aktiv, 1);
    return w;
}

int VA_AltBut(int x, int y, const char *label, int value, int *chosen, int *aktiv)
{
    if (VA_GetArea() < 0)
        return 0;
    int a = zustand(aktiv);
    int font = VA_GetFnt() | (chosen && *chosen == value && a ? VA_BOLD : 0);
    int farbe = VA_AktivFarbe(aktiv);
    // The caller's activity pointer is passed as is (or the always-1 int when null), not mapped as
    // for the other fields.
    Add_ABUT_to_Scrollable_View_Area(VA_GetArea(), x + 20, y, label, font, farbe, value, chosen,
                                     aktiv ? aktiv : &_active);
    int w;
    if (leer(label)) {
        w = 13;
    } else {
        int p = VA_PixLen(label, VA_GetFnt());
        int s = (VA_GetFnt() & VA_STYLE_BITS) ? 2 : 0;
        w = p > 0 ? p + s + 23 : s + 20;
    }
    ziel(x, y, w, aktiv, 1);
    return w;
}
