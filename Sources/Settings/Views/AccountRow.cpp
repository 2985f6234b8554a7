/*
 * Builds one row of the accounts pane: a top line with mark, name and controls, and detail blocks
 * below it. The constructor creates the widgets once; refresh() then rewrites their text and
 * visibility from the provider summary, the preferences and SettingsState. User actions go the
 * other way, through SettingsState and Preferences, and show in the row at the next refresh().
 * Dragging starts in the event filter on the leading part and shares the dragged id through the
 * state, where the other rows read it in their drag events.
 */
#include "Settings/Views/AccountRow.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeLinkButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/SymbolView.h"
#include "L10n.h"
#include "Providers/Views/ProviderGlyphView.h"
#include "Settings/Preferences.h"
#include "Settings/Views/AccountExtras.h"
#include "Settings/Views/Kit/GlyphIcon.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsState.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// What a drag of the row shows under the pointer: the mark and the name.
QPixmap dragPreview(const ProviderSummary &provider, const ViewEnvironment &env)
{
    const QFont font = systemFont(12);
    const QFontMetricsF metrics(font);
    // The width adds up from left to right: 8 margin, 12 mark, 6 gap, the name, 8 margin. The name
    // is therefore drawn from x = 26 below.
    const QSizeF size(8 + 12 + 6 + metrics.horizontalAdvance(provider.name) + 8, std::max(12.0, metrics.height()) + 8);
    const qreal ratio = qApp->devicePixelRatio();
    // Allocated in device pixels and then given the ratio, so the painter keeps working in logical
    // units and the preview stays sharp on scaled screens.
    QPixmap pixmap((size * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const ChromePalette &p = env.chromePalette;
    painter.setPen(Qt::NoPen);
    painter.setBrush(p.raised);
    painter.drawRoundedRect(QRectF(QPointF(), size), 6, 6);
    paintMark(painter, provider.glyph, provider.customIconFilename, QRectF(8, (size.height() - 12) / 2, 12, 12),
              withOpacity(p.ink, 0.9), provider.name);
    painter.setFont(font);
    painter.setPen(withOpacity(p.ink, 0.9));
    painter.drawText(QRectF(26, 0, size.width() - 26, size.height()), Qt::AlignLeft | Qt::AlignVCenter, provider.name);
    return pixmap;
}

AccountRow::DragRunner &dragRunner()
{
    // One runner shared by all rows, empty until setDragRunner() fills it; startDrag() uses a real
    // QDrag while it is empty.
    static AccountRow::DragRunner runner;
    return runner;
}

// The default of 48 is where the name starts in an orderable row: handle 12, gap 10, mark 16, gap
// 10. Rows without a handle keep the same indent.
QWidget *indented(QWidget *content, int indent = 48)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(indent, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);
    return box;
}
}

QString AccountRow::Destination::title() const
{
    return L10n::t("Open %1", L10n::locale(), {name});
}

QString AccountRow::Destination::help() const
{
    if (kind == Kind::app)
        return L10n::t("Opens %1, which is where this account is signed in.", L10n::locale(), {name});
    return L10n::t("Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.", L10n::locale(), {name});
}

void AccountRow::setDragRunner(DragRunner runner)
{
    // Replaces the runner for every row, existing ones included. An empty runner brings back the
    // real drag.
    dragRunner() = std::move(runner);
}

AccountRow::AccountRow(SettingsState &state, const ProviderSummary &provider, bool isOrderable, const ViewEnvironment &env,
                       QWidget *parent)
    : QWidget(parent), m_state(state), m_provider(provider), m_orderable(isOrderable), m_env(env)
{
    setAttribute(Qt::WA_Hover);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Both build steps have to come before refresh(), which uses the widgets they create without
    // checking them, apart from the extra.
    buildTopLine();
    buildDetail();
    refresh();
}

AccountRow::~AccountRow() = default;

void AccountRow::buildTopLine()
{
    m_leading = new QWidget;
    auto *leading = new QHBoxLayout(m_leading);
    leading->setContentsMargins(0, 0, 0, 0);
    leading->setSpacing(10);
    if (m_orderable) {
        // The invalid colour is a placeholder, here and for the mark; applyColours() sets the real
        // one at the end of refresh().
        m_handle = new SymbolView(QStringLiteral("line.3.horizontal"), 11, QFont::Medium, QColor());
        m_handle->setFixedSize(12, 22);
        leading->addWidget(m_handle);
        m_leading->setCursor(Qt::OpenHandCursor);
    }
    m_mark = new GlyphIcon(m_provider.glyph, m_provider.customIconFilename, 16, QColor(), m_provider.name);
    leading->addWidget(m_mark);
    m_name = new SettingsText(m_provider.name, TextTone::primary, 13, QFont::Normal, m_env);
    m_name->setWordWrap(false);
    leading->addWidget(m_name);
    // Mouse events are watched on this part only, so pressing the buttons or the switch cannot
    // start a drag.
    m_leading->installEventFilter(this);

    const ChromeButtonStyle small{ChromeButtonStyle::Kind::standard, true};
    m_bell = new ChromeIconButton(QString(), QStringLiteral("bell"), 24, ButtonRole::none, false, m_env);
    m_bell->setAction([this] { toggleMute(); });
    m_allowAccess = new ChromeButton(L10n::t("Allow access…", L10n::locale()), small, m_env);
    m_allowAccess->setAction([this] { m_state.actions().retry(m_provider.id); });
    m_open = new ChromeButton(QString(), small, m_env);
    // The destination is worked out again at the click instead of being kept from refresh(), so it
    // follows the current provider and the applications found now.
    m_open->setAction([this] {
        const std::optional<Destination> target = destination();
        if (!target)
            return;
        if (target->kind == Destination::Kind::app)
            m_state.desktop().launchApplication(target->location);
        else
            m_state.desktop().openURL(target->url);
    });
    m_switch = new ChromeSwitch(QString(), isConnected(), m_env);
    // Connected to clicked and not to toggled: setChecked() does not emit clicked, so refresh()
    // can set the switch without signing anyone in or out.
    connect(m_switch, &QAbstractButton::clicked, this, [this](bool on) { switchTurned(on); });

    auto *top = new QWidget;
    auto *line = new QHBoxLayout(top);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(m_leading);
    line->addStretch(1);
    line->addSpacing(8);
    for (QWidget *item : std::initializer_list<QWidget *>{m_bell, m_allowAccess, m_open, m_switch})
        line->addWidget(item, 0, Qt::AlignVCenter);
    layout()->addWidget(top);
}

void AccountRow::buildDetail()
{
    auto *detail = new QWidget;
    auto *stack = new QVBoxLayout(detail);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);

    m_detailLine = new SettingsText(QString(), TextTone::secondary, 11, QFont::Normal, m_env);
    stack->addWidget(m_detailLine);

    // The account it reads, and where to switch it.
    m_accountSummary = new SettingsText(QString(), TextTone::secondary, 11, QFont::Normal, m_env);
    // Lets the user copy the account text.
    m_accountSummary->setSelectable(true);
    m_accountSummary->setWordWrap(false);
    m_switchAccount = new ChromeLinkButton(L10n::t("Switch…", L10n::locale()), m_env);
    m_switchAccount->setFont(systemFont(11));
    m_switchAccount->setAction([this] { m_state.actions().switchAccount(m_provider.id); });
    m_switchHint = new SettingsText(QString(), TextTone::tertiary, 11, QFont::Normal, m_env);
    m_accountBlock = vstack({hstack({m_accountSummary, m_switchAccount, nullptr}, 8), m_switchHint}, 2);
    stack->addWidget(m_accountBlock);

    // What to do when nothing is signed in.
    m_signInExplanation = new SettingsText(QString(), TextTone::warning, 11, QFont::Normal, m_env);
    m_signIn = new ChromeButton(QString(), ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, m_env);
    m_signIn->setAction([this] { m_state.signIn(m_provider.id); });
    m_signInBlock = new QWidget;
    auto *signIn = new QHBoxLayout(m_signInBlock);
    signIn->setContentsMargins(0, 0, 0, 0);
    signIn->setSpacing(8);
    // The explanation takes the spare width, while the button keeps its own.
    signIn->addWidget(m_signInExplanation, 1);
    signIn->addWidget(m_signIn, 0, Qt::AlignVCenter);
    stack->addWidget(m_signInBlock);

    // What only this provider needs.
    const AccountExtra::Context context{m_state.preferences(), [this] { m_state.signIn(m_provider.id); },
                                        [this] { m_state.refresh(m_provider.id); }, m_env};
    // Chosen once from the id; setProvider() does not choose again. A row should therefore only be
    // given new summaries of the same provider.
    m_extra = AccountExtras::make(m_provider.id, context);
    if (m_extra) {
        m_extra->setContentsMargins(0, 2, 0, 0);
        stack->addWidget(m_extra);
    }

    layout()->addWidget(indented(detail));
    m_renewal = new SettingsText(QString(), TextTone::warning, 11, QFont::Normal, m_env);
    layout()->addWidget(indented(m_renewal));
    m_signOutProblem = new SettingsText(QString(), TextTone::warning, 11, QFont::Normal, m_env);
    layout()->addWidget(indented(m_signOutProblem));
}

bool AccountRow::isConnected() const
{
    return m_state.accounts().isOn(m_provider.id);
}

QString AccountRow::engineName() const
{
    // A provider that does not name its runtime is described as Ollama.
    return m_provider.runtimeName.value_or(QStringLiteral("Ollama"));
}

std::optional<AccountRow::Destination> AccountRow::destination() const
{
    const SignInRoute &route = m_provider.signIn;
    // The application comes first. If there is no lookup function or it finds nothing, the website
    // below is tried instead.
    if (route.kind() == SignInRoute::Case::openApp && m_state.desktop().locateApplication)
        if (const std::optional<QString> location = m_state.desktop().locateApplication(route.bundleID()))
            return Destination{Destination::Kind::app, *location, {}, route.name()};
    // The host is required because it becomes the name in the button's title: a URL on example.com
    // gives "Open example.com".
    if (m_provider.account && m_provider.account->manageURL && !m_provider.account->manageURL->host().isEmpty()) {
        const QUrl url = *m_provider.account->manageURL;
        return Destination{Destination::Kind::website, {}, url, url.host()};
    }
    return std::nullopt;
}

bool AccountRow::canOpenSignIn() const
{
    switch (m_provider.signIn.kind()) {
    case SignInRoute::Case::modal:
        return true;
    case SignInRoute::Case::openApp:
        // Without a lookup function the application counts as not found, so no sign-in button is
        // offered.
        return m_state.desktop().locateApplication && m_state.desktop().locateApplication(m_provider.signIn.bundleID());
    case SignInRoute::Case::guidance:
        return false;
    }
    return false;
}

QString AccountRow::switchHelp() const
{
    // Asked first because a pending provider is also off, and would otherwise get the text
    // inviting the user to switch it on.
    if (!m_state.accounts().isAvailable(m_provider.id))
        return L10n::t("Quibcrest cannot read %1 in this version yet.", L10n::locale(), {m_provider.name});
    if (m_provider.localModel)
        return L10n::t("Show or hide this model in the notch. It stays loaded in %1.", L10n::locale(), {engineName()});
    if (isConnected())
        return L10n::t("Switch off to stop reading %1 and forget its readings. %2", L10n::locale(), {m_provider.name, m_provider.signIn.signOutCaveat()});
    return L10n::t("Switch on to sign in and read %1 again.", L10n::locale(), {m_provider.name});
}

void AccountRow::setProvider(const ProviderSummary &provider)
{
    // An unchanged summary costs nothing. Changes in preferences or sign-out state are not part of
    // it and need a direct refresh().
    if (provider == m_provider)
        return;
    m_provider = provider;
    m_mark->setGlyph(provider.glyph, provider.customIconFilename, provider.name);
    m_name->setText(provider.name);
    refresh();
}

// Sets the text and visibility anew from the current state on each call, so it can be repeated at
// any time and does not depend on what was shown before.
void AccountRow::refresh()
{
    const Preferences &preferences = m_state.preferences();
    const bool available = m_state.accounts().isAvailable(m_provider.id);
    const bool on = isConnected();
    const QString &name = m_provider.name;

    // Top line.
    m_leading->setToolTip(m_orderable ? L10n::t("Drag to reorder. The notch draws the rings in this order.", L10n::locale())
                                      : L10n::t("Switch this on to give it a ring in the notch.", L10n::locale()));
    const bool muted = preferences.mutedAlertProviders().contains(m_provider.id);
    // Alerts belong to usage limits, so neither a loaded model nor a provider of another kind gets
    // a bell.
    m_bell->setVisible(on && m_provider.kind == ProviderKind::usage && !m_provider.localModel);
    m_bell->setSystemImage(muted ? QStringLiteral("bell.slash") : QStringLiteral("bell"));
    m_bell->setHelp(muted ? L10n::t("Alerts for %1 are muted. Click to unmute.", L10n::locale(), {name})
                          : L10n::t("Alert when %1 crosses 80% and 100% of a limit.", L10n::locale(), {name}));
    m_allowAccess->setVisible(on && m_provider.wasRefusedAccess);
    m_allowAccess->setToolTip(L10n::t("Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.", L10n::locale(),
                                 {name}));
    // A switched-off row has no destination, which also hides its Open button.
    const std::optional<Destination> target = on ? destination() : std::nullopt;
    m_open->setVisible(target.has_value());
    if (target) {
        m_open->setText(target->title());
        m_open->setToolTip(target->help());
    }
    // While a sign-out runs the switch shows where it is going; a failed one turns it back.
    const bool signingOut = m_state.isSigningOut(m_provider.id);
    m_switch->setChecked(on && !signingOut);
    // Disabled during a sign-out, so that a second click cannot start another one before the first
    // has ended.
    m_switch->setEnabled(available && !signingOut);
    m_switch->setAccessibleName(name);
    m_switch->setToolTip(switchHelp());

    // The first detail: exactly one of the model line, the signed-out line, the refusal, the
    // account and the sign-in.
    bool showLine = true;
    // The order of the branches below decides. A model is handled first, and a pending provider
    // comes before a switched-off one because it is also off and would otherwise be called signed
    // out.
    bool showAccount = false;
    bool showSignIn = false;
    if (m_provider.localModel) {
        const LocalRuntimeReading::Model &model = *m_provider.localModel;
        if (on) {
            const Locale locale = L10n::locale();
            m_detailLine->setText(
                L10n::t("%1 %2 · via %3", locale, {model.memoryText(locale), model.memoryLabel(locale), engineName()}));
        } else {
            m_detailLine->setText(L10n::t("Hidden from the notch · Loaded in %1", L10n::locale(), {engineName()}));
        }
        m_detailLine->setTone(TextTone::secondary);
    } else if (!available) {
        m_detailLine->setText(L10n::t("Not available in this version of Quibcrest yet.", L10n::locale()));
        m_detailLine->setTone(TextTone::tertiary);
    } else if (!on) {
        m_detailLine->setText(L10n::t("Signed out — nothing is read, and no readings are kept.", L10n::locale()));
        m_detailLine->setTone(TextTone::tertiary);
    } else if (m_provider.account) {
        // An account wins over a refusal: with both, the account shows here while the Allow access
        // button stays visible in the top line.
        showLine = false;
        showAccount = true;
    } else if (m_provider.wasRefusedAccess) {
        m_detailLine->setText(L10n::t("Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.", L10n::locale(), {name}));
        m_detailLine->setTone(TextTone::warning);
    } else {
        // On, not refused and without an account: nothing is signed in, so the way to sign in is
        // shown.
        showLine = false;
        showSignIn = true;
    }
    m_detailLine->setVisible(showLine);
    m_accountBlock->setVisible(showAccount);
    m_signInBlock->setVisible(showSignIn);
    // Worked out once for both blocks, as it may have to look for an application.
    const bool canSignIn = canOpenSignIn();
    if (showAccount) {
        m_accountSummary->setText(m_provider.account->summary());
        // Without a way to open the sign-in, only the hint below the account tells the user how to
        // switch.
        m_switchAccount->setVisible(canSignIn);
        m_switchAccount->setToolTip(m_provider.signIn.switchHint());
        m_switchHint->setText(m_provider.signIn.switchHint());
    }
    if (showSignIn) {
        m_signInExplanation->setText(m_provider.signIn.explanation());
        const std::optional<QString> action = m_provider.signIn.actionTitle();
        // Needs both a title and a way to open the sign-in. A guidance route never has the latter,
        // so it shows its explanation alone.
        m_signIn->setVisible(action && canSignIn);
        if (action)
            m_signIn->setText(*action);
    }

    if (m_extra)
        m_extra->refresh(on);
    // Independent of the detail chosen above, so this warning can stand below an account line as
    // well.
    m_renewal->setVisible(on && m_provider.needsSignInRenewal);
    m_renewal->setText(L10n::t("%1 usage needs its sign-in renewed — run `claude` once in a terminal.", L10n::locale(), {name}));
    const std::optional<QString> signOutFailure = m_state.signOutFailure(m_provider.id);
    // A failed sign-out leaves the row on, which is when its message is of use; once the row is
    // off the message is hidden.
    m_signOutProblem->setVisible(on && signOutFailure.has_value());
    m_signOutProblem->setText(signOutFailure.value_or(QString()));
    applyColours();
}

void AccountRow::applyColours()
{
    const ChromePalette &p = m_env.chromePalette;
    const bool on = isConnected();
    // The mark of a row that is off is dimmed, slightly less on a light palette (0.35) than on a
    // dark one (0.3).
    m_mark->setColour(withOpacity(p.ink, on ? 0.9 : (p.isLight ? 0.35 : 0.3)));
    m_name->setTone(on ? TextTone::primary : TextTone::secondary);
    // Rows that cannot be reordered have no handle.
    if (m_handle) {
        // Full strength under the pointer; at rest it is faint, but less so (0.7 instead of 0.4)
        // when transparency is to be reduced.
        const double opacity = m_hovering ? 1.0 : (m_env.quibcrestReduceTransparency() ? 0.7 : 0.4);
        m_handle->setColour(withOpacity(toneColor(TextTone::secondary, m_env), opacity));
    }
}

// Handles three cases. Switching on stores the choice, tells the state and, for a provider, starts
// the sign-in. Switching a model off only stores the choice. Switching a provider off starts a
// sign-out, and the stored switch changes in its callback.
void AccountRow::switchTurned(bool on)
{
    Preferences &preferences = m_state.preferences();
    // The sign-out callback holds this copy and a reference to the preferences but not the row, so
    // it does not depend on the row still existing. The preferences have to outlive the sign-out.
    const QString id = m_provider.id;
    const bool isModel = m_provider.localModel.has_value();
    // The row may be rebuilt by what follows; everything needed is copied first.
    SettingsState &state = m_state;
    if (on) {
        preferences.setConnected(true, id);
        state.connectProvider(id);
        // The rows are read again once the switch reached the store.
        if (!isModel)
            state.actions().signIn(id);
    } else if (isModel) {
        // A model has no sign-in of its own, so hiding it needs no sign-out.
        preferences.setConnected(false, id);
    } else {
        // Switched off only once the sign-out succeeded: a failed one keeps the readings.
        state.signOut(id, [&preferences, id] { preferences.setConnected(false, id); });
    }
}

void AccountRow::toggleMute()
{
    Preferences &preferences = m_state.preferences();
    // Flips what the store holds now, not what the bell shows. The icon itself changes only in
    // refresh().
    preferences.setAlertsMuted(!preferences.mutedAlertProviders().contains(m_provider.id), m_provider.id);
}

void AccountRow::startDrag()
{
    if (!m_orderable)
        return;
    const QString id = m_provider.id;
    // Taken from the shared state as a reference, so the reset after the drag goes through no
    // member of this row.
    DragState &drag = m_state.drag();
    // Has to be set before the drag runs, because the rows read it in dragEnterEvent() while the
    // drag is still going on.
    drag.id = id;
    auto *data = new QMimeData;
    data->setText(id);
    QPointer<AccountRow> self(this);
    if (dragRunner()) {
        dragRunner()(this, data);
    } else {
        auto *qdrag = new QDrag(this);
        // The QDrag takes ownership of the mime data.
        qdrag->setMimeData(data);
        qdrag->setPixmap(dragPreview(m_provider, m_env));
        // Blocks until the drop or the cancellation while events keep arriving, so rows can be
        // reordered during this call.
        qdrag->exec(Qt::MoveAction);
    }
    // Wherever the drag ended (on a row, elsewhere, or cancelled), nothing is being dragged now.
    drag.id.reset();
}

bool AccountRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_leading && m_orderable) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Only the left button arms a drag. The point is kept so that the distance can be
            // measured from where the press began.
            if (mouse->button() == Qt::LeftButton) {
                m_pressed = true;
                m_pressPoint = mouse->position().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Waits for the platform's drag distance, so a click with a slight tremble does not
            // become a drag.
            if (m_pressed && (mouse->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
                // Cleared before the drag starts, because the drag swallows the button's release
                // and the case below would not run. Left set, a later move could start another
                // drag.
                m_pressed = false;
                startDrag();
                // The move has been used up by the drag and goes no further.
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            m_pressed = false;
            break;
        default:
            break;
        }
    }
    // A press or a short move is only noted above and still reaches its widget.
    return QWidget::eventFilter(watched, event);
}

void AccountRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Hovering changes only the strength of the drag handle, so recolouring is enough and no
    // refresh() is needed.
    m_hovering = true;
    applyColours();
}

void AccountRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovering = false;
    applyColours();
}

void AccountRow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Has to be accepted even if nothing moves below, since Qt sends move and drop events only to
    // a widget that accepted the enter.
    event->acceptProposedAction();
    // Rows change places as soon as the pointer enters, before any drop. The id comes from the
    // shared state and not from the text, so text dragged in from elsewhere moves nothing at this
    // point.
    const std::optional<QString> dragged = m_state.drag().id;
    if (m_orderable && dragged && *dragged != m_provider.id)
        m_state.move(*dragged, m_provider.id);
}

void AccountRow::dragMoveEvent(QDragMoveEvent *event)
{
    // Applies the same test as on entering, so the pointer keeps showing that a drop is possible.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void AccountRow::dropEvent(QDropEvent *event)
{
    bool accepted = false;
    // Here the id is the dragged text itself. The drop is accepted only if the state reports that
    // the move worked.
    if (m_orderable && event->mimeData()->hasText())
        accepted = m_state.move(event->mimeData()->text(), m_provider.id);
    // Cleared whether or not the move worked, so later enter events find no dragged row.
    m_state.drag().id.reset();
    if (accepted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void AccountRow::setEnvironment(const ViewEnvironment &env)
{
    // Stored before applyColours(), which reads the palette from this copy; forwardEnvironment()
    // is given the new one directly.
    m_env = env;
    forwardEnvironment(this, env);
    applyColours();
}

#include "moc_AccountRow.cpp"
