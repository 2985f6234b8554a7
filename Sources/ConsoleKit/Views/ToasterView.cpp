/*
 * Turns the toaster's current message into the banner's toast, at construction and again on each
 * change signal.
 */
#include "ConsoleKit/Views/ToasterView.h"

#include "ConsoleKit/Toaster.h"

std::optional<Toast> ToasterView::toastOf(const Toaster &toaster)
{
    if (!toaster.current())
        return std::nullopt;
    return Toast{toaster.current()->text, toaster.current()->success};
}

ToasterView::ToasterView(Toaster *toaster, const ViewEnvironment &env, QWidget *parent)
    : ChromeToast(toaster ? toastOf(*toaster) : std::nullopt, env, parent), m_toaster(toaster)
{
    // The view is the connection's context, so its destruction ends the updates.
    if (toaster)
        connect(toaster, &Toaster::currentChanged, this, [this] { setToast(toastOf(*m_toaster)); });
}

#include "moc_ToasterView.cpp"
