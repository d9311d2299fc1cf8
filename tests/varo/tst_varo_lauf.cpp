/* tst_varo_lauf.cpp -- the calculation run from the record to the print list:
** head block, remark, sections for every pressure kind, summary values, the
** failure block, the caller's record left alone and user texts as they stand. */
#include "varo_lauf_fixture.h"

#include <math.h>
#include <stdlib.h>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "gleitkeil.h"
#include "oli_layout.h"
#include "oli_text.h"
#include "temp_ordner.h"
#include "varo_app_global.h"
#include "varo_datei.h"
#include "varo_system.h"
#include "zammsg.h"

#include "ordner_sync.h"

/* Seam: renameat of this test program goes to the system unless a test
** makes it fail, as a shared folder refuses a rename. */
namespace {
int g_nRenameFehler = 0;        /* errno of a refused rename; 0: the system's */
}  // namespace

extern "C" int renameat(int fdAlt, const char *zAlt, int fdNeu, const char *zNeu)
{
    if (g_nRenameFehler != 0) {
        errno = g_nRenameFehler;
        return -1;
    }
    return (int)syscall(SYS_renameat2, fdAlt, zAlt, fdNeu, zNeu, 0);
}

namespace {

class VaroDruckliste : public VaroLaufTest {
protected:
    TempOrdner ordner;

    /* Runs the record v into a print list and returns its bytes. */
    std::string Rechne(int rcErwartet = 0)
    {
        std::string pfad = ordner.datei("pos_01.oli");
        EXPECT_EQ(VARO_Calc(pfad.c_str(), &v), rcErwartet);
        return DateiLesen(pfad);
    }

    static bool Hat(const std::string &t, const std::string &s) { return t.find(s) != std::string::npos; }

    /* The texts appear in this order in t. */
    static void Reihenfolge(const std::string &t, const std::vector<std::string> &texte)
    {
        size_t pos = 0;
        for (const std::string &s : texte) {
            size_t p = t.find(s, pos);
            EXPECT_NE(p, std::string::npos) << "missing after position " << pos << ": " << s;
            if (p != std::string::npos) pos = p + s.size();
        }
    }

    /* The summary rows: name, the horizontal force and the depth of the
    ** resultant (the last number of the row). */
    struct Zeile {
        std::string name;
        double eh;
        double zE;
    };
    static std::vector<Zeile> Zusammenfassung(const std::string &t)
    {
        std::vector<Zeile> z;
        size_t pos = t.find("Erddruckart");
        if (pos == std::string::npos) return z;
        pos = t.find("\n", t.find("\n", pos) + 1) + 1;   /* skip heading and unit lines */
        size_t ende = t.find("#END_OF_TEXT", pos);
        std::istringstream in(t.substr(pos, ende - pos));
        std::string s;
        while (std::getline(in, s)) {
            /* the name stands left, the first number after a run of blanks */
            size_t p = s.find("   ", 2);
            if (p == std::string::npos) continue;
            Zeile r;
            r.name = s.substr(2, p - 2);
            r.eh = atof(s.c_str() + p);
            r.zE = r.eh;
            const char *q = s.c_str() + p;
            for (char *e = nullptr;; q = e) {
                double d = strtod(q, &e);
                if (e == q) break;
                r.zE = d;
            }
            z.push_back(r);
        }
        return z;
    }

    /* The numeric rows of the first table after the bold title: one vector
    ** per row, "---" read as 0. */
    static std::vector<std::vector<double>> TabellenZeilen(const std::string &t, const std::string &titel)
    {
        std::vector<std::vector<double>> r;
        size_t p = t.find("\xCE" "b" + titel + "\n");
        if (p == std::string::npos) return r;
        p = t.find("#SHOWTABLE", p);
        std::istringstream in(t.substr(p, t.find("#END_OF_TEXT", p) - p));
        std::string s;
        while (std::getline(in, s)) {
            if (s.compare(0, 3, "   ") != 0) continue;   /* not a data row */
            std::istringstream w(s);
            std::vector<double> z;
            std::string tok;
            bool bZahl = true;
            while (w >> tok) {
                char *e = NULL;
                double x = strtod(tok.c_str(), &e);
                if (tok == "---") x = 0;
                else if (!e || *e) bZahl = false;
                z.push_back(x);
            }
            if (bZahl && z.size() > 3) r.push_back(z);
        }
        return r;
    }

    static double Eh(const std::vector<Zeile> &z, const std::string &name)
    {
        return Reihe(z, name).eh;
    }

    static Zeile Reihe(const std::vector<Zeile> &z, const std::string &name)
    {
        for (const Zeile &r : z)
            if (r.name == name) return r;
        ADD_FAILURE() << "no summary row " << name;
        return Zeile{name, 0, 0};
    }
};

/* 1 when t holds name as a numbered heading of level 3 ("\xCEH\xCE@a.b.c. name"). */
bool Ue3(const std::string &t, const std::string &name)
{
    std::string ende = ". " + name + "\xCEr\n";
    for (size_t p = t.find(ende); p != std::string::npos; p = t.find(ende, p + 1)) {
        size_t anf = t.rfind("\xCEH\xCE@", p);
        if (anf == std::string::npos) continue;
        std::string nr = t.substr(anf + 4, p - anf - 4);
        if (nr.find_first_not_of("0123456789.") == std::string::npos && std::count(nr.begin(), nr.end(), '.') == 2)
            return true;
    }
    return false;
}

/* A run-in heading and a numbered heading as the print list carries them. */
std::string Ue0(const std::string &s)
{
    return " \xCEH" + s + "\xCEr\n";
}
std::string Ue(const std::string &nr, const std::string &s)
{
    return nr + " " + s;
}

}  // namespace

TEST_F(VaroDruckliste, KopfblockOhneVersion)
{
    unsetenv("EXEC");
    std::string t = Rechne();
    EXPECT_EQ(t.rfind("#OLI_LAYOUT 4115\n#OLI_FLAGS 0x380\n#CONTENTS\n \n#SHOWTABLE\n 1 1 0\n Erddruckermittlung\n"
                      " Nach DIN 4085:2017-08 und zugeh\x94rigen Normen\n 0 0 -1 -1\n#END_OF_TEXT\n",
                      0),
              0u)
        << t.substr(0, 300);
}

TEST_F(VaroDruckliste, KopfblockMitVersionUndPositionstitel)
{
    std::string exec = ordner.pfad();
    ASSERT_EQ(system(("mkdir -p '" + exec + "/NOVX-VARO'").c_str()), 0);
    ASSERT_TRUE(DateiSchreiben(exec + "/NOVX-VARO/VERSION", "2.15x\n"));
    setenv("EXEC", exec.c_str(), 1);
    POSTEXT = ZAMStrdup("POS. 7: St\x81tzwand");
    std::string t = Rechne();
    unsetenv("EXEC");
    EXPECT_TRUE(Hat(t, "#CONTENTS\n POS. 7: St\x81tzwand\n#SHOWTABLE\n 1 1 1\n Erddruckermittlung\n"));
    EXPECT_TRUE(Hat(t, "Normen\n (2.15x)\n 0 0 -1 -1\n")) << t.substr(0, 300);
}

TEST_F(VaroDruckliste, StandardsatzGibtEineVollstaendigeDruckliste)
{
    std::string t = Rechne();
    Reihenfolge(t, {"#CONTENTS", Ue0("Berechnung des aktiven Erddruckes"), Ue("\xCE@1.", "System"),
                    Ue0("Wandreibung"), Ue0("Bodenschichten"), Ue("\xCE@2.", "Aktiver Erddruck"),
                    Ue("\xCE@2.1.", "Aus Bodeneigenlast"), "e\xCE\\agh\xCEr\xCEthoriz. aktiver Erddruck",
                    "#SHOWGRAFIC", "\xCE" "bBoden\n", Ue("\xCE@3.", "Zusammenfassung"), "Erddruckart",
                    " Literatur und Normen:\n  [1] DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017\n"});
    EXPECT_FALSE(Hat(t, "Abbruch"));
    EXPECT_FALSE(Hat(t, "Belastung"));
    EXPECT_FALSE(Hat(t, "Anmerkungen"));
    std::vector<Zeile> z = Zusammenfassung(t);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].name, "Boden");
}

TEST_F(VaroDruckliste, BodeneigenlastAmFussWieDasRechenwerk)
{
    /* 10 m of soil, unit weight 20, phi' 30 at a vertical rough wall (delta =
    ** 20): K_agh 0.2794 gives e_ah = 55.876 kN/m2 at the foot and E_h =
    ** 279.38 kN/m at two thirds of the height. */
    v.system.hoehe = 10.0;
    v.system.schicht[0].wichte = 20.0;
    std::string t = Rechne();
    EXPECT_TRUE(Hat(t, "   10.00  200.00  0.279    55.88")) << t.substr(t.find("bBoden\n"), 900);
    EXPECT_TRUE(Hat(t, "E\xCE\\h\xCEr\xCEt= 279.38 kN/m"));
    EXPECT_TRUE(Hat(t, "z\xCE\\" "E\xCEr\xCEt= 6.67 m"));
    EXPECT_NEAR(Eh(Zusammenfassung(t), "Boden"), 279.38, 0.005);
}

TEST_F(VaroDruckliste, AktivMitSchichtenWasserBermenLastenUndKombinationen)
{
    VARO_SCHICHT *s = Schichten(3);
    s[0].dicke = 2.0;
    s[1].dicke = 2.5;
    s[1].kohaesion = 8.0;
    s[1].phi = 25.0;
    snprintf(s[1].name, sizeof s[1].name, "Lehm");
    s[2].phi = 35.0;
    snprintf(s[2].name, sizeof s[2].name, "Kies");
    v.system.hoehe = 6.0;
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 3.5;
    v.system.zWasserVorn = 5.0;
    Berme(1.0, 2.0, 0.5);
    Berme(1.5, 3.0, 1.0);
    Last(VARO_LASTTYP_FLAECHE, 10.0, "Verkehr");
    VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 20.0, "Kran");
    b->a = 1.0;
    b->laenge = 2.0;
    b = Last(VARO_LASTTYP_BLOCK, 150.0, "Fundament");
    b->a = 2.0;
    b->laenge = 1.5;
    b->breite = 2.0;
    b->verteilung = 4;
    b = Last(VARO_LASTTYP_LINIE, 15.0, "Zaun");
    b->a = 0.5;
    b->verteilung = 3;
    VARO_LK *k = Kombination("Grund");
    k->ein[0] = 1;
    k->faktor[0] = 1.5;
    k->ein[1] = 1;
    k->faktor[1] = 1.35;
    k = Kombination("Bau");
    k->ein[2] = 1;
    k->ein[3] = 1;
    k->fg = 1.35;

    std::string t = Rechne();
    Reihenfolge(t, {Ue0("Oberfl\x84" "che"), "gebrochener Verlauf", Ue0("Grundwasser"), Ue0("Koh\x84sion"),
                    Ue("\xCE@2.", "Belastung"), "Fl\x84" "chenlasten", "Streifenlasten", "Blocklasten",
                    "Linienlasten", "Lastkombinationen", Ue("\xCE@3.", "Aktiver Erddruck"),
                    "Aus Bodeneigenlast", "\xCE" "bBoden\n", "\xCE" "bWasserdruck\n",
                    "\xCE" "bResultierender Erddruck aus Boden inkl. Wasserdruck\n", "Aus \x84u\xE1" "eren Lasten",
                    "\xCE" "bF1: Verkehr", "Erddruckverteilung: entspr. [1], Tabelle C.2", "\xCE" "bS1: Kran",
                    "\xCE" "bB1: Fundament", "Erddruckverteilung: entspr. [2], Bild 2", "\xCE" "bL1: Zaun",
                    "Streifenlast entspr. [3], Abschn. 6.02.4.3", "Infolge Lastkombinationen",
                    "\xCE" "bLK 1: G+W+1.5\xCE/.\xCErF1+1.35\xCE/.\xCErS1\n",
                    "\xCE" "bLK 2: 1.35\xCE/.\xCErG+W+B1+L1\n", "Zusammenfassung", "Literatur und Normen:"});

    /* Each load image and combination gives one summary row; the combination
    ** is the factored sum of its parts (the minimum pressure does not govern
    ** in this soil). */
    std::vector<Zeile> z = Zusammenfassung(t);
    ASSERT_EQ(z.size(), 9u);
    double rw = Eh(z, "Res. Erddruck aus Boden + Wasserdruck");
    EXPECT_NEAR(rw, Eh(z, "Boden") + Eh(z, "Wasserdruck"), 0.02);
    EXPECT_NEAR(Eh(z, "LK 1: G+W+1.5\xCE/.\xCErF1+1.35\xCE/.\xCErS1"),
                rw + 1.5 * Eh(z, "Verkehr") + 1.35 * Eh(z, "Kran"), 0.03);
    /* separator rules after the soil weight and after the load images */
    EXPECT_EQ(Anzahl(t.substr(t.find("Erddruckart")), "\xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"), 2);
}

TEST_F(VaroDruckliste, RuhedruckMitVerdichtung)
{
    v.param.art = VARO_ART_RUHE;
    v.param.verdichtung = 1;
    std::string t = Rechne();
    Reihenfolge(t, {Ue0("Berechnung des Erdruhedruckes mit Verdichtung"), Ue0("Verdichtung"),
                    Ue("\xCE@2.", "Erdruhedruck"), "Aus Bodeneigenlast", "\xCE" "bBoden, Ruhedruck\n",
                    "\xCE" "bErh\x94hung infolge Verdichtung\n", "Entsprechend [1], Abschnitt 11",
                    "\xCE" "bResultierender Erddruck aus Boden\n", "Zusammenfassung"});
    std::vector<Zeile> z = Zusammenfassung(t);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_NEAR(Eh(z, "Res. Erddruck aus Boden"), Eh(z, "Boden, Ruhedruck") + Eh(z, "Erh\x94hung infolge Verdichtung"),
                0.02);
}

TEST_F(VaroDruckliste, ErhoehterAktiverErddruckMitUmlagerung)
{
    v.param.nachgiebigkeit = 2;
    v.param.umlagerung = 1;
    v.param.wandbewegung = 2;
    VARO_SCHICHT *s = Schichten(2);
    s[0].dicke = 1.0;
    s[1].kohaesion = 10.0;
    std::string t = Rechne();
    /* three groups with level-3 headings; the first two without table titles
    ** and summary rows */
    Reihenfolge(t, {"Berechnung des erh\x94hten aktiven Erddruckes mit Umlagerung",
                    "ann\x84hernd nachgiebige", "Tabelle B.1, Zeile c)", Ue("\xCE@2.", "Erddruck"),
                    "Aus Bodeneigenlast", "Aktiver Erddruck", "Ruhedruck",
                    "Erh\x94hter aktiver Erddruck und Umlagerung", "e\xCE\\" "agh,50%\xCEr",
                    "\xCE" "bBoden, erh\x94hter aktiver Erddruck (vor Umlagerung)\n",
                    "\xCE" "bBoden (nach Umlagerung)\n", "Zusammenfassung"});
    EXPECT_FALSE(Hat(t, "\xCE" "bBoden\n"));
    std::vector<Zeile> z = Zusammenfassung(t);
    ASSERT_EQ(z.size(), 2u);
    /* the active redistribution keeps the resultant */
    EXPECT_NEAR(Eh(z, "Boden (nach Umlagerung)"), Eh(z, "Boden, erh\x94hter aktiver Erddruck (vor Umlagerung)"), 0.01);
}

TEST_F(VaroDruckliste, ErdwiderstandGekruemmtBindigRaeumlich)
{
    v.param.art = VARO_ART_PASSIV;
    v.param.gekruemmt = 1;
    v.param.raeumlich = 1;
    v.system.proMeter = 0;
    v.system.breite = 1.5;
    v.system.schicht[0].kohaesion = 10.0;
    Last(VARO_LASTTYP_FLAECHE, 10.0, "Flaeche");
    VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 10.0, "Streifen");
    b->laenge = 1.0;
    std::string t = Rechne();
    Reihenfolge(t, {Ue0("Berechnung des r\x84umlichen Erdwiderstandes"), "f\x81r gekr\x81mmte Gleitfl\x84" "chen",
                    "Berechnung f\x81r eine Breite von b = 1.50 m", "\xBD \xF3 -27.5\xF8",
                    "Koh\x84sion wird voll ber\x81" "cksichtigt", Ue("\xCE@3.", "Erdwiderstand"),
                    "Aus Bodeneigenlast", "e\xCE\\pgh\xCEr", "e\xCE\\" "ch\xCEr", "e\xCE\\p,g+c,h\xCEr",
                    "\xCE" "bBoden\n", "Aus \x84u\xE1" "eren Lasten", "\xCE" "bF1: Flaeche", "Zusammenfassung"});
    /* passive pressure takes area loads only; the caller keeps the strip */
    EXPECT_FALSE(Hat(t, "Streifenlasten"));
    EXPECT_FALSE(Hat(t, "S1"));
    EXPECT_EQ(v.last.anzLastbild, 2);
    EXPECT_FALSE(Hat(t, "Erddruckverteilung:"));   /* no distribution lines for passive pressure */
}

TEST_F(VaroDruckliste, ErdwiderstandRechnetNurMitFlaechenlasten)
{
    /* Loads F, S, S, F, L: two area loads remain, and each combination keeps
    ** its own factors of those two. */
    v.param.art = VARO_ART_PASSIV;
    static const int TYP[5] = {0, 1, 1, 0, 3};
    for (int i = 0; i < 5; i++) {
        VARO_LASTBILD *b = Last(TYP[i], 10.0 * (i + 1));
        snprintf(b->name, sizeof b->name, "Last %d", i + 1);
        b->laenge = 1.0;
    }
    VARO_LK *k = Kombination("K");
    k->g = 0;
    for (int i = 0; i < 5; i++) {
        k->ein[i] = 1;
        k->faktor[i] = i + 1.0;
    }
    std::string t = Rechne();
    std::vector<Zeile> z = Zusammenfassung(t);
    ASSERT_EQ(z.size(), 4u);   /* Boden, two area loads, the combination */
    EXPECT_NEAR(Eh(z, "LK 1: F1+4\xCE/.\xCErF2"), Eh(z, "Last 1") + 4 * Eh(z, "Last 4"), 0.02) << t;
}

TEST_F(VaroDruckliste, KombinationOhneWasserUnterDemFuss)
{
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 3.0;
    v.system.zWasserVorn = 4.0;
    Kombination("G und W");
    std::string t = Rechne();
    EXPECT_FALSE(Hat(t, Ue0("Grundwasser")));
    EXPECT_FALSE(Hat(t, "Wasserdruck\n"));
    std::vector<Zeile> z = Zusammenfassung(t);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1].name, "LK 1: G");
    EXPECT_NEAR(z[1].eh, Eh(z, "Boden"), 0.005);
}

TEST_F(VaroDruckliste, VorbemerkungZeichenweise)
{
    v.oli.vorbemerkung = 1;
    v.oli.text = ZAMStrdup("A\nB\n");
    std::string t = Rechne();
    EXPECT_TRUE(Hat(t, Ue0("Vorbemerkung")));
    EXPECT_TRUE(Hat(t, "\n#SHOWPARA\n0x0\n4\n-1\n A \n B\n#END_OF_TEXT\n"));

    /* switched off: not printed */
    v.oli.vorbemerkung = 0;
    EXPECT_FALSE(Hat(Rechne(), "Vorbemerkung"));
}

TEST_F(VaroDruckliste, BenutzertexteErscheinenWieSieStehen)
{
    snprintf(v.system.schicht[0].name, sizeof v.system.schicht[0].name, "%%s%%n Sand");
    VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 10.0, "S %s%n%d");
    b->laenge = 1.0;
    Kombination("K %n%s");
    v.oli.vorbemerkung = 1;
    v.oli.text = ZAMStrdup("100 %n und %s");
    std::string t = Rechne();
    EXPECT_TRUE(Hat(t, "%s%n Sand"));
    EXPECT_TRUE(Hat(t, "\xCE" "bS1: S %s%n%d\n"));
    EXPECT_TRUE(Hat(t, "S1   S %s%n%d"));
    EXPECT_TRUE(Hat(t, "K %n%s"));
    EXPECT_TRUE(Hat(t, " 100 %n und %s\n"));
    EXPECT_TRUE(Hat(t, "horiz. Erddruck aus S %s%n%d"));
}

/* A markup byte in a name or the remark of the input file started markup in
** the print list (a bold span, a heading). It is printed as "+", as the
** window turns it into on saving; the caller's record keeps it. */
TEST_F(VaroDruckliste, MarkupbyteInNamenWirdZumPlus)
{
    snprintf(v.system.schicht[0].name, sizeof v.system.schicht[0].name, "Sand \xCE" "bfett");
    VARO_LASTBILD *b = Last(1, 10.0, "S \xCE" "H1");
    b->laenge = 1.0;
    Kombination("K \xCE" "s2\xCE");
    v.oli.vorbemerkung = 1;
    v.oli.text = ZAMStrdup("Text \xCE" "@9.\nzwei");
    std::string t = Rechne();
    for (const char *alt : {"\xCE" "bfett", "\xCE" "H1", "\xCE" "s2", "\xCE" "@9."}) {
        SCOPED_TRACE(alt + 1);
        EXPECT_FALSE(Hat(t, alt));
    }
    EXPECT_TRUE(Hat(t, "Sand +bfett"));
    EXPECT_TRUE(Hat(t, "\xCE" "bS1: S +H1\n"));
    EXPECT_TRUE(Hat(t, "K +s2+"));
    EXPECT_TRUE(Hat(t, " Text +@9. \n zwei\n"));
    EXPECT_STREQ(v.system.schicht[0].name, "Sand \xCE" "bfett");
    EXPECT_STREQ(v.oli.text, "Text \xCE" "@9.\nzwei");
}

/* The position title comes from the position's text file as it stands; a
** markup byte in it started markup in the contents entry of the head block.
** It is printed as "+" as in the names; the title itself keeps it. */
TEST_F(VaroDruckliste, MarkupbyteImPositionstitelWirdZumPlus)
{
    struct Fall { const char *titel; const char *kopf; };
    const Fall FAELLE[] = {
        {"POS. 7: Wand \xCE" "bA\xCE" "r", "POS. 7: Wand +bA+r"},
        {"\xCE" "POS. 7:\xCE\xCE", "+POS. 7:++"},
        {"POS. 7: St\x81tzwand", "POS. 7: St\x81tzwand"},
    };
    for (const Fall &fall : FAELLE) {
        SCOPED_TRACE(fall.kopf);
        if (POSTEXT)
            ZAMFree(POSTEXT);
        POSTEXT = ZAMStrdup(fall.titel);
        std::string t = Rechne();
        EXPECT_TRUE(Hat(t, std::string("#CONTENTS\n ") + fall.kopf + "\n#SHOWTABLE\n")) << t.substr(0, 200);
        EXPECT_STREQ(POSTEXT, fall.titel);
    }
}

TEST_F(VaroDruckliste, ErlaeuterungenAusUnterdruecktLiteraturUndKleineZeilen)
{
    VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 10.0, "Kran");
    b->laenge = 1.0;
    v.oli.erlaeuterungen = 0;
    std::string t = Rechne();
    EXPECT_FALSE(Hat(t, "Literatur und Normen"));
    EXPECT_FALSE(Hat(t, "\xCEr - "));           /* explanation lines */
    EXPECT_FALSE(Hat(t, "\n#SHOWPARA\n0x0\n3\n"));   /* small-font lines */
    EXPECT_FALSE(Hat(t, "Ma\xE1stab"));
    EXPECT_TRUE(Hat(t, "Zusammenfassung"));
    EXPECT_EQ(OLIWRT_TEXT_SMALL, 0);
}

TEST_F(VaroDruckliste, OhneDiagrammeUndTabellen)
{
    v.oli.diagramme = 0;
    v.oli.tabellen = 0;
    std::string t = Rechne();
    std::string ergebnis = t.substr(t.find("Aus Bodeneigenlast"));
    EXPECT_FALSE(Hat(ergebnis, "#SHOWGRAFIC"));
    EXPECT_FALSE(Hat(ergebnis, "\xCE" "bBoden"));
    EXPECT_TRUE(Hat(ergebnis, "e\xCE\\agh\xCEr"));   /* explanations stay */
    EXPECT_TRUE(Zusammenfassung(t).empty());
}

TEST_F(VaroDruckliste, DerSatzDesAufrufersBleibtUnveraendert)
{
    v.param.art = VARO_ART_PASSIV;
    v.param.mindesterddruck = 1;
    v.param.verdichtung = 1;
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 5.0;
    v.system.zWasserVorn = 5.0;
    VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 10.0, "Streifen");
    b->laenge = 1.0;
    Last(VARO_LASTTYP_FLAECHE, 5.0, "F");
    VARO_LK *k = Kombination("K");
    k->fw = 1.5;
    Copy_VARO(&VRD, &v);

    std::string vorher = ordner.datei("vorher.inp"), nachher = ordner.datei("nachher.inp");
    FILE *fv = fopen(vorher.c_str(), "w");
    ASSERT_EQ(VaroSchreibAll(fv), 0);
    fclose(fv);
    std::string pfad = ordner.datei("pos.oli");
    EXPECT_EQ(VARO_Calc(pfad.c_str(), &VRD), 0);
    FILE *fn = fopen(nachher.c_str(), "w");
    ASSERT_EQ(VaroSchreibAll(fn), 0);
    fclose(fn);
    EXPECT_EQ(DateiLesen(vorher), DateiLesen(nachher));
    EXPECT_EQ(VRD.last.anzLastbild, 2);
    EXPECT_DOUBLE_EQ(VRD.last.lk[0].fw, 1.5);
}

TEST_F(VaroDruckliste, FehlgeschlageneRechnungEndetMitAbbruchblock)
{
    /* An unknown pressure kind (a damaged file) cannot be computed. */
    v.param.art = 3;
    std::string t = Rechne(1);
    Reihenfolge(t, {Ue("\xCE@1.", "System"), Ue0("Bodenschichten"),
                    "\xCE" "bAbbruch der Berechnung nach folgendem Fehler:",
                    " >>> Abbruch der Berechnung !\n"});
    EXPECT_FALSE(Hat(t, "Aus Bodeneigenlast"));
    EXPECT_FALSE(Hat(t, "Zusammenfassung"));
    EXPECT_FALSE(Hat(t, "Literatur und Normen"));
    EXPECT_TRUE(Hat(t, "#OLI_BOOKMARK 17"));   /* the headings are closed */
}

TEST_F(VaroDruckliste, DruckNichtZuOeffnen)
{
    std::string pfad = ordner.datei("fehlt/pos.oli");
    EXPECT_EQ(VARO_Calc(pfad.c_str(), &v), 1);
    EXPECT_EQ(DateiLesen(pfad), "");
    EXPECT_EQ(VARO_Calc(NULL, &v), 1);
}

/* What goes wrong after the print list was opened is told with the file and
** the system's reason, as a failed open is: a rename the folder refuses
** keeps the old list and fails the run; a folder that cannot be synced
** leaves the new, complete list in place, which the run reports as done,
** with a line that it is not confirmed on the disk. */
TEST_F(VaroDruckliste, FehlerNachDemOeffnenNenntDateiUndGrund)
{
    const std::string pfad = ordner.datei("pos_01.oli");
    struct Fall {
        const char *name;
        int *pSchalter;
        int nFehler;
        int rc;
        std::string zeilen;     /* the run's messages about the file */
        bool bNeu;              /* the new print list is in place */
    };
    const Fall FAELLE[] = {
        {"refused rename", &g_nRenameFehler, EPERM, 1,
         "Fehler beim Schreiben des Ergebnisfiles!\nDatei '" + pfad + "': Operation not permitted\n", false},
        {"folder moved away", &g_nRenameFehler, ENOENT, 1,
         "Fehler beim Schreiben des Ergebnisfiles!\nDatei '" + pfad + "': No such file or directory\n", false},
        {"folder not synced", &g_nOrdnerSyncFehler, EIO, 0,
         "Datei '" + pfad + "': geschrieben, aber nicht auf dem Datentr\x84ger best\x84tigt (Input/output error)\n",
         true},
    };
    for (const Fall &fall : FAELLE) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(DateiSchreiben(pfad, "alte Druckliste\n"));
        const int nModus = OUTPUT_MODE;
        MsgModeSet(1);
        testing::internal::CaptureStdout();
        *fall.pSchalter = fall.nFehler;
        const int rc = VARO_Calc(pfad.c_str(), &v);
        *fall.pSchalter = 0;
        const std::string konsole = testing::internal::GetCapturedStdout();
        MsgModeSet(nModus);
        EXPECT_EQ(rc, fall.rc);
        EXPECT_NE(konsole.find(fall.zeilen), std::string::npos) << konsole;
        const std::string liste = DateiLesen(pfad);
        EXPECT_EQ(liste.find("#CONTENTS\n") != std::string::npos, fall.bNeu) << liste.substr(0, 60);
        if (!fall.bNeu) {
            EXPECT_EQ(liste, "alte Druckliste\n");
        }
        for (const auto &e : std::filesystem::directory_iterator(ordner.pfad()))
            EXPECT_EQ(e.path().filename().string().find(".varo-tmp."), std::string::npos) << e.path();
    }
}

TEST_F(VaroDruckliste, GroessterFallUnterPruefwerkzeugen)
{
    /* Many layers, segments, loads and combinations in one run: the sanitizers
    ** watch every engine call, and the summary holds every row. */
    v.system.hoehe = 12.0;
    VARO_SCHICHT *s = Schichten(12);
    for (int i = 0; i < 12; i++) {
        s[i].dicke = 1.0;
        s[i].phi = 25.0 + i;
        s[i].kohaesion = i % 3 == 1 ? 5.0 : 0.0;
        snprintf(s[i].name, sizeof s[i].name, "Schicht %d", i + 1);
    }
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 4.0;
    v.system.zWasserVorn = 8.0;
    for (int i = 0; i < 6; i++) Berme(0.5, 1.0 + i, 0.2 * (i + 1));
    for (int i = 0; i < 16; i++) {
        VARO_LASTBILD *b = Last(i % 4, 10.0 + i);
        b->a = 0.5 * i;
        b->laenge = 1.0 + 0.1 * i;
        b->breite = 2.0;
        b->h = i % 5 == 0 ? 2.0 : 0.0;
        b->verteilung = i % 5;
        b->aufOberflaeche = i % 3 != 0;
        b->z = 0.5;
    }
    for (int k = 0; k < 8; k++) {
        VARO_LK *lk = Kombination("LK");
        for (int j = 0; j < 16; j++) {
            lk->ein[j] = (j + k) % 3 == 0;
            lk->faktor[j] = 1.0 + 0.05 * k;
        }
    }
    v.param.verdichtung = 1;
    std::string t = Rechne();
    EXPECT_FALSE(Hat(t, "Abbruch"));
    std::vector<Zeile> z = Zusammenfassung(t);
    int nLk = 0;
    for (const Zeile &r : z)
        if (r.name.rfind("LK ", 0) == 0) nLk++;
    EXPECT_EQ(nLk, 8);
    Eh(z, "Res. Erddruck aus Boden");
    Eh(z, "Res. Erddruck aus Boden + Wasserdruck");
}

/* ---- Result groups -------------------------------------------------------- */

TEST_F(VaroDruckliste, SchlichterAktiverErddruckOhneGruppenueberschrift)
{
    std::string t = Rechne();
    std::string e = t.substr(t.find("Aus Bodeneigenlast"));
    EXPECT_FALSE(Ue3(e, "Erdruck"));
    EXPECT_EQ(Anzahl(e, "\n \xCE" "b"), 1);   /* one table title: "Boden" */

    /* With water alone, W and RW join that group, still without a heading. */
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 2.0;
    t = Rechne();
    e = t.substr(t.find("Aus Bodeneigenlast"));
    EXPECT_FALSE(Ue3(e, "Erdruck und Wasserdruck"));
    Reihenfolge(e, {"\xCE" "bBoden\n", "\xCE" "bWasserdruck\n",
                    "\xCE" "bResultierender Erddruck aus Boden inkl. Wasserdruck\n"});
}

TEST_F(VaroDruckliste, VerdichtungUndWasserInZweiGruppen)
{
    v.param.verdichtung = 1;
    v.system.grundwasser = 1;
    v.system.zWasserHinten = 2.0;
    std::string t = Rechne();
    EXPECT_TRUE(Ue3(t, "Erdruck mit Verdichtung"));
    EXPECT_TRUE(Ue3(t, "Erdruck mit Verdichtung und Wasserdruck"));
    size_t p1 = t.find(". Erdruck mit Verdichtung\xCEr\n"), p2 = t.find(". Erdruck mit Verdichtung und Wasserdruck");
    std::string g1 = t.substr(p1, p2 - p1), g2 = t.substr(p2);
    Reihenfolge(g1, {"\xCE" "bBoden\n", "\xCE" "bErh\x94hung infolge Verdichtung\n",
                     "\xCE" "bResultierender Erddruck aus Boden\n"});
    EXPECT_FALSE(Hat(g1, "Wasserdruck\n"));
    Reihenfolge(g2, {"\xCE" "bWasserdruck\n", "\xCE" "bResultierender Erddruck aus Boden inkl. Wasserdruck\n"});
    EXPECT_FALSE(Hat(g2, "\xCE" "bResultierender Erddruck aus Boden\n"));
    /* the water group explains W and RW only */
    EXPECT_TRUE(Hat(g2, "e\xCE\\wh\xCEr\xCEthoriz. Wasserdruck\n e\xCE\\h,Res+W\xCEr"));
}

TEST_F(VaroDruckliste, ErhoehterDruckGruppenOhneTiteltabellen)
{
    v.param.nachgiebigkeit = 1;
    std::string t = Rechne();
    EXPECT_TRUE(Ue3(t, "Aktiver Erddruck"));
    EXPECT_TRUE(Ue3(t, "Ruhedruck"));
    EXPECT_TRUE(Ue3(t, "Erh\x94hter aktiver Erddruck"));
    std::string e = t.substr(t.find("Aus Bodeneigenlast"), t.find("Zusammenfassung") - t.find("Aus Bodeneigenlast"));
    EXPECT_FALSE(Hat(e, "\xCE" "bBoden"));   /* no table carries a title */
    std::vector<Zeile> z = Zusammenfassung(t);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].name, "Boden, erh\x94hter aktiver Erddruck");
}

TEST_F(VaroDruckliste, VerdichtungUndUmlagerungZugleich)
{
    /* Plain active pressure shows compaction and the resultant; increased
    ** pressure shows the redistribution. */
    v.param.verdichtung = 1;
    v.param.umlagerung = 1;
    v.param.wandbewegung = 1;
    v.param.erhoehterErddruck = 0;
    std::string t = Rechne();
    std::string e = t.substr(t.find("Aus Bodeneigenlast"));
    EXPECT_TRUE(Hat(e, "\xCE" "bErh\x94hung infolge Verdichtung\n"));
    EXPECT_TRUE(Hat(e, "\xCE" "bResultierender Erddruck aus Boden\n"));
    EXPECT_FALSE(Hat(e, "nach Umlagerung"));

    v.param.erhoehterErddruck = 1;
    v.param.nachgiebigkeit = 3;
    t = Rechne();
    e = t.substr(t.find("Aus Bodeneigenlast"));
    EXPECT_TRUE(Ue3(e, "Erh\x94hter aktiver Erddruck und Umlagerung"));
    EXPECT_TRUE(Hat(e, "\xCE" "bBoden (nach Umlagerung)\n"));
    EXPECT_FALSE(Hat(e, "infolge Verdichtung\n"));
}

TEST_F(VaroDruckliste, OhneTabellenBleibenDiePositionsplaetzeFrei)
{
    /* Twelve graphics without tables: each gives its stored position back. */
    for (int i = 0; i < 12; i++) Last(VARO_LASTTYP_FLAECHE, 1.0 + i);
    v.oli.tabellen = 0;
    testing::internal::CaptureStdout();
    std::string t = Rechne();
    std::string konsole = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Anzahl(t, "#OLI_STOREYPOS 0\n"), 14) << konsole;   /* protocol, soil weight, 12 loads */
    for (int i = 0; i < OLI_YPOS_SLOTS; i++) EXPECT_EQ(OLIYPOS[i], 0) << i;
}

TEST_F(VaroDruckliste, OhneDiagrammeAberMitTabellen)
{
    v.oli.diagramme = 0;
    std::string t = Rechne();
    std::string e = t.substr(t.find("Aus Bodeneigenlast"));
    EXPECT_FALSE(Hat(e, "#SHOWGRAFIC"));
    EXPECT_TRUE(Hat(e, "e\xCE\\agh\xCEr"));
    EXPECT_TRUE(Hat(e, "\xCE" "bBoden\n"));
    EXPECT_EQ(Zusammenfassung(t).size(), 1u);
}

/* With a wall width the forces are integrated over it: the summary must carry
** the unit of its values (kN), as the ordinate tables do. */
TEST_F(VaroDruckliste, ZusammenfassungMitWandbreiteInKN)
{
    struct Fall { const char *name; int proMeter; double breite; const char *einheit; };
    const Fall FAELLE[] = {{"pro Meter", 1, 2.0, "kN/m"}, {"Wandbreite 2 m", 0, 2.0, "kN "}};
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.system.proMeter = c.proMeter;
        v.system.breite = c.breite;
        std::string t = Rechne();
        size_t p = t.find("Erddruckart");
        ASSERT_NE(p, std::string::npos);
        size_t a = t.find('\n', p) + 1;
        std::string einheiten = t.substr(a, t.find('\n', a) - a);
        EXPECT_TRUE(Hat(einheiten, c.einheit)) << einheiten;
        if (!c.proMeter) {
            EXPECT_FALSE(Hat(einheiten, "kN/m")) << einheiten;
        }
    }
}

/* A wall without height, or no layer at the wall, has no earth pressure: the
** print list says why in the failure block, naming the field and its value
** where one is to blame, and the run reports failure. The reason is also
** among the run's messages, where the window finds it. */
TEST_F(VaroDruckliste, OhneWandhoeheOderSchichtKeineErgebnisse)
{
    struct Fall {
        const char *name;
        double hoehe, zSchicht;
        int nSchicht;
        const char *grund;
    };
    const Fall FAELLE[] = {
        {"Wandhoehe 0", 0.0, 0.0, 1,
         "Keine Ergebnisse: Wand, H\x94he h = 0.00 m (sie muss gr\x94\xE1" "er als 0 sein)"},
        {"Wandhoehe fast 0", 0.004, 0.0, 1,
         "Keine Ergebnisse: Wand, H\x94he h = 0.00 m (sie muss gr\x94\xE1" "er als 0 sein)"},
        {"Wandhoehe negativ", -1.5, 0.0, 1,
         "Keine Ergebnisse: Wand, H\x94he h = -1.50 m (sie muss gr\x94\xE1" "er als 0 sein)"},
        {"Schichten unter dem Wandfuss", 3.0, 5.0, 1, "Keine Ergebnisse: keine Bodenschicht an der Wand"},
        {"keine Schicht", 3.0, 0.0, 0, "Keine Ergebnisse: keine Bodenschicht an der Wand"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.system.hoehe = c.hoehe;
        v.system.zSchicht = c.zSchicht;
        v.system.anzSchicht = c.nSchicht;
        const int nModus = OUTPUT_MODE;
        MsgModeSet(1);
        testing::internal::CaptureStdout();
        std::string t = Rechne(1);
        const std::string konsole = testing::internal::GetCapturedStdout();
        MsgModeSet(nModus);
        Reihenfolge(t, {Ue0("Bodenschichten"), "\xCE" "bAbbruch der Berechnung nach folgendem Fehler:",
                        std::string(" >>> ") + c.grund});
        EXPECT_FALSE(Hat(t, "Zusammenfassung"));
        EXPECT_FALSE(Hat(t, "Aus Bodeneigenlast"));
        EXPECT_TRUE(Hat(konsole, std::string("Fehler im bei der Berechnung!\n\n") + c.grund + "\n")) << konsole;
    }
}

/* Earth pressure at rest on an overhanging face (wandneigung -20) in level
** ground, 4 m of soil with gamma 20 and phi' 30: the soil keeps sigma_h =
** (1 - sin phi') sigma_v, so E_h = 0.5 x 20 x 4^2 x 0.5 = 80 kN/m; the face
** takes sigma_v tan 20 per metre of depth upwards, E_v = -0.5 x 20 x 4^2 x
** tan 20 = -58.24 kN/m. The system drawing puts the foot of the wall away
** from the soil (x = tan(-20) x 4 = -1.46 m), as the window's picture does. */
TEST_F(VaroDruckliste, RuhedruckAnUeberhaengenderWand)
{
    v.param.art = VARO_ART_RUHE;
    v.param.deltaPhiRuhe = 0.0;
    v.system.hoehe = 4.0;
    v.system.wandneigung = -20.0;
    v.system.schicht[0].wichte = 20.0;
    v.system.schicht[0].phi = 30.0;
    std::string t = Rechne();
    EXPECT_TRUE(Hat(t, "Kontaktfl\x84" "che zum Erdk\x94rper geneigt mit \xBA = -20.00\xF8"));
    std::vector<Zeile> z = Zusammenfassung(t);
    EXPECT_NEAR(Eh(z, "Boden, Ruhedruck"), 80.0, 0.005);
    EXPECT_TRUE(Hat(t, "E\xCE\\v\xCEr\xCEt= -58.24 kN/m")) << t.substr(t.find("bBoden"), 1500);

    /* The drawing: the wall line from the head (0, 0) to the foot. */
    Laden();
    double xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    _GetMinMaxSysKoord(&xMin, &xMax, &zMin, &zMax);
    EXPECT_NEAR(xMin, -4.0 / 5 + 4 * tan(-20 * M_PI / 180), 1e-9);
    EXPECT_NEAR(xMax, 4.0 / 4, 1e-9);
}

/* A slope of 40 degrees over soil of phi' 30: the engine takes beta' = phi'
** (K_agh = cos^2 30 = 0.75 for a vertical wall) and scales the overburden by
** tan 40 / tan 30; the protocol says so, and every row of the ordinate table
** checks by hand as e_ah = K_agh x sigma_cal (the factor was missing from the
** printed sigma_cal, so the rows above the transition did not). */
TEST_F(VaroDruckliste, SteileBoeschungIstNachrechenbar)
{
    v.system.hoehe = 4.0;
    v.system.oberflaeche = 1;
    v.system.beta = 40.0;
    v.system.schicht[0].wichte = 20.0;
    v.system.schicht[0].phi = 30.0;
    std::string t = Rechne();
    EXPECT_TRUE(Hat(t, "Rechnerisch \xBB' = \xDA' = 30.00\xF8 (B\x94schung steiler als \xDA')"));
    std::vector<std::vector<double>> zeilen = TabellenZeilen(t, "Boden");
    ASSERT_EQ(zeilen.size(), 4u);
    bool bSteil = false;
    for (const std::vector<double> &r : zeilen) {
        ASSERT_EQ(r.size(), 6u);   /* z, sigma, sigma_cal, K_agh, e_ah, e_av */
        double z = r[0], svt = r[2], k = r[3], eh = r[4];
        SCOPED_TRACE(z);
        EXPECT_NEAR(eh, k * svt, 0.01 + 0.0005 * svt);
        if (k == 0.75 && z > 0) {
            bSteil = true;
            EXPECT_NEAR(svt, 20 * z * tan(40 * M_PI / 180) / tan(30 * M_PI / 180), 0.01);
        }
    }
    EXPECT_TRUE(bSteil);
}

/* Berms split a layer where the slope of a segment begins and ends; layer by
** layer the minimum check took the coefficients of the layer's first part for
** all of its parts, so that e_ah = K_agh sigma_cal - c_cal K_ach failed below
** the split (sample position 5 at 3.10 m). Every row checks now. */
TEST_F(VaroDruckliste, SchichtweiseMitBermenIstNachrechenbar)
{
    v.param.kohaesion = 1;
    v.param.kohaesionProzent = 100;
    v.param.mindesterddruck = 1;
    v.param.mindesterddruckSchichtweise = 1;
    v.system.hoehe = 5.0;
    Berme(1.0, 3.0, 1.5)->wichte = 19.0;
    Berme(2.0, 2.0, 1.0)->wichte = 19.0;
    VARO_SCHICHT *s = Schichten(2);
    s[0].dicke = 2.5;
    s[0].wichte = 19.0;
    s[0].phi = 35.0;
    s[1].dicke = 4.0;
    s[1].wichte = 19.5;
    s[1].phi = 30.0;
    s[1].kohaesion = 2.0;
    std::string t = Rechne();
    std::vector<std::vector<double>> zeilen = TabellenZeilen(t, "Boden");
    ASSERT_GE(zeilen.size(), 6u);
    for (const std::vector<double> &r : zeilen) {
        ASSERT_EQ(r.size(), 9u);   /* z, sigma, sigma_cal, K, c_cal, K_c, K_min, e_ah, e_av */
        SCOPED_TRACE(r[0]);
        EXPECT_NEAR(r[7], r[3] * r[2] - r[4] * r[5], 0.01 + 0.0005 * r[2]);
    }
}
/* ---- Loads against independent figures -------------------------------------- */

/* Depth of the resultant of a line load at x on a slope beta (the program
** takes a strip of 0.01 m): a triangle from the friction line of x down to
** the slip line of x + 0.01 at the trial wedge's critical angle, both drawn
** from the load's points on the slope, its resultant a third down. */
static double zELinieAufBoeschung(double x, double beta, double delta, double phi)
{
    const double GRAD = M_PI / 180;
    double theta, Eh;
    gleitkeil::suche(0, beta, delta, phi, gleitkeil::BODEN, &theta, &Eh);
    double tb = tan(beta * GRAD);
    double z1 = x * (tan(phi * GRAD) - tb), z4 = (x + 0.01) * (tan(theta * GRAD) - tb);
    return z1 + (z4 - z1) / 3;
}

/* One load image on one layer (gamma 19): the force of its summary row against
** a closed form or the trial wedge (gleitkeil.h); a negative z_E is not
** checked. Rough walls take delta = 2/3 phi', at rest delta = 0. */
TEST_F(VaroDruckliste, LastGegenUnabhaengigenWert)
{
    const double GRAD = M_PI / 180;
    struct Fall {
        const char *name;
        int art, nachgiebigkeit, wandreibung;
        double phi, hoehe;
        int oberflaeche;
        double beta;
        int typ;
        double p, a, laenge;
        double eh, zE;
    };
    const Fall FAELLE[] = {
        /* at rest: p (1 - sin phi') H */
        {"Ruhedruck, Flaechenlast", VARO_ART_RUHE, 0, 1, 35, 4, 0, 0, VARO_LASTTYP_FLAECHE, 20, 0, 0,
         20 * (1 - sin(35 * GRAD)) * 4, 2},
        /* increased active: p H (K_0 + 0.75 (K_ah - K_0)) */
        {"erhoehter aktiver Erddruck 75 %, Flaechenlast", VARO_ART_AKTIV, 1, 1, 30, 4, 0, 0, VARO_LASTTYP_FLAECHE,
         10, 0, 0,
         10 * 4 * (0.5 + 0.75 * (gleitkeil::kaph(0, 0, 20, 30) - 0.5)), 2},
        /* at rest, strip 1 m wide: p b K_0 K_aV / K_ah (delta 0) */
        {"Ruhedruck, Streifenlast", VARO_ART_RUHE, 0, 1, 30, 6, 0, 0, VARO_LASTTYP_STREIFEN, 20, 1, 1,
         20 * 0.5 * gleitkeil::kaVh(0, 0, 0, 30) / gleitkeil::kaph(0, 0, 0, 30), -1},
        /* the surcharge on the slope: p H K_aph(beta) */
        {"Boeschung 20 Grad, Flaechenlast", VARO_ART_AKTIV, 0, 1, 30, 4, 1, 20, VARO_LASTTYP_FLAECHE, 10, 0, 0,
         10 * 4 * gleitkeil::kaph(0, 20, 20, 30), 2},
        {"Boeschung 30 Grad, Flaechenlast", VARO_ART_AKTIV, 0, 1, 30, 4, 1, 30, VARO_LASTTYP_FLAECHE, 10, 0, 0,
         10 * 4 * gleitkeil::kaph(0, 30, 20, 30), 2},
        /* a line load 1 m from the wall on the slope: V K_aV(beta) */
        {"Boeschung 20 Grad, Linienlast", VARO_ART_AKTIV, 0, 1, 30, 6, 1, 20, VARO_LASTTYP_LINIE, 10, 1, 0,
         10 * gleitkeil::kaVh(0, 20, 20, 30), zELinieAufBoeschung(1, 20, 20, 30)},
        /* phi' 15 at a smooth wall: p tan^2(45 - phi'/2) H over the whole height */
        {"weicher Boden, glatte Wand, Flaechenlast", VARO_ART_AKTIV, 0, 3, 15, 6, 0, 0, VARO_LASTTYP_FLAECHE, 10, 0, 0,
         10 * pow(tan(37.5 * GRAD), 2) * 6, 3},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        Destroy_VARO(&v);
        _Init_VARO(&v);
        v.param.art = c.art;
        v.param.nachgiebigkeit = c.nachgiebigkeit;
        v.param.wandreibungAktiv = c.wandreibung;
        v.system.hoehe = c.hoehe;
        v.system.oberflaeche = c.oberflaeche;
        v.system.beta = c.beta;
        v.system.schicht[0].phi = c.phi;
        VARO_LASTBILD *b = Last(c.typ, c.p, "Last");
        b->a = c.a;
        b->laenge = c.laenge;
        std::string t = Rechne();
        std::vector<Zeile> z = Zusammenfassung(t);
        Zeile r = Reihe(z, "Last");
        EXPECT_NEAR(r.eh, c.eh, 0.006);
        if (c.zE >= 0) {
            EXPECT_NEAR(r.zE, c.zE, 0.006);
        }
    }
}

/* Loads on the surface stand on the top of the soil stack, wherever the wall
** head lies: a position that differs only in the wall-head depth gives the
** same forces, their depths shifted with the wall. */
TEST_F(VaroDruckliste, LastenWandernMitDemWandkopf)
{
    struct Fall {
        const char *name;
        int oberflaeche;
    };
    const Fall FAELLE[] = {{"eben", 0}, {"Boeschung 15 Grad", 1}, {"Bermen", 2}};
    const double KOPF[] = {0.5, 0.01, -1.0};
    for (const Fall &c : FAELLE) {
        std::vector<Zeile> aNull;
        for (int k = -1; k < 3; k++) {
            double zK = k < 0 ? 0.0 : KOPF[k];
            SCOPED_TRACE(std::string(c.name) + ", Wandkopf " + std::to_string(zK));
            Destroy_VARO(&v);
            _Init_VARO(&v);
            v.system.hoehe = 4.0;
            v.system.zWandkopf = zK;
            v.system.zSchicht = zK;
            if (c.oberflaeche == 1) {
                v.system.oberflaeche = 1;
                v.system.beta = 15.0;
            } else if (c.oberflaeche == 2) {
                Berme(1.0, 2.0, 0.5);
            }
            Last(VARO_LASTTYP_FLAECHE, 10.0, "Flaeche");
            VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 20.0, "Streifen");
            b->a = 1.5;
            b->laenge = 1.5;
            b = Last(VARO_LASTTYP_BLOCK, 100.0, "Block");
            b->a = 2.0;
            b->laenge = 1.0;
            b->breite = 1.0;
            b = Last(VARO_LASTTYP_LINIE, 15.0, "Linie");
            b->a = 0.5;
            VARO_LK *lk = Kombination("alle");
            for (int j = 0; j < 4; j++) lk->ein[j] = 1;
            std::string t = Rechne();
            EXPECT_FALSE(Hat(t, "ohne Wirkung"));
            std::vector<Zeile> z = Zusammenfassung(t);
            if (k < 0) {
                aNull = z;
                ASSERT_EQ(z.size(), 6u);
                for (const char *zName : {"Flaeche", "Streifen", "Block", "Linie"})
                    EXPECT_GT(Eh(z, zName), 0.5) << zName;
                continue;
            }
            ASSERT_EQ(z.size(), aNull.size());
            for (size_t i = 0; i < z.size(); i++) {
                SCOPED_TRACE(z[i].name);
                EXPECT_EQ(z[i].name, aNull[i].name);
                EXPECT_NEAR(z[i].eh, aNull[i].eh, 0.006);
                EXPECT_NEAR(z[i].zE, aNull[i].zE + zK, 0.006);
            }
        }
    }
}

/* A load that reaches no part of the wall is named in the load section, not
** dropped without a word; it has no table and no summary row. */
TEST_F(VaroDruckliste, LastOhneWirkungWirdGenannt)
{
    Last(VARO_LASTTYP_FLAECHE, 10.0, "Verkehr");
    VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 20.0, "Halde");   /* its slip wedge ends below the 3 m wall */
    b->a = 20.0;
    b->laenge = 2.0;
    VARO_LK *lk = Kombination("beide");
    lk->ein[0] = lk->ein[1] = 1;
    std::string t = Rechne();
    Reihenfolge(t, {"Aus \x84u\xE1" "eren Lasten", "\xCE" "bF1: Verkehr\n", "Erddruckverteilung:",
                    "\xCE" "bS1: Halde\n", " Last ohne Wirkung auf die Wand\n", "Infolge Lastkombinationen",
                    "LK 1: G+F1+S1"});
    EXPECT_FALSE(Hat(t, "e\xCE\\" "a,ph,S1"));   /* no explanation, graphic or table of S1 */
    std::vector<Zeile> z = Zusammenfassung(t);
    for (const Zeile &r : z) EXPECT_NE(r.name, "Halde");
    EXPECT_NEAR(Eh(z, "LK 1: G+F1+S1"), Eh(z, "Boden") + Eh(z, "Verkehr"), 0.011);
}
