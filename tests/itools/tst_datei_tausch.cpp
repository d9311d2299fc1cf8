/* tst_datei_tausch.cpp -- a colleague who swaps his folder for a link to a
** folder of the runner's between the check of a name and any later step
** reaches nothing of the runner's: every step acts on the folder checked.
**
** The swap is made through the file functions' test seam at the step it is
** meant for, so that each case is one deterministic run, not a race. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "basis_test.h"
#include "datei_ersetzen.h"
#include "temp_ordner.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t KOLLEGE = 4242;   /* another user, no name needed */

/* The swap the seam makes: the colleague's folder zOrdner goes aside and a
** link of his to the runner's folder takes its name; once per case. */
struct Tausch {
    std::string ordner;   /* his folder */
    std::string beiseite; /* where it goes */
    std::string ziel;     /* the runner's folder the link points to */
    int nSchritt = 0;     /* the step at which to swap; 0 never */
    bool bGetauscht = false;
};
Tausch *g_pTausch = nullptr;

void tauschen(int nSchritt)
{
    Tausch *t = g_pTausch;
    if (t == nullptr || t->bGetauscht || nSchritt != t->nSchritt)
        return;
    t->bGetauscht = true;
    ASSERT_EQ(renameat(AT_FDCWD, t->ordner.c_str(), AT_FDCWD, t->beiseite.c_str()), 0) << std::strerror(errno);
    ASSERT_EQ(symlink(t->ziel.c_str(), t->ordner.c_str()), 0);
    ASSERT_EQ(lchown(t->ordner.c_str(), KOLLEGE, KOLLEGE), 0);
}

/* Identity of a file: its bytes, owner and permissions. */
struct Datei {
    std::string inhalt;
    uid_t uid;
    mode_t modus;
    bool operator==(const Datei &d) const { return inhalt == d.inhalt && uid == d.uid && modus == d.modus; }
};

void PrintTo(const Datei &d, std::ostream *os)
{
    *os << "\"" << d.inhalt << "\" uid " << d.uid << " mode " << std::oct << d.modus << std::dec;
}

Datei datei(const std::string &pfad)
{
    struct stat st = {};
    if (lstat(pfad.c_str(), &st) != 0)
        return {"(fehlt)", 0, 0};
    return {DateiLesen(pfad), st.st_uid, st.st_mode & 07777};
}

std::vector<std::string> namen(const std::string &ordner)
{
    std::vector<std::string> v;
    for (const auto &e : fs::directory_iterator(ordner))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

class DateiTausch : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        DATEI_SCHRITT_FKT = tauschen;
    }
    void TearDown() override
    {
        DATEI_SCHRITT_FKT = nullptr;
        g_pTausch = nullptr;
        BasisTest::TearDown();
    }
    TempOrdner tmp;
};

/* The colleague's folder "heim/D" holds his file "ziel" (0644) and is
** reached through his link "pos/wand.oli" in a shared sticky position
** folder, or through the runner's own link "pos/neu.oli" to a file not yet
** there. The runner's folder "geheim" (0700) holds the runner's 0600 file
** "ziel". At each step after the check the colleague swaps D for a link
** to "geheim". Whatever the result, the runner's file keeps its bytes,
** owner and mode, and nothing appears beside it; what was written,
** created or removed is the colleague's, in the folder checked. */
TEST_F(DateiTausch, AFolderSwappedAfterTheCheckReachesNothingOfTheRunners)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give folders and links to another user";
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    const std::string heim = tmp.datei("heim"), pos = tmp.datei("pos"), geheim = tmp.datei("geheim");
    const std::string ordner = heim + "/D", beiseite = heim + "/D.alt";
    for (const std::string &o : {heim, pos, geheim})
        fs::create_directory(o);
    ASSERT_EQ(chown(heim.c_str(), KOLLEGE, KOLLEGE), 0);
    ASSERT_EQ(chmod(pos.c_str(), 01777), 0);
    ASSERT_EQ(chmod(geheim.c_str(), 0700), 0);
    const std::string wand = pos + "/wand.oli", neu = pos + "/neu.oli";
    ASSERT_EQ(symlink((ordner + "/ziel").c_str(), wand.c_str()), 0);
    ASSERT_EQ(lchown(wand.c_str(), KOLLEGE, KOLLEGE), 0);
    ASSERT_EQ(symlink((ordner + "/neu").c_str(), neu.c_str()), 0);
    const std::string seins = ordner + "/ziel", meins = geheim + "/ziel";

    enum Art { ERSETZEN, ANLEGEN, LESEN, ENTFERNEN };
    /* Runs the operation; true when it reports success. */
    auto ausfuehren = [&](Art art, std::string *pGelesen) -> bool {
        if (art == LESEN) {
            FILE *f = DateiLesenOeffnen(wand.c_str());
            if (f == nullptr)
                return false;
            char z[64] = "";
            const size_t n = fread(z, 1, sizeof z, f);
            fclose(f);
            *pGelesen = std::string(z, n);
            return true;
        }
        if (art == ENTFERNEN)
            return DateiEntfernen(wand.c_str()) == 0;
        NEUE_DATEI d;
        FILE *f = NeueDateiOeffnen(&d, art == ERSETZEN ? wand.c_str() : neu.c_str());
        if (f == nullptr)
            return false;
        fputs("von root\n", f);
        return NeueDateiBeenden(&d, 1, nullptr) != 0;
    };
    struct Fall {
        const char *name;
        Art art;
        int nSchritt;
    };
    const Fall FAELLE[] = {
        {"replacing, swapped after the walk", ERSETZEN, DATEI_SCHRITT_GEPRUEFT},
        {"replacing, before the temporary file", ERSETZEN, DATEI_SCHRITT_TEMP},
        {"replacing, before owner and mode", ERSETZEN, DATEI_SCHRITT_RECHTE},
        {"replacing, before the rename", ERSETZEN, DATEI_SCHRITT_UMBENENNEN},
        {"replacing, before the folder's sync", ERSETZEN, DATEI_SCHRITT_SYNC},
        {"creating, swapped after the walk", ANLEGEN, DATEI_SCHRITT_GEPRUEFT},
        {"creating, before the temporary file", ANLEGEN, DATEI_SCHRITT_TEMP},
        {"creating, before owner and mode", ANLEGEN, DATEI_SCHRITT_RECHTE},
        {"creating, before the rename", ANLEGEN, DATEI_SCHRITT_UMBENENNEN},
        {"reading, before the open", LESEN, DATEI_SCHRITT_LESEN},
        {"removing, swapped after the walk", ENTFERNEN, DATEI_SCHRITT_GEPRUEFT},
        {"removing, before the check's temporary file", ENTFERNEN, DATEI_SCHRITT_TEMP},
        {"removing, before the removal", ENTFERNEN, DATEI_SCHRITT_ENTFERNEN},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fs::create_directory(ordner);
        ASSERT_EQ(chown(ordner.c_str(), KOLLEGE, KOLLEGE), 0);
        ASSERT_TRUE(DateiSchreiben(seins, "seins\n"));
        ASSERT_EQ(chown(seins.c_str(), KOLLEGE, KOLLEGE), 0);
        ASSERT_EQ(chmod(seins.c_str(), 0644), 0);
        for (const std::string &n : namen(geheim))
            fs::remove_all(geheim + "/" + n);
        ASSERT_TRUE(DateiSchreiben(meins, "root\n"));
        ASSERT_EQ(chmod(meins.c_str(), 0600), 0);
        const Datei vorher = datei(meins);

        Tausch t{ordner, beiseite, geheim, f.nSchritt};
        g_pTausch = &t;
        std::string gelesen;
        const bool bOk = ausfuehren(f.art, &gelesen);
        g_pTausch = nullptr;
        EXPECT_TRUE(t.bGetauscht) << "the seam was not reached at its step";

        EXPECT_EQ(datei(meins), vorher);
        EXPECT_EQ(namen(geheim), std::vector<std::string>{"ziel"});
        EXPECT_NE(gelesen, "root\n");
        /* What was done, was done in the folder checked: the colleague's. */
        if (bOk && t.bGetauscht) {
            if (f.art == ERSETZEN) {
                EXPECT_EQ(DateiLesen(beiseite + "/ziel"), "von root\n");
            } else if (f.art == ANLEGEN) {
                EXPECT_EQ(DateiLesen(beiseite + "/neu"), "von root\n");
            } else if (f.art == LESEN) {
                EXPECT_EQ(gelesen, "seins\n");
            } else {
                EXPECT_FALSE(DateiExistiert(beiseite + "/ziel"));
            }
        }
        std::error_code ec;
        fs::remove(ordner, ec);
        fs::remove_all(beiseite, ec);
        fs::remove_all(ordner, ec);
    }
}

/* A link of another user on the way to the last folder is followed only
** into a folder of his own: his link "D" to the runner's folder gives him
** no reach there, whether it is met in the name itself or in the text of
** his link to a file. The runner's own and root's folder links are
** followed. */
TEST_F(DateiTausch, AColleaguesFolderLinkLeadsOnlyIntoHisOwnFolders)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give folders and links to another user";
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    const std::string heim = tmp.datei("heim"), geheim = tmp.datei("geheim"), seinOrdner = tmp.datei("sein");
    for (const std::string &o : {heim, geheim, seinOrdner})
        fs::create_directory(o);
    ASSERT_EQ(chown(heim.c_str(), KOLLEGE, KOLLEGE), 0);
    ASSERT_EQ(chown(seinOrdner.c_str(), KOLLEGE, KOLLEGE), 0);
    ASSERT_EQ(chmod(geheim.c_str(), 0700), 0);
    const std::string meins = geheim + "/ziel";
    auto link = [](const std::string &ziel, const std::string &name, uid_t uid) {
        ASSERT_EQ(symlink(ziel.c_str(), name.c_str()), 0);
        ASSERT_EQ(lchown(name.c_str(), uid, uid), 0);
    };
    struct Fall {
        const char *name;
        std::function<void()> anlegen;
        const char *zName;   /* below tmp */
        bool bGefolgt;
    };
    const Fall FAELLE[] = {
        {"his folder link to the runner's folder", [&] { link(geheim, heim + "/D", KOLLEGE); }, "heim/D/ziel",
         false},
        {"his file link through his folder link", [&] {
             link(geheim, heim + "/D", KOLLEGE);
             link("D/ziel", heim + "/wand.oli", KOLLEGE);
         },
         "heim/wand.oli", false},
        {"his folder link to his own folder", [&] { link(seinOrdner, heim + "/D", KOLLEGE); }, "heim/D/ziel", true},
        {"the runner's own folder link", [&] { link(geheim, heim + "/D", 0); }, "heim/D/ziel", true},
        {"his link to a relative path through the runner's folder",
         [&] { link("../geheim/../sein", heim + "/D", KOLLEGE); }, "heim/D/ziel", true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(meins, "root\n"));
        ASSERT_EQ(chmod(meins.c_str(), 0600), 0);
        ASSERT_TRUE(DateiSchreiben(seinOrdner + "/ziel", "root\n"));
        ASSERT_EQ(chown((seinOrdner + "/ziel").c_str(), KOLLEGE, KOLLEGE), 0);
        f.anlegen();
        const std::string name = tmp.datei(f.zName);

        errno = 0;
        FILE *g = DateiLesenOeffnen(name.c_str());
        EXPECT_EQ(g != nullptr, f.bGefolgt);
        if (g != nullptr)
            fclose(g);
        else
            EXPECT_EQ(errno, DATEI_FREMDER_LINK);
        NEUE_DATEI d;
        errno = 0;
        FILE *w = NeueDateiOeffnen(&d, name.c_str());
        EXPECT_EQ(w != nullptr, f.bGefolgt);
        if (w != nullptr) {
            fputs("neu\n", w);
            EXPECT_EQ(NeueDateiAbschliessen(&d, 1), 0);
        } else {
            EXPECT_EQ(errno, DATEI_FREMDER_LINK);
        }
        errno = 0;
        EXPECT_EQ(DateiEntfernen(name.c_str()) == 0, f.bGefolgt);
        const bool bRootsFolgt = std::string(f.name) == "the runner's own folder link";
        if (!bRootsFolgt) {
            EXPECT_EQ(DateiLesen(meins), "root\n");
            EXPECT_EQ(namen(geheim), std::vector<std::string>{"ziel"});
        }
        std::error_code ec;
        for (const char *n : {"D", "wand.oli"})
            fs::remove(heim + "/" + n, ec);
    }
}

}  // namespace
