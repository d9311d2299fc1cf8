/* nad_ec2_teile.cpp -- the EN 1992 section flags and their setter. */
#include "nad_ec2_teile.h"

#include <stddef.h>

#include "nad_filter.h"

// Each flag is a process-wide int that starts at 0 by static initialisation. Set_Parts_EC2
// rewrites the flags, and readers should only trust them after that call.
int Teilsicherheitsbeiwerte, Teilsicherheitsbeiwerte_spec_Bemsit, Betondruckfestigkeit, Betonzugfestigkeit,
    Betondruckzugfesigkeit_Leichtbeton, Betondruckzugfestigkeit_unbewehrt, Mindestbetondeckung, Umlagerung,
    Schlankheit_Einzeldruckglieder, Knicksicherheit_EModul, Querkraftbemessung, Torsionsbemessung,
    Torsionsbemessung_Leichtbeton, Querkraftbemessung_unbewehrt, Querkraftbemessung_Leichtbeton,
    Querkraftbemessung_Balkensteg_und_Gurt, Querkraftbemessung_Fuge, Nachweis_Ermuedung, Nachweis_Rissbreite,
    Nachweis_Verformungen, Stababstaende, Mindestbewehrung_Balken, Mindeststuetzmomente,
    Mindestanteil_Feldbewehrung, Mindestbewehrung_Querkraft, Mindestbewehrung_Stuetze, Mindestbewehrung_Waende,
    Brandbemessung, Brandbemessung_Stuetze, Brandbemessung_Balken, Hochbau, Betonbruecke, Imperfektion;

/* The flags in the order of the filter's row positions. */
static int *const TEIL[NAD_EC2_TEILE] = {
    &Teilsicherheitsbeiwerte, &Teilsicherheitsbeiwerte_spec_Bemsit, &Betondruckfestigkeit, &Betonzugfestigkeit,
    &Betondruckzugfesigkeit_Leichtbeton, &Betondruckzugfestigkeit_unbewehrt, &Mindestbetondeckung, &Umlagerung,
    &Schlankheit_Einzeldruckglieder, &Knicksicherheit_EModul, &Querkraftbemessung, &Torsionsbemessung,
    &Torsionsbemessung_Leichtbeton, &Querkraftbemessung_unbewehrt, &Querkraftbemessung_Leichtbeton,
    &Querkraftbemessung_Balkensteg_und_Gurt, &Querkraftbemessung_Fuge, &Nachweis_Ermuedung, &Nachweis_Rissbreite,
    &Nachweis_Verformungen, &Stababstaende, &Mindestbewehrung_Balken, &Mindeststuetzmomente,
    &Mindestanteil_Feldbewehrung, &Mindestbewehrung_Querkraft, &Mindestbewehrung_Stuetze, &Mindestbewehrung_Waende,
    &Brandbemessung, &Brandbemessung_Stuetze, &Brandbemessung_Balken, &Hochbau, &Betonbruecke, &Imperfektion,
};

/* Sections a program without row strings uses, beyond Hochbau,
** Betondruckfestigkeit and Teilsicherheitsbeiwerte (NULL ends a list). */
typedef struct {
    // A program matches an entry when either number equals it. The 0 in the second slot never
    // matches, because Set_Parts_EC2 skips a program number of 0 before it compares anything.
    int nummer[2];       /* program numbers, 0 unused */
    // Twenty-two slots fit the longest list, that of 50/54: 21 pointers plus its NULL. Slots left
    // out of an initialiser are zero, so a shorter list is also NULL-terminated.
    int *teile[22];
} EC2_PROGRAMM;

// Every program number appears only once in this table. The first match is therefore the only
// match, and the order of the entries does not change the result.
static const EC2_PROGRAMM PROGRAMME[] = {
    {{58, 0},
     {&Querkraftbemessung_Leichtbeton, &Querkraftbemessung, &Mindestbetondeckung,
      &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit, &Mindestbewehrung_Querkraft,
      &Mindestbewehrung_Balken, &Nachweis_Rissbreite, NULL}},
    {{56, 0},
     {&Querkraftbemessung, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Mindestbewehrung_Waende, &Mindestbewehrung_Querkraft,
      &Nachweis_Rissbreite, &Querkraftbemessung_Leichtbeton, NULL}},
    {{50, 54},
     {&Betondruckzugfestigkeit_unbewehrt, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Querkraftbemessung_Leichtbeton, &Querkraftbemessung_unbewehrt,
      &Torsionsbemessung_Leichtbeton, &Torsionsbemessung, &Querkraftbemessung, &Mindestbewehrung_Balken,
      &Nachweis_Rissbreite, &Nachweis_Ermuedung, &Querkraftbemessung_Fuge, &Querkraftbemessung_Balkensteg_und_Gurt,
      &Brandbemessung_Stuetze, &Brandbemessung, &Mindestbewehrung_Waende, &Mindestbewehrung_Stuetze,
      &Mindestbewehrung_Querkraft, &Betonbruecke, &Brandbemessung_Balken, NULL}},
    {{32, 0},
     {&Mindestbetondeckung, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Nachweis_Rissbreite, &Nachweis_Ermuedung, &Querkraftbemessung_Fuge,
      &Querkraftbemessung_Leichtbeton, &Querkraftbemessung, &Umlagerung, &Mindestanteil_Feldbewehrung,
      &Mindeststuetzmomente, &Mindestbewehrung_Balken, &Stababstaende, &Nachweis_Verformungen,
      &Brandbemessung_Balken, &Brandbemessung, &Mindestbewehrung_Querkraft, NULL}},
    {{94, 0},
     {&Schlankheit_Einzeldruckglieder, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Mindestbewehrung_Waende, &Mindestbewehrung_Stuetze,
      &Nachweis_Rissbreite, NULL}},
    {{33, 84},
     {&Querkraftbemessung, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Nachweis_Rissbreite, &Nachweis_Ermuedung,
      &Querkraftbemessung_Leichtbeton, &Torsionsbemessung_Leichtbeton, &Torsionsbemessung,
      &Mindestbewehrung_Stuetze, &Brandbemessung_Stuetze, &Brandbemessung, &Mindestbewehrung_Querkraft, NULL}},
    {{220, 0},
     {&Knicksicherheit_EModul, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Mindestbewehrung_Balken, &Nachweis_Rissbreite, &Nachweis_Ermuedung,
      &Querkraftbemessung_Leichtbeton, &Querkraftbemessung, &Mindestbewehrung_Stuetze,
      &Mindestbewehrung_Querkraft, NULL}},
    {{121, 0},
     {&Querkraftbemessung, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Mindestbewehrung_Querkraft, &Mindestbewehrung_Balken,
      &Nachweis_Rissbreite, &Nachweis_Ermuedung, &Querkraftbemessung_Leichtbeton, NULL}},
    {{242, 0},
     {&Querkraftbemessung, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Nachweis_Rissbreite, &Nachweis_Ermuedung,
      &Querkraftbemessung_Leichtbeton, &Torsionsbemessung_Leichtbeton, &Torsionsbemessung,
      &Mindestbewehrung_Stuetze, &Mindestbewehrung_Querkraft, &Mindestbewehrung_Balken, NULL}},
    {{103, 0},
     {&Querkraftbemessung, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Nachweis_Rissbreite, &Nachweis_Ermuedung,
      &Querkraftbemessung_Leichtbeton, &Mindestbewehrung_Waende, &Mindestbewehrung_Stuetze,
      &Mindestbewehrung_Querkraft, &Mindestbewehrung_Balken, NULL}},
    {{104, 0},
     {&Querkraftbemessung, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Nachweis_Rissbreite, &Nachweis_Ermuedung,
      &Querkraftbemessung_Leichtbeton, &Torsionsbemessung_Leichtbeton, &Torsionsbemessung,
      &Mindestbewehrung_Querkraft, &Mindestbewehrung_Balken, NULL}},
    {{105, 0},
     {&Querkraftbemessung, &Betondruckzugfesigkeit_Leichtbeton, &Betonzugfestigkeit,
      &Teilsicherheitsbeiwerte_spec_Bemsit, &Nachweis_Rissbreite, &Nachweis_Ermuedung,
      &Querkraftbemessung_Leichtbeton, &Torsionsbemessung_Leichtbeton, &Torsionsbemessung,
      &Mindestbewehrung_Waende, &Mindestbewehrung_Stuetze, &Mindestbewehrung_Querkraft,
      &Mindestbewehrung_Balken, NULL}},
    {{114, 0},
     {&Querkraftbemessung, &Betonzugfestigkeit, &Teilsicherheitsbeiwerte_spec_Bemsit, &Nachweis_Rissbreite,
      &Nachweis_Ermuedung, &Torsionsbemessung, &Mindestbewehrung_Querkraft, &Mindestbewehrung_Balken,
      &Betonbruecke, NULL}},
    {{115, 0},
     {&Querkraftbemessung, &Betonzugfestigkeit, &Teilsicherheitsbeiwerte_spec_Bemsit, &Nachweis_Rissbreite,
      &Nachweis_Ermuedung, &Torsionsbemessung, &Mindestbewehrung_Waende, &Mindestbewehrung_Stuetze,
      &Mindestbewehrung_Querkraft, &Mindestbewehrung_Balken, &Betonbruecke, NULL}},
};

// The flags are cleared through TEIL, so this loop and the filter loop cover the same 33 flags in
// the same order.
void NAD_EC2_Teile_Reset_State(void)
{
    for (int k = 0; k < NAD_EC2_TEILE; k++)
        *TEIL[k] = 0;
}

void Set_Parts_EC2(void)
{
    // The clear is needed because the fixed-choice path below only ever sets flags to 1. Without
    // it, sections from an earlier program would stay visible.
    NAD_EC2_Teile_Reset_State();
    // On this path, each flag k becomes 1 exactly when ShowPart(2, k) is non-zero. This normalises
    // any non-zero result to 1.
    if (ShowPartMethod()) {
        for (int k = 0; k < NAD_EC2_TEILE; k++)
            *TEIL[k] = ShowPart(2, k) != 0;
        // This guarantees that at least one of the two kinds of work is shown. For example, a
        // filter that marks only position 18 yields Nachweis_Rissbreite = 1 and Hochbau = 1.
        if (!Hochbau && !Betonbruecke)
            Hochbau = 1;
        // Returning here skips the ALL_PROGS block. The filter's choice therefore stands even when
        // all programs' rules are in force.
        return;
    }

    int nummer = Wer_soll_ich_sein();
    // These three flags are set for every program on this path, whether or not its number is found
    // in PROGRAMME.
    Hochbau = Betondruckfestigkeit = Teilsicherheitsbeiwerte = 1;
    for (const EC2_PROGRAMM &p : PROGRAMME) {
        // A number of 0, or one found in no entry, leaves only the three flags above. For example,
        // 84 matches the second slot of {33, 84}, and 0 matches nothing.
        if (nummer == 0 || (p.nummer[0] != nummer && p.nummer[1] != nummer))
            continue;
        // The walk stops at the first NULL, whatever the list length.
        for (int i = 0; p.teile[i] != NULL; i++)
            *p.teile[i] = 1;
        /* The bridge programs see the bridge part instead of the buildings. */
        if (nummer == 114 || nummer == 115)
            Hochbau = 0;
        // Leaving after the first match keeps one program's list from being merged with another's.
        break;
    }

    // With ALL_PROGS, every flag becomes 1 except Hochbau, which keeps its value from above. For
    // example, program 114 gets Betonbruecke = 1 and Hochbau = 0, while program 58 ends with every
    // flag at 1.
    if (ALL_PROGS) {
        // Hochbau is saved before the loop and put back afterwards, because the loop also sets
        // position 30 to 1.
        int bHochbau = Hochbau;
        for (int k = 0; k < NAD_EC2_TEILE; k++)
            *TEIL[k] = 1;
        Hochbau = bHochbau;
    }
}
