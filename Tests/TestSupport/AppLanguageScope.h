#pragma once

#include "L10n.h"
#include "TestSupport/Printers.h"
#include "Platform/UserDefaults.h"

#include <QTemporaryDir>
#include <memory>

namespace Testing {
// Runs a test in one application language: a defaults store of its own on a temporary path
// holding "appLanguage", handed to L10n for the scope's life.
class AppLanguageScope
{
public:
    explicit AppLanguageScope(const QString &raw)
        : m_store(std::make_unique<UserDefaults>(m_dir.filePath(QStringLiteral("defaults.json"))))
    {
        if (!raw.isEmpty())
            m_store->set(QStringLiteral("appLanguage"), raw);
        L10n::setDefaults(m_store.get());
    }
    ~AppLanguageScope() { L10n::setDefaults(nullptr); }

    UserDefaults &store() { return *m_store; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_store;
};
}
