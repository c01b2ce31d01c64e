/*
 * Checks that text holding characters Qt reads as markup, mnemonics or placeholders is shown as
 * written. The message and input box tests open a real dialog inside whileModal, whose second
 * callback reads the labels and then closes the dialog. The other tests pass a string through a
 * helper and look at what Qt makes of it.
 */
#include "core/documents/pagefile.h"
#include "dialogdriver.h"
#include "ui/base/widgets/plaintext.h"
#include "ui/base/ports/qtui.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QString TaggedName = QStringLiteral("/web/<b>x</b>.htm");

TEST(PlainText, AMessageShowsAFileNameWithATagAsWritten)
{
    QtUi ui;
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    whileModal([&] { ui.message(CantOpenFilePrefix + TaggedName); },
               [&](QWidget& modal) {
                   auto& box = dynamic_cast<QMessageBox&>(modal);
                   format = box.textFormat();
                   for (QLabel* label : box.findChildren<QLabel*>()) {
                       if (label->text().contains(TaggedName))
                           shown = label->text();
                   }
                   box.accept();
               });
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, CantOpenFilePrefix + TaggedName);
}

TEST(PlainText, AnInputBoxShowsItsPromptAsWritten)
{
    QtUi ui;
    QList<Qt::TextFormat> formats;
    whileModal([&] { ui.inputBox(QStringLiteral("Name of <HR> ?"), QStringLiteral("Rule"), QString()); },
               [&](QWidget& modal) {
                   for (QLabel* label : modal.findChildren<QLabel*>())
                       formats << label->textFormat();
                   dynamic_cast<QInputDialog&>(modal).reject();
               });
    // With no label found the loop below would check nothing and still pass.
    ASSERT_FALSE(formats.isEmpty());
    for (Qt::TextFormat format : formats)
        EXPECT_EQ(format, Qt::PlainText);
}

TEST(PlainText, AWindowTitleKeepsWhatQtWouldTakeForItsChangedMark)
{
    QWidget window;
    window.setWindowTitle(plainWindowTitle(QStringLiteral("/web/a[*]b.htm")));
    // windowHandle() is null until the native window exists, so the window is shown before its
    // title is read.
    window.show();
    EXPECT_EQ(window.windowHandle()->title(), QStringLiteral("/web/a[*]b.htm"));
}

TEST(PlainText, ATipThatLooksLikeMarkupIsShownAsWritten)
{
    EXPECT_EQ(plainToolTip(QStringLiteral("Bold")), QStringLiteral("Bold"));
    QLabel shown;
    shown.setText(plainToolTip(QStringLiteral("Heading 1 <H1>")));
    // The tip has to count as rich text, or the label would show its escapes literally; rendering
    // it must then give back the tag as typed.
    EXPECT_TRUE(Qt::mightBeRichText(shown.text()));
    QTextDocument rendered;
    rendered.setHtml(shown.text());
    EXPECT_EQ(rendered.toPlainText(), QStringLiteral("Heading 1 <H1>"));
}

TEST(PlainText, AMenuOrTabCaptionKeepsItsAmpersands)
{
    // A single ampersand marks a mnemonic in Qt, so it is doubled to appear once.
    EXPECT_EQ(plainMenuText(QStringLiteral("R&D.htm")), QStringLiteral("R&&D.htm"));
}

} // namespace
