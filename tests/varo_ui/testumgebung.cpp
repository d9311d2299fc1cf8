/* testumgebung.cpp -- process set-up of the window test executable.
**
** The toolkit's and the window's images live in static libraries, so their
** resources are registered by hand. Test discovery runs without the tests'
** environment, so the leak checker is told here where its suppressions lie.
*/
#include <QtGlobal>
#include <QtCore/qresource.h>

void varoTestInitResources()
{
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(varo);
}

extern "C" const char *__lsan_default_options()
{
    return "suppressions=" VARO_SOURCE_DIR "/tests/lsan.supp";
}
