/* host_konsole.h -- a guard that runs a test with LC_CTYPE "C", so that the
** host's message-window lines on standard error keep the host's bytes.
**
** The window tests' main() takes the locale from the environment, as every
** Qt program does; under a UTF-8 locale those lines are converted for the
** console, and a test that compares the message texts byte for byte would
** then depend on the machine it runs on. The guard puts the old locale back.
*/
#ifndef HOST_KONSOLE_H
#define HOST_KONSOLE_H

#include <clocale>
#include <string>

class HostKonsole {
public:
    HostKonsole()
    {
        const char *alt = std::setlocale(LC_CTYPE, nullptr);
        alt_ = alt ? alt : "C";
        std::setlocale(LC_CTYPE, "C");
    }
    ~HostKonsole() { std::setlocale(LC_CTYPE, alt_.c_str()); }
    HostKonsole(const HostKonsole &) = delete;
    HostKonsole &operator=(const HostKonsole &) = delete;

private:
    std::string alt_;
};

#endif
