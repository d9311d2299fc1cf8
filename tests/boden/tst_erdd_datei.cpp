/* tst_erdd_datei.cpp -- the engine's record file: round trip, files of older
** versions, refused and damaged files, hooks. */
#include <math.h>
#include <string.h>

#include <string>

#include "boden_fixture.h"
#include "datei_strom.h"
#include "datei.h"
#include "erdd_datei.h"
#include "komma_locale.h"
#include "zamalloc.h"

namespace {

/* A profile with every stored field away from its default. */
void fuellen(ERDDR_PROFIL *p, ERDDR_WAND *w) {
    // The counts 2, 1 and 3 size the load, segment and layer arrays that the loops and the segment
    // assignment below fill, as the round trip's n_auflast, n_boeschung and n_schicht checks
    // confirm.
    Erdd_Init_ERDDR_PROFIL(p, 2, 1, 3, NULL);
    p->edition = 1;
    p->cover_flag = 1;
    p->cover_height = 0.75;
    p->cover_gamma = 18.5;
    p->z_top = 0.5;
    p->wall_inclination = -4;
    p->z_water = 3.25;
    p->plain_theta = 1;
    p->share = 0.5;
    p->cap_load_k0 = 0;
    p->c_factor_passive = 0.8;
    p->c_factor_active = 0.9;
    p->k_min = 0.21;
    // The round trip compares this field exactly, not within seven digits, so -1e100 must come
    // back from the file bit for bit.
    p->e_min_floor = -1e100;
    // The round trip expects 0 after reading. A non-zero value here therefore shows whether the
    // writer drops the field.
    p->z_p = 2; /* not stored */
    p->z_cut = 6;
    p->min_factor = 1.25;
    p->phi_curved = 35;
    p->passive_method = 3;
    p->c_mode = 2;
    p->narrow_formula = 1;
    p->narrow_per_width = 0;
    for (int i = 0; i < 2; i++) {
        ERDDR_AUFLAST *a = &p->auflast[i];
        a->a = 0.5 + i;
        a->a_end = 4 + i;
        a->length = 2.5;
        a->angle = 30;
        a->level_mode = -1;
        a->z = 0.1;
        a->dz_start = 0.2;
        a->dz_end = 0.3;
        a->beta = 12;
        a->p = 15.5 + i;
        a->h = 2;
        a->k_type = ERDD_KTYP_LINIE_TAMSEL;
        a->shape = ERDD_FORM_TRAPEZ;
        a->equal_area = 0;
        a->f_top = 0.5;
        a->f_bottom = 1.5;
        a->ident = 17 + i;
    }
    // The brace order is x, length, height, phi, gamma, matching the order in which the round trip
    // reads these fields back.
    p->boeschung[0] = {1.5, 6, 2, 32.5, 19, NULL};
    for (int i = 0; i < 3; i++) {
        ERDDR_SCHICHT *s = &p->schicht[i];
        s->d = 1.5 + i;
        s->phi = 27.5 + i;
        s->gamma = 18;
        s->gamma_b = 9.5;
        s->c = 4 * i;
        s->delta = 12;
        s->delta_a_ratio = 0.5;
        // A ratio of 999 still passes the round trip, because the tolerance there scales with the
        // value: 1e-6 times 999 is about 0.001.
        s->delta_p_ratio = 999;
        s->delta_p_max = 25;
        s->delta_p_margin = 2.5;
        s->delta_rule = 1;
        s->alpha = 4;
        s->k_user = 0.35;
        s->k0_user = 0.6;
        s->kc_user = 1.1;
        s->n_sub = 5;
    }
    // The init is overwritten at once by a whole-struct assignment in the order z_top, z_foot,
    // z_shadow, x_shadow, length, b_narrow, b_extra, as the round trip's wall checks read them.
    Erdd_Init_ERDDR_WAND(w, NULL);
    *w = {0.25, 7.5, 1.5, 2.5, 3.5, 1.2, 0.6, NULL};
}

}  // namespace

// Each test reads into gelesen and wand. Both are preset to recognisable values, so a refused read
// can be shown to have left them untouched.
class ErddDatei : public BodenTest {
protected:
    void SetUp() override {
        BodenTest::SetUp();
        // One load, no segment and one layer with phi 12.5, plus wall z_foot 4, are the values
        // unveraendert looks for. A read that replaced the records would almost surely change at
        // least one of them.
        Erdd_Init_ERDDR_PROFIL(&gelesen, 1, 0, 1, NULL);
        gelesen.schicht[0].phi = 12.5;
        Erdd_Init_ERDDR_WAND(&wand, NULL);
        wand.z_foot = 4;
    }
    // Only gelesen is freed here. Each test that builds its own written profile p frees it itself.
    void TearDown() override { Erdd_Free_ERDDR_PROFIL(&gelesen); }

    /* Reading failed and left the records as they were. */
    void unveraendert() {
        // These checks mirror SetUp exactly. The assert on schicht keeps the phi check from
        // dereferencing a null array.
        EXPECT_EQ(gelesen.n_auflast, 1);
        EXPECT_EQ(gelesen.n_schicht, 1);
        ASSERT_NE(gelesen.schicht, nullptr);
        EXPECT_EQ(gelesen.schicht[0].phi, 12.5);
        EXPECT_EQ(wand.z_foot, 4);
    }

    // The profile filled by Erddr_Lies in every test; its arrays are released in TearDown.
    ERDDR_PROFIL gelesen;
    ERDDR_WAND wand;
};

TEST_F(ErddDatei, RoundTrip) {
    ERDDR_PROFIL p;
    ERDDR_WAND w;
    fuellen(&p, &w);
    FILE *f = tmpfile();
    ASSERT_EQ(Erddr_Schreib(f, &p, &w), 0);
    // The write leaves the position at the end of the file. Without rewinding, the read would
    // start at end of file.
    rewind(f);
    ASSERT_EQ(Erddr_Lies(f, &gelesen, &wand, NULL), 0);
    fclose(f);

    /* Numbers keep seven significant digits through a file. */
    auto nah = [](double a, double b) { return fabs(a - b) <= 1e-6 * fmax(1.0, fabs(b)); };
    const ERDDR_PROFIL &g = gelesen;
    // Integer and flag fields are compared exactly; only real numbers go through nah.
    EXPECT_EQ(g.edition, 1);
    EXPECT_EQ(g.cover_flag, 1);
    EXPECT_TRUE(nah(g.cover_height, 0.75));
    EXPECT_TRUE(nah(g.cover_gamma, 18.5));
    EXPECT_TRUE(nah(g.z_top, 0.5));
    EXPECT_TRUE(nah(g.wall_inclination, -4));
    EXPECT_TRUE(nah(g.z_water, 3.25));
    EXPECT_EQ(g.plain_theta, 1);
    EXPECT_TRUE(nah(g.share, 0.5));
    EXPECT_EQ(g.cap_load_k0, 0);
    EXPECT_TRUE(nah(g.c_factor_passive, 0.8));
    EXPECT_TRUE(nah(g.c_factor_active, 0.9));
    EXPECT_TRUE(nah(g.k_min, 0.21));
    EXPECT_EQ(g.e_min_floor, -1e100);
    // z_p was set to 2 before writing, so 0 here means the field was neither written nor read.
    EXPECT_EQ(g.z_p, 0);
    EXPECT_TRUE(nah(g.z_cut, 6));
    EXPECT_TRUE(nah(g.min_factor, 1.25));
    EXPECT_TRUE(nah(g.phi_curved, 35));
    EXPECT_EQ(g.passive_method, 3);
    EXPECT_EQ(g.c_mode, 2);
    EXPECT_EQ(g.narrow_formula, 1);
    EXPECT_EQ(g.narrow_per_width, 0);

    // Asserting the count first keeps the loop from indexing past a shorter array.
    ASSERT_EQ(g.n_auflast, 2);
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        const ERDDR_AUFLAST &a = g.auflast[i], &e = p.auflast[i];
        EXPECT_TRUE(nah(a.a, e.a));
        EXPECT_TRUE(nah(a.a_end, e.a_end));
        EXPECT_TRUE(nah(a.length, e.length));
        EXPECT_TRUE(nah(a.angle, e.angle));
        EXPECT_EQ(a.level_mode, e.level_mode);
        EXPECT_TRUE(nah(a.z, e.z));
        EXPECT_TRUE(nah(a.dz_start, e.dz_start));
        EXPECT_TRUE(nah(a.dz_end, e.dz_end));
        EXPECT_TRUE(nah(a.beta, e.beta));
        EXPECT_TRUE(nah(a.p, e.p));
        EXPECT_TRUE(nah(a.h, e.h));
        EXPECT_EQ(a.k_type, e.k_type);
        EXPECT_EQ(a.shape, e.shape);
        EXPECT_EQ(a.equal_area, e.equal_area);
        EXPECT_TRUE(nah(a.f_top, e.f_top));
        EXPECT_TRUE(nah(a.f_bottom, e.f_bottom));
        EXPECT_EQ(a.ident, e.ident);
    }
    ASSERT_EQ(g.n_boeschung, 1);
    EXPECT_TRUE(nah(g.boeschung[0].x, 1.5));
    EXPECT_TRUE(nah(g.boeschung[0].length, 6));
    EXPECT_TRUE(nah(g.boeschung[0].height, 2));
    EXPECT_TRUE(nah(g.boeschung[0].phi, 32.5));
    EXPECT_TRUE(nah(g.boeschung[0].gamma, 19));
    ASSERT_EQ(g.n_schicht, 3);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const ERDDR_SCHICHT &s = g.schicht[i], &e = p.schicht[i];
        EXPECT_TRUE(nah(s.d, e.d));
        EXPECT_TRUE(nah(s.phi, e.phi));
        EXPECT_TRUE(nah(s.gamma, e.gamma));
        EXPECT_TRUE(nah(s.gamma_b, e.gamma_b));
        EXPECT_TRUE(nah(s.c, e.c));
        EXPECT_TRUE(nah(s.delta, e.delta));
        EXPECT_TRUE(nah(s.delta_a_ratio, e.delta_a_ratio));
        EXPECT_TRUE(nah(s.delta_p_ratio, e.delta_p_ratio));
        EXPECT_TRUE(nah(s.delta_p_max, e.delta_p_max));
        EXPECT_TRUE(nah(s.delta_p_margin, e.delta_p_margin));
        EXPECT_EQ(s.delta_rule, e.delta_rule);
        EXPECT_TRUE(nah(s.alpha, e.alpha));
        EXPECT_TRUE(nah(s.k_user, e.k_user));
        EXPECT_TRUE(nah(s.k0_user, e.k0_user));
        EXPECT_TRUE(nah(s.kc_user, e.kc_user));
        EXPECT_EQ(s.n_sub, e.n_sub);
    }
    EXPECT_TRUE(nah(wand.z_top, 0.25));
    EXPECT_TRUE(nah(wand.z_foot, 7.5));
    EXPECT_TRUE(nah(wand.z_shadow, 1.5));
    EXPECT_TRUE(nah(wand.x_shadow, 2.5));
    EXPECT_TRUE(nah(wand.length, 3.5));
    EXPECT_TRUE(nah(wand.b_narrow, 1.2));
    EXPECT_TRUE(nah(wand.b_extra, 0.6));
    // Only p is freed here; gelesen is released in TearDown.
    Erdd_Free_ERDDR_PROFIL(&p);
}

TEST_F(ErddDatei, EmptyProfile) {
    ERDDR_PROFIL p;
    ERDDR_WAND w;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 0, NULL);
    Erdd_Init_ERDDR_WAND(&w, NULL);
    FILE *f = tmpfile();
    ASSERT_EQ(Erddr_Schreib(f, &p, &w), 0);
    std::string s = inhalt(f);
    // rfind with position 0 only matches at the start, so this checks that the file begins with
    // the version line followed by two zero counts.
    EXPECT_EQ(s.rfind(" 1.270000  # Datenversionsnummer\n 0 \n 0 \n", 0), 0u) << s;
    rewind(f);
    ASSERT_EQ(Erddr_Lies(f, &gelesen, &wand, NULL), 0);
    fclose(f);
    EXPECT_EQ(gelesen.n_auflast, 0);
    EXPECT_EQ(gelesen.n_boeschung, 0);
    EXPECT_EQ(gelesen.n_schicht, 0);
    // With no layers the reader leaves the layer array null rather than allocating an empty one.
    EXPECT_EQ(gelesen.schicht, nullptr);
    // 10 is the value written from the freshly initialised w, not the fixture's 4. This shows the
    // wall record is still read after empty lists.
    EXPECT_EQ(wand.z_foot, 10);
    Erdd_Free_ERDDR_PROFIL(&p);
}

TEST_F(ErddDatei, Version112GivesDefaults) {
    // The text mixes counts and values in the older layout and includes a comment line between the
    // records, which the reader has to skip for the read to succeed.
    FILE *f = dateiMit(
        " 1.120000  # Datenversionsnummer\n"
        " 1   0.5 3 2 30 -1 0.25 0.1 0.2 5 12 3 4 0 7\n"
        "# a comment between the loads and the segments\n"
        " 1   0.5 4 1 32 18\n"
        " 2   2.5 32.5 19 11 5 20 0.5 0.75 -5 0.3 1.2\n"
        "     3 27.5 18 9 0 -1 0.6 0.7 0 -1 -1\n"
        " 0.5 5\n"
        " 4.5 1 0.75 0.2 0 2.5 1.5 35 2\n"
        " 0.5 8.5\n");
    ASSERT_EQ(Erddr_Lies(f, &gelesen, &wand, NULL), 0);
    fclose(f);
    const ERDDR_PROFIL &g = gelesen;
    // Each expectation fixes what a 1.12 file yields, whether taken from the text or filled in by
    // the reader.
    EXPECT_EQ(g.edition, 0);
    ASSERT_EQ(g.n_auflast, 1);
    const ERDDR_AUFLAST &a = g.auflast[0];
    EXPECT_EQ(a.a, 0.5);
    EXPECT_EQ(a.level_mode, -1);
    EXPECT_EQ(a.h, 3);
    EXPECT_EQ(a.k_type, ERDD_KTYP_AUTO);
    EXPECT_EQ(a.shape, ERDD_FORM_FAKTOREN);
    EXPECT_EQ(a.equal_area, 0);
    EXPECT_EQ(a.f_top, 0);
    EXPECT_EQ(a.f_bottom, 0);
    EXPECT_EQ(a.ident, 7);
    EXPECT_EQ(g.cover_flag, 0);
    EXPECT_EQ(g.cover_height, 0);
    EXPECT_EQ(g.cover_gamma, 19);
    ASSERT_EQ(g.n_boeschung, 1);
    EXPECT_EQ(g.boeschung[0].gamma, 18);
    ASSERT_EQ(g.n_schicht, 2);
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        // The same values are expected for both layers, although their lines in the file carry
        // different numbers.
        EXPECT_EQ(g.schicht[i].delta_p_max, 99);
        EXPECT_EQ(g.schicht[i].delta_p_margin, 0);
        EXPECT_EQ(g.schicht[i].delta_rule, 0);
        EXPECT_EQ(g.schicht[i].k0_user, -1);
        EXPECT_EQ(g.schicht[i].n_sub, 1);
    }
    EXPECT_EQ(g.schicht[0].alpha, -5);
    EXPECT_EQ(g.schicht[0].k_user, 0.3);
    EXPECT_EQ(g.schicht[0].kc_user, 1.2);
    EXPECT_EQ(g.schicht[1].delta_p_ratio, 0.7);
    EXPECT_EQ(g.wall_inclination, 5);
    EXPECT_EQ(g.z_water, 4.5);
    EXPECT_EQ(g.plain_theta, 1);
    EXPECT_EQ(g.share, 0.75);
    EXPECT_EQ(g.cap_load_k0, 1);
    EXPECT_EQ(g.c_factor_passive, 1);
    EXPECT_EQ(g.c_factor_active, 1);
    EXPECT_EQ(g.k_min, 0.2);
    EXPECT_EQ(g.z_cut, 2.5);
    EXPECT_EQ(g.min_factor, 1.5);
    EXPECT_EQ(g.phi_curved, 35);
    EXPECT_EQ(g.passive_method, 2);
    EXPECT_EQ(g.c_mode, 0);
    EXPECT_EQ(g.narrow_formula, 2);
    EXPECT_EQ(g.narrow_per_width, 1);
    EXPECT_EQ(wand.z_top, 0.5);
    EXPECT_EQ(wand.z_foot, 8.5);
    // The wall line of this file holds only two numbers, so the remaining wall fields are checked
    // against the values the reader supplies.
    EXPECT_EQ(wand.z_shadow, 0);
    EXPECT_EQ(wand.x_shadow, -1);
    EXPECT_EQ(wand.length, -1);
    EXPECT_EQ(wand.b_narrow, -1);
    EXPECT_EQ(wand.b_extra, -1);
}

TEST_F(ErddDatei, RefusedFilesLeaveTheRecords) {
    struct Fall {
        const char *name;
        const char *text;
    };
    // Each text is refused for a different reason: missing data, a version above the program's, no
    // text, a bad or huge count, a truncated layer or wall, or a non-numeric value.
    const Fall FAELLE[] = {
        {"no data", " -1.000000  # Datenversionsnummer\n"},
        {"newer than the program", " 1.280000  # Datenversionsnummer\n 1 0 0 0 0 0 0 0 0 0\n"},
        {"empty file", ""},
        {"negative count", " 1.27\n 0\n -1\n"},
        {"absurd count", " 1.27\n 0\n 0 0 0 19\n 2000000000\n"},
        {"file ends inside a layer", " 1.27\n 0\n 0 0 0 19\n 0\n 2  3 30 20\n"},
        /* A damaged value used to shift the following data silently. */
        {"damaged value inside a segment", " 1.27\n 0\n 0 0 0 19\n 1  0 5 x 30 18\n 0\n"
                                           " 0 0\n 100 0 1 1 1 1 -1 0 0 1 30 0 0 2 1\n 0 10 0 -1 -1 -1 -1\n"},
        {"file ends in the wall", " 1.27\n 0\n 0 0 0 19\n 0\n 0\n 0 0\n"
                                  " 100 0 1 1 1 1 -1 0 0 1 30 0 0 2 1\n 0 10\n"},
    };
    // All cases share the same fixture records, so unveraendert after each case also proves that
    // no earlier refused case left partial data behind.
    for (const Fall &fall : FAELLE) {
        SCOPED_TRACE(fall.name);
        FILE *f = dateiMit(fall.text);
        // Every refusal returns 1, whatever its cause.
        EXPECT_EQ(Erddr_Lies(f, &gelesen, &wand, NULL), 1);
        fclose(f);
        unveraendert();
    }
}

TEST_F(ErddDatei, CompleteHandWrittenFileReads) {
    /* the same text as the last refused case, with the wall complete */
    FILE *f = dateiMit(" 1.27\n 0\n 0 0 0 19\n 0\n 0\n 0 0\n"
                       " 100 0 1 1 1 1 -1 0 0 1 30 0 0 2 1\n 0 10 0 -1 -1 -1 -1\n");
    // This text differs from the last refused case only by the five extra wall numbers. That shows
    // the refusal came from the truncated wall alone.
    EXPECT_EQ(Erddr_Lies(f, &gelesen, &wand, NULL), 0);
    fclose(f);
    EXPECT_EQ(gelesen.n_schicht, 0);
    EXPECT_EQ(wand.z_foot, 10);
}

TEST_F(ErddDatei, WriteRefusesAFreedProfile) {
    ERDDR_PROFIL p;
    ERDDR_WAND w;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 2, NULL);
    Erdd_Init_ERDDR_WAND(&w, NULL);
    // After the free, p's arrays are gone while its counts may remain. The writer must notice this
    // and return 1 instead of writing.
    Erdd_Free_ERDDR_PROFIL(&p);
    FILE *f = tmpfile();
    EXPECT_EQ(Erddr_Schreib(f, &p, &w), 1);
    fclose(f);
}

namespace {

/* Hooks that store one int marker per record behind its fields. */
int nGeschrieben, nGelesen, nMarkeFalsch;

template <class T>
void markeSchreiben(const T *) {
    // 4711 is just a marker value the read hook compares against, so each hook call adds exactly
    // one int to its record.
    int m = 4711;
    Schreib(&m, 'i');
    nGeschrieben++;
}
template <class T>
void markeLesen(T *) {
    int m = 0;
    // The marker counts as wrong if the read fails or returns another value. Either means reader
    // and writer call their hooks at different points in the file.
    if (Lies(&m, 'i', GetDVersnr(), 0) || m != 4711) nMarkeFalsch++;
    nGelesen++;
}

// There is one row per record type: load, segment, layer, profile, wall. In each row only the
// third and fourth entries are set, the read and write hooks of that type.
const ERDDR_HOOKS MARKEN = {
    NULL, NULL, markeLesen<ERDDR_AUFLAST>,   markeSchreiben<ERDDR_AUFLAST>,   NULL,
    NULL, NULL, markeLesen<ERDDR_BOESCHUNG>, markeSchreiben<ERDDR_BOESCHUNG>, NULL,
    NULL, NULL, markeLesen<ERDDR_SCHICHT>,   markeSchreiben<ERDDR_SCHICHT>,   NULL,
    NULL, NULL, markeLesen<ERDDR_PROFIL>,    markeSchreiben<ERDDR_PROFIL>,    NULL,
    NULL, NULL, markeLesen<ERDDR_WAND>,      markeSchreiben<ERDDR_WAND>,      NULL,
};

}  // namespace

TEST_F(ErddDatei, HooksWriteAndReadTheirData) {
    nGeschrieben = nGelesen = nMarkeFalsch = 0;
    ERDDR_PROFIL p;
    ERDDR_WAND w;
    fuellen(&p, &w);
    p.hooks = &MARKEN;
    FILE *f = tmpfile();
    ASSERT_EQ(Erddr_Schreib(f, &p, &w), 0);
    // Two loads, one segment, three layers, the profile and the wall make eight hook calls.
    EXPECT_EQ(nGeschrieben, 2 + 1 + 3 + 1 + 1);
    rewind(f);
    ASSERT_EQ(Erddr_Lies(f, &gelesen, &wand, &MARKEN), 0);
    fclose(f);
    // Eight reads with no wrong marker means every hook found its own marker at its own place.
    EXPECT_EQ(nGelesen, 8);
    EXPECT_EQ(nMarkeFalsch, 0);
    // The reader stores the hook table it was given in the profile it fills.
    EXPECT_EQ(gelesen.hooks, &MARKEN);
    EXPECT_EQ(gelesen.n_schicht, 3);
    Erdd_Free_ERDDR_PROFIL(&p);
}

TEST_F(ErddDatei, CommaLocaleStillWritesPoints) {
    KommaLocale komma;
    // Without the German locale no decimal comma can occur, so the test has nothing to check.
    if (!komma.aktiv()) GTEST_SKIP() << "no German locale installed";
    ERDDR_PROFIL p;
    ERDDR_WAND w;
    fuellen(&p, &w);
    FILE *f = tmpfile();
    int rc = Erddr_Schreib(f, &p, &w);
    std::string s = inhalt(f);
    rewind(f);
    int rcLies = Erddr_Lies(f, &gelesen, &wand, NULL);
    fclose(f);
    // The locale is restored before the checks, so only the file work runs under the comma locale.
    komma.zurueck();
    EXPECT_EQ(rc, 0);
    // Not a single comma may appear, so every real number was written with a decimal point despite
    // the locale.
    EXPECT_EQ(s.find(','), std::string::npos);
    EXPECT_NE(s.find("3.250000e+00"), std::string::npos);
    EXPECT_EQ(rcLies, 0);
    // The exact comparison shows the value was also read back correctly under the comma locale.
    EXPECT_EQ(gelesen.z_water, 3.25);
    Erdd_Free_ERDDR_PROFIL(&p);
}
