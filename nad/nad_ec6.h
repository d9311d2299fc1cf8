/* nad_ec6.h -- the EN 1996 block of a national annex: the partial factors of
** masonry, their default sets and their section of the annex file.
**
** Mind the compare: Compare_NAD_EC6_Params returns 1 when the blocks are
** EQUAL, the reverse of the EN 1990, 1992, 1993 and 1995 compares.
*/
#ifndef NAD_EC6_H
#define NAD_EC6_H

#include <stdio.h>

#include <type_traits>

typedef struct {
    int nation;     /* non-zero when the annex follows the German annex */
    double gamM[4]; /* gamma M: persistent and transient, accidental, seismic
                    ** (ultimate limit state), serviceability */
} NAD_EC6_PARAMS;
static_assert(std::is_trivially_copyable<NAD_EC6_PARAMS>::value, "");

/* The EN set: nation 0, 1.5, 1.5, 1.5, 1.0. A NULL block is ignored. */
void Set_Default_NAD_EC6_Params(NAD_EC6_PARAMS *p);

/* The German set: nation 1, 1.5, 1.3, 1.2, 1.0. Returns p (NULL for NULL). */
NAD_EC6_PARAMS *Set_GermanDefault_NAD_EC6_Params(NAD_EC6_PARAMS *p);

/* Stores flag in nation; returns p (NULL for NULL, nothing stored). */
NAD_EC6_PARAMS *Set_NationFlag_EC6(NAD_EC6_PARAMS *p, int flag);

/* Writes the section at the current position of f: " 1", the nation flag
** and the four factors ("%lf", one blank before each), three lines. Stops
** silently at the first failed write; nothing for a NULL stream or block. */
void Write_NAD_EC6_Params(FILE *f, const NAD_EC6_PARAMS *p);

/* Reads the section from the current position. Clears nation and the four
** factors first; then reads the section version and the nation flag (stops
** when either is missing or the version is 0 or below), factors 1 to 3
** (stops at the first missing one) and factor 4. A factor not read stays 0.
** Nothing for a NULL stream or block. */
void Read_NAD_EC6_Params(FILE *f, NAD_EC6_PARAMS *p);

/* 1 when the blocks are EQUAL (same nation, factors within 0.0001); 0 when
** they differ or a pointer is NULL. */
int Compare_NAD_EC6_Params(const NAD_EC6_PARAMS *a, const NAD_EC6_PARAMS *b);

/* Copies nation and the four factors; nothing when a pointer is NULL. */
void Copy_NAD_EC6_Params(NAD_EC6_PARAMS *ziel, const NAD_EC6_PARAMS *quelle);

#endif
