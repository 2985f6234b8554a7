/*
 * Builds the content of the settings window: a sidebar and, beside it, one pane for the selected
 * section. A choice in the sidebar goes to selectSection, which changes the shared SettingsState;
 * the state's selectionChanged signal then makes showPane replace the pane and animate it in. The
 * constructor and a language change go through rebuild, which replaces sidebar and pane together
 * without animation. New widgets take the current m_env, and setEnvironment pushes a later one
 * down to those already there. The state has to outlive what refers to it, so the destructor
 * deletes pane and sidebar first.
 */
#include "Settings/Views/SettingsView.h"

#include "DesignSystem/ChoiceColors.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeSurfaceView.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Providers/CustomEndpoints/Views/CustomEndpointsSettingsView.h"
#include "Providers/LMStudio/Views/LMStudioSettingsRow.h"
#include "Providers/Ollama/Views/OllamaSettingsRow.h"
#include "Settings/Preferences.h"
#include "Settings/Views/AccountsPane.h"
#include "Settings/Views/AppearancePane.h"
#include "Settings/Views/DeepSeekPricingPane.h"
#include "Settings/Views/GeneralPane.h"
#include "Settings/Views/NotificationsPane.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "Settings/Views/SettingsSidebar.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The settings window's palette on a light desktop: the kit's light palette, with warning,
// success and destructive texts dark enough to read on it.
ChromePalette lightSettingsPalette()
{
    ChromePalette palette = ChromePalette::lightPreview();
    palette.warning = QColor(196, 104, 0);
    palette.success = QColor(36, 138, 61);
    palette.destructive = QColor(210, 48, 40);
    return palette;
}

// A spin box is listed in its own right because it holds the focus itself, on behalf of the line
// edit inside it.
bool isTextInput(QWidget *widget)
{
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
           qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget);
}

const Motion paneMotion = Motion::easeOut(0.24);
const Motion reducedPaneMotion = Motion::easeOut(0.12);
}

void initSettingsResources()
{
    // The resources of a static library are only linked in when something asks for them.
    static const bool done = [] {
        // The macro cannot be used inside a namespace, so this function stays outside the
        // anonymous one above. The static initialiser runs it once, however often the function is
        // called.
        Q_INIT_RESOURCE(settings);
        return true;
    }();
    Q_UNUSED(done);
}

// ---- SettingsPaneFrame -------------------------------------------------------------------

SettingsPaneFrame::SettingsPaneFrame(SettingsSection section, QWidget *content, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_section(section), m_content(content), m_env(env)
{
    m_title = new SettingsText(SettingsSections::title(section), TextTone::primary, 19, QFont::DemiBold, env);
    m_title->setWordWrap(false);
    m_subtitle = new SettingsText(SettingsSections::subtitle(section), TextTone::secondary, 12, QFont::Normal, env);
    // Title and subtitle share this parent so that paintEvent can find the header's lower edge
    // through m_subtitle.
    auto *header = new QWidget;
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(24, 20, 24, 20);
    headerColumn->setSpacing(3);
    headerColumn->addWidget(m_title);
    headerColumn->addWidget(m_subtitle);

    auto *scroll = new QScrollArea;
    m_scroll = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setAutoFillBackground(false);
    // Content is null when makeContent has nothing to show; the frame then has its header above an
    // empty scroll area.
    if (content) {
        // setWidget takes ownership of the content and switches its autoFillBackground on, so
        // switching it off has to come after this call.
        scroll->setWidget(content);
        // The scroll area paints its content's background; the window's shows instead.
        content->setAutoFillBackground(false);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addSpacing(1); // the hairline, painted
    column->addWidget(scroll, 1);
    // Has to come after the scroll area is made, because the scroll bars are styled through
    // m_scroll.
    setEnvironment(env);
}

void SettingsPaneFrame::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    forwardEnvironment(this, env);
    styleScrollBars(m_scroll, env);
    update();
}

void SettingsPaneFrame::paintEvent(QPaintEvent *)
{
    const ChromePalette &p = m_env.chromePalette;
    QPainter painter(this);
    // QRect::bottom() is the last row inside the rectangle. A header 80 pixels high at the top has
    // bottom 79, so the line lands on row 80, the one the layout's spacing of 1 keeps free.
    const int y = m_subtitle->parentWidget()->geometry().bottom() + 1;
    painter.fillRect(QRectF(0, y, width(), 1), withOpacity(p.ink, p.isLight ? 0.126 : 0.07));
}

// ---- SettingsView ------------------------------------------------------------------------

ViewEnvironment SettingsView::environmentFor(ViewEnvironment base, AccentColorChoice accent)
{
    // From base the colour scheme picks the palette; what is not overwritten below, such as the
    // reduced-motion setting, is passed on as it came.
    const bool dark = base.colorScheme == ColorScheme::dark;
    base.chromePalette = dark ? ChromePalette::settings() : lightSettingsPalette();
    const QColor tint = color(accent, dark);
    // Must follow the palette's assignment, which would otherwise replace the tint.
    base.chromePalette.accent = tint;
    base.quibcrestAccentColor = tint;
    return base;
}

SettingsView::SettingsView(Preferences &preferences, SettingsActions actions, UsageStore *store,
                           OllamaActivityRelay *ollamaRelay, LMStudioMetrics *lmstudioMetrics, SettingsDesktop desktop,
                           QWidget *parent)
    : QWidget(parent)
    , m_state(std::make_unique<SettingsState>(preferences, std::move(actions), store, ollamaRelay, lmstudioMetrics,
                                              std::move(desktop)))
{
    // Dark is only the starting scheme, so that the first sidebar and pane have a complete
    // environment to be built with. setEnvironment brings the desktop's scheme afterwards.
    m_env.colorScheme = ColorScheme::dark;
    m_env = environmentFor(m_env, preferences.accentColor());
    setFont(systemFont(13)); // what sets no font of its own inherits the interface font
    m_paneArea = new QWidget;
    auto *paneColumn = new QVBoxLayout(m_paneArea);
    paneColumn->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The pane area takes all the spare width. The sidebar is not here yet: rebuild inserts it at
    // index 0, to the left.
    layout->addWidget(m_paneArea, 1);

    m_transition.setOnChange([this] { applyTransition(); });
    connect(m_state.get(), &SettingsState::selectionChanged, this, [this] { showPane(true); });
    // A new language rebuilds every text; queued, since the change may come from a control
    // of the pane being replaced.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        // Several notifications in one turn of the event loop lead to a single rebuild.
        if (m_rebuildPending)
            return;
        m_rebuildPending = true;
        QTimer::singleShot(0, this, [this] { rebuild(); });
    });
    rebuild();
}

// Members are destroyed before the QWidget destructor deletes the children. Left to Qt, pane and
// sidebar would still be there after m_state was gone.
SettingsView::~SettingsView()
{
    // Panes refer to the state: they go first.
    delete m_pane;
    delete m_sidebar;
}

QWidget *SettingsView::pane() const
{
    return m_pane ? m_pane->content() : nullptr;
}

void SettingsView::rebuild()
{
    // Cleared first, so that a language change arriving from here on queues a rebuild of its own.
    m_rebuildPending = false;
    if (m_sidebar) {
        // Hidden at once so it takes no room in the layout, but deleted only from the event loop,
        // after handlers that may still be running in it have returned.
        m_sidebar->hide();
        m_sidebar->deleteLater();
    }
    m_sidebar = new SettingsSidebar(*m_state, m_env);
    connect(m_sidebar, &SettingsSidebar::sectionChosen, this, &SettingsView::selectSection);
    static_cast<QHBoxLayout *>(layout())->insertWidget(0, m_sidebar);
    // Needs the new sidebar in place, since showPane may move the focus to one of its rows.
    showPane(false);
}

// Returns a widget without a parent; the scroll area of the SettingsPaneFrame it is handed to
// becomes its owner. Null means the section has no content, and its title and subtitle are shown
// alone.
QWidget *SettingsView::makeContent(SettingsSection section)
{
    SettingsState &state = *m_state;
    switch (section) {
    case SettingsSection::accounts:
        return new AccountsPane(state, m_env);
    case SettingsSection::deepseek:
        return new DeepSeekPricingPane(state.preferences(), m_env);
    case SettingsSection::ollama: {
        // The store is an optional pointer, while the row below takes it dereferenced, so without
        // a store no row can be made.
        if (!state.store())
            return nullptr;
        auto *form = new SettingsForm(m_env);
        form->addSection(L10n::t("Connection", L10n::locale()))
            ->addRow(new OllamaSettingsRow(state.preferences(), *state.store(), state.ollamaRelay(), m_env));
        return form;
    }
    case SettingsSection::lmstudio: {
        if (!state.store())
            return nullptr;
        auto *form = new SettingsForm(m_env);
        form->addSection(L10n::t("Connection", L10n::locale()))
            ->addRow(new LMStudioSettingsRow(state.preferences(), *state.store(), state.lmstudioMetrics(), m_env));
        return form;
    }
    case SettingsSection::customEndpoints:
        return new CustomEndpointsSettingsView(state.preferences(), nullptr, m_env);
    case SettingsSection::appearance:
        return new AppearancePane(state, m_env);
    case SettingsSection::notifications:
        return new NotificationsPane(state, m_env);
    case SettingsSection::general:
        return new GeneralPane(state, m_env);
    }
    return nullptr;
}

void SettingsView::showPane(bool animated)
{
    if (m_pane) {
        // Keyboard users stay on the sidebar rather than landing in the next pane's first field.
        if (m_pane->isAncestorOf(QApplication::focusWidget()) && m_sidebar)
            if (QWidget *row = m_sidebar->row(m_state->selection()))
                row->setFocus(Qt::OtherFocusReason);
        // The old pane goes out of sight now and is deleted later, since the change may have been
        // started by one of its own controls.
        m_pane->hide();
        m_pane->deleteLater();
    }
    m_pane = new SettingsPaneFrame(m_state->selection(), makeContent(m_state->selection()), m_env);
    m_paneArea->layout()->addWidget(m_pane);
    // While the view is hidden there is nothing to animate, so the pane goes straight to its
    // settled state, as it does after a rebuild.
    if (animated && isVisible()) {
        m_transition.reset(0.0);
        m_transition.set(1.0, m_env.accessibilityReduceMotion ? reducedPaneMotion : paneMotion);
    } else {
        m_transition.reset(1.0);
    }
    // Applied directly as well, so the new pane has its starting look before it is first painted,
    // without relying on reset to report a change.
    applyTransition();
}

void SettingsView::applyTransition()
{
    if (!m_pane)
        return;
    const double progress = m_transition.value();
    // Once settled, the effect is removed, which also deletes it, and the pane paints directly
    // again.
    if (progress >= 1.0) {
        m_pane->setGraphicsEffect(nullptr);
        return;
    }
    // One effect serves the whole transition: the first step creates it and the later ones adjust
    // it.
    auto *effect = qobject_cast<BlurFade *>(m_pane->graphicsEffect());
    if (!effect) {
        effect = new BlurFade(0, 0, m_pane);
        m_pane->setGraphicsEffect(effect);
    }
    // Without animations the pane only fades.
    effect->setBlurRadius(m_env.accessibilityReduceMotion ? 0.0 : 10.0 * (1.0 - progress));
    // At progress 0.25 the radius is 10 × 0.75 = 7.5 and the opacity 0.25. With reduced motion the
    // radius stays 0.
    effect->setOpacity(progress);
}

void SettingsView::selectSection(SettingsSection section)
{
    // The pane is not replaced here but by the selectionChanged connection. When select returns
    // false, the focus is left alone too.
    if (!m_state->select(section))
        return;
    if (QWidget *key = QApplication::activeWindow())
        startUnfocused(key);
}

void SettingsView::startUnfocused(QWidget *window)
{
    const auto clear = [](QWidget *target) {
        // This is the widget the window remembers as focused, which it has even while it is not
        // the active window; QApplication::focusWidget() would give null then.
        QWidget *focused = target->focusWidget();
        if (focused && isTextInput(focused))
            focused->clearFocus();
    };
    clear(window);
    // The window is the timer's context, so the second pass is dropped if the window is destroyed
    // before it runs.
    QTimer::singleShot(0, window, [window, clear] { clear(window); });
}

void SettingsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs on every show event, so reopening the window calls start again.
    m_state->start();
}

void SettingsView::setEnvironment(const ViewEnvironment &env)
{
    // Stored first: panes and sidebars built from now on read m_env.
    m_env = env;
    // What the kit does not paint itself (text cursors, selections, menus) takes these.
    const ChromePalette &p = env.chromePalette;
    // Starts from the present palette, so the roles not set below keep their colours.
    QPalette palette = this->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, p.window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, withOpacity(p.ink, 0.9));
    palette.setColor(QPalette::Highlight, withOpacity(p.accent, 0.45));
    palette.setColor(QPalette::ToolTipBase, p.raised);
    palette.setColor(QPalette::ToolTipText, withOpacity(p.ink, 0.9));
    setPalette(palette);
    forwardEnvironment(this, env);
    update();
}

void SettingsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Also the background of the pane, whose scroll area, viewport and content leave theirs
    // unfilled.
    painter.fillRect(rect(), m_env.chromePalette.window);
}

#include "moc_SettingsView.cpp"
