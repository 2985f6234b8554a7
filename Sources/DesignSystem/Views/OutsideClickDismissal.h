#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <functional>

class QWidget;

// A widget's frame in the coordinates of its window: from the top-left corner of the
// window's content, y downwards. Read afresh whenever asked.
QRectF windowFrame(const QWidget *widget);

// Closes a popup when the user clicks elsewhere or presses Escape. While the popup is shown it
// watches the application's left and right presses and key presses before they are handled:
// Escape schedules `close` for after the current event and is swallowed; a press outside the
// popup's frame grown by `slack` on every side, and outside `trigger`, schedules `close` and
// still reaches what was pressed. Middle presses, scrolling and releases are not watched.
// A press in another window is judged by its position in that window's coordinates. `close`
// may run after the popup is gone, so it must be safe at any time.
class OutsideClickDismissal : public QObject
{
    Q_OBJECT
public:
    static constexpr double slack = 2;

    OutsideClickDismissal(QWidget *popup, QRectF trigger, std::function<void()> close);
    ~OutsideClickDismissal() override;

    bool isMonitoring() const { return m_monitoring; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void install();
    void remove();
    void scheduleClose();
    bool isDuplicate(const QEvent *event);

    QPointer<QWidget> m_popup;
    QRectF m_trigger;
    std::function<void()> m_close;
    bool m_monitoring = false;
    // The same press reaches the filter once per widget it propagates to.
    quint64 m_lastTimestamp = 0;
    int m_lastType = 0;
    QPointF m_lastPosition;
};
