#pragma once

#include "Support/ShellEscape.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class QMimeData;

// What is dropped on a terminal, as the text to type there: dropped files become their quoted
// paths, dropped PNG or TIFF data and links to images become files in a drop folder whose
// quoted path is typed (so an agent in the terminal can read them), and any other text is
// typed as it stands. Paths are quoted for the terminal's own shell. A save or a download that
// fails is not reported: the drop falls back to its text. Main thread.
namespace TerminalDrops {

// Fetches an image link into a drop folder and returns the file's URL; throws on failure.
using Download = std::function<QCoro::Task<QUrl>(QString link)>;

// The text to type for the drop's data (the view's own copy, kept until this ends), or
// nothing when it holds no file, image data or text. `download` is the guarded download of
// dropped links (DroppedFiles::download when empty); tests give one that reaches their
// loopback servers through the same checks.
QCoro::Task<std::optional<QString>> resolve(std::shared_ptr<const QMimeData> data,
                                            ShellEscape::Shell shell = ShellEscape::Shell::posix,
                                            Download download = {});

// The local files among the drop's URLs, in their order.
QList<QUrl> droppedFiles(const QMimeData &data);

// Whether the whole text is an http(s) link to an image file, judged by its extension (any
// case), a query or fragment allowed after it.
bool isImageLink(const QString &text);

} // namespace TerminalDrops
