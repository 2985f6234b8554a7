#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/Views/GitPanelPieces.h"
#include "Git/GitRecords.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class GitModel;
class QVBoxLayout;

// What the Changes tab shows for a repository state, worked out without widgets.
namespace GitChangesRules {

// A counter of the overview. `colorKey` none is the muted secondary ink.
struct Counter
{
    QString label;
    int count = 0;
    std::optional<QString> colorKey;

    bool operator==(const Counter &) const = default;
};

enum class SectionAction { discardAll, stashAll, stageAll, unstageAll, undoLastCommit };

enum class SectionRows { conflicts, working, staged, outgoingCommits, localCommits, incomingCommits, stashes };

struct Section
{
    QString id; // also the key of its collapsed state
    QString title;
    int count = 0;
    std::optional<QString> colorKey; // none: the muted secondary ink
    std::vector<SectionAction> actions;
    std::optional<QString> caption;
    SectionRows rows = SectionRows::working;

    bool operator==(const Section &) const = default;
};

// No upstream, but local commits to show instead.
bool showsLocal(const GitChanges &changes);
int pending(const GitChanges &changes);
QString upstreamLine(const GitChanges &changes);
std::vector<Counter> counters(const GitChanges &changes);
// The "No changes" message, or none when the placeholder does not show.
std::optional<QString> quietMessage(const GitChanges &changes);
std::vector<Section> sections(const GitChanges &changes, const QList<GitStash> &stashes);

// Title and symbol of a section action.
QString title(SectionAction action);
QString symbol(SectionAction action);
}

// The body of the Changes tab: an error or loading placeholder, or the activity card, the
// overview card (upstream line and five counters) and the sections with their rows. It keeps
// no state: it follows the model and rebuilds only when what it shows changed, so the poller's
// unchanged reloads keep hover and scroll as they are.
class GitChangesList : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int spacing = 10;

    GitChangesList(GitModel &model, const ConsoleColors &colors, GitPanelPieces pieces = {},
                   const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // The shown sections' ids, top to bottom (for tests and the eye check).
    QStringList sectionIds() const;
    // The overview card while loaded.
    QWidget *overview() const { return m_overview; }

private:
    struct Inputs
    {
        std::optional<QString> loadError;
        bool loaded = false;
        QList<GitActivityDay> activity;
        GitSync sync;
        bool committing = false;
        GitChanges changes;
        QList<GitStash> stashes;

        bool operator==(const Inputs &) const = default;
    };
    Inputs inputs() const;
    void refresh();
    void rebuild();
    QWidget *makeOverview();
    QWidget *makeSection(const GitChangesRules::Section &section);

    QPointer<GitModel> m_model;
    ConsoleColors m_colors;
    GitPanelPieces m_pieces;
    ViewEnvironment m_env;
    QVBoxLayout *m_layout;
    std::optional<Inputs> m_shown;
    QPointer<QWidget> m_overview;
    QPointer<QWidget> m_activity;
    QStringList m_sectionIds;
};
