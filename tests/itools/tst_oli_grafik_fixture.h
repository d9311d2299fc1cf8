/* tst_oli_grafik_fixture.h -- common fixture of the graphic-writer tests.
**
** The graphic stream and, on request, the plan stream write into memory; the
** texts are compared byte for byte with GleicherText (text_vergleich.h).
*/
#ifndef TST_OLI_GRAFIK_FIXTURE_H
#define TST_OLI_GRAFIK_FIXTURE_H

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "basis_test.h"
#include "oli_grafik.h"
#include "projekt.h"
#include "text_vergleich.h"

constexpr double OLI_TEST_PI = 3.141592653589793;

/* Numbers of one record line after its code, for checks of long records. */
inline std::vector<double> OliZahlen(const std::string &zeile)
{
    std::vector<double> v;
    std::istringstream in(zeile);
    double d;
    while (in >> d)
        v.push_back(d);
    return v;
}

class OliGrafikTest : public BasisTest {
protected:
    char *grafBuf = nullptr;
    size_t grafLen = 0;
    FILE *graf = nullptr;
    char *planBuf = nullptr;
    size_t planLen = 0;
    FILE *plan = nullptr;

    void SetUp() override
    {
        BasisTest::SetUp();
        ZAMInitStdioFct();   /* the text lines go through the host's stdio table */
        graf = open_memstream(&grafBuf, &grafLen);
        ASSERT_NE(graf, nullptr);
    }

    void TearDown() override
    {
        OliClrFP(graf);
        if (PFP == plan)
            PFP = nullptr;
        if (graf)
            fclose(graf);
        if (plan)
            fclose(plan);
        free(grafBuf);
        free(planBuf);
    }

    /* A block on the memory stream with the given corners and scales. */
    void Block(double x1, double y1, double x2, double y2, double mx = 1.0, double my = 1.0,
               double alpha = 0.0)
    {
        StartMasOliPlotMXY(graf, x1, y1, x2, y2, mx, my, alpha, nullptr);
        Leere();
    }

    /* Opens a memory plan stream as PFP without a header: entities only. */
    void PlanOffen()
    {
        plan = open_memstream(&planBuf, &planLen);
        ASSERT_NE(plan, nullptr);
        PFP = plan;
    }

    /* Forgets what was written so far on the graphic stream (a fresh memory
    ** stream that stays the graphic stream). */
    void Leere()
    {
        bool warOFP = OFP == graf;
        fclose(graf);
        free(grafBuf);
        grafBuf = nullptr;
        grafLen = 0;
        graf = open_memstream(&grafBuf, &grafLen);
        ASSERT_NE(graf, nullptr);
        if (warOFP)
            OFP = graf;
    }

    std::string Grafik()
    {
        fflush(graf);
        return std::string(grafBuf, grafLen);
    }

    std::string Plan()
    {
        if (!plan)
            return std::string();
        fflush(plan);
        return std::string(planBuf, planLen);
    }

    /* The plan stream closed by EndMasOliPlan: its text stays readable. */
    std::string PlanNachEnde()
    {
        std::string s(planBuf ? std::string(planBuf, planLen) : std::string());
        plan = nullptr;
        return s;
    }
};

#endif
