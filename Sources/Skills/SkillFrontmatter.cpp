/*
 * Reads a skill's name from its file text in two regular expression steps: cut out the leading
 * block, then find the name line inside it.
 */
#include "Skills/SkillFrontmatter.h"

#include <QRegularExpression>

std::optional<QString> SkillFrontmatter::name(const QString &text)
{
    // Without the multiline option "^" matches only the start of the text, and the lazy group
    // stops at the first closing "---".
    static const QRegularExpression block(QStringLiteral("^---\\r?\\n([\\s\\S]*?)\\r?\\n---(?:\\r?\\n|$)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    // `name: "my-skill"` yields my-skill; `name: my skill` yields nothing, since a space is not
    // allowed.
    static const QRegularExpression nameLine(QStringLiteral("^name:\\s*[\"']?([a-zA-Z0-9._-]+)[\"']?\\s*$"),
                                         QRegularExpression::MultilineOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch found = block.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch value = nameLine.match(found.captured(1));
    if (!value.hasMatch())
        return std::nullopt;
    return value.captured(1);
}
