/* nad_ec9.h -- the EN 1999 block of a national annex: nine partial factors
** of aluminium structures, addressed by position, and their section of the
** annex file.
**
** Mind the compare: Compare_NAD_EC9_Params returns 1 when the blocks are
** EQUAL, the reverse of the EN 1990, 1992, 1993 and 1995 compares.
*/
#ifndef NAD_EC9_H
#define NAD_EC9_H

#include <stdio.h>

#include <type_traits>

typedef struct {
    int nation;     /* non-zero when the annex follows the German annex */
    int version;    /* 3 after a default routine, else the version read */
    double gamM[9]; /* the nine partial factors in the order of the file */
} NAD_EC9_PARAMS;
static_assert(std::is_trivially_copyable<NAD_EC9_PARAMS>::value, "");

/* The EN set: nation 0, version 3, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0,
** 1.0, 1.2. A NULL block is ignored. */
void Set_Default_NAD_EC9_Params(NAD_EC9_PARAMS *p);

/* The German set: the EN factors with nation 1. Returns p (NULL for NULL). */
NAD_EC9_PARAMS *Set_GermanDefault_NAD_EC9_Params(NAD_EC9_PARAMS *p);

/* Stores flag in nation; returns p (NULL for NULL, nothing stored). */
NAD_EC9_PARAMS *Set_NationFlag_EC9(NAD_EC9_PARAMS *p, int flag);

/* Writes the section at the current position of f: " 3", the nation flag,
** factors 1 to 8 on one line and factor 9, each value behind one blank.
** Stops silently at the first failed write; nothing for a NULL stream or
** block. */
void Write_NAD_EC9_Params(FILE *f, const NAD_EC9_PARAMS *p);

/* Reads the section from the current position into the EN set: version v
** and nation (stops when either is missing; version keeps 3), then version
** = v; v <= 0 stops; factors 1 to 3; v == 1 stops; factors 4 to 8; v >= 3
** factor 9. A factor not read keeps its EN value. The result means nothing
** to callers (0 for a NULL stream or block, else 1). */
int Read_NAD_EC9_Params(FILE *f, NAD_EC9_PARAMS *p);

/* 1 when the blocks are EQUAL (same nation, factors within 0.0001; version
** is not compared); 0 when they differ or a pointer is NULL. */
int Compare_NAD_EC9_Params(const NAD_EC9_PARAMS *a, const NAD_EC9_PARAMS *b);

/* Copies nation and the nine factors; the target keeps its version. Nothing
** when a pointer is NULL. */
void Copy_NAD_EC9_Params(NAD_EC9_PARAMS *ziel, const NAD_EC9_PARAMS *quelle);

#endif
