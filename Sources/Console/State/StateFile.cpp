/*
 * Reads small JSON files into a tree, and saves what was in an unusable file before it is
 * replaced. read() returns the outcome together with the raw bytes, and the same Contents goes to
 * keep() before a caller overwrites the path. serialise() and timeText() produce the text that is
 * written back.
 */
#include "Console/State/StateFile.h"

#include "Platform/FileStore.h"
#include "Platform/ForeignFile.h"
#include "Platform/Log.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace StateFile {

namespace {

// Deeper trees are refused: writing one back would recurse that deep.
constexpr int depthLimit = 256;

std::shared_ptr<Json> parsed(const QByteArray &bytes)
{
    bool tooDeep = false;
    const Json::parser_callback_t watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json &) {
        // The flag is needed besides the return value: returning false makes the parser drop that
        // value and carry on, so the root could still look valid. Depth 256 passes, 257 sets the
        // flag.
        if (depth > depthLimit)
            tooDeep = true;
        return !tooDeep;
    };
    // With exceptions off, malformed input comes back as a discarded value, which becomes null
    // below.
    auto json = std::make_shared<Json>(Json::parse(bytes.begin(), bytes.end(), watchDepth, false));
    if (tooDeep || json->is_discarded())
        return nullptr;
    return json;
}

}

Contents read(const QString &path, bool followLink)
{
    const ForeignFile::Contents file
        = ForeignFile::read(path, sizeLimit, followLink ? ForeignFile::Links::follow : ForeignFile::Links::refuse);
    Contents contents;
    switch (file.status) {
    case ForeignFile::Status::absent:
        return contents;
    case ForeignFile::Status::ok:
        break;
    case ForeignFile::Status::notRegular: {
        struct stat status = {};
        // lstat reports on a link itself, so with links refused a link to a folder counts as
        // unreadable, not as a folder.
        const int found = followLink ? ::stat(QFile::encodeName(path).constData(), &status)
                                     : ::lstat(QFile::encodeName(path).constData(), &status);
        contents.found = found == 0 && S_ISDIR(status.st_mode) ? Found::folder : Found::unreadable;
        return contents;
    }
    case ForeignFile::Status::tooLarge:
    case ForeignFile::Status::unreadable:
        contents.found = Found::unreadable;
        return contents;
    }
    contents.bytes = file.bytes;
    contents.json = parsed(file.bytes);
    contents.found = contents.json ? Found::document : Found::notJson;
    return contents;
}

bool keep(const QString &path, const Contents &contents)
{
    switch (contents.found) {
    case Found::absent:
    case Found::folder:
        return true;
    case Found::document:
    case Found::notJson:
        return FileStore::keepCorruptCopy(path, contents.bytes).has_value();
    case Found::unreadable: {
        // Gone meanwhile: nothing left to lose.
        struct stat status = {};
        // A link whose target is missing still counts as present here.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return true;
        return FileStore::moveAside(path).has_value();
    }
    }
    return false;
}

QByteArray serialise(const Json &document)
{
    // Invalid UTF-8 in a string becomes a replacement character; the default handler would throw.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace);
    return QByteArray::fromStdString(text) + '\n';
}

QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

}
