#pragma once

// The translation tables as the test reads them: every table of a language together.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {
struct Entry
{
    QString translation;
    bool finished = true;
};

// An entry's key: its source text, and the meaning that tells it apart from the same source
// elsewhere ("Working [changed files of a git working tree]").
QString entryKey(const QString &source, const QString &meaning)
{
    return meaning.isEmpty() ? source : source + QStringLiteral(" [") + meaning + QStringLiteral("]");
}

void read(const QString &path, QMap<QString, Entry> &entries);

// Every table of the language together.
QMap<QString, Entry> table(const QString &language)
{
    QMap<QString, Entry> entries;
    QDirIterator tables(QStringLiteral(QUIBCREST_SOURCE_DIR "/Resources/l10n/%1").arg(language), {"*.ts"}, QDir::Files);
    while (tables.hasNext())
        read(tables.next(), entries);
    return entries;
}

void read(const QString &path, QMap<QString, Entry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString source;
    QString meaning;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            meaning.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            meaning = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entries.insert(entryKey(source, meaning), Entry{xml.readElementText(), finished});
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
}

}
