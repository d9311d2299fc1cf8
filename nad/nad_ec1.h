/* nad_ec1.h -- the EN 1991 block of a national annex: up to ten load tables
** (wind and snow) and a few integer settings.
**
** The block is not part of the annex file. The tables' shapes come from the
** definition file "NAD/VOKA-Tabs.def" of the data folder (DATA), their
** values from entries found by the annex name: "NAD/VOKA-Tabs.val" of the
** data folder for the built-in annexes, "VOKA-NADs.def" in the user folder
** (DRAM) for the user's own. Compare_NAD_EC1_Params returns 1 when the
** blocks DIFFER.
*/
#ifndef NAD_EC1_H
#define NAD_EC1_H

#include <stdio.h>

#include <type_traits>

#define NAD_EC1_NTAB 10        /* tables 1 to 10, at index k - 1 */
#define NAD_EC1_NTAB99 10      /* integers of the "~TAB99" section */
#define NAD_EC1_MAXDIM 1000    /* largest row or column count of a table */

/* The caption a copied table gets. */
#define NAD_EC1_KOPIE_TEXT "benutzerdefiniert, editierbar"

/* One load table. Texts and values are heap blocks owned by the table. */
typedef struct {
    char *title1;     /* first title line (definition file) */
    char *title2;     /* second title line (definition file) */
    char *text;       /* caption of the values (values file, or the copy
                      ** caption); NULL while the table never held values */
    char *name;       /* short name, one word (definition file) */
    int ncol;         /* columns, 1..NAD_EC1_MAXDIM */
    int nrow;         /* rows, 1..NAD_EC1_MAXDIM */
    int filled;       /* 1 when the values were read or copied */
    int layout[8];    /* layout numbers; [4] and [5] stored relative to [0]
                      ** and [1]; not interpreted here */
    double *values;   /* nrow x ncol values, row after row: column c of
                      ** row r at c + r * ncol */
} NAD_EC1_TAB;
static_assert(std::is_trivially_copyable<NAD_EC1_TAB>::value, "");

/* The EN 1991 block. A block starts zeroed (no tables); its tables belong
** to it and are released with Free_NAD_EC1_Tabs. */
typedef struct {
    int nation;                       /* 2 German annex, 1 otherwise */
    int data1;                        /* "~DATA" settings, default 2 */
    int data2;
    int tab99[NAD_EC1_NTAB99];        /* "~TAB99" integers, default 0 */
    NAD_EC1_TAB *tab[NAD_EC1_NTAB];   /* table k at k - 1; NULL: not defined */
} NAD_EC1_PARAMS;
static_assert(std::is_trivially_copyable<NAD_EC1_PARAMS>::value, "");

/* Builds the tables from the definition file: every "#TAB" k (1 to 10)
** gives table k with its titles, layout numbers, size and name, all values
** 0 and unfilled; tab99 becomes all 0 (nation, data1 and data2 stay). Tables
** the block held before are released first, so p must be zeroed or built by
** this library. Building stops at the end of the file or at the first line
** or number of a table that cannot be read, or a row or column count outside
** 1..1000; such a broken table stays in the block but is not counted.
** Returns the number of tables built; 0 and p untouched when the file does
** not open (or DATA is not set, or p is NULL). */
int Build_NAD_EC1_Empty_Tabs(NAD_EC1_PARAMS *p);

/* Releases every table with its texts and values; all ten pointers become
** NULL. Nothing for NULL. */
void Free_NAD_EC1_Tabs(NAD_EC1_PARAMS *p);

/* The defaults: data1 and data2 2, tab99 all 0, every table unfilled, then
** the entry "EC-Standardparameter" of the system values file. Nothing for
** NULL. */
void Set_Default_NAD_EC1_Params(NAD_EC1_PARAMS *p);

/* Loads the entries named annexname from the user values file (user
** non-zero) or the system values file (user 0). Only entries whose name line
** equals the name exactly (line end and trailing blanks aside; both cut to
** 27 characters) are read, in file order, so a later entry overwrites an
** earlier one. A missing file or folder, or no such entry, leaves p as it
** was. Nothing for a NULL name or block. */
void Read_NAD_EC1_Params(int user, const char *annexname, NAD_EC1_PARAMS *p);

/* The search of one values file behind Read_NAD_EC1_Params: path is the
** file, the rest as there. */
void Load_EC1_Data_From_File(const char *path, const char *annexname, NAD_EC1_PARAMS *p);

/* Reads the sections of one entry from the current position up to the next
** line beginning with "#NAD" (left unread) or the end of the file:
** "~DATA" (three ints: the first ignored, data1, data2), "~TAB" k for a
** table the block has (caption line, then nrow x ncol values across line
** ends; a value that cannot be read keeps its old value; the table becomes
** filled) and "~TAB99" (a count n, cut to 10, an unused int, then n ints).
** Other lines are skipped. With a NULL block the entry is only skipped. */
void Read_NAD_EC1_Data(FILE *f, NAD_EC1_PARAMS *p);

/* Writes one entry named annexname to the user values file: appended
** (append non-zero) or replacing the file. The new file is written beside
** the old one and takes its place only when complete. Returns 1 when
** written (also when its place is not confirmed on the disk), 0 when
** nothing was written (DRAM not set, a NULL argument, the
** file cannot be made or written; the old file then stays as it was). */
int Write_NAD_EC1_Params(int append, const char *annexname, const NAD_EC1_PARAMS *p);

/* Removes the temporary files that writes of the user values file killed
** in the middle left beside it (NeueDateiResteEntfernen); 0 without DRAM.
** Returns the number removed. */
int NAD_EC1_ResteEntfernen(void);

/* Writes the sections of one entry at the current position: "~DATA" with
** 1, data1, data2, every filled table ("~TAB" k, the caption, the rows with
** values as " %6.3f") and "~TAB99" with the ten integers. Returns 1 when
** written, 0 on a write error or a NULL argument. */
int Write_NAD_EC1_Data(FILE *f, const NAD_EC1_PARAMS *p);

/* german non-zero: nation 2 and table 9 emptied; else nation 1 and table 8
** emptied. An emptied table loses its caption and is unfilled; its values
** stay in memory but are neither written nor compared. Nothing for NULL. */
void Set_NationFlag_EC1(NAD_EC1_PARAMS *p, int german);

/* 1 when the blocks differ, 0 when equal: a table both blocks have differs
** when exactly one is filled, when the two differ in size, or when both are
** filled and a value differs by more than 0.0001; then tab99, data1 and
** data2. Tables only one block has, nation and the texts are not compared.
** A NULL pointer counts as different. */
int Compare_NAD_EC1_Params(const NAD_EC1_PARAMS *a, const NAD_EC1_PARAMS *b);

/* For every table the destination has: when the source has it filled and of
** the same size, the values are copied, the caption becomes
** NAD_EC1_KOPIE_TEXT and the table is filled; otherwise it becomes
** unfilled. Then tab99, data1 and data2; nation is not copied. Nothing when
** a pointer is NULL. */
void Copy_NAD_EC1_Params(NAD_EC1_PARAMS *ziel, const NAD_EC1_PARAMS *quelle);

/* The block has no plausibility rules: always 0. */
int Check_NAD_EC1_Params(void);

#endif
