#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitDiffState.h"
#include "Git/Views/GitDiffLinesView.h"
#include "Git/Views/GitModal.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class ChromeButton;
class ChromeDropdown;
class ChromeSearchField;
class ChromeSwitch;
class GitModel;

// One side of an image diff, scaled to fit its space without distortion, centred. The bytes
// (up to the diff's 10 MiB) are decoded on a pool thread; nothing shows until they are.
class GitDiffImage : public QWidget
{
    Q_OBJECT
public:
    // Larger pictures are decoded at a scale that fits this side.
    static constexpr int longestSide = 4096;
    // Any thread. A null image for data that is no picture.
    static QImage decode(const QByteArray &data);

    explicit GitDiffImage(QByteArray data, QWidget *parent = nullptr);

    bool isDecoded() const { return m_decoded; }
    const QImage &image() const { return m_image; }

signals:
    void decoded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_decoded = false;
};


// The dialog of one diff over the git model's `diff` state: a header with the title, the path
// and the kind, the line counts, Edit and Close; for a text diff a toolbar (search, "Hide
// context", and for a file the hunk picker with its stage, unstage and discard actions) over the
// line list; otherwise a loading placeholder, a message or the two sides of an image. It holds
// no state of its own: every control writes the model or calls one of its operations.
class GitDiffViewer : public GitModalPage, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int headerPadding = 12;
    static constexpr int headerSpacing = 10;
    static constexpr int toolbarSpacing = 8;
    static constexpr int searchWidth = 220;
    static constexpr int imageSpacing = 16;

    enum class HunkAction { stage, unstage, discard };
    struct ImageSide
    {
        QString label;
        std::optional<QByteArray> data;
        qint64 size = 0;
        bool operator==(const ImageSide &) const = default;
    };

    // "staged", "unstaged", "untracked", "conflict", "commit" or "stash".
    static QString badge(const GitDiffState::Source &source);
    // "Hunk 2 (L40→42)", or "Hunk 2" when a start is unknown.
    static QString hunkLabel(int index, const GitDiff::Hunk &hunk);
    // The hunk buttons of a file diff by its section; none for commits and stashes.
    static std::vector<HunkAction> hunkActions(const GitDiffState::Source &source);
    // One side "New file" for an untracked file, else "Before" and "After".
    static std::vector<ImageSide> imageSides(const GitDiffState::Source &source, const GitDiffState::Image &image);
    // The byte count as a file size, or "—" for an absent side.
    static QString sizeText(const std::optional<QByteArray> &data, qint64 size);
    // The divider's ink: 0.126 over a light palette, 0.07 over a dark one.
    static QColor dividerColor(const ChromePalette &palette);

    GitDiffViewer(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env = {},
                  QWidget *parent = nullptr);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // What is on screen now, for tests and the gallery.
    QWidget *toolbar() const { return m_toolbar; }
    QWidget *body() const { return m_body; }
    GitDiffLinesView *lines() const { return m_lines; }
    ChromeSearchField *searchField() const { return m_search; }
    ChromeSwitch *contextSwitch() const { return m_switch; }
    ChromeDropdown *hunkPicker() const { return m_picker; }
    ChromeButton *editButton() const { return m_edit; }
    QWidget *closeButton() const { return m_close; }
    ChromeButton *hunkButton(HunkAction action) const;

private:
    void rebuild();
    void follow();
    QWidget *makeHeader(const GitDiffState &state);
    QWidget *makeToolbar(const GitDiffState &state, const GitDiff &diff);
    QWidget *makeBody(const GitDiffState &state);
    QWidget *makeDivider();
    void clear();

    GitModel &m_model;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    // What the header, toolbar and body were built from: the state without its hunk choice.
    std::optional<GitDiffState> m_built;
    QWidget *m_header = nullptr;
    QWidget *m_toolbar = nullptr;
    QWidget *m_body = nullptr;
    QPointer<GitDiffLinesView> m_lines;
    ChromeSearchField *m_search = nullptr;
    ChromeSwitch *m_switch = nullptr;
    ChromeDropdown *m_picker = nullptr;
    ChromeButton *m_edit = nullptr;
    QWidget *m_close = nullptr;
    std::vector<std::pair<HunkAction, ChromeButton *>> m_hunkButtons;
};
