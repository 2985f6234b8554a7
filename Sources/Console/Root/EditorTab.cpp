/*
 * Puts an editor model behind the console's editor interface, handing each of the model's
 * callbacks on to the tab's own hook.
 */
#include "Console/Root/EditorTab.h"

EditorTab::EditorTab(const QString &path, const QString &root, std::optional<int> line, Async::Clock &clock,
                     std::function<Alerts::SaveChoice(const QString &name)> ask)
    : m_model(std::make_unique<EditorModel>(path, root, line, clock))
{
    // The console model sets its callbacks after the tab is made: look them up at each call.
    m_model->onClose = [this] { onClose(); };
    m_model->onSwitch = [this](int offset) { onSwitch(offset); };
    m_model->onHide = [this] { onHide(); };
    m_model->onActivate = [this] { onActivate(); };
    m_model->onSaved = [this] { onSaved(); };
    m_model->onMoved = [this](const QString &from) { onMoved(from, m_model->id()); };
    m_model->askText = [this](const Alerts::TextQuestion &question) { return askText(question); };
    // An empty `ask` leaves the model's askSaveChanges as it was, since calling an empty function
    // would throw.
    if (ask)
        m_model->askSaveChanges = std::move(ask);
}

EditorTab::~EditorTab() = default;

QCoro::Task<bool> EditorTab::save()
{
    return m_model->save();
}
