/*
 * Checks which text a drop on the terminal turns into, by handing hand-made QMimeData to
 * TerminalDrops::resolve. Local files win over the rest of the drop; image data and linked images
 * are saved under the drops folder and typed as quoted paths; the dropped text remains when saving
 * or downloading fails. The fixture sends saves to a temporary directory and downloads to a
 * loopback server. Comparing the links in downloads with the requests the server counted tells a
 * refused link from a fetched one, and a real sh reads typed paths back.
 */
#include "Terminal/TerminalDrops.h"
#include "TerminalTesting.h"

#include "Files/DroppedFiles.h"
#include "Files/FilesError.h"
#include "Files/GuardedDownload.h"
#include "Files/HopTransport.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace TerminalDropsTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

// Drops resolved into a temporary directory of the test's own. Image links go through the
// guarded download with every check in place: public names resolve to public addresses, and
// only the transport's test route sends those addresses to servers on 127.0.0.1.
class TerminalDropsTest : public ::testing::Test
{
protected:
    // Runs before each test and builds from the inside out: the directory, the route, the
    // transport with that route, then the download on top of the transport. Nothing may be
    // resolved before the directory is set, or the drop would be saved outside the test's own
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        DroppedFiles::Testing::setTemporaryDirectory(temporary.path());
        DroppedFiles::NetworkHopTransport::TestRoute route;
        route.endpoint = [this](const QString &address, int) {
            // Only the public address that addressesOf gives out is expected. Any other one fails
            // the test and is still pointed at the loopback host, so no test reaches a real
            // server. The port asked for is ignored: a plain http link ends up at files.port().
            const bool known = address == QLatin1String("93.184.216.34");
            EXPECT_TRUE(known) << "a connection to " << address.toStdString();
            return DroppedFiles::NetworkHopTransport::Endpoint{QStringLiteral("127.0.0.1"), known ? files.port() : 9};
        };
        transport = std::make_unique<DroppedFiles::NetworkHopTransport>(clock, std::move(route));
        guarded = std::make_unique<DroppedFiles::GuardedDownload>(resolver(), *transport, clock);
    }
    // Clears the override while the directory still exists, so later tests in the same process are
    // not left pointing at a deleted folder.
    void TearDown() override { DroppedFiles::Testing::setTemporaryDirectory({}); }

    // Stands in for DNS with one public and one private name; any other host fails as an
    // unresolvable one would. The host is taken by value because a coroutine may run on after its
    // caller's argument is gone.
    static QCoro::Task<QStringList> addressesOf(QString host)
    {
        if (host == QLatin1String("files.example.com"))
            co_return QStringList{QStringLiteral("93.184.216.34")};
        if (host == QLatin1String("internal.example.com"))
            co_return QStringList{QStringLiteral("10.0.0.7")};
        throw FilesError(QStringLiteral("Could not resolve ") + host);
    }
    static DroppedFiles::Resolver resolver()
    {
        return [](QString host) { return addressesOf(std::move(host)); };
    }

    // Notes the link before the guard sees it, so downloads also lists links that are then
    // refused. The lambda holds this, so it must not outlive the fixture.
    TerminalDrops::Download download()
    {
        return [this](QString link) {
            downloads << link;
            return guarded->run(std::move(link));
        };
    }

    // Runs the coroutine to its end, so a test can look at the saved files and the counters as
    // soon as this returns. No value means the drop gives nothing to type.
    std::optional<QString> resolve(std::shared_ptr<const QMimeData> data,
                                   ShellEscape::Shell shell = ShellEscape::Shell::posix)
    {
        return Testing::runSync(TerminalDrops::resolve(std::move(data), shell, download()), 60s);
    }

    QString root() const { return temporary.filePath(QStringLiteral("quibdeck-drops")); }

    // Every file under the drops folder, relative to it.
    QStringList savedFiles() const
    {
        QStringList found;
        const QDir drops(root());
        // Looks exactly one folder deep, where each drop's file lies. Hidden files count too, so a
        // leftover with a leading dot would show up in the sizes the tests expect. With no drops
        // folder yet the list is empty.
        for (const QString &folder : drops.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString &file : QDir(drops.filePath(folder)).entryList(QDir::Files | QDir::Hidden))
                found << folder + u'/' + file;
        return found;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The words a real POSIX shell makes of the text.
    static QStringList wordsOf(const QString &typed)
    {
        // The text goes into the command unquoted, so the shell splits and expands it just as if
        // it had been typed. printf writes one word per line, which means a word with a line break
        // in it would come back as two.
        TerminalTesting::Child shell(QStringLiteral("/bin/sh"), QStringLiteral("sh"),
                                     {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' ") + typed}, {}, {});
        shell.closeInput();
        const QString output = QString::fromUtf8(shell.readAll());
        EXPECT_EQ(shell.wait(), 0) << typed.toStdString();
        QStringList words = output.split(u'\n');
        // The output ends with a line break, so "a\nb\n" splits into a, b and an empty string;
        // only that last one is dropped.
        if (!words.isEmpty() && words.last().isEmpty())
            words.removeLast();
        return words;
    }

    static std::shared_ptr<QMimeData> mime(std::initializer_list<std::pair<const char *, QByteArray>> formats)
    {
        auto data = std::make_shared<QMimeData>();
        for (const auto &[format, bytes] : formats)
            data->setData(QString::fromLatin1(format), bytes);
        return data;
    }

    Testing::AppLanguageScope english{QStringLiteral("en")};
    QTemporaryDir temporary;
    Async::ManualClock clock;
    Testing::LoopbackHttpServer files;
    // The route reads files.port(), and guarded is built on the transport and the clock. Members
    // are destroyed last to first, so this order takes down guarded, then transport, then what
    // they use.
    std::unique_ptr<DroppedFiles::NetworkHopTransport> transport;
    std::unique_ptr<DroppedFiles::GuardedDownload> guarded;
    QStringList downloads;
};

TEST_F(TerminalDropsTest, DroppedFilesBecomeTheirPathsQuotedSoTheShellReadsThemBackUnchanged)
{
    // Neither file is created: the paths come from the URLs alone. The second name holds a quote,
    // a $ and backquotes, each of which would change the words if it were left unquoted.
    QTemporaryDir place;
    const QStringList paths{place.filePath(QStringLiteral("two words.txt")), place.filePath(QStringLiteral("it's $HOME `here`.png"))};
    auto data = std::make_shared<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(paths[0]), QUrl(QStringLiteral("https://example.com/a.png")),
                   QUrl::fromLocalFile(paths[1])});
    data->setData(QStringLiteral("image/png"), "PNG");
    data->setText(QStringLiteral("two words.txt"));

    const std::optional<QString> typed = resolve(data);
    ASSERT_TRUE(typed);
    // The web link between the two files leaves no trace in the text. The quote in it's becomes
    // '\'' and a space follows the last path too, so whatever is typed next starts a new word.
    EXPECT_EQ(*typed, u'\'' + paths[0] + QStringLiteral("' '") + place.path() + QStringLiteral("/it'\\''s $HOME `here`.png' "));
    EXPECT_EQ(wordsOf(*typed), paths);
    EXPECT_TRUE(downloads.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root())) << "files come first: nothing else of the drop is saved";

    // Quoted for the terminal's own shell.
    EXPECT_EQ(resolve(data, ShellEscape::Shell::nushell),
              QStringLiteral("\"%1\" \"%2\" ").arg(paths[0], paths[1]));
}

TEST_F(TerminalDropsTest, AScreenshotOfferedAsPngAndTiffIsSavedOnceAsPng)
{
    // TIFF is put in first and PNG still wins, so the choice does not follow the order in which
    // the formats were added.
    const std::optional<QString> typed =
        resolve(mime({{"image/tiff", "TIFF bytes"}, {"image/png", "PNG bytes"}, {"text/plain", "Screenshot"}}));
    ASSERT_EQ(savedFiles().size(), 1) << savedFiles().join(u' ').toStdString();
    const QString saved = root() + u'/' + savedFiles().first();
    EXPECT_EQ(QFileInfo(saved).fileName(), QStringLiteral("dropped-image.png"));
    EXPECT_EQ(contents(saved), QByteArray("PNG bytes"));
    EXPECT_EQ(typed, u'\'' + saved + QStringLiteral("' "));

    const std::optional<QString> tiff = resolve(mime({{"image/tiff", "TIFF bytes"}}));
    ASSERT_EQ(savedFiles().size(), 2);
    ASSERT_TRUE(tiff);
    // Two files are saved by now and savedFiles() does not tell which is newer, so the path is
    // taken from the typed text.
    const QString tiffPath = wordsOf(*tiff).value(0);
    EXPECT_EQ(QFileInfo(tiffPath).fileName(), QStringLiteral("dropped-image.tiff"));
    EXPECT_EQ(contents(tiffPath), QByteArray("TIFF bytes"));
}

TEST_F(TerminalDropsTest, ImageDataThatCannotBeSavedFallsToTheNextFormatThenToTheText)
{
    // An empty PNG is refused by the save: the TIFF is next.
    const std::optional<QString> tiff = resolve(mime({{"image/png", {}}, {"image/tiff", "TIFF bytes"}}));
    ASSERT_TRUE(tiff);
    EXPECT_EQ(QFileInfo(wordsOf(*tiff).value(0)).fileName(), QStringLiteral("dropped-image.tiff"));

    // A drops folder others may enter is never written into: both saves fail, the text remains.
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    const QStringList before = savedFiles();
    EXPECT_EQ(resolve(mime({{"image/png", "PNG"}, {"image/tiff", "TIFF"}, {"text/plain", "Screenshot at 10.04"}})),
              QStringLiteral("Screenshot at 10.04"));
    EXPECT_EQ(resolve(mime({{"image/png", "PNG"}})), std::nullopt) << "no text to fall back on";
    EXPECT_EQ(savedFiles(), before);
}

TEST_F(TerminalDropsTest, AWebLinkToAnImageIsDownloadedAndOtherLinksAreTypedAsText)
{
    CannedResponse photo = CannedResponse::text(200, "JPEG bytes");
    photo.headers = {{"Content-Type", "image/jpeg"}};
    files.setResponse("/photos/Cat.JPG", photo);
    // The page could be served, so if it were fetched by mistake the request would succeed and
    // show in the count at the end.
    files.setResponse("/index.html", CannedResponse::text(200, "<html>"));

    // A browser's link drag: the URL and its text. The extension's case and the query do not matter.
    const QString link = QStringLiteral("http://files.example.com/photos/Cat.JPG?size=big&v=2");
    auto dragged = std::make_shared<QMimeData>();
    dragged->setUrls({QUrl(link)});
    dragged->setText(QStringLiteral("A cat"));
    const std::optional<QString> typed = resolve(dragged);
    EXPECT_EQ(downloads, QStringList{link}) << "the URL comes before the plain text";
    ASSERT_EQ(files.requestCount(), 1);
    // The query plays no part in recognising the image, yet it is sent to the server whole. The
    // saved name further down is Cat.JPG, without it.
    EXPECT_EQ(files.requests().at(0).target, QByteArray("/photos/Cat.JPG?size=big&v=2"));
    ASSERT_EQ(savedFiles().size(), 1);
    const QString saved = root() + u'/' + savedFiles().first();
    EXPECT_EQ(QFileInfo(saved).fileName(), QStringLiteral("Cat.JPG"));
    EXPECT_EQ(contents(saved), QByteArray("JPEG bytes"));
    EXPECT_EQ(typed, u'\'' + saved + QStringLiteral("' "));

    // A link as plain text only, with a fragment.
    files.setResponse("/b.png", CannedResponse::text(200, "PNG"));
    const std::optional<QString> fromText = resolve(mime({{"text/plain", "http://files.example.com/b.png#top"}}));
    ASSERT_TRUE(fromText);
    EXPECT_EQ(contents(wordsOf(*fromText).value(0)), QByteArray("PNG"));

    // A page is no image: its text is typed and nothing is fetched.
    auto page = std::make_shared<QMimeData>();
    page->setUrls({QUrl(QStringLiteral("http://files.example.com/index.html"))});
    page->setText(QStringLiteral("Example page"));
    EXPECT_EQ(resolve(page), QStringLiteral("Example page"));
    page->removeFormat(QStringLiteral("text/plain"));
    EXPECT_EQ(resolve(page), QStringLiteral("http://files.example.com/index.html")) << "no plain text: the URL";
    // One request for Cat.JPG and one for b.png; neither drop of the page added any.
    EXPECT_EQ(files.requestCount(), 2);
}

TEST_F(TerminalDropsTest, WhenTheImageDownloadFailsTheDroppedTextIsTyped)
{
    // Not there, and a name that resolves to a private address: both refused, the text stays.
    auto missing = std::make_shared<QMimeData>();
    missing->setUrls({QUrl(QStringLiteral("http://files.example.com/gone.png"))});
    missing->setText(QStringLiteral("a cat"));
    EXPECT_EQ(resolve(missing), QStringLiteral("a cat"));
    // The text is itself the link, so falling back to the text types the link unchanged.
    EXPECT_EQ(resolve(mime({{"text/plain", "http://internal.example.com/chart.svg"}})),
              QStringLiteral("http://internal.example.com/chart.svg"));
    EXPECT_EQ(downloads.size(), 2);
    // Both links were handed to the download, but the private address was refused before a
    // connection. Had it got through, the route's check in SetUp would have failed as well.
    EXPECT_EQ(files.requestCount(), 1) << "only the public host was asked";

    // The program's own download refuses a loopback server before a byte is sent to it.
    Testing::LoopbackHttpServer local;
    local.setResponse("/cat.png", CannedResponse::text(200, "PNG"));
    const QString link = local.url(QStringLiteral("/cat.png")).toString();
    auto own = std::make_shared<QMimeData>();
    own->setUrls({QUrl(link)});
    // Called without a shell or a download, so the defaults apply and the fixture's route is not
    // involved. The drop has no plain text, which leaves the URL to be typed.
    EXPECT_EQ(Testing::runSync(TerminalDrops::resolve(own), 60s), link);
    EXPECT_EQ(local.connectionCount(), 0);
    EXPECT_TRUE(savedFiles().isEmpty());
}

TEST_F(TerminalDropsTest, TextOfFileUrlLinesBecomesTheirPathsAndAnyOtherTextIsTypedUnchanged)
{
    const std::optional<QString> typed =
        resolve(mime({{"text/plain", "file:///tmp/a%20b.txt\r\n  file:///tmp/it's\n\n"}}));
    ASSERT_TRUE(typed);
    EXPECT_EQ(*typed, QStringLiteral("'/tmp/a b.txt' '/tmp/it'\\''s' "));
    EXPECT_EQ(wordsOf(*typed), (QStringList{QStringLiteral("/tmp/a b.txt"), QStringLiteral("/tmp/it's")}));

    // One line that is no file URL makes the whole text ordinary. Such text is not quoted or
    // trimmed: the $ and the ; stay bare and the last line break is kept.
    for (const char *text : {"file:///tmp/a\nnot a file URL", "echo $HOME; rm -rf build", "line one\nline two\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(resolve(mime({{"text/plain", text}})), QString::fromUtf8(text));
    }

    // An unknown format, an empty drop and a null pointer all give no value rather than an empty
    // string.
    EXPECT_EQ(resolve(mime({{"application/x-something", "bytes"}})), std::nullopt);
    EXPECT_EQ(resolve(mime({})), std::nullopt);
    EXPECT_EQ(resolve(nullptr), std::nullopt);
    EXPECT_TRUE(downloads.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root()));
}

TEST(TerminalDrops, ImageLinksAreWholeHttpLinksEndingInAnImageExtension)
{
    struct Case
    {
        const char *text;
        bool image;
    };
    // The whole text must be the link, so words around it, a space inside or even a final line
    // break rule it out. The extension must end the path: a.png?w=200 would count, a.png/page does
    // not. In the last case .png is the host and there is no path at all.
    const Case cases[] = {
        {"https://example.com/a.png", true},
        {"HTTP://EXAMPLE.COM/PHOTO.JPG?w=200", true},
        {"https://example.com/p.jpeg#frag", true},
        {"http://example.com/x.tif", true},
        {"https://example.com/img/shot.avif?a=1&b=2", true},
        {"https://example.com/a.heic", true},
        {"https://example.com/page.html", false},
        {"https://example.com/a.png/page", false},
        {"https://example.com/a.pngx", false},
        {"ftp://example.com/a.png", false},
        {"file:///tmp/a.png", false},
        {"see https://example.com/a.png", false},
        {"https://example.com/a.png and more", false},
        {"https://example.com/a.png\n", false},
        {"https://example.com/my cat.png", false},
        {"https://.png", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TerminalDrops::isImageLink(QString::fromUtf8(c.text)), c.image) << c.text;
}

} // namespace TerminalDropsTests
