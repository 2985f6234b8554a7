#pragma once

#include "Console/Root/ConsoleGit.h"
#include "Git/GitModel.h"

// The console's source control: the project's GitModel, switched to each project the console
// model opens and told whether its panel shows; its count, close and open-file hooks lead to
// the console model's. Main thread.
class ProjectGit final : public ConsoleGit
{
public:
    // `defaults` null means the application's standard store.
    explicit ProjectGit(Async::Clock &clock = Async::Clock::system(), UserDefaults *defaults = nullptr);

    void setProject(const std::optional<QString> &folder) override;
    void setVisible(bool visible) override;
    void markChangesStale() override { m_model.markChangesStale(); }

    GitModel &model() { return m_model; }

private:
    GitModel m_model;
};
