/* va_intern.h -- helpers shared by the files of the value-editor layer
** (va_text, va_wert, va_knopf, va_zeichnen, va_tabkopf); not part of its
** interface.
*/
#ifndef VA_INTERN_H
#define VA_INTERN_H

#define VA_STYLE_BITS 0x70000   /* bold and the two shadow styles of a font code */
#define VA_BOLD       0x10000
#define VA_STYLE2     0x20000

/* v rounded half away from zero. */
int VA_Runden(double v);

/* Colour of an element by the caller's activity int: the foreground colour
** when it is non-zero (or when there is none), else the inactive grey. */
int VA_AktivFarbe(const int *aktiv);
/* The inactive grey, RGB (198, 195, 198). */
int VA_GrauCI(void);

/* Markup-aware pixel length p of a text in the font with its style bits
** cleared (0 for null). */
int VA_PixLen(const char *text, int font);

/* The display factor of a scaled number among the current dialog level's
** entries; 1 when it is not registered there (a number shown as it is). */
double VA_Faktor(const double *number);

/* Left and right edge of the current area as recorded in its area-info
** entry; 0 when it has none. */
int VA_AreaInfoBreite(int area);

/* Called by VA_Area: resets the buttons and comments of the page and takes
** the area-info entry of area into the comment state. */
void VA_Knopf_NeueSeite(int area);

/* Hands data to the last element of area, which releases it with frei when
** the element is freed; when the area refused the element (no last element
** of type), data is released at once. */
void VA_EigentumAnLetztes(int area, int type, void *data, void (*frei)(void *));

#endif
