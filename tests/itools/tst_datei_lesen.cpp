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
        DATEI_UMFANG u = {-1, -1};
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
    const DATEI_UMFANG u = {3LL << 30, DATEI_GRENZE_EINGABE};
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
    DATEI_UMFANG u = {0, 0};
    EXPECT_EQ(DateiGanzLesen(fp, 1000, &z, &n, &u), 1);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(z, nullptr);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(u.nGroesse, 1001);
    EXPECT_EQ(u.nGrenze, 1000);
    fclose(fp);
}

}  // namespace
