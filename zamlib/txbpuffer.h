/* txbpuffer.h -- text-box buffers and their block in caller files.
**
** A text-box buffer is a zero-filled heap string of maximum length + 1 bytes
** whose text by convention ends with a line feed. In a file it is the line
** "TXB<length>" followed by chunks of at most 100 bytes, each between the
** host quotes 0xAE and 0xAF with every line feed written as 0x01. Other
** programs read the format, so its limits stay: a byte 0xAF in a text ends
** its chunk early, and a byte 0x01 reads back as a line feed.
*/
#ifndef TXBPUFFER_H
#define TXBPUFFER_H

#include <cstddef>
#include <cstdio>

/* A new buffer of maximum + 1 zero bytes holding at most maximum characters
** of text, or a single line feed when text is null (nothing for a maximum of
** 0). Null for a negative maximum or when memory is short. Release it with
** Free_TextBoxText. */
char *Create_TextBoxBuffer(const char *text, int maximum);

/* Writes text (null as length 0) as one block. Returns 1, or 0 without a
** stream or when writing failed. */
int Write_TextBoxText(FILE *f, const char *text);

/* Reads one block into a new buffer of its declared length + 1 bytes. Blanks
** and line ends (also CR LF) before "TXB" are skipped. Null without a stream,
** for any other byte, a length of 0 or less, or when memory is short; a
** truncated block gives the shorter text. The caller frees the buffer with
** Free_TextBoxText. */
char *Read_TextBoxText(FILE *f);

/* String length + 1, or 0 for null. */
size_t Sizeof_TextBoxText(const char *text);

/* Frees a buffer; null is ignored. */
void Free_TextBoxText(char *text);

#endif
