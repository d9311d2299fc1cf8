/* oli_grafik_intern.h -- helpers shared by the graphic writers of this library.
**
** Not for callers outside the print-list graphics: plan ids, the drawn-extent
** box, rotation by OLIALPHA and the text and angle helpers.
*/
#ifndef OLI_GRAFIK_INTERN_H
#define OLI_GRAFIK_INTERN_H

#include <stdio.h>

/* Resets of the colour and the plan state, called by OliGrafik_Reset_State. */
void OliFarbe_Reset_State(void);
void OliPlan_Reset_State(void);

/* Next point id and next entity id of the plan file. */
extern int ip;
extern int il;

#define OLI_PI    3.141592653589793
#define OLI_2PI   6.283185307179586

/* Widens the drawn-extent box by one world point. */
void OliWkBoxPunkt(double x, double y);
/* Rotates one world point by OLIALPHA about the origin. */
void OliDrehePunkt(double *x, double *y);
/* Turns the n points (x, y) in place by alpha about the origin and gives the
** box around them; each of the four outputs is written. */
void OliGedrehteBox(double *x, double *y, int n, double alpha, double *pXmin, double *pYmin,
                    double *pXmax, double *pYmax);
/* y as the plan writes it: mirrored as Y0WIN - y when the block's y axis runs
** against the paper. */
double OliPlanY(double y);

/* Plan line entity with its end point for rotated world points (y not yet
** mirrored); nothing while the plan stream is closed. */
void OliPlanLinie(double x1, double y1, double x2, double y2);
/* The two half-circle edges of a plan circle entity about (xc, yc), y already
** as the plan writes it. */
void OliPlanKreisKanten(double xc, double yc, double r);
/* Plan text entity: the text, its alignment 1..9 and the point (y already as
** the plan writes it); the angle text is written as it stands. */
void OliPlanTextEntity(const char *text, int ausrichtung, double x, double y, const char *winkel);
/* The same with the angle in degrees written with "%lf". */
void OliPlanTextEntityGrad(const char *text, int ausrichtung, double x, double y, double grad);

/* Writes a text between the bytes 0xAE and 0xAF, leaving out line feeds. */
void OliSchreibRecText(FILE *f, const char *text);
/* Length of a text as written, without its line feeds. */
int OliRecTextLaenge(const char *text);

/* Adds 2*pi to a while it is below grenze; ends for every input (NaN and
** infinite values included). */
double OliWinkelAnheben(double a, double grenze);
/* Subtracts 2*pi from a while it is above grenze; ends for every input. */
double OliWinkelAbsenken(double a, double grenze);

#endif
