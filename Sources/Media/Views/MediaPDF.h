#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPdfView>
#include <memory>

class QPdfDocument;

namespace MediaPDF {
// Opens the document at `path`; damaged and password-protected documents are refused with
// MediaFailure. Blocking: run off the main thread; the document belongs to the main thread
// when it is returned.
std::shared_ptr<QPdfDocument> open(const QString &path);
inline constexpr qint64 fileLimit = qint64(2) << 30;
}

class QLabel;

// A PDF document, its pages one under the other, scaled to the width until it is zoomed (Ctrl
// with the wheel or + and -, Ctrl+0 fits again), with the page shown over its foot.
class MediaPDFView : public QPdfView, public EnvironmentReceiver
{
    Q_OBJECT
public:
    MediaPDFView(std::shared_ptr<QPdfDocument> document, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setEnvironment(const ViewEnvironment &env) override;
    // The zoom in use: the fitted one while the pages fit the width.
    double zoom() const;
    // Multiplies the zoom, within its limits; 0 fits the width again.
    void zoomBy(double factor);
    QString pageText() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPage();
    void placeIndicator();

    std::shared_ptr<QPdfDocument> m_document;
    QLabel *m_indicator;
};
