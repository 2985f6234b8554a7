/*
 * Builds the skills side panel and keeps it in step with the skills model. Search text, chip
 * clicks and the check-all button go to the model, whose signals then call the show methods; these
 * read the model again and redraw their part. Cards are stored by entry id in m_cards, including
 * those the current filter hides, while m_shown lists the ids on screen in order. Coming on screen
 * starts a load of the installed skills. The model is held as a guarded pointer and tested before
 * use, since it may go before the panel does.
 */
#include "Skills/Views/SkillsPanel.h"

#include "ConsoleKit/Views/SidePanel.h"
#include "ConsoleKit/Views/ThinScrollBar.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Views/RepositoryForm.h"
#include "Skills/Views/SkillCard.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>


namespace SkillsPanelParts {
namespace {

// The id of the category under which showForm() offers the repository form. It has to equal an id
// in the catalogue, or no chip would lead to the form.
const QString customCategory = QStringLiteral("custom");

// Returned without a parent; the layout or panel it is put into takes it over.
QScrollArea *plainScrollArea()
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

} // namespace
} // namespace SkillsPanelParts


// The widgets come first, then the connections, then the first fill, because the show methods
// called at the end use the widgets without testing them.
SkillsPanel::SkillsPanel(SkillsModel &model, const ConsoleColors &colors, QWidget *parent)
    : QWidget(parent), m_model(&model), m_colors(colors)
{
    const auto locale = L10n::locale();
    const QPointer<SkillsModel> target(&model);
    m_refresh = new ChromeAsyncButton(L10n::t("Refresh installed skills", locale), QStringLiteral("arrow.clockwise"),
                                      24, [target]() -> QCoro::Task<void> {
                                          if (!target)
                                              co_return;
                                          co_await target->load();
                                          // The model may have been destroyed while load() was
                                          // suspended, so it is tested again. The locale is also
                                          // read anew, as the language can change during the wait.
                                          if (target)
                                              target->toaster().show(
                                                  L10n::t("Installed skills refreshed.", L10n::locale()), true);
                                      });

    m_scroll = SkillsPanelParts::plainScrollArea();
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *holder = new QWidget;
    m_column = new QVBoxLayout(holder);
    m_column->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    m_column->setSpacing(rowSpacing);

    m_search = new ChromeSearchField(L10n::t("Search skills", locale));
    // Set before the signal is connected, so the model's own query is not sent back to it as if
    // typed.
    m_search->setText(model.query());
    connect(m_search, &ChromeSearchField::textChanged, this, [this](const QString &text) {
        if (m_model)
            m_model->setQuery(text);
    });
    m_column->addWidget(m_search);

    // The chips scroll sideways when the panel is too narrow for them; a thin indicator under
    // them shows that more lie past the edge.
    m_chipScroll = SkillsPanelParts::plainScrollArea();
    QScrollArea *chipScroll = m_chipScroll;
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wheel events of a scroll area arrive at its viewport, so the filter is installed there.
    chipScroll->viewport()->installEventFilter(this);
    auto *chipHolder = new QWidget;
    auto *chipRow = new QHBoxLayout(chipHolder);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(chipSpacing);
    chipRow->setAlignment(Qt::AlignVCenter);
    m_selection = new SelectionSpace(chipHolder);
    for (const SkillCatalog::Category &category : SkillCatalog::categories()) {
        const QString id = QString::fromUtf8(category.id);
        // A click only tells the model. The chip is marked as selected when categoryChanged comes
        // back and showCategory() runs.
        auto *chip = new ChromeRow(L10n::t(category.title, locale), model.category() == id, m_selection, 0, 0, true,
                                   Qt::ElideRight, [this, id] {
                                       if (m_model)
                                           m_model->setCategory(id);
                                   });
        chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        chipRow->addWidget(chip);
        m_chips << chip;
        // Both lists grow together: showCategory() pairs chip and id by index, and showTexts()
        // relies on the chips standing in catalogue order.
        m_chipIds << id;
    }
    // Takes up the spare width, so that a few chips stay at the left and do not spread out.
    chipRow->addStretch(1);
    chipScroll->setWidget(chipHolder);
    // The scroll area fills what it is given; the panel's surface shows through instead.
    chipHolder->setAutoFillBackground(false);
    // Room for the indicator below the chips, so that it never covers them.
    chipScroll->setFixedHeight(chipHolder->sizeHint().height() + chipIndicatorHeight);
    m_column->addWidget(chipScroll);

    // Starts without a title; showTexts() below fills it in through showCheckingAll(), as it fills
    // the loading note and the footer.
    m_checkAll = new ChromeButton(QString(), {ChromeButtonStyle::Kind::standard, true});
    m_checkAll->setAction([this] {
        if (m_model)
            m_model->checkAllUpdates();
    });
    m_column->addWidget(m_checkAll, 0, Qt::AlignLeft);

    m_loadingNote = new SkillsCaption(QString(), &SkillsCaption::secondary);
    m_column->addWidget(m_loadingNote);

    // The cards have a container and layout of their own, so showEntries() can empty that layout
    // without touching the search field, chips or footer.
    m_cardList = new QWidget;
    m_cardList->setAutoFillBackground(false);
    m_cardColumn = new QVBoxLayout(m_cardList);
    m_cardColumn->setContentsMargins(0, 0, 0, 0);
    m_cardColumn->setSpacing(rowSpacing);
    m_column->addWidget(m_cardList);

    m_footer = new SkillsCaption(QString(), &SkillsCaption::footer);
    m_column->addWidget(m_footer);
    m_column->addStretch(1);
    m_scroll->setWidget(holder);
    holder->setAutoFillBackground(false);

    m_panel = new SidePanel(
        L10n::t("Skills", locale), &model.toaster(),
        [target] {
            if (target && target->close)
                target->close();
        },
        {m_refresh}, m_scroll, {}, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    connect(&model, &SkillsModel::categoryChanged, this, [this] {
        // The selection moves with an animation here; the first call at the end of the constructor
        // does without, as there is no earlier choice to move from.
        showCategory(true);
        showForm();
        showEntries();
    });
    connect(&model, &SkillsModel::queryChanged, this, [this] {
        // While the user types, the field already holds this text. Setting it again is skipped,
        // which leaves the cursor alone and ends the round trip between field and model.
        if (m_model && m_search->text() != m_model->query())
            m_search->setText(m_model->query());
        showEntries();
    });
    connect(&model, &SkillsModel::entriesChanged, this, [this] { showEntries(); });
    connect(&model, &SkillsModel::checkingAllChanged, this, [this] { showCheckingAll(); });
    connect(&model, &SkillsModel::loadingChanged, this, [this] {
        if (m_model)
            m_loadingNote->setVisible(m_model->loading());
    });

    // A language chosen while the panel is open applies at once.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { showTexts(); });
    showTexts();
    showCategory(false);
    showForm();
    m_loadingNote->setVisible(model.loading());
    showEntries();
    // Gives the panel and scroll bars a default look until the owner passes a real environment.
    setEnvironment({});
}

SkillsPanel::~SkillsPanel() = default;

void SkillsPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the panel comes on screen; a window coming back from the task bar is not that.
    if (!event->spontaneous())
        load();
}

bool SkillsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse wheel turns only up and down: over the chips it moves them sideways, so every
    // category can be reached without a horizontal wheel or trackpad.
    if (event->type() == QEvent::Wheel && watched == m_chipScroll->viewport()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        QScrollBar *bar = m_chipScroll->horizontalScrollBar();
        const QPoint delta = wheel->angleDelta();
        // Applies to purely vertical turns and when there are chips out of sight. Otherwise the
        // event goes on, so the panel itself can still scroll with the pointer over the chips.
        if (delta.x() == 0 && delta.y() != 0 && bar->maximum() > 0) {
            // A trackpad's pixel distance is used as it is. Otherwise 120 units make one notch of
            // a common wheel: with a step of 40, a turn of 60 gives 60 * 40 / 120 = 20.
            // Multiplying first matters, since 60 / 120 is 0 in whole numbers. Turning down gives
            // a negative step, which moves the row towards its end.
            const int step = wheel->pixelDelta().y() != 0 ? wheel->pixelDelta().y() : delta.y() * chipWheelStep / 120;
            bar->setValue(bar->value() - step);
            // Also reached when the bar is already at its end, so the panel does not start to
            // scroll there.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SkillsPanel::load()
{
    if (!m_model)
        return;
    // The task captures the model and not the panel, so it does not depend on the panel still
    // existing when it resumes.
    Async::spawn(m_model, Log::console(), [model = m_model]() -> QCoro::Task<void> {
        if (model)
            co_await model->load();
    });
}

void SkillsPanel::showCategory(bool animated)
{
    if (!m_model)
        return;
    const Motion motion = animated ? m_env.animation(ChromeMotion::slide) : Motion::none();
    // Goes through the whole row and not just the old and new choice, so a category that matches
    // no chip leaves none selected.
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        const bool selected = m_chipIds[i] == m_model->category();
        m_chips[i]->setSelected(selected, motion);
        // The row scrolls sideways: the chosen chip is kept in sight.
        if (selected)
            m_chipScroll->ensureWidgetVisible(m_chips[i], 0, 0);
    }
}

void SkillsPanel::showTexts()
{
    const auto locale = L10n::locale();
    const std::span<const SkillCatalog::Category> categories = SkillCatalog::categories();
    for (qsizetype i = 0; i < m_chips.size() && size_t(i) < categories.size(); ++i)
        m_chips[i]->setTitle(L10n::t(categories[size_t(i)].title, locale));
    m_panel->setTitle(L10n::t("Skills", locale));
    m_panel->closeButton()->setHelp(L10n::t("Close panel", locale));
    m_refresh->setHelp(L10n::t("Refresh installed skills", locale));
    m_search->lineEdit()->setPlaceholderText(L10n::t("Search skills", locale));
    m_loadingNote->setText(L10n::t("Checking installed skills…", locale));
    m_footer->setText(
        L10n::t("Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any "
                "agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.",
                locale));
    // This title depends on whether a check is running, so it is left to the method that knows
    // both cases.
    showCheckingAll();
}

void SkillsPanel::showCheckingAll()
{
    if (!m_model)
        return;
    const auto locale = L10n::locale();
    const bool checking = m_model->checkingAll();
    m_checkAll->setText(checking ? L10n::t("Checking all tools…", locale) : L10n::t("Check all updates", locale));
    m_checkAll->setEnabled(!checking);
    // The two titles differ in width, so the layout is told to measure the button again.
    m_checkAll->updateGeometry();
}

void SkillsPanel::showForm()
{
    if (!m_model)
        return;
    const bool wanted = m_model->category() == SkillsPanelParts::customCategory;
    // Nothing to do when the form is already there or already gone. This keeps what was typed if
    // the same category is announced again.
    if (wanted == bool(m_form))
        return;
    if (!wanted) {
        // What it held goes with it; an add it started still completes in the model.
        delete m_form.data();
        return;
    }
    // The guarded pointer empties itself when the form is deleted, so the next visit to this
    // category arrives here and builds a fresh one.
    m_form = new RepositoryForm(*m_model, ChromeSurface::contentEnvironment(m_env));
    // Right under the check-all button.
    m_column->insertWidget(m_column->indexOf(m_checkAll) + 1, m_form);
}

// entries() decides which cards live, visible() which are shown and in what order. With cards A, B
// and C, entries A, B and D and visible D, A: C is discarded, B is hidden but kept, D is built,
// and m_shown becomes D, A.
void SkillsPanel::showEntries()
{
    if (!m_model)
        return;
    QSet<QString> known;
    for (const SkillEntry &entry : m_model->entries())
        known.insert(entry.id());
    // A card whose entry is gone goes; the others stay, shown or not, with what they hold.
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (!it->second || !known.contains(it->first)) {
            // Its own button's click may still be on the stack: it goes once that returns.
            if (it->second) {
                // deleteLater() acts only once control is back in the event loop, so the card is
                // hidden at once to keep it from being drawn until then.
                it->second->hide();
                it->second->deleteLater();
            }
            // erase() returns the following element, so this branch must not advance the iterator
            // as well.
            it = m_cards.erase(it);
            continue;
        }
        it->second->hide();
        ++it;
    }
    // Deleting a layout item leaves its card alone, as the card belongs to m_cardList. The layout
    // is emptied so the cards can go back in the order of visible().
    while (QLayoutItem *item = m_cardColumn->takeAt(0))
        delete item;

    m_shown.clear();
    const ViewEnvironment env = ChromeSurface::contentEnvironment(m_env);
    for (const SkillEntry &entry : m_model->visible()) {
        m_shown << entry.id();
        // For a new id this puts an empty pointer into the map; being a reference, the card built
        // below is stored straight into it.
        QPointer<SkillCard> &card = m_cards[entry.id()];
        if (card) {
            card->setEntry(entry);
        } else {
            // A new card needs the current colours and environment from the start, because
            // setColors() reaches only the cards that exist when it is called.
            card = new SkillCard(*m_model, entry, m_colors, m_cardList);
            card->setEnvironment(env);
        }
        m_cardColumn->addWidget(card);
        card->show();
    }
}

// Follows m_shown, so the result is in screen order and leaves out cards that are kept but
// filtered away.
QList<SkillCard *> SkillsPanel::cards() const
{
    QList<SkillCard *> shown;
    for (const QString &id : m_shown)
        if (const auto found = m_cards.find(id); found != m_cards.end() && found->second)
            shown << found->second.data();
    return shown;
}

void SkillsPanel::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    // Hidden cards get the colours too, so they are right when a filter brings them back.
    for (const auto &[id, card] : m_cards)
        if (card)
            card->setColors(colors);
}

void SkillsPanel::setEnvironment(const ViewEnvironment &env)
{
    // Kept as well as passed on, since cards and forms built later derive their environment from
    // it.
    m_env = env;
    m_panel->setEnvironment(env);
    styleThinScrollBar(m_scroll->verticalScrollBar(), withOpacity(env.chromePalette.ink, 0.3));
    styleThinScrollBar(m_chipScroll->horizontalScrollBar(), withOpacity(env.chromePalette.ink, 0.3));
}

#include "moc_SkillsPanel.cpp"
