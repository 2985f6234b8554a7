#pragma once

#include "ConsoleKit/Toaster.h"
#include "DesignSystem/Views/ChromeToast.h"

#include <QPointer>

// The toaster's message in the design system's toast banner: nothing while there is none,
// otherwise the text with the success or failure mark, in the palette's colours. Follows the
// toaster until either goes.
class ToasterView : public ChromeToast
{
    Q_OBJECT
public:
    explicit ToasterView(Toaster *toaster, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    Toaster *toaster() const { return m_toaster; }

    static std::optional<Toast> toastOf(const Toaster &toaster);

private:
    QPointer<Toaster> m_toaster;
};
