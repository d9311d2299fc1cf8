/* tst_boden_profil.cpp -- soil layer and profile records: defaults and
** examples, the layer and profile blocks with their version table, texts
** from damaged files, and the lifecycle of a profile's layer array.
*/
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "boden_fixture.h"
#include "datei_strom.h"
#include "boden_profil.h"
#include "datei.h"
#include "text_vergleich.h"
#include "zamalloc.h"

namespace {

/* Number of values on a line (separated by blanks). */
int werteInZeile(const std::string &zeile) {
    // Counts a value at each change from a blank to a non-blank, so runs of blanks and blanks at
    // either end add nothing. Only ' ' separates values, so a tab is part of a value, and an empty
    // line gives 0. For example, " 2  TM " gives 2.
    int n = 0;
    bool imWort = false;
    for (char c : zeile) {
        if (c == ' ') {
            imWort = false;
        } else if (!imWort) {
            imWort = true;
            n++;
        }
    }
    return n;
}

/* A layer with every stored field away from its default. */
BODEN_SCHICHT besondereSchicht(int i) {
    BODEN_SCHICHT s;
    // The layer is initialised first, so any field not set below keeps its default.
    InitBODEN_SCHICHT(&s);
    s.nr = 77;
    s.typ = 2;
    strcpy(s.name, "Mergel, verwittert");
    // With i nonzero the short name is empty, which the round-trip test uses to check how an empty
    // short name is written.
    strcpy(s.kurzname, i ? "" : "TM");
    // The two layers get different thicknesses (1.25 and 2.25), so layers read back in swapped
    // order show up.
    s.d = 1.25 + i;
    s.gamma = 20.5;
    s.gamma_auf = 10.5;
    s.phi = 27.5;
    s.c = 5;
    s.cu = 60;
    s.qc = 8000;
    s.qu = 1500;
    s.qbk[0] = 1000;
    s.qbk[1] = 1500;
    s.qbk[2] = 2000;
    s.qsk_bruch = 40;
    s.qsk_grenz = 50;
    s.e_wahl = 2;
    s.es_o = 12000;
    s.es_u = 14000;
    s.kappa = 2;
    s.em_o = 6000;
    s.em_u = 7000;
    s.ks_o = 30000;
    s.ks_u = 35000;
    s.delta_a_vorgabe = 1;
    s.delta_a = 18.25;
    s.f_a = 0.5;
    s.delta_p_vorgabe = 1;
    s.delta_p = -10.5;
    s.f_p = 0.25;
    s.kagh_vorgabe = 1;
    s.kach_vorgabe = 1;
    s.kagh = 0.35;
    s.kach = 0.7;
    s.kpgh_vorgabe = 1;
    s.kpch_vorgabe = 1;
    s.kpgh = 3.5;
    s.kpch = 4.5;
    return s;
}

/* Every field but nr equal; doubles within the 7 digits of " %e ". */
void gleicheSchicht(const BODEN_SCHICHT &a, const BODEN_SCHICHT &b) {
    // Failure output names both layers being compared.
    SCOPED_TRACE(std::string(a.name) + " / " + b.name);
#define GLEICH(feld) EXPECT_EQ(a.feld, b.feld) << #feld
// The tolerance is relative to a's value, so a field that is 0 in a must match exactly.
#define NAH(feld) EXPECT_NEAR(a.feld, b.feld, 1e-6 * fabs(a.feld)) << #feld
    GLEICH(typ); GLEICH(e_wahl); GLEICH(delta_a_vorgabe); GLEICH(delta_p_vorgabe);
    GLEICH(kagh_vorgabe); GLEICH(kach_vorgabe); GLEICH(kpgh_vorgabe); GLEICH(kpch_vorgabe);
    NAH(d); NAH(gamma); NAH(gamma_auf); NAH(phi); NAH(c); NAH(cu); NAH(qc); NAH(qu);
    NAH(qbk[0]); NAH(qbk[1]); NAH(qbk[2]); NAH(qsk_bruch); NAH(qsk_grenz); NAH(es_o);
    NAH(es_u); NAH(kappa); NAH(em_o); NAH(em_u); NAH(ks_o); NAH(ks_u); NAH(delta_a);
    NAH(f_a); NAH(delta_p); NAH(f_p); NAH(kagh); NAH(kach); NAH(kpgh); NAH(kpch);
#undef GLEICH
#undef NAH
    EXPECT_STREQ(a.name, b.name);
    EXPECT_STREQ(a.kurzname, b.kurzname);
}

// Up to eight profiles live in a fixed array, and nProfil counts how many have been initialised,
// so that TearDown destroys exactly those. datei is the one current stream, and it is closed
// before each reopen.
class BodenProfil : public BodenTest {
protected:
    BODEN_PROFIL aProfil[8];
    int nProfil = 0;
    FILE *datei = nullptr;

    void TearDown() override {
        // Profiles the test already destroyed are destroyed again here, which relies on a second
        // destroy being allowed.
        for (int i = 0; i < nProfil; i++) DestroyBODEN_PROFIL(&aProfil[i]);
        if (datei) fclose(datei);
    }
    /* n default profiles side by side, released after the test. */
    BODEN_PROFIL *neu(int n = 1) {
        // Returns the first of the n new profiles. There is no bound check, so all calls in one
        // test together must stay within the eight slots.
        BODEN_PROFIL *p = &aProfil[nProfil];
        for (int i = 0; i < n; i++) InitBODEN_PROFIL(&aProfil[nProfil++]);
        return p;
    }
    /* Opens text as the current input at data version 1.0. */
    void lesen(const std::string &text) {
        if (datei) fclose(datei);
        // The data version line is put in front of the text, and LiesStart must accept it before
        // any block is read.
        datei = dateiMit(" 1.000000  # Datenversionsnummer\n" + text);
        ASSERT_EQ(LiesStart(datei, 1.0), 0);
    }
    /* A fresh current output at data version 1.0. */
    void schreiben() {
        if (datei) fclose(datei);
        // tmpfile gives a stream that zurueckLesen can rewind and read back.
        datei = tmpfile();
        ASSERT_EQ(SchreibStart(datei, 1.0), 0);
    }
    /* The output written so far as the current input. */
    void zurueckLesen() {
        // Buffered output is flushed before rewinding so the reads see every byte written;
        // LiesStart then consumes the data version line again.
        fflush(datei);
        rewind(datei);
        ASSERT_EQ(LiesStart(datei, 1.0), 0);
    }
};

TEST_F(BodenProfil, BeispielprofilUndVorgaben) {
    BODEN_PROFIL &p = *neu();
    EXPECT_DOUBLE_EQ(p.kote, 2.2);
    ASSERT_EQ(p.anzahl, 4);
    struct Soll {
        int typ;
        const char *name, *kurz;
        double d, qc, moduln;
    };
    // moduln is the expected value for both es_o and em_u of that layer.
    const Soll SOLL[4] = {{1, "Ton", "T", 3.0, 10000, 1000},
                          {0, "Sand", "S1", 2.5, 7000, 10000},
                          {0, "Sand", "S2", 2.5, 11000, 10000},
                          {0, "Sand", "S3", 100.0, 17500, 10000}};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const BODEN_SCHICHT &s = p.schicht[i];
        EXPECT_EQ(s.nr, i + 1);
        EXPECT_EQ(s.typ, SOLL[i].typ);
        EXPECT_STREQ(s.name, SOLL[i].name);
        EXPECT_STREQ(s.kurzname, SOLL[i].kurz);
        EXPECT_DOUBLE_EQ(s.d, SOLL[i].d);
        EXPECT_DOUBLE_EQ(s.qc, SOLL[i].qc);
        EXPECT_DOUBLE_EQ(s.es_o, SOLL[i].moduln);
        EXPECT_DOUBLE_EQ(s.em_u, SOLL[i].moduln);
        EXPECT_DOUBLE_EQ(s.ks_o, 10000.0);
        EXPECT_EQ(s.e_wahl, 0);
        EXPECT_DOUBLE_EQ(s.gamma_auf, 11.0);
        EXPECT_DOUBLE_EQ(s.f_a, 2.0 / 3.0);
    }
    // Only the first layer (the clay, typ 1) is checked for cu.
    EXPECT_DOUBLE_EQ(p.schicht[0].cu, 100.0);
    for (int k = 0; k < BODEN_SPALTEN; k++) EXPECT_EQ(p.spalte[k], 0);
    EXPECT_EQ(p.zusatz_i1, 0);
    EXPECT_DOUBLE_EQ(p.zusatz_d2, 19.0);
    EXPECT_DOUBLE_EQ(p.zusatz_d3, 100.0);
    EXPECT_DOUBLE_EQ(p.zusatz_d4, 100.0);
    EXPECT_EQ(p.zusatz_i3, 1);

    BODEN_SCHICHT s;
    InitBODEN_SCHICHT(&s);
    // A lone InitBODEN_SCHICHT gives nr -1, whereas the layers of the example profile are numbered
    // 1 to 4.
    EXPECT_EQ(s.nr, -1);
    EXPECT_STREQ(s.name, "Sand-Tongemisch");
    EXPECT_STREQ(s.kurzname, KURZZEICHEN[13]);
    EXPECT_DOUBLE_EQ(s.kpgh, 1.0);
    // InitBODEN_SCHICHT2b returns its argument and changes typ, cu and the lower moduli of the
    // layer already initialised.
    EXPECT_EQ(InitBODEN_SCHICHT2b(&s), &s);
    EXPECT_EQ(s.typ, 1);
    EXPECT_DOUBLE_EQ(s.cu, 25.0);
    EXPECT_DOUBLE_EQ(s.es_u, 2000.0);
    EXPECT_DOUBLE_EQ(s.ks_u, 10000.0);
}

TEST_F(BodenProfil, InitAllocBenenntSchichten) {
    BODEN_SCHICHT *a = nullptr;
    // Each of the n layers gets the name "Schicht i" with i from 0, nr -1 and d 3.2.
    InitAllocBODEN_SCHICHT(3, &a);
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(std::string(a[i].name), "Schicht " + std::to_string(i));
        EXPECT_EQ(a[i].nr, -1);
        EXPECT_DOUBLE_EQ(a[i].d, 3.2);
    }
    /* An array held before is left to the caller: it stays live. */
    BODEN_SCHICHT *alt = a;
    // The counter rising by exactly one shows the second call allocates a new array without
    // freeing alt.
    int nVorher = GetAllocCounter();
    InitAllocBODEN_SCHICHT(2, &a);
    EXPECT_NE(a, alt);
    EXPECT_EQ(GetAllocCounter(), nVorher + 1);
    // alt is still readable, so its third layer keeps its name.
    EXPECT_STREQ(alt[2].name, "Schicht 2");
    FREEN_(&alt);
    FREEN_(&a);
    BODEN_SCHICHT dummy;
    // a points at a stack object so the test shows that a count of 0 sets the pointer to nullptr
    // instead of leaving it.
    a = &dummy;
    InitAllocBODEN_SCHICHT(0, &a);
    EXPECT_EQ(a, nullptr);
}

/* A block written now: the version line for 1.17, 38 values per layer line,
** blanks as 0x8C and an empty short name as one 0x8C; read back the same
** layers with nr = position. */
TEST_F(BodenProfil, SchichtblockRundreise) {
    BODEN_SCHICHT aus[2] = {besondereSchicht(0), besondereSchicht(1)};
    schreiben();
    ASSERT_EQ(SchreibBODEN_SCHICHT(2, aus), 0);
    std::vector<std::string> z = TextZeilen(inhalt(datei));
    // There are four lines: the data version, the structure version and one line per layer.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[1], " 1.170000 # Strukturversionsnummer");
    EXPECT_EQ(werteInZeile(z[2]), 38);
    EXPECT_EQ(werteInZeile(z[3]), 38);
    // The line starts with typ 2, not with nr 77: nr is not written, and the reader numbers the
    // layers by position.
    EXPECT_EQ(z[2].substr(0, 27), " 2  Mergel,\x8Cverwittert  TM ");
    // Writing the empty short name as one 0x8C keeps it a value of its own, so the line still
    // holds 38 values.
    EXPECT_EQ(z[3].substr(0, 26), " 2  Mergel,\x8Cverwittert  \x8C ");

    zurueckLesen();
    BODEN_SCHICHT ein[2];
    // The targets are initialised before reading so the comparison starts from known contents.
    InitBODEN_SCHICHT(&ein[0]);
    InitBODEN_SCHICHT(&ein[1]);
    ASSERT_EQ(LiesBODEN_SCHICHT(2, ein), 0);
    EXPECT_EQ(ein[0].nr, 1);
    EXPECT_EQ(ein[1].nr, 2);
    EXPECT_STREQ(ein[1].kurzname, "");
    gleicheSchicht(ein[0], aus[0]);
    gleicheSchicht(ein[1], aus[1]);
    // NDVERSNR is expected to stay 0 after reading a block of the current structure version.
    EXPECT_EQ(NDVERSNR, 0);
}

/* Which values a block of each structure version holds, and the defaults of
** the values it lacks. */
TEST_F(BodenProfil, SchichtblockAlteVersionen) {
    /* 1.10: values 1 to 11, 18, 19, 22, 29, 30, 32, 34, 35. */
    lesen(" 1.10 # Strukturversionsnummer\n"
          " 1 Ton\x8Cweich TA 2.5 18.5 8.5 17.5 12 40 3000 80"
          " 20.5 0.6 0.4 2.5 3.5 9000 1.5 6000\n");
    // Starting from the special layer shows that fields missing from a 1.10 block are set to
    // defaults rather than left as they were, for example qbk becomes 0 instead of 1000.
    BODEN_SCHICHT s = besondereSchicht(0);
    ASSERT_EQ(LiesBODEN_SCHICHT(1, &s), 0);
    EXPECT_EQ(s.nr, 1);
    EXPECT_EQ(s.typ, 1);
    // The 0x8C in the file comes back as a blank in the name.
    EXPECT_STREQ(s.name, "Ton weich");
    EXPECT_STREQ(s.kurzname, "TA");
    EXPECT_DOUBLE_EQ(s.qu, 80);
    for (double q : s.qbk) EXPECT_EQ(q, 0);
    EXPECT_EQ(s.qsk_bruch, 0);
    EXPECT_EQ(s.qsk_grenz, 0);
    EXPECT_EQ(s.delta_a_vorgabe, 0);
    EXPECT_EQ(s.delta_p_vorgabe, 0);
    EXPECT_EQ(s.kagh_vorgabe + s.kach_vorgabe + s.kpgh_vorgabe + s.kpch_vorgabe, 0);
    // The values in the order typ, name, short name, d, gamma, gamma_auf, phi, c, cu, qc, qu, then
    // delta_a 20.5, f_a 0.6, f_p 0.4, kpgh 2.5, kpch 3.5, the modulus 9000, kappa 1.5 and em 6000.
    EXPECT_DOUBLE_EQ(s.delta_a, 20.5);
    EXPECT_DOUBLE_EQ(s.f_a, 0.6);
    EXPECT_DOUBLE_EQ(s.delta_p, -1);
    EXPECT_DOUBLE_EQ(s.f_p, 0.4);
    EXPECT_DOUBLE_EQ(s.kagh, 0.5);
    EXPECT_DOUBLE_EQ(s.kach, 0.5);
    EXPECT_DOUBLE_EQ(s.kpgh, 2.5);
    EXPECT_DOUBLE_EQ(s.kpch, 3.5);
    EXPECT_EQ(s.e_wahl, 0);
    // The one stiffness value 9000 fills es_o, es_u, ks_o and ks_u; the one value 6000 fills both
    // em fields.
    EXPECT_DOUBLE_EQ(s.es_o, 9000);
    EXPECT_DOUBLE_EQ(s.es_u, 9000);
    EXPECT_DOUBLE_EQ(s.ks_o, 9000);
    EXPECT_DOUBLE_EQ(s.ks_u, 9000);
    EXPECT_DOUBLE_EQ(s.kappa, 1.5);
    EXPECT_DOUBLE_EQ(s.em_o, 6000);
    EXPECT_DOUBLE_EQ(s.em_u, 6000);
}

TEST_F(BodenProfil, SchichtblockNeuereVersionAbgelehnt) {
    lesen(" 1.18 # Strukturversionsnummer\n 0 a b 1 2 3 4 5 6 7 8\n");
    BODEN_SCHICHT s = besondereSchicht(0);
    // 1.18 is above the newest readable 1.17, so the block is refused with 1 and the layer is left
    // exactly as it was.
    EXPECT_EQ(LiesBODEN_SCHICHT(1, &s), 1);
    gleicheSchicht(s, besondereSchicht(0));
}

/* A value that cannot be read ends the block with 1; what was read stays. */
TEST_F(BodenProfil, SchichtblockAbgebrochen) {
    // "x" stands where gamma is expected, so reading stops after d.
    lesen(" 1.10 # Strukturversionsnummer\n 1 Lehm L 4.5 x\n");
    BODEN_SCHICHT s = besondereSchicht(0);
    EXPECT_EQ(LiesBODEN_SCHICHT(1, &s), 1);
    EXPECT_STREQ(s.name, "Lehm");
    EXPECT_DOUBLE_EQ(s.d, 4.5);
    // gamma keeps the 20.5 of the special layer.
    EXPECT_DOUBLE_EQ(s.gamma, 20.5);
}

/* Names longer than their fields (a damaged or foreign file) are cut to 19
** and 11 characters; the fields behind them are untouched. */
TEST_F(BodenProfil, LangeTexteAusDatei) {
    // 300 and 40 characters are far longer than the 19 and 11 the fields keep.
    std::string name(300, 'N'), kurz(40, 'K');
    lesen(" 1.10 # Strukturversionsnummer\n 0 " + name + " " + kurz +
          " 2.5 18.5 8.5 17.5 12 40 3000 80 20.5 0.6 0.4 2.5 3.5 9000 1.5 6000\n");
    BODEN_SCHICHT s[2];
    InitBODEN_SCHICHT(&s[0]);
    InitBODEN_SCHICHT(&s[1]);
    ASSERT_EQ(LiesBODEN_SCHICHT(1, s), 0);
    EXPECT_EQ(std::string(s[0].name), name.substr(0, 19));
    EXPECT_EQ(std::string(s[0].kurzname), kurz.substr(0, 11));
    EXPECT_DOUBLE_EQ(s[0].d, 2.5);
    // The second layer is unchanged, so the long texts did not run past the first layer.
    EXPECT_STREQ(s[1].name, "Sand-Tongemisch");
}

/* Two profiles written and read back keep their own values; the counts of
** layers, kote and the seven profile-level values. */
TEST_F(BodenProfil, ZweiProfileRundreise) {
    BODEN_PROFIL *aus = neu(2), *ein = neu(2);
    // The four example layers are released first, because InitAllocBODEN_SCHICHT leaves a
    // previously held array to the caller.
    DestroyBODEN_PROFIL(&aus[1]);
    InitAllocBODEN_SCHICHT(2, &aus[1].schicht);
    aus[1].anzahl = 2;
    aus[1].schicht[0] = besondereSchicht(0);
    aus[1].schicht[1] = besondereSchicht(1);
    aus[1].kote = -1.5;
    for (int i = 0; i < 2; i++) {
        aus[i].zusatz_i1 = 10 + i;
        aus[i].zusatz_d1 = 0.5 + i;
        aus[i].zusatz_d2 = 20.5 + i;
        aus[i].zusatz_i2 = 30 + i;
        aus[i].zusatz_d3 = 40.5 + i;
        aus[i].zusatz_d4 = 50.5 + i;
        aus[i].zusatz_i3 = 60 + i;
    }
    schreiben();
    ASSERT_EQ(SchreibBODEN_PROFIL(2, aus), 0);
    std::string text = inhalt(datei);
    EXPECT_EQ(TextZeilen(text)[1], "# BODEN_PROFIL");
    EXPECT_EQ(TextZeilen(text)[2], " 1.120000 # Strukturversionsnummer");

    zurueckLesen();
    int nVorher = GetAllocCounter();
    ASSERT_EQ(LiesBODEN_PROFIL(2, ein), 0);
    // The live count is unchanged although new layer arrays (4 and 2 layers) are allocated, so
    // each array the targets held before was freed.
    EXPECT_EQ(GetAllocCounter(), nVorher);  /* the arrays held before are released */
    EXPECT_EQ(NDVERSNR, 0);
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(ein[i].kote, aus[i].kote);
        ASSERT_EQ(ein[i].anzahl, aus[i].anzahl);
        for (int j = 0; j < ein[i].anzahl; j++) {
            gleicheSchicht(ein[i].schicht[j], aus[i].schicht[j]);
            // The layers read back are numbered from 1 by their position in the profile.
            EXPECT_EQ(ein[i].schicht[j].nr, j + 1);
        }
        EXPECT_EQ(ein[i].zusatz_i1, 10 + i);
        EXPECT_DOUBLE_EQ(ein[i].zusatz_d1, 0.5 + i);
        EXPECT_DOUBLE_EQ(ein[i].zusatz_d2, 20.5 + i);
        EXPECT_EQ(ein[i].zusatz_i2, 30 + i);
        EXPECT_DOUBLE_EQ(ein[i].zusatz_d3, 40.5 + i);
        EXPECT_DOUBLE_EQ(ein[i].zusatz_d4, 50.5 + i);
        EXPECT_EQ(ein[i].zusatz_i3, 60 + i);
    }
}

/* An old profile block (1.10) lacks zusatz_i1 and zusatz_i2. */
TEST_F(BodenProfil, ProfilblockAlteVersion) {
    // The profile line "3.5 0" holds kote and a layer count of 0. The layer block then holds only
    // its version line, followed by the five profile values of a 1.10 block.
    lesen("# BODEN_PROFIL\n 1.10 # Strukturversionsnummer\n 3.5 0\n"
          " 1.17 # Strukturversionsnummer\n 7.5 8.5 33 44.5 6\n");
    BODEN_PROFIL &p = *neu();
    // Both are set to 9 so that 0 afterwards shows the reader resets the values a 1.10 block
    // lacks.
    p.zusatz_i1 = p.zusatz_i2 = 9;
    ASSERT_EQ(LiesBODEN_PROFIL(1, &p), 0);
    EXPECT_DOUBLE_EQ(p.kote, 3.5);
    EXPECT_EQ(p.anzahl, 0);
    // A count of 0 leaves no layer array.
    EXPECT_EQ(p.schicht, nullptr);
    EXPECT_EQ(p.zusatz_i1, 0);
    EXPECT_DOUBLE_EQ(p.zusatz_d1, 7.5);
    EXPECT_DOUBLE_EQ(p.zusatz_d2, 8.5);
    EXPECT_EQ(p.zusatz_i2, 0);
    EXPECT_DOUBLE_EQ(p.zusatz_d3, 33);
    EXPECT_DOUBLE_EQ(p.zusatz_d4, 44.5);
    EXPECT_EQ(p.zusatz_i3, 6);
}

TEST_F(BodenProfil, ProfilblockOhneProfile) {
    schreiben();
    // With no profiles only the header, the structure version and an empty line are written.
    ASSERT_EQ(SchreibBODEN_PROFIL(0, nullptr), 0);
    EXPECT_EQ(inhalt(datei), " 1.000000  # Datenversionsnummer\n# BODEN_PROFIL\n"
                             " 1.120000 # Strukturversionsnummer\n\n");
    zurueckLesen();
    EXPECT_EQ(LiesBODEN_PROFIL(0, nullptr), 0);
    EXPECT_EQ(NDVERSNR, 0);
}

TEST_F(BodenProfil, ProfilblockNeuereVersionAbgelehnt) {
    // 1.13 is above 1.12, so the block is refused and the example profile with its 4 layers stays.
    lesen("# BODEN_PROFIL\n 1.13 # Strukturversionsnummer\n 3.5 0\n");
    BODEN_PROFIL &p = *neu();
    EXPECT_EQ(LiesBODEN_PROFIL(1, &p), 1);
    EXPECT_EQ(p.anzahl, 4);
}

/* A negative or absurd layer count is refused before anything is allocated;
** the profile keeps what it held. */
TEST_F(BodenProfil, UnsinnigeSchichtzahl) {
    // A negative count, a count just above 10000, and the largest int.
    for (const char *anzahl : {"-1", "10001", "2147483647"}) {
        SCOPED_TRACE(anzahl);
        // Each pass reopens the input and takes a fresh profile, so the loop uses three of the
        // eight slots.
        lesen(std::string("# BODEN_PROFIL\n 1.12 # Strukturversionsnummer\n 3.5 ") + anzahl +
              "\n 1.17 # Strukturversionsnummer\n");
        BODEN_PROFIL &p = *neu();
        BODEN_SCHICHT *vorher = p.schicht;
        int nVorher = GetAllocCounter();
        EXPECT_EQ(LiesBODEN_PROFIL(1, &p), 1);
        // The same pointer, count and kote 2.2 show the profile was left before kote 3.5 was
        // stored.
        EXPECT_EQ(p.schicht, vorher);
        EXPECT_EQ(p.anzahl, 4);
        EXPECT_DOUBLE_EQ(p.kote, 2.2);
        EXPECT_EQ(GetAllocCounter(), nVorher);
    }
}

/* A failure inside the layer block: the layers read so far stay, 1. */
TEST_F(BodenProfil, ProfilMitKaputtemSchichtblock) {
    // Two layers are announced, but the second line ends after its name.
    lesen("# BODEN_PROFIL\n 1.12 # Strukturversionsnummer\n 3.5 2\n"
          " 1.10 # Strukturversionsnummer\n"
          " 1 Lehm L 2.5 18.5 8.5 17.5 12 40 3000 80 20.5 0.6 0.4 2.5 3.5 9000 1.5 6000\n"
          " 0 Kies\n");
    BODEN_PROFIL &p = *neu();
    EXPECT_EQ(LiesBODEN_PROFIL(1, &p), 1);
    // Both layers count, and the second keeps the name it read.
    ASSERT_EQ(p.anzahl, 2);
    EXPECT_STREQ(p.schicht[0].name, "Lehm");
    EXPECT_STREQ(p.schicht[1].name, "Kies");
    EXPECT_DOUBLE_EQ(p.kote, 3.5);
}

/* A destroyed profile can be destroyed, copied into and read into again. */
TEST_F(BodenProfil, ZerstoertesProfilWiederVerwendbar) {
    BODEN_PROFIL &p = *neu(), &q = *neu();
    // The count is taken with both profiles live; every later check compares against it.
    int nVorher = GetAllocCounter();
    DestroyBODEN_PROFIL(&p);
    EXPECT_EQ(p.schicht, nullptr);
    EXPECT_EQ(p.anzahl, 0);
    // Destroying an already destroyed profile is allowed.
    DestroyBODEN_PROFIL(&p);
    CopyBODEN_PROFIL(&p, &q);
    ASSERT_EQ(p.anzahl, 4);
    EXPECT_STREQ(p.schicht[3].kurzname, "S3");
    // The copy allocates one array for the one freed by the destroy above, so the count is back to
    // its start.
    EXPECT_EQ(GetAllocCounter(), nVorher);

    DestroyBODEN_PROFIL(&p);
    schreiben();
    ASSERT_EQ(SchreibBODEN_PROFIL(1, &q), 0);
    zurueckLesen();
    ASSERT_EQ(LiesBODEN_PROFIL(1, &p), 0);
    EXPECT_EQ(p.anzahl, 4);
    // Reading into the destroyed profile likewise allocates one array, leaving the count
    // unchanged.
    EXPECT_EQ(GetAllocCounter(), nVorher);
}

/* The copy: layers without their nr, a grown array numbers its new layers,
** spalte stays the target's, a shrunk or empty source shrinks the target. */
TEST_F(BodenProfil, KopieDesProfils) {
    BODEN_PROFIL &quelle = *neu(), &ziel = *neu();
    quelle.spalte[5] = 1;
    ziel.spalte[7] = 1;
    quelle.zusatz_d4 = 1.5;
    // nr 50 to 53 in the source show that layer numbers are not copied.
    for (int i = 0; i < 4; i++) quelle.schicht[i].nr = 50 + i;
    DestroyBODEN_PROFIL(&ziel);
    InitAllocBODEN_SCHICHT(2, &ziel.schicht);
    ziel.anzahl = 2;
    ziel.schicht[0].nr = 8;
    ziel.schicht[1].nr = 9;

    CopyBODEN_PROFIL(&ziel, &quelle);
    ASSERT_EQ(ziel.anzahl, 4);
    // The two layers the target already had keep their nr 8 and 9.
    EXPECT_EQ(ziel.schicht[0].nr, 8);
    EXPECT_EQ(ziel.schicht[1].nr, 9);
    // The layers added by growing the array get position + 1.
    EXPECT_EQ(ziel.schicht[2].nr, 3);
    EXPECT_EQ(ziel.schicht[3].nr, 4);
    for (int i = 0; i < 4; i++) gleicheSchicht(ziel.schicht[i], quelle.schicht[i]);
    // spalte is not copied: the target keeps its own flags.
    EXPECT_EQ(ziel.spalte[5], 0);
    EXPECT_EQ(ziel.spalte[7], 1);
    // The profile-level values are copied.
    EXPECT_DOUBLE_EQ(ziel.zusatz_d4, 1.5);
    EXPECT_NE(ziel.schicht, quelle.schicht);

    // Copying a profile onto itself leaves its four layers.
    CopyBODEN_PROFIL(&ziel, &ziel);
    EXPECT_EQ(ziel.anzahl, 4);

    BODEN_PROFIL &leer = *neu();
    DestroyBODEN_PROFIL(&leer);
    // A destroyed source empties the target and frees its array.
    CopyBODEN_PROFIL(&ziel, &leer);
    EXPECT_EQ(ziel.anzahl, 0);
    EXPECT_EQ(ziel.schicht, nullptr);
}

}  // namespace
