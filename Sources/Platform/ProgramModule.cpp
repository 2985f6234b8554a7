/*
 * Builds a module's path from the program's own folder, so the working directory plays no part.
 */
#include "Platform/ProgramModule.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifndef QUIBCREST_MODULE_DIR
#define QUIBCREST_MODULE_DIR "../lib/quibcrest"
#endif

QString ProgramModule::file(const QString &name)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString installed = QFileInfo(programFolder + QStringLiteral("/" QUIBCREST_MODULE_DIR "/") + name).absoluteFilePath();
    if (QFileInfo(installed).isFile())
        return installed;
    // Not checked for existence: a module found in neither place still yields this path.
    return programFolder + QLatin1Char('/') + name;
}
