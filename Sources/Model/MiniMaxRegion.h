#pragma once

#include "Platform/RawEnum.h"

#include <QUrl>

// Where the MiniMax coding plan is sold; each region has hosts of its own and none serves
// both. Stored by its raw value; an unknown stored text ("China" too) is no region, and
// readers of the preference then use international.
enum class MiniMaxRegion { international, china };

template <>
struct EnumTable<MiniMaxRegion>
{
    static constexpr EnumCase<MiniMaxRegion> cases[] = {
        {MiniMaxRegion::international, "international"},
        {MiniMaxRegion::china, "china"},
    };
};

// Origin of the region's MiniMax API host.
inline QUrl apiBase(MiniMaxRegion region)
{
    return QUrl(region == MiniMaxRegion::china ? QStringLiteral("https://api.minimaxi.com")
                                               : QStringLiteral("https://api.minimax.io"));
}

// Origin of the region's developer platform (the console).
inline QUrl platformOrigin(MiniMaxRegion region)
{
    return QUrl(region == MiniMaxRegion::china ? QStringLiteral("https://platform.minimaxi.com")
                                               : QStringLiteral("https://platform.minimax.io"));
}

// The coding plan's remains address on the region's main web host.
inline QUrl remainsURL(MiniMaxRegion region)
{
    return QUrl(region == MiniMaxRegion::china
                    ? QStringLiteral("https://www.minimaxi.com/v1/api/openplatform/coding_plan/remains")
                    : QStringLiteral("https://www.minimax.io/v1/api/openplatform/coding_plan/remains"));
}
