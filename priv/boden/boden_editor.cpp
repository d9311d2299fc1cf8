/* boden_editor.cpp -- the register sheet of the DIN 1054 safety factors and
** the refresh callbacks of its tabs.
**
** The sheet height is worked out from the group switches before the sheet
** opens, as the larger of what the two pages will need; the 2010 row
** switches do not enter it.
*/
#include "boden_editor.h"

#include <stdio.h>
#include <string.h>

#include "boden_seiten.h"
#include "va_register.h"
#include "va_text.h"

/* ==================== State ==================== */

BODEN_ETA *ETA_STAND = nullptr;
BODEN_GAMMA_2005 *GAM_STAND = nullptr;
BODEN_GAMMA_2010 *GAM_STAND10 = nullptr;
BODEN_ETA ETA_STAND_COPY;
BODEN_GAMMA_2005 GAM_STAND_COPY;
BODEN_GAMMA_2010 GAM_STAND10_COPY;

/* The sheet and its three registers, given their defaults by the first
** call only: a later call keeps what an earlier one set and did not set
** again. */
static VA_PS PS;
static VA_REG REG[3];
static int ERSTER_AUFRUF = 1;

void Boden_Editor_Reset_State(void)
{
    ETA_STAND = nullptr;
    GAM_STAND = nullptr;
    GAM_STAND10 = nullptr;
    memset(&ETA_STAND_COPY, 0, sizeof ETA_STAND_COPY);
    memset(&GAM_STAND_COPY, 0, sizeof GAM_STAND_COPY);
    memset(&GAM_STAND10_COPY, 0, sizeof GAM_STAND10_COPY);
    memset(&PS, 0, sizeof PS);
    memset(REG, 0, sizeof REG);
    ERSTER_AUFRUF = 1;
}

/* ==================== Tabs ==================== */

#define SEITE_X 10
#define SEITE_Y 30

int _RefreshGammaE(int area)
{
    VA_Area(area);
    if (GAM_STAND)
        return Refresh_BODEN_GAMMA_2005_E(area, SEITE_X, SEITE_Y, GAM_STAND);
    if (GAM_STAND10)
        return Refresh_BODEN_GAMMA_2010_E(area, SEITE_X, SEITE_Y, GAM_STAND10);
    return 0;
}

int _RefreshGammaR(int area)
{
    VA_Area(area);
    if (GAM_STAND)
        return Refresh_BODEN_GAMMA_2005_R(area, SEITE_X, SEITE_Y, GAM_STAND);
    if (GAM_STAND10)
        return Refresh_BODEN_GAMMA_2010_R(area, SEITE_X, SEITE_Y, GAM_STAND10);
    return 0;
}

int _RefreshEta(int area)
{
    VA_Area(area);
    if (!ETA_STAND)
        return 0;
    return Refresh_BODEN_ETA(area, SEITE_X, SEITE_Y, ETA_STAND);
}

/* The dialog's refresh callbacks get the table of the register too, which
** these pages do not use, and ignore the height. */
static void tabGammaE(int area, int)
{
    _RefreshGammaE(area);
}

static void tabGammaR(int area, int)
{
    _RefreshGammaR(area);
}

static void tabEta(int area, int)
{
    _RefreshEta(area);
}

/* ==================== Sheet heights ==================== */

static int groesser(int a, int b)
{
    return a > b ? a : b;
}

/* Pixels the 2010 pages need for the group switches f. */
static int hoehe2010(int f)
{
    int e = (f & GAM2010_GEO2) ? ((f & GAM2010_EQU) ? 365 : 235) : ((f & GAM2010_EQU) ? 250 : 120);
    if (f & GAM2010_GEO3)
        e += 70;
    if (f & GAM2010_SLS)
        e += 70;
    int r = (f & GAM2010_OHNE_PFAHL) ? ((f & GAM2010_GEO2) ? 290 : 50) : ((f & GAM2010_GEO2) ? 430 : 190);
    if (f & GAM2010_GEO3)
        r += 170;
    return groesser(e, r);
}

/* Pixels the 2005 pages need for the group flags f. */
static int hoehe2005(int f)
{
    int e = (f & GAM2005_GZ1B) ? ((f & GAM2005_GZ1A) ? 365 : 235) : ((f & GAM2005_GZ1A) ? 250 : 120);
    if (f & GAM2005_GZ1C)
        e += 70;
    if (f & GAM2005_GZ2)
        e += 70;
    int r = (f & GAM2005_OHNE_PFAHL) ? ((f & GAM2005_GZ1B) ? 280 : 20) : ((f & GAM2005_GZ1B) ? 380 : 120);
    if (f & GAM2005_OHNE_ANKER)
        r -= 70;
    if (f & GAM2005_GZ1C)
        r += 170;
    return groesser(e, r);
}

/* ==================== The sheet ==================== */

static void kopf(const char *ausgabe, int breite)
{
    snprintf(PS.title, sizeof PS.title, "Sicherheitsbeiwerte %s", ausgabe);
    PS.width = breite;
    snprintf(PS.helpkey, sizeof PS.helpkey, "%s", "Sicherheitsbeiwerte_1054");
}

static void tab(VA_REG *r, const char *name, int slider, VA_REG_REFRESH refresh)
{
    snprintf(r->name, sizeof r->name, "%s", name);
    r->hslider = 0;
    r->vslider = slider;
    r->refresh = refresh;
}

int Edit_BODEN_ETA_GAMMA(BODEN_ETA *eta, BODEN_GAMMA_2005 *g2005, BODEN_GAMMA_2010 *g2010, int ausgabe)
{
    if (ERSTER_AUFRUF) {
        InitVA_PS(&PS);
        InitVA_REG(3, REG);
        ERSTER_AUFRUF = 0;
    }
    ETA_STAND = nullptr;
    GAM_STAND = nullptr;
    GAM_STAND10 = nullptr;
    if (eta)
        Copy_BODEN_ETA(&ETA_STAND_COPY, eta);
    if (g2005)
        Copy_BODEN_GAMMA_2005(&GAM_STAND_COPY, g2005);
    if (g2010)
        Copy_BODEN_GAMMA_2010(&GAM_STAND10_COPY, g2010);

    int nReg;
    if (ausgabe == BODEN_DIN1054_1976) {
        kopf("DIN 1054:1976-11", 530);
        if (!eta)
            return 0;
        ETA_STAND = eta;
        tab(&REG[0], "", 0, tabEta);
        PS.height = 350;
        nReg = 1;
    } else {
        kopf(ausgabe == BODEN_DIN1054_2005 ? "DIN 1054:2005-01" : "DIN 1054:2010-12",
             ausgabe == BODEN_DIN1054_2005 ? 530 : 590);
        if (!g2005 && !g2010)
            return 0;
        tab(&REG[0], "Einwirkung", 1, tabGammaE);
        tab(&REG[1], "Widerstand", 1, tabGammaR);
        if (ausgabe == BODEN_DIN1054_2005 && g2005) {
            GAM_STAND = g2005;
            PS.height = hoehe2005(g2005->flags);
        } else if (ausgabe == BODEN_DIN1054_2010 && g2010) {
            GAM_STAND10 = g2010;
            PS.height = hoehe2010(g2010->flags);
        } else
            return 0;
        nReg = 2;
    }

    int rc = VA_EditPropertySheetRegister2(&PS, nReg, REG);
    if (rc)
        return rc;
    if (eta)
        Copy_BODEN_ETA(eta, &ETA_STAND_COPY);
    if (g2005)
        Copy_BODEN_GAMMA_2005(g2005, &GAM_STAND_COPY);
    if (g2010)
        Copy_BODEN_GAMMA_2010(g2010, &GAM_STAND10_COPY);
    return 0;
}
