#include "core/app/appcommands.h"
#include "core/base/commands/commandtable.h"
#include "core/tags/palettes.h"
#include "testeditor.h"
#include "ui/tags/paletteentrylabel.h"
#include "ui/tags/palettewindow.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The entry labels of a palette window, swatches left out, in their order on screen.
QList<PaletteEntryLabel*> entryLabels(const PaletteWindow& window)
{
    QList<PaletteEntryLabel*> labels;
    for (PaletteEntryLabel* label : window.findChildren<PaletteEntryLabel*>()) {
        if (!label->text().isEmpty())
            labels << label;
    }
    return labels;
}

// The darkest grey inside a label's border, as it is drawn.
int darkestInk(PaletteEntryLabel& label)
{
    const QImage image = label.grab().toImage();
    int darkest = 255;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

TEST(PaletteWindow, ShowsEveryCaptionAsWrittenTagsIncluded)
{
    TestEditor t;
    for (const Palette& palette : Palettes()) {
        SCOPED_TRACE(palette.windowName.toStdString());
        PaletteWindow window(t.editor, ProgramCommands(), palette);
        window.adjustSize();
        QStringList expected;
        for (const PaletteEntry& entry : palette.entries) {
            if (entry.action != PaletteAction::Swatch)
                expected << entry.caption;
        }
        QStringList shown;
        const QList<PaletteEntryLabel*> labels = entryLabels(window);
        for (PaletteEntryLabel* label : labels) {
            shown << label->text();
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            // One line of text: markup would draw a heading, a rule or nothing at all.
            EXPECT_EQ(label->sizeHint().height(), labels.first()->sizeHint().height()) << label->text().toStdString();
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(PaletteWindow, AnEntryWhoseWizardIsMissingIsGreyed)
{
    TestEditor t;
    const CommandTable none;
    const Palette& page = Palettes().front(); // its first entries open wizards
    PaletteWindow window(t.editor, none, page);
    window.adjustSize();
    PaletteEntryLabel* wizard = nullptr;
    PaletteEntryLabel* tag = nullptr;
    for (PaletteEntryLabel* label : entryLabels(window))
        (label->isEnabled() ? tag : wizard) = label;
    ASSERT_TRUE(wizard && tag);
    EXPECT_LT(darkestInk(*tag), 60);
    EXPECT_GT(darkestInk(*wizard), 100);
}

} // namespace
