/* iqstring.h -- the one bridge between host-charset text and QString.
**
** Host text is one byte per character: code page 850 with the host's own
** codes for Greek letters and mathematical signs. Nothing else on the window
** side converts calculation-side text.
*/
#ifndef IQSTRING_H
#define IQSTRING_H

#include <QString>

/* Returns one character for every byte of the zero-terminated host text;
** null or empty text gives an empty string. The text is not changed. */
QString convert_char_2_QString(char *text);

/* As convert_char_2_QString for a constant text. Keeps a copy of the text in
** IQSTRING_CONST_KOPIE (the previous copy is freed first) and converts it. */
QString convert_const_char_2_QString(const char *text);

/* Returns a new zero-terminated host text on the C runtime heap; the caller
** frees it with free(). One byte per character of the string, up to its
** first zero character; a character the host set lacks becomes '?'. */
char *convert_QString_2_char(QString text);

/* Returns true when host text holds the character as it is: it comes back
** unchanged from convert_QString_2_char and convert_char_2_QString. False
** for a character that the host set lacks or stores as another (the euro
** sign would come back as a C cedilla, an en dash as '-', a Cyrillic letter as
** '?'), for half of a surrogate pair and for the zero character. */
bool convert_QChar_haltbar(QChar zeichen);

/* Returns the string with its "~" escapes ("~ae", "~ss", "~^2", "~gamma",
** "~grad", ...) replaced by the characters they stand for. */
QString convertQString(QString text);

/* Returns the string after a trip to the host set and back: every character
** the host set cannot hold comes back as its substitute. */
QString convert_const_QString_2_QString(QString text);

#endif
