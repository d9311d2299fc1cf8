/* sicherheit_oli_hilfe.h -- building blocks of the expected rows of the safety-factor
** tables, written from the table writer's cell layout: a text cell is two
** blanks and the text filled with blanks to w - 1 printed characters, a
** factor cell a blank and the number right-aligned in 5, a bold one between
** the bold and reset markup.
*/
#ifndef SICHERHEIT_OLI_HILFE_H
#define SICHERHEIT_OLI_HILFE_H

#include <string>

#include "oli_boden_fixture.h"

/* Printed characters of a text: markup pairs (0xCE and its letter) take none. */
inline int SiSichtbar(const std::string &s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i++) {
        if ((unsigned char)s[i] == 0xCE) {
            i++;
            continue;
        }
        n++;
    }
    return n;
}

/* A text cell of n printed characters holding a text that fits. */
inline std::string SiTxt(const std::string &s, int n) {
    return "  " + s + std::string((size_t)(n - SiSichtbar(s)), ' ');
}

/* Factor cells: plain, bold, "---" and blank. */
inline std::string SiZ(const char *z) { return std::string("  ") + z; }
inline std::string SiF(const char *z) { return std::string(" \xCE" "b ") + z + "\xCE" "r"; }
const std::string SI_STRICHE = "   ---";
const std::string SI_LEER = "      ";

/* The table block from "#SHOWTABLE" to "#END_OF_TEXT" of a text, "" if none. */
inline std::string SiBlock(const std::string &t) {
    size_t a = t.find("#SHOWTABLE\n"), e = t.find("#END_OF_TEXT\n", a);
    if (a == std::string::npos || e == std::string::npos) return "";
    return t.substr(a, e + 13 - a);
}

/* Number of row lines of a table block (after the head, tab and heading
** lines). */
inline int SiZeilen(const std::string &block) {
    return (int)TextZeilen(block).size() - 6;
}

#endif
