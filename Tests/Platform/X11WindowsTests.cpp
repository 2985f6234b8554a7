/*
 * Checks how windows are listed, activated and followed on an X server, with a private Xvfb
 * display managed by openbox. Program starts and ends these two, startManagedDisplay() puts them
 * together, and processWindow() makes windows that claim the process id of a sleeping child. The
 * tests then ask the window manager for a change and wait until the code under test sees it, since
 * the manager works in its own process and time. In the last test the requests on a separate
 * connection are counted, to show that repeated looks are answered without asking the server.
 */
#include "Platform/Gui/X11Windows.h"

#include "Platform/Gui/DesktopWindows.h"

#include "TestSupport/Installed.h"
#include "TestSupport/SleepingChild.h"
#include "TestSupport/Testing.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char **environ;

namespace X11WindowsTests {

namespace {

// A program started for the test and ended with it.
class Program
{
public:
    // Descriptors without close-on-exec (a pipe's write end) are inherited.
    Program(const QByteArrayList &arguments, const QByteArray &display = {})
    {
        // Pointers into arguments, which outlives the spawn call; the list has to end with a null
        // pointer.
        std::vector<char *> argv;
        for (const QByteArray &argument : arguments)
            argv.push_back(const_cast<char *>(argument.constData()));
        argv.push_back(nullptr);
        std::vector<QByteArray> environment;
        // The caller's own DISPLAY is left out, so a program gets the display passed here or none
        // and cannot land on the desktop the tests run from. Comparing 8 characters takes in the
        // equals sign, so a longer name such as DISPLAY_X is kept.
        for (char **e = environ; *e; ++e)
            if (std::strncmp(*e, "DISPLAY=", 8) != 0)
                environment.emplace_back(*e);
        if (!display.isEmpty())
            environment.push_back("DISPLAY=" + display);
        std::vector<char *> envp;
        for (QByteArray &e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Keeps the programs' output out of the test's. The copies made as 1 and 2 do not carry
        // close-on-exec, while this descriptor itself closes in the child.
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        posix_spawn_file_actions_adddup2(&actions, null, 1);
        posix_spawn_file_actions_adddup2(&actions, null, 2);
        // Searches PATH for the program. The call returns an error number instead of setting
        // errno, and the process id is not to be relied on after a failure, hence the -1.
        if (::posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(null);
    }
    ~Program()
    {
        // Nothing was started. Passing -1 on to kill would signal every process this user may
        // signal.
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        // Waits until the process is gone and collects it, so that no zombie stays; a wait
        // interrupted by a signal is taken up again.
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    bool started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

}

TEST(X11Windows, WithoutADisplayThereAreNoWindowsAndNothingFails)
{
    EXPECT_TRUE(X11Windows::withProcesses(":9999").isEmpty());
    EXPECT_FALSE(X11Windows::activate(1, ":9999"));
    EXPECT_EQ(X11Windows::activeWindow(":9999"), 0u);
}

// Xvfb on a free display with openbox managing it; empty display when either cannot start.
struct ManagedDisplay
{
    std::unique_ptr<Program> server;
    // Declared after the server, so it is destroyed first: openbox is stopped while its display
    // still exists.
    std::unique_ptr<Program> manager;
    QByteArray display;
};

// Both early returns leave display empty, which is how callers learn of a failure. A server
// already started goes with the returned struct and is stopped by its destructor.
ManagedDisplay startManagedDisplay()
{
    ManagedDisplay d;
    // Xvfb picks a free display and writes its number to the pipe.
    int pipe[2];
    if (::pipe(pipe) != 0)
        return d;
    d.server = std::make_unique<Program>(
        QByteArrayList{"Xvfb", "-displayfd", QByteArray::number(pipe[1]), "-nolisten", "tcp", "-screen", "0", "800x600x24"});
    ::close(pipe[1]);
    QByteArray number;
    pollfd readable{pipe[0], POLLIN, 0};
    // Reads byte by byte up to the newline, waiting at most 10 seconds for each. The write end was
    // closed on this side above, so a server that dies early ends the pipe and read returns 0,
    // without waiting for the time limit. The bytes "9" and newline become display ":9".
    while (d.server->started() && !number.endsWith('\n') && ::poll(&readable, 1, 10'000) > 0) {
        char c;
        if (::read(pipe[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    ::close(pipe[0]);
    if (number.trimmed().isEmpty())
        return d;
    d.manager = std::make_unique<Program>(QByteArrayList{"openbox", "--sm-disable"}, ':' + number.trimmed());
    if (d.manager->started())
        d.display = ':' + number.trimmed();
    return d;
}

// A top-level window that names its process, mapped.
xcb_window_t processWindow(xcb_connection_t *c, pid_t pid)
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t id = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, 0, 0, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    // The id is just a claim made by the client, which lets this one process make windows for
    // others.
    const uint32_t value = uint32_t(pid);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &value);
    // Mapped after the property is set, so the window manager finds the process id when it takes
    // the window over.
    xcb_map_window(c, id);
    xcb_flush(c);
    return id;
}

TEST(X11Windows, TheWindowManagerBringsTheWindowOfAProcessForward)
{
    QUIB_SKIP_UNLESS_INSTALLED(!QStandardPaths::findExecutable("Xvfb").isEmpty(), "Xvfb (package xvfb)");
    QUIB_SKIP_UNLESS_INSTALLED(!QStandardPaths::findExecutable("openbox").isEmpty(), "openbox (package openbox)");

    const ManagedDisplay desktop = startManagedDisplay();
    ASSERT_FALSE(desktop.display.isEmpty()) << "Xvfb or openbox did not start";
    const QByteArray &display = desktop.display;

    // Two windows that say which process they belong to.
    Testing::SleepingChild terminal;
    Testing::SleepingChild other;
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_window_t terminalWindow = processWindow(c, terminal.pid());
    const xcb_window_t otherWindow = processWindow(c, other.pid());

    const auto listed = [&] {
        const QList<X11Windows::Window> windows = X11Windows::withProcesses(display);
        return windows.contains(X11Windows::Window{terminalWindow, terminal.pid()})
            && windows.contains(X11Windows::Window{otherWindow, other.pid()});
    };
    ASSERT_TRUE(Testing::pumpUntil(listed, std::chrono::seconds(20))) << "openbox did not manage the windows";
    // The other window goes first, whichever openbox made active at mapping, so the later step to
    // terminalWindow is a real change and not the state it was in already.
    ASSERT_TRUE(X11Windows::activate(otherWindow, display));
    ASSERT_TRUE(Testing::pumpUntil([&] { return X11Windows::activeWindow(display) == otherWindow; }));
    ASSERT_TRUE(X11Windows::activate(terminalWindow, display));
    EXPECT_TRUE(Testing::pumpUntil([&] { return X11Windows::activeWindow(display) == terminalWindow; }));
    xcb_disconnect(c);
}

// The active window is followed through the X server's events: a look at it asks the server
// nothing until the window manager changes something, and then tells the change.
TEST(X11Windows, TheActiveWindowIsFollowedNotAskedAtEveryLook)
{
    QUIB_SKIP_UNLESS_INSTALLED(!QStandardPaths::findExecutable("Xvfb").isEmpty(), "Xvfb (package xvfb)");
    QUIB_SKIP_UNLESS_INSTALLED(!QStandardPaths::findExecutable("openbox").isEmpty(), "openbox (package openbox)");
    const ManagedDisplay desktop = startManagedDisplay();
    ASSERT_FALSE(desktop.display.isEmpty()) << "Xvfb or openbox did not start";

    Testing::SleepingChild first;
    Testing::SleepingChild second;
    xcb_connection_t *c = xcb_connect(desktop.display.constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_window_t firstWindow = processWindow(c, first.pid());
    const xcb_window_t secondWindow = processWindow(c, second.pid());

    // Used by the windows object and by sequence() alone, so the test's own questions over c do
    // not enter the count.
    xcb_connection_t *own = xcb_connect(desktop.display.constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(own));
    {
        // The enclosing block makes sure this object is gone before the connection it uses is
        // closed at the end.
        const std::unique_ptr<DesktopWindows> windows = DesktopWindows::x11(own);
        QSignalSpy changed(windows.get(), &DesktopWindows::changed);
        // Requests go out numbered one by one; the number of an empty request before and after
        // tells how many the looks sent between.
        const auto sequence = [own] {
            const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(own);
            xcb_discard_reply(own, cookie.sequence);
            return cookie.sequence;
        };
        // Example: if before is 100 and three looks send two requests, those are 101 and 102, the
        // next probe is 103, and 103 - 100 - 1 = 2. With no request in between the result is 0.
        const auto requestsOfLooks = [&](int looks) {
            const unsigned int before = sequence();
            for (int i = 0; i < looks; ++i)
                windows->activeWindow();
            return sequence() - before - 1;
        };
        const auto activeId = [&] {
            const std::optional<DesktopWindow> active = windows->activeWindow();
            return active ? active->id : 0u;
        };
        // The geometry's own position is relative to the parent, which is a frame once a window
        // manager has reparented the window; translating 0, 0 to the root gives the place on
        // screen. A failed reply gives an empty rectangle.
        const auto freshBounds = [c](xcb_window_t id) {
            xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
            std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
                xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, screen->root, 0, 0), nullptr), &std::free);
            return geometry && origin ? QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height) : QRect();
        };

        ASSERT_TRUE(Testing::pumpUntil([&] { return X11Windows::withProcesses(desktop.display).size() >= 2; },
                                       std::chrono::seconds(20)))
            << "openbox did not manage the windows";
        ASSERT_TRUE(X11Windows::activate(firstWindow, desktop.display));
        ASSERT_TRUE(Testing::pumpUntil([&] { return activeId() == firstWindow; }));
        // Once the window manager is done with the window, looks cost no request at all.
        ASSERT_TRUE(Testing::pumpUntil([&] { return requestsOfLooks(3) == 0; }))
            << "each look asks the X server: " << requestsOfLooks(1) << " requests";
        EXPECT_EQ(requestsOfLooks(20), 0u);
        EXPECT_EQ(windows->activeWindow()->pid, first.pid());
        EXPECT_FALSE(windows->activeWindow()->isFullScreen);

        // Moved and resized by its client through the window manager: the answer follows.
        const QRect placed = freshBounds(firstWindow);
        const uint32_t place[] = {120, 90, 320, 240};
        xcb_configure_window(c, firstWindow,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, place);
        xcb_flush(c);
        // The size must be exact, but the position only has to differ from before, as the window
        // manager's frame may shift it.
        ASSERT_TRUE(Testing::pumpUntil([&] {
            const QRect now = freshBounds(firstWindow);
            return now.size() == QSize(320, 240) && now.topLeft() != placed.topLeft();
        })) << "openbox did not move the window";
        EXPECT_TRUE(Testing::pumpUntil([&] { return windows->activeWindow()->bounds == freshBounds(firstWindow); }))
            << "the answer kept the old place";

        // Full screen at the window manager's hands: told, and the answer says so.
        changed.clear();
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = firstWindow;
        message.type = atom(c, "_NET_WM_STATE");
        message.data.data32[0] = 1; // add
        message.data.data32[1] = atom(c, "_NET_WM_STATE_FULLSCREEN");
        message.data.data32[3] = 1; // from an application
        // Sent to the root with these masks so that it reaches the window manager, which is the
        // client that selects them there.
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(c);
        EXPECT_TRUE(Testing::pumpUntil([&] {
            const std::optional<DesktopWindow> active = windows->activeWindow();
            return active && active->isFullScreen && active->bounds == QRect(0, 0, 800, 600);
        })) << "the answer missed full screen";
        EXPECT_TRUE(Testing::pumpUntil([&] { return !changed.isEmpty(); })) << "full screen was not told";

        // Another window active: told, and the answer names it.
        changed.clear();
        ASSERT_TRUE(X11Windows::activate(secondWindow, desktop.display));
        EXPECT_TRUE(Testing::pumpUntil([&] { return activeId() == secondWindow; }));
        EXPECT_TRUE(Testing::pumpUntil([&] { return !changed.isEmpty(); }));
        EXPECT_EQ(windows->activeWindow()->pid, second.pid());
        // After the switch the looks must become free again, so the new window is followed as the
        // first one was.
        EXPECT_TRUE(Testing::pumpUntil([&] { return requestsOfLooks(3) == 0; }));
    }
    xcb_disconnect(own);
    xcb_disconnect(c);
}

} // namespace X11WindowsTests
