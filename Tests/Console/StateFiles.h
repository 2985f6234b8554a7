#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

// Real files for the tests of the console's state files.
namespace StateFiles {

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes the bytes, making the folders on the way.
inline void plant(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The file's JSON; discarded when it is none.
inline nlohmann::ordered_json parsed(const QString &path)
{
    const QByteArray bytes = contents(path);
    return nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

}
