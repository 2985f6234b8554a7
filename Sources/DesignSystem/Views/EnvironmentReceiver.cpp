/*
 * Walks down a widget tree until it meets receivers, and repeats that walk for a window on each
 * appearance change.
 */
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include "DesignSystem/AppearanceCenter.h"

#include <QWidget>

void pushEnvironment(QWidget *root, const ViewEnvironment &env)
{
    if (!root)
        return;
    if (auto *receiver = dynamic_cast<EnvironmentReceiver *>(root)) {
        receiver->setEnvironment(env);
        return;
    }
    // Layouts and other plain objects are children too; only widgets are followed.
    for (QObject *child : root->children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
}

AppearanceFollower::AppearanceFollower(QWidget *window, ViewEnvironment base) : QObject(window), m_window(window)
{
    connect(&AppearanceCenter::shared(), &AppearanceCenter::changed, this, &AppearanceFollower::push);
    setBase(std::move(base));
}

void AppearanceFollower::setBase(ViewEnvironment base)
{
    m_env = std::move(base);
    push();
}

void AppearanceFollower::push()
{
    // The result is stored back, so the next change builds on these values, not on the base as
    // first given.
    m_env = AppearanceCenter::shared().updated(m_env);
    pushEnvironment(m_window, m_env);
    m_window->update();
}

#include "moc_EnvironmentReceiver.cpp"
