/*
 * Calls back with a new age text whenever a followed time would read differently. follow() shows
 * the first text and stores the entry, schedule() sets the one timer for the soonest change, and
 * update() shows what changed and schedules again.
 */
#include "Git/Views/GitAges.h"

#include "Git/GitModel.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"

#include <algorithm>

GitAges &GitAges::of(GitModel &model)
{
    if (auto *ages = model.findChild<GitAges *>(QString(), Qt::FindDirectChildrenOnly))
        return *ages;
    return *new GitAges(model.clock(), &model);
}

GitAges::GitAges(Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    // Clearing the shown texts makes update() see them as changed.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        for (Entry &entry : m_entries)
            entry.shown.clear();
        update();
    });
}

GitAges::~GitAges() = default;

void GitAges::follow(QObject *owner, const QDateTime &time, std::function<void(const QString &age)> show)
{
    const QDateTime now = m_clock.now();
    Entry entry{owner, owner, time, Git::ageText(time, now), std::move(show)};
    entry.show(entry.shown);
    // QPointers to the owner are already null when destroyed() is emitted, so entries are matched
    // by the raw pointer.
    connect(owner, &QObject::destroyed, this, [this](QObject *gone) {
        std::erase_if(m_entries, [gone](const Entry &entry) { return entry.owner == gone; });
        if (m_entries.empty()) {
            m_next.reset();
            m_nextAt = QDateTime();
        }
    });
    const QDateTime changes = Git::ageChangesAt(time, now);
    m_entries.push_back(std::move(entry));
    if (changes.isValid() && (!m_nextAt.isValid() || changes < m_nextAt))
        schedule();
}

void GitAges::update()
{
    const QDateTime now = m_clock.now();
    // A text set may rebuild the very rows followed here: each is looked at as it stands.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].alive)
            continue;
        const QString text = Git::ageText(m_entries[i].time, now);
        if (text == m_entries[i].shown)
            continue;
        m_entries[i].shown = text;
        // Copied first, since the call may add or remove entries and so move or destroy the stored
        // function.
        const std::function<void(const QString &)> show = m_entries[i].show;
        show(text);
    }
    schedule();
}

void GitAges::schedule()
{
    const QDateTime now = m_clock.now();
    QDateTime soonest;
    for (const Entry &entry : m_entries) {
        const QDateTime changes = Git::ageChangesAt(entry.time, now);
        if (changes.isValid() && (!soonest.isValid() || changes < soonest))
            soonest = changes;
    }
    m_nextAt = soonest;
    if (!soonest.isValid()) {
        m_next.reset();
        return;
    }
    // At least 1 ms, even for a change already due. When the cap cuts a wait short, update() finds
    // nothing new and schedules the rest.
    const qint64 wait = std::clamp<qint64>(now.msecsTo(soonest), 1, std::chrono::milliseconds(longestWait).count());
    m_next = m_clock.schedule(std::chrono::milliseconds(wait), [this] { update(); });
}

#include "moc_GitAges.cpp"
