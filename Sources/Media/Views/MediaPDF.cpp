/*
 * Opens a PDF and shows its pages in one scrolling column, with a page label floating over them.
 * Opening either returns a loaded document with at least one page, already moved to the
 * application's thread, or throws the sentence to show. In the view, scrolling and page changes
 * both lead to showPage(), which works out the page from the scroll bar, brings the navigator into
 * line and updates the label. The zoom keys and Ctrl with the wheel both end in zoomBy().
 */
#include "Media/Views/MediaPDF.h"

#include "DesignSystem/Palette.h"
#include "L10n.h"
#include "Media/MediaFailure.h"
#include "Media/MediaZoomRules.h"
#include "Media/Views/MediaScrollBars.h"
#include "Media/Views/MediaZoomableImage.h"
#include "Platform/ForeignFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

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
    // The file is a child of the document, so a throw from here on frees both, and the thread move
    // below takes both along.
    if (!opened.isOpen() || opened.size() > fileLimit || !opened.moveInto(*file))
        throw damaged();
    document->load(file);
    // Tested first, because the general check below would report a locked file as damaged.
    if (document->error() == QPdfDocument::Error::IncorrectPassword)
        throw MediaFailure(L10n::t("This PDF is password protected.", L10n::locale()));
    // Requiring a page here lets the view count on a last page at index count - 1.
    if (document->status() != QPdfDocument::Status::Ready || document->error() != QPdfDocument::Error::None
        || document->pageCount() < 1)
        throw damaged();
    // An object can only be pushed to another thread from the one it lives in, so this has to
    // happen here, after loading is done.
    if (QCoreApplication *app = QCoreApplication::instance())
        document->moveToThread(app->thread());
    return document;
}

} // namespace MediaPDF

MediaPDFView::MediaPDFView(std::shared_ptr<QPdfDocument> document, const ViewEnvironment &env, QWidget *parent)
    : QPdfView(parent)
    , m_document(std::move(document))
    , m_indicator(new QLabel(this))
{
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::FitToWidth);
    // The view doesn't take ownership; m_document keeps the document alive.
    setDocument(m_document.get());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(L10n::t("PDF document", L10n::locale()));
    m_indicator->setAlignment(Qt::AlignCenter);
    // Clicks and wheel turns over the label go through to the pages.
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &MediaPDFView::showPage);
    // The navigator follows the scrolling only when asked: the page at the top of the view is the one shown.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MediaPDFView::showPage);
    setEnvironment(env);
    // No signal has announced the first page yet, so the label is filled by hand.
    showPage();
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
    styleMediaScrollBars(this, withOpacity(env.chromePalette.ink, 0.3));
    const QColor ink = env.chromePalette.ink;
    const QColor back = withOpacity(env.chromePalette.window, 0.85);
    m_indicator->setStyleSheet(QStringLiteral("QLabel{color:rgba(%1,%2,%3,%4);background:rgba(%5,%6,%7,%8);"
                                              "border-radius:6px;padding:3px 10px}")
                                   .arg(ink.red())
                                   .arg(ink.green())
                                   .arg(ink.blue())
                                   .arg(ink.alpha())
                                   .arg(back.red())
                                   .arg(back.green())
                                   .arg(back.blue())
                                   .arg(back.alpha()));
    // The style sheet's padding changes the label's size, so it is placed again.
    placeIndicator();
}

// The scale now in effect. zoomFactor() describes it only in custom mode, so the fitted scale is
// computed from the page width.
double MediaPDFView::zoom() const
{
    if (zoomMode() == ZoomMode::Custom)
        return zoomFactor();
    // Fitted to the width: the view's width over the current page's, at the screen's points.
    const QSizeF page = m_document->pagePointSize(pageNavigator()->currentPage());
    const QMargins margins = documentMargins();
    const double width = viewport()->width() - margins.left() - margins.right();
    // Written as negated comparisons so that NaN is caught along with zero and negative widths.
    if (!(page.width() > 0) || !(width > 0))
        return 1;
    // Points are 1/72 inch: at 96 dpi a page 612 points wide takes 816 pixels, so 1632 free pixels
    // give a zoom of 2.
    return width / (page.width() * logicalDpiX() / 72.0);
}

// Multiplies the present zoom by the factor; a factor of 0 stands for going back to the fitted
// width.
void MediaPDFView::zoomBy(double factor)
{
    if (factor == 0) {
        setZoomMode(ZoomMode::FitToWidth);
        return;
    }
    // zoom() must be read before the mode becomes custom, or the step would start from the stored
    // factor instead of the fitted scale on screen.
    const double next = MediaZoomRules::pdfClamped(zoom() * factor);
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(next);
}

QString MediaPDFView::pageText() const
{
    // The navigator counts pages from 0, the reader from 1.
    return L10n::t("Page %1 of %2", L10n::locale(),
                   {QString::number(pageNavigator()->currentPage() + 1), QString::number(m_document->pageCount())});
}

void MediaPDFView::showPage()
{
    // The page whose area reaches the top of the view, as it is laid out one under another.
    const int count = m_document->pageCount();
    // Stays 0 when there is one page or nothing to scroll, which also avoids dividing by a maximum
    // of 0.
    int page = 0;
    if (count > 1 && verticalScrollBar()->maximum() > 0) {
        // An estimate that treats all pages as equally tall: with 10 pages and the bar at 450 of
        // 1000, 4.5 rounds down to index 4, the fifth page. At the very end the result would be
        // 10, so it is held to 9.
        const double through = double(verticalScrollBar()->value()) / verticalScrollBar()->maximum();
        page = std::clamp(int(std::floor(through * count)), 0, count - 1);
        if (verticalScrollBar()->value() >= verticalScrollBar()->maximum())
            page = count - 1;
    }
    // Changing the page raises currentPageChanged, which calls this method again; the comparison
    // stops a further update once the pages agree.
    if (page != pageNavigator()->currentPage())
        pageNavigator()->update(page, pageNavigator()->currentLocation(), pageNavigator()->currentZoom());
    m_indicator->setText(pageText());
    m_indicator->setAccessibleName(pageText());
    placeIndicator();
}

void MediaPDFView::placeIndicator()
{
    // Sized first, since the text grows from page 9 to page 10 and the centring uses the width.
    m_indicator->adjustSize();
    // The label is a child of the view, not of the viewport, so it needs the viewport's place
    // within the view and doesn't scroll with the pages.
    const QRect area = viewport()->geometry();
    m_indicator->move(area.center().x() - m_indicator->width() / 2, area.bottom() - m_indicator->height() - 12);
    m_indicator->raise();
}

bool MediaPDFView::event(QEvent *event)
{
    // The zoom keys win over the window's shortcuts while the focus is here.
    if (event->type() == QEvent::ShortcutOverride && MediaZoomScrollView::zoomKey(static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which
        // keyPressEvent() then handles.
        event->accept();
        return true;
    }
    return QPdfView::event(event);
}

void MediaPDFView::keyPressEvent(QKeyEvent *event)
{
    // Tests whether there is a step, not its value, so a step of 0 still reaches zoomBy().
    if (const std::optional<double> step = MediaZoomScrollView::zoomKey(event)) {
        zoomBy(*step);
        event->accept();
        return;
    }
    QPdfView::keyPressEvent(event);
}

void MediaPDFView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier && event->angleDelta().y() != 0) {
        // One wheel notch is 120: it applies the factor once, 240 applies it twice, -120 undoes
        // it, and the small deltas of a touchpad give a fraction of a step.
        zoomBy(std::pow(MediaZoomRules::zoomInFactor, event->angleDelta().y() / 120.0));
        event->accept();
        return;
    }
    QPdfView::wheelEvent(event);
}

void MediaPDFView::resizeEvent(QResizeEvent *event)
{
    QPdfView::resizeEvent(event);
    // The label isn't in a layout, so it has to be moved back to the bottom centre by hand.
    placeIndicator();
}

#include "moc_MediaPDF.cpp"
