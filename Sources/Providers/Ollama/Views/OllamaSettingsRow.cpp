#include "Providers/Ollama/Views/OllamaSettingsRow.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Providers/Views/ProviderGlyphView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {
enum class Tone { primary, secondary, warning };

QLabel *text(const QString &content, double points = 11, QFont::Weight weight = QFont::Normal)
{
    auto *label = new QLabel(content);
    label->setFont(systemFont(points, weight));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void paint(QLabel *label, Tone tone, const ViewEnvironment &env)
{
    const ChromePalette &p = env.chromePalette;
    QColor colour = tone == Tone::warning ? p.warning : withOpacity(p.ink, tone == Tone::primary ? 0.9 : (p.isLight ? 0.62 : 0.55));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    label->setPalette(palette);
    label->setProperty("tone", int(tone));
}

// The local engine's mark at 16 pt.
class Mark : public QWidget
{
public:
    explicit Mark(const ViewEnvironment &env) : m_env(env) { setFixedSize(16, 16); }
    void setEnvironment(const ViewEnvironment &env)
    {
        m_env = env;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ProviderGlyphView{ProviderGlyph::ollamaLocal, std::nullopt, 16}.paint(painter, QPointF(0, 0),
                                                                               withOpacity(m_env.chromePalette.ink, 0.9));
    }

private:
    ViewEnvironment m_env;
};
}

OllamaSettingsRow::OllamaSettingsRow(Preferences &preferences, UsageStore &store, OllamaActivityRelay *relay,
                                     const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(preferences, store, relay), m_env(env)
{
    const ChromeButtonStyle small{ChromeButtonStyle::Kind::standard, true};

    auto *mark = new Mark(env);
    mark->setObjectName(QStringLiteral("mark"));
    auto *title = text(QStringLiteral("Ollama"), 13);
    title->setWordWrap(false);
    paint(title, Tone::primary, env);
    m_monitor = new ChromeSwitch(QString(), false, env);
    m_monitor->setAccessibleName(OllamaSettingsRowModel::monitorLabel());
    m_monitor->setToolTip(OllamaSettingsRowModel::monitorLabel());
    connect(m_monitor, &QAbstractButton::clicked, this, [this](bool on) { m_model.setMonitoring(on); });
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(mark);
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
    connect(m_address, &QLineEdit::textEdited, this, [this](const QString &typed) { m_model.setAddress(typed); });
    connect(m_address, &QLineEdit::returnPressed, this, [this] { m_model.applyAddress(); });
    m_apply = new ChromeButton(QString(), small, env);
    m_apply->setAction([this] { m_model.applyAddress(); });
    auto *addressLine = new QHBoxLayout;
    addressLine->setSpacing(8);
    addressLine->addWidget(new ChromeField(m_address, env), 1);
    addressLine->addWidget(m_apply);

    m_status = text(QString());
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *note = text(OllamaSettingsRowModel::detectionNote());
    m_speed = new ChromeSwitch(OllamaSettingsRowModel::speedSwitchTitle(), false, env);
    m_speed->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_speed, &QAbstractButton::clicked, this, [this](bool on) { m_model.setMeasuresSpeed(on); });
    auto *hint = text(OllamaSettingsRowModel::speedHint());

    m_relayBlock = new QWidget;
    auto *relayLayout = new QVBoxLayout(m_relayBlock);
    relayLayout->setContentsMargins(0, 4, 0, 0);
    relayLayout->setSpacing(6);
    QLabel *relayTitle = text(OllamaSettingsRowModel::relayTitle(), 12, QFont::Medium);
    paint(relayTitle, Tone::primary, env);
    relayLayout->addWidget(relayTitle);
    m_relayLine = text(QString());
    m_relayLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    relayLayout->addWidget(m_relayLine);
    for (int i = 0; i < 4; ++i) {
        QLabel *line = text(QString());
        if (i == 2) {
            line->setFont(ChromeFont::mono());
            line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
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
    setEnvironment(env);
    refresh();
}

void OllamaSettingsRow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_model.appear();
}

void OllamaSettingsRow::refresh()
{
    m_monitor->setChecked(m_model.isMonitoring());
    if (m_address->text() != m_model.address())
        m_address->setText(m_model.address());
    m_apply->setText(m_model.addressButtonTitle());
    m_apply->setEnabled(m_model.isAddressButtonEnabled());
    const OllamaSettingsRowModel::Line status = m_model.statusLine();
    m_status->setText(status.text);
    paint(m_status, status.warning ? Tone::warning : Tone::secondary, m_env);
    m_speed->setChecked(m_model.measuresSpeed());
    m_speed->setEnabled(m_model.isSpeedSwitchEnabled());
    m_relayBlock->setVisible(m_model.showsRelayStatus());
    if (m_model.showsRelayStatus()) {
        const OllamaSettingsRowModel::Line relay = m_model.relayStatusLine();
        m_relayLine->setText(relay.text);
        paint(m_relayLine, relay.warning ? Tone::warning : Tone::secondary, m_env);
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
    for (QObject *child : children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->parentWidget() && qobject_cast<ChromeField *>(label->parentWidget()))
            continue;
        const QVariant tone = label->property("tone");
        paint(label, tone.isValid() ? Tone(tone.toInt()) : Tone::secondary, env);
    }
    if (auto *mark = findChild<QWidget *>(QStringLiteral("mark")))
        static_cast<Mark *>(mark)->setEnvironment(env);
}
