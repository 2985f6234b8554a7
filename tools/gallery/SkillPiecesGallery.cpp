/*
 * Draws the smaller skill widgets by themselves and writes them to a dark and a light PNG sheet.
 * For each scheme, rows builds the logos, a button row at several widths and the key form in its
 * states. A widget exists just long enough for render to size it, show it and copy it into an
 * image, so what reaches writeImageSheet is finished pictures. The key form shots share one model,
 * whose editing flag is switched on for one of them and off again.
 */
#include "SkillPiecesGallery.h"
#include "Sheet.h"

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "Platform/UserDefaults.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/SkillCatalog.h"
#include "Skills/Views/FlowLayout.h"
#include "Skills/Views/SkillLogo.h"
#include "Skills/Views/TypeSafeKeyForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

namespace SkillPiecesGallery {
namespace {

// The widget at `width` and the height it asks for there, over the window's colour.
QImage render(QWidget &widget, int width, const ChromePalette &palette)
{
    const int height = widget.hasHeightForWidth() ? widget.heightForWidth(width) : widget.sizeHint().height();
    // A size hint can be zero or, when invalid, -1, and an image without height cannot be painted
    // on, so at least one point is kept. The fixed size also stops a layout from resizing the
    // widget while events run.
    widget.setFixedSize(width, std::max(height, 1));
    widget.move(20000, 20000);
    widget.show();
    // Several rounds, because handling show and layout events can post further ones that have to
    // arrive before the picture is taken.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // A window alone gives its first button the focus; the panel would not.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QImage image(widget.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(palette.window);
    {
        // The inner scope ends the painter before the image is returned; an image should not be
        // handed on while it is still being painted.
        QPainter painter(&image);
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    widget.hide();
    return image;
}

// An entry with one installed state, as the form expects from a card. If the catalog lacks the id,
// the skill stays default-built and the form is still drawn.
SkillEntry typeSafeEntry(std::optional<TypeSafeKey::Status> status)
{
    SkillState state;
    for (const Skill &skill : SkillCatalog::builtIn())
        if (skill.id == QLatin1String("typesafe-ai"))
            state.skill = skill;
    state.installed = true;
    state.typesafe = std::move(status);
    return SkillEntry{{state}};
}

// Colours are handed to the widgets when they are built, so the whole set is made again for each
// scheme.
std::vector<ShotRow> rows(bool dark)
{
    const ConsoleColors colors = ConsoleColors::preview(dark);
    const ChromePalette palette = ConsoleThemeColors::chrome(colors, false);
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = palette;
    std::vector<ShotRow> result;

    // Logos, seven to a row, then the fallback for no name and for a name with no file.
    std::vector<Shot> logos;
    for (const Skill &skill : SkillCatalog::builtIn()) {
        // Skills without a logo would all show the same fallback, which is drawn once below.
        if (!skill.logo)
            continue;
        SkillLogo logo(skill.logo, colors);
        logos.push_back({*skill.logo, render(logo, int(SkillLogo::side), palette)});
    }
    // Two ways to the fallback: an empty optional, and a name for which there is no image file.
    for (const std::optional<QString> &name : {std::optional<QString>(), std::optional<QString>(QStringLiteral("absent.png"))}) {
        SkillLogo logo(name, colors);
        logos.push_back({name ? QStringLiteral("fallback: no file") : QStringLiteral("fallback: no name"),
                         render(logo, int(SkillLogo::side), palette)});
    }
    // Sixteen logos, for example, would give rows of seven, seven and two. The title goes on the
    // first row alone, so the rest read as its continuation.
    for (size_t start = 0; start < logos.size(); start += 7) {
        ShotRow row{start == 0 ? QStringLiteral("Skill logos") : QString(), {}};
        // The bound is cut to the number of logos, since the last row may be short.
        for (size_t i = start; i < std::min(logos.size(), start + 7); ++i)
            row.shots.push_back(logos[i]);
        result.push_back(std::move(row));
    }

    // A button row wrapping as it narrows.
    {
        ShotRow row{QStringLiteral("Flow row"), {}};
        for (int width : {440, 260, 150}) {
            // A new row for each width, because render fixes the size of the widget it is given.
            FlowRow flow;
            for (const char *title : {"Install", "Set up", "Open in terminal", "Copy command", "Check for updates"})
                flow.addWidget(new ChromeButton(QString::fromUtf8(title), {}, env));
            row.shots.push_back({QStringLiteral("%1 points wide").arg(width), render(flow, width, palette)});
        }
        result.push_back(std::move(row));
    }

    // The key form's states, over a model that is never loaded: the entry is given as the
    // card would give it.
    {
        // Declared before the defaults and the model, so both are destroyed before the folder is
        // deleted. The model's setup holds a plain pointer to the defaults, which therefore have
        // to outlive it.
        QTemporaryDir folder;
        UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
        SkillsModel::Setup setup;
        setup.defaults = &defaults;
        setup.agents = [] { return QList<SkillCatalog::Agent>{SkillCatalog::Agent::claude}; };
        SkillsModel model(std::move(setup));
        // The display text is already masked, so no full key is needed for the picture.
        const TypeSafeKey::Status saved{true, QStringLiteral("tysafe_\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022wxyz"), {}};
        ShotRow row{QStringLiteral("TypeSafe key form"), {}};
        const int width = 320;
        {
            // A default-built status stands for no saved key. Passing a status at all differs from
            // an empty optional.
            TypeSafeKeyForm form(model, typeSafeEntry(TypeSafeKey::Status{}), colors);
            row.shots.push_back({QStringLiteral("no key saved"), render(form, width, palette)});
        }
        {
            TypeSafeKeyForm form(model, typeSafeEntry(saved), colors);
            row.shots.push_back({QStringLiteral("key saved"), render(form, width, palette)});
        }
        {
            // Editing belongs to the model, not the form, so it is set before the form is built
            // and reset after the picture. Otherwise the next form would start in editing mode
            // too.
            model.setEditingTypeSafeKey(true);
            TypeSafeKeyForm form(model, typeSafeEntry(saved), colors);
            form.keyField()->setText(QStringLiteral("tysafe_new"));
            row.shots.push_back({QStringLiteral("replacing the saved key"), render(form, width, palette)});
            model.setEditingTypeSafeKey(false);
        }
        {
            // The first value stays true: the key counts as saved, but there is an error text in
            // place of its masked display.
            const TypeSafeKey::Status unreadable{
                true, {}, QStringLiteral("Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.")};
            TypeSafeKeyForm form(model, typeSafeEntry(unreadable), colors);
            row.shots.push_back({QStringLiteral("saved key unreadable"), render(form, width, palette)});
        }
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace
} // namespace SkillPiecesGallery

// The sheet gets the same window colour that render filled behind each widget, so the pictures
// blend into the page.
void writeSkillPiecesSheets(const QString &folder)
{
    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("skill-pieces-dark.png")
                                                   : QStringLiteral("skill-pieces-light.png")),
                        SkillPiecesGallery::rows(dark), palette.window, palette.ink, sheetScale);
    }
}
