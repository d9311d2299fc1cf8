/* sicherheit_hilfe.h -- data files of the safety-factor tests: a block typed
** out as text for the readers, a temporary output for the writers, and the
** refusal message of a block that is too new. */
#ifndef SICHERHEIT_HILFE_H
#define SICHERHEIT_HILFE_H

#include <stdio.h>

#include <string>

#include "boden_fixture.h"
#include "datei.h"
#include "datei_strom.h"
#include "text_vergleich.h"
#include "zammsg.h"

class SicherheitDateiTest : public BodenTest {
protected:
    FILE *datei = nullptr;

    void TearDown() override {
        if (datei) fclose(datei);
    }
    /* The text as a data file; with bStart it is preceded by the data-version
    ** line 1.0, which is read. */
    FILE *lesen(const std::string &text, bool bStart = true) {
        if (datei) fclose(datei);
        datei = dateiMit(bStart ? " 1.0 # Datenversionsnummer\n" + text : text);
        if (bStart) {
            EXPECT_EQ(LiesStart(datei, 1.0), 0);
        }
        return datei;
    }
    /* A fresh current output at data version 1.0 (or without it). */
    FILE *schreiben(bool bStart = true) {
        if (datei) fclose(datei);
        datei = tmpfile();
        if (bStart) {
            EXPECT_EQ(SchreibStart(datei, 1.0), 0);
        }
        return datei;
    }
    /* The output written so far as the current input, data version read. */
    void zurueckLesen(bool bStart = true) {
        fflush(datei);
        rewind(datei);
        if (bStart) {
            ASSERT_EQ(LiesStart(datei, 1.0), 0);
        }
    }
};

/* Runs lies() with the host's messages on the console and returns what it
** showed; *rc gets lies()'s result. */
template <class F> std::string MeldungVon(F lies, int *rc) {
    iMsgSetQt(1);
    MsgModeSet(3);
    testing::internal::CaptureStdout();
    *rc = lies();
    std::string aus = testing::internal::GetCapturedStdout();
    iMsgSetQt(0);
    return aus;
}

/* n numbers start, start + schritt, ... each as " %g". */
inline std::string Zahlen(int n, double start, double schritt) {
    std::string s;
    char buf[40];
    for (int i = 0; i < n; i++) {
        snprintf(buf, sizeof buf, " %g", start + i * schritt);
        s += buf;
    }
    return s + "\n";
}

#endif
