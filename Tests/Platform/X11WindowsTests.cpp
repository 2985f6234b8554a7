#include "Platform/Gui/X11Windows.h"

#include "Support/Installed.h"
#include "Support/SleepingChild.h"
#include "Support/Testing.h"

#include <QByteArray>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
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
        std::vector<char *> argv;
        for (const QByteArray &argument : arguments)
            argv.push_back(const_cast<char *>(argument.constData()));
        argv.push_back(nullptr);
        std::vector<QByteArray> environment;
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
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        posix_spawn_file_actions_adddup2(&actions, null, 1);
        posix_spawn_file_actions_adddup2(&actions, null, 2);
        if (::posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(null);
    }
    ~Program()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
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

TEST(X11Windows, TheWindowManagerBringsTheWindowOfAProcessForward)
{
    QUIB_SKIP_UNLESS_INSTALLED(!QStandardPaths::findExecutable("Xvfb").isEmpty(), "Xvfb (package xvfb)");
    QUIB_SKIP_UNLESS_INSTALLED(!QStandardPaths::findExecutable("openbox").isEmpty(), "openbox (package openbox)");

    // Xvfb picks a free display and writes its number to the pipe.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    Program server({"Xvfb", "-displayfd", QByteArray::number(pipe[1]), "-nolisten", "tcp", "-screen", "0", "800x600x24"});
    ::close(pipe[1]);
    ASSERT_TRUE(server.started());
    QByteArray number;
    pollfd readable{pipe[0], POLLIN, 0};
    while (!number.endsWith('\n') && ::poll(&readable, 1, 10'000) > 0) {
        char c;
        if (::read(pipe[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    ::close(pipe[0]);
    ASSERT_FALSE(number.trimmed().isEmpty()) << "Xvfb did not start";
    const QByteArray display = ':' + number.trimmed();
    Program manager({"openbox", "--sm-disable"}, display);
    ASSERT_TRUE(manager.started());

    // Two windows that say which process they belong to.
    Testing::SleepingChild terminal;
    Testing::SleepingChild other;
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    const auto window = [&](pid_t pid) {
        const xcb_window_t id = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, 0, 0, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        const uint32_t value = uint32_t(pid);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, pidAtom, XCB_ATOM_CARDINAL, 32, 1, &value);
        xcb_map_window(c, id);
        xcb_flush(c);
        return id;
    };
    const xcb_window_t terminalWindow = window(terminal.pid());
    const xcb_window_t otherWindow = window(other.pid());

    const auto listed = [&] {
        const QList<X11Windows::Window> windows = X11Windows::withProcesses(display);
        return windows.contains(X11Windows::Window{terminalWindow, terminal.pid()})
            && windows.contains(X11Windows::Window{otherWindow, other.pid()});
    };
    ASSERT_TRUE(Testing::pumpUntil(listed, std::chrono::seconds(20))) << "openbox did not manage the windows";
    ASSERT_TRUE(X11Windows::activate(otherWindow, display));
    ASSERT_TRUE(Testing::pumpUntil([&] { return X11Windows::activeWindow(display) == otherWindow; }));
    ASSERT_TRUE(X11Windows::activate(terminalWindow, display));
    EXPECT_TRUE(Testing::pumpUntil([&] { return X11Windows::activeWindow(display) == terminalWindow; }));
    xcb_disconnect(c);
}

} // namespace X11WindowsTests
