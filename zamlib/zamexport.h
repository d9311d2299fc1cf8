/* zamexport.h -- export objects, keyed parameter records and value lists of
** the host exchange format (ZXP files).
**
** A ZXP file is a sequence of blocks ("#ZXP_HEADER", "#ZXP_OBJECTS", ...),
** each holding export objects or "<ZXP" keyed parameter records and ending
** with an end-of-block object. Names and parameter records use the text form
** of zamparam.h, comments are text-box buffers. Functions return 1 for
** success and 0 (or null) for failure; null records and files give 0 or null.
*/
#ifndef ZAMEXPORT_H
#define ZAMEXPORT_H

#include <cstdio>

#include "ptrarray.h"
#include "zamparam.h"

struct ZAMExportObject;
struct ZAMExportObjectFct;

/* How the typed data of an object is made, freed, read and written. */
typedef void *(*ZAMEXPORT_CREATEFKT)(struct ZAMExportObject *o);
typedef void (*ZAMEXPORT_DESTROYFKT)(void *data, const struct ZAMExportObjectFct *fct);
typedef void *(*ZAMEXPORT_READFKT)(FILE *f, struct ZAMExportObject *o);
typedef int (*ZAMEXPORT_WRITEFKT)(FILE *f, void *data, const struct ZAMExportObjectFct *fct);

typedef struct ZAMExportObjectFct {
    int type;                       /* data type written into the file */
    ZAMEXPORT_CREATEFKT create;     /* new data for an object, or null */
    ZAMEXPORT_DESTROYFKT destroy;   /* frees data (null ignored) */
    ZAMEXPORT_READFKT read;         /* data read from the file, or null */
    ZAMEXPORT_WRITEFKT write;       /* non-zero on success */
} ZAMExportObjectFct;

typedef struct ZAMExportObject {
    ZAMName name;                           /* the name type tells the kind */
    ZAMParam params;                        /* the object's values */
    const ZAMExportObjectFct *functions;    /* typed-data table, or null */
    void *data;     /* typed data: owned through the table, not owned without */
    char *comment;  /* object comment, a text-box buffer, or null */
} ZAMExportObject;

/* Typed data of type 1, a point on a beam. */
typedef struct ZAMExportObject_PointOnBeam_Data {
    int flags;          /* bit 0: a cross-section is stored */
    ZAMParam querGeo;   /* the cross-section: integers 0..4, reals 0..7, string 0 */
} ZAMExportObject_PointOnBeam_Data;

/* The cross-section as the caller hands it in and out. */
typedef struct ZAMExportQuerGeo {
    int I[5];
    double R[8];
    char *name;
} ZAMExportQuerGeo;

#define ZAMEXPORT_KEY_N         7           /* positions of a key */
#define ZAMEXPORT_DATA_COMMENT  0x10000000  /* data-word bit: a comment follows */

typedef struct ZAMExportParam {
    int key[ZAMEXPORT_KEY_N];   /* -1 means any */
    ZAMParam params;
} ZAMExportParam;

typedef struct ZAMExportValueDescription {
    const char *name;   /* host character set */
    const char *unit;
    int code;
} ZAMExportValueDescription;

typedef struct ZAMExportValueDescriptionList {
    int kind;
    int n;
    const ZAMExportValueDescription *entries;
} ZAMExportValueDescriptionList;

typedef struct ZAMExportParamLink {
    int key[ZAMEXPORT_KEY_N];
    ZAMParam params;
    int info[3];        /* only cleared here */
    const ZAMExportValueDescriptionList *list;  /* null: chosen by key position 6 */
} ZAMExportParamLink;

/* ---- Constants -------------------------------------------------------- */

extern const ZAMExportObjectFct ZAMExportObjectFct_PointOnBeam_Data;
extern const double DEFAULT_ZAMExportObject_Orientation[12];
extern const ZAMExportValueDescriptionList _ZAMExportResult_NOVXDornal_Loadcomb_PointOnBeam_Values_List;
extern const ZAMExportValueDescriptionList _ZAMExportResult_NOVXDornal_Loadcomb_Node_Values_List;
extern const ZAMExportValueDescriptionList Global_ZAMExport_Value_Description_List;

/* Puts the kept end-of-block object back to its start. Part of
** ZAMLIB_Reset_State. */
void ZAMEXPORT_Reset_State(void);

/* ---- Objects ---------------------------------------------------------- */

/* A new object with empty params. Data type 1 attaches the point-on-beam
** table and, when data is null, new point-on-beam data; any other type
** attaches no table and keeps data as given (not owned). Null when memory or
** the name copy fails (all made so far freed). Free with Free_ZAMExportObject. */
ZAMExportObject *Create_ZAMExportObject(int type, int id, int sub, const char *name,
                                        int dataType, void *data);
/* Frees the typed data through its table, name, params, comment and object. */
void Free_ZAMExportObject(ZAMExportObject *o);
/* Writes an empty line, the name, the data word, the params, the comment
** with "#ZXP_OBJECT_EOC", the typed data and, for a data type other than 0,
** an empty line and "#ZXP_OBJECT_EOD". 1, or 0 when writing fails. */
int Write_ZAMExportObject(FILE *f, ZAMExportObject *o);
/* Reads one object; typed data of an unknown type is skipped up to
** "#ZXP_OBJECT_EOD". Null (nothing left allocated) when the name, the data
** word or the params cannot be read. A failed typed-data read leaves the
** table attached and the data null. */
ZAMExportObject *Read_ZAMExportObject(FILE *f);

/* The header of the host's current object (name type 2), or null. */
ZAMExportObject *Create_ZAMExportObject_Header(void);
/* Writes header, or with null a header of the current object made for the
** call. 1 or 0. */
int Write_ZAMExportObject_Header(FILE *f, ZAMExportObject *header);
/* Reads an object; null when it cannot be read or is not of name type 2.
** Its params are brought to three integers, no reals and six strings. */
ZAMExportObject *Read_ZAMExportObject_Header(FILE *f);

/* Replaces the comment by a text-box buffer holding text (null: none). 1, or
** 0 when the buffer cannot be had (the old comment then stays). */
int Set_ZAMExportObject_Comment(ZAMExportObject *o, const char *text);
char *Get_ZAMExportObject_Comment(ZAMExportObject *o);

/* The object's i-th value, but only when it has typed data and its name type
** is type; otherwise 0, 0.0 or the shared empty string. */
int Get_ZAMExportObject_IParam(ZAMExportObject *o, int type, int i);
double Get_ZAMExportObject_RParam(ZAMExportObject *o, int type, int i);
char *Get_ZAMExportObject_CParam(ZAMExportObject *o, int type, int i);
/* Integer 2 for name types 3 and 4, else 0. */
int Get_ZAMExportObject_Symbol(ZAMExportObject *o);
/* out: origin out[0..2] and the axes out[3..5], out[6..8], out[9..11]. Name
** type 4: reals 0..11. Name type 3: origin reals 1..3; mode 2 turns the unit
** axes about x by real 13, other modes take the axes from reals 4..12 and
** mode 1 turns their (y, z) by real 13. Other types: unit axes. transpose
** transposes the axis matrix. 1, or 0 when out or o is null. */
int Get_ZAMExportObject_Orientation(ZAMExportObject *o, double out[12], int mode, int transpose);
/* Zeroes q and, for name type 3 with a stored cross-section, fills it from
** the point-on-beam data (the name points into the object, or is the shared
** empty string). 1 when the object has typed data, else 0. */
int Get_ZAMExportObject_PointOnBeam_QuerGeo(ZAMExportObject *o, ZAMExportQuerGeo *q);
/* Name type 3 with point-on-beam data only (else 0): stores q and sets bit 0
** of the flags, or with null resets those values and clears bit 0. The
** result of Set_ZAMParam. */
int Set_ZAMExportObject_PointOnBeam_QuerGeo(ZAMExportObject *o, const ZAMExportQuerGeo *q);

/* ---- Blocks ----------------------------------------------------------- */

/* "#ZXP_HEADER" (1), "#ZXP_EINWNCHW" (2), "#ZXP_OBJECTS" (3), "#ZXP_PARAM"
** (4); "#ZXP_??????" for any other index. */
const char *ZAMExportBlock_Name(int index);
/* An empty line and the block name. 1 or 0. */
int Write_ZAMExportBlock_Name(FILE *f, int index);
/* Reads on (from the start with rewind) to just after the line that begins
** with the block name. 1 when found, else 0. */
int Spool_To_ZAMExportBlock(FILE *f, int index, int rewind);
/* The end-of-block object of name type 1 with id n. 1 or 0. */
int Write_End_Of_ZAMExportBlock(FILE *f, int n);

/* ---- Keyed parameter records ----------------------------------------- */

/* Key all -1, empty params (the link also clears info and list). 1. */
int Init_ZAMExportParam(ZAMExportParam *p);
int Init_ZAMExportParamLink(ZAMExportParamLink *l);
/* A new initialised link, or null. Free with Free_ZAMExportParamLink. */
ZAMExportParamLink *Create_ZAMExportParamLink(void);
/* Realloc_ZAMParam on the params. */
int Realloc_ZAMExportParam(ZAMExportParam *p, int nI, int nR, int nC);
int Realloc_ZAMExportParamLink(ZAMExportParamLink *l, int nI, int nR, int nC);
/* Free the params (and for Free_ the link). */
void Destroy_ZAMExportParam(ZAMExportParam *p);
void Destroy_ZAMExportParamLink(ZAMExportParamLink *l);
void Free_ZAMExportParamLink(ZAMExportParamLink *l);

/* An empty line, "<ZXP", the key line "k0|k1|...|k6" and the params. 1 or 0. */
int Write_ZAMExportParam(FILE *f, const ZAMExportParam *p);
int Write_Begin_ZAMExportParamKey(FILE *f);
int Write_ZAMExportParamKey(FILE *f, const int *key);
/* Reads on to the next "<ZXP" line and its key; records whose key does not
** match pattern (null: any) are passed over. On a match the params are read
** with their counts from the text. p must be initialised: its old params
** are released first. 1 when read; 0 at the end of the file, on a malformed
** key line or when the params cannot be read. */
int Read_ZAMExportParam(FILE *f, const int *pattern, ZAMExportParam *p);
/* One key line: numbers separated by '|', ended by a line end (LF or CR LF);
** positions not given stay -1, after the seventh the rest of the line is
** skipped. 1, or 0 for a missing number or any other character. */
int Read_ZAMExportParamKey(FILE *f, int *key);
/* Reads on past the next line that begins with "<ZXP". 1 when found. */
int Spool_To_ZAMExportParamKey(FILE *f, int rewind);
/* 0 for a null key, 1 for a null pattern, else 1 when every pattern
** position is -1 or equals the key's. */
int Check_ZAMExportParamKey(const int *key, const int *pattern);
/* Position i of key for 0 <= i < 7, else 0. */
int Get_ZAMExportParam_Key(const int *key, int i);
int Get_ZAMExport_IParam(const ZAMExportParam *p, int i);
double Get_ZAMExport_RParam(const ZAMExportParam *p, int i);
char *Get_ZAMExport_CParam(const ZAMExportParam *p, int i);

/* The first element of container (records beginning with at least three
** ints) whose first int is key[1] (type) and third int key[0] (id), or null;
** without one a line "Find_ZAMExportParam_Obj: (type=%d, ID=%d) nicht
** gefunden" goes to the console. */
void *Find_ZAMExportParam_Obj(const int *key, const PtrArray *container);
/* The same search by type and id, silent. */
void *Find_ZAMExportParam_Obj_Type_ID(int type, int id, const PtrArray *container);

/* ---- Value descriptions ----------------------------------------------- */

/* 0 or 2: the point-on-beam list; 1 or 3: the node list; else null. */
const ZAMExportValueDescriptionList *Get_ZAMExport_Value_Description_List(int kind);
/* The same by key position 6 of the link. */
const ZAMExportValueDescriptionList *Get_ZAMExportParam_Value_Description_List(
    const ZAMExportParamLink *l);
/* Position of the first entry with code, or -1. */
int Get_ZAMExport_Value_Description_List_Code_Index(const ZAMExportValueDescriptionList *list,
                                                    int code);
/* That entry, or null. */
const ZAMExportValueDescription *Get_ZAMExport_Value_Description_List_Code(
    const ZAMExportValueDescriptionList *list, int code);
/* out[j] for j < count: real j of the link without codes; with codes the
** real at the position of the entry of codes[j] in the link's list (or the
** list of key position 6), 0 without such an entry. 1; 0 with all out zero
** for a null link or a kind without list. */
int Get_ZAMExportParamLink_Values(const ZAMExportParamLink *l, const int *codes, int count,
                                  double *out);
/* Real 12 (kmod) or integer 0 (combination flags) for key position 6 of 2
** or 3, else 0. */
double Get_ZAMExportParamLink_kmod(const ZAMExportParamLink *l);
int Get_ZAMExportParamLink_LkomFlags(const ZAMExportParamLink *l);

#endif
