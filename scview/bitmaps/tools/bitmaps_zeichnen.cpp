/* bitmaps_zeichnen.cpp -- draws the host bitmaps of the property-sheet
** library once; the BMP files are kept in the repository, this program only
** serves to draw them anew.
**
** Build: cmake --build <dir> --target scview_bitmaps, then run it with the
** folder scview/bitmaps as its argument. The sheets draw these bitmaps with
** white (255, 255, 255) as their transparent colour, so the background is
** pure white and nothing else in them is.
*/
#include "bilder_werkzeug.h"

#include <QPainterPath>
#include <QPolygonF>

static const QColor HINTERGRUND(255, 255, 255);

static QImage weiss(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(HINTERGRUND);
    return img;
}

/* The picture of the comment sheet, 62 x 66: a note with lines and a
** pencil across its corner. The sheet's text box covers the picture's rows
** from 55 down, so the drawing stays above them. */
static QImage ucomment()
{
    QImage img = weiss(62, 66);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(29, 0);
    p.scale(0.82, 0.82);
    p.translate(-29, 0);
    QPolygonF blatt;
    blatt << QPointF(6, 4) << QPointF(40, 4) << QPointF(52, 16) << QPointF(52, 62) << QPointF(6, 62);
    p.setBrush(QColor(255, 246, 200));
    stift(p, QColor(120, 100, 40), 1.6);
    p.drawPolygon(blatt);
    p.setBrush(QColor(235, 220, 160));
    p.drawPolygon(QPolygonF({QPointF(40, 4), QPointF(40, 16), QPointF(52, 16)}));
    stift(p, QColor(90, 120, 170), 1.4);
    for (int k = 0; k < 6; k++)
        p.drawLine(QPointF(12, 22 + 6.5 * k), QPointF(k == 5 ? 30 : 46, 22 + 6.5 * k));
    /* the pencil */
    p.translate(44, 44);
    p.rotate(-45);
    p.setBrush(QColor(240, 170, 30));
    stift(p, QColor(110, 70, 10), 1.2);
    p.drawRect(QRectF(-4, -16, 8, 26));
    p.setBrush(QColor(230, 200, 160));
    p.drawPolygon(QPolygonF({QPointF(-4, 10), QPointF(4, 10), QPointF(0, 18)}));
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF({QPointF(-1.5, 15), QPointF(1.5, 15), QPointF(0, 18)}));
    p.setBrush(QColor(220, 120, 130));
    p.drawRect(QRectF(-4, -20, 8, 4));
    return img;
}

/* One symbol of the action buttons in a 36 x 36 cell: 0 cancel (cross),
** 1 help (question mark), 2 confirm (tick). */
static void symbol(QPainter &p, int art, const QColor &farbe, double dx, double dy)
{
    stift(p, farbe, 4);
    p.setBrush(Qt::NoBrush);
    if (art == 0) {
        p.drawLine(QPointF(dx + 12, dy + 12), QPointF(dx + 24, dy + 24));
        p.drawLine(QPointF(dx + 24, dy + 12), QPointF(dx + 12, dy + 24));
    } else if (art == 1) {
        QPainterPath bogen;
        bogen.moveTo(dx + 13, dy + 14);
        bogen.cubicTo(dx + 13, dy + 7, dx + 24, dy + 7, dx + 24, dy + 13);
        bogen.cubicTo(dx + 24, dy + 18, dx + 18, dy + 18, dx + 18, dy + 23);
        p.drawPath(bogen);
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        p.drawEllipse(QPointF(dx + 18, dy + 28), 2.3, 2.3);
    } else {
        p.drawPolyline(QPolygonF({QPointF(dx + 10, dy + 19), QPointF(dx + 16, dy + 25), QPointF(dx + 27, dy + 11)}));
    }
}

/* The strip of the comment sheet's action buttons, 144 x 108: a row per
** button (cancel, help, confirm) at the heights 0, 36 and 72, each with the
** four frames inactive, normal, hover and pressed side by side. */
static QImage glory3()
{
    static const QColor FARBE[3] = {QColor(200, 40, 40), QColor(30, 90, 180), QColor(20, 140, 60)};
    QImage img = weiss(4 * 36, 3 * 36);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int art = 0; art < 3; art++)
        for (int rahmen = 0; rahmen < 4; rahmen++) {
            const double dx = 36 * rahmen + (rahmen == 3 ? 1 : 0), dy = 36 * art + (rahmen == 3 ? 1 : 0);
            const QColor flaeche = rahmen == 0 ? QColor(236, 236, 236)
                                 : rahmen == 2 ? QColor(255, 240, 190)
                                 : rahmen == 3 ? QColor(215, 215, 200)
                                               : QColor(246, 246, 240);
            p.setBrush(flaeche);
            stift(p, rahmen == 0 ? QColor(180, 180, 180) : QColor(110, 110, 110), 1.2);
            p.drawEllipse(QRectF(dx + 2.5, dy + 2.5, 30, 30));
            symbol(p, art, rahmen == 0 ? QColor(170, 170, 170) : FARBE[art], dx, dy);
        }
    return img;
}

int main(int argc, char **argv)
{
    static const BILD BILDER[] = {
        {"UComment.bmp", ucomment},
        {"Glory3.bmp", glory3},
    };
    return BilderSchreiben(argc, argv, "scview_bitmaps <folder scview/bitmaps>", BILDER,
                           (int)(sizeof BILDER / sizeof BILDER[0]));
}
