#pragma once

#include <qcoro/qcorotask.h>

#include "Console/Editor/EditorModel.h"
#include "DesignSystem/Animated.h"
#include "DesignSystem/ViewEnvironment.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CodeView;
class ConsoleTheme;
class EditorStatusBar;
class GoToLineField;
class QKeyEvent;
class QVBoxLayout;
class ToasterView;

// The body of one editor tab: what its model holds (the code view with the status bar, the
// media viewer, a notice or failure with a way out to the default application, or a small
// progress indicator while loading), the go-to-line field at the top right on request and the
// tab's toasts at the bottom. While on screen it keeps the model attached and takes the
// editor's own keys for it. The code view is the model's (CodeTextView) and is only borrowed:
// rebuilding this view for a tab keeps the text, undo history, selection and scroll position.
// Main thread.
class EditorView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT

public:
    // What the media viewer needs of a file.
    struct MediaRequest
    {
        QString path;
        MediaKind kind = MediaKind::image;
        std::function<void()> editAsText;
        ViewEnvironment env;
    };
    // The media viewer's seam, which the assembly fills with the media viewer. Unset, a media
    // file shows a notice with "Open in Default App" and "Edit as Text".
    using MediaViewerFactory = std::function<QWidget *(const MediaRequest &request)>;

    struct Services
    {
        MediaViewerFactory mediaViewer;
        // Opens a file with the desktop's default application; false when nothing opened it.
        // The desktop's handler when empty.
        std::function<QCoro::Task<bool>(const QString &path)> openExternally;
    };

    EditorView(EditorModel &model, ConsoleTheme &theme, bool wrap, Services services = {},
               const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~EditorView() override;

    EditorModel *model() const { return m_model; }
    void setWrap(bool wrap);
    void setEnvironment(const ViewEnvironment &env) override;

    // What is shown now, for tests and the pane.
    QWidget *content() const { return m_current; }
    CodeView *codeView() const;
    EditorStatusBar *statusBar() const { return m_statusBar; }
    // The go-to-line field while it is asked for; one that was closed fades out on its own.
    GoToLineField *goToLineField() const { return m_goToLine; }
    GoToLineField *leavingGoToLineField() const;
    // How far the field has come in: 0 out of sight 6 points above its place, 1 in place.
    double goToLineShown() const { return m_fieldShown.value(); }
    static inline const Motion goToLineMotion = Motion::easeOut(0.15);
    static constexpr double goToLineSlide = 6;
    ToasterView *toasterView() const { return m_toaster; }

    // The "Open in Default App" way out.
    void openInDefaultApp();
    // A key on its way to `widget` in this view's window: true when the editor took it. The
    // view may be gone when it returns true.
    bool offerKey(QWidget *widget, QKeyEvent *event);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void updateCode();
    void placeOverlays();
    void showGoToLine();
    void fieldMoved();
    void releaseFocus();
    void giveBackCodeView();
    QWidget *notice(const QString &symbol, const QString &title, const QString &message, bool editAsText);
    bool takeKey(QKeyEvent *event);

    QPointer<EditorModel> m_model;
    ConsoleTheme &m_theme;
    bool m_wrap;
    Services m_services;
    ViewEnvironment m_env;
    QVBoxLayout *m_column;
    QWidget *m_current = nullptr;
    QPointer<CodeView> m_code;
    QPointer<QWidget> m_codeHost; // the code view with its find bar
    EditorStatusBar *m_statusBar = nullptr;
    GoToLineField *m_goToLine = nullptr;
    QPointer<GoToLineField> m_leavingField;
    Animated<double> m_fieldShown{0.0};
    ToasterView *m_toaster;
};
