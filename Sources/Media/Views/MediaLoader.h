#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/Cancellation.h"

#include <QWidget>
#include <functional>

class QStackedLayout;

// A small turning indicator for work under way.
class MediaSpinner : public QWidget
{
    Q_OBJECT
public:
    explicit MediaSpinner(const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    void setEnvironment(const ViewEnvironment &env);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QColor m_ink;
    bool m_still = false;
    int m_step = 0;
    int m_timer = 0;
};

// The one view a loader or a player shows, in a stack on the owner: a spinner until the first
// view replaces it; each view replaced goes away.
namespace MediaStack {
QStackedLayout *withSpinner(QWidget *owner, const ViewEnvironment &env);
void replace(QStackedLayout *stack, QWidget *widget);
}

// Runs a loading operation off the main thread and shows a spinner meanwhile, then what was
// loaded or the failure view with the operation's sentence. Going away cancels the work; a
// cancelled load changes nothing.
class MediaLoader : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    // Builds the view of what was loaded, on the main thread.
    using Content = std::function<QWidget *(const ViewEnvironment &env)>;
    // Loads on a pool thread; throws MediaFailure, or Async::Cancelled once `token` is cancelled.
    using Load = std::function<Content(const QString &path, const Async::CancellationToken &token)>;

    enum class State { loading, loaded, failed };

    MediaLoader(QString path, Load load, std::function<void()> onEditAsText, const ViewEnvironment &env = {},
                QWidget *parent = nullptr);
    ~MediaLoader() override;

    State state() const { return m_state; }
    QString message() const { return m_message; }
    // The loaded view, the failure view or the spinner.
    QWidget *shown() const;

    void setEnvironment(const ViewEnvironment &env) override;

signals:
    void settled();

private:
    QString m_path;
    std::function<void()> m_onEditAsText;
    ViewEnvironment m_env;
    Async::CancellationSource m_cancellation;
    State m_state = State::loading;
    QString m_message;
    QStackedLayout *m_stack;
};
