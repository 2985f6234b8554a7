#pragma once

#include "Model/ProviderGlyph.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

// One AI coding agent that runs as a command-line tool in the console's terminals, and the
// fixed catalog of them. The ids ("claude", "codex", "grok", "gemini", "copilot", "cursor",
// "qwen", "kimi") are what the choice file stores, what the detector reports and what the
// terminal sessions carry.
//
// `installCommand` is text to show the user: several fetch a script and pipe it to a shell,
// others install unpinned packages. Nothing in the console runs it by itself; the console
// window shows it and runs it only when the user asks to, after seeing it.
struct AITool
{
    struct Command
    {
        QString name;  // short name in the agent's menu
        QString typed; // the text typed into the agent
        bool operator==(const Command &) const = default;
    };

    QString id;
    QString name;
    QString shortName;
    QString command;
    QStringList aliases;
    QString menuLabel; // English source: show through L10n::t
    QList<Command> commands;
    QString installCommand;
    QString installNote; // English source: show through L10n::t
    QString docsURL;

    bool operator==(const AITool &) const = default;

    ProviderGlyph glyph() const;
    // Whether the usage account with this provider id belongs to the agent.
    bool accountMatches(const QString &providerID) const;

    // The catalog, in menu order.
    static const QList<AITool> &builtIn();
    static std::optional<AITool> find(const QString &id);
    // Command name (each entry's command, then its aliases) → id; the first entry to claim
    // a name keeps it.
    static const QHash<QString, QString> &commandMap();
    // A shell's report that a typed command does not exist; group 1 is the command.
    static const QList<QRegularExpression> &missingPatterns();
    // The id of the agent a typed command line starts: its first word, lowercased, taken
    // after its last "/" or "\" (so a path to the tool counts).
    static std::optional<QString> matchCommand(const QString &line);
};
