#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QObject>

class QWidget;

// A widget that takes the environment and hands it on to what it contains.
class EnvironmentReceiver
{
public:
    virtual ~EnvironmentReceiver() = default;
    virtual void setEnvironment(const ViewEnvironment &env) = 0;
};

// Hands `env` to every receiver in `root`'s subtree that no receiver contains (a receiver
// passes it on to its own contents).
void pushEnvironment(QWidget *root, const ViewEnvironment &env);

// Keeps a window's environment on the desktop's appearance: hands `base`, with the desktop's
// current values, to the window's receivers now and again after every announced change.
// A child of the window, so it goes with it.
class AppearanceFollower : public QObject
{
    Q_OBJECT
public:
    AppearanceFollower(QWidget *window, ViewEnvironment base);

    // A new base (another palette, say), pushed at once.
    void setBase(ViewEnvironment base);
    const ViewEnvironment &environment() const { return m_env; }

private:
    void push();

    QWidget *m_window;
    ViewEnvironment m_env;
};
