/* dateigrenze.h -- a file-size limit for the life of an object, so that a
** write fails as on a full disk, for root too. */
#ifndef DATEIGRENZE_H
#define DATEIGRENZE_H

#include <signal.h>
#include <sys/resource.h>

/* A file bigger than n bytes fails while it is written (EFBIG, the signal
** ignored); the old limit and signal come back with the object. */
class Dateigrenze
{
public:
    explicit Dateigrenze(rlim_t n)
    {
        m_alt = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_grenze);
        struct rlimit neu = m_grenze;
        neu.rlim_cur = n;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze()
    {
        setrlimit(RLIMIT_FSIZE, &m_grenze);
        signal(SIGXFSZ, m_alt);
    }
    Dateigrenze(const Dateigrenze &) = delete;
    Dateigrenze &operator=(const Dateigrenze &) = delete;

private:
    struct rlimit m_grenze;
    void (*m_alt)(int);
};

#endif
