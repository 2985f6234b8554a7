/*
 * Shows a form that adds a skill repository by its address, along with the wrapping caption label
 * it uses. The button and Return both lead to add(), which hands the text to the model in a
 * coroutine and keeps the outcome in m_saving and m_error. refresh() derives the texts, the
 * button's state and the error line from those two and the field, so it has to run after either
 * changes.
 */
#include "Skills/Views/RepositoryForm.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"
#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/SharedTask.h"
#include "Skills/Model/SkillsModel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

QColor SkillsCaption::secondary(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6);
}

QColor SkillsCaption::footer(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5);
}

// The colour is kept as a function of the palette, not as a value, so that a later environment can
// be applied to it.
SkillsCaption::SkillsCaption(const QString &text, Colour colour, const ViewEnvironment &env, QWidget *parent)
    : QLabel(text, parent), m_colour(std::move(colour))
{
    // Markup in a text is shown literally.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(ChromeFont::caption());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Needs m_colour, which the initialiser list has already set.
    setEnvironment(env);
}

QColor SkillsCaption::colour() const
{
    return m_colour(m_env.chromePalette);
}

void SkillsCaption::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // Works on a copy of the label's palette, so its other roles stay as they were.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour());
    setPalette(palette);
}

RepositoryForm::RepositoryForm(SkillsModel &model, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(&model), m_env(env)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_header = new ChromeSectionHeader(QString(), env, this);
    column->addWidget(m_header);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_field = new QLineEdit;
    // A hint of the form only; the address is never read from it.
    m_field->setPlaceholderText(QStringLiteral("https://%1/owner/repository").arg(QLatin1String(SkillCatalog::gitHubHost)));
    m_fieldFrame = new ChromeField(m_field, env, this);
    // The stretch gives the field all the width the button leaves.
    row->addWidget(m_fieldFrame, 1);
    m_add = new ChromeButton(QString(), {ChromeButtonStyle::Kind::standard, true}, env, this);
    row->addWidget(m_add);
    column->addLayout(row);

    m_note = new SkillsCaption(QString(), &SkillsCaption::secondary, env, this);
    column->addWidget(m_note);
    m_errorLine = new SkillsCaption(QString(), &SkillsCaption::destructive, env, this);
    // Lets the user select the error and copy it.
    m_errorLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_errorLine);

    connect(m_field, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { add(); });
    m_add->setAction([this] { add(); });
    // A language chosen while the form is open applies at once.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { refresh(); });
    // Comes last because it touches every widget made above, whose texts are empty until now.
    refresh();
}

QString RepositoryForm::address() const
{
    return m_field->text();
}

void RepositoryForm::refresh()
{
    const auto locale = L10n::locale();
    m_header->setText(L10n::t("GitHub repository", locale));
    m_note->setText(
        L10n::t("Add a skill repository, then choose what to install. Saved repositories stay here across app updates.",
                locale));
    m_add->setText(m_saving ? L10n::t("Adding…", locale) : L10n::t("Add repository", locale));
    // Only the button minds an empty field; Return still asks the model, which says why not.
    m_add->setEnabled(!m_saving && !address().isEmpty());
    // The label's length changes with the state and the language, so the row must ask for the
    // button's size again.
    m_add->updateGeometry();
    m_errorLine->setText(m_error.value_or(QString()));
    // Hidden without an error, the line takes no room in the column.
    m_errorLine->setVisible(m_error.has_value());
}

void RepositoryForm::add()
{
    if (m_saving || !m_model)
        return;
    // Set before the coroutine starts, so a second Return during the run ends at the check above.
    // The previous error stays visible until the run is over.
    m_saving = true;
    refresh();
    const QString text = address();
    // The model is captured separately because the form, and m_model with it, may be gone after
    // the wait.
    Async::spawn(this, Log::console(),
                 [this, model = m_model, text](Async::Guard guard) -> QCoro::Task<void> {
                     if (!model)
                         co_return;
                     // The model's work completes even when the form has gone meanwhile.
                     std::optional<QString> failure = co_await model->addRepository(text);
                     // Has to precede every use of a member after the wait, as the form may have
                     // been deleted.
                     if (!guard)
                         co_return;
                     // An empty result means success and clears the field; after a failure the
                     // text stays for correction.
                     m_error = std::move(failure);
                     if (!m_error)
                         m_field->clear();
                     // Clearing the field already triggers a refresh through textChanged, but with
                     // m_saving still true; the call below brings back the button's normal label.
                     m_saving = false;
                     refresh();
                 });
}

// Hands the environment to each child that draws with it; the texts do not depend on it, so no
// refresh() is needed.
void RepositoryForm::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_header->setEnvironment(env);
    m_fieldFrame->setEnvironment(env);
    m_add->setEnvironment(env);
    m_note->setEnvironment(env);
    m_errorLine->setEnvironment(env);
}

#include "moc_RepositoryForm.cpp"
