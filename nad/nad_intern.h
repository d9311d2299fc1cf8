/* nad_intern.h -- small helpers the block readers and compares share.
**
** Every value is scanned in the C locale into a local first, so a value that
** cannot be read leaves its field as it was.
*/
#ifndef NAD_INTERN_H
#define NAD_INTERN_H

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "datei.h"
#include "zamalloc.h"

/* Reads one int ("%d"); 1 when read into *ziel, 0 otherwise. */
static inline int NadLiesInt(FILE *f, int *ziel)
{
    int i;
    if (DateiFscanf(f, "%d", &i) != 1)
        return 0;
    *ziel = i;
    return 1;
}

/* Reads one double ("%lf"); 1 when read into *ziel, 0 otherwise. */
static inline int NadLiesDouble(FILE *f, double *ziel)
{
    double d;
    if (DateiFscanf(f, "%lf", &d) != 1)
        return 0;
    *ziel = d;
    return 1;
}

/* Reads one double and drops it; 1 when a number was there. */
static inline int NadUeberspringDouble(FILE *f)
{
    double d;
    return NadLiesDouble(f, &d);
}

/* Skips one word of non-blank characters, however long; 1 when one was there. */
static inline int NadUeberspringWort(FILE *f)
{
    int n = -1;
    DateiFscanf(f, " %*s%n", &n);
    return n >= 0;
}

/* Tolerance of the annex compares: values differing by more than 0.0001
** differ. The small allowance keeps a change of exactly 0.0001, as typed in
** decimal, equal although its binary difference may come out a hair above. */
#define NAD_TOLERANZ 0.0001
static inline int NadVerschieden(double a, double b)
{
    return fabs(a - b) > NAD_TOLERANZ + 1e-12;
}

/* 1 when any of n doubles differs beyond the tolerance. */
static inline int NadVerschiedenN(const double *a, const double *b, int n)
{
    for (int i = 0; i < n; i++) {
        if (NadVerschieden(a[i], b[i]))
            return 1;
    }
    return 0;
}

/* A heap copy of at most n characters of text, through the checking
** allocator (out of memory ends the program); the owner frees it with
** FREEN_. */
static inline char *NadKopieN(const char *text, size_t n)
{
    size_t len = strlen(text);
    if (len > n)
        len = n;
    char *p = (char *)ReallocCheck_(NULL, len + 1);
    memcpy(p, text, len);
    p[len] = '\0';
    return p;
}

static inline char *NadKopie(const char *text) { return NadKopieN(text, strlen(text)); }

#endif
