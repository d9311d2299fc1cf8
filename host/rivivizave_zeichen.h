/* rivivizave_zeichen.h -- the one table between host text and Unicode.
**
** Host text is one byte per character: code page 850 with the host's own
** codes for Greek letters and mathematical signs. The host's screen draws
** through this table and the window side converts through it; nothing keeps a
** second copy.
*/
#ifndef RIVIVIZAVE_ZEICHEN_H
#define RIVIVIZAVE_ZEICHEN_H

/* Code page 850 to Windows-1252: a character that both sets have maps to
** itself, box drawing and block characters to '+', '-', 0xA6 or '_'. */
extern const unsigned char OemToAnsi[256];

/* The Unicode character (UTF-16 unit) of one host byte: its host code when
** it has one, else its code page character as the host shows it. */
unsigned short ZAMHostZeichen(unsigned char c);

/* The host byte of one Unicode character: its host code, else its code page
** byte; '?' when the host set lacks it. 0 only for the character 0. */
unsigned char ZAMHostByte(unsigned short u);

#endif
