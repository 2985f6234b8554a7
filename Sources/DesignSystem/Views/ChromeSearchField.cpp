/*
 * Builds a search box from a magnifier, a line edit and a clear button inside ChromeField. Edits,
 * whether typed, set or cleared, pass through the line edit's textChanged signal, which shows or
 * hides the button and is sent on to listeners. Return takes a separate path to the submit
 * callback.
 */
#include "DesignSystem/Views/ChromeSearchField.h"

#include "DesignSystem/Views/SymbolView.h"
#include "L10n.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>

namespace {
// Fills the caller's three pointers. The widgets are made without a parent; adding them to the
// layout gives them to the row.
QWidget *searchRow(SymbolView *&magnifier, QLineEdit *&edit, SymbolButton *&clear, const QString &prompt)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    magnifier = new SymbolView(QStringLiteral("magnifyingglass"), 11, QFont::Medium, Qt::white);
    edit = new QLineEdit;
    edit->setPlaceholderText(prompt);
    clear = new SymbolButton(QStringLiteral("xmark.circle.fill"), 11, QFont::Normal, Qt::white);
    clear->setAccessibleName(L10n::t("Clear search", L10n::locale()));
    clear->hide();
    layout->addWidget(magnifier, 0, Qt::AlignVCenter);
    layout->addWidget(edit, 1);
    layout->addWidget(clear, 0, Qt::AlignVCenter);
    return row;
}
}

ChromeSearchField::ChromeSearchField(const QString &prompt, std::function<void()> onSubmit, const ViewEnvironment &env,
                                     QWidget *parent)
    : ChromeField(nullptr, env, parent), m_onSubmit(std::move(onSubmit))
{
    setContent(searchRow(m_magnifier, m_edit, m_clear, prompt));
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clear->setVisible(!text.isEmpty());
        emit textChanged(text);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        if (m_onSubmit)
            m_onSubmit();
    });
    connect(m_clear, &QAbstractButton::clicked, this, [this] { m_edit->clear(); });
    // The symbols were created white, and only now do they exist to be given the palette's ink.
    setEnvironment(env);
}

QString ChromeSearchField::text() const
{
    return m_edit->text();
}

void ChromeSearchField::setText(const QString &text)
{
    // QLineEdit::setText() moves the cursor to the end and clears the undo history, so text that
    // is already there is left alone.
    if (text != m_edit->text())
        m_edit->setText(text);
}

void ChromeSearchField::setEnvironment(const ViewEnvironment &env)
{
    ChromeField::setEnvironment(env);
    if (!m_magnifier)
        return; // still being built
    m_magnifier->setColour(withOpacity(env.chromePalette.ink, 0.45));
    m_clear->setColour(withOpacity(env.chromePalette.ink, 0.4));
}

void ChromeSearchField::showEvent(QShowEvent *event)
{
    ChromeField::showEvent(event);
    // Every time the box comes on screen, once it is really there.
    QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->setFocus(Qt::OtherFocusReason); });
}

#include "moc_ChromeSearchField.cpp"
