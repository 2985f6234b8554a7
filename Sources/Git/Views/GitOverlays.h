#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/Views/GitModal.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GitModel;

// The git dialogs laid over the whole console window. One shows at a time, while its piece of
// model state is set, in this order: the diff viewer (`diff`), the conflict resolver
// (`conflict`), the new-branch form (`creatingBranch`); closing one only clears its state, so
// a lower one waiting behind it shows next. With no dialog the overlay lets every click
// through to the window.
class GitOverlays : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    enum class Dialog { diff, conflict, newBranch };
    // The dialog the state calls for: the first set of the three.
    static std::optional<Dialog> choose(bool diff, bool conflict, bool creatingBranch);

    // Makes a dialog's content over the model.
    using DialogFactory =
        std::function<QWidget *(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env)>;

    GitOverlays(GitModel &model, ConsoleColors colors, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~GitOverlays() override;

    // The diff viewer and the conflict resolver, GitDiffViewer and GitConflictResolver unless
    // replaced. Without a view, an open diff or conflict is closed again and nothing shows.
    void setDiffViewer(DialogFactory factory);
    void setConflictResolver(DialogFactory factory);

    std::optional<Dialog> shown() const { return m_shown; }
    GitModal *modal() const { return m_modal; }

    void setColors(const ConsoleColors &colors);
    const ConsoleColors &colors() const { return m_colors; }
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    std::optional<Dialog> wanted() const;
    void close(Dialog dialog);
    bool hasView(Dialog dialog) const;
    QWidget *makeContent(Dialog dialog);

    GitModel &m_model;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    DialogFactory m_diffViewer;
    DialogFactory m_conflictResolver;
    std::optional<Dialog> m_shown;
    QPointer<GitModal> m_modal;
    bool m_refreshing = false;
    bool m_again = false;
};
