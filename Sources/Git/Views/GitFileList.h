#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitRecords.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <map>

class GitFileRow;
class GitModel;

// A section's file rows, one under another. Only the rows that can be seen (and a few beyond
// each edge) exist as widgets; the rest of the list is the room they would take. A change of
// thousands of files so costs the rows in sight, not a widget per file; rows come and go as
// the list scrolls, resizes or its section opens.
class GitFileList : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int spacing = 2;
    // Rows made beyond each edge of what shows: Tab and a wheel step find the next one there.
    static constexpr int overscan = 3;

    GitFileList(GitModel &model, QList<GitFile> files, const ConsoleColors &colors, const ViewEnvironment &env = {},
                QWidget *parent = nullptr);

    const QList<GitFile> &files() const { return m_files; }
    // The row of `files()[index]`, made now if it is not there (null out of range).
    GitFileRow *rowAt(qsizetype index);
    // The rows that exist, top to bottom.
    QList<GitFileRow *> rows() const;
    // Every row's height; they are spaced by `spacing`.
    int rowHeight() const { return m_rowHeight; }

    void setEnvironment(const ViewEnvironment &env) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GitFileRow *make(qsizetype index);
    void chainFocus();
    void watchAncestors();
    // The part of the list its window shows, in its own coordinates.
    QRect shownRect() const;
    // Makes the rows in sight, places them, and lets go of those out of it.
    void follow();

    QPointer<GitModel> m_model;
    QList<GitFile> m_files;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    std::map<qsizetype, QPointer<GitFileRow>> m_rows;
    QList<QPointer<QWidget>> m_watched;
    int m_rowHeight = 0;
    int m_hintWidth = 0;
    bool m_following = false;
};
