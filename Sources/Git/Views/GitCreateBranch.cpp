/*
 * Collects the name, start point and switch option of a new branch and passes them to the model in
 * a coroutine. The chosen start point lives in m_base and not in the picker, because the picker is
 * deleted and made again when the branches or the language change. m_saving blocks a second create
 * while one runs, and together with the name it decides whether the button is enabled. The
 * constructor makes its widgets without texts or colours, so recolor() and retranslate() have to
 * run after they all exist.
 */
#include "Git/Views/GitCreateBranch.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Git/GitModel.h"
#include "Git/Views/GitLabels.h"
#include "Git/Views/GitShared.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Retranslation.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

// An empty name runs through the loop without a hit and counts as blank. Other white space, such
// as a no-break space, makes a name non-blank.
bool GitCreateBranch::isBlank(const QString &name)
{
    for (const QChar c : name)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

bool GitCreateBranch::canCreate(const QString &name, bool saving)
{
    return !saving && !isBlank(name);
}

std::vector<ChromeDropdown::Option> GitCreateBranch::startPoints(const QList<GitBranch> &branches,
                                                                 const QString &current)
{
    std::vector<ChromeDropdown::Option> options;
    for (const GitBranch &branch : branches) {
        if (branch.isRemote)
            continue;
        // Only the label carries the mark; the value stays the bare name, since it is what
        // create() passes on. For the current branch "main" the value is "main" and the label
        // "main (current)".
        const QString label = branch.name == current ? L10n::t("%1 (current)", L10n::locale(), {branch.name})
                                                     : branch.name;
        options.push_back({branch.name, label});
    }
    return options;
}

std::optional<QString> GitCreateBranch::startPoint(const QString &base)
{
    if (base.isEmpty())
        return std::nullopt;
    return base;
}

GitCreateBranch::GitCreateBranch(GitModel &model, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(model), m_env(env)
{
    setFixedWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    m_title = GitLabels::make({}, ChromeFont::modalTitle(), {});
    column->addWidget(m_title);

    m_name = new QLineEdit;
    m_nameField = new ChromeField(m_name, env);
    column->addWidget(m_nameField);
    connect(m_name, &QLineEdit::textChanged, this, &GitCreateBranch::updateCreate);
    // Return in the field always asks the model, which answers a blank name itself.
    connect(m_name, &QLineEdit::returnPressed, this, &GitCreateBranch::create);

    m_fromRow = new QHBoxLayout;
    m_fromLabel = GitLabels::make({}, ChromeFont::body(), {});
    m_fromRow->addWidget(m_fromLabel);
    // The row holds the label at index 0 and this stretch after it. rebuildPicker() inserts the
    // picker at index 1, between the two, so the order of these calls matters.
    m_fromRow->addStretch(1);
    column->addLayout(m_fromRow);
    rebuildPicker(false);
    connect(&model, &GitModel::branchesChanged, this, [this] { rebuildPicker(false); });
    // The current branch decides which label is marked, so a change of it alone can make the
    // options differ.
    connect(&model, &GitModel::currentBranchChanged, this, [this] { rebuildPicker(false); });

    m_checkout = new ChromeSwitch(QString(), true, env);
    m_checkout->setFont(ChromeFont::body());
    column->addWidget(m_checkout, 0, Qt::AlignLeft);

    m_errorLabel = GitLabels::make({}, ChromeFont::caption(), {});
    m_errorLabel->setWordWrap(true);
    m_errorLabel->hide();
    column->addWidget(m_errorLabel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new ChromeButton(QString(), {ChromeButtonStyle::Kind::standard, false}, env);
    m_cancel->setRole(ButtonRole::cancel);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_model.setCreatingBranch(false); });
    m_create = new ChromeButton(QString(), {ChromeButtonStyle::Kind::accent, false}, env);
    connect(m_create, &QAbstractButton::clicked, this, &GitCreateBranch::create);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_create);
    column->addLayout(buttons);

    recolor();
    retranslate();
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { retranslate(); });
}

// Sets the texts at construction and again at each language change. What the user has typed or
// chosen is not touched.
void GitCreateBranch::retranslate()
{
    const Locale locale = L10n::locale();
    m_title->setText(L10n::t("New Branch", locale));
    m_name->setPlaceholderText(L10n::t("Branch name", locale));
    m_name->setAccessibleName(L10n::t("Branch name", locale));
    m_fromLabel->setText(L10n::t("From", locale));
    m_checkout->setText(L10n::t("Switch to the new branch", locale));
    m_checkout->setAccessibleName(m_checkout->text());
    m_checkout->updateGeometry();
    m_cancel->setText(L10n::t("Cancel", locale));
    m_cancel->setAccessibleName(m_cancel->text());
    m_cancel->updateGeometry();
    m_create->setAccessibleName(L10n::t("Create", locale));
    // Forced, because the picker's own title is translated too, and the options can compare equal
    // across languages when no branch in the list is the current one.
    rebuildPicker(true);
    // An error already on screen is carried over into the new language; with none, the line stays
    // hidden.
    setError(m_error ? std::optional(L10n::retranslated(*m_error, locale)) : std::nullopt);
    // Called with the unchanged value to set the button's text again, which depends on whether a
    // create is running.
    setSaving(m_saving);
}

void GitCreateBranch::rebuildPicker(bool again)
{
    const std::vector<ChromeDropdown::Option> options = startPoints(m_model.branches(), m_model.currentBranch());
    // Every load announces the branches again: the same list keeps the picker, and an open list
    // stays open.
    const auto same = [](const std::vector<ChromeDropdown::Option> &a, const std::vector<ChromeDropdown::Option> &b) {
        // This form of std::equal compares the lengths as well, so a list that is merely the
        // beginning of the other does not count as the same.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
            return x.value == y.value && x.label == y.label;
        });
    };
    if (m_picker && !again && same(options, m_pickerOptions))
        return;
    m_pickerOptions = options;
    // Has to be read before the old picker is deleted, so that a list the user has open is opened
    // again on the new one.
    const bool wasOpen = m_picker && m_picker->isOpen();
    // Deleted at once and not later: the layout drops its entry, and index 1 is free for the new
    // picker. On the first call the pointer is null and this does nothing.
    delete m_picker;
    // m_base goes in as the selection, so the user's choice outlives the old picker.
    m_picker = new ChromeDropdown(L10n::t("From", L10n::locale()), options, m_base, m_env);
    connect(m_picker, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
        // create() reads m_base, so the choice is recorded there first; the picker is then told to
        // show it.
        m_base = value.toString();
        m_picker->setSelection(value);
    });
    m_fromRow->insertWidget(1, m_picker);
    if (wasOpen)
        m_picker->setOpen(true);
}

void GitCreateBranch::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget can be shown again, for instance after its window was hidden. The start point
    // chosen in the meantime must not be reset then.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The picker starts at the current branch, and typing goes to the name.
    m_base = m_model.currentBranch();
    m_picker->setSelection(m_base);
    m_name->setFocus(Qt::OtherFocusReason);
}

void GitCreateBranch::keyPressEvent(QKeyEvent *event)
{
    // "Create" is the default action.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // Accepted even when Create is disabled, so that the key does not travel on to the parent
        // widget.
        event->accept();
        if (m_create->isEnabled())
            create();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GitCreateBranch::create()
{
    // Return in the name field calls this directly, whatever the button's state, so the check for
    // a running create has to be here too.
    if (m_saving)
        return;
    // Set before the coroutine starts, so a second Return finds the form busy.
    setSaving(true);
    // The fields are read now and captured by value. The user can still edit them while the model
    // works, and that must not alter the running create.
    const QString name = m_name->text();
    const std::optional<QString> base = startPoint(m_base);
    const bool checkout = m_checkout->isChecked();
    Async::spawn(this, Log::console(), [this, name, base, checkout](Async::Guard guard) -> QCoro::Task<void> {
        const std::optional<QString> error = co_await m_model.createBranch(name, base, checkout);
        // A create that succeeded has closed the form already.
        if (!guard)
            co_return;
        // The error and the saving state are settled before the signal goes out, so a receiver
        // that asks isSaving() or error() sees the outcome.
        setError(error);
        setSaving(false);
        emit created(error);
    });
}

void GitCreateBranch::setSaving(bool saving)
{
    m_saving = saving;
    m_create->setText(saving ? L10n::t("Creating…", L10n::locale()) : L10n::t("Create", L10n::locale()));
    // The two texts differ in width, so the layout has to ask for the button's size again.
    m_create->updateGeometry();
    updateCreate();
}

void GitCreateBranch::setError(const std::optional<QString> &error)
{
    m_error = error;
    m_errorLabel->setText(error.value_or(QString()));
    m_errorLabel->setVisible(error.has_value());
}

void GitCreateBranch::updateCreate()
{
    m_create->setEnabled(canCreate(m_name->text(), m_saving));
}

void GitCreateBranch::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // The casts give the list's elements one common type, which the loop needs. The labels are not
    // in it; recolor() takes care of them.
    for (QWidget *child : {m_nameField, static_cast<QWidget *>(m_picker), static_cast<QWidget *>(m_checkout),
                           static_cast<QWidget *>(m_cancel), static_cast<QWidget *>(m_create)})
        pushEnvironment(child, env);
    recolor();
}

void GitCreateBranch::recolor()
{
    const ChromePalette &palette = m_env.chromePalette;
    GitLabels::recolor(m_title, GitInk::primary(palette));
    GitLabels::recolor(m_fromLabel, GitInk::primary(palette));
    GitLabels::recolor(m_errorLabel, palette.destructive);
}

#include "moc_GitCreateBranch.cpp"
