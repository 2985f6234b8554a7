/*
 * Turns English source texts into the text of a locale and keeps a record of how each was made, so
 * that a finished text can be made again after a change of language. t() gets the locale's table
 * from bundle(), falls back to the source, inserts the values and records the outcome;
 * retranslated() finds a text in that record and repeats the steps for another locale. locale()
 * works from the test locale, the stored choice and the system's locale, while apply() changes the
 * stored choice and then tells the observers. The settings, the record and the loaded tables each
 * have a lock of their own.
 */
#include "L10n.h"
#include "Retranslation.h"

#include "Platform/NotificationCenter.h"
#include "Platform/Runtime.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QTranslator>
#include <map>
#include <memory>

// The tables are compiled into the static library; this keeps the linker from dropping them.
static void initResources()
{
    // The function stands outside every namespace because Q_INIT_RESOURCE declares an external
    // function and fails to link from inside one. The static initialiser runs it once, even with
    // several threads arriving together.
    static const bool done = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
const char *const languageKey = "appLanguage";
const char *const context = "Quibcrest";

// Texts are looked up on worker threads too, and one of those may still finish its work while
// the process exits: the shared state below is never destroyed, and its locks are trivial.
QBasicMutex stateLock;
// Null means the standard store. The pointer is only borrowed, so a replacement must outlive its
// use here.
UserDefaults *replacedDefaults = nullptr;
std::optional<Locale> &testLocale()
{
    static auto *locale = new std::optional<Locale>();
    return *locale;
}

// What t() made, and from what: the texts of readings made before a change of language can be
// made again in the new one. Bounded: it starts afresh when full.
struct Made
{
    QByteArray source;
    // Null when the text was looked up without a meaning; retranslated() turns that back into a
    // null pointer, which keeps "no meaning" apart from an empty one.
    QByteArray meaning;
    QStringList args;
};
QBasicMutex madeLock;
// Built on first use: texts may be looked up while other files' statics are made.
QHash<QString, Made> &madeTexts()
{
    static auto *texts = new QHash<QString, Made>();
    return *texts;
}
constexpr qsizetype madeLimit = 8192;

void remember(const QString &text, Made made)
{
    QMutexLocker lock(&madeLock);
    QHash<QString, Made> &texts = madeTexts();
    // The first origin recorded for a text stays: if two sources give the same wording,
    // retranslated() follows the earlier one.
    if (texts.contains(text))
        return;
    // After this, retranslated() returns the forgotten texts unchanged until t() makes them again.
    if (texts.size() >= madeLimit)
        texts.clear();
    texts.insert(text, std::move(made));
}

void remember(const QString &text, const char *source, const char *meaning, std::initializer_list<L10n::Arg> args)
{
    QStringList values;
    for (const L10n::Arg &arg : args)
        values.append(arg.text);
    remember(text, Made{QByteArray(source), QByteArray(meaning), values});
}

QBasicMutex bundlesLock;
std::map<QString, std::shared_ptr<QTranslator>> &loadedBundles()
{
    static auto *bundles = new std::map<QString, std::shared_ptr<QTranslator>>();
    return *bundles;
}

std::shared_ptr<QTranslator> bundle(const Locale &locale)
{
    // Held through the load as well, so two threads asking for the same new locale load its table
    // once and share it.
    QMutexLocker lock(&bundlesLock);
    auto &bundles = loadedBundles();
    if (auto found = bundles.find(locale.identifier()); found != bundles.end())
        return found->second;
    // English, and any language without a table, is remembered as no table, so a lookup does
    // not list the tables again every time.
    const auto name = L10n::bestLocalisation(locale, L10n::availableLocalisations());
    std::shared_ptr<QTranslator> translator;
    if (name) {
        translator = std::make_shared<QTranslator>();
        // A table that fails to load is cached as null like a missing one, so it is not tried
        // again and t() gives the English source.
        if (!translator->load(QStringLiteral(":/l10n/%1/quibcrest.qm").arg(*name)))
            translator.reset();
    }
    bundles.emplace(locale.identifier(), translator);
    return translator;
}

// Walks the text once and never looks into a value it has inserted. With the values "a" and "b",
// "%2 of %1" becomes "b of a", while "%3" has no value and stays as written. Only one digit is
// read, so "%10" is the first value followed by "0".
QString substituteValues(const QString &text, const QStringList &args)
{
    if (args.isEmpty())
        return text;
    QString result;
    result.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const int n = text.at(i + 1).digitValue();
            if (n >= 1 && n <= int(args.size())) {
                result += args.at(n - 1);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}
}

namespace L10n {

UserDefaults &defaults()
{
    QMutexLocker lock(&stateLock);
    return replacedDefaults ? *replacedDefaults : UserDefaults::standard();
}

void setDefaults(UserDefaults *store)
{
    QMutexLocker lock(&stateLock);
    replacedDefaults = store;
}

void setTestLocale(std::optional<Locale> locale)
{
    QMutexLocker lock(&stateLock);
    testLocale() = std::move(locale);
}

Locale locale()
{
    {
        // The inner block frees stateLock before defaults() takes it; the mutex is not recursive,
        // so holding it on would deadlock.
        QMutexLocker lock(&stateLock);
        if (testLocale())
            return *testLocale();
    }
    UserDefaults &store = defaults();
    const std::optional<QString> stored = store.string(QString::fromLatin1(languageKey));

    // Under a test host the standard store is ignored and the answer is English, unless a replaced
    // store names a language other than "system".
    if (Runtime::testHostEnvironmentPresent()) {
        if (store.isStandard() || !stored || *stored == QLatin1String("system"))
            return Locale(QStringLiteral("en"));
    } else if (!stored) {
        return Locale::current();
    }

    const auto language = fromRaw<AppLanguage>(*stored);
    // A stored value that matches no known language counts as no choice.
    if (!language)
        return Locale::current();
    return localeOf(*language).value_or(Locale::current());
}

QStringList availableLocalisations()
{
    // Has to come before the listing; bundle() also relies on it, since it asks for this list
    // before it loads a table.
    initResources();
    return QDir(QStringLiteral(":/l10n")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

std::optional<QString> bestLocalisation(const Locale &locale, const QStringList &available)
{
    for (const QString &name : available)
        if (name.compare(locale.identifier(), Qt::CaseInsensitive) == 0)
            return name;

    const QString language = locale.languageCode();
    QString wanted;
    if (language == QLatin1String("zh")) {
        // The script of the locale or a "Hant" in its identifier selects the traditional table;
        // any other Chinese locale gets the simplified one.
        const QLocale q = locale.qlocale();
        const bool traditional = q.script() == QLocale::TraditionalHanScript
            || locale.identifier().contains(QLatin1String("Hant"), Qt::CaseInsensitive);
        wanted = traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    } else if (language == QLatin1String("pt")) {
        wanted = QStringLiteral("pt-BR");
    }
    for (const QString &name : available) {
        // With a wanted folder, only that exact name will do: Chinese without its own script's
        // table gets none rather than the other script. Otherwise the part before the first hyphen
        // decides, so a "de-AT" locale finds "de", and the first match in the list wins.
        if (!wanted.isEmpty() ? name == wanted : name.section(QLatin1Char('-'), 0, 0).toLower() == language)
            return name;
    }
    return std::nullopt;
}

QString substitute(const QString &text, std::initializer_list<Arg> args)
{
    if (args.size() == 0)
        return text;
    QStringList values;
    for (const Arg &arg : args)
        values.append(arg.text);
    return substituteValues(text, values);
}

QString t(const char *source, const Locale &locale, std::initializer_list<Arg> args)
{
    return t(source, nullptr, locale, args);
}

QString t(const char *source, const char *meaning, const Locale &locale, std::initializer_list<Arg> args)
{
    QString text;
    if (auto translator = bundle(locale))
        text = translator->translate(context, source, meaning);
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    text = substitute(text, args);
    // English results are recorded too, or a text made in English could not be turned into another
    // language later.
    remember(text, source, meaning, args);
    return text;
}

QString retranslated(const QString &text, const Locale &locale)
{
    Made found;
    {
        QMutexLocker lock(&madeLock);
        const QHash<QString, Made> &made = madeTexts();
        const auto it = made.constFind(text);
        if (it == made.cend())
            return text;
        // Copied out so the lock can go before remember() below, which takes madeLock again.
        found = *it;
    }
    QString result;
    if (auto translator = bundle(locale))
        result = translator->translate(context, found.source.constData(),
                                       found.meaning.isNull() ? nullptr : found.meaning.constData());
    if (result.isEmpty())
        result = QString::fromUtf8(found.source);
    result = substituteValues(result, found.args);
    // What is made here may be kept and made again in the next language.
    remember(result, std::move(found));
    return result;
}

void apply(AppLanguage language)
{
    UserDefaults &store = defaults();
    // The system choice is stored as an absent key, which locale() reads as the system's locale
    // outside a test host.
    if (language == AppLanguage::system)
        store.remove(QString::fromLatin1(languageKey));
    else
        store.set(QString::fromLatin1(languageKey), toRaw(language));
    // Posted after the store has changed, so an observer that calls locale() already gets the new
    // language.
    NotificationCenter::defaultCenter().post(QString::fromLatin1(languageChanged));
}
}
