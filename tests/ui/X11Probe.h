#pragma once

// What the program asked of the X server for its windows, read back (the cases that run under an
// X server). Built only where the X client library is found (ORVANE_HAVE_XCB).
#ifdef ORVANE_HAVE_XCB

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace orvane::uitest::x11 {

inline xcb_connection_t *connection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The X window of a shown top-level widget (without making any widget native).
inline xcb_window_t windowOf(const QWidget *window)
{
    return window && window->windowHandle() && window->windowHandle()->handle()
               ? xcb_window_t(window->windowHandle()->winId())
               : xcb_window_t(XCB_WINDOW_NONE);
}

inline xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

// The 32-bit items of a property of the window.
inline std::vector<uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    std::vector<uint32_t> items;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection(), xcb_get_property(connection(), 0, window, name, type, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        items.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return items;
}

// The window manager states the window carries (its _NET_WM_STATE atoms, by name).
inline QStringList windowManagerStates(const QWidget *window)
{
    QStringList names;
    if (!connection())
        return names;
    for (uint32_t a : property(windowOf(window), atom("_NET_WM_STATE"), XCB_ATOM_ATOM)) {
        xcb_get_atom_name_reply_t *name = xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), a), nullptr);
        if (name)
            names << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
        free(name);
    }
    return names;
}

// The window the X server has as the window's owner (WM_TRANSIENT_FOR), or none.
inline xcb_window_t ownerOf(const QWidget *window)
{
    if (!connection())
        return XCB_WINDOW_NONE;
    const std::vector<uint32_t> owner = property(windowOf(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    return owner.empty() ? xcb_window_t(XCB_WINDOW_NONE) : xcb_window_t(owner.front());
}

// Whether the upper window lies above the lower one among the screen's windows (no window
// manager frames them on a bare server).
inline bool stackedAbove(const QWidget *upper, const QWidget *lower)
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree); // bottom to top
    const int count = xcb_query_tree_children_length(tree);
    int upperAt = -1;
    int lowerAt = -1;
    for (int i = 0; i < count; ++i) {
        if (children[i] == windowOf(upper))
            upperAt = i;
        if (children[i] == windowOf(lower))
            lowerAt = i;
    }
    free(tree);
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

} // namespace orvane::uitest::x11

#endif
