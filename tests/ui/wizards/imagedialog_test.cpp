/*
 * Checks the image dialog from its defaults to the finished tag. Each test builds its own editor,
 * sets the saved addresses or folders it needs and only then opens the dialog. Browsing fills the
 * source and the size from the picture file, and may ask about the pictures folder. OK turns the
 * fields into a tag and stores the source and link addresses in the saved list.
 */
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/imagedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Gives the text field behind a name, whether it is a combo box or a plain line edit. The combo
// box is tried first. It must be editable, since lineEdit() is null otherwise and the dereference
// would be undefined.
QLineEdit& line(const QWidget& dialog, const QString& name)
{
    if (auto* list = dialog.findChild<QComboBox*>(name))
        return *list->lineEdit();
    return child<QLineEdit>(dialog, name);
}

TEST(ImageDialog, OpensOnTheAdvancedPageWithTheDefaults)
{
    TestEditor t;
    t.state.urls.saved[2].Url = QStringLiteral("http://example.org/a.gif");
    ImageDialog dialog(t.editor);
    dialog.show();
    EXPECT_EQ(child<QTabWidget>(dialog, QStringLiteral("Pages")).currentIndex(), 1);
    EXPECT_EQ(child<QTabWidget>(dialog, QStringLiteral("Pages")).tabText(1), QStringLiteral("Advanced"));
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("Border")).currentText(), QStringLiteral("2"));
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("Alignment")).currentText(), QStringLiteral("Default"));
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("Clear")).currentText(), QString());
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("Units")).count(), 4);
    EXPECT_TRUE(button(dialog, QStringLiteral("Image")).isChecked());
    // One saved address is offered in all three address lists. It comes from slot 2 but stands at
    // index 0, as empty slots are skipped.
    for (const char* name : {"Source", "LowSource", "Link"})
        EXPECT_EQ(child<QComboBox>(dialog, QString::fromLatin1(name)).findText(QStringLiteral("http://example.org/a.gif")), 0);
}

TEST(ImageDialog, BrowseTakesThePicturesSizeAndOffersItsFolder)
{
    TestEditor t;
    const QString folder = t.home.programFolder() + QStringLiteral("pictures/");
    // The folder has to exist before the picture is saved, because QImage::save() does not create
    // it.
    QDir().mkpath(folder);
    // Different width and height, so that swapped values would be noticed.
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("logo.png")));
    t.state.settings.PicturesFolder = folder;
    t.state.settings.AutosaveHomeFolder = false;

    ImageDialog dialog(t.editor);
    dialog.show();
    t.ui.answerFile(folder + QStringLiteral("logo.png"));
    click(dialog, QStringLiteral("Browse"));
    EXPECT_TRUE(line(dialog, QStringLiteral("Source")).text().endsWith(QStringLiteral("logo.png")));
    EXPECT_EQ(line(dialog, QStringLiteral("Width")).text(), QStringLiteral("37"));
    EXPECT_EQ(line(dialog, QStringLiteral("Height")).text(), QStringLiteral("21"));
    EXPECT_TRUE(t.ui.messages.isEmpty()); // the folder is the pictures folder already

    // This file is outside the pictures folder, so the question about the folder appears. It is
    // also never written to disk, and the width stays at 37, so this button does not touch the
    // size of the main picture.
    t.ui.answerFile(t.home.programFolder() + QStringLiteral("low.gif"));
    t.ui.answer({Answer::No});
    click(dialog, QStringLiteral("..."));
    ASSERT_EQ(t.ui.messages.size(), 1);
    EXPECT_EQ(t.ui.messages.first().caption, QStringLiteral("Pictures Folder ?"));
    EXPECT_EQ(line(dialog, QStringLiteral("Width")).text(), QStringLiteral("37"));
}

TEST(ImageDialog, ABorderOfNoughtShowsNoneOnceBuilt)
{
    TestEditor t;
    ImageDialog dialog(t.editor);
    dialog.show();
    auto& border = child<QComboBox>(dialog, QStringLiteral("Border"));
    border.setCurrentText(QStringLiteral("0"));
    // The preview is modal and the click returns only once it is closed, so the closing has to be
    // done by the second function while the first is still waiting. Building the tag for the
    // preview is what turns 0 into None.
    whileModal([&] { click(dialog, QStringLiteral("&Preview")); }, [](QWidget& preview) { preview.close(); });
    EXPECT_EQ(border.currentText(), QStringLiteral("None"));
}

TEST(ImageDialog, OkGivesTheTagAndRemembersTheAddresses)
{
    TestEditor t;
    ImageDialog dialog(t.editor);
    dialog.show();
    QTest::keyClicks(&line(dialog, QStringLiteral("Source")), QStringLiteral("logo.gif"));
    QTest::keyClicks(&line(dialog, QStringLiteral("Link")), QStringLiteral("index.htm"));
    QTest::keyClicks(&line(dialog, QStringLiteral("Alternative")), QStringLiteral("Logo"));
    // None is not left out of the tag: it is written as BORDER=0.
    child<QComboBox>(dialog, QStringLiteral("Border")).setCurrentText(QStringLiteral("None"));
    child<QComboBox>(dialog, QStringLiteral("Alignment")).setCurrentText(QStringLiteral("left"));
    click(dialog, QStringLiteral("Figure"));
    child<QCheckBox>(dialog, QStringLiteral("ImageMap")).click();
    click(dialog, QStringLiteral("&OK"));
    // Figure gives FIG as the tag name, and the link address wraps the whole picture in an A
    // element.
    EXPECT_EQ(dialog.dialogResult()->StartTag,
              QStringLiteral("<A HREF=\"index.htm\"><FIG SRC=\"logo.gif\" ALT=\"Logo\" BORDER=0 ALIGN=left ISMAP></A>"));
    // The source is stored first and the link second, in consecutive slots.
    EXPECT_EQ(t.state.urls.saved[0].Url, QStringLiteral("logo.gif"));
    EXPECT_EQ(t.state.urls.saved[1].Url, QStringLiteral("index.htm"));
}

} // namespace
