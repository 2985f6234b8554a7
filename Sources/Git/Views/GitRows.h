#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Animated.h"
#include "DesignSystem/ChromeButtonStyles.h"
#include "DesignSystem/Views/ChromeButtonBase.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitRecords.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

class ChromeButton;
class ChromeHoverCard;
class ChromeIconButton;
class DisclosureChevron;
class GitCaption;
class GitLineCountsView;
class GitModel;
class QMenu;
class QMimeData;

// A collapsible block of the Changes tab: chevron, a header button (colour dot, title, count
// badge) and the section's icon actions, then its content while expanded. Whether it is
// collapsed is the model's (`collapsed`, keyed by the id), so it survives rebuilds.
class GitSection : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int spacing = 4;
    static constexpr int headerSpacing = 6;
    static constexpr double dotSide = 7;
    static inline const Motion toggleMotion = Motion::spring(0.3, 0.75);

    static bool expanded(const QSet<QString> &collapsed, const QString &id) { return !collapsed.contains(id); }
    static QSet<QString> withExpanded(QSet<QString> collapsed, const QString &id, bool expanded);
    static QString accessibilityLabel(const QString &title, int count);
    static QString accessibilityValue(bool expanded);

    // Takes `actions` (icon buttons) and `content` over.
    GitSection(GitModel &model, const QString &id, const QString &title, int count, const QColor &color,
               const QList<QWidget *> &actions, QWidget *content, const ViewEnvironment &env = {},
               QWidget *parent = nullptr);

    QString id() const { return m_id; }
    bool isExpanded() const;
    void setExpanded(bool expanded);
    QWidget *content() const { return m_content; }
    // The box that shows the content, cut at its height while it opens or closes.
    QWidget *contentBox() const { return m_clip; }
    DisclosureChevron *chevron() const { return m_chevron; }
    QAbstractButton *headerButton() const { return m_header; }
    const QList<QWidget *> &actions() const { return m_actions; }
    // How open the content is drawn (0 to 1, beyond 1 while the spring overshoots), and the
    // header button's drawn press scale.
    double reveal() const { return m_reveal.value(); }
    double headerScale() const;

    void setEnvironment(const ViewEnvironment &env) override;

private:
    void follow();
    void applyReveal();

    QPointer<GitModel> m_model;
    QString m_id;
    ViewEnvironment m_env;
    DisclosureChevron *m_chevron;
    QAbstractButton *m_header;
    QList<QWidget *> m_actions;
    QWidget *m_content;
    QWidget *m_clip = nullptr;
    Animated<double> m_reveal{1.0};
    Motion m_toggleMotion = Motion::none();
};

// What a file row offers.
struct GitFileAction
{
    enum class Kind { discard, stash, unstage, stage };

    Kind kind = Kind::stage;
    QString title;
    QString symbol;
    ButtonRole role = ButtonRole::none;

    bool operator==(const GitFileAction &) const = default;
};

// The row of one changed file: the status letters as its icon, the name, a caption (the old
// path of a rename, else the folder) and, on the trailing side, the line counts that cross-fade
// into the row's actions under the pointer. A click opens its diff; it drags as a file
// (text/uri-list) and has a menu to open, reveal and copy its path.
class GitFileRow : public ChromeRow
{
    Q_OBJECT
public:
    static constexpr double iconWidth = 18;
    static inline const Motion fadeMotion = Motion::easeOut(0.14);

    static std::optional<QString> caption(const GitFile &file);
    static std::vector<GitFileAction> actions(GitFile::Section section);
    // What a drag of the file carries: its file URL (text/uri-list).
    static QMimeData *dragData(const QString &absolutePath);

    GitFileRow(GitModel &model, GitFile file, const ConsoleColors &colors, const ViewEnvironment &env = {},
               QWidget *parent = nullptr);

    const GitFile &file() const { return m_file; }
    GitCaption *captionView() const { return m_caption; }
    GitLineCountsView *countsView() const { return m_counts; }
    const QList<ChromeIconButton *> &actionButtons() const { return m_buttons; }
    // The drawn opacities of the counts and the buttons (0 to 1).
    double countsFade() const { return 1 - buttonsFade(); }
    double buttonsFade() const { return std::clamp(m_fade.value(), 0.0, 1.0); }
    // The context menu as it opens (the caller owns it).
    QMenu *makeMenu();
    // What the menu's copy items put on the clipboard.
    void copyPath(bool relative) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void run(GitFileAction::Kind kind);
    void hoverChanged(bool hovered);
    void applyFade();
    void startDrag();

    QPointer<GitModel> m_model;
    GitFile m_file;
    GitCaption *m_caption = nullptr;
    GitLineCountsView *m_counts = nullptr;
    QWidget *m_buttonsBox = nullptr;
    QList<ChromeIconButton *> m_buttons;
    Animated<double> m_fade{0.0};
    QPoint m_pressAt;
    bool m_pressed = false;
};

// A card that opens a diff when clicked; the commit and stash rows.
class GitClickCard : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    // `hovered` follows the pointer over the card.
    GitClickCard(std::function<void()> action, std::function<void(bool hovered)> hovered, const ViewEnvironment &env,
                 QWidget *parent = nullptr);

    ChromeHoverCard *card() const { return m_card; }
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    // Puts `content` on the card (once, from the subclass's constructor).
    void setContent(QWidget *content);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ViewEnvironment m_env;
    ChromeHoverCard *m_card = nullptr;
    std::function<void()> m_action;
    std::function<void(bool)> m_hovered;
    bool m_pressed = false;
};

// One outgoing or incoming commit: graph, short hash and subject; author and age; and, for an
// outgoing commit, a revert button that shows under the pointer.
class GitCommitRow : public GitClickCard
{
    Q_OBJECT
public:
    static QString byline(const Git::Commit &commit);

    GitCommitRow(GitModel &model, Git::Commit commit, bool outgoing, const ConsoleColors &colors,
                 const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    const Git::Commit &commit() const { return m_commit; }
    // The revert button of an outgoing commit.
    ChromeIconButton *revertButton() const { return m_revert; }

private:
    QPointer<GitModel> m_model;
    Git::Commit m_commit;
    ChromeIconButton *m_revert = nullptr;
};

// One stash: its ref, message and age, with Apply, Pop and Drop.
class GitStashRow : public GitClickCard
{
    Q_OBJECT
public:
    GitStashRow(GitModel &model, GitStash stash, const ConsoleColors &colors, const ViewEnvironment &env = {},
                QWidget *parent = nullptr);

    const GitStash &stash() const { return m_stash; }
    const QList<ChromeButton *> &buttons() const { return m_buttons; }

private:
    QPointer<GitModel> m_model;
    GitStash m_stash;
    QList<ChromeButton *> m_buttons;
};
