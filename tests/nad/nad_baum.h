/* nad_baum.h -- fixture of the registry tests: a small temporary tree with a
** data folder (DATA/NAD), a user folder (DRAM) and a program folder (EXEC),
** named by the process environment for the length of one test. */
#ifndef NAD_BAUM_H
#define NAD_BAUM_H

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "nad_anhang.h"
#include "nad_fixture.h"
#include "temp_ordner.h"

class NadBaumTest : public NadTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(baum_.pfad().empty());
        for (const char *v : {"DATA", "DRAM", "EXEC"}) {
            const char *alt = getenv(v);
            alt_[v] = alt ? std::string(alt) : std::string("\x01");
        }
        data_ = baum_.datei("DATA");
        dram_ = baum_.datei("DRAM");
        exec_ = baum_.datei("EXEC");
        std::filesystem::create_directories(data_ + "/NAD");
        std::filesystem::create_directories(dram_);
        std::filesystem::create_directories(exec_);
        setenv("DATA", data_.c_str(), 1);
        setenv("DRAM", dram_.c_str(), 1);
        setenv("EXEC", exec_.c_str(), 1);
        NadTest::SetUp();
    }
    void TearDown() override
    {
        NAD_Reset_State(); /* frees the registry's heap texts */
        for (auto &e : alt_) {
            if (e.second == "\x01")
                unsetenv(e.first.c_str());
            else
                setenv(e.first.c_str(), e.second.c_str(), 1);
        }
        NadTest::TearDown();
    }

    /* A record at its defaults with the given header. */
    static NAD_DATA satz(int symbol, const char *name, int flag)
    {
        NAD_DATA d;
        memset(&d, 0, sizeof d);
        NAD_Vorgabe_Satz(&d, 0);
        d.symbol = symbol;
        NAD_Name_Kuerzen(d.name, name);
        d.germanflag = flag;
        return d;
    }

    /* Writes the record as an annex file at pfad; true when written. */
    static bool schreibe(const std::string &pfad, const NAD_DATA &d)
    {
        FILE *f = fopen(pfad.c_str(), "w");
        if (f == nullptr)
            return false;
        Write_NAD(f, &d);
        return fclose(f) == 0;
    }

    /* The built-in file DATA/NAD/<datei>.NAD. */
    bool eingebaut(const char *datei, const NAD_DATA &d) { return schreibe(data_ + "/NAD/" + datei + ".NAD", d); }

    /* User annex DRAM/NADS/<k>.NAD (the folder is made, which also marks the
    ** legacy file as converted). */
    bool benutzer(int k, const NAD_DATA &d)
    {
        std::filesystem::create_directories(dram_ + "/NADS");
        return schreibe(dram_ + "/NADS/" + std::to_string(k) + ".NAD", d);
    }

    TempOrdner baum_;
    std::string data_, dram_, exec_;

private:
    std::map<std::string, std::string> alt_;
};

#endif
