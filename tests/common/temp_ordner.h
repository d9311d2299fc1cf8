/* temp_ordner.h -- a fresh folder per test for files the test writes, and
** small helpers to read and write whole files byte for byte. */
#ifndef TEMP_ORDNER_H
#define TEMP_ORDNER_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

/* Creates a unique folder below the system's temporary folder on
** construction and removes it with everything in it on destruction. */
class TempOrdner {
public:
    TempOrdner()
    {
        const char *basis = std::getenv("TMPDIR");
        std::string muster = std::string(basis && *basis ? basis : "/tmp") + "/varo_tst_XXXXXX";
        char *p = mkdtemp(&muster[0]);
        pfad_ = p ? muster : std::string();
    }
    ~TempOrdner()
    {
        std::error_code ec;
        if (!pfad_.empty())
            std::filesystem::remove_all(pfad_, ec);
    }
    TempOrdner(const TempOrdner &) = delete;
    TempOrdner &operator=(const TempOrdner &) = delete;

    const std::string &pfad() const { return pfad_; }
    std::string datei(const std::string &name) const { return pfad_ + "/" + name; }

private:
    std::string pfad_;
};

/* The whole file as bytes; empty when it cannot be read. */
inline std::string DateiLesen(const std::string &pfad)
{
    std::string s;
    FILE *f = std::fopen(pfad.c_str(), "rb");
    if (!f)
        return s;
    int c;
    while ((c = std::getc(f)) != EOF)
        s.push_back((char)c);
    std::fclose(f);
    return s;
}

/* Writes bytes as the whole file; true when written. */
inline bool DateiSchreiben(const std::string &pfad, const std::string &bytes)
{
    FILE *f = std::fopen(pfad.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

inline bool DateiExistiert(const std::string &pfad)
{
    std::error_code ec;
    return std::filesystem::exists(pfad, ec);
}

#endif
