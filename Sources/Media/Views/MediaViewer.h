#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Media/MediaKind.h"

#include <QWidget>
#include <functional>
#include <optional>

// The content of an editor tab whose file is media: images and drawings on the image stage,
// PDF documents in the PDF view, video and audio in the player, each loaded off the main
// thread. Everything under it belongs to its one file: another file gets a new viewer.
class MediaViewer : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    // `kind` as mediaKindOf gave it for `path`; none shows that the file is no media.
    MediaViewer(QString path, std::function<void()> onEditAsText, std::optional<MediaKind> kind,
                const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    // The kind from the file's name.
    MediaViewer(const QString &path, std::function<void()> onEditAsText, const ViewEnvironment &env = {},
                QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // The loader, the player or the failure view.
    QWidget *content() const { return m_content; }

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    ViewEnvironment m_env;
    QWidget *m_content = nullptr;
};
