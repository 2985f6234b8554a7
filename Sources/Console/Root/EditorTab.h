#pragma once

#include "Console/Editor/EditorModel.h"
#include "Console/Root/ConsoleEditor.h"

#include <memory>

// An editor tab as the console model keeps it: the editor's own model behind the console's
// editor interface. The tab's keys and close button reach the console model through the
// callbacks it sets here. Main thread.
class EditorTab final : public ConsoleEditor
{
public:
    // `ask` poses the save-changes question for a file name (the console model's questions).
    EditorTab(const QString &path, const QString &root, std::optional<int> line, Async::Clock &clock,
              std::function<Alerts::SaveChoice(const QString &name)> ask);
    ~EditorTab() override;

    EditorModel &model() const { return *m_model; }

    QString path() const override { return m_model->id(); }
    std::optional<int> line() const override { return m_model->line(); }
    void setLine(std::optional<int> line) override { m_model->setLine(line); }
    bool isModified() const override { return m_model->isModified(); }
    void refreshModified() override { m_model->refreshModified(); }
    void goTo(int line) override { m_model->goTo(line); }
    void moveTo(const QString &path) override { m_model->moveTo(path); }
    QCoro::Task<bool> save() override;
    // The text bridge's, once the tab has shown its text.
    CodeFolding *folding() const override { return dynamic_cast<CodeFolding *>(m_model->code()); }

private:
    std::unique_ptr<EditorModel> m_model;
};
