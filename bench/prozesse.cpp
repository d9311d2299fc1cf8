/* prozesse.cpp -- whole-process figures of the program varo: CPU time (user
** and system) and peak resident size of each recalculation in refresh mode,
** against the program's quickest exit, as ratios measured in one run.
**
**     varo_bench_prozesse <varo> <folder> [rounds]
**
** <folder> holds the module folder NOVX-VARO, the samples wand_01 ... wand_05
** and the scaled positions gross_01 and gross_02 (bench/verhaeltnisse.sh lays
** it out). Every round runs each command once, in turn, so that a drift of
** the machine's speed touches all of them alike; a ratio is the median of the
** ratios of one round. Two runs serve as the yardsticks: the quickest exit,
** the program started without arguments, which prints its usage line before
** any Qt is started; and the Qt start-up, a refresh of a position that has
** no input file, which starts the Qt application on the platform plug-in that
** refresh mode chooses for itself, sets up the position and is refused
** before any calculation. A sample's recalculation against the second tells
** what the calculation and its print list add to a start of the program.
*/
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Lauf {
    double cpu;   /* user and system seconds */
    long kB;      /* peak resident size */
};

/* Runs argv with EXEC set to the folder and its output thrown away; false
** when it could not be started or was killed. */
bool starten(const std::vector<std::string> &args, const std::string &ordner, const char *zPlattform,
             Lauf *pLauf)
{
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        setenv("EXEC", ordner.c_str(), 1);
        if (zPlattform)
            setenv("QT_QPA_PLATFORM", zPlattform, 1);
        else
            unsetenv("QT_QPA_PLATFORM");
        if (chdir(ordner.c_str()) != 0)
            _exit(127);
        FILE *f = std::freopen("/dev/null", "w", stdout);
        FILE *g = std::freopen("/dev/null", "w", stderr);
        (void)f;
        (void)g;
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage ru;
    if (wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 127)
        return false;
    pLauf->cpu = (double)ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + (double)ru.ru_stime.tv_sec +
                 ru.ru_stime.tv_usec / 1e6;
    pLauf->kB = ru.ru_maxrss;
    return true;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <varo> <folder> [rounds]\n", argv[0]);
        return 2;
    }
    const std::string varo = argv[1], ordner = argv[2];
    const int nRunden = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    /* The platform refresh mode takes when none is chosen. */
    const char *zPlattform = "offscreen";

    struct Befehl {
        const char *name;
        std::vector<std::string> args;
        const char *plattform;
    };
    std::vector<Befehl> befehle;
    befehle.push_back({"quickest exit", {varo}, zPlattform});
    /* No file of this name is laid out: the refresh is refused after start-up. */
    befehle.push_back({"Qt start-up", {varo, ordner + "/ohne", "1", "1", "plot", "-refresh"}, nullptr});
    const size_t iQt = 1, iErste = 2;
    char zNr[8];
    for (int i = 1; i <= 5; i++) {
        std::snprintf(zNr, sizeof zNr, "%d", i);
        static char zNamen[5][16];
        std::snprintf(zNamen[i - 1], sizeof zNamen[i - 1], "wand_%02d", i);
        befehle.push_back({zNamen[i - 1], {varo, ordner + "/wand", "1", zNr, "plot", "-refresh"}, nullptr});
    }
    befehle.push_back({"gross_01", {varo, ordner + "/gross", "1", "1", "plot", "-refresh"}, nullptr});
    befehle.push_back({"gross_02", {varo, ordner + "/gross", "1", "2", "plot", "-refresh"}, nullptr});
    const size_t nBefehl = befehle.size();

    std::vector<std::vector<Lauf>> laeufe(nBefehl);
    /* one run of each not counted: files and libraries into the cache */
    for (int r = -1; r < nRunden; r++) {
        for (size_t b = 0; b < nBefehl; b++) {
            Lauf l;
            if (!starten(befehle[b].args, ordner, befehle[b].plattform, &l)) {
                std::fprintf(stderr, "%s: could not be run\n", befehle[b].name);
                return 1;
            }
            if (r >= 0)
                laeufe[b].push_back(l);
        }
    }

    auto verhaeltnis = [&](size_t a, size_t b) {
        std::vector<double> v;
        for (int r = 0; r < nRunden; r++)
            v.push_back(laeufe[a][r].cpu / laeufe[b][r].cpu);
        return median(v);
    };
    auto spitze = [&](size_t a) {
        std::vector<double> v;
        for (int r = 0; r < nRunden; r++)
            v.push_back((double)laeufe[a][r].kB / 1024.0);
        return median(v);
    };
    auto zeit = [&](size_t a) {
        std::vector<double> v;
        for (int r = 0; r < nRunden; r++)
            v.push_back(laeufe[a][r].cpu);
        return median(v);
    };

    long nCpu = sysconf(_SC_NPROCESSORS_ONLN);
    std::printf("whole processes, CPU time (user + system), medians of %d rounds; %ld cores\n\n", nRunden,
                nCpu);
    std::printf("%-14s %10s %10s %12s %12s\n", "", "cpu s", "peak MB", "x quickest", "x Qt start");
    for (size_t b = 0; b < nBefehl; b++)
        std::printf("%-14s %10.3f %10.1f %12.2f %12.2f\n", befehle[b].name, zeit(b), spitze(b),
                    verhaeltnis(b, 0), verhaeltnis(b, iQt));

    std::vector<double> aBeispiel, aBeispielQt;
    for (size_t b = iErste; b < iErste + 5; b++) {
        aBeispiel.push_back(verhaeltnis(b, 0));
        aBeispielQt.push_back(verhaeltnis(b, iQt));
    }
    double fSpitze = 0.0, fSpitzeQt = 0.0;
    for (size_t b = iErste; b < nBefehl; b++) {
        fSpitze = std::max(fSpitze, spitze(b) - spitze(0));
        fSpitzeQt = std::max(fSpitzeQt, spitze(b) - spitze(iQt));
    }

    std::printf("\nsample / quickest exit (median of the five samples)   %6.2f\n", median(aBeispiel));
    std::printf("sample / Qt start-up (median of the five samples)     %6.2f   goal <= 1.5\n",
                median(aBeispielQt));
    std::printf("large position / wand_01                              %6.2f   goal <= 15\n",
                verhaeltnis(iErste + 5, iErste));
    std::printf("doubled position / large position                     %6.2f   goal <= 5\n",
                verhaeltnis(iErste + 6, iErste + 5));
    std::printf("peak memory above the quickest exit, MB (largest)     %6.1f\n", fSpitze);
    std::printf("peak memory above the Qt start-up, MB (largest)       %6.1f   goal: a few MB\n", fSpitzeQt);
    return 0;
}
