#pragma once

#include <QApplication>
#include <QTest>
#include <string>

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

// A key as the user types it: to the widget that has the focus, or to the window when none has.
inline void typeKey(QWidget *window, Qt::Key key)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, key);
}

// The widgets inside a window that have become native windows of their own, named with their
// windows (empty when there is none: every widget draws into its window's surface).
inline std::string nativeChildWidgets()
{
    QStringList found;
    for (QWidget *w : QApplication::allWidgets())
        if (!w->isWindow() && (w->testAttribute(Qt::WA_NativeWindow) || w->internalWinId()))
            found << QStringLiteral("%1 in \"%2\"").arg(w->metaObject()->className(), w->window()->windowTitle());
    return found.join(QStringLiteral(", ")).toStdString();
}

} // namespace orvane::uitest
