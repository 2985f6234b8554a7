#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QCoreApplication;
class TerminationSignals;

// The one way the application ends. Every quit path (the menu, the tray, QCoreApplication::
// quit(), SIGTERM, SIGINT, SIGHUP, the end of the session) comes to requestQuit(): the
// questions that apply run first, one after the other from the next turn of the event loop
// (those added, in their order, then the console's save question), and any of them may cancel
// the quit; then the stop steps run once, in the order start-up added them, and the process
// leaves its event loop. A quit by signal or by the session asks only the questions marked
// for it. Closing the last window never quits (DesktopQuit). Main thread only.
class QuitSequence : public QObject
{
    Q_OBJECT
public:
    enum class State {
        running,
        asking, // the save question is open
        ending, // the stop steps are running
        ended,
    };

    // The console's question about its modified editors.
    struct SaveQuestion
    {
        // Whether any open editor has unsaved changes.
        std::function<bool()> hasModifiedEditors;
        // Asks about each unsaved editor, then calls `then` when all were saved or discarded
        // (the quit goes on) or `orElse` when the user cancelled (everything keeps running).
        std::function<void(std::function<void()> then, std::function<void()> orElse)> closeUnsavedEditors;
    };

    // Who asked to quit: the user within the program, or the system (a termination signal,
    // the end of the session), which may not wait for every question.
    enum class Origin { user, system };

    // A question asked before the steps when it applies (running agents, an operation that
    // must finish first…).
    struct Question
    {
        QString name;
        std::function<bool()> applies;
        // Asks, then calls `then` (the quit goes on) or `orElse` (everything keeps running).
        std::function<void(std::function<void()> then, std::function<void()> orElse)> ask;
        // Asked also when the system asks to quit.
        bool askedBySystem = false;
    };

    explicit QuitSequence(QObject *parent = nullptr);
    ~QuitSequence() override;

    // Start-up adds one step per live service, in the order they are to stop.
    void addStep(const QString &name, std::function<void()> stop);
    QStringList stepNames() const;

    // Absent (no console): a quit asks nothing about editors. Asked last, whoever quits.
    void setSaveQuestion(std::optional<SaveQuestion> question);
    // Asked in the order they were added, before the save question.
    void addQuestion(Question question);
    QStringList questionNames() const;

    // What leaves the event loop once the steps ran; QCoreApplication::exit(0) by default.
    void setExit(std::function<void()> exit);

    // Routes the application's quit paths here: Quit events, aboutToQuit (the steps run even
    // when something else ends the event loop) and the termination signals. A sequence is
    // attached once: whether this call attached it. DesktopQuit::attach adds the paths of the
    // window system (the session manager's commit request, the last closed window).
    bool attach(QCoreApplication &application);

    // A quit request from any path. While a question is open or the steps run, further
    // requests are ignored.
    void requestQuit(Origin origin = Origin::user);

    // The session manager's commit request: asks the questions a system quit asks (the save
    // question when editors are modified) when `allowsInteraction` grants it (it is called
    // only then). Returns false
    // when the user cancelled, so that the end of the session is cancelled. The session's
    // end itself quits later, through a Quit event or a signal.
    bool commitData(const std::function<bool()> &allowsInteraction);

    State state() const noexcept { return m_state; }

signals:
    void stateChanged(QuitSequence::State state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Step
    {
        QString name;
        std::function<void()> stop;
    };

    // The questions in the order they are asked, the save question last.
    QList<Question> questions(Origin origin) const;
    // The first question from `index` on that applies; -1 when none does.
    qsizetype nextQuestion(const QList<Question> &questions, qsizetype index) const;
    // Asks the questions that apply from `index` on, one at a time; `answer` is called once,
    // with true to quit.
    void askFrom(QList<Question> questions, qsizetype index, std::function<void(bool)> answer);
    // Runs one question; `answer` is called once, with true to go on.
    static void ask(const Question &question, std::function<void(bool)> answer);
    void terminate();
    void stopServices();
    void setState(State state);

    QList<Step> m_steps;
    QList<Question> m_questions;
    std::optional<SaveQuestion> m_question;
    std::function<void()> m_exit;
    std::unique_ptr<TerminationSignals> m_signals;
    State m_state = State::running;
    quint64 m_request = 0;
    bool m_stepsRan = false;
    bool m_attached = false;
};
