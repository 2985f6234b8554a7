// The readers of pasted cookie text: cURL commands as browsers copy them, "Cookie:" lines and
// bare cookie strings. Never reads the files a cookie option may name.

#include "Providers/MiniMax/MiniMaxCredentials.h"

#include "Platform/Text.h"

#include <algorithm>

namespace MiniMaxCredentials {

namespace {

// QChar::isSpace is true for each of these characters as well, which is why isHorizontalSpace has
// to subtract them.
bool isLineBreak(QChar c) { return QStringView(u"\n\v\f\r\u0085\u2028\u2029").contains(c); }

bool isHorizontalSpace(QChar c) { return c.isSpace() && !isLineBreak(c); }
bool isQuote(QChar c) { return c == u'\'' || c == u'"'; }

// The length of the line break at i: a carriage return and a line feed are one.
qsizetype lineBreakLength(const QString &text, qsizetype i)
{
    return text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n' ? 2 : 1;
}

// Stops at a plain line break, so an option's value is looked for on the next line only when a
// backslash continues the line.
qsizetype skipSpaces(const QString &text, qsizetype position)
{
    const qsizetype n = text.size();
    while (position < n) {
        const QChar c = text.at(position);
        if (isHorizontalSpace(c)) {
            ++position;
        } else if (c == u'\\' && position + 1 < n && isLineBreak(text.at(position + 1))) {
            // A backslash before a carriage return and line feed moves the position by 1 + 2 = 3;
            // stopping after 2 would leave the line feed in the way.
            position += 1 + lineBreakLength(text, position + 1); // a shell line continuation
        } else {
            break;
        }
    }
    return position;
}

// `end` is the index just after the argument, past a closing quote if there is one, and is where
// the search for the next option goes on.
struct Argument
{
    QString value;
    qsizetype end;
};

// Reads a quoted argument up to the same quote character, or up to the line break when the quote
// is never closed. An unquoted one runs to the line break or to a space followed by a dash, and
// may hold spaces itself.
Argument parseArgument(const QString &text, qsizetype position)
{
    const qsizetype n = text.size();
    if (position + 1 < n && text.at(position) == u'$' && isQuote(text.at(position + 1)))
        ++position; // $'…': kept as it stands, escapes not decoded
    if (position >= n)
        return {QString(), position};
    const QChar first = text.at(position);
    if (isQuote(first)) {
        const qsizetype close = text.indexOf(first, position + 1);
        if (close >= 0)
            return {text.mid(position + 1, close - position - 1), close + 1};
        qsizetype end = position + 1;
        while (end < n && !isLineBreak(text.at(end)))
            ++end;
        return {text.mid(position + 1, end - position - 1), end};
    }
    qsizetype end = position;
    while (end < n) {
        const QChar c = text.at(end);
        // Cookie pairs are separated by "; ", so a space alone must not end the value. In -b a=1;
        // b=2 -H x the value is "a=1; b=2", and `end` is the space before -H.
        if (isLineBreak(c) || (c.isSpace() && end + 1 < n && text.at(end + 1) == u'-'))
            break;
        ++end;
    }
    return {text.mid(position, end - position), end};
}

// After an option's name: its value, unless another option or the end comes first.
CurlFlag valueAfterSpaces(const QString &text, QString name, qsizetype position)
{
    const qsizetype next = skipSpaces(text, position);
    // A dash here begins another option, so this one has no value. `end` then points at that dash,
    // and the next search starts on it.
    if (next < text.size() && text.at(next) != u'-') {
        Argument argument = parseArgument(text, next);
        return {std::move(name), std::move(argument.value), argument.end};
    }
    return {std::move(name), std::nullopt, next};
}

// Expects a dash at `position`. A long name runs to a space or "=", a short one is a single letter
// after its dash. A lone dash at the end of the text is no option, which also ends the caller's
// scan.
std::optional<CurlFlag> parseFlag(const QString &text, qsizetype position)
{
    const qsizetype n = text.size();
    if (position >= n || text.at(position) != u'-' || position + 1 >= n)
        return std::nullopt;
    if (text.at(position + 1) == u'-') {
        qsizetype end = position;
        while (end < n && !text.at(end).isSpace() && text.at(end) != u'=')
            ++end;
        QString name = text.mid(position, end - position);
        // The name stopped at the first "=", so later ones belong to the value: --cookie=a=1 gives
        // the name --cookie and the value a=1.
        if (end < n && text.at(end) == u'=') {
            Argument argument = parseArgument(text, end + 1);
            return CurlFlag{std::move(name), std::move(argument.value), argument.end};
        }
        return valueAfterSpaces(text, std::move(name), end);
    }
    // A letter outside the basic plane takes two UTF-16 units, so with its dash the name is 3
    // units long; taking 2 would split the pair.
    const qsizetype nameLength = text.at(position + 1).isHighSurrogate() && position + 2 < n ? 3 : 2;
    QString name = text.mid(position, nameLength);
    const qsizetype after = position + nameLength;
    if (after < n && !text.at(after).isSpace() && text.at(after) != u'-') {
        Argument argument = parseArgument(text, after); // a value written against its option
        return CurlFlag{std::move(name), std::move(argument.value), argument.end};
    }
    return valueAfterSpaces(text, std::move(name), after);
}

// The value of a "Cookie:" header in any letter case, or nullopt when the argument is another
// header or has nothing after the colon.
std::optional<QString> cookieValue(const QString &headerArgument)
{
    const QString header = headerArgument.trimmed();
    const qsizetype at = header.indexOf(QLatin1String("cookie:"), 0, Qt::CaseInsensitive);
    // "Set-Cookie:" and the like name another header.
    if (at < 0 || !Text::trimmedSpacesAndTabs(header.left(at)).isEmpty())
        return std::nullopt;
    // "cookie:" is 7 characters long. For "Cookie: a=1" `at` is 0 and the rest, trimmed, is "a=1";
    // for "Set-Cookie: a=1" `at` is 4 and the text before it has already ruled the header out.
    const QString value = header.mid(at + 7).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

// A file path may contain "=" too, so cookieString needs this test besides its search for that
// character.
bool looksLikeCookieStorePath(const QString &text)
{
    const QString lowered = text.toLower();
    for (const char *part : {"cookies.sqlite", "cookies.binarycookies", "/chrome/", "/chromium/", "/safari/", "/cookies/"}) {
        if (lowered.contains(QLatin1String(part)))
            return true;
    }
    return lowered.endsWith(QLatin1String("/cookies"));
}

std::optional<QString> cookieString(const std::optional<QString> &flagArgument)
{
    if (!flagArgument)
        return std::nullopt;
    const QString cookie = flagArgument->trimmed();
    // A value without "=" names a cookie file, which is never read.
    if (cookie.isEmpty() || !cookie.contains(u'=') || looksLikeCookieStorePath(cookie))
        return std::nullopt;
    return cookie;
}

// Lines at any line break, empty ones kept.
QStringList lines(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (isLineBreak(text.at(i))) {
            result.append(text.mid(start, i - start));
            i += lineBreakLength(text, i);
            start = i;
        } else {
            ++i;
        }
    }
    // What follows the last break is a line too, even when empty: "a" with a carriage return and
    // line feed after it gives "a" and "".
    result.append(text.mid(start));
    return result;
}

// The last gate of normalizedCookieHeader: whichever reader found the text, it leaves that
// function only through here.
std::optional<QString> headerSafe(const std::optional<QString> &value)
{
    if (!value || value->isEmpty() || !fitsInAHeader(*value))
        return std::nullopt;
    return value;
}

}

bool fitsInAHeader(const QString &value)
{
    // all_of is true for an empty string, so callers that need a value test for emptiness
    // themselves. The range ends at 0x7E, which leaves out the delete character.
    return std::all_of(value.cbegin(), value.cend(),
                       [](QChar c) { return c == u'\t' || (c.unicode() >= 0x20 && c.unicode() < 0x7F); });
}

// A dash counts as the start of an option only at the start of the text or after whitespace, so
// the one in a-b is passed over. Quoted stretches are skipped whole, so dashes inside them do not
// count.
std::optional<CurlFlag> nextFlag(const QString &text, qsizetype position)
{
    const qsizetype n = text.size();
    // A search resumed in the middle of the text takes this from the character before `position`,
    // so it judges a dash there as an unbroken scan would.
    bool afterSpace = position <= 0 || (position <= n && text.at(position - 1).isSpace());
    position = std::max<qsizetype>(position, 0);
    while (position < n) {
        const QChar c = text.at(position);
        if (c.isSpace()) {
            afterSpace = true;
            ++position;
        } else if (c == u'-' && afterSpace) {
            return parseFlag(text, position);
        } else if (isQuote(c)) {
            const qsizetype close = text.indexOf(c, position + 1);
            if (close < 0)
                return std::nullopt; // an unterminated quote hides everything after it
            position = close + 1;
            afterSpace = false;
        } else {
            afterSpace = false;
            ++position;
        }
    }
    return std::nullopt;
}

// Goes through the options in the order written and returns the first usable cookie. A header
// option for something else, or a cookie option naming a file, does not stop the walk.
std::optional<QString> cookieFromCurlFlags(const QString &text)
{
    qsizetype position = 0;
    while (position < text.size()) {
        const std::optional<CurlFlag> flag = nextFlag(text, position);
        if (!flag)
            return std::nullopt;
        // Names are compared with their case, so -h is not read as a header option here, though
        // looksLikeCurl lowers the text and counts both.
        if ((flag->name == QLatin1String("-H") || flag->name == QLatin1String("--header")) && flag->value) {
            if (std::optional<QString> cookie = cookieValue(*flag->value))
                return cookie;
        }
        if (flag->name == QLatin1String("-b") || flag->name == QLatin1String("--cookie")) {
            if (std::optional<QString> cookie = cookieString(flag->value))
                return cookie;
        }
        // Each round has to move forward, or the loop would not end.
        position = flag->end > position ? flag->end : position + 1;
    }
    return std::nullopt;
}

HeaderLine cookieFromBareHeaderLine(const QString &text)
{
    for (const QString &raw : lines(text)) {
        const QString line = Text::trimmedSpacesAndTabs(raw);
        const qsizetype at = line.indexOf(QLatin1String("cookie:"), 0, Qt::CaseInsensitive);
        if (at < 0 || !Text::trimmedSpacesAndTabs(line.left(at)).isEmpty())
            continue;
        const QString value = Text::trimmedSpacesAndTabs(line.mid(at + 7));
        // The first "Cookie:" line decides even when it is blank. `found` is then true without a
        // value, which keeps normalizedCookieHeader from taking the whole text for a bare cookie.
        return {true, value.isEmpty() ? std::nullopt : std::optional<QString>(value)};
    }
    return {};
}

// Finds the token only as a word of its own. "--cookie" is not found in "--cookie-jar", because a
// dash follows it, but is found in --cookie=a and in --cookie"a".
bool hasToken(const QString &text, const QString &token)
{
    if (token.isEmpty())
        return false;
    for (qsizetype at = text.indexOf(token); at >= 0; at = text.indexOf(token, at + token.size())) {
        const qsizetype after = at + token.size();
        const bool startsAlone = at == 0 || text.at(at - 1).isSpace();
        const bool endsAlone = after == text.size() || text.at(after).isSpace() || text.at(after) == u'='
            || isQuote(text.at(after));
        if (startsAlone && endsAlone)
            return true;
    }
    return false;
}

// Judges the first "curl" in the line by its neighbours. "$ curl x" passes: `at` is 2, the space
// is skipped and "$" stands in front. "mycurl x" fails on the "y".
bool lineLooksLikeCurlCommand(const QString &line)
{
    const QString lowered = line.toLower();
    const qsizetype at = lowered.indexOf(QLatin1String("curl"));
    if (at < 0)
        return false;
    const qsizetype after = at + 4;
    // Text such as curl=1 is thus not taken for a command, so a cookie of that name can still be
    // pasted bare.
    if (after < lowered.size() && !lowered.at(after).isSpace() && lowered.at(after) != u'-'
        && !QStringView(lowered).mid(after).startsWith(QLatin1String(".exe")))
        return false;
    qsizetype before = at - 1;
    while (before >= 0 && lowered.at(before).isSpace())
        --before;
    // A prompt or a path may stand in front of the command.
    return before < 0 || QStringView(u"/$%>#").contains(lowered.at(before));
}

// Either sign is enough: a header or cookie option anywhere in the text, or one line that begins
// like a curl command.
bool looksLikeCurl(const QString &text)
{
    const QString lowered = text.toLower();
    for (const char *token : {"-h", "--header", "-b", "--cookie"}) {
        if (hasToken(lowered, QLatin1String(token)))
            return true;
    }
    const QStringList all = lines(text);
    return std::any_of(all.cbegin(), all.cend(), lineLooksLikeCurlCommand);
}

// The readers run from the most specific form to the least. Testing bare text earlier would take a
// whole pasted command for a cookie.
std::optional<QString> normalizedCookieHeader(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Once a reader has found a cookie its result is final: if headerSafe refuses it, the later
    // readers are not tried.
    if (std::optional<QString> cookie = cookieFromCurlFlags(trimmed))
        return headerSafe(cookie);
    if (const HeaderLine line = cookieFromBareHeaderLine(trimmed); line.found)
        return headerSafe(line.value);
    if (looksLikeCurl(trimmed))
        return std::nullopt; // a command without a cookie is no cookie string
    return headerSafe(trimmed);
}

}
