/*
 * Builds the widgets of a settings row once and from then on keeps them in step with the row
 * model. A click or a keystroke calls the model, a change is announced by the model, the store,
 * the metrics or the preferences, and refresh() then redraws the row from the current values. The
 * input handlers touch only the model, so refresh() is the place that decides which text is shown
 * and what is visible or enabled. Showing the row prompts the model to load what it needs, and the
 * live figures appear only while monitoring is on and a metrics object was given.
 */
#include "Providers/LMStudio/Views/LMStudioSettingsRow.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "L10n.h"
#include "Model/UsageStore.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/SharedTask.h"
#include "Providers/LMStudio/LMStudioCredentials.h"
#include "Sessions/LMStudio/LMStudioMetrics.h"
#include "Sessions/LMStudio/LMStudioMetricsStatus.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/GlyphIcon.h"
#include "Settings/Views/Kit/SettingsForm.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The label starts without a parent and gets one through the layout it is added to, so each label
// made here has to end up in a layout.
SettingsText *text(const QString &content, TextTone tone = TextTone::secondary, double points = 11,
                   QFont::Weight weight = QFont::Normal)
{
    return new SettingsText(content, tone, points, weight);
}

// There is no default label, so the compiler can warn when a tone is added to the model but not
// here; secondary is reached by leaving the switch.
TextTone toneOf(LMStudioSettingsRowModel::Tone tone)
{
    switch (tone) {
    case LMStudioSettingsRowModel::Tone::warning:
        return TextTone::warning;
    case LMStudioSettingsRowModel::Tone::success:
        return TextTone::success;
    case LMStudioSettingsRowModel::Tone::secondary:
        break;
    }
    return TextTone::secondary;
}
}

// The model is declared first and so is built first, from the constructor's arguments and not from
// the references stored after it. m_watching is declared last, so the subscriptions are destroyed
// before the model whose observables they watch.
LMStudioSettingsRow::LMStudioSettingsRow(Preferences &preferences, UsageStore &store, LMStudioMetrics *metrics,
                                         const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(preferences, store), m_preferences(preferences), m_store(store), m_metrics(metrics), m_env(env)
{
    const ChromeButtonStyle small{ChromeButtonStyle::Kind::standard, true};

    m_mark = new GlyphIcon(ProviderGlyph::lmstudio, std::nullopt, 16, withOpacity(env.chromePalette.ink, 0.9),
                           QStringLiteral("LM Studio"));
    auto *title = text(QStringLiteral("LM Studio"), TextTone::primary, 13);
    title->setWordWrap(false);
    m_monitor = new ChromeSwitch(QString(), false, env);
    m_monitor->setAccessibleName(L10n::t("Monitor LM Studio", L10n::locale()));
    m_monitor->setToolTip(L10n::t("Monitor LM Studio", L10n::locale()));
    // clicked comes from the user's action and not from setChecked(), so refresh() can set the
    // switch without calling back into the model.
    connect(m_monitor, &QAbstractButton::clicked, this, [this](bool on) { m_model.setMonitoring(on); });

    auto *open = new ChromeButton(L10n::t("Open LM Studio", L10n::locale()), small, env);
    open->setAction([this] { m_model.openLMStudio(); });

    m_address = new QLineEdit;
    m_address->setPlaceholderText(L10n::t("Server address", L10n::locale()));
    m_address->setAccessibleName(L10n::t("LM Studio server address", L10n::locale()));
    // textEdited, unlike textChanged, stays silent on setText(). That lets refresh() write the
    // model's address into the field without it being reported as typing.
    connect(m_address, &QLineEdit::textEdited, this, [this](const QString &typed) { m_model.editAddress(typed); });
    // Return reaches the model even while the button is disabled, so applyAddress() cannot count
    // on the button's state.
    connect(m_address, &QLineEdit::returnPressed, this, [this] { m_model.applyAddress(); });
    m_apply = new ChromeButton(QString(), small, env);
    m_apply->setAction([this] { m_model.applyAddress(); });
    m_status = text(QString());
    m_status->setSelectable(true);

    m_token = new QLineEdit;
    m_token->setEchoMode(QLineEdit::Password);
    m_token->setPlaceholderText(QStringLiteral("sk-lm-…"));
    m_token->setAccessibleName(L10n::t("API token", L10n::locale()));
    // The password echo hides the characters on screen; the hints also ask an input method not to
    // store the token or offer it as a prediction.
    m_token->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    connect(m_token, &QLineEdit::textEdited, this, [this](const QString &typed) { m_model.editToken(typed); });
    auto *tokenField = new ChromeField(m_token, env);
    tokenField->setMinimumWidth(180);
    tokenField->setMaximumWidth(260);
    m_save = new ChromeButton(L10n::t("Save", L10n::locale()), small, env);
    // The outcome is not taken from the task here. It comes back through the model's tokenSaved,
    // tokenError and token, whose subscriptions redraw the row.
    m_save->setAction([this] { Async::spawn(this, Log::usage(), [this]() { return m_model.saveToken(); }); });
    m_remove = new ChromeButton(L10n::t("Remove", L10n::locale()), small, env);
    m_remove->setAction([this] { Async::spawn(this, Log::usage(), [this]() { return m_model.removeToken(); }); });
    m_saved = text(L10n::t("Saved", L10n::locale()), TextTone::success);
    m_saved->setWordWrap(false);
    m_tokenError = text(QString(), TextTone::warning);
    m_tokenNote = text(QString());
    auto *tokenLine = new QHBoxLayout;
    tokenLine->setSpacing(8);
    tokenLine->addWidget(tokenField, 1);
    tokenLine->addWidget(m_save);
    tokenLine->addWidget(m_remove);
    tokenLine->addWidget(m_saved);
    tokenLine->addStretch(0);
    auto *tokenBlock = new QVBoxLayout;
    tokenBlock->setContentsMargins(0, 2, 0, 0);
    tokenBlock->setSpacing(4);
    tokenBlock->addWidget(text(L10n::t("API token", L10n::locale())));
    tokenBlock->addLayout(tokenLine);
    tokenBlock->addWidget(m_tokenError);
    tokenBlock->addWidget(m_tokenNote);

    // The heading, figures and explanation share one container, so refresh() can hide them
    // together with a single call.
    m_live = new QWidget;
    auto *live = new QVBoxLayout(m_live);
    live->setContentsMargins(0, 4, 0, 0);
    live->setSpacing(6);
    live->addWidget(text(L10n::t("Activity, speed and tokens", L10n::locale()), TextTone::primary, 12, QFont::Medium));
    m_liveStatus = text(QString());
    m_liveStatus->setSelectable(true);
    m_history = text(QString());
    live->addWidget(m_liveStatus);
    live->addWidget(m_history);
    live->addWidget(text(L10n::t("What a model is doing comes from LM Studio's own status, polled several times a second. "
                                 "Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers "
                                 "are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry "
                                 "no clock, so their speed is timed here and marked ~.",
                                 L10n::locale())));

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(m_mark);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_monitor);
    auto *openLine = new QHBoxLayout;
    openLine->addWidget(open);
    openLine->addStretch(1);
    auto *addressLine = new QHBoxLayout;
    addressLine->setSpacing(8);
    addressLine->addWidget(new ChromeField(m_address, env), 1);
    addressLine->addWidget(m_apply);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addLayout(openLine);
    layout->addLayout(addressLine);
    layout->addWidget(m_status);
    layout->addWidget(text(L10n::t("Loaded models appear in Accounts → Connected and are checked every second. Embedding "
                                   "models are not shown.",
                                   L10n::locale())));
    layout->addLayout(tokenBlock);
    layout->addWidget(m_live);

    // Everything the row shows, whoever changes it.
    const auto redraw = [this](const auto &) { refresh(); };
    // Subscribed only once the widgets exist, because refresh() uses them without null checks. The
    // lambda is generic since the observables hold different types, and it ignores the value it is
    // handed because refresh() reads everything anew.
    m_watching.push_back(m_model.address.subscribe(this, redraw));
    m_watching.push_back(m_model.addressError.subscribe(this, redraw));
    m_watching.push_back(m_model.token.subscribe(this, redraw));
    m_watching.push_back(m_model.tokenSaved.subscribe(this, redraw));
    m_watching.push_back(m_model.tokenError.subscribe(this, redraw));
    m_watching.push_back(m_model.tokenStored.subscribe(this, redraw));
    // The model offers its status line as a plain method without an observable, so the row watches
    // the store itself to know when to ask again.
    m_watching.push_back(m_store.snapshots.subscribe(this, redraw));
    m_watching.push_back(m_store.refreshing.subscribe(this, redraw));
    // Without metrics there is nothing to watch, and refresh() keeps the live block hidden for the
    // row's whole life.
    if (m_metrics) {
        m_watching.push_back(m_metrics->status.subscribe(this, redraw));
        m_watching.push_back(m_metrics->linked.subscribe(this, redraw));
        m_watching.push_back(m_metrics->historyLoaded.subscribe(this, redraw));
        m_watching.push_back(m_metrics->ledger.subscribe(this, redraw));
    }
    // Monitoring has no observable in the model either; a switch made elsewhere reaches the row
    // through this signal.
    connect(&m_preferences, &Preferences::changed, this, &LMStudioSettingsRow::refresh);
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(LMStudioCredentials::didChange), this,
                                                [this] { refresh(); });
    forwardEnvironment(this, env);
    // Several widgets were created blank or off, such as the switch, the address button and the
    // status line; this first pass fills them in.
    refresh();
}

// The constructor does not call appear(), so the stored address and the token look-up wait until
// the row is shown. Qt sends this event at each show, so appear() may run many times in the row's
// life.
void LMStudioSettingsRow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_model.appear();
}

// Safe to repeat at any moment, since it reads the whole state and keeps nothing between calls. It
// must not write to the model's observables: their announcements lead straight back here.
void LMStudioSettingsRow::refresh()
{
    const bool monitoring = m_model.isMonitoring();
    m_monitor->setChecked(monitoring);
    // setText() moves the cursor to the end, so it runs only on a real difference. When the user
    // inserts a digit in the middle, the model already holds the new text by the time this runs,
    // the two match, and the cursor stays put.
    if (m_address->text() != m_model.address.value())
        m_address->setText(m_model.address.value());
    m_apply->setText(m_model.addressButtonTitle());
    m_apply->setEnabled(m_model.isAddressButtonEnabled());
    const LMStudioSettingsRowModel::Line status = m_model.statusLine();
    m_status->setText(status.text);
    m_status->setTone(toneOf(status.tone));

    // The same guard as for the address. The texts differ when the model itself changed the token,
    // as when a successful save empties it, and the field then follows.
    if (m_token->text() != m_model.token.value())
        m_token->setText(m_model.token.value());
    m_save->setEnabled(m_model.isSaveEnabled());
    m_remove->setVisible(m_model.showsRemove());
    m_saved->setVisible(m_model.tokenSaved.value());
    m_tokenError->setVisible(m_model.tokenError.value().has_value());
    m_tokenError->setText(m_model.tokenError.value().value_or(QString()));
    m_tokenNote->setText(m_model.tokenNote());

    m_live->setVisible(monitoring && m_metrics);
    // The figures are worked out only when they can be seen, and measured against the time of this
    // call, so they are as old as the last refresh.
    if (m_metrics && monitoring) {
        const LMStudioMetricsStatus figures = LMStudioMetricsStatus::of(*m_metrics, QDateTime::currentDateTime());
        m_liveStatus->setText(figures.status);
        m_liveStatus->setTone(figures.warns ? TextTone::warning : TextTone::secondary);
        m_history->setText(figures.history);
    }
}

void LMStudioSettingsRow::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    forwardEnvironment(this, env);
    // The mark was given a finished colour at construction, so it has to be computed again from
    // the new palette. The opacity of 0.9 must match the one in the constructor, or the mark would
    // change strength with the first new environment.
    m_mark->setColour(withOpacity(env.chromePalette.ink, 0.9));
}

#include "moc_LMStudioSettingsRow.cpp"
