/* nad_oli_test.h -- fixture of the annex report tests: the registry's tree,
** the module answers back at 1 for every type, print lists in temporary
** files, and a current program with its filter rows. */
#ifndef NAD_OLI_TEST_H
#define NAD_OLI_TEST_H

#include <string>

#include "nad_baum.h"
#include "nad_baum_datei.h"
#include "nad_filter.h"
#include "nad_nachweis.h"
#include "rivivizave.h"

class NadOliTest : public NadBaumTest {
protected:
    void SetUp() override
    {
        NadBaumTest::SetUp();
        NadNachweiseReset();
    }
    void TearDown() override
    {
        NadNachweiseReset();
        NadBaumTest::TearDown();
    }

    /* Program 7 becomes the current program; zeilen are its row strings of
    ** EN 1990, 1991 and 1992 ("0" for a part: every row). */
    void Programm(const std::string &zeilen)
    {
        ASSERT_TRUE(BaumSchreiben(exec_ + "/Statik/APP0007.DEF", "#NADS -1\n" + zeilen + "\n0 0 0 0 0 0 0\n"));
        Set_CurOb_Application_Number(7);
        Prepare_Filter();
        ASSERT_EQ(BASE, 1);
        ASSERT_EQ(ShowPartMethod(), 1);
    }

    /* The selected program has no row strings: its own fixed choice. */
    static void ProgrammOhneZeilen(int nummer)
    {
        N_FILTER = 1;
        FILT[0].method = 0;
        FILT[0].appnum = nummer;
        BASE = 1;
        APP = 0;
        ALL_PROGS = 0;
        ACTIV_APPNUM = nummer;
    }

    /* What a writer puts into a fresh print list. */
    std::string Liste(void (*schreib)(FILE *))
    {
        FILE *f = leer();
        schreib(f);
        return inhalt(f);
    }
};

#endif
