/* bilder_zeichnen.cpp -- draws the window's icons and pictures once; the
** files are kept in the repository, this program only serves to draw them
** anew.
**
** Build: cmake --build <dir> --target varo_bilder, then run it with the
** folder varo/images as its argument. Icons (.ico) need Qt's ICO plugin.
*/
#include "bilder_werkzeug.h"

#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QtMath>
#include <algorithm>
#include <cmath>

/* ==================== Helpers ==================== */

/* A line from a to b with a filled head of the given length at b. */
static void pfeil(QPainter &p, QPointF a, QPointF b, double kopf, const QColor &farbe, double breite)
{
    stift(p, farbe, breite);
    // l points from the tip back to a, so its angle plus or minus 0.45 radians gives the head's
    // two back corners, one on either side of the shaft.
    QLineF l(b, a);
    // The shaft ends kopf * 0.6 before b. For the door arrow, with a (22,24), b (45,24) and kopf
    // 9, the fraction is 1 - 5.4 / 23, so the line stops at x 39.6, inside the head; std::max
    // keeps the division off a zero length.
    p.drawLine(QLineF(a, b).pointAt(1.0 - kopf * 0.6 / std::max(1.0, QLineF(a, b).length())), a);
    // QLineF::angle counts degrees counter-clockwise on a screen whose y grows downwards, hence
    // the minus on the sine below.
    const double w = qDegreesToRadians(l.angle());
    QPolygonF spitze;
    spitze << b
           << b + QPointF(std::cos(w + 0.45) * kopf, -std::sin(w + 0.45) * kopf)
           << b + QPointF(std::cos(w - 0.45) * kopf, -std::sin(w - 0.45) * kopf);
    // The head is filled without an outline so its tip stays sharp. The painter is left with this
    // brush and no pen, so callers set a pen again before drawing lines.
    p.setBrush(farbe);
    p.setPen(Qt::NoPen);
    p.drawPolygon(spitze);
}

// Colours shared by several pictures, so that soil, walls, pressure and movement look alike in
// each of them.
static const QColor BODEN(196, 160, 110);
static const QColor BODEN_DUNKEL(140, 105, 60);
static const QColor WAND(150, 150, 155);
static const QColor WAND_RAND(70, 70, 75);
static const QColor DRUCK(200, 40, 40);
static const QColor BLAU(40, 90, 190);

/* Soil to the right of x, from y0 down to the bottom, with a few dots. */
static void boden(QPainter &p, double x, double y0, double x1, double y1)
{
    // The soil is filled without an outline, then one dark line along the top edge marks the
    // surface.
    p.setPen(Qt::NoPen);
    p.setBrush(BODEN);
    p.drawRect(QRectF(x, y0, x1 - x, y1 - y0));
    stift(p, BODEN_DUNKEL, 1.0);
    p.drawLine(QPointF(x, y0), QPointF(x1, y0));
    p.setPen(Qt::NoPen);
    p.setBrush(BODEN_DUNKEL);
    // Rows of dots every 7 pixels, each row shifted by yy modulo 5 so the rows stagger: with y0 =
    // 10 the rows at 15, 22, 29 and 36 start 4, 6, 8 and 5 pixels right of x. The painter is left
    // with no pen and the dark brush.
    for (double yy = y0 + 5; yy < y1 - 2; yy += 7)
        for (double xx = x + 4 + std::fmod(yy, 5.0); xx < x1 - 2; xx += 9)
            p.drawEllipse(QPointF(xx, yy), 0.9, 0.9);
}

static void wand(QPainter &p, const QRectF &r)
{
    // Grey fill with a darker 1.2-pixel outline, shared by the walls of the pictures that draw
    // them.
    p.setBrush(WAND);
    stift(p, WAND_RAND, 1.2);
    p.drawRect(r);
}

/* A sheet of paper with text lines. */
static void blatt(QPainter &p, const QRectF &r)
{
    // White sheet, then grey text lines starting a fifth of the height down and repeating every 16
    // % of it, 4 pixels in from each side; a sheet 40 high at top 3 gets lines at 11, 17.4, 23.8,
    // 30.2 and 36.6.
    p.setBrush(Qt::white);
    stift(p, QColor(90, 90, 90), 1.5);
    p.drawRect(r);
    stift(p, QColor(150, 150, 160), 1.5);
    for (double y = r.top() + r.height() * 0.2; y < r.bottom() - 3; y += r.height() * 0.16)
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
}

/* A printer filling the rectangle. */
static void drucker(QPainter &p, const QRectF &r)
{
    // Drawn back to front: the paper first, so the body hides its lower part, then the output tray
    // over the body, and the green lamp last.
    const double w = r.width(), h = r.height();
    blatt(p, QRectF(r.left() + w * 0.25, r.top(), w * 0.5, h * 0.4));
    p.setBrush(QColor(110, 115, 125));
    stift(p, QColor(50, 50, 55), 1.5);
    p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.32, w, h * 0.42), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.62, w * 0.6, h * 0.36));
    p.setBrush(QColor(90, 220, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(r.right() - w * 0.12, r.top() + h * 0.42), w * 0.04, w * 0.04);
}

static void diskette(QPainter &p, const QRectF &r)
{
    // The outline cuts the top-right corner off by 15 % of width and height; the shutter, its dark
    // slot and the white label are drawn over the blue body.
    const double w = r.width(), h = r.height();
    QPolygonF form;
    form << r.topLeft() << QPointF(r.right() - w * 0.15, r.top())
         << QPointF(r.right(), r.top() + h * 0.15) << r.bottomRight() << r.bottomLeft();
    p.setBrush(BLAU);
    stift(p, QColor(20, 40, 100), 1.5);
    p.drawPolygon(form);
    p.setBrush(QColor(220, 225, 235));
    p.drawRect(QRectF(r.left() + w * 0.22, r.top(), w * 0.52, h * 0.32));
    p.setBrush(QColor(20, 40, 100));
    p.drawRect(QRectF(r.left() + w * 0.55, r.top() + h * 0.05, w * 0.1, h * 0.22));
    p.setBrush(Qt::white);
    stift(p, QColor(20, 40, 100), 1.0);
    p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.5, w * 0.7, h * 0.44));
}

/* ==================== Tool bar and window icons ==================== */

static QImage druckeinstellung()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The printer keeps to the left 38 pixels, so the sliders fit at the lower right.
    drucker(p, QRectF(2, 4, 36, 36));
    /* slider knobs for the settings */
    stift(p, QColor(40, 40, 40), 2);
    for (int i = 0; i < 3; i++)
        p.drawLine(QPointF(30, 30 + i * 6), QPointF(46, 30 + i * 6));
    p.setBrush(QColor(250, 190, 40));
    stift(p, QColor(120, 80, 0), 1.2);
    // Knob centres on the three slider lines; each knob is 5 by 6 pixels and spans 27 + i * 6 to
    // 33 + i * 6, centred on its line at 30 + i * 6.
    const double xs[3] = {34, 42, 38};
    for (int i = 0; i < 3; i++)
        p.drawRect(QRectF(xs[i] - 2.5, 27 + i * 6, 5, 6));
    return img;
}

static QImage vorschau()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    blatt(p, QRectF(5, 3, 30, 40));
    // The lens is half transparent so the sheet's lines show through it; the handle starts at
    // (36,34), about where the 45-degree diagonal leaves the circle of radius 10 around (29,27).
    p.setBrush(QColor(200, 230, 255, 170));
    stift(p, QColor(40, 40, 40), 3);
    p.drawEllipse(QPointF(29, 27), 10, 10);
    stift(p, QColor(60, 40, 20), 5);
    p.drawLine(QPointF(36, 34), QPointF(45, 44));
    return img;
}

static QImage drucken()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drucker(p, QRectF(3, 5, 42, 40));
    return img;
}

static QImage werkzeug()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    /* a screen with the letter A in two sizes */
    p.setBrush(QColor(60, 65, 75));
    stift(p, QColor(30, 30, 35), 1.5);
    p.drawRoundedRect(QRectF(3, 6, 42, 29), 3, 3);
    p.setBrush(QColor(230, 240, 255));
    p.drawRect(QRectF(7, 10, 34, 21));
    p.setBrush(QColor(60, 65, 75));
    p.drawRect(QRectF(20, 35, 8, 5));
    p.drawRect(QRectF(13, 40, 22, 4));
    // Pixel sizes keep the letters the same size whatever the screen's resolution; where the named
    // font is missing, Qt draws with a substitute.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(16);
    p.setFont(f);
    // setPen with a colour sets the text colour for both letters.
    p.setPen(BLAU);
    p.drawText(QRectF(9, 11, 16, 19), Qt::AlignCenter, QStringLiteral("A"));
    f.setPixelSize(10);
    p.setFont(f);
    p.drawText(QRectF(24, 15, 14, 14), Qt::AlignCenter, QStringLiteral("A"));
    return img;
}

static QImage sichern()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    diskette(p, QRectF(5, 5, 38, 38));
    return img;
}

static QImage hilfe()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(BLAU);
    stift(p, QColor(20, 40, 100), 2);
    // The circle leaves 4 pixels free all round, and the question mark is centred in the same
    // square.
    p.drawEllipse(QPointF(24, 24), 20, 20);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 4, 40, 40), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

static QImage ende()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    /* an open door and an arrow leaving through it */
    p.setBrush(QColor(120, 80, 40));
    stift(p, QColor(60, 40, 20), 1.5);
    p.drawRect(QRectF(6, 4, 24, 40));
    QPolygonF tuer;
    // The open door leaf is a skewed quadrilateral over the left part of the frame; the arrow runs
    // through the frame to near the right edge.
    tuer << QPointF(6, 4) << QPointF(18, 8) << QPointF(18, 46) << QPointF(6, 44);
    p.setBrush(QColor(170, 120, 70));
    p.drawPolygon(tuer);
    pfeil(p, QPointF(22, 24), QPointF(45, 24), 9, QColor(200, 30, 30), 5);
    return img;
}

static QImage allgemein()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double xs[3] = {16, 32, 22};
    for (int i = 0; i < 3; i++) {
        const double y = 10 + i * 14;
        // The pen is set again on each pass because the knob drawn below changes it.
        stift(p, QColor(60, 60, 60), 3);
        p.drawLine(QPointF(5, y), QPointF(43, y));
        // The middle knob is red, the other two blue.
        p.setBrush(i == 1 ? QColor(220, 60, 60) : BLAU);
        stift(p, QColor(30, 30, 30), 1.5);
        p.drawRoundedRect(QRectF(xs[i] - 4, y - 6, 8, 12), 2, 2);
    }
    return img;
}

static QImage fenstersymbol()
{
    QImage img = leer(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    boden(p, 18, 10, 46, 44);
    wand(p, QRectF(10, 4, 8, 40));
    p.setBrush(QColor(220, 60, 60, 200));
    stift(p, DRUCK, 1.2);
    // The pressure triangle lies against the wall's left face, away from the soil, and widens from
    // nothing at the top to 8 pixels at the foot.
    p.drawPolygon(QPolygonF() << QPointF(10, 8) << QPointF(10, 44) << QPointF(2, 44));
    return img;
}

/* ==================== Tab icons ==================== */

static QImage schichten()
{
    QImage img = leer(28, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor farben[4] = {QColor(120, 170, 80), QColor(200, 170, 110), QColor(160, 120, 80),
                              QColor(120, 120, 130)};
    // Five boundaries for four layers: layer i runs from ys[i] to ys[i + 1], giving heights 5, 6,
    // 7 and 6.
    const double ys[5] = {2, 7, 13, 20, 26};
    for (int i = 0; i < 4; i++) {
        p.setBrush(farben[i]);
        stift(p, QColor(60, 50, 40), 1.0);
        p.drawRect(QRectF(2, ys[i], 24, ys[i + 1] - ys[i]));
    }
    return img;
}

static QImage einwirkung()
{
    QImage img = leer(28, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(BODEN);
    p.drawRect(QRectF(1, 21, 26, 6));
    // Arrows at x 6, 14 and 22 end at y 19, two pixels above the soil at 21.
    for (int i = 0; i < 3; i++)
        pfeil(p, QPointF(6 + i * 8, 2), QPointF(6 + i * 8, 19), 6, DRUCK, 2);
    return img;
}

static QImage lastkollektiv()
{
    QImage img = leer(22, 22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor farben[3] = {DRUCK, BLAU, QColor(40, 150, 60)};
    for (int i = 0; i < 3; i++) {
        p.setBrush(farben[i]);
        stift(p, QColor(30, 30, 30), 1.0);
        // Each bar is 4 pixels narrower and 2 further right than the one above, so all three
        // centre on x 11 of the 22-pixel picture.
        p.drawRect(QRectF(2 + i * 2, 3 + i * 6, 18 - i * 4, 5));
    }
    return img;
}

/* ==================== Earth-pressure kinds ==================== */

/* Wall at the left of the soil, a pressure figure and the wall's movement:
** dx < 0 away from the soil, dx > 0 into it, 0 none. */
static QImage erddruckBild(int bewegung, double anteil)
{
    // Soil to the right of x 54, the wall from 46 to 54.
    QImage img = leer(120, 84);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    boden(p, 54, 14, 118, 82);
    wand(p, QRectF(46, 6, 8, 76));
    /* pressure triangle on the wall, arrows towards it */
    const double tiefe = 34 * anteil;
    QPolygonF figur;
    figur << QPointF(46, 14) << QPointF(46, 80) << QPointF(46 - tiefe, 80);
    p.setBrush(QColor(230, 80, 80, 120));
    stift(p, DRUCK, 1.2);
    p.drawPolygon(figur);
    for (double y = 34; y <= 76; y += 14) {
        // Arrow lengths follow the triangle's slanted side, growing linearly from zero at y 14.
        // Arrows of 5 pixels or less are left out, so active pressure (l 4.6 at y 34, then 7.9,
        // 11.1 and 14.4) gets three arrows and the other two kinds get four.
        const double l = tiefe * (y - 14) / 66.0;
        if (l > 5)
            pfeil(p, QPointF(46 - l, y), QPointF(45, y), 4, DRUCK, 1.2);
    }
    // The movement arrow sits above the wall: leftwards from 40 to 20 for a wall moving away from
    // the soil, rightwards from 60 to 80 for one moving into it; no movement shows two short
    // upright strokes instead.
    if (bewegung != 0) {
        const double x0 = bewegung < 0 ? 40 : 60;
        const double x1 = bewegung < 0 ? 20 : 80;
        pfeil(p, QPointF(x0, 5), QPointF(x1, 5), 6, BLAU, 2.5);
    } else {
        stift(p, BLAU, 2.5);
        p.drawLine(QPointF(24, 2), QPointF(24, 9));
        p.drawLine(QPointF(32, 2), QPointF(32, 9));
    }
    return img;
}

static QImage erddruckAktiv() { return erddruckBild(-1, 0.45); }
static QImage erddruckRuhe() { return erddruckBild(0, 0.7); }
static QImage erddruckPassiv() { return erddruckBild(1, 1.0); }

/* ==================== Wall movements ==================== */

/* The wall (dashed where it was, solid where it moved) in 35 x 52 pixels;
** the soil lies to the right. richtung -1 moves away from the soil, +1
** towards it. art: 0 rotation about the foot, 1 parallel, 2 rotation about
** the head, 3 bending. */
static QImage wandbewegung(int art, int richtung)
{
    QImage img = leer(35, 52);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The dashed outline is the wall before it moved; the solid shape drawn over it is its new
    // place, shifted by up to 6 pixels.
    boden(p, 20, 6, 35, 52);
    QPen alt(QColor(90, 90, 90), 1.2, Qt::DashLine);
    p.setPen(alt);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(15, 4, 5, 46));
    const double d = 6.0 * richtung;
    QPainterPath neu;
    switch (art) {
    // Rotation about the foot: the head moves by d, while the foot stays between 15 and 20.
    case 0:
        neu.addPolygon(QPolygonF() << QPointF(15 + d, 4) << QPointF(20 + d, 4) << QPointF(20, 50)
                                   << QPointF(15, 50) << QPointF(15 + d, 4));
        break;
    case 1:
        neu.addRect(QRectF(15 + d, 4, 5, 46));
        break;
    // Rotation about the head: the foot moves by d, while the head stays.
    case 2:
        neu.addPolygon(QPolygonF() << QPointF(15, 4) << QPointF(20, 4) << QPointF(20 + d, 50)
                                   << QPointF(15 + d, 50) << QPointF(15, 4));
        break;
    // Any other art bends the wall: each side is a quadratic curve whose control point lies 2 * d
    // out at mid-height, so at t = 0.5 the curve reaches 15 + d at y 27, a bulge of 6 pixels.
    default:
        neu.moveTo(15, 4);
        neu.quadTo(15 + 2 * d, 27, 15, 50);
        neu.lineTo(20, 50);
        neu.quadTo(20 + 2 * d, 27, 20, 4);
        neu.closeSubpath();
        break;
    }
    p.setBrush(WAND);
    stift(p, WAND_RAND, 1.2);
    p.drawPath(neu);
    /* the movement arrow where the wall moves most */
    double y = 8;
    if (art == 1 || art == 3)
        y = 27;
    else if (art == 2)
        y = 45;
    // Any richtung not below zero draws the arrow rightwards from x 1 to 12; a negative one draws
    // it leftwards from 13 to 2.
    const double xa = richtung < 0 ? 13 : 1;
    pfeil(p, QPointF(xa, y), QPointF(xa + (richtung < 0 ? -11 : 11), y), 4, BLAU, 1.6);
    return img;
}

static QImage wbFuss() { return wandbewegung(0, -1); }
static QImage wbParallel() { return wandbewegung(1, -1); }
static QImage wbKopf() { return wandbewegung(2, -1); }
static QImage wbBiegung() { return wandbewegung(3, -1); }
static QImage wbFussPassiv() { return wandbewegung(0, 1); }
static QImage wbParallelPassiv() { return wandbewegung(1, 1); }
static QImage wbKopfPassiv() { return wandbewegung(2, 1); }

static QImage verdichtung()
{
    QImage img = leer(90, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    boden(p, 12, 30, 88, 59);
    stift(p, BODEN_DUNKEL, 1);
    // Compaction layers at y 38, 45 and 52, below the surface at 30.
    for (double y = 38; y < 58; y += 7)
        p.drawLine(QPointF(12, y), QPointF(88, y));
    wand(p, QRectF(4, 4, 8, 55));
    /* a vibrating plate on the fill */
    p.setBrush(QColor(240, 180, 30));
    stift(p, QColor(90, 60, 0), 1.2);
    // The plate rests on the surface at y 30, with its engine block on top and the handle rising
    // to the upper right.
    p.drawRect(QRectF(36, 22, 26, 8));
    p.drawRect(QRectF(42, 12, 14, 10));
    stift(p, QColor(60, 60, 60), 2);
    p.drawLine(QPointF(56, 14), QPointF(74, 4));
    stift(p, QColor(90, 60, 0), 1.2);
    for (int i = 0; i < 3; i++) {
        // drawArc takes angles in sixteenths of a degree. The arcs on the left bulge leftwards
        // (100 to 260 degrees), those on the right bulge rightwards (-80 to 80), and each of the
        // three is larger and further out than the one before.
        p.drawArc(QRectF(30 - i * 4, 20 - i * 3, 6 + i * 2, 12 + i * 6), 100 * 16, 160 * 16);
        p.drawArc(QRectF(62 + i * 2, 20 - i * 3, 6 + i * 2, 12 + i * 6), -80 * 16, 160 * 16);
    }
    return img;
}

/* ==================== Table, busy and dialog pictures ==================== */

static QImage bearbeitenMehr()
{
    QImage img = leer(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    /* a pencil and three dots */
    p.save();
    p.translate(10, 8);
    p.rotate(-45);
    p.setBrush(QColor(250, 200, 60));
    stift(p, QColor(90, 60, 0), 1.0);
    p.drawRect(QRectF(-7, -2.5, 12, 5));
    p.setBrush(QColor(230, 190, 150));
    p.drawPolygon(QPolygonF() << QPointF(5, -2.5) << QPointF(9, 0) << QPointF(5, 2.5));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(BLAU);
    for (int i = 0; i < 3; i++)
        p.drawEllipse(QPointF(5 + i * 5, 17), 1.6, 1.6);
    return img;
}

static QImage busy(bool druck)
{
    QImage img = leer(191, 91);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(254, 252, 240));
    stift(p, QColor(120, 120, 120), 2);
    // Inset by 1 pixel so the 2-pixel border, centred on the rectangle's edge, stays inside the
    // 191 by 91 picture.
    p.drawRoundedRect(QRectF(1, 1, 189, 89), 8, 8);
    if (druck) {
        drucker(p, QRectF(12, 18, 56, 56));
    } else {
        blatt(p, QRectF(16, 12, 40, 56));
        p.setBrush(QColor(200, 230, 255, 170));
        stift(p, QColor(40, 40, 40), 3);
        p.drawEllipse(QPointF(48, 52), 12, 12);
        stift(p, QColor(60, 40, 20), 5);
        p.drawLine(QPointF(57, 61), QPointF(68, 73));
    }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(50, 50, 60));
    // The label is a fixed string painted into the picture, so it does not follow the program's
    // translation.
    p.drawText(QRectF(76, 20, 110, 26), Qt::AlignLeft | Qt::AlignVCenter,
               druck ? QStringLiteral("Drucken") : QStringLiteral("Vorschau"));
    /* three dots that say: please wait */
    p.setPen(Qt::NoPen);
    // Three dots fading from dark to light blue, 20 pixels apart.
    const QColor punkte[3] = {QColor(40, 90, 190), QColor(90, 130, 210), QColor(150, 175, 230)};
    for (int i = 0; i < 3; i++) {
        p.setBrush(punkte[i]);
        p.drawEllipse(QPointF(88 + i * 20, 60), 6, 6);
    }
    return img;
}

static QImage busyDruck() { return busy(true); }
static QImage busyVorschau() { return busy(false); }

static QImage speichern64()
{
    QImage img = leer(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The round badge of radius 13 around (48,48) is drawn over the disk's lower right corner.
    diskette(p, QRectF(4, 4, 48, 48));
    p.setBrush(QColor(40, 170, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(48, 48), 13, 13);
    stift(p, Qt::white, 4);
    // A white tick drawn as a three-point polyline over the green badge.
    p.drawPolyline(QPolygonF() << QPointF(41, 48) << QPointF(46, 54) << QPointF(55, 42));
    return img;
}

static QImage keinSpeichern64()
{
    QImage img = leer(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    diskette(p, QRectF(4, 4, 48, 48));
    p.setBrush(QColor(200, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(48, 48), 13, 13);
    stift(p, Qt::white, 4);
    // Two crossing white lines over the red badge.
    p.drawLine(QPointF(42, 42), QPointF(54, 54));
    p.drawLine(QPointF(54, 42), QPointF(42, 54));
    return img;
}

/* ==================== Main ==================== */

int main(int argc, char **argv)
{
    // Each entry pairs a path under the images folder with the function that draws it; adding a
    // picture needs only a new line here, since the count below comes from the array's size.
    static const BILD BILDER[] = {
        {"toolbar/druein.ico", druckeinstellung},
        {"toolbar/prev.ico", vorschau},
        {"toolbar/dru.ico", drucken},
        {"toolbar/tool.ico", werkzeug},
        {"toolbar/save.ico", sichern},
        {"toolbar/help.ico", hilfe},
        {"toolbar/exit.ico", ende},
        {"toolbar/allg.ico", allgemein},
        {"winicon/grund.ico", fenstersymbol},
        {"boden/schichten.png", schichten},
        {"einwirk/einwirkung28x28f.png", einwirkung},
        {"einwirk/lastkollektiv22x22.png", lastkollektiv},
        {"varo/erddrucktyp_aktiv.png", erddruckAktiv},
        {"varo/erddrucktyp_ruhe.png", erddruckRuhe},
        {"varo/erddrucktyp_passiv.png", erddruckPassiv},
        {"varo/wandbewegung_fuss.png", wbFuss},
        {"varo/wandbewegung_parallel.png", wbParallel},
        {"varo/wandbewegung_kopf.png", wbKopf},
        {"varo/wandbewegung_biegung.png", wbBiegung},
        {"varo/wandbewegung_fuss_passiv.png", wbFussPassiv},
        {"varo/wandbewegung_parallel_passiv.png", wbParallelPassiv},
        {"varo/wandbewegung_kopf_passiv.png", wbKopfPassiv},
        {"varo/verdichtung.png", verdichtung},
        {"tabelle/edit_more.png", bearbeitenMehr},
        {"busy/busy_oli_print191x91.png", busyDruck},
        {"busy/busy_oli_view191x91.png", busyVorschau},
        {"dialog/speichern64x64f.png", speichern64},
        {"dialog/kein_speichern64x64f.png", keinSpeichern64},
    };
    // The usage text is passed along with the table and its entry count.
    return BilderSchreiben(argc, argv, "varo_bilder <folder varo/images>", BILDER,
                           (int)(sizeof BILDER / sizeof BILDER[0]));
}
