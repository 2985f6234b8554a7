#pragma once

#include "Platform/RawEnum.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

// One entry of the skill catalog: a command-line tool, a skill (folder or agent plugin), a
// repository of skills to pick from, or an outside service set up by hand. Data only: how an
// entry is detected, installed or set up in a terminal lives with the status, the installer
// and the terminal lines.
struct Skill
{
    enum class Kind { cli, skill, repository, service };

    QString id; // unique; "repo:" + lower-cased owner/repository for a saved repository
    QString category;
    QString name;
    QString title;
    // owner/repository on GitHub: what installs use and remotes are matched against. Empty when
    // this build does not know where the entry comes from: then nothing of it is fetched or run.
    QString repo;
    QString description;
    Kind kind = Kind::skill;
    std::optional<QString> logo; // file name in the logo resource folder
    bool custom = false; // made from one of the user's saved repositories
    bool modes = false; // the agent command takes a mode argument
    std::optional<QString> installation; // "skill": installed as a skill folder by the skills tool
    std::optional<QString> sourcePath; // the skill's folder inside a repository of many skills
    QStringList aliases; // further folder names the skill may be installed under
    std::optional<QStringList> installCommand; // executable, then its arguments
    std::optional<QString> setupURL;
    std::optional<QString> setupNote;

    bool operator==(const Skill &) const = default;
};

size_t qHash(const Skill &skill, size_t seed = 0);

template <>
struct EnumTable<Skill::Kind>
{
    static constexpr EnumCase<Skill::Kind> cases[] = {
        {Skill::Kind::cli, "cli"},
        {Skill::Kind::skill, "skill"},
        {Skill::Kind::repository, "repository"},
        {Skill::Kind::service, "service"},
    };
};
