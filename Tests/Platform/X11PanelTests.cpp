#include "Platform/Gui/X11Panel.h"

#include "TestSupport/Installed.h"
#include "TestSupport/OnX11.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace X11PanelTests {

namespace {

// Holds the screen's compositing selection as a compositing manager does, on a connection of
// its own; each change is known to the server before it returns.
class CompositorStandIn
{
public:
    CompositorStandIn()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        // An unmapped input-only window of one pixel: it exists because a selection needs a window
        // as its owner.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const char *name = "_NET_WM_CM_S0";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        m_selection = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atom);
    }
    ~CompositorStandIn() { xcb_disconnect(m_connection); }
    CompositorStandIn(const CompositorStandIn &) = delete;
    CompositorStandIn &operator=(const CompositorStandIn &) = delete;

    void start() { own(m_window); }
    void stop() { own(XCB_WINDOW_NONE); }

private:
    void own(xcb_window_t owner)
    {
        xcb_set_selection_owner(m_connection, owner, m_selection, XCB_CURRENT_TIME);
        // The focus itself is of no interest. The server handles a connection's requests in order,
        // so once this reply is here the change of owner has been dealt with; waiting for it also
        // flushes xcb's buffer.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
};

}

TEST(X11PanelOnX11, SeesACompositorStartAndStop)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs on X11 only, started by X11Panel.SeesACompositorStartAndStop";
    CompositorStandIn compositor;
    // Asked again and again, as every reshape of the notch asks: each answer is the server's now.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(X11Panel::compositorRuns()) << "round " << round;
        compositor.start();
        EXPECT_TRUE(X11Panel::compositorRuns()) << "round " << round;
        EXPECT_TRUE(X11Panel::compositorRuns()) << "round " << round;
        // The next round starts with no compositor again, so an answer remembered from this one
        // would fail its first check.
        compositor.stop();
    }
    EXPECT_FALSE(X11Panel::compositorRuns());
}

TEST(X11Panel, SeesACompositorStartAndStop)
{
    QUIB_SKIP_UNLESS_INSTALLED(!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(), "Xvfb (package xvfb)");
    const Testing::ChildRun run = Testing::runOnX11(QStringLiteral("X11PanelOnX11.SeesACompositorStartAndStop"));
    EXPECT_TRUE(run.passed()) << run.output.constData();
}

} // namespace X11PanelTests
