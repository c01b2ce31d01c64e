/*
 * Works the URL manager through its list, boxes and buttons, then looks at its result and at the
 * saved URLs in the program state. The fixture fills two slots of that state before creating the
 * dialog, which lists them. Changes stay in the dialog until OK, which writes the list back to the
 * slots from the first one on; Cancel leaves the slots as they were. Answers and file choices must
 * be queued before the click that asks for them.
 */
#include "dialogdriver.h"
#include "core/wizards/urlwizard.h"
#include "testeditor.h"
#include "ui/managers/urlmanagerdialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class UrlManagerWindow : public ::testing::Test
{
protected:
    UrlManagerWindow()
    {
        // Slots 0 and 5 are used, with a gap between them, so the tests can see that empty slots
        // are not listed and that OK closes the gap, moving b.htm from slot 5 to slot 1.
        t.state.urls.saved[0] = {QStringLiteral("index.htm"), QStringLiteral("Home")};
        t.state.urls.saved[5] = {QStringLiteral("b.htm"), QString()};
        manager = std::make_unique<UrlManagerDialog>(t.editor);
        manager->show();
    }

    QListWidget& list() { return child<QListWidget>(*manager, QStringLiteral("Urls")); }
    QLineEdit& url() { return child<QLineEdit>(*manager, QStringLiteral("Url")); }
    QLineEdit& description() { return child<QLineEdit>(*manager, QStringLiteral("Description")); }

    QStringList shown()
    {
        QStringList lines;
        for (int row = 0; row < list().count(); ++row)
            lines << list().item(row)->text();
        return lines;
    }

    // Both boxes are cleared first because Add leaves its text in them; an empty argument
    // therefore leaves its box empty.
    void type(const QString& typedUrl, const QString& typedDescription)
    {
        url().clear();
        description().clear();
        QTest::keyClicks(&url(), typedUrl);
        QTest::keyClicks(&description(), typedDescription);
    }

    TestEditor t;
    std::unique_ptr<UrlManagerDialog> manager;
};

TEST_F(UrlManagerWindow, OpensWithTheSavedUrlsAndEmptyBoxes)
{
    EXPECT_EQ(manager->objectName(), QStringLiteral("URLMNGR"));
    // An entry without a description keeps its brackets, with just the two spaces between them.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("index.htm ( Home )"), QStringLiteral("b.htm (  )")}));
    EXPECT_EQ(url().text(), QString());
    EXPECT_EQ(description().text(), QString());
    EXPECT_FALSE(button(*manager, QStringLiteral("&Help")).isEnabled());
}

TEST_F(UrlManagerWindow, AddOrEnterAppendsWhatIsTypedAndKeepsTheBoxes)
{
    // The brackets in this URL and description resemble those that separate the two in a list
    // line. Slot 2 is checked later to show that each part is still saved whole.
    type(QStringLiteral("a (1).htm"), QStringLiteral("A ( one )"));
    click(*manager, QStringLiteral("&Add"));
    type(QStringLiteral("c.htm"), QStringLiteral("C"));
    // Return in either box adds the entry again, and as the boxes keep their text, c.htm ends up
    // in the list twice.
    QTest::keyClick(&url(), Qt::Key_Return);
    QTest::keyClick(&description(), Qt::Key_Return);
    EXPECT_EQ(shown().mid(2), (QStringList{QStringLiteral("a (1).htm ( A ( one ) )"), QStringLiteral("c.htm ( C )"),
                                           QStringLiteral("c.htm ( C )")}));
    EXPECT_EQ(description().text(), QStringLiteral("C"));

    // The boxes still hold c.htm, so OK asks before it closes and needs this answer.
    t.ui.answer({Answer::Yes});
    click(*manager, QStringLiteral("&OK"));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("You will lose current URL and Description  ?")});
    // The second half of the pair is empty: the description does not go into the result.
    EXPECT_EQ(manager->dialogResult(), (TagPair{QStringLiteral("c.htm"), QString()}));
    EXPECT_EQ(t.state.urls.saved[2], (SavedUrl{QStringLiteral("a (1).htm"), QStringLiteral("A ( one )")}));
    EXPECT_EQ(t.state.urls.saved[4], (SavedUrl{QStringLiteral("c.htm"), QStringLiteral("C")}));
    // Two entries from the fixture and three added ones fill slots 0 to 4, so slot 5, where b.htm
    // was at first, has to be empty now.
    EXPECT_EQ(t.state.urls.saved[5], SavedUrl());
}

TEST_F(UrlManagerWindow, OkWithSomethingTypedAsksAndNoKeepsTheManagerOpen)
{
    QTest::keyClicks(&url(), QStringLiteral("x.htm"));
    t.ui.answer({Answer::No});
    click(*manager, QStringLiteral("&OK"));
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(t.state.urls.saved[0].Url, QStringLiteral("index.htm"));
}

TEST_F(UrlManagerWindow, DeleteAndClearAllAskFirst)
{
    // Nothing is selected yet, so Delete asks nothing and no answer is queued for it.
    click(*manager, QStringLiteral("&Delete"));
    EXPECT_TRUE(t.ui.messages.isEmpty());
    list().item(0)->setSelected(true);
    // The answers are used in order: No keeps both lines, then Yes removes the selected one.
    t.ui.answer({Answer::No, Answer::Yes});
    click(*manager, QStringLiteral("&Delete"));
    EXPECT_EQ(shown().size(), 2);
    click(*manager, QStringLiteral("&Delete"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("b.htm (  )")});

    t.ui.answer({Answer::No, Answer::Yes});
    click(*manager, QStringLiteral("&Clear All"));
    EXPECT_EQ(shown().size(), 1);
    click(*manager, QStringLiteral("&Clear All"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{QStringLiteral("Delete Selected URL ?"), QStringLiteral("Delete Selected URL ?"),
                                                QStringLiteral("Clear all URL`s ?"), QStringLiteral("Clear all URL`s ?")}));

    click(*manager, QStringLiteral("&OK"));
    // Nothing was typed, so OK gives no result, yet the emptied list is still written back over
    // the saved slots.
    EXPECT_EQ(manager->dialogResult(), std::nullopt);
    EXPECT_EQ(t.state.urls.saved, SavedUrlList());
}

TEST_F(UrlManagerWindow, ImportAddsThePagesLinksAfterTheEntries)
{
    const QString page = t.home.path(QStringLiteral("bookmarks.htm"));
    TestHome::write(page, "<A HREF=\"a.htm\">A</A><A HREF=\"b.htm\">B</A>");
    t.ui.answerFile(page);
    click(*manager, QStringLiteral("&Import a web page`s links or a bookmark file"));
    EXPECT_EQ(shown().mid(2), (QStringList{QStringLiteral("a.htm ( A )"), QStringLiteral("b.htm ( B )")}));
    // Importing alone counts as a change, although no box was touched.
    EXPECT_TRUE(manager->wizardDirty());
}

TEST_F(UrlManagerWindow, TheUrlButtonsFillTheUrlBox)
{
    // Puts a function that answers at once in the place of the URL wizard, so the button can be
    // tested without a modal window.
    t.ui.dialogs.set<Dialog::UrlWizard>(
        [](Editor&, const QString&) { return std::optional<QString>(QStringLiteral("http://example.org/")); });
    click(*manager, QStringLiteral("URL"));
    EXPECT_EQ(url().text(), QStringLiteral("http://example.org/"));
    t.ui.answerFile(QStringLiteral("/home/ann/web/a.htm"));
    click(*manager, QStringLiteral("..."));
    // The file path replaces the earlier address instead of being added to it. Its own leading
    // slash makes the third one after the scheme.
    EXPECT_EQ(url().text(), QStringLiteral("file:///home/ann/web/a.htm"));
}

TEST_F(UrlManagerWindow, CancelDropsTheChanges)
{
    type(QStringLiteral("x.htm"), QString());
    click(*manager, QStringLiteral("&Add"));
    t.ui.answer({Answer::Yes});
    click(*manager, QStringLiteral("&Cancel"));
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(manager->dialogResult(), std::nullopt);
    // Writing the list back would have moved b.htm into slot 1, so finding that slot empty shows
    // that nothing was written.
    EXPECT_EQ(t.state.urls.saved[1], SavedUrl());
}

} // namespace
