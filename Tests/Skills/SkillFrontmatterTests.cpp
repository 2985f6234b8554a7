/*
 * Checks how a skill's name is read from the front matter at the start of its text. A table pairs
 * each text with the name expected, where nullopt means that no usable name is found.
 */
#include "Skills/SkillFrontmatter.h"

#include <gtest/gtest.h>

namespace SkillFrontmatterTests {

TEST(SkillFrontmatter, Name)
{
    // The opening line must be exactly `---` and come first, and the block must be closed. A
    // rejected value does not end the search: `my skill` has a space and is passed over, so a
    // later `name: later-one` still counts.
    const struct
    {
        const char *text;
        std::optional<QString> name;
    } rows[] = {
        {"---\nname: pdf-tools\ndescription: x\n---\nbody", "pdf-tools"},
        {"---\r\nname: pdf-tools\r\ndescription: x\r\n---\r\nbody", "pdf-tools"},
        {"---\nname: \"quoted.name\"\n---\n", "quoted.name"},
        {"---\nname: 'single_quoted'\n---", "single_quoted"},
        {"---\nname: \"mixed'\n---\n", "mixed"},
        {"---\nname: my skill\n---\n", std::nullopt},
        {"---\nname: my skill\nname: later-one\n---\n", "later-one"},
        {"---\nName: upper\n---\n", std::nullopt},
        {"---\n  name: indented\n---\n", std::nullopt},
        {"\n---\nname: after-blank\n---\n", std::nullopt},
        {"--- \nname: trailing-blank\n---\n", std::nullopt},
        {"---\nname: open\n----\nmore\n", std::nullopt},
        {"---\nname: first\n----\n---\n", "first"},
        {"---\nname:\n  on-next-line\n---\n", "on-next-line"},
        {"---\nname: sl/ash\n---\n", std::nullopt},
        {"---\nname: caf\xC3\xA9\n---\n", std::nullopt},
        {"---\ntitle: none\n---\nname: outside\n", std::nullopt},
        {"no front matter", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        // An absent name has to come back as nullopt; an empty string would not compare equal.
        EXPECT_EQ(SkillFrontmatter::name(QString::fromUtf8(row.text)), row.name);
    }
    // A byte-order mark kept by the decoder is text before the block.
    EXPECT_EQ(SkillFrontmatter::name(QChar(0xFEFF) + QStringLiteral("---\nname: bom\n---\n")), std::nullopt);
}

} // namespace SkillFrontmatterTests
