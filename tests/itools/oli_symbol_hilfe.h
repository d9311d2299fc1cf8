/* oli_symbol_hilfe.h -- picking single records out of a graphic record text,
** for the tests of the drawing symbols. */
#ifndef OLI_SYMBOL_HILFE_H
#define OLI_SYMBOL_HILFE_H

#include <string>
#include <vector>

#include "tst_oli_grafik_fixture.h"

/* The lines of the records with the given code (" 10 ...", " 1  ...", " 30"). */
inline std::vector<std::string> OliRecords(const std::string &text, int code)
{
    std::vector<std::string> r;
    std::string kopf = " " + std::to_string(code);
    for (const std::string &z : TextZeilen(text))
        if (z.compare(0, kopf.size(), kopf) == 0 && (z.size() == kopf.size() || z[kopf.size()] == ' '))
            r.push_back(z);
    return r;
}

/* The quoted texts of the records with the given code. */
inline std::vector<std::string> OliRecordTexte(const std::string &text, int code)
{
    std::vector<std::string> r;
    for (const std::string &z : OliRecords(text, code)) {
        size_t a = z.find('\xAE'), b = z.rfind('\xAF');
        r.push_back(a != std::string::npos && b != std::string::npos && b > a
                        ? z.substr(a + 1, b - a - 1)
                        : std::string("<kein Text>"));
    }
    return r;
}

/* The numbers of one record line, its code left out. */
inline std::vector<double> OliRecordZahlen(const std::string &zeile)
{
    std::vector<double> v = OliZahlen(zeile);
    if (!v.empty())
        v.erase(v.begin());
    return v;
}

#endif
