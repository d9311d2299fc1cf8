/* erdd_texte.cpp -- the buffers of the coefficient explanation and source texts.
**
** One pair of fixed buffers per kind of coefficient, shared by the whole engine
** (which is not re-entrant). Setters always leave a terminated text.
*/
#include "erdd_texte.h"

#include <string.h>

// The buffers are reachable only through the getters and setters below; each explanation holds 99
// characters and each source 129, plus the terminator.
static char KG0_ERL[ERDD_ERL_SIZE];
static char KG1_ERL[ERDD_ERL_SIZE];
static char KC_ERL[ERDD_ERL_SIZE];
static char KP0_ERL[ERDD_ERL_SIZE];
static char KP1_ERL[ERDD_ERL_SIZE];
static char KH0_ERL[ERDD_ERL_SIZE];
static char KH1_ERL[ERDD_ERL_SIZE];
static char KG0_QUELLE[ERDD_QUELLE_SIZE];
static char KG1_QUELLE[ERDD_QUELLE_SIZE];
static char KC_QUELLE[ERDD_QUELLE_SIZE];
static char KP0_QUELLE[ERDD_QUELLE_SIZE];
static char KP1_QUELLE[ERDD_QUELLE_SIZE];
static char KH0_QUELLE[ERDD_QUELLE_SIZE];
static char KH1_QUELLE[ERDD_QUELLE_SIZE];

/* Copies at most size - 1 bytes and zero-fills the rest, so the buffer always
** ends with a terminator even for a text that does not fit. */
static void setText(char *buf, size_t size, const char *text) {
    // Zeroing the whole buffer first makes any byte not copied a terminator, so a 150-character
    // text in a 100-byte buffer keeps 99 characters and ends at byte 99.
    memset(buf, 0, size);
    if (text == NULL) return;
    size_t n = strlen(text);
    // The size is never 0 here, because every caller passes the sizeof of a fixed buffer.
    if (n > size - 1) n = size - 1;
    memcpy(buf, text, n);
}

/* ---------------------------------------------------------------- Reset */

void Erdd_resetErlQuellenKg(void) {
    // Clearing only the first byte is enough for readers that stop at the terminator; the old
    // bytes after it stay until a setter or Erdd_Texte_Reset_State overwrites them.
    KG0_ERL[0] = KG1_ERL[0] = 0;
    KG0_QUELLE[0] = KG1_QUELLE[0] = 0;
}

void Erdd_resetErlQuellenKc(void) {
    KC_ERL[0] = 0;
    KC_QUELLE[0] = 0;
}

void Erdd_resetErlQuellenKp(void) {
    // The load reset also empties the KH0 and KH1 pairs.
    KP0_ERL[0] = KP1_ERL[0] = KH0_ERL[0] = KH1_ERL[0] = 0;
    KP0_QUELLE[0] = KP1_QUELLE[0] = KH0_QUELLE[0] = KH1_QUELLE[0] = 0;
}

void Erdd_Texte_Reset_State(void) {
    // Explanation and source buffers differ in size, so they are kept in two pointer lists with
    // one clearing loop each.
    char *aBuf[] = {KG0_ERL, KG1_ERL, KC_ERL, KP0_ERL, KP1_ERL, KH0_ERL, KH1_ERL};
    char *aQuelle[] = {KG0_QUELLE, KG1_QUELLE, KC_QUELLE, KP0_QUELLE,
                       KP1_QUELLE, KH0_QUELLE, KH1_QUELLE};
    for (char *p : aBuf) memset(p, 0, ERDD_ERL_SIZE);
    for (char *p : aQuelle) memset(p, 0, ERDD_QUELLE_SIZE);
}

/* ---------------------------------------------------------------- Getters */

const char *Erdd_Kg0_Erl(void) { return KG0_ERL; }
// Each getter hands out the buffer itself, so the pointer stays the same while its text changes
// with the next setter or reset.
const char *Erdd_Kg1_Erl(void) { return KG1_ERL; }
const char *Erdd_Kc_Erl(void) { return KC_ERL; }
const char *Erdd_Kp0_Erl(void) { return KP0_ERL; }
const char *Erdd_Kp1_Erl(void) { return KP1_ERL; }
const char *Erdd_KH0_Erl(void) { return KH0_ERL; }
const char *Erdd_KH1_Erl(void) { return KH1_ERL; }
const char *Erdd_Kg0_Quelle(void) { return KG0_QUELLE; }
const char *Erdd_Kg1_Quelle(void) { return KG1_QUELLE; }
const char *Erdd_Kc_Quelle(void) { return KC_QUELLE; }
const char *Erdd_Kp0_Quelle(void) { return KP0_QUELLE; }
const char *Erdd_Kp1_Quelle(void) { return KP1_QUELLE; }
const char *Erdd_KH0_Quelle(void) { return KH0_QUELLE; }
const char *Erdd_KH1_Quelle(void) { return KH1_QUELLE; }

/* ---------------------------------------------------------------- Setters */

void Erdd_setKg0_Erl(const char *text) { setText(KG0_ERL, sizeof KG0_ERL, text); }
// Passing sizeof of the array gives every setter the bound of its own buffer, 100 for
// explanations.
void Erdd_setKg1_Erl(const char *text) { setText(KG1_ERL, sizeof KG1_ERL, text); }
void Erdd_setKc_Erl(const char *text) { setText(KC_ERL, sizeof KC_ERL, text); }
void Erdd_setKp0_Erl(const char *text) { setText(KP0_ERL, sizeof KP0_ERL, text); }
void Erdd_setKp1_Erl(const char *text) { setText(KP1_ERL, sizeof KP1_ERL, text); }
void Erdd_setKH0_Erl(const char *text) { setText(KH0_ERL, sizeof KH0_ERL, text); }
void Erdd_setKH1_Erl(const char *text) { setText(KH1_ERL, sizeof KH1_ERL, text); }
// Source texts get the larger bound of 130.
void Erdd_setKg0_Quelle(const char *text) { setText(KG0_QUELLE, sizeof KG0_QUELLE, text); }
void Erdd_setKg1_Quelle(const char *text) { setText(KG1_QUELLE, sizeof KG1_QUELLE, text); }
void Erdd_setKc_Quelle(const char *text) { setText(KC_QUELLE, sizeof KC_QUELLE, text); }
void Erdd_setKp0_Quelle(const char *text) { setText(KP0_QUELLE, sizeof KP0_QUELLE, text); }
void Erdd_setKp1_Quelle(const char *text) { setText(KP1_QUELLE, sizeof KP1_QUELLE, text); }
void Erdd_setKH0_Quelle(const char *text) { setText(KH0_QUELLE, sizeof KH0_QUELLE, text); }
void Erdd_setKH1_Quelle(const char *text) { setText(KH1_QUELLE, sizeof KH1_QUELLE, text); }
