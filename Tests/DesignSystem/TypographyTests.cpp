// Our surfaces draw in Inter, the face their fixed sizes were drawn for; what Inter lacks comes
// from the system's fonts.
#include "DesignSystem/Chrome.h"
#include "DesignSystem/ChromeButtonStyles.h"
#include "DesignSystem/Typography.h"
#include "TestSupport/Installed.h"
#include "TestSupport/Printers.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>

namespace TypographyTests {

namespace {

// The tests that draw text ask this first: without Inter another face would stand in, and their
// family checks would say nothing about our fonts.
bool interInstalled()
{
    return QFontDatabase::families().contains(QString::fromLatin1(interfaceFamily));
}

// How each character of the text is drawn in that font: the face that draws it, and whether
// that face has a real glyph for it. Consecutive characters of one face are joined.
struct Piece
{
    QString family;
    QString text;
    // Turns false once a glyph is missing and stays false for the rest of the piece.
    bool complete = true;
};

// Asks for the glyphs of one character at a time, which ties each character to the face Qt chose
// for it after fallback. "Claude 한도 도달 42%" gives three pieces, "Claude", "한도도달" and "42%", when a
// single other face draws the Korean.
QList<Piece> pieces(const QString &text, const QFont &font)
{
    // Glyph runs come from laid-out lines, so the layout needs its line before the loop can ask
    // for them.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<Piece> found;
    for (int position = 0; position < text.size(); ++position) {
        // Blanks are left out, so a space drawn by another face cannot split a piece.
        if (text.at(position).isSpace())
            continue;
        for (const QGlyphRun &glyphs : layout.glyphRuns(position, 1)) {
            const QString family = glyphs.rawFont().familyName();
            bool complete = true;
            // Index 0 is a font's missing glyph: a face can be chosen for a character and still
            // not have it.
            for (const quint32 index : glyphs.glyphIndexes())
                complete = complete && index != 0;
            if (found.isEmpty() || found.last().family != family)
                found.append(Piece{family, {}, true});
            found.last().text += text.at(position);
            found.last().complete = found.last().complete && complete;
        }
    }
    return found;
}

}

TEST(Typography, OurSurfacesResolveToInter)
{
    QUIB_SKIP_UNLESS_INSTALLED(interInstalled(), "the Inter font (package fonts-inter)");
    const QString inter = QString::fromLatin1(interfaceFamily);
    const std::pair<const char *, QFont> fonts[] = {
        {"percent", Typography::percent()},
        {"card title", Typography::cardTitle()},
        {"card body", Typography::cardBody()},
        {"chrome title", ChromeFont::title()},
        {"chrome body", ChromeFont::body()},
        {"chrome caption", ChromeFont::caption()},
        {"button", ChromeButtonStyle{}.look({}, {}).font},
        {"settings 13 semibold", systemFont(13, QFont::DemiBold)},
    };
    for (const auto &[name, font] : fonts) {
        SCOPED_TRACE(name);
        // QFontInfo reports the face Qt found, while QFont itself only repeats the one asked for.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), inter.toStdString());
        for (const Piece &run : pieces(QStringLiteral("Claude Limit Reached · Zurücksetzen in 2 Std. · Лимит 42%"), font)) {
            EXPECT_EQ(run.family.toStdString(), inter.toStdString()) << run.text.toStdString();
            EXPECT_TRUE(run.complete) << run.text.toStdString();
        }
    }
}

TEST(Typography, ScriptsInterLacksComeFromTheSystemsFonts)
{
    QUIB_SKIP_UNLESS_INSTALLED(interInstalled(), "the Inter font (package fonts-inter)");
    const QString inter = QString::fromLatin1(interfaceFamily);
    // Japanese, Korean and both Chinese scripts, each beside Latin figures.
    for (const QString &text : {QStringLiteral("Claude の上限に達しました 42%"), QStringLiteral("Claude 한도 도달 42%"),
                                QStringLiteral("Claude 已达上限 42%"), QStringLiteral("Claude 已達上限 42%")}) {
        SCOPED_TRACE(text.toStdString());
        const QList<Piece> found = pieces(text, Typography::cardTitle());
        // If one system face drew the whole text, it would form a single piece that is not all
        // Latin, and the checks below would pass without Inter being used.
        ASSERT_GE(found.size(), 2) << "one face cannot draw both";
        for (const Piece &run : found) {
            EXPECT_TRUE(run.complete) << run.family.toStdString() << " lacks some of " << run.text.toStdString();
            // Digits and "%" belong to the Common script, so "42%" counts as Latin and must come
            // from Inter; one Korean or Chinese character makes the piece foreign.
            const bool latin = std::all_of(run.text.cbegin(), run.text.cend(), [](QChar c) {
                return c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common;
            });
            if (latin) {
                EXPECT_EQ(run.family.toStdString(), inter.toStdString()) << run.text.toStdString();
            } else {
                EXPECT_NE(run.family.toStdString(), inter.toStdString()) << run.text.toStdString();
            }
        }
    }
}

// Looks at the families the font asks for, not at what they resolve to, so it needs no skip and
// holds with or without Inter installed.
TEST(Typography, WithoutInterTheDesktopsFontDrawsEverything)
{
    const QFont font = systemFont(12);
    ASSERT_GE(font.families().size(), 2);
    EXPECT_EQ(font.families().first(), QString::fromLatin1(interfaceFamily));
    QFont desktop = QGuiApplication::font();
    EXPECT_TRUE(font.families().contains(desktop.family())) << "the desktop's own font is next";
    // QFont answers -1 here when its size was set in points, so this also proves that the size is
    // in pixels.
    EXPECT_EQ(font.pixelSize(), 12);
}

} // namespace TypographyTests
