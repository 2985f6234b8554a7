/*
 * Turns install plans into text a person can read and check, shows it in a modal dialog and
 * reports whether Install was chosen. The constructor asks steps() for the lines of each plan, and
 * steps() renders program calls through shellLine(); none of this runs a command. The heading and
 * step labels are collected in m_lines, from which shownText() reads them back. ask() wraps the
 * dialog in a blocking call, while runQuestion() and askToRun() put one ready-made line into an
 * alert instead.
 */
#include "Skills/Views/SkillInstallDialog.h"

#include "Support/ShellEscape.h"
#include "L10n.h"
#include "Support/Views/AlertDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace SkillInstallDialogParts {
namespace {

// A word the shell reads as it stands; anything else is quoted.
QString shellWord(const QString &word)
{
    // The + demands at least one character, so an empty word is handed to ShellEscape::quoted() as
    // well; left bare, it would vanish from the line and shift the arguments after it. A space, $,
    // ~ or quote mark is outside the set for the same reason: the shell would act on it.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    return plain.match(word).hasMatch() ? word : ShellEscape::quoted(word);
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    // QLabel guesses the format by default, so a name or argument holding markup could be drawn as
    // rich text and differ from what the plan contains.
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace
} // namespace SkillInstallDialogParts


QString SkillInstallDialog::shellLine(const SkillTools::Call &call)
{
    QStringList words{SkillInstallDialogParts::shellWord(call.tool)};
    for (const QString &argument : call.arguments)
        words << SkillInstallDialogParts::shellWord(argument);
    const QString line = words.join(u' ');
    if (call.workingDirectory.isEmpty())
        return line;
    // Both values go into one arg() call, which replaces the markers in a single pass. Chained
    // calls would also replace a "%2" that occurs inside the folder's name. The && keeps the
    // command from running when the cd fails.
    return QStringLiteral("cd %1 && %2").arg(SkillInstallDialogParts::shellWord(call.workingDirectory), line);
}

QList<SkillInstallDialog::Step> SkillInstallDialog::steps(const SkillInstaller::InstallPlan &plan)
{
    const auto locale = L10n::locale();
    using Route = SkillInstaller::InstallPlan::Route;
    // The first two routes return a single sentence, leaving command false; every other route goes
    // on to list its calls.
    switch (plan.route()) {
    case Route::installed:
        return {{L10n::t("Already installed: nothing runs.", locale)}};
    case Route::link:
        return {{L10n::t("Links %1 to the copy in %2; nothing runs.", locale, {plan.linkPath(), plan.linkTarget()})}};
    default:
        break;
    }
    QList<Step> lines;
    if (plan.route() == Route::plugin) {
        // What the install reads before it changes anything is shown too.
        lines << Step{L10n::t("First reads, changing nothing:", locale)};
        lines << Step{shellLine(SkillTools::listMarketplaces(plan.agent())), true};
        lines << Step{shellLine(SkillTools::marketplaceOrigin(QString())), true};
        lines << Step{L10n::t("(in the folder of each marketplace the agent lists)", locale)};
        lines << Step{L10n::t("Then runs:", locale)};
    }
    for (const SkillTools::Call &call : plan.calls())
        lines << Step{shellLine(call), true};
    // A plugin plan with one call yields six steps, five leading ones and the call. With two calls
    // it yields eight, since this note is then added.
    if (plan.route() == Route::plugin && plan.calls().size() > 1)
        lines << Step{L10n::t("The marketplace is added only when the agent does not know it yet.", locale)};
    return lines;
}

SkillInstallDialog::SkillInstallDialog(const SkillEntry &entry, const QList<SkillInstaller::InstallPlan> &plans,
                                       QWidget *parent)
    : QDialog(parent)
{
    const auto locale = L10n::locale();
    // first() must not be called on an empty list, so an entry without states gives an empty name.
    const QString name = entry.states.isEmpty() ? QString() : entry.states.first().skill.name;
    setWindowModality(Qt::WindowModal);
    setWindowTitle(L10n::t("Install %1", locale, {name}));
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        setWindowIcon(icon);

    auto *column = new QVBoxLayout(this);
    auto *message = SkillInstallDialogParts::plainLabel(L10n::t("Install %1?", locale, {name}), this);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    column->addWidget(message);
    column->addWidget(SkillInstallDialogParts::plainLabel(L10n::t("Nothing runs until you choose Install.", locale), this));

    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const SkillInstaller::InstallPlan &plan : plans) {
        auto *agent = SkillInstallDialogParts::plainLabel(SkillCatalog::displayName(plan.agent()), this);
        agent->setFont(bold);
        column->addSpacing(6);
        column->addWidget(agent);
        // m_lines only refers to the labels; the dialog owns them as their parent. The question
        // and the note above are left out of it, so shownText() starts at the first agent heading.
        m_lines << agent;
        for (const Step &step : steps(plan)) {
            auto *line = SkillInstallDialogParts::plainLabel(step.text, this);
            // Commands can be selected and copied, to run or check them by hand.
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            if (step.command) {
                // A command reads best on one line, as it would be typed.
                line->setWordWrap(false);
                line->setFont(mono);
            }
            line->setContentsMargins(12, 0, 0, 0);
            column->addWidget(line);
            m_lines << line;
        }
    }

    auto *buttons = new QDialogButtonBox(this);
    m_install = buttons->addButton(L10n::t("Install", locale), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(L10n::t("Cancel", locale), QDialogButtonBox::RejectRole);
    // Enter chooses Install unless another button has the focus.
    m_install->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addSpacing(6);
    column->addWidget(buttons);
    setMinimumWidth(480);
}

QStringList SkillInstallDialog::shownText() const
{
    QStringList text;
    for (const QLabel *line : m_lines)
        text << line->text();
    return text;
}

bool SkillInstallDialog::ask(const SkillEntry &entry, const QList<SkillInstaller::InstallPlan> &plans,
                             QWidget *parent)
{
    SkillInstallDialog dialog(entry, plans, parent);
    // exec() blocks until the dialog closes. Cancel, Escape and closing the window all end in
    // reject(), so they give false.
    return dialog.exec() == QDialog::Accepted;
}

SkillInstallDialog::RunQuestion SkillInstallDialog::runQuestion(const SkillEntry &entry, const QString &line)
{
    const auto locale = L10n::locale();
    const QString name = entry.states.isEmpty() ? QString() : entry.states.first().skill.name;
    // The line is passed on unchanged, without shellWord(), so the caller must hand over the exact
    // text that is to be typed.
    return {L10n::t("Run the set-up of %1 in a new terminal?", locale, {name}), line, L10n::t("Run", locale)};
}

bool SkillInstallDialog::askToRun(const SkillEntry &entry, const QString &line, QWidget *parent)
{
    const RunQuestion question = runQuestion(entry, line);
    return AlertDialog::confirm(question.message, question.detail, question.action, parent);
}

#include "moc_SkillInstallDialog.cpp"
