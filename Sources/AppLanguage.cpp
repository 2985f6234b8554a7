/*
 * Gives the user-facing title and explanation of a language choice; the system title is
 * translated, while the others come from the enum table as they stand.
 */
#include "AppLanguage.h"

#include "L10n.h"

QString title(AppLanguage language)
{
    if (language == AppLanguage::system)
        return L10n::t(enumCase(language).title, L10n::locale());
    return QString::fromUtf8(enumCase(language).title);
}

QString explanation(AppLanguage language)
{
    if (language == AppLanguage::system)
        return L10n::t("Matches this computer's preferred language.", L10n::locale());
    return L10n::t("Quibcrest uses this language even if this computer does not.", L10n::locale());
}
