#include "app/buttonkeys.h"
#include "app/startup.h"
#include "app/today.h"
#include "documents/activepane.h"
#include "documents/newpage.h"
#include "testeditor.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class Startup : public ::testing::Test
{
protected:
    DocumentWindow& firstWindow() { return *t.state.documents.window(1); }
    void writeTemplate(const QByteArray& text) { TestHome::write(t.home.programFolder() + "standard.tpl", text); }

    TestEditor t;
};

TEST_F(Startup, OpensOneWindowWithTheSkeletonAndTheCaretAfterBody)
{
    RunStartup(t.editor, QString());
    ASSERT_EQ(t.state.documents.openCount(), 1);
    const QString expected = QStringLiteral("<HTML>\r\n<!-- \" Created using Quorbel HTML .. ") + MakerHomePage()
        + QStringLiteral(" on ") + shortDateToday()
        + QStringLiteral(" \" -->\r\n<HEAD>\r\n<TITLE>_WWW_PAGE_TITLE_</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
    EXPECT_EQ(t.pane().text(), expected);
    EXPECT_EQ(t.pane().selStart(), expected.indexOf(QStringLiteral("<BODY>")) + 8);
    EXPECT_EQ(firstWindow().caption(), QStringLiteral("Untitled.htm"));
    EXPECT_EQ(t.state.frame.tabCaptions(), QStringList{QStringLiteral("Untitled.htm")});
    EXPECT_FALSE(t.changed(1));
    EXPECT_EQ(t.state.frame.changeLabel(), ChangeState::Unchanged);
    EXPECT_FALSE(t.state.frame.buttonEnabled(ButtonKey::Save));
    EXPECT_FALSE(t.state.frame.buttonEnabled(ButtonKey::SaveAll));
    EXPECT_FALSE(t.state.frame.buttonEnabled(ButtonKey::Undo));
    EXPECT_TRUE(firstWindow().undoStack().isEmpty());
    EXPECT_TRUE(t.state.tags.lastTagPair.StartTag.isEmpty());
    EXPECT_TRUE(t.frame.mainWindowVisible);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(Startup, TheCaretFollowsTheTemplate)
{
    struct Case
    {
        QByteArray page;
        QString loadBlankPage;
        int caret;
    };
    const QByteArray twoBodies = "<BODY>\r\nx<body>\r\nyz";
    const Case cases[] = {
        {twoBodies, QStringLiteral("False"), 17},
        {QByteArray(100, 'a'), QStringLiteral("False"), 68},
        {"<p>short</p>", QStringLiteral("False"), 12},
        {twoBodies, QStringLiteral("True"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        TestEditor fresh;
        TestHome::write(fresh.home.programFolder() + "standard.tpl", c.page);
        fresh.state.settings.LoadBlankPage = c.loadBlankPage;
        fresh.state.settings.UppercaseTags = false;
        RunStartup(fresh.editor, QString());
        EXPECT_EQ(fresh.pane().text(), c.loadBlankPage == QStringLiteral("True") ? QString() : QString::fromUtf8(c.page).toLower());
        EXPECT_EQ(fresh.pane().selStart(), c.caret);
    }
}

TEST_F(Startup, TakesTheFileNamedOnTheCommandLine)
{
    const QString path = t.home.path(QStringLiteral("site/Index.htm"));
    TestHome::write(path, "<p>Hello</p>\r\n");
    RunStartup(t.editor, path);
    EXPECT_EQ(firstWindow().caption(), path);
    EXPECT_EQ(t.state.frame.tabCaptions(), QStringList{QStringLiteral("Index.htm")});
    EXPECT_EQ(t.pane().text(), QStringLiteral("<p>Hello</p>\r\n"));
    EXPECT_EQ(t.pane().selStart(), 14);
    EXPECT_FALSE(t.changed(1));
}

TEST_F(Startup, AFileThatCannotBeOpenedLeavesTheNewPage)
{
    const QString path = t.home.path(QStringLiteral("missing.htm"));
    RunStartup(t.editor, path);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + path});
    EXPECT_EQ(firstWindow().caption(), QStringLiteral("Untitled.htm"));
    EXPECT_TRUE(t.pane().text().startsWith(QStringLiteral("<HTML>")));
}

TEST_F(Startup, AFileBeyondTheTextSpaceIsNotOpenedCutShort)
{
    const QString path = t.home.path(QStringLiteral("big.htm"));
    TestHome::write(path, QByteArray(30001, 'x'));
    RunStartup(t.editor, path);
    ASSERT_EQ(t.ui.messages.size(), 1);
    EXPECT_TRUE(t.ui.messages.first().text.startsWith(QStringLiteral("SORRY TEXT SPACE SHORTAGE")));
    EXPECT_EQ(firstWindow().caption(), QStringLiteral("Untitled.htm"));
}

TEST_F(Startup, ShutdownDeletesThePreviewFiles)
{
    const QString folder = t.home.programFolder();
    for (const char* name : {"!H$10001.htm", "!H$prevw.htm", "keep.htm"})
        TestHome::write(folder + QString::fromLatin1(name), "x");
    RunStartup(t.editor, QString());
    RunShutdown(t.editor);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("keep.htm")});
}

} // namespace
