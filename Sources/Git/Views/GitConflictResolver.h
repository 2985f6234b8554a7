#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitConflictState.h"
#include "Git/Views/GitModal.h"

#include <QWidget>

#include <optional>

class ChromeButton;
class GitModel;
class QPlainTextEdit;

// The dialog of one conflicted file over the git model's `conflict` state: the common
// ancestor, our side and theirs next to each other, an editor of the text to write, and the
// buttons that copy a version into it, cancel, or write it and stage the file (Ctrl+Return).
// Until the versions have been read it shows only its header and a loading placeholder. It
// holds no state of its own: an edit is written to the state's `resolved` at once.
class GitConflictResolver : public GitModalPage, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int padding = 20;
    static constexpr int spacing = 10;
    static constexpr int versionsHeight = 220;
    static constexpr int versionSpacing = 8;

    enum class Version { base, ours, theirs };
    // The text a version's card shows: a single space for an absent version, so the card
    // keeps one line.
    static QString shownVersion(const QString &text);
    // The state with `resolved` replaced by the version; none stays none.
    static std::optional<GitConflictState> withVersion(const std::optional<GitConflictState> &state, Version version);
    // The file name: the last component of the path.
    static QString fileName(const QString &path);

    GitConflictResolver(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env = {},
                        QWidget *parent = nullptr);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // What is on screen now, for tests and the gallery.
    QPlainTextEdit *editor() const { return m_editor; }
    QPlainTextEdit *versionView(Version version) const;
    ChromeButton *useButton(Version version) const;
    ChromeButton *cancelButton() const { return m_cancel; }
    ChromeButton *resolveButton() const { return m_resolve; }
    QWidget *closeButton() const { return m_close; }
    QWidget *loading() const { return m_loading; }

private:
    void rebuild();
    void follow();
    void use(Version version);
    void edited();
    QWidget *makeSide(const QString &title, const QString &text, QPlainTextEdit **view);
    void clear();

    GitModel &m_model;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    // What the dialog was built from: the state without its `resolved` text.
    std::optional<GitConflictState> m_built;
    // The text the editor holds, as last put there or read from it.
    QString m_shown;
    bool m_filling = false;
    QPlainTextEdit *m_editor = nullptr;
    QPlainTextEdit *m_versions[3] = {nullptr, nullptr, nullptr};
    ChromeButton *m_use[3] = {nullptr, nullptr, nullptr};
    ChromeButton *m_cancel = nullptr;
    ChromeButton *m_resolve = nullptr;
    QWidget *m_close = nullptr;
    QWidget *m_loading = nullptr;
};
