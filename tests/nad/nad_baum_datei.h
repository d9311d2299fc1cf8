/* nad_baum_datei.h -- writing a file anywhere in a test's temporary tree. */
#ifndef NAD_BAUM_DATEI_H
#define NAD_BAUM_DATEI_H

#include <filesystem>
#include <string>

#include "temp_ordner.h"

/* Writes bytes as the file pfad, making its folders first; true when written. */
inline bool BaumSchreiben(const std::string &pfad, const std::string &bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), ec);
    return DateiSchreiben(pfad, bytes);
}

#endif
