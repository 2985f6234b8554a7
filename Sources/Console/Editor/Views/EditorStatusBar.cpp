/*
 * Draws the line under a text editor and keeps it in step with the model. Signals from the model
 * and its status both lead to a refresh, which builds a fresh value from the model, compares it
 * with the one on screen and touches the widgets only when they differ. The path is the one
 * flexible part: it is cut to the width its label currently has, so it is cut again on each
 * resize. Clicking the caret position asks the model to show the go-to-line field, and the bar
 * itself opens nothing.
 */
#include "Console/Editor/Views/EditorStatusBar.h"

#include "Console/Editor/EditorModel.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/ChromeButtonStyles.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/ToolTips.h"
#include "L10n.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace EditorStatusBarImpl {
namespace {

const ChromePressStyle positionPress{0.94};

QColor statusInk(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5);
}

} // namespace
} // namespace EditorStatusBarImpl


EditorPositionButton::EditorPositionButton(const ViewEnvironment &env, QWidget *parent) : ChromeButtonBase(env, parent)
{
    m_scale.setOnChange([this] { update(); });
    setFocusPolicy(Qt::NoFocus);
    evaluate(Cause::none);
}

QSize EditorPositionButton::sizeHint() const
{
    const QFontMetricsF metrics(ChromeFont::caption());
    // Rounded up, since truncating a fractional text width such as 61.2 to 61 could clip the last
    // digit.
    return {int(std::ceil(metrics.horizontalAdvance(text()))), int(std::ceil(metrics.height()))};
}

void EditorPositionButton::evaluate(Cause cause)
{
    const double scale = EditorStatusBarImpl::positionPress.pressScale(isDown(), environment().accessibilityReduceMotion);
    // Only a press or release is animated. Any other cause jumps straight to the scale, as in the
    // constructor's first call.
    m_scale.set(scale, cause == Cause::press ? environment().animation(ChromePressStyle::motion) : Motion::none());
    update();
}

void EditorPositionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter is scaled, not the widget, so a press never moves the neighbouring labels.
    ChromePainting::scaleAbout(painter, QRectF(rect()), m_scale.value());
    painter.setFont(ChromeFont::caption());
    painter.setPen(EditorStatusBarImpl::statusInk(environment().chromePalette));
    painter.drawText(QRectF(rect()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

EditorStatusBar::Value EditorStatusBar::value(EditorModel &model)
{
    const Locale locale = L10n::locale();
    const EditorStatus &status = model.status();
    Value value;
    value.position = L10n::t("Ln %1, Col %2", locale, {QString::number(status.line()), QString::number(status.column())});
    if (status.selected() >= 1)
        value.selection = L10n::t("%1 selected", locale, {QString::number(status.selected())});
    value.path = relativePath(model.url(), model.root());
    value.encoding = model.encoding();
    value.lineEnding = EditorModel::raw(model.lineEnding());
    value.language = model.syntax().name();
    return value;
}

QString EditorStatusBar::relativePath(const QString &file, const QString &root)
{
    // Both paths are brought to the same textual form first, so doubled slashes or ".." parts do
    // not spoil the prefix test.
    const QString path = QDir::cleanPath(file);
    const QString base = QDir::cleanPath(root);
    // The added slash keeps sibling folders apart. With root "/w/app", "/w/app/src/a.cpp" becomes
    // "src/a.cpp" (cut at 6 + 1), while "/w/app2/a.cpp" stays whole.
    if (!base.isEmpty() && path.startsWith(base + u'/'))
        return path.mid(base.size() + 1);
    return path;
}

EditorStatusBar::EditorStatusBar(EditorModel &model, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_model(&model)
    , m_env(env)
    , m_position(new EditorPositionButton(env))
    , m_selection(new QLabel)
    , m_path(new QLabel)
    , m_encoding(new QLabel)
    , m_lineEnding(new QLabel)
    , m_language(new QLabel)
{
    setFixedHeight(height);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding, 0, padding, 0);
    row->setSpacing(spacing);
    row->addWidget(m_position);
    row->addWidget(m_selection);
    row->addWidget(m_path, 1);
    row->addSpacing(8 - spacing);
    row->addStretch(0);
    for (QLabel *label : {m_encoding, m_lineEnding, m_language})
        row->addWidget(label);
    // The path gives up its room first.
    m_path->setMinimumWidth(0);
    m_path->setTextFormat(Qt::PlainText); // a file's name, never markup
    // With its size hint ignored, a long path cannot widen the window, and setting a newly elided
    // text does not change the layout that determined its width.
    m_path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_position->setToolTip(L10n::t("Go to Line (Ctrl+L)", L10n::locale()));
    m_position->setAccessibleDescription(L10n::t("Go to line", L10n::locale()));
    m_position->setAction([this] {
        if (m_model)
            m_model->setGoToLineShown(true);
    });
    connect(&model.status(), &EditorStatus::changed, this, [this] { refresh(); });
    connect(&model, &EditorModel::stateChanged, this, [this] { refresh(); });
    setEnvironment(env);
    refresh();
}

void EditorStatusBar::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_position->setEnvironment(env);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, EditorStatusBarImpl::statusInk(env.chromePalette));
    for (QLabel *label : {m_selection, m_path, m_encoding, m_lineEnding, m_language}) {
        label->setFont(ChromeFont::caption());
        label->setPalette(p);
    }
    update();
}

void EditorStatusBar::refresh()
{
    if (!m_model)
        return;
    const Value next = value(*m_model);
    // Caret moves and state changes can come often, so an equal value ends here. The empty button
    // text marks a bar that has not been filled yet.
    if (next == m_value && !m_position->text().isEmpty())
        return;
    m_value = next;
    m_position->setText(m_value.position);
    // The button's size hint follows its text, so the row must be told to measure it again.
    m_position->updateGeometry();
    m_selection->setText(m_value.selection);
    // A hidden label takes no part in the row, so no gap is left where the selection would be.
    m_selection->setVisible(!m_value.selection.isEmpty());
    m_path->setToolTip(ToolTips::plain(m_value.path));
    m_encoding->setText(m_value.encoding);
    m_lineEnding->setText(m_value.lineEnding);
    m_language->setText(m_value.language);
    // The path label's text is set only through here; the tooltip above keeps the uncut path.
    elidePath();
}

void EditorStatusBar::elidePath()
{
    const QFontMetricsF metrics(ChromeFont::caption());
    m_path->setText(metrics.elidedText(m_value.path, Qt::ElideMiddle, std::max(0, m_path->width())));
}

void EditorStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layout has already resized the path label by now, so the text is cut to its new width.
    elidePath();
}

void EditorStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ChromePalette &palette = m_env.chromePalette;
    painter.fillRect(rect(), palette.window);
    painter.fillRect(QRectF(0, 0, width(), 1), withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07));
}

#include "moc_EditorStatusBar.cpp"
