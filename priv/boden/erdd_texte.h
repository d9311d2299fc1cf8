/* erdd_texte.h -- explanation and source texts of the earth-pressure coefficients.
**
** Every coefficient function leaves the rule it applied (explanation) and the
** literature it comes from (source) in one buffer pair per kind of coefficient.
** The texts are code page 850; readers copy them at once, the next call changes them.
*/
#ifndef ERDD_TEXTE_H
#define ERDD_TEXTE_H

/* Buffer sizes including the terminator. */
#define ERDD_ERL_SIZE 100
#define ERDD_QUELLE_SIZE 130

/* Empty the texts of the soil-weight coefficients (Kg0, Kg1), of the cohesion
** coefficient (Kc), or of the load coefficients (Kp0, Kp1, KH0, KH1). */
void Erdd_resetErlQuellenKg(void);
void Erdd_resetErlQuellenKc(void);
void Erdd_resetErlQuellenKp(void);

/* Read-only views of the buffers; never NULL, "" when empty. */
const char *Erdd_Kg0_Erl(void);
const char *Erdd_Kg1_Erl(void);
const char *Erdd_Kc_Erl(void);
const char *Erdd_Kp0_Erl(void);
const char *Erdd_Kp1_Erl(void);
const char *Erdd_KH0_Erl(void);
const char *Erdd_KH1_Erl(void);
const char *Erdd_Kg0_Quelle(void);
const char *Erdd_Kg1_Quelle(void);
const char *Erdd_Kc_Quelle(void);
const char *Erdd_Kp0_Quelle(void);
const char *Erdd_Kp1_Quelle(void);
const char *Erdd_KH0_Quelle(void);
const char *Erdd_KH1_Quelle(void);

/* Copy a text into a buffer. A text longer than the buffer is cut so that it
** is still terminated; the rest of the buffer is filled with zero bytes.
** A NULL text empties the buffer. */
void Erdd_setKg0_Erl(const char *text);
void Erdd_setKg1_Erl(const char *text);
void Erdd_setKc_Erl(const char *text);
void Erdd_setKp0_Erl(const char *text);
void Erdd_setKp1_Erl(const char *text);
void Erdd_setKH0_Erl(const char *text);
void Erdd_setKH1_Erl(const char *text);
void Erdd_setKg0_Quelle(const char *text);
void Erdd_setKg1_Quelle(const char *text);
void Erdd_setKc_Quelle(const char *text);
void Erdd_setKp0_Quelle(const char *text);
void Erdd_setKp1_Quelle(const char *text);
void Erdd_setKH0_Quelle(const char *text);
void Erdd_setKH1_Quelle(const char *text);

/* Empties every buffer; part of BODEN_Reset_State. */
void Erdd_Texte_Reset_State(void);

#endif
