/*
 * Draws and runs the card shown when a command-line tool is not found: its title, an explanation,
 * the install command as selectable text, and buttons to copy the command, open the setup guide or
 * dismiss. MissingToolCard turns a tool and a palette into texts, a link, fonts and colours, and
 * the view only lays these out and applies them. Button clicks go to the caller's actions; copying
 * and opening the guide fall back to the system clipboard and the desktop's link handler when no
 * action is set. Texts are applied again when the language changes, colours when the environment
 * does. The height follows from the width throughout, from the wrapped command up to the placement
 * of the card in its cell.
 */
#include "Console/Views/MissingToolCard.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace MissingToolCardDetail {
namespace {

// Selectable text that wraps at the width it is given, breaking a long word anywhere, and is
// exactly as tall as its lines: a long install command stays inside the card.
class WrappingText final : public QTextEdit
{
public:
    explicit WrappingText(QWidget *parent = nullptr) : QTextEdit(parent)
    {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setLineWrapMode(QTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        setContextMenuPolicy(Qt::DefaultContextMenu);
        // The document's own margin would otherwise be added to the measured height, leaving the
        // widget taller than its lines.
        document()->setDocumentMargin(0);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    // Lays out a copy of the document at the asked width, so that measuring never wraps the
    // visible text anew. The copy is given the widget's font and wrap mode, as the result is only
    // right if both break lines alike.
    int heightForWidth(int width) const override
    {
        const std::unique_ptr<QTextDocument> measured(document()->clone());
        measured->setDefaultFont(font());
        measured->setDefaultTextOption(document()->defaultTextOption());
        // A negative text width would turn wrapping off, so a width of 0 or less is measured as 1.
        measured->setTextWidth(std::max(1, width));
        // Rounded up so that the last line is not cut: a layout 33.2 high gets 34 pixels.
        return int(std::ceil(measured->size().height()));
    }
    QSize sizeHint() const override
    {
        // One pixel more than the widest unwrapped line, rounded up: an ideal width of 200.3 gives
        // 202, so the text fits without wrapping.
        const int width = int(std::ceil(document()->idealWidth())) + 1;
        return QSize(width, heightForWidth(width));
    }
    QSize minimumSizeHint() const override { return QSize(fontMetrics().averageCharWidth(), heightForWidth(width())); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QTextEdit::resizeEvent(event);
        // A new width can change the number of lines. The layout is asked again only while the
        // height differs from the wanted one, so the requests end once the two agree.
        if (const int wanted = heightForWidth(width()); wanted != height())
            updateGeometry();
    }
};

} // namespace
} // namespace MissingToolCardDetail

using MissingToolCardDetail::WrappingText;

MissingToolCard::Texts MissingToolCard::texts(const Locale &locale) const
{
    // The note is itself a key for translation, so it is looked up first and then put into the
    // explanation as %1, with the short name as %2. The UTF-8 bytes live only until this statement
    // ends, so their pointer must not be kept.
    const QString note = L10n::t(tool.installNote.toUtf8().constData(), locale);
    return Texts{
        .title = L10n::t("%1 command not found", locale, {tool.name}),
        .explanation = L10n::t("Install it below, or check PATH if already installed. %1. After installation, "
                               "open a new terminal and start %2.",
                               locale, {note, tool.shortName}),
        .installCommand = tool.installCommand,
        .copyInstallCommand = L10n::t("Copy Install Command", locale),
        .setupGuide = L10n::t("Setup Guide", locale),
        .dismiss = L10n::t("Dismiss", locale),
        .accessibleName = L10n::t("%1 installation", locale, {tool.name}),
    };
}

// Gives a link only if it can be opened by itself. Blank text, an address that fails strict
// parsing and one without a scheme, such as "docs/setup", all give nullopt.
std::optional<QUrl> MissingToolCard::setupGuide() const
{
    const QUrl url(tool.docsURL, QUrl::StrictMode);
    if (tool.docsURL.trimmed().isEmpty() || !url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

MissingToolCard::Look MissingToolCard::look(const ChromePalette &palette)
{
    return Look{
        .titleFont = ChromeFont::title(),
        .title = withOpacity(palette.ink, 0.95),
        .bodyFont = ChromeFont::body(),
        .body = withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6),
        .commandFont = ChromeFont::mono(),
        .command = withOpacity(palette.ink, 0.95),
    };
}

std::optional<AITool> MissingToolCard::toolFor(const std::optional<QString> &missingTool)
{
    if (!missingTool)
        return std::nullopt;
    return AITool::find(*missingTool);
}

void MissingToolCard::copyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

MissingToolCardView::MissingToolCardView(MissingToolCard card, MissingToolCard::Actions actions,
                                         const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_card(std::move(card)), m_actions(std::move(actions)), m_env(env)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto *column = new QVBoxLayout(this);
    // The margin lies outside the painted surface and the padding inside it, so the content has to
    // clear both.
    const int inset = MissingToolCard::margin + MissingToolCard::padding;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(MissingToolCard::spacing);

    m_title = new QLabel(this);
    m_title->setWordWrap(true);
    m_explanation = new QLabel(this);
    m_explanation->setWordWrap(true);
    m_command = new WrappingText;
    m_command->setPlainText(m_card.tool.installCommand);
    m_command->setFont(MissingToolCard::look(env.chromePalette).commandFont);
    m_field = new ChromeField(m_command, env, this);

    // The buttons start without text; applyTexts() fills them in below.
    m_copy = new ChromeButton(QString(), ChromeButtonStyle{ChromeButtonStyle::Kind::accent, true}, env, this);
    m_guide = new ChromeButton(QString(), ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, env, this);
    m_dismiss = new ChromeButton(QString(), ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, env, this);
    m_copy->setAction([this] { copyInstallCommand(); });
    m_guide->setAction([this] { openSetupGuide(); });
    m_dismiss->setAction([this] {
        // The card does not hide itself: dismissing it is left to the caller's action.
        if (m_actions.dismiss)
            m_actions.dismiss();
    });
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(MissingToolCard::buttonSpacing);
    buttons->addWidget(m_copy, 0, Qt::AlignVCenter);
    buttons->addWidget(m_guide, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, which keeps Dismiss at the far end, apart from the other
    // two.
    buttons->addStretch(1);
    buttons->addWidget(m_dismiss, 0, Qt::AlignVCenter);

    column->addWidget(m_title);
    column->addWidget(m_explanation);
    column->addWidget(m_field);
    column->addLayout(buttons);

    // Both calls use the labels, the command and the buttons, so they must come after all of these
    // are made.
    applyTexts();
    applyLook();
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { applyTexts(); });
}

// Sets everything that depends on the language. The install command is left out because it is the
// same in each language. New texts may wrap to another number of lines, hence the call to
// updateGeometry().
void MissingToolCardView::applyTexts()
{
    const MissingToolCard::Texts texts = m_card.texts(L10n::locale());
    m_title->setText(texts.title);
    m_explanation->setText(texts.explanation);
    m_copy->setText(texts.copyInstallCommand);
    m_guide->setText(texts.setupGuide);
    m_dismiss->setText(texts.dismiss);
    setAccessibleName(texts.accessibleName);
    updateGeometry();
}

void MissingToolCardView::applyLook()
{
    const MissingToolCard::Look look = MissingToolCard::look(m_env.chromePalette);
    const auto paint = [](QWidget *widget, const QFont &font, const QColor &colour) {
        widget->setFont(font);
        QPalette palette = widget->palette();
        // Labels draw with WindowText and the text edit with Text; setting both lets one helper
        // serve the two kinds of widget.
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        widget->setPalette(palette);
    };
    // Plain text keeps a label from reading a tool's name or note as markup if it contains
    // something like "<path>".
    m_title->setTextFormat(Qt::PlainText);
    m_explanation->setTextFormat(Qt::PlainText);
    paint(m_title, look.titleFont, look.title);
    paint(m_explanation, look.bodyFont, look.body);
    // The field makes its text plain in the ink; the command is a shade lighter.
    paint(m_command, look.commandFont, look.command);
    update();
}

void MissingToolCardView::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // The field goes before applyLook(), since it sets its text to its own colour and the
    // command's shade has to be put back afterwards. m_env is stored first because applyLook()
    // takes the palette from it.
    m_field->setEnvironment(env);
    for (ChromeButton *button : {m_copy, m_guide, m_dismiss})
        button->setEnvironment(env);
    applyLook();
}

void MissingToolCardView::copyInstallCommand()
{
    if (m_actions.copyText)
        m_actions.copyText(m_card.tool.installCommand);
    else
        MissingToolCard::copyToClipboard(m_card.tool.installCommand);
}

void MissingToolCardView::openSetupGuide()
{
    // Without a usable link the click does nothing, and openLink is not called.
    const std::optional<QUrl> guide = m_card.setupGuide();
    if (!guide)
        return;
    if (m_actions.openLink)
        m_actions.openLink(*guide);
    else
        QDesktopServices::openUrl(*guide);
}

QRect MissingToolCardView::surfaceRect() const
{
    // With a margin of 10, for example, a card of 300 by 200 has a surface of 280 by 180 starting
    // at (10, 10).
    const int m = MissingToolCard::margin;
    return rect().adjusted(m, m, -m, -m);
}

// Places the card along the bottom of the cell at full width, no taller than the cell.
// QRect::bottom() is the last row inside, hence the + 1: in a cell from 0 with height 600, a card
// needing 180 starts at 599 + 1 - 180 = 420. One needing 700 is held to 600 and starts at 0.
QRect MissingToolCardView::geometryIn(const QRect &cell) const
{
    const int height = std::min(cell.height(), heightForWidth(cell.width()));
    return QRect(cell.left(), cell.bottom() + 1 - height, cell.width(), height);
}

int MissingToolCardView::heightForWidth(int width) const
{
    // The total includes the layout's contents margins, so the result is the height of the whole
    // widget, not just of the surface.
    return layout()->totalHeightForWidth(width);
}

QSize MissingToolCardView::sizeHint() const
{
    // Prefers 480 pixels but never less than the content needs: a minimum of 300 gives 480, one of
    // 520 gives 520.
    const int width = std::max(layout()->totalMinimumSize().width(), 480);
    return QSize(width, heightForWidth(width));
}

QSize MissingToolCardView::minimumSizeHint() const
{
    const int width = layout()->totalMinimumSize().width();
    return QSize(width, heightForWidth(width));
}

void MissingToolCardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ChromeMenuSurface::paint(painter, QRectF(surfaceRect()), ChromeMenuSurface::look(m_env.chromePalette));
}

void MissingToolCardView::resizeEvent(QResizeEvent *event)
{
    // The mask is a fixed region in the widget's coordinates, so it has to be set again for each
    // new size. It limits painting as well as clicks: nothing drawn in the margin would show.
    QWidget::resizeEvent(event);
    // The margin is the terminal's: a click there reaches it.
    setMask(QRegion(surfaceRect()));
}

#include "moc_MissingToolCard.cpp"
