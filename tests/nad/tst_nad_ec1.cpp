/* tst_nad_ec1.cpp -- the EN 1991 load tables: building from the definition
** file, the values entries, writing, the nation flag, compare and copy. */
#include <string.h>

#include <string>

#include "nad_ec1.h"
#include "nad_norm.h"
#include "nad_aktiv.h"
#include "nad_baum.h"
#include "nad_baum_datei.h"
#include "nad_tabellen.h"

namespace {

/* A definition of table k: two title lines, layout numbers, ncol, nrow and
** the short name. */
std::string Tab(int k, int ncol, int nrow, const char *name = "w")
{
    // Tab(3, 4, 2, "sk") gives "#TAB3", the lines "Titel 3 oben" and "Titel 3 unten", the layout
    // lines "10 20 30 40" and "15 27 0 0", then "4 2 sk". ncol and nrow are passed through
    // unchecked, so the broken-definition cases can put 0, 1001 or -4 in the size line.
    return "#TAB" + std::to_string(k) + "\nTitel " + std::to_string(k) + " oben\nTitel " + std::to_string(k) +
           " unten\n10 20 30 40\n15 27 0 0\n" + std::to_string(ncol) + " " + std::to_string(nrow) + " " + name +
           "\n";
}

/* One values entry. */
std::string Eintrag(const char *name, const std::string &rumpf, int nation = 1)
{
    // Eintrag("A", rumpf, 2) gives "#NAD", "A", "2", an empty line and then rumpf as it stands.
    // WriteAppendsOrReplaces expects Write_NAD_EC1_Params to write the same head, and a read takes
    // the block's nation from the third line.
    return std::string("#NAD\n") + name + "\n" + std::to_string(nation) + "\n\n" + rumpf;
}

// Fixture over the temporary tree of NadBaumTest: each test writes a definition file, builds a_
// and b_ from it, and then reads, writes, compares or copies between the two blocks.
class Ec1Test : public NadBaumTest {
protected:
    /* A file below the temporary tree, e.g. "DATA/NAD/x". */
    std::string pfad(const std::string &name) const { return baum_.datei(name); }
    // Returns false when the file cannot be written below the tree; callers wrap it in ASSERT or
    // EXPECT.
    bool schreiben(const std::string &name, const std::string &bytes) { return BaumSchreiben(pfad(name), bytes); }
    std::string lesen(const std::string &name) const { return DateiLesen(pfad(name)); }

    // Both blocks are freed before the tree goes. Tests that already freed a block, or never built
    // one, reach this with no tables, and Free_NAD_EC1_Tabs has to accept that.
    void TearDown() override
    {
        Free_NAD_EC1_Tabs(&a_);
        Free_NAD_EC1_Tabs(&b_);
        NadBaumTest::TearDown();
    }

    /* Writes the definition file and builds both blocks from it with their
    ** defaults. Returns the count of a_'s build. */
    int bauen(const std::string &def)
    {
        // EXPECT rather than ASSERT, so the builds still run when the write fails and the test
        // fails on its own checks.
        EXPECT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.def", def));
        // b_ is built first so that n is a_'s count of tables. Defaults come after each build
        // because the build clears tab99 and leaves the tables unfilled for
        // Set_Default_NAD_EC1_Params to fill.
        Build_NAD_EC1_Empty_Tabs(&b_);
        Set_Default_NAD_EC1_Params(&b_);
        int n = Build_NAD_EC1_Empty_Tabs(&a_);
        Set_Default_NAD_EC1_Params(&a_);
        return n;
    }

    /* Reads the sections of one entry (no "#NAD" head) into a_. */
    void abschnitte(const std::string &text, NAD_EC1_PARAMS *p)
    {
        // Read_NAD_EC1_Data stops at a "#NAD" line or at the end, so text may hold any number of
        // sections.
        FILE *f = datei(text);
        Read_NAD_EC1_Data(f, p);
    }

    // Writes the block to an empty stream, expects 1 for success and returns all that was written,
    // so tests can compare the whole text at once.
    std::string daten(const NAD_EC1_PARAMS *p)
    {
        FILE *f = leer();
        EXPECT_EQ(Write_NAD_EC1_Data(f, p), 1);
        return inhalt(f);
    }

    // Value-initialised: every tab pointer starts null, and nation, data1, data2 and tab99 start
    // at zero until a build or read sets them.
    NAD_EC1_PARAMS a_{};
    NAD_EC1_PARAMS b_{};
};

// A block without filled tables writes "~DATA" with a leading 1 and the default settings 2 and 2.
// It then writes "~TAB99" with the count 10, a 0 that a read does not store, and ten zeros. Each
// section ends with an empty line. The leading 1 of "~DATA" is not stored either: reading "7 3 1"
// gives data1 3 and data2 1.
const std::string NUR_DATA_TAB99 = "~DATA\n1 2 2\n\n~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 0\n\n";

TEST_F(Ec1Test, DefinitionBuildsOnlyTablesOneToTen)
{
    /* "#TAB" 0 and 11 are skipped with their lines; table 3 is built. */
    a_.nation = 7;
    a_.data1 = 5;
    a_.tab99[4] = 9;
    // Table numbers 0 and 11 lie outside 1 to 10, so they are skipped with all their lines; the
    // comment line ending in CR LF between them is ignored too.
    ASSERT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.def", Tab(0, 2, 2) + Tab(11, 2, 2) + "# Kommentar\r\n" + Tab(3, 4, 2, "sk")));
    // The return value counts the tables built, here only table 3.
    EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(&a_), 1);
    for (int k = 0; k < NAD_EC1_NTAB; k++) {
        SCOPED_TRACE(k + 1);
        // File numbers are 1-based and tab[] is 0-based, so table 3 sits at index 2.
        EXPECT_EQ(a_.tab[k] != nullptr, k == 2);
    }
    const NAD_EC1_TAB *t = a_.tab[2];
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->title1, "Titel 3 oben");
    EXPECT_STREQ(t->title2, "Titel 3 unten");
    EXPECT_STREQ(t->name, "sk");
    // A table has no text until a values section gives it one.
    EXPECT_EQ(t->text, nullptr);
    EXPECT_EQ(t->ncol, 4);
    EXPECT_EQ(t->nrow, 2);
    EXPECT_EQ(t->filled, 0);
    // The first layout line comes back as written, while the second line's 15 and 27 are stored as
    // 5 and 7.
    const int layout[8] = {10, 20, 30, 40, 5, 7, 0, 0};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(t->layout[i], layout[i]) << i;
    // ncol times nrow, 4 x 2 = 8 values, are allocated and zeroed.
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(t->values[i], 0.0);
    /* nation and the settings stay, tab99 is cleared. */
    EXPECT_EQ(a_.nation, 7);
    EXPECT_EQ(a_.data1, 5);
    // The build clears tab99 but keeps nation, data1 and data2.
    EXPECT_EQ(a_.tab99[4], 0);
}

TEST_F(Ec1Test, TitlesLoseOnlyTheirLineEnd)
{
    /* CR LF goes as a whole; a last line without line end keeps its last
    ** character. */
    bauen("#TAB1\r\nOben\r\nUnten\r\n1 2 3 4 5 6 7 8 1 1 n\n#TAB2\nA\nB\n1 2 3 4 5 6 7 8 1 1 m");
    ASSERT_NE(a_.tab[0], nullptr);
    EXPECT_STREQ(a_.tab[0]->title1, "Oben");
    EXPECT_STREQ(a_.tab[0]->title2, "Unten");
    ASSERT_NE(a_.tab[1], nullptr);
    EXPECT_STREQ(a_.tab[1]->name, "m");

    // A text line at the end of the stream with no line end is stored whole.
    FILE *f = datei("~TAB1\nohne Zeilenende");
    Read_NAD_EC1_Data(f, &a_);
    EXPECT_STREQ(a_.tab[0]->text, "ohne Zeilenende");
}

TEST_F(Ec1Test, BrokenDefinitionStopsBuilding)
{
    struct Fall {
        const char *name;
        std::string def;
    };
    // Each definition breaks table 2 in one way: zero rows, 1001 columns, negative rows, a word
    // among the layout numbers, or the file ending after the first title.
    const Fall faelle[] = {
        {"no rows", Tab(1, 2, 2) + Tab(2, 3, 0) + Tab(3, 2, 2)},
        {"too many columns", Tab(1, 2, 2) + Tab(2, 1001, 1) + Tab(3, 2, 2)},
        {"negative rows", Tab(1, 2, 2) + Tab(2, 2, -4) + Tab(3, 2, 2)},
        {"number missing", Tab(1, 2, 2) + "#TAB2\nA\nB\n1 2 3 x\n" + Tab(3, 2, 2)},
        {"title missing", Tab(1, 2, 2) + "#TAB2\nA"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The previous case left tables in both blocks, and bauen builds over them, so they are
        // freed first.
        Free_NAD_EC1_Tabs(&a_);
        Free_NAD_EC1_Tabs(&b_);
        // Only table 1 counts, so the build returns 1 whatever the fault in table 2.
        EXPECT_EQ(bauen(fall.def), 1);
        EXPECT_NE(a_.tab[0], nullptr);
        // The broken table keeps its place in tab[] but gets no values array, and nothing after it
        // is built.
        ASSERT_NE(a_.tab[1], nullptr) << "the broken table stays";
        EXPECT_EQ(a_.tab[1]->values, nullptr);
        EXPECT_EQ(a_.tab[2], nullptr) << "building stopped";
        /* The broken table takes no values and compares and copies safely. */
        abschnitte("~TAB2\nWerte\n 1 2 3\n", &a_);
        EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &a_), 0);
        Copy_NAD_EC1_Params(&b_, &a_);
    }
    /* Largest size is accepted. */
    Free_NAD_EC1_Tabs(&a_);
    Free_NAD_EC1_Tabs(&b_);
    // 1000 is the upper bound for either size: 1000 x 1 and 1 x 1000 both build, giving 2, while
    // 1001 columns broke the table above.
    EXPECT_EQ(bauen(Tab(1, 1000, 1) + Tab(2, 1, 1000)), 2);
}

TEST_F(Ec1Test, MissingDefinitionLeavesBlockUntouched)
{
    // No definition file exists in this test, so the build returns 0 and, unlike a successful
    // build, leaves tab99 as it was set.
    a_.tab99[0] = 3;
    EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(&a_), 0);
    EXPECT_EQ(a_.tab99[0], 3);
    // The build also returns 0 without the DATA variable and with a null block.
    unsetenv("DATA");
    EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(&a_), 0);
    EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(nullptr), 0);
    /* Without tables every table section is skipped. */
    abschnitte("~TAB1\nText\n 1 2\n~DATA\n1 4 5\n", &a_);
    EXPECT_EQ(a_.data1, 4);
    EXPECT_EQ(a_.data2, 5);
}

TEST_F(Ec1Test, SectionsFillTablesAcrossLineEnds)
{
    // Table 1 is 3 x 2, so it has six values; table 4 is 1 x 1.
    bauen(Tab(1, 3, 2) + Tab(4, 1, 1));
    // Set before the read, so the position the read never reaches still shows its old value.
    a_.tab[0]->values[4] = 9.5;
    // The line before the first keyword is ignored. Table 1 takes 1.5, 2, 3 and 4.25 across two
    // lines and stops at "x", so 6 is not taken, values[4] keeps 9.5 and values[5] stays 0. Table
    // 7 is not built, so its section is skipped. "#NAD" ends the entry, so the last "~DATA" line
    // is not read.
    abschnitte("leer\n~TAB1\nBeiwerte\n 1.5 2\n 3 4.25 x 6\n~DATA\n7 3 1\n~TAB7\nnicht da\n 1\n~TAB4\n"
               "Schnee\n 0.85\n#NAD\nNaechster\n1\n~DATA\n1 9 9\n",
               &a_);
    const NAD_EC1_TAB *t = a_.tab[0];
    // A table whose section was read is marked filled even though only four of its six values came
    // from the text.
    EXPECT_EQ(t->filled, 1);
    EXPECT_STREQ(t->text, "Beiwerte");
    const double soll[6] = {1.5, 2, 3, 4.25, 9.5, 0};
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(t->values[i], soll[i]) << i;
    /* The unreadable word stops the values of this table; the keyword lines
    ** after it are read as usual. */
    EXPECT_EQ(a_.data1, 3);
    EXPECT_EQ(a_.data2, 1);
    EXPECT_EQ(a_.tab[3]->filled, 1);
    EXPECT_DOUBLE_EQ(a_.tab[3]->values[0], 0.85);
}

TEST_F(Ec1Test, StopsBeforeNextEntry)
{
    bauen(Tab(1, 1, 1));
    // Reading stops at the next "#NAD" without consuming it, so the caller can go on with the
    // following entry.
    FILE *f = datei("~DATA\n1 3 4\n#NAD\nB\n1\n~DATA\n1 8 8\n");
    Read_NAD_EC1_Data(f, &a_);
    EXPECT_EQ(a_.data1, 3);
    EXPECT_EQ(rest(f), "#NAD\nB\n1\n~DATA\n1 8 8\n");
    /* Without a block the entry is only skipped. */
    rewind(f);
    Read_NAD_EC1_Data(f, nullptr);
    EXPECT_EQ(rest(f), "#NAD\nB\n1\n~DATA\n1 8 8\n");
}

TEST_F(Ec1Test, Tab99Count)
{
    struct Fall {
        const char *name;
        const char *text;
        int soll[10];
    };
    // The first number after "~TAB99" is a count; the number after it is read but not stored. At
    // most ten values are kept: 12 fills positions 0 to 9 with 1 to 10, 0 fills none, and the
    // values may continue on the next line.
    const Fall faelle[] = {
        {"twelve fill ten", "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"zero fills none", "~TAB99\n 0 0 1 2 3\n", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"three", "~TAB99\n 3 0\n 4 5 6\n", {4, 5, 6, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Every position starts at -1, so the positions the read leaves alone stay visible.
        for (int &v : a_.tab99)
            v = -1;
        abschnitte(fall.text, &a_);
        for (int i = 0; i < 10; i++)
            EXPECT_EQ(a_.tab99[i], fall.soll[i]) << i;
    }
}

TEST_F(Ec1Test, EntriesMatchTheWholeName)
{
    bauen(Tab(1, 1, 1));
    // Mode 1 reads the user file DRAM/VOKA-NADs.def. Of its four entries, "Test" and "Test  "
    // match the name "Test", and they are applied in file order.
    ASSERT_TRUE(schreiben("DRAM/VOKA-NADs.def",
                          Eintrag("Test", "~TAB1\nT\n 1\n") + Eintrag("Test2", "~TAB1\nT2\n 2\n~DATA\n1 5 5\n") +
                              Eintrag("Deutschland Nord", "~TAB1\nN\n 3\n") + Eintrag("Test  ", "~DATA\n1 6 7\n", 2)));
    Read_NAD_EC1_Params(1, "Test", &a_);
    EXPECT_DOUBLE_EQ(a_.tab[0]->values[0], 1.0);
    EXPECT_STREQ(a_.tab[0]->text, "T");
    /* The entry with trailing blanks is the same name; its settings win. */
    EXPECT_EQ(a_.data1, 6);
    EXPECT_EQ(a_.data2, 7);
    // nation comes from the head line of the last matching entry, 2 here.
    EXPECT_EQ(a_.nation, 2);

    /* "Deutschland" does not take "Deutschland Nord". */
    Read_NAD_EC1_Params(1, "Deutschland", &b_);
    // No entry matched, so table 1 stays unfilled.
    EXPECT_EQ(b_.tab[0]->filled, 0);

    /* Names are cut to 27 characters on both sides. */
    Free_NAD_EC1_Tabs(&b_);
    bauen(Tab(1, 1, 1));
    // The entry name has 30 characters; only the first 27 are compared, so the 27-character search
    // finds it.
    ASSERT_TRUE(schreiben("DRAM/VOKA-NADs.def", Eintrag("123456789012345678901234567XYZ", "~TAB1\nL\n 4\n")));
    Read_NAD_EC1_Params(1, "123456789012345678901234567", &b_);
    EXPECT_DOUBLE_EQ(b_.tab[0]->values[0], 4.0);
}

TEST_F(Ec1Test, LaterEntryOfTheSameNameWins)
{
    bauen(Tab(1, 2, 1) + Tab(2, 1, 1));
    // Mode 0 reads the system file DATA/NAD/VOKA-Tabs.val.
    ASSERT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.val",
                          Eintrag("Deutschland", "~TAB1\nerst\n 1 2\n~TAB2\nnur erst\n 5\n") +
                              Eintrag("Deutschland", "~TAB1\nzweit\n 3 4\n")));
    // Matching entries are applied in order, and each one overwrites only the sections it has.
    // Table 1 ends with the second entry's text and values, while table 2 keeps the first entry's
    // 5.
    Read_NAD_EC1_Params(0, "Deutschland", &a_);
    EXPECT_STREQ(a_.tab[0]->text, "zweit");
    EXPECT_DOUBLE_EQ(a_.tab[0]->values[0], 3.0);
    EXPECT_DOUBLE_EQ(a_.tab[0]->values[1], 4.0);
    EXPECT_DOUBLE_EQ(a_.tab[1]->values[0], 5.0);
    /* The system file is not the user file. */
    Read_NAD_EC1_Params(1, "Deutschland", &b_);
    EXPECT_EQ(b_.tab[0]->filled, 0);
}

TEST_F(Ec1Test, TraceLines)
{
    bauen(Tab(2, 1, 1));
    ASSERT_TRUE(schreiben("DRAM/VOKA-NADs.def", Eintrag("X", "~TAB2\nt\n 1\n~TAB99\n 0 0\n")));
    // Setting IODUMP to 1 turns on trace lines on stdout: one for the search and one naming the
    // sections read, here tables 2 and 99.
    IODUMP = 1;
    testing::internal::CaptureStdout();
    Read_NAD_EC1_Params(1, "X", &a_);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC1: searching X\n EC1: reading ... 2.99\n");
}

TEST_F(Ec1Test, UnfilledTablesWriteOnlyDataAndTab99)
{
    bauen(Tab(1, 2, 2) + Tab(2, 1, 1));
    // Table sections are written only when filled, so the freshly built b_ writes just the
    // settings and tab99.
    EXPECT_EQ(daten(&b_), NUR_DATA_TAB99);
}

TEST_F(Ec1Test, WriteReadRoundTripRoundsToThreeDecimals)
{
    bauen(Tab(1, 2, 2) + Tab(3, 1, 1));
    abschnitte("~TAB1\nWind\n 1.23456 -2\n 0.5 10\n~DATA\n1 3 4\n~TAB99\n 2 0 7 8\n", &a_);
    // Values are written with three decimals, one table row per line: 1.23456 becomes 1.235 and -2
    // becomes -2.000. tab99 is always written with count 10 and all ten values, even though only
    // two were read.
    EXPECT_EQ(daten(&a_), "~DATA\n1 3 4\n\n~TAB1\nWind\n  1.235 -2.000\n  0.500 10.000\n\n"
                          "~TAB99\n 10 0 7 8 0 0 0 0 0 0 0 0\n\n");

    // Mode 0 writes DRAM/VOKA-NADs.def anew with this single entry; it is then read back from the
    // user file with mode 1.
    EXPECT_EQ(Write_NAD_EC1_Params(0, "Mein NAD", &a_), 1);
    // b_ still holds only the defaults, so the two blocks differ.
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 1);
    Read_NAD_EC1_Params(1, "Mein NAD", &b_);
    EXPECT_DOUBLE_EQ(b_.tab[0]->values[0], 1.235);
    EXPECT_EQ(b_.data1, 3);
    EXPECT_EQ(b_.tab99[1], 8);
    // The read gives the rounded 1.235. 1.23456 lies 0.00044 away from it, which is beyond the
    // 0.0001 that compare allows.
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 1) << "1.23456 against 1.235";
    a_.tab[0]->values[0] = 1.235;
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 0);
}

TEST_F(Ec1Test, WriteAppendsOrReplaces)
{
    bauen(Tab(1, 1, 1));
    b_.nation = 2;
    // Mode 0 replaces the user file and mode 1 appends to it; b_.nation 2 is written into each
    // head.
    EXPECT_EQ(Write_NAD_EC1_Params(0, "A", &b_), 1);
    EXPECT_EQ(Write_NAD_EC1_Params(1, "B", &b_), 1);
    EXPECT_EQ(lesen("DRAM/VOKA-NADs.def"), "#NAD\nA\n2\n\n" + NUR_DATA_TAB99 + "#NAD\nB\n2\n\n" + NUR_DATA_TAB99);
    EXPECT_EQ(Write_NAD_EC1_Params(0, "C", &b_), 1);
    // The second mode-0 write drops entries A and B.
    EXPECT_EQ(lesen("DRAM/VOKA-NADs.def"), "#NAD\nC\n2\n\n" + NUR_DATA_TAB99);

    /* Without a user folder nothing is written. */
    unsetenv("DRAM");
    EXPECT_EQ(Write_NAD_EC1_Params(1, "D", &a_), 0);
    setenv("DRAM", pfad("fehlt/nicht/da").c_str(), 1);
    EXPECT_EQ(Write_NAD_EC1_Params(1, "D", &a_), 0);
}

TEST_F(Ec1Test, NationFlagEmptiesTheAlternativeTable)
{
    bauen(Tab(8, 1, 1) + Tab(9, 1, 1));
    abschnitte("~TAB8\nacht\n 8\n~TAB9\nneun\n 9\n", &a_);
    abschnitte("~TAB8\nacht\n 8\n", &b_);

    // Flag 1 sets nation 2 and marks table 9 unfilled with no text, while its values array keeps
    // its numbers. Flag 0 sets nation 1 and does the same to table 8.
    Set_NationFlag_EC1(&a_, 1);
    EXPECT_EQ(a_.nation, 2);
    EXPECT_EQ(a_.tab[8]->filled, 0);
    EXPECT_EQ(a_.tab[8]->text, nullptr);
    EXPECT_DOUBLE_EQ(a_.tab[8]->values[0], 9.0) << "values stay in memory";
    EXPECT_EQ(a_.tab[7]->filled, 1);
    // An unfilled table is not written.
    EXPECT_EQ(daten(&a_).find("~TAB9\n"), std::string::npos);
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 0) << "table 9 compares unfilled";

    Set_NationFlag_EC1(&a_, 0);
    EXPECT_EQ(a_.nation, 1);
    EXPECT_EQ(a_.tab[7]->filled, 0);
}

TEST_F(Ec1Test, CompareTablesOfBothBlocks)
{
    bauen(Tab(1, 2, 1) + Tab(2, 1, 1));
    // Both blocks are built from the same text with defaults, so they compare equal (0). A null
    // second block counts as different (1).
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 0);
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, nullptr), 1);

    abschnitte("~TAB1\nx\n 1 2\n", &a_);
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 1) << "one filled";
    // The texts differ and the values differ by 0.0001, which still counts as equal; a difference
    // of 0.00011 does not.
    abschnitte("~TAB1\ny\n 1.0001 2\n", &b_);
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 0) << "within 0.0001, texts not compared";
    b_.tab[0]->values[1] = 2.00011;
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 1);
    b_.tab[0]->values[1] = 2;
    // nation is ignored, while tab99, data1 and data2 are compared.
    b_.nation = 2;
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 0) << "nation not compared";
    b_.tab99[9] = 1;
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 1);
    b_.tab99[9] = 0;
    b_.data2 = 3;
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 1);
    b_.data2 = a_.data2;

    /* A table only one block has is not compared. */
    Free_NAD_EC1_Tabs(&b_);
    // The settings of both blocks are still equal, so the result is 0.
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 0);
}

TEST_F(Ec1Test, DifferentShapesNeverReadPastATable)
{
    /* a has table 1 as 1 x 1, b as 3 x 2: compare says different, copy leaves
    ** the destination unfilled (in both directions). */
    EXPECT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.def", Tab(1, 1, 1)));
    Build_NAD_EC1_Empty_Tabs(&a_);
    EXPECT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.def", Tab(1, 3, 2)));
    Build_NAD_EC1_Empty_Tabs(&b_);
    // Tables of different ncol or nrow compare as different even when neither is filled.
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 1);
    EXPECT_EQ(Compare_NAD_EC1_Params(&b_, &a_), 1);

    abschnitte("~TAB1\nklein\n 5\n", &a_);
    abschnitte("~TAB1\ngross\n 1 2 3 4 5 6\n", &b_);
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 1);
    // Copy takes the destination first and the source second. With different shapes the
    // destination is marked unfilled and nothing is copied into it.
    Copy_NAD_EC1_Params(&b_, &a_);
    EXPECT_EQ(b_.tab[0]->filled, 0);
    abschnitte("~TAB1\ngross\n 1 2 3 4 5 6\n", &b_);
    Copy_NAD_EC1_Params(&a_, &b_);
    EXPECT_EQ(a_.tab[0]->filled, 0);
    // a_ keeps its own 5 at values[0]: no value of the larger table was written into it.
    EXPECT_DOUBLE_EQ(a_.tab[0]->values[0], 5.0);
}

TEST_F(Ec1Test, CopyIntoBlockWithoutATable)
{
    EXPECT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.def", Tab(1, 2, 1) + Tab(2, 1, 1) + Tab(3, 1, 1)));
    Build_NAD_EC1_Empty_Tabs(&a_);
    EXPECT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.def", Tab(1, 2, 1) + Tab(3, 1, 1)));
    Build_NAD_EC1_Empty_Tabs(&b_);
    abschnitte("~TAB1\neins\n 1 2\n~TAB2\nzwei\n 3\n~DATA\n1 4 5\n~TAB99\n 1 0 6\n", &a_);
    abschnitte("~TAB3\ndrei\n 7\n", &b_);
    a_.nation = 2;

    // b_ has no table 2, so a_'s table 2 is dropped. Table 1 is copied with its values, and its
    // text is replaced by NAD_EC1_KOPIE_TEXT. Table 3, unfilled in a_, ends up unfilled in b_.
    Copy_NAD_EC1_Params(&b_, &a_);
    EXPECT_EQ(b_.tab[1], nullptr) << "no table made";
    EXPECT_EQ(b_.tab[0]->filled, 1);
    EXPECT_STREQ(b_.tab[0]->text, NAD_EC1_KOPIE_TEXT);
    EXPECT_DOUBLE_EQ(b_.tab[0]->values[1], 2.0);
    EXPECT_EQ(b_.tab[2]->filled, 0) << "unfilled in the source";
    EXPECT_EQ(b_.data1, 4);
    EXPECT_EQ(b_.data2, 5);
    EXPECT_EQ(b_.tab99[0], 6);
    EXPECT_EQ(b_.nation, 0) << "nation not copied";
    EXPECT_EQ(Compare_NAD_EC1_Params(&a_, &b_), 0) << "the copy equals its source";

    // A null destination or source is ignored.
    Copy_NAD_EC1_Params(&b_, nullptr);
    Copy_NAD_EC1_Params(nullptr, &a_);
    EXPECT_EQ(Check_NAD_EC1_Params(), 0);
}

TEST_F(Ec1Test, DefaultsLoadTheStandardEntryOverAnyEarlierAnnex)
{
    bauen(Tab(1, 1, 1) + Tab(2, 1, 1));
    ASSERT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.val",
                          Eintrag("Deutschland", "~TAB2\nde\n 2\n~DATA\n1 1 1\n~TAB99\n 1 0 5\n") +
                              Eintrag("EC-Standardparameter", "~TAB1\nstandard\n 1\n")));
    // Table 2 is filled from the Deutschland entry before the defaults are set.
    Read_NAD_EC1_Params(0, "Deutschland", &a_);
    ASSERT_EQ(a_.tab[1]->filled, 1);

    // The defaults reset data1 and data2 to 2, clear tab99 and leave every table unfilled, then
    // apply the "EC-Standardparameter" entry of the system file. That entry holds only table 1.
    Set_Default_NAD_EC1_Params(&a_);
    EXPECT_EQ(a_.data1, 2);
    EXPECT_EQ(a_.data2, 2);
    EXPECT_EQ(a_.tab99[0], 0);
    EXPECT_EQ(a_.tab[0]->filled, 1);
    EXPECT_STREQ(a_.tab[0]->text, "standard");
    EXPECT_EQ(a_.tab[1]->filled, 0) << "the earlier annex's table does not show through";

    /* Without any values file the defaults are the settings alone. */
    std::filesystem::remove(pfad("DATA/NAD/VOKA-Tabs.val"));
    Set_Default_NAD_EC1_Params(&a_);
    EXPECT_EQ(a_.tab[0]->filled, 0);
    // A null block is ignored.
    Set_Default_NAD_EC1_Params(nullptr);
}

TEST_F(Ec1Test, NullArgumentsAreIgnored)
{
    // Each null argument makes the call return without effect; the two writes report 0.
    Free_NAD_EC1_Tabs(nullptr);
    Set_NationFlag_EC1(nullptr, 1);
    Read_NAD_EC1_Params(0, nullptr, &a_);
    Read_NAD_EC1_Params(0, "x", nullptr);
    Load_EC1_Data_From_File(nullptr, "x", &a_);
    Read_NAD_EC1_Data(nullptr, &a_);
    EXPECT_EQ(Write_NAD_EC1_Data(nullptr, &a_), 0);
    EXPECT_EQ(Write_NAD_EC1_Params(0, nullptr, &a_), 0);
    /* A search without a block only skips. */
    ASSERT_TRUE(schreiben("DRAM/VOKA-NADs.def", Eintrag("x", "~DATA\n1 9 9\n")));
    Load_EC1_Data_From_File(pfad("DRAM/VOKA-NADs.def").c_str(), "x", nullptr);
}

TEST_F(Ec1Test, ActivationLoadsTheTablesOfTheAnnexByItsWholeName)
{
    /* User annexes "Test" and "Test2" with their entries in that order; the
    ** built-ins from the system file. Tables 8 and 9 are the alternatives. */
    ASSERT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.def", Tab(1, 2, 1) + Tab(8, 1, 1) + Tab(9, 1, 1)));
    ASSERT_TRUE(schreiben("DATA/NAD/VOKA-Tabs.val",
                          Eintrag("EC-Standardparameter", "~TAB1\nstandard\n 1 1\n~TAB8\nacht\n 8\n~TAB9\nneun\n 9\n") +
                              Eintrag("Deutschland", "~TAB1\ndeutsch\n 2 2\n", 2)));
    ASSERT_TRUE(schreiben("DRAM/VOKA-NADs.def",
                          Eintrag("Test", "~TAB1\ntest\n 3 3\n") + Eintrag("Test2", "~TAB1\ntest2\n 4 4\n~DATA\n1 7 7\n")));
    ASSERT_TRUE(benutzer(1, satz(5, "Test", 0)));
    ASSERT_TRUE(benutzer(2, satz(6, "Test2", 0)));
    ASSERT_TRUE(eingebaut("Deutschland", satz(18, "Deutschland", 1)));

    // Activation reads the named annex into one shared block. The exact name "Test" leaves out
    // "Test2", and the resulting nation 1 comes with table 8 emptied, the same result
    // Set_NationFlag_EC1 gives with flag 0.
    Set_Activ_NADName("Test");
    const NAD_EC1_PARAMS *p = Inquire_ActivNadEC1Params();
    ASSERT_STREQ(Inquire_ActivNadName(), "Test");
    ASSERT_NE(p->tab[0], nullptr);
    EXPECT_STREQ(p->tab[0]->text, "test");
    EXPECT_DOUBLE_EQ(p->tab[0]->values[1], 3.0);
    EXPECT_EQ(p->data1, 2) << "Test2's settings are not taken";
    EXPECT_EQ(p->nation, 1);
    EXPECT_EQ(p->tab[7]->filled, 0) << "table 8 emptied for a non-German annex";
    EXPECT_EQ(p->tab[8]->filled, 1);

    Set_Activ_NADName("Deutschland");
    // The same block is reused for the next annex. Its contents are replaced from the Deutschland
    // entry, this time with nation 2 and table 9 emptied.
    EXPECT_EQ(Inquire_ActivNadEC1Params(), p);
    EXPECT_STREQ(p->tab[0]->text, "deutsch");
    EXPECT_EQ(p->nation, 2);
    EXPECT_EQ(p->tab[7]->filled, 1);
    EXPECT_EQ(p->tab[8]->filled, 0) << "table 9 emptied for the German annex";
}

TEST_F(Ec1Test, ShippedFilesAreWhatTheGeneratorWrites)
{
    const std::string geliefert = VARO_SOURCE_DIR "/examples/DATA/NAD/";
    // The generator writes both files into the temporary tree and returns 0. Each file must equal
    // the shipped copy under examples/DATA/NAD byte for byte.
    ASSERT_EQ(NadTabellenSchreiben(pfad("DATA/NAD").c_str()), 0);
    for (const char *name : {"VOKA-Tabs.def", "VOKA-Tabs.val"}) {
        SCOPED_TRACE(name);
        const std::string neu = lesen(std::string("DATA/NAD/") + name);
        EXPECT_FALSE(neu.empty());
        EXPECT_EQ(DateiLesen(geliefert + name), neu);
    }

    /* No tables; every entry reads with the default settings. */
    EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(&a_), 0);
    for (const char *name : {"EC-Standardparameter", "Deutschland", "DIN 1055-(4+5)"}) {
        SCOPED_TRACE(name);
        // The settings start at values the defaults would not give, so each read has to set them
        // itself.
        b_.nation = 0;
        b_.data1 = b_.data2 = 0;
        b_.tab99[0] = 1;
        Read_NAD_EC1_Params(0, name, &b_);
        // Only EC-Standardparameter reads with nation 1; the other entries give 2.
        EXPECT_EQ(b_.nation, strcmp(name, "EC-Standardparameter") == 0 ? 1 : 2);
        EXPECT_EQ(b_.data1, 2);
        EXPECT_EQ(b_.data2, 2);
        EXPECT_EQ(b_.tab99[0], 0);
    }
}

} // namespace
