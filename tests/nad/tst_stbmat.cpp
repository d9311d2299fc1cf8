/* tst_stbmat.cpp -- the material record of a member in its three modes, its
** data-file block with free grades, the old grade indices, the design
** situation names and the material partial factors, also from the German
** annex without touching the active one. */
#include "nad_baum.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "datei.h"
#include "datei_block.h"
#include "msgpuffer.h"
#include "nad_aktiv.h"
#include "rivivizave_skript.h"
#include "stbmat.h"
#include "zammsg.h"

namespace {

class Stbmat : public NadTest {
protected:
    void SetUp() override
    {
        NadTest::SetUp();
        MsgModeSet(3);
    }
};

/* ---- The record ---------------------------------------------------------- */

TEST_F(Stbmat, InitInDenModi)
{
    STBMAT m;
    memset(&m, 0x11, sizeof m);
    EXPECT_EQ(InitSTBMAT(&m, 0), 0);
    EXPECT_EQ(m.beton, 1);
    EXPECT_EQ(m.stahl_biege, 2);
    EXPECT_EQ(m.stahl_schub, 2);
    EXPECT_STREQ(m.beton_alt.name, "B25");
    EXPECT_STREQ(m.stahl_biege_alt.name, "BSt 500 S");
    EXPECT_STREQ(m.stahl_schub_alt.name, "BSt 500 S");
    EXPECT_STREQ(m.beton_neu.name, "C25/30");
    EXPECT_EQ(m.beton_neu.rho, 2200);
    EXPECT_STREQ(m.stahl_biege_neu.name, "B500A");
    EXPECT_STREQ(m.stahl_schub_neu.name, "B500A");
    for (int r : m.reserve)
        EXPECT_EQ(r, 0);

    EXPECT_EQ(InitSTBMAT(&m, 1), 0);
    EXPECT_EQ(m.beton, 8);
    EXPECT_EQ(m.stahl_biege, 3);
    EXPECT_EQ(m.stahl_schub, 3);
    EXPECT_STREQ(m.beton_alt.name, "B55"); /* the old initialiser clamps 8 */
    EXPECT_STREQ(m.stahl_biege_alt.name, "BSt 500 S");
    EXPECT_STREQ(m.beton_neu.name, "C25/30");
    EXPECT_STREQ(m.stahl_biege_neu.name, "BSt 500 (A)");
    EXPECT_STREQ(m.stahl_schub_neu.name, "BSt 500 (A)");

    InitSTBMAT(&m, 2);
    EXPECT_EQ(m.beton, 8);
    EXPECT_STREQ(m.stahl_schub_neu.name, "B500A");
}

TEST_F(Stbmat, KopieLaesstReserve)
{
    STBMAT a, b;
    InitSTBMAT(&a, 1);
    InitSTBMAT(&b, 0);
    a.stahl_schub = 5;
    strcpy(a.stahl_schub_neu.name, "frei");
    b.reserve[2] = 7;
    EXPECT_EQ(CopySTBMAT(&b, &a), &b);
    EXPECT_EQ(b.beton, 8);
    EXPECT_EQ(b.stahl_schub, 5);
    EXPECT_STREQ(b.stahl_schub_neu.name, "frei");
    EXPECT_STREQ(b.beton_alt.name, "B55");
    EXPECT_EQ(b.reserve[2], 7);
}

/* A record written and read back in the same mode. */
STBMAT hinUndZurueck(const STBMAT &m, int modus, int *ergebnis, std::string *block = nullptr)
{
    int rs = -1;
    std::string text = BlockGeschrieben([&] { return SchreibSTBMAT(&m, modus); }, &rs);
    EXPECT_EQ(rs, 0);
    if (block)
        *block = text;
    STBMAT g;
    memset(&g, 0, sizeof g);
    g.reserve[0] = 9;
    *ergebnis = BlockGelesen(text, [&] { return LiesSTBMAT(&g, modus); });
    return g;
}

TEST_F(Stbmat, BlockNeueSorten)
{
    STBMAT m;
    InitSTBMAT(&m, 1);
    m.beton = 8;
    InitBetonDIN1045_1(&m.beton_neu, 3, 1, 1600); /* LC25/28 */
    m.stahl_schub = 4;
    InitStahlDIN1045_1(&m.stahl_schub_neu, 1);
    int r = -1;
    std::string block;
    STBMAT g = hinUndZurueck(m, 1, &r, &block);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(block, " 1.000000e+00  8  1  1.600000e+03  0.000000e+00 \n"
                     " 3  0.000000e+00 \n"
                     " 4  0.000000e+00 \n");
    EXPECT_EQ(g.beton, 8);
    EXPECT_STREQ(g.beton_neu.name, "LC25/28");
    EXPECT_EQ(g.beton_neu.rho, 1600);
    EXPECT_EQ(g.stahl_biege, 3);
    EXPECT_STREQ(g.stahl_biege_neu.name, "BSt 500 (A)");
    EXPECT_EQ(g.stahl_schub, 4);
    EXPECT_STREQ(g.stahl_schub_neu.name, "BSt 500 (B)");
    EXPECT_EQ(g.reserve[0], 0);
    EXPECT_STREQ(g.beton_alt.name, ""); /* the old records stay untouched */

    /* Other modes take the EN 1992 steels; old indices convert. */
    m.beton = 2;
    m.stahl_biege = 0;
    g = hinUndZurueck(m, 2, &r);
    EXPECT_EQ(r, 0);
    EXPECT_STREQ(g.beton_neu.name, "B35 (nicht mehr genormt!)");
    EXPECT_STREQ(g.stahl_biege_neu.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_STREQ(g.stahl_schub_neu.name, "B500B");
}

/* A free concrete (20) and a free steel (5) keep their full blocks outside
** mode 0; each nested block ends its own line, so an empty line follows. */
TEST_F(Stbmat, FreieSortenInModus1)
{
    STBMAT m;
    InitSTBMAT(&m, 1);
    m.beton = 20;
    InitBetonDIN1045_1(&m.beton_neu, 5, 0, 0);
    strcpy(m.beton_neu.name, "Mein Beton");
    m.beton_neu.fck = 33000;
    m.stahl_schub = 5;
    InitStahlDIN1045_1(&m.stahl_schub_neu, 0);
    strcpy(m.stahl_schub_neu.name, "S420");
    m.stahl_schub_neu.fyk = 420000;
    int r = -1;
    std::string block;
    STBMAT g = hinUndZurueck(m, 1, &r, &block);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(block.rfind(" 1.000000e+00  999  1.200000 # Strukturversionsnummer\n Mein\x8C" "Beton ", 0), 0u)
        << block;
    EXPECT_NE(block.find(" \n\n 3  0.000000e+00 \n 999  1.000000 # Strukturversionsnummer\n S420 "),
              std::string::npos)
        << block;
    EXPECT_EQ(g.beton, 20);
    EXPECT_STREQ(g.beton_neu.name, "Mein Beton");
    EXPECT_EQ(g.beton_neu.fck, 33000);
    EXPECT_EQ(g.stahl_schub, 5);
    EXPECT_STREQ(g.stahl_schub_neu.name, "S420");
    EXPECT_EQ(g.stahl_schub_neu.fyk, 420000);
}

/* Mode 0 stores the old indices only: a free grade is 999 alone and reads
** back as B55 and "BSt 500 S"; the new records follow from the old ones. */
TEST_F(Stbmat, Modus0)
{
    STBMAT m;
    InitSTBMAT(&m, 0);
    m.beton = 20;
    m.stahl_biege = 0;
    m.stahl_schub = 5;
    int r = -1;
    std::string block;
    STBMAT g = hinUndZurueck(m, 0, &r, &block);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(block, " 1.000000e+00  999 \n 0 \n 999 \n");
    EXPECT_EQ(g.beton, 4);
    EXPECT_STREQ(g.beton_alt.name, "B55");
    EXPECT_STREQ(g.beton_neu.name, "B55 (nicht mehr genormt!)");
    EXPECT_EQ(g.beton_neu.E_cm, 39e6);
    EXPECT_EQ(g.stahl_biege, 0);
    EXPECT_STREQ(g.stahl_biege_alt.name, "BSt 220/340");
    EXPECT_STREQ(g.stahl_biege_neu.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_EQ(g.stahl_schub, 2);
    EXPECT_STREQ(g.stahl_schub_alt.name, "BSt 500 S");
}

/* A damaged nested grade block is a failed read, not a success. */
TEST_F(Stbmat, DefekterFreierBlockScheitert)
{
    STBMAT g;
    InitSTBMAT(&g, 1);
    EXPECT_EQ(BlockGelesen(" 1.0 999 1.2\n Beton 30000 0.85 -0.002 ???\n\n 3 0\n 3 0\n",
                           [&] { return LiesSTBMAT(&g, 1); }),
              1);
    EXPECT_EQ(BlockGelesen(" 1.0 8 0 2200 0\n 999 1.0\n S 500000 xx\n\n 3 0\n",
                           [&] { return LiesSTBMAT(&g, 1); }),
              1);
    /* A block cut short and a negative index, which only a damaged file holds. */
    EXPECT_EQ(BlockGelesen(" 1.0 8 0 2200 0\n 3 0\n", [&] { return LiesSTBMAT(&g, 1); }), 1);
    EXPECT_EQ(BlockGelesen(" 1.0 -3\n 2\n 2\n", [&] { return LiesSTBMAT(&g, 0); }), 1);
    EXPECT_EQ(BlockGelesen(" 1.0 8 0 2200 0\n -1 0\n 3 0\n", [&] { return LiesSTBMAT(&g, 1); }), 1);
}

/* An output that refuses only the n-th line end written on its own (the
** data-file writers end their lines so), so that the writes after a failed
** nested block succeed again. */
struct WaehlerischerStrom {
    int n, zeilen = 0;
    FILE *f;
    explicit WaehlerischerStrom(int nr) : n(nr)
    {
        cookie_io_functions_t io = {nullptr, &WaehlerischerStrom::schreib, nullptr, nullptr};
        f = fopencookie(this, "w", io);
        setvbuf(f, nullptr, _IONBF, 0);
    }
    ~WaehlerischerStrom() { fclose(f); }
    static ssize_t schreib(void *c, const char *buf, size_t laenge)
    {
        WaehlerischerStrom *s = static_cast<WaehlerischerStrom *>(c);
        if (laenge == 1 && buf[0] == '\n' && ++s->zeilen == s->n)
            return -1;
        return (ssize_t)laenge;
    }
};

/* The line end of a nested grade block fails: the record's writer says so,
** although its own next line end goes through. */
TEST_F(Stbmat, SchreibenMeldetDefektenFreienBlock)
{
    STBMAT m;
    InitSTBMAT(&m, 1);
    m.beton = 20;
    {
        WaehlerischerStrom s(1); /* the concrete block's line end */
        OUT = s.f;
        EXPECT_EQ(SchreibSTBMAT(&m, 1), 1);
        OUT = nullptr;
    }
    InitSTBMAT(&m, 1);
    m.stahl_biege = 5;
    {
        WaehlerischerStrom s(2); /* line 1, then the steel block's line end */
        OUT = s.f;
        EXPECT_EQ(SchreibSTBMAT(&m, 1), 1);
        OUT = nullptr;
    }
    {
        WaehlerischerStrom s(99); /* the same record written whole */
        OUT = s.f;
        EXPECT_EQ(SchreibSTBMAT(&m, 1), 0);
        OUT = nullptr;
    }
}

/* ---- Old grade indices and names ----------------------------------------- */

TEST_F(Stbmat, IndexNeu2Old)
{
    struct Fall {
        int neu, alt;
    } beton[] = {{0, 0}, {4, 4}, {5, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {10, 3}, {11, 3}, {12, 1}, {20, 1}};
    for (const Fall &f : beton) {
        SCOPED_TRACE(f.neu);
        EXPECT_EQ(IndexBetonNeu2Old(f.neu, nullptr), f.alt);
    }
    EXPECT_EQ(IndexStahlNeu2Old(1, nullptr), 1);
    EXPECT_EQ(IndexStahlNeu2Old(4, nullptr), 2);

    MsgModeSet(2);
    int puffer = MsgBufferOpen();
    ASSERT_GE(puffer, 0);
    EXPECT_EQ(IndexBetonNeu2Old(12, nullptr), 1);
    EXPECT_EQ(IndexBetonNeu2Old(3, "Wand"), 3); /* unchanged: no message */
    EXPECT_EQ(MSGLINE[puffer], 0);
    EXPECT_EQ(IndexBetonNeu2Old(8, "Wand"), 1);
    EXPECT_EQ(IndexBetonNeu2Old(20, "frei"), 1);
    EXPECT_EQ(IndexStahlNeu2Old(3, "Buegel"), 2);
    EXPECT_EQ(IndexStahlNeu2Old(5, "frei"), 2);
    ASSERT_EQ(MSGLINE[puffer], 4);
    EXPECT_STREQ(MSGBUFFER[puffer], "Betong\x81te C25/30 (Wand) wird in B25 ge\x84ndert\n");
    EXPECT_STREQ(MSGBUFFER[puffer] + MSGBUFFER_SLOT, "Betong\x81te  (frei) wird in B25 ge\x84ndert\n");
    EXPECT_STREQ(MSGBUFFER[puffer] + 2 * MSGBUFFER_SLOT,
                 "Stahlg\x81te BSt 500 (A) (Buegel) wird in BSt 500 S ge\x84ndert\n");
    EXPECT_STREQ(MSGBUFFER[puffer] + 3 * MSGBUFFER_SLOT, "Stahlg\x81te  (frei) wird in BSt 500 S ge\x84ndert\n");
    MsgBufferClose(puffer);
}

TEST_F(Stbmat, Bemessungssituationen)
{
    const char *namen[] = {"st\x84ndig und vor\x81" "bergehend", "au\xE1" "ergew\x94hnlich", "Erdbeben",
                           "Erm\x81" "dung", "Brand", "???", "???"};
    const char *kurz[] = {"st\x84ndig", "au\xE1" "erg.", "Erdbeb.", "Erm\x81" "d.", "Brand", "???", "???"};
    const int sit[] = {0, 1, 2, 3, 4, 5, -1};
    for (int i = 0; i < 7; i++) {
        SCOPED_TRACE(sit[i]);
        EXPECT_STREQ(Bez_STB_BEMSIT(sit[i]), namen[i]);
        EXPECT_STREQ(KurzBez_STB_BEMSIT(sit[i]), kurz[i]);
    }
}

/* ---- Material partial factors --------------------------------------------- */

TEST_F(Stbmat, GammaFesteSaetze)
{
    STB_GAMMA_M g;
    memset(&g, 0, sizeof g);
    EXPECT_EQ(Init_STB_GAMMA_M(0, 0, &g), 0);
    for (int i = 0; i < STB_N_BEMSIT; i++) {
        EXPECT_EQ(g.gamma_c[i], 1.0);
        EXPECT_EQ(g.gamma_s[i], 1.0);
    }
    EXPECT_EQ(Init_STB_GAMMA_M(1, 0, &g), 1);
    const double gc[] = {1.5, 1.3, 1.5, 1.5, 1.0}, gs[] = {1.15, 1.0, 1.15, 1.15, 1.0};
    for (int i = 0; i < STB_N_BEMSIT; i++) {
        EXPECT_EQ(g.gamma_c[i], gc[i]);
        EXPECT_EQ(g.gamma_s[i], gs[i]);
        /* the same set as the material functions give for normal strengths */
        EXPECT_NEAR(g.gamma_c[i], GammaC_1045_1(25000, i), 1e-12);
        EXPECT_NEAR(g.gamma_s[i], GammaS_1045_1(i), 1e-12);
    }
}

/* The fire factors are not stored: the receiving record keeps its own. */
TEST_F(Stbmat, GammaBlockBehaeltBrand)
{
    STB_GAMMA_M g = {{1.51, 1.31, 1.41, 1.61, 1.11}, {1.16, 1.01, 1.12, 1.17, 1.02}};
    int rs = -1;
    std::string block = BlockGeschrieben([&] { return Schreib_STB_GAMMA_M(&g); }, &rs);
    EXPECT_EQ(rs, 0);
    EXPECT_EQ(block, " 1.000000 # Strukturversionsnummer\n"
                     " 1.510000e+00  1.310000e+00  1.410000e+00  1.610000e+00 "
                     " 1.160000e+00  1.010000e+00  1.120000e+00  1.170000e+00 \n");
    STB_GAMMA_M h;
    Init_STB_GAMMA_M(0, 0, &h);
    h.gamma_c[4] = 0.9;
    h.gamma_s[4] = 0.8;
    EXPECT_EQ(BlockGelesen(block, [&] { return Lies_STB_GAMMA_M(&h); }), 0);
    EXPECT_EQ(NDVERSNR, 0);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(h.gamma_c[i], g.gamma_c[i]);
        EXPECT_EQ(h.gamma_s[i], g.gamma_s[i]);
    }
    EXPECT_EQ(h.gamma_c[4], 0.9);
    EXPECT_EQ(h.gamma_s[4], 0.8);

    STB_GAMMA_M k;
    EXPECT_EQ(Copy_STB_GAMMA_M(&k, &g), &k);
    EXPECT_EQ(memcmp(&k, &g, sizeof k), 0);
    EXPECT_EQ(BlockGelesen(" 1.1\n 1 2 3 4 5 6 7 8\n", [&] { return Lies_STB_GAMMA_M(&h); }), 1);
    EXPECT_EQ(BlockGelesen(" 1.0\n 1 2 3\n", [&] { return Lies_STB_GAMMA_M(&h); }), 1);
}

/* Annex mode: the German factors from the built-in annex "Deutschland", whose
** block orders its situations persistent, fatigue, earthquake, accidental. */
class StbmatAnhang : public NadBaumTest {
protected:
    void SetUp() override
    {
        NadBaumTest::SetUp();
        MsgModeSet(3);
        NAD_DATA de = satz(18, "Deutschland", 1);
        const double gamc[4] = {1.51, 1.52, 1.53, 1.54}, gams[4] = {1.16, 1.17, 1.18, 1.19};
        memcpy(de.ec2.gamc, gamc, sizeof gamc);
        memcpy(de.ec2.gams, gams, sizeof gams);
        ASSERT_TRUE(eingebaut("Deutschland", de));
    }
    static void deutscheFaktoren(const STB_GAMMA_M &g)
    {
        const double gc[] = {1.51, 1.54, 1.53, 1.52, 1.0}, gs[] = {1.16, 1.19, 1.18, 1.17, 1.0};
        for (int i = 0; i < STB_N_BEMSIT; i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(g.gamma_c[i], gc[i]);
            EXPECT_EQ(g.gamma_s[i], gs[i]);
        }
    }
};

TEST_F(StbmatAnhang, DeutscheFaktoren)
{
    STB_GAMMA_M g;
    memset(&g, 0, sizeof g);
    EXPECT_EQ(Init_STB_GAMMA_M(2, 0, &g), 0);
    deutscheFaktoren(g);
    EXPECT_EQ(Init_STB_GAMMA_M(7, 0, &g), 0);
    deutscheFaktoren(g);

    EXPECT_EQ(INIT_EC2_NA_PARAM, 0);
    EXPECT_EQ(Init_EC2_NA_PARAM(), 0);
    EXPECT_EQ(INIT_EC2_NA_PARAM, 1);
    EXPECT_EQ(EC2NA.typ, 2);
    EXPECT_STREQ(EC2NA.land, "Deutschland");
    deutscheFaktoren(EC2NA.gamma_m);

    NAD_Reset_State();
    EXPECT_EQ(INIT_EC2_NA_PARAM, 0);
    EXPECT_EQ(EC2NA.typ, 0);
    EXPECT_STREQ(EC2NA.land, "");
}

/* The active annex stays as it is, with what the caller changed in memory,
** even when its file has gone: nothing is reloaded and no activation (with
** its warning sheet) happens. */
TEST_F(StbmatAnhang, AktiverAnhangUnberuehrt)
{
    NAD_DATA test = satz(5, "Test", 0);
    ASSERT_TRUE(benutzer(1, test));
    Set_Activ_NADName("Test");
    ASSERT_STREQ(Inquire_ActivNadName(), "Test");
    Inquire_ActivNadEC2Params()->gamc[0] = 1.77;
    ASSERT_EQ(unlink((dram_ + "/NADS/1.NAD").c_str()), 0);

    NAD_DATA vorher;
    memcpy(&vorher, &ACTIV_NAD_DATA, sizeof vorher);
    FILE *log = tmpfile();
    ZAMSetPxLog(log);
    STB_GAMMA_M g;
    EXPECT_EQ(Init_STB_GAMMA_M(2, 0, &g), 0);
    deutscheFaktoren(g);
    EXPECT_STREQ(ACTIV_NADNAME, "Test");
    EXPECT_EQ(ACTIV_NAD_DATA.ec2.gamc[0], 1.77);
    EXPECT_EQ(memcmp(&vorher, &ACTIV_NAD_DATA, sizeof vorher), 0);
    EXPECT_EQ(inhalt(log).find("Define_Prop_Sheet"), std::string::npos);

    /* The log does see a sheet: activating a missing annex warns. */
    Set_Activ_NADName("Gibt es nicht");
    EXPECT_NE(inhalt(log).find("Define_Prop_Sheet"), std::string::npos);
    ZAMSetPxLog(nullptr);
    fclose(log);
}

} // namespace
