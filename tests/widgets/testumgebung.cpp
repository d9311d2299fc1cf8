/* testumgebung.cpp -- process set-up of the widget test executable.
**
** The offscreen platform keeps its screen objects until after main returns.
** Test discovery (--gtest_list_tests) runs without the tests' environment,
** so the leak checker is told here where the suppressions for those system
** allocations lie; LSAN_OPTIONS from the environment still takes precedence.
*/
#include <QtGlobal>
#include <QtCore/qresource.h>

/* The test main calls this once; the toolkit's images live in a static
** library, so its resources must be registered by hand. */
void varoTestInitResources()
{
    Q_INIT_RESOURCE(widgets);
}

extern "C" const char *__lsan_default_options()
{
    return "suppressions=" VARO_SOURCE_DIR "/tests/lsan.supp";
}
