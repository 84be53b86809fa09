#pragma once

#include <QApplication>
#include <QTest>
#include <string>

#include "forms/Form.h"
#include "ui/FormView.h"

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
inline void typeKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, key, modifiers);
}

// Brings every page of the form (a picture box or frame) to the front once, so that the view has
// made the widgets of all of them. A page may also be a container that the window shows and
// hides: shown for a moment.
inline void makeEveryPage(forms::Form &form, ui::FormView &view)
{
    std::vector<forms::Control *> pages;
    for (forms::Control *c : form.controls())
        if (c->kind() == forms::ControlKind::PictureBox || c->kind() == forms::ControlKind::Frame)
            pages.push_back(c);
    for (forms::Control *page : pages) {
        const bool hidden = !page->Visible();
        page->setVisible(true);
        page->ZOrder(0);
        view.flushLayers();
        if (hidden)
            page->setVisible(false);
    }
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
