#include "Platform/RawNames.h"

#include <gtest/gtest.h>

namespace RawNamesTests {

TEST(RawNames, EveryNameComesBackAsItsBytesAndOnlyBytesThatAreNotUtf8AreKeptApart)
{
    struct Case
    {
        QByteArray bytes;
        bool raw; // holds a byte that is not UTF-8
    };
    const Case cases[]{
        {"plain.txt", false},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", false}, // two, three and four bytes
        {"caf\xef\xbf\xbd.txt", false}, // a replacement character is text like any other
        {"", false},
        {"caf\xff.txt", true},
        {"\x80", true},
        {"\xc0\xaf", true}, // an overlong "/"
        {"\xed\xa0\x80", true}, // a UTF-16 surrogate written as UTF-8
        {"\xf4\x90\x80\x80", true}, // past U+10FFFF
        {"cut \xe2\x82", true}, // a sequence cut short at the end
        {"\xe2\x82 cut", true}, // and in the middle
        {"\xf0\x9f\x98\x80\xff\xf0\x9f\x98\x80", true}, // between two four-byte characters
    };
    for (const Case &each : cases) {
        const QString name = RawNames::decode(each.bytes);
        EXPECT_EQ(RawNames::encode(name), each.bytes) << each.bytes.toHex().toStdString();
        EXPECT_EQ(RawNames::holdsRawBytes(name), each.raw) << each.bytes.toHex().toStdString();
        if (!each.raw) {
            EXPECT_EQ(name, QString::fromUtf8(each.bytes)) << each.bytes.toHex().toStdString();
        }
    }
    // Each stray byte is one character of its own.
    EXPECT_EQ(RawNames::decode("a\xff" "b"), QStringLiteral("a") + QChar(0xDCFF) + QStringLiteral("b"));
    // Text that never came from bytes is UTF-8 as ever.
    const QString text = QStringLiteral("\U0001F600 caf\u00e9");
    EXPECT_EQ(RawNames::encode(text), text.toUtf8());
}

}
