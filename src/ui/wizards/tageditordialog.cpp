/*
 * Edits the inside of one tag as plain text and gives back the rebuilt tag. The text box holds the
 * only copy of the tag: attribute entries, the colour button and the link buttons each read it,
 * work out a new text and put it back through setTagText. The colour bars keep their own state,
 * which reaches the tag only when Insert colour is pressed. ReplacedTag makes the final tag from
 * the text when the person accepts.
 */
#include "ui/wizards/tageditordialog.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/wizards/tageditor.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/tags/paletteentrylabel.h"
#include "ui/wizards/colourbars.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qhtml {

namespace {

constexpr int EntriesPerRow = 3;
constexpr int SampleSide = 64;
constexpr int TagTextLines = 4;

} // namespace

TagEditorDialog::TagEditorDialog(Editor& editor, const QString& tag, QWidget* parent)
    : WizardDialog(editor, TagEditorCaption, parent), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Editclick"));
    const QString text = tagEditorText(tag);

    auto* mainTag = new QGroupBox(MainTagCaption, this);
    mainTag->setObjectName(QStringLiteral("MainTag"));
    m_text->setObjectName(QStringLiteral("TagText"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box for the next control instead of typing a tab character into the tag.
    m_text->setTabChangesFocus(true);
    // Room for TagTextLines lines plus the frame: with a line spacing of 16 and a frame of 1 this
    // is 16 * 4 + 2 * 1 + 8 = 74 pixels.
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * TagTextLines + 2 * m_text->frameWidth() + 8);
    (new QVBoxLayout(mainTag))->addWidget(m_text);
    fieldsLayout().addWidget(mainTag);
    // The caption is worked out once from the tag the dialog opened with; later edits do not
    // change it.
    fieldsLayout().addWidget(attributeEntries(attributesFrameCaption(text)));
    // Creates m_bars, m_code and m_colourAttribute, which the initializer list leaves unset. It
    // has to run before showColour(), which uses the first two.
    fieldsLayout().addWidget(colourPart());
    fieldsLayout().addWidget(linkPart());

    // this->editor() is the base class accessor; the plain name would mean the constructor's
    // parameter, which the lambda does not capture.
    addOkButton([this] { return TagPair{ReplacedTag(this->editor(), tagText()), QString()}; }, QStringLiteral("&Replace tag"));
    addCancelButton(TagEditorCancelQuestion);
    addDisabledHelpButton();

    // Filled before textChanged is connected, so the opening text is not taken for a change and an
    // untouched dialog is not marked dirty.
    setTagText(text);
    connect(m_text, &QPlainTextEdit::textChanged, this, &TagEditorDialog::markDirty);
    showColour();
    // A fixed border: the dialog keeps the size its parts need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString TagEditorDialog::tagText() const
{
    return m_text->toPlainText();
}

QWidget* TagEditorDialog::attributeEntries(const QString& caption)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QStringLiteral("AttributesFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(3);
    for (std::size_t i = 0; i < TagAttributeEntries.size(); ++i) {
        const TagAttributeEntry& entry = TagAttributeEntries.at(i);
        auto* label = new PaletteEntryLabel(entry.caption, editor().state.settings, frame);
        label->setObjectName(QStringLiteral("Attribute%1").arg(i));
        // The captured reference points into the TagAttributeEntries table, not to something local
        // to the loop, so it still holds when the label is activated later.
        connect(label, &PaletteEntryLabel::activated, this, [this, &entry] { append(entry.appended); });
        // Fills the grid row by row: with three entries per row, entry 7 lands in row 7 / 3 = 2,
        // column 7 % 3 = 1.
        grid->addWidget(label, int(i) / EntriesPerRow, int(i) % EntriesPerRow);
    }
    return frame;
}

QWidget* TagEditorDialog::colourPart()
{
    auto* frame = new QGroupBox(QStringLiteral("Colour"), this);
    auto* layout = new QVBoxLayout(frame);
    m_bars = new ColourBars(QString(), numberedColourBars(SampleSide), 0, frame);
    // Mixing a colour updates only the shown code and gives the focus back to the tag text; the
    // tag itself stays as it is and the dialog is not marked dirty.
    connect(m_bars, &ColourBars::changed, this, [this] {
        showColour();
        m_text->setFocus();
    });
    layout->addWidget(m_bars);

    m_code = new PlainLabel(QString(), frame);
    m_code->setObjectName(QStringLiteral("ColourCode"));
    m_colourAttribute = new QComboBox(frame);
    m_colourAttribute->setObjectName(QStringLiteral("ColourAttribute"));
    m_colourAttribute->addItems(ColourAttributes);
    QPushButton* choose = commandButton(QStringLiteral("Choose"), QStringLiteral("&Choose"), frame);
    connect(choose, &QPushButton::clicked, this, [this] { m_bars->chooseColour(editor().ui); });
    QPushButton* insert = commandButton(QStringLiteral("InsertColour"), QStringLiteral("&Insert colour"), frame);
    connect(insert, &QPushButton::clicked, this, [this] {
        setTagText(withColourAttribute(tagText(), m_colourAttribute->currentText(), m_bars->code()));
    });
    auto* row = new QHBoxLayout;
    row->addWidget(m_code);
    row->addWidget(m_colourAttribute);
    row->addStretch();
    row->addWidget(choose);
    row->addWidget(insert);
    layout->addLayout(row);
    return frame;
}

QWidget* TagEditorDialog::linkPart()
{
    auto* frame = new QGroupBox(QStringLiteral("Links"), this);
    auto* grid = new QGridLayout(frame);
    addLinkButton(*grid, 0, QStringLiteral("Local Link"), QStringLiteral("LocalLink"), withLocalLink);
    addLinkButton(*grid, 1, QStringLiteral("URL"), QStringLiteral("Url"), withUrl);
    addLinkButton(*grid, 2, QStringLiteral("Image Link"), QStringLiteral("ImageLink"), withImageLink);
    return frame;
}

void TagEditorDialog::addLinkButton(QGridLayout& grid, int column, const QString& text, const QString& name,
                                    std::optional<QString> (*pick)(Editor&, const QString&))
{
    // The grid must already be installed on its frame, as linkPart does, or parentWidget() would
    // be null and the button would have no parent.
    QPushButton* button = commandButton(name, text, grid.parentWidget());
    connect(button, &QPushButton::clicked, this, [this, pick] {
        // The picker gets the current text and returns the whole new one. An empty result skips
        // setTagText, so text and caret stay where they were.
        if (const std::optional<QString> linked = pick(editor(), tagText()))
            setTagText(*linked);
    });
    grid.addWidget(button, 0, column);
}

void TagEditorDialog::append(const QString& text)
{
    setTagText(tagText() + text);
}

// The one way in for text the dialog sets itself. setPlainText puts the caret at the start and
// clears the undo history, so the caret is moved to the end for further typing. Once the
// constructor has connected textChanged, a call here also marks the dialog dirty.
void TagEditorDialog::setTagText(const QString& text)
{
    m_text->setPlainText(text);
    m_text->moveCursor(QTextCursor::End);
    m_text->setFocus();
}

void TagEditorDialog::showColour()
{
    m_code->setText(m_bars->code());
}

void TagEditorDialog::closeEvent(QCloseEvent* event)
{
    // Refusing the event keeps the window open, so that cancel() alone decides whether the dialog
    // ends and its question can still be answered with no.
    event->ignore();
    cancel();
}

std::optional<QString> runTagEditor(Editor& editor, const QString& tag, QWidget* parent)
{
    TagEditorDialog dialog(editor, tag, parent);
    return dialog.runForText();
}

} // namespace qhtml
