/* tst_datei_entfernen.cpp -- a file is removed only where a new version of
** it could replace it: the same link rule and the same refusals. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "basis_test.h"
#include "datei_ersetzen.h"
#include "temp_ordner.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;
constexpr uid_t KOLLEGE = 4242;   /* another user, no name needed */

/* DateiEntfernen's result as one number: 0 removed, else its errno (255
** for a refusal without one). */
int entfernen(const std::string &pfad)
{
    errno = 0;
    if (DateiEntfernen(pfad.c_str()) == 0)
        return 0;
    return errno != 0 ? errno : 255;
}

/* Runs fn in a child process as the user nobody (root only) and returns
** its result, or -1. */
int alsNobody(const std::function<int()> &fn)
{
    const pid_t kind = fork();
    if (kind == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(NOGROUP) != 0 || setuid(NOBODY) != 0)
            _exit(250);
        _exit(fn() & 0xFF);
    }
    int st = 0;
    waitpid(kind, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

/* Identity and content of a name, the name itself not followed. */
struct Stand {
    bool bDa;
    ino_t ino;
    uid_t uid;
    mode_t modus;
    std::string inhalt;   /* a link: where it points */
    bool operator==(const Stand &s) const
    {
        return bDa == s.bDa && ino == s.ino && uid == s.uid && modus == s.modus && inhalt == s.inhalt;
    }
};

Stand stand(const std::string &pfad)
{
    struct stat st;
    if (lstat(pfad.c_str(), &st) != 0)
        return {false, 0, 0, 0, ""};
    std::string inhalt;
    if (S_ISLNK(st.st_mode))
        inhalt = fs::read_symlink(pfad).string();
    else if (S_ISREG(st.st_mode))
        inhalt = DateiLesen(pfad);
    return {true, st.st_ino, st.st_uid, st.st_mode, inhalt};
}

void PrintTo(const Stand &s, std::ostream *os)
{
    if (!s.bDa) {
        *os << "missing";
        return;
    }
    *os << "ino " << s.ino << " uid " << s.uid << " mode 0" << std::oct << s.modus << std::dec << " \""
        << s.inhalt << '"';
}

class DateiEntfernenTest : public BasisTest {
protected:
    TempOrdner tmp;
};

/* Each case builds a folder of its own; the name given is removed by the
** runner of the case, and exactly the files named as removed are gone:
** every other name in the folders keeps its inode, owner, mode and bytes
** (a link where it points), and no temporary file is left. */
TEST_F(DateiEntfernenTest, RemovesOnlyWhatANewVersionCouldReplace)
{
    const bool bRoot = geteuid() == 0;
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    struct Fall {
        const char *name;
        bool bNobody;                          /* runner nobody, else the test's user */
        bool bRootNoetig;                      /* gives files to other users */
        std::function<void(const std::string &ordner)> anlegen;
        const char *ziel;                      /* the name removed, in the folder */
        int nErgebnis;                         /* 0 removed, else errno */
        std::vector<std::string> weg;          /* names gone afterwards */
    };
    auto datei = [](const std::string &pfad, mode_t modus, uid_t uid) {
        ASSERT_TRUE(DateiSchreiben(pfad, "Liste von " + std::to_string(uid) + "\n"));
        ASSERT_EQ(chmod(pfad.c_str(), modus), 0);
        if (uid != geteuid()) {
            ASSERT_EQ(lchown(pfad.c_str(), uid, uid), 0);
        }
    };
    auto link = [](const std::string &ziel, const std::string &name, uid_t uid) {
        ASSERT_EQ(symlink(ziel.c_str(), name.c_str()), 0);
        if (uid != geteuid()) {
            ASSERT_EQ(lchown(name.c_str(), uid, uid), 0);
        }
    };
    auto ordnerVon = [](const std::string &o, uid_t uid, mode_t modus) {
        ASSERT_EQ(chown(o.c_str(), uid, uid), 0);
        ASSERT_EQ(chmod(o.c_str(), modus), 0);
    };
    const uid_t ich = geteuid();
    const Fall FAELLE[] = {
        {"his own file", false, false, [&](const std::string &o) { datei(o + "/wand.oli", 0644, ich); },
         "wand.oli", 0, {"wand.oli"}},
        {"nothing there", false, false, [](const std::string &) {}, "wand.oli", ENOENT, {}},
        {"his own dangling link", false, false, [&](const std::string &o) { link("fehlt.oli", o + "/wand.oli", ich); },
         "wand.oli", ENOENT, {}},
        {"his own link: the file goes, the link stays", false, false,
         [&](const std::string &o) {
             datei(o + "/ziel.oli", 0644, ich);
             link("ziel.oli", o + "/wand.oli", ich);
         },
         "wand.oli", 0, {"ziel.oli"}},
        {"a folder", false, false, [](const std::string &o) { fs::create_directory(o + "/wand.oli"); }, "wand.oli",
         EISDIR, {}},
        {"a pipe", false, false, [](const std::string &o) { ASSERT_EQ(mkfifo((o + "/wand.oli").c_str(), 0666), 0); },
         "wand.oli", EINVAL, {}},
        {"his own write-protected file", true, true,
         [&](const std::string &o) {
             ordnerVon(o, NOBODY, 0755);
             datei(o + "/wand.oli", 0444, NOBODY);
         },
         "wand.oli", EACCES, {}},
        {"a colleague's file in a sticky folder", true, true,
         [&](const std::string &o) {
             ordnerVon(o, 0, 01777);
             datei(o + "/wand.oli", 0666, KOLLEGE);
         },
         "wand.oli", EPERM, {}},
        {"a folder he may not write", true, true,
         [&](const std::string &o) {
             datei(o + "/wand.oli", 0666, NOBODY);
             ordnerVon(o, 0, 0755);
         },
         "wand.oli", EACCES, {}},
        {"a colleague's link to the runner's file", false, true,
         [&](const std::string &o) {
             datei(o + "/eigen.oli", 0600, ich);
             link("eigen.oli", o + "/wand.oli", KOLLEGE);
         },
         "wand.oli", DATEI_FREMDER_LINK, {}},
        {"a colleague's link to his own file in his folder", false, true,
         [&](const std::string &o) {
             ordnerVon(o, KOLLEGE, 0755);
             datei(o + "/seine.oli", 0644, KOLLEGE);
             link("seine.oli", o + "/wand.oli", KOLLEGE);
         },
         "wand.oli", 0, {"seine.oli"}},
    };
    int i = 0;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bRootNoetig && !bRoot)
            continue;
        const std::string ordner = tmp.datei("fall" + std::to_string(i++));
        fs::create_directory(ordner);
        f.anlegen(ordner);
        if (::testing::Test::HasFatalFailure())
            return;
        std::vector<std::pair<std::string, Stand>> vorher;
        for (const auto &e : fs::directory_iterator(ordner))
            vorher.emplace_back(e.path().filename().string(), stand(e.path().string()));

        const std::string ziel = ordner + "/" + f.ziel;
        const int rc = f.bNobody ? alsNobody([&] { return entfernen(ziel); }) : entfernen(ziel);
        /* errno numbers beyond a byte come back from the child cut */
        EXPECT_EQ(rc, f.bNobody ? f.nErgebnis & 0xFF : f.nErgebnis)
            << (rc == DATEI_FREMDER_LINK ? DateiFehlerText(rc) : std::strerror(rc));

        for (const auto &[name, alt] : vorher) {
            SCOPED_TRACE(name);
            const bool bWeg = std::find(f.weg.begin(), f.weg.end(), name) != f.weg.end();
            if (bWeg) {
                EXPECT_FALSE(stand(ordner + "/" + name).bDa);
            } else {
                EXPECT_EQ(stand(ordner + "/" + name), alt);
            }
        }
        std::vector<std::string> neu;
        for (const auto &e : fs::directory_iterator(ordner)) {
            const std::string name = e.path().filename().string();
            bool bBekannt = false;
            for (const auto &[n, s] : vorher)
                bBekannt |= n == name;
            if (!bBekannt)
                neu.push_back(name);
        }
        EXPECT_EQ(neu, std::vector<std::string>());
        ASSERT_EQ(chmod(ordner.c_str(), 0755), 0);
    }
}

} // namespace
