/* scschnitt.h -- import of internal forces picked in the host's
** internal-force selection tool for an object picked in the object-selection
** tool: for one cut of a beam or for up to ten cuts, each with its export
** object. The imported lines stay process-wide until the next import.
*/
#ifndef SCSCHNITT_H
#define SCSCHNITT_H

#include "scwerkzeug.h"
#include "zamexport.h"

/* Cuts a multi-cut import handles. */
#define BEAMCUT_MAX_CUTS 10

/* The object of the last import (a copy kept here), offered again next
** time; null before the first. */
extern ZAMObjectSelection *BEAMCUTRESULT_OBJECT;

/* 1 when the program folder is set and the tool's program is there. */
int BeamCutImportEnabled(void);

/* One cut: object (or null: the previous one after asking, else the object
** selection) and four values of the caller handed to the tool. Returns the
** number of lines imported, 0 when nothing was imported. */
int Import_BeamCutResults0(const ZAMObjectSelection *object, int p1, int p2, int p3, int p4);
int Import_BeamCutResults(int p1, int p2, int p3, int p4);

/* n cuts (at most BEAMCUT_MAX_CUTS) with their names handed to the tool.
** Returns the number of lines of all cuts, or 0. */
int Import_BeamCutMultiResults0(const ZAMObjectSelection *object, int p1, int p2, int p3, int p4, int n,
                                const char *const *names);
int Import_BeamCutMultiResults(int p1, int p2, int p3, int p4, int n, const char *const *names);

/* Reads the result file f of the selection tool as the imports above do
** once the tool has ended: a multi-cut file of n cuts (0 .. BEAMCUT_MAX_CUTS)
** with mehrere set, else a one-cut file. The earlier import is destroyed
** first. Returns the number of lines imported, 0 when the file is unusable;
** f stays open at the position reached. */
int Read_BeamCutResults(FILE *f, int mehrere, int n);

/* Accessors of line 0 .. N-1 of the last import: 0 or null unless it
** succeeded and the line exists. Get_BeamCutResultValues copies the line's
** M values into out. Texts belong to the import. */
int Get_BeamCutResultValues(int line, float *out);
int Get_BeamCutResultBemessungssituation(int line);
float Get_BeamCutResultKmod(int line);
const char *Get_BeamCutResultName(int line);
const char *Get_BeamCutResultComment(int line);
const char *Get_BeamCutResultObjectName(int line);
const char *Get_BeamCutResultObjectUserName(int line);
const char *Get_BeamCutResultObjectMatString(int line);
const char *Get_BeamCutResultObjectNachweisName(int line);
const char *Get_BeamCutResultObjectResultTitle(int line);

/* Of a multi-cut import: the cut's export object and its number of lines
** (null or 0 unless the last import succeeded and the cut exists). */
ZAMExportObject *Get_BeamCutObjectInfo(int cut);
int Number_of_BeamCutDependResultlines(int cut);

/* Frees the imported lines. */
void Free_BeamCutResultValues(void);
/* Frees the lines and the cuts' export objects and forgets the import. */
void Destroy_BeamCutResults(void);

/* Destroys the import and forgets the object. Part of SCVIEW_Reset_State. */
void SCSCHNITT_Reset_State(void);

#endif
