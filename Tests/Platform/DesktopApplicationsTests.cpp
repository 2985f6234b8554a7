#include "Platform/DesktopApplications.h"

#include "Support/ForeignFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A desktop entry is read for its Exec line: through a link (packages link their entries), but
// never from a pipe, which would hold up the click that asked for it.
TEST(DesktopApplications, AnEntryIsReadThroughALinkButNeverFromAPipe)
{
    QTemporaryDir dir;
    const QString entry = dir.filePath("real.desktop");
    {
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nName=True\nExec=/bin/true %u\n");
    }
    ASSERT_TRUE(QFile::link(entry, dir.filePath("linked.desktop")));
    const QString pipe = dir.filePath("pipe.desktop");
    Testing::makeFifo(pipe);

    const auto launched = Testing::withoutBlocking({pipe}, [&] {
        return std::make_pair(DesktopApplications::launch(dir.filePath("linked.desktop")), DesktopApplications::launch(pipe));
    });
    ASSERT_TRUE(launched) << "the launch waited on the pipe";
    EXPECT_TRUE(launched->first);
    EXPECT_FALSE(launched->second);
}
