/*
 * Shows one editor model's content: a loading arc, a notice, a media viewer or the code text with
 * its status bar. Each content change tears the current page down and builds the next, while
 * state, theme, wrap and environment changes only update the code view in place. The code widget
 * is borrowed from the model and must be handed back before its page or this view is destroyed.
 * Toasts and the go-to-line field float above the column and are placed by hand. While shown, the
 * view is attached to the model and registered with a shared key filter, which passes key events
 * on as editor commands.
 */
#include "Console/Editor/Views/EditorView.h"

#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Editor/Views/CodeTextView.h"
#include "Console/Editor/Views/CodeView.h"
#include "Console/Editor/Views/EditorStatusBar.h"
#include "Console/Editor/Views/GoToLineField.h"
#include "ConsoleKit/Views/ToasterView.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "L10n.h"
#include "Platform/DesktopApplications.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QApplication>
#include <cmath>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace EditorViewImpl {
namespace {

// The small turning arc shown while a file loads; still while motion is reduced.
class LoadingIndicator final : public QWidget
{
public:
    static constexpr int side = 16;

    LoadingIndicator(const ViewEnvironment &env, QWidget *parent = nullptr) : QWidget(parent), m_ink(env.chromePalette.ink)
    {
        setFixedSize(side, side);
        setAccessibleName(L10n::t("Loading", L10n::locale()));
        // Without the animation the angle stays at 0 and the arc is painted once, standing still.
        if (env.accessibilityReduceMotion)
            return;
        auto *turn = new QVariantAnimation(this);
        turn->setStartValue(0.0);
        turn->setEndValue(360.0);
        turn->setDuration(1000);
        turn->setLoopCount(-1);
        connect(turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_angle = value.toDouble();
            update();
        });
        turn->start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(withOpacity(m_ink, 0.5), 2, Qt::SolidLine, Qt::RoundCap));
        // The 2-wide pen reaches 1 beyond its path on each side, so the inset keeps the stroke
        // inside the widget.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        // Qt counts arcs in sixteenths of a degree, counterclockwise. The negated start makes the
        // arc turn clockwise: at 90 degrees it starts at -1440, and its span is always 4320, three
        // quarters of a circle.
        painter.drawArc(box, int(-m_angle * 16), 270 * 16);
    }

private:
    QColor m_ink;
    double m_angle = 0;
};

// Translates a Qt key event into the toolkit-free key the model handles. Letters come from the key
// code and not from the text, because with Ctrl held the text is a control character: Ctrl+S must
// still give 's'.
EditorKey editorKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    EditorKey key;
    key.shift = mods & Qt::ShiftModifier;
    key.ctrl = mods & Qt::ControlModifier;
    key.alt = mods & Qt::AltModifier;
    key.meta = mods & Qt::MetaModifier;
    const int code = event.key();
    if (code == Qt::Key_Escape) {
        key.code = EditorKey::Code::escape;
    } else if (code == Qt::Key_Tab || code == Qt::Key_Backtab) {
        key.code = EditorKey::Code::tab;
        // Qt reports Shift+Tab as its own key, Backtab, so shift is set here even if the modifier
        // is absent.
        key.shift = key.shift || code == Qt::Key_Backtab;
    } else if (code >= Qt::Key_A && code <= Qt::Key_Z) {
        key.character = QChar(u'a' + (code - Qt::Key_A));
    } else {
        const QString text = event.text();
        // Digits and punctuation pass as their one printable character. Keys without one, such as
        // F5 or the arrows, leave a null character.
        key.character = text.size() == 1 && text[0].isPrint() ? text[0].toLower() : QChar();
    }
    return key;
}

} // namespace

// One application-wide filter for every editor view on screen. The key press of a command its
// shortcut check ran is swallowed here even when the command replaced the view (Ctrl+W shows
// the next tab's view, which must not take the same key again).
class EditorKeys final : public QObject
{
public:
    static EditorKeys &shared()
    {
        // The filter belongs to the application object. The guarded pointer goes null with it, so
        // a later application would get a new filter.
        static QPointer<EditorKeys> keys;
        if (!keys) {
            keys = new EditorKeys(qApp);
            qApp->installEventFilter(keys);
        }
        return *keys;
    }

    void add(EditorView *view)
    {
        // A view registered twice would be offered the same key twice.
        if (!m_views.contains(view))
            m_views.append(view);
    }
    void remove(EditorView *view) { m_views.removeAll(view); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends a ShortcutOverride ahead of the KeyPress for the same key, and both reach the
        // filter. For Ctrl+W, the first runs the command and stores the key in m_taken, and the
        // second matches it and is swallowed.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const QPointer<QWidget> window = widget->window();
        // A new check forgets the last one, so a key whose press never arrived cannot swallow a
        // later, unrelated press.
        if (event->type() == QEvent::ShortcutOverride)
            m_taken = 0;
        if (event->type() == QEvent::KeyPress && m_taken != 0 && window == m_takenIn) {
            const bool same = key->key() == m_taken;
            // Cleared on a match or not, so one shortcut check swallows at most one key press. A
            // different key goes on to the views below.
            m_taken = 0;
            if (same) {
                event->accept();
                return true;
            }
        }
        // Iterates over a copy, because the command a key runs can show, hide or delete views and
        // so change m_views mid-loop. The guarded pointers turn null for views that died.
        const QList<QPointer<EditorView>> views = m_views;
        for (const QPointer<EditorView> &view : views) {
            if (!view || view->window() != window || !view->offerKey(widget, key))
                continue;
            // Only a key taken during the shortcut check has a press still to come. One taken at
            // the press itself is finished.
            if (event->type() == QEvent::ShortcutOverride) {
                m_taken = key->key();
                m_takenIn = window;
            }
            event->accept();
            return true;
        }
        return false;
    }

private:
    using QObject::QObject;

    QList<QPointer<EditorView>> m_views;
    int m_taken = 0; // the key a shortcut check ran, whose key press is swallowed
    QPointer<QWidget> m_takenIn;
};

} // namespace EditorViewImpl

EditorView::EditorView(EditorModel &model, ConsoleTheme &theme, bool wrap, Services services, const ViewEnvironment &env,
                       QWidget *parent)
    : QWidget(parent)
    , m_model(&model)
    , m_theme(theme)
    , m_wrap(wrap)
    , m_services(std::move(services))
    , m_env(env)
    , m_column(new QVBoxLayout(this))
    , m_toaster(new ToasterView(&model.toaster(), env, this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Clicks pass through the toasts to the text.
    m_toaster->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&model.toaster(), &Toaster::currentChanged, this, [this] { placeOverlays(); });
    connect(&model, &EditorModel::contentChanged, this, [this] { rebuild(); });
    connect(&model, &EditorModel::stateChanged, this, [this] { updateCode(); });
    connect(&model, &EditorModel::goToLineShownChanged, this, [this] { showGoToLine(); });
    m_fieldShown.setOnChange([this] { fieldMoved(); });
    connect(&model, &EditorModel::focusReleaseRequested, this, [this] { releaseFocus(); });
    connect(&theme, &ConsoleTheme::valuesChanged, this, [this] { updateCode(); });
    // Runs after the toaster exists, since rebuilding raises and places it. The call after it
    // covers a model whose go-to-line field was already open.
    rebuild();
    showGoToLine();
}

EditorView::~EditorView()
{
    EditorViewImpl::EditorKeys::shared().remove(this);
    // Hiding may already have detached the model, so this only detaches one that is still
    // attached.
    if (m_model && m_model->attached())
        m_model->detach();
    // Must happen in this body: the base destructor deletes child widgets and would take the
    // model's code widget along.
    giveBackCodeView();
}

CodeView *EditorView::codeView() const
{
    return m_code;
}

void EditorView::setWrap(bool wrap)
{
    // Kept even when no text is on screen, since the next rebuild passes it on through
    // updateCode().
    m_wrap = wrap;
    updateCode();
}

void EditorView::setEnvironment(const ViewEnvironment &env)
{
    // Stored before anything else, as pages built later and updateCode() read it from here.
    m_env = env;
    // The status bar, the field, the toasts and whatever the content holds.
    for (QObject *child : children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
    updateCode();
    update();
}

void EditorView::giveBackCodeView()
{
    // The code view is the model's: it outlives this view.
    m_code = nullptr;
    if (!m_codeHost)
        return;
    m_codeHost->hide();
    // Taking it out of the page is what saves it when the page is deleted. It was hidden first, as
    // a widget without a parent counts as a window of its own.
    m_codeHost->setParent(nullptr);
    m_codeHost = nullptr;
}

void EditorView::rebuild()
{
    if (!m_model)
        return;
    // Comes before the old page is disposed of, because the code widget sits inside that page.
    giveBackCodeView();
    if (m_current) {
        // It may be the button whose click got here.
        m_current->hide();
        m_column->removeWidget(m_current);
        m_current->deleteLater();
        m_current = nullptr;
    }
    if (m_statusBar) {
        m_column->removeWidget(m_statusBar);
        m_statusBar->deleteLater();
        m_statusBar = nullptr;
    }

    const EditorModel::Content &content = m_model->content();
    const Locale locale = L10n::locale();
    using Kind = EditorModel::Content::Kind;
    switch (content.kind) {
    case Kind::loading: {
        m_current = new QWidget;
        auto *centre = new QVBoxLayout(m_current);
        centre->addWidget(new EditorViewImpl::LoadingIndicator(m_env), 0, Qt::AlignCenter);
        break;
    }
    case Kind::failed:
        m_current = notice(QStringLiteral("exclamationmark.triangle"), L10n::t("This file could not be opened", locale),
                           content.message, false);
        break;
    case Kind::notice:
        m_current = notice(content.symbol, content.title, content.message, false);
        break;
    case Kind::media: {
        const MediaKind kind = mediaKindOf(m_model->url()).value_or(MediaKind::image);
        if (m_services.mediaViewer) {
            // The viewer may hold on to the callback for longer than the model lives, so the
            // callback checks a guarded pointer.
            QPointer<EditorModel> model = m_model;
            m_current = m_services.mediaViewer({.path = m_model->url(),
                                                .kind = kind,
                                                .editAsText = [model] {
                                                    if (model)
                                                        model->editAsText();
                                                },
                                                .env = m_env});
        }
        // Reached without a viewer factory, or when the factory returned nothing. The notice then
        // names the file and offers to edit it as text.
        if (!m_current)
            m_current = notice(m_model->symbol(), QFileInfo(m_model->url()).fileName(), QString(), true);
        break;
    }
    case Kind::text: {
        CodeTextView &code = CodeTextView::of(*m_model);
        m_code = code.view();
        m_codeHost = code.widget();
        // A throwaway holder around the code widget lets each rebuild delete m_current in the same
        // way, whatever the content was.
        m_current = new QWidget;
        auto *holder = new QVBoxLayout(m_current);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(m_codeHost);
        // Needed because giving the widget back hid it explicitly, and a new parent alone would
        // not show it again.
        m_codeHost->show();
        pushEnvironment(m_codeHost, m_env);
        m_statusBar = new EditorStatusBar(*m_model, m_env);
        break;
    }
    }
    // The stretch gives the page all the height the status bar leaves.
    m_column->addWidget(m_current, 1);
    if (m_statusBar)
        m_column->addWidget(m_statusBar);
    updateCode();
    // Content that changes while the view is on screen brings no new show event, so the code view
    // is told here. Otherwise showEvent() does it.
    if (m_code && isVisible())
        CodeTextView::of(*m_model).shown();
    // Widgets added to the column land on top of their older siblings, so the overlays are lifted
    // above them again.
    m_toaster->raise();
    if (m_goToLine)
        m_goToLine->raise();
    placeOverlays();
}

// Builds a page centred between two equal stretches, with the external opener on it and, if asked
// for, the switch to text. The caller places the page in the column, which makes this view its
// owner, so the open button can safely capture `this`.
QWidget *EditorView::notice(const QString &symbol, const QString &title, const QString &message, bool editAsText)
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 0, 24, 0);
    outer->addStretch(1);
    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(new ChromeEmptyState(symbol, title,
                                           message.isEmpty() ? std::nullopt : std::optional<QString>(message), m_env));
    auto *open = new ChromeButton(L10n::t("Open in Default App", L10n::locale()), {}, m_env);
    open->setAction([this] { openInDefaultApp(); });
    column->addWidget(open, 0, Qt::AlignHCenter);
    if (editAsText) {
        auto *asText = new ChromeButton(L10n::t("Edit as Text", L10n::locale()), {}, m_env);
        QPointer<EditorModel> model = m_model;
        asText->setAction([model] {
            if (model)
                model->editAsText();
        });
        column->addWidget(asText, 0, Qt::AlignHCenter);
    }
    outer->addLayout(column);
    outer->addStretch(1);
    return page;
}

void EditorView::openInDefaultApp()
{
    if (!m_model)
        return;
    // Copied now, because the view and the model may both be gone before the opener answers.
    const QString path = m_model->url();
    Async::SharedTask<bool> opening = Async::share(m_services.openExternally
                                                       ? m_services.openExternally(path)
                                                       : DesktopApplications::openWithDefaultInBackground(path));
    // The opener's verdict takes a moment; the file's own toaster says a failure.
    Async::spawn(nullptr, Log::console(),
                 [opening, model = QPointer<EditorModel>(m_model)]() -> QCoro::Task<void> {
                     const bool opened = co_await opening;
                     // Silent when the model has gone in the meantime, as there is no toaster left
                     // to speak through.
                     if (!opened && model)
                         model->toaster().show(L10n::t("No application can open this file", L10n::locale()), false);
                 });
}

void EditorView::updateCode()
{
    // m_code tells what the last rebuild put up and the kind tells what the model holds now. Both
    // must be text before the settings are passed on.
    if (!m_model || !m_code || m_model->content().kind != EditorModel::Content::Kind::text)
        return;
    CodeTextView::of(*m_model).update({.wrap = m_wrap,
                                       .isReadOnly = m_model->isReadOnly(),
                                       .revision = m_model->revision(),
                                       .theme = m_theme.values(),
                                       .ink = m_env.chromePalette.ink,
                                       .isLight = m_env.chromePalette.isLight,
                                       .reduceMotion = m_env.accessibilityReduceMotion});
}

// Compares what the model wants with the field that exists, so a repeated signal without a change
// does nothing. Opening and closing share one animated value, m_fieldShown, which runs to 1 or
// back to 0.
void EditorView::showGoToLine()
{
    const bool shown = m_model && m_model->goToLineShown();
    const Motion motion = m_env.accessibilityReduceMotion ? Motion::none() : goToLineMotion;
    if (shown && !m_goToLine) {
        // Reopened during a fade-out, the old field goes at once, since the one animated value can
        // drive only one field.
        delete m_leavingField.data();
        m_goToLine = new GoToLineField(*m_model, m_env, this);
        m_goToLine->raise();
        m_fieldShown.reset(0.0);
        m_fieldShown.set(1.0, motion);
        // Places and fades the field before it is shown, so that it does not flash at full
        // strength.
        fieldMoved();
        m_goToLine->show();
    } else if (!shown && m_goToLine) {
        // Its typed text does not survive closing it; the keys go back to the text.
        const bool hadFocus = m_goToLine->isAncestorOf(QApplication::focusWidget());
        // Must precede disabling the field below, because Qt takes the focus from a disabled
        // widget and the code view would not be the one to get it.
        if (hadFocus && m_code)
            m_code->setFocus(Qt::OtherFocusReason);
        // It fades out deaf to the keys and the pointer, then goes.
        m_leavingField = m_goToLine;
        m_goToLine = nullptr;
        m_leavingField->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_leavingField->setFocusPolicy(Qt::NoFocus);
        m_leavingField->setEnabled(false);
        m_fieldShown.set(0.0, motion);
        fieldMoved();
    }
}

GoToLineField *EditorView::leavingGoToLineField() const
{
    return m_leavingField.data();
}

// Runs at each step of the fade and directly after a start or stop. It removes a field that has
// finished leaving, and otherwise places the current one and sets its opacity.
void EditorView::fieldMoved()
{
    GoToLineField *field = m_goToLine ? m_goToLine : m_leavingField.data();
    const double shown = m_fieldShown.value();
    // A value of 0 alone does not mean the end, as an opening field starts there too. The field
    // must be leaving and the animation over.
    if (m_leavingField && !m_goToLine && shown <= 0.0 && !m_fieldShown.isAnimating()) {
        m_leavingField->hide();
        m_leavingField->deleteLater();
        m_leavingField = nullptr;
        return;
    }
    if (!field)
        return;
    placeOverlays();
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(field->graphicsEffect());
    if (shown >= 1.0 && !m_fieldShown.isAnimating()) {
        // At rest the field draws directly.
        if (effect)
            field->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(field);
        // The field takes ownership of the effect, so setting null above also deletes it.
        field->setGraphicsEffect(effect);
    }
    effect->setOpacity(shown);
}

// Positions the floating widgets, which are outside the column's layout. It must run again
// whenever the view's size, the toast or the slide changes.
void EditorView::placeOverlays()
{
    if (GoToLineField *field = m_goToLine ? m_goToLine : m_leavingField.data()) {
        const QSize size = field->sizeHint();
        // It slides in from 6 points above.
        const int top = int(std::lround(8 - goToLineSlide * (1.0 - m_fieldShown.value())));
        // Right-aligned with a margin of 12. With the slide of 6, a half-shown field sits at 8 - 3
        // = 5 and comes to rest at 8.
        field->setGeometry(width() - 12 - size.width(), top, size.width(), size.height());
    }
    const QSize toast = m_toaster->sizeHint();
    // Centred, with its lower edge 20 above the bottom: a toast 100 wide in a view 500 wide starts
    // at 200.
    m_toaster->setGeometry((width() - toast.width()) / 2, height() - 20 - toast.height(), toast.width(),
                           toast.height());
    m_toaster->raise();
}

void EditorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
}

void EditorView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_model)
        return;
    m_model->attach();
    // Keys are offered only to registered views, so a hidden tab's view never sees them.
    // hideEvent() undoes this and the attachment.
    EditorViewImpl::EditorKeys::shared().add(this);
    if (m_code)
        CodeTextView::of(*m_model).shown();
}

void EditorView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    EditorViewImpl::EditorKeys::shared().remove(this);
    if (m_model)
        m_model->detach();
}

// Gives up the keyboard focus if it is in a terminal or in this model's text, and only within this
// view's window. Focus elsewhere, such as in the go-to-line field, stays where it is.
void EditorView::releaseFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window())
        return;
    bool terminal = false;
    // The focus may sit on a child of the terminal, so the parents are searched too. The class is
    // matched by its meta-object name, which needs no header.
    for (QWidget *w = focus; w && !terminal; w = w->parentWidget())
        terminal = w->inherits("TerminalView");
    const auto *code = m_model ? dynamic_cast<CodeTextView *>(m_model->code()) : nullptr;
    const QWidget *text = code ? code->widget() : nullptr;
    const bool ownText = text && (focus == text || text->isAncestorOf(focus));
    if (terminal || ownText)
        focus->clearFocus();
}

bool EditorView::offerKey(QWidget *widget, QKeyEvent *event)
{
    if (!m_model)
        return false;
    // Each key once, where it lands first: the focused widget, or the window without one.
    QWidget *focus = QApplication::focusWidget();
    // An unaccepted key travels up from the focused widget through its parents and passes the
    // filter at each stop. Accepting it only at its first stop keeps a command from running
    // several times.
    if (widget != (focus ? focus : widget->window()) || widget->window() != window())
        return false;
    // An open dialog, menu or other popup keeps its keys, Escape included.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    return takeKey(event);
}

// Sorts the current focus into one of five places and lets the model decide whether the key is a
// command there. Expects a live model, which offerKey() has checked.
bool EditorView::takeKey(QKeyEvent *event)
{
    // The shortcut check comes first and runs the command; its key press is then swallowed.
    QWidget *focus = QApplication::focusWidget();
    EditorFocus where = EditorFocus::otherView;
    if (!focus || focus == window()) {
        where = EditorFocus::nothing;
    } else if (m_codeHost && (focus == m_codeHost || m_codeHost->isAncestorOf(focus))) {
        where = EditorFocus::editorText;
    } else {
        for (QWidget *w = focus; w; w = w->parentWidget())
            if (w->inherits("TerminalView"))
                where = EditorFocus::terminal;
        // A terminal wins over the text field test, so an input nested inside one still counts as
        // terminal. Whatever matches neither stays otherView.
        if (where != EditorFocus::terminal
            && (qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus)
                || qobject_cast<QPlainTextEdit *>(focus)))
            where = EditorFocus::textField;
    }
    // The command may close the tab and this view with it: nothing of it is touched after.
    return m_model->handle(EditorViewImpl::editorKey(*event), where);
}

#include "moc_EditorView.cpp"
