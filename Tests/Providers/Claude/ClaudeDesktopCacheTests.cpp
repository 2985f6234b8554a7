/*
 * Builds Chromium cache entries in memory and checks how ClaudeDesktopUsageCache turns them into
 * usage readings. The helpers stack up in layers: a text is compressed to a zstd frame, wrapped
 * with header, key and trailer, and then either passed straight to the static parsing functions or
 * written to a temporary folder with a chosen modification time. Tests on the folder go through
 * recentEntries() and reading(), where file times decide the order and the organization decides
 * which entry counts. Sizes are tested on both sides of each limit, so a changed limit shows up as
 * a failing pair.
 */
#include "Providers/Claude/ClaudeDesktopUsageCache.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/ForeignFiles.h"
#include "TestSupport/Printers.h"
#include "TestSupport/UsageLogCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtEndian>
#include <gtest/gtest.h>
#include <tuple>
#include <zstd.h>

namespace ClaudeDesktopCacheTests {

namespace {
// The default for the helpers below and for scan(), so a test gets a mismatch only by naming
// another organization explicitly.
const QString organization = QStringLiteral("4f1c2a9e-0b7d-4c55-9a1e-2d3f4b5c6d7e");

// The key holds three URLs separated by spaces, and the organization sits in the last one. Code
// that read the key as a single URL would fail on it.
QString usageKey(const QString &org = organization)
{
    return QStringLiteral("1/0/_dk_https://claude.ai https://claude.ai https://claude.ai/api/organizations/%1/usage").arg(org);
}

// A zstd frame of the text; without a declared size when asked.
QByteArray compressed(const QByteArray &plain, bool declareSize = true)
{
    ZSTD_CCtx *context = ZSTD_createCCtx();
    // ZSTD_compress2 knows the input size and would write it into the frame header by default.
    // Clearing the flag gives a frame whose decoded size is only known by decoding it, which the
    // size limit tests need.
    ZSTD_CCtx_setParameter(context, ZSTD_c_contentSizeFlag, declareSize ? 1 : 0);
    // ZSTD_compressBound gives the worst case for a single pass, so incompressible input fits too;
    // the buffer is cut to the real length afterwards.
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(plain.size()))), '\0');
    const size_t size = ZSTD_compress2(context, out.data(), size_t(out.size()), plain.constData(), size_t(plain.size()));
    ZSTD_freeCCtx(context);
    // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
    // cannot be used in a function that returns one.
    EXPECT_FALSE(ZSTD_isError(size));
    out.truncate(qsizetype(size));
    return out;
}

// One entry file as Chromium's simple cache writes it: header, key, body, then the trailer.
QByteArray entryBytes(const QByteArray &key, const QByteArray &body, const QByteArray &trailer = {},
                      quint64 magic = ClaudeDesktopUsageCache::entryMagic)
{
    // The header is 24 bytes, little-endian: magic at 0, version at 8, key length at 12, key hash
    // at 16. The last four bytes stay zero.
    QByteArray header(ClaudeDesktopUsageCache::headerSize, '\0');
    qToLittleEndian<quint64>(magic, header.data());
    qToLittleEndian<quint32>(5, header.data() + 8); // version, not read
    // The length counts bytes, not characters. The body starts right after that many bytes, so a
    // key with multibyte characters depends on this.
    qToLittleEndian<quint32>(quint32(key.size()), header.data() + 12);
    qToLittleEndian<quint32>(0xdeadbeef, header.data() + 16); // key hash, not read
    return header + key + body + trailer;
}

// Some stream data, then the response's header lines, each ended by a NUL byte.
QByteArray trailerWithDate(const char *line)
{
    QByteArray trailer("\x01\x02");
    // The line under test stands between other headers, so it has to be found in the middle of the
    // block and must end at its own NUL.
    for (const char *header : {"HTTP/1.1 200", "content-type: application/json", line, "content-encoding: zstd"}) {
        trailer += header;
        // Appending a C string stops before its terminator, so the NUL has to be added as a
        // separate character.
        trailer += '\0';
    }
    return trailer;
}

const QByteArray usageBody = R"({"five_hour": {"utilization": 42, "resets_at": "2025-12-14T15:30:00Z"},
                                 "seven_day": {"utilization": 10, "resets_at": "2025-12-18T09:00:00Z"}})";

// With no arguments this is a complete, usable entry dated 12:00:00. Tests replace one part at a
// time, so that part alone explains a different result.
QByteArray usageEntry(const QString &org = organization, const QByteArray &body = usageBody,
                      const QByteArray &trailer = trailerWithDate("date: Sun, 14 Dec 2025 12:00:00 GMT"))
{
    return entryBytes(usageKey(org).toUtf8(), compressed(body), trailer);
}

// The zone is given explicitly so that comparisons with header dates and file times do not depend
// on the machine's local time.
QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

// The folder must be declared before the cache, since members are initialised in declaration order
// and the cache takes its path from the folder. The language is fixed to English because window
// labels are compared as text.
class ClaudeDesktopCacheTest : public ::testing::Test
{
protected:
    Testing::AppLanguageScope language{QStringLiteral("en")};
    QTemporaryDir folder;
    ClaudeDesktopUsageCache cache{folder.path()};
    // Five minutes after the default Date header, so default entries lie in the recent past.
    QDateTime now = utc(2025, 12, 14, 12, 5, 0);

    // Writing to an existing name replaces its content, which some tests use to change an entry in
    // place.
    QString write(const QString &name, const QByteArray &bytes, const QDateTime &modified)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The buffered bytes must reach the file before its time is set; a write at close would
        // move the modification time to the present and upset the order.
        file.flush();
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        return path;
    }

    // What the provider does: the first entry, newest first, that gives a reading.
    std::optional<ClaudeDesktopUsageCache::Reading> scan(const QString &org = organization)
    {
        // The folder is listed anew on each call, so files written between two scans are seen.
        for (const QString &entry : cache.recentEntries())
            if (auto reading = cache.reading(entry, org, now))
                return reading;
        return std::nullopt;
    }
};
}

TEST(ClaudeDesktopCache, AFolderThatDoesNotExistHasNoEntries)
{
    EXPECT_TRUE(ClaudeDesktopUsageCache("/nonexistent/claude-cache").recentEntries().isEmpty());
}

TEST(ClaudeDesktopCache, DefaultFolderIsUnderTheConfigHome)
{
    // The variable is read from the environment at run time and must be set: if it were empty, the
    // expected path would begin at /Claude.
    EXPECT_EQ(ClaudeDesktopUsageCache::defaultDirectory(),
              QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Claude/Cache/Cache_Data");
}

// Both size limits are inclusive: 25 bytes (the header plus a one-byte key) and 524,288 bytes are
// listed, while 24 and 524,289 are not. The files to be left out are given later times than the
// listed ones, so one that slipped through would appear at the front.
TEST_F(ClaudeDesktopCacheTest, EntriesAreUsageSizedFilesEndingInUnderscoreZeroNewestFirst)
{
    const QDateTime base = utc(2025, 12, 14, 10, 0, 0);
    const QString older = write("aaaa_0", QByteArray(100, 'x'), base);
    const QString newest = write("bbbb_0", QByteArray(100, 'x'), base.addSecs(60));
    const QString smallest = write("cccc_0", QByteArray(25, 'x'), base.addSecs(-60));
    const QString largest = write("dddd_0", QByteArray(524'288, 'x'), base.addSecs(-120));
    // These three hold valid usage entries, so only their names can exclude them.
    write("eeee_1", usageEntry(), base.addSecs(600));   // another stream of an entry
    write("ffff_s", usageEntry(), base.addSecs(600));
    write(".hidden_0", usageEntry(), base.addSecs(600));
    write("tiny_0", QByteArray(24, 'x'), base.addSecs(600));
    write("huge_0", QByteArray(524'289, 'x'), base.addSecs(600));
    // A folder and a symbolic link with matching names test that the file type counts as well.
    // Following the link would list the same content twice.
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder_0"));
    ASSERT_TRUE(QFile::link(newest, folder.filePath("link_0")));

    EXPECT_EQ(cache.recentEntries(), QStringList({newest, older, smallest, largest}));
}

TEST_F(ClaudeDesktopCacheTest, AtMostFourHundredOfTheNewestEntries)
{
    // Files are one second apart, so 0404_0 is the newest. Keeping 400 of 405 drops 0000_0 to
    // 0004_0 and leaves 0005_0 as the last.
    const QDateTime base = utc(2025, 12, 1, 0, 0, 0);
    for (int i = 0; i < 405; ++i)
        write(QStringLiteral("%1_0").arg(i, 4, 10, QLatin1Char('0')), QByteArray(30, 'x'), base.addSecs(i));
    const QStringList entries = cache.recentEntries();
    // Must stop the test on failure, as first() and last() need a list that is not empty.
    ASSERT_EQ(entries.size(), 400);
    EXPECT_EQ(QFileInfo(entries.first()).fileName(), "0404_0");
    EXPECT_EQ(QFileInfo(entries.last()).fileName(), "0005_0");
}

TEST(ClaudeDesktopCache, KeysFromTheEntryHeader)
{
    const QByteArray key = "https://claude.ai/api/organizations/x/usage";
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes(key, "body")), QString::fromLatin1(key));
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes("k", {})), "k") << "25 bytes are enough";
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes("", "body")), std::nullopt) << "length 0";
    // Everything but the magic number is valid here, so the magic alone causes the refusal.
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes(key, "body", {}, 0xfcfb6d1ba7725c31ULL)), std::nullopt);
    // The header announces the full key length but one byte of the key is gone, so the length has
    // to be checked against the bytes at hand.
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes(key, {}).left(24 + key.size() - 1) + QByteArray()), std::nullopt)
        << "cut short";
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes(key, {}).left(24)), std::nullopt);
    // 0xc3 opens a two-byte UTF-8 sequence that the key ends without completing. The next case
    // adds the second byte, 0xa9, and is accepted.
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes("caf\xc3", "body")), std::nullopt) << "not UTF-8";
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes("caf\xc3\xa9", "body")), QString::fromUtf8("café"));

    const QByteArray longest(8'192, 'k');
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes(longest, "body")), QString::fromLatin1(longest));
    EXPECT_EQ(ClaudeDesktopUsageCache::key(entryBytes(longest + "k", "body")), std::nullopt) << "8,193 bytes";
    // Overwrites the key length with the largest 32-bit value. Adding the 24 header bytes in
    // 32-bit arithmetic would wrap round to 23 and pass a naive bounds check.
    QByteArray huge = entryBytes("k", "body");
    qToLittleEndian<quint32>(0xffffffffu, huge.data() + 12);
    EXPECT_EQ(ClaudeDesktopUsageCache::key(huge), std::nullopt);
}

TEST(ClaudeDesktopCache, OrganizationsOfUsageKeys)
{
    // The organization must be exactly one non-empty path segment directly before a final "usage",
    // on one of the two accepted hosts. A query or fragment may follow, and slashes inside it do
    // not count as path, as org-5 shows; a trailing slash or a further segment rules the key out.
    const std::vector<std::pair<const char *, std::optional<QString>>> cases = {
        {"1/0/_dk_https://claude.ai https://claude.ai https://claude.ai/api/organizations/org-1/usage", "org-1"},
        {"https://api.anthropic.com/api/organizations/org-2/usage", "org-2"},
        {"https://claude.ai/api/organizations/org-3/usage?period=week", "org-3"},
        {"https://claude.ai/api/organizations/org-4/usage#now", "org-4"},
        {"https://claude.ai/api/organizations/org-5/usage?next=/a/b", "org-5"},
        {"https://claude.ai/api/organizations/org/usage/", std::nullopt},
        {"https://claude.ai/api/organizations//usage", std::nullopt},
        {"https://claude.ai/api/organizations/org/usage/daily", std::nullopt},
        {"https://claude.ai/api/organizations/org/team/usage", std::nullopt},
        {"https://claude.ai/api/organizations/org/usages", std::nullopt},
        {"https://claude.ai/api/organizations/org", std::nullopt},
        {"https://claude.ai/api/organizations/", std::nullopt},
        {"https://example.com/api/organizations/org/usage", std::nullopt},
        {"https://claude.ai/api/bootstrap", std::nullopt},
    };
    for (const auto &[key, expected] : cases)
        EXPECT_EQ(ClaudeDesktopUsageCache::usageOrganization(QString::fromLatin1(key)), expected) << key;
}

TEST(ClaudeDesktopCache, DateHeaderOfTheTrailer)
{
    const QDateTime noon = utc(2025, 12, 14, 12, 0, 0);
    const auto date = [](const QByteArray &trailer) { return ClaudeDesktopUsageCache::httpDate(trailer); };
    EXPECT_EQ(date(trailerWithDate("date: Sun, 14 Dec 2025 12:00:00 GMT")), noon);
    EXPECT_EQ(date(trailerWithDate("Date:\t Sun, 14 Dec 2025 12:00:00 GMT  ")), noon) << "second needle, trimmed";
    EXPECT_EQ(date(trailerWithDate("x-date: Sun, 14 Dec 2025 12:00:00 GMT")), noon) << "inside a longer name";
    EXPECT_EQ(date(QByteArray("date: Sun, 14 Dec 2025 12:00:00 GMT")), std::nullopt) << "no NUL after the value";
    // The length is passed because the literal contains a NUL, where the plain constructor would
    // stop: 16 bytes for the first line and 36 for the second make 52.
    EXPECT_EQ(date(QByteArray("date: yesterday\0Date: Sun, 14 Dec 2025 12:00:00 GMT\0", 52)), noon)
        << "the second needle when the first does not parse";
    EXPECT_EQ(date(QByteArray("date: \xff\0", 8)), std::nullopt);
    // A well-formed, terminated date under a name that contains no "date:" must not be taken for
    // the response date.
    EXPECT_EQ(date(QByteArray("last-modified: Sun, 14 Dec 2025 12:00:00 GMT\0", 45)), std::nullopt);
    EXPECT_EQ(date({}), std::nullopt);
    EXPECT_EQ(date("date"), std::nullopt);
}

TEST(ClaudeDesktopCache, ParsingAnEntry)
{
    const auto parsed = ClaudeDesktopUsageCache::parse(usageEntry());
    ASSERT_TRUE(parsed);
    // The body is compared in its decompressed form, and the organization and date come from the
    // key and the trailer, so this covers all three parts of the entry.
    EXPECT_EQ(*parsed, (ClaudeDesktopUsageCache::Parsed{usageBody, organization, utc(2025, 12, 14, 12, 0, 0)}));

    // Only what follows the frame is the trailer: a Date line inside the body does not count.
    const QByteArray dateLine("date: Sun, 14 Dec 2025 12:00:00 GMT", 36);
    // The length of 36 takes in the literal's closing NUL, so the line would count as a valid
    // header if it were searched. Zstd may store such short text uncompressed, leaving it readable
    // inside the frame.
    const auto withoutDate = ClaudeDesktopUsageCache::parse(entryBytes(usageKey().toUtf8(), compressed(dateLine), "trailer"));
    ASSERT_TRUE(withoutDate);
    EXPECT_EQ(withoutDate->date, std::nullopt);

    // The organization is three characters but five bytes long. Treating the key length as
    // characters would start the body at the wrong offset.
    const QByteArray multibyteKey = "https://claude.ai/api/organizations/\xc3\xa9t\xc3\xa9/usage";
    const auto multibyte = ClaudeDesktopUsageCache::parse(entryBytes(multibyteKey, compressed("{}")));
    ASSERT_TRUE(multibyte);
    EXPECT_EQ(multibyte->organization, QString::fromUtf8("été"));
    EXPECT_EQ(multibyte->body, "{}");

    // The frame is valid here, so the refusal comes from a key that is not a usage key.
    EXPECT_EQ(ClaudeDesktopUsageCache::parse(entryBytes("https://claude.ai/api/bootstrap", compressed("{}"))), std::nullopt);
    EXPECT_EQ(ClaudeDesktopUsageCache::parse(QByteArray()), std::nullopt);
}

TEST(ClaudeDesktopCache, BodiesThatAreNotOneSmallZstdFrameAreRefused)
{
    Testing::AppLanguageScope language(QStringLiteral("en"));
    const QByteArray key = usageKey().toUtf8();
    const QByteArray frame = compressed(usageBody);
    // 262,144 spaces compress to very little, so these entries are small files. Only a check on
    // the decoded size can catch the oversized ones.
    const QByteArray limit(262'144, ' ');
    const QByteArray declaresTooMuch = compressed(limit + ' ');
    struct Case
    {
        // The expected log line also states the expected outcome: a null pointer means the entry
        // parses and nothing is logged.
        const char *name;
        QByteArray body;
        const char *line; // nullptr: parsed
    };
    // A declared size over the limit is refused with its own message, while an undeclared one
    // shows only as a failed decode. An empty body is a valid frame but is refused like a failed
    // decode, and the four magic bytes alone do not yet count as zstd.
    const std::vector<Case> cases = {
        {"plain JSON", usageBody, "claude desktop cache: usage entry is not zstd-encoded"},
        {"magic only", frame.left(4), "claude desktop cache: usage entry is not zstd-encoded"},
        {"nothing", {}, "claude desktop cache: usage entry is not zstd-encoded"},
        {"cut short", frame.left(frame.size() - 2), "claude desktop cache: no complete zstd frame in entry"},
        {"declares 262,144 bytes", compressed(limit), nullptr},
        {"declares 262,145 bytes", declaresTooMuch, "claude desktop cache: entry declares an oversized body"},
        {"undeclared, decodes to 262,144 bytes", compressed(limit, false), nullptr},
        {"undeclared, decodes to more", compressed(limit + ' ', false), "claude desktop cache: zstd frame did not decode"},
        {"empty", compressed({}), "claude desktop cache: zstd frame did not decode"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop and before parse(), so each case sees only its own lines.
        Testing::UsageLogCapture log;
        const auto parsed = ClaudeDesktopUsageCache::parse(entryBytes(key, c.body));
        EXPECT_EQ(parsed.has_value(), c.line == nullptr);
        // Compares the whole list, so a refusal must log exactly one line and a success none.
        EXPECT_EQ(log.lines(), c.line ? QStringList{QString::fromLatin1(c.line)} : QStringList{});
    }
}

TEST_F(ClaudeDesktopCacheTest, ReadingTheNewestUsableEntryOfTheOrganization)
{
    const QDateTime base = utc(2025, 12, 14, 11, 0, 0);
    // The two later files are newer but unusable for this organization, one belonging to another
    // and one having no usage key. The scan has to pass over both to reach 0001_0.
    write("0001_0", usageEntry(), base);
    write("0002_0", usageEntry("another-org"), base.addSecs(30));
    write("0003_0", entryBytes("https://claude.ai/api/bootstrap", compressed("{}")), base.addSecs(40));

    const auto reading = scan();
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->entry, folder.filePath("0001_0"));
    EXPECT_EQ(reading->capturedAt, utc(2025, 12, 14, 12, 0, 0)) << "the Date header";
    ASSERT_EQ(reading->windows.size(), 2);
    EXPECT_EQ(reading->windows[0].id, "session");
    EXPECT_EQ(reading->windows[0].label, "Current session");
    // The body gives a percentage, 42, and the window holds it as a fraction.
    EXPECT_EQ(reading->windows[0].usedFraction, 0.42);
    EXPECT_EQ(reading->windows[1].id, "weekly_all");

    // A newer entry of the same organisation wins…
    write("0004_0",
          usageEntry(organization, R"({"five_hour": {"utilization": 7, "resets_at": "2025-12-14T15:30:00Z"}})",
                     trailerWithDate("date: Sun, 14 Dec 2025 12:04:00 GMT")),
          base.addSecs(60));
    ASSERT_TRUE(scan());
    EXPECT_EQ(scan()->entry, folder.filePath("0004_0"));
    // The new body has only the five-hour window. Nothing is carried over from the older entry to
    // fill in the weekly one.
    EXPECT_EQ(scan()->windows.size(), 1);

    // …until it stops being usable; then the older one is read.
    Testing::UsageLogCapture log;
    // Same name and same file time, so the entry is still tried first and only its content has
    // changed. The log is checked with contains() because several scans each try it.
    write("0004_0", usageEntry(organization, R"({"five_hour": "broken"})"), base.addSecs(60));
    ASSERT_TRUE(scan());
    EXPECT_EQ(scan()->entry, folder.filePath("0001_0"));
    EXPECT_TRUE(log.lines().contains("claude desktop cache: entry body was not a usage response")) << log.lines().join("\n").toStdString();

    EXPECT_EQ(scan("org-without-entries"), std::nullopt);
    // Shows that 0002_0 was skipped earlier for its organization alone, as it is readable when
    // asked for.
    EXPECT_TRUE(scan("another-org"));
}

TEST_F(ClaudeDesktopCacheTest, TheCaptureTimeFallsBackToTheFileTime)
{
    const QDateTime modified = utc(2025, 12, 14, 11, 30, 0);
    // The header is present and terminated but its value is no date, so the file time of 11:30 is
    // used.
    const QString noDate = write("0001_0", usageEntry(organization, usageBody, trailerWithDate("date: someday")), modified);
    const auto reading = cache.reading(noDate, organization, now);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->capturedAt, modified);

    // The date is well formed, but the trailer ends without a NUL. It is ignored as possibly
    // incomplete, and the entry stays usable.
    const QString noNul = write("0002_0", usageEntry(organization, usageBody, "date: Sun, 14 Dec 2025 12:00:00 GMT"), modified);
    ASSERT_TRUE(cache.reading(noNul, organization, now));
    EXPECT_EQ(cache.reading(noNul, organization, now)->capturedAt, modified);
}

TEST_F(ClaudeDesktopCacheTest, EntriesThatGiveNoReading)
{
    const QDateTime at = utc(2025, 12, 14, 11, 0, 0);
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    // The first two bodies are valid JSON but give no window, which must mean no reading rather
    // than an empty one. The last case is well over the minimum size, so its content is what rules
    // it out.
    const std::vector<Case> cases = {
        {"no limit windows", usageEntry(organization, R"({"limits": []})")},
        {"windows without reset times", usageEntry(organization, R"({"five_hour": {"utilization": 5}})")},
        {"not a usage response", usageEntry(organization, "<html>")},
        {"another organisation", usageEntry("another-org")},
        {"not zstd", entryBytes(usageKey().toUtf8(), usageBody)},
        {"not an entry", QByteArray(200, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, and reading() is called on it directly, without the
        // listing.
        const QString path = write("0001_0", c.bytes, at);
        EXPECT_EQ(cache.reading(path, organization, now), std::nullopt);
    }
    // An entry may vanish between listing and reading; that counts as no reading.
    EXPECT_EQ(cache.reading(folder.filePath("missing_0"), organization, now), std::nullopt);
}

TEST_F(ClaudeDesktopCacheTest, TheLongestKeyIsReadFromTheFirstBlock)
{
    QByteArray key = usageKey().toUtf8() + "?pad=";
    // The padding goes into the query, which is ignored when the organization is extracted. Header
    // and key together take 24 + 8,192 = 8,216 bytes, so a first read of only 8,192 would cut the
    // key short.
    key += QByteArray(8'192 - key.size(), 'p');
    ASSERT_EQ(key.size(), 8'192);
    const QString path = write("0001_0", entryBytes(key, compressed(usageBody), trailerWithDate("date: Sun, 14 Dec 2025 12:00:00 GMT")),
                               utc(2025, 12, 14, 11, 0, 0));
    const auto reading = cache.reading(path, organization, now);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->windows.size(), 2);
}

// The listing sees a regular file; if a pipe or a link stands there when the entry is opened,
// it is passed over at once.
TEST_F(ClaudeDesktopCacheTest, AnEntrySwappedForAPipeOrALinkIsPassedOver)
{
    const QString kept = write("0001_0", usageEntry(), utc(2025, 12, 14, 11, 0, 0));
    const QString pipe = folder.filePath("0002_0");
    // Opening a pipe for reading normally waits until a writer appears, and none does here, so an
    // ordinary open would hang.
    Testing::makeFifo(pipe);
    const QString link = folder.filePath("0003_0");
    // The link leads to a usable entry. Had it been followed there would be a reading, so getting
    // none shows that the link itself was refused.
    ASSERT_TRUE(QFile::link(kept, link));
    // All three reads run inside one guarded call and their results come back together. The
    // regular file is read last, which shows that the refusals do not disturb later reads.
    const auto readings = Testing::withoutBlocking({pipe}, [&] {
        return std::make_tuple(cache.reading(pipe, organization, now).has_value(), cache.reading(link, organization, now).has_value(),
                               cache.reading(kept, organization, now).has_value());
    });
    ASSERT_TRUE(readings) << "the entry waited on the pipe";
    EXPECT_EQ(*readings, std::make_tuple(false, false, true));
}

} // namespace ClaudeDesktopCacheTests
