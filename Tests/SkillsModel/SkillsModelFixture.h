#pragma once

#include "Skills/SkillScratchHome.h"

#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Updates/SkillUpdater.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A toast as a failing check shows it.
inline void PrintTo(const Toaster::Message &message, std::ostream *out)
{
    *out << (message.success ? "success: " : "failure: ") << message.text.toStdString();
}

// The skills model over the real catalog, status, installer and update engine, in a scratch
// home whose PATH holds only the test's fake tools. The toaster runs on a manual clock that is
// never advanced, so the last toast stays readable.
namespace SkillsModelFixture {

using namespace std::chrono_literals;
using Agent = SkillCatalog::Agent;
using SkillScratchHome::Home;

// A named pipe a fake tool waits at ("read line < gate") until the test opens it.
class Gate
{
public:
    explicit Gate(QString path) : m_path(std::move(path))
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    }
    // A tool still waiting when the test ends is let through.
    ~Gate() { open(O_NONBLOCK); }
    Gate(const Gate &) = delete;
    Gate &operator=(const Gate &) = delete;

    QByteArray wait() const { return "read line < '" + QFile::encodeName(m_path) + "'\n"; }
    // Lets one waiting tool through (blocks until one waits).
    void open(int flags = 0) const
    {
        const int writer = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | flags);
        if (writer < 0)
            return;
        [[maybe_unused]] const ssize_t written = ::write(writer, "go\n", 3);
        ::close(writer);
    }

private:
    QString m_path;
};

class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override { SkillUpdater::plans().clear(); }
    void TearDown() override
    {
        // Whatever a test left running ends before the scratch home goes.
        if (model) {
            EXPECT_TRUE(Testing::pumpUntil([&] { return model->busy().isEmpty() && !model->checkingAll(); }, 60s));
        }
        model.reset();
        SkillUpdater::plans().clear();
    }

    // A model showing `agents` (the search path's agents when empty), loaded once.
    SkillsModel &make(QList<Agent> agents = {}, SkillUpdater::Upstream upstream = {})
    {
        SkillsModel::Setup setup;
        setup.defaults = &defaults;
        setup.clock = &clock;
        if (!agents.isEmpty())
            setup.agents = [agents] { return agents; };
        setup.upstream = std::move(upstream);
        model = std::make_unique<SkillsModel>(std::move(setup));
        QObject::connect(model.get(), &SkillsModel::entriesChanged, [this] { ++published; });
        model->copyText = [this](const QString &text) {
            copied.append(text);
            return true;
        };
        model->openUrl = [this](const QUrl &url) { opened.append(url.toString()); };
        model->openFolder = [this](const QString &folder) { folders.append(folder); };
        model->confirmInstall = [this](const SkillEntry &entry, const QList<SkillInstaller::InstallPlan> &plans) {
            questions.append({entry, plans});
            return answer(entry, plans);
        };
        load();
        return *model;
    }

    void load() { Testing::runSync(model->load(), 30s); }

    // Runs an action that goes through the model's runner and waits for it and its reload.
    template <typename F>
    void run(F &&action)
    {
        const int before = published;
        action();
        ASSERT_TRUE(Testing::pumpUntil([&] { return published > before && model->busy().isEmpty(); }, 60s));
    }

    SkillEntry entry(const QString &id) const
    {
        for (const SkillEntry &entry : model->entries())
            if (entry.id() == id)
                return entry;
        ADD_FAILURE() << "no entry " << id.toStdString();
        return SkillEntry{};
    }

    SkillState state(const QString &id, Agent agent) const
    {
        for (const SkillState &state : entry(id).states)
            if (state.agent == agent)
                return state;
        ADD_FAILURE() << "no state of " << id.toStdString();
        return SkillState{};
    }

    std::optional<Toaster::Message> toast() const { return model->toaster().current(); }
    std::optional<QString> error(const QString &id) const
    {
        const auto found = model->errors().constFind(id);
        return found == model->errors().cend() ? std::nullopt : std::optional<QString>(*found);
    }

    struct Question
    {
        SkillEntry entry;
        QList<SkillInstaller::InstallPlan> plans;
    };

    Testing::AppLanguageScope english{QStringLiteral("en")};
    Home home;
    QTemporaryDir defaultsFolder;
    UserDefaults defaults{defaultsFolder.filePath(QStringLiteral("defaults.json"))};
    Async::ManualClock clock;
    std::unique_ptr<SkillsModel> model;
    int published = 0;
    QStringList copied, opened, folders;
    QList<Question> questions;
    std::function<bool(const SkillEntry &, const QList<SkillInstaller::InstallPlan> &)> answer =
        [](const SkillEntry &, const QList<SkillInstaller::InstallPlan> &) { return true; };
};

}
