#include "Media/Views/MediaPDF.h"

#include "L10n.h"
#include "Media/MediaFailure.h"
#include "Platform/ForeignFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QPdfDocument>

namespace MediaPDF {

std::shared_ptr<QPdfDocument> open(const QString &path)
{
    const auto damaged = [] {
        return MediaFailure(L10n::t("This PDF couldn't be opened. The file may be damaged.", L10n::locale()));
    };
    ForeignFile opened = ForeignFile::open(path, ForeignFile::Links::follow);
    auto document = std::make_shared<QPdfDocument>();
    // The document reads its pages from the file as they are drawn, so the file stays open with it.
    auto *file = new QFile(document.get());
    if (!opened.isOpen() || opened.size() > fileLimit || !opened.moveInto(*file))
        throw damaged();
    document->load(file);
    if (document->error() == QPdfDocument::Error::IncorrectPassword)
        throw MediaFailure(L10n::t("This PDF is password protected.", L10n::locale()));
    if (document->status() != QPdfDocument::Status::Ready || document->error() != QPdfDocument::Error::None
        || document->pageCount() < 1)
        throw damaged();
    if (QCoreApplication *app = QCoreApplication::instance())
        document->moveToThread(app->thread());
    return document;
}

} // namespace MediaPDF

MediaPDFView::MediaPDFView(std::shared_ptr<QPdfDocument> document, const ViewEnvironment &env, QWidget *parent)
    : QPdfView(parent)
    , m_document(std::move(document))
{
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::FitToWidth);
    setDocument(m_document.get());
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(L10n::t("PDF document", L10n::locale()));
    setEnvironment(env);
}

void MediaPDFView::setEnvironment(const ViewEnvironment &env)
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, env.chromePalette.window);
    palette.setColor(QPalette::Base, env.chromePalette.window);
    palette.setColor(QPalette::Dark, env.chromePalette.window); // between the pages
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    setPalette(palette);
}

#include "moc_MediaPDF.cpp"
