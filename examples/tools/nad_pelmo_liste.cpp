/* nad_pelmo_liste.cpp -- writes the annex sections a sibling module prints
** at the head of its report, with VARO's answers (every verification type
** active) and the built-in annex "Deutschland" of the data folder, and
** saves them as UTF-8 text to read.
**
**     nad_pelmo_liste <data folder> <UTF-8 file>
*/
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "nad_bericht.h"
#include "nad_global.h"
#include "rivivizave_zeichen.h"

/* VARO's answer: every verification type counts as active. */
int Inquire_Number_of_Activ_NachweisTyp(int) { return 1; }

/* One UTF-16 unit as UTF-8. */
static void utf8(std::string &out, unsigned short u)
{
    if (u < 0x80) {
        out += (char)u;
    } else if (u < 0x800) {
        out += (char)(0xC0 | (u >> 6));
        out += (char)(0x80 | (u & 0x3F));
    } else {
        out += (char)(0xE0 | (u >> 12));
        out += (char)(0x80 | ((u >> 6) & 0x3F));
        out += (char)(0x80 | (u & 0x3F));
    }
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "Aufruf: %s <Datenordner> <UTF-8-Datei>\n", argv[0]);
        return 2;
    }
    /* An empty user folder: no user annexes, nothing left behind. */
    std::string dram = (std::filesystem::temp_directory_path() / "nad_pelmo_XXXXXX").string();
    if (mkdtemp(&dram[0]) == nullptr)
        return 1;
    setenv("DATA", argv[1], 1);
    setenv("DRAM", dram.c_str(), 1);
    unsetenv("EXEC");
    NAD_Reset_State();

    FILE *liste = tmpfile();
    if (liste == nullptr)
        return 1;
    Write_Pelmo_NAD_LFacs_to_Oli(liste);
    Write_Pelmo_NAD_Params_to_Oli(liste);
    rewind(liste);
    std::string text;
    for (int c; (c = getc(liste)) != EOF;) {
        if (c == '\n')
            text += '\n';
        else if (c == 0xCE)
            utf8(text, 0x256C);   /* the markup byte as its code page glyph */
        else
            utf8(text, ZAMHostZeichen((unsigned char)c));
    }
    fclose(liste);
    NAD_Reset_State();
    std::error_code fehler;
    std::filesystem::remove_all(dram, fehler);

    FILE *f = fopen(argv[2], "wb");
    if (f == nullptr)
        return 1;
    size_t n = fwrite(text.data(), 1, text.size(), f);
    return (fclose(f) != 0 || n != text.size()) ? 1 : 0;
}
