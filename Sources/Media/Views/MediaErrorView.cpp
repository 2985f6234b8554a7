#include "Media/Views/MediaErrorView.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "L10n.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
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
    m_state = new ChromeEmptyState(QStringLiteral("exclamationmark.triangle"),
                                   L10n::t("Can't show this file", L10n::locale()), m_message, env);
    stack->addWidget(m_state);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    m_open = new ChromeButton(L10n::t("Open in Default App", L10n::locale()), {}, env);
    connect(m_open, &QAbstractButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_path)); });
    row->addWidget(m_open);
    if (onEditAsText) {
        m_edit = new ChromeButton(L10n::t("Edit as Text", L10n::locale()), {}, env);
        connect(m_edit, &QAbstractButton::clicked, this, [action = std::move(onEditAsText)] { action(); });
        row->addWidget(m_edit);
    }
    row->addStretch(1);
    stack->addLayout(row);
    stack->addStretch(1);
}

void MediaErrorView::setEnvironment(const ViewEnvironment &env)
{
    m_state->setEnvironment(env);
    m_open->setEnvironment(env);
    if (m_edit)
        m_edit->setEnvironment(env);
}

#include "moc_MediaErrorView.cpp"
