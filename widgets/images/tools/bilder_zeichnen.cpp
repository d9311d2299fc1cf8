/* bilder_zeichnen.cpp -- draws the toolkit's images once; the PNGs are kept
** in the repository, this program only serves to draw them anew.
**
** Build: cmake --build <dir> --target widgets_bilder, then run it with the
** folder widgets/images as its argument.
*/
#include "bilder_werkzeug.h"

#include <QPainterPath>
#include <QPolygonF>

/* A cross from corner to corner of the rectangle. */
static void kreuz(QPainter &p, const QRectF &r)
{
    // Both diagonals of r; every caller passes a square (13, 15 or 22 on a side), so the two
    // strokes cross at its centre.
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

/* A tick inside the rectangle. */
static void haken(QPainter &p, const QRectF &r)
{
    // The tick runs from 55% down the left edge to the bottom at 38% of the width, then up to the
    // top-right corner; for QRectF(3, 4, 16, 13) that is (3, 11.15), (9.08, 17) and (19, 4).
    QPolygonF h;
    h << QPointF(r.left(), r.top() + r.height() * 0.55)
      << QPointF(r.left() + r.width() * 0.38, r.bottom())
      << QPointF(r.right(), r.top());
    // A polyline rather than a polygon, so whatever brush the painter holds never fills the tick.
    p.drawPolyline(h);
}

static QImage tipp()
{
    QImage img = leer(60, 65);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    /* a light bulb: glass, socket and rays */
    p.setBrush(QColor(255, 230, 90));
    stift(p, QColor(150, 120, 20), 2);
    // The glass is a circle of diameter 32 centred at (30, 24); the socket below starts at y 40,
    // where the circle ends.
    p.drawEllipse(QRectF(14, 8, 32, 32));
    p.setBrush(QColor(150, 150, 150));
    stift(p, QColor(90, 90, 90), 1.5);
    p.drawRect(QRectF(23, 40, 14, 12));
    // Two lines across the socket at y 44 and 48 split it into three bands.
    p.drawLine(QPointF(23, 44), QPointF(37, 44));
    p.drawLine(QPointF(23, 48), QPointF(37, 48));
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(26, 52, 8, 4));
    stift(p, QColor(230, 170, 0), 2);
    // Five short rays: one above the glass, one to the left, one to the right and two on the upper
    // diagonals.
    p.drawLine(QPointF(30, 1), QPointF(30, 5));
    p.drawLine(QPointF(6, 24), QPointF(10, 24));
    p.drawLine(QPointF(50, 24), QPointF(54, 24));
    p.drawLine(QPointF(12, 8), QPointF(15, 11));
    p.drawLine(QPointF(48, 8), QPointF(45, 11));
    return img;
}

static QImage warnung()
{
    QImage img = leer(60, 65);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF dreieck;
    // The apex lies at the image's centre x 30, and the base spans 52 of the 60 pixels.
    dreieck << QPointF(30, 6) << QPointF(56, 56) << QPointF(4, 56);
    p.setBrush(QColor(255, 210, 0));
    stift(p, QColor(60, 60, 60), 3);
    p.drawPolygon(dreieck);
    // The exclamation mark is drawn filled without a pen: the stem narrows from 6 pixels wide at y
    // 20 to 3 at y 41, and the dot at y 48 leaves a gap below it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    QPolygonF strich;
    strich << QPointF(27, 20) << QPointF(33, 20) << QPointF(31.5, 41) << QPointF(28.5, 41);
    p.drawPolygon(strich);
    p.drawEllipse(QPointF(30, 48), 3.2, 3.2);
    return img;
}

static QImage fehler()
{
    QImage img = leer(60, 65);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(205, 30, 30));
    stift(p, QColor(120, 10, 10), 2);
    // The circle and the cross box share the centre (30, 32): 5 + 25 and 7 + 25 for the circle, 19
    // + 11 and 21 + 11 for the box.
    p.drawEllipse(QRectF(5, 7, 50, 50));
    stift(p, Qt::white, 6);
    kreuz(p, QRectF(19, 21, 22, 22));
    return img;
}

static QImage abbrechenKlein()
{
    QImage img = leer(23, 21);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    stift(p, QColor(200, 30, 30), 3.5);
    // The 13-pixel square is centred in the 23 x 21 image, at (11.5, 10.5).
    kreuz(p, QRectF(5, 4, 13, 13));
    return img;
}

static QImage bestaetigenKlein()
{
    QImage img = leer(22, 21);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    stift(p, QColor(30, 150, 40), 3.5);
    // The tick's box, 3..19 by 4..17, is centred in the 22 x 21 image.
    haken(p, QRectF(3, 4, 16, 13));
    return img;
}

/* A rounded tile of 41 x 41 in the given colour. */
static void kachel(QPainter &p, const QColor &farbe)
{
    // Antialiasing is set here, on the caller's painter, so the tile images need not set it
    // themselves.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(farbe);
    stift(p, farbe.darker(150), 1.5);
    // A 2-pixel margin on each side of the 41-pixel image keeps the 1.5-pixel outline inside it.
    p.drawRoundedRect(QRectF(2, 2, 37, 37), 7, 7);
}

static QImage zezeAbbruch()
{
    QImage img = leer(41, 41);
    QPainter p(&img);
    kachel(p, QColor(215, 60, 50));
    stift(p, Qt::white, 5);
    // The cross spans 13..28 on both axes, which centres it at 20.5, the middle of the tile.
    kreuz(p, QRectF(13, 13, 15, 15));
    return img;
}

static QImage zezeOk()
{
    QImage img = leer(41, 41);
    QPainter p(&img);
    kachel(p, QColor(50, 160, 70));
    stift(p, Qt::white, 5);
    // The tick box, 10..31 by 12..29, is also centred at (20.5, 20.5).
    haken(p, QRectF(10, 12, 21, 17));
    return img;
}

static QImage zezeHilfe()
{
    QImage img = leer(41, 41);
    QPainter p(&img);
    kachel(p, QColor(50, 110, 200));
    /* a question mark from an arc, a short stem and a dot */
    stift(p, Qt::white, 4.5);
    p.setBrush(Qt::NoBrush);
    QPainterPath bogen;
    // Qt counts angles counter-clockwise from three o'clock. Starting at 160 degrees and sweeping
    // -250 ends at 270 degrees, the bottom of the ellipse at (20.5, 22), where the stem goes
    // straight down to y 25.
    bogen.arcMoveTo(QRectF(13, 8, 15, 14), 160);
    bogen.arcTo(QRectF(13, 8, 15, 14), 160, -250);
    bogen.lineTo(20.5, 25);
    p.drawPath(bogen);
    // The pen is removed so the dot, whose top is at 28.2, gets no 4.5-pixel stroke and stays
    // clear of the stem.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20.5, 31), 2.8, 2.8);
    return img;
}

/* A small table of three columns and two rows inside the rectangle. */
static void tabelle(QPainter &p, const QRectF &r)
{
    p.setBrush(Qt::white);
    stift(p, QColor(80, 80, 80), 1);
    p.drawRect(r);
    // One line at half the height and two at thirds of the width give two rows of three cells.
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.left() + r.width() / 3, r.top()), QPointF(r.left() + r.width() / 3, r.bottom()));
    p.drawLine(QPointF(r.left() + 2 * r.width() / 3, r.top()), QPointF(r.left() + 2 * r.width() / 3, r.bottom()));
}

static QImage neueZeile()
{
    QImage img = leer(68, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    tabelle(p, QRectF(1.5, 1.5, 46, 15));
    // The fill is drawn after the table, so it covers the lower row, including its part of the
    // column lines.
    p.fillRect(QRectF(2, 9.5, 45, 6.5), QColor(200, 235, 200));
    stift(p, QColor(30, 150, 40), 3);
    // A plus sign of arms 6 long, centred at (59, 9), beside the 46-wide table.
    p.drawLine(QPointF(59, 3), QPointF(59, 15));
    p.drawLine(QPointF(53, 9), QPointF(65, 9));
    return img;
}

static QImage alleLoeschen()
{
    QImage img = leer(56, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The table is narrower here, 34 wide, leaving 41..53 for the 12-pixel cross.
    tabelle(p, QRectF(1.5, 1.5, 34, 15));
    stift(p, QColor(200, 30, 30), 3);
    kreuz(p, QRectF(41, 3, 12, 12));
    return img;
}

static QImage papierkorb()
{
    QImage img = leer(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    stift(p, Qt::white, 1.2);
    p.setBrush(QColor(235, 235, 235));
    QPolygonF korb;
    // A trapezoid 9 wide at the top and 7 at the bottom, hung below the lid line at y 3 and the
    // handle at y 1.5.
    korb << QPointF(3.5, 4.5) << QPointF(12.5, 4.5) << QPointF(11.5, 14.5) << QPointF(4.5, 14.5);
    p.drawPolygon(korb);
    p.drawLine(QPointF(2, 3), QPointF(14, 3));
    p.drawLine(QPointF(6.5, 1.5), QPointF(9.5, 1.5));
    stift(p, QColor(120, 120, 120), 1);
    // Two grey slats that lean inwards slightly, following the tapering sides.
    p.drawLine(QPointF(6.5, 6.5), QPointF(6.8, 12.5));
    p.drawLine(QPointF(9.5, 6.5), QPointF(9.2, 12.5));
    return img;
}

static QImage duplizieren()
{
    QImage img = leer(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    stift(p, QColor(60, 60, 120), 1);
    p.setBrush(QColor(210, 220, 245));
    // The tinted back sheet is drawn first; the white front sheet, 4 right and 3 down, covers part
    // of it.
    p.drawRect(QRectF(1.5, 1.5, 9, 10));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 4.5, 9, 10));
    stift(p, QColor(30, 150, 40), 1.6);
    // The plus sign is centred on the front sheet at (10, 9.5).
    p.drawLine(QPointF(10, 7), QPointF(10, 12));
    p.drawLine(QPointF(7.5, 9.5), QPointF(12.5, 9.5));
    return img;
}

int main(int argc, char **argv)
{
    // Each entry pairs a path below the folder given as argument with the function that draws it;
    // the msg and dialog names match the resource paths IQMsg loads, and the sizes in the names
    // match those passed to leer.
    static const BILD BILDER[] = {
        {"msg/tip60x65f.png", tipp},
        {"msg/warning60x65f.png", warnung},
        {"msg/error60x65f.png", fehler},
        {"dialog/abbrechen23x21f.png", abbrechenKlein},
        {"dialog/bestaetigen22x21f.png", bestaetigenKlein},
        {"dialog/zeze_abbruch41x41f.png", zezeAbbruch},
        {"dialog/zeze_hilfe41x41f.png", zezeHilfe},
        {"dialog/zeze_ok41x41f.png", zezeOk},
        {"tabelle/newline.png", neueZeile},
        {"tabelle/delete_all.png", alleLoeschen},
        {"tabelle/trash.png", papierkorb},
        {"tabelle/duplicate.png", duplizieren},
    };
    // The entry count is taken from the array itself, 12 here, so entries can be added without
    // changing the call.
    return BilderSchreiben(argc, argv, "widgets_bilder <folder widgets/images>", BILDER,
                           (int)(sizeof BILDER / sizeof BILDER[0]));
}
