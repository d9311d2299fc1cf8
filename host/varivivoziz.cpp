/* varivivoziz.cpp -- stand-in for the host's print-list layout library.
**
** Each call writes one "#OLI_" record line (syntax in the header); the host's
** viewer, not this library, acts on them. A null stream writes nothing.
*/
#include "varivivoziz.h"
#include "rivivizave.h"

/* A length as "%.6g"; -0 and tiny negatives that print as -0 become 0. */
static void putLength(FILE *f, float cm)
{
    // A value whose "%.6g" text is exactly "-0", such as -0.0f, is rewritten as "0", so no record
    // carries a signed zero; any other negative keeps its sign.
    char buf[32];
    snprintf(buf, sizeof buf, "%.6g", (double)cm);
    if (buf[0] == '-' && buf[1] == '0' && buf[2] == '\0')
        snprintf(buf, sizeof buf, "0");
    fprintf(f, " %s", buf);
}

static int endRecord(FILE *f)
{
    // ferror reports the stream's sticky error flag, so a failure in any earlier write on this
    // stream, not only in this record, also makes the call return 1.
    fputc('\n', f);
    return ferror(f) ? 1 : 0;
}

int OLI_setYPositionCM(FILE *f, int mode, float cm)
{
    if (!f)
        return 0;
    fprintf(f, "#OLI_YPOS %d", mode);
    putLength(f, cm);
    return endRecord(f);
}

int OLI_reserveSpaceCM(FILE *f, float cm)
{
    if (!f)
        return 0;
    fputs("#OLI_RESERVE", f);
    putLength(f, cm);
    return endRecord(f);
}

int OLI_setMarginsCM(FILE *f, int flags, float left, float right)
{
    if (!f)
        return 0;
    fprintf(f, "#OLI_MARGINS 0x%x", (unsigned)flags);
    putLength(f, left);
    putLength(f, right);
    return endRecord(f);
}

int OLI_storeYPosition(FILE *f, int slot)
{
    if (!f)
        return 0;
    fprintf(f, "#OLI_STOREYPOS %d", slot);
    return endRecord(f);
}

int OLI_restoreYPosition(FILE *f, int slot)
{
    if (!f)
        return 0;
    fprintf(f, "#OLI_RESTOREYPOS %d", slot);
    return endRecord(f);
}

int OLI_setBookmark(FILE *f, int code, const char *text)
{
    if (!f)
        return 0;
    fprintf(f, "#OLI_BOOKMARK %d", code);
    // A null text writes the bare code; an empty text still writes the two enclosing bytes 0xAE
    // and 0xAF with nothing between them.
    if (text) {
        /* The record is one line: line breaks inside the text become blanks. */
        fputs(" \xAE", f);
        for (const char *p = text; *p; p++)
            fputc(*p == '\n' || *p == '\r' ? ' ' : *p, f);
        fputc('\xAF', f);
    }
    return endRecord(f);
}

int OLI_setFlags(FILE *f, int flags)
{
    if (!f)
        return 0;
    fprintf(f, "#OLI_FLAGS 0x%x", (unsigned)flags);
    return endRecord(f);
}

int OLI_setLayout(FILE *f, int layout)
{
    if (!f)
        return 0;
    fprintf(f, "#OLI_LAYOUT %d", layout);
    return endRecord(f);
}

int OLI_pushMargins(FILE *f)
{
    if (!f)
        return 0;
    fputs("#OLI_PUSHMARGINS", f);
    return endRecord(f);
}

int OLI_popMargins(FILE *f, int flags)
{
    if (!f)
        return 0;
    fprintf(f, "#OLI_POPMARGINS 0x%x", (unsigned)flags);
    return endRecord(f);
}

int OLI_resetMaxMargin(FILE *f)
{
    if (!f)
        return 0;
    fputs("#OLI_RESETMAXMARGIN", f);
    return endRecord(f);
}

int MT_String_Length(const char *text)
{
    if (!text)
        return 0;
    int n = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    while (*p) {
        // Every byte other than 0xCE counts one; for "A", 0xCE, 'b', 'C' the count is 2, because
        // 0xCE and 'b' count nothing.
        if (*p != 0xCE) {
            n++;
            p++;
            continue;
        }
        // A 0xCE as the last byte ends the count here, so the loop never steps past the
        // terminating 0.
        if (p[1] == '\0')
            break;
        if (p[1] == '{') {
            /* Inline object: up to and including the closing brace. */
            p += 2;
            while (*p && *p != '}')
                p++;
            if (*p)
                p++;
            continue;
        }
        // Any other markup pair is two bytes, the 0xCE and the character after it, neither of
        // which counts.
        p += 2;
    }
    return n;
}

void Draw_TreeViewImage(const TREEVIEW_IMAGE *image, int cx, int cy, int colour)
{
    if (!image || !image->ebenen)
        return;
    // pxFgc changes the screen's shared foreground colour, so the caller's colour is saved here
    // and restored after the loop.
    const int fgc = pxQFgc();
    for (int i = 0; i < image->n; i++) {
        const TREEVIEW_LAYER *l = &image->ebenen[i];
        const int farbe = image->farben && image->farben[i] >= 0 ? image->farben[i] : colour;
        // For an odd size the layer is centred exactly. For width 8 at cx 10, x1 is 6 and x2 is
        // 13, so the extra pixel falls to the left of the centre.
        const int x1 = cx - l->breite / 2, y1 = cy - l->hoehe / 2;
        pxFgc(farbe);
        pxMask(x1, y1, x1 + l->breite - 1, y1 + l->hoehe - 1, l->maske, l->bytes);
    }
    pxFgc(fgc);
}
