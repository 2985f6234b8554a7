// Every character the program can show in a language has a font installed to draw it, so that
// a new language or a missing font package fails here instead of showing the user empty boxes.
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <optional>

namespace FontCoverageTests {

namespace {

const QString tables = QStringLiteral(QUIBCREST_SOURCE_DIR "/Resources/l10n");

// The writing systems of each language's texts; Latin always joins them, for names and numbers.
// Absent for a language this table does not know yet.
std::optional<QList<QFontDatabase::WritingSystem>> writingSystems(const QString &language)
{
    static const QHash<QString, QList<QFontDatabase::WritingSystem>> systems = {
        {"de", {}},
        {"fr", {}},
        {"pt-BR", {}},
        {"uz", {}},
        {"ru", {QFontDatabase::Cyrillic}},
        {"uk", {QFontDatabase::Cyrillic}},
        {"ja", {QFontDatabase::Japanese}},
        {"ko", {QFontDatabase::Korean}},
        {"zh-Hans", {QFontDatabase::SimplifiedChinese}},
        {"zh-Hant", {QFontDatabase::TraditionalChinese}},
    };
    const auto found = systems.find(language);
    if (found == systems.end())
        return std::nullopt;
    return QList<QFontDatabase::WritingSystem>(*found) << QFontDatabase::Latin;
}

// What the table shows: the translations, and the sources, shown while a text is untranslated.
QSet<char32_t> charactersOf(const QString &table)
{
    QFile file(table);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << table.toStdString();
    QXmlStreamReader xml(&file);
    QSet<char32_t> characters;
    int depth = 0; // inside <source> or <translation>
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const bool shown = xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation");
        if (token == QXmlStreamReader::StartElement && shown)
            ++depth;
        else if (token == QXmlStreamReader::EndElement && shown)
            --depth;
        else if (token == QXmlStreamReader::Characters && depth > 0)
            for (const char32_t c : xml.text().toString().toUcs4())
                characters.insert(c);
    }
    EXPECT_FALSE(xml.hasError()) << table.toStdString() << ": " << xml.errorString().toStdString();
    return characters;
}

// Spaces, controls and invisible format marks are never drawn as glyphs.
bool needsGlyph(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return !QChar::isSpace(c) && category != QChar::Other_Control && category != QChar::Other_Format;
}

class Fonts
{
public:
    // The installed families that cover any of the writing systems.
    QStringList families(const QList<QFontDatabase::WritingSystem> &systems) const
    {
        QStringList found;
        for (const QFontDatabase::WritingSystem system : systems)
            for (const QString &family : QFontDatabase::families(system))
                if (!found.contains(family))
                    found.append(family);
        return found;
    }

    bool covers(const QStringList &families, char32_t c)
    {
        for (const QString &family : families)
            if (raw(family).supportsCharacter(uint(c)))
                return true;
        return false;
    }

private:
    const QRawFont &raw(const QString &family)
    {
        auto found = m_raw.find(family);
        if (found == m_raw.end()) {
            QFont font(family);
            font.setPixelSize(16);
            found = m_raw.insert(family, QRawFont::fromFont(font));
        }
        return *found;
    }

    QHash<QString, QRawFont> m_raw;
};

QString described(char32_t c)
{
    return QStringLiteral("U+%1 '%2'").arg(uint(c), 4, 16, QLatin1Char('0')).arg(QString::fromUcs4(&c, 1)).toUpper();
}

}

TEST(FontCoverage, EveryTranslatedCharacterHasAnInstalledFont)
{
    const QStringList languages = QDir(tables).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(languages.isEmpty());
    Fonts fonts;
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        const auto systems = writingSystems(language);
        ASSERT_TRUE(systems) << "a new language: name its writing system in this test";
        const QStringList families = fonts.families(*systems);
        ASSERT_FALSE(families.isEmpty()) << "no font for its writing system is installed (see scripts/install-deps)";

        QSet<char32_t> characters;
        for (const QFileInfo &table : QDir(tables + u'/' + language).entryInfoList({QStringLiteral("*.ts")}, QDir::Files))
            characters |= charactersOf(table.filePath());
        ASSERT_GT(characters.size(), 20);
        QStringList missing;
        for (const char32_t c : characters)
            if (needsGlyph(c) && !fonts.covers(families, c))
                missing.append(described(c));
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << "no installed font draws " << missing.join(", ").toStdString();
    }
}

} // namespace FontCoverageTests
