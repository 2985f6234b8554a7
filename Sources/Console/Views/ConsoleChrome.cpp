/*
 * Works out the window's look and the content's environment from the theme, the desktop's
 * appearance and whether a compositor runs, and paints the background behind the content. The
 * theme and appearance signals, and each showing of the widget, run apply, which computes both
 * afresh, sets the palette of the top-level window and pushes the environment into the content.
 * Nothing here signals that a compositor started or stopped, so that is noticed only at the next
 * apply.
 */
#include "Console/Views/ConsoleChrome.h"

#include "ConsoleKit/ConsoleTheme.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/AppearanceCenter.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/Gui/X11Panel.h"

#include <QPainter>

ConsoleChromeLook ConsoleChrome::look(const ConsoleTheme &theme, const ViewEnvironment &desktop, bool compositorRuns)
{
    ConsoleChromeLook look;
    look.colorScheme = theme.isDark() ? ColorScheme::dark : ColorScheme::light;
    look.translucent =
        ConsoleChromeLook::allowsGlass(theme.isTranslucent(), desktop.quibcrestReduceTransparency(), compositorRuns);
    look.accent = ConsoleThemeColors::color(theme, QStringLiteral("accent-primary"));
    look.background =
        look.translucent ? QColor(Qt::transparent) : ConsoleThemeColors::color(theme, QStringLiteral("bg-primary"));
    // Set only under glass. Otherwise the material stays an invalid colour, which paintEvent
    // doesn't read.
    if (look.translucent)
        look.material = VisualEffect::fill(VisualEffect::Material::underWindowBackground,
                                           environment(theme, desktop, compositorRuns));
    return look;
}

ViewEnvironment ConsoleChrome::environment(const ConsoleTheme &theme, ViewEnvironment desktop, bool compositorRuns)
{
    desktop.colorScheme = theme.isDark() ? ColorScheme::dark : ColorScheme::light;
    desktop.chromePalette = ConsoleThemeColors::chrome(theme);
    if (!compositorRuns)
        desktop.chromePalette.isTranslucent = false;
    return desktop;
}

ConsoleChrome::ConsoleChrome(ConsoleTheme &theme, QWidget *content, CompositorTest compositorRuns, QWidget *parent)
    : QWidget(parent)
    , m_theme(theme)
    , m_content(content)
    , m_compositorRuns(compositorRuns ? std::move(compositorRuns) : CompositorTest(&X11Panel::compositorRuns))
{
    // Changing the parent hides a widget, so the content has to be shown again. As its parent the
    // chrome now deletes it too; the QPointer covers a content that is deleted earlier.
    if (m_content) {
        m_content->setParent(this);
        m_content->show();
    }
    connect(&m_theme, &ConsoleTheme::valuesChanged, this, &ConsoleChrome::apply);
    connect(&m_theme, &ConsoleTheme::isDarkChanged, this, &ConsoleChrome::apply);
    connect(&m_theme, &ConsoleTheme::isTranslucentChanged, this, &ConsoleChrome::apply);
    connect(&AppearanceCenter::shared(), &AppearanceCenter::changed, this, &ConsoleChrome::apply);
    apply();
}

void ConsoleChrome::apply()
{
    const ViewEnvironment desktop = AppearanceCenter::shared().environment();
    const bool compositor = m_compositorRuns();
    m_look = look(m_theme, desktop, compositor);
    m_env = environment(m_theme, desktop, compositor);
    // environment() leaves the desktop's accent in place, so the theme's accent has to go in here,
    // before the values are pushed to the content.
    m_env.quibcrestAccentColor = m_look.accent;
    // The window's own palette, for whatever plain Qt control sits inside.
    QPalette palette = this->palette();
    const ChromePalette &p = m_env.chromePalette;
    palette.setColor(QPalette::Window, ConsoleThemeColors::color(m_theme, QStringLiteral("bg-primary")));
    palette.setColor(QPalette::WindowText, p.ink);
    palette.setColor(QPalette::Base, p.window);
    palette.setColor(QPalette::Text, p.ink);
    palette.setColor(QPalette::ButtonText, p.ink);
    palette.setColor(QPalette::Highlight, m_look.accent);
    palette.setColor(QPalette::HighlightedText, p.onInk);
    if (QWidget *top = window()) {
        top->setPalette(palette);
        // Only a window made with an alpha channel can be see-through; it is made so only
        // while a compositor runs, and an opaque look paints over all of it.
        top->setAutoFillBackground(!m_look.translucent && !top->testAttribute(Qt::WA_TranslucentBackground));
    }
    if (m_content)
        pushEnvironment(m_content, m_env);
    update();
}

void ConsoleChrome::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_look.translucent) {
        // Source mode replaces the pixels instead of blending, so the material's own alpha reaches
        // the window and repeated paints don't add up to an opaque fill.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), m_look.material);
        return;
    }
    painter.fillRect(rect(), m_look.background);
}

void ConsoleChrome::resizeEvent(QResizeEvent *)
{
    // There is no layout; this alone keeps the content stretched over the whole chrome.
    if (m_content)
        m_content->setGeometry(rect());
}

void ConsoleChrome::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The constructor may have run before this widget was put in its window, when window() was the
    // widget itself. By now it is the real top level, and the compositor is asked again.
    apply();
}

#include "moc_ConsoleChrome.cpp"
