/* nad_bericht.h -- the print-list reports of the active national annex and
** the report sections a sibling module asks for.
**
** The reports write their print-list records themselves, as text, into an
** open print-list stream and place their tables with the host's layout
** calls. Which rows they carry is decided by the display filter.
*/
#ifndef NAD_BERICHT_H
#define NAD_BERICHT_H

#include <stdio.h>

/* Writes the EN 1990 load factors of the active annex: the buildings part
** and the bridges part, each only when the display filter shows it. A null
** stream, or a filter that hides both parts, writes nothing. */
void Write_NAD_EC0_Params_to_Oli(FILE *file);

/* Writes the EN 1992 report of the active annex: its title block, the
** EN 1992-1-1 table, and the fire and bridge tables when the EN 1992 section
** flags ask for them. A null stream writes nothing. Always returns 0. */
int Write_NAD_EC2_Params_to_Oli(FILE *file);

/* Writes the EN 1992-1-1 table alone, its head included, after setting the
** section flags. A null stream writes nothing. */
void Write_NAD_EC2_1_Params_to_Oli(FILE *file);

/* Writes the EN 1993 report of the active annex: its title block and the
** tables of EN 1993-1-1, 1-8, 1-5, 1-9 and 6, each only when the EN 1993
** section flags show rows of it (EN 1993-1-1 always). A null stream, or no
** active annex, writes nothing. */
void Write_NAD_EC3_Params_to_Oli(FILE *file);

/* One table of the EN 1993 report, heading included, after setting the
** section flags; nothing when the flags show none of its rows (EN 1993-1-1:
** always written). A null stream writes nothing. */
void Write_NAD_EC3_1_Params_to_Oli(FILE *file);
void Write_NAD_EC3_8_Params_to_Oli(FILE *file);
void Write_NAD_EC3_5_Params_to_Oli(FILE *file);
void Write_NAD_EC3_9_Params_to_Oli(FILE *file);
void Write_NAD_EC3_6_Params_to_Oli(FILE *file);

/* Writes the EN 1995 report of the active annex: the tables the EN 1995
** section flags show. A null stream, or no active annex, writes nothing. */
void Write_NAD_EC5_Params_to_Oli(FILE *file);

/* Writes the EN 1996 partial factors of the active annex: title, standard
** heading and one table, its rows chosen like those of the EN 1996 page.
** Nothing for a null stream or without an active EN 1996 block. */
void Write_NAD_EC6_Params_to_Oli(FILE *file);

/* ---- Sibling-module sections ------------------------------------------ */

/* The module's number of active verifications of the given type. Every
** module that links this library supplies its own definition. */
int Inquire_Number_of_Activ_NachweisTyp(int nachweisTyp);

/* Verification counts per Eurocode part: the sum of the module's answers
** over the part's fixed list of types (EN 1996 has none: always 0). */
int Inquire_Number_of_EC0_Nachweise_pelmo(void);
int Inquire_Number_of_EC2_Nachweise_pelmo(void);
int Inquire_Number_of_EC3_Nachweise_pelmo(void);
int Inquire_Number_of_EC5_Nachweise_pelmo(void);
int Inquire_Number_of_EC6_Nachweise_pelmo(void);

/* Writes the EN 1990 load-factor report when any of the EN 1992, 1993, 1995
** or 1996 counts is non-zero; otherwise nothing. */
void Write_Pelmo_NAD_LFacs_to_Oli(FILE *file);

/* Writes the parameter reports of the Eurocode parts whose count is
** non-zero, in the order EN 1992, 1993, 1995, 1996; all counts are taken
** before anything is written. */
void Write_Pelmo_NAD_Params_to_Oli(FILE *file);

#endif
