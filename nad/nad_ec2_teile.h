/* nad_ec2_teile.h -- the EN 1992 section flags: which sections of rows the
** EN 1992 editor page and reports show for the program at hand.
**
** Each flag is 1 when its section is shown. Set_Parts_EC2 recomputes all of
** them from the display filter before every use.
*/
#ifndef NAD_EC2_TEILE_H
#define NAD_EC2_TEILE_H

/* ---- Process-wide state: the flags, in the filter's row positions ----- */

extern int Teilsicherheitsbeiwerte;                 /* 0 */
extern int Teilsicherheitsbeiwerte_spec_Bemsit;     /* 1 */
extern int Betondruckfestigkeit;                    /* 2 */
extern int Betonzugfestigkeit;                      /* 3 */
extern int Betondruckzugfesigkeit_Leichtbeton;      /* 4 */
extern int Betondruckzugfestigkeit_unbewehrt;       /* 5 */
extern int Mindestbetondeckung;                     /* 6 */
extern int Umlagerung;                              /* 7 */
extern int Schlankheit_Einzeldruckglieder;          /* 8 */
extern int Knicksicherheit_EModul;                  /* 9 */
extern int Querkraftbemessung;                      /* 10 */
extern int Torsionsbemessung;                       /* 11 */
extern int Torsionsbemessung_Leichtbeton;           /* 12 */
extern int Querkraftbemessung_unbewehrt;            /* 13 */
extern int Querkraftbemessung_Leichtbeton;          /* 14 */
extern int Querkraftbemessung_Balkensteg_und_Gurt;  /* 15 */
extern int Querkraftbemessung_Fuge;                 /* 16 */
extern int Nachweis_Ermuedung;                      /* 17 */
extern int Nachweis_Rissbreite;                     /* 18 */
extern int Nachweis_Verformungen;                   /* 19 */
extern int Stababstaende;                           /* 20 */
extern int Mindestbewehrung_Balken;                 /* 21 */
extern int Mindeststuetzmomente;                    /* 22 */
extern int Mindestanteil_Feldbewehrung;             /* 23 */
extern int Mindestbewehrung_Querkraft;              /* 24 */
extern int Mindestbewehrung_Stuetze;                /* 25 */
extern int Mindestbewehrung_Waende;                 /* 26 */
extern int Brandbemessung;                          /* 27 */
extern int Brandbemessung_Stuetze;                  /* 28 */
extern int Brandbemessung_Balken;                   /* 29 */
extern int Hochbau;                                 /* 30 */
extern int Betonbruecke;                            /* 31 */
extern int Imperfektion;                            /* 32 */

#define NAD_EC2_TEILE 33

/* Clears every flag. Part of NAD_Reset_State. */
void NAD_EC2_Teile_Reset_State(void);

/* Sets the 33 flags: from the filter's row strings of EN 1992 when the
** selected program has them (at least one of Hochbau and Betonbruecke is
** then set), else from the program's own fixed choice; with all programs'
** rules in force every flag but Hochbau is set on that second path. */
void Set_Parts_EC2(void);

#endif
