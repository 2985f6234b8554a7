#pragma once

#include "Platform/RawEnum.h"

// The screen edge a notch is attached to.
enum class NotchEdge { right, left, top, bottom };

template <>
struct EnumTable<NotchEdge>
{
    static constexpr EnumCase<NotchEdge> cases[] = {
        {NotchEdge::right, "right"},
        {NotchEdge::left, "left"},
        {NotchEdge::top, "top"},
        {NotchEdge::bottom, "bottom"},
    };
};
