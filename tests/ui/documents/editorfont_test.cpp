// The editor font on the pane on screen: one change of the control's font, or a style on the
// selection.
#include "ui/base/widgets/editorfont.h"
#include "ui/documents/panewidget.h"
#include "ui/documents/qteditpane.h"

#include <QEvent>
#include <QFontDatabase>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

// Counts the font changes a widget is told of.
class FontChanges : public QObject
{
public:
    explicit FontChanges(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a font change and 0 for other events; returning false below
        // lets the widget still handle the event.
        count += event->type() == QEvent::FontChange;
        return false;
    }
};

TEST(EditorFontOnScreen, WithNothingSelectedTheControlsFontChangesOnce)
{
    // An installed family is used, so that asking for it needs no substitute; value(0) gives an
    // empty string when there is none.
    const QString present = QFontDatabase::families().value(0);
    ASSERT_FALSE(present.isEmpty());
    PaneWidget widget;
    QtEditPane pane{widget, QTextOption::NoWrap};
    pane.setText(QStringLiteral("abc"));
    // Watching starts after the pane is built and filled, so a font set on the way there is not
    // counted.
    FontChanges changes(widget);
    const EditorFont font{present, 14, true, true};
    pane.setEditorFont(font);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(widget.font().family(), present);
    EXPECT_EQ(widget.font().pointSize(), 14);
    EXPECT_TRUE(widget.font().bold());
    EXPECT_TRUE(widget.font().italic());
    pane.setEditorFont(font); // the second pane of a window asks for the same
    EXPECT_EQ(changes.count, 1);
}

TEST(EditorFontOnScreen, ASelectionTakesTheSizeAndStyleAndTheControlKeepsItsOwn)
{
    PaneWidget widget;
    QtEditPane pane{widget, QTextOption::NoWrap};
    pane.setText(QStringLiteral("abc"));
    const int ownSize = widget.font().pointSize();
    pane.setSelStart(1);
    // Selects just the b of abc, between positions 1 and 2.
    pane.setSelLength(1);
    pane.setEditorFont({QString(), ownSize + 6, true, false});
    EXPECT_EQ(widget.font().families(), editorFontFamily(QString()).families());
    EXPECT_EQ(widget.font().pointSize(), ownSize);
    EXPECT_FALSE(widget.font().bold());
    const QTextCharFormat selected = widget.textCursor().charFormat();
    EXPECT_EQ(selected.fontPointSize(), ownSize + 6);
    EXPECT_EQ(selected.fontWeight(), QFont::Bold);
    QTextCursor before(widget.document());
    // charFormat() describes the character before the cursor, so position 1 reads the unselected
    // a, while the widget's own cursor above reads the b.
    before.setPosition(1);
    EXPECT_NE(before.charFormat().fontWeight(), QFont::Bold);
}

} // namespace
