/* tst_nad_norm.cpp -- designations of standards and the forward keyword
** search of the annex readers. */
#include "nad_fixture.h"

#include "nad_norm.h"

namespace {

// Uses NadTest, which supplies datei() to open a text as a FILE and rest() to read what remains
// from the current position.
class NadNorm : public NadTest {};

/* The four forms of every id as the family's reports cite them (code page
** 850: 0x99 capital O umlaut, 0x81 u umlaut), with DIN_7_01 at 1. */
struct Bezeichnung {
    // Ids -1 and 1000 lie outside the table and test the out-of-range answer.
    int id;
    // The second argument of Normenbezeichnung adds the date and the third picks the short form,
    // giving the four columns in that order.
    const char *voll, *voll_datum, *kurz, *kurz_datum;
};
// Ids 14, 15, 17 to 20, 28, 30 and both out-of-range ids give the empty string in every form, and
// ids 16 and 25 give the same designation.
const Bezeichnung BEZEICHNUNGEN[] = {
    {0, "DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)"},
    {1, "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1", "DIN 1045-1 (7.01)"},
    {2, "DIN-Fachbericht 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102", "DIN-Fb 102 (3.03)"},
    {3, "\x99NORM B 4700", "\x99NORM B 4700 (6.01)", "\x99N B 4700", "\x99N B 4700 (6.01)"},
    {4, "DIN EN 1992-1-1 (EC 2, Hochbau)", "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2", "EC 2 (1.11)"},
    {5, "DIN-Fachbericht 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101", "DIN-Fb 101 (3.03)"},
    {6, "DIN-Fachbericht 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103", "DIN-Fb 103 (3.03)"},
    {7, "DIN-Fachbericht 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104", "DIN-Fb 104 (3.03)"},
    {8, "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100", "DIN 1055-100 (3.01)"},
    {9, "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100", "DIN 1053-100 (9.07)"},
    {10, "DIN EN 1992-1-2 (EC 2, Brandfall)", "DIN EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2",
     "EC 2-1-2 (12.10)"},
    {11, "DIN EN 1990 (EC 0)", "DIN EN 1990 (EC 0, 12.10)", "EC 0", "EC 0 (12.10)"},
    {12, "DIN EN 1993-1-1 (EC 3)", "DIN EN 1993-1-1 (EC 3, 12.10)", "EC 3", "EC 3 (12.10)"},
    {13, "DIN EN 1993-1-8 (EC 3, Anschl\x81sse)", "DIN EN 1993-1-8 (EC 3, Anschl\x81sse, 12.10)", "EC 3-1-8",
     "EC 3-1-8 (12.10)"},
    {14, "", "", "", ""},
    {15, "", "", "", ""},
    {16, "DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    {17, "", "", "", ""},
    {18, "", "", "", ""},
    {19, "", "", "", ""},
    {20, "", "", "", ""},
    {21, "DIN EN 1992-2 (EC 2, Betonbr\x81" "cken)", "DIN EN 1992-2 (EC 2, Betonbr\x81" "cken, 12.10)", "EC 2-2",
     "EC 2-2 (12.10)"},
    {22, "DIN EN 1996-1-1 (EC 6)", "DIN EN 1996-1-1 (EC 6, 2.13)", "EC 6", "EC 6 (2.13)"},
    {23, "DIN EN 1991 (EC 1)", "DIN EN 1991 (EC 1, 12.10)", "EC 1", "EC 1 (12.10)"},
    {24, "DIN EN 1993-1-5 (EC 3, Plattenbeulen)", "DIN EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5",
     "EC 3-1-5 (10.19)"},
    {25, "DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    {26, "DIN EN 1993-1-9 (EC 3, Erm\x81" "dung)", "DIN EN 1993-1-9 (EC 3, Erm\x81" "dung, 12.10)", "EC 3-1-9",
     "EC 3-1-9 (12.10)"},
    {27, "DIN EN 1993-6 (EC 3, Kranbahnen)", "DIN EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6",
     "EC 3-6 (12.10)"},
    {28, "", "", "", ""},
    {29, "DIN EN 1999-1-1 (EC 9)", "DIN EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1", "EC 9-1-1 (3.14)"},
    {30, "", "", "", ""},
    {-1, "", "", "", ""},
    {1000, "", "", "", ""},
};

// Each row is checked with the flag pairs (0,0), (1,0), (0,1) and (1,1) against the four columns
// of the table.
TEST_F(NadNorm, EveryIdInItsFourForms)
{
    for (const Bezeichnung &b : BEZEICHNUNGEN) {
        SCOPED_TRACE(b.id);
        EXPECT_STREQ(Normenbezeichnung(b.id, 0, 0), b.voll);
        EXPECT_STREQ(Normenbezeichnung(b.id, 1, 0), b.voll_datum);
        EXPECT_STREQ(Normenbezeichnung(b.id, 0, 1), b.kurz);
        EXPECT_STREQ(Normenbezeichnung(b.id, 1, 1), b.kurz_datum);
        /* Any non-zero flag counts as yes. */
        EXPECT_STREQ(Normenbezeichnung(b.id, 7, -1), b.kurz_datum);
    }
}

// Shows that the returned char pointer is one shared buffer, so a caller must copy the text before
// the next call.
TEST_F(NadNorm, NamedCasesAndTheOneBuffer)
{
    EXPECT_STREQ(Normenbezeichnung(4, 1, 0), "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)");
    EXPECT_STREQ(Normenbezeichnung(4, 0, 1), "EC 2");
    // The pointer is kept so that a later call can be compared with it.
    char *leer = Normenbezeichnung(14, 0, 0);
    EXPECT_STREQ(leer, "");
    /* Every call hands out the same buffer and overwrites it. */
    EXPECT_EQ(Normenbezeichnung(0, 0, 0), leer);
    // The earlier pointer now reads "DIN 1045", the text of the later call, because both calls
    // return the same memory.
    EXPECT_STREQ(leer, "DIN 1045");
}

/* Only the dated forms of ids 1, 2, 5, 6 and 7 follow the edition switch. */
TEST_F(NadNorm, EditionSwitchChangesTheDatedDinForms)
{
    // 1 is the start value the table above is written for.
    EXPECT_EQ(Get_DIN_7_01(), 1);
    EXPECT_STREQ(Normenbezeichnung(1, 1, 0), "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
    // At 0 the date of id 1 moves to 8.08 and the correction note goes; ids 2, 5, 6 and 7 move to
    // 3.09.
    Set_DIN_7_01(0);
    EXPECT_EQ(Get_DIN_7_01(), 0);
    struct Fall {
        int id;
        const char *voll_datum, *kurz_datum;
    };
    const Fall faelle[] = {
        {1, "DIN 1045-1 (8.08)", "DIN 1045-1 (8.08)"},
        {2, "DIN-Fachbericht 102 (3.09)", "DIN-Fb 102 (3.09)"},
        {5, "DIN-Fachbericht 101 (3.09)", "DIN-Fb 101 (3.09)"},
        {6, "DIN-Fachbericht 103 (3.09)", "DIN-Fb 103 (3.09)"},
        {7, "DIN-Fachbericht 104 (3.09)", "DIN-Fb 104 (3.09)"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.id);
        EXPECT_STREQ(Normenbezeichnung(f.id, 1, 0), f.voll_datum);
        EXPECT_STREQ(Normenbezeichnung(f.id, 1, 1), f.kurz_datum);
    }
    // The undated forms and the ids without a switch stay as in the table.
    EXPECT_STREQ(Normenbezeichnung(1, 0, 0), "DIN 1045-1");
    EXPECT_STREQ(Normenbezeichnung(2, 0, 1), "DIN-Fb 102");
    EXPECT_STREQ(Normenbezeichnung(0, 1, 0), "DIN 1045 (7.88)");
    EXPECT_STREQ(Normenbezeichnung(4, 1, 1), "EC 2 (1.11)");

    // NAD_Reset_State puts both switches back to their start values, DIN_7_01 to 1 and
    // ENV_1992_1_2 to 0, so the dated form of id 1 reads 7.01 again.
    Set_ENV_1992_1_2(1);
    EXPECT_EQ(Get_ENV_1992_1_2(), 1);
    NAD_Reset_State();
    EXPECT_EQ(Get_DIN_7_01(), 1);
    EXPECT_EQ(Get_ENV_1992_1_2(), 0);
    EXPECT_STREQ(Normenbezeichnung(1, 1, 1), "DIN 1045-1 (7.01)");
}

/* ---- Keyword search ------------------------------------------------------ */

const char LISTE[] = "#NAD Standard\n"
                     " EC2 Parameter\n"
                     " 1 2 3\n"
                     " Lastfaktoren 4\n"
                     " 1.35 1.00\n"
                     "#NAD Deutschland\n"
                     " Lastfaktoren\n"
                     " 9.99\n";

// Spool_Forward_Until looks for the first line that begins with the keyword before a line that
// begins with the stop text. On a hit it returns 1 and stores the number behind the keyword; 17
// marks an untouched out-parameter.
TEST_F(NadNorm, KeywordWithAndWithoutNumber)
{
    FILE *f = datei(LISTE);
    int zahl = 17;
    // " Lastfaktoren 4" comes before "#NAD Deutschland", so the result is 1 and zahl becomes 4.
    ASSERT_EQ(Spool_Forward_Until(f, " Lastfaktoren", "#NAD Deutschland", &zahl), 1);
    EXPECT_EQ(zahl, 4);
    /* The keyword line is consumed. */
    EXPECT_EQ(rest(f).substr(0, 11), " 1.35 1.00\n");

    rewind(f);
    zahl = 17;
    // A NULL stop text means no stop line; "#NAD Deutschland" has no number, so zahl keeps 17.
    ASSERT_EQ(Spool_Forward_Until(f, "#NAD Deutschland", NULL, &zahl), 1);
    EXPECT_EQ(zahl, 17);
    // The second " Lastfaktoren" lies before any further "#NAD" line, so it is found even with a
    // stop text given.
    ASSERT_EQ(Spool_Forward_Until(f, " Lastfaktoren", "#NAD", &zahl), 1);
    EXPECT_EQ(zahl, 17) << "no number behind the keyword leaves the out-parameter";
    EXPECT_EQ(rest(f), " 9.99\n");

    rewind(f);
    // A NULL out-parameter is accepted, and the number behind the keyword is then dropped.
    EXPECT_EQ(Spool_Forward_Until(f, " Lastfaktoren", "#NAD Deutschland", NULL), 1);
    EXPECT_EQ(rest(f).substr(0, 11), " 1.35 1.00\n");
}

// Result 2 means the stop line was met and 0 means the end of file was reached; in both cases the
// file is put back where the search began.
TEST_F(NadNorm, StopLineAndEndOfFileRestoreThePosition)
{
    FILE *f = datei(LISTE);
    // This consumes the "#NAD Standard" line, so start is the position of " EC2 Parameter".
    ASSERT_EQ(Spool_Forward_Until(f, "#NAD", NULL, NULL), 1);
    long start = ftell(f);
    int zahl = 17;
    // " EC5 Parameter" does not occur, and "#NAD Deutschland" is met first, giving 2.
    EXPECT_EQ(Spool_Forward_Until(f, " EC5 Parameter", "#NAD", &zahl), 2);
    EXPECT_EQ(ftell(f), start);
    EXPECT_EQ(zahl, 17);
    EXPECT_EQ(rest(f).substr(0, 15), " EC2 Parameter\n");

    fseek(f, start, SEEK_SET);
    // Without a stop text the search runs to the end of file, returns 0 and seeks back to start.
    EXPECT_EQ(Spool_Forward_Until(f, " EC5 Parameter", NULL, &zahl), 0);
    EXPECT_EQ(ftell(f), start);
    EXPECT_EQ(zahl, 17);
    /* The file is still readable after the search hit its end. */
    EXPECT_EQ(rest(f).substr(0, 15), " EC2 Parameter\n");

    /* A line that begins with both texts counts as the keyword. */
    rewind(f);
    // "#NAD Standard" begins with both texts and the result is 1 rather than 2, so the keyword is
    // tested before the stop text.
    EXPECT_EQ(Spool_Forward_Until(f, "#NAD Standard", "#NAD", NULL), 1);
    // A NULL file gives 0.
    EXPECT_EQ(Spool_Forward_Until(NULL, "#NAD", NULL, NULL), 0);
}

// Only lines skipped before the keyword are traced: the empty line and the keyword line produce no
// output, which leaves two trace lines.
TEST_F(NadNorm, TraceLinesOnlyWhileSwitchedOn)
{
    FILE *f = datei("#NAD\n\n EC2 Parameter\n Lastfaktoren\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Spool_Forward_Until(f, " Lastfaktoren", NULL, NULL), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    IODUMP = 1;
    rewind(f);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Spool_Forward_Until(f, " Lastfaktoren", NULL, NULL), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "***** Spooling *****: #NAD\n***** Spooling *****:  EC2 Parameter\n");
    // NAD_Reset_State also turns IODUMP back to 0, so later tests print nothing.
    NAD_Reset_State();
    EXPECT_EQ(IODUMP, 0);
}

/* A line longer than one read is taken in pieces; none of them overruns. */
TEST_F(NadNorm, LongLinesAreReadInPieces)
{
    // The 1000 x's force several reads of one line; none of the pieces begins with the keyword,
    // and the next line is still tested from its start, so the number 3 is found.
    std::string lang(1000, 'x');
    FILE *f = datei(lang + "\n Lastfaktoren 3\n");
    int zahl = 0;
    EXPECT_EQ(Spool_Forward_Until(f, " Lastfaktoren", "#NAD", &zahl), 1);
    EXPECT_EQ(zahl, 3);
}

} // namespace
