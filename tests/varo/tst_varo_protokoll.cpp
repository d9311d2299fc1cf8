/* tst_varo_protokoll.cpp -- the input protocol: kind heading, drawing beside
** or above the texts, ground surface, groundwater, cohesion, layers,
** compaction and redistribution, load tables and combinations. */
#include "varo_lauf_fixture.h"

#include "oli_erl.h"
#include "varo_protokoll.h"

namespace {

// Adds to the run fixture a render step and a substring check. Each test edits the record v, then
// calls Protokoll, and may change v and call it again for a fresh text.
class VaroProtokoll : public VaroLaufTest {
protected:
    /* The protocol of the record v. */
    std::string Protokoll()
    {
        // Laden and NeuerStrom run before every render. Later checks rely on this: the text from a
        // second call must not hold the first call's output, as in the EXPECT_FALSE on the
        // y-position restore after the strip load is added.
        Laden();
        NeuerStrom();
        // EXPECT rather than ASSERT, so a nonzero result is reported but the text written so far
        // is still returned and checked.
        EXPECT_EQ(OliProtokoll(f), 0);
        return Text();
    }

    // Plain substring search over the whole protocol. An empty s would match any text.
    static bool Hat(const std::string &t, const std::string &s) { return t.find(s) != std::string::npos; }
};

/* A text line of the protocol as the writer puts it into the print list. */
std::string Zeile(const std::string &s)
{
    // Wraps a text line the way the writer emits it: newline, one space, the text, newline,
    // end-of-text marker. Matching the whole wrapper means the string must be a complete text
    // block, not a piece of a longer line.
    return "\n " + s + "\n#END_OF_TEXT\n";
}

/* A run-in heading. */
std::string Ueberschrift0(const std::string &s)
{
    // Same wrapper as Zeile, with the writer's heading marker bytes around the text. A heading
    // only matches when it stands as its own block.
    return "\n \xCEH" + s + "\xCEr\n#END_OF_TEXT\n";
}

}  // namespace

TEST_F(VaroProtokoll, OhneStromNichts)
{
    Laden();
    // With no stream the call returns 1, not the 0 the other tests expect.
    EXPECT_EQ(OliProtokoll(NULL), 1);
}

TEST_F(VaroProtokoll, UeberschriftDerBerechnungsart)
{
    // Each flag in a case is copied into v before rendering. Only the expected heading differs
    // between cases.
    struct Fall {
        const char *name;
        int art, erhoeht, nachgiebigkeit, verdichtung, umlagerung, wandbewegung, proMeter, raeumlich;
        const char *erwartet;
    };
    // Redistribution is named only together with a wall movement: umlagerung 1 with wandbewegung 0
    // gives the plain heading. The spatial heading needs raeumlich 1 and proMeter 0. Per metre
    // with raeumlich 1 gives the plain one.
    static const Fall FAELLE[] = {
        {"aktiv", VARO_ART_AKTIV, 0, 0, 0, 0, 0, 1, 0, "Berechnung des aktiven Erddruckes"},
        {"aktiv mit Verdichtung", VARO_ART_AKTIV, 0, 0, 1, 0, 0, 1, 0,
         "Berechnung des aktiven Erddruckes mit Verdichtung"},
        {"aktiv mit Umlagerung", VARO_ART_AKTIV, 0, 0, 0, 1, 2, 1, 0,
         "Berechnung des aktiven Erddruckes mit Umlagerung"},
        {"aktiv beides", VARO_ART_AKTIV, 0, 0, 1, 1, 3, 1, 0,
         "Berechnung des aktiven Erddruckes mit Verdichtung und Umlagerung"},
        {"Umlagerung ohne Bewegung zaehlt nicht", VARO_ART_AKTIV, 0, 0, 0, 1, 0, 1, 0,
         "Berechnung des aktiven Erddruckes"},
        {"erhoeht", VARO_ART_AKTIV, 1, 1, 0, 0, 0, 1, 0, "Berechnung des erh\x94hten aktiven Erddruckes"},
        {"Ruhedruck", VARO_ART_RUHE, 0, 0, 1, 0, 0, 1, 0, "Berechnung des Erdruhedruckes mit Verdichtung"},
        {"passiv", VARO_ART_PASSIV, 0, 0, 0, 1, 2, 1, 1, "Berechnung des Erdwiderstandes mit Umlagerung"},
        {"passiv raeumlich", VARO_ART_PASSIV, 0, 0, 0, 0, 0, 0, 1, "Berechnung des r\x84umlichen Erdwiderstandes"},
        {"passiv je Meter nicht raeumlich", VARO_ART_PASSIV, 0, 0, 0, 0, 0, 1, 1, "Berechnung des Erdwiderstandes"},
    };
    // All cases share one v. Every case sets all eight fields, so no value carries over from the
    // previous case.
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.param.art = c.art;
        v.param.erhoehterErddruck = c.erhoeht;
        v.param.nachgiebigkeit = c.nachgiebigkeit;
        v.param.verdichtung = c.verdichtung;
        // The active and passive copies get the same value, so the heading does not depend on
        // which copy the writer reads for the chosen kind.
        v.param.umlagerung = v.param.umlagerungPassiv = c.umlagerung;
        v.param.wandbewegung = v.param.wandbewegungPassiv = c.wandbewegung;
        v.system.proMeter = c.proMeter;
        v.param.raeumlich = c.raeumlich;
        std::string t = Protokoll();
        // On failure only the first 200 characters are printed, to keep the message short.
        EXPECT_TRUE(Hat(t, Ueberschrift0(c.erwartet))) << t.substr(0, 200);
    }
}

TEST_F(VaroProtokoll, ErhoehterErddruckNennsStuetzeUndAnteile)
{
    struct Fall {
        int nachgiebigkeit;
        double anteil;
        const char *stuetze;
        const char *aktiv, *ruhe;
    };
    // Values 1 to 3 of nachgiebigkeit give fixed shares (75/25, 50/50, 25/75) and a named support;
    // their anteil 0 is ignored. Value 4 takes anteilAktiv 0.6, printed as 60% active and 40% at
    // rest, with no support sentence.
    static const Fall FAELLE[] = {
        {1, 0, "wenig nachgiebige", "75%", "25%"},
        {2, 0, "ann\x84hernd nachgiebige", "50%", "50%"},
        {3, 0, "unachgiebige", "25%", "75%"},
        {4, 0.6, nullptr, "60%", "40%"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.nachgiebigkeit);
        v.param.nachgiebigkeit = c.nachgiebigkeit;
        v.param.anteilAktiv = c.anteil;
        std::string t = Protokoll();
        // The negative check searches a word fragment, so a support sentence with any adjective
        // counts as present.
        if (c.stuetze)
            EXPECT_TRUE(Hat(t, Zeile(std::string("F\x81r eine \xCE" "b") + c.stuetze + "\xCEr St\x81tzkonstruktion")));
        else
            EXPECT_FALSE(Hat(t, "tzkonstruktion"));
        // Label, marker and value are matched up to the newline, so the printed share must end the
        // line exactly there.
        EXPECT_TRUE(Hat(t, std::string(" Anteil aktiver Erddruck \xCEt") + c.aktiv + "\n"));
        EXPECT_TRUE(Hat(t, std::string(" Anteil Erdruhedruck \xCEt") + c.ruhe + "\n"));
    }
}

TEST_F(VaroProtokoll, ErdwiderstandNenntDieGleitflaechen)
{
    v.param.art = VARO_ART_PASSIV;
    // With only the kind changed, the fixture's record yields curved slip surfaces; clearing
    // gekruemmt switches the line to plane ones.
    EXPECT_TRUE(Hat(Protokoll(), Zeile("f\x81r gekr\x81mmte Gleitfl\x84" "chen")));
    v.param.gekruemmt = 0;
    EXPECT_TRUE(Hat(Protokoll(), Zeile("f\x81r ebene Gleitfl\x84" "chen")));
}

TEST_F(VaroProtokoll, TexteNebenOderUnterDerZeichnung)
{
    /* A 3 m wall comes out 6.2 cm wide: the texts go beside it with the left
    ** margin at its width. A long strip load widens it beyond 7.5 cm: the
    ** texts follow below it. */
    std::string t = Protokoll();
    // Margin commands are looked for only after the drawing command, since they must follow the
    // drawing.
    size_t pos = t.find("#SHOWGRAFIC");
    ASSERT_NE(pos, std::string::npos);
    // Margin 6.2 is the drawing width. The y-position is restored to the drawing's top, then moved
    // down 0.5, so the texts run beside it.
    EXPECT_TRUE(Hat(t.substr(pos), "#OLI_MARGINS 0x1 6.2 0\n#OLI_RESTOREYPOS 0\n#OLI_YPOS 1 0.5\n"));

    // A strip load starting at a = 1 and 8 long widens the drawing past the 7.5 cm limit.
    VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 10.0);
    b->a = 1.0;
    b->laenge = 8.0;
    t = Protokoll();
    pos = t.find("#SHOWGRAFIC");
    ASSERT_NE(pos, std::string::npos);
    // Without a restore of the y-position the texts continue below. The drawing command then comes
    // before the first text heading.
    EXPECT_FALSE(Hat(t, "#OLI_RESTOREYPOS"));
    EXPECT_LT(pos, t.find(Ueberschrift0("Wandreibung")));

    /* Without a drawing the texts start at the stored position, margin 0. */
    v.oli.systemBild = 0;
    // Same restore sequence as beside a drawing, but with margin 0 and no drawing command.
    t = Protokoll();
    EXPECT_FALSE(Hat(t, "#SHOWGRAFIC"));
    EXPECT_TRUE(Hat(t, "#OLI_MARGINS 0x1 0 0\n#OLI_RESTOREYPOS 0\n#OLI_YPOS 1 0.5\n"));
}

TEST_F(VaroProtokoll, MassstabUeberDerZeichnung)
{
    std::string t = Protokoll();
    // 8.5 cm reserved means a drawing 7.5 cm high.
    EXPECT_TRUE(Hat(t, "#OLI_RESERVE 8.5\n"));   /* drawing height + 1 cm */
    EXPECT_TRUE(Hat(t, Zeile("Ma\xE1stab 1:50")));
}

TEST_F(VaroProtokoll, Oberflaeche)
{
    struct Fall {
        const char *name;
        int oberflaeche;
        double beta;
        int bermen;
        bool absatz;
    };
    // oberflaeche 0 is flat, 1 a constant slope, 2 a broken line. absatz says whether the surface
    // paragraph is expected. A slope of 0.004 degrees and a broken line with no segments both
    // print nothing.
    static const Fall FAELLE[] = {
        {"eben", 0, 20.0, 0, false},
        {"Boeschung fast eben", 1, 0.004, 0, false},
        {"Boeschung", 1, 20.0, 0, true},
        {"gebrochen ohne Segment", 2, 0.0, 0, false},
        {"gebrochen", 2, 0.0, 2, true},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // v is rebuilt for each case because Berme appends segments, which would otherwise pile up
        // across cases.
        Destroy_VARO(&v);
        _Init_VARO(&v);
        // The first segment has length 2, the second length 0; both have rise 1.
        for (int i = 0; i < c.bermen; i++) Berme(1.0, i == 0 ? 2.0 : 0.0, 1.0);
        v.system.oberflaeche = c.oberflaeche;
        v.system.beta = c.beta;
        std::string t = Protokoll();
        // Compared both ways: the paragraph must appear exactly when absatz is set.
        EXPECT_EQ(Hat(t, Ueberschrift0("Oberfl\x84" "che")), c.absatz);
        if (c.oberflaeche == 1 && c.absatz) {
            EXPECT_TRUE(Hat(t, Zeile("B\x94schung mit konstantem Anstieg von \xBB = 20.00\xF8")));
        }
        if (c.oberflaeche == 2 && c.absatz) {
            EXPECT_TRUE(Hat(t, Zeile("gebrochener Verlauf")));
            /* second berm starts at 1 + 2, its length 0 leaves the angle empty */
            EXPECT_TRUE(Hat(t, "     1   0.00   1.00   2.00   1.00  26.6  19.00\n")) << t;
            EXPECT_TRUE(Hat(t, "     2   3.00   1.00   0.00   1.00   ---  19.00\n"));
        }
    }
}

/* The engine takes no slope steeper than phi' of a layer; the protocol
** says in one line what it used instead of the slope given. Layers below
** the wall foot do not count. */
TEST_F(VaroProtokoll, BoeschungSteilerAlsPhiWirdGenannt)
{
    struct Fall {
        const char *name;
        double beta, phi2, zSchicht2;
        const char *zeile;
    };
    // zSchicht2 is the thickness of layer 1, so it sets the top of layer 2. Equal to the lowest
    // phi', the slope counts as not steeper. A falling slope of -40 is compared by its size. With
    // layer 2 below the foot, only phi' 30 counts. Two differing phi' above the foot give the
    // per-layer wording.
    static const Fall FAELLE[] = {
        {"flacher als phi", 20.0, 35.0, 1.0, nullptr},
        {"gleich phi", 30.0, 35.0, 1.0, nullptr},
        {"steiler, gleiche Grenze", 40.0, 30.0, 1.0,
         "Rechnerisch \xBB' = \xDA' = 30.00\xF8 (B\x94schung steiler als \xDA')"},
        {"steiler, zweite Schicht unter dem Fuss", 40.0, 35.0, 5.0,
         "Rechnerisch \xBB' = \xDA' = 30.00\xF8 (B\x94schung steiler als \xDA')"},
        {"steiler, je Schicht", 40.0, 35.0, 1.0,
         "Rechnerisch \xBB' = \xDA' in Schichten mit \xDA' < \xBB (B\x94schung steiler als \xDA')"},
        {"fallend steiler", -40.0, 30.0, 1.0,
         "Rechnerisch \xBB' = \xDA' = 30.00\xF8 (B\x94schung steiler als \xDA')"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // A fresh record per case, so the two layers from Schichten are the only ones.
        Destroy_VARO(&v);
        _Init_VARO(&v);
        // With a 4 m wall, a first layer 5 m thick puts layer 2 entirely below the foot.
        v.system.hoehe = 4.0;
        VARO_SCHICHT *s = Schichten(2);
        s[0].phi = 30.0;
        s[0].dicke = c.zSchicht2;
        s[1].phi = c.phi2;
        v.system.oberflaeche = 1;
        v.system.beta = c.beta;
        std::string t = Protokoll();
        if (c.zeile) {
            EXPECT_TRUE(Hat(t, Zeile(c.zeile))) << t;
        } else {
            // No substitute line of any kind may appear.
            EXPECT_FALSE(Hat(t, "Rechnerisch"));
        }
    }

    /* A broken line: its steepest segment counts. */
    Destroy_VARO(&v);
    _Init_VARO(&v);
    // Rise 1 over length 1 is 45 degrees, steeper than the layer's phi' 30, so the single-value
    // line appears.
    Berme(1.0, 1.0, 1.0);   /* 45 degrees against phi' 30 */
    EXPECT_TRUE(Hat(Protokoll(), Zeile("Rechnerisch \xBB' = \xDA' = 30.00\xF8 (B\x94schung steiler als \xDA')")));
}

TEST_F(VaroProtokoll, Grundwasser)
{
    v.system.grundwasser = 1;
    v.system.zWasserVorn = 2.5;
    v.system.zWasserHinten = 1.25;
    std::string t = Protokoll();
    EXPECT_TRUE(Hat(t, Ueberschrift0("Grundwasser")));
    // Levels are printed with two decimals and the unit after the marker bytes.
    EXPECT_TRUE(Hat(t, " Vor der Wand\xCEtbei z\xCE\\W,links\xCEr\xCEt= 2.50 m\n"));
    EXPECT_TRUE(Hat(t, " Hinter der Wand\xCEtbei z\xCE\\W,rechts\xCEr\xCEt= 1.25 m\n"));

    /* Only behind the wall above the foot. */
    v.system.zWasserVorn = 3.0;
    // The 3 m wall's foot is at 3.0, so a front level at the foot drops the front line but keeps
    // the back one.
    t = Protokoll();
    EXPECT_FALSE(Hat(t, "Vor der Wand"));
    EXPECT_TRUE(Hat(t, "Hinter der Wand"));

    /* Both levels at the foot: no paragraph. */
    v.system.zWasserHinten = 3.0;
    // With both levels at the foot the whole paragraph is omitted.
    EXPECT_FALSE(Hat(Protokoll(), Ueberschrift0("Grundwasser")));
}

TEST_F(VaroProtokoll, Kohaesion)
{
    struct Fall {
        const char *name;
        int art, prozent, zug, mindest;
        const char *zeilen[3];
    };
    // Up to three expected lines per case; null entries are skipped. The passive percentage prints
    // in a wider field, hence two spaces before 40.
    static const Fall FAELLE[] = {
        {"aktiv voll", VARO_ART_AKTIV, 100, 0, 1,
         {"Koh\x84sion wird voll ber\x81" "cksichtigt",
          "Rechnerische \xCE" "bZugspannungen\xCEr aus Koh\x84sion werden \xCE" "bnicht angesetzt\xCEr",
          "\xCE" "bMindesterddruck\xCEr wird in allen bindigen Schichten \x81" "berpr\x81" "ft"}},
        {"aktiv 60 %", VARO_ART_AKTIV, 60, 1, 0,
         {"Koh\x84sion wird mit 60% ber\x81" "cksichtigt",
          "Rechnerische \xCE" "bZugspannungen\xCEr aus Koh\x84sion werden \xCE" "bmit angesetzt\xCEr",
          "\xCE" "bMindesterddruck\xCEr wird \xCE" "bnicht\xCEr ber\x81" "cksichtigt"}},
        {"passiv 40 %", VARO_ART_PASSIV, 40, 0, 0, {"Koh\x84sion wird mit  40% ber\x81" "cksichtigt", nullptr, nullptr}},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        v.param.art = c.art;
        // Both copies are set, so either kind reads the same percentage.
        v.param.kohaesionProzent = v.param.kohaesionProzentPassiv = c.prozent;
        v.param.zugspannungen = c.zug;
        v.param.mindesterddruck = c.mindest;
        // Cohesion 5.0 on the first layer makes the paragraph appear for both kinds.
        v.system.schicht[0].kohaesion = 5.0;
        std::string t = Protokoll();
        EXPECT_TRUE(Hat(t, Ueberschrift0("Koh\x84sion")));
        for (const char *z : c.zeilen) {
            if (z) {
                EXPECT_TRUE(Hat(t, Zeile(z))) << z;
            }
        }
        // Passive output must not mention tensile stresses at all.
        if (c.art == VARO_ART_PASSIV) {
            EXPECT_FALSE(Hat(t, "Zugspannungen"));
        }
    }

    /* Not at rest, and not for a soil without cohesion. */
    v.param.art = VARO_ART_RUHE;
    // At rest there is no cohesion paragraph, even with cohesion 5.0 still set.
    EXPECT_FALSE(Hat(Protokoll(), Ueberschrift0("Koh\x84sion")));
    v.param.art = VARO_ART_AKTIV;
    // A cohesion of 0.004 counts as cohesionless, so no paragraph.
    v.system.schicht[0].kohaesion = 0.004;
    EXPECT_FALSE(Hat(Protokoll(), Ueberschrift0("Koh\x84sion")));
}

TEST_F(VaroProtokoll, Bodenschichten)
{
    // Layer 1 keeps the defaults shown in its row: name, unit weights and phi' 30. Layer 2 becomes
    // cohesive through its cohesion of 12.5.
    VARO_SCHICHT *s = Schichten(2);
    s[0].dicke = 1.5;
    // The name is written bounded by the size of the field.
    snprintf(s[1].name, sizeof s[1].name, "Ton, steif");
    s[1].kohaesion = 12.5;
    s[1].phi = 22.5;
    std::string t = Protokoll();
    EXPECT_TRUE(Hat(t, Ueberschrift0("Bodenschichten")));
    /* the last layer has no thickness, a non-cohesive one no cohesion */
    EXPECT_TRUE(Hat(t, "       1  neue Schicht  nichtbindig   1.50  19.00  11.00  30.00    ---\n")) << t;
    EXPECT_TRUE(Hat(t, "       2  Ton, steif    bindig         ---  19.00  11.00  22.50  12.50\n"));
    EXPECT_TRUE(Hat(t, "d\xCEr - Schichtdicke\xCEr"));
    EXPECT_TRUE(Hat(t, "c'\xCEr - Koh\x84sion des drainierten Bodens\xCEr"));
}

TEST_F(VaroProtokoll, VerdichtungZeigtDieGerechnetenWerte)
{
    /* Intensive compaction with a fill width of 2 m: the print list shows the
    ** stored values that the engine receives, not 40 - 10 (B - 1). */
    v.param.verdichtung = 1;
    v.param.verdichtungArt = 0;
    v.param.verfuellbreite = 2.0;
    v.param.evhNachgiebig = 20.0;
    v.param.einflusstiefe = 1.5;
    v.param.evhUnnachgiebig = 45.0;
    v.param.art = VARO_ART_RUHE;
    std::string t = Protokoll();
    EXPECT_TRUE(Hat(t, Ueberschrift0("Verdichtung")));
    EXPECT_TRUE(Hat(t, Zeile("\xCE" "bIntensive\xCEr Verdichtung mit einer Breite des zu verf\x81llenden Raums von "
                             "B = 2.00 m")));
    EXPECT_TRUE(Hat(t, Zeile("e\xCE\\vh\xCEr = 45.0 kN/m\xCE/2\xCEr")));   /* at rest: unyielding */
    EXPECT_FALSE(Hat(t, "= 30.0"));

    /* Plain active pressure: yielding, down to the depth of influence. */
    v.param.art = VARO_ART_AKTIV;
    // Increased pressure is cleared, so only the yielding value 20.0 and its depth of influence
    // 1.5 are printed.
    v.param.erhoehterErddruck = 0;
    t = Protokoll();
    EXPECT_TRUE(Hat(t, Zeile("\xCE" "bIntensive\xCEr Verdichtung")));
    EXPECT_TRUE(Hat(t, Zeile("e\xCE\\vh\xCEr = 20.0 kN/m\xCE/2\xCEr bis zur Einflusstiefe von z\xCE\\" "a\xCEr = 1.50 m")));

    /* Increased pressure: both shares. */
    v.param.erhoehterErddruck = 1;
    // nachgiebigkeit 2 splits 50/50, so both the yielding and the unyielding lines print.
    // verdichtungArt 1 switches the heading line to light compaction.
    v.param.nachgiebigkeit = 2;
    v.param.verdichtungArt = 1;
    t = Protokoll();
    EXPECT_TRUE(Hat(t, Zeile("\xCE" "bLeichte\xCEr Verdichtung mit eine Vibrationsplatte von weniger als 250 kg "
                             "Betriebsmasse")));
    EXPECT_TRUE(Hat(t, Zeile("Anteil nachgiebig     ( 50 %) e\xCE\\vh\xCEr = 20.0 kN/m\xCE/2\xCEr bis zur "
                             "Einflusstiefe von z\xCE\\" "a\xCEr = 1.50 m")));
    EXPECT_TRUE(Hat(t, Zeile("Anteil unnachgiebig ( 50 %) e\xCE\\vh\xCEr = 45.0 kN/m\xCE/2\xCEr")));

    /* A support that yields by a quarter only: the unyielding value alone. */
    v.param.nachgiebigkeit = 3;
    // Unlike the 50/50 split, a setting of 3 prints the unyielding value alone.
    t = Protokoll();
    EXPECT_TRUE(Hat(t, Zeile("e\xCE\\vh\xCEr = 45.0 kN/m\xCE/2\xCEr")));
    EXPECT_FALSE(Hat(t, "Anteil nachgiebig"));
}

TEST_F(VaroProtokoll, Umlagerung)
{
    struct Fall {
        const char *name;
        int art, bewegung;
        const char *zeilen[3];
    };
    // Movement codes as the texts show them: 0 wall foot, 1 parallel, 2 wall head, 3 bending.
    // Active cases cite rows b to d of Table B.1. Passive head rotation reduces by 3/4. Passive
    // foot rotation prints faktorEpgh and a 3/4 wall friction.
    static const Fall FAELLE[] = {
        {"aktiv Kopf", VARO_ART_AKTIV, 2,
         {"Bei der Art der Wandbewegung wird von einer \xCE" "bDrehung um den Wandkopf\xCEr ausgegangen.",
          "Es wird eine Umlagerung vorgenommen nach [1], \xCE" "bTabelle B.1, Zeile c)\xCEr.", nullptr}},
        {"aktiv Biegung", VARO_ART_AKTIV, 3,
         {"Bei der Art der Wandbewegung wird von einer \xCE" "bDurchbiegung\xCEr ausgegangen.",
          "Es wird eine Umlagerung vorgenommen nach [1], \xCE" "bTabelle B.1, Zeile d)\xCEr.", nullptr}},
        {"aktiv parallel", VARO_ART_AKTIV, 1,
         {"Bei der Art der Wandbewegung wird von einer \xCE" "bparallelen Bewegung\xCEr ausgegangen.",
          "Es wird eine Umlagerung vorgenommen nach [1], \xCE" "bTabelle B.1, Zeile b)\xCEr.", nullptr}},
        {"passiv Kopf", VARO_ART_PASSIV, 2,
         {"Bei der Art der Wandbewegung wird von einer \xCE" "bDrehung um den Wandkopf\xCEr ausgegangen.",
          "Es wird eine Umlagerung vorgenommen nach [1], \xCE" "bTabelle D.1, Zeile c)\xCEr.",
          "Der resultiernde horizontale Erdwiderstand reduziert sich dabei zu \xCE" "bE\xCE\\pgh,Umlagerung\xCEr"
          "\xCE" "b = 3/4\xCE/.\xCEr\xCE" "bE\xCE\\pgh\xCEr."}},
        {"passiv Fuss", VARO_ART_PASSIV, 0,
         {"Bei der Art der Wandbewegung wird von einer \xCE" "bDrehung um den Wandfu\xE1\xCEr ausgegangen.",
          "Der resultiernde horizontale Erdwiderstand reduziert sich dabei zu \xCE" "bE\xCE\\pgh,Umlagerung\xCEr"
          "\xCE" "b = 0.40\xCE/.\xCEr\xCE" "bE\xCE\\pgh\xCEr.",
          "Die Wandreibung nach Umlagerung wird angenommen mit \xCE" "b\xBD\xCE\\p,mittel\xCEr\xCE" "b = "
          "3/4\xCE/.\xCEr\xCE" "b\xBD\xCE\\p,min\xCEr"}},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // Called before each render, since the expected lines cite source [1].
        StartOliQuellenVerz();
        v.param.art = c.art;
        v.param.umlagerung = v.param.umlagerungPassiv = 1;
        v.param.wandbewegung = v.param.wandbewegungPassiv = c.bewegung;
        // The factor 0.4 appears only in the passive wall-foot case, printed as 0.40.
        v.param.faktorEpgh = 0.4;
        std::string t = Protokoll();
        EXPECT_TRUE(Hat(t, Ueberschrift0("Umlagerung")));
        for (const char *z : c.zeilen) {
            if (z) {
                EXPECT_TRUE(Hat(t, Zeile(z))) << z;
            }
        }
    }
}

TEST_F(VaroProtokoll, BlocklastMitBreiteNull)
{
    // Width 0 with distribution 2. The row must still show P with its unit, the area ordinate 0.00
    // and the word for rectangle.
    VARO_LASTBILD *b = Last(VARO_LASTTYP_BLOCK, 100.0, "Fundament");
    b->a = 1.0;
    b->laenge = 2.0;
    b->breite = 0.0;
    b->verteilung = 2;
    std::string t = Protokoll();
    EXPECT_TRUE(Hat(t, "\xCEH\xCE@2.1.\xCE" "tBlocklasten\xCEr"));
    /* P as text with its unit, then the area ordinate 0 */
    EXPECT_TRUE(Hat(t, "  B1   Fundament    100.00 kN      0.00   1.00   2.00   0.00  Oberfl\x84" "che    Rechteck  ")) << t;
    /* the rectangle has no footnote */
    EXPECT_FALSE(Hat(t, "entspr."));
}

TEST_F(VaroProtokoll, NurKombinationenOhneLastbilder)
{
    // A combination with no load pictures; its factor 1.35 is printed before G+W.
    VARO_LK *k = Kombination("Eigenlast");
    k->fg = 1.35;
    std::string t = Protokoll();
    // Searching starts at the load heading, so earlier sections cannot satisfy the checks.
    size_t pos = t.find("\xCE@2.\xCEtBelastung");
    ASSERT_NE(pos, std::string::npos);
    std::string rest = t.substr(pos);
    EXPECT_TRUE(Hat(rest, "\xCE@2.1.\xCEtLastkombinationen"));
    // Every load-table heading ends in "lasten" plus the closing marker, so its absence shows that
    // no load table was written.
    EXPECT_FALSE(Hat(rest, "lasten\xCEr"));   /* no load table */
    EXPECT_TRUE(Hat(rest, "Aus Eigenlast des Bodens (G), Wasserdruck (W) und den \x84u\xE1" "eren Fl\x84" "chen-(F), "
                          "Streifen-(S), Linien-(L) oder Blocklasten (B)"));
    EXPECT_TRUE(Hat(rest, "   1  Eigenlast    1.35\xCE/.\xCErG+W")) << rest;
    EXPECT_FALSE(Hat(rest, "Bemessungssit."));
}

TEST_F(VaroProtokoll, FlaechenUndLinienlasten)
{
    Last(VARO_LASTTYP_FLAECHE, 5.0, "Verkehr");
    VARO_LASTBILD *l = Last(VARO_LASTTYP_LINIE, 12.0, "Zaun");
    l->a = 2.0;
    l->aufOberflaeche = 0;
    l->z = 0.5;
    std::string t = Protokoll();

    // The area table must come before the line table, since the slice between them is taken from
    // pF to pL.
    size_t pF = t.find("\xCEtFl\x84" "chenlasten\xCEr");
    size_t pL = t.find("\xCEtLinienlasten\xCEr");
    ASSERT_NE(pF, std::string::npos);
    ASSERT_NE(pL, std::string::npos);
    // Cut from the area heading to the end marker after its table display, so only the area table
    // is checked.
    std::string flaeche = t.substr(pF, t.find("#END_OF_TEXT", t.find("#SHOWTABLE", pF)) - pF);
    EXPECT_TRUE(Hat(flaeche, " \xCEr Nr. \xCEr Bezeichnung \xCEr     p      \n")) << flaeche;
    EXPECT_FALSE(Hat(flaeche, "Einleitung"));
    EXPECT_FALSE(Hat(flaeche, "Erddruckverteilung"));

    /* After the area table: 0.3 lines up, then 0.3 lines down for each of the
    ** places of strip, block and line loads. */
    std::string zwischen = t.substr(pF, pL - pF);
    // Here 0.3 lines come out as 0.114, and one -0.114 is followed by three +0.114, one for each
    // place skipped.
    EXPECT_TRUE(Hat(zwischen, "#OLI_YPOS 1 -0.114\n#OLI_YPOS 1 0.114\n#OLI_YPOS 1 0.114\n#OLI_YPOS 1 0.114\n"))
        << zwischen;

    std::string linie = t.substr(pL);
    // A line load not on the surface has an introduction column, and its row prints z = 0.50 in
    // that column.
    EXPECT_TRUE(Hat(linie, "Einleitung"));
    EXPECT_FALSE(Hat(linie, "Erddruckverteilung"));
    EXPECT_TRUE(Hat(linie, "  L1   Zaun         12.00 kN/m    2.00  z = 0.50  ")) << linie;
}

TEST_F(VaroProtokoll, HorizontallastSpalteUndFussnoten)
{
    // Two loads share distribution 1, one uses 4, and only the first has a horizontal load H = 2.
    VARO_LASTBILD *a = Last(VARO_LASTTYP_STREIFEN, 10.0, "S-a");
    a->laenge = 1.0;
    a->h = 2.0;
    a->verteilung = 1;
    VARO_LASTBILD *b = Last(VARO_LASTTYP_STREIFEN, 20.0, "S-b");
    b->laenge = 1.0;
    b->verteilung = 4;
    VARO_LASTBILD *c = Last(VARO_LASTTYP_STREIFEN, 30.0, "S-c");
    c->laenge = 1.0;
    c->verteilung = 1;
    // The footnotes cite sources [1] and [2].
    StartOliQuellenVerz();
    std::string t = Protokoll();
    EXPECT_TRUE(Hat(t, "H\xCEr - resultierende Horizontallast\xCEr"));
    // The H column prints 2.00 for S1 and 0.00 for S2, where H is left unset.
    EXPECT_TRUE(Hat(t, "  S1   S-a          10.00 kN/m\xFD   2.00")) << t;
    EXPECT_TRUE(Hat(t, "  S2   S-b          20.00 kN/m\xFD   0.00"));
    /* one footnote per distribution, numbered in the order of first use */
    EXPECT_TRUE(Hat(t, "Trapez              \xCE/1)\xCEr\n"));
    EXPECT_TRUE(Hat(t, "Ril 836             \xCE/2)\xCEr\n"));
    EXPECT_TRUE(Hat(t, " \xCE/1)\xCEr entspr. [1], Tabelle C.2, Zeile 2 (unabh\x84ngig von Wandbewegung)"));
    EXPECT_TRUE(Hat(t, " \xCE/2)\xCEr entspr. [2], Bild 2"));
}
