/*
 * Runs short source texts through grammar() and tokens() and compares the coloured spans with
 * lists written by hand. A file name picks the grammar, the grammar turns a text into spans of a
 * location, a length and a kind, and described() cuts those spans back out of the text so that a
 * failure prints readable words. Further tests take the helpers that work on spans and the facts a
 * grammar carries, and the last one runs the tokeniser on several threads at once. The tests keep
 * no state between them.
 */
#include "Console/Editor/CodeSyntax.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace CodeSyntaxTests {

using namespace CodeSyntax;

// With no default case, a compiler that checks enum switches can point out a kind that was added
// to Token and not named here.
const char *kindName(Token token)
{
    switch (token) {
    case Token::keyword:
        return "keyword";
    case Token::type:
        return "type";
    case Token::string:
        return "string";
    case Token::comment:
        return "comment";
    case Token::number:
        return "number";
    }
    // Reached only by a value that is none of the cases above; the function must still return a
    // string then.
    return "?";
}

// Each token as "kind:text", in order.
QStringList described(const QString &text, const QList<TokenSpan> &spans)
{
    // The spans must have been made from this same text, since mid() cuts by their location and
    // length in UTF-16 units. A keyword span {4, 3} in "let int" gives "keyword:int".
    QStringList result;
    for (const TokenSpan &span : spans)
        result.append(QString::fromLatin1(kindName(span.token)) + QLatin1Char(':')
                      + text.mid(span.range.location, span.range.length));
    return result;
}

QStringList describedTokens(const char *file, const QString &text)
{
    // The file name serves to choose the grammar; the text to colour is the argument, so no such
    // file has to exist.
    return described(text, tokens(text, grammar(QString::fromUtf8(file))));
}

TEST(CodeSyntaxTest, TheGrammarComesFromTheFileNameThenItsExtensionInLowerCase)
{
    struct Case
    {
        const char *path;
        const char *grammar;
    };
    // Whole names are tried before extensions: ".env" is Shell by its name, while "prod.env"
    // merely has env as its extension and stays plain. The last path component decides, so
    // "/p/x.c/.bashrc" is Shell and not C. Case does not matter in MAKEFILE or data.JSON, and a
    // name without an entry, such as GNUmakefile, falls back to Plain Text.
    const Case cases[] = {
        {"/p/Makefile", "Makefile"},      {"/p/MAKEFILE", "Makefile"},       {"makefile", "Makefile"},
        {"/p/GNUmakefile", "Plain Text"}, {"/p/.env", "Shell"},              {"/p/prod.env", "Plain Text"},
        {"/p/data.JSON", "JSON"},         {"/p/README", "Plain Text"},       {"/p/x.c/.bashrc", "Shell"},
        {"/p/Dockerfile", "Dockerfile"},  {"/p/Gemfile", "Ruby"},            {"/p/Rakefile", "Ruby"},
        {"/p/a.tsx", "TypeScript"},       {"/p/a.mjs", "JavaScript"},        {"/p/a.hh", "C++"},
        {"/p/a.h", "C"},                  {"/p/a.kts", "Kotlin"},            {"/p/a.zsh", "Shell"},
        {"/p/a.yml", "YAML"},             {"/p/a.toml", "TOML"},             {"/p/a.markdown", "Markdown"},
        {"/p/a.less", "CSS"},             {"/p/Info.plist", "HTML"},         {"/p/a.swift", "Swift"},
        {"/p/a.go", "Go"},                {"/p/a.rs", "Rust"},               {"/p/a.java", "Java"},
        {"/p/a.py", "Python"},            {"/p/a.jsonc", "JSON"},            {"/p/archive.tar.gz", "Plain Text"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(grammar(QString::fromUtf8(c.path)).name(), QString::fromUtf8(c.grammar)) << c.path;
}

TEST(CodeSyntaxTest, EveryGrammarCompilesItsExpressionWithOneKindPerRule)
{
    // One file name for each of twenty grammars; the count of distinct names at the end relies on
    // no two of them sharing a grammar.
    const char *files[] = {"a.swift", "a.js",  "a.ts",   "a.go",      "a.rs",       "a.c",    "a.cpp",
                           "a.java",  "a.kt",  "a.json", "a.py",      "a.rb",       "a.sh",   "Makefile",
                           "Dockerfile", "a.yaml", "a.toml", "a.md", "a.css", "a.html"};
    QSet<QString> names;
    for (const char *file : files) {
        const Grammar g = grammar(QString::fromUtf8(file));
        // Ends the test on null, because the lines below dereference the pointer.
        ASSERT_NE(g.regex(), nullptr) << file;
        EXPECT_TRUE(g.regex()->isValid()) << file << " " << g.regex()->errorString().toStdString();
        const qsizetype rules = g.tokens().size();
        // Four kinds for Makefile and Dockerfile, five for the other eighteen: adding or dropping
        // a rule in a grammar means changing this number too.
        EXPECT_EQ(rules, (g.name() == QLatin1String("Makefile") || g.name() == QLatin1String("Dockerfile")) ? 4 : 5)
            << file;
        names.insert(g.name());
    }
    // A file name that fell through to another grammar would repeat a name and leave the set short
    // of twenty.
    EXPECT_EQ(names.size(), 20);
}

TEST(CodeSyntaxTest, EachLanguageFamilyColoursItsOwnConstructs)
{
    struct Case
    {
        const char *file;
        const char *text;
        // The complete list in text order, not a selection: what is missing from it, such as the x
        // in "int x", must stay uncoloured.
        QStringList expected;
    };
    const Case cases[] = {
        // An indented directive with spaces after its hash is a keyword up to the directive word.
        {"a.cpp", "    # include <vector>\nint x = 0x1F; // note\nauto s = nullptr;",
         {"keyword:    # include", "keyword:int", "number:0x1F", "comment:// note", "keyword:auto",
          "keyword:nullptr"}},
        // Comments win over strings, and an unterminated block comment runs to the end.
        {"a.c", "char *s = \"/* no */\"; /* open\nint y;", {"keyword:char", "string:\"/* no */\"",
                                                           "comment:/* open\nint y;"}},
        // An unterminated one-line string ends with its line.
        {"a.c", "\"abc\nint", {"string:\"abc", "keyword:int"}},
        {"a.swift", "let s = \"\"\"\nmulti", {"keyword:let", "string:\"\"\"\nmulti"}},
        {"a.swift", "struct View: Equatable { var n = 1_000 }",
         {"keyword:struct", "type:View", "type:Equatable", "keyword:var", "number:1_000"}},
        {"a.js", "const t = `a ${b}\nc` // end", {"keyword:const", "string:`a ${b}\nc`", "comment:// end"}},
        {"a.ts", "type T = keyof U", {"keyword:type", "type:T", "keyword:keyof", "type:U"}},
        {"a.go", "s := `raw\nstr` + 'x' + nil", {"string:`raw\nstr`", "string:'x'", "keyword:nil"}},
        // A lifetime is no string; a character literal is.
        {"a.rs", "fn f<'a>(x: &'a str) -> char { 'c' }", {"keyword:fn", "string:'c'"}},
        {"a.java", "String s = \"\"\"\ntext\"\"\"; // c", {"type:String", "string:\"\"\"\ntext\"\"\"", "comment:// c"}},
        {"a.kt", "val x = null", {"keyword:val", "keyword:null"}},
        // Keys are types, other strings are strings.
        {"a.json", "{\"key\" : \"value\", \"n\": -1.5e3, \"t\": true}",
         {"type:\"key\"", "string:\"value\"", "type:\"n\"", "number:-1.5e3", "type:\"t\"", "keyword:true"}},
        // Up to two prefix letters belong to the string; decorators are types.
        {"a.py", "x = rb\"raw\" + F'f'  # done\n@app.route\nclass Foo: None",
         {"string:rb\"raw\"", "string:F'f'", "comment:# done", "type:@app.route", "keyword:class", "type:Foo",
          "keyword:None"}},
        {"a.py", "'''open\nstill", {"string:'''open\nstill"}},
        {"a.rb", "def x; :sym; @var; @@cls; Foo; nil end",
         {"keyword:def", "string::sym", "type:@var", "type:@@cls", "type:Foo", "keyword:nil", "keyword:end"}},
        // A hash is a comment only at the start or after white space.
        {"a.sh", "echo $# # note\nx=${HOME}$1 \"q\"",
         {"type:$#", "comment:# note", "type:${HOME}", "type:$1", "string:\"q\""}},
        {"a.sh", "url=http://x#frag ${#list[@]} # real", {"type:${#list[@]}", "comment:# real"}},
        {"a.sh", "#!/bin/sh\nif true; then exit 2; fi",
         {"comment:#!/bin/sh", "keyword:if", "keyword:then", "keyword:exit", "number:2", "keyword:fi"}},
        {"Makefile", "all: build\n\t$(CC) $@ \"x\"\nX := 1 # c",
         {"keyword:all", "type:$(CC)", "type:$@", "string:\"x\"", "comment:# c"}},
        {"Dockerfile", "from alpine AS base\n  RUN echo ${HOME}", {"keyword:from", "keyword:  RUN", "type:${HOME}"}},
        {"a.yaml", "---\nkey: yes\n- item: \"q\" # c\nlist: [on, off, 3]",
         {"keyword:---", "type:key", "keyword:yes", "type:- item", "string:\"q\"", "comment:# c", "type:list",
          "keyword:on", "keyword:off", "number:3"}},
        {"a.toml", "[server]\nport = 8080\nenabled = true\nname = \"\"\"multi",
         {"keyword:[server]", "type:port", "number:8080", "type:enabled", "number:true", "type:name",
          "string:\"\"\"multi"}},
        // Code fences win over headings; an open HTML comment runs to the end.
        {"a.md", "# Title\n```\n# not a heading\n```\n- item [a](b)\n> quote\n<!-- open\nrest",
         {"keyword:# Title", "string:```\n# not a heading\n```", "number:-", "type:[a](b)",
          "comment:> quote", "comment:<!-- open\nrest"}},
        {"a.css", "a { color: #fff; margin: -2px; } @media (x) { b { top: 0 !important } }",
         {"type:color", "number:#fff", "type:margin", "number:-2px", "keyword:@media", "type:top", "number:0",
          "keyword:!important"}},
        {"a.html", "<!DOCTYPE html>\n<a href=\"x\">&amp;</a><!-- c",
         {"keyword:<!DOCTYPE html>", "keyword:<a", "type:href", "string:\"x\"", "keyword:>", "number:&amp;",
          "keyword:</a", "keyword:>", "comment:<!-- c"}},
        {"notes.txt", "int x = \"s\"; // c", {}},
    };
    // The message carries the text as well as the file, since several rows share a file name.
    for (const Case &c : cases)
        EXPECT_EQ(describedTokens(c.file, QString::fromUtf8(c.text)), c.expected) << c.file << ": " << c.text;
}

TEST(CodeSyntaxTest, LiteralsAreTheStringsAndCommentsInOrder)
{
    // The keyword int and the number 1 lie between the literals and must be left out; of the three
    // literals that remain, two are comments.
    const QString text = QStringLiteral("f(\"a\") // b\nint c = 1; /* d */");
    const QList<TokenSpan> spans = tokens(text, grammar(QStringLiteral("x.c")));
    const QList<TextRange> ranges = literals(spans);
    QStringList texts;
    for (const TextRange &range : ranges)
        texts.append(text.mid(range.location, range.length));
    EXPECT_EQ(texts, (QStringList{"\"a\"", "// b", "/* d */"}));
    EXPECT_EQ(comments(spans).size(), 2);

    // What one block of the view applies: clipped to the block, relative to its start.
    const QString block = QStringLiteral("/* one\ntwo */ x \"y\"");
    // Here the comment covers 0 to 13 and the string 16 to 19. The block that starts at 7 keeps
    // the last 6 units of the comment, moved to 0, and the string, moved to 16 - 7 = 9.
    const QList<TokenSpan> blockSpans = tokens(block, grammar(QStringLiteral("x.c")));
    EXPECT_EQ(tokensInBlock(blockSpans, {7, block.size() - 7}),
              (QList<TokenSpan>{{{0, 6}, Token::comment}, {{9, 3}, Token::string}}));
    // The first line ends at 6, before its line feed: the comment is cut to 6 units, and the
    // string, which begins later, is dropped.
    EXPECT_EQ(tokensInBlock(blockSpans, {0, 6}), (QList<TokenSpan>{{{0, 6}, Token::comment}}));
}

TEST(CodeSyntaxTest, PerGrammarFactsFollowTheGrammarName)
{
    struct Case
    {
        const char *file;
        // Has no value for a grammar without a line comment, such as CSS, which is not the same as
        // an empty marker.
        std::optional<QString> comment;
        QString openers;
        bool braces;
    };
    // Rust has the double quote among its openers but not the single one, which can also start a
    // lifetime there. The back quote is an opener in the TypeScript and Shell rows alone.
    const Case cases[] = {
        {"a.swift", QStringLiteral("//"), QStringLiteral("([{\"'"), true},
        {"a.rs", QStringLiteral("//"), QStringLiteral("([{\""), true},
        {"a.ts", QStringLiteral("//"), QStringLiteral("([{\"'`"), true},
        {"a.sh", QStringLiteral("#"), QStringLiteral("([{\"'`"), false},
        {"a.json", QStringLiteral("//"), QStringLiteral("([{\"'"), true},
        {"a.css", std::nullopt, QStringLiteral("([{\"'"), true},
        {"a.py", QStringLiteral("#"), QStringLiteral("([{\"'"), false},
        {"Dockerfile", QStringLiteral("#"), QStringLiteral("([{\"'"), false},
        {"a.md", std::nullopt, QString(), false},
        {"a.html", std::nullopt, QStringLiteral("([{\"'"), false},
        {"a.txt", std::nullopt, QString(), false},
    };
    for (const Case &c : cases) {
        const Grammar g = grammar(QString::fromUtf8(c.file));
        EXPECT_EQ(g.lineComment(), c.comment) << c.file;
        // Compared as a set, so the order of the characters in a row has no meaning.
        QSet<QChar> openers;
        for (QChar ch : c.openers)
            openers.insert(ch);
        EXPECT_EQ(g.autoOpeners(), openers) << c.file;
        EXPECT_EQ(g.foldsBraces(), c.braces) << c.file;
    }
    EXPECT_EQ(autoClosers().value(QLatin1Char('(')), QLatin1Char(')'));
    EXPECT_EQ(autoClosers().value(QLatin1Char('`')), QLatin1Char('`'));
    // As many pairs as there are different openers in the rows above: three brackets and three
    // quotes.
    EXPECT_EQ(autoClosers().size(), 6);
    // Compares the characters; a plain equality check would compare two pointers.
    EXPECT_STREQ(colorRole(Token::comment).key, "text-muted");
    EXPECT_EQ(colorRole(Token::comment).minimumContrast, 3.0);
    EXPECT_STREQ(colorRole(Token::keyword).key, "accent-primary");
}

TEST(CodeSyntaxTest, SeveralThreadsTokeniseWithOneGrammarAlike)
{
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("int f%1() { return \"s%1\"; } // c %1\n").arg(i);
    const Grammar g = grammar(QStringLiteral("x.cpp"));
    const QList<TokenSpan> expected = tokens(text, g);
    // Each line yields four spans: int, return, the string and the comment. A name such as f12 is
    // not coloured, so 400 lines give 1600. Without this check, equal but empty lists would pass
    // below.
    ASSERT_EQ(expected.size(), 400 * 4);

    // Sized before the threads start: each thread writes its own element, and the vector must not
    // grow meanwhile.
    std::vector<QList<TokenSpan>> results(4);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while threads run; the rest is
    // captured by reference and outlives them, as they are joined below. Each thread asks for the
    // grammar itself, so the lookup runs concurrently too.
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = tokens(text, grammar(QStringLiteral("y.cpp"))); });
    // Must come before the results are read and before the vector of threads goes away, since
    // destroying a thread that was not joined ends the program.
    for (std::thread &thread : threads)
        thread.join();
    for (const QList<TokenSpan> &result : results)
        EXPECT_EQ(result, expected);
}

} // namespace CodeSyntaxTests
