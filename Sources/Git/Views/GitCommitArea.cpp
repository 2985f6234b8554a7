/*
 * Turns the model's commit state into widget texts and enabled flags, and sends the user's edits
 * and clicks back to the model. State goes one way round a loop: a signal from the model runs
 * follow(), which takes a snapshot, derives a look from it with plain functions and writes only
 * the fields that differ. Edits go to the model first and reach the other controls through its
 * signals. The look is stored before the split button's value is built, because commitValue()
 * reads it. Callbacks hold guarded pointers, so they do nothing once the model or the area is
 * gone.
 */
#include "Git/Views/GitCommitArea.h"

#include "ConsoleKit/Views/SplitButtonView.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeLinkButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/SymbolView.h"
#include "Git/GitModel.h"
#include "Git/Views/GitShared.h"
#include "L10n.h"
#include "Platform/Log.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// ---- GitCommitRules -----------------------------------------------------------------------

GitCommitRules::Inputs GitCommitRules::Inputs::of(const GitModel &model)
{
    // The values fill the struct by position, so they must keep the order of its fields. Five of
    // them in a row are bools, and swapping two would still compile.
    return {model.summary(),  model.details(),    model.showsDetails(), model.autoStage(), model.busy(),
            model.fetching(), model.committing(), model.sync(),         model.canCommit()};
}

GitCommitRules::Look GitCommitRules::look(const Inputs &in)
{
    Look look;
    look.toggleTitle = in.showsDetails ? L10n::t("Hide description", L10n::locale())
                                       : L10n::t("Add description", L10n::locale());
    look.toggleSymbol = in.showsDetails ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down");
    // Text in the description keeps the editor open even when the flag is off. With details "x"
    // and showsDetails false, the editor shows while the toggle still reads "Add description".
    look.showsEditor = in.showsDetails || !in.details.isEmpty();
    look.autoStageHelp = in.autoStage ? L10n::t("Stage all local changes before committing", L10n::locale())
                                      : L10n::t("Commit only what is already staged", L10n::locale());
    look.fetchEnabled = !in.busy && !in.fetching;
    look.pullTitle = in.sync.upstream ? L10n::t("Pull from remote", L10n::locale())
                                      : L10n::t("Pull from origin (no upstream configured)", L10n::locale());
    // A branch alone is enough, since the title then offers a pull from origin. With neither an
    // upstream nor a branch there is nothing to pull, and the button stays off even when the model
    // is idle.
    look.pullEnabled = !in.busy && !in.fetching && (in.sync.upstream || in.sync.branch);
    look.clearEnabled = !in.summary.isEmpty() || !in.details.isEmpty();
    look.commitTitle = in.committing ? L10n::t("Committing…", L10n::locale()) : L10n::t("Commit", L10n::locale());
    look.commitEnabled = in.canCommit && !in.busy;
    look.splitEnabled = !in.busy;
    // Busy is left out here because splitEnabled already turns off the whole control. With
    // canCommit true and busy true, commitEnabled is false and this stays true.
    look.menuCommitEnabled = in.canCommit;
    return look;
}

bool GitCommitRules::isCommitShortcut(int key, Qt::KeyboardModifiers modifiers)
{
    // Tests for the Control flag rather than for equality, because Enter on the keypad also
    // carries the keypad modifier. Ctrl+Shift+Return therefore counts too.
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers.testFlag(Qt::ControlModifier);
}

// ---- GitCommitArea ------------------------------------------------------------------------

GitCommitArea::GitCommitArea(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(&model), m_colors(colors), m_env(env)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    m_summary = new QLineEdit;
    m_summary->setPlaceholderText(L10n::t("Commit message", L10n::locale()));
    m_summary->setAccessibleName(L10n::t("Commit message", L10n::locale()));
    m_summary->installEventFilter(this);
    m_summaryBox = new ChromeField(m_summary, env, this);
    column->addWidget(m_summaryBox);

    auto *toggleRow = new QHBoxLayout;
    toggleRow->setSpacing(4);
    m_toggleSymbol = new SymbolView(QStringLiteral("chevron.down"), 9, QFont::DemiBold, env.chromePalette.accent, this);
    m_toggleSymbol->installEventFilter(this);
    m_toggleSymbol->setCursor(Qt::PointingHandCursor);
    // Starts without a title; the follow() call at the end of the constructor sets it.
    m_toggle = new ChromeLinkButton(QString(), env, this);
    toggleRow->addWidget(m_toggleSymbol, 0, Qt::AlignVCenter);
    toggleRow->addWidget(m_toggle, 0, Qt::AlignVCenter);
    toggleRow->addStretch(1);
    column->addLayout(toggleRow);
    connect(m_toggle, &QAbstractButton::clicked, this, [this] { toggleDetails(); });

    m_details = new QPlainTextEdit;
    m_details->setAccessibleName(L10n::t("Description", L10n::locale()));
    // Tab types a tab character in the description, so the way back to the message by keyboard is
    // Shift+Tab, handled in eventFilter().
    m_details->setTabChangesFocus(false);
    m_details->installEventFilter(this);
    m_detailsBox = new ChromeField(m_details, env, this);
    m_detailsBox->setFixedHeight(detailsHeight);
    column->addWidget(m_detailsBox);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(6);
    m_autoStage = new ChromeSwitch(L10n::t("Auto-stage", L10n::locale()), model.autoStage(), env, this);
    m_autoStage->setFont(ChromeFont::caption());
    actions->addWidget(m_autoStage, 0, Qt::AlignVCenter);
    actions->addStretch(1);
    auto *icons = new QHBoxLayout;
    icons->setSpacing(GitIconButtons::spacing);
    // The fetch and pull callbacks capture this guarded copy instead of the reference, which would
    // dangle if the model were destroyed before the area.
    const QPointer<GitModel> target(&model);
    m_fetch = new ChromeAsyncButton(
        L10n::t("Fetch from remote", L10n::locale()), QStringLiteral("arrow.triangle.2.circlepath"),
        GitIconButtons::size,
        [target]() -> QCoro::Task<void> {
            if (target)
                co_await target->fetch(false);
        },
        env, this);
    m_pull = GitIconButtons::make(QString(), QStringLiteral("arrow.down.to.line"), ButtonRole::none, env, this);
    m_clear = GitIconButtons::make(L10n::t("Clear commit message", L10n::locale()), QStringLiteral("xmark.circle"),
                                   ButtonRole::none, env, this);
    icons->addWidget(m_fetch);
    icons->addWidget(m_pull);
    icons->addWidget(m_clear);
    actions->addLayout(icons);
    // m_look still has its defaults here, so this first value has an empty title and is disabled
    // until follow() replaces it.
    m_commit = new SplitButtonView(commitValue(), nullptr, colors, env, this);
    actions->addWidget(m_commit, 0, Qt::AlignVCenter);
    column->addLayout(actions);

    // textEdited fires for the user's typing but not for setText(), so the text that follow()
    // writes does not come back to the model as an edit.
    connect(m_summary, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_model)
            m_model->setSummary(text);
    });
    // QPlainTextEdit has no signal for user edits alone: textChanged also fires when follow()
    // calls setPlainText(). The comparison stops that echo.
    connect(m_details, &QPlainTextEdit::textChanged, this, [this] {
        if (m_model && m_details->toPlainText() != m_model->details())
            m_model->setDetails(m_details->toPlainText());
    });
    // toggled also fires for setChecked() in follow(), hence the same comparison as for the
    // description.
    connect(m_autoStage, &QAbstractButton::toggled, this, [this](bool on) {
        if (m_model && m_model->autoStage() != on)
            m_model->setAutoStage(on);
    });
    connect(m_pull, &QAbstractButton::clicked, this, [target] {
        if (target)
            target->pull();
    });
    connect(m_clear, &QAbstractButton::clicked, this, [this] { clear(); });

    // The list deduces a single pointer type, so a signal added here must have the same signature
    // as the others.
    for (auto signal : {&GitModel::summaryChanged, &GitModel::detailsChanged, &GitModel::showsDetailsChanged,
                        &GitModel::autoStageChanged, &GitModel::busyChanged, &GitModel::fetchingChanged,
                        &GitModel::committingChanged, &GitModel::syncChanged, &GitModel::changesChanged})
        connect(&model, signal, this, [this] { follow(); });
    // Connecting does not replay the current state, so it is pulled once by hand.
    follow();
}

SplitButton GitCommitArea::commitValue() const
{
    // The actions call non-const methods, which this const method could not reach otherwise. The
    // guarded pointer covers a copy of the value that outlives the area.
    const QPointer<GitCommitArea> self(const_cast<GitCommitArea *>(this));
    SplitButton value;
    value.title = m_look.commitTitle;
    value.help = L10n::t("Commit (Ctrl+Return)", L10n::locale());
    value.enabled = m_look.commitEnabled;
    value.expands = false;
    value.opensUpward = true;
    value.menuLabel = L10n::t("More commit options", L10n::locale());
    value.triggerMinWidth = 0;
    value.action = [self] {
        if (self)
            self->commit();
    };
    // The first item reuses value.action, so that must be assigned before this list. Amend does
    // not depend on canCommit and goes straight to the model.
    value.items = {
        {.id = QStringLiteral("commit"),
         .title = L10n::t("Commit", L10n::locale()),
         .glyph = {},
         .checked = false,
         .enabled = m_look.menuCommitEnabled,
         .section = {},
         .action = value.action},
        {.id = QStringLiteral("push"),
         .title = L10n::t("Commit & Push", L10n::locale()),
         .glyph = {},
         .checked = false,
         .enabled = m_look.menuCommitEnabled,
         .section = {},
         .action =
             [self] {
                 if (self)
                     self->commitAndPush();
             }},
        {.id = QStringLiteral("amend"),
         .title = L10n::t("Amend Last Commit", L10n::locale()),
         .glyph = {},
         .checked = false,
         .enabled = true,
         .section = {},
         .action =
             [model = m_model] {
                 if (model)
                     model->amend();
             }},
    };
    return value;
}

void GitCommitArea::follow()
{
    if (!m_model)
        return;
    const GitCommitRules::Inputs in = GitCommitRules::Inputs::of(*m_model);
    m_look = GitCommitRules::look(in);
    // Setting the text moves the cursor to the end and drops the undo history. While the user
    // types in the middle of a message the two texts already match, so the cursor stays put.
    if (m_summary->text() != in.summary)
        m_summary->setText(in.summary);
    if (m_details->toPlainText() != in.details)
        m_details->setPlainText(in.details);
    m_toggle->setText(m_look.toggleTitle);
    m_toggle->setAccessibleName(m_look.toggleTitle);
    m_toggle->updateGeometry();
    if (m_toggleSymbol->name() != m_look.toggleSymbol) {
        // The event filter and the cursor belong to the widget, not to its place in the layout, so
        // each new symbol needs them again.
        auto *symbol = new SymbolView(m_look.toggleSymbol, 9, QFont::DemiBold, m_env.chromePalette.accent);
        symbol->installEventFilter(this);
        symbol->setCursor(Qt::PointingHandCursor);
        // The old symbol's layout item comes back to us.
        delete layout()->replaceWidget(m_toggleSymbol, symbol);
        delete m_toggleSymbol;
        m_toggleSymbol = symbol;
    }
    m_detailsBox->setVisible(m_look.showsEditor);
    if (m_autoStage->isChecked() != in.autoStage)
        m_autoStage->setChecked(in.autoStage);
    m_autoStage->setToolTip(m_look.autoStageHelp);
    m_fetch->setEnabled(m_look.fetchEnabled);
    m_pull->setHelp(m_look.pullTitle);
    m_pull->setEnabled(m_look.pullEnabled);
    m_clear->setEnabled(m_look.clearEnabled);
    m_commit->setValue(commitValue());
    m_commit->setEnabled(m_look.splitEnabled);
}

void GitCommitArea::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    m_commit->setColors(colors);
}

void GitCommitArea::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_toggleSymbol->setColour(env.chromePalette.accent);
    // The children also include the layout, which is not a widget, so the type check must come
    // before the cast.
    for (QObject *child : children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
}

std::optional<GitCommitArea::Field> GitCommitArea::focus() const
{
    if (m_summary->hasFocus())
        return Field::summary;
    if (m_details->hasFocus())
        return Field::details;
    return std::nullopt;
}

// This overload hides QWidget::setFocus(), so callers with a GitCommitArea must name a field.
void GitCommitArea::setFocus(Field field)
{
    if (field == Field::summary)
        m_summary->setFocus(Qt::OtherFocusReason);
    else
        m_details->setFocus(Qt::OtherFocusReason);
}

// Does not check canCommit() itself: the shortcut tests it first, and the button and menu rely on
// their enabled flags.
void GitCommitArea::commit()
{
    if (m_model)
        m_model->commit();
}

void GitCommitArea::commitAndPush()
{
    if (!m_model)
        return;
    // The model owns the work: closing the panel mid-commit still pushes a commit that succeeded.
    Async::spawn(m_model, Log::console(), [model = m_model]() -> QCoro::Task<void> {
        // The model can be destroyed while the commit is suspended, so the pointer is tested again
        // before the push. A failed commit pushes nothing.
        const bool committed = co_await model->commit();
        if (committed && model)
            co_await model->push();
    });
}

void GitCommitArea::toggleDetails()
{
    if (!m_model)
        return;
    // The flag changes before the focus moves, because a hidden editor cannot take the keyboard.
    // When closing, the focus goes to the message field, which is always shown.
    const bool shows = !m_model->showsDetails();
    m_model->setShowsDetails(shows);
    setFocus(shows ? Field::details : Field::summary);
}

void GitCommitArea::clear()
{
    if (!m_model)
        return;
    m_model->setSummary(QString());
    // Both this and the flag below are needed to hide the editor, since either remaining text or a
    // set flag keeps it visible.
    m_model->setDetails(QString());
    m_model->setShowsDetails(false);
    setFocus(Field::summary);
}

bool GitCommitArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_toggleSymbol && event->type() == QEvent::MouseButtonRelease) {
        m_toggle->click();
        return true;
    }
    // Past this point the event is a key press in one of the two text fields, which makes the cast
    // below valid.
    if (event->type() != QEvent::KeyPress || (watched != m_summary && watched != m_details))
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (GitCommitRules::isCommitShortcut(key->key(), key->modifiers())) {
        // Swallowed even when nothing can be committed.
        if (m_model && m_model->canCommit())
            commit();
        return true;
    }
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    // Tab opens the description if needed and moves into it, rather than going to the toggle next
    // in line. Shift+Tab keeps its usual meaning here.
    if (watched == m_summary && key->key() == Qt::Key_Tab && !shift) {
        if (m_model)
            m_model->setShowsDetails(true);
        setFocus(Field::details);
        return true;
    }
    // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with the Shift flag is accepted as
    // well. A plain Tab falls through to the editor.
    if (watched == m_details && (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift))) {
        setFocus(Field::summary);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_GitCommitArea.cpp"
