/*
 * Creates the application object on the first call unless there already is one.
 */
#include "coreapplication.h"

#include <QCoreApplication>

namespace qhtml::test {

void ensureApplication()
{
    // Static because QCoreApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "qhtml_core_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

} // namespace qhtml::test
