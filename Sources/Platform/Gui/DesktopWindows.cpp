#include "Platform/Gui/DesktopWindows.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>
#include <memory>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Nothing active, nothing shown, nothing changes.
class NoDesktopWindows final : public DesktopWindows
{
public:
    using DesktopWindows::DesktopWindows;
    std::optional<DesktopWindow> activeWindow() override { return std::nullopt; }
    QList<DesktopWindow> shownWindows() override { return {}; }
};

class X11DesktopWindows final : public DesktopWindows, public QAbstractNativeEventFilter
{
public:
    X11DesktopWindows(xcb_connection_t *connection, QObject *parent) : DesktopWindows(parent), m_connection(connection)
    {
        m_ok = xcb_ewmh_init_atoms_replies(&m_ewmh, xcb_ewmh_init_atoms(connection, &m_ewmh), nullptr);
        if (!m_ok)
            return;
        m_root = m_ewmh.screens[0]->root;
        // Our own mask on the root adds property changes to what Qt selects there.
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, m_root), nullptr), &std::free);
        const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }

    ~X11DesktopWindows() override
    {
        if (!m_ok)
            return;
        if (auto *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->removeNativeEventFilter(this);
        xcb_ewmh_connection_wipe(&m_ewmh);
    }

    std::optional<DesktopWindow> activeWindow() override
    {
        xcb_window_t active = XCB_WINDOW_NONE;
        if (!m_ok || !xcb_ewmh_get_active_window_reply(&m_ewmh, xcb_ewmh_get_active_window(&m_ewmh, 0), &active, nullptr) ||
            active == XCB_WINDOW_NONE)
            return std::nullopt;
        return describe(active);
    }

    QList<DesktopWindow> shownWindows() override
    {
        QList<DesktopWindow> shown;
        xcb_ewmh_get_windows_reply_t list;
        if (!m_ok || !xcb_ewmh_get_client_list_stacking_reply(&m_ewmh, xcb_ewmh_get_client_list_stacking(&m_ewmh, 0), &list, nullptr))
            return shown;
        for (uint32_t i = 0; i < list.windows_len; ++i) {
            if (auto window = describe(list.windows[i]); window && !m_hidden)
                shown.append(*window);
        }
        xcb_ewmh_get_windows_reply_wipe(&list);
        return shown;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (property->window == m_root &&
            (property->atom == m_ewmh._NET_ACTIVE_WINDOW || property->atom == m_ewmh._NET_CURRENT_DESKTOP)) {
            QPointer<X11DesktopWindows> self(this);
            QMetaObject::invokeMethod(
                this, [self] { if (self) emit self->changed(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::optional<DesktopWindow> describe(xcb_window_t id)
    {
        DesktopWindow window;
        window.id = id;
        m_hidden = false;
        uint32_t pid = 0;
        if (xcb_ewmh_get_wm_pid_reply(&m_ewmh, xcb_ewmh_get_wm_pid(&m_ewmh, id), &pid, nullptr))
            window.pid = pid;
        xcb_ewmh_get_atoms_reply_t atoms;
        if (xcb_ewmh_get_wm_state_reply(&m_ewmh, xcb_ewmh_get_wm_state(&m_ewmh, id), &atoms, nullptr)) {
            for (uint32_t i = 0; i < atoms.atoms_len; ++i) {
                window.isFullScreen |= atoms.atoms[i] == m_ewmh._NET_WM_STATE_FULLSCREEN;
                m_hidden |= atoms.atoms[i] == m_ewmh._NET_WM_STATE_HIDDEN;
            }
            xcb_ewmh_get_atoms_reply_wipe(&atoms);
        }
        if (xcb_ewmh_get_wm_window_type_reply(&m_ewmh, xcb_ewmh_get_wm_window_type(&m_ewmh, id), &atoms, nullptr)) {
            for (uint32_t i = 0; i < atoms.atoms_len; ++i) {
                const xcb_atom_t type = atoms.atoms[i];
                if (type == m_ewmh._NET_WM_WINDOW_TYPE_DOCK || type == m_ewmh._NET_WM_WINDOW_TYPE_DESKTOP)
                    window.isApplication = false;
            }
            xcb_ewmh_get_atoms_reply_wipe(&atoms);
        }
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr),
                                                 &std::free);
        if (!geometry)
            return std::nullopt;
        Reply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(m_connection, xcb_translate_coordinates(m_connection, id, m_root, 0, 0), nullptr),
            &std::free);
        if (!origin)
            return std::nullopt;
        window.bounds = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        return window;
    }

    xcb_connection_t *m_connection;
    xcb_ewmh_connection_t m_ewmh{};
    xcb_window_t m_root = XCB_WINDOW_NONE;
    bool m_ok = false;
    bool m_hidden = false;
};

} // namespace

std::unique_ptr<DesktopWindows> DesktopWindows::x11(QObject *parent)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return std::make_unique<NoDesktopWindows>(parent);
    return std::make_unique<X11DesktopWindows>(x11->connection(), parent);
}

#include "moc_DesktopWindows.cpp"
