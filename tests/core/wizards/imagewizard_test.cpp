/*
 * Checks the image dialog's work at three levels: the text of the tag, the memory of used
 * addresses and the insertion into a document. BuildImage turns ImageFields into a string and
 * needs no editor. AcceptImage returns such a string too, but also stores new addresses in the
 * editor's URL list, so its test needs a TestEditor. The launcher test puts a handler in place of
 * the dialog and then reads the pane.
 */
#include "core/base/program/urllist.h"
#include "core/wizards/imagewizard.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(BuildImage, WritesTheSourceAlwaysAndEveryOtherAttributeWhenChosen)
{
    struct Case
    {
        const char* what;
        // Changes a default ImageFields, so a row names just the fields it is about.
        std::function<void(ImageFields&)> fill;
        QString tag;
    };
    const auto logo = [](ImageFields& f) { f.source = QStringLiteral("logo.gif"); };
    // The comparison is on the whole string, so the order of the attributes counts as well. A
    // border of "None" becomes BORDER=0 while an empty one leaves the attribute out, and the unit
    // "inch" is written as en while "pixels" and "default" pass unchanged. The blank in the source
    // becomes %20, but the one in the alternative text stays.
    const Case cases[] = {
        {"nothing filled in", [](ImageFields&) {}, QStringLiteral("<IMG SRC=\"\">")},
        {"a source", logo, QStringLiteral("<IMG SRC=\"logo.gif\">")},
        {"in a link", [&](ImageFields& f) { logo(f); f.link = QStringLiteral("index.htm"); },
         QStringLiteral("<A HREF=\"index.htm\"><IMG SRC=\"logo.gif\"></A>")},
        {"border None", [&](ImageFields& f) { logo(f); f.border = QStringLiteral("None"); },
         QStringLiteral("<IMG SRC=\"logo.gif\" BORDER=0>")},
        {"border 3", [&](ImageFields& f) { logo(f); f.border = QStringLiteral("3"); },
         QStringLiteral("<IMG SRC=\"logo.gif\" BORDER=3>")},
        {"border empty", [&](ImageFields& f) { logo(f); f.border.clear(); }, QStringLiteral("<IMG SRC=\"logo.gif\">")},
        {"a figure in inches", [&](ImageFields& f) { logo(f); f.figure = true; f.units = QStringLiteral("inch"); },
         QStringLiteral("<FIG SRC=\"logo.gif\" UNITS=en>")},
        {"every attribute in order",
         [](ImageFields& f) {
             f.source = QStringLiteral("my logo.gif");
             f.lowSource = QStringLiteral("low.gif");
             f.alternative = QStringLiteral("Our logo");
             f.border = QStringLiteral("1");
             f.width = QStringLiteral("10");
             f.height = QStringLiteral("20");
             f.horizontalSpace = QStringLiteral("3");
             f.verticalSpace = QStringLiteral("4");
             f.alignment = QStringLiteral("bleedleft");
             f.clear = QStringLiteral("all");
             f.units = QStringLiteral("pixels");
             f.imageMap = true;
         },
         QStringLiteral("<IMG SRC=\"my%20logo.gif\" LOWSRC=\"low.gif\" ALT=\"Our logo\" BORDER=1 WIDTH=10 HEIGHT=20 "
                        "HSPACE=3 VSPACE=4 ALIGN=bleedleft CLEAR=all UNITS=pixels ISMAP>")},
        {"units default, clear right", [](ImageFields& f) { f.units = QStringLiteral("default"); f.clear = QStringLiteral("right"); },
         QStringLiteral("<IMG SRC=\"\" CLEAR=right UNITS=default>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageFields fields;
        c.fill(fields);
        EXPECT_EQ(BuildImage(fields), c.tag);
    }
}

TEST(AcceptImage, RemembersTheAddressesNotListedYet)
{
    TestEditor t;
    // Slot 0 already holds the link's address. Of the three addresses below, index.htm is
    // therefore known and #low is a place inside a page, so just logo.gif is stored, in slot 1,
    // and nextSlot moves from 1 to 2.
    t.state.urls.saved[0].Url = QStringLiteral("index.htm");
    t.state.urls.nextSlot = 1;
    ImageFields fields;
    fields.source = QStringLiteral("logo.gif");
    fields.lowSource = QStringLiteral("#low");
    fields.link = QStringLiteral("index.htm");
    EXPECT_EQ(AcceptImage(t.editor, fields), QStringLiteral("<A HREF=\"index.htm\"><IMG SRC=\"logo.gif\" LOWSRC=\"#low\"></A>"));
    EXPECT_EQ(t.state.urls.saved[1].Url, QStringLiteral("logo.gif"));
    EXPECT_EQ(t.state.urls.nextSlot, 2);
}

TEST(ImageWizardLauncher, InsertsTheTagInTheTagCase)
{
    TestEditor t;
    t.openWindow(QStringLiteral("ab"));
    t.pane().setSelStart(1);
    t.state.settings.UppercaseTags = false;
    // The names SRC and ALT must come out in small letters while the value _IMAGE_ keeps its
    // capitals.
    t.ui.dialogs.set<Dialog::ImageWizard>([](Editor&) { return DialogResult(TagPair{QuickImage, QString()}); });
    EXPECT_TRUE(OpenImageWizard(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("a<img src=\"\" alt=\"_IMAGE_\">b"));
}

} // namespace
