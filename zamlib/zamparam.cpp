/* zamparam.cpp -- host name records and parameter records.
**
** Arrays grow by allocate, copy, free: a failed growth leaves the old array
** and its count valid. Sizes are computed in size_t. Numbers are read and
** written in the C locale; a CR before a line end is skipped like a blank.
*/
#include "zamparam.h"

#include <cstring>
#include <type_traits>
#include <locale.h>

#include "datei.h"
#include "txbpuffer.h"
#include "zamalloc.h"
#include "zeze.h"

#define NAME_MAX_LESEN  199   /* bytes of a name kept when read */
#define STRING_BUF      100   /* Get_ZEZE_String: 99 bytes and the terminator */

/* The shared empty string handed out for missing strings. A caller that
** wrote into it gets it empty again on the next hand-out. */
static char s_leer[1];

static char *leer(void)
{
    s_leer[0] = '\0';
    return s_leer;
}

/* Switches the calling thread to the C locale for the lifetime of the
** object, so that "%lf" and "%.6e" use a point. */
class CLocale {
public:
    CLocale() : alt_(uselocale(DateiCLocale())) {}
    ~CLocale() { uselocale(alt_); }
    CLocale(const CLocale &) = delete;
    CLocale &operator=(const CLocale &) = delete;

private:
    locale_t alt_;
};

/* ==== Name records ===================================================== */

int Init_ZAMName(ZAMName *n)
{
    if (n == nullptr)
        return 0;
    memset(n, 0, sizeof *n);
    return 1;
}

int Set_ZAMName(int type, int id, int sub, const char *name, ZAMName *n)
{
    if (n == nullptr)
        return 0;
    n->type = type;
    n->id = id;
    n->sub = sub;
    ZAMFree(n->name);
    n->name = nullptr;
    if (name == nullptr)
        return 1;
    n->name = ZAMStrdup(name);
    return n->name ? 1 : 0;
}

int Set_ZAMName_Comment(char *comment, ZAMName *n)
{
    if (n == nullptr)
        return 0;
    if (n->comment != comment)
        Free_TextBoxText(n->comment);
    n->comment = comment;
    return 1;
}

void Destroy_ZAMName(ZAMName *n)
{
    if (n == nullptr)
        return;
    ZAMFree(n->name);
    n->name = nullptr;
    Free_TextBoxText(n->comment);
    n->comment = nullptr;
}

int Lies_ZAMName(FILE *f, ZAMName *n)
{
    if (n == nullptr)
        return 0;
    memset(n, 0, sizeof *n);
    if (f == nullptr)
        return 0;
    int type = 0, id = 0;
    if (fscanf(f, " %i %d", &type, &id) != 2)
        return 0;
    n->type = type;
    n->id = id;

    char name[NAME_MAX_LESEN + 1];
    int k = 0, c;
    while ((c = getc(f)) == ' ' || c == '\t')
        ;
    if (c == 0xAE) {
        while ((c = getc(f)) != EOF && c != 0xAF)
            if (k < NAME_MAX_LESEN)
                name[k++] = (char)c;
    }
    name[k] = '\0';

    /* The rest of the line: sub and the comment flag. */
    char zeile[NAME_MAX_LESEN + 1];
    int kommentar = 0;
    if (fgets(zeile, sizeof zeile, f) != nullptr) {
        int sub = 0;
        if (sscanf(zeile, "%i %i", &sub, &kommentar) < 1)
            sub = kommentar = 0;
        n->sub = sub;
    }

    n->name = ZAMStrdup(name);
    if (n->name == nullptr)
        return 0;
    if (kommentar & 1) {
        n->comment = Read_TextBoxText(f);
        SpoolFILE(f, "#EOC", 0);
    }
    return 1;
}

int Schreibe_ZAMName(FILE *f, ZAMName *n)
{
    if (f == nullptr || n == nullptr)
        return 0;
    if (fprintf(f, "0x%x %d \xAE%s\xAF %d %d\n", (unsigned)n->type, n->id,
                n->name ? n->name : "", n->sub, n->comment ? 1 : 0) < 0)
        return 0;
    if (n->comment) {
        if (!Write_TextBoxText(f, n->comment) || fputs("#EOC\n", f) < 0)
            return 0;
    }
    return ferror(f) ? 0 : 1;
}

/* ==== Parameter records: arrays ======================================== */

/* A new zeroed block of n elements of size bytes, copying the first
** min(n, alt) elements of old; null when it cannot be had. */
static void *neuesFeld(const void *old, int alt, int n, size_t size)
{
    void *neu = ZAMCalloc((size_t)n, size);
    if (neu != nullptr && old != nullptr)
        memcpy(neu, old, (size_t)(alt < n ? alt : n) * size);
    return neu;
}

/* Brings the array *feld of *anzahl elements of size bytes to n elements
** (n >= 0); with strings set its elements are heap strings, and those beyond
** n are freed. 1, or 0 when the block cannot be had (nothing changed). */
static int feldAendern(void **feld, int *anzahl, int n, size_t size, int strings)
{
    if (n == *anzahl)
        return 1;
    void *neu = nullptr;
    if (n > 0 && (neu = neuesFeld(*feld, *anzahl, n, size)) == nullptr)
        return 0;
    if (strings)
        for (int i = n; i < *anzahl; i++)
            ZAMFree(static_cast<char **>(*feld)[i]);
    ZAMFree(*feld);
    *feld = neu;
    *anzahl = n;
    return 1;
}

/* feldAendern for a typed array. */
template <class T>
static int feld(T **pFeld, int *anzahl, int n)
{
    void *f = *pFeld;
    int ok = feldAendern(&f, anzahl, n, sizeof(T), std::is_same<T, char *>::value);
    *pFeld = static_cast<T *>(f);
    return ok;
}

int Init_ZAMParam(ZAMParam *p)
{
    if (p == nullptr)
        return 0;
    memset(p, 0, sizeof *p);
    return 1;
}

int Realloc_ZAMParam(ZAMParam *p, int nI, int nR, int nC)
{
    if (p == nullptr)
        return 0;
    return feld(&p->I, &p->nI, nI > 0 ? nI : 0) && feld(&p->R, &p->nR, nR > 0 ? nR : 0) &&
                   feld(&p->C, &p->nC, nC > 0 ? nC : 0)
               ? 1
               : 0;
}

void Destroy_ZAMParam(ZAMParam *p)
{
    if (p == nullptr)
        return;
    for (int i = 0; i < p->nC; i++)
        ZAMFree(p->C[i]);
    ZAMFree(p->C);
    ZAMFree(p->R);
    ZAMFree(p->I);
    memset(p, 0, sizeof *p);
}

int Zero_ZAMParam(ZAMParam *p)
{
    if (p == nullptr)
        return 0;
    for (int i = 0; i < p->nI; i++)
        p->I[i] = 0;
    for (int i = 0; i < p->nR; i++)
        p->R[i] = 0.0;
    for (int i = 0; i < p->nC; i++) {
        ZAMFree(p->C[i]);
        p->C[i] = nullptr;
    }
    return 1;
}

int Copy_ZAMParam(ZAMParam *dst, const ZAMParam *src)
{
    if (dst == nullptr)
        return 0;
    if (dst == src)
        return 1;
    if (src == nullptr)
        return Realloc_ZAMParam(dst, 0, 0, 0);
    for (int i = 0; i < dst->nC; i++) {
        ZAMFree(dst->C[i]);
        dst->C[i] = nullptr;
    }
    if (!Realloc_ZAMParam(dst, src->nI, src->nR, src->nC))
        return 0;
    if (src->nI > 0)
        memcpy(dst->I, src->I, (size_t)src->nI * sizeof(int));
    if (src->nR > 0)
        memcpy(dst->R, src->R, (size_t)src->nR * sizeof(double));
    for (int i = 0; i < src->nC; i++) {
        if (src->C[i] != nullptr && (dst->C[i] = ZAMStrdup(src->C[i])) == nullptr)
            return 0;
    }
    return 1;
}

int Is_Empty_ZAMParam(const ZAMParam *p)
{
    if (p == nullptr)
        return 0;
    for (int i = 0; i < p->nI; i++)
        if (p->I[i] != 0)
            return 1;
    for (int i = 0; i < p->nR; i++)
        if (p->R[i] != 0.0)
            return 1;
    for (int i = 0; i < p->nC; i++)
        if (p->C[i] != nullptr)
            return 1;
    return 0;
}

/* ==== Parameter records: values ======================================= */

int Get_ZAMParam(const ZAMParam *p, int *I, const int *Idef, int nI, double *R,
                 const double *Rdef, int nR, char **C, char **Cdef, int nC)
{
    if (p == nullptr)
        return 0;
    if (I != nullptr)
        for (int i = 0; i < nI; i++)
            I[i] = i < p->nI ? p->I[i] : (Idef ? Idef[i] : 0);
    if (R != nullptr)
        for (int i = 0; i < nR; i++)
            R[i] = i < p->nR ? p->R[i] : (Rdef ? Rdef[i] : 0.0);
    if (C != nullptr)
        for (int i = 0; i < nC; i++)
            C[i] = i < p->nC ? p->C[i] : (Cdef ? Cdef[i] : leer());
    return 1;
}

/* Size an index list asks for: the largest destination + 1, or n without a
** list. */
static int gebrauchteGroesse(const int *dst, int n)
{
    if (dst == nullptr)
        return n;
    int groesse = 0;
    for (int i = 0; i < n; i++)
        if (dst[i] >= groesse)
            groesse = dst[i] + 1;
    return groesse;
}

/* The number part of Set_ZAMParam for one kind: grows the array to the
** needed size and copies the values from their sources to their
** destinations. 1, or 0 when the array cannot grow (nothing changed). */
template <class T>
static int setzeZahlen(T **pFeld, int *anzahl, const T *werte, const int *src, int n,
                       const int *dst)
{
    int groesse = gebrauchteGroesse(dst, n);
    if (groesse > *anzahl && !feld(pFeld, anzahl, groesse))
        return 0;
    if (werte != nullptr)
        for (int i = 0; i < n; i++) {
            int d = dst ? dst[i] : i, s = src ? src[i] : i;
            if (d >= 0 && s >= 0)
                (*pFeld)[d] = werte[s];
        }
    return 1;
}

int Set_ZAMParam(ZAMParam *p, const int *I, const int *iSrc, int nI, const int *iDst,
                 const double *R, const int *rSrc, int nR, const int *rDst, char **C,
                 const int *cSrc, int nC, const int *cDst)
{
    if (p == nullptr)
        return 0;
    if (nI < 0)
        nI = 0;
    if (nR < 0)
        nR = 0;
    if (nC < 0)
        nC = 0;

    if (!setzeZahlen(&p->I, &p->nI, I, iSrc, nI, iDst) ||
        !setzeZahlen(&p->R, &p->nR, R, rSrc, nR, rDst))
        return 0;

    int n = gebrauchteGroesse(cDst, nC);
    if (n > p->nC && !feld(&p->C, &p->nC, n))
        return 0;
    if (C != nullptr)
        for (int i = 0; i < nC; i++) {
            int d = cDst ? cDst[i] : i, s = cSrc ? cSrc[i] : i;
            if (d < 0)
                continue;
            ZAMFree(p->C[d]);
            p->C[d] = nullptr;
            if (s >= 0 && C[s] != nullptr && (p->C[d] = ZAMStrdup(C[s])) == nullptr)
                return 0;
        }
    return 1;
}

int Get_ZAM_IParam(const ZAMParam *p, int i)
{
    return p && p->I && i >= 0 && i < p->nI ? p->I[i] : 0;
}

double Get_ZAM_RParam(const ZAMParam *p, int i)
{
    return p && p->R && i >= 0 && i < p->nR ? p->R[i] : 0.0;
}

char *Get_ZAM_CParam(const ZAMParam *p, int i)
{
    return p && p->C && i >= 0 && i < p->nC ? p->C[i] : leer();
}

/* ==== Parameter records: text form ===================================== */

/* One quoted string after blanks, tabs and line ends into a new heap copy
** in *s; an absent opening quote gives an empty string (the byte read is
** consumed). 0 at the end of the file or when the copy fails. */
static int liesString(FILE *f, char **s)
{
    int c = Get_Next_ZEZE_Character(f);
    if (c == EOF)
        return 0;
    char buf[STRING_BUF];
    buf[0] = '\0';
    if (c == 0xAE) {
        ungetc(c, f);
        Get_ZEZE_String(f, buf);
    }
    *s = ZAMStrdup(buf);
    return *s ? 1 : 0;
}

/* Makes place i of an array that holds n elements when complete: doubles
** it, never beyond n, so that its size stays within twice the values read.
** 1, or 0 when the block cannot be had (the array is unchanged). */
template <class T>
static int platzFuer(T **pFeld, int *anzahl, int i, int n)
{
    if (i < *anzahl)
        return 1;
    long long groesse = *anzahl > 0 ? 2LL * *anzahl : 16;
    if (groesse > n)
        groesse = n;
    if (groesse <= i)
        groesse = (long long)i + 1;
    return feld(pFeld, anzahl, (int)groesse);
}

int Lies_ZAMParam(FILE *f, int nI, int nR, int nC, ZAMParam *p, int flags)
{
    if (p == nullptr)
        return 0;
    memset(p, 0, sizeof *p);
    if (f == nullptr)
        return 0;
    CLocale c;

    int anzahl[3] = {0, 0, 0};
    const int arg[3] = {nI, nR, nC};
    for (int k = 0; k < 3; k++) {
        if (arg[k] < 0)
            continue;
        if (fscanf(f, " %d", &anzahl[k]) != 1 || anzahl[k] < 0)
            return 0;
    }
    /* A count is a claim of the file: every value takes at least one byte,
    ** so a file claiming more values than it has bytes left is damaged and
    ** fails here. Where the size is not known, the arrays sized by the counts
    ** grow with the values actually read, so that a damaged file fails at
    ** its end instead of first taking gigabytes. */
    const long long nRest = DateiRestBytes(f);
    if (nRest >= 0 && (long long)anzahl[0] + anzahl[1] + anzahl[2] > nRest)
        return 0;
    const int bGezaehlt = flags & 1;
    if (!bGezaehlt && !Realloc_ZAMParam(p, nI, nR, nC))
        return 0;

    for (int i = 0; i < anzahl[0]; i++) {
        int v;
        if (fscanf(f, " %d", &v) != 1)
            return 0;
        if (bGezaehlt && !platzFuer(&p->I, &p->nI, i, anzahl[0]))
            return 0;
        if (i < p->nI)
            p->I[i] = v;
    }
    for (int i = 0; i < anzahl[1]; i++) {
        double v;
        if (fscanf(f, " %lf", &v) != 1)
            return 0;
        if (bGezaehlt && !platzFuer(&p->R, &p->nR, i, anzahl[1]))
            return 0;
        if (i < p->nR)
            p->R[i] = v;
    }
    for (int i = 0; i < anzahl[2]; i++) {
        char *s = nullptr;
        if (!liesString(f, &s))
            return 0;
        if (bGezaehlt && !platzFuer(&p->C, &p->nC, i, anzahl[2])) {
            ZAMFree(s);
            return 0;
        }
        if (i < p->nC)
            p->C[i] = s;
        else
            ZAMFree(s);
    }
    return 1;
}

int Schreibe_ZAMParam(FILE *f, const ZAMParam *p)
{
    if (f == nullptr || p == nullptr)
        return 0;
    CLocale c;
    int nI = p->I ? p->nI : 0, nR = p->R ? p->nR : 0, nC = p->C ? p->nC : 0;
    if (fprintf(f, "%d %d %d\n", nI, nR, nC) < 0)
        return 0;
    if (nI > 0) {
        for (int i = 0; i < nI; i++)
            if (fprintf(f, " %d", p->I[i]) < 0)
                return 0;
        if (fputc('\n', f) == EOF)
            return 0;
    }
    if (nR > 0) {
        for (int i = 0; i < nR; i++)
            if (fprintf(f, " %.6e", p->R[i]) < 0)
                return 0;
        if (fputc('\n', f) == EOF)
            return 0;
    }
    for (int i = 0; i < nC; i++)
        if (fprintf(f, "\xAE%s\xAF\n", p->C[i] ? p->C[i] : "") < 0)
            return 0;
    return ferror(f) ? 0 : 1;
}
