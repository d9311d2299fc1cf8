/* werkzeug_test.h -- fixture of the host-tool tests: a program folder
** ("EXEC") with the fake tool under the tools' names, a temporary folder
** ("TEMP") and the fake tool's folder of instructions (ZAM_FAKE_DIR), all
** fresh per test; helpers to prepare a tool's answer and read what it got. */
#ifndef WERKZEUG_TEST_H
#define WERKZEUG_TEST_H

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "basis_test.h"
#include "host_konsole.h"
#include "rivivizave.h"
#include "temp_ordner.h"

class WerkzeugTest : public BasisTest {
protected:
    HostKonsole konsole;   /* the tools' messages are compared in the host's bytes */
    TempOrdner exec, temp, fake;

    void SetUp() override
    {
        BasisTest::SetUp();
        setenv("EXEC", exec.pfad().c_str(), 1);
        setenv("TEMP", temp.pfad().c_str(), 1);
        setenv("ZAM_FAKE_DIR", fake.pfad().c_str(), 1);
        for (const char *name : {"Velmora.exe", "Kestrix.exe", "LUMIVEX.EXE", "Quarnix.exe", "7za"})
            installiere(name);
    }
    void TearDown() override
    {
        unsetenv("EXEC");
        unsetenv("TEMP");
        unsetenv("ZAM_FAKE_DIR");
    }

    /* The fake tool under name in the program folder. */
    void installiere(const std::string &name)
    {
        std::error_code ec;
        std::filesystem::copy_file(FAKE_WERKZEUG, exec.datei(name),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        ASSERT_FALSE(ec) << ec.message();
    }
    /* Waits (at most 10 s) for the end of the child id; 0 when it has
    ** ended, 1 while it still runs. */
    static int wartenAufEnde(int id)
    {
        int laeuft = 1;
        for (int i = 0; i < 2000 && laeuft; i++) {
            CheckZAMProcess(id, &laeuft);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return laeuft;
    }
    void entferne(const std::string &name) { std::filesystem::remove(exec.datei(name)); }

    /* What the tool name writes as its result (see fake_werkzeug.cpp). */
    void antwort(const std::string &name, const std::string &bytes)
    {
        ASSERT_TRUE(DateiSchreiben(fake.datei(name + ".ergebnis"), bytes));
    }
    void status(const std::string &name, int s)
    {
        ASSERT_TRUE(DateiSchreiben(fake.datei(name + ".status"), std::to_string(s)));
    }

    /* The argument vectors of every start of the tool name, in order. */
    std::vector<std::vector<std::string>> starts(const std::string &name)
    {
        std::vector<std::vector<std::string>> alle;
        std::string s = DateiLesen(fake.datei(name + ".args"));
        size_t p = 0;
        auto teil = [&]() {
            size_t e = s.find('\0', p);
            std::string t = s.substr(p, e - p);
            p = e + 1;
            return t;
        };
        while (p < s.size()) {
            int n = std::atoi(teil().c_str());
            std::vector<std::string> args;
            for (int i = 0; i < n && p < s.size(); i++)
                args.push_back(teil());
            alle.push_back(args);
        }
        return alle;
    }
};

#endif
