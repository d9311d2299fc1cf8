/* sva_fixture.h -- fixture of the view-area tests: a clean host screen, an
** open and activated sheet, and the pixel-layer log as lines. */
#ifndef SVA_FIXTURE_H
#define SVA_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "basis_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"

class SvaTest : public BasisTest {
protected:
    FILE *log = nullptr;

    void SetUp() override
    {
        BasisTest::SetUp();
        ZAMScreenClear();
        ZAMScriptClear();
    }

    void TearDown() override
    {
        ZAMSetPxLog(nullptr);
        if (log)
            fclose(log);
        Destroy_Scrollable_View_Areas();
        while (ZAMSheetCount() > 0)
            Undefine_Prop_Sheet();
    }

    /* Opens a sheet over most of the screen; areas added before Activate. */
    static void Blatt()
    {
        ASSERT_EQ(Define_Prop_Sheet(10, 10, 1000, 900, 1, 1, "", 10, 1), 1);
    }

    /* Starts logging the host calls. */
    void LogStart()
    {
        log = tmpfile();
        ASSERT_NE(log, nullptr);
        ZAMSetPxLog(log);
    }

    /* The host calls logged since LogStart, one a line. */
    std::vector<std::string> LogZeilen()
    {
        std::vector<std::string> z;
        fflush(log);
        rewind(log);
        char buf[512];
        while (fgets(buf, sizeof buf, log)) {
            std::string s(buf);
            if (!s.empty() && s.back() == '\n')
                s.pop_back();
            z.push_back(s);
        }
        return z;
    }

    /* Host calls logged whose line begins with prefix. */
    int LogAnzahl(const std::string &prefix)
    {
        int n = 0;
        for (const std::string &s : LogZeilen())
            if (s.compare(0, prefix.size(), prefix) == 0)
                n++;
        return n;
    }

    static int Anzahl(int area)
    {
        int n = 0;
        for (const SCVIEW_ELEMENT *e = SCVIEW[area].head; e; e = e->next)
            n++;
        return n;
    }
};

#endif
