/*
 * Hashes a Skill over every field its defaulted operator== compares, so equal entries hash alike
 * under one seed; a new field belongs here too.
 */
#include "Skills/Skill.h"

namespace {
// An absent value hashes the integer -1, so it is not treated as a present but empty string.
size_t hashOptional(const std::optional<QString> &value, size_t seed)
{
    return value ? qHash(*value, seed) : qHash(-1, seed);
}
}

size_t qHash(const Skill &skill, size_t seed)
{
    QtPrivate::QHashCombine combine;
    for (const QString *text : {&skill.id, &skill.category, &skill.name, &skill.title, &skill.repo, &skill.description})
        seed = combine(seed, *text);
    seed = combine(seed, int(skill.kind));
    for (const std::optional<QString> *text : {&skill.logo, &skill.installation, &skill.sourcePath, &skill.setupURL,
                                               &skill.setupNote})
        seed = combine(seed, hashOptional(*text, 0));
    seed = combine(seed, skill.custom);
    seed = combine(seed, skill.modes);
    seed = combine(seed, skill.aliases);
    seed = combine(seed, skill.installCommand ? qHash(*skill.installCommand, 1) : size_t(0));
    return seed;
}
