/*
 * Moves the application from running through asking to ending and ended, or back to running when a
 * question is declined. Requests, signals and Quit events meet in requestQuit(), while the session
 * manager's commitData() asks its questions without ending anything. Both walk the questions
 * through askFrom(), and m_request numbers each round so that a late answer cannot act on a newer
 * one. The steps run in stopServices(), reached from terminate() or directly from aboutToQuit, and
 * m_stepsRan keeps them to a single run.
 */
#include "App/QuitSequence.h"

#include "Platform/Log.h"
#include "Platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include <exception>
#include <utility>

QuitSequence::QuitSequence(QObject *parent)
    : QObject(parent)
{
}

QuitSequence::~QuitSequence() = default;

void QuitSequence::addStep(const QString &name, std::function<void()> stop)
{
    m_steps.append({name, std::move(stop)});
}

QStringList QuitSequence::stepNames() const
{
    QStringList names;
    for (const Step &step : m_steps)
        names.append(step.name);
    return names;
}

void QuitSequence::setSaveQuestion(std::optional<SaveQuestion> question)
{
    m_question = std::move(question);
}

void QuitSequence::addQuestion(Question question)
{
    m_questions.append(std::move(question));
}

QStringList QuitSequence::questionNames() const
{
    QStringList names;
    for (const Question &question : m_questions)
        names.append(question.name);
    return names;
}

void QuitSequence::setExit(std::function<void()> exit)
{
    m_exit = std::move(exit);
}

bool QuitSequence::attach(QCoreApplication &application)
{
    if (m_attached)
        return false;
    m_attached = true;
    // QCoreApplication::quit() and the platform's own quit arrive as a Quit event.
    application.installEventFilter(this);
    // After terminate() this finds the steps already run and does nothing; it matters when
    // something else ends the loop.
    connect(&application, &QCoreApplication::aboutToQuit, this, [this] { stopServices(); });

    m_signals = std::make_unique<TerminationSignals>();
    connect(m_signals.get(), &TerminationSignals::received, this, [this](int number) {
        qCInfo(Log::usage()) << "quit requested by signal" << number;
        requestQuit(Origin::system);
    });
    return true;
}

void QuitSequence::requestQuit(Origin origin)
{
    if (m_state != State::running)
        return;
    const QList<Question> asked = questions(origin);
    // With nothing to ask, the steps run inside this call, before it returns to its caller.
    if (nextQuestion(asked, 0) < 0) {
        terminate();
        return;
    }
    setState(State::asking);
    const quint64 request = ++m_request;
    // The questions wait for the next turn, so that whatever asked to quit returns first.
    QMetaObject::invokeMethod(this, [this, request, origin] {
        // The loop may have ended between queuing and this turn, leaving the state at ended;
        // asking then would be too late.
        if (m_state != State::asking || m_request != request)
            return;
        const QPointer<QuitSequence> self(this);
        // Read again: a question may have gone meanwhile (the console closed).
        askFrom(questions(origin), 0, [self, request](bool quit) {
            if (!self || self->m_state != State::asking || self->m_request != request)
                return;
            if (quit)
                self->terminate();
            else
                self->setState(State::running);
        });
    }, Qt::QueuedConnection);
}

bool QuitSequence::commitData(const std::function<bool()> &allowsInteraction)
{
    const QList<Question> asked = questions(Origin::system);
    // True lets the session end go on, also while another question is open or the steps are
    // running.
    if (m_state != State::running || nextQuestion(asked, 0) < 0)
        return true;
    // Without leave to ask, the session ends anyway.
    if (!allowsInteraction || !allowsInteraction())
        return true;
    setState(State::asking);
    const quint64 request = ++m_request;
    // The session manager waits for this call to return, so the answer is awaited here.
    const auto answer = std::make_shared<std::optional<bool>>();
    // The callback can outlive this stack frame, so it holds the answer by shared pointer and the
    // loop by a guarded one.
    QEventLoop loop;
    const QPointer<QEventLoop> waiting(&loop);
    askFrom(asked, 0, [answer, waiting](bool quit) {
        *answer = quit;
        if (waiting)
            waiting->quit();
    });
    // A question answered at once has called back before the loop started; entering the loop then
    // would wait for a quit() that has already passed.
    if (!answer->has_value())
        loop.exec();
    // Back to running even after a yes, since the quit itself arrives separately. If the steps ran
    // during the nested loop, the state is no longer asking and stays as it is.
    if (m_state == State::asking && m_request == request)
        setState(State::running);
    // A loop that ended without an answer counts as consent.
    return answer->value_or(true);
}

bool QuitSequence::eventFilter(QObject *watched, QEvent *event)
{
    // Until the steps start, the event is swallowed and becomes a request; from ending on it
    // passes through, so the quit is not held up.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()
        && m_state != State::ending && m_state != State::ended) {
        requestQuit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QList<QuitSequence::Question> QuitSequence::questions(Origin origin) const
{
    QList<Question> asked;
    for (const Question &question : m_questions)
        if (origin == Origin::user || question.askedBySystem)
            asked.append(question);
    if (m_question) {
        const SaveQuestion save = *m_question;
        asked.append({QStringLiteral("unsaved editors"), save.hasModifiedEditors, save.closeUnsavedEditors, true});
    }
    return asked;
}

qsizetype QuitSequence::nextQuestion(const QList<Question> &questions, qsizetype index) const
{
    for (; index < questions.size(); ++index) {
        const Question &question = questions.at(index);
        // A question without `applies` is never asked.
        if (question.applies && question.applies())
            return index;
    }
    return -1;
}

void QuitSequence::askFrom(QList<Question> questions, qsizetype index, std::function<void(bool)> answer)
{
    // `applies` is evaluated again for each turn, so a question settled by an earlier one is
    // skipped. With three questions of which only the second applies, next is 1; a yes searches on
    // from 2, finds -1 and answers true.
    const qsizetype next = nextQuestion(questions, index);
    if (next < 0) {
        answer(true);
        return;
    }
    const Question question = questions.at(next);
    const QPointer<QuitSequence> self(this);
    ask(question, [self, questions = std::move(questions), next, answer = std::move(answer)](bool goOn) {
        // A no ends the chain at once. If the sequence is gone, the answer is handed on as it
        // came, since no further question can be asked.
        if (!goOn || !self)
            answer(goOn);
        else
            self->askFrom(questions, next + 1, answer);
    });
}

void QuitSequence::ask(const Question &question, std::function<void(bool)> answer)
{
    // Only the first answer counts, however often the question calls back.
    const auto settled = std::make_shared<bool>(false);
    // Both callbacks copy this closure but share one flag, so calling `then` and later `orElse`
    // still yields one answer.
    const auto reply = [settled, answer = std::move(answer)](bool quit) {
        if (*settled)
            return;
        *settled = true;
        answer(quit);
    };
    // A question that applies but cannot ask does not block the quit.
    if (!question.ask) {
        reply(true);
        return;
    }
    // A throw counts as a no, unless the question had already answered: then the flag drops the
    // later reply.
    try {
        question.ask([reply] { reply(true); }, [reply] { reply(false); });
    } catch (const std::exception &error) {
        qCWarning(Log::usage()) << "the question about" << question.name << "failed, the quit is cancelled:" << error.what();
        reply(false);
    } catch (...) {
        qCWarning(Log::usage()) << "the question about" << question.name << "failed, the quit is cancelled";
        reply(false);
    }
}

void QuitSequence::terminate()
{
    if (m_state == State::ending || m_state == State::ended)
        return;
    stopServices();
    if (m_exit)
        m_exit();
    else
        QCoreApplication::exit(0);
}

void QuitSequence::stopServices()
{
    if (m_stepsRan)
        return;
    // Set before the first step, so a step that itself triggers a quit returns from here instead
    // of starting the steps again.
    m_stepsRan = true;
    setState(State::ending);
    // A copy: a step may add steps, which then do not run.
    const QList<Step> steps = m_steps;
    for (const Step &step : steps) {
        qCDebug(Log::usage()) << "stopping" << step.name;
        // One service failing to stop does not keep the others running.
        try {
            if (step.stop)
                step.stop();
        } catch (const std::exception &error) {
            qCWarning(Log::usage()) << "stopping" << step.name << "failed:" << error.what();
        } catch (...) {
            qCWarning(Log::usage()) << "stopping" << step.name << "failed";
        }
    }
    setState(State::ended);
}

void QuitSequence::setState(State state)
{
    if (m_state == state)
        return;
    // Stored before the signal, so slots that read state() or request a quit see the new value.
    m_state = state;
    emit stateChanged(state);
}

#include "moc_QuitSequence.cpp"
