#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QWidget>

class ChromeButton;
class CodeView;
class QLabel;
class QLineEdit;

// The find bar above a code view: finds as the text is typed (from the selection on, round
// past the end, any case), Return for the next match and Shift+Return for the one before; with
// replacing shown, replaces the match at the selection or every match in one undo step. It
// shows which match is selected and how many the text holds.
// Main thread.
class CodeFindBar : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT

public:
    explicit CodeFindBar(CodeView *view, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // Shows the bar (with the replace row or without) and puts the keys into the find field.
    void open(bool replacing);
    void close();
    bool isReplacing() const;

    // False when the text holds no match; the view's selection is left alone then.
    bool findNext(bool backwards = false);
    void replaceCurrent();
    // How many were replaced.
    int replaceAll();

    QLineEdit *findField() const { return m_find; }
    // "2 of 5", "No results", or nothing while the field is empty.
    QLabel *countLabel() const { return m_count; }
    QLineEdit *replaceField() const { return m_replace; }
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<CodeView> m_view;
    ViewEnvironment m_env;
    QLineEdit *m_find;
    QLineEdit *m_replace;
    QWidget *m_replaceRow;
    QLabel *m_count;

    void updateCount();
};
