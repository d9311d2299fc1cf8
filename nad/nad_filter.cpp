/* nad_filter.cpp -- the display filter table: building it from the programs'
** filter files, selecting the current program and the row decisions.
**
** A filter file is a text file of keyword lines, each found by searching the
** file from its start. Texts are cut to what the sheet shows (54
** characters), row strings to 99 characters.
*/
#include "nad_filter.h"

#include <ctype.h>
#include <string.h>

#include "datei_ersetzen.h"
#include "nad_intern.h"
#include "projekt.h"
#include "rivivizave.h"
#include "scview.h"
#include "sctext.h"
#include "zamalloc.h"
#include "zeze.h"

#define FILTER_PFAD 1024
#define FILTER_ZEZE 100     /* what Get_ZEZE_String fills */

/* ==================== Process-wide state ==================== */

PROG_FILTER FILT[NAD_MAX_FILTER];
int N_FILTER = 0;
int SELECTIONCODE = 0;
int ACTIV_APPNUM = -1;
int ALL_PROGS = 0;
int BASE = 0;
int APP = 0;

/* 1 once the table has been built. */
static int initialize = 0;

static void blatt_zuruecksetzen(void);

static void filter_frei(PROG_FILTER *e)
{
    FREEN_(&e->name);
    FREEN_(&e->service);
    for (int i = 0; i < NAD_FILTER_TEILE; i++)
        FREEN_(&e->parts[i]);
    memset(e, 0, sizeof *e);
}

void NAD_Filter_Reset_State(void)
{
    for (int i = 0; i < NAD_MAX_FILTER; i++)
        filter_frei(&FILT[i]);
    N_FILTER = 0;
    SELECTIONCODE = 0;
    ACTIV_APPNUM = -1;
    ALL_PROGS = 0;
    BASE = 0;
    APP = 0;
    initialize = 0;
    blatt_zuruecksetzen();
}

/* ==================== Filter files ==================== */

/* Reads the next word of f into wort (NAD_FILTER_WORT characters kept, the
** rest of a longer word dropped). *zeilenanfang tells whether f stands at
** the start of a line and is kept up to date. Returns 0 at the end of the
** file and before a line that begins with '#' (that line stays unread). */
static int filter_wort(FILE *f, char *wort, int *zeilenanfang)
{
    int c;
    while ((c = getc(f)) == ' ' || c == '\t' || c == '\r' || c == '\n')
        *zeilenanfang = c == '\n';
    if (c == EOF)
        return 0;
    if (c == '#' && *zeilenanfang) {
        ungetc(c, f);
        return 0;
    }
    int n = 0;
    while (c != EOF && c != ' ' && c != '\t' && c != '\r' && c != '\n') {
        if (n < NAD_FILTER_WORT)
            wort[n++] = (char)c;
        c = getc(f);
    }
    wort[n] = '\0';
    *zeilenanfang = c == '\n';
    return 1;
}

/* The row strings behind a "#NADS" line with a negative number: at most
** ten words, up to a line beginning with '#'; a missing word counts as "0".
** Word i longer than one character, or "1", becomes parts[i] and sets bit i
** of the mask. */
static void filter_zeilen(FILE *f, PROG_FILTER *e)
{
    char wort[NAD_FILTER_WORT + 1];
    int zeilenanfang = 1;
    e->mask = 0;
    for (int i = 0; i < NAD_FILTER_TEILE; i++) {
        if (!filter_wort(f, wort, &zeilenanfang))
            break;
        if (strlen(wort) > 1 || strcmp(wort, "1") == 0) {
            e->parts[i] = NadKopie(wort);
            e->mask |= 1 << i;
        }
    }
}

/* The quoted text that follows the keyword line and skip more lines, as a
** heap copy of at most NAD_FILTER_TEXT characters; NULL when the file has
** no such keyword. */
static char *filter_text(FILE *f, const char *keyword, int skip)
{
    char puffer[FILTER_ZEZE];
    if (!Spool_to_Keyword(keyword, f, NULL))
        return NULL;
    for (int i = 0; i < skip; i++) {
        int c;
        while ((c = getc(f)) != EOF && c != '\n') {
        }
    }
    Get_ZEZE_String(f, puffer);
    return NadKopieN(puffer, NAD_FILTER_TEXT);
}

/* Reads the filter file pfad of program number appnum in folder ordner into
** the next entry. Returns 1 when an entry was added. */
static int filter_datei(const char *pfad, const char *ordner, int appnum)
{
    FILE *f = DateiLesenOeffnen(pfad);
    int n = 0;
    if (f == NULL)
        return 0;
    if (!Spool_to_Keyword("#NADS", f, &n) || n == 0) {
        fclose(f);
        return 0;
    }
    PROG_FILTER *e = &FILT[N_FILTER];
    filter_frei(e);
    if (n < 0) {
        e->method = 1;
        filter_zeilen(f, e);
    } else {
        e->method = 0;
        e->mask = n;
    }
    e->name = filter_text(f, "#NAME", 0);
    if (e->name == NULL)
        e->name = NadKopieN(ordner, NAD_FILTER_TEXT);
    for (char *p = e->name; *p; p++)
        *p = (char)toupper((unsigned char)*p);
    e->service = filter_text(f, "#SERVICE", 0);
    if (e->service == NULL)
        e->service = NadKopie("Bauteil");
    char *gruppe = filter_text(f, "#GROUP", 1);
    if (gruppe != NULL) {
        FREEN_(&e->service);
        e->service = gruppe;
    }
    e->appnum = appnum;
    N_FILTER++;
    fclose(f);
    return 1;
}

/* The filter files of one folder of the program folder exec. */
static void filter_ordner(const char *exec, const char *ordner)
{
    char muster[FILTER_PFAD];
    char pfad[FILTER_PFAD];
    DOS_FIND_DATA fd;

    if (snprintf(muster, sizeof muster, "%s/%s/APP*.DEF", exec, ordner) >= (int)sizeof muster)
        return;
    if (DOSFindFirstFile(muster, &fd) == 0) {
        do {
            int appnum;
            if (N_FILTER >= NAD_MAX_FILTER)
                break;
            if (strlen(fd.name) < 3 || sscanf(fd.name + 3, "%4d", &appnum) != 1 || appnum <= 0)
                continue;
            if (snprintf(pfad, sizeof pfad, "%s/%s/%s", exec, ordner, fd.name) >= (int)sizeof pfad)
                continue;
            filter_datei(pfad, ordner, appnum);
        } while (DOSFindNext(&fd) == 0);
    }
    DOSFindClose(&fd);
}

/* ==================== Selection ==================== */

/* Selects the first entry of the host's current program, else all rules. */
static void filter_waehlen(void)
{
    int nummer = CurOb_Application_Number();
    for (int i = 0; nummer != 0 && i < N_FILTER; i++) {
        if (FILT[i].appnum == nummer) {
            BASE = 1;
            APP = i;
            ACTIV_APPNUM = nummer;
            ALL_PROGS = 0;
            SELECTIONCODE = FILT[i].mask;
            return;
        }
    }
    BASE = 0;
    APP = 0;
    ACTIV_APPNUM = 0;
    SELECTIONCODE = NAD_FILTER_ALLE;
    ALL_PROGS = 1;
}

void Prepare_Filter(void)
{
    char muster[FILTER_PFAD];
    DOS_FIND_DATA fd;
    const char *exec;

    if (initialize)
        return;
    if ((exec = ZAMGetEnv("EXEC")) == NULL || ZAMJoinPath(muster, sizeof muster, exec, "*.*") == NULL)
        return;
    if (DOSFindFirstDirectory(muster, &fd) != 0) {
        DOSFindClose(&fd);
        return;
    }
    do {
        if (N_FILTER >= NAD_MAX_FILTER)
            break;
        filter_ordner(exec, fd.name);
    } while (DOSFindNext(&fd) == 0);
    DOSFindClose(&fd);

    ACTIV_APPNUM = -1;
    filter_waehlen();
    initialize = 1;
}

int Wer_soll_ich_sein(void)
{
    if (ACTIV_APPNUM < 0)
        filter_waehlen();
    return ACTIV_APPNUM;
}

int ShowPart(int part, int pos)
{
    if (BASE == 0 || part < 0 || part >= NAD_FILTER_TEILE || APP < 0 || APP >= N_FILTER)
        return 1;
    const char *s = FILT[APP].parts[part];
    if (s == NULL)
        return 1;
    if (pos < 0 || (size_t)pos >= strlen(s))
        return 0;
    return s[pos] != '0';
}

int ShowPartMethod(void)
{
    if (BASE == 1 && APP >= 0 && APP < N_FILTER)
        return FILT[APP].method;
    return 1;
}

/* ==================== The filter sheet ==================== */

static const char FILTER_KNOEPFE[] = "NAD/Buttons.bmp";

/* The sheet's centre on the screen (x < 0: the screen centre, taken at the
** first opening) and its colours (-1 until the first opening). */
static int BLATT_X = -1, BLATT_Y = -1;
static int BLATT_GRAU = -1, BLATT_KNOPFGRUND = -1;

/* Enable switch of the controls that are always active. */
static int eins = 1;

static void blatt_zuruecksetzen(void)
{
    BLATT_X = BLATT_Y = -1;
    BLATT_GRAU = BLATT_KNOPFGRUND = -1;
    eins = 1;
}

/* The choice between all rules and the rules of one listed program. */
static void filter_liste(int area)
{
    char service[NAD_FILTER_TEXT + 3];
    Clear_Scrollable_View_Area(area);
    if (N_FILTER == 0)
        BASE = 0;
    Add_ABUT_to_Scrollable_View_Area(area, 30, 20, "alle Regeln darstellen", 0x41003, BLACK_CI, 0, &BASE, &eins);
    Add_ABUT_to_Scrollable_View_Area(area, 30, 38, "Darstellung optimieren f\x81r", 0x41003, BLACK_CI, 1, &BASE,
                                     &eins);
    for (int i = 0; i < N_FILTER; i++) {
        const int y = 58 + 18 * i;
        Add_ABUT_to_Scrollable_View_Area(area, 50, y, FILT[i].name, 0x11000, BLACK_CI, i, &APP, &BASE);
        snprintf(service, sizeof service, "(%s)", FILT[i].service ? FILT[i].service : "");
        Add_Text_to_Scrollable_View_Area(area, 120, y, service, 0x41003, BLATT_GRAU, 0);
    }
    Refresh_Scrollable_View_Area(area);
}

int Select_ProgFilter(void)
{
    const int altBase = BASE, altApp = APP;
    int ergebnis = 0, dx = 0, dy = 0;

    if (BLATT_GRAU < 0) {
        BLATT_GRAU = Nearest_RGB_Color(150, 150, 150);
        BLATT_KNOPFGRUND = Nearest_RGB_Color(255, 251, 240);
    }
    if (BLATT_X < 0) {
        BLATT_X = NPIXEL_X / 2;
        BLATT_Y = NPIXEL_Y / 2;
    }
    int h = 18 * N_FILTER + 130;
    if (h >= NPIXEL_Y - 59)
        h = NPIXEL_Y;
    int x1 = BLATT_X - 160, x2 = BLATT_X + 159;
    int y1 = BLATT_Y - h / 2, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    BLATT_X = x1 + 160;
    BLATT_Y = y1 + h / 2;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 12, 1);
    int flucht = Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 30, y2 - 35, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(flucht, 1);
    int liste = Add_Scrollable_View_Area(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
    Set_Scrollable_View_Area_FrameFlag(liste, 1);
    flucht = Add_Escape_Area_to_PS(x1 + 10, y2 - 29, x2 - 30, y2 - 5, 1, 2);
    Set_Escape_Area_to_MouseMoveEvent(flucht, 1);
    int knoepfe = Add_Scrollable_View_Area(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
    Set_Scrollable_View_Area_FrameFlag(knoepfe, 0);
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);

    filter_liste(liste);
    Clear_Scrollable_View_Area(knoepfe);
    Add_ActionButton_to_Scrollable_View_Area(knoepfe, 240, 1, 20, 20, FILTER_KNOEPFE, 435, BLATT_KNOPFGRUND, 0,
                                             "abbrechen", 1, &ergebnis, &eins);
    Add_ActionButton_to_Scrollable_View_Area(knoepfe, 262, 1, 20, 21, FILTER_KNOEPFE, 458, BLATT_KNOPFGRUND, 0,
                                             "ok", 2, &ergebnis, &eins);
    Refresh_Scrollable_View_Area(knoepfe);

    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 9)
            break;
        if (code != 1 && code != 2 && code != 10)
            continue;
        /* The escape areas report the mouse leaving them and the view areas
        ** their own clicks: only the area under the mouse may take the
        ** event, else it would swallow a click meant for the other one. */
        const int x = M_XPOS - dx, y = M_YPOS - dy;
        if (x >= x1 + 10 && x <= x2 - 10 && y >= y1 + 39 && y <= y2 - 35) {
            Check_Buttons_in_Scrollable_View_Area(liste);
        } else if (x >= x1 + 10 && x <= x2 - 25 && y >= y2 - 28 && y <= y2 - 7) {
            Check_Buttons_in_Scrollable_View_Area(knoepfe);
            if (ergebnis != 0)
                break;
        }
    }
    BLATT_X += dx;
    BLATT_Y += dy;
    Free_Scrollable_View_Area(liste);
    Free_Scrollable_View_Area(knoepfe);
    Undefine_Prop_Sheet();

    if (ergebnis != 2) {
        /* The choice buttons wrote BASE and APP as they were clicked: a
        ** cancelled sheet must not leave the rows filtered differently from
        ** the selection the other values still describe. */
        BASE = altBase;
        APP = altApp;
        return 0;
    }
    if (BASE == 1 && APP >= 0 && APP < N_FILTER) {
        SELECTIONCODE = FILT[APP].mask;
        ACTIV_APPNUM = FILT[APP].appnum;
    } else {
        SELECTIONCODE = NAD_FILTER_ALLE;
        ACTIV_APPNUM = 0;
    }
    ALL_PROGS = BASE == 0 ? 1 : 0;
    return 1;
}
