#include "Media/Views/MediaVideoWindow.h"

#include "DesignSystem/Views/ChromeIconButton.h"
#include "L10n.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace MediaVideoWindowFile {
namespace {
constexpr int pictureWidth = 360;
constexpr int screenMargin = 24;
} // namespace
} // namespace MediaVideoWindowFile


MediaVideoWindow::MediaVideoWindow(Mode mode, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent, mode == Mode::fullScreen ? Qt::Window : Qt::Window | Qt::FramelessWindowHint)
    , m_mode(mode)
    , m_env(env)
    , m_column(new QVBoxLayout(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_column->setContentsMargins(0, 0, 0, mode == Mode::fullScreen ? 12 : 0);
    m_column->setSpacing(8);
    setWindowTitle(mode == Mode::fullScreen ? L10n::t("Full Screen", L10n::locale())
                                            : L10n::t("Picture in Picture", L10n::locale()));
    setFocusPolicy(Qt::StrongFocus);
    if (mode == Mode::pictureInPicture) {
        // A strip over the picture to hold it by: the picture is a window of the video's own,
        // which neither takes a drag nor lets a button lie over it.
        auto *strip = new QWidget;
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(6, 2, 4, 2);
        row->addStretch(1);
        auto *back = new ChromeIconButton(L10n::t("Back to the Tab", L10n::locale()), QStringLiteral("pip.exit"), 22,
                                          ButtonRole::none, false, env);
        connect(back, &QAbstractButton::clicked, this, &QWidget::close);
        row->addWidget(back);
        m_column->addWidget(strip);
        m_back = back;
    }
}

void MediaVideoWindow::present(double aspect)
{
    if (m_mode == Mode::fullScreen) {
        showFullScreen();
    } else {
        const QSize size(MediaVideoWindowFile::pictureWidth, int(MediaVideoWindowFile::pictureWidth / std::max(aspect, 0.2)) + m_back->sizeHint().height() + 4);
        resize(size);
        const QScreen *screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                                           : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            move(area.right() - size.width() - MediaVideoWindowFile::screenMargin, area.bottom() - size.height() - MediaVideoWindowFile::screenMargin);
        }
        show();
        // Above other windows once it is shown: made so from the start, X leaves the picture's own
        // window inside it blank.
        if (QWindow *handle = windowHandle())
            handle->setFlag(Qt::WindowStaysOnTopHint, true);
    }
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void MediaVideoWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MediaVideoWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (!m_closing) {
        m_closing = true;
        emit closing();
    }
}

void MediaVideoWindow::paintEvent(QPaintEvent *)
{
    // Around the picture, as a player's surface is.
    QPainter(this).fillRect(rect(), m_mode == Mode::fullScreen ? QColor(Qt::black) : m_env.chromePalette.window);
}

void MediaVideoWindow::mousePressEvent(QMouseEvent *event)
{
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QWidget::mousePressEvent(event);
}

void MediaVideoWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Without a title bar, the picture itself is where it is moved from.
    if (m_mode == Mode::pictureInPicture && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

#include "moc_MediaVideoWindow.cpp"
