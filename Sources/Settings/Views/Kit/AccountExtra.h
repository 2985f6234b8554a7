#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QWidget>
#include <functional>

class Preferences;

// What one provider's row in the accounts pane holds beyond what every row holds: the keys,
// pickers and fields only that provider needs. The provider's own views make it; the row
// places it under its details and knows nothing of what it holds. Main thread.
class AccountExtra : public QWidget
{
    Q_OBJECT
public:
    // What an extra reaches of the settings window.
    struct Context
    {
        Preferences &preferences;
        std::function<void()> signIn; // asks the store to sign the provider in
        std::function<void()> reread; // has the store read the provider's held reading again
        ViewEnvironment env;
    };

    explicit AccountExtra(QWidget *parent = nullptr);

    // Shows what the preferences say; `connected`: whether the provider is switched on.
    virtual void refresh(bool connected);

protected:
    // Fills the extra with `content`, edge to edge.
    void setContent(QWidget *content);
};
