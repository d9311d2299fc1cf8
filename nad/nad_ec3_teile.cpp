/* nad_ec3_teile.cpp -- the EN 1993 section flags and their setter. */
#include "nad_ec3_teile.h"

#include <stddef.h>

#include "nad_filter.h"

namespace nad_ec3 {
// Globals, so they start at 0; Set_Parts_EC3 overwrites all nine before each use.
int Teilsicherheitsbeiwerte, Teilsicherheitsbeiwerte_Zug, Teilsicherheitsbeiwerte_Anschluesse,
    Teilsicherheitsbeiwerte_Anschluesse_Gesamt, Teilsicherheitsbeiwerte_spec_Bemsit, Knicklinien, Plattenbeulen,
    Ermuedung, Lasteinleitung;
} // namespace nad_ec3

using namespace nad_ec3;

/* The flags in the order of the filter's row positions. */
static int *const TEIL[NAD_EC3_TEILE] = {
    &Teilsicherheitsbeiwerte,    &Teilsicherheitsbeiwerte_Zug,         &Teilsicherheitsbeiwerte_Anschluesse,
    &Teilsicherheitsbeiwerte_Anschluesse_Gesamt, &Teilsicherheitsbeiwerte_spec_Bemsit, &Knicklinien,
    &Plattenbeulen,              &Ermuedung,                           &Lasteinleitung,
};

/* Sections a program without row strings uses (NULL ends a list). */
typedef struct {
    // A second slot of 0 is empty; an entry with two numbers serves both programs.
    int nummer[2];       /* program numbers, 0 unused */
    // Up to four flags, then NULL ends the list.
    int *teile[5];
} EC3_PROGRAMM;

static const EC3_PROGRAMM PROGRAMME[] = {
    {{150, 0},
     {&Teilsicherheitsbeiwerte, &Teilsicherheitsbeiwerte_Zug, &Teilsicherheitsbeiwerte_Anschluesse,
      &Teilsicherheitsbeiwerte_Anschluesse_Gesamt, NULL}},
    {{151, 0},
     {&Teilsicherheitsbeiwerte, &Teilsicherheitsbeiwerte_Zug, &Teilsicherheitsbeiwerte_spec_Bemsit, &Knicklinien,
      NULL}},
    {{152, 153}, {&Teilsicherheitsbeiwerte, &Teilsicherheitsbeiwerte_Zug, &Teilsicherheitsbeiwerte_Anschluesse, NULL}},
    {{154, 0},
     {&Teilsicherheitsbeiwerte, &Teilsicherheitsbeiwerte_Zug, &Teilsicherheitsbeiwerte_Anschluesse, &Plattenbeulen,
      NULL}},
    {{34, 242}, {&Teilsicherheitsbeiwerte, &Teilsicherheitsbeiwerte_spec_Bemsit, NULL}},
};

void NAD_EC3_Teile_Reset_State(void)
{
    for (int k = 0; k < NAD_EC3_TEILE; k++)
        *TEIL[k] = 0;
}

void Set_Parts_EC3(void)
{
    // Clearing first leaves at 0 every flag that no path below sets.
    NAD_EC3_Teile_Reset_State();
    if (ShowPartMethod()) {
        for (int k = 0; k < NAD_EC3_TEILE; k++)
            *TEIL[k] = ShowPart(3, k) != 0;
        return;
    }

    int nummer = Wer_soll_ich_sein();
    for (const EC3_PROGRAMM &p : PROGRAMME) {
        // A program number of 0 matches nothing; without that test it would match the empty second
        // slot of single-number entries.
        if (nummer == 0 || (p.nummer[0] != nummer && p.nummer[1] != nummer))
            continue;
        for (int i = 0; p.teile[i] != NULL; i++)
            *p.teile[i] = 1;
        // Only the first matching entry applies.
        break;
    }

    // Reached only on the path without row strings, where it sets all nine flags over the
    // program's own choice.
    if (ALL_PROGS) {
        for (int k = 0; k < NAD_EC3_TEILE; k++)
            *TEIL[k] = 1;
    }
}
