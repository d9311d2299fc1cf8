/* oli_farbe.cpp -- drawing attributes of a graphic block: state, colours, fills.
**
** Colour records are written only while colour output is on; the setters keep
** the colour either way. Brightness works through the HSL colour model.
*/
#include "oli_grafik.h"
#include "oli_grafik_intern.h"

#include <math.h>

#include "farbhelligkeit.h"
#include "rivivizave.h"
#include "zamconsole.h"

/* ============================ Colour state =============================== */

int IOLIFARBE = 0;
int FILLING_ON = 1;
int FILLSTYLEANDCOLOR = 0;
int FGC_RGB[3] = {0, 0, 0};
double FGC_HELL = 0.0;
int BGC_RGB[3] = {0, 0, 0};
double BGC_HELL = 0.0;
double ALPHA_OLD = 0.0;
double ALPHATXT_OLD = 0.0;
int SIC_PEN = 0;
int SIC_MUSTER = 0;
int SIC_LINETYPE = 0;
int SIC_FONT = 0;

void OliFarbe_Reset_State(void)
{
    IOLIFARBE = 0;               /* colour output off */
    FILLING_ON = 1;              /* fills on */
    FILLSTYLEANDCOLOR = 0;
    FGC_RGB[0] = FGC_RGB[1] = FGC_RGB[2] = 0;   /* black, no brightness */
    FGC_HELL = 0.0;
    BGC_RGB[0] = BGC_RGB[1] = BGC_RGB[2] = 0;
    BGC_HELL = 0.0;
    ALPHA_OLD = ALPHATXT_OLD = 0.0;
    SIC_PEN = SIC_MUSTER = SIC_LINETYPE = SIC_FONT = 0;
}

/* ======================== Drawing-state brackets ========================= */

void OliPushState(void)
{
    CFprintf(OFP, " 30\n");
    if (IOLIFARBE)
        CFprintf(OFP, " 52\n");
    if (PFP) {
        SIC_PEN = PEN;
        SIC_MUSTER = MUSTER;
        SIC_LINETYPE = LINETYPE;
        SIC_FONT = FONT;
    }
    ALPHATXT_OLD = OLIALPHATEXT;
    ALPHA_OLD = OLIALPHA;
}

void OliPopState(void)
{
    CFprintf(OFP, " 31\n");
    if (IOLIFARBE)
        CFprintf(OFP, " 53\n");
    if (PFP) {
        PEN = SIC_PEN;
        MUSTER = SIC_MUSTER;
        LINETYPE = SIC_LINETYPE;
        FONT = SIC_FONT;
    }
    OLIALPHATEXT = ALPHATXT_OLD;
    OLIALPHA = ALPHA_OLD;
}

/* ============================ Colour output ============================== */

void OliSetFarbStatus(int on)
{
    IOLIFARBE = on;
}

int OliGetFarbStatus(void)
{
    return IOLIFARBE;
}

void OliIfColor(void)
{
    if (IOLIFARBE) CFprintf(OFP, "61\n");
}

void OliElse(void)
{
    if (IOLIFARBE) CFprintf(OFP, "59\n");
}

void OliEndif(void)
{
    if (IOLIFARBE) CFprintf(OFP, "60\n");
}

/* ================================ Fills ================================== */

int OliSetFilling(int on)
{
    FILLING_ON = on;
    return FILLING_ON;
}

void OliSetFillStyle(int style)
{
    CFprintf(OFP, " 20  %d\n", FILLING_ON ? style : 0);
}

void OliSetFillStyleAndColor(int ci, int style)
{
    if (!IOLIFARBE)
        return;
    FILLSTYLEANDCOLOR = ci;
    if (!FILLING_ON) {
        CFprintf(OFP, "20 0\n");
        return;
    }
    /* Colour output fills with the colour, other output with the pattern. */
    CFprintf(OFP, "61\n");
    CFprintf(OFP, "62 %d\n", ci);
    CFprintf(OFP, "59\n");
    CFprintf(OFP, " 20  %d\n", style);
    CFprintf(OFP, "60\n");
}

/* =========================== Colour integers ============================= */

static int OliKanal(int c)
{
    return c < 0 ? 0 : c > 255 ? 255 : c;
}

int Oli_GetCI(int r, int g, int b)
{
    return OliKanal(r) + OliKanal(g) * 256 + OliKanal(b) * 65536;
}

void Oli_GetRGB(int ci, int *r, int *g, int *b)
{
    if (r) *r = ci & 0xFF;
    if (g) *g = (ci >> 8) & 0xFF;
    if (b) *b = (ci >> 16) & 0xFF;
}

/* Brightens the colour (r, g, b) by p percent in the HLS model of the sheets
** (FarbHelligkeitRGB): the lightness is not limited, so channels may leave
** 0..255. */
static void OliHelligkeit(const int rgb[3], double p, int out[3])
{
    out[0] = rgb[0];
    out[1] = rgb[1];
    out[2] = rgb[2];
    FarbHelligkeitRGB(&out[0], &out[1], &out[2], p);
}

/* Writes record 50 or 51 with the colour brightened, each channel limited to
** 0..255 so that the viewer never sees an impossible colour. */
static void OliSchreibFarbe(int code, const int rgb[3], double hell)
{
    int c[3];
    if (!IOLIFARBE)
        return;
    OliHelligkeit(rgb, hell, c);
    CFprintf(OFP, "%d %d %d %d\n", code, OliKanal(c[0]), OliKanal(c[1]), OliKanal(c[2]));
}

void OliSetFgc(int ci)
{
    Oli_GetRGB(ci, &FGC_RGB[0], &FGC_RGB[1], &FGC_RGB[2]);
    OliSchreibFarbe(50, FGC_RGB, FGC_HELL);
}

void OliSetFgcRGB(int r, int g, int b)
{
    FGC_RGB[0] = r;
    FGC_RGB[1] = g;
    FGC_RGB[2] = b;
    OliSchreibFarbe(50, FGC_RGB, FGC_HELL);
}

void OliSetFgcHelligkeit(double prozent)
{
    FGC_HELL = prozent;
    OliSchreibFarbe(50, FGC_RGB, FGC_HELL);
}

void OliSetBgc(int ci)
{
    Oli_GetRGB(ci, &BGC_RGB[0], &BGC_RGB[1], &BGC_RGB[2]);
    OliSchreibFarbe(51, BGC_RGB, BGC_HELL);
}

void OliSetBgcRGB(int r, int g, int b)
{
    BGC_RGB[0] = r;
    BGC_RGB[1] = g;
    BGC_RGB[2] = b;
    OliSchreibFarbe(51, BGC_RGB, BGC_HELL);
}

void OliSetBgcHelligkeit(double prozent)
{
    BGC_HELL = prozent;
    OliSchreibFarbe(51, BGC_RGB, BGC_HELL);
}

int OliGetCIheller(int ci, double prozent)
{
    int rgb[3], c[3];
    Oli_GetRGB(ci, &rgb[0], &rgb[1], &rgb[2]);
    OliHelligkeit(rgb, prozent, c);
    return Nearest_RGB_Color(OliKanal(c[0]), OliKanal(c[1]), OliKanal(c[2]));
}

int OliGetCIDunkler(int ci, double prozent)
{
    return OliGetCIheller(ci, -prozent);
}

/* ============================ Line patterns ============================== */

void OliSetLinePatternTyp(int typ)
{
    switch (typ) {
    case 1:  CFprintf(OFP, " 38 %d %s %d\n", 2, "0.1 0.1", 0); break;
    case 2:  CFprintf(OFP, " 38 %d %s %d\n", 2, "0.03 0.05", 0); break;
    case 3:  CFprintf(OFP, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0); break;
    case 4:  CFprintf(OFP, " 38 %d %s %d\n", 2, "0.01 0.28", 0); break;
    default: CFprintf(OFP, " 38 %d %s %d\n", 0, " ", 0); break;
    }
}
