/* tst_nad_filter.cpp -- the display filter table: the programs' filter
** files, the selection of the current program and the row decisions. */
#include <stdlib.h>
#include <string.h>

#include <string>

#include "nad_baum.h"
#include "nad_baum_datei.h"
#include "nad_filter.h"
#include "rivivizave.h"

namespace {

// Filter files are written under EXEC as <ordner>/<name>. Prepare_Filter scans them into FILT and
// N_FILTER and sets the selection globals.
class FilterTest : public NadBaumTest {
protected:
    /* A filter file EXEC/<ordner>/<name>. */
    bool filter(const std::string &ordner, const std::string &name, const std::string &text)
    {
        return BaumSchreiben(exec_ + "/" + ordner + "/" + name, text);
    }

    /* Index of the first entry of appnum, -1 when none. */
    static int eintrag(int appnum)
    {
        // Linear scan, so with duplicate numbers the earlier table entry is found.
        for (int i = 0; i < N_FILTER; i++)
            if (FILT[i].appnum == appnum)
                return i;
        return -1;
    }
};

TEST_F(FilterTest, MaskFileSelectsTheCurrentProgram)
{
    ASSERT_TRUE(filter("Statik", "APP0032.DEF", "# Filter\n#NADS 5\n"));
    Set_CurOb_Application_Number(32);
    Prepare_Filter();
    ASSERT_EQ(N_FILTER, 1);
    const PROG_FILTER &e = FILT[0];
    EXPECT_EQ(e.appnum, 32);
    EXPECT_EQ(e.mask, 5);
    EXPECT_EQ(e.method, 0);
    // With no #NAME the name comes from the folder, and with no #SERVICE the service is "Bauteil".
    EXPECT_STREQ(e.name, "STATIK") << "the folder's name in capitals";
    EXPECT_STREQ(e.service, "Bauteil");
    for (int i = 0; i < NAD_FILTER_TEILE; i++)
        EXPECT_EQ(e.parts[i], nullptr);

    // For a known program: BASE 1, APP the table index 0, and SELECTIONCODE the entry's mask.
    EXPECT_EQ(BASE, 1);
    EXPECT_EQ(APP, 0);
    EXPECT_EQ(ALL_PROGS, 0);
    EXPECT_EQ(SELECTIONCODE, 5);
    EXPECT_EQ(ACTIV_APPNUM, 32);
    EXPECT_EQ(ShowPartMethod(), 0);
    EXPECT_EQ(Wer_soll_ich_sein(), 32);
    EXPECT_EQ(ShowPart(0, 5), 1) << "no row strings: every row";
}

TEST_F(FilterTest, RowStrings)
{
    // In both files here the mask has one bit per word that is not "0". "1101 0 1" sets bits 0 and
    // 2, which gives 5, and that "0" word leaves parts[1] null.
    ASSERT_TRUE(filter("Bemessung", "APP0007.DEF",
                       "#NAME\n\xAEStahlbeton\xAF\n#NADS -1\n1101 0 1\n0 0 0 0 0 0 0\n#SERVICE\n\xAE" "Bemessung\xAF\n"));
    Set_CurOb_Application_Number(7);
    Prepare_Filter();
    ASSERT_EQ(N_FILTER, 1);
    const PROG_FILTER &e = FILT[0];
    EXPECT_EQ(e.method, 1);
    EXPECT_EQ(e.mask, 5);
    EXPECT_STREQ(e.parts[0], "1101");
    EXPECT_STREQ(e.parts[2], "1");
    EXPECT_EQ(e.parts[1], nullptr);
    EXPECT_STREQ(e.name, "STAHLBETON");
    EXPECT_STREQ(e.service, "Bemessung");
    EXPECT_EQ(ShowPartMethod(), 1);

    struct Fall {
        int part, pos, soll;
        const char *warum;
    };
    // ShowPart reads the character at pos in that part's string. '0' or a position past the end
    // hides the row; a null string or a part outside the table shows it.
    const Fall faelle[] = {
        {0, 0, 1, "'1'"},
        {0, 2, 0, "'0' hides the row"},
        {0, 3, 1, "'1'"},
        {0, 4, 0, "beyond the string"},
        {2, 0, 1, "'1'"},
        {2, 1, 0, "beyond the string"},
        {1, 0, 1, "no string for part 1"},
        {10, 0, 1, "no such part"},
        {-1, 0, 1, "no such part"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.part) + "/" + std::to_string(f.pos) + " " + f.warum);
        EXPECT_EQ(ShowPart(f.part, f.pos), f.soll);
    }

    /* All rules: every row of every part. */
    BASE = 0;
    for (const Fall &f : faelle)
        EXPECT_EQ(ShowPart(f.part, f.pos), 1);
    EXPECT_EQ(ShowPartMethod(), 1);
}

TEST_F(FilterTest, FewWordsStopAtTheNextKeyword)
{
    /* Three words, then a keyword line: the missing words count "0". A '#'
    ** inside a line is a word; words and texts are cut. */
    const std::string lang(150, '1');
    const std::string name(70, 'x');
    ASSERT_TRUE(filter("P", "APP0011.DEF",
                       "#NADS -3\n11 " + lang + " a#\n#NAME\n\xAE" + name + "\xAF\n#GROUP\nzeile\n\xAEGruppe\xAF\n"
                       "#SERVICE\n\xAEService\xAF\n"));
    Prepare_Filter();
    ASSERT_EQ(N_FILTER, 1);
    const PROG_FILTER &e = FILT[0];
    EXPECT_EQ(e.mask, 7);
    EXPECT_STREQ(e.parts[0], "11");
    // Words are cut to NAD_FILTER_WORT characters and the name to NAD_FILTER_TEXT, then put in
    // capitals.
    EXPECT_EQ(strlen(e.parts[1]), (size_t)NAD_FILTER_WORT);
    EXPECT_STREQ(e.parts[2], "a#");
    for (int i = 3; i < NAD_FILTER_TEILE; i++)
        EXPECT_EQ(e.parts[i], nullptr) << i;
    EXPECT_EQ(std::string(e.name), std::string(NAD_FILTER_TEXT, 'X'));
    EXPECT_STREQ(e.service, "Gruppe") << "the group replaces the service";
}

TEST_F(FilterTest, FilesThatAreIgnored)
{
    // A file counts only if it lies in a folder under EXEC, matches APPnnnn.DEF in any case with a
    // nonzero number, and has a nonzero #NADS value.
    ASSERT_TRUE(filter("A", "APP0001.DEF", "#NAME\n\xAE" "A\xAF\n"));    /* no "#NADS" */
    ASSERT_TRUE(filter("A", "APP0002.DEF", "#NADS 0\n"));                 /* 0 */
    ASSERT_TRUE(filter("A", "APP0000.DEF", "#NADS 5\n"));                 /* number 0 */
    ASSERT_TRUE(filter("A", "APPX.DEF", "#NADS 5\n"));                    /* no number */
    ASSERT_TRUE(filter("A", "XAPP0003.DEF", "#NADS 5\n"));                /* not the pattern */
    ASSERT_TRUE(filter("A", "APP0004.TXT", "#NADS 5\n"));
    ASSERT_TRUE(BaumSchreiben(exec_ + "/APP0005.DEF", "#NADS 5\n"));      /* not in a folder */
    ASSERT_TRUE(filter("A/APP0006.DEF", "x", ""));                         /* a folder */
    ASSERT_TRUE(filter("B", "app0009.def", "#NADS 2\n"));                 /* any case */
    Prepare_Filter();
    ASSERT_EQ(N_FILTER, 1);
    EXPECT_EQ(FILT[0].appnum, 9);
    EXPECT_EQ(FILT[0].mask, 2);
}

TEST_F(FilterTest, FirstEntryOfADuplicateNumberWins)
{
    ASSERT_TRUE(filter("Eins", "APP0032.DEF", "#NADS 1\n"));
    // "032" also parses as 32. Both entries stay in order, and the program takes the first.
    ASSERT_TRUE(filter("Zwei", "APP032.DEF", "#NADS 2\n"));
    Set_CurOb_Application_Number(32);
    Prepare_Filter();
    ASSERT_EQ(N_FILTER, 2);
    EXPECT_EQ(FILT[0].appnum, 32);
    EXPECT_EQ(FILT[1].appnum, 32);
    EXPECT_EQ(APP, 0);
    EXPECT_EQ(SELECTIONCODE, FILT[0].mask);
}

TEST_F(FilterTest, UnknownProgramShowsAllRules)
{
    ASSERT_TRUE(filter("A", "APP0032.DEF", "#NADS 5\n"));
    // Number 0 and a number not in the table both switch to showing all rules.
    for (int nummer : {0, 33}) {
        SCOPED_TRACE(nummer);
        // The table is built only once, so each case needs a reset before it is built again.
        NAD_Filter_Reset_State();
        Set_CurOb_Application_Number(nummer);
        Prepare_Filter();
        EXPECT_EQ(N_FILTER, 1);
        EXPECT_EQ(BASE, 0);
        EXPECT_EQ(ALL_PROGS, 1);
        EXPECT_EQ(SELECTIONCODE, NAD_FILTER_ALLE);
        EXPECT_EQ(ACTIV_APPNUM, 0);
        EXPECT_EQ(ShowPart(0, 0), 1);
    }
}

TEST_F(FilterTest, WithoutProgramFolderNothingIsBuiltAndTheNextCallTries)
{
    ASSERT_TRUE(filter("A", "APP0032.DEF", "#NADS 5\n"));
    Set_CurOb_Application_Number(32);
    unsetenv("EXEC");
    // Without EXEC nothing is built: ACTIV_APPNUM stays -1 and every row shows.
    Prepare_Filter();
    EXPECT_EQ(N_FILTER, 0);
    EXPECT_EQ(ACTIV_APPNUM, -1);
    EXPECT_EQ(Wer_soll_ich_sein(), 0);
    EXPECT_EQ(ALL_PROGS, 1);
    EXPECT_EQ(SELECTIONCODE, NAD_FILTER_ALLE);

    /* A program folder without folders: still nothing, tried again. */
    const std::string leer = baum_.datei("LEER");
    std::filesystem::create_directories(leer);
    setenv("EXEC", leer.c_str(), 1);
    // An empty table leaves the build to be tried again on the next call.
    Prepare_Filter();
    EXPECT_EQ(N_FILTER, 0);

    setenv("EXEC", exec_.c_str(), 1);
    Prepare_Filter();
    EXPECT_EQ(N_FILTER, 1);
    EXPECT_EQ(ACTIV_APPNUM, 32);

    /* Built once: later files are not seen. */
    ASSERT_TRUE(filter("B", "APP0040.DEF", "#NADS 5\n"));
    // Once a table exists, later calls do not rescan the folders.
    Prepare_Filter();
    EXPECT_EQ(N_FILTER, 1);
}

TEST_F(FilterTest, TableStopsAtItsSize)
{
    // Five more files than the table holds: the extra ones are dropped and the count stops at
    // NAD_MAX_FILTER.
    for (int i = 1; i <= NAD_MAX_FILTER + 5; i++) {
        char name[32];
        snprintf(name, sizeof name, "APP%04d.DEF", i);
        ASSERT_TRUE(filter(i % 2 ? "A" : "B", name, "#NADS 1\n"));
    }
    Prepare_Filter();
    EXPECT_EQ(N_FILTER, NAD_MAX_FILTER);
}

} // namespace
