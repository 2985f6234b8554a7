/*
 * Shows the reason a file cannot be displayed, centred above its buttons, with a hidden line for a
 * failed opening attempt. The constructor builds everything once; setEnvironment later passes new
 * colours to the parts and renews the failure line's ink itself, as a plain label does not know
 * the environment. A click on the open button starts a background task whose result comes back to
 * the view only if it still exists.
 */
#include "Media/Views/MediaErrorView.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "L10n.h"
#include "Platform/DesktopApplications.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

MediaErrorView::MediaErrorView(QString path, QString message, std::function<void()> onEditAsText,
                               const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_path(std::move(path))
    , m_message(std::move(message))
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(12, 12, 12, 12);
    stack->setSpacing(4);
    stack->addStretch(1);
    // Reads the member because the `message` parameter has already been moved from.
    m_state = new ChromeEmptyState(QStringLiteral("exclamationmark.triangle"),
                                   L10n::t("Can't show this file", L10n::locale()), m_message, env);
    stack->addWidget(m_state);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    // Made without a parent: the button gets this view as its parent once its row joins the outer
    // layout below.
    m_open = new ChromeButton(L10n::t("Open in Default App", L10n::locale()), {}, env);
    connect(m_open, &QAbstractButton::clicked, this, &MediaErrorView::openInDefaultApp);
    row->addWidget(m_open);
    if (onEditAsText) {
        m_edit = new ChromeButton(L10n::t("Edit as Text", L10n::locale()), {}, env);
        // The click handler owns the action from here on, and the connection ends with this view.
        connect(m_edit, &QAbstractButton::clicked, this, [action = std::move(onEditAsText)] { action(); });
        row->addWidget(m_edit);
    }
    row->addStretch(1);
    stack->addLayout(row);
    // Hidden from the start and shown only by openInDefaultApp when an attempt fails.
    m_failure = new QLabel(L10n::t("No application can open this file", L10n::locale()), this);
    m_failure->setTextFormat(Qt::PlainText);
    m_failure->setFont(ChromeFont::caption());
    m_failure->setAlignment(Qt::AlignHCenter);
    m_failure->setWordWrap(true);
    m_failure->hide();
    stack->addWidget(m_failure);
    stack->addStretch(1);
    // Needs m_failure, so it can run only after the label is made.
    setFailureInk(env);
}

void MediaErrorView::setFailureInk(const ViewEnvironment &env)
{
    QPalette palette = m_failure->palette();
    // Starts from the label's present palette, so only the text colour changes.
    palette.setColor(QPalette::WindowText, withOpacity(env.chromePalette.ink, 0.55));
    m_failure->setPalette(palette);
}

void MediaErrorView::openInDefaultApp()
{
    // Clears the verdict of an earlier attempt, so that it does not stand while the new one runs.
    m_failure->hide();
    // xdg-open's verdict can take a moment (it may wait for the application it starts), so it
    // is awaited off the UI thread; the view says a failure under its buttons.
    Async::SharedTask<bool> opening = Async::share(DesktopApplications::openWithDefaultInBackground(m_path));
    // The view may be closed while the task waits, hence the QPointer: it turns null then, and the
    // test after the wait skips the label.
    Async::spawn(nullptr, Log::console(), [opening, view = QPointer<MediaErrorView>(this)]() -> QCoro::Task<void> {
        const bool opened = co_await opening;
        if (!opened && view)
            view->m_failure->show();
    });
}

void MediaErrorView::setEnvironment(const ViewEnvironment &env)
{
    m_state->setEnvironment(env);
    m_open->setEnvironment(env);
    // Stays null when the view was made without an edit action.
    if (m_edit)
        m_edit->setEnvironment(env);
    setFailureInk(env);
}

#include "moc_MediaErrorView.cpp"
