/* zamparam.h -- host name records and parameter records with their text form.
**
** Programs of the family identify exchanged objects by a ZAMName and carry
** their numbers and texts in a ZAMParam of three growable arrays. Strings in
** the text form stand between the host quotes 0xAE and 0xAF. Every function
** returns 1 for success and 0 for failure; a null record gives 0 at once.
*/
#ifndef ZAMPARAM_H
#define ZAMPARAM_H

#include <cstdio>
#include <type_traits>

typedef struct ZAMName {
    int type;       /* kind of the named object (written in hexadecimal) */
    int id;         /* number of the object */
    int sub;        /* sub-number of the object */
    char *name;     /* heap copy of the name, or null */
    char *comment;  /* text-box buffer, or null */
} ZAMName;

/* An array exists exactly when its count is above 0; the record owns the
** arrays and every string in them. All blocks come from the checking
** allocator. */
typedef struct ZAMParam {
    int nI;         /* number of integers */
    int nR;         /* number of reals */
    int nC;         /* number of strings */
    int *I;         /* nI integers, or null */
    double *R;      /* nR reals, or null */
    char **C;       /* nC heap strings (each may be null), or null */
} ZAMParam;

static_assert(std::is_trivially_copyable<ZAMName>::value, "");
static_assert(std::is_trivially_copyable<ZAMParam>::value, "");

/* ---- Name records ------------------------------------------------------ */

/* All fields 0 or null. 1. */
int Init_ZAMName(ZAMName *n);
/* Sets the numbers and replaces the name by a copy of name (null leaves it
** null). 1, or 0 when the copy could not be made (the name is then null). */
int Set_ZAMName(int type, int id, int sub, const char *name, ZAMName *n);
/* Frees the old comment and takes over the text-box buffer comment. 1. */
int Set_ZAMName_Comment(char *comment, ZAMName *n);
/* Frees name and comment and clears both pointers. */
void Destroy_ZAMName(ZAMName *n);
/* Reads one name into a cleared record (what it held is not freed): type
** (with base prefix, 0x2f or 47) and id, the quoted name (at most 199 bytes
** kept), then sub and the comment flag from the rest of the line (missing
** ones 0); with bit 0 of the flag a text-box buffer follows, read up to just
** after the line "#EOC". 1, or 0 when the line does not begin with two
** numbers or the name could not be copied. */
int Lies_ZAMName(FILE *f, ZAMName *n);
/* Writes "0x<type> <id> 0xAE<name>0xAF <sub> <0|1>" and, with a comment,
** the comment's text-box block and the line "#EOC". 1, or 0 when writing
** fails. */
int Schreibe_ZAMName(FILE *f, ZAMName *n);

/* ---- Parameter records ------------------------------------------------- */

/* All counts 0, all arrays null. 1. */
int Init_ZAMParam(ZAMParam *p);
/* Brings the arrays to the new counts (negative as 0), in the order
** integers, reals, strings: 0 frees an array, growing keeps the values and
** fills with 0, 0.0 or null, shrinking the strings frees those beyond the
** new count; an unchanged count leaves its array alone. 1, or 0 when a block
** could not be had: that array keeps its old size and values, the arrays
** before it are already changed. */
int Realloc_ZAMParam(ZAMParam *p, int nI, int nR, int nC);
/* Frees the strings and the arrays; the record ends all zero. */
void Destroy_ZAMParam(ZAMParam *p);
/* Every integer and real to 0, every string freed and cleared; the counts
** stay. 1. */
int Zero_ZAMParam(ZAMParam *p);
/* dst gets the counts, values and copies of the strings of src (null
** strings stay null); a null src empties dst. 1, or 0 when a block or a copy
** could not be had (dst then consistent, possibly partly copied). */
int Copy_ZAMParam(ZAMParam *dst, const ZAMParam *src);
/* 1 when any integer or real is non-zero or any string is set (the record is
** not empty), 0 when it holds only zeros and null strings (or is null). */
int Is_Empty_ZAMParam(const ZAMParam *p);
/* Copies the first min(record's, requested) values of each kind whose target
** is given and whose count is above 0; the other places get the defaults at
** the same positions, or 0, 0.0 and the shared empty string without
** defaults. Strings are pointers into the record. 1. */
int Get_ZAMParam(const ZAMParam *p,
                 int *I,              /* integer targets, or null */
                 const int *Idef,     /* integer defaults, or null */
                 int nI,              /* integers wanted */
                 double *R,           /* real targets, or null */
                 const double *Rdef,  /* real defaults, or null */
                 int nR,              /* reals wanted */
                 char **C,            /* string targets, or null */
                 char **Cdef,         /* string defaults, or null */
                 int nC);             /* strings wanted */
/* Stores given values at given places. For each kind (negative count as 0)
** the array grows to the largest destination index + 1 (or the count without
** a destination list) and never shrinks; value k goes from source index
** iSrc[k] (or k) to destination iDst[k] (or k), a negative index skipping
** it. For strings the old string at the destination is freed and replaced
** by a copy of the source string; a negative source index (or a null source
** string) clears the destination. 1, or 0 when a block or a copy could not
** be had (the record stays consistent). */
int Set_ZAMParam(ZAMParam *p,
                 const int *I,        /* integer values, or null */
                 const int *iSrc,     /* their source indices, or null */
                 int nI,              /* integers to store */
                 const int *iDst,     /* their destinations, or null */
                 const double *R,     /* real values, or null */
                 const int *rSrc,     /* their source indices, or null */
                 int nR,              /* reals to store */
                 const int *rDst,     /* their destinations, or null */
                 char **C,            /* strings, or null */
                 const int *cSrc,     /* their source indices, or null */
                 int nC,              /* strings to store */
                 const int *cDst);    /* their destinations, or null */
/* The i-th integer, real or string (a null string stays null); outside the
** array 0, 0.0 or the shared empty string. The empty string belongs to this
** unit; callers only read it. */
int Get_ZAM_IParam(const ZAMParam *p, int i);
double Get_ZAM_RParam(const ZAMParam *p, int i);
char *Get_ZAM_CParam(const ZAMParam *p, int i);
/* Reads a record into a cleared p (what it held is not freed, so pass an
** empty one). The counts of integers, reals and strings are read for those
** arguments that are 0 or more (a negative argument: not in the text, 0);
** the arrays are sized by the counts read with bit 0 of flags, else by the
** arguments. Exactly the counts read are consumed; values beyond an array
** are dropped, missing places stay 0, 0.0 or null. A string is at most 99
** bytes; an absent opening quote gives an empty string. 1 when everything
** stated was read; 0 at the first value or count that could not be read (a
** negative count too) or when a block could not be had. */
int Lies_ZAMParam(FILE *f, int nI, int nR, int nC, ZAMParam *p, int flags);
/* Writes the counts line, the integers (" %d"), the reals (" %.6e") and
** each string quoted on its own line (null as empty). 1, or 0 when writing
** fails. */
int Schreibe_ZAMParam(FILE *f, const ZAMParam *p);

#endif
