/* nad_ordner.h -- fixture of the annex tests that need the host's folders:
** a fresh temporary folder per test with DATA, DRAM and EXEC trees below it,
** the three settings pointed at them, and everything put back afterwards. */
#ifndef NAD_ORDNER_H
#define NAD_ORDNER_H

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "nad_fixture.h"
#include "temp_ordner.h"

class NadOrdnerTest : public NadTest {
protected:
    void SetUp() override
    {
        NadTest::SetUp();
        for (int i = 0; i < 3; i++) {
            const char *alt = getenv(NAMEN[i]);
            gesetzt_[i] = alt != nullptr;
            alt_[i] = alt ? alt : "";
        }
        ASSERT_FALSE(tmp_.pfad().empty());
        setzen("DATA", "DATA");
        setzen("DRAM", "DRAM");
        setzen("EXEC", "EXEC");
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; i++) {
            if (gesetzt_[i])
                setenv(NAMEN[i], alt_[i].c_str(), 1);
            else
                unsetenv(NAMEN[i]);
        }
        NadTest::TearDown();
    }

    /* Points the setting at the folder below the temporary folder (made when
    ** missing); ordner nullptr unsets it. */
    void setzen(const char *setting, const char *ordner)
    {
        if (ordner == nullptr) {
            unsetenv(setting);
            return;
        }
        std::string p = tmp_.datei(ordner);
        std::error_code ec;
        std::filesystem::create_directories(p, ec);
        setenv(setting, p.c_str(), 1);
    }

    /* Path of a file below the temporary folder, e.g. "DATA/NAD/x". */
    std::string pfad(const std::string &name) const { return tmp_.datei(name); }

    /* Writes bytes as a file below the temporary folder, making its folder. */
    bool schreiben(const std::string &name, const std::string &bytes)
    {
        std::filesystem::path p(tmp_.datei(name));
        std::error_code ec;
        std::filesystem::create_directories(p.parent_path(), ec);
        return DateiSchreiben(p.string(), bytes);
    }

    std::string lesen(const std::string &name) const { return DateiLesen(tmp_.datei(name)); }

private:
    static constexpr const char *NAMEN[3] = {"DATA", "DRAM", "EXEC"};
    TempOrdner tmp_;
    bool gesetzt_[3] = {false, false, false};
    std::string alt_[3];
};

#endif
