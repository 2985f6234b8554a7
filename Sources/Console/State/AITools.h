#pragma once

#include "Console/State/AITool.h"
#include "Support/ShellEscape.h"
#include "Model/ProviderGlyph.h"
#include "Platform/Observable.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <optional>

class Preferences;
struct ProviderSnapshot;

// A local model the console can chat with in a terminal.
struct LocalModelLaunch
{
    QString id;      // the usage snapshot it came from
    QString title;   // the model's name
    ShellEscape::Command command; // starts an interactive chat
    std::optional<ProviderGlyph> glyph;

    bool operator==(const LocalModelLaunch &) const = default;

    // One launch per snapshot of a local Ollama or LM Studio model; LM Studio's need the
    // `lms` tool and the model's key. Names go into the command as words of their own.
    static QList<LocalModelLaunch> launches(const QList<ProviderSnapshot> &snapshots, const QString &ollamaEndpoint,
                                            const std::optional<QString> &lms);
    // LM Studio's command-line tool: on the tool search path, else ~/.lmstudio/bin/lms.
    // Looks at the disk: evaluate it once, at launch.
    static std::optional<QString> lmsExecutable();
};

// The user's active agent and the catalog in menu order: agents with a switched-on usage
// account ("tracked") first. The choice is kept in "ai-tool-config.json" in the console's data
// folder under "activeTool"; other keys of that file are kept as they are. Main thread.
class AITools : public QObject
{
    Q_OBJECT
public:
    static inline const QString fileName = QStringLiteral("ai-tool-config.json");

    // Loads the choice from `dataFolder` (the console's data folder unless a test gives one).
    explicit AITools(const QString &dataFolder = {}, QObject *parent = nullptr);
    ~AITools() override;

    Observable<AITool> active;
    Observable<QList<AITool>> ordered;
    Observable<int> trackedCount{0};
    // Set by the application from the local engines' readings.
    Observable<QList<LocalModelLaunch>> localModels;
    // Starts a local model's command in a terminal. A seam: start-up installs it over the
    // terminal store; unset it does nothing.
    std::function<void(const ShellEscape::Command &command)> startLocal = [](const ShellEscape::Command &) {};

    // Follows the switched-on accounts and their order; once, unless the user chose an agent
    // before, the first tracked agent becomes active.
    void attach(Preferences &preferences);
    // Makes the agent active and saves the choice; false (and nothing changes) for an id
    // outside the catalog. The file is written on a writer thread of its own, in the order
    // the choices were made. A failed save is logged; the choice stands.
    bool select(const QString &id);
    // Blocks until every save asked for so far has ended: for tests and quitting.
    void waitForSaves();
    // Where the untracked agents begin in `ordered`, when some are tracked and some not.
    std::optional<int> untrackedStart() const;

    QString filePath() const { return m_path; }

    // The agents with an account in `connected`, in the order their first account has in
    // `order`; agents whose accounts are missing from `order` follow in catalog order.
    static QList<AITool> tracked(const QSet<QString> &connected, const QStringList &order);

private:
    void update(const QStringList &order);

    QString m_folder;
    QString m_path;
    bool m_picksFirstTracked = false;
    QPointer<Preferences> m_preferences;
    Subscription m_connected;
    Subscription m_order;
    QThreadPool m_writer;
};
