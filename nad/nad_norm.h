/* nad_norm.h -- designations and literature of standards, the edition
** switches, and the forward keyword search with the trace switch of the
** annex readers.
**
** Texts are code page 850. The designation and the literature lines live in
** process-wide buffers that the next call overwrites; callers neither free
** nor keep them.
*/
#ifndef NAD_NORM_H
#define NAD_NORM_H

#include <stdio.h>

/* ---- Process-wide state ------------------------------------------------ */

/* Trace switch of the annex library: while non-zero the keyword search and
** the block readers print trace lines on the console. Starts at 0. */
extern int IODUMP;

/* 1 (start): DIN 1045-1 of 7.01 with correction 2 and the DIN technical
** reports of 3.03 are cited; 0: DIN 1045-1 of 8.08 and the reports of 3.09.
** Also picks the joint coefficients of the DIN 1045-1 default set. */
extern int DIN_7_01;

/* 1: the fire part of EN 1992 is cited as the pre-standard ENV 1992-1-2.
** Starts at 0. */
extern int ENV_1992_1_2;

/* Longest designation plus its terminator. */
#define NORMBEZ_BUF 64

/* Empties the designation buffer and sets the three switches to their start
** values. Part of NAD_Reset_State. */
void NAD_Norm_Reset_State(void);

/* ---- Edition switches ---------------------------------------------------- */

void Set_DIN_7_01(int on);
int Get_DIN_7_01(void);
void Set_ENV_1992_1_2(int on);
int Get_ENV_1992_1_2(void);

/* ---- Designations ----------------------------------------------------------- */

/* The designation of standard id: the full form or (kurz non-zero) the short
** form, with its edition date when datum is non-zero. Ids 1, 2, 5, 6 and 7
** follow DIN_7_01 in their dated forms. An id without a designation (14, 15,
** 17 to 20, 28, above 29, negative) gives the empty text. Returns the
** process-wide designation buffer, valid until the next call. */
char *Normenbezeichnung(int id, int datum, int kurz);

/* ---- Literature ------------------------------------------------------------ */

#define NORMLIT_IDS 31    /* standard ids 0 to 30 */
#define NORMLIT_MAX 10    /* lines of the literature buffer */
#define NORMLIT_BUF 110   /* bytes per line: the longest has 108 characters */

/* The literature lines of standard id: lines[0] to lines[count - 1] are
** pointed at the process-wide literature buffer (valid until the next call)
** and the count is returned. Lines citing a national annex document come
** only while "Deutschland" is the active annex (asking for it activates
** the annexes on the first call). DIN_7_01 chooses the edition of id 1,
** ENV_1992_1_2 that of id 10. Ids 6 and 7 give 0 and leave lines alone; an
** id outside 0..30 gives one empty line. lines holds NORMLIT_MAX pointers. */
int Normenliteratur(int id, char **lines);

/* Empties the literature buffer. Part of NAD_Reset_State. */
void NAD_Literatur_Reset_State(void);

/* ---- Keyword search ----------------------------------------------------------- */

/* Reads lines of f (299 characters at most per read) from the current
** position. Returns 1 at the first line that begins with keyword: that line
** is consumed and, when zahl is not NULL and a number follows the keyword
** directly ("%d"), the number is stored in *zahl (else *zahl is unchanged).
** Returns 2 at a line that begins with stop (stop NULL: no stop line) and 0
** at the end of the file; both set f back to where the search began. A line
** beginning with both texts counts as the keyword. A NULL f or keyword
** returns 0 and reads nothing. While IODUMP is set every other line longer
** than one character is traced on the console. */
int Spool_Forward_Until(FILE *f, const char *keyword, const char *stop, int *zahl);

#endif
