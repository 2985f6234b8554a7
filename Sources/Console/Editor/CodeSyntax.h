#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <utility>

// The editor's lexical layer and text analysis: a fixed table of grammars chosen by file name,
// one combined expression per grammar that cuts a text into coloured tokens, fold regions from
// indentation and braces, bracket matching and the comment test for typing. Pure functions
// over a text and tables built once; everything here may run on any thread, so colouring and
// fold analysis can run off the UI thread while the view uses the same grammar.
//
// Positions and ranges are UTF-16 code units of the text (QString's own units); lines are
// numbered from 1 and only a line feed ends one. Range lists stay sorted and free of overlaps.
namespace CodeSyntax {

enum class Token { keyword, type, string, comment, number };
inline constexpr std::array<Token, 5> allTokens{Token::keyword, Token::type, Token::string, Token::comment,
                                                Token::number};

struct TextRange
{
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    bool operator==(const TextRange &) const = default;
};

struct TokenSpan
{
    TextRange range;
    Token token = Token::keyword;

    bool operator==(const TokenSpan &) const = default;
};

class Grammar
{
public:
    // "Plain Text": no expression, no kinds.
    Grammar();
    Grammar(QString name, std::shared_ptr<const QRegularExpression> regex, QList<Token> tokens);

    // The display name; every per-grammar decision compares it.
    const QString &name() const { return m_name; }
    // The combined expression of all rules; null for "Plain Text" and for a grammar whose
    // expression failed to compile. Shared between copies and only read after construction.
    const QRegularExpression *regex() const { return m_regex.get(); }
    // The kind of each rule, in rule order: entry i is the group named "t" and i.
    const QList<Token> &tokens() const { return m_tokens; }

    std::optional<QString> lineComment() const;
    // Characters that open an automatic pair while typing.
    QSet<QChar> autoOpeners() const;
    // Whether curly braces delimit foldable blocks (the `braces` argument of foldRegions).
    bool foldsBraces() const;

private:
    QString m_name;
    std::shared_ptr<const QRegularExpression> m_regex;
    // Capture group number of each rule's group, looked up once.
    QList<int> m_groups;
    QList<Token> m_tokens;

    friend QList<TokenSpan> tokens(const QString &text, const Grammar &grammar);
};

// The grammar for a file path or name: its lower-cased name first (".bashrc", "makefile"…),
// then its lower-cased extension; "Plain Text" when neither is known.
Grammar grammar(const QString &path);

// Every match of the grammar's expression, each with the kind of the first rule that took
// part; empty without an expression. Callers skip texts longer than `tokenisingLimit`.
QList<TokenSpan> tokens(const QString &text, const Grammar &grammar);
inline constexpr qsizetype tokenisingLimit = 200'000;

// The ranges of the string and comment tokens, in order.
QList<TextRange> literals(const QList<TokenSpan> &tokens);
// The ranges of the comment tokens, in order (what inComment takes).
QList<TextRange> comments(const QList<TokenSpan> &tokens);

// The tokens that fall inside one block (a line of the view), clipped to it and with
// locations relative to its start: what a per-block highlighter applies.
QList<TokenSpan> tokensInBlock(const QList<TokenSpan> &tokens, TextRange block);

// Opening character to its closing one: ( [ { and the three quotes.
const QHash<QChar, QChar> &autoClosers();

// The theme colour a token kind takes and the contrast it must keep on the editor's
// background ("bg-primary"); the view layer resolves both against the console theme
// (ConsoleColor::readable), since colours themselves are the views' business.
struct ColorRole
{
    const char *key;
    double minimumContrast;
};
inline constexpr const char *backgroundColorKey = "bg-primary";
ColorRole colorRole(Token token);

// A foldable stretch of lines: `startLine` stays visible and carries the fold, lines after it
// up to `endLine` are hidden. `hidden` runs from the line feed that ends the start line to the
// end of the end line (its own line feed excluded), or to the end of the text.
struct FoldRegion
{
    int startLine = 0;
    int endLine = 0;
    TextRange hidden;

    bool operator==(const FoldRegion &) const = default;
};

// Regions from indentation and, when `braces` is set, from curly braces outside `literals`;
// ordered by start line, one per start line, the farthest end winning.
QList<FoldRegion> foldRegions(const QString &text, bool braces, const QList<TextRange> &literals);

// The bracket beside the caret (the one before it first) and its partner, skipping brackets
// inside literals and looking at most `limit` units away; absent when there is none.
inline constexpr qsizetype bracketScanLimit = 50'000;
std::optional<std::pair<qsizetype, qsizetype>> matchingBracket(QStringView text, qsizetype caret,
                                                              const QList<TextRange> &literals,
                                                              qsizetype limit);

// Whether typing at `position` happens inside a comment: true right after a line comment's
// last character, false right after a closing "*/" or "-->".
bool inComment(const QList<TextRange> &comments, qsizetype position, QStringView text);

// Whether a laid-out row starting at `position` is hidden by one of the folded ranges.
bool isFoldedRow(qsizetype position, const QList<TextRange> &folded);

// Whether one of the sorted ranges holds the position; a search by halving.
bool contains(const QList<TextRange> &ranges, qsizetype position);

} // namespace CodeSyntax
