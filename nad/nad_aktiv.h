/* nad_aktiv.h -- the national annex in force: the list of annexes to choose
** from (two built-ins and the user's numbered files), the one active record
** with its accessors, activation by name, the project-file entry, the
** selection and warning sheets and the flag pictures.
**
** The first accessor call builds the list and activates "Deutschland". Block
** pointers handed out stay valid for the process; their content changes
** with every activation, and every activation reloads the annex from its
** file. Texts handed out live in buffers of the registry: callers neither
** free nor keep them across a later call.
*/
#ifndef NAD_AKTIV_H
#define NAD_AKTIV_H

#include <stdio.h>

#include "nad_anhang.h"

/* ---- Process-wide state ------------------------------------------------ */

#define NAD_MAX_NAMES 300   /* longest annex list; the user-file scan stops there */

extern NAD_DATA ACTIV_NAD_DATA;          /* the active annex */
extern char *ACTIV_NADNAME;              /* its name (heap), NULL before the first */
extern int ACTIV_NADSYMBOL;              /* its flag row, from the list */
extern char *NADNAME[NAD_MAX_NAMES];     /* names of the list (heap) */
extern int NADSYMBOL[NAD_MAX_NAMES];     /* flag row per entry */
extern int NADNUMBER[NAD_MAX_NAMES];     /* user file number per entry; 0 built-in */
extern int N_NADNAMES;                   /* entries in the list */

/* Frees the list, the active name and the EN 1991 tables of the active
** record and puts the registry, the sheets' remembered centres and the
** German default cache back to their start. Part of NAD_Reset_State. */
void NAD_Aktiv_Reset_State(void);

/* ---- Registry ------------------------------------------------------------ */

/* Rebuilds the list: converts the legacy file once, keeps the two built-ins
** "EC-Standardparameter" (symbol 19) and "Deutschland" (18), then lists
** DRAM/NADS/1.NAD, 2.NAD, ... up to the first that does not open (at most
** NAD_MAX_NAMES entries in all). Sets the active name to "Deutschland" when
** none was set and the variable DRAM exists. */
void Load_NADNames(void);

/* Finds the active name in the list (the built-in first; a name not listed
** falls back to "Deutschland"), resets the active record to the default
** record and loads the annex file over it. Returns 1 when the file was read,
** 0 when not (the record then holds the defaults). */
int Prepare_Activ_NAD(void);

/* The active name, or (detailed) a user annex's name followed by
** " (benutzerdefiniert)". */
char *Inquire_ActivNadName(void);
char *Inquire_DetailedActivNadName(void);
int Inquire_ActivNadSymbol(void);

/* Pointers to the blocks of the active record; never NULL. */
NAD_EC0_PARAMS *Inquire_ActivNadEC0Params(void);
NAD_EC1_PARAMS *Inquire_ActivNadEC1Params(void);
NAD_EC2_PARAMS *Inquire_ActivNadEC2Params(void);
NAD_EC3_PARAMS *Inquire_ActivNadEC3Params(void);
NAD_EC5_PARAMS *Inquire_ActivNadEC5Params(void);
NAD_EC6_PARAMS *Inquire_ActivNadEC6Params(void);
NAD_EC9_PARAMS *Inquire_ActivNadEC9Params(void);
/* germanflag of the active record. */
int Inquire_Activ_GermanFlag(void);

/* Writes the project-file entry "\n\nACTIV_NADNAME\n" and the active name
** between guillemets on its own line. Returns the character count of that
** last write (negative when it failed). */
int Write_Activ_NAD_ID(FILE *f);

/* Writes the active record as the annex file <basis>_EC2.NAD through a
** temporary file that replaces an old one only when complete. Returns 0
** when written and in place (also when not confirmed on the disk), -1
** otherwise. */
int Write_Activ_NAD_Params(const char *basis);

/* Reads the EN 1991 tables of "DIN 1055-(4+5)" into the active record;
** nothing else changes. */
void Load_VOKADIN_Special(void);

/* ---- Activation and sheets --------------------------------------------- */

/* Activates the named annex (NULL and "lokale Definitionen" mean
** "Deutschland") and loads it. A name not in the list activates
** "Deutschland" and shows the warning sheet, which offers the selection
** sheet. Returns the load status for NULL and "lokale Definitionen", 0 when
** the named annex was found, and for a missing one the result of the
** selection sheet when the user opened it, else 0. */
int Set_Activ_NADName(const char *name);

/* Activates the annex named by the project-file entry "ACTIV_NADNAME" of f
** ("Deutschland" when there is none or it is empty). Returns the result of
** the activation. */
int Read_Activ_NAD_ID(FILE *f);

/* The sheet "Nationale Anwendungsdokumente": the annex list with flags, a
** click activates a row, "ok" keeps it, cancel restores the annex active
** before; a button starts the annex editor tool. Returns the load status of
** the annex active afterwards (Prepare_Activ_NAD). */
int NAD_Selection(void);
int Edit_EC2_NADs(void);

/* Fills the list view area of the selection sheet. */
void Fill_NADs_Area(int area);

/* Draws the flag of *symbol with its top left at (x1, y1); the view-area
** draw callback of the list rows. Nothing without a data folder. */
void Draw_NAD_Symbol(int x1, int y1, int x2, int y2, void *symbol);
/* Draws the flag of the active annex at (x, y). */
void Draw_ActivNadSymbol(int x, int y);
/* View-area draw callback that draws the active flag at (x1, y1). */
void SCView_Activ_NAD_Symbol_DrawFunc(int x1, int y1, int x2, int y2, void *data);

#endif
