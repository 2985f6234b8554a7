#pragma once

#include "Notch/NotchLayout.h"
#include "Model/ProviderSnapshot.h"
#include "Sessions/ActivitySummary.h"

#include <QDateTime>
#include <optional>

// The height of a provider's hover card, worked out from counts of the reading and two text
// measures before anything is laid out. The notch places the card by it and the card draws
// into exactly this height, so both read it from here.
namespace CardHeight {

// Rows and sections of the card.
inline constexpr double sectionPadding = 7.897435897435898;
inline constexpr double rowGap = 7.521367521367521;
inline constexpr double localRowGap = 3.7606837606837606;
inline constexpr double barSpace = 6.317948717948719;
inline constexpr double barThickness = 3.948717948717949;
inline constexpr double summarySpace = 6.694017094017094;
inline constexpr double plainRowExtra = barThickness + barSpace + summarySpace;
inline constexpr double moneyRowExtra = 6.317948717948719 + 4.512820512820513 + 5.264957264957265 + 1.5042735042735043;
inline constexpr double groupTitleSpacing = 4.512820512820513;
inline constexpr double groupBoxPadding = 6.017094017094017;
inline constexpr double groupTitleExtra = groupTitleSpacing + 2 * groupBoxPadding;
inline constexpr double groupListPadding = 3.0085470085470085;
inline constexpr double laterGroupPadding = 10.52991452991453;
inline constexpr double headerMark = 17.299145299145298;

// What the card is given besides the reading.
struct Input
{
    QDateTime now{};
    int sessionCount = 0;
    int sessionCap = 0;
    bool showsPricing = true;
    // Whether the header has a second line (a note under the title).
    bool hasNote = false;
};

// The kind of row a window takes: money wins, then the bar form for a used share, the bar
// form without its bar when nothing is counted, else a single text line.
enum class RowKind { money, bar, barless, compact };
RowKind rowKind(const LimitWindow &window);
double rowHeight(const NotchLayout &layout, const LimitWindow &window);

// A run of consecutive windows of the same group (or of none), shown together.
struct WindowGroup
{
    QString id;                   // the group's name, or the first window's id for a run without one
    std::optional<QString> title; // the group's name
    QList<LimitWindow> windows;

    bool operator==(const WindowGroup &) const = default;
};
// The runs in order; the same name after another group starts a run of its own.
QList<WindowGroup> windowGroups(const QList<LimitWindow> &windows);

// The note under the card's title: the local engine's live activity, the reading's own name
// when the title shows the model's brand, or how old a stale reading is.
std::optional<QString> headerNote(const ProviderSnapshot &snapshot, const std::optional<QString> &activityNote,
                                  const QDateTime &now);
// How old a stale reading is ("10 min ago"); absent for a fresh one or one never read.
std::optional<QString> readingAge(const ProviderSnapshot &snapshot, const QDateTime &now);
// The local engine's live activity, for a local model reading whose agent is at work.
std::optional<QString> localActivityNote(const ProviderSnapshot &snapshot, const std::optional<ActivitySummary> &activity);

double headerHeight(const NotchLayout &layout, bool hasNote);
// The rows of the reading's windows, with their groups: every row and every box as laid out,
// so a box that follows a run without a title is counted with its own padding.
double windowsHeight(const NotchLayout &layout, const ProviderSnapshot &snapshot);
double of(const NotchLayout &layout, const ProviderSnapshot &snapshot, const Input &input);
// The same, for the reading and agent activity as the card shows them.
double of(const NotchLayout &layout, const ProviderSnapshot &snapshot, const std::optional<ActivitySummary> &activity,
          const QDateTime &now, int sessionCap, bool showsPricing);
}
