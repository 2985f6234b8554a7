/*
 * Draws one agent's update state for a skill and turns clicks into calls on the skills model. The
 * constructor builds the widgets once; from then on refresh() takes a snapshot with inputs(),
 * passes it through the SkillUpdateRules functions and writes the results into those widgets.
 * Model signals, the setters for state and label, and both disclosures end in refresh(), and
 * m_refreshing keeps its own writes to the chevrons from counting as clicks. A button click goes
 * to trigger(), which consults the rules afresh before it calls the model. Colours take a separate
 * path, from setEnvironment() to applyColours().
 */
#include "Skills/Views/SkillUpdateSection.h"

#include "ConsoleKit/Views/ThinScrollBar.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeLinkButton.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "L10n.h"
#include "Skills/Views/FlowLayout.h"
#include "Support/Views/AlertDialog.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace SkillUpdateSectionParts {
namespace {


QLabel *captionLabel(QWidget *parent, bool wrap)
{
    auto *label = new QLabel(parent);
    label->setFont(ChromeFont::caption());
    label->setWordWrap(wrap);
    // Notes and errors come from outside this class. As plain text, angle brackets in them are
    // shown as they are, where the label's automatic default could render them as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Changes one role in a copy of the widget's palette, so its other roles stay as they were.
void setTextColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Secondary text of the skills panel: ink at 0.72 on a light palette, 0.6 on a dark one.
QColor secondaryInk(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6);
}

// The opacity is the same on light and dark palettes, unlike in secondaryInk().
QColor primaryInk(const ChromePalette &palette)
{
    return withOpacity(palette.ink, 0.95);
}

// A disclosure chevron and a caption title that opens and closes what follows it.
QWidget *disclosureRow(DisclosureChevron *chevron, QLabel *title, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    // The chevron arrives without a parent and the title with another one; adding them to this
    // layout makes the row the parent of both.
    line->addWidget(chevron, 0, Qt::AlignVCenter);
    // The stretch gives the title the rest of the width, so a click to the right of its words
    // still lands on the label and toggles.
    line->addWidget(title, 1, Qt::AlignVCenter);
    title->setCursor(Qt::PointingHandCursor);
    return row;
}

} // namespace
} // namespace SkillUpdateSectionParts

// Keeps the model as a guarded pointer, so the model may be destroyed before the section; inputs()
// and trigger() check for that. The closing applyColours() and refresh() touch nearly every
// widget, so they must stay after the last one is created.
SkillUpdateSection::SkillUpdateSection(SkillsModel &model, SkillState state, QString label, const ConsoleColors &colors,
                                       QWidget *parent)
    : QWidget(parent), m_model(&model), m_state(std::move(state)), m_label(std::move(label)), m_colors(colors)
{
    // window() is looked up when the question is asked, because the section may not sit in its
    // final window yet while it is being built.
    confirm = [this](QString message, QString detail, QString action) {
        return AlertDialog::confirm(message, detail, action, window());
    };
    setFont(ChromeFont::caption());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // m_env still holds its defaults here. setEnvironment() later replaces the copy given to the
    // chevrons, the link and the buttons.
    m_disclosure = new DisclosureChevron(false, m_env);
    m_title = SkillUpdateSectionParts::captionLabel(this, true);
    // A label has no click signal of its own; eventFilter() turns a mouse release on it into a
    // toggle.
    m_title->installEventFilter(this);
    column->addWidget(SkillUpdateSectionParts::disclosureRow(m_disclosure, m_title, this));
    // The chevron also reports what refresh() sets; only the user's own clicks are a choice.
    connect(m_disclosure, &DisclosureChevron::expandedChanged, this, [this](bool open) {
        if (m_refreshing)
            return;
        // Until this is first set, m_expanded is empty and the rules decide. Afterwards a section
        // the user closed stays closed, even if a later check brings a result.
        m_expanded = open;
        refresh();
    });

    m_body = new QWidget(this);
    auto *stack = new QVBoxLayout(m_body);
    // The gap under the title belongs to the body and the column has no spacing, so a closed
    // section leaves no empty strip.
    stack->setContentsMargins(0, topPadding, 0, 0);
    stack->setSpacing(spacing);

    m_versions = SkillUpdateSectionParts::captionLabel(m_body, true);
    m_note = SkillUpdateSectionParts::captionLabel(m_body, true);
    m_lastAction = SkillUpdateSectionParts::captionLabel(m_body, true);
    m_link = new ChromeLinkButton(L10n::t("Release / source changes", L10n::locale()), m_env, m_body);
    connect(m_link, &QAbstractButton::clicked, this, [this] {
        // The link is asked for again at the click, so what opens is what the model holds now and
        // not what the last refresh() saw.
        const SkillUpdateRules::Inputs now = inputs();
        if (const std::optional<QString> link = SkillUpdateRules::changesLink(now); link && m_model)
            m_model->open(*link); // the model opens http and https only
    });

    m_review = new QWidget(m_body);
    auto *reviewColumn = new QVBoxLayout(m_review);
    reviewColumn->setContentsMargins(0, 0, 0, 0);
    reviewColumn->setSpacing(spacing);
    m_reviewDisclosure = new DisclosureChevron(false, m_env);
    m_reviewTitle = SkillUpdateSectionParts::captionLabel(m_review, false);
    m_reviewTitle->setText(L10n::t("Review file changes", L10n::locale()));
    m_reviewTitle->installEventFilter(this);
    reviewColumn->addWidget(SkillUpdateSectionParts::disclosureRow(m_reviewDisclosure, m_reviewTitle, m_review));
    connect(m_reviewDisclosure, &DisclosureChevron::expandedChanged, this, [this](bool open) {
        if (m_refreshing)
            return;
        m_reviewOpen = open;
        refresh();
    });
    // A plain text view lays out only what it shows, so a long diff costs nothing until scrolled.
    m_reviewText = new QPlainTextEdit(m_review);
    m_reviewText->setReadOnly(true);
    // Has to follow setReadOnly(), which sets interaction flags of its own; this adds selecting by
    // keyboard to selecting by mouse.
    m_reviewText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // setReviewText() counts line breaks to find the height, which works because a long line is
    // not wrapped into several rows.
    m_reviewText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_reviewText->setFrameShape(QFrame::NoFrame);
    m_reviewText->setFont(ChromeFont::mono());
    m_reviewText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_reviewText->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The width hint is ignored so that long diff lines cannot widen the card. The height is the
    // one setReviewText() fixes.
    m_reviewText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_reviewText->document()->setDocumentMargin(0);
    m_reviewText->viewport()->setAutoFillBackground(false);
    m_reviewText->setCornerWidget(new QWidget); // where the two indicators meet: nothing drawn
    m_reviewText->setAutoFillBackground(false);
    reviewColumn->addWidget(m_reviewText);

    m_row = new FlowRow(m_body);
    // Every button waits in the row in its order; the rules show the ones that apply.
    using Action = SkillUpdateRules::Action;
    for (const Action action :
         {Action::check, Action::apply, Action::openReview, Action::rollBack, Action::repair, Action::openBackup}) {
        auto *button = new ChromeButton(QString(), {.kind = ChromeButtonStyle::Kind::standard, .compact = true}, m_env);
        // An explicit hide outlasts the parent being shown, so a button stays out of sight until
        // refresh() finds a rule for it.
        button->hide();
        connect(button, &QAbstractButton::clicked, this, [this, action] { trigger(action); });
        // The hash serves to find a button by its action; the order on screen comes from adding to
        // the row in this loop.
        m_buttons.insert(int(action), button);
        m_row->addWidget(button);
    }
    m_error = SkillUpdateSectionParts::captionLabel(m_body, true);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);

    stack->addWidget(m_versions);
    stack->addWidget(m_note);
    stack->addWidget(m_lastAction);
    // Left alignment keeps the link at its own width, so the empty space beside it is not
    // clickable.
    stack->addWidget(m_link, 0, Qt::AlignLeft);
    stack->addWidget(m_review);
    stack->addWidget(m_row);
    stack->addWidget(m_error);
    column->addWidget(m_body);
    // Not Maximum: that caps the height at the size hint, below the wrapped note's height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    // refresh() reads the whole state again, so one slot serves the three signals and needs
    // nothing they may carry.
    connect(&model, &SkillsModel::updatesChanged, this, &SkillUpdateSection::refresh);
    connect(&model, &SkillsModel::busyChanged, this, &SkillUpdateSection::refresh);
    connect(&model, &SkillsModel::checkingAllChanged, this, &SkillUpdateSection::refresh);
    applyColours();
    refresh();
}

// Replacing m_state is enough for the buttons and the link too, since their handlers read it at
// the click and keep no copy from construction.
void SkillUpdateSection::setState(SkillState state)
{
    m_state = std::move(state);
    refresh();
}

void SkillUpdateSection::setLabel(QString label)
{
    m_label = std::move(label);
    refresh();
}

void SkillUpdateSection::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
}

void SkillUpdateSection::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_disclosure->setEnvironment(env);
    m_reviewDisclosure->setEnvironment(env);
    m_link->setEnvironment(env);
    for (ChromeButton *button : std::as_const(m_buttons))
        button->setEnvironment(env);
    // The labels and the review text take no environment themselves; they get their colours here,
    // after m_env has been replaced.
    applyColours();
}

// Without a model only the installed flag is filled in and the rest keeps its defaults. An error
// stored under the record key means the reading failed; with no such key updateError stays empty.
SkillUpdateRules::Inputs SkillUpdateSection::inputs() const
{
    SkillUpdateRules::Inputs result;
    result.installed = m_state.installed;
    if (!m_model)
        return result;
    result.update = m_model->update(m_state);
    // Asked by skill id alone, so an operation on the same entry for another agent counts as busy
    // too. The error below is looked up by agent and skill together.
    result.busy = m_model->isBusy(m_state.skill.id);
    result.checkingAll = m_model->checkingAll();
    const QString key = SkillUpdater::recordKey(m_state.agent, m_state.skill.id);
    if (const auto found = m_model->updateErrors().constFind(key); found != m_model->updateErrors().constEnd())
        result.updateError = *found;
    return result;
}

QString SkillUpdateSection::status() const
{
    return SkillUpdateRules::headline(inputs());
}

QString SkillUpdateSection::title() const
{
    return SkillUpdateRules::title(m_label, inputs());
}

// Worked out from the model and the user's choice, not read back from the chevron, so it also
// holds between two refreshes.
bool SkillUpdateSection::isOpen() const
{
    return SkillUpdateRules::isOpen(m_expanded, inputs());
}

void SkillUpdateSection::setOpen(bool open)
{
    m_expanded = open;
    refresh();
}

bool SkillUpdateSection::isReviewOpen() const
{
    return m_reviewOpen;
}

void SkillUpdateSection::setReviewOpen(bool open)
{
    m_reviewOpen = open;
    refresh();
}

// Goes by the actions of the last refresh(), not by visibility: in a closed section a button is
// still returned although it is not on screen.
ChromeButton *SkillUpdateSection::button(SkillUpdateRules::Action action) const
{
    return m_shownActions.contains(action) ? m_buttons.value(int(action)) : nullptr;
}

QList<ChromeButton *> SkillUpdateSection::buttons() const
{
    QList<ChromeButton *> shown;
    for (const SkillUpdateRules::Action action : m_shownActions)
        shown << m_buttons.value(int(action));
    return shown;
}

bool SkillUpdateSection::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a title opens or closes like its chevron.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == m_title) {
            // Flips the state in effect and not m_expanded, which is empty before the first
            // choice. A section that opened by itself is thus closed by the first click.
            setOpen(!isOpen());
            return true;
        }
        if (watched == m_reviewTitle) {
            setReviewOpen(!m_reviewOpen);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SkillUpdateSection::refresh()
{
    // One snapshot serves the whole pass, so the title, texts and buttons cannot describe
    // different moments of the model.
    const SkillUpdateRules::Inputs now = inputs();
    const bool open = SkillUpdateRules::isOpen(m_expanded, now);
    // Set before the chevrons are touched and put back to its former value on return, whichever
    // way the function ends.
    const QScopedValueRollback refreshing(m_refreshing, true);

    m_title->setText(SkillUpdateRules::title(m_label, now));
    m_disclosure->setExpanded(open);
    m_body->setVisible(open);

    // An absent text hides the label but leaves the old words in it, so a label's text alone does
    // not tell what is shown; its visibility does.
    const auto showText = [](QLabel *label, const std::optional<QString> &text) {
        if (text && label->text() != *text)
            label->setText(*text);
        label->setVisible(text.has_value());
    };
    showText(m_versions, SkillUpdateRules::versions(now));
    showText(m_note, SkillUpdateRules::note(now));
    showText(m_lastAction, SkillUpdateRules::lastActionMessage(now));
    showText(m_error, now.updateError);
    m_link->setVisible(SkillUpdateRules::changesLink(now).has_value());

    const std::optional<QString> changes = SkillUpdateRules::fileChanges(now);
    m_review->setVisible(changes.has_value());
    m_reviewDisclosure->setExpanded(m_reviewOpen);
    m_reviewText->setVisible(m_reviewOpen);
    // Filled even while the review is closed, so text and height are ready when it opens. Without
    // changes the old text stays in the hidden view.
    if (changes)
        setReviewText(*changes);

    const QList<SkillUpdateRules::Button> rules = SkillUpdateRules::buttons(now);
    m_shownActions.clear();
    for (const SkillUpdateRules::Button &rule : rules)
        m_shownActions << rule.action;
    // The hash yields the buttons in no particular order, which is harmless here: this loop
    // changes their state, not their place in the row.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        ChromeButton *button = it.value();
        const auto action = SkillUpdateRules::Action(it.key());
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [action](const SkillUpdateRules::Button &shown) { return shown.action == action; });
        if (rule == rules.end()) {
            button->hide();
            continue;
        }
        if (button->text() != rule->title) {
            button->setText(rule->title);
            button->setAccessibleName(rule->title);
        }
        button->setEnabled(rule->enabled);
        button->show();
    }
    // Parts may have appeared or gone, so the surrounding layout has to ask for the size again.
    updateGeometry();
}

void SkillUpdateSection::setReviewText(const QString &text)
{
    // Setting the same text again would throw away the selection and the scroll position.
    if (m_reviewSource == text)
        return;
    // The text is kept as received because reading it back from the editor can give a different
    // string, for instance in its line ends, and the comparison above would then fail.
    m_reviewSource = text;
    m_reviewText->setPlainText(text);
    const QFontMetricsF metrics(m_reviewText->font());
    // The last line has no break after it, hence the one added: two lines with one break count as
    // 2, and an empty text counts as 1.
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    // Room for every line up to the cap, and for the horizontal indicator under long lines.
    const double content = double(lines) * metrics.lineSpacing() + 6 + 2;
    // With a line spacing of 15, ten lines need 150 + 8 = 158 and get that; fifteen need 233 and
    // are cut to 220, where the view scrolls. Rounding up keeps a fraction from clipping the last
    // line.
    m_reviewText->setFixedHeight(int(std::ceil(std::min(content, double(reviewMaxHeight)))));
}

void SkillUpdateSection::trigger(SkillUpdateRules::Action action)
{
    if (!m_model)
        return;
    // The rules decide again at the moment of the click: the model may have moved on.
    const QList<SkillUpdateRules::Button> rules = SkillUpdateRules::buttons(inputs());
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [action](const SkillUpdateRules::Button &button) { return button.action == action; });
    if (rule == rules.end() || !rule->enabled)
        return;
    switch (action) {
    case SkillUpdateRules::Action::check:
        m_model->checkUpdate(m_state);
        break;
    case SkillUpdateRules::Action::apply:
        m_model->applyUpdate(m_state);
        break;
    case SkillUpdateRules::Action::openReview:
        // The same model call as for openBackup below; the flag alone tells the two apart.
        m_model->openBackup(m_state, true);
        break;
    case SkillUpdateRules::Action::rollBack: {
        const SkillUpdateRules::Question question = SkillUpdateRules::rollbackQuestion(m_state);
        // The question waits for an answer while events go on running, so setState() may replace
        // m_state or the model may be destroyed meanwhile. The copies make the rollback act on the
        // state the question was about, and the model is tested again after the answer.
        const SkillState state = m_state;
        const QPointer<SkillsModel> model = m_model;
        if (!confirm(question.message, question.detail, question.action) || !model)
            return;
        model->rollback(state);
        break;
    }
    case SkillUpdateRules::Action::repair: {
        const SkillUpdateRules::Question question = SkillUpdateRules::repairQuestion(m_state);
        // Copied before asking for the same reason as in the rollback.
        const SkillState state = m_state;
        const QPointer<SkillsModel> model = m_model;
        if (!confirm(question.message, question.detail, question.action) || !model)
            return;
        model->repair(state);
        break;
    }
    case SkillUpdateRules::Action::openBackup:
        m_model->openBackup(m_state, false);
        break;
    }
}

void SkillUpdateSection::applyColours()
{
    using namespace SkillUpdateSectionParts;
    const ChromePalette &palette = m_env.chromePalette;
    setTextColour(m_title, QPalette::WindowText, secondaryInk(palette));
    setTextColour(m_note, QPalette::WindowText, secondaryInk(palette));
    setTextColour(m_reviewTitle, QPalette::WindowText, secondaryInk(palette));
    setTextColour(m_versions, QPalette::WindowText, primaryInk(palette));
    setTextColour(m_lastAction, QPalette::WindowText, primaryInk(palette));
    setTextColour(m_error, QPalette::WindowText, palette.destructive);
    // A text edit paints its words with the Text role and its background with Base, where a label
    // uses WindowText. Both are set in one copy, and the transparent base lets the card show
    // through.
    QPalette text = m_reviewText->palette();
    text.setColor(QPalette::Text, primaryInk(palette));
    text.setColor(QPalette::Base, Qt::transparent);
    m_reviewText->setPalette(text);
    const QColor thumb = withOpacity(palette.ink, 0.3);
    styleThinScrollBar(m_reviewText->verticalScrollBar(), thumb);
    styleThinScrollBar(m_reviewText->horizontalScrollBar(), thumb);
}

#include "moc_SkillUpdateSection.cpp"
