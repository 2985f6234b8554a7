#pragma once

#include "Skills/Model/SkillsModel.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The question asked before an install runs: it names the entry and lists, for each agent it
// installs for, the commands that will run (as shell lines) or the link it will make, with
// "Install" and "Cancel". Window-modal over its parent; Escape cancels.
class SkillInstallDialog : public QDialog
{
    Q_OBJECT
public:
    SkillInstallDialog(const SkillEntry &entry, const QList<SkillInstaller::InstallPlan> &plans,
                       QWidget *parent = nullptr);

    // One program call as a POSIX shell line: each word quoted where the shell would read it
    // otherwise, after "cd <folder> &&" when it runs elsewhere than the home folder.
    static QString shellLine(const SkillTools::Call &call);
    // One line of what a plan does: a command, or a sentence (the link it makes, a note).
    struct Step
    {
        QString text;
        bool command = false;

        bool operator==(const Step &) const = default;
    };
    // What one plan does, a line each: its commands, or the link it makes.
    static QList<Step> steps(const SkillInstaller::InstallPlan &plan);

    // True when the user chose "Install".
    static bool ask(const SkillEntry &entry, const QList<SkillInstaller::InstallPlan> &plans, QWidget *parent);
    // The question before a set-up line is typed into a new terminal, showing the exact line.
    struct RunQuestion
    {
        QString message;
        QString detail; // the line
        QString action;

        bool operator==(const RunQuestion &) const = default;
    };
    static RunQuestion runQuestion(const SkillEntry &entry, const QString &line);
    // True when the user chose "Run".
    static bool askToRun(const SkillEntry &entry, const QString &line, QWidget *parent);

    QPushButton *installButton() const { return m_install; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The agent headings and their steps, in the order shown.
    QStringList shownText() const;

private:
    QList<QLabel *> m_lines;
    QPushButton *m_install;
    QPushButton *m_cancel;
};
