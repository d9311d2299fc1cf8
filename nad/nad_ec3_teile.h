/* nad_ec3_teile.h -- the EN 1993 section flags: which sections of rows the
** EN 1993 editor pages and report show for the program at hand.
**
** Each flag is 1 when its section is shown; Set_Parts_EC3 recomputes all of
** them before every use. Two flags share their names with EN 1992 flags, so
** the set lives in the namespace nad_ec3.
*/
#ifndef NAD_EC3_TEILE_H
#define NAD_EC3_TEILE_H

namespace nad_ec3 {

/* ---- Process-wide state: the flags, in the filter's row positions ----- */

extern int Teilsicherheitsbeiwerte;                   /* 0 */
extern int Teilsicherheitsbeiwerte_Zug;               /* 1 */
extern int Teilsicherheitsbeiwerte_Anschluesse;       /* 2 */
extern int Teilsicherheitsbeiwerte_Anschluesse_Gesamt; /* 3 */
extern int Teilsicherheitsbeiwerte_spec_Bemsit;       /* 4 */
extern int Knicklinien;                               /* 5 */
extern int Plattenbeulen;                             /* 6 */
extern int Ermuedung;                                 /* 7 */
extern int Lasteinleitung;                            /* 8 */

} // namespace nad_ec3

#define NAD_EC3_TEILE 9

/* Clears every flag. Part of NAD_Reset_State. */
void NAD_EC3_Teile_Reset_State(void);

/* Sets the nine flags: from the filter's row string of EN 1993 when the
** selected program has row strings, else from the program's own fixed
** choice (other programs get none); with all programs' rules in force every
** flag is set on that second path. */
void Set_Parts_EC3(void);

#endif
