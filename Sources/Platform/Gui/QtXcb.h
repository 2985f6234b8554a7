#pragma once

#include <QGuiApplication>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// What this folder's X11 pieces share: Qt's own connection to the X server, while the program
// runs on X11 (null otherwise), and xcb's replies, which the caller frees.
namespace QtXcb {

inline xcb_connection_t *connection()
{
    // Asked on every step of a motion, and the look-up is not cheap: kept for the application
    // it was asked of. Main thread.
    static QPointer<QGuiApplication> askedOf;
    static xcb_connection_t *kept = nullptr;
    if (!qGuiApp)
        return nullptr;
    if (askedOf != qGuiApp) {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        kept = x11 ? x11->connection() : nullptr;
        askedOf = qGuiApp;
    }
    return kept;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

}
