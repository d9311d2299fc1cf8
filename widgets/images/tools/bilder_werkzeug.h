/* bilder_werkzeug.h -- what the programs that draw the images of the toolkit
** and of the window share: an empty image, a round pen and writing a list of
** images into a folder. Not part of any library.
*/
#ifndef BILDER_WERKZEUG_H
#define BILDER_WERKZEUG_H

#include <QColor>
#include <QImage>
#include <QPainter>

/* One image: its file below the target folder and the function drawing it. */
struct BILD {
    const char *datei;
    QImage (*zeichne)();
};

/* A transparent image of w x h pixels. */
QImage leer(int w, int h);

/* A solid pen with round caps and joins. */
void stift(QPainter &p, const QColor &farbe, double breite);

/* The main program of a drawing tool: starts the application, takes the
** target folder as its only argument and writes every image there, creating
** missing folders; a name ending in ".ico" is written as an icon, one in
** ".bmp" as a bitmap, any other as PNG. Returns 0 when every image was written, 1 otherwise (a wrong call
** prints the usage text). */
int BilderSchreiben(int argc,
                    char **argv,
                    const char *aufruf,    /* usage text after "usage: " */
                    const BILD *aBild,
                    int nBild);

#endif
