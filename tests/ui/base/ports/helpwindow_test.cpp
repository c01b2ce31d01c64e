/*
 * Checks the shipped help file and the window that shows it. The file's tests load it straight
 * from the source data folder and walk the browser's document for anchors, links and wording. The
 * window's tests copy it into a test program folder, open it through openHelpWindow() or QtUi, and
 * then look for the HelpWindow among the children of the widget that should own it. Topics are
 * found by number: a context number, written in decimal, is the anchor's name in the file.
 */
#include "ui/base/ports/helpwindow.h"
#include "core/base/commands/help.h"
#include "core/wizards/wizardframe.h"
#include "testhome.h"
#include "ui/base/ports/qtui.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QString ShippedHelp = QStringLiteral(QHTML_SOURCE_DATA_DIR "/") + HelpFileName;

// The formats of every stretch of the help window's text: where its anchors and links are.
QList<QTextCharFormat> formatsOf(const HelpWindow& window)
{
    // A fragment is a run of characters with one format, so text whose format changes midway gives
    // several entries.
    QList<QTextCharFormat> formats;
    const QTextDocument& document = *window.browser().document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            formats << fragment.fragment().charFormat();
    return formats;
}

QStringList anchorsOf(const HelpWindow& window)
{
    QStringList anchors;
    for (const QTextCharFormat& format : formatsOf(window))
        anchors << format.anchorNames();
    return anchors;
}

TEST(HelpFile, HasATopicForEveryWizardsContextNumber)
{
    HelpWindow window(ShippedHelp);
    window.showTopic(0);
    const QStringList anchors = anchorsOf(window);
    // TableWizard, for example, is 114 and so needs an anchor named "114".
    for (int context : {HelpContext::RuleWizard, HelpContext::ListWizard, HelpContext::HomePageWizard,
                        HelpContext::NewDocumentWizard, HelpContext::DocumentWizard, HelpContext::FontWizard,
                        HelpContext::MarqueeWizard, HelpContext::ImageWizard, HelpContext::FormWizard,
                        HelpContext::TableWizard})
        EXPECT_TRUE(anchors.contains(QString::number(context))) << context;
}

TEST(HelpFile, EveryLinkInsideItLeadsToATopic)
{
    HelpWindow window(ShippedHelp);
    window.showTopic(0);
    const QStringList anchors = anchorsOf(window);
    int links = 0;
    for (const QTextCharFormat& format : formatsOf(window)) {
        const QString link = format.anchorHref();
        // Only links within the file count; "#104" without its first character is the anchor name
        // "104".
        if (link.startsWith(u'#')) {
            ++links;
            EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
        }
    }
    // Without a lower bound the test would pass on a document in which no links were found.
    EXPECT_GT(links, 10);
}

// The topic on saving says what a save does: the backup copy holds the text just saved.
TEST(HelpFile, SaysWhatTheBackupCopyHolds)
{
    HelpWindow window(ShippedHelp);
    window.showTopic(0);
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase matches
    // however the file wraps it.
    const QString help = window.browser().document()->toPlainText().simplified();
    // The heading, after the contents that name it first.
    const qsizetype saving = help.lastIndexOf(QStringLiteral("Opening and saving pages"));
    // lastIndexOf() gives -1 for a missing heading, and the cut below needs a real start.
    ASSERT_GE(saving, 0);
    const QString topic = help.mid(saving, help.indexOf(QStringLiteral("The wizards"), saving) - saving);
    EXPECT_TRUE(topic.contains(QStringLiteral("writes the same text beside the page as a .bak file")));
    EXPECT_FALSE(topic.contains(QStringLiteral("previous version")));
}

class HelpWindowTest : public ::testing::Test
{
protected:
    TestHome home;
    QWidget owner;
};

TEST_F(HelpWindowTest, OpensTheProgramFoldersHelpFileAtTheTopic)
{
    // QFile::copy() does not overwrite, so this also needs a program folder that starts without a
    // help file.
    ASSERT_TRUE(QFile::copy(ShippedHelp, home.programFolder() + HelpFileName));
    owner.show();
    ASSERT_TRUE(openHelpWindow(home.programFolder() + HelpFileName, HelpContext::TableWizard, &owner));
    auto* window = owner.findChild<HelpWindow*>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->browser().source().fragment(), QStringLiteral("114"));
    EXPECT_GT(window->browser().verticalScrollBar()->value(), 0) << "scrolled to the topic";

    ASSERT_TRUE(openHelpWindow(home.programFolder() + HelpFileName, HelpContext::RuleWizard, &owner));
    EXPECT_EQ(owner.findChildren<HelpWindow*>().size(), 1) << "one help window, turned to the new topic";
    EXPECT_EQ(window->browser().source().fragment(), QStringLiteral("104"));
}

TEST_F(HelpWindowTest, AMissingHelpFileOpensNothing)
{
    EXPECT_FALSE(openHelpWindow(home.programFolder() + HelpFileName, HelpContext::TableWizard, &owner));
    EXPECT_FALSE(owner.findChild<HelpWindow*>());
}

} // namespace

namespace {

// Help asked for while a modal dialog is open belongs to that dialog, so it can be used at once.
TEST_F(HelpWindowTest, HelpFromAModalDialogOpensOverThatDialog)
{
    ASSERT_TRUE(QFile::copy(ShippedHelp, home.programFolder() + HelpFileName));
    owner.show();
    QtUi ui;
    ui.setParentWindow(&owner);
    QDialog dialog(&owner);
    // Modality must be set before show(), which returns at once, so the test goes on while the
    // dialog is up.
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(ui.showHelp(home.programFolder() + HelpFileName, HelpContext::TableWizard));
    EXPECT_TRUE(dialog.findChild<HelpWindow*>());
    dialog.hide();
    ASSERT_TRUE(ui.showHelp(home.programFolder() + HelpFileName, 0));
    // The dialog is a child of owner too, so a search of all descendants could find the dialog's
    // own help window.
    EXPECT_TRUE(owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly));
    ui.closeHelp();
    QApplication::processEvents();
    EXPECT_FALSE(owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly));
}

} // namespace
