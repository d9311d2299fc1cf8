/* zeze.h -- the host character set: code page 850 bytes, the host's codes of
** Greek letters and signs, formula symbols, markup removal and delimited strings.
**
** Every constant is a string literal of code page 850 bytes, so it can be
** joined with neighbouring literals: "Neigung " CP850_GRAD. Sources stay ASCII.
*/
#ifndef ZEZE_H
#define ZEZE_H

#include <stdio.h>

/* ---- Named code page 850 bytes for literals --------------------------- */

#define CP850_ae        "\x84"  /* a umlaut */
#define CP850_oe        "\x94"  /* o umlaut */
#define CP850_ue        "\x81"  /* u umlaut */
#define CP850_Ae        "\x8E"  /* capital A umlaut */
#define CP850_Oe        "\x99"  /* capital O umlaut */
#define CP850_Ue        "\x9A"  /* capital U umlaut */
#define CP850_sz        "\xE1"  /* sharp s */
#define CP850_e_akut    "\x82"  /* e acute */
#define CP850_e_grave   "\x8A"  /* e grave */
#define CP850_a_grave   "\x85"  /* a grave */
#define CP850_GRAD      "\xF8"  /* degree sign */
#define CP850_HOCH2     "\xFD"  /* superscript two */
#define CP850_HOCH3     "\xFC"  /* superscript three */
#define CP850_MY        "\xE6"  /* micro sign */
#define CP850_PLUSMINUS "\xF1"  /* plus-minus sign */
#define CP850_MAL       "\x9E"  /* multiplication sign (cross) */
#define CP850_GETEILT   "\xF6"  /* division sign */
#define CP850_PUNKT     "\xFA"  /* middle dot */
#define CP850_HALB      "\xAB"  /* vulgar fraction one half */
#define CP850_VIERTEL   "\xAC"  /* vulgar fraction one quarter */
#define CP850_PARAGRAF  "\xF5"  /* section sign */
#define CP850_AKUT      "\xEF"  /* acute accent */
#define CP850_COPYRIGHT "\xB8"  /* copyright sign */
#define CP850_GUIL_AUF  "\xAE"  /* left guillemet: opens a text in host files */
#define CP850_GUIL_ZU   "\xAF"  /* right guillemet: closes a text in host files */
#define CP850_MARKUP    "\xCE"  /* box cross: introduces in-text markup */
#define CP850_LEER      "\x8C"  /* stands for a blank inside a data-file word */

/* ---- Host codes of Greek letters and signs ----------------------------
** The host shows these bytes as the named glyph, although code page 850 has
** other characters there. A leading g marks the variant letter form. */

#define ZEZE_parallel     "\x86"  /* parallel sign */
#define ZEZE_senkrecht    "\x87"  /* perpendicular sign */
#define ZEZE_daraus_folgt "\x88"  /* implication arrow */
#define ZEZE_Promille     "\x89"  /* per mille sign */
#define ZEZE_Durchmesser  "\x8C"  /* diameter sign */
#define ZEZE_Alpha        "\xA0"  /* capital alpha */
#define ZEZE_Beta         "\xA1"  /* capital beta */
#define ZEZE_Chi          "\xA2"  /* capital chi */
#define ZEZE_Delta        "\xA3"  /* capital delta */
#define ZEZE_Epsilon      "\xA4"  /* capital epsilon */
#define ZEZE_Phi          "\xA5"  /* capital phi */
#define ZEZE_Gamma        "\xA6"  /* capital gamma */
#define ZEZE_Eta          "\xA7"  /* capital eta */
#define ZEZE_Iota         "\xA8"  /* capital iota */
#define ZEZE_gtheta       "\xA9"  /* capital theta, variant form */
#define ZEZE_Kappa        "\xAA"  /* capital kappa */
#define ZEZE_Nue          "\xAD"  /* capital nu */
#define ZEZE_Omikron      "\xAE"  /* capital omicron */
#define ZEZE_Pi           "\xAF"  /* capital pi */
#define ZEZE_Theta        "\xB0"  /* capital theta */
#define ZEZE_Rho          "\xB1"  /* capital rho */
#define ZEZE_Sigma        "\xB2"  /* capital sigma */
#define ZEZE_Tau          "\xB3"  /* capital tau */
#define ZEZE_gzeta        "\xB5"  /* capital zeta, variant form */
#define ZEZE_Omega        "\xB6"  /* capital omega */
#define ZEZE_Xsi          "\xB7"  /* capital xi */
#define ZEZE_Psi          "\xB8"  /* capital psi */
#define ZEZE_Zeta         "\xB9"  /* capital zeta */
#define ZEZE_alpha        "\xBA"  /* small alpha */
#define ZEZE_beta         "\xBB"  /* small beta */
#define ZEZE_chi          "\xBC"  /* small chi */
#define ZEZE_delta        "\xBD"  /* small delta */
#define ZEZE_epsilon      "\xBE"  /* small epsilon */
#define ZEZE_gphi         "\xBF"  /* small phi, variant form */
#define ZEZE_gamma        "\xC0"  /* small gamma */
#define ZEZE_eta          "\xC1"  /* small eta */
#define ZEZE_iota         "\xC2"  /* small iota */
#define ZEZE_lambda       "\xC5"  /* small lambda */
#define ZEZE_mue          "\xC6"  /* small mu */
#define ZEZE_nue          "\xC7"  /* small nu */
#define ZEZE_omikron      "\xC8"  /* small omicron */
#define ZEZE_pi           "\xC9"  /* small pi */
#define ZEZE_theta        "\xCA"  /* small theta */
#define ZEZE_rho          "\xCB"  /* small rho */
#define ZEZE_sigma        "\xCC"  /* small sigma */
#define ZEZE_omega_tilde  "\xCF"  /* small omega with tilde */
#define ZEZE_omega        "\xD0"  /* small omega */
#define ZEZE_xsi          "\xD1"  /* small xi */
#define ZEZE_psi          "\xD2"  /* small psi */
#define ZEZE_zeta         "\xD3"  /* small zeta */
#define ZEZE_gypsilon     "\xD4"  /* small upsilon, variant form */
#define ZEZE_kappa        "\xD5"  /* small kappa */
#define ZEZE_tau          "\xD6"  /* small tau */
#define ZEZE_Lambda       "\xD7"  /* capital lambda */
#define ZEZE_Mue          "\xD8"  /* capital mu */
#define ZEZE_GYpsilon     "\xD9"  /* capital upsilon */
#define ZEZE_phi          "\xDA"  /* small phi */
#define ZEZE_mult         "\xDF"  /* multiplication dot */
#define ZEZE_GEQ          "\xF2"  /* greater than or equal */
#define ZEZE_LEQ          "\xF3"  /* less than or equal */

/* ---- Formula symbols ---------------------------------------------------
** A base followed by an index (0xCE, backslash, index, 0xCE, r) or an
** exponent (0xCE, slash, exponent, 0xCE, r) in the print list's markup. */

#define ZEZE_IDX(i) "\xCE\\" i "\xCE" "r"
#define ZEZE_EXP(e) "\xCE/" e "\xCE" "r"

#define ZEZE_2LEisen      "\x8F \x90"   /* two angle profiles */
#define ZEZE_2UEisen      "\x91 \x92"   /* two channel profiles */
#define ZEZE_2FlachEisen  "\x93 \x93"   /* two flat bars */

#define ZEZE_ZRd          "Z" ZEZE_IDX("R,d")
#define ZEZE_Wel          "W" ZEZE_IDX("el")
#define ZEZE_sigma_y      ZEZE_sigma ZEZE_IDX("y")
#define ZEZE_tPr          "t" ZEZE_IDX("Pr")
#define ZEZE_hPr          "h" ZEZE_IDX("Pr")
#define ZEZE_dp           "d" ZEZE_IDX("p")
#define ZEZE_FARd         "F" ZEZE_IDX("A,R,d")
#define ZEZE_FKRd         "F" ZEZE_IDX("K,R,d")
#define ZEZE_cA           "c" ZEZE_IDX("A")
#define ZEZE_cK           "c" ZEZE_IDX("K")
#define ZEZE_MBd          "M" ZEZE_IDX("B,d")
#define ZEZE_Mmd          "M" ZEZE_IDX("m,d")
#define ZEZE_MAd          "M" ZEZE_IDX("A,d")
#define ZEZE_AD           "A" ZEZE_IDX("D")
#define ZEZE_cm4          "cm" ZEZE_EXP("4")
#define ZEZE_cm2          "cm" ZEZE_EXP("2")
#define ZEZE_m2           "m" ZEZE_EXP("2")
#define ZEZE_c_theta_Ak   "c" ZEZE_IDX(ZEZE_gtheta "A,k")
#define ZEZE_Ieff         "I" ZEZE_IDX("eff")
#define ZEZE_K2           "K" ZEZE_IDX("2")
#define ZEZE_K1           "K" ZEZE_IDX("1")
#define ZEZE_kappa_K      ZEZE_kappa ZEZE_IDX("K")
#define ZEZE_zeta_y       ZEZE_zeta ZEZE_IDX("y")
#define ZEZE_zeta_z       ZEZE_zeta ZEZE_IDX("z")
#define ZEZE_kN_cm2       "kN/cm" ZEZE_EXP("2")
#define ZEZE_sigma_ur     ZEZE_sigma ZEZE_IDX("u") ZEZE_EXP("r")
#define ZEZE_sigma_or     ZEZE_sigma ZEZE_IDX("o") ZEZE_EXP("r")
#define ZEZE_sigma_ul     ZEZE_sigma ZEZE_IDX("u") ZEZE_EXP("l")
#define ZEZE_sigma_ol     ZEZE_sigma ZEZE_IDX("o") ZEZE_EXP("l")
#define ZEZE_zp           "z" ZEZE_IDX("p")
#define ZEZE_Mz2d         "M" ZEZE_IDX("z2,d")
#define ZEZE_MzQd         "M" ZEZE_IDX("zQ,d")
#define ZEZE_Mz1d         "M" ZEZE_IDX("z1,d")
#define ZEZE_My2d         "M" ZEZE_IDX("y2,d")
#define ZEZE_MyQd         "M" ZEZE_IDX("yQ,d")
#define ZEZE_My1d         "M" ZEZE_IDX("y1,d")
#define ZEZE_MKi          "M" ZEZE_IDX("Ki,k")
#define ZEZE_M2d          "M" ZEZE_IDX("2,d")
#define ZEZE_MQd          "M" ZEZE_IDX("Q,d")
#define ZEZE_M1d          "M" ZEZE_IDX("1,d")
#define ZEZE_V2d          "V" ZEZE_IDX("2,d")
#define ZEZE_VQd          "V" ZEZE_IDX("Q,d")
#define ZEZE_V1d          "V" ZEZE_IDX("1,d")
#define ZEZE_t2           "t" ZEZE_IDX("2")
#define ZEZE_b2           "b" ZEZE_IDX("2")
#define ZEZE_beta_0       ZEZE_beta ZEZE_IDX("0")
#define ZEZE_beta_z       ZEZE_beta ZEZE_IDX("z")
#define ZEZE_beta_y       ZEZE_beta ZEZE_IDX("y")
#define ZEZE_hW           "h" ZEZE_IDX("W")
#define ZEZE_bZ           "b" ZEZE_IDX("Z")
#define ZEZE_lZ           "l" ZEZE_IDX("Z")
#define ZEZE_tRV          "t" ZEZE_IDX("RV")
#define ZEZE_bRV          "b" ZEZE_IDX("RV")
#define ZEZE_tR           "t" ZEZE_IDX("R")
#define ZEZE_bR           "b" ZEZE_IDX("R")
#define ZEZE_gamma_B      ZEZE_gamma ZEZE_IDX("B")
#define ZEZE_tSr          "t" ZEZE_IDX("Sr")
#define ZEZE_tRr          "t" ZEZE_IDX("Rr")
#define ZEZE_tGl          "t" ZEZE_IDX("Gl")
#define ZEZE_t3           "t" ZEZE_IDX("3")
#define ZEZE_b3           "b" ZEZE_IDX("3")
#define ZEZE_t1           "t" ZEZE_IDX("1")
#define ZEZE_b1           "b" ZEZE_IDX("1")
#define ZEZE_Md           "M" ZEZE_IDX("d")
#define ZEZE_ez           "e" ZEZE_IDX("z")
#define ZEZE_eo           "e" ZEZE_IDX("o")
#define ZEZE_ex           "e" ZEZE_IDX("x")
#define ZEZE_tS           "t" ZEZE_IDX("S")
#define ZEZE_hS           "h" ZEZE_IDX("S")
#define ZEZE_tiG          "t" ZEZE_IDX("iG")
#define ZEZE_biG          "b" ZEZE_IDX("iG")
#define ZEZE_taG          "t" ZEZE_IDX("aG")
#define ZEZE_baG          "b" ZEZE_IDX("aG")
#define ZEZE_tG           "t" ZEZE_IDX("G")
#define ZEZE_bG           "b" ZEZE_IDX("G")
#define ZEZE_Vd           "V" ZEZE_IDX("d")
#define ZEZE_eW           "e" ZEZE_IDX("W")
#define ZEZE_eA           "e" ZEZE_IDX("A")
#define ZEZE_gamma_M      ZEZE_gamma ZEZE_IDX("M")
#define ZEZE_Nd           "N" ZEZE_IDX("d")
#define ZEZE_er           "e" ZEZE_IDX("r")
#define ZEZE_e3           "e" ZEZE_IDX("3")
#define ZEZE_e2           "e" ZEZE_IDX("2")
#define ZEZE_e1           "e" ZEZE_IDX("1")
#define ZEZE_tz           "t" ZEZE_IDX("z")
#define ZEZE_tb           "t" ZEZE_IDX("b")

/* ---- Conversion table --------------------------------------------------
** OemToAnsi (code page 850 to Windows-1252) is the host's table. */
#include "rivivizave_zeichen.h"

/* ---- Signs and formatting ---------------------------------------------- */

/* "<" when a < b, ">" when a > b, ZEZE_LEQ when they are equal. */
const char *ZEZE_CMP_LT(float a, float b);

/* ">" when a > b, "<" when a < b, ZEZE_GEQ when they are equal. */
const char *ZEZE_CMP_GT(float a, float b);

/* Formats like printf (numbers with '.') into one process-wide buffer of
** 100 bytes that the next call overwrites. A result of more than 99
** characters gives the empty text. */
const char *ZEZE_PRINTF(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* Removes the print-list markup from text in place when strip is non-zero
** (0xCE '{' ... '}' up to a line end, and every other 0xCE pair), then maps
** every byte through OemToAnsi when convert is non-zero. Returns text;
** NULL for NULL. */
char *ZEZE_CONVERT_STRING(char *text, int strip, int convert);

/* ---- Delimited strings in host files ---------------------------------- */

/* The next character that is not a blank, tab or line end, or EOF. */
int Get_Next_ZEZE_Character(FILE *f);

/* Reads a string between guillemets (0xAE ... 0xAF) into buffer, which holds
** 100 bytes: at most 99 characters are kept and the rest of the string up to
** its closing guillemet is read and dropped, so the stream stays behind the
** string; the end of the file also ends it. Returns the number of characters
** kept; 0 with an empty buffer when the next character is not 0xAE (that
** character has been consumed). */
int Get_ZEZE_String(FILE *f, char *buffer);

/* Writes 0xAE, text (NULL as empty) and 0xAF. Returns 0 on success, 1 without
** a stream or when the write failed. */
int Put_ZEZE_String(FILE *f, const char *text);

/* Reads a string between the characters auf and zu into buffer of groesse
** bytes, keeping the first groesse - 1 characters and dropping the rest up to
** zu or the end of the file. Returns the number kept; 0 with an empty buffer
** when the first character that is not white space is not auf; -1 for a NULL
** stream or buffer or a groesse of 0 or less. */
int Get_Quoted_String(FILE *f, char *buffer, int groesse, int auf, int zu);

/* Writes auf, text (NULL as empty) and zu. Returns 0 on success, 1 without a
** stream or when the write failed. */
int Put_Quoted_String(FILE *f, const char *text, int auf, int zu);

/* Removes white space in place: flag bit 1 leading, bit 2 trailing. Returns
** the new length; 0 for NULL. */
int Remove_String_Spaces(char *text, int flags);

/* Copies at most groesse - 1 characters of quelle (NULL as empty) into ziel,
** trims by flag bits 1 (leading) and 2 (trailing) and, with bit 4, pads with
** blanks to groesse - 1 characters. Returns the resulting length; 0 for a
** NULL ziel or a groesse of 0 or less (ziel then untouched). */
int Copy_String_Spaces(const char *quelle, char *ziel, int groesse, int flags);

/* Positions f behind the first line that begins with schluessel (at most its
** first 100 characters compared), from the start of the file when
** zurueckspulen is non-zero, else from the current position. Returns 1 when
** found, 0 otherwise (also for a NULL stream or an empty schluessel). */
int SpoolFILE(FILE *f, const char *schluessel, int zurueckspulen);

/* Reads on to just behind the next line end. */
void SkipLineFILE(FILE *f);

/* Reads one line without its line end ("\n" or "\r\n") into buffer of
** groesse bytes; a longer line is cut and its rest skipped. Returns the
** number of characters stored plus one; -1 for a NULL buffer or a groesse
** below 1; 1 with an empty buffer for a NULL stream. */
int ReadLineFILE(FILE *f, char *buffer, int groesse);

#endif
