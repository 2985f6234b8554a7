/*
 * Fetches the text git holds for a file and works out which lines of a newer text are added,
 * modified or follow a deletion. baseText yields a text that can serve as the base for compute.
 * compute cuts off the common first and last lines, turns the lines in between into integers and
 * hands them to Difference, then walks the removed and inserted flags of both sides in step to
 * build the result. Texts over the byte or line limit give the same empty result as equal texts,
 * while std::nullopt from compute means cancelled.
 */
#include "Git/LineChanges.h"

#include "Git/GitRepository.h"

#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <QStringView>

#include <atomic>
#include <vector>

const LineChanges LineChanges::none{};

namespace LineChangesDiff {
namespace {

// The lines of a text: CR LF read as LF (a lone CR stays), no lines for an empty text, and no
// empty last line after a final line feed.
QList<QStringView> textLines(const QString &text)
{
    QList<QStringView> result;
    if (text.isEmpty())
        return result;
    // The views point into text, so the caller must keep that string alive and unchanged while it
    // uses the list.
    result = QStringView(text).split(u'\n');
    // The last piece is skipped because no line feed follows it, so its CR is a lone one:
    // "a\r\nb\r" gives "a" and "b\r".
    for (qsizetype i = 0; i + 1 < result.size(); ++i) {
        if (result[i].endsWith(u'\r'))
            result[i].chop(1);
    }
    if (result.last().isEmpty())
        result.removeLast();
    return result;
}

bool exceedsUtf8Bytes(const QString &text, qint64 limit)
{
    // A UTF-16 unit takes one to three bytes in UTF-8, so the length alone settles most sizes.
    // With a limit of 10, 11 units are over and 3 are within; four units of U+00E9 need the count,
    // which gives 8.
    if (text.size() > limit)
        return true;
    if (text.size() * 3 <= limit)
        return false;
    qint64 bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair is four bytes, two for each half.
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isSurrogate(u) ? 2 : 3;
    }
    return bytes > limit;
}

// Below U+0300 nothing composes or decomposes differently, so such a line is its own
// canonical form.
bool isCanonicalAsIs(QStringView line)
{
    for (const QChar c : line) {
        if (c.unicode() >= 0x300)
            return false;
    }
    return true;
}

bool sameLine(QStringView a, QStringView b)
{
    if (a == b)
        return true;
    if (isCanonicalAsIs(a) && isCanonicalAsIs(b))
        return false;
    // Reached when the texts differ and at least one has a character from U+0300 up: U+00E9 equals
    // "e" followed by U+0301 here, though their units differ.
    return a.toString().normalized(QString::NormalizationForm_C) == b.toString().normalized(QString::NormalizationForm_C);
}

// Myers' O(ND) difference with the middle snake, in linear space: each step finds where the
// forward and backward searches meet and solves the two halves on each side of it.
class Difference
{
public:
    Difference(std::vector<int> a, std::vector<int> b, const Async::CancellationToken &cancellation)
        : m_a(std::move(a))
        , m_b(std::move(b))
        , m_removed(m_a.size(), false)
        , m_inserted(m_b.size(), false)
        , m_cancellation(cancellation)
    {
        // Sized for the whole problem, the largest range middle() gets, so the halves can reuse
        // both arrays without resizing. middle() touches indexes 0 to 2 * offset, which fit within
        // these 2 * most + 2 entries.
        const std::size_t most = (m_a.size() + m_b.size() + 1) / 2 + 1;
        m_forward.resize(2 * most + 2);
        m_backward.resize(2 * most + 2);
    }

    // False when cancelled on the way.
    bool run()
    {
        solve(0, static_cast<int>(m_a.size()), 0, static_cast<int>(m_b.size()));
        return !m_stopped;
    }

    const std::vector<bool> &removed() const { return m_removed; }
    const std::vector<bool> &inserted() const { return m_inserted; }

private:
    bool stopping()
    {
        // The token is asked on every 256th call to keep the inner search cheap. Once set,
        // m_stopped stays set, so the whole recursion unwinds and run() returns false.
        if (!m_stopped && (++m_steps & 0xff) == 0 && m_cancellation.isCancelled())
            m_stopped = true;
        return m_stopped;
    }

    // Marks the differences within the half-open ranges [aLow, aHigh) and [bLow, bHigh). Lines
    // matched by the trimming keep their initial false flags.
    void solve(int aLow, int aHigh, int bLow, int bHigh)
    {
        while (aLow < aHigh && bLow < bHigh && m_a[aLow] == m_b[bLow]) {
            ++aLow;
            ++bLow;
        }
        while (aLow < aHigh && bLow < bHigh && m_a[aHigh - 1] == m_b[bHigh - 1]) {
            --aHigh;
            --bHigh;
        }
        if (m_stopped)
            return;
        // With one side used up, what is left on the other is purely removed or purely inserted.
        if (aLow == aHigh || bLow == bHigh) {
            for (int i = aLow; i < aHigh; ++i)
                m_removed[i] = true;
            for (int j = bLow; j < bHigh; ++j)
                m_inserted[j] = true;
            return;
        }
        const auto split = middle(aLow, aHigh, bLow, bHigh);
        if (m_stopped)
            return;
        if (!split || (split->first == aLow && split->second == bLow)
            || (split->first == aHigh && split->second == bHigh)) {
            // Cannot happen once the common ends are cut; replacing the whole stretch stays correct.
            for (int i = aLow; i < aHigh; ++i)
                m_removed[i] = true;
            for (int j = bLow; j < bHigh; ++j)
                m_inserted[j] = true;
            return;
        }
        // Both halves are smaller than the range because the split is at neither corner, so the
        // recursion ends. For one differing line on each side the split is (1, 0): the first half
        // marks the removal, the second the insertion.
        solve(aLow, split->first, bLow, split->second);
        solve(split->first, aHigh, split->second, bHigh);
    }

    // A point on a minimal edit path from (aLow, bLow) to (aHigh, bHigh), away from both ends.
    std::optional<std::pair<int, int>> middle(int aLow, int aHigh, int bLow, int bHigh)
    {
        const int n = aHigh - aLow;
        const int m = bHigh - bLow;
        // An edit path has at most n + m steps and each search covers half of it, rounded up.
        const int most = (n + m + 1) / 2;
        const int offset = most + 1;
        // -1 means a diagonal not reached yet. Only the part this range can use is reset, so small
        // ranges stay cheap.
        std::fill(m_forward.begin(), m_forward.begin() + 2 * offset + 1, -1);
        std::fill(m_backward.begin(), m_backward.begin() + 2 * offset + 1, -1);
        // A seed for round 0: k == -d picks the entry at offset + 1, so the search starts at x =
        // 0, y = 0.
        m_forward[offset + 1] = 0;
        m_backward[offset + 1] = 0;
        const int delta = n - m;
        // The length of an edit path has the same parity as n - m. An odd one is completed by a
        // forward step, an even one by a backward step, so each search tests for a meeting in just
        // one of the cases.
        const bool odd = (delta & 1) != 0;
        // Diagonals that ran off an edge are left out of later rounds.
        int forwardStart = 0, forwardEnd = 0, backwardStart = 0, backwardEnd = 0;

        for (int d = 0; d <= most; ++d) {
            if (stopping())
                return std::nullopt;
            for (int k = -d + forwardStart; k <= d - forwardEnd; k += 2) {
                const int index = offset + k;
                // Extends the neighbouring path that got further: from k + 1 x stays and y grows,
                // an insertion; from k - 1 x grows, a removal. Equal lines are then followed at no
                // cost.
                int x = (k == -d || (k != d && m_forward[index - 1] < m_forward[index + 1])) ? m_forward[index + 1]
                                                                                             : m_forward[index - 1] + 1;
                int y = x - k;
                while (x < n && y < m && m_a[aLow + x] == m_b[bLow + y]) {
                    ++x;
                    ++y;
                }
                m_forward[index] = x;
                if (x > n) {
                    forwardEnd += 2;
                } else if (y > m) {
                    forwardStart += 2;
                } else if (odd) {
                    // The backward search counts from the far ends, so forward diagonal k is its
                    // diagonal delta - k, and its x corresponds to n - x here. The paths meet once
                    // the forward x reaches that point.
                    const int other = offset + delta - k;
                    if (other >= 0 && other <= 2 * offset && m_backward[other] != -1 && x >= n - m_backward[other])
                        return std::pair{aLow + x, bLow + y};
                }
            }
            for (int k = -d + backwardStart; k <= d - backwardEnd; k += 2) {
                const int index = offset + k;
                int x = (k == -d || (k != d && m_backward[index - 1] < m_backward[index + 1]))
                    ? m_backward[index + 1]
                    : m_backward[index - 1] + 1;
                int y = x - k;
                while (x < n && y < m && m_a[aHigh - 1 - x] == m_b[bHigh - 1 - y]) {
                    ++x;
                    ++y;
                }
                m_backward[index] = x;
                if (x > n) {
                    backwardEnd += 2;
                } else if (y > m) {
                    backwardStart += 2;
                } else if (!odd) {
                    const int other = offset + delta - k;
                    if (other >= 0 && other <= 2 * offset && m_forward[other] != -1) {
                        const int forwardX = m_forward[other];
                        // Only x is stored; y follows from the diagonal, k = x - y.
                        const int forwardY = forwardX - (other - offset);
                        if (forwardX >= n - x)
                            return std::pair{aLow + forwardX, bLow + forwardY};
                    }
                }
            }
        }
        return std::nullopt;
    }

    std::vector<int> m_a;
    std::vector<int> m_b;
    std::vector<bool> m_removed;
    std::vector<bool> m_inserted;
    // Scratch space shared by all levels of the recursion. That works because solve() takes the
    // split out before it calls itself.
    std::vector<int> m_forward;
    std::vector<int> m_backward;
    Async::CancellationToken m_cancellation;
    unsigned m_steps = 0;
    bool m_stopped = false;
};

}
}

// The parameters are taken by value so that they live in the coroutine frame while git runs.
QCoro::Task<std::optional<QString>> LineChanges::baseText(QString path, Async::CancellationToken cancellation)
{
    using namespace std::chrono_literals;
    const QFileInfo file(path);
    // "./" makes git resolve the name in the folder it runs in.
    const GitRepository folder(file.path());
    const QString name = file.fileName();
    // The order matters: the staged version comes first, and HEAD is tried when that lookup fails.
    const QStringList prefixes{QStringLiteral(":./"), QStringLiteral("HEAD:./")};
    for (const QString &prefix : prefixes) {
        const QStringList arguments{QStringLiteral("show"), prefix + name};
        if (cancellation.isCancelled())
            co_return std::nullopt;
        std::optional<QByteArray> bytes;
        try {
            bytes = (co_await folder.git(arguments, GitRepository::Access::read, 15s, maximumBytes, std::nullopt,
                                         cancellation))
                        .data;
        } catch (const std::exception &) {
            // Not in the index (or not in HEAD), no repository, no git: try the next.
        }
        if (!bytes)
            continue;
        // Stateless makes a sequence cut off at the end count as an error instead of waiting for
        // more input. Text that is not valid UTF-8 ends the search without trying HEAD.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(*bytes);
        if (decoder.hasError())
            co_return std::nullopt;
        co_return text;
    }
    co_return std::nullopt;
}

LineChanges LineChanges::compute(const QString &base, const QString &current)
{
    // The dereference relies on a default token never reporting cancellation, the one case that
    // yields std::nullopt.
    return *compute(base, current, Async::CancellationToken());
}

std::optional<LineChanges> LineChanges::compute(const QString &base, const QString &current,
                                                const Async::CancellationToken &cancellation)
{
    if (LineChangesDiff::exceedsUtf8Bytes(base, maximumBytes) || LineChangesDiff::exceedsUtf8Bytes(current, maximumBytes))
        return none;
    const QList<QStringView> old = LineChangesDiff::textLines(base);
    const QList<QStringView> now = LineChangesDiff::textLines(current);
    const qsizetype m = old.size();
    const qsizetype n = now.size();
    if (m > maximumLines || n > maximumLines)
        return none;

    qsizetype prefix = 0;
    while (prefix < m && prefix < n && LineChangesDiff::sameLine(old[prefix], now[prefix]))
        ++prefix;
    if (prefix == m && prefix == n)
        return none;
    qsizetype suffix = 0;
    // The bounds keep the suffix from overlapping the prefix. For base "x" and current "x", "x"
    // the prefix takes the one base line, the suffix stays 0 and the second line counts as added.
    while (suffix < m - prefix && suffix < n - prefix && LineChangesDiff::sameLine(old[m - 1 - suffix], now[n - 1 - suffix]))
        ++suffix;
    if (cancellation.isCancelled())
        return std::nullopt;

    // Lines between the common ends become numbers, equal for canonically equal lines.
    QHash<QString, int> numbers;
    const auto number = [&numbers](QStringView line) {
        QString key = LineChangesDiff::isCanonicalAsIs(line) ? line.toString() : line.toString().normalized(QString::NormalizationForm_C);
        const auto found = numbers.constFind(key);
        if (found != numbers.cend())
            return found.value();
        const int next = static_cast<int>(numbers.size());
        numbers.insert(std::move(key), next);
        return next;
    };
    std::vector<int> a;
    std::vector<int> b;
    a.reserve(m - prefix - suffix);
    b.reserve(n - prefix - suffix);
    for (qsizetype i = prefix; i < m - suffix; ++i)
        a.push_back(number(old[i]));
    // Numbers below this came from the base. Base lines x, y, x become 0, 1, 0 and give 2; current
    // lines y, z become 1, 2, and the 1 shows a line in common.
    const int baseDistinct = static_cast<int>(numbers.size());
    bool anyInCommon = false;
    for (qsizetype j = prefix; j < n - suffix; ++j) {
        b.push_back(number(now[j]));
        anyInCommon = anyInCommon || b.back() < baseDistinct;
    }

    std::vector<bool> removed(a.size(), true);
    std::vector<bool> inserted(b.size(), true);
    // With no line in common (a paste over the whole file) everything between the common ends
    // is replaced, which the search would only find after its longest walk.
    if (anyInCommon) {
        // a and b are given up here; the code below works from m, n, prefix and suffix instead.
        LineChangesDiff::Difference difference(std::move(a), std::move(b), cancellation);
        if (!difference.run())
            return std::nullopt;
        removed = difference.removed();
        inserted = difference.inserted();
    }
    // The range test makes the common ends count as kept and stops a run at the edge of the flags,
    // so i + r may safely run up to m.
    const auto isRemoved = [&](qsizetype i) {
        return i >= prefix && i < m - suffix && removed[static_cast<std::size_t>(i - prefix)];
    };
    const auto isInserted = [&](qsizetype j) {
        return j >= prefix && j < n - suffix && inserted[static_cast<std::size_t>(j - prefix)];
    };

    LineChanges result;
    qsizetype i = prefix;
    qsizetype j = prefix;
    while (i < m || j < n) {
        qsizetype r = 0;
        while (isRemoved(i + r))
            ++r;
        qsizetype k = 0;
        while (isInserted(j + k))
            ++k;
        // Neither line is marked, so the two match and both sides advance. Both sides have equally
        // many unmarked lines, which brings i and j to their ends together.
        if (r == 0 && k == 0) {
            ++i;
            ++j;
            continue;
        }
        if (k > 0) {
            // Line numbers in the result start at 1, while j starts at 0. A run with any removal
            // is modified throughout: one line replaced by three gives three modified lines.
            for (qsizetype line = j + 1; line <= j + k; ++line)
                result.changes.insert(line, r > 0 ? LineChange::modified : LineChange::added);
        } else {
            // j is the number of current lines before the gap, thus the 1-based line above it, or
            // 0 for a deletion at the top. Base a, b, c against a, c records 1.
            result.deletedAfter.insert(j);
        }
        i += r;
        j += k;
    }
    return result;
}
