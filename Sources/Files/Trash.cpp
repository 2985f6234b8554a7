#include "Files/Trash.h"

#include "L10n.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

namespace Trash {

std::optional<QString> move(const QString &path)
{
    // Qt cannot tell a trash folder it failed to set up from none at all: it then "trashes" into
    // a folder "files" relative to the working directory. So the user's trash must be there first,
    // and a move that still lands at a relative path is put back.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString trash = data + QStringLiteral("/Trash");
    if (data.isEmpty() || !(QFileInfo(trash).isDir() || QDir().mkpath(trash)))
        return L10n::t("The trash folder %1 cannot be used", L10n::locale(), {trash});
    QFile file(path);
    if (!file.moveToTrash()) {
        // Where the file's own disk has no trash of its own, the move to the user's crosses file
        // systems, which a rename cannot.
        if (file.errorString() == qt_error_string(EXDEV))
            return L10n::t("%1 is on another file system than the trash (%2), so it cannot be moved there. It is "
                           "still where it was: delete it in the file manager or a terminal if it should go.",
                           L10n::locale(), {QFileInfo(path).fileName(), trash});
        return file.errorString();
    }
    if (QFileInfo(file.fileName()).isRelative()) {
        QFile::rename(file.fileName(), path);
        return L10n::t("The trash folder %1 cannot be used", L10n::locale(), {trash});
    }
    return std::nullopt;
}

}
