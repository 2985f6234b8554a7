/*
 * Lays out the Ollama row and keeps it in step with its model. Clicks and typing call the model,
 * and the model's changed signal runs refresh(), which reads the state back into the widgets. The
 * widgets are created once, in the constructor, and afterwards only updated, shown or hidden. They
 * must all exist before the constructor calls setEnvironment() and refresh(), because both use
 * them.
 */
#include "Providers/Ollama/Views/OllamaSettingsRow.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Settings/Views/Kit/GlyphIcon.h"
#include "Settings/Views/Kit/SettingsForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The text has no parent yet. It gets one, and with it an owner, when its layout is installed on a
// widget.
SettingsText *text(const QString &content, TextTone tone = TextTone::secondary, double points = 11,
                   QFont::Weight weight = QFont::Normal)
{
    return new SettingsText(content, tone, points, weight);
}

TextTone toneOf(const OllamaSettingsRowModel::Line &line)
{
    return line.warning ? TextTone::warning : TextTone::secondary;
}
}

OllamaSettingsRow::OllamaSettingsRow(Preferences &preferences, UsageStore &store, OllamaActivityRelay *relay,
                                     const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(preferences, store, relay), m_env(env)
{
    const ChromeButtonStyle small{ChromeButtonStyle::Kind::standard, true};

    m_mark = new GlyphIcon(ProviderGlyph::ollamaLocal, std::nullopt, 16, withOpacity(env.chromePalette.ink, 0.9));
    auto *title = text(QStringLiteral("Ollama"), TextTone::primary, 13);
    title->setWordWrap(false);
    m_monitor = new ChromeSwitch(QString(), false, env);
    m_monitor->setAccessibleName(OllamaSettingsRowModel::monitorLabel());
    m_monitor->setToolTip(OllamaSettingsRowModel::monitorLabel());
    // Qt emits clicked for a click but not for setChecked(), so refresh() can set the switch
    // without calling the model again.
    connect(m_monitor, &QAbstractButton::clicked, this, [this](bool on) { m_model.setMonitoring(on); });
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(m_mark);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_monitor);

    m_open = new ChromeButton(OllamaSettingsRowModel::openTitle(), small, env);
    m_open->setAction([this] { m_model.openOllama(); });
    auto *openLine = new QHBoxLayout;
    openLine->addWidget(m_open);
    openLine->addStretch(1);

    m_address = new QLineEdit;
    m_address->setPlaceholderText(OllamaSettingsRowModel::addressPlaceholder());
    m_address->setAccessibleName(OllamaSettingsRowModel::addressAccessibilityLabel());
    // textEdited is not emitted for setText(), so an address written by refresh() does not come
    // back to the model as typing.
    connect(m_address, &QLineEdit::textEdited, this, [this](const QString &typed) { m_model.setAddress(typed); });
    connect(m_address, &QLineEdit::returnPressed, this, [this] { m_model.applyAddress(); });
    // Created without a title, since refresh() sets it from the model and may change it later.
    m_apply = new ChromeButton(QString(), small, env);
    m_apply->setAction([this] { m_model.applyAddress(); });
    auto *addressLine = new QHBoxLayout;
    addressLine->setSpacing(8);
    addressLine->addWidget(new ChromeField(m_address, env), 1);
    addressLine->addWidget(m_apply);

    m_status = text(QString());
    m_status->setSelectable(true);
    auto *note = text(OllamaSettingsRowModel::detectionNote());
    m_speed = new ChromeSwitch(OllamaSettingsRowModel::speedSwitchTitle(), false, env);
    m_speed->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_speed, &QAbstractButton::clicked, this, [this](bool on) { m_model.setMeasuresSpeed(on); });
    auto *hint = text(OllamaSettingsRowModel::speedHint());

    m_relayBlock = new QWidget;
    auto *relayLayout = new QVBoxLayout(m_relayBlock);
    relayLayout->setContentsMargins(0, 4, 0, 0);
    relayLayout->setSpacing(6);
    relayLayout->addWidget(text(OllamaSettingsRowModel::relayTitle(), TextTone::primary, 12, QFont::Medium));
    m_relayLine = text(QString());
    m_relayLine->setSelectable(true);
    relayLayout->addWidget(m_relayLine);
    // The four lines are made in advance, and refresh() fills them by index. The one at index 2
    // gets the mono font and can be selected, so the order of the model's relayReadyLines()
    // matters: its third text lands here.
    for (int i = 0; i < 4; ++i) {
        SettingsText *line = text(QString());
        if (i == 2) {
            line->setFont(ChromeFont::mono());
            line->setSelectable(true);
        }
        relayLayout->addWidget(line);
        m_readyLines.append(line);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addLayout(openLine);
    layout->addLayout(addressLine);
    layout->addWidget(m_status);
    layout->addWidget(note);
    layout->addWidget(m_speed);
    layout->addWidget(hint);
    layout->addWidget(m_relayBlock);

    connect(&m_model, &OllamaSettingsRowModel::changed, this, &OllamaSettingsRow::refresh);
    // Comes after the layout is filled, when the widgets have become descendants of this row, from
    // which setEnvironment() forwards the environment.
    setEnvironment(env);
    refresh();
}

void OllamaSettingsRow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events can come many times in the life of one row, for instance when its pane is left
    // and opened again, so appear() has to bear repeated calls.
    m_model.appear();
}

void OllamaSettingsRow::refresh()
{
    m_monitor->setChecked(m_model.isMonitoring());
    // setText() moves the cursor to the end and clears the selection and the undo history.
    // Skipping it for equal text keeps the cursor in place when a refresh arrives while the user
    // is typing in the middle of the address.
    if (m_address->text() != m_model.address())
        m_address->setText(m_model.address());
    m_apply->setText(m_model.addressButtonTitle());
    m_apply->setEnabled(m_model.isAddressButtonEnabled());
    const OllamaSettingsRowModel::Line status = m_model.statusLine();
    m_status->setText(status.text);
    m_status->setTone(toneOf(status));
    m_speed->setChecked(m_model.measuresSpeed());
    m_speed->setEnabled(m_model.isSpeedSwitchEnabled());
    // The relay's texts are read only while the block is shown. A hidden block keeps its old texts
    // until the next refresh that shows it.
    m_relayBlock->setVisible(m_model.showsRelayStatus());
    if (m_model.showsRelayStatus()) {
        const OllamaSettingsRowModel::Line relay = m_model.relayStatusLine();
        m_relayLine->setText(relay.text);
        m_relayLine->setTone(toneOf(relay));
        const QStringList ready = m_model.relayReadyLines();
        for (qsizetype i = 0; i < m_readyLines.size(); ++i) {
            m_readyLines[i]->setVisible(i < ready.size());
            m_readyLines[i]->setText(i < ready.size() ? ready[i] : QString());
        }
    }
}

void OllamaSettingsRow::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    forwardEnvironment(this, env);
    // The mark is given a finished colour, so it has to be worked out again from the new palette,
    // with the same opacity as in the constructor.
    m_mark->setColour(withOpacity(env.chromePalette.ink, 0.9));
}

#include "moc_OllamaSettingsRow.cpp"
