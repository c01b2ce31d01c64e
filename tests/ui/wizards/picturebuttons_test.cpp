// Every "..." or "Browse" that chooses a picture puts the picture's link into its field and then
// offers the picture's folder as the pictures folder.
#include "core/base/program/programstate.h"
#include "core/wizards/colourschemes.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/documentwizarddialog.h"
#include "ui/wizards/homepagewizarddialog.h"
#include "ui/wizards/imagedialog.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// One row of the test: how to make the dialog, the object name of the button to press and that of
// the field which must receive the link.
struct PictureButton
{
    const char* dialog;
    std::function<std::unique_ptr<QWidget>(Editor&)> make;
    QString button;
    QString field;
};

// Returns the base class pointer so that dialogs of different types fit the same std::function in
// the table.
template <typename Dialog>
std::unique_ptr<QWidget> make(Editor& editor)
{
    return std::make_unique<Dialog>(editor);
}

// The fields are combo boxes in some dialogs and line edits in others. The combo box is looked for
// first because findChild gives null when there is none, and the line edit is the fallback.
QString fieldText(const QWidget& dialog, const QString& name)
{
    if (auto* list = dialog.findChild<QComboBox*>(name))
        return list->currentText();
    return child<QLineEdit>(dialog, name).text();
}

TEST(PictureButtons, OfferThePicturesFolderOnceTheFieldHoldsThePicture)
{
    const PictureButton buttons[] = {
        {"image wizard", make<ImageDialog>, QStringLiteral("Browse"), QStringLiteral("Source")},
        {"image wizard, low resolution", make<ImageDialog>, QStringLiteral("BrowseLowSource"), QStringLiteral("LowSource")},
        {"document wizard",
         [](Editor& editor) -> std::unique_ptr<QWidget> {
             SaveSchemes(editor.state); // a schemes file, so the opening says nothing
             return std::make_unique<DocumentWizardDialog>(editor);
         },
         QStringLiteral("BrowseBackground"), QStringLiteral("Background")},
        {"home page wizard, background", make<HomePageWizardDialog>, QStringLiteral("BrowseBackground"),
         QStringLiteral("Background")},
        {"home page wizard, picture", make<HomePageWizardDialog>, QStringLiteral("BrowsePicture"),
         QStringLiteral("Picture")},
    };
    for (const PictureButton& c : buttons) {
        SCOPED_TRACE(c.dialog);
        TestEditor t;
        t.state.settings.AutosaveHomeFolder = false;
        // The setting starts at a folder other than the picture's, so there is something to offer
        // and the change can be seen at the end.
        t.state.settings.PicturesFolder = t.home.programFolder();
        // The closing slash is needed twice: the file name is appended directly to it, and the
        // stored setting is compared with it in full.
        const QString folder = t.home.path(QStringLiteral("site/img/"));
        QDir().mkpath(folder);
        const std::unique_ptr<QWidget> dialog = c.make(t.editor);
        dialog->show();
        QString fieldWhileAsked;
        // Runs while the question is being shown and notes what the field holds at that moment.
        // This proves the order: a link written after the question would leave the noted text
        // without the picture.
        t.ui.whileShowing = [&](const Message&) { fieldWhileAsked = fieldText(*dialog, c.field); };
        // Both answers are queued before the click, since the file dialog and the question run
        // inside it.
        t.ui.answerFile(folder + QStringLiteral("logo.gif"));
        t.ui.answer({Answer::Yes});
        child<QAbstractButton>(*dialog, c.button).click();
        // Exactly one message, checked with ASSERT because the next line reads the first one.
        ASSERT_EQ(t.ui.messages.size(), 1);
        EXPECT_EQ(t.ui.messages.first().caption, QStringLiteral("Pictures Folder ?"));
        // Only the end is compared, so the check holds whether the link carries a path or just the
        // file name.
        EXPECT_TRUE(fieldWhileAsked.endsWith(QStringLiteral("logo.gif"))) << fieldWhileAsked.toStdString();
        EXPECT_EQ(t.state.settings.PicturesFolder, folder);
    }
}

} // namespace
