/* sctext.h -- text, file and pick utilities of the property-sheet library:
** keyword lines and quoted strings in host files, text widths, trimming and
** padding of names, umlaut conversion, Windows file-name checks, the
** out-of-memory exit and the pick test of a line.
**
** Functions that return text return a buffer of 512 bytes of their own that
** the next call of the same function overwrites.
*/
#ifndef SCTEXT_H
#define SCTEXT_H

#include <cstdio>

/* Pick tolerance in pixels (3 at the start). */
extern int SEARCH_GRAVITY;

/* Rewinds f and reads it line by line (511 bytes at a time) up to the first
** line that begins with keyword; value (may be null) gets an integer that
** follows the keyword on that line, else stays. Returns 1 when found (the
** file then stands after that line), 0 when not. */
int Spool_to_Keyword(const char *keyword, FILE *f, int *value);

/* Reads a string between the bytes 0xAE and 0xAF after blanks, tabs and line
** ends (a "\r" counts as a blank) into buffer (256 bytes: at most 255
** characters, the rest stays in the file). Returns the number of characters
** read; -1 when the next byte is something else (it is consumed) or the file
** ends. */
int Get_Special_String(FILE *f, char *buffer);

/* The next byte after blanks, tabs, "\r" and line ends; EOF at the end. */
int Get_Next_Special_Character(FILE *f);

/* fgets without the line end ("\n" or "\r\n"); null when buffer or f is
** null, size <= 0 or nothing could be read. */
char *fgets_nl(char *buffer, int size, FILE *f);

/* Pixel width of the text in the current font, or in font (selected for the
** measurement only); 0 for null. */
int Get_TextLength(const char *text);
int Get_TextLength_Using_Font(const char *text, int font);

/* Length without trailing blanks; 0 for null. */
int Significant_Text_Length(const char *text);

/* The text without leading and trailing blanks (input cut to 511). */
char *Stripname(const char *text);
/* The first length characters of the text padded with blanks to length
** (at most 511); a negative length gives the empty text. */
char *Expand_Name(const char *text, int length);

/* Blanks to '?' in place, and back; return the length (0 for null). */
int Pack_SendingString(char *text);
int UnPack_SendingString(char *text);

/* Umlauts (and sharp s) Windows to code page 850, back, and to HTML
** entities; FORTRAN_String turns every apostrophe into 0xB4. Null gives the
** empty text. */
char *ZezeCharName(const char *text);
char *WinCharName(const char *text);
char *HTMLCharName(const char *text);
char *FORTRAN_String(const char *text);

/* 1 when name is a valid Windows file name (the empty name is), 0 when not;
** with show non-zero the reason is shown as a message. */
int ValidWinFileName(const char *name, int show);

/* Shows the out-of-memory message and ends the program with exit code 0, the
** family's code for an ended session. */
void Malloc_Exit(void);

/* 1 for x >= 0, -1 below. */
int signum(double x);

void Set_Grafity_Value(int g);
int Inquire_Grafity_Value(void);

/* 1 when the pixel (px, py) lies within SEARCH_GRAVITY pixels of the segment
** (x1, y1)-(x2, y2), else 0 (a segment of length 0 picks nothing). */
int Check_Single_Line_Pick(int x1, int y1, int x2, int y2, int px, int py);

/* Puts the state of these utilities back to its start (SCVIEW_Reset_State
** calls it). */
void SCTEXT_Reset_State(void);

#endif
