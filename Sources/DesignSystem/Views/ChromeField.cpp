/*
 * Wraps a text input in a padded, rounded box tinted by the palette and strips the input's own
 * frame and background. The box is painted by this widget behind its content, so it shows only
 * because makePlain() turns the content transparent. A new content widget and a new environment
 * both go through makePlain(), which can therefore run many times on the same input.
 */
#include "DesignSystem/Views/ChromeField.h"

#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromePainting.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

ChromeField::Look ChromeField::look(const ChromePalette &palette)
{
    return Look{withOpacity(palette.ink, palette.isLight ? 0.081 : 0.045),
                withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07)};
}

ChromeField::ChromeField(QWidget *content, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 6, 9, 6);
    layout->setSpacing(0);
    if (content)
        layout->addWidget(content);
    setEnvironment(env);
}

void ChromeField::setContent(QWidget *content)
{
    // The old content is destroyed at once, which also takes it out of the layout, so pointers to
    // it must not be kept. The new content must be a different widget; null leaves the field
    // empty.
    delete m_content;
    m_content = content;
    if (content)
        layout()->addWidget(content);
    makePlain(content, m_env);
}

void ChromeField::makePlain(QWidget *widget, const ViewEnvironment &env)
{
    if (!widget)
        return;
    QList<QWidget *> inputs = widget->findChildren<QWidget *>();
    // findChildren() searches all levels below the widget but leaves out the widget itself, which
    // is often the input.
    inputs.prepend(widget);
    const QColor ink = env.chromePalette.ink;
    for (QWidget *input : inputs) {
        const bool isText = qobject_cast<QLineEdit *>(input) || qobject_cast<QAbstractScrollArea *>(input) ||
                            qobject_cast<QLabel *>(input);
        if (!isText)
            continue;
        // setFont() itself sets WA_SetFont, so the attribute alone cannot tell the content's own
        // font from the one given here. The property marks the latter, and later calls go on
        // managing it while a font set by the content is left alone.
        if (!input->testAttribute(Qt::WA_SetFont) || input->property("chromeFieldFont").toBool()) {
            input->setFont(systemFont(12));
            input->setProperty("chromeFieldFont", true);
        }
        QPalette palette = input->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            palette.setColor(role, Qt::transparent);
        palette.setColor(QPalette::Text, ink);
        palette.setColor(QPalette::WindowText, ink);
        palette.setColor(QPalette::PlaceholderText, withOpacity(ink, 0.4));
        palette.setColor(QPalette::Highlight, withOpacity(env.chromePalette.accent, 0.45));
        palette.setColor(QPalette::HighlightedText, ink);
        input->setPalette(palette);
        input->setAttribute(Qt::WA_MacShowFocusRect, false);
        if (auto *line = qobject_cast<QLineEdit *>(input)) {
            line->setFrame(false);
            line->setTextMargins(0, 0, 0, 0);
        } else if (auto *area = qobject_cast<QAbstractScrollArea *>(input)) {
            area->setFrameShape(QFrame::NoFrame);
            // The viewport is a widget of its own with its own background, so clearing the area
            // alone would not let the field's fill through.
            area->viewport()->setAutoFillBackground(false);
            area->setAutoFillBackground(false);
        }
    }
}

void ChromeField::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    makePlain(m_content, env);
    update();
}

void ChromeField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Look l = look(m_env.chromePalette);
    ChromePainting::fill(painter, rect(), cornerRadius, l.fill);
    ChromePainting::strokeInside(painter, rect(), cornerRadius, l.border);
}

#include "moc_ChromeField.cpp"
