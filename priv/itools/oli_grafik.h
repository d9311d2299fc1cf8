/* oli_grafik.h -- graphic blocks of the print list and the plan file.
**
** World coordinates are the caller's units (metres in the system drawing);
** paper coordinates and lengths are cm. Every graphic record goes to the
** graphic stream OFP (nothing for a null stream); while the plan stream PFP is
** open, the primitives also write their plan entities there.
*/
#ifndef OLI_GRAFIK_H
#define OLI_GRAFIK_H

#include <stdio.h>
#include <type_traits>

#include "oli_zamversion.h"   /* host version: OliSetZAMVersion, OliGetZAMVersion */

/* ---------------------------------------------------------------------------
** Graphic record codes. Each record is one line; texts stand between the
** bytes 0xAE and 0xAF. Records 50, 51, 59, 60, 61 and 62 are written without
** a leading blank, all others with one.
*/
#define OLIREC_LINIE          1   /* " 1  x1 y1 x2 y2" line, cm */
#define OLIREC_TEXT           2   /* " 2 x y <<text>>" upright text */
#define OLIREC_TEXT_RICHTUNG  3   /* " 3 x y <<text>>" text in the direction of record 14 */
#define OLIREC_LINIENKLASSE   4   /* " 4 n" line class of the following lines */
#define OLIREC_LINIENBREITE   6   /* " 6 w" line width, cm */
#define OLIREC_FONT           7   /* " 7 n" font of the following texts */
#define OLIREC_TEXTEINST      8   /* " 8 n" setting of the following texts */
#define OLIREC_TEXT_ALIGN     9   /* " 9 x y x y code <<text>>" aligned upright text */
#define OLIREC_TEXT_ALIGN_R  10   /* " 10 ..." aligned text in the direction of record 14 */
#define OLIREC_TEXTHOEHE     13   /* " 13 h" text height, cm */
#define OLIREC_TEXTWINKEL    14   /* " 14 deg 0" text direction */
#define OLIREC_ZAHL          16   /* " 16 v" */
#define OLIREC_POLYFILL      18   /* " 18 n x y ..." filled polygon */
#define OLIREC_FUELLSTIL     20   /* " 20  n" fill style, 0 = none */
#define OLIREC_ACHSTEXT      23   /* " 23 a b" */
#define OLIREC_RECHTECKFILL  24   /* " 24  x1 y2 x2 y1" filled rectangle */
#define OLIREC_EINFUEGEN     27   /* " 27 x y %FONT%\file" host drawing file */
#define OLIREC_PUSH          30   /* " 30" save the drawing state */
#define OLIREC_POP           31   /* " 31" restore the drawing state */
#define OLIREC_LINIENMUSTER  38   /* " 38 n dashes 0" line pattern */
#define OLIREC_FGC           50   /* "50 r g b" foreground colour */
#define OLIREC_BGC           51   /* "51 r g b" background colour */
#define OLIREC_FARB_PUSH     52   /* " 52" save the colour state */
#define OLIREC_FARB_POP      53   /* " 53" restore the colour state */
#define OLIREC_ELSE          59   /* "59" else part of record 61 */
#define OLIREC_ENDIF         60   /* "60" end of a colour-dependent part */
#define OLIREC_IFCOLOR       61   /* "61" drawn only in colour output */
#define OLIREC_FILLCOLOR     62   /* "62 ci" fill colour as a colour integer */
#define OLIREC_ENDE         (-1)  /* " -1" end of the graphic block */

/* Optional titles of a graphic block: three head titles, then three foot
** titles, each at most 80 characters; an empty text is not written. */
typedef struct {
    char titel[6][81];
} OLIPLOT_TITEL;
static_assert(std::is_trivially_copyable<OLIPLOT_TITEL>::value, "");

/* ---------------------------------------------------------------------------
** Graphic state (one instance; a block start overwrites it).
*/
extern FILE *OFP;                 /* graphic stream; null writes nothing */
extern FILE *OFPtmp;              /* stream saved by OliSetNewFP */
extern double MX, MY;             /* cm on paper per world unit in x and y */
extern double MMAX;               /* larger of MX and MY */
extern int UP;                    /* alternation of dimension texts, 0 at block start */
extern double OLIALPHA;           /* rotation of the drawing, radians */
extern double OLIALPHATEXT;       /* text direction, radians */
extern double OLIALPHATEXTVZ;     /* sign of text directions, +1.0 or -1.0 */
extern int XRICHTUNG;             /* 1: x runs with the paper, 3: against it */
extern int YRICHTUNG;             /* 0: y runs with the paper, 2: against it */
extern int MASSKETTE_TXT_SPIEGELN; /* 1 when YRICHTUNG is 2 */
extern double Y0WIN;              /* y1 + y2 of the block: plan y is Y0WIN - y */
extern double OLI_WK_X_MIN, OLI_WK_Y_MIN; /* drawn-extent box, world, before rotation */
extern double OLI_WK_X_MAX, OLI_WK_Y_MAX;
extern const double IOLIPLOT_MASSTAEBE[18]; /* drawing scales 1:N */

/* Colour and fill state. */
extern int IOLIFARBE;             /* colour output on (non-zero) */
extern int FILLING_ON;            /* fill switch; 0 writes every fill style as 0 */
extern int FILLSTYLEANDCOLOR;     /* last colour of OliSetFillStyleAndColor */
extern int FGC_RGB[3];            /* foreground colour as set */
extern double FGC_HELL;           /* its brightness, percent */
extern int BGC_RGB[3];            /* background colour as set */
extern double BGC_HELL;           /* its brightness, percent */
extern double ALPHA_OLD, ALPHATXT_OLD; /* angles saved by OliPushState */
extern int SIC_PEN, SIC_MUSTER, SIC_LINETYPE, SIC_FONT; /* plan attributes saved by OliPushState */

/* Plan state. */
extern FILE *PFP;                 /* plan stream; null writes no plan entity */
extern double PM;                 /* cm per world unit of the plan */
extern int NCOL;                  /* colours of the plan header besides colour 0 */
extern int PEN;                   /* current pen, 0 .. 7*NCOL+6 */
extern int MUSTER;                /* current filling, 0 .. 3*NCOL+2; -1 = no areas */
extern int LINETYPE;              /* current line type, 0 .. 3 */
extern int FONT;                  /* current font, 0 .. 11 */

/* Puts the graphic, colour and plan state back to its start values (the plan
** stream is forgotten, not closed). Called from ITOOLS_Reset_State. */
void OliGrafik_Reset_State(void);

/* ---------------------------------------------------------------------------
** Graphic blocks, scale and world-to-paper transform.
*/

/* Opens a graphic block on f for the world corners (x1, y1), (x2, y2) at mx, my
** cm per world unit, the drawing rotated by alpha (radians); titles may be
** null. Sets the graphic state and writes the block head and extent line. The
** caller ends the block with " -1\n". */
void StartMasOliPlotMXY(FILE *f,
                        double x1, double y1,   /* first world corner */
                        double x2, double y2,   /* second world corner */
                        double mx, double my,   /* cm per world unit */
                        double alpha,           /* rotation, radians */
                        const OLIPLOT_TITEL *titel);
/* StartMasOliPlotMXY with mx = my = m. */
void StartMasOliPlot(FILE *f, double x1, double y1, double x2, double y2,
                     double m, double alpha, const OLIPLOT_TITEL *titel);
/* Index into IOLIPLOT_MASSTAEBE of the largest drawing of a world extent
** (metres) that fits the paper area (cm); -1 with a message when none fits. */
int OliMasstabWaehlen(double pw, double ph, double ww, double wh);
/* Paper position (cm) of a world point: rotated by OLIALPHA, times MX and MY.
** Either output may be null; no record is written. */
void MasOliTransformation(double x, double y, double *px, double *py);
/* World lengths in x and y of a paper length in cm. */
void OliCM2WK(double cm, double *wx, double *wy);
/* Makes f the graphic stream, keeping the old one for OliSetOldFP (one level). */
void OliSetNewFP(FILE *f);
/* Makes the saved stream the graphic stream again. */
void OliSetOldFP(void);
/* Forgets f as graphic stream (OFP and the saved stream): to be called before
** the print list f is closed, so that no record goes into a closed stream. */
void OliClrFP(FILE *f);
/* Empties the drawn-extent box (smallest 1e100, largest -1e100). A block
** start does not reset it. */
void OliWkMinMaxReset(void);
/* Copies the drawn-extent box; each output may be null. */
void OliWkMinMax(double *xmin, double *ymin, double *xmax, double *ymax);

/* ---------------------------------------------------------------------------
** Graphic state, colours, fills and line patterns.
** A colour integer holds red in bits 0-7, green in 8-15, blue in 16-23.
** Colour records are written only while colour output is on; the setters
** keep the colour either way.
*/
/* Records 30 (and 52 with colour output); saves OLIALPHA, OLIALPHATEXT and,
** while a plan is open, its pen, filling, line type and font (one level). */
void OliPushState(void);
/* Records 31 (and 53); restores what OliPushState saved. */
void OliPopState(void);
/* Colour output on (non-zero) or off; not reset by a block start. */
void OliSetFarbStatus(int on);
int OliGetFarbStatus(void);
/* Records 61, 59, 60 with colour output, else nothing: a part drawn only in
** colour, the part drawn otherwise, the end. */
void OliIfColor(void);
void OliElse(void);
void OliEndif(void);
/* Sets the fill switch and returns it. */
int OliSetFilling(int on);
/* Record 20 with the style, or with 0 while the fill switch is off. */
void OliSetFillStyle(int style);
/* With colour output: fill colour ci in colour output, the style otherwise
** (records 61, 62, 59, 20, 60; "20 0" while the fill switch is off). */
void OliSetFillStyleAndColor(int ci, int style);
/* Foreground colour (record 50) and background colour (record 51), brightened
** by the stored percentage; the channels are kept as given and written
** limited to 0..255. The Helligkeit setters store the percentage and write
** the stored colour with it. */
void OliSetFgc(int ci);
void OliSetFgcRGB(int r, int g, int b);
void OliSetFgcHelligkeit(double prozent);
void OliSetBgc(int ci);
void OliSetBgcRGB(int r, int g, int b);
void OliSetBgcHelligkeit(double prozent);
/* Colour integer of three channels, each clamped to 0..255. */
int Oli_GetCI(int r, int g, int b);
/* Unpacks a colour integer; each output may be null. */
void Oli_GetRGB(int ci, int *r, int *g, int *b);
/* Host colour index of the colour lightened (darkened) by the percentage. */
int OliGetCIheller(int ci, double prozent);
int OliGetCIDunkler(int ci, double prozent);
/* Record 38 of dash type 1..4; any other type is solid. */
void OliSetLinePatternTyp(int typ);

/* ---------------------------------------------------------------------------
** Graphic texts. Alignment values: vertical 0 top, 4 centre, 2 bottom;
** horizontal 3 begins at the point, 4 centred, 1 ends at the point.
** Points are world points of the block, written in cm; the text height is the
** caller's record 13. A line feed in a text is left out.
*/
/* Rotated texts: the point turns with the drawing, record 14 gives the text
** direction, then record 3 (at the text's lower left) or 10 (aligned). */
void OliText(double x, double y, const char *text);
void OliTextZentriert(double x, double y, const char *text);
/* The text is formatted printf-style and cut to 255 characters. */
void OliTextAlign(double x, double y, int vertikal, int horizontal, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
/* Upright texts at the point as passed: record 2, or 9 with the alignment
** (Zentriert90 turned by 90 degrees). */
void OliRText(double x, double y, const char *text);
void OliRTextRechts(double x, double y, const char *text);
void OliRTextZentriert(double x, double y, const char *text);
void OliRTextZentriert90(double x, double y, const char *text);
void OliRTextBottom(double x, double y, const char *text);
void OliRTextTop(double x, double y, const char *text);
void OliRTextAlign(double x, double y, int vertikal, int horizontal, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
/* Four upright copies 0.01 cm apart on paper. */
void OliRBoldText(double x, double y, const char *text);
/* Text direction OLIALPHATEXT in radians. */
double OliGetTextRichtung(void);
/* Text direction in radians, signed by the block's axis orientation. */
void OliSetTextRichtung(double winkel);

/* ---------------------------------------------------------------------------
** Lines, rectangles and polygons. Points come as separate x and y arrays in
** world units; the caller's arrays are never changed. Each primitive widens
** the drawn-extent box, turns its points with the drawing and, while a plan
** is open, writes its plan entities.
*/
void OliLine(double x1, double y1, double x2, double y2);
/* n >= 2: closed polygon; n <= -2: open polyline of -n points; else nothing. */
void OliPoly(int n, const double x[], const double y[]);
/* Filled polygon (record 18) of n >= 1 points; nothing while the fill switch
** is off. */
void OliPolyFill(int n, const double x[], const double y[]);
/* Outline of the rectangle of two corners, or of centre and size. */
void OliRechteck(double x1, double y1, double x2, double y2);
void OliRechteckSP(double xc, double yc, double breite, double hoehe);
/* Filled rectangle (record 24) with its corners in the block's axis order;
** the fill switch does not apply. */
void OliRechteckFill(double x1, double y1, double x2, double y2);
void OliRechteckFillSP(double xc, double yc, double breite, double hoehe);
/* Filled rectangle with a blank rectangular hole, drawn only when it lies
** strictly inside; fill style 0 stays in force afterwards. */
void OliRechteckFehlFill(double x1, double y1, double x2, double y2,
                         double hx1, double hy1, double hx2, double hy2);
/* Filled polygon with blank polygonal and circular holes (a circle of
** negative area is left out); written whatever the fill switch; fill style 0
** stays in force afterwards. */
void OliPolyFehlFill(int n, const double x[], const double y[], /* outer polygon */
                     int nloch, const int nlp[],                 /* holes and their point counts */
                     const double lx[], const double ly[],       /* hole points one after another */
                     int nkreis,                                 /* circular holes */
                     const double kx[], const double ky[],       /* their centres */
                     const double kflaeche[]);                   /* and areas */
/* Band of the given width along the segment: filled while the fill switch is
** on, outlined when umrandung is non-zero. */
void OliLineFill(double x1, double y1, double x2, double y2, double breite, int umrandung);
/* Blank framed box with the centred text or number: text height size (cm,
** record 13 first); OliRechteckText sizes by size / scale and writes line
** class 2 instead. The drawing state is saved around the box. */
void OliTextRechteck(double x, double y, double size, const char *text);
void OliTextRechteckNr(double x, double y, double size, int nr);
void OliRechteckText(double x, double y, double size, double scale, const char *text);
/* Writes the sample sheet of the fill styles into f. */
void OliKonturauswahl(FILE *f);
/* Writes the sample sheet into the position's ".TMP" file and hands it to the
** host viewer. Returns the viewer's result, 0 when the file cannot be opened. */
int OliKonturauswahlView(void);

/* ---------------------------------------------------------------------------
** Circles, arcs, rings and ovals. Diameters are passed, angles in degrees
** counter-clockwise from the right of the centre. The MX variants measure the
** radius in x units and keep the circle round on paper.
*/
/* Arc from start over winkel degrees as a chain of chords whose inner points
** lie on multiples of 5.625 degrees (11.25 above 180 degrees of sweep). */
void OliKreisAusschnitt(double xc, double yc, double d, double start, double winkel);
void OliKreisAusschnittMX(double xc, double yc, double d, double start, double winkel);
/* Filled sector (record 18, points on multiples of 11.25 degrees). */
void OliKreisAusschnittFill(double xc, double yc, double d, double start, double winkel);
/* Filled circle of 32 points (record 18), and its plan area. */
void OliKreisFill(double xc, double yc, double d);
void OliKreisFillMX(double xc, double yc, double d);
/* Filled ring between the outer and the inner diameter. */
void OliKreisringFill(double xc, double yc, double da, double di);
/* Blank circle with outline and the centred text or number, sized by
** size / scale; the drawing state is saved around it. */
void OliKreisText(double xc, double yc, double size, double scale, const char *text);
void OliKreisNr(double xc, double yc, double size, double scale, int nr);
/* Oval of width and height with half-circle ends: outline, and filled
** (neither turned with the drawing nor written to the plan). */
void OliOvalSP(double xc, double yc, double breite, double hoehe);
void OliOvalFillSP(double xc, double yc, double breite, double hoehe);

/* ---------------------------------------------------------------------------
** Plan file.
*/
typedef void (*OLI_SPF_KOPF)(FILE *f, const char *titel, double x0, double y0,
                             double breite, double hoehe);

/* Makes f the plan stream at scale cm per world unit; for a non-null stream
** writes the colour header for the rotated world corners and starts the
** entities. The title is formatted printf-style (at most 255 characters). */
void StartMasOliPlan(FILE *f, double x1, double y1, double x2, double y2,
                     double scale, double alpha, const char *format, ...)
    __attribute__((format(printf, 8, 9)));
/* The same with the grey header. */
void StartMasOliPlanGrey(FILE *f, double x1, double y1, double x2, double y2,
                         double scale, double alpha, const char *format, ...)
    __attribute__((format(printf, 8, 9)));
/* Common procedure of both, with a finished title and the header writer. */
void _StartMasOliPlan(FILE *f, double x1, double y1, double x2, double y2,
                      double scale, double alpha, const char *titel, OLI_SPF_KOPF kopf);
/* Header writers: origin (x0, y0) in world units, size in cm. */
void Start_Spf_File(FILE *f, const char *titel, double x0, double y0, double breite, double hoehe);
void Start_Spf_File_Grey(FILE *f, const char *titel, double x0, double y0, double breite, double hoehe);
/* Ends and closes an open plan stream; PFP becomes null. */
void EndMasOliPlan(void);
/* Attributes of the next plan entities, limited to their ranges: a negative
** pen gives 0, a negative filling -1 (no areas in the plan). */
void SetzePenPlan(int pen);
void SetzeMusterPlan(int muster);
void SetzeLinetypePlan(int typ);
void SetzeFontPlan(int font);
/* Layer 0..4 of the following entities ("-setlayer"), while a plan is open. */
void SetzeFoliePlan(int folie);

#endif
