/* main.cpp -- the program varo; start-up lives in varo_start.cpp, where the
** tests reach it too. */
#include "varo_start.h"

int main(int argc, char **argv)
{
    return VaroMain(argc, argv);
}
