/* va_tabkopf.cpp -- column headers and legends of tables in a view area, and
** the program-hints page.
**
** Column x values are relative to the header's start; headers are drawn
** with the line under them at y, titles 31 and units 15 pixels above it.
*/
#include "va_tabkopf.h"
#include "va_intern.h"
#include "va_text.h"
#include "va_zeichnen.h"

#include "rivivizave.h"
#include "scview.h"
#include "zamalloc.h"
#include "zamconsole.h"

#include <cstdio>
#include <cstring>

/* Set by the hints page's button; takes effect at the next build. */
static int s_hinweisAnforderung = 0;
/* Activity of that button: elements keep a pointer to it. */
static int s_hinweisKnopfAktiv = 0;

// Clears the pending hints request and the hints button's activity. Both are zeroed rather than
// released, because button elements keep pointers to these two variables.
void VA_TABKOPF_Reset_State(void)
{
    s_hinweisAnforderung = 0;
    s_hinweisKnopfAktiv = 0;
}

/* ---------------------------------------------------------------------------
** Column descriptions
** ------------------------------------------------------------------------- */

static VA_TAB_SPALTE *spaltenAnlegen(VA_TAB_SPALTE *alt, int n)
{
    // A negative count is treated as zero.
    if (n < 0)
        n = 0;
    VA_TAB_SPALTE *s = (VA_TAB_SPALTE *)ReallocCheck_(alt, (size_t)n * sizeof(VA_TAB_SPALTE));
    // Every slot is cleared and refilled with placeholder texts, so nothing of the old array's
    // content survives. Width 63 plus spacing 5 equals the step of 68, so the placeholder columns
    // abut: column 2 starts at 136.
    for (int k = 0; k < n; k++) {
        memset(&s[k], 0, sizeof s[k]);
        snprintf(s[k].name, sizeof s[k].name, "Welcher Faktor ?");
        snprintf(s[k].titel, sizeof s[k].titel, "???");
        snprintf(s[k].einheit, sizeof s[k].einheit, "???");
        s[k].x = 68 * k;
        s[k].wert = 6;
        s[k].breite = 63;
        s[k].abstand = 5;
    }
    return s;
}

/* The header's fields from the third one on. */
static void kopfAbDrittem(VA_TAB_KOPF *kopf, int n)
{
    // Sets the capacity to the clamped count; a fresh header starts with no columns in use (n =
    // 0).
    kopf->b = 0;
    kopf->c = 1;
    kopf->d = 1;
    kopf->e = 0;
    kopf->f = 0;
    kopf->n = 0;
    kopf->linienende = -1;
    kopf->kapazitaet = n < 0 ? 0 : n;
}

void VA_InitAlloc_Tab_Kopf(VA_TAB_KOPF *kopf, int n, VA_TAB_SPALTE **spalten)
{
    kopfAbDrittem(kopf, n);
    // The columns go to the caller's array, not to the header. Capacity 0 then makes
    // VA_Tab_Kopf_AddSpalte refuse this header. Fields a and x are left untouched here.
    kopf->spalte = nullptr;
    kopf->kapazitaet = 0;
    *spalten = spaltenAnlegen(*spalten, n);
}

// The header owns an array of n placeholder columns with capacity n. VA_Tab_Kopf_AddSpalte
// overwrites them from index 0 on.
void VA_InitAlloc_Tab_Kopf2(VA_TAB_KOPF *kopf, int n)
{
    kopf->a = 0;
    kopf->x = 0;
    kopfAbDrittem(kopf, n);
    kopf->spalte = spaltenAnlegen(kopf->spalte, n);
}

VA_TAB_SPALTE *VA_Tab_Kopf_AddSpalte(VA_TAB_KOPF *kopf, const char *name, const char *titel,
                                     const char *index, const char *einheit, int wert,
                                     int minBreite, int abstand)
{
    // Refuses when there is no array or every slot is used, printing one console line and
    // returning null.
    if (!kopf->spalte || kopf->n >= kopf->kapazitaet) {
        consolePrintf("VA_Tab_Kopf_AddSpalte: kein Platz f\x81r eine weitere Spalte\n");
        return nullptr;
    }
    VA_TAB_SPALTE *s = &kopf->spalte[kopf->n];
    // The new column starts where the previous ones end (kopf->x plus every earlier width and
    // spacing), so added columns lie end to end.
    s->x = VA_Tab_Kopf_Breite(kopf);
    snprintf(s->name, sizeof s->name, "%s", name ? name : "");
    snprintf(s->titel, sizeof s->titel, "%s", titel ? titel : "");
    snprintf(s->index, sizeof s->index, "%s", index ? index : "");
    snprintf(s->einheit, sizeof s->einheit, "%s", einheit ? einheit : "");
    s->wert = wert;
    // Estimated width: 6 pixels per index character and 8 per title character. For example, title
    // "Ab" with index "1" gives 22, and a minBreite of 40 raises it to 40.
    int b = 6 * StringLaengeNetto(s->index) + 8 * StringLaengeNetto(s->titel);
    s->breite = b > minBreite ? b : minBreite;
    s->abstand = abstand;
    kopf->n++;
    return s;
}

int VA_Tab_Kopf_Breite(const VA_TAB_KOPF *kopf)
{
    // Starts at the header's own offset; with no array, the width is just that offset.
    int b = kopf->x;
    for (int k = 0; k < kopf->n && kopf->spalte; k++)
        b += kopf->spalte[k].breite + kopf->spalte[k].abstand;
    return b;
}

void VA_Tab_Kopf_Free(VA_TAB_KOPF *kopf)
{
    // With capacity 0 and no array, VA_Tab_Kopf_AddSpalte refuses the header until it is
    // initialised again.
    kopf->n = 0;
    kopf->kapazitaet = 0;
    FREEN_(&kopf->spalte);
}

/* ---------------------------------------------------------------------------
** Headers and legends
** ------------------------------------------------------------------------- */

/* Text centred on cx at baseline y in the current font. */
static void zentriert(int cx, int y, const char *t)
{
    int w = VATxtPixLen(t, VA_GetFnt());
    VA_Text(cx - VA_Runden(w / 2.0), y, t, &_active);
}

static int mitte(int x, const VA_TAB_SPALTE *s)
{
    // Absolute centre of a column: header start, plus the column offset, plus half the width,
    // rounded. For example, x 30, offset 68 and width 64 give 130.
    return x + s->x + VA_Runden(s->breite / 2.0);
}

/* Titles on baseline yt and, when yu is not 0, units on baseline yu. */
static void kopfTexte(int x, int yt, int yu, int n, const VA_TAB_SPALTE *spalten)
{
    // Titles are drawn black in one font. Font 4096 is set afterwards even when no unit row
    // follows, and the units are grey.
    VA_Fnt(0x11000);
    VA_Fgc(BLACK_CI);
    for (int k = 0; k < n; k++) {
        const VA_TAB_SPALTE *s = &spalten[k];
        if (s->index[0])
            VA_TextAlignIndex(mitte(x, s), yt, s->titel, s->index, 2, 4, &_active);
        else
            zentriert(mitte(x, s), yt, s->titel);
    }
    VA_Fnt(4096);
    // A unit baseline of 0 means that no unit row is drawn.
    if (!yu)
        return;
    VA_Fgc(Nearest_Color_Index(160, 160, 164));
    for (int k = 0; k < n; k++)
        zentriert(mitte(x, &spalten[k]), yu, spalten[k].einheit);
}

static void kopfLinie(int x, int y, int ende)
{
    VA_Fgc(BLACK_CI);
    // The rule lies 9 pixels above the given y.
    VA_LinieDSet(1);
    VA_Linie(x, y - 9, ende, y - 9);
}

// Nothing is drawn without a current area or without columns. The third argument is ignored. The
// rule ends at the last column's right edge, spacing included, so only the last column fixes its
// length.
void VA_Refresh_Tab_Kopf(int x, int y, int, int n, const VA_TAB_SPALTE *spalten)
{
    if (n < 1 || !spalten || VA_GetArea() < 0)
        return;
    kopfTexte(x, y - 31, y - 15, n, spalten);
    const VA_TAB_SPALTE *l = &spalten[n - 1];
    kopfLinie(x, y, x + l->x + l->breite + l->abstand);
}

void VA_Refresh_Tab_Kopf2(int x, int y, const VA_TAB_KOPF *kopf)
{
    if (!kopf || VA_GetArea() < 0)
        return;
    // kopfTexte leaves the font and colour changed, so both are saved here and restored at the
    // end.
    int fgc = VA_GetFgc(), font = VA_GetFnt();
    int n = kopf->spalte ? kopf->n : 0;
    // A unit row is drawn only if some column has a unit. Otherwise the titles alone stand 16
    // pixels above y.
    int einheiten = 0;
    for (int k = 0; k < n; k++)
        if (kopf->spalte[k].einheit[0])
            einheiten = 1;
    if (n > 0) {
        if (einheiten)
            kopfTexte(x, y - 31, y - 15, n, kopf->spalte);
        else
            kopfTexte(x, y - 16, 0, n, kopf->spalte);
    }
    int ende = x + VA_Tab_Kopf_Breite(kopf);
    // linienende lengthens the rule only when it lies past the columns' end; the default of -1
    // keeps the columns' end. The rule is drawn even with zero columns.
    if (kopf->linienende > 0 && kopf->linienende > ende)
        ende = kopf->linienende;
    kopfLinie(x, y, ende);
    VA_Fgc(fgc);
    VA_Fnt(font);
}

void VA_Refresh_Tab_Legende(int x, int y, int n, const VA_TAB_SPALTE *spalten)
{
    // The font and grey colour are set before the empty check, so they stay changed even when
    // nothing is drawn.
    VA_Fnt(4096);
    VA_Fgc(Nearest_Color_Index(128, 128, 128));
    if (n <= 0 || !spalten)
        return;
    // The name column starts at least 50 pixels in. It is widened to the widest named column's
    // title estimate plus 5; unnamed columns are ignored here and are not listed. Listed rows are
    // 18 pixels apart.
    int d = 50;
    for (int k = 0; k < n; k++) {
        const VA_TAB_SPALTE *s = &spalten[k];
        int b = 6 * (int)strlen(s->index) + 8 * (int)strlen(s->titel) + 5;
        if (s->name[0] && b > d)
            d = b;
    }
    for (int k = 0; k < n; k++) {
        const VA_TAB_SPALTE *s = &spalten[k];
        if (!s->name[0])
            continue;
        if (s->index[0])
            VA_TextIndex(x, y, s->titel, s->index, &_active);
        else
            VA_Text(x, y, s->titel, &_active);
        VA_Text(x + d, y, s->name, &_active);
        y += 18;
    }
}

/* ---------------------------------------------------------------------------
** Program-hints page
** ------------------------------------------------------------------------- */

static void zentriertIn(int breite, int y, const char *t, int fett)
{
    // Centres the text between 0 and breite.
    int x = VA_Runden((breite - VATxtPixLen(t, VA_GetFnt())) / 2.0);
    if (fett)
        VA_TextB(x, y, t, &_active);
    else
        VA_Text(x, y, t, &_active);
}

void VA_Hinweis_Refresh(int area, VA_HINWEISE *hinweise, int breite)
{
    // The area is selected before the null check.
    VA_Area(area);
    if (!hinweise)
        return;
    // The button writes 1 into s_hinweisAnforderung. At the next build all four hints are set back
    // to 1, and the request is cleared. c then counts the hints still at 0.
    if (s_hinweisAnforderung == 1)
        for (int k = 0; k < 4; k++)
            hinweise->hinweis[k] = 1;
    s_hinweisAnforderung = 0;
    VA_Fnt(4096);
    int c = 0;
    for (int k = 0; k < 4; k++)
        if (hinweise->hinweis[k] == 0)
            c++;
    int gruen = Nearest_Color_Index(0, 95, 0);
    char t[256];
    /* "Von insgesamt vier moeglichen Programmhinweisen ist" */
    snprintf(t, sizeof t, "Von insgesamt %s m\x94glichen Programmhinweisen %s", IntZahlText(4),
             c < 2 ? "ist" : "sind");
    VA_Fgc(BLACK_CI);
    zentriertIn(breite, 50, t, 0);
    VA_Fgc(gruen);
    snprintf(t, sizeof t, "%s", IntZahlText(c));
    zentriertIn(breite, 75, t, 1);
    VA_Fgc(BLACK_CI);
    zentriertIn(breite, 100, "deaktiviert.", 0);

    // The button is active only when at least one hint counts as deactivated.
    s_hinweisKnopfAktiv = c > 0;
    snprintf(t, sizeof t, "%d %s wieder aktivieren", c, c > 1 ? "Hinweise" : "Hinweis");
    // A 212-pixel button, centred in the width at y 130, labelled with the count.
    Add_ActionButton_to_Scrollable_View_Area(area, VA_Runden((breite - 212) / 2.0), 130, 212, 21,
                                             "but_hinweise_reaktivieren.bmp", 0,
                                             Nearest_Color_Index(255, 251, 240), 18, t, 1,
                                             &s_hinweisAnforderung, &s_hinweisKnopfAktiv);

    // A 365-pixel box centred in the width. The title's background patch, between y 193 and 210,
    // covers the box's top edge behind the bold heading.
    int cx = VA_Runden((breite - 365) / 2.0);
    VA_Bgc(Nearest_Color_Index(240, 240, 240));
    VA_Fgc(gruen);
    VA_RechteckFill(cx - 3, 202, cx + 362, 262);
    VA_Rechteck(cx - 3, 202, cx + 362, 262);
    VA_Bgc(Nearest_Color_Index(255, 251, 240));
    VA_RechteckFill(cx + 2, 210, cx + 8 + VATxtPixLen("Programmhinweise", VA_GetFnt()), 193);
    VA_TextB(cx + 5, 205, "Programmhinweise", &_active);
    static const char *const ZEILEN[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        /* "entsprechen oder zu ungueltigen bzw. aussergewoehnlichen Ergebnissen" */
        "entsprechen oder zu ung\x81ltigen bzw. au\xE1" "ergew\x94hnlichen Ergebnissen",
        /* "fuehren." */
        "f\x81hren.",
    };
    // Four explanation lines in the small font, 10 pixels apart from y 221.
    for (int k = 0; k < 4; k++)
        VA_TextS(cx + 5, 221 + 10 * k, ZEILEN[k], &_active);
}
