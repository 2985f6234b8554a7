#pragma once

#include <QString>
#include <optional>

// The front-matter block ("---" lines) at the very top of a skill file.
namespace SkillFrontmatter {

// The block's "name:" value in the file's text; absent without a block or without a plain value.
std::optional<QString> name(const QString &text);
}
