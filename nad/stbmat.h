/* stbmat.h -- the reinforced-concrete materials of a member (one concrete,
** a bending and a shear steel, in DIN 1045 (7.88) and DIN 1045-1 form), the
** material partial factors per design situation and the process-wide EN 1992
** material record.
**
** Design situations: 0 persistent and transient, 1 accidental, 2 earthquake,
** 3 fatigue, 4 fire.
*/
#ifndef STBMAT_H
#define STBMAT_H

#include <type_traits>

#include "stb_din1045.h"
#include "stb_din1045_1.h"

#define STB_N_BEMSIT 5        /* design situations */
#define STB_BEMSIT_TEXT 30    /* bytes of a design situation's name */

/* Choice codes of STBMAT. */
#define STBMAT_BETON_FREI 20  /* a freely defined concrete */
#define STBMAT_STAHL_FREI 5   /* a freely defined steel */
#define STBMAT_FREI_DATEI 999 /* a freely defined grade in the data file */

/* The materials of one member. The record is used in one mode, chosen by
** the caller: 0 the old grades only (the new records derived from them),
** 1 the DIN 1045-1 steels, any other the EN 1992 steels B500A and B500B. */
typedef struct STBMAT {
    int beton;                       /* 0-4 B15..B55, 5-19 DIN 1045-1 grade beton - 5
                                     ** (lightweight with beton_neu.leicht), 20 free */
    int stahl_biege;                 /* bending steel: 0-2 old, 3-4 new grade index - 3, 5 free */
    int stahl_schub;                 /* shear steel, coded alike */
    BetonDIN1045 beton_alt;          /* the concrete as an old grade */
    StahlDIN1045 stahl_biege_alt;
    StahlDIN1045 stahl_schub_alt;
    BetonDIN1045_1 beton_neu;        /* the concrete in DIN 1045-1 form */
    StahlDIN1045_1 stahl_biege_neu;  /* the steels in DIN 1045-1 or EN 1992 form */
    StahlDIN1045_1 stahl_schub_neu;
    int reserve[5];                  /* 0; neither copied nor stored */
} STBMAT;

/* Partial factors of the materials per design situation. */
typedef struct STB_GAMMA_M {
    double gamma_c[STB_N_BEMSIT];    /* concrete */
    double gamma_s[STB_N_BEMSIT];    /* reinforcing steel */
} STB_GAMMA_M;

/* The EN 1992 material factors of the family's modules. */
struct EC2NA {
    int typ;                         /* 2 once initialised */
    char land[100];                  /* the annex's country name */
    STB_GAMMA_M gamma_m;
};

static_assert(std::is_trivially_copyable<STBMAT>::value, "plain record");
static_assert(std::is_trivially_copyable<STB_GAMMA_M>::value, "plain record");
static_assert(std::is_trivially_copyable<struct EC2NA>::value, "plain record");

/* ---- Process-wide state ------------------------------------------------ */
extern struct EC2NA EC2NA;
extern int INIT_EC2_NA_PARAM;        /* 1 once Init_EC2_NA_PARAM has run */

/* EC2NA zeroed, INIT_EC2_NA_PARAM 0, the name buffers empty. Part of
** NAD_Reset_State. */
void STBMAT_Reset_State(void);

/* ---- The material record ----------------------------------------------- */

/* Mode 0: B25 and "BSt 500 S" (indices 1, 2, 2); other modes: indices 8, 3,
** 3 (the old records then clamp to B55 and "BSt 500 S"). beton_neu is
** C25/30 in every mode, the new steels "BSt 500 (A)" in mode 1, else
** "B500A". Returns 0. */
int InitSTBMAT(STBMAT *mat, int modus);
/* Copies the indices and the six grade records, not reserve. Returns ziel. */
STBMAT *CopySTBMAT(STBMAT *ziel, const STBMAT *quelle);

/* Read and write the block in the current data file. Mode 0 stores the old
** indices only (a free grade as 999, read back as B55 or "BSt 500 S"); other
** modes store a free grade as 999 and its full block. Return 0, or 1 at the
** first value that cannot be read or written, when a nested grade block
** fails, or (reading) for a negative grade index; what was read stays. */
int LiesSTBMAT(STBMAT *mat, int modus);
int SchreibSTBMAT(const STBMAT *mat, int modus);

/* The old grade index for a concrete or steel choice (up to 4, up to 2
** unchanged). With a text (may be null), a change is reported by Msg with
** the new grade's name, the text and the old grade's name. */
int IndexBetonNeu2Old(int index, const char *text);
int IndexStahlNeu2Old(int index, const char *text);

/* Name and short name of a design situation ("???" outside 0 to 4), in a
** buffer of the function that the next call overwrites. */
const char *Bez_STB_BEMSIT(int sit);
const char *KurzBez_STB_BEMSIT(int sit);

/* ---- Material partial factors ------------------------------------------ */

/* Mode 0: every factor 1.0, returns 0. Mode 1: the DIN 1045-1 set, returns
** 1. Any other mode: gamma c and gamma s of situations 0 to 3 from the EN
** 1992 block of the German annex (the built-in German default set; the
** active annex is not touched), fire 1.0, returns 0. frei is not used. */
int Init_STB_GAMMA_M(int modus, int frei, STB_GAMMA_M *gm);
/* Copies all ten factors. Returns ziel. */
STB_GAMMA_M *Copy_STB_GAMMA_M(STB_GAMMA_M *ziel, const STB_GAMMA_M *quelle);
/* The block holds situations 0 to 3; the fire factors of the record stay.
** 0 ok, 1 error (what was read stays). */
int Lies_STB_GAMMA_M(STB_GAMMA_M *gm);
int Schreib_STB_GAMMA_M(const STB_GAMMA_M *gm);

/* EC2NA becomes type 2, "Deutschland" with the annex-mode factors;
** INIT_EC2_NA_PARAM becomes 1. Returns the result of Init_STB_GAMMA_M. */
int Init_EC2_NA_PARAM(void);

#endif
