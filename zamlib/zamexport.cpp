/* zamexport.cpp -- export objects, keyed parameter records and value lists
** of the host exchange format.
**
** Readers accept files with CR LF line ends: a key line ending in "\r\n"
** counts as ended, and every marker search compares only a line's start.
*/
#include "zamexport.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "rivivizave.h"
#include "txbpuffer.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

// Written after an object's comment block; Read_ZAMExportObject spools past it even when the
// comment could not be read, so the typed data that follows is found again.
#define ZXP_OBJECT_EOC  "#ZXP_OBJECT_EOC"
#define ZXP_OBJECT_EOD  "#ZXP_OBJECT_EOD"
#define ZXP_KEY         "<ZXP"
#define WINKEL_NULL     1e-10   /* a smaller angle leaves the axes alone */

/* ==== Value description lists ========================================= */

#define PROMILLE ZEZE_Promille

// The position of an entry in a list is the index of the real it describes (see
// Get_ZAMExportParamLink_Values). Here code 24 (kmod) sits at position 12, which is why
// Get_ZAMExportParamLink_kmod reads real 12.
static const ZAMExportValueDescription s_stab[] = {
    {"ul", "mm", 0},  {"um", "mm", 1},  {"un", "mm", 2},
    {"vl", PROMILLE, 3}, {"vm", PROMILLE, 4}, {"vn", PROMILLE, 5},
    {"N", "kN", 6},   {"V" ZEZE_eta, "kN", 7}, {"V" ZEZE_zeta, "kN", 8},
    {"T", "kN/m", 9}, {"M" ZEZE_eta, "kN/m", 10}, {"M" ZEZE_zeta, "kN/m", 11},
    {"kmod", "-", 24},
};

// Same layout as s_stab for node values: codes 12..23 at positions 0..11 and kmod, code 24, again
// at position 12.
static const ZAMExportValueDescription s_knoten[] = {
    {"ur", "mm", 12},  {"us", "mm", 13},  {"ut", "mm", 14},
    {"vr", PROMILLE, 15}, {"vs", PROMILLE, 16}, {"vt", PROMILLE, 17},
    {"APr", "kN", 18}, {"APs", "kN", 19}, {"APt", "kN", 20},
    {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};

// All 25 codes in code order, so position equals code (code 24 at position 24); no kind returned
// by Get_ZAMExport_Value_Description_List leads here.
static const ZAMExportValueDescription s_alle[] = {
    {"ul", "mm", 0},  {"um", "mm", 1},  {"un", "mm", 2},
    {"vl", PROMILLE, 3}, {"vm", PROMILLE, 4}, {"vn", PROMILLE, 5},
    {"N", "kN", 6},   {"V" ZEZE_eta, "kN", 7}, {"V" ZEZE_zeta, "kN", 8},
    {"T", "kN/m", 9}, {"M" ZEZE_eta, "kN/m", 10}, {"M" ZEZE_zeta, "kN/m", 11},
    {"ur", "mm", 12},  {"us", "mm", 13},  {"ut", "mm", 14},
    {"vr", PROMILLE, 15}, {"vs", PROMILLE, 16}, {"vt", PROMILLE, 17},
    {"APr", "kN", 18}, {"APs", "kN", 19}, {"APt", "kN", 20},
    {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};

// Counts elements of a true array; a pointer argument would give a wrong count.
#define N_EINTRAEGE(a) ((int)(sizeof(a) / sizeof((a)[0])))

// Kind 2 with the 13 beam entries; Get_ZAMExport_Value_Description_List hands it out for kinds 0
// and 2.
const ZAMExportValueDescriptionList _ZAMExportResult_NOVXDornal_Loadcomb_PointOnBeam_Values_List = {
    2, N_EINTRAEGE(s_stab), s_stab};
const ZAMExportValueDescriptionList _ZAMExportResult_NOVXDornal_Loadcomb_Node_Values_List = {
    2, N_EINTRAEGE(s_knoten), s_knoten};
const ZAMExportValueDescriptionList Global_ZAMExport_Value_Description_List = {
    0, N_EINTRAEGE(s_alle), s_alle};

// Origin 0,0,0 followed by the unit x, y and z axes, each as three values.
const double DEFAULT_ZAMExportObject_Orientation[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};

/* ==== Point-on-beam data ================================================ */

static void *pobCreate(ZAMExportObject *)
{
    ZAMExportObject_PointOnBeam_Data *d =
        static_cast<ZAMExportObject_PointOnBeam_Data *>(ZAMCalloc(1, sizeof *d));
    // querGeo is made empty here so that pobDestroy can always call Destroy_ZAMParam on it, also
    // after a failed read.
    if (d != nullptr)
        Init_ZAMParam(&d->querGeo);
    return d;
}

static void pobDestroy(void *data, const ZAMExportObjectFct *)
{
    ZAMExportObject_PointOnBeam_Data *d = static_cast<ZAMExportObject_PointOnBeam_Data *>(data);
    if (d == nullptr)
        return;
    Destroy_ZAMParam(&d->querGeo);
    ZAMFree(d);
}

static void *pobRead(FILE *f, ZAMExportObject *o)
{
    ZAMExportObject_PointOnBeam_Data *d = static_cast<ZAMExportObject_PointOnBeam_Data *>(pobCreate(o));
    if (d == nullptr)
        return nullptr;
    // The data starts with the flags word; the cross-section record follows only when bit 0 is
    // set, matching pobWrite. On any failure everything is freed and null returned; the object
    // then keeps its table with null data.
    if (fscanf(f, " %d", &d->flags) != 1 ||
        ((d->flags & 1) && !Lies_ZAMParam(f, 0, 0, 0, &d->querGeo, 1))) {
        pobDestroy(d, nullptr);
        return nullptr;
    }
    return d;
}

/* Null data (its read failed) is written as flags 0, so that such an object
** can still be saved. */
static int pobWrite(FILE *f, void *data, const ZAMExportObjectFct *)
{
    const ZAMExportObject_PointOnBeam_Data *d =
        static_cast<const ZAMExportObject_PointOnBeam_Data *>(data);
    // With null data the flags are 0, so bit 0 is clear and d is never dereferenced on the return
    // line.
    int flags = d ? d->flags : 0;
    if (fprintf(f, "%d\n", flags) < 0)
        return 0;
    return (flags & 1) ? Schreibe_ZAMParam(f, &d->querGeo) : 1;
}

// Type 1 is both the dataType that Create_ZAMExportObject attaches this table for and the data
// word that Read_ZAMExportObject recognises.
const ZAMExportObjectFct ZAMExportObjectFct_PointOnBeam_Data = {1, pobCreate, pobDestroy, pobRead,
                                                                pobWrite};

/* The point-on-beam data of o, or null when o carries none. */
static ZAMExportObject_PointOnBeam_Data *pobDaten(ZAMExportObject *o)
{
    // The check compares the table's address, so objects without a table or with another table
    // give null even when their data is set.
    if (o == nullptr || o->functions != &ZAMExportObjectFct_PointOnBeam_Data)
        return nullptr;
    return static_cast<ZAMExportObject_PointOnBeam_Data *>(o->data);
}

/* ==== Objects =========================================================== */

/* The one end-of-block object of the process; its id is set per write. */
static char s_endeName[] = "End_Of_ZAMExportBlock";
// Having no table, it is written with data word 0 and so without the "#ZXP_OBJECT_EOD" trailer;
// being static, it is never passed to Free_ZAMExportObject.
static ZAMExportObject s_ende = {{1, 0, -1, s_endeName, nullptr}, {0, 0, 0, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr};

void ZAMEXPORT_Reset_State(void)
{
    // Clearing the whole object also drops the id left by the last Write_End_Of_ZAMExportBlock
    // before type, sub and name are set back.
    memset(&s_ende, 0, sizeof s_ende);
    s_ende.name.type = 1;
    s_ende.name.sub = -1;
    s_ende.name.name = s_endeName;
}

ZAMExportObject *Create_ZAMExportObject(int type, int id, int sub, const char *name, int dataType,
                                        void *data)
{
    // Fields not yet set stay cleared, which lets Free_ZAMExportObject below handle a half-built
    // object.
    ZAMExportObject *o = static_cast<ZAMExportObject *>(ZAMCalloc(1, sizeof *o));
    if (o == nullptr)
        return nullptr;
    if (!Set_ZAMName(type, id, sub, name, &o->name)) {
        Free_ZAMExportObject(o);
        return nullptr;
    }
    if (dataType == 1) {
        o->functions = &ZAMExportObjectFct_PointOnBeam_Data;
        // When creating the data fails, Free_ZAMExportObject still calls pobDestroy with null
        // data, which it ignores.
        o->data = data ? data : o->functions->create(o);
        if (o->data == nullptr) {
            Free_ZAMExportObject(o);
            return nullptr;
        }
    } else {
        // No table is attached, so Free_ZAMExportObject never frees this data; it stays the
        // caller's.
        o->data = data;
    }
    return o;
}

void Free_ZAMExportObject(ZAMExportObject *o)
{
    if (o == nullptr)
        return;
    if (o->functions != nullptr && o->functions->destroy != nullptr)
        o->functions->destroy(o->data, o->functions);
    Destroy_ZAMName(&o->name);
    Destroy_ZAMParam(&o->params);
    Free_TextBoxText(o->comment);
    ZAMFree(o);
}

int Write_ZAMExportObject(FILE *f, ZAMExportObject *o)
{
    if (f == nullptr || o == nullptr)
        return 0;
    int typ = o->functions ? o->functions->type : 0;
    if (fputc('\n', f) == EOF || !Schreibe_ZAMName(f, &o->name))
        return 0;
    // The data word is the table type plus the comment bit, e.g. point-on-beam data with a comment
    // gives 1 + 0x10000000 = 268435457; Read_ZAMExportObject masks the bit off again.
    if (fprintf(f, "%d\n", typ + (o->comment ? ZAMEXPORT_DATA_COMMENT : 0)) < 0)
        return 0;
    if (!Schreibe_ZAMParam(f, &o->params))
        return 0;
    // The order name, data word, params, comment, typed data must stay the same as in
    // Read_ZAMExportObject, which reads the parts back in this sequence.
    if (o->comment != nullptr &&
        (!Write_TextBoxText(f, o->comment) || fputs(ZXP_OBJECT_EOC "\n", f) < 0))
        return 0;
    if (o->functions != nullptr && o->functions->write != nullptr &&
        !o->functions->write(f, o->data, o->functions))
        return 0;
    // The trailer is written only for typed data, matching the reader, which spools to it only for
    // a non-zero type.
    if (typ != 0 && fputs("\n" ZXP_OBJECT_EOD "\n", f) < 0)
        return 0;
    // ferror also reports failures of earlier buffered writes whose calls themselves did not fail.
    return ferror(f) ? 0 : 1;
}

ZAMExportObject *Read_ZAMExportObject(FILE *f)
{
    if (f == nullptr)
        return nullptr;
    ZAMExportObject *o = static_cast<ZAMExportObject *>(ZAMCalloc(1, sizeof *o));
    if (o == nullptr)
        return nullptr;
    int wort = 0;
    if (!Lies_ZAMName(f, &o->name) || fscanf(f, " %d", &wort) != 1 ||
        !Lies_ZAMParam(f, 0, 0, 0, &o->params, 1)) {
        Free_ZAMExportObject(o);
        return nullptr;
    }
    if (wort & ZAMEXPORT_DATA_COMMENT) {
        // A failed comment read leaves the comment null but does not fail the object.
        o->comment = Read_TextBoxText(f);
        /* A block that yields no text is no comment: written back it would
        ** be a block of length 0, which reads as none. */
        if (o->comment != nullptr && o->comment[0] == '\0') {
            Free_TextBoxText(o->comment);
            o->comment = nullptr;
        }
        // Spooling to the end marker without rewind resynchronises the stream after the comment
        // whether or not it was read.
        SpoolFILE(f, ZXP_OBJECT_EOC, 0);
    }
    // Removing the comment bit turns 268435457 back into 1.
    int typ = wort & ~ZAMEXPORT_DATA_COMMENT;
    // Only type 1 is known; for any other non-zero type no table is attached, data stays null and
    // the spool below skips the unknown data.
    if (typ == ZAMExportObjectFct_PointOnBeam_Data.type) {
        o->functions = &ZAMExportObjectFct_PointOnBeam_Data;
        o->data = o->functions->read(f, o);
    }
    // For type 1 this also consumes the empty line and marker that pobWrite's caller wrote after
    // the data.
    if (typ != 0)
        SpoolFILE(f, ZXP_OBJECT_EOD, 0);
    return o;
}

ZAMExportObject *Create_ZAMExportObject_Header(void)
{
    ZAMExportObject *o = Create_ZAMExportObject(2, 1, 0, "ZAMExportObject_Header", 0, nullptr);
    if (o == nullptr)
        return nullptr;
    // Three ints (1, application number, object id) and six host strings, no reals.
    int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    char *texte[6] = {CurOb_Filername(),   CurOb_Basicname(),    CurOb_Suffixname(),
                      CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (!Set_ZAMParam(&o->params, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texte,
                      nullptr, 6, nullptr)) {
        Free_ZAMExportObject(o);
        return nullptr;
    }
    return o;
}

int Write_ZAMExportObject_Header(FILE *f, ZAMExportObject *header)
{
    if (f == nullptr)
        return 0;
    if (header != nullptr)
        return Write_ZAMExportObject(f, header);
    // The header made here is only for this call; Free_ZAMExportObject ignores a null h when
    // creation failed.
    ZAMExportObject *h = Create_ZAMExportObject_Header();
    int ok = h ? Write_ZAMExportObject(f, h) : 0;
    Free_ZAMExportObject(h);
    return ok;
}

ZAMExportObject *Read_ZAMExportObject_Header(FILE *f)
{
    ZAMExportObject *o = Read_ZAMExportObject(f);
    if (o == nullptr)
        return nullptr;
    // Any object read whose name type is not 2 is rejected and freed; otherwise the params are
    // brought to the 3/0/6 layout that Create_ZAMExportObject_Header writes.
    if (o->name.type != 2 || !Realloc_ZAMParam(&o->params, 3, 0, 6)) {
        Free_ZAMExportObject(o);
        return nullptr;
    }
    return o;
}

int Set_ZAMExportObject_Comment(ZAMExportObject *o, const char *text)
{
    if (o == nullptr)
        return 0;
    char *neu = nullptr;
    // Null text clears the comment. The length must fit the int maximum of Create_TextBoxBuffer; a
    // maximum of n gives n + 1 bytes, enough for all of text. The old comment is freed only after
    // the new buffer exists.
    if (text != nullptr) {
        size_t n = strlen(text);
        if (n > (size_t)INT_MAX || (neu = Create_TextBoxBuffer(text, (int)n)) == nullptr)
            return 0;
    }
    Free_TextBoxText(o->comment);
    o->comment = neu;
    return 1;
}

char *Get_ZAMExportObject_Comment(ZAMExportObject *o)
{
    return o ? o->comment : nullptr;
}

/* The object's params when it has typed data and its name type is type. */
static const ZAMParam *typParams(ZAMExportObject *o, int type)
{
    // The data test applies to every object, so one created without typed data always yields the
    // null-params defaults.
    return o && o->data && o->name.type == type ? &o->params : nullptr;
}

int Get_ZAMExportObject_IParam(ZAMExportObject *o, int type, int i)
{
    return Get_ZAM_IParam(typParams(o, type), i);
}

double Get_ZAMExportObject_RParam(ZAMExportObject *o, int type, int i)
{
    return Get_ZAM_RParam(typParams(o, type), i);
}

char *Get_ZAMExportObject_CParam(ZAMExportObject *o, int type, int i)
{
    return Get_ZAM_CParam(typParams(o, type), i);
}

int Get_ZAMExportObject_Symbol(ZAMExportObject *o)
{
    if (o == nullptr || (o->name.type != 3 && o->name.type != 4))
        return 0;
    // For name types 3 and 4 the symbol is integer 2 of the params.
    return Get_ZAM_IParam(&o->params, 2);
}

int Get_ZAMExportObject_Orientation(ZAMExportObject *o, double out[12], int mode, int transpose)
{
    if (o == nullptr || out == nullptr)
        return 0;
    // Defaults are copied first, so other name types and name type 3 in mode 2 without an angle
    // return the unit axes.
    memcpy(out, DEFAULT_ZAMExportObject_Orientation, sizeof DEFAULT_ZAMExportObject_Orientation);
    const ZAMParam *p = &o->params;
    if (o->name.type == 4) {
        for (int k = 0; k < 12; k++)
            out[k] = Get_ZAM_RParam(p, k);
    } else if (o->name.type == 3) {
        // For name type 3 the reals are offset by one: origin from reals 1..3, real 0 is not used
        // here.
        for (int k = 0; k < 3; k++)
            out[k] = Get_ZAM_RParam(p, 1 + k);
        double a = Get_ZAM_RParam(p, 13);
        // Mode 2 keeps the x axis and turns the unit y and z axes about it. Example: a = pi/2
        // gives c = 0, s = 1, so y becomes (0, 0, 1) and z becomes (0, -1, 0).
        if (mode == 2) {
            if (fabs(a) > WINKEL_NULL) {
                double c = cos(a), s = sin(a);
                out[6] = 0.0, out[7] = c, out[8] = s;
                out[9] = 0.0, out[10] = -s, out[11] = c;
            }
        } else {
            for (int k = 3; k < 12; k++)
                out[k] = Get_ZAM_RParam(p, 1 + k);
            // Each axis, at out[3], out[6] and out[9], keeps its x part and has its (y, z) parts
            // turned by a. Example: axis (0, 1, 0) with a = pi/2 becomes (0, 0, 1).
            if (mode == 1 && fabs(a) > WINKEL_NULL) {
                double c = cos(a), s = sin(a);
                for (int k = 3; k < 12; k += 3) {
                    double y = out[k + 1], z = out[k + 2];
                    out[k + 1] = y * c - z * s;
                    out[k + 2] = y * s + z * c;
                }
            }
        }
    }
    if (transpose) {
        // Reading out[3..11] as a 3x3 matrix with element (i, j) at 3 + 3i + j, these pairs are
        // (0,1)/(1,0), (0,2)/(2,0) and (1,2)/(2,1); the diagonal 3, 7, 11 and the origin stay.
        const int paar[3][2] = {{4, 6}, {5, 9}, {8, 10}};
        for (const auto &pq : paar) {
            double t = out[pq[0]];
            out[pq[0]] = out[pq[1]];
            out[pq[1]] = t;
        }
    }
    return 1;
}

int Get_ZAMExportObject_PointOnBeam_QuerGeo(ZAMExportObject *o, ZAMExportQuerGeo *q)
{
    // q is cleared before any check, so it holds zeros on every return path.
    if (q != nullptr)
        memset(q, 0, sizeof *q);
    // The result is 1 for any object with data, even when it is not of name type 3 or holds no
    // cross-section and q stays zero.
    if (o == nullptr || o->data == nullptr)
        return 0;
    ZAMExportObject_PointOnBeam_Data *d = pobDaten(o);
    if (q != nullptr && o->name.type == 3 && d != nullptr && (d->flags & 1)) {
        for (int k = 0; k < 5; k++)
            q->I[k] = Get_ZAM_IParam(&d->querGeo, k);
        for (int k = 0; k < 8; k++)
            q->R[k] = Get_ZAM_RParam(&d->querGeo, k);
        // A missing string falls back to what Get_ZAM_CParam gives for null params, so q->name is
        // never null here.
        q->name = Get_ZAM_CParam(&d->querGeo, 0);
        if (q->name == nullptr)
            q->name = Get_ZAM_CParam(nullptr, 0);
    }
    return 1;
}

int Set_ZAMExportObject_PointOnBeam_QuerGeo(ZAMExportObject *o, const ZAMExportQuerGeo *q)
{
    ZAMExportObject_PointOnBeam_Data *d = pobDaten(o);
    if (d == nullptr || o->name.type != 3)
        return 0;
    if (q != nullptr) {
        d->flags |= 1;
        // Set_ZAMParam takes an array of string pointers, so the single name is passed through a
        // local.
        char *name = q->name;
        return Set_ZAMParam(&d->querGeo, q->I, nullptr, 5, nullptr, q->R, nullptr, 8, nullptr, &name,
                            nullptr, 1, nullptr);
    }
    // With bit 0 clear, pobWrite writes no cross-section and
    // Get_ZAMExportObject_PointOnBeam_QuerGeo leaves q zeroed.
    d->flags &= ~1;
    const int nullI[5] = {0, 0, 0, 0, 0};
    const double nullR[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    char *keinName = nullptr;
    const int loeschen[1] = {-1};
    return Set_ZAMParam(&d->querGeo, nullI, nullptr, 5, nullptr, nullR, nullptr, 8, nullptr,
                        &keinName, loeschen, 1, nullptr);
}

/* ==== Blocks ============================================================ */

static const char *const s_bloecke[] = {"#ZXP_??????", "#ZXP_HEADER", "#ZXP_EINWNCHW",
                                        "#ZXP_OBJECTS", "#ZXP_PARAM"};

const char *ZAMExportBlock_Name(int index)
{
    // Index 0, negative indices and those past the table all give the first name.
    return index >= 0 && index < N_EINTRAEGE(s_bloecke) ? s_bloecke[index] : s_bloecke[0];
}

int Write_ZAMExportBlock_Name(FILE *f, int index)
{
    if (f == nullptr)
        return 0;
    // The leading line feed puts the name at the start of its own line, where SpoolFILE compares
    // it.
    return fprintf(f, "\n%s\n", ZAMExportBlock_Name(index)) < 0 ? 0 : 1;
}

int Spool_To_ZAMExportBlock(FILE *f, int index, int rewind)
{
    return SpoolFILE(f, ZAMExportBlock_Name(index), rewind);
}

int Write_End_Of_ZAMExportBlock(FILE *f, int n)
{
    // Every call reuses the one static object and overwrites its id.
    s_ende.name.id = n;
    return Write_ZAMExportObject(f, &s_ende);
}

/* ==== Keyed parameter records ========================================== */

static void keyLeer(int *key)
{
    // -1 is the "any" value that Check_ZAMExportParamKey skips in a pattern.
    for (int k = 0; k < ZAMEXPORT_KEY_N; k++)
        key[k] = -1;
}

int Init_ZAMExportParam(ZAMExportParam *p)
{
    if (p == nullptr)
        return 0;
    keyLeer(p->key);
    return Init_ZAMParam(&p->params);
}

int Init_ZAMExportParamLink(ZAMExportParamLink *l)
{
    if (l == nullptr)
        return 0;
    keyLeer(l->key);
    memset(l->info, 0, sizeof l->info);
    l->list = nullptr;
    return Init_ZAMParam(&l->params);
}

ZAMExportParamLink *Create_ZAMExportParamLink(void)
{
    // ZAMMalloc memory is filled in completely by Init_ZAMExportParamLink.
    ZAMExportParamLink *l = static_cast<ZAMExportParamLink *>(ZAMMalloc(sizeof *l));
    if (l != nullptr)
        Init_ZAMExportParamLink(l);
    return l;
}

int Realloc_ZAMExportParam(ZAMExportParam *p, int nI, int nR, int nC)
{
    return p ? Realloc_ZAMParam(&p->params, nI, nR, nC) : 0;
}

int Realloc_ZAMExportParamLink(ZAMExportParamLink *l, int nI, int nR, int nC)
{
    return l ? Realloc_ZAMParam(&l->params, nI, nR, nC) : 0;
}

void Destroy_ZAMExportParam(ZAMExportParam *p)
{
    if (p != nullptr)
        Destroy_ZAMParam(&p->params);
}

void Destroy_ZAMExportParamLink(ZAMExportParamLink *l)
{
    if (l != nullptr)
        Destroy_ZAMParam(&l->params);
}

void Free_ZAMExportParamLink(ZAMExportParamLink *l)
{
    if (l == nullptr)
        return;
    Destroy_ZAMParam(&l->params);
    ZAMFree(l);
}

int Write_Begin_ZAMExportParamKey(FILE *f)
{
    if (f == nullptr)
        return 0;
    return fputs("\n" ZXP_KEY "\n", f) < 0 ? 0 : 1;
}

int Write_ZAMExportParamKey(FILE *f, const int *key)
{
    if (f == nullptr || key == nullptr)
        return 0;
    // Exactly seven positions, matching ZAMEXPORT_KEY_N of 7; Read_ZAMExportParamKey accepts the
    // same form.
    return fprintf(f, "%d|%d|%d|%d|%d|%d|%d\n", key[0], key[1], key[2], key[3], key[4], key[5],
                   key[6]) < 0
               ? 0
               : 1;
}

int Write_ZAMExportParam(FILE *f, const ZAMExportParam *p)
{
    if (f == nullptr || p == nullptr)
        return 0;
    // The parts are written in order and writing stops at the first failure.
    return Write_Begin_ZAMExportParamKey(f) && Write_ZAMExportParamKey(f, p->key) &&
                   Schreibe_ZAMParam(f, &p->params)
               ? 1
               : 0;
}

/* One decimal number with optional sign, blanks and tabs before it. 1 when
** read into *v; 0 without a digit or when it does not fit an int (the byte
** that ended it is put back). */
static int liesKeyZahl(FILE *f, int *v)
{
    int c;
    while ((c = getc(f)) == ' ' || c == '\t')
        ;
    int neg = 0;
    if (c == '-' || c == '+') {
        neg = c == '-';
        c = getc(f);
    }
    long long wert = 0;
    int ziffern = 0;
    // The bound INT_MAX + 1 lets "-2147483648" through; a positive value of that size is rejected
    // below. "2147483649" stops inside the loop.
    for (; c >= '0' && c <= '9'; c = getc(f), ziffern++) {
        wert = wert * 10 + (c - '0');
        if (wert > (long long)INT_MAX + 1)
            return 0;
    }
    // The byte after the number is pushed back so the caller can test it as '|' or a line end.
    if (c != EOF)
        ungetc(c, f);
    if (ziffern == 0 || (!neg && wert > INT_MAX))
        return 0;
    *v = (int)(neg ? -wert : wert);
    return 1;
}

int Read_ZAMExportParamKey(FILE *f, int *key)
{
    if (key == nullptr)
        return 0;
    // Keys are set to -1 before anything is read, so positions not given, also after a failure,
    // stay -1.
    keyLeer(key);
    if (f == nullptr)
        return 0;
    for (int k = 0; k < ZAMEXPORT_KEY_N; k++) {
        if (!liesKeyZahl(f, &key[k]))
            return 0;
        int c = getc(f);
        // CR LF counts as one line end; a lone CR becomes 0, which fails the '|' test unless seven
        // numbers were read. Example: "5|3\r\n" gives key 5, 3, -1, -1, -1, -1, -1.
        if (c == '\r')
            c = getc(f) == '\n' ? '\n' : 0;
        if (c == '\n')
            return 1;
        // After the seventh number anything up to the line end is ignored.
        if (k == ZAMEXPORT_KEY_N - 1) {
            SkipLineFILE(f);
            return 1;
        }
        if (c != '|')
            return 0;
    }
    return 1;
}

int Spool_To_ZAMExportParamKey(FILE *f, int rewind)
{
    return SpoolFILE(f, ZXP_KEY, rewind);
}

int Check_ZAMExportParamKey(const int *key, const int *pattern)
{
    if (key == nullptr)
        return 0;
    // A null pattern matches every key.
    if (pattern == nullptr)
        return 1;
    for (int k = 0; k < ZAMEXPORT_KEY_N; k++)
        if (pattern[k] != -1 && pattern[k] != key[k])
            return 0;
    return 1;
}

int Read_ZAMExportParam(FILE *f, const int *pattern, ZAMExportParam *p)
{
    if (f == nullptr || p == nullptr)
        return 0;
    // Old params are released once before the search; records whose key does not match have their
    // params skipped by the next spool to "<ZXP".
    Destroy_ZAMParam(&p->params);
    for (;;) {
        // Reaching the end of the file without a matching key ends the loop with 0.
        if (!Spool_To_ZAMExportParamKey(f, 0) || !Read_ZAMExportParamKey(f, p->key))
            return 0;
        if (Check_ZAMExportParamKey(p->key, pattern))
            return Lies_ZAMParam(f, 0, 0, 0, &p->params, 1);
    }
}

int Get_ZAMExportParam_Key(const int *key, int i)
{
    return key && i >= 0 && i < ZAMEXPORT_KEY_N ? key[i] : 0;
}

int Get_ZAMExport_IParam(const ZAMExportParam *p, int i)
{
    return Get_ZAM_IParam(p ? &p->params : nullptr, i);
}

double Get_ZAMExport_RParam(const ZAMExportParam *p, int i)
{
    return Get_ZAM_RParam(p ? &p->params : nullptr, i);
}

char *Get_ZAMExport_CParam(const ZAMExportParam *p, int i)
{
    return Get_ZAM_CParam(p ? &p->params : nullptr, i);
}

/* Match of the searches: a record beginning with three ints whose first is
** the key's type (position 1) and whose third is the key's id (position 0). */
static int _test_obj(const void *element, const void *key)
{
    const int *e = static_cast<const int *>(element);
    const int *k = static_cast<const int *>(key);
    // key[0] is the id and key[1] the type, while the element's first int is the type and its
    // third the id.
    return e != nullptr && e[0] == k[1] && e[2] == k[0];
}

void *Find_ZAMExportParam_Obj(const int *key, const PtrArray *container)
{
    if (key == nullptr || container == nullptr)
        return nullptr;
    void *o = FindPtrArrayElementKey(container, key, _test_obj, nullptr);
    if (o == nullptr)
        consolePrintf("Find_ZAMExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return o;
}

void *Find_ZAMExportParam_Obj_Type_ID(int type, int id, const PtrArray *container)
{
    if (container == nullptr)
        return nullptr;
    // Only positions 0 and 1 are compared by _test_obj; the -1 entries fill the key to full size.
    const int key[ZAMEXPORT_KEY_N] = {id, type, -1, -1, -1, -1, -1};
    return FindPtrArrayElementKey(container, key, _test_obj, nullptr);
}

/* ==== Value descriptions =============================================== */

const ZAMExportValueDescriptionList *Get_ZAMExport_Value_Description_List(int kind)
{
    // Kinds 0 and 2 share the point-on-beam list, 1 and 3 the node list.
    if (kind == 0 || kind == 2)
        return &_ZAMExportResult_NOVXDornal_Loadcomb_PointOnBeam_Values_List;
    if (kind == 1 || kind == 3)
        return &_ZAMExportResult_NOVXDornal_Loadcomb_Node_Values_List;
    return nullptr;
}

const ZAMExportValueDescriptionList *Get_ZAMExportParam_Value_Description_List(
    const ZAMExportParamLink *l)
{
    return l ? Get_ZAMExport_Value_Description_List(l->key[6]) : nullptr;
}

int Get_ZAMExport_Value_Description_List_Code_Index(const ZAMExportValueDescriptionList *list,
                                                    int code)
{
    if (list == nullptr)
        return -1;
    for (int k = 0; k < list->n; k++)
        if (list->entries[k].code == code)
            return k;
    return -1;
}

const ZAMExportValueDescription *Get_ZAMExport_Value_Description_List_Code(
    const ZAMExportValueDescriptionList *list, int code)
{
    int k = Get_ZAMExport_Value_Description_List_Code_Index(list, code);
    return k >= 0 ? &list->entries[k] : nullptr;
}

int Get_ZAMExportParamLink_Values(const ZAMExportParamLink *l, const int *codes, int count,
                                  double *out)
{
    // out is zeroed first so it is fully defined even when 0 is returned.
    if (out != nullptr)
        for (int j = 0; j < count; j++)
            out[j] = 0.0;
    if (l == nullptr)
        return 0;
    if (out == nullptr)
        return 1;
    if (codes == nullptr) {
        // Without codes the reals are taken by position, real j into out[j].
        for (int j = 0; j < count; j++)
            out[j] = Get_ZAM_RParam(&l->params, j);
        return 1;
    }
    // A list set in the link takes precedence over the one chosen by key position 6.
    const ZAMExportValueDescriptionList *list =
        l->list ? l->list : Get_ZAMExportParam_Value_Description_List(l);
    if (list == nullptr)
        return 0;
    for (int j = 0; j < count; j++) {
        // The code is mapped to its list position, which is the real index. Example with the node
        // list: code 24 (kmod) is at position 12, so out[j] is real 12; an unknown code gives 0.
        int k = Get_ZAMExport_Value_Description_List_Code_Index(list, codes[j]);
        out[j] = k >= 0 ? Get_ZAM_RParam(&l->params, k) : 0.0;
    }
    return 1;
}

/* Results of load combinations (key position 6 of 2 or 3). */
static int istLastkombination(const ZAMExportParamLink *l)
{
    return l && (l->key[6] == 2 || l->key[6] == 3);
}

double Get_ZAMExportParamLink_kmod(const ZAMExportParamLink *l)
{
    // Real 12 matches code 24 (kmod) at position 12 in both lists of kinds 2 and 3.
    return istLastkombination(l) ? Get_ZAM_RParam(&l->params, 12) : 0.0;
}

int Get_ZAMExportParamLink_LkomFlags(const ZAMExportParamLink *l)
{
    return istLastkombination(l) ? Get_ZAM_IParam(&l->params, 0) : 0;
}
