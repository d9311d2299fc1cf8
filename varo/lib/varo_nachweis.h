/* varo_nachweis.h -- the module's answers to the national-annex library's
** questions about its proofs.
**
** The annex library of the family shows only the parameter groups of the
** proofs a module performs; this module has no design proofs of its own.
*/
#ifndef VARO_NACHWEIS_H
#define VARO_NACHWEIS_H

/* Number of active proofs of the given proof type: always 1, so that every
** parameter group of the annex counts as relevant. No other effect. */
int Inquire_Number_of_Activ_NachweisTyp(int nachweisTyp);

/* Number of the module's own proofs: 0. */
int N_Nachweis(void);

/* Index of the current proof: 0. */
int Nachweis_Index(void);

/* Activity of the current proof: 0. */
int Nachweis_Activity(void);

#endif
