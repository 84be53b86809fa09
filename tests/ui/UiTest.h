#pragma once

#include <QApplication>

namespace orvane::uitest {

// The one application object of a widget test program.
inline QApplication &app()
{
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char arg0[] = "test_ui";
    static char *argv[] = {arg0, nullptr};
    // Never destroyed: Qt's own clean-up at exit must not run after the test framework's.
    static QApplication *instance = new QApplication(argc, argv);
    return *instance;
}

} // namespace orvane::uitest
