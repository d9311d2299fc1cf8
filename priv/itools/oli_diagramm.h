/* oli_diagramm.h -- ready-made line diagrams of the print list: an x-y frame
** with axes through the origin, ticks and an optional grid; a quick diagram of
** a polyline in a block of its own; and value diagrams over depth drawn into
** the current block.
**
** Lengths of the frame are cm on paper; the value diagrams work in world units
** of the current block (cm in a block of scale 1).
*/
#ifndef OLI_DIAGRAMM_H
#define OLI_DIAGRAMM_H

#include <stdio.h>
#include <type_traits>

/* Description of a diagram frame (defaults from InitOLIDIAGRAMM). */
typedef struct {
    double breite;          /* total width on paper, cm (5) */
    double hoehe;           /* total height on paper, cm (5) */
    double rand_ymax;       /* cm beyond y max (0.5) */
    double rand_xmax;       /* cm beyond x max (0.5) */
    double rand_ymin;       /* cm below y min (0.5) */
    double rand_xmin;       /* cm before x min (0.5) */
    double xmin, xmax;      /* value range of the x axis (0, 100) */
    double ymin, ymax;      /* value range of the y axis (0, 100) */
    int xrichtung;          /* 1: x grows to the right, else mirrored (1) */
    int yrichtung;          /* 0: y grows upwards, else mirrored (0) */
    double xteilung;        /* distance of the x ticks, <= 0 none (-1) */
    double yteilung;        /* distance of the y ticks, <= 0 none (-1) */
    int raster;             /* not 0: dashed grid through every tick (0) */
    char xtitel[100];       /* x axis title (empty) */
    char ytitel[100];       /* y axis title (empty) */
} OLIDIAGRAMM;
static_assert(std::is_trivially_copyable<OLIDIAGRAMM>::value, "");

/* ---- Process-wide state ------------------------------------------------ */
/* 1 while the last frame was valid; the end line and the quick diagram wait
** for a valid frame. */
extern int DIAGRAMM_GUELTIG;

void OliDiagramm_Reset_State(void);

/* Sets the defaults (of the titles only the first byte) and returns d. */
OLIDIAGRAMM *InitOLIDIAGRAMM(OLIDIAGRAMM *d);

/* Opens a graphic block on f and draws the frame. Returns 0 when drawn (the
** block stays open for the caller's curves), 1 when a value range is empty
** (nothing written). The titles are written as they stand. */
int OliDiagrammStart(FILE *f, const OLIDIAGRAMM *d);

/* Ends the block of the last frame when it was valid. */
void OliDiagrammEnde(void);

/* A complete block on f: the polyline of the n points with both axes through
** the origin, width x height cm plus 1 cm on every side. xdir 1 runs x to the
** right, ydir 0 runs y upwards. Nothing for n < 1 or while the last frame was
** not valid. */
void OliDiagramm(FILE *f, int n, const double *x, const double *y, int xdir, int ydir,
                 double breite, double hoehe);

/* Value diagram in the area (x1, y1)-(x2, y2) of the current block: the area
** between a zero line and the n values v at the depths z (depth 0 at y1),
** with a value axis, ticks, the label turned along the depth and the title
** below. The caller's values are not changed. Returns 1 when drawn, 0 when
** nothing was drawn (n outside 2..100, an area or depth range too small). */
int plot_yz_Diagramm(double x1, double y1, double x2, double y2, const double *z,
                     const double *v, int n, const char *label, const char *titel,
                     double textsize);

/* As plot_yz_Diagramm with the n values at equal steps over the area's height
** (the depth range z0..z1 only decides whether there is one). */
int plot_z_Diagramm(double x1, double y1, double x2, double y2, double z0, double z1,
                    const double *v, int n, const char *label, const char *titel,
                    double textsize);

#endif
