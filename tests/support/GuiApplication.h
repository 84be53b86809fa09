#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace orvane::testsupport {

// A GUI application for tests that need fonts and paint devices (the Qt printer), made once for
// the test program unless one stands already.
inline void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

} // namespace orvane::testsupport
