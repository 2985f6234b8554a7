/*
 * Shows the model's current diff as a page: a header, a toolbar for text diffs, and a body that is
 * a line list, an image comparison, a sentence or a loading notice. Data runs in a circle:
 * controls write to the model, and its signals come back to rebuild() or follow(). rebuild() makes
 * a new page when the state differs from m_built in more than the selected hunk; otherwise
 * follow() adjusts the existing widgets. Whatever the page depends on outside that state, such as
 * language and colours, must reset m_built first. Images are decoded in the background and painted
 * once ready.
 */
#include "Git/Views/GitDiffViewer.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Git/GitModel.h"
#include "Git/Views/GitAges.h"
#include "Git/Views/GitDiffLinesView.h"
#include "Git/Views/GitShared.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Retranslation.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace GitDiffViewerParts {
namespace {

// A full-width hairline between the viewer's parts.
class Divider : public QWidget
{
public:
    Divider(const QColor &colour, QWidget *parent) : QWidget(parent), m_colour(colour)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
    }

private:
    QColor m_colour;
};

QLabel *titleLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // QLabel guesses the format by default, so a title that looks like markup would be rendered as
    // such.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Ignoring the text's own width lets a long title be cut instead of widening the page; the
    // minimum keeps a little of it in view.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setMinimumWidth(40);
    return label;
}

// A sentence in place of the diff, in the middle of the room the diff would take: left to its
// own height, the header above took that room.
QWidget *sentence(const QString &text, const ViewEnvironment &env, QWidget *parent)
{
    auto *room = new QWidget(parent);
    auto *column = new QVBoxLayout(room);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);
    column->addWidget(new ChromeEmptyState(QStringLiteral("doc"), text, std::nullopt, env, room));
    column->addStretch(1);
    return room;
}

} // namespace
} // namespace GitDiffViewerParts

QString GitDiffViewer::badge(const GitDiffState::Source &source)
{
    if (const auto *file = std::get_if<GitDiffState::File>(&source)) {
        switch (file->file.section) {
        case GitFile::Section::staged:
            return L10n::t("staged", L10n::locale());
        case GitFile::Section::unstaged:
            return L10n::t("unstaged", L10n::locale());
        case GitFile::Section::untracked:
            return L10n::t("untracked", L10n::locale());
        case GitFile::Section::conflict:
            return L10n::t("conflict", L10n::locale());
        }
    }
    if (std::holds_alternative<GitDiffState::Commit>(source))
        return L10n::t("commit", L10n::locale());
    return L10n::t("stash", L10n::locale());
}

// The index counts from 0 and the label from 1: index 0 with starts 10 and 12 reads "Hunk 1
// (L10→12)" in English. Unless both starts are present, the label has the number alone.
QString GitDiffViewer::hunkLabel(int index, const GitDiff::Hunk &hunk)
{
    if (hunk.oldStart && hunk.newStart)
        return L10n::t("Hunk %1 (L%2\u2192%3)", L10n::locale(), {index + 1, *hunk.oldStart, *hunk.newStart});
    return L10n::t("Hunk %1", L10n::locale(), {index + 1});
}

// The order here is the order of the buttons in the toolbar. Commits, stashes and untracked files
// get none, and a staged hunk can only be taken back out.
std::vector<GitDiffViewer::HunkAction> GitDiffViewer::hunkActions(const GitDiffState::Source &source)
{
    const auto *file = std::get_if<GitDiffState::File>(&source);
    if (!file)
        return {};
    switch (file->file.section) {
    case GitFile::Section::staged:
        return {HunkAction::unstage};
    case GitFile::Section::untracked:
        return {};
    case GitFile::Section::unstaged:
    case GitFile::Section::conflict:
        return {HunkAction::stage, HunkAction::discard};
    }
    return {};
}

std::vector<GitDiffViewer::ImageSide> GitDiffViewer::imageSides(const GitDiffState::Source &source,
                                                                const GitDiffState::Image &image)
{
    const auto *file = std::get_if<GitDiffState::File>(&source);
    // An untracked file has nothing to compare with, so it gets a single column.
    if (file && file->file.section == GitFile::Section::untracked)
        return {{L10n::t("New file", L10n::locale()), image.newData, image.newSize}};
    return {{L10n::t("Before", L10n::locale()), image.oldData, image.oldSize},
            {L10n::t("After", L10n::locale()), image.newData, image.newSize}};
}

// Missing data gives a dash, while data that is present but empty still gets a size. SI units
// count in thousands: 1500 bytes is 1.5 kB in an English locale.
QString GitDiffViewer::sizeText(const std::optional<QByteArray> &data, qint64 size)
{
    if (!data)
        return QStringLiteral("\u2014");
    return QLocale().formattedDataSize(size, 1, QLocale::DataSizeSIFormat);
}

QColor GitDiffViewer::dividerColor(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07);
}

GitDiffViewer::GitDiffViewer(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent)
    : GitModalPage(parent)
    , m_model(model)
    , m_colors(colors)
    , m_env(env)
{
    // A changed diff may need new widgets; the other three signals alter only what existing
    // widgets show.
    connect(&model, &GitModel::diffChanged, this, &GitDiffViewer::rebuild);
    connect(&model, &GitModel::busyChanged, this, &GitDiffViewer::follow);
    connect(&model, &GitModel::diffSearchChanged, this, &GitDiffViewer::follow);
    connect(&model, &GitModel::diffHidesContextChanged, this, &GitDiffViewer::follow);
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        // The texts are fixed when widgets are made and the language is not part of the state, so
        // without the reset rebuild() would find an equal key and keep the old words.
        m_built.reset();
        rebuild();
    });
    rebuild();
}

void GitDiffViewer::setColors(const ConsoleColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    // Header, dividers and buttons take their colours on construction, hence the full rebuild. The
    // line list is kept and gets the new colours in makeBody().
    m_built.reset();
    rebuild();
}

void GitDiffViewer::setEnvironment(const ViewEnvironment &env)
{
    if (env == m_env)
        return;
    m_env = env;
    m_built.reset();
    rebuild();
}

// Null when the source does not offer the action or the page has no hunk buttons.
ChromeButton *GitDiffViewer::hunkButton(HunkAction action) const
{
    for (const auto &[kind, button] : m_hunkButtons) {
        if (kind == action)
            return button;
    }
    return nullptr;
}

void GitDiffViewer::clear()
{
    // The line list outlives a rebuild while the content stays text: its cache is view state.
    if (m_lines)
        m_lines->setParent(this);
    // The line list has to be out of the page by now. The pointers reset below refer to the page's
    // widgets; m_lines is left for rebuild() to decide on.
    dropPage();
    m_header = m_toolbar = nullptr;
    m_body = nullptr;
    m_search = nullptr;
    m_switch = nullptr;
    m_picker = nullptr;
    m_edit = nullptr;
    m_close = nullptr;
    m_hunkButtons.clear();
}

void GitDiffViewer::rebuild()
{
    const std::optional<GitDiffState> &state = m_model.diff();
    if (!state) {
        clear();
        if (m_lines) {
            m_lines->hide();
            // Deletion waits for the event loop, so the pointer is cleared by hand to keep
            // follow() and makeBody() from using the list.
            m_lines->deleteLater();
        }
        m_lines = nullptr;
        m_built.reset();
        return;
    }
    // The selected hunk is levelled out of the key: going from hunk 0 to hunk 2 compares equal, so
    // the page stays and with it the focus, the search text and the scroll position.
    GitDiffState key = *state;
    key.selectedHunk = 0;
    if (m_built == key) {
        follow();
        return;
    }
    const auto *text = std::get_if<GitDiffState::Text>(&state->content);
    clear();
    // Only a text body can reuse the list. From text to text it survives, and follow() gives it
    // the new lines.
    if (!text && m_lines) {
        m_lines->hide();
        m_lines->deleteLater();
        m_lines = nullptr;
    }
    startPage(0, 0);
    m_header = makeHeader(*state);
    m_layout->addWidget(m_header);
    m_layout->addWidget(makeDivider());
    if (text) {
        m_toolbar = makeToolbar(*state, text->diff);
        m_layout->addWidget(m_toolbar);
        m_layout->addWidget(makeDivider());
        m_toolbar->raise();
    }
    m_body = makeBody(*state);
    // The stretch gives the body all the height that the header and toolbar leave.
    m_layout->addWidget(m_body, 1);
    // Changing its parent hides a widget, which happens to a kept line list in clear(), so it is
    // shown explicitly.
    m_body->show();
    m_page->show();
    m_built = std::move(key);
    // Completes the new page: makeBody() gives the list neither a selected hunk nor, when it is
    // reused, the new diff, and the toolbar has yet to take on the busy state.
    follow();
}

// Copies the model's values into the widgets that exist; a commit has no picker, for example, and
// an image no toolbar. Each control is set only when it differs, so typing that has just reached
// the model does not reset the search field.
void GitDiffViewer::follow()
{
    const std::optional<GitDiffState> &state = m_model.diff();
    if (!state)
        return;
    if (m_toolbar)
        m_toolbar->setEnabled(!m_model.busy());
    if (m_search && m_search->text() != m_model.diffSearch())
        m_search->setText(m_model.diffSearch());
    if (m_switch && m_switch->isChecked() != m_model.diffHidesContext())
        m_switch->setChecked(m_model.diffHidesContext());
    if (m_picker && m_picker->selection() != QVariant(state->selectedHunk))
        m_picker->setSelection(state->selectedHunk);
    if (m_lines) {
        if (const auto *text = std::get_if<GitDiffState::Text>(&state->content)) {
            const bool file = std::holds_alternative<GitDiffState::File>(state->source);
            // Commits and stashes never stress a hunk.
            m_lines->setValue(GitDiffLines{text->diff, m_model.diffSearch(), m_model.diffHidesContext(),
                                           file ? std::optional<int>(state->selectedHunk) : std::nullopt});
        }
    }
}

QWidget *GitDiffViewer::makeDivider()
{
    return new GitDiffViewerParts::Divider(dividerColor(m_env.chromePalette), m_page);
}

QWidget *GitDiffViewer::makeHeader(const GitDiffState &state)
{
    const ChromePalette &palette = m_env.chromePalette;
    auto *header = new QWidget(m_page);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(headerPadding, headerPadding, headerPadding, headerPadding);
    row->setSpacing(headerSpacing);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->setContentsMargins(0, 0, 0, 0);
    // The model made them in the language of the moment; shown in the one of now.
    const Locale locale = L10n::locale();
    titles->addWidget(GitDiffViewerParts::titleLabel(L10n::retranslated(state.title, locale), ChromeFont::modalTitle(),
                                                     withOpacity(palette.ink, 0.95), header));
    const QString subtitleText = L10n::retranslated(state.subtitle, locale);
    auto *subtitle = new GitCaption(subtitleText, m_env, Qt::ElideMiddle, header);
    subtitle->setToolTip(GitTips::plain(subtitleText));
    // A commit's age follows the clock.
    if (state.details)
        GitAges::of(m_model).follow(subtitle, state.details->authoredTime,
                                    [subtitle, details = *state.details](const QString &age) {
                                        const QString text = GitDiffController::commitSubtitle(details, age);
                                        subtitle->setText(text);
                                        subtitle->setToolTip(GitTips::plain(text));
                                    });
    titles->addWidget(subtitle);
    row->addLayout(titles, 1);

    row->addWidget(new ChromeBadge(badge(state.source), std::nullopt, m_env, header));
    row->addStretch(0);
    // Added and removed counts exist for text content alone.
    if (const auto *text = std::get_if<GitDiffState::Text>(&state.content)) {
        row->addWidget(new GitLineCountsView(
            GitLineCounts{Git::LineCounts{int(text->diff.added), int(text->diff.removed)}}, m_colors, header));
    }
    // Commits and stashes get no Edit button.
    if (std::holds_alternative<GitDiffState::File>(state.source)) {
        m_edit = new ChromeButton(L10n::t("Edit", L10n::locale()),
                                  ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, m_env, header);
        m_edit->setAction([this] { m_model.editDiffFile(); });
        row->addWidget(m_edit);
    }
    auto *close = GitIconButtons::make(L10n::t("Close diff", L10n::locale()), QStringLiteral("xmark"),
                                       ButtonRole::none, m_env, header);
    // Clearing the diff in the model is what closes the page: diffChanged leads rebuild() into its
    // branch without a state.
    close->setAction([this] { m_model.setDiff(std::nullopt); });
    m_close = close;
    row->addWidget(close);
    return header;
}

// Search and the context switch serve every text diff; the hunk controls after them are for files.
// Returning early leaves m_picker null and m_hunkButtons empty, as clear() set them.
QWidget *GitDiffViewer::makeToolbar(const GitDiffState &state, const GitDiff &diff)
{
    const ChromePalette &palette = m_env.chromePalette;
    auto *toolbar = new QWidget(m_page);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(toolbarSpacing);

    m_search = new ChromeSearchField(L10n::t("Search in diff", L10n::locale()), {}, m_env, toolbar);
    m_search->setMaximumWidth(searchWidth);
    // Set before connecting, so filling the field does not write to the model.
    m_search->setText(m_model.diffSearch());
    connect(m_search, &ChromeSearchField::textChanged, this, [this](const QString &text) {
        // When follow() sets the field from the model the texts are equal, and the check ends the
        // circle there.
        if (text != m_model.diffSearch())
            m_model.setDiffSearch(text);
    });
    row->addWidget(m_search, 1);

    auto *label = GitDiffViewerParts::titleLabel(L10n::t("Hide context", L10n::locale()), ChromeFont::caption(),
                             withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6), toolbar);
    // Undoes the ignored width from titleLabel(), so this short label asks for the room its text
    // needs.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(label);
    m_switch = new ChromeSwitch(QString(), m_model.diffHidesContext(), m_env, toolbar);
    // The switch is made without a text of its own, so screen readers get the label's.
    m_switch->setAccessibleName(label->text());
    connect(m_switch, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != m_model.diffHidesContext())
            m_model.setDiffHidesContext(on);
    });
    row->addWidget(m_switch);
    row->addStretch(1);

    if (!std::holds_alternative<GitDiffState::File>(state.source))
        return toolbar;
    if (diff.hunks.isEmpty()) {
        row->addWidget(new GitCaption(L10n::t("No hunks", L10n::locale()), m_env, Qt::ElideRight, toolbar));
        return toolbar;
    }
    std::vector<ChromeDropdown::Option> options;
    for (qsizetype i = 0; i < diff.hunks.size(); ++i)
        options.push_back({QVariant(int(i)), hunkLabel(int(i), diff.hunks.at(i))});
    m_picker = new ChromeDropdown(L10n::t("Hunk", L10n::locale()), std::move(options), QVariant(state.selectedHunk),
                                  m_env, toolbar);
    connect(m_picker, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
        // The state is copied, changed and handed back whole. As the key ignores the selected
        // hunk, this ends in follow() and the picker is not destroyed inside its own signal.
        std::optional<GitDiffState> next = m_model.diff();
        if (!next)
            return;
        next->selectedHunk = value.toInt();
        m_model.setDiff(std::move(next));
        if (m_lines)
            m_lines->revealHunk(value.toInt());
    });
    row->addWidget(m_picker);

    const ChromeButtonStyle compact{ChromeButtonStyle::Kind::standard, true};
    for (HunkAction action : hunkActions(state.source)) {
        QString title;
        QString word;
        switch (action) {
        case HunkAction::stage:
            title = L10n::t("Stage Hunk", L10n::locale());
            word = QStringLiteral("stage");
            break;
        case HunkAction::unstage:
            title = L10n::t("Unstage Hunk", L10n::locale());
            word = QStringLiteral("unstage");
            break;
        case HunkAction::discard:
            title = L10n::t("Discard Hunk", L10n::locale());
            word = QStringLiteral("discard");
            break;
        }
        auto *button = new ChromeButton(title, compact, m_env, toolbar);
        if (action == HunkAction::discard)
            button->setRole(ButtonRole::destructive);
        // The word is captured by value because it ends with this pass of the loop. No hunk index
        // goes with it.
        button->setAction([this, word] { m_model.applyHunk(word); });
        m_hunkButtons.emplace_back(action, button);
        row->addWidget(button);
    }
    return toolbar;
}

// Tries each kind of content in turn and treats the rest as text; std::get throws if the content
// is anything else.
QWidget *GitDiffViewer::makeBody(const GitDiffState &state)
{
    if (std::holds_alternative<GitDiffState::Loading>(state.content)) {
        auto *loading = new GitLoading(L10n::t("Loading diff\u2026", L10n::locale()), m_env, m_page);
        loading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return loading;
    }
    if (const auto *failed = std::get_if<GitDiffState::Failed>(&state.content))
        return GitDiffViewerParts::sentence(L10n::retranslated(failed->message, L10n::locale()), m_env, m_page);
    if (const auto *message = std::get_if<GitDiffState::Message>(&state.content))
        return GitDiffViewerParts::sentence(L10n::retranslated(message->text, L10n::locale()), m_env, m_page);
    if (const auto *image = std::get_if<GitDiffState::Image>(&state.content)) {
        auto *comparison = new QWidget(m_page);
        auto *row = new QHBoxLayout(comparison);
        row->setContentsMargins(imageSpacing, imageSpacing, imageSpacing, imageSpacing);
        row->setSpacing(imageSpacing);
        // Each side gets the same stretch, so two images share the width equally and a single one
        // takes all of it.
        for (const ImageSide &side : imageSides(state.source, *image)) {
            auto *column = new QVBoxLayout;
            column->setSpacing(6);
            column->addWidget(
                GitDiffViewerParts::titleLabel(side.label, ChromeFont::title(), withOpacity(m_env.chromePalette.ink, 0.95), comparison));
            QWidget *inside = nullptr;
            // A side can be missing, as for an added or deleted file; it keeps its column with a
            // note in place of the picture.
            if (side.data) {
                inside = new GitDiffImage(*side.data);
            } else {
                inside = new QWidget;
                auto *centre = new QVBoxLayout(inside);
                centre->addWidget(new GitCaption(L10n::t("(no file)", L10n::locale()), m_env, Qt::ElideRight, inside),
                                  0, Qt::AlignCenter);
            }
            auto *card = new ChromeCard(inside, m_env, comparison);
            card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            column->addWidget(card, 1);
            column->addWidget(new GitCaption(sizeText(side.data, side.size), m_env, Qt::ElideRight, comparison));
            row->addLayout(column, 1);
        }
        return comparison;
    }
    const auto &text = std::get<GitDiffState::Text>(state.content);
    if (!m_lines) {
        // No hunk is selected yet; follow() supplies it at the end of rebuild().
        m_lines = new GitDiffLinesView(GitDiffLines{text.diff, m_model.diffSearch(), m_model.diffHidesContext(), {}},
                                       m_colors, m_env, m_page);
        // Takes the same way through the model as the picker, so a click on a header moves the
        // picker too.
        m_lines->setSelect([this](int hunk) {
            std::optional<GitDiffState> next = m_model.diff();
            if (!next)
                return;
            next->selectedHunk = hunk;
            m_model.setDiff(std::move(next));
        });
    } else {
        // A kept list may have been made under other colours. Adding it to the layout in rebuild()
        // moves it into the new page.
        m_lines->setColors(m_colors);
        m_lines->setEnvironment(m_env);
    }
    return m_lines;
}

// ---- GitDiffImage -------------------------------------------------------------------------

QImage GitDiffImage::decode(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the image, so photos taken sideways come out upright.
    reader.setAutoTransform(true);
    // The size is read ahead of decoding, so a large image can be scaled while it is read. With a
    // limit L, an image of 2L by L becomes L by L/2; smaller ones keep their size, and so does one
    // whose size the reader cannot tell beforehand.
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    // Data that cannot be decoded gives a null image, for which paintEvent() draws nothing.
    return reader.read();
}

GitDiffImage::GitDiffImage(QByteArray data, QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 60);
    Async::spawn(this, Log::console(), [this, data = std::move(data)](Async::Guard guard) -> QCoro::Task<void> {
        // The background work holds the bytes and not the widget, which may be destroyed
        // meanwhile. Copying a QByteArray shares its data.
        auto work = [data] { return decode(data); };
        QImage image = co_await Async::runInBackground(std::move(work));
        // Must come before any member is touched after the wait.
        if (!guard.ownerAlive())
            co_return;
        m_image = std::move(image);
        // Set for a failed decode as well, so it means that the attempt is over, not that there is
        // a picture.
        m_decoded = true;
        update();
        emit decoded();
    });
}

void GitDiffImage::paintEvent(QPaintEvent *)
{
    // Null until decoding ends, and afterwards if it failed.
    if (m_image.isNull())
        return;
    const QRectF space = QRectF(rect()).adjusted(8, 8, -8, -8);
    QSizeF size = m_image.deviceIndependentSize();
    // Fits the image inside the margins and enlarges small ones too. In a widget of 216 by 116 the
    // space is 200 by 100, so a square image is drawn 100 by 100 with its corner at (58, 8).
    size.scale(space.size(), Qt::KeepAspectRatio);
    const QRectF target(space.center() - QPointF(size.width() / 2, size.height() / 2), size);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}

#include "moc_GitDiffViewer.cpp"
