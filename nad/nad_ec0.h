/* nad_ec0.h -- the EN 1990 block of a national annex: partial factors on
** actions and combination factors for buildings and bridges, their defaults,
** their body in the annex file and the fixed row texts.
**
** Compare_NAD_EC0_Params returns 1 when the blocks DIFFER. Values are written
** to the file with two decimals, so a round trip rounds them.
*/
#ifndef NAD_EC0_H
#define NAD_EC0_H

#include <stdio.h>

#include <type_traits>

/* Design situations (first index of gam and gambr): 0 persistent and
** transient, 1 accidental, 2 seismic, 3 serviceability and fatigue. Last
** index of gam and gambr: 0 gamma F,sup, 1 gamma F,inf. */
typedef struct {
    int version;            /* format version last read; 0 after the defaults */
    double gam[4][7][2];    /* buildings: [situation][action row][sup, inf] */
    double psi[12][4];      /* buildings: [row][psi0, psi1, psi2, psi2E] */
    double gambr[4][15][2]; /* bridges: [situation][action row][sup, inf] */
    double psi_str[14][3];  /* road bridges: psi0, psi1, psi2 */
    double psi_fuss[7][3];  /* footbridges */
    double psi_bahn[31][3]; /* railway bridges; the psi1 of rows 0, 1, 8 is a */
    double a_bahn[3];       /* railway factor a for 1, 2, 3 and more tracks */
} NAD_EC0_PARAMS;
static_assert(std::is_trivially_copyable<NAD_EC0_PARAMS>::value, "");

/* The fixed row texts (code page 850, up to 39 characters; footbridge and
** railway rows 26 to 30 carry print-list markup). */
extern const char *const gamtxt[7];
extern const char *const psitxt[12];
extern const char *const kattxt[12];
extern const char *const gamtxtbr[15];
extern const char *const psi_str_txt[14];
extern const char *const psi_fuss_txt[7];
extern const char *const psi_bahn_txt[31];

/* Clears the block (version 0) and sets the default factors. A NULL block
** is ignored. */
void Set_Default_NAD_EC0_Params(NAD_EC0_PARAMS *p);

/* Writes the block body at the current position: 28 gam pairs, 12 psi
** triples, the format version 5, 60 gambr pairs, the road, foot and railway
** triples, the a triple, then the twelve psi2E values without a line end.
** Values with two decimals. Nothing for a NULL stream or block. */
void Write_NAD_EC0_Params(FILE *f, const NAD_EC0_PARAMS *p);

/* Reads a block body over the block's current values. positioned non-zero:
** f stands behind the block's marker. positioned 0: the legacy head
** " Lastfaktoren" is searched up to a "#NAD" line; without it the block and
** the position stay unchanged; a number behind the head of 0 or less reads
** only the persistent buildings factors. Format versions: 2 (no version
** line: only the buildings factors), 3 and lower (14 bridge rows, the
** footbridge row 7 takes row 6), 4 (no psi2E) and 5. A value that cannot be
** read keeps its previous value. Nothing for a NULL stream or block. */
void Read_NAD_EC0_Params(FILE *f, NAD_EC0_PARAMS *p, int positioned);

/* 1 when any of the 383 factors differs by more than 0.0001; 0 when equal.
** version is not compared. A NULL pointer counts as different. */
int Compare_NAD_EC0_Params(const NAD_EC0_PARAMS *a, const NAD_EC0_PARAMS *b);

/* Copies the 383 factors; the target keeps its version. Nothing when a
** pointer is NULL. */
void Copy_NAD_EC0_Params(NAD_EC0_PARAMS *ziel, const NAD_EC0_PARAMS *quelle);

/* The block has no plausibility rules: always 0. */
int Check_NAD_EC0_Params(void);

#endif
