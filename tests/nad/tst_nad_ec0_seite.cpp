/* tst_nad_ec0_seite.cpp -- the EN 1990 editor page: section headers and
** their shift, the pictures with the fields over their value cells, the
** filter, folding and read-only pages, read from the recorded elements. */
#include <cstring>
#include <string>
#include <vector>

#include "nad_ec0_bilder.h"
#include "nad_seite_test.h"
#include "nad_seiten.h"

namespace {

/* A shipped 8-bit run-length BMP as 0xRRGGBB per pixel, rows top down;
** w and h 0 when the file is not such a picture. */
struct Rle8Bild {
    // w and h stay 0 unless the end-of-picture mark is reached.
    int w = 0, h = 0;
    std::vector<int> p;
    // Gives -1 outside the picture, and also for pixels that no run wrote.
    int pixel(int x, int y) const { return x >= 0 && x < w && y >= 0 && y < h ? p[(size_t)y * w + x] : -1; }
};

Rle8Bild Rle8Lesen(const std::string &pfad)
{
    Rle8Bild b;
    std::string d = DateiLesen(pfad);
    // u8 gives 0 past the end, so a short file reads as zeros. le32 joins four bytes
    // little-endian.
    auto u8 = [&](size_t i) { return i < d.size() ? (int)(unsigned char)d[i] : 0; };
    auto le32 = [&](size_t i) { return u8(i) | u8(i + 1) << 8 | u8(i + 2) << 16 | u8(i + 3) << 24; };
    // BMP header checks: 54 bytes of file and info header, the "BM" mark, 8 bits per pixel at
    // offset 28 and RLE8 compression (1) at offset 30.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M' || u8(28) != 8 || le32(30) != 1)
        return b;
    // Width, height and the number of palette colours come from the info header. If the colour
    // count is 0, the palette stays empty and no run writes a pixel.
    int w = le32(18), h = le32(22), nFarben = le32(46);
    std::vector<int> palette;
    for (int i = 0; i < nFarben; i++)
        palette.push_back(le32(54 + 4 * (size_t)i) & 0xFFFFFF);
    b.p.assign((size_t)w * h, -1);
    // BMP rows run bottom up, so decoding starts at the last row and moves up at each end of line.
    int x = 0, y = h - 1;
    // Starts at the pixel data offset and reads pairs of a count and a colour index.
    for (size_t i = (size_t)le32(10); i + 1 < d.size(); i += 2) {
        int n = u8(i), c = u8(i + 1);
        if (n > 0) {
            // Runs are clipped at the right edge and below the top row, and dropped for a colour
            // index outside the palette.
            for (int k = 0; k < n && x < w && y >= 0 && c < nFarben; k++)
                b.p[(size_t)y * w + x++] = palette[c];
        } else if (c == 0) {
            x = 0;
            y--;
        } else if (c == 1) {
            // Only the end-of-picture escape sets w and h, so a stream without it reports no
            // picture.
            b.w = w;
            b.h = h;
            break;
        } else {
            // Delta and absolute runs stop decoding, leaving w and h at 0.
            break; /* escapes these pictures never use */
        }
    }
    return b;
}

class Ec0SeiteTest : public NadSeiteTest {
protected:
    NAD_EC0_PARAMS p;
    void SetUp() override
    {
        NadSeiteTest::SetUp();
        Set_Default_NAD_EC0_Params(&p);
    }

    // editable is handed to the fill. With 0, every field comes out read-only.
    void Fuellen(int editable = 1) { Fill_NAD_EC0_Parameters_Area(area, &p, editable); }

    /* The header bands (the rectangles), as their top and bottom rows. */
    std::vector<std::vector<int>> Baender() const
    {
        std::vector<std::vector<int>> v;
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_RECTANGLE))
            v.push_back({e->x1, e->y1, e->x2, e->y2});
        return v;
    }

    /* Clicks the fold button of section k (0 first shown) and fills again. */
    void Falten(int k)
    {
        // k must name a shown button. Klick returns 1 when handled, and the fold only appears
        // after the area is filled again.
        ASSERT_GT(Typ(SCVIEW_LBUT).size(), (size_t)k);
        ASSERT_EQ(Klick(Typ(SCVIEW_LBUT)[k]), 1);
        Fuellen();
    }
};

TEST_F(Ec0SeiteTest, BridgesHeaderFollowsTheBuildingsSection)
{
    /* Buildings hidden by the filter. */
    Programm("01");
    Fuellen();
    // Buildings hidden: one band at 14 to 33, and the first bridge field at y 123.
    EXPECT_EQ(Baender(), (std::vector<std::vector<int>>{{10, 14, 350, 33}}));
    ASSERT_NE(Feld(&p.gambr[0][0][0]), nullptr);
    EXPECT_EQ(Feld(&p.gambr[0][0][0])->y1, 123);

    /* Buildings folded, then open. */
    NAD_Reset_State();
    Programm("11");
    Fuellen();
    Falten(0);
    // Folded buildings: two bands 30 px apart, at 14 and 44.
    EXPECT_EQ(Baender(), (std::vector<std::vector<int>>{{10, 14, 350, 33}, {10, 44, 350, 63}}));
    EXPECT_EQ(Feld(&p.gam[0][0][0]), nullptr);
    Falten(0);
    // Opened again, the bridges band sits at 14 + 1541. 1541 is the shift s that every bridge
    // coordinate below carries.
    EXPECT_EQ(Baender(), (std::vector<std::vector<int>>{{10, 14, 350, 33}, {10, 1555, 350, 1574}}));
    const SCVIEW_ELEMENT *letztes = Elemente().back();
    // The a_bahn[2] field is the last element added.
    EXPECT_EQ(letztes->number, &p.a_bahn[2]);
    EXPECT_EQ(letztes->x1, 281);
    EXPECT_EQ(letztes->y1, 4629);

    /* The header's button and caption move with the band. */
    std::vector<const SCVIEW_ELEMENT *> b = Typ(SCVIEW_LBUT);
    ASSERT_EQ(b.size(), 2u);
    // The button keeps its place in the header (28) plus the shift.
    EXPECT_EQ(b[1]->y1, 28 + 1541);
    const SCVIEW_ELEMENT *t = Text("Faktoren f\x81r den Br\x81" "ckenbau");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y1, 29 + 1541);
}

TEST_F(Ec0SeiteTest, HeadersPicturesAndOrder)
{
    Fuellen();
    std::vector<const SCVIEW_ELEMENT *> e = Elemente();
    ASSERT_GE(e.size(), 4u);
    const int blau = Nearest_RGB_Color(83, 217, 190);
    EXPECT_EQ(e[0]->type, SCVIEW_RECTANGLE);
    EXPECT_EQ(e[0]->colour, blau);
    EXPECT_EQ(e[1]->type, SCVIEW_LBUT);
    EXPECT_EQ(e[1]->x1, 35);
    EXPECT_EQ(e[1]->y1, 28);
    // The button's caption is 25 blanks with font 0, and the header text is placed at the same x.
    EXPECT_STREQ(e[1]->text, std::string(25, ' ').c_str());
    EXPECT_EQ(e[1]->font, 0);
    EXPECT_EQ(e[2]->type, SCVIEW_TEXT);
    EXPECT_STREQ(e[2]->text, "Faktoren f\x81r den Hochbau");
    EXPECT_EQ(e[2]->x1, 35);
    EXPECT_EQ(e[2]->y1, 29);
    EXPECT_EQ(e[2]->font, 0x1004);
    // x2 of a text element is 1 for bold.
    EXPECT_EQ(e[2]->x2, 1) << "bold";
    EXPECT_EQ(e[3]->type, SCVIEW_PICTURE);

    struct Bild {
        const char *datei;
        int x1, y1, x2, y2;
    };
    const int s = 1541;
    const Bild soll[] = {
        {"NAD/NAD-Kbws.bmp", 0, 30, 519, 1530},
        {"NAD/NAD_bridge_str_b.bmp", 0, 29 + s, 381, 404 + s},
        {"NAD/NAD_bridge_ausser.bmp", 0, 415 + s, 381, 815 + s},
        {"NAD/NAD_bridge_erdbeben.bmp", 0, 823 + s, 381, 1223 + s},
        {"NAD/NAD_bridge_gebrauch.bmp", 0, 1231 + s, 381, 1606 + s},
        {"NAD/NAD_bridge_str_psi.bmp", 0, 1617 + s, 381, 2017 + s},
        {"NAD/NAD_bridge_fuss_psi.bmp", 0, 2005 + s, 381, 2246 + s},
        {"NAD/NAD_bridge_bahn_psi.bmp", 0, 2239 + s, 381, 3103 + s},
    };
    std::vector<const SCVIEW_ELEMENT *> bilder = Typ(SCVIEW_PICTURE);
    ASSERT_EQ(bilder.size(), 8u);
    for (size_t i = 0; i < bilder.size(); i++) {
        SCOPED_TRACE(soll[i].datei);
        EXPECT_STREQ(bilder[i]->text, soll[i].datei);
        EXPECT_EQ((std::vector<int>{bilder[i]->x1, bilder[i]->y1, bilder[i]->x2, bilder[i]->y2}),
                  (std::vector<int>{soll[i].x1, soll[i].y1, soll[i].x2, soll[i].y2}));
        // Pictures carry white as their colour, drawn as transparent.
        EXPECT_EQ(bilder[i]->colour, Nearest_RGB_Color(255, 255, 255)) << "white is transparent";
    }

    /* Fields: 92 buildings, 256 bridges; each picture before its fields,
    ** fields row by row from left to right. */
    std::vector<const SCVIEW_ELEMENT *> f = Typ(SCVIEW_FLOAT);
    EXPECT_EQ(f.size(), 92u + 256u);
    // bild counts the pictures seen and ly is reset at each one, so the first field of a picture
    // passes the order check through y1 > 0.
    int bild = -1, lx = 0, ly = 0;
    for (const SCVIEW_ELEMENT *x : e) {
        if (x->type == SCVIEW_PICTURE) {
            bild++;
            ly = 0;
            continue;
        }
        if (x->type != SCVIEW_FLOAT)
            continue;
        ASSERT_GE(bild, 0);
        EXPECT_TRUE(x->y1 > ly || (x->y1 == ly && x->x1 > lx)) << x->x1 << "/" << x->y1;
        /* A field lies inside its picture. */
        EXPECT_GT(x->y1, bilder[bild]->y1);
        EXPECT_LT(x->y1, bilder[bild]->y2);
        lx = x->x1;
        ly = x->y1;
    }
}

TEST_F(Ec0SeiteTest, FieldPlacesAndFormats)
{
    Fuellen();
    const int s = 1541;
    struct Fall {
        const char *name;
        const double *wert;
        int x, y;
        const char *format;
    };
    // Gamma fields use "%5.2f", psi and a fields "%4.2f".
    const Fall faelle[] = {
        {"gam persistent row 0 sup", &p.gam[0][0][0], 262, 124, "%5.2f"},
        {"gam persistent row 4 inf", &p.gam[0][4][1], 321, 212, "%5.2f"},
        {"gam accidental row 5", &p.gam[1][5][0], 262, 479, "%5.2f"},
        {"gam seismic row 6", &p.gam[2][6][1], 321, 745, "%5.2f"},
        {"gam serviceability row 0", &p.gam[3][0][0], 262, 861, "%5.2f"},
        {"psi row 0 psi0", &p.psi[0][0], 231, 1113, "%4.2f"},
        {"psi row 3 psi1", &p.psi[3][1], 281, 1201, "%4.2f"},
        {"psi row 11 psi2E", &p.psi[11][3], 381, 1399, "%4.2f"},
        {"gambr persistent row 12", &p.gambr[0][12][0], 262, 387 + s, "%5.2f"},
        {"gambr accidental row 13", &p.gambr[1][13][1], 321, 795 + s, "%5.2f"},
        {"gambr seismic row 14", &p.gambr[2][14][0], 262, 1203 + s, "%5.2f"},
        {"gambr serviceability row 12", &p.gambr[3][12][1], 321, 1589 + s, "%5.2f"},
        {"psi_str row 13", &p.psi_str[13][2], 331, 1692 + 286 + s, "%4.2f"},
        {"psi_fuss row 6", &p.psi_fuss[6][0], 231, 2080 + 132 + s, "%4.2f"},
        {"psi_bahn row 8 psi2", &p.psi_bahn[8][2], 331, 2314 + 176 + s, "%4.2f"},
        {"psi_bahn row 9", &p.psi_bahn[9][1], 281, 2530 + s, "%4.2f"},
        {"psi_bahn row 30", &p.psi_bahn[30][0], 231, 2530 + 462 + s, "%4.2f"},
        {"a_bahn 0", &p.a_bahn[0], 281, 3044 + s, "%4.2f"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const SCVIEW_ELEMENT *e = Feld(f.wert);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x1, f.x);
        EXPECT_EQ(e->y1, f.y);
        EXPECT_STREQ(e->text, f.format);
        EXPECT_EQ(e->colour, BLACK_CI);
        // Filled as editable, each field is active.
        EXPECT_EQ(*e->activity, 1);
    }

    /* Rows without a field in a situation; the middle of railway rows 0, 1
    ** and 8 is the picture's factor a. */
    const double *ohne[] = {
        &p.gam[0][5][0], &p.gam[0][6][0], &p.gam[1][6][0], &p.gam[2][5][0], &p.gam[3][5][0], &p.gam[3][6][1],
        &p.gambr[0][11][0], &p.gambr[0][13][0], &p.gambr[0][14][0], &p.gambr[1][11][0], &p.gambr[1][14][0],
        &p.gambr[2][13][0], &p.gambr[3][13][1], &p.gambr[3][14][0],
        &p.psi_bahn[0][1], &p.psi_bahn[1][1], &p.psi_bahn[8][1],
    };
    // Feld gives nullptr when no field is tied to the value. The message prints the value's byte
    // offset in the block.
    for (const double *w : ohne)
        EXPECT_EQ(Feld(w), nullptr) << (const char *)w - (const char *)&p;
    // Railway rows 0, 1 and 8 have fields in the first and third columns only, while row 2 has its
    // middle one.
    for (int r : {0, 1, 8}) {
        EXPECT_NE(Feld(&p.psi_bahn[r][0]), nullptr);
        EXPECT_NE(Feld(&p.psi_bahn[r][2]), nullptr);
    }
    EXPECT_NE(Feld(&p.psi_bahn[2][1]), nullptr);
}

TEST_F(Ec0SeiteTest, BothSectionsHiddenLeaveAClearedArea)
{
    Programm("00");
    // A red rectangle is drawn first, so the test can see that a fill with both parts hidden
    // clears the area and refreshes the screen.
    Add_Rectangle_to_Scrollable_View_Area(area, 0, 0, 60, 60, Nearest_RGB_Color(255, 0, 0));
    Refresh_Scrollable_View_Area(area);
    EXPECT_EQ(ZAMScreenColor(AX + 20, AY + 20), Nearest_RGB_Color(255, 0, 0));
    Fuellen();
    EXPECT_TRUE(Elemente().empty());
    /* Refreshed: the old element is gone from the screen too. */
    EXPECT_EQ(ZAMScreenColor(AX + 20, AY + 20), SCVIEW[area].bgcolor);
}

TEST_F(Ec0SeiteTest, ReadOnlyFieldsWorkingFoldButtons)
{
    Fuellen(0);
    for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_FLOAT))
        ASSERT_EQ(*e->activity, 0);
    std::vector<const SCVIEW_ELEMENT *> b = Typ(SCVIEW_LBUT);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(*b[0]->activity, 1);
    EXPECT_EQ(*b[1]->activity, 1);

    /* Fold the bridges, then the buildings: two headers 30 px apart. */
    ASSERT_EQ(Klick(b[1]), 1);
    Fuellen(0);
    EXPECT_EQ(Typ(SCVIEW_PICTURE).size(), 1u);
    ASSERT_EQ(Klick(Typ(SCVIEW_LBUT)[0]), 1);
    Fuellen(0);
    // Each header is a rectangle, a button and a text, so two folded headers give six elements.
    EXPECT_EQ(Elemente().size(), 6u) << "two headers only";
    EXPECT_EQ(Baender(), (std::vector<std::vector<int>>{{10, 14, 350, 33}, {10, 44, 350, 63}}));
    NAD_EC0_Seite_Reset_State();
    Fuellen(0);
    EXPECT_EQ(Typ(SCVIEW_PICTURE).size(), 8u) << "the reset opens both";
}

TEST_F(Ec0SeiteTest, FillNeverWritesTheBlock)
{
    /* Odd values everywhere, rows without a field among them. */
    double *w = &p.gam[0][0][0];
    // n counts the doubles from gam to the end of the block. Each gets its own value, so any write
    // by the fill would show.
    const int n = (int)((sizeof p - offsetof(NAD_EC0_PARAMS, gam)) / sizeof(double));
    for (int i = 0; i < n; i++)
        w[i] = 0.001 * (i + 1);
    p.version = 7;
    NAD_EC0_PARAMS vorher;
    memcpy(&vorher, &p, sizeof p);
    Fuellen(1);
    Fuellen(0);
    // Filling, editable or read-only, leaves the whole block, version included, byte for byte
    // unchanged.
    EXPECT_EQ(memcmp(&vorher, &p, sizeof p), 0);
}

TEST_F(Ec0SeiteTest, ShippedPicturesHaveACellUnderEveryField)
{
    Fuellen();
    std::vector<const SCVIEW_ELEMENT *> bilder = Typ(SCVIEW_PICTURE);
    ASSERT_EQ(bilder.size(), 8u);
    for (size_t i = 0; i < bilder.size(); i++) {
        const SCVIEW_ELEMENT *b = bilder[i];
        SCOPED_TRACE(b->text);
        // Pictures appear in the order of NAD_EC0_BILDER.
        EXPECT_EQ(std::string(b->text), std::string("NAD/") + NAD_EC0_BILDER[i]);
        Rle8Bild q = Rle8Lesen(VARO_SOURCE_DIR "/examples/DATA/NAD/" + std::string(NAD_EC0_BILDER[i]));
        // Element extents are inclusive, so the picture's width is x2 - x1 + 1.
        EXPECT_EQ(q.w, b->x2 - b->x1 + 1);
        EXPECT_EQ(q.h, b->y2 - b->y1 + 1);
        int n = 0;
        for (const SCVIEW_ELEMENT *f : Typ(SCVIEW_FLOAT)) {
            // Pictures overlap in height (for example, road psi ends at 2017 + s and footbridge
            // psi starts at 2005 + s). So fields at or below the next picture's top are left to
            // that picture.
            if (f->y1 <= b->y1 || f->y1 >= b->y2 || (i + 1 < bilder.size() && f->y1 >= bilder[i + 1]->y1))
                continue;
            /* The cell's frame left of the field, white (transparent) inside. */
            int x = f->x1 - b->x1, y = f->y1 - b->y1;
            // Each field must lie on a cell: a grey frame pixel 8 left of and 4 above the field's
            // corner, and white 2 right of and 11 above it.
            EXPECT_EQ(q.pixel(x - 8, y - 4), 0x808080) << f->x1 << "/" << f->y1;
            EXPECT_EQ(q.pixel(x + 2, y - 11), 0xFFFFFF) << f->x1 << "/" << f->y1;
            n++;
        }
        // Every picture carries at least one field.
        EXPECT_GT(n, 0);
    }
}

} // namespace
