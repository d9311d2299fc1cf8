/* va_register.cpp -- register property-sheet dialogs: building the sheet from
** its description, the event cycle that rebuilds the current register after
** every event, the confirm collection of a level, and the older dialog.
**
** Every register's view area lies on the same rectangle; only the current
** register's area and escape area are active, so a press reaches the page
** that is shown.
*/
#include "va_register.h"

#include "bewehrung_blatt.h"
#include "psmenue.h"
#include "rivivizave.h"
#include "scview.h"
#include "sctab.h"
#include "va_knopf.h"
#include "va_text.h"
#include "zamalloc.h"
#include "zamconsole.h"

#include <cstring>

/* ==================== Process-wide state ==================== */

/* The levels' records (REG_PS, REG_REG, ...) are defined in va_global.cpp. */

/* Per level: the register control, the displacement ints the host updates
** while the sheet is moved, and the part of them already added to the sheet
** centre. */
static int s_regCtl[VA_NPS_MAX];
static int s_dx[VA_NPS_MAX], s_dy[VA_NPS_MAX];
static int s_dxMitte[VA_NPS_MAX], s_dyMitte[VA_NPS_MAX];

/* The face of the text button "Weiter": no picture, the text is drawn on it. */
static RASTERDEF s_textKnopf = {98, 20, 0, nullptr};

#define WEITER_TEXT "Weiter      "
#define CODE_ABBRECHEN 100
#define CODE_BESTAETIGEN 200

/* Heights on a framed sheet of the newer dialog, pixels. */
#define TITEL_HOEHE  33   /* title bar above the register row */
#define KNOPF_ZEILE  27   /* button row below the register areas */
#define KNOPF_OBEN   29   /* top of the buttons above the sheet's bottom edge */

static void ebeneFrei(int e)
{
    FREEN_(&REG_PAGE[e]);
    FREEN_(&REG_TAB[e]);
    FREEN_(&REG_TABAKTIV[e]);
    FREEN_(&REG_AREA[e]);
    FREEN_(&REG_ESC[e]);
    REG_PS[e] = nullptr;
    REG_REG[e] = nullptr;
    NREG[e] = 0;
}

void VA_REGISTER_Reset_State(void)
{
    for (int e = 0; e < VA_NPS_MAX; e++) {
        ebeneFrei(e);
        CURRENT_REG[e] = 0;
        s_regCtl[e] = 0;
        s_dx[e] = s_dy[e] = 0;
        s_dxMitte[e] = s_dyMitte[e] = 0;
    }
    VA_PS_XM = VA_PS_YM = -1;
    XA = YA = 0;
    VA_PS_REG_ABBRECHEN = 0;
    VA_PS_REG_BESTAETIGEN = 0;
    VA_SECREFR = 0;
    VA_POS_MAUSZEIGER = 0;
}

/* Index of the innermost level, -1 without a dialog. */
static int innen(void)
{
    return NPS >= 1 && NPS <= VA_NPS_MAX ? NPS - 1 : -1;
}

static int *intFeld(int n, int wert)
{
    int *p = (int *)ZAMCalloc((size_t)n, sizeof(int));
    IfNULLErrExit(p);
    for (int i = 0; i < n; i++)
        p[i] = wert;
    return p;
}

/* ==================== Records ==================== */

VA_PS *InitVA_PS(VA_PS *ps)
{
    if (!ps)
        return ps;
    memset(ps, 0, sizeof *ps);
    ps->memberreserve = 40;
    ps->height = 150;
    ps->width = 200;
    ps->topmargin = ps->bottommargin = ps->leftmargin = ps->rightmargin = 8;
    ps->lastregister = -1;
    ps->forcedevent = -1;
    return ps;
}

void InitVA_REG(int count, VA_REG *registers)
{
    for (int i = 0; registers && i < count; i++) {
        VA_REG *r = &registers[i];
        memset(r, 0, sizeof *r);
        r->activity = 1;
        r->labelcolour = -9;
        r->inactivecolour = -6;
        r->areax = r->areay = r->areawidth = r->areaheight = -1;
        r->hpos = r->vpos = -1;
        r->tablewidth = -1;
        r->tablex = 30;
        r->tabley = 10;
    }
}

/* ==================== Accessors ==================== */

void Set_VA_REG_Aktivety(int reg, int activity)
{
    int e = innen();
    if (e < 0 || reg < 0 || reg >= NREG[e])
        return;
    REG_REG[e][reg].activity = activity;
}

int Get_VA_REG_Aktivety(int reg)
{
    int e = innen();
    if (e < 0 || reg < 0 || reg >= NREG[e])
        return 0;
    return REG_REG[e][reg].activity;
}

void Set_VA_REG_CURRENT_REG(int reg)
{
    int e = innen();
    if (e < 0 || reg < 0 || reg >= NREG[e] || reg == CURRENT_REG[e])
        return;
    int alt = CURRENT_REG[e];
    CURRENT_REG[e] = reg;
    Set_Selected_Register_Member(s_regCtl[e], REG_PAGE[e][reg]);
    VA_PS *ps = REG_PS[e];
    if (ps && ps->registerchange && ps->registerchange(alt, reg)) {
        CURRENT_REG[e] = alt;
        Set_Selected_Register_Member(s_regCtl[e], REG_PAGE[e][alt]);
    }
}

int Get_VA_REG_CURRENT_REG(void)
{
    int e = innen();
    return e < 0 ? 0 : CURRENT_REG[e];
}

void VA_EditPropertySheetRegister_SetTableActivity(int reg, int flag)
{
    int e = innen();
    if (e < 0 || reg < 0 || reg >= NREG[e])
        return;
    REG_TABAKTIV[e][reg] = flag;
}

void VA_EditPropertySheetRegister_GetXYA(int *x, int *y)
{
    if (x)
        *x = XA;
    if (y)
        *y = YA;
}

void VA_EditPropertySheetRegisterAbbrechen(void)
{
    VA_PS_REG_ABBRECHEN = 1;
}

void VA_EditPropertySheetRegisterBestaetigen(void)
{
    VA_PS_REG_BESTAETIGEN = 1;
}

void VA_SecondRefresh(void)
{
    VA_SECREFR = 1;
}

void VA_EditPropertySheetRegister_SetMausZeigerPos(int flag)
{
    VA_POS_MAUSZEIGER = flag;
}

void VA_EditPropertySheetRegister_SetMausZeigerPos_ON(void)
{
    VA_POS_MAUSZEIGER = 1;
}

void VA_EditPropertySheetRegister_SetMausZeigerPos_OFF(void)
{
    VA_POS_MAUSZEIGER = 0;
}

/* ==================== Values ==================== */

/* Confirm collection of level e: the scaled numbers and integers of the
** innermost level go back to the caller, then the values callbacks of its
** registers; the first non-zero result. */
static int werteEinsammeln(int e)
{
    if (e == innen())
        VA_Ebene_WerteZurueck();
    for (int i = 0; i < NREG[e]; i++) {
        const VA_REG *r = &REG_REG[e][i];
        if (!r->values)
            continue;
        int rc = r->values(REG_TAB[e][i]);
        if (rc)
            return rc;
    }
    return 0;
}

int VA_EditPropertySheetRegister_GetAllValues(void)
{
    int e = innen();
    if (e < 0)
        return 0;
    VA_Ebene_WerteZurueck();
    for (int k = e; k >= 0; k--) {
        int rc = werteEinsammeln(k);
        if (rc)
            return rc;
    }
    return 0;
}

/* ==================== The dialog ==================== */

/* What the two dialogs differ in, after the build. */
typedef struct DIALOG {
    int alt;                /* the older dialog */
    int mode;
    int x1, y1, x2, y2;     /* the sheet as built */
    int tabw;               /* width of one tab */
    int labelx0;            /* x of the first label, without displacement */
    int rowBottom;          /* bottom of the register row */
    int abbrechen, bestaetigen;  /* codes of the two buttons */
    int vorgabe;            /* default button handle, 0 none */
    int vorgabeCode;
    int rollover;           /* the areas take part in the roll-over effects */
} DIALOG;

/* Label of register i at tab position k (x without displacement). */
static void tabText(const VA_REG *r, int x, int rowBottom, int colour)
{
    if (r->uppername[0]) {
        PSDrawTextC(x, rowBottom - 18, r->uppername, 4098, colour);
        PSDrawTextC(x, rowBottom - 6, r->name, 4096, colour);
    } else {
        PSDrawTextC(x, rowBottom - 10, r->name, 4096, colour);
    }
}

/* Position among the visible tabs of register i (the older dialog shows
** every register). */
static int tabPosition(const DIALOG *d, const VA_REG *reg, int i)
{
    if (d->alt)
        return i;
    int k = 0;
    for (int j = 0; j < i; j++)
        if (reg[j].activity != -2)
            k++;
    return k;
}

/* The view area, escape area, roll-over entry and table of register i on
** the rectangle. */
static void registerBereich(int e, const DIALOG *d, int i, int left, int top, int right, int bottom)
{
    VA_REG *r = &REG_REG[e][i];
    if (!d->alt) {
        if (r->areax != -1 && r->areawidth > 0) {
            left += r->areax;
            right = left + r->areawidth;
        }
        if (r->areay != -1 && r->areaheight > 0) {
            top += r->areay;
            bottom = top + r->areaheight;
        }
    }
    int esc = Add_Escape_Area_to_PS(left, top, right - (r->vslider ? ZAM_SCHIEBER_BREITE : 0),
                                    bottom - (r->hslider ? ZAM_SCHIEBER_BREITE : 0), 1, VA_REG_CODE_SEITE + i);
    Set_Escape_Area_to_MouseMoveEvent(esc, 1);
    int area = Add_Scrollable_View_Area(left, top, right, bottom, r->hslider, r->vslider);
    REG_ESC[e][i] = esc;
    REG_AREA[e][i] = area;
    if (area < 0)
        return;
    /* Shown only while its register is current. */
    Set_ActivState_of_Scrollable_View_Area(area, 0);
    Change_Activity_PS(esc, 0);
    if (d->rollover)
        VA_RollOverStart(esc, area, left, top, right, bottom, &s_dx[e], &s_dy[e]);
    REG_TABAKTIV[e][i] = 1;
    int tright = r->tablewidth > 0 ? r->tablex + r->tablewidth
                                   : (right - left) - 10 - (r->vslider ? ZAM_SCHIEBER_BREITE : 0);
    REG_TAB[e][i] = Add_Tabel_to_Scrollable_View_Area(area, r->tabley, r->tablex, tright, VA_REG_ZEILENHOEHE,
                                                      r->tablerowsize, r->rowcallback);
}

/* A button at (x, y) ending the edit with code, with its comment. */
static int knopf(int x, int y, int code, const RASTERDEF *bild, const char *kommentar)
{
    int k = Add_Single_Button_to_PS(x, y, 1, code, 0, bild, 0);
    if (kommentar)
        Set_Comment_to_Button_PS(k, kommentar);
    return k;
}

static int textKnopf(int x, int y, int code)
{
    int k = Add_Single_Button_to_PS(x, y, 1, code, 0, &s_textKnopf, 0);
    PSDrawTextC(x + 8, y + 15, WEITER_TEXT, 4096, BLACK_CI);
    return k;
}

/* Heights and margins of the newer dialog's sheet, pixels. */
typedef struct MASSE {
    int titel;      /* title bar; 0 for a full-screen sheet */
    int reihe;      /* register row; 0 with one register */
    int rand;       /* margin around the register areas; 0 with one register */
    int knoepfe;    /* button row; 0 in mode 2 and for a full-screen sheet */
} MASSE;

/* The newer dialog's sheet: its heights and margins into *pM, its rectangle
** and tab width into d, and the sheet defined (framed and centred on
** VA_PS_XM, VA_PS_YM, or the whole screen in modes 4 and 8). */
static void rechteckeNeu(int e, DIALOG *d, MASSE *pM)
{
    VA_PS *ps = REG_PS[e];
    VA_REG *reg = REG_REG[e];
    int count = NREG[e];
    int mode = ps->mode;
    int ganz = mode == 4 || mode == 8;
    int T = ganz ? 0 : TITEL_HOEHE;
    int R = 0, Rplatz = 0, m = 0;
    if (count > 1) {
        R = ps->tabheight > 0 ? ps->tabheight : VA_REG_TABHOEHE;
        Rplatz = R + 10;
        m = 10;
    }
    int B = mode == 2 || ganz ? 0 : KNOPF_ZEILE;
    int lm = ps->leftmargin, rm = ps->rightmargin, tm = ps->topmargin, bm = ps->bottommargin;
    int w = ps->width;
    if (w > NPIXEL_X - 2 * m - lm - rm - 15)
        w = NPIXEL_X - 2 * m - lm - rm - 15;
    w += 2 * m;
    int n = 0;
    for (int i = 0; i < count; i++)
        if (reg[i].activity != -2)
            n++;
    d->tabw = ps->tabwidth > 0 ? ps->tabwidth : (n > 0 ? (w - (n - 1)) / n : w);

    int x1, y1, x2, y2;
    int kapazitaet = ps->memberreserve + 5 * count + 100;
    if (!ganz) {
        int h = ps->height;
        if (h > NPIXEL_Y - 2 * m - R - T - tm - bm - B - 30)
            h = NPIXEL_Y - 2 * m - R - T - tm - bm - B - 30;
        int breite = rm + w + lm;
        int hoehe = h + Rplatz + m + T + tm + bm + B;
        x1 = VA_PS_XM - breite / 2;
        x2 = x1 + breite - 1;
        y1 = VA_PS_YM - hoehe / 2;
        y2 = y1 + hoehe - 1;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, ps->title, kapazitaet, 1);
    } else {
        Init_Mouse_Move_Restriction();
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        x1 = 0;
        y1 = 0;
        x2 = NPIXEL_X - 1;
        y2 = NPIXEL_Y - 1;
        Set_NoFrameFlag_to_Next_PropSheet();
        if (mode == 8) {
            ZAMSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            int bgc = pxQBgc();
            pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            pxBgc(MENUE_CI);
            pxCls();
            pxBgc(bgc);
        }
        Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", kapazitaet, 1);
    }
    d->x1 = x1;
    d->y1 = y1;
    d->x2 = x2;
    d->y2 = y2;
    pM->titel = T;
    pM->reihe = R;
    pM->rand = m;
    pM->knoepfe = B;
}

/* The newer dialog's register row below the title: its frame, the labels (or
** the row's picture) and one register member per register, hidden registers
** with an empty one. Nothing but the row's bottom for one register. */
static void registerReiheNeu(int e, DIALOG *d, const MASSE *pM)
{
    VA_PS *ps = REG_PS[e];
    VA_REG *reg = REG_REG[e];
    int count = NREG[e];
    int x1 = d->x1, x2 = d->x2, y2 = d->y2;
    int lm = ps->leftmargin, rm = ps->rightmargin, bm = ps->bottommargin;
    int R = pM->reihe, B = pM->knoepfe;
    int rowTop = d->y1 + pM->titel + ps->topmargin;
    d->rowBottom = rowTop + R;
    d->labelx0 = x1 + lm + 8;
    if (count > 1) {
        int fgc = pxQFgc();
        pxFgc(GetZAMColor(-1));
        pxRect(x1 + lm, rowTop, x2 - rm, d->rowBottom);
        pxFgc(fgc);
        if (ps->tabpicture[0]) {
            pxDrawTransparentDIB(ps->tabpicture, x1 + lm, rowTop, x2 - rm, d->rowBottom, 0, 0, 192, 192, 192);
        } else {
            for (int i = 0; i < count; i++)
                if (reg[i].activity != -2)
                    tabText(&reg[i], d->labelx0 + tabPosition(d, reg, i) * (d->tabw + 1), d->rowBottom,
                            reg[i].activity == 0 ? reg[i].inactivecolour : -9);
        }
        s_regCtl[e] = Add_Register_to_PS(x1 + lm, rowTop, x2 - rm, y2 - bm - B, d->rowBottom);
        int letzter = -1;
        for (int i = 0; i < count; i++)
            if (reg[i].activity != -2)
                letzter = i;
        for (int i = 0; i < count; i++) {
            if (reg[i].activity == -2) {
                REG_PAGE[e][i] = Add_Member_to_Register(s_regCtl[e], x2 - rm, x2 - rm, VA_REG_CODE_TAB + i, 0);
                continue;
            }
            int k = tabPosition(d, reg, i);
            int tx1 = x1 + lm + k * (d->tabw + 1);
            int tx2 = x1 + lm + k + (k + 1) * d->tabw;
            if (i == letzter && ps->tabwidth <= 0)
                tx2 = x2 - rm;
            REG_PAGE[e][i] = Add_Member_to_Register(s_regCtl[e], tx1, tx2, VA_REG_CODE_TAB + i, 1);
        }
    }
}

/* The newer dialog's buttons by its mode, and which of them is the default. */
static void knoepfeNeu(int e, DIALOG *d)
{
    VA_PS *ps = REG_PS[e];
    int mode = ps->mode;
    int x1 = d->x1, x2 = d->x2, y2 = d->y2;
    int lm = ps->leftmargin, rm = ps->rightmargin;
    int cx = (x1 + x2) / 2, by = y2 - KNOPF_OBEN;
    d->abbrechen = CODE_ABBRECHEN;
    d->bestaetigen = CODE_BESTAETIGEN;
    d->vorgabe = 0;
    d->vorgabeCode = 0;
    switch (mode) {
    case 1:
    case 3:
        d->vorgabeCode = mode == 1 ? CODE_ABBRECHEN : CODE_BESTAETIGEN;
        d->vorgabe = textKnopf(cx - 50, by, d->vorgabeCode);
        break;
    case 8:
        d->vorgabeCode = CODE_BESTAETIGEN;
        d->vorgabe = textKnopf(cx - 50, y2 - 37, d->vorgabeCode);
        break;
    case 0:
    case 5:
    case 6:
    case 7: {
        int kAbbrechen = 0, kBestaetigen = 0;
        if (mode != 6) {
            kAbbrechen = knopf(x1 + lm - 3, by, CODE_ABBRECHEN, SYMBOLIC_BREAK_RASTER, "abbrechen");
            if (ps->helpkey[0]) {
                int hx = ps->infotext ? x1 + lm + 32 : cx - 23;
                int h = Add_Help_to_PS(hx, by, 1, 0, 0, ps->helpkey);
                Set_Comment_to_Button_PS(h, "Hilfe");
            }
        }
        if (mode != 7)
            kBestaetigen = knopf(x2 - rm - 23, by, CODE_BESTAETIGEN, SYMBOLIC_OK_RASTER, "best\x84tigen");
        if (mode == 5 || mode == 6) {
            d->vorgabe = kBestaetigen;
            d->vorgabeCode = CODE_BESTAETIGEN;
        } else {
            d->vorgabe = kAbbrechen;
            d->vorgabeCode = CODE_ABBRECHEN;
        }
        break;
    }
    default:
        break;
    }
}

/* Builds the sheet of the newer dialog (level e already holds its arrays):
** the sheet, the register row, one area per shown register with a refresh
** callback, the buttons, in this order (the host numbers the members so). */
static void aufbauNeu(int e, DIALOG *d)
{
    VA_PS *ps = REG_PS[e];
    VA_REG *reg = REG_REG[e];
    MASSE m;
    rechteckeNeu(e, d, &m);
    registerReiheNeu(e, d, &m);

    /* Areas. */
    d->rollover = ps->mode != 1 && ps->mode != 3;
    int lm = ps->leftmargin, rm = ps->rightmargin, tm = ps->topmargin, bm = ps->bottommargin;
    for (int i = 0; i < NREG[e]; i++) {
        if (reg[i].activity == -2 || !reg[i].refresh)
            continue;
        registerBereich(e, d, i, d->x1 + m.rand + lm, d->y1 + m.titel + tm + m.reihe + m.rand, d->x2 - m.rand - rm,
                        d->y2 - m.rand - bm - m.knoepfe);
    }

    knoepfeNeu(e, d);
}

/* Builds the sheet of the older dialog. */
static void aufbauAlt(int e, DIALOG *d, int height, int width, const char *title, const char *helpkey,
                      int mitInfo)
{
    VA_REG *reg = REG_REG[e];
    int count = NREG[e];
    int f, R, oben, unten;
    if (count == 1) {
        f = 7;
        R = 0;
        oben = 35;
        unten = 30;
    } else {
        f = 10;
        R = VA_REG_TABHOEHE;
        oben = 40;
        unten = 35;
    }
    int w = width;
    if (w > NPIXEL_X - 2 * f - 30)
        w = NPIXEL_X - 2 * f - 30;
    w += 2 * f;
    int breite = w + 2 * f;
    d->tabw = (w - count + 1) / count;
    int h = height;
    int hmax = count == 1 ? NPIXEL_Y - 110 : NPIXEL_Y - 150;
    if (h > hmax)
        h = hmax;
    h += 125;
    if (count == 1)
        h -= 46;
    int x1 = VA_PS_XM - breite / 2, x2 = x1 + breite - 1;
    int y1 = VA_PS_YM - h / 2, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    VA_PS_XM = (x1 + x2) / 2;
    VA_PS_YM = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 140, 1);
    d->x1 = x1;
    d->y1 = y1;
    d->x2 = x2;
    d->y2 = y2;

    int rowTop = y1 + oben;
    d->rowBottom = rowTop + R;
    d->labelx0 = x1 + f + 8;
    if (count > 1) {
        int fgc = pxQFgc();
        pxFgc(GetZAMColor(-1));
        pxRect(x1 + f, rowTop, x2 - f, d->rowBottom);
        pxFgc(fgc);
        s_regCtl[e] = Add_Register_to_PS(x1 + f, rowTop, x2 - f, y2 - unten, d->rowBottom);
        for (int i = 0; i < count; i++) {
            int tx1 = x1 + f + i * (d->tabw + 1), tx2 = x1 + f + i + (i + 1) * d->tabw;
            REG_PAGE[e][i] = Add_Member_to_Register(s_regCtl[e], tx1, tx2, VA_REG_CODE_TAB + i,
                                                    reg[i].activity != 0 ? 1 : -1);
            tabText(&reg[i], d->labelx0 + i * (d->tabw + 1), d->rowBottom,
                    reg[i].activity != 0 ? reg[i].labelcolour : reg[i].inactivecolour);
        }
    }

    d->rollover = 1;
    for (int i = 0; i < count; i++)
        registerBereich(e, d, i, x1 + 2 * f, y1 + oben + R + f, x2 - 2 * f, y2 - unten - f);

    int by = y2 - KNOPF_OBEN;
    d->abbrechen = 1;
    d->bestaetigen = 2;
    d->vorgabe = knopf(x1 + f - 3, by, 1, SYMBOLIC_BREAK_RASTER, "abbrechen");
    d->vorgabeCode = 1;
    if (helpkey && helpkey[0]) {
        int k = Add_Help_to_PS(mitInfo ? x1 + f + 30 : (x1 + x2) / 2, by, 1, 0, 0, helpkey);
        Set_Comment_to_Button_PS(k, "Hilfe");
    }
    knopf(x2 - f - 20, by, 2, SYMBOLIC_OK_RASTER, "best\x84tigen");
}

/* Rebuilds register i: cleared, written by its refresh callback, its table,
** its kept slider positions, activated. */
static void neuAufbauen(int e, int i)
{
    VA_REG *r = &REG_REG[e][i];
    int area = REG_AREA[e][i];
    int puffer = pxBuff(-1);
    Clear_Scrollable_View_Area(area);
    VA_Area(area);
    if (r->refresh)
        r->refresh(area, REG_TAB[e][i]);
    if (REG_TABAKTIV[e][i] && REG_TAB[e][i] >= 0)
        Refresh_Scrollable_Table(REG_TAB[e][i]);
    if (r->hpos > 0 || r->vpos > 0) {
        int ox = 0, oy = 0;
        Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
        int dx = r->hpos > 0 ? r->hpos - ox : 0, dy = r->vpos > 0 ? r->vpos - oy : 0;
        Set_Scrollable_View_Area_Sliders_Incremental(area, &dx, &dy);
        r->hpos = r->vpos = -1;
    }
    Set_ActivState_of_Scrollable_View_Area(area, 1);
    Change_Activity_PS(REG_ESC[e][i], 1);
    Refresh_Scrollable_View_Area(area);
    pxBuff(puffer);
}

/* The event at the page of register i: its table first, then the fields
** and buttons of its area. Only while a button is held or the pointer is
** over the area: otherwise the area's hover phase would take the user's
** next action away from the sheet. */
static void seiteBedienen(int e, int i)
{
    int area = REG_AREA[e][i];
    if (area < 0)
        return;
    int ax = 0, ay = 0, aw = 0, ah = 0;
    Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
    Inquire_Scrollable_View_Area_Size(area, &aw, &ah);
    int ueber = M_XPOS >= ax && M_XPOS <= ax + aw && M_YPOS >= ay && M_YPOS <= ay + ah;
    if (!M_LEFT && !ueber)
        return;
    int rc = 0;
    if (REG_TAB[e][i] >= 0)
        rc = Edit_Scrollable_Table(REG_TAB[e][i]);
    if (rc == 0)
        Check_Buttons_in_Scrollable_View_Area(area);
}

/* The register whose page lies under the pointer, -1 when none. */
static int seiteUnterZeiger(int e)
{
    int i = CURRENT_REG[e];
    if (i >= 0 && i < NREG[e] && REG_AREA[e][i] >= 0) {
        int ax = 0, ay = 0, aw = 0, ah = 0;
        Inquire_Scrollable_View_Area_Position(REG_AREA[e][i], &ax, &ay);
        Inquire_Scrollable_View_Area_Size(REG_AREA[e][i], &aw, &ah);
        if (M_XPOS >= ax && M_XPOS <= ax + aw && M_YPOS >= ay && M_YPOS <= ay + ah)
            return i;
    }
    return -1;
}

/* The sheet centre follows the user's moves of the sheet. */
static void mitteNachziehen(int e)
{
    VA_PS_XM += s_dx[e] - s_dxMitte[e];
    VA_PS_YM += s_dy[e] - s_dyMitte[e];
    s_dxMitte[e] = s_dx[e];
    s_dyMitte[e] = s_dy[e];
}

/* Tab labels of the inactive registers other than the current one, in
** their inactive colour (the newer dialog). */
static void inaktiveTabs(int e, const DIALOG *d)
{
    const VA_REG *reg = REG_REG[e];
    for (int i = 0; i < NREG[e]; i++)
        if (reg[i].activity == 0 && i != CURRENT_REG[e])
            tabText(&reg[i], d->labelx0 + tabPosition(d, reg, i) * (d->tabw + 1) + s_dx[e], d->rowBottom + s_dy[e],
                    reg[i].inactivecolour);
}

static int zyklenLaufen(int e, DIALOG *d, VA_PS_INFOTEXT infotext, int *gezeigtZuletzt, int gezeigt, int *aktivAlt);

/* The event cycles until the dialog ends; 1 confirmed, 0 cancelled. */
static int zyklen(int e, DIALOG *d, VA_PS_INFOTEXT infotext, int *gezeigtZuletzt)
{
    VA_PS *ps = REG_PS[e];
    VA_REG *reg = REG_REG[e];
    int count = NREG[e];
    int gezeigt;
    if (d->alt) {
        gezeigt = CURRENT_REG[e];
    } else {
        gezeigt = ps->lastregister;
        if (gezeigt > count - 1)
            gezeigt = count - 1;
        if (gezeigt < 0)
            gezeigt = 0;
    }
    /* The older dialog's tabs follow their registers' activity. */
    int *aktivAlt = intFeld(count, 0);
    for (int i = 0; i < count; i++)
        aktivAlt[i] = reg[i].activity;
    int rc = zyklenLaufen(e, d, infotext, gezeigtZuletzt, gezeigt, aktivAlt);
    FREEN_(&aktivAlt);
    return rc;
}

static int zyklenLaufen(int e, DIALOG *d, VA_PS_INFOTEXT infotext, int *gezeigtZuletzt, int gezeigt, int *aktivAlt)
{
    VA_PS *ps = REG_PS[e];
    VA_REG *reg = REG_REG[e];
    int count = NREG[e];
    VA_PS_REG_ABBRECHEN = VA_PS_REG_BESTAETIGEN = 0;
    for (;;) {
        /* 1: the info text in the button row. */
        if (infotext) {
            char zText[200];
            memset(zText, 0, sizeof zText);
            infotext(zText);
            zText[sizeof zText - 1] = '\0';
            int cx = (d->x1 + d->x2) / 2;
            int lm = d->alt ? (count == 1 ? 7 : 10) : ps->leftmargin;
            Draw_Box_Text(d->x1 + lm + 62 + s_dx[e], d->y2 - 26 + s_dy[e], cx - 20 + s_dx[e], d->y2 - 9 + s_dy[e], zText,
                          209, 1, 4096, BLACK_CI, BUTTON_CI);
        }
        /* 2: the default button; the caller's look before the rebuild. */
        if (d->vorgabeCode)
            Set_Windows_OK_Button(d->vorgabeCode);
        if (!d->alt && ps->beforerefresh)
            ps->beforerefresh(CURRENT_REG[e]);
        /* 3: a register change, which the caller may refuse. */
        if (gezeigt != CURRENT_REG[e]) {
            if (REG_AREA[e][gezeigt] >= 0) {
                Set_ActivState_of_Scrollable_View_Area(REG_AREA[e][gezeigt], 0);
                Change_Activity_PS(REG_ESC[e][gezeigt], 0);
            }
            if (!d->alt && ps->registerchange && ps->registerchange(gezeigt, CURRENT_REG[e]))
                CURRENT_REG[e] = gezeigt;
        }
        /* 4: an inactive register cannot be current. */
        if (count > 1) {
            int cur = CURRENT_REG[e];
            if (d->alt) {
                /* The tabs are the members right after the register
                ** control: member number k has the sheet handle
                ** control + k. */
                for (int i = 0; i < count; i++)
                    if ((reg[i].activity != 0) != (aktivAlt[i] != 0)) {
                        Change_Activity_PS(s_regCtl[e] + REG_PAGE[e][i], reg[i].activity != 0 ? 1 : -1);
                        aktivAlt[i] = reg[i].activity;
                    }
                if (reg[cur].activity == 0)
                    CURRENT_REG[e] = cur > 0 ? cur - 1 : 1;
            } else if (reg[cur].activity == 0) {
                if (gezeigt != cur) {
                    CURRENT_REG[e] = gezeigt;
                } else {
                    for (int i = 0; i < count; i++)
                        if (reg[i].activity != 0) {
                            CURRENT_REG[e] = i;
                            break;
                        }
                }
            }
            if (CURRENT_REG[e] != gezeigt && REG_AREA[e][gezeigt] >= 0) {
                Set_ActivState_of_Scrollable_View_Area(REG_AREA[e][gezeigt], 0);
                Change_Activity_PS(REG_ESC[e][gezeigt], 0);
            }
            Set_Selected_Register_Member(s_regCtl[e], REG_PAGE[e][CURRENT_REG[e]]);
            if (!d->alt)
                inaktiveTabs(e, d);
        }
        /* 5: the current register is rebuilt. */
        int cur = CURRENT_REG[e];
        if (REG_AREA[e][cur] >= 0) {
            neuAufbauen(e, cur);
            while (!d->alt && VA_SECREFR) {
                VA_SECREFR = 0;
                neuAufbauen(e, cur);
            }
        }
        gezeigt = cur;
        *gezeigtZuletzt = cur;
        /* 6: the next event. */
        int code;
        if (!d->alt && ps->forcedevent >= 0) {
            code = ps->forcedevent;
            ps->forcedevent = -1;
        } else {
            code = Edit_Prop_Sheet();
        }
        XA = d->x1 + s_dx[e];
        YA = d->y1 + s_dy[e];
        /* 7: what the event means. */
        int ende = -1;
        if (code == d->abbrechen) {
            ende = 0;
        } else if (code == d->bestaetigen) {
            ende = 1;
        } else {
            int behandelt = 0;
            if (!d->alt && ps->event) {
                VA_RollOverSwitch(0);
                behandelt = ps->event(code);
                VA_RollOverSwitch(1);
            }
            if (!behandelt) {
                if (code >= VA_REG_CODE_TAB && code < VA_REG_CODE_TAB + count) {
                    if (count > 1)
                        CURRENT_REG[e] = code - VA_REG_CODE_TAB;
                } else if (code >= VA_REG_CODE_SEITE && code < VA_REG_CODE_SEITE + count) {
                    seiteBedienen(e, code - VA_REG_CODE_SEITE);
                } else {
                    int i = seiteUnterZeiger(e);
                    if (i >= 0)
                        seiteBedienen(e, i);
                }
            }
            if (!d->alt && VA_PS_REG_ABBRECHEN)
                ende = 0;
            else if (!d->alt && VA_PS_REG_BESTAETIGEN)
                ende = 1;
        }
        /* 8, 9: cancel and confirm, which the caller may refuse. */
        if (ende == 0) {
            mitteNachziehen(e);
            if (!d->alt && ps->cancel && ps->cancel()) {
                VA_PS_REG_ABBRECHEN = VA_PS_REG_BESTAETIGEN = 0;
                continue;
            }
            return 0;
        }
        if (ende == 1) {
            mitteNachziehen(e);
            if (werteEinsammeln(e) || (!d->alt && ps->confirm && ps->confirm())) {
                VA_PS_REG_ABBRECHEN = VA_PS_REG_BESTAETIGEN = 0;
                continue;
            }
            return 1;
        }
    }
}

/* Ends level e: values written back, slider positions kept, areas and
** tables freed, the sheet removed, the level closed. */
static void ende(int e, const DIALOG *d, int gezeigt)
{
    VA_PS *ps = REG_PS[e];
    VA_REG *reg = REG_REG[e];
    VA_Ebene_Ende();
    for (int i = 0; i < NREG[e]; i++) {
        int area = REG_AREA[e][i];
        if (area < 0)
            continue;
        Inquire_Scrollable_View_Area_Sliders(area, &reg[i].hpos, &reg[i].vpos);
        Free_All_Tabels_of_Scrollable_View_Area(area);
        Free_Scrollable_View_Area(area);
        if (d->rollover)
            VA_RollOverEnd();
    }
    SometimesFktPop();
    if (!d->alt && ps->close)
        ps->close();
    if (!d->alt)
        ps->lastregister = gezeigt;
    Undefine_Prop_Sheet();
    ebeneFrei(e);
    s_regCtl[e] = 0;
    NPS--;
    VA_PS_REG_ABBRECHEN = VA_PS_REG_BESTAETIGEN = 0;
}

/* Opens level NPS + 1 for the description and registers; -1 when no level
** is left (one console line). */
static int ebeneOeffnen(VA_PS *ps, int count, VA_REG *registers)
{
    if (NPS >= VA_NPS_MAX) {
        consolePrintf("Registerdialog nicht ge\x94" "ffnet: schon %d Dialoge ineinander offen\n", VA_NPS_MAX);
        return -1;
    }
    if (NPS < 0)
        NPS = 0;
    int e = NPS;
    NPS++;
    REG_PS[e] = ps;
    REG_REG[e] = registers;
    NREG[e] = count;
    REG_PAGE[e] = intFeld(count, 0);
    REG_TAB[e] = intFeld(count, -1);
    REG_TABAKTIV[e] = intFeld(count, 0);
    REG_AREA[e] = intFeld(count, -1);
    REG_ESC[e] = intFeld(count, 0);
    s_dx[e] = s_dy[e] = 0;
    s_dxMitte[e] = s_dyMitte[e] = 0;
    return e;
}

static void ersterDialog(void)
{
    if (VA_PS_XM < 0 || VA_PS_YM < 0) {
        VA_PS_XM = NPIXEL_X / 2;
        VA_PS_YM = NPIXEL_Y / 2;
    }
}

/* After the build: the callers' look at the sheet and tables, the pointer,
** activation and the displacement ints. */
static void aufbauFertig(int e, const DIALOG *d, int puffer)
{
    VA_PS *ps = REG_PS[e];
    if (!d->alt) {
        if (ps->afterbuild)
            ps->afterbuild(d->x1, d->y1, d->x2, d->y2);
        for (int i = 0; i < NREG[e]; i++)
            if (REG_TAB[e][i] >= 0 && REG_REG[e][i].tablecallback)
                REG_REG[e][i].tablecallback(REG_TAB[e][i]);
    }
    if ((d->alt || VA_POS_MAUSZEIGER) && d->vorgabe)
        Move_Mouse_Cursor_to_Button_of_PS(d->vorgabe, 12, 10);
    Activate_Prop_Sheet();
    pxBuff(puffer);
    Prop_Sheet_Displacement(&s_dx[e], &s_dy[e]);
    XA = d->x1;
    YA = d->y1;
}

int VA_EditPropertySheetRegister2(VA_PS *ps, int count, VA_REG *registers)
{
    if (!ps || !registers || count < 1)
        return 0;
    int e = ebeneOeffnen(ps, count, registers);
    if (e < 0)
        return 0;
    int vorher = VA_GetArea();
    _VA_CheckMousePos();
    ersterDialog();
    int puffer = pxBuff(-1);
    CURRENT_REG[e] = 0;
    DIALOG d;
    memset(&d, 0, sizeof d);
    d.mode = ps->mode;
    aufbauNeu(e, &d);
    aufbauFertig(e, &d, puffer);
    int gezeigt = 0;
    int rc = zyklen(e, &d, ps->infotext, &gezeigt);
    ende(e, &d, gezeigt);
    VA_Area(vorher);
    return rc;
}

int VA_EditPropertySheetRegister(int height, int width, const char *title, int count, VA_REG *registers,
                                 VA_PS_INFOTEXT infotext, const char *helpkey)
{
    if (!registers || count < 1)
        return 0;
    /* The older dialog keeps its level's current register from the previous
    ** dialog at that level. */
    int e = ebeneOeffnen(nullptr, count, registers);
    if (e < 0)
        return 0;
    if (CURRENT_REG[e] > count - 1)
        CURRENT_REG[e] = count - 1;
    if (CURRENT_REG[e] < 0)
        CURRENT_REG[e] = 0;
    int vorher = VA_GetArea();
    _VA_CheckMousePos();
    ersterDialog();
    int puffer = pxBuff(-1);
    DIALOG d;
    memset(&d, 0, sizeof d);
    d.alt = 1;
    aufbauAlt(e, &d, height, width, title, helpkey, infotext != nullptr);
    aufbauFertig(e, &d, puffer);
    int gezeigt = 0;
    int rc = zyklen(e, &d, infotext, &gezeigt);
    ende(e, &d, gezeigt);
    VA_Area(vorher);
    return rc;
}
