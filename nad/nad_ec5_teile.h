/* nad_ec5_teile.h -- the EN 1995 section flags: which sections the EN 1995
** editor page and report show for the program at hand.
**
** Each flag is 1 when its section is shown. Unlike the other Eurocode parts
** the flags start at 1; Set_Parts_EC5 recomputes all of them before every
** use.
*/
#ifndef NAD_EC5_TEILE_H
#define NAD_EC5_TEILE_H

/* ---- Process-wide state: the flags, in the filter's row positions ----- */

extern int EC5_Part00_Stabwerksprogramm;       /* 0 bar-structure programs */
extern int EC5_Part01_Materialsicherheit;      /* 1 material partial factors */
extern int EC5_Part02_Modifikationsbeiwerte;   /* 2 k mod */
extern int EC5_Part03_Verformungsbeiwerte;     /* 3 k def */
extern int EC5_Part04_Verformungsgrenzwerte;   /* 4 deflection limits */
extern int EC5_Part05_Rissfaktor;              /* 5 crack factor */
extern int EC5_Part06_Gebrauchstauglichkeit3;  /* 6 net final deflection */
extern int EC5_Part07_Detailnachweise;         /* 7 chapter table */
extern int EC5_Part08_TorsionShape;            /* 8 k shape */

#define NAD_EC5_TEILE 9

/* Sets every flag to 1. Part of NAD_Reset_State. */
void NAD_EC5_Teile_Reset_State(void);

/* Sets the nine flags: each from the filter's row string of EN 1995 when
** the selected program has row strings; else all shown, except for the
** bar-structure programs 220 and 242 (no chapter table, the torsion section
** only for 242) and the timber programs 73 to 76 (the chapter table only)
** while one program's rules are in force. */
void Set_Parts_EC5(void);

#endif
