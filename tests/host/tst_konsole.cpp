/* tst_konsole.cpp -- lines for a person at the console are written in the
** console's character set: a limit notice of a value editor reads as
** umlauts on a UTF-8 or Latin-1 terminal, not as code page 850 bytes.
*/
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "host_global.h"
#include "rivivizave.h"

namespace {

/* What RivKonsoleZeile writes for the text under the given locale. */
std::string zeileUnter(const char *locale, const char *text)
{
    const std::string alt = std::setlocale(LC_CTYPE, nullptr);
    if (!std::setlocale(LC_CTYPE, locale))
        return "(locale missing)";
    FILE *f = std::tmpfile();
    RivKonsoleZeile(f, text);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF)
        s.push_back((char)c);
    std::fclose(f);
    std::setlocale(LC_CTYPE, alt.c_str());
    return s;
}

TEST(Konsole, HostTextInTheConsolesCharacterSet)
{
    /* "darf den Wert 70 nicht \x81berschreiten" as the value editor has it */
    const char *TEXT = "\x81" "berschreiten, Gr\xE1" "\xE1" "e";
    struct Fall { const char *locale; std::string erwartet; };
    const Fall FAELLE[] = {
        {"C.UTF-8", "\xC3\xBC" "berschreiten, Gr\xC3\x9F\xC3\x9F" "e\n"},
        {"de_DE.UTF-8", "\xC3\xBC" "berschreiten, Gr\xC3\x9F\xC3\x9F" "e\n"},
        {"de_DE.ISO-8859-1", "\xFC" "berschreiten, Gr\xDF\xDF" "e\n"},
        /* the plain C locale names no character set: the bytes stay */
        {"C", std::string(TEXT) + "\n"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.locale);
        const std::string s = zeileUnter(f.locale, TEXT);
        if (s == "(locale missing)")
            continue;
        EXPECT_EQ(s, f.erwartet);
    }
    /* plain ASCII passes unchanged, a null text is an empty line */
    EXPECT_EQ(zeileUnter("C", "Wert 5 > 3"), "Wert 5 > 3\n");
    EXPECT_EQ(zeileUnter("C", nullptr), "\n");
}

/* The message window of the stand-in goes to standard error through it. */
TEST(Konsole, MessageWindowLinesAreConverted)
{
    const std::string alt = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    testing::internal::CaptureStderr();
    PrintMessage("K\x94" "rper");
    const std::string s = testing::internal::GetCapturedStderr();
    std::setlocale(LC_CTYPE, alt.c_str());
    EXPECT_EQ(s, "K\xC3\xB6rper\n");
}

} // namespace
