/*
 * Picks one content widget for a file by its media kind and lets it fill the viewer. Images,
 * drawings and PDFs go through a loader in two steps: a first function reads the file, and the
 * function it returns builds the widget from the result. Video and audio go straight to the
 * player, and a file without a kind gets the error view. The choice is made once, in the
 * constructor; later only the environment changes.
 */
#include "Media/Views/MediaViewer.h"

#include "L10n.h"
#include "Media/Views/MediaErrorView.h"
#include "Media/Views/MediaImageLoader.h"
#include "Media/Views/MediaImageStage.h"
#include "Media/Views/MediaLoader.h"
#include "Media/Views/MediaPDF.h"
#include "Media/Views/MediaPlayerViewer.h"

#include <QPainter>
#include <QPdfDocument>
#include <QVBoxLayout>

MediaViewer::MediaViewer(QString path, std::function<void()> onEditAsText, std::optional<MediaKind> kind,
                         const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_path(std::move(path))
    , m_env(env)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!kind) {
        m_content = new MediaErrorView(m_path, L10n::t("This isn't an image, video, audio file or PDF.", L10n::locale()),
                                       {}, env);
    } else {
        switch (*kind) {
        case MediaKind::image:
            m_content = new MediaLoader(
                m_path,
                [](const QString &path, const Async::CancellationToken &token) -> MediaLoader::Content {
                    // The decoded image is held by a shared pointer, so copies of the returned
                    // function share it instead of copying the picture. The widget is built in
                    // that second function because Qt allows widgets only on the main thread.
                    auto image = std::make_shared<MediaImage>(MediaImageLoader::raster(path, token));
                    return [image](const ViewEnvironment &env) { return new MediaImageStage(*image, {}, env); };
                },
                {}, env);
            break;
        case MediaKind::vector:
            m_content = new MediaLoader(
                m_path,
                [onEditAsText](const QString &path, const Async::CancellationToken &) -> MediaLoader::Content {
                    // Unlike the raster case, this one takes no cancellation token. The edit
                    // action goes both to the stage and to the loader.
                    auto image = std::make_shared<MediaImage>(MediaImageLoader::vector(path));
                    return [image, onEditAsText](const ViewEnvironment &env) {
                        return new MediaImageStage(*image, onEditAsText, env);
                    };
                },
                onEditAsText, env);
            break;
        case MediaKind::pdf:
            m_content = new MediaLoader(
                m_path,
                [](const QString &path, const Async::CancellationToken &) -> MediaLoader::Content {
                    std::shared_ptr<QPdfDocument> document = MediaPDF::open(path);
                    return [document](const ViewEnvironment &env) { return new MediaPDFView(document, env); };
                },
                {}, env);
            break;
        case MediaKind::video:
        case MediaKind::audio:
            m_content = new MediaPlayerViewer(m_path, *kind == MediaKind::audio, env);
            break;
        }
    }
    layout->addWidget(m_content);
}

// The path is a const reference here, so it is copied for the other constructor and mediaKindOf
// reads it intact in whatever order the arguments are evaluated.
MediaViewer::MediaViewer(const QString &path, std::function<void()> onEditAsText, const ViewEnvironment &env,
                         QWidget *parent)
    : MediaViewer(path, std::move(onEditAsText), mediaKindOf(path), env, parent)
{
}

void MediaViewer::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_env.chromePalette.window);
}

void MediaViewer::setEnvironment(const ViewEnvironment &env)
{
    // Kept as well as passed on, since paintEvent fills the background from this copy.
    m_env = env;
    pushEnvironment(m_content, env);
    update();
}

#include "moc_MediaViewer.cpp"
