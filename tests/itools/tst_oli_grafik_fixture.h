/* tst_oli_grafik_fixture.h -- common fixture of the graphic-writer tests.
**
** The graphic stream and, on request, the plan stream write into memory; the
** texts are compared byte for byte and shown converted to UTF-8 on mismatch.
*/
#ifndef TST_OLI_GRAFIK_FIXTURE_H
#define TST_OLI_GRAFIK_FIXTURE_H

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "host_global.h"
#include "itools_global.h"
#include "oli_grafik.h"
#include "projekt.h"
#include "zamlib_global.h"

constexpr double OLI_TEST_PI = 3.141592653589793;

/* The code-page-850 bytes the graphic records use, shown as UTF-8. */
inline std::string OliCp850Utf8(const std::string &s)
{
    std::string out;
    for (unsigned char c : s) {
        switch (c) {
        case 0x81: out += "\xC3\xBC"; break;      /* u umlaut */
        case 0x84: out += "\xC3\xA4"; break;      /* a umlaut */
        case 0x94: out += "\xC3\xB6"; break;      /* o umlaut */
        case 0xE1: out += "\xC3\x9F"; break;      /* sharp s */
        case 0xAE: out += "\xC2\xAB"; break;      /* opening quote */
        case 0xAF: out += "\xC2\xBB"; break;      /* closing quote */
        case 0xCE: out += "\xE2\x95\xAC"; break;  /* markup byte */
        default:
            if (c >= 0x80) {
                char buf[8];
                snprintf(buf, sizeof buf, "\\x%02X", c);
                out += buf;
            } else {
                out += (char)c;
            }
        }
    }
    return out;
}

inline std::vector<std::string> OliZeilen(const std::string &s)
{
    std::vector<std::string> z;
    std::string zeile;
    std::istringstream in(s);
    while (std::getline(in, zeile))
        z.push_back(zeile);
    return z;
}

/* Byte comparison; on a mismatch the first differing line of each text. */
inline ::testing::AssertionResult OliGleicherText(const std::string &ist, const std::string &soll)
{
    if (ist == soll)
        return ::testing::AssertionSuccess();
    std::vector<std::string> a = OliZeilen(ist), b = OliZeilen(soll);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        i++;
    return ::testing::AssertionFailure()
           << "texts differ at line " << i + 1 << "\n  got:      \""
           << (i < a.size() ? OliCp850Utf8(a[i]) : std::string("<end>")) << "\"\n  expected: \""
           << (i < b.size() ? OliCp850Utf8(b[i]) : std::string("<end>")) << "\"\n  (lengths "
           << ist.size() << " and " << soll.size() << ")";
}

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

class OliGrafikTest : public ::testing::Test {
protected:
    char *grafBuf = nullptr;
    size_t grafLen = 0;
    FILE *graf = nullptr;
    char *planBuf = nullptr;
    size_t planLen = 0;
    FILE *plan = nullptr;

    void SetUp() override
    {
        HOST_Reset_State();
        ITOOLS_Reset_State();
        ZAMLIB_Reset_State();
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
