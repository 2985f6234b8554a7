/*
 * Gathers a card's colours from one environment: five come from Palette, the secondary ink is
 * resolved against the colour scheme, and the accent is taken unchanged.
 */
#include "Features/Views/CardInk.h"

CardInk CardInk::of(const ViewEnvironment &env)
{
    return CardInk{
        .text = Palette::text(env),
        .secondary = env.tooltipSecondaryInk().resolved(env.colorScheme),
        .rule = Palette::ringTrack(env),
        .barTrack = Palette::barTrack(env),
        .watch = Palette::watch(env),
        .critical = Palette::critical(env),
        .accent = env.quibcrestAccentColor,
    };
}
