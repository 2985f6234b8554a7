#include "ConsoleKit/Views/ToasterView.h"

#include "ConsoleKit/Toaster.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Retranslation.h"

std::optional<Toast> ToasterView::toastOf(const Toaster &toaster)
{
    if (!toaster.current())
        return std::nullopt;
    // A message made in the language before a change is shown in the new one.
    return Toast{L10n::retranslated(toaster.current()->text, L10n::locale()), toaster.current()->success};
}

ToasterView::ToasterView(Toaster *toaster, const ViewEnvironment &env, QWidget *parent)
    : ChromeToast(toaster ? toastOf(*toaster) : std::nullopt, env, parent), m_toaster(toaster)
{
    if (!toaster)
        return;
    connect(toaster, &Toaster::currentChanged, this, [this] { setToast(toastOf(*m_toaster)); });
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        if (m_toaster)
            setToast(toastOf(*m_toaster));
    });
}

#include "moc_ToasterView.cpp"
