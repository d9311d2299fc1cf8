/* tst_datei_lesen.cpp -- whole-file reads within a bound: a larger file is
** refused before it is read, also one that grew after it was opened.
*/
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "basis_test.h"
#include "datei_lesen.h"
#include "temp_ordner.h"

namespace {

class DateiLesen : public BasisTest {
protected:
    /* A sparse file of n bytes (no disk spent), or one holding bytes. */
    std::string datei(const std::string &name, off_t n)
    {
        const std::string p = tmp_.datei(name);
        const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(ftruncate(fd, n), 0);
        close(fd);
        return p;
    }
    TempOrdner tmp_;
};

/* Files of the bound's size and one byte beyond, and a sparse giant: the
** size alone decides, at opening. */
TEST_F(DateiLesen, LargerThanTheBoundIsRefusedWhenOpened)
{
    struct Fall { const char *name; off_t nGroesse; long long nGrenze; bool bOffen; };
    const Fall FAELLE[] = {
        {"empty", 0, 0, true},
        {"exactly the bound", 4096, 4096, true},
        {"one byte beyond", 4097, 4096, false},
        {"3 GiB sparse against the input's bound", 3LL << 30, DATEI_GRENZE_EINGABE, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const std::string p = datei(f.name, f.nGroesse);
        DATEI_UMFANG u = {-1, -1, -1};
        errno = 0;
        FILE *fp = DateiLesenBegrenzt(p.c_str(), f.nGrenze, &u);
        EXPECT_EQ(fp != nullptr, f.bOffen);
        EXPECT_EQ(u.nGroesse, (long long)f.nGroesse);
        EXPECT_EQ(u.nGrenze, f.nGrenze);
        if (fp) {
            char *z = nullptr;
            size_t n = 1;
            EXPECT_EQ(DateiGanzLesen(fp, f.nGrenze, &z, &n, nullptr), 0);
            EXPECT_EQ(n, (size_t)f.nGroesse);
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z[n], '\0');
            free(z);
            fclose(fp);
        } else {
            EXPECT_EQ(errno, EFBIG);
        }
    }
    char zText[96];
    const DATEI_UMFANG u = {3LL << 30, DATEI_GRENZE_EINGABE, 0};
    EXPECT_STREQ(DateiZuGrossText(&u, zText, sizeof zText),
                 "zu gro\xE1 (3221225472 Bytes, h\x94" "chstens 67108864)");
}

/* A file that grows after the check is caught by the read, which never
** holds more than one byte beyond the bound. */
TEST_F(DateiLesen, FileThatGrewAfterOpeningIsRefusedByTheRead)
{
    const std::string p = datei("waechst", 100);
    FILE *fp = DateiLesenBegrenzt(p.c_str(), 1000, nullptr);
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(truncate(p.c_str(), 5000), 0);
    char *z = reinterpret_cast<char *>(1);
    size_t n = 7;
    DATEI_UMFANG u = {0, 0, 0};
    EXPECT_EQ(DateiGanzLesen(fp, 1000, &z, &n, &u), 1);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(z, nullptr);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(u.nGroesse, 1001);
    EXPECT_EQ(u.nGrenze, 1000);
    fclose(fp);
}

/* The reason names the size where the opened file told it, and only "more
** than the bound" where the file grew while it was read: the read stops one
** byte beyond the bound and never learns how much the file holds. */
TEST_F(DateiLesen, TooLargeTextNamesOnlyWhatIsKnownOfTheSize)
{
    struct Fall {
        const char *name;
        off_t nAnfang;     /* bytes when opened */
        off_t nDanach;     /* bytes after the open's check, before the read */
        const char *text;
    };
    const Fall FAELLE[] = {
        {"1001 bytes when opened", 1001, 1001, "zu gro\xE1 (1001 Bytes, h\x94" "chstens 1000)"},
        {"grew to 5003 bytes while read", 100, 5003, "zu gro\xE1 (mehr als 1000 Bytes, h\x94" "chstens 1000)"},
        {"grew to 1001 bytes while read", 100, 1001, "zu gro\xE1 (mehr als 1000 Bytes, h\x94" "chstens 1000)"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const std::string p = datei(f.name, f.nAnfang);
        DATEI_UMFANG u{};
        FILE *fp = DateiLesenBegrenzt(p.c_str(), 1000, &u);
        if (fp != nullptr) {
            ASSERT_EQ(truncate(p.c_str(), f.nDanach), 0);
            char *z = nullptr;
            size_t n = 0;
            EXPECT_EQ(DateiGanzLesen(fp, 1000, &z, &n, &u), 1);
            EXPECT_EQ(errno, EFBIG);
            fclose(fp);
        } else {
            EXPECT_EQ(errno, EFBIG);
        }
        char zText[96];
        EXPECT_STREQ(DateiZuGrossText(&u, zText, sizeof zText), f.text);
    }
}

}  // namespace
