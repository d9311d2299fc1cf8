/* blatt_sicherheit.h -- the safety-factor sheets of zam_blaetter: one edition
** of DIN 1054 each, on records with a few changed factors. */
#ifndef BLATT_SICHERHEIT_H
#define BLATT_SICHERHEIT_H

/* Run the sheet and print its result and the factors that were changed. */
void BlattSicherheit1976(void);
void BlattSicherheit2005(void);
void BlattSicherheit2010(void);

#endif
