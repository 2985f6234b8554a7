#include "DesignSystemTesting.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/ToolTips.h"
#include "TestSupport/DrawnText.h"
#include "TestSupport/ToolTipText.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace ToolTipsTests {

using namespace DesignSystemTesting;

// Names as other programs and people write them, some of which Qt takes for markup.
const QStringList outsideNames{
    QStringLiteral("src/<img src=x>.c"),
    QStringLiteral("<b>bold</b> & <i>tilted"),
    QStringLiteral("<i>dir/<b>bold.txt"),
    QStringLiteral("  two  spaces <br>\nand a second line"),
    QStringLiteral("<a href=\"https://example.com\">site</a>"),
    QStringLiteral("a & b.txt"),
};

TEST(ToolTips, OutsideTextShowsAsTypedAndOtherTextStaysAsItIs)
{
    for (const QString &name : outsideNames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Testing::shownToolTip(ToolTips::plain(name)), name);
        if (!Qt::mightBeRichText(name)) {
            EXPECT_EQ(ToolTips::plain(name), name);
        }
    }
    for (const char *ours : {"Save (Ctrl+S)", "Close README.md (Ctrl+W)", ""})
        EXPECT_EQ(ToolTips::plain(QString::fromUtf8(ours)), QString::fromUtf8(ours));
}

// The kit's controls name files and folders in their help (a close button's "Close <name>"),
// and a switch shows its cut label in full in its tooltip.
TEST(ToolTips, TheKitsControlsShowTheirHelpAsTyped)
{
    const QString name = QStringLiteral("Close src/<img src=x>.c");
    ChromeIconButton button(name, QStringLiteral("xmark"));
    EXPECT_EQ(Testing::shownToolTip(&button), name);
    EXPECT_EQ(button.help(), name);
    ChromeDropdown dropdown(name, {{1, "One"}}, 1);
    EXPECT_EQ(Testing::shownToolTip(dropdown.trigger()), name);

    QWidget window;
    auto *toggle = new ChromeSwitch(QStringLiteral("Show <img src=x> and everything after it"), false,
                                    environment(), &window);
    window.show();
    toggle->resize(toggle->sizeHint().width() / 2, toggle->sizeHint().height());
    Testing::DrawnText::of(*toggle);
    EXPECT_EQ(Testing::shownToolTip(toggle), toggle->text());
}

} // namespace ToolTipsTests
