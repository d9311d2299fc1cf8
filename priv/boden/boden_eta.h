/* boden_eta.h -- global safety factors eta of DIN 1054 (November 1976) for
** the load cases LF 1 to LF 3, their standard values, their data-file block
** and their print-list section.
**
** Load case index: 0 LF 1, 1 LF 2, 2 LF 3.
*/
#ifndef BODEN_ETA_H
#define BODEN_ETA_H

#include <stdio.h>

#include <type_traits>

#define BODEN_ETA_N 9   /* rows */

/* Rows: 0 bearing capacity (load), 1 bearing capacity (shear parameters,
** friction), 2 bearing capacity (shear parameters, cohesion), 3 sliding,
** 4 uplift, 5 compression piles, 6 tension piles up to 2:1, 7 tension piles
** 1:1, 8 piles under larger alternating load. */
typedef struct BODEN_ETA {
    double eta[BODEN_ETA_N][3];   /* [row][load case] */
} BODEN_ETA;
static_assert(std::is_trivially_copyable<BODEN_ETA>::value, "");

/* ---- Standard values ------------------------------------------------------ */
extern const double ETAP[3], ETAR[3], ETAC[3], ETAG[3], ETAA[3];
extern const double ETA_PFAHL_DRUCK[3], ETA_PFAHL_ZUG_2_1[3], ETA_PFAHL_ZUG_1_1[3];
extern const double ETA_PFAHL_ZUG_DRUCK[3];
/* Offered to the family's modules; nothing here reads them. */
extern const double ETA_DIN4084[3], ETA_GAMMA_TBWAND_GESAMT[3];
extern const double ETA_GAMMA_TBWAND_WIDERLAGER[3], ETA_GAMMA_SPWAND_WIDERLAGER[3];

/* The standard table of each row. */
extern const double *const BODEN_ETA_STANDARD[BODEN_ETA_N];

/* All 27 factors take their standard values. Returns e. */
BODEN_ETA *Init_BODEN_ETA(BODEN_ETA *e);

/* Copies all 27 factors. Returns ziel. */
BODEN_ETA *Copy_BODEN_ETA(BODEN_ETA *ziel, const BODEN_ETA *quelle);

/* Reads the block (structure version up to 1.0) from the data file open for
** reading: 27 values, every one required. Returns 0 when read, 1 on failure;
** values read before a failure stay in the record. */
int Lies_BODEN_ETA(BODEN_ETA *e);

/* Writes the block (structure version 1.0) into the data file open for
** writing. Returns 0 when written, 1 at the first failed write. */
int Schreib_BODEN_ETA(const BODEN_ETA *e);

/* 1 when all 27 factors are their standard values at two decimals, else 0. */
int Standard_BODEN_ETA(const BODEN_ETA *e);

/* Nothing at standard values; otherwise the heading at level ebene (negative:
** none), a sentence citing DIN 1054 (1976) and the nine-row table with the
** deviating factors bold. A null stream writes nothing. */
void Oli_BODEN_ETA(FILE *f, int ebene, const BODEN_ETA *e);

#endif
