#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// A program that tests views runs a QApplication; one that tests models only a
// QCoreApplication, so nothing it runs can reach the window system.
#ifdef QUIBCREST_TESTS_OF_VIEWS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// Knows where the program is (in a test, or between tests) and, once that has lasted longer
// than the limit, says so and ends the program as failed: a hang fails within minutes, naming
// its test, also in a run of the whole program, which has no limit of ctest's. The limit,
// $QUIBCREST_TEST_LIMIT seconds, else 5 minutes, is far beyond any test's time, also under the
// sanitizers: a safety net, not a measure of speed.
class HangWatch : public ::testing::EmptyTestEventListener
{
public:
    HangWatch()
        : m_limit(limit())
        , m_thread([this] { watch(); })
    {
    }
    ~HangWatch() override
    {
        {
            std::lock_guard lock(m_lock);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void at(std::string place)
    {
        {
            std::lock_guard lock(m_lock);
            m_place = std::move(place);
            m_since = std::chrono::steady_clock::now();
            ++m_step;
        }
        m_changed.notify_all();
    }

    void OnTestProgramStart(const ::testing::UnitTest &) override { at("the program's start, before its first test"); }
    void OnTestStart(const ::testing::TestInfo &test) override { at(name(test)); }
    void OnTestEnd(const ::testing::TestInfo &test) override { at("what runs after " + name(test)); }

private:
    static std::string name(const ::testing::TestInfo &test) { return std::string(test.test_suite_name()) + '.' + test.name(); }

    static std::chrono::seconds limit()
    {
        bool given = false;
        const int seconds = qEnvironmentVariableIntValue("QUIBCREST_TEST_LIMIT", &given);
        return std::chrono::seconds(given && seconds > 0 ? seconds : 300);
    }

    void watch()
    {
        std::unique_lock lock(m_lock);
        while (!m_stopping) {
            if (m_place.empty()) {
                m_changed.wait(lock);
                continue;
            }
            const quint64 step = m_step;
            if (m_changed.wait_until(lock, m_since + m_limit, [&] { return m_stopping || m_step != step; }))
                continue;
            std::fprintf(stderr, "\n%s did not end within %lld s: it hangs, and the program ends here.\n", m_place.c_str(),
                         static_cast<long long>(m_limit.count()));
            std::fflush(nullptr);
            std::_Exit(EXIT_FAILURE);
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::string m_place;
    std::chrono::steady_clock::time_point m_since;
    quint64 m_step = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

}

// Every test program runs headless, marked as hosted by the test runner, and with a
// home and XDG folders of its own so that no test can touch the user's real files.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QUIBCREST_UNDER_TEST"))
        qputenv("QUIBCREST_UNDER_TEST", "1");

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_STATE_HOME", (home.path() + "/.local/state").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    QDir().mkpath(home.path() + "/.runtime");
    QFile::setPermissions(home.path() + "/.runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/.runtime").toUtf8());
    qunsetenv("CLAUDE_CONFIG_DIR");
    qunsetenv("CODEX_HOME");
    qunsetenv("QUIB_USER_DATA_DIR");

    HangWatch hangs;
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners &listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&hangs);
    const int result = RUN_ALL_TESTS();
    listeners.Release(&hangs);
    hangs.at("the program's end, after its last test");
    return result;
}
