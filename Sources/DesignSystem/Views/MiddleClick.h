#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs an action on a middle-button press anywhere on a widget (its children included, as
// they pass middle presses on); every other press goes where it would have gone.
class MiddleClick : public QObject
{
    Q_OBJECT
public:
    MiddleClick(QWidget *target, std::function<void()> action);
    void setAction(std::function<void()> action) { m_action = std::move(action); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_action;
};
