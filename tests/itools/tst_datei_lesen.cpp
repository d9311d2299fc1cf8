/* tst_datei_lesen.cpp -- whole-file reads within a bound: a larger file is
** refused before it is read, also one that grew after it was opened.
*/
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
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

/* ==================== A file's identity ==================== */

/* A stat of a file with the ctime tCtime and mtime tMtime (ns). */
struct stat statMit(long long nGroesse, long long tMtime, long long tCtime)
{
    struct stat st;
    memset(&st, 0, sizeof st);
    st.st_dev = 8;
    st.st_ino = 4711;
    st.st_size = nGroesse;
    st.st_mtim.tv_sec = tMtime / 1000000000LL;
    st.st_mtim.tv_nsec = tMtime % 1000000000LL;
    st.st_ctim.tv_sec = tCtime / 1000000000LL;
    st.st_ctim.tv_nsec = tCtime % 1000000000LL;
    return st;
}

/* A file looked at twice counts as unchanged only where every mark is as
** before and the first look was trusted: a ctime within the clock's tick of
** the look may be that of a change still to come, in place and of the same
** size, which the marks would not show. */
TEST_F(DateiLesen, IdentityTellsAChangeWithoutReading)
{
    const long long T = 1700000000LL * 1000000000LL;   /* the first look */
    const struct timespec jetzt = {T / 1000000000LL, 0};
    const struct stat alt = statMit(100, T - 10000000000LL, T - 10000000000LL);
    struct Fall {
        const char *name;
        std::function<void(struct stat *)> aendern;   /* the file at the second look */
        bool bUnveraendert;
    };
    const Fall FAELLE[] = {
        {"all marks alike", [](struct stat *) {}, true},
        {"another inode (replaced by rename)", [](struct stat *st) { st->st_ino++; }, false},
        {"another device", [](struct stat *st) { st->st_dev++; }, false},
        {"another size", [](struct stat *st) { st->st_size++; }, false},
        {"mtime one ns later", [](struct stat *st) { st->st_mtim.tv_nsec++; }, false},
        {"ctime one ns later, mtime set back", [](struct stat *st) { st->st_ctim.tv_nsec++; }, false},
    };
    DATEI_KENNUNG kAlt;
    DateiKennungVon(&alt, &jetzt, &kAlt);
    ASSERT_TRUE(kAlt.bVerlaesslich);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        struct stat neu = alt;
        f.aendern(&neu);
        const struct timespec spaeter = {jetzt.tv_sec + 60, 0};
        DATEI_KENNUNG kNeu;
        DateiKennungVon(&neu, &spaeter, &kNeu);
        EXPECT_EQ(DateiKennungUnveraendert(&kAlt, &kNeu), f.bUnveraendert ? 1 : 0);
    }

    /* trust: a ctime at least a tick before the look, not one within it */
    struct Zeit { const char *name; long long tCtime; bool bVerlaesslich; };
    const Zeit ZEITEN[] = {
        {"changed long before", T - 3600LL * 1000000000LL, true},
        {"one ns more than the tick before", T - DATEI_ZEITKORN_NS - 1, true},
        {"exactly the tick before", T - DATEI_ZEITKORN_NS, false},
        {"changed at the look", T, false},
        {"ctime after the look (another clock)", T + 1000000000LL, false},
    };
    for (const Zeit &z : ZEITEN) {
        SCOPED_TRACE(z.name);
        const struct stat st = statMit(100, z.tCtime, z.tCtime);
        DATEI_KENNUNG k;
        DateiKennungVon(&st, &jetzt, &k);
        EXPECT_EQ(k.bVerlaesslich != 0, z.bVerlaesslich);
        /* an untrusted look never vouches for the next one */
        EXPECT_EQ(DateiKennungUnveraendert(&k, &k), z.bVerlaesslich ? 1 : 0);
    }
    DATEI_KENNUNG leer = {};
    EXPECT_EQ(DateiKennungUnveraendert(&leer, &kAlt), 0);
    EXPECT_EQ(DateiKennungUnveraendert(&kAlt, &leer), 0);
}

/* On a real file: one just written is not trusted, so that a rewrite in
** place of the same size within the same tick is still found (by reading);
** a rewrite through a new file shows by its inode. */
TEST_F(DateiLesen, AFileJustWrittenIsNotVouchedFor)
{
    const std::string p = tmp_.datei("eingabe.inp");
    ASSERT_TRUE(DateiSchreiben(p, "abc\n"));
    FILE *f = DateiLesenBegrenzt(p.c_str(), 100, nullptr);
    ASSERT_NE(f, nullptr);
    DATEI_KENNUNG k1, k2;
    ASSERT_EQ(DateiKennungLesen(fileno(f), &k1), 0);
    fclose(f);
    EXPECT_TRUE(k1.bBekannt);
    EXPECT_FALSE(k1.bVerlaesslich);
    EXPECT_EQ(k1.nGroesse, 4);
    ASSERT_TRUE(DateiSchreiben(p, "abd\n"));
    f = DateiLesenBegrenzt(p.c_str(), 100, nullptr);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(DateiKennungLesen(fileno(f), &k2), 0);
    fclose(f);
    EXPECT_EQ(DateiKennungUnveraendert(&k1, &k2), 0);
    EXPECT_EQ(DateiKennungLesen(-1, &k2), 1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_FALSE(k2.bBekannt);
}

}  // namespace
