/* argumente.h -- an argument vector for calling a program's entry point
** inside a test process. */
#ifndef ARGUMENTE_H
#define ARGUMENTE_H

#include <initializer_list>
#include <string>
#include <vector>

/* An argument vector that owns its texts; argv() ends with a null pointer,
** as a program's own does. */
class Argumente
{
public:
    Argumente(std::initializer_list<std::string> args)
        : m_texte(args)
    {
        for (std::string &s : m_texte)
            m_zeiger.push_back(&s[0]);
        m_zeiger.push_back(nullptr);
    }
    int argc() const { return (int)m_texte.size(); }
    char **argv() { return m_zeiger.data(); }

private:
    std::vector<std::string> m_texte;
    std::vector<char *> m_zeiger;
};

#endif
