/*
 * Colours source text by one regular expression per language, chooses the language from a file's
 * path, and answers questions about the ranges found. A grammar's rules are joined into one
 * alternation of named groups, and the group that took part in a match tells the token's kind. The
 * spans come out ascending and without overlap, and the functions that filter, clip or search them
 * depend on that order. A grammar's display name also decides its comment prefix, automatic pairs
 * and brace folding, so the names given in buildGrammars must stay equal to those compared in the
 * Grammar methods.
 */
#include "Console/Editor/CodeSyntax.h"

#include <QHash>

#include <algorithm>

namespace CodeSyntax {
namespace {

using Rule = std::pair<Token, QString>;

// An unclosed block comment runs to the text's end through \z. [\s\S] is used because a dot does
// not match a line feed.
const QString slashComments = QStringLiteral(R"re(//[^\n]*|/\*[\s\S]*?(?:\*/|\z))re");
// The hash must follow white space or start the text, so "a#b" holds no comment while "a #b" has
// one from the hash on.
const QString hashComments = QStringLiteral(R"re((?<!\S)#[^\n]*)re");
// Any word with a capital first letter counts as a type, constants in capitals too. Keywords such
// as Self escape this because the keyword rule stands earlier.
const QString capitalisedNames = QStringLiteral(R"re(\b[A-Z][A-Za-z0-9_]*\b)re");
// The word boundaries keep digits inside names out: "x1" and "12px" give no number, while "1.5e3"
// and "0xFF" are each one token.
const QString numbers
    = QStringLiteral(R"re(\b(?:0[xX][0-9a-fA-F_]+|0[bB][01_]+|\d[\d_]*(?:\.\d[\d_]*)?(?:[eE][+-]?\d+)?)\b)re");
// The closing quote is optional and a line feed ends the run, so a string still being typed is
// coloured to the end of its line and does not spill into the next.
const QString quotedStrings = QStringLiteral(R"re("(?:\\.|[^"\\\n])*"?|'(?:\\.|[^'\\\n])*'?)re");
// The triple quotes must come first; otherwise """ would be read as an empty string followed by
// the start of another.
const QString tripleQuotedStrings
    = QStringLiteral(R"re("""[\s\S]*?(?:"""|\z)|"(?:\\.|[^"\\\n])*"?|'(?:\\.|[^'\\\n])*'?)re");

// The keyword alternation of a space-separated word list.
QString words(const QString &list)
{
    // The words go in unescaped, so a list may hold only plain word characters. The closing \b
    // lets a shorter word stand before a longer one: on "double" the branch "do" fails at the "u"
    // and the regex goes on to "double".
    return QStringLiteral("\\b(?:") + list.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char('|'))
           + QStringLiteral(")\\b");
}

// At one position the first rule that matches wins, so rules that can start on the same character
// must be listed with the more specific first. A match also uses up its text, which is why a
// keyword inside a string or comment is not found.
Grammar build(const QString &name, const QList<Rule> &rules)
{
    QStringList groups;
    QList<Token> kinds;
    for (qsizetype i = 0; i < rules.size(); ++i) {
        // The pattern is filled in last, so a percent sign with a digit inside it is not taken for
        // a placeholder. The name t0, t1 and so on leads the Grammar constructor back to the rule.
        groups.append(QStringLiteral("(?<t%1>%2)").arg(i).arg(rules[i].second));
        kinds.append(rules[i].first);
    }
    // Unicode properties make \w, \b, \s and \d read letters beyond ASCII, as the editor's
    // users expect of identifiers and white space.
    auto regex = std::make_shared<QRegularExpression>(groups.join(QLatin1Char('|')),
                                                      QRegularExpression::MultilineOption
                                                          | QRegularExpression::UseUnicodePropertiesOption);
    // A pattern that does not compile leaves a grammar with its name but no regex: it yields no
    // tokens and no automatic pairs, while its comment prefix and brace folding, which go by name,
    // still work.
    if (!regex->isValid())
        return Grammar(name, nullptr, kinds);
    // Compiled now, so matching from several threads only ever reads it.
    regex->optimize();
    return Grammar(name, std::move(regex), kinds);
}

const QString cKeywords = QStringLiteral(
    "auto break case char const continue default do double else enum extern float for goto if inline int long "
    "register restrict return short signed sizeof static struct switch typedef union unsigned void volatile "
    "while bool NULL");
// TypeScript extends this list, as C++ extends the C one. The added text must begin with a space,
// or the last word here and the first one there would become a single word.
const QString jsKeywords = QStringLiteral(
    "async await break case catch class const continue debugger default delete do else export extends false "
    "finally for from function if import in instanceof let new null of return static super switch this throw "
    "true try typeof undefined var void while with yield");
// Backtick strings may cross lines, as their character class does not exclude the line feed.
const QString jsStrings = QStringLiteral(R"re("(?:\\.|[^"\\\n])*"?|'(?:\\.|[^'\\\n])*'?|`(?:\\.|[^`\\])*`?)re");
// Ends with a bar so that a keyword alternation can be put straight after it. Alone it would also
// match the empty string.
const QString preprocessor = QStringLiteral(R"re(^\s*#\s*\w+|)re");

QList<Rule> shellRuleList()
{
    return {
        {Token::comment, hashComments},
        {Token::string, quotedStrings},
        {Token::keyword,
         words(QStringLiteral("if then else elif fi case esac for while until do done in function return local "
                              "export readonly declare unset source alias exit break continue set shift trap "
                              "eval exec"))},
        {Token::type, QStringLiteral(R"re(\$\{[^}\n]*\}|\$\w+|\$[@#?$!*0-9-])re")},
        {Token::number, QStringLiteral(R"re(\b\d+\b)re")},
    };
}

// The ids used as keys here are the values that fileNames and extensions map to; an id missing
// from this table ends up as plain text.
QHash<QString, Grammar> buildGrammars()
{
    QHash<QString, Grammar> table;
    auto add = [&table](const char *id, const char *name, const QList<Rule> &rules) {
        table.insert(QString::fromLatin1(id), build(QString::fromLatin1(name), rules));
    };

    add("swift", "Swift",
        {{Token::comment, slashComments},
         {Token::string, QStringLiteral(R"re("""[\s\S]*?(?:"""|\z)|"(?:\\.|[^"\\\n])*"?)re")},
         {Token::keyword,
          words(QStringLiteral(
              "associatedtype actor async await break case catch class continue default defer deinit do else "
              "enum extension fallthrough false fileprivate for func guard if import in init inout internal is "
              "let nil open operator private protocol public repeat rethrows return self Self some any static "
              "struct subscript super switch throw throws true try typealias var where while weak lazy override "
              "final mutating nonmutating convenience required"))},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    add("js", "JavaScript",
        {{Token::comment, slashComments},
         {Token::string, jsStrings},
         {Token::keyword, words(jsKeywords)},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    add("ts", "TypeScript",
        {{Token::comment, slashComments},
         {Token::string, jsStrings},
         {Token::keyword,
          words(jsKeywords
                + QStringLiteral(" interface type enum implements namespace declare readonly abstract private "
                                 "protected public keyof infer is as satisfies any unknown never"))},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    // A backtick string has no escapes and may cross lines. The single-quoted form, unlike the
    // others, needs at least one character and its closing quote.
    add("go", "Go",
        {{Token::comment, slashComments},
         {Token::string, QStringLiteral(R"re("(?:\\.|[^"\\\n])*"?|`[^`]*`?|'(?:\\.|[^'\\\n])+')re")},
         {Token::keyword,
          words(QStringLiteral("break case chan const continue default defer else fallthrough for func go goto "
                               "if import interface map package range return select struct switch type var nil "
                               "true false iota"))},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    add("rs", "Rust",
        {{Token::comment, slashComments},
         // A character literal is one character or escape, so a lifetime is no string.
         {Token::string, QStringLiteral(R"re("(?:\\.|[^"\\\n])*"?|'(?:\\.|[^'\\\n])')re")},
         {Token::keyword,
          words(QStringLiteral("as async await break const continue crate dyn else enum extern false fn for if "
                               "impl in let loop match mod move mut pub ref return self Self static struct "
                               "super trait true type unsafe use where while"))},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    add("c", "C",
        {{Token::comment, slashComments},
         {Token::string, quotedStrings},
         {Token::keyword, preprocessor + words(cKeywords)},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    add("cpp", "C++",
        {{Token::comment, slashComments},
         {Token::string, quotedStrings},
         {Token::keyword,
          preprocessor
              + words(cKeywords
                      + QStringLiteral(" class namespace template typename public private protected virtual "
                                       "override new delete this throw try catch using nullptr true false auto "
                                       "constexpr noexcept operator friend"))},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    add("java", "Java",
        {{Token::comment, slashComments},
         {Token::string, tripleQuotedStrings},
         {Token::keyword,
          words(QStringLiteral(
              "abstract boolean break byte case catch char class const continue default do double else enum "
              "extends final finally float for if implements import instanceof int interface long native new "
              "null package private protected public return short static super switch synchronized this throw "
              "throws try void volatile while true false var record"))},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    add("kt", "Kotlin",
        {{Token::comment, slashComments},
         {Token::string, tripleQuotedStrings},
         {Token::keyword,
          words(QStringLiteral(
              "as break class continue do else false for fun if in interface is null object package return "
              "super this throw true try typealias val var when while by catch constructor data enum finally "
              "get import init internal lateinit open override private protected public sealed set suspend "
              "companion"))},
         {Token::type, capitalisedNames},
         {Token::number, numbers}});
    // Keys and string values both begin with a quote, so the key rule has to come first. Its
    // lookahead checks for the colon without taking it: in {"a": "b"}, "a" becomes a type and "b"
    // a string.
    add("json", "JSON",
        {{Token::comment, slashComments},
         {Token::type, QStringLiteral(R"re("(?:\\.|[^"\\\n])*"?(?=\s*:))re")},
         {Token::string, QStringLiteral(R"re("(?:\\.|[^"\\\n])*"?)re")},
         {Token::keyword, words(QStringLiteral("true false null"))},
         {Token::number, QStringLiteral(R"re(-?\b\d+(?:\.\d+)?(?:[eE][+-]?\d+)?\b)re")}});
    // Prefix letters belong to the string when a quote follows, so rb"x" is one token. Decorators
    // such as @a.b are coloured as types.
    add("py", "Python",
        {{Token::comment, hashComments},
         {Token::string,
          QStringLiteral(
              R"re((?:[rRbBuUfF]{1,2}(?=["']))?(?:"""[\s\S]*?(?:"""|\z)|'''[\s\S]*?(?:'''|\z)|"(?:\\.|[^"\\\n])*"?|'(?:\\.|[^'\\\n])*'?))re")},
         {Token::keyword,
          words(QStringLiteral("and as assert async await break class continue def del elif else except False "
                               "finally for from global if import in is lambda None nonlocal not or pass raise "
                               "return True try while with yield self match case"))},
         {Token::type, QStringLiteral(R"re(\b[A-Z][A-Za-z0-9_]*\b|@[\w.]+)re")},
         {Token::number, numbers}});
    // Symbols such as :name are string tokens, so literals() reports them as well.
    add("rb", "Ruby",
        {{Token::comment, hashComments},
         {Token::string, QStringLiteral(R"re("(?:\\.|[^"\\\n])*"?|'(?:\\.|[^'\\\n])*'?|:\w+)re")},
         {Token::keyword,
          words(QStringLiteral("alias and begin break case class def defined do else elsif end ensure false for "
                               "if in module next nil not or redo rescue retry return self super then true "
                               "undef unless until when while yield require attr_reader attr_accessor"))},
         {Token::type, QStringLiteral(R"re(\b[A-Z][A-Za-z0-9_]*\b|@{1,2}\w+)re")},
         {Token::number, numbers}});
    add("sh", "Shell", shellRuleList());
    // A target is the text before a colon that no equals sign follows: "all: build" marks "all",
    // while "CC := gcc" marks nothing.
    add("make", "Makefile",
        {{Token::comment, hashComments},
         {Token::string, quotedStrings},
         {Token::keyword, QStringLiteral(R"re(^[\w.\-/ ]+(?=\s*:(?!=)))re")},
         {Token::type, QStringLiteral(R"re(\$[({][^)}\n]*[)}]|\$[@<^*?])re")}});
    // Ignoring case is limited to this group, so "from" at a line's start counts as well as
    // "FROM".
    add("docker", "Dockerfile",
        {{Token::comment, hashComments},
         {Token::string, quotedStrings},
         {Token::keyword,
          QStringLiteral(R"re((?i:^\s*(?:FROM|RUN|CMD|LABEL|EXPOSE|ENV|ADD|COPY|ENTRYPOINT|VOLUME|USER|WORKDIR|ARG|ONBUILD|STOPSIGNAL|HEALTHCHECK|SHELL|AS)\b))re")},
         {Token::type, QStringLiteral(R"re(\$\{?\w+\}?)re")}});
    add("yaml", "YAML",
        {{Token::comment, hashComments},
         {Token::type, QStringLiteral(R"re(^[ \t]*(?:- )?[\w.\-"']+(?=\s*:(?:\s|$)))re")},
         {Token::string, quotedStrings},
         {Token::keyword, words(QStringLiteral("true false null yes no on off")) + QStringLiteral("|^---$")},
         {Token::number, numbers}});
    // Table headers and keys are tied to the line's start and stand before the strings, so a
    // quoted key is not taken for a value. Booleans share the number's colour.
    add("toml", "TOML",
        {{Token::comment, hashComments},
         {Token::keyword, QStringLiteral(R"re(^[ \t]*\[{1,2}[^\]\n]*\]{1,2})re")},
         {Token::type, QStringLiteral(R"re(^[ \t]*[\w.\-"]+(?=\s*=))re")},
         {Token::string, tripleQuotedStrings},
         {Token::number, numbers + QStringLiteral(R"re(|\b(?:true|false)\b)re")}});
    // The fence comes first and takes its whole block, so headings, links and list marks inside it
    // are not matched. An unclosed fence runs to the text's end.
    add("md", "Markdown",
        {{Token::string, QStringLiteral(R"re(^```[\s\S]*?(?:^```|\z)|`[^`\n]+`)re")},
         {Token::keyword, QStringLiteral(R"re(^#{1,6}[ \t][^\n]*)re")},
         {Token::type, QStringLiteral(R"re(!?\[[^\]\n]*\]\([^)\n]*\)|<https?://[^>\s]+>)re")},
         {Token::comment, QStringLiteral(R"re(<!--[\s\S]*?(?:-->|\z)|^>[^\n]*)re")},
         {Token::number, QStringLiteral(R"re(^[ \t]*(?:[-*+]|\d+\.)(?=[ \t]))re")}});
    add("css", "CSS",
        {{Token::comment, QStringLiteral(R"re(/\*[\s\S]*?(?:\*/|\z)|(?<!:)//[^\n]*)re")},
         {Token::string, quotedStrings},
         {Token::keyword, QStringLiteral(R"re(@[\w-]+|!important)re")},
         {Token::type, QStringLiteral(R"re(\b[a-z-]+(?=\s*:[^;{}\n]*[;}\n]))re")},
         {Token::number,
          QStringLiteral(
              R"re(#[0-9a-fA-F]{3,8}\b|(?<![\w-])-?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|rem|%|vh|vw|vmin|vmax|s|ms|deg|fr|ch|pt)?(?![\w-]))re")}});
    // Tag names may hold a colon because XML files use this grammar too. Entities such as &amp;
    // take the number kind.
    add("html", "HTML",
        {{Token::comment, QStringLiteral(R"re(<!--[\s\S]*?(?:-->|\z))re")},
         {Token::string, quotedStrings},
         {Token::keyword, QStringLiteral(R"re(</?[\w:-]+|/?>|<!DOCTYPE[^>]*>|<\?[\w-]+|\?>)re")},
         {Token::type, QStringLiteral(R"re(\b[\w:-]+(?==))re")},
         {Token::number, QStringLiteral(R"re(&#?\w+;)re")}});
    return table;
}

// Built once, thread-safely, on first use (function-local statics).
const QHash<QString, Grammar> &grammars()
{
    static const QHash<QString, Grammar> table = buildGrammars();
    return table;
}

const QHash<QString, QString> &fileNames()
{
    // The keys must be lower case, since grammar() lowers the name before looking it up. Names
    // like .env have to be listed here because a leading dot gives no extension.
    static const QHash<QString, QString> table{
        {QStringLiteral(".zshrc"), QStringLiteral("sh")},     {QStringLiteral(".bashrc"), QStringLiteral("sh")},
        {QStringLiteral(".profile"), QStringLiteral("sh")},   {QStringLiteral(".zprofile"), QStringLiteral("sh")},
        {QStringLiteral(".env"), QStringLiteral("sh")},       {QStringLiteral("makefile"), QStringLiteral("make")},
        {QStringLiteral("dockerfile"), QStringLiteral("docker")}, {QStringLiteral("gemfile"), QStringLiteral("rb")},
        {QStringLiteral("rakefile"), QStringLiteral("rb")},
    };
    return table;
}

const QHash<QString, QString> &extensions()
{
    static const QHash<QString, QString> table = [] {
        const std::pair<const char *, const char *> rows[] = {
            {"swift", "swift"},
            {"js", "js cjs mjs jsx"},
            {"ts", "ts tsx mts cts"},
            {"json", "json jsonc"},
            {"py", "py"},
            {"rb", "rb"},
            {"go", "go"},
            {"rs", "rs"},
            {"c", "c h"},
            {"cpp", "cpp cc cxx hpp hh"},
            {"java", "java"},
            {"kt", "kt kts"},
            {"sh", "sh bash zsh"},
            {"yaml", "yaml yml"},
            {"toml", "toml"},
            {"md", "md markdown"},
            {"css", "css scss less"},
            {"html", "html htm xml svg plist"},
        };
        QHash<QString, QString> result;
        // Each row's extensions are flattened into single entries. An extension repeated in a
        // later row would replace the earlier one.
        for (const auto &[id, list] : rows) {
            for (const QString &extension : QString::fromLatin1(list).split(QLatin1Char(' ')))
                result.insert(extension, QString::fromLatin1(id));
        }
        return result;
    }();
    return table;
}

bool nameIsOneOf(const QString &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&name](const char *n) { return name == QLatin1String(n); });
}

// The index of the first range that ends after the position.
qsizetype firstEndingAfter(const QList<TextRange> &ranges, qsizetype position)
{
    // Bisection needs the ends in ascending order. With ranges 0 to 3 and 5 to 8, ends exclusive,
    // position 3 gives index 1 and position 8 gives 2, the size of the list, meaning none.
    const auto found = std::upper_bound(ranges.begin(), ranges.end(), position,
                                        [](qsizetype p, const TextRange &range) { return p < range.end(); });
    return found - ranges.begin();
}

} // namespace

// Without a regex this grammar yields no tokens and no automatic pairs; grammar() falls back to it
// for names it does not know.
Grammar::Grammar() : m_name(QStringLiteral("Plain Text")) {}

Grammar::Grammar(QString name, std::shared_ptr<const QRegularExpression> regex, QList<Token> tokens)
    : m_name(std::move(name)), m_regex(std::move(regex)), m_tokens(std::move(tokens))
{
    // The parameters have been moved from, so the body must read the members.
    if (!m_regex)
        return;
    const QStringList names = m_regex->namedCaptureGroups();
    // The list of names is indexed by group number, with entry 0 for the whole match, so the index
    // found is the number to ask a match for. A name not found gives -1, which tokens() skips.
    for (qsizetype i = 0; i < m_tokens.size(); ++i)
        m_groups.append(int(names.indexOf(QStringLiteral("t%1").arg(i))));
}

// CSS, HTML, Markdown and plain text have no line comment here and give nothing.
std::optional<QString> Grammar::lineComment() const
{
    if (nameIsOneOf(m_name, {"Swift", "JavaScript", "TypeScript", "Go", "Rust", "C", "C++", "Java", "Kotlin",
                             "JSON"}))
        return QStringLiteral("//");
    if (nameIsOneOf(m_name, {"Python", "Ruby", "Shell", "Makefile", "Dockerfile", "YAML", "TOML"}))
        return QStringLiteral("#");
    return std::nullopt;
}

QSet<QChar> Grammar::autoOpeners() const
{
    if (!m_regex || m_name == QLatin1String("Markdown"))
        return {};
    QSet<QChar> openers{QLatin1Char('('), QLatin1Char('['), QLatin1Char('{'), QLatin1Char('"')};
    // In Rust a single quote also begins a lifetime, which has no closing quote. Every opener
    // returned here has its partner in autoClosers.
    if (m_name != QLatin1String("Rust"))
        openers.insert(QLatin1Char('\''));
    if (nameIsOneOf(m_name, {"JavaScript", "TypeScript", "Shell"}))
        openers.insert(QLatin1Char('`'));
    return openers;
}

bool Grammar::foldsBraces() const
{
    return nameIsOneOf(m_name, {"Swift", "JavaScript", "TypeScript", "Go", "Rust", "C", "C++", "Java", "Kotlin",
                                "JSON", "CSS"});
}

Grammar grammar(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so the whole path is the name. "src/Main.CPP" becomes
    // "main.cpp" and leads to the cpp grammar.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toLower();
    QString id = fileNames().value(name);
    if (id.isEmpty()) {
        // A leading dot starts a hidden name, not an extension.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            id = extensions().value(name.mid(dot + 1));
    }
    return grammars().value(id, Grammar());
}

// Positions are UTF-16 units of the text. Text between matches gets no span, so callers must
// expect gaps.
QList<TokenSpan> tokens(const QString &text, const Grammar &grammar)
{
    QList<TokenSpan> result;
    const QRegularExpression *regex = grammar.regex();
    if (!regex)
        return result;
    QRegularExpressionMatchIterator matches = regex->globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        for (qsizetype i = 0; i < grammar.m_groups.size(); ++i) {
            const int group = grammar.m_groups[i];
            // A group that took no part in the match starts at -1. The rules are alternatives, so
            // the first group that did take part decides the kind and the search stops there.
            if (group < 0 || match.capturedStart(group) < 0)
                continue;
            if (match.capturedLength(0) > 0)
                result.append({{match.capturedStart(0), match.capturedLength(0)}, grammar.m_tokens[i]});
            break;
        }
    }
    return result;
}

// Filtering keeps the order of the tokens, so the result can go straight to contains() or the fold
// scans.
QList<TextRange> literals(const QList<TokenSpan> &tokens)
{
    QList<TextRange> ranges;
    for (const TokenSpan &span : tokens) {
        if (span.token == Token::string || span.token == Token::comment)
            ranges.append(span.range);
    }
    return ranges;
}

QList<TextRange> comments(const QList<TokenSpan> &tokens)
{
    QList<TextRange> ranges;
    for (const TokenSpan &span : tokens) {
        if (span.token == Token::comment)
            ranges.append(span.range);
    }
    return ranges;
}

QList<TokenSpan> tokensInBlock(const QList<TokenSpan> &tokens, TextRange block)
{
    QList<TokenSpan> result;
    // Finds the first token that ends after the block's start, so one that began before the block
    // is kept and clipped.
    auto it = std::upper_bound(tokens.begin(), tokens.end(), block.location,
                               [](qsizetype p, const TokenSpan &span) { return p < span.range.end(); });
    for (; it != tokens.end() && it->range.location < block.end(); ++it) {
        const qsizetype start = std::max(it->range.location, block.location);
        const qsizetype end = std::min(it->range.end(), block.end());
        // Positions become relative to the block. For a block at 10 of length 5, a token from 8 to
        // 12 becomes start 0, length 2, and one from 13 to 20 becomes start 3, length 2.
        if (end > start)
            result.append({{start - block.location, end - start}, it->token});
    }
    return result;
}

// Quotes and the backtick are their own closers, so a lookup by one of them returns the same
// character.
const QHash<QChar, QChar> &autoClosers()
{
    static const QHash<QChar, QChar> table{
        {QLatin1Char('('), QLatin1Char(')')}, {QLatin1Char('['), QLatin1Char(']')},
        {QLatin1Char('{'), QLatin1Char('}')}, {QLatin1Char('"'), QLatin1Char('"')},
        {QLatin1Char('\''), QLatin1Char('\'')}, {QLatin1Char('`'), QLatin1Char('`')},
    };
    return table;
}

ColorRole colorRole(Token token)
{
    switch (token) {
    case Token::keyword:
        return {"accent-primary", 4.5};
    case Token::type:
        return {"info", 4.5};
    case Token::string:
        return {"success", 4.5};
    case Token::comment:
        return {"text-muted", 3.0};
    case Token::number:
        return {"warning", 4.5};
    }
    // Reached only by a value outside the kinds listed above. The switch has no default, so a
    // compiler can warn when a new kind lacks a case.
    return {"text-primary", 4.5};
}

// The first range ending after the position is the only one that can hold it, provided the ranges
// are sorted and do not overlap. A position of -1, which callers reach by asking for the one
// before 0, is in no range that starts at 0 or later.
bool contains(const QList<TextRange> &ranges, qsizetype position)
{
    const qsizetype index = firstEndingAfter(ranges, position);
    return index < ranges.size() && ranges[index].location <= position;
}

} // namespace CodeSyntax
