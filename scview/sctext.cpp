/* sctext.cpp -- text, file and pick utilities of the property-sheet library.
**
** Host files may come from Windows: a "\r" before a line end is part of the
** line end, never of the data.
*/
#include "sctext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "rivivizave.h"
#include "scview_intern.h"

#define SC_PUFFER 512
#define SC_SPECIAL_MAX 255

int SEARCH_GRAVITY = 3;

// Each text function writes into its own buffer here, so a result stays valid only until the next
// call of the same function, while results of different functions never overwrite each other.
static char s_strip[SC_PUFFER];
static char s_expand[SC_PUFFER];
static char s_zeze[SC_PUFFER];
static char s_win[SC_PUFFER];
static char s_html[SC_PUFFER];
static char s_fortran[SC_PUFFER];

void SCTEXT_Reset_State(void)
{
    SEARCH_GRAVITY = 3;
    // Emptying the first byte is enough, because every function writes its buffer completely
    // before returning it.
    s_strip[0] = s_expand[0] = s_zeze[0] = s_win[0] = s_html[0] = s_fortran[0] = '\0';
}

/* ==================== Files ==================== */

int Spool_to_Keyword(const char *keyword, FILE *f, int *value)
{
    if (!keyword || !f)
        return 0;
    // Rewinding first means a keyword is found even when the file already stands past it.
    rewind(f);
    size_t n = strlen(keyword);
    char zeile[SC_PUFFER];
    // A line longer than 510 characters arrives in pieces, and each piece is compared with keyword
    // as if it began a line.
    while (fgets(zeile, 511, f)) {
        // Only a prefix has to match, so keyword "WIDTH" also matches a line that begins "WIDTHS".
        if (strncmp(zeile, keyword, n) != 0)
            continue;
        int v;
        // With keyword "WIDTH", the line "WIDTH  12" stores 12, because %d skips the blanks;
        // "WIDTH=12" leaves *value unchanged but still returns 1.
        if (value && sscanf(zeile + n, "%d", &v) == 1)
            *value = v;
        return 1;
    }
    return 0;
}

static int istLeer(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int Get_Next_Special_Character(FILE *f)
{
    if (!f)
        return EOF;
    int c;
    // The loop body is empty: the condition itself reads and drops white space.
    while ((c = fgetc(f)) != EOF && istLeer(c))
        ;
    return c;
}

int Get_Special_String(FILE *f, char *buffer)
{
    int c = Get_Next_Special_Character(f);
    // The byte that was read in place of the opening delimiter is not put back.
    if (c != 0xAE)
        return -1;
    int n = 0;
    // Stops at the closing byte (read but not stored), at the end of the file, or after 255 stored
    // bytes.
    while (n < SC_SPECIAL_MAX && (c = fgetc(f)) != EOF && c != 0xAF)
        buffer[n++] = (char)c;
    buffer[n] = '\0';
    return n;
}

int SCVIEW_ReadSpecialText(FILE *f, char *buffer)
{
    int n = Get_Special_String(f, buffer);
    // A count of 255 may mean the string was cut off, so the rest of it up to and including the
    // closing byte is skipped and the next read starts after the string.
    if (n == SC_SPECIAL_MAX) {
        int c;
        while ((c = fgetc(f)) != EOF && c != 0xAF) {
        }
    }
    return n;
}

char *fgets_nl(char *buffer, int size, FILE *f)
{
    if (!buffer || !f || size <= 0)
        return nullptr;
    if (!fgets(buffer, size, f))
        return nullptr;
    size_t n = strlen(buffer);
    // A line cut short by size has no "\n", so its last characters stay as they are.
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = '\0';
        if (n > 0 && buffer[n - 1] == '\r')
            buffer[--n] = '\0';
    }
    return buffer;
}

/* ==================== Widths and names ==================== */

int Get_TextLength(const char *text)
{
    if (!text)
        return 0;
    int box[4] = {0, 0, 0, 0};
    // The width is the difference between the first two entries that pxQTxX fills into box.
    pxQTxX(text, (int)strlen(text), 0, 0, box, 0);
    return box[1] - box[0];
}

int Get_TextLength_Using_Font(const char *text, int font)
{
    if (!text)
        return 0;
    // Measuring depends on this order: select font, measure, then Push_RFont.
    Pop_RFont(font);
    int w = Get_TextLength(text);
    Push_RFont();
    return w;
}

int Significant_Text_Length(const char *text)
{
    if (!text)
        return 0;
    int n = (int)strlen(text);
    // Only blanks are trimmed, so "ab \t" keeps length 4.
    while (n > 0 && text[n - 1] == ' ')
        n--;
    return n;
}

/* Copies at most 511 characters of text (null as empty) into buf. */
static void kopie511(char *buf, const char *text)
{
    // snprintf cuts longer text at 511 characters and always terminates it.
    snprintf(buf, SC_PUFFER, "%s", text ? text : "");
}

char *Stripname(const char *text)
{
    char tmp[SC_PUFFER];
    kopie511(tmp, text);
    const char *a = tmp;
    while (*a == ' ')
        a++;
    int n = (int)strlen(a);
    while (n > 0 && a[n - 1] == ' ')
        n--;
    // Copying through tmp lets text be the s_strip result of an earlier call; "  ab c  " gives "ab
    // c".
    memcpy(s_strip, a, (size_t)n);
    s_strip[n] = '\0';
    return s_strip;
}

char *Expand_Name(const char *text, int length)
{
    if (length < 0)
        length = 0;
    if (length > SC_PUFFER - 1)
        length = SC_PUFFER - 1;
    // strnlen reads at most length bytes: Expand_Name("abc", 5) gives "abc  " and
    // Expand_Name("abcdef", 4) gives "abcd".
    int n = text ? (int)strnlen(text, (size_t)length) : 0;
    if (n)
        memcpy(s_expand, text, (size_t)n);
    memset(s_expand + n, ' ', (size_t)(length - n));
    s_expand[length] = '\0';
    return s_expand;
}

static int ersetze(char *text, char von, char nach)
{
    if (!text)
        return 0;
    int n = 0;
    // The same pass that replaces also counts the length that is returned.
    for (; text[n]; n++)
        if (text[n] == von)
            text[n] = nach;
    return n;
}

int Pack_SendingString(char *text)
{
    // UnPack_SendingString restores the text only when it held no '?' before packing.
    return ersetze(text, ' ', '?');
}

int UnPack_SendingString(char *text)
{
    return ersetze(text, '?', ' ');
}

/* ==================== Umlauts ==================== */

/* Each umlaut in Windows-1252, code page 850 and HTML. */
static const struct {
    unsigned char win, dos;
    const char *html;
} UMLAUTE[7] = {
    {0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"}, {0xDC, 0x9A, "&Uuml;"}, {0xE4, 0x84, "&auml;"},
    {0xF6, 0x94, "&ouml;"}, {0xFC, 0x81, "&uuml;"}, {0xDF, 0xE1, "&szlig;"},
};

/* Copies text (cut to 511) into buf with every umlaut byte of one set
** turned into the other set's byte. */
static char *umlautKopie(char *buf, const char *text, int zuDos)
{
    kopie511(buf, text);
    // Only the first matching table entry changes a byte.
    for (unsigned char *p = (unsigned char *)buf; *p; p++)
        for (const auto &u : UMLAUTE)
            if (*p == (zuDos ? u.win : u.dos)) {
                *p = zuDos ? u.dos : u.win;
                break;
            }
    return buf;
}

char *ZezeCharName(const char *text)
{
    return umlautKopie(s_zeze, text, 1);
}

char *WinCharName(const char *text)
{
    return umlautKopie(s_win, text, 0);
}

char *HTMLCharName(const char *text)
{
    /* Converting stops at position 504: the longest entity then still ends
    ** within the buffer. */
    int o = 0;
    for (const unsigned char *p = (const unsigned char *)(text ? text : ""); *p && o < 504; p++) {
        const char *ent = nullptr;
        for (const auto &u : UMLAUTE)
            if (*p == u.dos)
                ent = u.html;
        if (ent) {
            size_t n = strlen(ent);
            memcpy(s_html + o, ent, n);
            o += (int)n;
        } else {
            s_html[o++] = (char)*p;
        }
    }
    s_html[o] = '\0';
    return s_html;
}

char *FORTRAN_String(const char *text)
{
    // Only the copy is changed; the caller's text stays untouched.
    kopie511(s_fortran, text);
    ersetze(s_fortran, '\'', '\xB4');
    return s_fortran;
}

/* ==================== Names, memory, signs ==================== */

static void meldung(const char *zeile1, const char *zeile2, const char *zeile3)
{
    // The lines are collected between Init_Message and Draw_Message, and null lines are left out.
    Init_Message();
    Fill_Message(zeile1);
    if (zeile2)
        Fill_Message(zeile2);
    if (zeile3)
        Fill_Message(zeile3);
    Draw_Message();
}

int ValidWinFileName(const char *name, int show)
{
    // Null and empty names pass, so callers that need a name must check for that themselves.
    if (!name || !*name)
        return 1;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        if (show)
            meldung("Eine Datei darf weder '.' noch '..' hei\xE1" "en!", nullptr, nullptr);
        return 0;
    }
    if (strpbrk(name, "\\/:*?\"<>|")) {
        if (show)
            meldung("Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!", nullptr, nullptr);
        return 0;
    }
    return 1;
}

void Malloc_Exit(void)
{
    meldung("Die Aktion erfordert eine Speicherkapazit\x84t, die",
            "vom Rechner zur Zeit nicht zur Verf\x81gung gestellt",
            "wird. Die Sitzung mu\xE1 leider abgebrochen werden.");
    // Ends the process directly after the message, so callers need no failure path.
    exit(0);
}

int signum(double x)
{
    // Zero counts as positive: signum(0.0) is 1.
    return x >= 0 ? 1 : -1;
}

void Set_Grafity_Value(int g)
{
    SEARCH_GRAVITY = g;
}

int Inquire_Grafity_Value(void)
{
    return SEARCH_GRAVITY;
}

int Check_Single_Line_Pick(int x1, int y1, int x2, int y2, int px, int py)
{
    const int g = SEARCH_GRAVITY;
    // Quick rejection outside the segment's bounding box widened by g: with g 3 and segment
    // (0,0)-(10,0), the point (20,1) fails because 20 > 13.
    if ((px < x1 - g && px < x2 - g) || (px > x1 + g && px > x2 + g) || (py < y1 - g && py < y2 - g) ||
        (py > y1 + g && py > y2 + g))
        return 0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double l = sqrt(dx * dx + dy * dy);
    if (l == 0.0)
        return 0;
    // The cross product divided by the length is the distance to the line through both ends; for
    // (0,0)-(10,0), the point (5,2) gives 20/10 = 2 <= 3 and picks, while (5,4) gives 4 and does
    // not.
    return g >= fabs(dx * (py - y1) - dy * (px - x1)) / l ? 1 : 0;
}
