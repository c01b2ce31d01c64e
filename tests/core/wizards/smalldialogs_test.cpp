/*
 * Checks four small dialogs in three steps: the builders that turn fields into a tag, the two file
 * pickers, and the launchers that insert the result. The builders are compared as plain strings,
 * and the pickers run against a ScriptedUi that supplies the chosen file and records the request.
 * In the launcher tests a handler stands in for the dialog, and the pane text, the wizard result
 * and the tag pair are read afterwards. The applet, sound and embed handlers return a finished
 * tag, whereas the meta dialog returns just the attributes and its launcher adds the tag around
 * them.
 */
#include "core/base/commands/markers.h"
#include "core/wizards/appletwizard.h"
#include "core/wizards/embedwizard.h"
#include "core/wizards/metawizard.h"
#include "core/wizards/soundwizard.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

// The meta, applet, background sound and embedded document dialogs: their builders and launchers.

namespace {

TEST(BuildBackgroundSound, AlwaysWritesTheLoop)
{
    struct Case
    {
        SoundFields fields;
        QString tag;
    };
    // The loop word is recognised in either letter case and written as INFINITE, and other texts
    // pass through as typed. An empty loop still leaves LOOP= in the tag. In the source, the blank
    // and the quote are encoded so that the quote cannot end the attribute early.
    const Case cases[] = {
        {{QStringLiteral("tune.mid"), QStringLiteral("Infinite")}, QStringLiteral("<BGSOUND SRC=\"tune.mid\" LOOP=INFINITE>")},
        {{QStringLiteral("tune.mid"), QStringLiteral("infinite")}, QStringLiteral("<BGSOUND SRC=\"tune.mid\" LOOP=INFINITE>")},
        {{QStringLiteral("tune.mid"), QString()}, QStringLiteral("<BGSOUND SRC=\"tune.mid\" LOOP=>")},
        {{QStringLiteral("tune.mid"), QStringLiteral("5")}, QStringLiteral("<BGSOUND SRC=\"tune.mid\" LOOP=5>")},
        {{QString(), QString()}, QStringLiteral("<BGSOUND SRC=\"\" LOOP=>")},
        {{QStringLiteral("my tune\".wav"), QStringLiteral("2")}, QStringLiteral("<BGSOUND SRC=\"my%20tune%22.wav\" LOOP=2>")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildBackgroundSound(c.fields), c.tag);
}

TEST(BuildEmbed, WritesTheHeightBeforeTheWidth)
{
    struct Case
    {
        EmbedFields fields;
        QString tag;
    };
    // The fields hold the width before the height, the reverse of the order in the tag, so 200 and
    // 100 come out as HEIGHT=100 WIDTH=200. Sizes are copied as typed, including a percent sign.
    // SRC is written even when it is empty.
    const Case cases[] = {
        {{QStringLiteral("/home/ann/a.pdf"), QStringLiteral("200"), QStringLiteral("100")},
         QStringLiteral("<EMBED SRC=\"/home/ann/a.pdf\" HEIGHT=100 WIDTH=200>")},
        {{QStringLiteral("a.pdf"), QString(), QStringLiteral("100")}, QStringLiteral("<EMBED SRC=\"a.pdf\" HEIGHT=100>")},
        {{QStringLiteral("a.pdf"), QStringLiteral("50%"), QString()}, QStringLiteral("<EMBED SRC=\"a.pdf\" WIDTH=50%>")},
        {{}, QStringLiteral("<EMBED SRC=\"\">")},
        {{QStringLiteral("/home/ann/my doc.pdf"), QString(), QString()},
         QStringLiteral("<EMBED SRC=\"/home/ann/my%20doc.pdf\">")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildEmbed(c.fields), c.tag);
}

TEST(BuildApplet, AddsEachAttributeOnlyWhenItsFieldIsFilled)
{
    struct Case
    {
        AppletFields fields;
        QString element;
    };
    // This builder writes its names in small letters, unlike the sound and embed builders, and
    // leaves the tag case to the launcher. Default fields write no align, so an alignment appears
    // only when one is chosen. Height comes before width in the fields as well as in the element.
    const Case cases[] = {
        {{}, QStringLiteral("<applet></applet>")},
        {{QStringLiteral("Clock"), QString(), QStringLiteral("100"), QString(), QString(), BoxAlignment::Middle},
         QStringLiteral("<applet code=\"Clock\" align=Middle height=100></applet>")},
        {{QStringLiteral("A.class"), QStringLiteral("file:///home/ann/my A.class"), QStringLiteral("10"),
          QStringLiteral("20"), QStringLiteral("speed=3"), BoxAlignment::Top},
         QStringLiteral("<applet code=\"A.class\" src=\"file:///home/ann/my%20A.class\" align=Top height=10 width=20 "
                        "appletspecificattribute=\"speed=3\"></applet>")},
        {{QString(), QString(), QString(), QString(), QString(), BoxAlignment::Bottom},
         QStringLiteral("<applet align=Bottom></applet>")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildApplet(c.fields), c.element);
}

TEST(BrowseForAppletSource, GivesTheChosenClassAsAFileUrl)
{
    ScriptedUi ui;
    ui.answerFile(QStringLiteral("/home/ann/Clock.class"));
    EXPECT_EQ(BrowseForAppletSource(ui), QStringLiteral("file:///home/ann/Clock.class"));
    const FileDialogRequest request{
        QStringLiteral("Java file ?"), QString(), QString(),
        QStringLiteral("Class (*.class)|*.class|Class (*.cla)|*.cla|Java (*.java)|*.java|All Files (*.*)|*.*")};
    // Exactly one request must have been made, with this title and these filters. The check comes
    // before the second call, which would add another request.
    EXPECT_EQ(ui.fileDialogs, QList<FileDialogRequest>{request});
    // An empty file name stands for a cancelled file dialog, and the caller gets no value rather
    // than an empty URL.
    ui.answerFile(QString());
    EXPECT_EQ(BrowseForAppletSource(ui), std::nullopt);
}

TEST(BrowseForEmbeddedFile, GivesThePathAsChosen)
{
    ScriptedUi ui;
    // The blank stays in the path here. It is encoded later, when BuildEmbed writes the source.
    ui.answerFile(QStringLiteral("/home/ann/a b.pdf"));
    EXPECT_EQ(BrowseForEmbeddedFile(ui), QStringLiteral("/home/ann/a b.pdf"));
    EXPECT_EQ(ui.fileDialogs, (QList<FileDialogRequest>{
                                  {QStringLiteral("Embeded file ?"), QString(), QString(), QStringLiteral("All Files (*.*)|*.*")}}));
    ui.answerFile(QString());
    EXPECT_EQ(BrowseForEmbeddedFile(ui), std::nullopt);
}

class SmallDialogs : public ::testing::Test
{
protected:
    SmallDialogs()
    {
        t.openWindow(QStringLiteral("ab"));
        // The caret stands between the two letters, so an inserted tag shows up as a<...>b.
        t.pane().setSelStart(1);
    }

    TestEditor t;
};

TEST_F(SmallDialogs, TheMetaWizardWrapsItsTextInAMetaTagInTheTagCase)
{
    struct Case
    {
        bool upper;
        QString attributes;
        QString text;
    };
    // The blank after META belongs to the wrapper, so it remains even when the dialog gives no
    // attributes. In the first row the names and values are already in capitals or quoted, and the
    // values must keep their mixed case.
    const Case cases[] = {
        {true, MetaExamples.first(),
         QStringLiteral("a<META NAME=\"GENERATOR\" CONTENT=\"Mozilla/3.0b3Gold (Win32)\">b")},
        {true, QString(), QStringLiteral("a<META >b")},
        {false, QString(), QStringLiteral("a<meta >b")},
    };
    for (const Case& c : cases) {
        // A new editor for each row keeps the tag inserted by one row out of the text expected by
        // the next.
        TestEditor e;
        e.state.settings.UppercaseTags = c.upper;
        e.openWindow(QStringLiteral("ab"));
        e.pane().setSelStart(1);
        QString waiting;
        EXPECT_TRUE(RunMetaWizard(e.editor, [&] {
            // Read while the dialog function runs, this shows that the marker for a cancelled meta
            // dialog is set before the answer arrives.
            waiting = e.state.tags.WizardResult();
            return std::optional<QString>(c.attributes);
        }));
        EXPECT_EQ(waiting, Marker::MetaCancel);
        EXPECT_EQ(e.pane().text(), c.text);
        EXPECT_EQ(e.state.tags.tagPair, TagPair());
    }
}

TEST_F(SmallDialogs, CancelledTheyInsertNothing)
{
    // The meta dialog answers with an optional text, so its handler returns an empty one. The
    // other three have no handler, which also ends as Cancel.
    t.ui.dialogs.set<Dialog::MetaWizard>([](Editor&) { return std::optional<QString>(); });
    EXPECT_FALSE(OpenMetaWizard(t.editor));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::MetaCancel);
    EXPECT_FALSE(OpenJavaWizard(t.editor));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
    EXPECT_FALSE(InsertBackgroundSound(t.editor));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
    EXPECT_FALSE(InsertEmbeddedDocument(t.editor));
    // A cancelled embed dialog leaves a marker of its own, different from the plain Cancel of the
    // applet and sound dialogs.
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::LinkDialog);
    EXPECT_EQ(t.pane().text(), QStringLiteral("ab"));
    EXPECT_FALSE(t.changed(1));
}

TEST_F(SmallDialogs, TheirTagsReplaceTheSelectionInTheTagCase)
{
    t.state.settings.UppercaseTags = true;
    t.ui.dialogs.set<Dialog::JavaWizard>([](Editor&) {
        return DialogResult(TagPair{BuildApplet({QStringLiteral("Clock"), QString(), QStringLiteral("100"), QString(),
                                                 QString(), BoxAlignment::Middle}),
                                    QString()});
    });
    EXPECT_TRUE(OpenJavaWizard(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("a<APPLET CODE=\"Clock\" ALIGN=Middle HEIGHT=100></APPLET>b"));

    // The switch to small letters comes after the applet went in. The check at the end still
    // expects <APPLET in capitals, so folding must touch only the newly inserted tag and not the
    // whole document.
    t.state.settings.UppercaseTags = false;
    t.ui.dialogs.set<Dialog::BackgroundSound>([](Editor&) {
        return DialogResult(TagPair{BuildBackgroundSound({QStringLiteral("Tune.MID"), QStringLiteral("infinite")}), QString()});
    });
    t.ui.dialogs.set<Dialog::EmbeddedDocument>([](Editor&) {
        return DialogResult(TagPair{BuildEmbed({QStringLiteral("A.pdf"), QStringLiteral("200"), QStringLiteral("100")}), QString()});
    });
    // The caret is moved to the start once, before both commands. The embed tag then lands
    // directly behind the sound tag, which shows that the caret follows an inserted tag.
    t.pane().setSelStart(0);
    t.pane().setSelLength(0);
    EXPECT_TRUE(InsertBackgroundSound(t.editor));
    EXPECT_TRUE(InsertEmbeddedDocument(t.editor));
    EXPECT_TRUE(t.pane().text().startsWith(
        QStringLiteral("<bgsound src=\"Tune.MID\" loop=INFINITE><embed src=\"A.pdf\" height=100 width=200>a<APPLET")));
    EXPECT_EQ(t.state.tags.tagPair, TagPair());
}

} // namespace
