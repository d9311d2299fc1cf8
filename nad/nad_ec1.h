/* nad_ec1.h -- the EN 1991 block of a national annex: up to ten load tables
** with a few integer settings. The block is not part of the annex file; its
** tables are shaped by the installation's table definition file and filled
** from the values files by the annex's name.
**
** The tables and their texts belong to the block and live on the heap.
*/
#ifndef NAD_EC1_H
#define NAD_EC1_H

#include <type_traits>

/* One load table. */
typedef struct {
    char *title1;   /* first title line (heap), from the definition file */
    char *title2;   /* second title line (heap) */
    char *text;     /* caption of the values (heap); NULL while unfilled */
    char *name;     /* short name, one word (heap) */
    int ncol;       /* columns */
    int nrow;       /* rows */
    int filled;     /* 1 when the values were read or copied */
    int layout[8];  /* layout numbers; [4] and [5] relative to [0] and [1] */
    double *values; /* nrow x ncol values (heap), row after row */
} NAD_EC1_TAB;

/* The EN 1991 block of an annex record. */
typedef struct {
    int nation;            /* 2 German annex, 1 otherwise */
    int data1;             /* first "~DATA" setting; default 2 */
    int data2;             /* second "~DATA" setting; default 2 */
    int tab99[10];         /* the "~TAB99" integers; default 0 */
    NAD_EC1_TAB *tab[10];  /* table k at index k - 1; NULL when not defined */
} NAD_EC1_PARAMS;
static_assert(std::is_trivially_copyable<NAD_EC1_PARAMS>::value, "");

/* Builds the tables from the table definition file, all values 0 and
** unfilled. Returns the number of tables built; 0 when the file cannot be
** opened (the block is then untouched). */
int Build_NAD_EC1_Empty_Tabs(NAD_EC1_PARAMS *p);

/* Releases every table with its texts and values; all ten pointers NULL.
** Nothing for a NULL block. */
void Free_NAD_EC1_Tabs(NAD_EC1_PARAMS *p);

/* data1 and data2 2, then the tables of "EC-Standardparameter" from the
** system values file. Nothing for a NULL block. */
void Set_Default_NAD_EC1_Params(NAD_EC1_PARAMS *p);

/* Reads the values entries of the annex named annexname: from the user
** values file when user is non-zero, else from the system values file.
** What no entry carries keeps its value. */
void Read_NAD_EC1_Params(int user, const char *annexname, NAD_EC1_PARAMS *p);

/* german non-zero: nation 2 and table 9 emptied; else nation 1 and table 8
** emptied. Nothing for a NULL block. */
void Set_NationFlag_EC1(NAD_EC1_PARAMS *p, int german);

#endif
