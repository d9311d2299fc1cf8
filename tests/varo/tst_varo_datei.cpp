/* tst_varo_datei.cpp -- the module's sections of the input file: layout, older
** data versions, damaged files and failed writes.
*/
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "boden_global.h"
#include "host_global.h"
#include "itools_global.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_global.h"
#include "zamalloc.h"
#include "va_global.h"
#include "zamlib_global.h"
#include "zammsg.h"

namespace {

/* ---------------------------------------------------------------------------
** Helpers
** ------------------------------------------------------------------------- */

std::string leseAlles(FILE *f)
{
    std::string s;
    char buf[4096];
    size_t n;
    // Writing leaves the stream at its end, so it is rewound before reading. fread returns 0 at
    // end of file, which ends the loop.
    rewind(f);
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    return s;
}

/* VRD and the test values as VaroSchreibAll writes them. */
std::string schreibeVRD(int *pRc = nullptr)
{
    // The record goes to an unnamed temporary file and is then read back whole. The writer's
    // result is passed out only when the caller asks for it.
    FILE *f = tmpfile();
    int rc = VaroSchreibAll(f);
    if (pRc != nullptr)
        *pRc = rc;
    std::string s = leseAlles(f);
    fclose(f);
    return s;
}

/* Reads the text as an input file into VRD; returns VaroLiesAll's result. */
int liesText(const std::string &sDatei)
{
    // VaroLiesAll reads from a FILE, so the text is first written to a temporary file and the
    // stream is rewound. An empty string gives an empty stream, which the damaged-file cases use.
    FILE *f = tmpfile();
    fwrite(sDatei.data(), 1, sDatei.size(), f);
    rewind(f);
    int rc = VaroLiesAll(f);
    fclose(f);
    return rc;
}

class VaroDatei : public ::testing::Test {
protected:
    // After these resets VARO_ERSTER_AUFRUF is 1 again, as FirstReadInitialisesTheRecord checks,
    // so every test's first read counts as the first call.
    void SetUp() override
    {
        VARO_Reset_State();
        BODEN_Reset_State();
        VALIB_Reset_State();
        ZAMLIB_Reset_State();
        ITOOLS_Reset_State();
        HOST_Reset_State();
        iMsgSetQt(1);   /* messages on the console, as in the program */
        MsgModeSet(1);
    }
    void TearDown() override { VARO_Reset_State(); }

    /* Reads with the console captured; *pMeldung gets what was said. */
    int liesMitMeldung(const std::string &sDatei, std::string *pMeldung)
    {
        // The reader prints its messages to standard output. The result is stored before
        // GetCapturedStdout, so the capture always ends, even on a failed read.
        testing::internal::CaptureStdout();
        int rc = liesText(sDatei);
        *pMeldung = testing::internal::GetCapturedStdout();
        return rc;
    }
};

/* A record with every kind of content: slope segments, layers with blanks in
** and without a name, all four load types, load cases, combinations, and a
** remark with line breaks. */
void fuelleVRD()
{
    // VaroInitAll leaves one default layer. So the layer array is reallocated from that pointer,
    // while the slope, load and combination arrays are built from nullptr.
    VaroInitAll();
    VARO *v = &VRD;
    v->param.art = VARO_ART_PASSIV;
    v->param.nachgiebigkeit = 4;
    v->param.anteilAktiv = 0.35;
    v->param.faktorEpgh = 0.625;
    v->system.oberflaeche = 2;
    v->system.zWandkopf = -0.5;
    v->system.grundwasser = 1;
    v->system.zWasserHinten = 2.75;

    v->system.anzBoeschung = 2;
    v->system.boeschung = (VRAO_BOESCHUNG *)ReallocCheck_(nullptr, 2 * sizeof(VRAO_BOESCHUNG));
    for (int i = 0; i < 2; i++) {
        Init_VRAO_BOESCHUNG(&v->system.boeschung[i]);
        v->system.boeschung[i].hoehe = 0.5 * (i + 1);
    }
    v->system.anzSchicht = 3;
    v->system.schicht = (VARO_SCHICHT *)ReallocCheck_(v->system.schicht, 3 * sizeof(VARO_SCHICHT));
    // The empty name and the name starting with '#' must both come back unchanged. In the file the
    // empty name appears as the blank code alone, just before layer 1's thickness 1.5 + 1 = 2.5.
    const char *aName[] = {"Sand, mitteldicht", "", "#3 Ton \x84hnlich"};
    for (int i = 0; i < 3; i++) {
        Init_VARO_SCHICHT(&v->system.schicht[i]);
        strcpy(v->system.schicht[i].name, aName[i]);
        v->system.schicht[i].dicke = 1.5 + i;
        // Cohesion becomes 0, 5 and 10 for the three layers.
        v->system.schicht[i].kohaesion = 5.0 * i;
    }

    VARO_LAST *l = &v->last;
    l->art = 1;
    l->anzLastfall = 2;
    l->lastfall = (VARO_LASTFALL *)ReallocCheck_(nullptr, 2 * sizeof(VARO_LASTFALL));
    for (int i = 0; i < 2; i++) {
        Init_VARO_LASTFALL(&l->lastfall[i]);
        l->lastfall[i].nr = i;
    }
    strcpy(l->lastfall[1].name, "Verkehr links");
    l->anzLastbild = 4;
    l->lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, 4 * sizeof(VARO_LASTBILD));
    for (int i = 0; i < 4; i++) {
        // Load image i gets type i, so each of the four types occurs once. p runs from 10 to 13,
        // and the damaged-file cases look for 1.300000e+01. Only image 2 has h and breite, and
        // only image 3 lies off the surface at z = 1.2.
        VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[i]);
        b->lastfall = i % 2;
        b->typ = i;
        b->p = 10.0 + i;
        b->h = i == 2 ? 4.5 : 0.0;
        b->a = 0.5 * i;
        b->laenge = i >= 1 ? 2.0 : 0.0;
        b->breite = i == 2 ? 1.25 : 0.0;
        b->aufOberflaeche = i == 3 ? 0 : 1;
        b->z = i == 3 ? 1.2 : 0.0;
        b->verteilung = i;
        snprintf(b->name, sizeof b->name, "Last %d", i + 1);
    }
    l->anzLk = 2;
    l->lk = (VARO_LK *)ReallocCheck_(nullptr, 2 * sizeof(VARO_LK));
    for (int i = 0; i < 2; i++) {
        // ein and faktor are then used up to index 3. Each combination switches on its own index
        // and index 3, the latter with factor 1.5.
        InitAlloc_VARO_LK(&l->lk[i], 4);
        l->lk[i].nr = i;
        l->lk[i].ein[i] = 1;
        l->lk[i].ein[3] = 1;
        l->lk[i].faktor[3] = 1.5;
        l->lk[i].w = i;
        l->lk[i].fg = 1.35;
    }
    strcpy(l->lk[0].name, "GZ 1 mit Wasser");

    v->oli.vorbemerkung = 1;
    // The text is 7 + 1 + 24 + 1 + 1 + 4 = 38 characters, the length NamesAndRemarkInTheFile
    // expects in the file.
    const char *zText = "Zeile 1\nZeile 2 # kein Kommentar\n\nEnde";
    v->oli.text = (char *)ReallocCheck_(nullptr, strlen(zText) + 1);
    strcpy(v->oli.text, zText);
    v->oli.systemHoehe = 8.25;
    // tabellenFlagB is held only by files of version 1.48.
    v->oli.tabellenFlagB = 1;
}

/* ---------------------------------------------------------------------------
** Layout and round trips
** ------------------------------------------------------------------------- */

/* Written by hand from the file's layout: one row per group of values, ints
** as " %d ", doubles as " %e ", texts as one word with 0x8C for blanks. */
const char DEFAULT_DATEI[] =
    " 1.480000  # Datenversionsnummer\n"
    "# VARO START\n"
    " 0  0 \n"
    " 1  6.666667e-01  0.000000e+00 \n"
    " 1  0  1.000000e+00  0.000000e+00 \n"
    " 1  100  0  1  1 \n"
    " 0  0  1.000000e+00  1  2.500000e+01  2.000000e+00  4.000000e+01 \n"
    " 0  0 \n"
    " 0 \n"
    " 1  6.666667e-01 \n"
    " 1 \n"
    " 1  100 \n"
    " 0  1  5.000000e-01 \n"
    " 0.000000e+00  3.000000e+00  0.000000e+00  1  1.000000e+00  0  9.900000e+01 "
    " 9.900000e+01  0.000000e+00  0.000000e+00  0.000000e+00 \n"
    " 0 \n"
    " 1 \n"
    " neue\x8CSchicht  1.000000e+01  1.900000e+01  1.100000e+01  3.000000e+01  0.000000e+00 \n"
    "# VARO_LAST\n"
    " 0 \n"
    "# VARO_LASTFALL\n"
    " 0 \n"
    "# VARO_LASTBILD\n"
    " 0 \n"
    "# VARO_LK\n"
    " 0 \n"
    "# VARO_OLI\n"
    "# Prolog\n"
    " 0  0 \n"
    " 1  7.500000e+00 \n"
    " 1 \n"
    " 1  1  7.050000e-01  5.000000e+00  1 \n"
    " 0  0  0  1 \n"
    " 1  1 \n"
    "# VARO ENDE\n"
    "# TESTPARAM START\n"
    " 0  0  0  4.500000e+01 \n"
    "# TESTPARAM ENDE\n";

TEST_F(VaroDatei, DefaultRecordIsWrittenInTheFileLayout)
{
    VaroInitAll();
    int rc = -1;
    std::string s = schreibeVRD(&rc);
    EXPECT_EQ(rc, 0);
    // The comparison is byte for byte, so any change to spacing or number format in the writer
    // fails here.
    EXPECT_EQ(s, std::string(DEFAULT_DATEI));
}

TEST_F(VaroDatei, DefaultRecordRoundTripIsByteIdentical)
{
    VaroInitAll();
    std::string s1 = schreibeVRD();
    ASSERT_EQ(liesText(s1), 0);
    EXPECT_EQ(schreibeVRD(), s1);
    // Reading the default file also leaves the test angle at its default of 45.
    EXPECT_EQ(TEST_THETAZWANG, 45.0);
}

TEST_F(VaroDatei, FilledRecordRoundTripIsByteIdentical)
{
    fuelleVRD();
    std::string s1 = schreibeVRD();
    // The reset makes this read a first call.
    VARO_Reset_State();                 /* read into a fresh process state */
    ASSERT_EQ(liesText(s1), 0);
    EXPECT_EQ(schreibeVRD(), s1);

    ASSERT_EQ(VRD.system.anzSchicht, 3);
    EXPECT_STREQ(VRD.system.schicht[0].name, "Sand, mitteldicht");
    EXPECT_STREQ(VRD.system.schicht[1].name, "");
    EXPECT_STREQ(VRD.system.schicht[2].name, "#3 Ton \x84hnlich");
    EXPECT_EQ(VRD.system.oberflaeche, 2);
    ASSERT_EQ(VRD.system.anzBoeschung, 2);
    EXPECT_EQ(VRD.system.boeschung[1].hoehe, 1.0);
    ASSERT_EQ(VRD.last.anzLastbild, 4);
    EXPECT_STREQ(VRD.last.lastbild[3].name, "Last 4");
    EXPECT_EQ(VRD.last.lastbild[2].h, 4.5);
    EXPECT_EQ(VRD.last.lastbild[3].z, 1.2);
    ASSERT_EQ(VRD.last.anzLastfall, 2);
    EXPECT_STREQ(VRD.last.lastfall[1].name, "Verkehr links");
    ASSERT_EQ(VRD.last.anzLk, 2);
    EXPECT_STREQ(VRD.last.lk[0].name, "GZ 1 mit Wasser");
    EXPECT_EQ(VRD.last.lk[1].ein[1], 1);
    EXPECT_EQ(VRD.last.lk[1].ein[2], 0);
    EXPECT_EQ(VRD.last.lk[1].faktor[3], 1.5);
    EXPECT_EQ(VRD.last.lk[1].w, 1);
    ASSERT_NE(VRD.oli.text, nullptr);
    EXPECT_STREQ(VRD.oli.text, "Zeile 1\nZeile 2 # kein Kommentar\n\nEnde");
    EXPECT_EQ(VRD.oli.tabellenFlagB, 1);
}

TEST_F(VaroDatei, NamesAndRemarkInTheFile)
{
    fuelleVRD();
    std::string s = schreibeVRD();
    EXPECT_NE(s.find(" Sand,\x8Cmitteldicht "), std::string::npos);
    // The empty name is written as the blank code alone, so the row keeps one word in its place.
    EXPECT_NE(s.find(" \x8C  2.500000e+00 "), std::string::npos);      /* the empty name */
    EXPECT_NE(s.find(" \x8C#3\x8CTon\x8C\x84hnlich "), std::string::npos);
    // The remark is written as its flag, its length 38 and then the raw text with its line breaks.
    // The '#' inside the text therefore stays text.
    EXPECT_NE(s.find(" 1  38 Zeile 1\nZeile 2 # kein Kommentar\n\nEnde\n"), std::string::npos);
}

TEST_F(VaroDatei, SurfaceKindIsStoredInTheDoubleBitPattern)
{
    VaroInitAll();
    VRD.system.oberflaeche = 1;
    std::string s = schreibeVRD();
    // 4.940656e-324 and 9.881313e-324 are the doubles whose IEEE 754 bit patterns are the integers
    // 1 and 2. So surface kind 1 appears in the row as the first of them.
    size_t nPos = s.find(" 4.940656e-324 ");
    ASSERT_NE(nPos, std::string::npos);

    struct {
        const char *zWert;
        int nArt;
    } const aFall[] = {
        {"0.000000e+00", 0},
        {"4.940656e-324", 1},
        {"9.881313e-324", 2},
        {"1", 0},   /* a plain number is not the stored form */
    };
    for (const auto &f : aFall) {
        SCOPED_TRACE(f.zWert);
        std::string t = s;
        // nPos + 1 skips the leading blank, so only the number is replaced.
        t.replace(nPos + 1, strlen("4.940656e-324"), f.zWert);
        // Setting 7 beforehand proves that the expected kind comes from the read and is not left
        // over.
        VRD.system.oberflaeche = 7;
        ASSERT_EQ(liesText(t), 0);
        // The plain text "1" must give 0, so the reader does not take the number 1 as kind 1.
        EXPECT_EQ(VRD.system.oberflaeche, f.nArt);
    }
}

TEST_F(VaroDatei, TestValuesAreStoredButNeverSurviveARead)
{
    VaroInitAll();
    TEST_VGL_ZUMPO = 1;
    TEST_TAMSEL_WIRKA = 1;
    TEST_ZWANGSGLEITFLAECHE = 1;
    TEST_THETAZWANG = 30.0;
    std::string s = schreibeVRD();
    // The four test values are written in their own block after the record's end marker.
    EXPECT_NE(s.find("# TESTPARAM START\n 1  1  1  3.000000e+01 \n# TESTPARAM ENDE\n"),
              std::string::npos);

    ASSERT_EQ(liesText(s), 0);
    // A successful read sets every test value back to its default, whatever the file holds.
    EXPECT_EQ(TEST_VGL_ZUMPO, 0);
    EXPECT_EQ(TEST_TAMSEL_WIRKA, 0);
    EXPECT_EQ(TEST_ZWANGSGLEITFLAECHE, 0);
    EXPECT_EQ(TEST_THETAZWANG, 45.0);
}

TEST_F(VaroDatei, FirstReadInitialisesTheRecord)
{
    ASSERT_EQ(VARO_ERSTER_AUFRUF, 1);
    // Version -1 marks a file without data. The read succeeds, and on the first call it still
    // initialises VRD, as the single default layer shows.
    EXPECT_EQ(liesText(" -1.000000  # Datenversionsnummer\n"), 0);
    EXPECT_EQ(VARO_ERSTER_AUFRUF, 0);
    ASSERT_EQ(VRD.system.anzSchicht, 1);
    EXPECT_STREQ(VRD.system.schicht[0].name, "neue Schicht");
}

TEST_F(VaroDatei, FileWithoutDataLeavesEverythingAlone)
{
    fuelleVRD();
    TEST_THETAZWANG = 30.0;
    std::string sVorher = schreibeVRD();
    // On any later call the same file changes nothing, not even the test values, unlike a read of
    // real data.
    EXPECT_EQ(liesText(" -1.000000  # Datenversionsnummer\n"), 0);
    EXPECT_EQ(schreibeVRD(), sVorher);
    EXPECT_EQ(TEST_THETAZWANG, 30.0);
}

TEST_F(VaroDatei, RereadingReleasesTheOldArrays)
{
    fuelleVRD();
    std::string s = schreibeVRD();
    ASSERT_EQ(liesText(s), 0);
    // Reading the same file a second time must end with the same count of live blocks. This holds
    // only if the arrays from the first read are freed when they are replaced.
    int nBloecke = GetAllocCounter();
    ASSERT_EQ(liesText(s), 0);
    EXPECT_EQ(GetAllocCounter(), nBloecke);
    // The default file holds no combinations and no remark, so these arrays end empty.
    ASSERT_EQ(liesText(DEFAULT_DATEI), 0);
    EXPECT_EQ(VRD.last.anzLk, 0);
    EXPECT_EQ(VRD.oli.text, nullptr);
}

/* A word longer than its field is cut to the field's limit. */
TEST_F(VaroDatei, OverlongNamesAreCut)
{
    VaroInitAll();
    std::string s = schreibeVRD();
    std::string sLang(300, 'x');
    size_t nPos = s.find("neue\x8CSchicht");
    ASSERT_NE(nPos, std::string::npos);
    s.replace(nPos, strlen("neue\x8CSchicht"), sLang);
    ASSERT_EQ(liesText(s), 0);
    // 300 characters come back as the first 49.
    EXPECT_EQ(std::string(VRD.system.schicht[0].name), std::string(49, 'x'));
}

/* ---------------------------------------------------------------------------
** Older data versions
**
** A file of the newest layout with values that differ from every default;
** each value carries the version from which files hold it, and a file of an
** older version is the same file without the newer values.
** ------------------------------------------------------------------------- */

struct Wert {
    // ab is compared with the header's version. 0 keeps the value in every file.
    double ab;          /* first version holding the value; 0 = always */
    const char *zText;  /* the value as written */
};

typedef std::vector<Wert> Zeile;

// Rows are recognised by this array's address, not by its text, so a separate "#" literal in a row
// would be written as a value.
const char KOMMENTAR[] = "#";  /* marks a comment row: its text follows */

std::vector<Zeile> alleZeilen()
{
    // Each inner vector is one row of the file in the writer's order. The values differ from the
    // defaults, so any value read from the wrong place shows up.
    return {
        {{0, KOMMENTAR}, {0, "VARO START"}},
        {{0, "2"}, {1.28, "0"}},
        {{0, "3"}, {0, "5.000000e-01"}, {1.20, "2.500000e-01"}},
        {{1.17, "0"}, {0, "2"}, {0, "6.000000e-01"}, {0, "4.000000e-01"}},
        {{1.01, "0"}, {0, "80"}, {0, "1"}, {0, "0"}, {1.19, "0"}},
        {{0, "1"}, {0, "2"}, {0, "1.5"}, {0, "0"}, {0, "20"}, {0, "1.5"}, {0, "30"}},
        {{1.13, "1"}, {0, "3"}},
        {{1.41, "1"}},
        {{1.11, "2"}, {1.11, "0.5"}},
        {{1.12, "0"}},
        {{1.12, "0"}, {1.12, "50"}},
        {{1.13, "1"}, {1.12, "2"}, {1.46, "0.6"}},
        {{1.16, "0.5"}, {0, "4"}, {0, "5"}, {1.31, "0"}, {1.31, "2.5"}, {1.18, "1"},
         {0, "3.5"}, {0, "2.5"}, {1.16, "0.25"}, {0, "9.881313e-324"}, {0, "10"}},
        {{0, "1"}},
        {{0, "1.5"}, {0, "2.5"}, {0, "0.5"}, {1.14, "18"}},
        {{0, "2"}},
        {{0, "Sand"}, {0, "5"}, {0, "18"}, {0, "10"}, {0, "32.5"}, {0, "0"}},
        {{0, "Ton\x8Cmit\x8CSchluff"}, {0, "6"}, {0, "20"}, {0, "11"}, {0, "25"}, {0, "15"}},
        {{0, KOMMENTAR}, {0, "VARO_LAST"}},
        {{1.27, "1"}},
        {{0, KOMMENTAR}, {0, "VARO_LASTFALL"}},
        {{1.26, "1"}},
        {{1.27, "7"}, {1.26, "LF\x8C" "1"}},
        {{0, KOMMENTAR}, {0, "VARO_LASTBILD"}},
        {{1.21, "2"}},
        {{1.38, "7"}, {1.30, "Auflast\x8C" "1"}, {1.21, "1"}, {1.21, "10"}, {1.42, "3"},
         {1.21, "1"}, {1.21, "2"}, {1.21, "0"}, {1.21, "1"}, {1.21, "0.5"}, {1.21, "2"}},
        {{1.38, "-1"}, {1.30, "Linie"}, {1.21, "3"}, {1.21, "20"}, {1.42, "0"},
         {1.21, "2"}, {1.21, "0"}, {1.21, "0"}, {1.21, "0"}, {1.21, "1.5"}, {1.21, "0"}},
        {{0, KOMMENTAR}, {0, "VARO_LK"}},
        {{1.22, "1"}},
        {{1.37, "4"}, {1.34, "LK\x8C" "1"}, {1.36, "1"}, {1.22, "1.35"}, {1.36, "1"},
         {1.22, "1.5"}, {1.39, "0"}, {1.39, "0"}, {1.25, "1.2"}, {1.25, "1.1"}},
        {{0, KOMMENTAR}, {0, "VARO_OLI"}},
        {{0, KOMMENTAR}, {0, "Prolog"}},
        {{1.33, "1"}, {1.32, "15 Zeile 1\nZeile 2"}},
        {{1.15, "0"}, {1.15, "6"}},
        {{1.29, "0"}},
        {{1.24, "0"}, {1.24, "0"}, {1.24, "0.8"}, {1.24, "6.5"}, {1.24, "0"}},
        {{1.40, "1"}, {1.48, "1"}, {1.23, "1"}, {1.23, "0"}},
        {{1.15, "0"}, {1.15, "0"}},
        {{0, KOMMENTAR}, {0, "VARO ENDE"}},
        {{0, KOMMENTAR}, {0, "TESTPARAM START"}},
        {{1.44, "1"}, {1.45, "1"}, {1.43, "1"}, {1.43, "30"}},
        {{0, KOMMENTAR}, {0, "TESTPARAM ENDE"}},
    };
}

/* The file as a program of data version zVers would have written it. */
std::string altDatei(const char *zVers)
{
    // atof turns the header text into the version compared with each ab. "1.4" and "1.40" give the
    // same double, so both files hold the same values.
    double fVers = atof(zVers);
    std::string s = std::string(" ") + zVers + "  # Datenversionsnummer\n";
    for (const Zeile &z : alleZeilen()) {
        if (z[0].zText == KOMMENTAR) {
            s += std::string("# ") + z[1].zText + "\n";
            continue;
        }
        // A value is written, with a blank on each side as the writer does, only when its ab is
        // not above the file's version. A row whose values are all newer becomes an empty line.
        for (const Wert &w : z)
            if (w.ab <= fVers)
                s += std::string(" ") + w.zText + " ";
        s += "\n";
    }
    return s;
}

/* Scalar fields with the version from which files hold them, the value in
** alleZeilen() and the default of older files. */
struct Feld {
    const char *zName;
    double ab;
    double gespeichert;
    double standard;
    double (*wert)(void);
};

// The lambda captures nothing, so it converts to the function pointer wert. It reads VRD when the
// check runs, after the read.
#define FELD(name, ab, gesp, standard, ausdruck) \
    {name, ab, gesp, standard, []() { return (double)(ausdruck); }}

// The two indexed entries need at least one slope segment and two layers. The file holds one
// segment and two layers at every version.
const Feld FELDER[] = {
    FELD("art", 0, VARO_ART_PASSIV, VARO_ART_AKTIV, VRD.param.art),
    FELD("deltaPhiAktiv", 0, 0.5, 0, VRD.param.deltaPhiAktiv),
    FELD("deltaPhiRuhe", 1.20, 0.25, 1.0, VRD.param.deltaPhiRuhe),
    FELD("erhoehterErddruck", 1.17, 0, 1, VRD.param.erhoehterErddruck),
    FELD("nachgiebigkeit", 0, 2, 0, VRD.param.nachgiebigkeit),
    FELD("kohaesion", 1.01, 0, 1, VRD.param.kohaesion),
    FELD("kohaesionProzent", 0, 80, 0, VRD.param.kohaesionProzent),
    FELD("mindesterddruckSchichtweise", 1.19, 0, 1, VRD.param.mindesterddruckSchichtweise),
    FELD("evhUnnachgiebig", 0, 30, 0, VRD.param.evhUnnachgiebig),
    FELD("umlagerung", 1.13, 1, 0, VRD.param.umlagerung),
    FELD("wandbewegung", 0, 3, 0, VRD.param.wandbewegung),
    FELD("raeumlich", 1.41, 1, 0, VRD.param.raeumlich),
    FELD("wandreibungPassiv", 1.11, 2, 1, VRD.param.wandreibungPassiv),
    FELD("deltaPhiPassiv", 1.11, 0.5, 2.0 / 3.0, VRD.param.deltaPhiPassiv),
    FELD("gekruemmt", 1.12, 0, 1, VRD.param.gekruemmt),
    FELD("kohaesionPassiv", 1.12, 0, 1, VRD.param.kohaesionPassiv),
    FELD("kohaesionProzentPassiv", 1.12, 50, 100, VRD.param.kohaesionProzentPassiv),
    FELD("umlagerungPassiv", 1.13, 1, 0, VRD.param.umlagerungPassiv),
    FELD("wandbewegungPassiv", 1.12, 2, 1, VRD.param.wandbewegungPassiv),
    FELD("faktorEpgh", 1.46, 0.6, 0.5, VRD.param.faktorEpgh),
    FELD("zWandkopf", 1.16, 0.5, 0, VRD.system.zWandkopf),
    FELD("hoehe", 0, 4, 0, VRD.system.hoehe),
    FELD("proMeter", 1.31, 0, 1, VRD.system.proMeter),
    FELD("breite", 1.31, 2.5, 1.0, VRD.system.breite),
    FELD("grundwasser", 1.18, 1, 0, VRD.system.grundwasser),
    FELD("zWasserHinten", 0, 2.5, 0, VRD.system.zWasserHinten),
    FELD("zSchicht", 1.16, 0.25, 0, VRD.system.zSchicht),
    FELD("oberflaeche", 0, 2, 0, VRD.system.oberflaeche),
    FELD("beta", 0, 10, 0, VRD.system.beta),
    FELD("boeschung wichte", 1.14, 18, 19, VRD.system.boeschung[0].wichte),
    FELD("schicht kohaesion", 0, 15, 0, VRD.system.schicht[1].kohaesion),
    FELD("last art", 1.27, 1, 0, VRD.last.art),
    FELD("anzLastfall", 1.26, 1, 0, VRD.last.anzLastfall),
    FELD("anzLastbild", 1.21, 2, 0, VRD.last.anzLastbild),
    FELD("anzLk", 1.22, 1, 0, VRD.last.anzLk),
    FELD("vorbemerkung", 1.33, 1, 0, VRD.oli.vorbemerkung),
    FELD("systemBild", 1.15, 0, 1, VRD.oli.systemBild),
    FELD("systemHoehe", 1.15, 6, 5.0, VRD.oli.systemHoehe),
    FELD("numerierung", 1.29, 0, 1, VRD.oli.numerierung),
    FELD("diagramme", 1.24, 0, 1, VRD.oli.diagramme),
    FELD("diagrammRelativ", 1.24, 0, 1, VRD.oli.diagrammRelativ),
    FELD("diagrammFaktor", 1.24, 0.8, 1.0, VRD.oli.diagrammFaktor),
    FELD("diagrammHoehe", 1.24, 6.5, 10.0, VRD.oli.diagrammHoehe),
    FELD("tabellen", 1.24, 0, 1, VRD.oli.tabellen),
    FELD("tabellenFlagA", 1.40, 1, 0, VRD.oli.tabellenFlagA),
    FELD("tabellenFlagB", 1.48, 1, 0, VRD.oli.tabellenFlagB),
    FELD("ohneVertikal", 1.23, 1, 0, VRD.oli.ohneVertikal),
    FELD("ohneResultierende", 1.23, 0, 1, VRD.oli.ohneResultierende),
    FELD("erlaeuterungen", 1.15, 0, 1, VRD.oli.erlaeuterungen),
    FELD("zusammenfassung", 1.15, 0, 1, VRD.oli.zusammenfassung),
};

std::vector<std::string> alleVersionen()
{
    std::vector<std::string> a;
    char z[16];
    // This gives the versions 1.00 to 1.48 in steps of 0.01.
    for (int k = 0; k <= 48; k++) {
        snprintf(z, sizeof z, "%.2f", 1.0 + k / 100.0);
        a.push_back(z);
    }
    a.push_back("1.4");   /* the same version as 1.40, below 1.41 */
    return a;
}

TEST_F(VaroDatei, EveryOlderVersionGetsItsDefaults)
{
    for (const std::string &sVers : alleVersionen()) {
        SCOPED_TRACE("version " + sVers);
        double v = atof(sVers.c_str());
        VARO_Reset_State();
        // The read must bring 12 back to 45, including for files older than 1.43 that hold no test
        // values at all.
        TEST_THETAZWANG = 12.0;
        ASSERT_EQ(liesText(altDatei(sVers.c_str())), 0);

        for (const Feld &f : FELDER) {
            SCOPED_TRACE(f.zName);
            EXPECT_EQ(f.wert(), v >= f.ab ? f.gespeichert : f.standard);
        }
        ASSERT_EQ(VRD.system.anzSchicht, 2);
        // The blank code in the file must come back as real blanks in the name.
        EXPECT_STREQ(VRD.system.schicht[1].name, "Ton mit Schluff");
        // The counts of load cases, load images and combinations are stored only from 1.26, 1.21
        // and 1.22. Older files give 0, and their entries are not checked.
        if (VRD.last.anzLastfall == 1) {
            EXPECT_EQ(VRD.last.lastfall[0].nr, v >= 1.27 ? 7 : -1);
            EXPECT_STREQ(VRD.last.lastfall[0].name, "LF 1");
        }
        if (VRD.last.anzLastbild == 2) {
            const VARO_LASTBILD *b = VRD.last.lastbild;
            EXPECT_EQ(b[0].lastfall, v >= 1.38 ? 7 : -1);
            // Files before 1.30 hold no names, so both images keep the name an initialised load
            // image has.
            EXPECT_STREQ(b[0].name, v >= 1.30 ? "Auflast 1" : "neues Lastbild");
            EXPECT_STREQ(b[1].name, v >= 1.30 ? "Linie" : "neues Lastbild");
            EXPECT_EQ(b[0].h, v >= 1.42 ? 3.0 : 0.0);
            EXPECT_EQ(b[0].typ, VARO_LASTTYP_STREIFEN);
            EXPECT_EQ(b[0].z, 0.5);
            EXPECT_EQ(b[0].verteilung, 2);
            EXPECT_EQ(b[1].typ, VARO_LASTTYP_LINIE);
            EXPECT_EQ(b[1].z, 1.5);
        }
        if (VRD.last.anzLk == 1) {
            const VARO_LK *lk = VRD.last.lk;
            EXPECT_EQ(lk->nr, v >= 1.37 ? 4 : -1);
            EXPECT_STREQ(lk->name, v >= 1.34 ? "LK 1" : "neue Lastkombination");
            EXPECT_EQ(lk->ein[0], v >= 1.36 ? 1 : 0);
            EXPECT_EQ(lk->ein[1], v >= 1.36 ? 1 : 0);
            EXPECT_EQ(lk->faktor[0], 1.35);
            EXPECT_EQ(lk->faktor[1], 1.5);
            EXPECT_EQ(lk->g, v >= 1.39 ? 0 : 1);
            EXPECT_EQ(lk->w, v >= 1.39 ? 0 : 1);
            EXPECT_EQ(lk->fg, v >= 1.25 ? 1.2 : 0.0);
            EXPECT_EQ(lk->fw, v >= 1.25 ? 1.1 : 0.0);
        }
        // The text is held from 1.32, while its flag is held only from 1.33. So the text is read
        // even when the flag keeps its default 0.
        if (v >= 1.32) {
            EXPECT_STREQ(VRD.oli.text, "Zeile 1\nZeile 2");
        } else {
            EXPECT_EQ(VRD.oli.text, nullptr);
        }
        EXPECT_EQ(TEST_THETAZWANG, 45.0);
    }
}

/* The cases of the file's description, spelt out. */
TEST_F(VaroDatei, Version120)
{
    // At 1.20 the file holds deltaPhiRuhe and systemHoehe but no load images or combinations.
    // Everything from 1.21 and later keeps its default.
    ASSERT_EQ(liesText(altDatei("1.20")), 0);
    EXPECT_EQ(VRD.param.raeumlich, 0);
    EXPECT_EQ(VRD.param.faktorEpgh, 0.5);
    EXPECT_EQ(VRD.system.proMeter, 1);
    EXPECT_EQ(VRD.system.breite, 1.0);
    EXPECT_EQ(VRD.last.anzLastbild, 0);
    EXPECT_EQ(VRD.last.anzLk, 0);
    EXPECT_EQ(VRD.oli.systemHoehe, 6.0);
    EXPECT_EQ(VRD.param.deltaPhiRuhe, 0.25);
}

TEST_F(VaroDatei, Versions124And125FactorsOfSoilWeightAndWater)
{
    // At 1.24 the combination is present (held from 1.22) but has no fg and fw, which start at
    // 1.25. g and w are held from 1.39, so they keep their default 1.
    ASSERT_EQ(liesText(altDatei("1.24")), 0);
    ASSERT_EQ(VRD.last.anzLk, 1);
    EXPECT_EQ(VRD.last.lk[0].g, 1);
    EXPECT_EQ(VRD.last.lk[0].w, 1);
    EXPECT_EQ(VRD.last.lk[0].fg, 0.0);
    EXPECT_EQ(VRD.last.lk[0].fw, 0.0);

    // This second read replaces the first one's combination. It now brings fg 1.2 and fw 1.1.
    ASSERT_EQ(liesText(altDatei("1.25")), 0);
    EXPECT_EQ(VRD.last.lk[0].g, 1);
    EXPECT_EQ(VRD.last.lk[0].fg, 1.2);
    EXPECT_EQ(VRD.last.lk[0].fw, 1.1);
}

TEST_F(VaroDatei, Versions129And133KeepTheDefaultNames)
{
    // Names of load images are held from 1.30 and names of combinations from 1.34. So 1.29 keeps
    // both defaults, and 1.33 keeps only the combination's.
    ASSERT_EQ(liesText(altDatei("1.29")), 0);
    ASSERT_EQ(VRD.last.anzLastbild, 2);
    EXPECT_STREQ(VRD.last.lastbild[0].name, "neues Lastbild");
    EXPECT_STREQ(VRD.last.lastbild[1].name, "neues Lastbild");

    ASSERT_EQ(liesText(altDatei("1.33")), 0);
    ASSERT_EQ(VRD.last.anzLk, 1);
    EXPECT_STREQ(VRD.last.lk[0].name, "neue Lastkombination");
    EXPECT_STREQ(VRD.last.lastbild[0].name, "Auflast 1");
}

TEST_F(VaroDatei, Version147)
{
    // At 1.47 the file holds tabellenFlagA (from 1.40) and faktorEpgh (from 1.46) but not
    // tabellenFlagB. TEST_TAMSEL_WIRKA is 0 after any read.
    ASSERT_EQ(liesText(altDatei("1.47")), 0);
    EXPECT_EQ(VRD.oli.tabellenFlagB, 0);
    EXPECT_EQ(VRD.oli.tabellenFlagA, 1);
    EXPECT_EQ(VRD.param.faktorEpgh, 0.6);
    EXPECT_EQ(TEST_TAMSEL_WIRKA, 0);
}

/* ---------------------------------------------------------------------------
** Refused and damaged files: result 1, a message, nothing applied
** ------------------------------------------------------------------------- */

TEST_F(VaroDatei, NewerFileIsRefused)
{
    fuelleVRD();
    std::string sVorher = schreibeVRD();
    std::string sNeu = altDatei("1.48");
    // The five characters " 1.48" become " 1.49", one step above the version this reader writes.
    sNeu.replace(0, 5, " 1.49");
    std::string sMeldung;
    EXPECT_EQ(liesMitMeldung(sNeu, &sMeldung), 1);
    EXPECT_NE(sMeldung.find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
    // The refused read leaves fuelleVRD's record as it was.
    EXPECT_EQ(schreibeVRD(), sVorher);
}

/* s with the first zAlt replaced by zNeu; empty when zAlt is not in s. */
std::string ersetze(std::string s, const char *zAlt, const char *zNeu)
{
    // The empty result lets callers tell that the pattern was not found.
    size_t nPos = s.find(zAlt);
    if (nPos == std::string::npos)
        return "";
    return s.replace(nPos, strlen(zAlt), zNeu);
}

TEST_F(VaroDatei, DamagedFilesChangeNothing)
{
    fuelleVRD();
    // A failed read must leave this 30 alone, whereas a successful read would reset it to 45.
    TEST_THETAZWANG = 30.0;
    const std::string sGut = schreibeVRD();
    const std::string sVorher = sGut;

    // Each case damages one place of an otherwise good file. 10001 is one above the largest count,
    // as CountLimit's message shows, and 2000000000 tests counts and lengths far beyond any real
    // data.
    struct {
        const char *zWas;
        std::string sDatei;
    } const aFall[] = {
        {"version unreadable", ersetze(sGut, " 1.480000", " abc")},
        {"negative layer count", ersetze(sGut, "\n 3 \n Sand", "\n -1 \n Sand")},
        {"huge combination count", ersetze(sGut, "# VARO_LK\n 2 ", "# VARO_LK\n 2000000000 ")},
        {"count just above the limit", ersetze(sGut, "# VARO_LASTFALL\n 2 ", "# VARO_LASTFALL\n 10001 ")},
        {"negative slope count", ersetze(sGut, "\n 2 \n 1.000000e+00", "\n -2 \n 1.000000e+00")},
        {"negative remark length", ersetze(sGut, " 1  38 Zeile", " 1  -38 Zeile")},
        {"huge remark length", ersetze(sGut, " 1  38 Zeile", " 1  2000000000 Zeile")},
        {"text for the wall height", ersetze(sGut, " 3.000000e+00 ", " hoch ")},
        {"text in a layer row", ersetze(sGut, " 2.500000e+00 ", " dick ")},
        {"text for a combination factor", ersetze(sGut, "Wasser  1  1.000000e+00 ", "Wasser  1  x ")},
        {"text for a load-image type", ersetze(sGut, "Last\x8C" "3  2 ", "Last\x8C" "3  B ")},
        {"text for the last test value", ersetze(sGut, " 3.000000e+01 \n# TESTPARAM ENDE", " x \n")},
        {"empty file", ""},
        {"only the version", " 1.480000  # Datenversionsnummer\n"},
    };
    for (const auto &f : aFall) {
        SCOPED_TRACE(f.zWas);
        // Only the case named "empty file" starts with 'e' and may have an empty text. Any other
        // empty text means ersetze did not find its pattern.
        ASSERT_TRUE(f.zWas[0] == 'e' || !f.sDatei.empty()) << "test text not found";
        std::string sMeldung;
        EXPECT_EQ(liesMitMeldung(f.sDatei, &sMeldung), 1);
        // Every failure message names the input data.
        EXPECT_NE(sMeldung.find("Eingabedaten"), std::string::npos) << sMeldung;
        EXPECT_EQ(schreibeVRD(), sVorher);
        EXPECT_EQ(TEST_THETAZWANG, 30.0);
    }
}

/* A value beyond what the window lets the user enter was not written by
** this program: it is refused with the field's name, and nothing changes.
** Every value at the window's limits reads back. */
TEST_F(VaroDatei, ValuesBeyondTheWindowsLimitsAreRefused)
{
    fuelleVRD();
    const std::string sGut = schreibeVRD();
    // The message shows the value as read, for example 1e+308, -2.5 or 1000. 4294967299 is 2^32 +
    // 3, which cut to 32 bits would be the valid count 3, so it must be refused as unreadable.
    struct {
        const char *zWas;
        std::string sDatei;
        const char *zMeldung;
    } const aFall[] = {
        {"wall height infinite", ersetze(sGut, " 3.000000e+00 ", " inf "), "Wandh\x94he nicht lesbar!"},
        {"wall height 1e308", ersetze(sGut, " 3.000000e+00 ", " 1e308 "),
         "Wandh\x94he au\xE1" "erhalb von 0 bis 99.99 (1e+308)!"},
        {"negative wall height", ersetze(sGut, " 3.000000e+00 ", " -3.000000e+00 "),
         "Wandh\x94he au\xE1" "erhalb von 0 bis 99.99 (-3)!"},
        {"layer thickness negative", ersetze(sGut, " 2.500000e+00 ", " -2.500000e+00 "),
         "Schichtdicke au\xE1" "erhalb von 0 bis 99 (-2.5)!"},
        {"friction angle nan", ersetze(sGut, " 3.000000e+01  5.000000e+00", " nan  5.000000e+00"),
         "Schicht Reibungswinkel nicht lesbar!"},
        {"combination factor 1e80", ersetze(sGut, "1  1.500000e+00 ", "1  1.000000e+80 "),
         "Lastkombination Faktor au\xE1" "erhalb von 0 bis 99.99 (1e+80)!"},
        {"load ordinate above 999", ersetze(sGut, " 1.300000e+01 ", " 1.000000e+03 "),
         "Lastbild p au\xE1" "erhalb von 0 bis 999 (1000)!"},
        {"earth-pressure kind 7", ersetze(sGut, "# VARO START\n 2 ", "# VARO START\n 7 "),
         "Erddruckart au\xE1" "erhalb von 0 bis 2 (7)!"},
        {"layer count wraps", ersetze(sGut, "\n 3 \n Sand", "\n 4294967299 \n Sand"),
         "Anzahl der Schichten nicht lesbar!"},
        {"switch 2", ersetze(sGut, "# TESTPARAM START\n 0 ", "# TESTPARAM START\n 2 "),
         "Testparameter au\xE1" "erhalb von 0 bis 1 (2)!"},
    };
    // Every case must give result 1, the field's message, and the good file written again
    // unchanged.
    for (const auto &f : aFall) {
        SCOPED_TRACE(f.zWas);
        ASSERT_FALSE(f.sDatei.empty()) << "test text not found";
        std::string sMeldung;
        EXPECT_EQ(liesMitMeldung(f.sDatei, &sMeldung), 1);
        EXPECT_NE(sMeldung.find(std::string("Fehler beim Lesen der Eingabedaten: ") + f.zMeldung),
                  std::string::npos) << sMeldung;
        EXPECT_EQ(schreibeVRD(), sGut);
    }

    /* The limits themselves, as the spin boxes and table columns give them. */
    VARO *v = &VRD;
    // Each read above failed, so VRD still holds fuelleVRD's record, with three layers, four load
    // images and two combinations. Each of the values set here is an end of its allowed range.
    v->param.anteilAktiv = 0.05;
    v->param.anteilRuhe = 0.95;
    v->param.faktorEpgh = 0.67;
    v->param.evhNachgiebig = 100.0;
    v->system.hoehe = 99.99;
    v->system.zWandkopf = -99.99;
    v->system.wandneigung = -45.0;
    v->system.beta = 45.0;
    v->system.breite = 0.1;
    v->system.schicht[0].phi = 70.0;
    v->system.schicht[0].kohaesion = 50.0;
    v->system.schicht[1].wichte = 40.0;
    v->system.schicht[2].dicke = 99.0;
    v->last.lastbild[1].z = -99.0;
    v->last.lastbild[2].p = 999.0;
    v->last.lk[0].faktor[3] = 99.99;
    v->oli.diagrammFaktor = 0.1;
    v->oli.diagrammHoehe = 15.0;
    v->oli.systemHoehe = 100.0;
    const std::string sGrenzen = schreibeVRD();
    std::string sMeldung;
    // The limit values must read without a message and write the same bytes again.
    EXPECT_EQ(liesMitMeldung(sGrenzen, &sMeldung), 0) << sMeldung;
    EXPECT_EQ(schreibeVRD(), sGrenzen);
}

/* The largest count of elements is read; one more is a damaged file, even
** when the file holds all its rows. */
TEST_F(VaroDatei, CountLimit)
{
    VaroInitAll();
    const std::string sGut = schreibeVRD();
    for (int n : {VARO_MAX_ANZAHL, VARO_MAX_ANZAHL + 1}) {
        SCOPED_TRACE(n);
        // This builds a load-case section with n rows, each a number and the name LF.
        std::string sFaelle = "# VARO_LASTFALL\n " + std::to_string(n) + " \n";
        for (int i = 0; i < n; i++)
            sFaelle += " " + std::to_string(i) + "  LF \n";
        std::string sMeldung;
        // The replacement puts these rows where the default file has its empty load-case section.
        int rc = liesMitMeldung(ersetze(sGut, "# VARO_LASTFALL\n 0 \n", sFaelle.c_str()), &sMeldung);
        if (n == VARO_MAX_ANZAHL) {
            ASSERT_EQ(rc, 0);
            ASSERT_EQ(VRD.last.anzLastfall, n);
            EXPECT_EQ(VRD.last.lastfall[n - 1].nr, n - 1);
        } else {
            EXPECT_EQ(rc, 1);
            // The message quotes 10001, so this check holds only while VARO_MAX_ANZAHL is 10000.
            EXPECT_NE(sMeldung.find("Anzahl der Lastf\x84lle (10001)"), std::string::npos);
            // The count stays at the previous round's VARO_MAX_ANZAHL, so the refused read left
            // VRD unchanged.
            EXPECT_EQ(VRD.last.anzLastfall, VARO_MAX_ANZAHL);
        }
    }
}

/* A file cut anywhere before its last value is refused as a whole. */
TEST_F(VaroDatei, TruncatedFilesChangeNothing)
{
    fuelleVRD();
    const std::string sGut = schreibeVRD();
    // The last value is the default test angle 45, which fuelleVRD leaves unchanged.
    size_t nLetzter = sGut.rfind(" 4.500000e+01 ");
    ASSERT_NE(nLetzter, std::string::npos);
    int nBloecke = GetAllocCounter();

    // n = 0 is the empty file, and n = nLetzter ends just before the last value. So every prefix
    // lacks at least that value, and the loop reads the file once per byte.
    for (size_t n = 0; n <= nLetzter; n++) {
        SCOPED_TRACE(n);
        std::string sMeldung;
        ASSERT_EQ(liesMitMeldung(sGut.substr(0, n), &sMeldung), 1);
        EXPECT_FALSE(sMeldung.empty());
        // The block count must match after each refused read. Otherwise the arrays built while
        // reading would still be allocated.
        ASSERT_EQ(GetAllocCounter(), nBloecke);   /* the partial record was freed */
    }
    EXPECT_EQ(schreibeVRD(), sGut);
}

TEST_F(VaroDatei, NoStreamIsAnError)
{
    std::string sMeldung;
    testing::internal::CaptureStdout();
    // A null stream gives result 1 and a message from the reader, and result 1 from the writer.
    EXPECT_EQ(VaroLiesAll(nullptr), 1);
    sMeldung = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(sMeldung.empty());
    EXPECT_EQ(VaroSchreibAll(nullptr), 1);
}

/* ---------------------------------------------------------------------------
** Failed writes
** ------------------------------------------------------------------------- */

/* A stream that accepts nLimit bytes and then fails every write. */
struct Grenze {
    size_t nGeschrieben;
    size_t nLimit;
};

// A write that would pass the limit is refused whole rather than in part. Returning -1 makes the
// stream report an error to the writer's output call.
ssize_t grenzeSchreiben(void *pCookie, const char *, size_t n)
{
    Grenze *g = (Grenze *)pCookie;
    if (g->nGeschrieben + n > g->nLimit)
        return -1;
    g->nGeschrieben += n;
    return (ssize_t)n;
}

FILE *grenzStrom(Grenze *g)
{
    // Only writing is supplied, and the cookie is the Grenze that counts the bytes.
    cookie_io_functions_t fkt = {nullptr, grenzeSchreiben, nullptr, nullptr};
    FILE *f = fopencookie(g, "w", fkt);
    // Without a buffer, each output call reaches grenzeSchreiben at once. So the failure shows
    // inside VaroSchreibAll and not first at fclose.
    setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

/* Wherever the output fails, also inside an element row, the result is 1. */
TEST_F(VaroDatei, AFailedWriteAnywhereIsReported)
{
    fuelleVRD();
    const size_t nGanz = schreibeVRD().size();
    // Every limit short of the full length must fail, down to 0, where nothing can be written at
    // all.
    for (size_t nLimit = 0; nLimit < nGanz; nLimit++) {
        SCOPED_TRACE(nLimit);
        Grenze g = {0, nLimit};
        FILE *f = grenzStrom(&g);
        ASSERT_EQ(VaroSchreibAll(f), 1);
        fclose(f);
    }
    // Exactly the full length is enough, so the writer writes no more bytes than schreibeVRD
    // captured.
    Grenze g = {0, nGanz};
    FILE *f = grenzStrom(&g);
    EXPECT_EQ(VaroSchreibAll(f), 0);
    fclose(f);
}

/* A buffered stream shows a full disk only when its buffer is written out. */
TEST_F(VaroDatei, FullDiskIsReported)
{
    // Every write to /dev/full fails because the device reports no space. Systems without it skip
    // the test.
    FILE *f = fopen("/dev/full", "w");
    if (f == nullptr)
        GTEST_SKIP() << "no /dev/full";
    VaroInitAll();
    // The default record is small, so the stream may hold all of it in its buffer, and the failure
    // can appear only when that buffer is written out.
    EXPECT_EQ(VaroSchreibAll(f), 1);
    fclose(f);
}

} // namespace
