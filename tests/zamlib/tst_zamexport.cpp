/* tst_zamexport.cpp -- export objects, keyed result records, value lists and
** whole exchange files, written and read back with LF and CR LF line ends.
** Fixtures are small exchange texts as other programs write them. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "rivivizave.h"
#include "txbpuffer.h"
#include "zamexport.h"
#include "temp_ordner.h"
#include "zxp_datei.h"

namespace {

// Fixture on top of ZxpTest, whose helpers datei, inhalt, restZeile, crlf and the allocation
// counters the tests use. It adds cleanup of the current-object environment and two builders.
// inhalt leaves the file readable from its start: tests read the same file right after comparing
// its text.
class ZamExport : public ZxpTest {
protected:
    void TearDown() override
    {
        // The header tests set these variables with setenv. Unsetting all six here keeps a later
        // Write_ZAMExportObject_Header from writing values left by an earlier test.
        for (const char *v : {"ZAM_CUROB_OBJECT_ID", "ZAM_CUROB_FILERNAME", "ZAM_CUROB_SUFFIXNAME",
                              "ZAM_CUROB_PROGRAMNAME", "ZAM_CUROB_PROGRAMSTRING",
                              "ZAM_CUROB_VERSIONSTRING"})
            unsetenv(v);
        // The base teardown runs last, after the environment is cleared.
        ZxpTest::TearDown();
    }
    /* An object on a beam: integers 1, 2, symbol 5, origin and axes in the
    ** reals, a comment and a stored cross-section. */
    static ZAMExportObject *stabPunkt()
    {
        // Name type 3 makes Create attach point-on-beam data of its own, since no data pointer is
        // passed (see CreateAttachesATableOnlyForPointOnBeamData).
        ZAMExportObject *o = Create_ZAMExportObject(3, 17, 0, "Punkt", 1, nullptr);
        EXPECT_NE(o, nullptr);
        // Integer index 2 is what Get_ZAMExportObject_Symbol and Get_ZAMExportObject_IParam(o, 3,
        // 2) return, here 5.
        const int i[3] = {1, 2, 5};
        // Only integers are given. The whole-file test calls setzeReals afterwards and still reads
        // symbol 5, so a call that passes no values of one kind leaves that kind as it is.
        EXPECT_TRUE(Set_ZAMParam(&o->params, i, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr,
                                 nullptr, nullptr, 0, nullptr));
        // The trailing line feed is written as the \x01 byte inside the TXB6 block of
        // STABPUNKT_TEXT.
        EXPECT_TRUE(Set_ZAMExportObject_Comment(o, "Hallo\n"));
        // Five integers I, eight reals R and a name. The round trip reads back I[4] == 5 and R[7]
        // == 0.8.
        ZAMExportQuerGeo q = {{1, 2, 3, 4, 5}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8},
                              const_cast<char *>("HEB 200")};
        // This sets bit 0 of the data's flags, which CrossSectionSetClearedAndRead checks.
        EXPECT_TRUE(Set_ZAMExportObject_PointOnBeam_QuerGeo(o, &q));
        return o;
    }
    // Sets only the reals of p. A fatal ASSERT failure inside this void helper ends only the
    // helper, so callers go on with the reals unset.
    static void setzeReals(ZAMParam *p, std::initializer_list<double> r)
    {
        // The vector gives a contiguous array whose pointer Set_ZAMParam takes together with the
        // count.
        std::vector<double> v(r);
        ASSERT_TRUE(Set_ZAMParam(p, nullptr, nullptr, 0, nullptr, v.data(), nullptr, (int)v.size(),
                                 nullptr, nullptr, nullptr, 0, nullptr));
    }
};

// These are the exact bytes Write_ZAMExportObject gives for stabPunkt. The object line holds the
// hex name type, id, delimited name, sub and a further 0. Then come the data word, the counts of
// integers, reals and strings ("3 0 0") followed by the integers, and the comment block closed by
// #ZXP_OBJECT_EOC. The point-on-beam part holds flags 1, the counts 5 8 1 and the cross-section,
// with reals in %e form. #ZXP_OBJECT_EOD ends it.
const char STABPUNKT_TEXT[] =
    "\n0x3 17 \xAEPunkt\xAF 0 0\n"
    "268435457\n"
    "3 0 0\n 1 2 5\n"
    "TXB6\n\xAEHallo\x01\xAF\n#ZXP_OBJECT_EOC\n"
    "1\n5 8 1\n 1 2 3 4 5\n"
    " 1.000000e-01 2.000000e-01 3.000000e-01 4.000000e-01 5.000000e-01 6.000000e-01"
    " 7.000000e-01 8.000000e-01\n\xAEHEB 200\xAF\n"
    "\n#ZXP_OBJECT_EOD\n";

/* ---- Objects ------------------------------------------------------------ */

TEST_F(ZamExport, ObjectWithCommentAndPointOnBeamDataRoundTrips)
{
    ZAMExportObject *o = stabPunkt();
    FILE *f = datei();
    ASSERT_TRUE(Write_ZAMExportObject(f, o));
    Free_ZAMExportObject(o);
    // The comparison pins the format byte for byte, so any change to the writer shows here first.
    EXPECT_EQ(inhalt(f), STABPUNKT_TEXT);

    // The same object is read from LF and from CR LF text. An end-of-block object is placed after
    // it, as objects stand inside a block.
    for (const std::string &text : {std::string(STABPUNKT_TEXT), crlf(STABPUNKT_TEXT)}) {
        ZAMExportObject *r = Read_ZAMExportObject(datei(text + "\n0x1 0 \xAE" "E\xAF -1 0\n0\n0 0 0\n"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name.type, 3);
        EXPECT_EQ(r->name.id, 17);
        EXPECT_STREQ(r->name.name, "Punkt");
        // Name type 3 on reading selects the point-on-beam table, as Create does.
        EXPECT_EQ(r->functions, &ZAMExportObjectFct_PointOnBeam_Data);
        EXPECT_STREQ(Get_ZAMExportObject_Comment(r), "Hallo\n");
        EXPECT_EQ(Get_ZAMExportObject_Symbol(r), 5);
        ZAMExportQuerGeo q;
        // The result is 1 because bit 0 of the flags was read back as set.
        ASSERT_EQ(Get_ZAMExportObject_PointOnBeam_QuerGeo(r, &q), 1);
        EXPECT_EQ(q.I[4], 5);
        EXPECT_EQ(q.R[7], 0.8);
        EXPECT_STREQ(q.name, "HEB 200");
        Free_ZAMExportObject(r);
    }
}

/* Typed data of a type this unit does not know is skipped to its end marker. */
TEST_F(ZamExport, UnknownDataTypeIsSkippedUpToTheEndMarker)
{
    // Name type 5 has no table. Its data word is followed by one integer (42), then lines the
    // reader does not know, up to #ZXP_OBJECT_EOD.
    const std::string text =
        "\n0x5 9 \xAE" "fremd\xAF 0 0\n5\n1 0 0\n 42\nirgendwas 1 2 3\n\xAEtext\xAF\n"
        "\n#ZXP_OBJECT_EOD\n"
        "\n0x1 3 \xAE" "End_Of_ZAMExportBlock\xAF -1 0\n0\n0 0 0\n";
    for (const std::string &t : {text, crlf(text)}) {
        FILE *f = datei(t);
        ZAMExportObject *o = Read_ZAMExportObject(f);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name.type, 5);
        // An unknown type gets neither a table nor data, but its params are still read.
        EXPECT_EQ(o->functions, nullptr);
        EXPECT_EQ(o->data, nullptr);
        EXPECT_EQ(Get_ZAM_IParam(&o->params, 0), 42);
        Free_ZAMExportObject(o);
        // A second read from the same file finds the end object (type 1, id 3). This shows the
        // skip stopped right after the end marker and did not run past it.
        o = Read_ZAMExportObject(f);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name.type, 1);
        EXPECT_EQ(o->name.id, 3);
        Free_ZAMExportObject(o);
    }
}

/* A point-on-beam object whose data could not be read can still be written
** (flags 0) and freed. */
TEST_F(ZamExport, ObjectWithUnreadableTypedDataCanBeWrittenAndFreed)
{
    // Where the point-on-beam data should stand there is only the word kaputt. The object
    // survives; only its data is dropped.
    FILE *f = datei("\n0x3 1 \xAEp\xAF 0 0\n1\n0 0 0\nkaputt\n\n#ZXP_OBJECT_EOD\nweiter\n");
    ZAMExportObject *o = Read_ZAMExportObject(f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->functions, &ZAMExportObjectFct_PointOnBeam_Data);
    EXPECT_EQ(o->data, nullptr);
    // The reader has consumed everything through #ZXP_OBJECT_EOD, so the next line is weiter.
    EXPECT_EQ(restZeile(f), "weiter");
    ZAMExportQuerGeo q;
    // With no data both accessors report 0, and a clear request with nullptr fails as well.
    EXPECT_EQ(Get_ZAMExportObject_PointOnBeam_QuerGeo(o, &q), 0);
    EXPECT_EQ(Set_ZAMExportObject_PointOnBeam_QuerGeo(o, nullptr), 0);
    FILE *g = datei();
    ASSERT_TRUE(Write_ZAMExportObject(g, o));
    // The data word 1 is kept, and the missing data is written as a lone flags word 0 before the
    // end marker.
    EXPECT_EQ(inhalt(g), "\n0x3 1 \xAEp\xAF 0 0\n1\n0 0 0\n0\n\n#ZXP_OBJECT_EOD\n");
    Free_ZAMExportObject(o);
}

/* A comment block that yields no text was kept as an empty comment and
** written back as a block of length 0, which reads as no comment: the
** object changed on its second write. Found by the exchange-format fuzzer. */
TEST_F(ZamExport, CommentBlockWithoutTextIsNoComment)
{
    // This input has no leading empty line and no 0x before the type, and the reader accepts it.
    // The TXB header is followed by no chunk the reader takes as text.
    ZAMExportObject *o = Read_ZAMExportObject(datei("3 1 \xAEp\xAF 0 0\n268435457\n0 0 0\nTXB9A\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\n"
                                                    "#ZXP_OBJECT_EOC\n\n#ZXP_OBJECT_EOD\n"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->comment, nullptr);
    FILE *g = datei();
    ASSERT_TRUE(Write_ZAMExportObject(g, o));
    Free_ZAMExportObject(o);
    // The first write already fixes the form. Reading it back and writing again must give the same
    // bytes.
    const std::string erste = inhalt(g);
    ZAMExportObject *r = Read_ZAMExportObject(datei(erste));
    ASSERT_NE(r, nullptr);
    FILE *h = datei();
    ASSERT_TRUE(Write_ZAMExportObject(h, r));
    Free_ZAMExportObject(r);
    EXPECT_EQ(inhalt(h), erste);
}

// Every case fails partway through the object. After each one the allocation-block counter must be
// back at 0, so a failing read frees whatever it had built.
TEST_F(ZamExport, UnreadableObjectsLeaveNothingAllocated)
{
    const char *faelle[] = {
        "",
        "x 1 \xAEp\xAF 0 0\n0\n0 0 0\n",     /* no name */
        "0x3 1 \xAEp\xAF 0 0\nx\n0 0 0\n",   /* no data word */
        "0x3 1 \xAEp\xAF 0 0\n0\n1 0\n",     /* params cut short */
    };
    for (const char *t : faelle) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Read_ZAMExportObject(datei(t)), nullptr);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
    }
    // Null arguments give null or 0, and freeing null does nothing.
    EXPECT_EQ(Read_ZAMExportObject(nullptr), nullptr);
    EXPECT_EQ(Write_ZAMExportObject(datei(), nullptr), 0);
    Free_ZAMExportObject(nullptr);
}

/* 31 bytes whose counts claim 268,435,455 reals once took 2 GB and seconds in
** each reader before the read failed; now the claim fails at once. */
TEST_F(ZamExport, CountsTheFileCannotHoldFailAtOnce)
{
    // The fixture is read from the source tree. Its size is asserted so that a changed fixture
    // cannot pass unnoticed.
    const std::string objekt = DateiLesen(VARO_SOURCE_DIR "/tests/fuzz/regression_zxp/objekt_268435455_reals.zxp");
    ASSERT_EQ(objekt.size(), 31u);
    EXPECT_EQ(Read_ZAMExportObject(datei(objekt)), nullptr);
    // The header reader rejects the same bytes without allocating.
    EXPECT_EQ(Read_ZAMExportObject_Header(datei(objekt)), nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);

    /* The same claim in the cross-section of point-on-beam data and in an
    ** object comment. */
    ZAMExportObject *o =
        Read_ZAMExportObject(datei("3 1 \xAEp\xAF 0 0\n1\n0 0 0\n1\n0 268435455 0\n\n#ZXP_OBJECT_EOD\n"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->data, nullptr);
    Free_ZAMExportObject(o);
    // A TXB length with nothing behind it loses only the comment, and the object is kept.
    o = Read_ZAMExportObject(datei("3 1 \xAEp\xAF 0 0\n268435456\n0 0 0\nTXB1000000000\n#ZXP_OBJECT_EOC\n"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->comment, nullptr);
    Free_ZAMExportObject(o);

    ZAMExportParam p;
    // Init before the read, so that Destroy afterwards is valid even though the read failed.
    Init_ZAMExportParam(&p);
    EXPECT_EQ(Read_ZAMExportParam(datei(DateiLesen(VARO_SOURCE_DIR "/tests/fuzz/regression_zxp/param_268435455_reals.zxp")),
                                  nullptr, &p),
              0);
    // A failed read leaves no reals in p.
    EXPECT_EQ(p.params.nR, 0);
    Destroy_ZAMExportParam(&p);
}

TEST_F(ZamExport, CreateAttachesATableOnlyForPointOnBeamData)
{
    int fremd = 7;
    // Name type 4 gets no table. The given data pointer is stored as it is, and a null name stays
    // null.
    ZAMExportObject *o = Create_ZAMExportObject(4, 2, 0, nullptr, 5, &fremd);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->functions, nullptr);
    EXPECT_EQ(o->data, &fremd); /* kept, not owned */
    EXPECT_EQ(o->name.name, nullptr);
    /* Foreign data is never taken for a cross-section. */
    EXPECT_EQ(Set_ZAMExportObject_PointOnBeam_QuerGeo(o, nullptr), 0);
    Free_ZAMExportObject(o);
    // Freeing the object left the caller's int untouched.
    EXPECT_EQ(fremd, 7);

    // Name type 3 without data makes Create allocate point-on-beam data with flags 0.
    o = Create_ZAMExportObject(3, 1, 0, "p", 1, nullptr);
    ASSERT_NE(o, nullptr);
    ASSERT_NE(o->data, nullptr);
    EXPECT_EQ(static_cast<ZAMExportObject_PointOnBeam_Data *>(o->data)->flags, 0);
    Free_ZAMExportObject(o);
}

TEST_F(ZamExport, CrossSectionSetClearedAndRead)
{
    ZAMExportObject *o = stabPunkt();
    auto *d = static_cast<ZAMExportObject_PointOnBeam_Data *>(o->data);
    EXPECT_EQ(d->flags & 1, 1);
    // Clearing with nullptr resets bit 0 of the flags. The cross-section's slots remain (Is_Empty
    // is 0) but their string is null.
    ASSERT_TRUE(Set_ZAMExportObject_PointOnBeam_QuerGeo(o, nullptr));
    EXPECT_EQ(d->flags & 1, 0);
    EXPECT_EQ(Get_ZAM_CParam(&d->querGeo, 0), nullptr);
    EXPECT_EQ(Is_Empty_ZAMParam(&d->querGeo), 0);

    ZAMExportQuerGeo q;
    // The 0x55 fill shows that Get writes the fields itself. The comparison with an all-zero
    // struct then proves zeros and a null name after clearing.
    memset(&q, 0x55, sizeof q);
    ASSERT_EQ(Get_ZAMExportObject_PointOnBeam_QuerGeo(o, &q), 1);
    ZAMExportQuerGeo null;
    memset(&null, 0, sizeof null);
    EXPECT_EQ(memcmp(&q, &null, sizeof q), 0);

    /* Only for objects on a beam (name type 3). */
    ZAMExportObject *k = Create_ZAMExportObject(4, 1, 0, "k", 1, nullptr);
    // Set refuses the non-beam object, yet Get on it still returns 1 with zero integers.
    ZAMExportQuerGeo q2 = {{9, 9, 9, 9, 9}, {1, 1, 1, 1, 1, 1, 1, 1}, nullptr};
    EXPECT_EQ(Set_ZAMExportObject_PointOnBeam_QuerGeo(k, &q2), 0);
    EXPECT_EQ(Get_ZAMExportObject_PointOnBeam_QuerGeo(k, &q), 1);
    EXPECT_EQ(q.I[0], 0);
    Free_ZAMExportObject(k);

    /* A stored cross-section without name reads as the shared empty string. */
    ASSERT_TRUE(Set_ZAMExportObject_PointOnBeam_QuerGeo(o, &q2));
    ASSERT_EQ(Get_ZAMExportObject_PointOnBeam_QuerGeo(o, &q), 1);
    // Integer 3 of q2, 9, is read back from the stored cross-section.
    EXPECT_EQ(q.I[3], 9);
    EXPECT_STREQ(q.name, "");
    Free_ZAMExportObject(o);
}

TEST_F(ZamExport, CommentAndTypedValues)
{
    ZAMExportObject *o = stabPunkt();
    // A second Set replaces the comment, and nullptr removes it.
    ASSERT_TRUE(Set_ZAMExportObject_Comment(o, "neu"));
    EXPECT_STREQ(Get_ZAMExportObject_Comment(o), "neu");
    ASSERT_TRUE(Set_ZAMExportObject_Comment(o, nullptr));
    EXPECT_EQ(Get_ZAMExportObject_Comment(o), nullptr);

    // The typed getters take a name type and an index. They give the integer only when the type
    // matches the object's, here 5 at index 2. A strings or reals slot that is absent reads as ""
    // or 0.0.
    EXPECT_EQ(Get_ZAMExportObject_IParam(o, 3, 2), 5);
    EXPECT_EQ(Get_ZAMExportObject_IParam(o, 4, 2), 0); /* another name type */
    EXPECT_STREQ(Get_ZAMExportObject_CParam(o, 3, 0), "");
    EXPECT_EQ(Get_ZAMExportObject_RParam(o, 3, 0), 0.0);

    // Created with 0 in place of stabPunkt's 1. The same type and index then give 0 from IParam
    // even though integer 2 is set.
    ZAMExportObject *ohne = Create_ZAMExportObject(3, 1, 0, "x", 0, nullptr);
    const int i[3] = {1, 2, 3};
    ASSERT_TRUE(Set_ZAMParam(&ohne->params, i, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr,
                             nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(Get_ZAMExportObject_IParam(ohne, 3, 2), 0); /* no typed data */
    // Symbol still reads integer 2 here, but it gives 0 once the name type is changed to 2.
    EXPECT_EQ(Get_ZAMExportObject_Symbol(ohne), 3);
    ohne->name.type = 2;
    EXPECT_EQ(Get_ZAMExportObject_Symbol(ohne), 0);
    Free_ZAMExportObject(ohne);
    Free_ZAMExportObject(o);
}

/* ---- Orientation -------------------------------------------------------- */

TEST_F(ZamExport, OrientationByNameTypeModeAndTranspose)
{
    const double pi = 3.14159265358979323846, w = pi / 6;
    const double c = sqrt(3.0) / 2, s = 0.5; /* cos and sin of 30 degrees */
    // Name type 3 takes its origin from reals 1..3, its axes from 4..12 and its angle from 13. out
    // holds the origin, then three axes of three values each.
    ZAMExportObject *o = Create_ZAMExportObject(3, 1, 0, "p", 0, nullptr);
    /* real 0 unused, 1..3 origin, 4..12 axes, 13 angle */
    setzeReals(&o->params, {9, 1, 2, 3, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0});
    double out[12];

    struct Fall {
        const char *name;
        double winkel;
        int mode, transpose;
        std::vector<double> soll;
    } faelle[] = {
        {"mode 2, angle 0", 0.0, 2, 0, {1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"mode 2, 30 degrees", w, 2, 0, {1, 2, 3, 1, 0, 0, 0, c, s, 0, -s, c}},
        {"mode 2, transposed", w, 2, 1, {1, 2, 3, 1, 0, 0, 0, c, -s, 0, s, c}},
        {"mode 0 takes the axes", w, 0, 0, {1, 2, 3, 0, 1, 0, 0, 0, 1, 1, 0, 0}},
        {"mode 1 turns y and z", w, 1, 0, {1, 2, 3, 0, c, s, 0, -s, c, 1, 0, 0}},
        {"mode 0 transposed", w, 0, 1, {1, 2, 3, 0, 0, 1, 1, 0, 0, 0, 1, 0}},
    };
    for (const Fall &t : faelle) {
        SCOPED_TRACE(t.name);
        // Direct writes to R[13] work because setzeReals made fourteen reals.
        o->params.R[13] = t.winkel;
        ASSERT_EQ(Get_ZAMExportObject_Orientation(o, out, t.mode, t.transpose), 1);
        for (int k = 0; k < 12; k++)
            EXPECT_NEAR(out[k], t.soll[k], 1e-12) << "out[" << k << "]";
    }

    /* Name type 4 has the full system in reals 0..11; missing reals are 0. */
    o->name.type = 4;
    ASSERT_EQ(Get_ZAMExportObject_Orientation(o, out, 0, 0), 1);
    // For type 4, out[0] is real 0, the 9 that type 3 does not use.
    EXPECT_EQ(out[0], 9.0);
    EXPECT_EQ(out[11], 0.0);
    // Any other type gets the default orientation table.
    o->name.type = 7;
    ASSERT_EQ(Get_ZAMExportObject_Orientation(o, out, 0, 0), 1);
    EXPECT_EQ(std::vector<double>(out, out + 12),
              std::vector<double>(DEFAULT_ZAMExportObject_Orientation,
                                  DEFAULT_ZAMExportObject_Orientation + 12));
    EXPECT_EQ(Get_ZAMExportObject_Orientation(o, nullptr, 0, 0), 0);
    EXPECT_EQ(Get_ZAMExportObject_Orientation(nullptr, out, 0, 0), 0);
    Free_ZAMExportObject(o);
}

/* ---- Blocks and keys ------------------------------------------------------ */

TEST_F(ZamExport, BlockNamesAndSpooling)
{
    // Only numbers 1..4 have names. 0, 5 and -1 give the fallback name.
    const char *namen[] = {"#ZXP_??????", "#ZXP_HEADER", "#ZXP_EINWNCHW", "#ZXP_OBJECTS",
                           "#ZXP_PARAM", "#ZXP_??????"};
    for (int i = 0; i < 6; i++)
        EXPECT_STREQ(ZAMExportBlock_Name(i), namen[i]);
    EXPECT_STREQ(ZAMExportBlock_Name(-1), "#ZXP_??????");

    FILE *f = datei();
    ASSERT_TRUE(Write_ZAMExportBlock_Name(f, 3));
    ASSERT_TRUE(Write_End_Of_ZAMExportBlock(f, 3));
    ASSERT_TRUE(Write_ZAMExportBlock_Name(f, 4));
    // The end of block 3 is written as an object of name type 1, id 3 and sub -1.
    EXPECT_EQ(inhalt(f), "\n#ZXP_OBJECTS\n"
                         "\n0x1 3 \xAE" "End_Of_ZAMExportBlock\xAF -1 0\n0\n0 0 0\n"
                         "\n#ZXP_PARAM\n");
    // With 0 the search goes forward from the current position, which inhalt left at the start. It
    // stops right after the block's name line; block 4 is last, so EOF follows.
    ASSERT_EQ(Spool_To_ZAMExportBlock(f, 4, 0), 1);
    EXPECT_EQ(getc(f), EOF);
    // Block 3 lies behind the position, so a forward search fails, while 1 searches again from the
    // start of the file.
    EXPECT_EQ(Spool_To_ZAMExportBlock(f, 3, 0), 0);
    ASSERT_EQ(Spool_To_ZAMExportBlock(f, 3, 1), 1);
    // The object right after the block name is that block's end object.
    ZAMExportObject *e = Read_ZAMExportObject(f);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name.type, 1);
    EXPECT_EQ(e->name.id, 3);
    EXPECT_EQ(e->name.sub, -1);
    Free_ZAMExportObject(e);
    // No block 1 was written, so even a search from the start fails.
    EXPECT_EQ(Spool_To_ZAMExportBlock(f, 1, 1), 0);
}

// A key line holds up to seven integers separated by '|'. Missing fields are -1, fields past the
// seventh are skipped to the line end, and signs are accepted. On failure the fields read so far
// are kept and the rest are -1. The out-of-range first field leaves all seven at -1.
TEST_F(ZamExport, KeyLines)
{
    struct Fall {
        std::string text;
        int ok;
        std::vector<int> key;
        const char *rest;
    } faelle[] = {
        {"3|17\nnext\n", 1, {3, 17, -1, -1, -1, -1, -1}, "next"},
        {"3|17\r\nnext\n", 1, {3, 17, -1, -1, -1, -1, -1}, "next"},
        {"1|2|3|4|5|6|7|8|9\nnext\n", 1, {1, 2, 3, 4, 5, 6, 7}, "next"},
        {"1|2|3|4|5|6|7\nnext\n", 1, {1, 2, 3, 4, 5, 6, 7}, "next"},
        {"-1|+2|0\n", 1, {-1, 2, 0, -1, -1, -1, -1}, ""},
        {"3;17\n", 0, {3, -1, -1, -1, -1, -1, -1}, nullptr},
        {"3|\n", 0, {3, -1, -1, -1, -1, -1, -1}, nullptr},
        {"|3\n", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},
        {"3|17\rx\n", 0, {3, 17, -1, -1, -1, -1, -1}, nullptr},
        {"3", 0, {3, -1, -1, -1, -1, -1, -1}, nullptr},
        {"99999999999|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},
    };
    for (const Fall &t : faelle) {
        SCOPED_TRACE(t.text);
        FILE *f = datei(t.text);
        int key[7];
        EXPECT_EQ(Read_ZAMExportParamKey(f, key), t.ok);
        EXPECT_EQ(std::vector<int>(key, key + 7), t.key);
        // Only successful reads check the rest: they consume the whole line, CR LF included.
        if (t.rest) {
            EXPECT_EQ(restZeile(f), t.rest);
        }
    }
    int key[7] = {3, 17, -1, -1, -1, -1, 0};
    FILE *f = datei();
    ASSERT_TRUE(Write_ZAMExportParamKey(f, key));
    // All seven fields are written, -1 included.
    EXPECT_EQ(inhalt(f), "3|17|-1|-1|-1|-1|0\n");
    EXPECT_EQ(Get_ZAMExportParam_Key(key, 1), 17);
    // Indexes outside 0..6 give 0, whether 7 or -1.
    EXPECT_EQ(Get_ZAMExportParam_Key(key, 7), 0);
    EXPECT_EQ(Get_ZAMExportParam_Key(key, -1), 0);

    // A -1 in the pattern matches any value, and every other field must be equal. A null pattern
    // matches all keys; a null key matches none.
    const int muster[7] = {-1, 17, -1, -1, -1, -1, -1};
    EXPECT_EQ(Check_ZAMExportParamKey(key, muster), 1);
    EXPECT_EQ(Check_ZAMExportParamKey(key, nullptr), 1);
    EXPECT_EQ(Check_ZAMExportParamKey(nullptr, muster), 0);
    key[1] = 18;
    EXPECT_EQ(Check_ZAMExportParamKey(key, muster), 0);
}

TEST_F(ZamExport, ReadingWithAPatternPassesOverOtherKeys)
{
    FILE *f = datei();
    ZAMExportParam p;
    // Four records of kinds 0, 1, 3 and 1. key[0] is 10 + kind and the reals are {kind, 0.5}, so
    // each record can be told apart on reading.
    for (int art : {0, 1, 3, 1}) {
        Init_ZAMExportParam(&p);
        p.key[0] = 10 + art;
        p.key[6] = art;
        setzeReals(&p.params, {double(art), 0.5});
        ASSERT_TRUE(Write_ZAMExportParam(f, &p));
        Destroy_ZAMExportParam(&p);
    }
    std::string text = inhalt(f);
    // A record is an empty line, "<ZXP", the key line, the counts "0 2 0" and the reals.
    const std::string anfang = "\n<ZXP\n10|-1|-1|-1|-1|-1|0\n0 2 0\n 0.000000e+00 5.000000e-01\n";
    EXPECT_EQ(text.substr(0, anfang.size()), anfang);

    // Only key[6] is fixed, to 1. The two records of kind 1 match, both with key[0] == 11.
    const int muster[7] = {-1, -1, -1, -1, -1, -1, 1};
    for (const std::string &t : {text, crlf(text)}) {
        FILE *g = datei(t);
        Init_ZAMExportParam(&p);
        int gelesen = 0;
        // The same p is filled again on each read, and the loop ends when no further matching
        // record is found.
        while (Read_ZAMExportParam(g, muster, &p)) {
            EXPECT_EQ(p.key[0], 11);
            EXPECT_EQ(Get_ZAMExport_RParam(&p, 0), 1.0);
            EXPECT_EQ(Get_ZAMExport_RParam(&p, 1), 0.5);
            gelesen++;
        }
        EXPECT_EQ(gelesen, 2);
        Destroy_ZAMExportParam(&p);
    }
    /* Without a pattern every record is read. */
    FILE *g = datei(text);
    Init_ZAMExportParam(&p);
    int n = 0;
    while (Read_ZAMExportParam(g, nullptr, &p))
        n++;
    EXPECT_EQ(n, 4);
    Destroy_ZAMExportParam(&p);
    // A key line that fails to read fails the whole record.
    EXPECT_EQ(Read_ZAMExportParam(datei("\n<ZXP\n1|x\n0 0 0\n"), nullptr, &p), 0);
    Destroy_ZAMExportParam(&p);
}

/* ---- Value descriptions and links --------------------------------------- */

TEST_F(ZamExport, ValueListsByKindAndCode)
{
    // Kinds 0 and 2 share the beam list and kinds 1 and 3 the node list. Other kinds have none.
    const ZAMExportValueDescriptionList *stab = Get_ZAMExport_Value_Description_List(2);
    const ZAMExportValueDescriptionList *knoten = Get_ZAMExport_Value_Description_List(1);
    EXPECT_EQ(Get_ZAMExport_Value_Description_List(0), stab);
    EXPECT_EQ(Get_ZAMExport_Value_Description_List(3), knoten);
    EXPECT_EQ(Get_ZAMExport_Value_Description_List(4), nullptr);
    EXPECT_EQ(Get_ZAMExport_Value_Description_List(-1), nullptr);
    ASSERT_EQ(stab->n, 13);
    ASSERT_EQ(knoten->n, 13);
    // The global list has kind 0 and codes 0..24, each at the index equal to its code, as the loop
    // below checks.
    EXPECT_EQ(Global_ZAMExport_Value_Description_List.n, 25);
    EXPECT_EQ(Global_ZAMExport_Value_Description_List.kind, 0);
    EXPECT_EQ(stab->kind, 2);

    const ZAMExportValueDescription *e = Get_ZAMExport_Value_Description_List_Code(stab, 10);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "M\xC1");
    EXPECT_STREQ(e->unit, "kN/m");
    e = Get_ZAMExport_Value_Description_List_Code(stab, 5);
    EXPECT_STREQ(e->unit, "\x89");
    EXPECT_STREQ(Get_ZAMExport_Value_Description_List_Code(stab, 8)->name, "V\xD3");
    // The node list holds codes 12..24 at indexes 0..12. Code 0 is not in it and gives -1, or null
    // from the Code lookup.
    EXPECT_EQ(Get_ZAMExport_Value_Description_List_Code_Index(knoten, 12), 0);
    EXPECT_EQ(Get_ZAMExport_Value_Description_List_Code_Index(knoten, 24), 12);
    EXPECT_EQ(Get_ZAMExport_Value_Description_List_Code_Index(knoten, 0), -1);
    EXPECT_EQ(Get_ZAMExport_Value_Description_List_Code(knoten, 0), nullptr);
    EXPECT_EQ(Get_ZAMExport_Value_Description_List_Code_Index(nullptr, 0), -1);
    for (int code = 0; code <= 24; code++)
        EXPECT_EQ(Get_ZAMExport_Value_Description_List_Code_Index(
                      &Global_ZAMExport_Value_Description_List, code),
                  code);
}

TEST_F(ZamExport, LinkValuesByCodes)
{
    // A new link has key[6] = -1 and no list of its own.
    ZAMExportParamLink *l = Create_ZAMExportParamLink();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->key[6], -1);
    EXPECT_EQ(l->list, nullptr);
    // Reals 0..11 are 100..111, and real 12 is 0.6. Integer 0 is set to 0x11 below.
    setzeReals(&l->params, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 0.6});
    const int i[1] = {0x11};
    ASSERT_TRUE(Set_ZAMParam(&l->params, i, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr,
                             nullptr, nullptr, 0, nullptr));
    const int codes[3] = {12, 24, 0};
    double out[3] = {-1, -1, -1};

    struct Fall {
        int art, ok;
        std::vector<double> soll;
        double kmod;
        // A value is the real at the code's index in the kind's list, or 0 for a code the list
        // lacks. Node list: code 12 is index 0, giving 100; code 24 is index 12, giving 0.6; code
        // 0 gives 0. The beam list holds 0..11 and 24, so 12 gives 0, 24 gives 0.6 and 0 gives
        // 100. kmod (real 12) and the flags (integer 0) appear only for kinds 2 and 3.
        int flags;
    } faelle[] = {
        {1, 1, {100, 0.6, 0}, 0.0, 0},   /* node results */
        {3, 1, {100, 0.6, 0}, 0.6, 0x11},
        {0, 1, {0, 0.6, 100}, 0.0, 0},   /* point on beam */
        {2, 1, {0, 0.6, 100}, 0.6, 0x11},
        {5, 0, {0, 0, 0}, 0.0, 0},       /* no list for this kind */
    };
    for (const Fall &t : faelle) {
        SCOPED_TRACE(t.art);
        l->key[6] = t.art;
        EXPECT_EQ(Get_ZAMExportParamLink_Values(l, codes, 3, out), t.ok);
        EXPECT_EQ(std::vector<double>(out, out + 3), t.soll);
        EXPECT_EQ(Get_ZAMExportParamLink_kmod(l), t.kmod);
        EXPECT_EQ(Get_ZAMExportParamLink_LkomFlags(l), t.flags);
    }
    /* The link's own list wins over the kind. */
    l->list = &Global_ZAMExport_Value_Description_List;
    const int c2[2] = {1, 24};
    // In the global list the index equals the code: code 1 takes real 1 (101), and code 24 lies
    // past the thirteen reals.
    ASSERT_EQ(Get_ZAMExportParamLink_Values(l, c2, 2, out), 1);
    EXPECT_EQ(out[0], 101.0);
    EXPECT_EQ(out[1], 0.0); /* position 24 is past the reals */
    /* Without codes: the reals in order. */
    ASSERT_EQ(Get_ZAMExportParamLink_Values(l, nullptr, 3, out), 1);
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{100, 101, 102}));
    // A null link also zeroes the output.
    EXPECT_EQ(Get_ZAMExportParamLink_Values(nullptr, codes, 3, out), 0);
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Get_ZAMExportParamLink_kmod(nullptr), 0.0);
    Free_ZAMExportParamLink(l);
}

/* ---- Header and searches ------------------------------------------------- */

TEST_F(ZamExport, HeaderCarriesTheCurrentObject)
{
    setenv("ZAM_CUROB_OBJECT_ID", "4711", 1);
    setenv("ZAM_CUROB_FILERNAME", "Projekt A", 1);
    setenv("ZAM_CUROB_VERSIONSTRING", "1.48", 1);
    EXPECT_EQ(CurOb_Suffixname(), nullptr); /* unset */
    EXPECT_STREQ(CurOb_Basicname(), "");    /* never null */
    FILE *f = datei();
    // The header is name type 2, id 1. It has three integers, the third being ZAM_CUROB_OBJECT_ID,
    // and six strings. String 0 and string 5 hold the two variables set here; the others are
    // empty.
    ASSERT_TRUE(Write_ZAMExportObject_Header(f, nullptr));
    EXPECT_EQ(inhalt(f), "\n0x2 1 \xAEZAMExportObject_Header\xAF 0 0\n0\n3 0 6\n 1 0 4711\n"
                         "\xAEProjekt A\xAF\n\xAE\xAF\n\xAE\xAF\n\xAE\xAF\n\xAE\xAF\n\xAE"
                         "1.48\xAF\n");
    // Reading follows the writing on the same file because inhalt left it at its start.
    ZAMExportObject *h = Read_ZAMExportObject_Header(f);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->params.nI, 3);
    EXPECT_EQ(h->params.nR, 0);
    EXPECT_EQ(h->params.nC, 6);
    EXPECT_EQ(Get_ZAM_IParam(&h->params, 2), 4711);
    EXPECT_STREQ(Get_ZAM_CParam(&h->params, 0), "Projekt A");
    Free_ZAMExportObject(h);

    /* A header with fewer values read is brought to its shape. */
    h = Read_ZAMExportObject_Header(datei("0x2 1 \xAEh\xAF 0 0\n0\n1 2 0\n 1\n 1.0 2.0\n"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->params.nI, 3);
    EXPECT_EQ(h->params.nR, 0);
    EXPECT_EQ(h->params.nC, 6);
    EXPECT_EQ(Get_ZAM_CParam(&h->params, 5), nullptr);
    Free_ZAMExportObject(h);
    /* Any other object is not a header. */
    EXPECT_EQ(Read_ZAMExportObject_Header(datei(STABPUNKT_TEXT)), nullptr);
}

TEST_F(ZamExport, SearchByTypeAndId)
{
    // Going by the matches, the search takes the type from the first int of each element and the
    // id from the third.
    struct Satz {
        int type, frei, id;
    } saetze[3] = {{3, 0, 17}, {4, 0, 17}, {3, 0, 18}};
    PtrArray a;
    ASSERT_TRUE(AllocPtrArray(&a, 0));
    for (Satz &s : saetze)
        SetPtrArrayElement(&a, PtrArrayLength(&a), &s);
    // key[0] is the id and key[1] the type, so 17 and 4 select the second element.
    const int key[7] = {17, 4, -1, -1, -1, -1, -1};
    EXPECT_EQ(Find_ZAMExportParam_Obj(key, &a), &saetze[1]);
    EXPECT_EQ(Find_ZAMExportParam_Obj_Type_ID(3, 18, &a), &saetze[2]);

    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_ZAMExportParam_Obj_Type_ID(5, 17, &a), nullptr);
    const int fehlt[7] = {19, 3, -1, -1, -1, -1, -1};
    EXPECT_EQ(Find_ZAMExportParam_Obj(fehlt, &a), nullptr);
    // Only Find_ZAMExportParam_Obj prints a line on a miss; Find_ZAMExportParam_Obj_Type_ID
    // returns null silently.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_ZAMExportParam_Obj: (type=3, ID=19) nicht gefunden\n");
    FreePtrArray(&a);
}

/* ---- Whole files ---------------------------------------------------------- */

/* A summary of everything read from an exchange file, one line per item. */
std::string liesDatei(FILE *f)
{
    std::ostringstream s;
    if (!Spool_To_ZAMExportBlock(f, 1, 1))
        return "no header block";
    ZAMExportObject *h = Read_ZAMExportObject_Header(f);
    if (h == nullptr)
        return "no header";
    s << "header " << Get_ZAM_IParam(&h->params, 2) << " " << Get_ZAM_CParam(&h->params, 0) << "\n";
    Free_ZAMExportObject(h);

    if (!Spool_To_ZAMExportBlock(f, 3, 0))
        return s.str() + "no object block";
    for (;;) {
        ZAMExportObject *o = Read_ZAMExportObject(f);
        if (o == nullptr)
            return s.str() + "object unreadable";
        int typ = o->name.type;
        if (typ != 1) {
            double or_[12];
            Get_ZAMExportObject_Orientation(o, or_, 0, 0);
            ZAMExportQuerGeo q;
            int mitDaten = Get_ZAMExportObject_PointOnBeam_QuerGeo(o, &q);
            const char *c = Get_ZAMExportObject_Comment(o);
            s << "object " << typ << " " << o->name.id << " " << o->name.name << " symbol "
              << Get_ZAMExportObject_Symbol(o) << " origin " << or_[0] << "," << or_[1] << ","
              << or_[2] << " comment [" << (c ? c : "-") << "] data " << mitDaten << " "
              << (q.name ? q.name : "-") << " " << q.R[0] << "\n";
        }
        Free_ZAMExportObject(o);
        if (typ == 1)
            break;
    }

    if (!Spool_To_ZAMExportBlock(f, 4, 0))
        return s.str() + "no param block";
    ZAMExportParam p;
    Init_ZAMExportParam(&p);
    while (Read_ZAMExportParam(f, nullptr, &p)) {
        // Each record is copied into a link so its values can be looked up by code; p and l are
        // destroyed separately.
        ZAMExportParamLink l;
        Init_ZAMExportParamLink(&l);
        memcpy(l.key, p.key, sizeof l.key);
        Copy_ZAMParam(&l.params, &p.params);
        const int codes[2] = {6, 18};
        double v[2];
        // Codes 6 and 18 read N and APr. A kind-2 record (beam list) gives N = real 6 and APr 0,
        // since the list lacks 18. A kind-1 record (node list) gives 0 and real 6, as 18 sits at
        // index 6.
        Get_ZAMExportParamLink_Values(&l, codes, 2, v);
        s << "result " << p.key[0] << "|" << p.key[1] << "|" << p.key[6] << " N " << v[0]
          << " APr " << v[1] << " kmod " << Get_ZAMExportParamLink_kmod(&l) << "\n";
        Destroy_ZAMExportParamLink(&l);
    }
    Destroy_ZAMExportParam(&p);
    return s.str();
}

TEST_F(ZamExport, WholeFileRoundTripWithLfAndCrLf)
{
    setenv("ZAM_CUROB_OBJECT_ID", "12", 1);
    setenv("ZAM_CUROB_FILERNAME", "Halle", 1);
    FILE *f = datei();
    ASSERT_TRUE(Write_ZAMExportBlock_Name(f, 1));
    ASSERT_TRUE(Write_ZAMExportObject_Header(f, nullptr));
    ASSERT_TRUE(Write_End_Of_ZAMExportBlock(f, 1));

    ASSERT_TRUE(Write_ZAMExportBlock_Name(f, 3));
    ZAMExportObject *a = stabPunkt();
    // Origin reals 1..3 of this object become 1.5, 0 and 4.25, while its integers stay, so symbol
    // 5 remains.
    setzeReals(&a->params, {0, 1.5, 0, 4.25});
    ASSERT_TRUE(Write_ZAMExportObject(f, a));
    Free_ZAMExportObject(a);
    ZAMExportObject *b = Create_ZAMExportObject(4, 2, 1, "Knoten 2", 0, nullptr);
    // For name type 4 the origin is reals 0..2, here 7, 8 and 9.
    setzeReals(&b->params, {7, 8, 9});
    ASSERT_TRUE(Write_ZAMExportObject(f, b));
    Free_ZAMExportObject(b);
    ASSERT_TRUE(Write_End_Of_ZAMExportBlock(f, 3));

    ASSERT_TRUE(Write_ZAMExportBlock_Name(f, 4));
    ZAMExportParam p;
    Init_ZAMExportParam(&p);
    p.key[0] = 3, p.key[1] = 17, p.key[6] = 2;
    // Kind 2: real 6 (-125.5) is N and real 12 (0.9) is kmod.
    setzeReals(&p.params, {1, 2, 3, 4, 5, 6, -125.5, 8, 9, 10, 11, 12, 0.9});
    ASSERT_TRUE(Write_ZAMExportParam(f, &p));
    Destroy_ZAMExportParam(&p);
    Init_ZAMExportParam(&p);
    p.key[0] = 4, p.key[1] = 2, p.key[6] = 1;
    // Kind 1: real 6 (33.25) is APr, and kmod is 0 for this kind.
    setzeReals(&p.params, {0, 0, 0, 0, 0, 0, 33.25});
    ASSERT_TRUE(Write_ZAMExportParam(f, &p));
    Destroy_ZAMExportParam(&p);
    ASSERT_TRUE(Write_End_Of_ZAMExportBlock(f, 4));

    const std::string text = inhalt(f);
    const std::string soll =
        "header 12 Halle\n"
        "object 3 17 Punkt symbol 5 origin 1.5,0,4.25 comment [Hallo\n] data 1 HEB 200 0.1\n"
        "object 4 2 Knoten 2 symbol 0 origin 7,8,9 comment [-] data 0 - 0\n"
        "result 3|17|2 N -125.5 APr 0 kmod 0.9\n"
        "result 4|2|1 N 0 APr 33.25 kmod 0\n";
    // The first call reads the written file, since liesDatei seeks to the header block from the
    // start; the second reads the CR LF form.
    EXPECT_EQ(liesDatei(f), soll);
    EXPECT_EQ(liesDatei(datei(crlf(text))), soll);
}

} // namespace
