/*
 * Checks the dialog that puts a URL together from its parts. The fixture shows it with a start URL
 * and no parts; typing in a part or choosing a type rebuilds the URL box. The box can also be
 * overwritten directly, and OK returns what it holds at that moment. The buttons fetch an anchor,
 * a file or the saved URLs through stubs and queued answers, which are set before the click.
 */
#include "dialogdriver.h"
#include "core/base/commands/urlmanagerdialog.h"
#include "core/documents/memorypane.h"
#include "core/wizards/anchors.h"
#include "testeditor.h"
#include "ui/wizards/urlwizarddialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class UrlWizard : public ::testing::Test
{
protected:
    UrlWizard() { wizard.show(); }

    QLineEdit& part(const char* name) { return child<QLineEdit>(wizard, QString::fromLatin1(name)); }
    QComboBox& url() { return child<QComboBox>(wizard, QStringLiteral("Url")); }
    void chooseType(const char* type)
    {
        auto& types = child<QListWidget>(wizard, QStringLiteral("Type"));
        // Matches the whole text, so a type is found by its exact spelling with colon and slashes.
        types.setCurrentItem(types.findItems(QString::fromLatin1(type), Qt::MatchExactly).value(0));
    }

    // The same label can change its text or be hidden as the type changes, so a match counts only
    // when the label is visible.
    bool showsLabel(const QString& text)
    {
        for (const QLabel* label : wizard.findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisible())
                return true;
        }
        return false;
    }

    // Must stay above the wizard, whose initialiser uses its editor.
    TestEditor t;
    UrlWizardDialog wizard{t.editor, QStringLiteral("start.htm")};
};

TEST_F(UrlWizard, OpensWithNoTypeEmptyPartsAndTheUrlItWasGiven)
{
    EXPECT_EQ(wizard.objectName(), QStringLiteral("URLcons"));
    auto& types = child<QListWidget>(wizard, QStringLiteral("Type"));
    ASSERT_EQ(types.count(), 12);
    // A type is selected from the start: "none" is an entry of the list and adds no prefix to the
    // URL.
    EXPECT_EQ(types.currentItem()->text(), QStringLiteral("none"));
    EXPECT_EQ(types.item(11)->text(), QStringLiteral("newsrc:"));
    for (const char* name : {"Server", "Port", "Dir", "File", "Anchor"})
        EXPECT_EQ(part(name).text(), QString()) << name;
    // The given URL is shown as it is and not taken apart, which is why the parts above are empty.
    EXPECT_EQ(url().currentText(), QStringLiteral("start.htm"));
}

TEST_F(UrlWizard, EveryChangeOfAPartRebuildsTheUrl)
{
    QTest::keyClicks(&part("Server"), QStringLiteral("www"));
    // The leading slash is dropped from the field, because the URL puts its own slashes between
    // server, folder and file: www, pub and a.htm give www/pub/a.htm.
    QTest::keyClicks(&part("Dir"), QStringLiteral("/pub"));
    QTest::keyClicks(&part("File"), QStringLiteral("a.htm"));
    EXPECT_EQ(part("Dir").text(), QStringLiteral("pub"));
    EXPECT_EQ(url().currentText(), QStringLiteral("www/pub/a.htm"));

    chooseType("http://");
    EXPECT_EQ(url().currentText(), QStringLiteral("http://www/pub/a.htm"));
    // The port is joined to the server with a colon, ahead of the folder.
    QTest::keyClicks(&part("Port"), QStringLiteral("8080"));
    EXPECT_EQ(url().currentText(), QStringLiteral("http://www:8080/pub/a.htm"));

    click(wizard, QStringLiteral("&OK"));
    EXPECT_EQ(wizard.dialogResult(), (TagPair{QStringLiteral("http://www:8080/pub/a.htm"), QString()}));
}

TEST_F(UrlWizard, TypesWithoutAPathHideAndEmptyTheOtherParts)
{
    // Filled in before the type changes, so that the loop below can see the field being emptied
    // and not merely hidden.
    QTest::keyClicks(&part("File"), QStringLiteral("a.htm"));
    chooseType("mailto:");
    QTest::keyClicks(&part("Server"), QStringLiteral("someone"));
    EXPECT_EQ(url().currentText(), QStringLiteral("mailto:someone"));
    // The server field stays in use for the address, and its label changes to say so.
    EXPECT_TRUE(showsLabel(QStringLiteral("E-Mail :")));
    for (const char* name : {"Port", "Dir", "File", "Anchor"}) {
        EXPECT_FALSE(part(name).isVisible()) << name;
        EXPECT_EQ(part(name).text(), QString()) << name;
    }
    EXPECT_FALSE(button(wizard, QStringLiteral("&Local")).isVisible());

    chooseType("news:");
    EXPECT_TRUE(showsLabel(QStringLiteral("Group :")));
    // Going back to a type with a path brings the hidden fields back.
    chooseType("ftp://");
    EXPECT_TRUE(part("File").isVisible());
}

TEST_F(UrlWizard, TheUrlCanBeTypedOrChosenAfterTheParts)
{
    t.state.urls.saved[4].Url = QStringLiteral("saved.htm");
    QTest::keyClicks(&part("Server"), QStringLiteral("www"));
    // Replaces the "www" built from the server field. OK must return this text and not build the
    // URL from the parts again.
    url().lineEdit()->setText(QStringLiteral("typed.htm"));
    click(wizard, QStringLiteral("&OK"));
    EXPECT_EQ(wizard.dialogResult()->StartTag, QStringLiteral("typed.htm"));
}

TEST_F(UrlWizard, TheButtonsFillTheirFields)
{
    // The page is opened after the wizard, so its anchors have to be read when Local is pressed.
    t.openWindow(QStringLiteral("<a name=\"Intro\">"));
    t.ui.dialogs.set<Dialog::AnchorList>(
        [](Editor&, const QStringList& anchors) { return std::optional<QString>(anchors.value(0)); });
    click(wizard, QStringLiteral("&Local"));
    EXPECT_EQ(part("Anchor").text(), QStringLiteral("Intro"));
    // The anchor goes into its field without the mark, and the rebuilt URL adds "#". The start URL
    // is gone, as the other parts are empty.
    EXPECT_EQ(url().currentText(), QStringLiteral("#Intro"));

    t.state.settings.FullWebPaths = false;
    t.ui.answerFile(QStringLiteral("/home/ann/web/a.htm"));
    click(wizard, QStringLiteral("..."));
    // The chosen file takes the place of the whole URL: the "#Intro" of the step before is no
    // longer in the box.
    EXPECT_EQ(url().currentText(), QStringLiteral("a.htm"));
    EXPECT_EQ(t.ui.fileDialogs.last().title, QStringLiteral("File URL ?"));
}

TEST_F(UrlWizard, TheUrlManagerButtonOffersTheSavedUrlsAgain)
{
    url().lineEdit()->setText(QStringLiteral("kept.htm"));
    // The stub does what the manager would leave behind: a changed slot and a result. It runs
    // inside the click, so the wizard has to read the slots again afterwards.
    t.ui.dialogs.set<Dialog::UrlManager>([](Editor& editor) -> DialogResult {
        editor.state.urls.saved[0].Url = QStringLiteral("new.htm");
        return TagPair{QStringLiteral("new.htm"), QString()};
    });
    click(wizard, QStringLiteral("URL Manager"));
    ASSERT_EQ(url().count(), 1);
    EXPECT_EQ(url().itemText(0), QStringLiteral("new.htm"));
    // Refilling the list must not lose the typed URL, and the pair returned by the manager is not
    // put in its place.
    EXPECT_EQ(url().currentText(), QStringLiteral("kept.htm"));
}

} // namespace
