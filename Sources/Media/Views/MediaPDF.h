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

// A PDF document, its pages one under the other, scaled to the width.
class MediaPDFView : public QPdfView, public EnvironmentReceiver
{
    Q_OBJECT
public:
    MediaPDFView(std::shared_ptr<QPdfDocument> document, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setEnvironment(const ViewEnvironment &env) override;

private:
    std::shared_ptr<QPdfDocument> m_document;
};
