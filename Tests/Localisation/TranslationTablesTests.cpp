// Every text the code localises must be translated in every table, with the same values.
// scripts/l10n-sync adds missing texts to the tables for a translator.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include "Localisation/TranslationTableFiles.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace TranslationTablesTests {

namespace {
// Each code names a folder under Resources/l10n. A code without a folder gives an empty table, so
// the first test then reports each text as missing in it.
const QStringList languages{"fr", "de", "ja", "ko", "pt-BR", "ru", "zh-Hans", "zh-Hant", "uk", "uz"};

// Turns the characters between a C++ literal's quotes into the text the program holds, so that it
// can match a source read from a table.
QString unescape(const QString &literal)
{
    QString out;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        const QChar c = literal.at(i);
        // A backslash with nothing after it has no escape to form and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 >= literal.size()) {
            out += c;
            continue;
        }
        const QChar n = literal.at(++i);
        if (n == QLatin1Char('u')) {
            out += QChar(literal.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else if (n == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (n == QLatin1Char('t')) {
            out += QLatin1Char('\t');
        } else {
            // An escaped quote or backslash stands for itself.
            out += n;
        }
    }
    return out;
}

// Text (its entry key, with the meaning when it has one) -> the file that uses it.
QMap<QString, QString> textsInSources()
{
    // The source's literals, then the meaning when one follows.
    static const QRegularExpression call(
        QStringLiteral(R"re((?:L10n::t|L10N_NOOP)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)(?:,\s*"((?:[^"\\]|\\.)*)"\s*,)?)re"));
    // Splits the run of adjacent literals that the call pattern captures as one piece; "Open "
    // "file" has to be joined to "Open file", as the compiler does.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QMap<QString, QString> texts;
    QDirIterator files(QStringLiteral(QUIBCREST_SOURCE_DIR "/Sources"), {"*.h", "*.cpp"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Read whole rather than by line, since a call's literals may continue on the next line.
        const QString source = QString::fromUtf8(file.readAll());
        auto calls = call.globalMatch(source);
        while (calls.hasNext()) {
            const QRegularExpressionMatch found = calls.next();
            QString text;
            auto parts = literal.globalMatch(found.captured(1));
            while (parts.hasNext())
                text += unescape(parts.next().captured(1));
            // A call without a meaning leaves the second capture empty, and the key is then the
            // bare source. A text used in several files keeps the last one visited, which is
            // enough to find it.
            texts.insert(entryKey(text, unescape(found.captured(2))), path.mid(QStringLiteral(QUIBCREST_SOURCE_DIR).size() + 1));
        }
    }
    return texts;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    auto matches = placeholder.globalMatch(text);
    while (matches.hasNext())
        found.append(matches.next().captured());
    // A translation may reorder its values: "%2 of %1" and "%1: %2" both give %1, %2. Repeats stay
    // in the list, so using a value twice where the source has it once still differs.
    found.sort();
    return found;
}
}

TEST(TranslationTables, EveryLocalisedTextIsTranslatedInEveryLanguage)
{
    const auto texts = textsInSources();
    // Without this floor, a pattern that no longer matches would leave nothing to check and the
    // test would pass.
    ASSERT_GT(texts.size(), 20) << "the source scan found almost nothing; is the pattern still right?";
    for (const QString &language : languages) {
        const auto entries = table(language);
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const auto entry = entries.find(it.key());
            const std::string where = language.toStdString() + ": \"" + it.key().toStdString() + "\" (" + it.value().toStdString() + ")";
            if (entry == entries.end()) {
                ADD_FAILURE() << where << " is missing; run scripts/l10n-sync and translate it";
                continue;
            }
            // A filled-in translation still fails while its element carries a type attribute,
            // which read() takes as unfinished.
            EXPECT_TRUE(entry->finished && !entry->translation.isEmpty()) << where << " is not translated";
            EXPECT_EQ(placeholders(entry->translation), placeholders(it.key())) << where << " has other values than its source";
        }
    }
}

// German speaks to the user as "du"; the polite forms crept in text by text.
TEST(TranslationTables, GermanSaysDu)
{
    // Case matters: lower-case "sie" and "ihr" are ordinary pronouns and pass.
    static const QRegularExpression polite(QStringLiteral(R"(\b(Sie|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres|Ihnen)\b)"));
    const auto entries = table(QStringLiteral("de"));
    for (auto it = entries.begin(); it != entries.end(); ++it)
        EXPECT_FALSE(polite.match(it->translation).hasMatch()) << it.key().toStdString() << " -> " << it->translation.toStdString();
}

// What only a Mac has goes by its Linux name: the tray, the file manager, this computer…
TEST(TranslationTables, NoTextNamesAMacOnlyThing)
{
    // The key is what gets searched, so a meaning in brackets is held to the same words as its
    // text.
    static const QRegularExpression mac(
        QStringLiteral(R"re(menu ?bar|status bar|\bFinder\b|\bthis Mac\b|\bthe Mac\b|\bmacOS\b|/Applications\b|\bDock\b|⌘|System Settings)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QMap<QString, QString> texts = textsInSources();
    ASSERT_GT(texts.size(), 100);
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        EXPECT_FALSE(mac.match(text.key()).hasMatch()) << text.value().toStdString() << ": " << text.key().toStdString();
}

} // namespace TranslationTablesTests
