/*
 * Reads a line number from a small text field and hands it to the editor model, which decides
 * whether the field is shown. The field never hides itself: a rejected entry and an outside click
 * both ask the model to drop it, while an accepted number goes to the model's goTo. Showing the
 * widget clears the text and takes the focus, and hiding it clears the text again.
 */
#include "Console/Editor/Views/GoToLineField.h"

#include "Console/Editor/EditorModel.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/OutsideClickDismissal.h"
#include "L10n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

std::optional<qint64> GoToLineField::parseLine(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    // Only the ends were trimmed, so " +12\t" becomes "+12" and gives 12, while "1 2" keeps its
    // inner space and is refused below.
    const QStringView rest = QStringView(text).mid(from, to - from);
    qsizetype digits = rest.startsWith(u'+') || rest.startsWith(u'-') ? 1 : 0;
    // Covers both an empty entry and a lone sign.
    if (digits == rest.size())
        return std::nullopt;
    for (qsizetype i = digits; i < rest.size(); ++i)
        if (rest[i] < u'0' || rest[i] > u'9')
            return std::nullopt;
    // A leading "+" is no part of what toLongLong reads.
    bool ok = false;
    const qint64 line = (rest.startsWith(u'+') ? rest.mid(1) : rest).toLongLong(&ok);
    // Digits alone can still overflow: 9223372036854775808 is one past the 64-bit range and gives
    // none.
    if (!ok)
        return std::nullopt;
    return line;
}

GoToLineField::GoToLineField(EditorModel &model, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_model(&model)
    , m_env(env)
    , m_surface(new ChromeMenuSurface(env, this))
    , m_label(new QLabel(L10n::t("Go to line", L10n::locale())))
    , m_edit(new QLineEdit)
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(m_label);
    m_edit->setPlaceholderText(L10n::t("Line", L10n::locale()));
    m_edit->setAccessibleName(L10n::t("Line number", L10n::locale()));
    auto *field = new ChromeField(m_edit, env);
    field->setFixedWidth(fieldWidth);
    row->addWidget(field);
    m_surface->setContent(content);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_surface);
    connect(m_edit, &QLineEdit::returnPressed, this, &GoToLineField::submit);
    // The handler holds its own guarded pointer to the model, so a click that comes after the
    // model is gone does nothing.
    new OutsideClickDismissal(this, QRectF(), [model = m_model] {
        if (model)
            model->setGoToLineShown(false);
    });
    setEnvironment(env);
}

GoToLineField::~GoToLineField() = default;

void GoToLineField::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_surface->setEnvironment(env);
    pushEnvironment(m_surface, env);
    m_label->setFont(ChromeFont::caption());
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, withOpacity(env.chromePalette.ink, env.chromePalette.isLight ? 0.72 : 0.6));
    m_label->setPalette(p);
}

void GoToLineField::submit()
{
    if (!m_model)
        return;
    // The parsed value is wider than the int passed on. Clamping turns 3000000000 into 2147483647,
    // where a plain cast would wrap to a negative line.
    if (const std::optional<qint64> line = parseLine(m_edit->text()))
        m_model->goTo(int(std::clamp<qint64>(*line, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    else
        m_model->setGoToLineShown(false);
}

void GoToLineField::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_edit->clear();
    m_edit->setFocus(Qt::OtherFocusReason);
}

void GoToLineField::hideEvent(QHideEvent *event)
{
    m_edit->clear();
    QWidget::hideEvent(event);
}

#include "moc_GoToLineField.cpp"
