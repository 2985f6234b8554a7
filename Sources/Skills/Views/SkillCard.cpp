/*
 * Builds one catalog entry's card and keeps it current. SkillCardRules decides what to show; the
 * code here turns those answers into widgets and sends clicks to the model. refresh() rereads the
 * entry, busy mark and error after a new entry, a busyChanged signal or a language change, while
 * applyLook() sets fonts and palette colours. Controls are updated in place while their shape
 * holds and rebuilt otherwise. A click finds its control by index, so m_controls and
 * m_controlWidgets must keep the same order. states.first() is read throughout, so an entry must
 * hold at least one state.
 */
#include "Skills/Views/SkillCard.h"

#include "Skills/Views/SkillText.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeButtonBase.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/ToolTips.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Skills/Views/FlowLayout.h"
#include "Skills/Views/SkillLogo.h"
#include "Skills/Views/SkillUpdateSection.h"
#include "Skills/Views/TypeSafeKeyForm.h"
#include "Support/Views/AlertDialog.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

// The entry's name: a link in the card title's font, tinted ink, underlined under the pointer.
class SkillCardNameLink final : public ChromeButtonBase
{
public:
    // A virtual call made in the base constructor cannot reach this class's evaluate(), so it is
    // called here to fill m_look before the first paint.
    explicit SkillCardNameLink(QWidget *parent) : ChromeButtonBase({}, parent)
    {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        evaluate(Cause::none);
    }

    QSize sizeHint() const override
    {
        // Rounds the text width up and adds one pixel, so that rounding alone does not make
        // paintEvent() shorten the name at its preferred width: 80.3 becomes 81 + 1 = 82.
        const QFontMetricsF metrics(ChromeFont::cardTitle());
        return QSize(int(std::ceil(metrics.horizontalAdvance(text()))) + 1, int(std::ceil(metrics.height())));
    }
    // A zero minimum width lets a narrow header squeeze the name, which paintEvent() then shortens
    // with an ellipsis. Without it a long name would force the whole card wider.
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

    ChromeLinkButtonStyle::Look look() const { return m_look; }

protected:
    // Takes opacity, underline and colour from the shared link style for the current button state,
    // then replaces its font. The font must stay the one sizeHint() measures, or the text would no
    // longer fit the size it asked for.
    void evaluate(Cause) override
    {
        m_look = ChromeLinkButtonStyle{}.look(buttonState(), withOpacity(environment().chromePalette.ink, 0.95));
        m_look.font = ChromeFont::cardTitle();
        update();
    }
    bool hoverNeedsEnabled() const override { return false; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setOpacity(m_look.opacity);
        QFont font = m_look.font;
        font.setUnderline(m_look.underlined);
        painter.setFont(font);
        painter.setPen(m_look.foreground);
        const QString shown = QFontMetricsF(font).elidedText(text(), Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
        paintFocus(painter, rect(), 3);
    }

private:
    ChromeLinkButtonStyle::Look m_look;
};

namespace SkillCardDetail {
namespace {

using Control = SkillCardRules::Control;

QColor secondaryInk(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6);
}

QFont weighted(QFont font, QFont::Weight weight)
{
    font.setWeight(weight);
    return font;
}

// The shape of a control row: what each control is, not its titles or enabled marks. The
// same shape is refreshed in place; another one is built anew.
bool sameShape(const QList<Control> &a, const QList<Control> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Whether both have a permission is compared before their contents, so the dereferences
        // that follow run only when both sides hold one. The granted flag counts as shape because
        // a permission row has an extra button only while it is not granted.
        const bool same = a[i].kind == b[i].kind && a[i].action == b[i].action && a[i].agent == b[i].agent &&
                          a[i].mode == b[i].mode && a[i].permission.has_value() == b[i].permission.has_value() &&
                          (!a[i].permission || (a[i].permission->id == b[i].permission->id &&
                                                a[i].permission->granted == b[i].permission->granted));
        if (!same)
            return false;
    }
    return true;
}

// One permission of the desktop-control entry: its name, whether it is granted and, when not,
// a button to ask for it.
class PermissionRow final : public QWidget
{
public:
    PermissionRow(const Control &control, const ViewEnvironment &env, QWidget *parent) : QWidget(parent)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(SkillCard::permissionSpacing);
        name = new QLabel(this);
        name->setTextFormat(Qt::PlainText);
        status = new QLabel(this);
        status->setTextFormat(Qt::PlainText);
        row->addWidget(name, 0, Qt::AlignVCenter);
        row->addWidget(status, 0, Qt::AlignVCenter);
        // The button is created only here, so apply() can never add or drop it. When a permission
        // becomes granted, sameShape() reports a difference and the whole row is built anew
        // without the button.
        if (!control.permission->granted) {
            allow = new ChromeButton(QString(), ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, env, this);
            row->addWidget(allow, 0, Qt::AlignVCenter);
        }
        apply(control, env);
    }

    // Sets texts, fonts and colours from scratch, so the same call serves the first build, a
    // refresh after a model or language change, and a palette change from applyLook().
    void apply(const Control &control, const ViewEnvironment &env)
    {
        const Locale locale = L10n::locale();
        name->setText(L10n::t("%1:", locale, {control.title}));
        status->setText(control.permission->granted ? L10n::t("Granted", locale) : L10n::t("Not granted", locale));
        const QColor ink = env.chromePalette.ink;
        SkillText::paint(name, ChromeFont::caption(), ink);
        SkillText::paint(status, weighted(ChromeFont::caption(), QFont::DemiBold), ink);
        if (allow) {
            allow->setText(L10n::t("Allow", locale));
            allow->setEnabled(control.enabled);
        }
    }

    QLabel *name;
    QLabel *status;
    ChromeButton *allow = nullptr;
};

} // namespace
} // namespace SkillCardDetail

using SkillCardDetail::PermissionRow;

// Creates the fixed rows once, in display order, then lets refresh() fill them. Rows that may be
// empty are still created and later hidden, so an update never has to work out where to insert
// them.
SkillCard::SkillCard(SkillsModel &model, SkillEntry entry, const ConsoleColors &colors, QWidget *parent)
    : QWidget(parent), m_model(model), m_entry(std::move(entry)), m_entryId(m_entry.id()), m_colors(colors)
{
    // The default question is a modal alert over the card's window. window() is asked when the
    // question is shown, because the card may be placed in another window after construction.
    confirm = [this](const QString &message, const QString &detail, const QString &action) {
        return AlertDialog::confirm(message, detail, action, window());
    };
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto *content = new QWidget;
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(padding, padding, padding, padding);
    m_rows->setSpacing(rowSpacing);

    auto *header = new QHBoxLayout;
    header->setSpacing(headerSpacing);
    m_logo = new SkillLogo(m_entry.states.first().skill.logo, m_colors);
    m_logo->setParent(content);
    header->addWidget(m_logo, 0, Qt::AlignVCenter);
    m_name = new SkillCardNameLink(content);
    // Reads m_entry when clicked, so after setEntry() the link opens the new entry's source.
    m_name->setAction([this] { m_model.openSource(m_entry); });
    header->addWidget(m_name, 0, Qt::AlignVCenter);
    header->addStretch(1);
    // refresh() deletes and recreates the badge when its text changes. This slot holds its place
    // at the right end of the header, so the new badge lands where the old one was.
    m_badgeSlot = new QWidget(content);
    auto *badgeLayout = new QHBoxLayout(m_badgeSlot);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_badgeSlot, 0, Qt::AlignVCenter);
    m_rows->addLayout(header);

    m_title = new QLabel(content);
    m_title->setTextFormat(Qt::PlainText);
    m_rows->addWidget(m_title);
    m_description = SkillText::wrappingLabel(content);
    m_rows->addWidget(m_description);

    m_controlRow = new FlowRow(content);
    m_rows->addWidget(m_controlRow);

    m_help = SkillText::wrappingLabel(content);
    m_rows->addWidget(m_help);

    // The form is decided here once; setEntry() updates an existing form but neither adds nor
    // removes one. A card should therefore only be given later entries with the id it was built
    // for.
    if (m_entryId == QLatin1String("typesafe-ai")) {
        m_keyForm = new TypeSafeKeyForm(m_model, m_entry, m_colors, content);
        m_rows->addWidget(m_keyForm);
    }

    m_sectionsBox = new QWidget(content);
    m_sectionsLayout = new QVBoxLayout(m_sectionsBox);
    m_sectionsLayout->setContentsMargins(0, 0, 0, 0);
    m_sectionsLayout->setSpacing(rowSpacing);
    m_rows->addWidget(m_sectionsBox);

    m_error = SkillText::wrappingLabel(content);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_rows->addWidget(m_error);
    // Rows keep to the top; an aligned layout would size them by its size hint, not their
    // height for the width, and cut wrapped text short.
    m_rows->addStretch(1);

    m_card = new ChromeCard(content, m_env, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);

    // Both connections use the card as context. Qt drops the busyChanged connection when the card
    // is destroyed, so that lambda cannot run on a dead card.
    connect(&m_model, &SkillsModel::busyChanged, this, [this] { refresh(); });
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { refresh(); });
    // refresh() goes first because it creates the badge and the controls that applyLook() then
    // styles.
    refresh();
    applyLook();
}

// The new entry is stored before refresh() runs, since the texts, controls and sections are all
// derived from m_entry. The logo and key form are passed their parts here because refresh() does
// not touch them.
void SkillCard::setEntry(SkillEntry entry)
{
    m_entry = std::move(entry);
    m_entryId = m_entry.id();
    m_logo->setName(m_entry.states.first().skill.logo);
    if (m_keyForm)
        m_keyForm->setEntry(m_entry);
    refresh();
}

void SkillCard::setColors(const ConsoleColors &colors)
{
    // Kept as well as passed on, because refreshSections() gives these colours to sections it
    // creates later.
    m_colors = colors;
    m_logo->setColors(colors);
    if (m_keyForm)
        m_keyForm->setColors(colors);
    for (const auto &[agent, section] : m_sections)
        section->setColors(colors);
}

void SkillCard::setEnvironment(const ViewEnvironment &env)
{
    // Stored before applyLook(), which reads the palette from m_env both directly and through
    // statusColor().
    m_env = env;
    m_card->setEnvironment(env);
    applyLook();
}

QString SkillCard::titleText() const
{
    return m_title->text();
}

QString SkillCard::descriptionText() const
{
    return m_description->text();
}

QString SkillCard::statusText() const
{
    return m_badge ? m_badge->text() : QString();
}

std::optional<QColor> SkillCard::statusColor() const
{
    // The rules give only a kind of tint; the colour is looked up in the current palette on each
    // call, so it follows a theme change. No tint gives nullopt.
    switch (SkillCardRules::statusTint(m_entry)) {
    case SkillCardRules::Tint::none:
        return std::nullopt;
    case SkillCardRules::Tint::success:
        return m_env.chromePalette.success;
    case SkillCardRules::Tint::destructive:
        return m_env.chromePalette.destructive;
    }
    return std::nullopt;
}

QString SkillCard::helpText() const
{
    // isHidden() reports only an explicit hide, so the text is also returned while the card itself
    // is not on screen yet. isVisible() would be false then.
    return m_help->isHidden() ? QString() : m_help->text();
}

QString SkillCard::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

// Returns null for an index out of range as well as for a granted permission, whose row has no
// button. For a permission not yet granted it returns the button inside the row, not the row
// itself.
QAbstractButton *SkillCard::controlButton(int index) const
{
    if (index < 0 || index >= m_controlWidgets.size())
        return nullptr;
    QWidget *widget = m_controlWidgets[index];
    // PermissionRow declares no Q_OBJECT, so qobject_cast cannot be used to recognise it;
    // dynamic_cast does the job here and in the refresh code.
    if (auto *row = dynamic_cast<PermissionRow *>(widget))
        return row->allow;
    return qobject_cast<QAbstractButton *>(widget);
}

QAbstractButton *SkillCard::nameButton() const
{
    return m_name;
}

QList<SkillUpdateSection *> SkillCard::updateSections() const
{
    // Walks the layout and not m_sections, because the map is sorted by agent while the layout
    // holds the order on screen.
    QList<SkillUpdateSection *> sections;
    for (int i = 0; i < m_sectionsLayout->count(); ++i)
        if (auto *section = qobject_cast<SkillUpdateSection *>(m_sectionsLayout->itemAt(i)->widget()))
            sections.append(section);
    return sections;
}

// Brings each row in line with the entry, the model and the language without rebuilding the card.
// It is safe to repeat: unchanged controls, sections and badge are kept, and only their contents
// are set again.
void SkillCard::refresh()
{
    const Locale locale = L10n::locale();
    const bool busy = m_model.isBusy(m_entryId);
    const Skill &skill = m_entry.states.first().skill;

    m_name->setText(skill.name);
    m_name->setAccessibleName(skill.name);
    m_name->setToolTip(ToolTips::plain(skill.repo));
    m_name->updateGeometry();

    const QString status = SkillCardRules::statusText(m_entry, busy, locale);
    // A changed text, including the first one, needs a new badge; deleting the null pointer of the
    // first run does nothing. With the same text only the tint is set, since it can change on its
    // own.
    if (!m_badge || m_badge->text() != status) {
        delete m_badge;
        m_badge = new ChromeBadge(status, statusColor(), m_env, m_badgeSlot);
        m_badgeSlot->layout()->addWidget(m_badge);
    } else {
        m_badge->setTint(statusColor());
    }

    m_title->setText(SkillCatalog::shownTitle(skill, locale));
    m_description->setText(SkillCatalog::shownDescription(skill, locale));

    refreshControls(busy);

    const std::optional<QString> help = SkillCardRules::help(m_entry, locale);
    m_help->setText(help.value_or(QString()));
    // An empty help text hides the row just as a missing one does, so it leaves no blank gap. The
    // error row below is shown whenever the model has a value.
    m_help->setVisible(help.has_value() && !help->isEmpty());

    refreshSections();

    const std::optional<QString> error = m_model.error(m_entry);
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    updateGeometry();
}

// Rebuilds the row only when the shape changed, then writes titles, enabled marks and switch state
// into the widgets in either case. Going from "Install" to "Installing…" keeps the same button,
// while an installed entry gaining a switch gets a new row.
void SkillCard::refreshControls(bool busy)
{
    const QList<SkillCardRules::Control> controls = SkillCardRules::controls(m_entry, busy, L10n::locale());
    if (!SkillCardDetail::sameShape(controls, m_controls)) {
        // A control may be rebuilt while its own click runs (a reload during a question), so
        // the old ones leave the row now and are deleted later.
        for (QWidget *widget : std::as_const(m_controlWidgets)) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        m_controlRow->clear();
        m_controlWidgets.clear();
        for (const SkillCardRules::Control &control : controls) {
            // makeControl() takes the current length of m_controlWidgets as the control's index,
            // so each widget must be appended before the next one is made. The first gets 0, the
            // second 1.
            QWidget *widget = makeControl(control);
            m_controlRow->addWidget(widget);
            m_controlWidgets.append(widget);
        }
    }
    // Must be replaced even when the widgets are kept: the click actions read this list, and would
    // otherwise act on an outdated agent, mode or permission.
    m_controls = controls;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const SkillCardRules::Control &control = controls[i];
        QWidget *widget = m_controlWidgets[i];
        if (auto *row = dynamic_cast<PermissionRow *>(widget)) {
            row->apply(control, m_env);
        } else if (auto *toggle = qobject_cast<ChromeSwitch *>(widget)) {
            toggle->setAccessibleName(control.title);
            // setChecked() emits toggled when the value changes. Blocking it keeps a refresh from
            // being taken for a change by the user; clicked, which triggers the action, is not
            // emitted by setChecked() anyway.
            const QSignalBlocker quiet(toggle);
            toggle->setChecked(control.on);
            toggle->setEnabled(control.enabled);
            toggle->refreshLook();
        } else if (auto *button = qobject_cast<ChromeButton *>(widget)) {
            button->setText(control.title);
            button->setAccessibleName(control.title);
            button->setEnabled(control.enabled);
            button->updateGeometry();
        }
    }
    m_controlRow->setVisible(!controls.isEmpty());
}

QWidget *SkillCard::makeControl(const SkillCardRules::Control &control)
{
    using Kind = SkillCardRules::Control::Kind;
    const int index = int(m_controlWidgets.size());
    // Each control reads its current rule when used, so a refreshed title or state never
    // runs a stale action.
    const auto use = [this, index] {
        // A replaced widget lives on until its deferred deletion, and the new list may be shorter
        // than its index. With two controls left, an old index 3 does nothing.
        if (index < m_controls.size())
            trigger(m_controls[index]);
    };
    switch (control.kind) {
    case Kind::permission: {
        auto *row = new PermissionRow(control, m_env, nullptr);
        if (row->allow)
            row->allow->setAction(use);
        return row;
    }
    case Kind::pluginSwitch: {
        auto *toggle = new ChromeSwitch(QString(), control.on, m_env);
        // The model decides the new value; the switch goes back to the state the reload brings.
        connect(toggle, &QAbstractButton::clicked, this, use);
        return toggle;
    }
    case Kind::button:
        break;
    }
    auto *button = new ChromeButton(control.title, ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, m_env);
    button->setAction(use);
    return button;
}

void SkillCard::trigger(SkillCardRules::Control control)
{
    using Action = SkillCardRules::Control::Action;
    // Setup actions only open an address, so they are let through while the entry is busy,
    // matching the rules that keep those buttons enabled. Other actions stop here even if a click
    // arrives before the button is disabled.
    if (m_model.isBusy(m_entryId) && control.action != Action::setUp && control.action != Action::setUpConnection)
        return;
    // Only actions for which the rules return a question are held up. An unset confirm counts as a
    // refusal, so a removal never runs without an answer.
    if (const std::optional<SkillCardRules::Confirmation> question =
            SkillCardRules::confirmation(m_entry, control.action, L10n::locale())) {
        if (!confirm || !confirm(question->message, question->detail, question->action))
            return;
    }
    // Copied after the question, because a reload may replace m_entry while the dialog is open.
    // The copy also stays valid if a model call below leads to setEntry().
    const SkillEntry entry = m_entry;
    const Skill &skill = entry.states.first().skill;
    switch (control.action) {
    case Action::install:
        m_model.install(entry);
        return;
    case Action::chooseSkills:
    case Action::configure:
        m_model.runInTerminal(entry, QStringLiteral("setup"));
        return;
    case Action::removeIntegration:
    case Action::unwrap:
        m_model.runInTerminal(entry, QStringLiteral("disable"));
        return;
    case Action::start:
        m_model.runInTerminal(entry, QStringLiteral("start"), control.agent);
        return;
    case Action::removeFromList:
        m_model.removeRepository(entry);
        return;
    case Action::setUp:
    case Action::setUpConnection:
        if (skill.setupURL)
            m_model.open(*skill.setupURL);
        return;
    case Action::copyCommand:
        m_model.copyCommand(entry);
        return;
    case Action::copyMode:
        m_model.copyCommand(entry, control.mode);
        return;
    case Action::toggle:
        // One switch stands for one agent, so the entry's states are searched for that agent and
        // only the first match is toggled. If none matches, the model is not called.
        for (const SkillState &state : entry.states)
            if (state.agent == control.agent) {
                m_model.toggle(state);
                break;
            }
        // Until the reload answers, the switch shows what the model last said.
        refreshControls(m_model.isBusy(m_entryId));
        return;
    case Action::allow:
        if (control.permission)
            m_model.requestPermission(control.permission->id);
        return;
    }
}

// Matches the wanted sections to existing ones by agent, creates those that are new, deletes the
// rest and then puts them in order. It relies on an agent appearing at most once in the wanted
// list.
void SkillCard::refreshSections()
{
    const QList<SkillCardRules::UpdateSection> wanted = SkillCardRules::updateSections(m_entry);
    std::map<SkillCatalog::Agent, SkillUpdateSection *> kept;
    for (const SkillCardRules::UpdateSection &section : wanted) {
        const SkillCatalog::Agent agent = section.state.agent;
        const auto found = m_sections.find(agent);
        // The same agent's section keeps what the user opened, also when its label changes.
        if (found != m_sections.end()) {
            found->second->setLabel(section.label);
            found->second->setState(section.state);
            kept[agent] = found->second;
            // Taking reused sections out of the old map leaves only those no longer wanted, which
            // the loop below deletes. The pointer is saved in kept first, since erasing
            // invalidates the iterator.
            m_sections.erase(found);
        } else {
            auto *created = new SkillUpdateSection(m_model, section.state, section.label, m_colors, m_sectionsBox);
            created->setEnvironment(m_env);
            kept[agent] = created;
        }
    }
    for (const auto &[agent, section] : m_sections)
        delete section;
    m_sections = std::move(kept);
    for (const SkillCardRules::UpdateSection &section : wanted) {
        SkillUpdateSection *widget = m_sections[section.state.agent];
        // Taking each widget out and adding it at the end leaves the layout in the wanted order:
        // A, B with B, A wanted becomes B, A after the two steps. The widgets themselves are not
        // recreated, so their state survives.
        m_sectionsLayout->removeWidget(widget);
        m_sectionsLayout->addWidget(widget);
    }
}

void SkillCard::applyLook()
{
    const ChromePalette &palette = m_env.chromePalette;
    SkillText::paint(m_title, SkillCardDetail::weighted(ChromeFont::body(), QFont::Medium),
                                withOpacity(palette.ink, 0.95));
    SkillText::paint(m_description, ChromeFont::caption(), SkillCardDetail::secondaryInk(palette));
    SkillText::paint(m_help, ChromeFont::caption(), SkillCardDetail::secondaryInk(palette));
    SkillText::paint(m_error, ChromeFont::caption(), palette.destructive);
    // Sets only what depends on the environment, so texts and visibility stay as refresh() left
    // them.
    if (m_badge) {
        m_badge->setEnvironment(m_env);
        m_badge->setTint(statusColor());
    }
    // Permission rows colour their own labels in apply(), so a new palette reaches them only by
    // applying the current control again.
    for (qsizetype i = 0; i < m_controls.size() && i < m_controlWidgets.size(); ++i)
        if (auto *row = dynamic_cast<PermissionRow *>(m_controlWidgets[i]))
            row->apply(m_controls[i], m_env);
}

#include "moc_SkillCard.cpp"
