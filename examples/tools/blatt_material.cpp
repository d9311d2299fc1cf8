/* blatt_material.cpp -- a sheet of zam_blaetter with the concrete and steel
** grade fields: old and new grade lists, a lightweight grade with its
** density and coefficient, a free concrete defined in its own dialog through
** the link under its list, and a free steel with its parameters on the page.
*/
#include "blatt_material.h"

#include "rivivizave.h"
#include "va_material.h"
#include "va_register.h"
#include "va_text.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstring>

/* ==================== Pictures ==================== */

/* The blocks leave out the pale green RGB (239, 253, 238) around their
** pictures: the host matches the pixels against its palette entry for it. */
static QColor transparent()
{
    // Nearest_Color_Index finds the host's palette entry for the pale green, and pxQCR returns
    // that entry's own RGB, so the background holds exactly the pixels the host compares against
    // rather than the requested ones.
    int r = 0, g = 0, b = 0;
    pxQCR(Nearest_Color_Index(239, 253, 238), &r, &g, &b);
    return QColor(r, g, b);
}

// Draws the strain axis from (x0, y0) right to x1 and the stress axis from (x0, y0) up to y1, each
// ending in a filled arrowhead 7 px long; y1 must lie above y0 for the vertical head to point
// upward.
static void pfeilAchsen(QPainter &p, int x0, int y0, int x1, int y1)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.4));
    p.drawLine(x0, y0, x1, y0);
    p.drawLine(x0, y0, x0, y1);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygon({QPoint(x1, y0), QPoint(x1 - 7, y0 - 3), QPoint(x1 - 7, y0 + 3)}));
    p.drawPolygon(QPolygon({QPoint(x0, y1), QPoint(x0 - 3, y1 + 7), QPoint(x0 + 3, y1 + 7)}));
    // Clearing the brush keeps later drawPath calls from filling the open curves with the arrow
    // colour.
    p.setBrush(Qt::NoBrush);
}

/* Parabola-rectangle diagram of concrete, 221 x 193: stress over strain with
** the marks of eps c2, eps c2u and fck. */
static QImage betonBild()
{
    QImage b(221, 193, QImage::Format_RGB32);
    b.fill(transparent());
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    const int x0 = 30, y0 = 160, xe = 205, yo = 20;
    pfeilAchsen(p, x0, y0, xe, yo);
    // For e from 1/40 to 1 the parabola runs x0 to x0 + k2 = 125 with height f * (1 - (1 - e)^2);
    // at e = 0.5 that is 110 * 0.75 = 82.5 px, at e = 1 the full 110 px, after which the line to
    // x0 + ku holds fck flat.
    const double k2 = 95, ku = 165, f = 110;   /* eps c2, eps c2u and fck in pixels */
    QPainterPath kurve;
    kurve.moveTo(x0, y0);
    for (int i = 1; i <= 40; i++) {
        double e = i / 40.0;
        kurve.lineTo(x0 + e * k2, y0 - f * (1 - (1 - e) * (1 - e)));
    }
    kurve.lineTo(x0 + ku, y0 - f);
    // The filled area closes the copied curve down to the strain axis and back to the origin, so
    // only the region under the curve is tinted while the drawn outline stays open.
    QPainterPath flaeche = kurve;
    flaeche.lineTo(x0 + ku, y0);
    flaeche.closeSubpath();
    p.fillPath(flaeche, QColor(200, 215, 235));
    p.setPen(QPen(QColor(20, 60, 140), 2.2));
    p.drawPath(kurve);
    // Dashed guides drop from eps c2 and eps c2u to the axis and run from the stress axis to the
    // start of the fck plateau.
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawLine(QPointF(x0 + k2, y0), QPointF(x0 + k2, y0 - f));
    p.drawLine(QPointF(x0 + ku, y0), QPointF(x0 + ku, y0 - f));
    p.drawLine(QPointF(x0, y0 - f), QPointF(x0 + k2, y0 - f));
    QFont schrift = p.font();
    schrift.setPixelSize(12);
    p.setFont(schrift);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QPointF(x0 + k2 - 12, y0 + 16), QString::fromUtf8("\u03b5c2"));
    p.drawText(QPointF(x0 + ku - 16, y0 + 16), QString::fromUtf8("\u03b5c2u"));
    p.drawText(QPointF(2, y0 - f + 4), QStringLiteral("fck"));
    p.drawText(QPointF(x0 + 6, yo + 4), QString::fromUtf8("\u03c3c"));
    p.drawText(QPointF(xe - 12, y0 - 6), QString::fromUtf8("\u03b5c"));
    return b;
}

/* Bilinear diagram of reinforcing steel, 217 x 142: fyk at the yield
** strain, ftk at eps su. */
static QImage stahlBild()
{
    QImage b(217, 142, QImage::Format_RGB32);
    b.fill(transparent());
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    const int x0 = 30, y0 = 115, xe = 205, yo = 12;
    pfeilAchsen(p, x0, y0, xe, yo);
    // Yield lies 25 px right and 75 px up, rupture 160 px right and 88 px up, giving a steep
    // elastic line and then a shallow hardening branch.
    const QPointF fliessen(x0 + 25, y0 - 75), bruch(x0 + 160, y0 - 88);
    p.setPen(QPen(QColor(150, 40, 30), 2.2));
    p.drawLine(QPointF(x0, y0), fliessen);
    p.drawLine(fliessen, bruch);
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawLine(QPointF(x0, fliessen.y()), fliessen);
    p.drawLine(QPointF(x0, bruch.y()), bruch);
    p.drawLine(QPointF(bruch.x(), y0), bruch);
    QFont schrift = p.font();
    schrift.setPixelSize(12);
    p.setFont(schrift);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QPointF(2, fliessen.y() + 10), QStringLiteral("fyk"));
    p.drawText(QPointF(2, bruch.y() - 1), QStringLiteral("ftk"));
    p.drawText(QPointF(bruch.x() - 12, y0 + 16), QString::fromUtf8("\u03b5su"));
    p.drawText(QPointF(x0 + 6, yo + 6), QString::fromUtf8("\u03c3s"));
    p.drawText(QPointF(xe - 12, y0 - 6), QString::fromUtf8("\u03b5s"));
    return b;
}

bool MaterialBilder(const QString &ordner)
{
    // Both diagrams go into a tools folder under ordner; the result is false if that folder cannot
    // be made or a save fails, and a failed concrete save skips the steel one.
    if (!QDir(ordner).mkpath(QStringLiteral("tools")))
        return false;
    return betonBild().save(ordner + "/tools/vorer_fcd.bmp", "BMP")
           && stahlBild().save(ordner + "/tools/vorer_fyk.bmp", "BMP");
}

/* ==================== Sheet ==================== */

static VA_STRLST_MATERIAL *s_alt, *s_altStahl, *s_neu, *s_neuStahl, *s_frei, *s_freiStahl;
// Selected row of each list, written back by its field; s_zNeu and s_zFrei are replaced in
// BlattMaterial before the sheet opens.
static int s_zAlt = 1, s_zAltStahl = 2, s_zNeu = 0, s_zNeuStahl = 5, s_zFrei = 0, s_zFreiStahl = 7;
static BetonDIN1045_1 s_beton, s_freiBeton;
static StahlDIN1045_1 s_stahl, s_freiStahlSatz;

// y grows by the height VA_CONCRET_1 or VA_STEEL_1 returns plus a 35 px gap, so each block starts
// below the last; the new-sheet mode is switched on only for the free concrete and reset to 0 so
// later fields do not inherit it.
static void seiteSorten(int area, int)
{
    VA_TextB(10, 20, "Sorten der Normen", &_active);
    VA_CONCRET(0, 10, 50, nullptr, s_alt, &s_zAlt);
    VA_STEEL(0, 250, 50, nullptr, s_altStahl, &s_zAltStahl);
    Set_VA_MATERIAL_PARAM_NEW_SHEET(0);
    int y = 90;
    y += VA_CONCRET_1(area, 10, y, &s_beton, s_neu, &s_zNeu) + 35;
    y += VA_STEEL_1(area, 10, y, &s_stahl, s_neuStahl, &s_zNeuStahl) + 35;
    VA_TextB(10, y, "Frei definierter Beton", &_active);
    y += 30;
    Set_VA_MATERIAL_PARAM_NEW_SHEET(1);
    VA_CONCRET_1(area, 10, y, &s_freiBeton, s_frei, &s_zFrei);
    Set_VA_MATERIAL_PARAM_NEW_SHEET(0);
}

static void seiteFreierStahl(int area, int)
{
    // The mode is reset here too, since this page can be drawn without the first page's reset
    // before it.
    Set_VA_MATERIAL_PARAM_NEW_SHEET(0);
    VA_STEEL_1(area, 10, 25, &s_freiStahlSatz, s_freiStahl, &s_zFreiStahl);
}

// The lists are made on each call and destroyed at its end; they and the rows sit in statics
// because the page callbacks receive only the area and a number.
void BlattMaterial(void)
{
    s_alt = VA_StrLstMaterial_Create_Beton(0, VA_MAT_MIT_ALT);
    s_altStahl = VA_StrLstMaterial_Create_Stahl(0);
    s_neu = VA_StrLstMaterial_Create_Beton(1, VA_MAT_MIT_ALT | VA_MAT_MIT_LEICHT | VA_MAT_MIT_FREI | VA_MAT_MIT_ALPHA);
    s_neuStahl = VA_StrLstMaterial_Create_Stahl(2);
    s_frei = VA_StrLstMaterial_Create_Beton(1, VA_MAT_MIT_LEICHT | VA_MAT_MIT_FREI);
    s_freiStahl = VA_StrLstMaterial_Create_Stahl(1);
    // Looks up the row of the lightweight grade with index 8 in the new list, and below it the row
    // of the free-concrete entry, so both fields open on those entries.
    s_zNeu = VA_StrLstMaterial_GetZeile(s_neu, 8, VA_MAT_LEICHT);   /* LC25/28 */
    s_zFrei = VA_StrLstMaterial_GetZeile(s_frei, VA_MAT_BETON_FREI, 0);
    InitBetonDIN1045_1(&s_beton, 3, 1, 1600.0);
    InitBetonDIN1045_1(&s_freiBeton, 4, 0, 2200.0);
    Init_EC2_Stahl(&s_stahl, 1);
    InitStahlDIN1045_1(&s_freiStahlSatz, 1);

    VA_PS ps;
    InitVA_PS(&ps);
    snprintf(ps.title, sizeof ps.title, "Baustoffe");
    ps.height = 330;
    ps.width = 560;
    VA_REG reg[2];
    InitVA_REG(2, reg);
    snprintf(reg[0].name, sizeof reg[0].name, "Sorten");
    reg[0].refresh = seiteSorten;
    snprintf(reg[1].name, sizeof reg[1].name, "Freier Stahl");
    reg[1].refresh = seiteFreierStahl;
    // A nonzero result counts as confirmed, as the printout below reads it.
    int r = VA_EditPropertySheetRegister2(&ps, 2, reg);

    int index, flags;
    printf("%s\n", r ? "bestaetigt" : "abgebrochen");
    // GetIndex turns a row back into the grade's index and flags; a row's text lies at text + row
    // * breite, the lists keeping rows of fixed width.
    VA_StrLstMaterial_GetIndex(s_alt, s_zAlt, &index, &flags);
    printf("alte Betonsorte %d (%s)\n", index, s_alt->text + s_zAlt * s_alt->breite);
    VA_StrLstMaterial_GetIndex(s_neu, s_zNeu, &index, &flags);
    printf("Betonsorte Zeile %d: Index %d, Flags %d, rho %.1f, alpha %.3f\n", s_zNeu, index, flags, s_beton.rho,
           s_beton.alpha);
    printf("Stahl Zeile %d: %s\n", s_zNeuStahl, s_neuStahl->text + s_zNeuStahl * s_neuStahl->breite);
    printf("freier Beton: %s fck %.0f alpha %.3f eps_c2 %.5f eps_c2u %.5f n %.2f rho %.0f E_cm %.0f%s\n",
           s_freiBeton.name, s_freiBeton.fck, s_freiBeton.alpha, s_freiBeton.eps_c2, s_freiBeton.eps_c2u,
           s_freiBeton.n, s_freiBeton.rho, s_freiBeton.E_cm, s_freiBeton.ecm_auto ? " (automatisch)" : "");
    // The free steel's eps_uk field is printed under the label eps_su that the diagram uses.
    printf("freier Stahl: fyk %.0f ftk %.0f eps_su %.4f E_s %.0f\n", s_freiStahlSatz.fyk, s_freiStahlSatz.ftk,
           s_freiStahlSatz.eps_uk, s_freiStahlSatz.E_s);
    VA_StrLstMaterial_Destroy(s_alt);
    VA_StrLstMaterial_Destroy(s_altStahl);
    VA_StrLstMaterial_Destroy(s_neu);
    VA_StrLstMaterial_Destroy(s_neuStahl);
    VA_StrLstMaterial_Destroy(s_frei);
    VA_StrLstMaterial_Destroy(s_freiStahl);
}
