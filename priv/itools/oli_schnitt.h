/* oli_schnitt.h -- section lines and boundary lines of the print-list
** drawings.
**
** Coordinates are world units of the current graphic block. A boundary line
** is a base line with ordinates standing on it; its record owns its two arrays
** (checked allocator).
*/
#ifndef OLI_SCHNITT_H
#define OLI_SCHNITT_H

#include <type_traits>

/* One boundary line. */
typedef struct {
    char name[12];      /* up to 11 characters; copied, not drawn */
    int fuellstil;      /* fill style of the ordinate area; negative keeps the current one */
    double x1, y1;      /* start of the base line */
    double x2, y2;      /* end of the base line */
    int parallel;       /* not 0: dashed line 0.1 cm right of the base line */
    int reserve;        /* copied, not used by the drawing */
    int n;              /* number of ordinates */
    double *position;   /* n positions along the base from (x1, y1), or null */
    double *wert;       /* n values, or null */
    double massstab;    /* world length of ordinate per unit of value */
    double textabstand; /* distance of a value label beyond its ordinate's tip, cm */
    int nachkomma;      /* decimals of the value labels */
    int seite;          /* 0: positive values left of the base's direction, else right */
} OLI_GRENZLINIE;
static_assert(std::is_trivially_copyable<OLI_GRENZLINIE>::value, "");

/* Section line from (x1, y1) to (x2, y2) in dash-dot, with at each end whose
** text is not null a stub, a viewing arrow and the text. size (cm) puts the
** stubs to the left of the direction when positive, to the right when negative. */
void OliSchnittlinie_cm(double x1, double y1, double x2, double y2, double size,
                        const char *text1, const char *text2);

/* Fills the record with its initial values and n zero positions and values
** (none for n <= 0). Arrays the record held before are not released. Out of
** memory ends the program. */
void InitAlloc_OLI_GRENZLINIE(OLI_GRENZLINIE *g, int n);

/* Deep copy between two initialised records: the target's arrays are resized
** to the source's count (released for a count of 0 or less). */
void Copy_OLI_GRENZLINIE(OLI_GRENZLINIE *ziel, const OLI_GRENZLINIE *quelle);

/* Releases both arrays (pointers cleared); the record stays the caller's. */
void Destroy_OLI_GRENZLINIE(OLI_GRENZLINIE *g);

/* Draws the boundary line; nothing for a base shorter than 0.1 cm on paper or
** without ordinates. Its line class, pattern and fill style stay in force. */
void OliGrenzline(const OLI_GRENZLINIE *g);

#endif
