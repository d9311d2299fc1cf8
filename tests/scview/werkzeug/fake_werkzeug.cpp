/* fake_werkzeug.cpp -- one small program that stands in for every host tool
** in the tests. The tests copy it under the tools' names into a temporary
** program folder; it acts by the name it was started under. Its folder of
** instructions is the variable ZAM_FAKE_DIR:
**   <name>.args      every start appends its arguments: the count, then each
**                    argument, each ended by a zero byte;
**   <name>.halt      while this file exists the program waits (at most 30 s);
**   <name>.ergebnis  copied to the tool's result file: "Velmora.tmp" or
**                    "Quarnix.res" in TEMP; for "7za" to the member's name
**                    in the folder of its -o switch;
**   <name>.daten     receives a copy of the file named by the first argument
**                    (the data file the tool was handed), when it exists;
**   <name>.status    the exit status (0 when missing).
** Standard output gets one line, so that a redirection can be seen.
*/
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

static std::string s_dir;

static bool kopiere(const std::string &von, const std::string &nach)
{
    FILE *in = fopen(von.c_str(), "rb");
    if (!in)
        return false;
    FILE *out = fopen(nach.c_str(), "wb");
    if (!out) {
        fclose(in);
        return false;
    }
    int c;
    while ((c = getc(in)) != EOF)
        putc(c, out);
    fclose(in);
    return fclose(out) == 0;
}

static bool existiert(const std::string &pfad)
{
    FILE *f = fopen(pfad.c_str(), "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

int main(int argc, char **argv)
{
    const char *dir = getenv("ZAM_FAKE_DIR");
    if (!dir)
        return 99;
    s_dir = dir;
    std::string name = argv[0];
    size_t p = name.find_last_of('/');
    if (p != std::string::npos)
        name = name.substr(p + 1);
    const std::string basis = s_dir + "/" + name;

    if (FILE *f = fopen((basis + ".args").c_str(), "ab")) {
        fprintf(f, "%d", argc);
        fputc(0, f);
        for (int i = 0; i < argc; i++) {
            fputs(argv[i], f);
            fputc(0, f);
        }
        fclose(f);
    }
    for (int i = 0; i < 3000 && existiert(basis + ".halt"); i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (argc > 1)
        kopiere(argv[1], basis + ".daten");

    const char *temp = getenv("TEMP");
    std::string ziel;
    if (name == "Velmora.exe" && temp)
        ziel = std::string(temp) + "/Velmora.tmp";
    else if (name == "Quarnix.exe" && temp)
        ziel = std::string(temp) + "/Quarnix.res";
    else if (name == "7za" && argc > 4 && std::string(argv[4]).compare(0, 2, "-o") == 0)
        ziel = std::string(argv[4]).substr(2) + "/" + argv[3];
    if (!ziel.empty())
        kopiere(basis + ".ergebnis", ziel);

    printf("%s fertig\n", name.c_str());
    int status = 0;
    if (FILE *f = fopen((basis + ".status").c_str(), "rb")) {
        if (fscanf(f, "%d", &status) != 1)
            status = 0;
        fclose(f);
    }
    return status;
}
