#include "core/analysis/quickview.h"
#include "core/analysis/quickviewlayout.h"
#include "core/base/program/programstate.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(QuickView, ShowsTheActivePaneAndLeavesTheDocumentAlone)
{
    TestEditor t;
    const QString page = QStringLiteral("<BODY>Hello<BR></BODY>");
    t.openWindow(page);
    t.pane().setSelStart(3);
    t.state.extrasBar.open = true;
    t.frame.extrasBarVisible = true;
    QString shown;
    bool barHidden = false;
    // Runs inside OpenQuickView, while the bar must be hidden; once the call returns it must be
    // back.
    t.ui.dialogs.set<Dialog::QuickView>([&](Editor&, const QString& text) {
        shown = text;
        barHidden = !t.frame.extrasBarVisible;
    });
    OpenQuickView(t.editor);
    EXPECT_EQ(shown, page);
    EXPECT_EQ(t.state.tags.WizardResult(), page);
    EXPECT_TRUE(barHidden);
    EXPECT_TRUE(t.frame.extrasBarVisible);
    EXPECT_EQ(t.pane().text(), page);
    EXPECT_FALSE(t.changed(1));
    EXPECT_EQ(t.state.documents.window(1)->undoStack().count(), 1);
}

TEST(QuickView, AClickOnABlueLabelNamesItsNumber)
{
    TestEditor t;
    PlacedRun label;
    label.label = 4;
    label.colour = DefaultLinkColour;
    QuickViewLabelClicked(t.editor, label);
    label.colour = colourNumber(0x80, 0, 0);
    label.kind = RunKind::Link;
    QuickViewLabelClicked(t.editor, label);
    // Both clicks carry number 4, so it is the count that shows one of them gave no message.
    ASSERT_EQ(t.ui.messages.size(), 1);
    EXPECT_EQ(t.ui.messages.first(), (Message{QStringLiteral("This would link to ( 4)"), QStringLiteral("Quorbel HTML")}));
}

} // namespace
