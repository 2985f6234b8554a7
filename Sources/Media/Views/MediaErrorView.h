#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QWidget>
#include <functional>

class ChromeButton;
class ChromeEmptyState;
class QLabel;

// Why a media file cannot be shown, with "Open in Default App" and, where the file can be
// edited as text, "Edit as Text". An opener that fails is said under the buttons.
class MediaErrorView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    MediaErrorView(QString path, QString message, std::function<void()> onEditAsText, const ViewEnvironment &env = {},
                   QWidget *parent = nullptr);

    QString message() const { return m_message; }
    ChromeEmptyState *emptyState() const { return m_state; }
    ChromeButton *openButton() const { return m_open; }
    ChromeButton *editButton() const { return m_edit; } // none without an edit-as-text action
    QLabel *failureLabel() const { return m_failure; }

    void setEnvironment(const ViewEnvironment &env) override;

private:
    void openInDefaultApp();
    void setFailureInk(const ViewEnvironment &env);

    QString m_path;
    QString m_message;
    ChromeEmptyState *m_state;
    ChromeButton *m_open;
    ChromeButton *m_edit = nullptr;
    QLabel *m_failure;
};
