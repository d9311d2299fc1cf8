/* tst_erdd_texte.cpp -- the coefficient explanation and source buffers. */
#include <string.h>

#include "boden_fixture.h"
#include "erdd_texte.h"

class ErddTexte : public BodenTest {};

typedef void (*Setter)(const char *);
typedef const char *(*Getter)(void);

// Binds the setter and getter of one text to its buffer size: 100 bytes for the explanations, 130
// for the sources.
struct Puffer {
    const char *name;
    Setter set;
    Getter get;
    size_t size;
};

static const Puffer PUFFER[] = {
    {"Kg0_Erl", Erdd_setKg0_Erl, Erdd_Kg0_Erl, 100},
    {"Kg1_Erl", Erdd_setKg1_Erl, Erdd_Kg1_Erl, 100},
    {"Kc_Erl", Erdd_setKc_Erl, Erdd_Kc_Erl, 100},
    {"Kp0_Erl", Erdd_setKp0_Erl, Erdd_Kp0_Erl, 100},
    {"Kp1_Erl", Erdd_setKp1_Erl, Erdd_Kp1_Erl, 100},
    {"KH0_Erl", Erdd_setKH0_Erl, Erdd_KH0_Erl, 100},
    {"KH1_Erl", Erdd_setKH1_Erl, Erdd_KH1_Erl, 100},
    {"Kg0_Quelle", Erdd_setKg0_Quelle, Erdd_Kg0_Quelle, 130},
    {"Kg1_Quelle", Erdd_setKg1_Quelle, Erdd_Kg1_Quelle, 130},
    {"Kc_Quelle", Erdd_setKc_Quelle, Erdd_Kc_Quelle, 130},
    {"Kp0_Quelle", Erdd_setKp0_Quelle, Erdd_Kp0_Quelle, 130},
    {"Kp1_Quelle", Erdd_setKp1_Quelle, Erdd_Kp1_Quelle, 130},
    {"KH0_Quelle", Erdd_setKH0_Quelle, Erdd_KH0_Quelle, 130},
    {"KH1_Quelle", Erdd_setKH1_Quelle, Erdd_KH1_Quelle, 130},
};

// Every getter returns a non-null, empty text at the start. Setting each buffer to its own name
// and then reading all of them back shows that no two share storage.
TEST_F(ErddTexte, BuffersStartEmptyAndAreSeparate) {
    for (const Puffer &p : PUFFER) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(p.get(), nullptr);
        EXPECT_STREQ(p.get(), "");
    }
    for (const Puffer &p : PUFFER) p.set(p.name);
    for (const Puffer &p : PUFFER) {
        SCOPED_TRACE(p.name);
        EXPECT_STREQ(p.get(), p.name);
    }
}

TEST_F(ErddTexte, SetterZeroFillsTheRest) {
    // 199 bytes of 'x' plus the terminator, longer than any buffer, fill the buffer first. The
    // later 40-character text shows whether stale bytes survive.
    char zLang[200];
    memset(zLang, 'x', sizeof zLang - 1);
    zLang[sizeof zLang - 1] = 0;
    const char *z40 = "Abschn. 6.2.1, Gl.(7) 40 Zeichen langxxx";
    ASSERT_EQ(strlen(z40), 40u);
    for (const Puffer &p : PUFFER) {
        SCOPED_TRACE(p.name);
        p.set(zLang);
        p.set(z40);
        const char *buf = p.get();
        EXPECT_STREQ(buf, z40);
        // Every byte from the end of the 40 characters up to the buffer's size must be 0, not just
        // the one terminator.
        for (size_t i = 40; i < p.size; i++) ASSERT_EQ(buf[i], 0) << "byte " << i;
    }
}

/* A text longer than its buffer used to be copied without terminator. */
TEST_F(ErddTexte, TooLongTextIsCutAndTerminated) {
    // 299 characters, longer than both sizes. The stored text must be cut to size - 1 characters.
    // Setting NULL must give an empty text.
    char zLang[300];
    memset(zLang, 'y', sizeof zLang - 1);
    zLang[sizeof zLang - 1] = 0;
    for (const Puffer &p : PUFFER) {
        SCOPED_TRACE(p.name);
        p.set(zLang);
        EXPECT_EQ(strlen(p.get()), p.size - 1);
        p.set(NULL);
        EXPECT_STREQ(p.get(), "");
    }
}

TEST_F(ErddTexte, ResetsEmptyTheirOwnKindsOnly) {
    for (const Puffer &p : PUFFER) p.set("gesetzt");
    // The Kp reset empties both kinds of the four Kp and KH texts and leaves Kg and Kc. The Kg
    // reset empties Kg0 and Kg1 only. The Kc reset then empties the Kc pair.
    Erdd_resetErlQuellenKp();
    EXPECT_STREQ(Erdd_Kp0_Erl(), "");
    EXPECT_STREQ(Erdd_Kp1_Erl(), "");
    EXPECT_STREQ(Erdd_KH0_Erl(), "");
    EXPECT_STREQ(Erdd_KH1_Erl(), "");
    EXPECT_STREQ(Erdd_Kp0_Quelle(), "");
    EXPECT_STREQ(Erdd_Kp1_Quelle(), "");
    EXPECT_STREQ(Erdd_KH0_Quelle(), "");
    EXPECT_STREQ(Erdd_KH1_Quelle(), "");
    EXPECT_STREQ(Erdd_Kg0_Erl(), "gesetzt");
    EXPECT_STREQ(Erdd_Kc_Quelle(), "gesetzt");

    Erdd_resetErlQuellenKg();
    EXPECT_STREQ(Erdd_Kg0_Erl(), "");
    EXPECT_STREQ(Erdd_Kg1_Erl(), "");
    EXPECT_STREQ(Erdd_Kg0_Quelle(), "");
    EXPECT_STREQ(Erdd_Kg1_Quelle(), "");
    EXPECT_STREQ(Erdd_Kc_Erl(), "gesetzt");

    Erdd_resetErlQuellenKc();
    EXPECT_STREQ(Erdd_Kc_Erl(), "");
    EXPECT_STREQ(Erdd_Kc_Quelle(), "");
}
