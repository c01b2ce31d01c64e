/*
 * Collects the size, face, colours, styles and text of a font change and gives back the tags built
 * from them. The constructor fills the controls and connects them to showExample, which redraws
 * the sample from fields(), the same snapshot that the OK and preview buttons build their tags
 * from. The background colour has no control of its own and is kept as a code in m_backgroundCode.
 * After run() has ended, fontResult() joins the tags with the flag that tells Quick from OK.
 */
#include "ui/wizards/fontdialog.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/text/colourcodes.h"
#include "core/base/text/lineends.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/base/widgets/qtcolours.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/colourbars.h"
#include "ui/wizards/fieldboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qhtml {

namespace {

const QStringList BarLabels = {QStringLiteral("&Red :"), QStringLiteral("&Green :"), QStringLiteral("&Blue :")};
const QString ExampleWhenEmpty = QStringLiteral("Example");
constexpr int StylesPerColumn = 5;
constexpr int ExampleHeight = 48;

// Setting the layout on the frame also moves the layout's widgets into the frame, so they may be
// created with the dialog as their parent.
QGroupBox* framed(const QString& title, QLayout* contents, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setLayout(contents);
    return frame;
}

} // namespace

FontDialog::FontDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, FontWizardCaption, parent),
      m_size(listWithFreeText(QStringLiteral("TextSize"), FontSizes, this)),
      m_face(new PlainLabel(NormalFontFace, this)),
      m_colour(new ColourBars(QStringLiteral("TextColour"), mixerColourBars(BarLabels), FontFields().colour, this)),
      m_example(new PlainLabel(QString(), this)), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Fontwiz"));
    // Only the size and the text are taken from the opening fields; the colour bars start at the
    // colour of a default FontFields.
    const FontFields opening = OpeningFontFields(editor);
    m_size->setCurrentText(opening.size);
    m_face->setObjectName(QStringLiteral("FontFace"));
    m_example->setObjectName(QStringLiteral("Example"));
    m_example->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its Window colour, and a chosen background would not
    // show.
    m_example->setAutoFillBackground(true);
    m_example->setMinimumHeight(ExampleHeight);
    m_example->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_text->setObjectName(QStringLiteral("Text"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of being typed into the text.
    m_text->setTabChangesFocus(true);
    m_text->setPlainText(opening.text);

    auto* size = new QVBoxLayout;
    size->addWidget(m_size);
    auto* face = new QHBoxLayout;
    face->addWidget(m_face, 1);
    // The face is shown in a label, not typed; it changes through this button alone.
    QPushButton* change = fieldButton(QStringLiteral("&Change"), QStringLiteral("ChangeFace"), this);
    connect(change, &QPushButton::clicked, this, &FontDialog::changeFace);
    face->addWidget(change);
    auto* top = new QHBoxLayout;
    top->addWidget(framed(QStringLiteral("Text Size"), size, this));
    top->addWidget(framed(QStringLiteral("Font Face"), face, this), 1);
    auto* colour = new QVBoxLayout;
    colour->addWidget(m_colour);
    colour->addLayout(colourButtons());
    auto* middle = new QHBoxLayout;
    middle->addWidget(framed(QStringLiteral("Styles"), styleBoxes(), this));
    middle->addWidget(framed(QStringLiteral("Text Colour"), colour, this), 1);
    auto* example = new QVBoxLayout;
    example->addWidget(m_example);
    auto* text = new QVBoxLayout;
    text->addWidget(m_text);
    fieldsLayout().addLayout(top);
    fieldsLayout().addLayout(middle);
    fieldsLayout().addWidget(framed(QStringLiteral("Example"), example, this));
    fieldsLayout().addWidget(framed(QStringLiteral("Text"), text, this), 1);

    const BuildText build = [this] { return BuildFont(fields()); };
    addOkButton(build, ButtonText::Ok);
    addPreviewButton(build);
    addButton(ButtonText::Quick, [this] {
        // The flag is set before finishing, since runFontDialog reads it through fontResult() as
        // soon as run() returns.
        m_quick = true;
        finish(QuickFont);
    });
    addHelpButton(HelpContext::FontWizard);
    addCancelButton();

    // Connected after the opening values are in place, so setting those does not redraw a
    // half-built dialog.
    connect(m_text, &QPlainTextEdit::textChanged, this, &FontDialog::showExample);
    connect(m_colour, &ColourBars::changed, this, &FontDialog::showExample);
    for (QCheckBox* box : m_styles)
        connect(box, &QCheckBox::toggled, this, &FontDialog::showExample);
    // The first drawing is made by hand. It must follow styleBoxes(), because fields() reads every
    // pointer in m_styles and that array has no value before then.
    showExample();
    resize(600, 520);
}

QLayout* FontDialog::styleBoxes()
{
    auto* grid = new QGridLayout;
    // Fills the grid column by column, five styles to a column: style 7 goes to row 7 % 5 = 2,
    // column 7 / 5 = 1. The position in m_styles is the FontStyle value, which changeFace() and
    // fields() rely on.
    for (int style = 0; style < FontStyleCount; ++style) {
        auto* box = new QCheckBox(FontStyleNames.at(style), this);
        box->setObjectName(FontStyleNames.at(style));
        grid->addWidget(box, style % StylesPerColumn, style / StylesPerColumn);
        m_styles[std::size_t(style)] = box;
    }
    return grid;
}

QLayout* FontDialog::colourButtons()
{
    QPushButton* foreground = fieldButton(QStringLiteral("&Foreground colour"), QStringLiteral("Foreground"), this);
    connect(foreground, &QPushButton::clicked, this, [this] {
        // A cancelled pick gives no value and leaves the bars as they are.
        if (const std::optional<ColourNumber> chosen = editor().ui.pickColour(m_colour->colour()))
            m_colour->setColour(*chosen);
    });
    QPushButton* background = fieldButton(QStringLiteral("&Background colour"), QStringLiteral("BackgroundColour"), this);
    connect(background, &QPushButton::clicked, this, [this] {
        if (const std::optional<ColourNumber> chosen = editor().ui.pickColour(m_colour->colour())) {
            // The code stays empty until a background is picked here, and fields() passes it on as
            // it is.
            m_backgroundCode = ColourCode(*chosen);
            // The palette is copied, changed and set again, so the text colour that showExample()
            // put in it is kept.
            QPalette filled = m_example->palette();
            filled.setColor(QPalette::Window, toQColor(*chosen));
            m_example->setPalette(filled);
        }
    });
    auto* row = new QHBoxLayout;
    row->addWidget(foreground);
    row->addWidget(background);
    return row;
}

void FontDialog::showExample()
{
    const FontFields shown = fields();
    m_example->setText(shown.text.isEmpty() ? ExampleWhenEmpty : shown.text);
    QFont font = m_example->font();
    // Two styles can lead to the same look: Bold or Strong gives a bold sample, Italics or
    // Emphasised an italic one. Ticking both of a pair looks no different from ticking one.
    font.setBold(shown.has(FontStyle::Bold) || shown.has(FontStyle::Strong));
    font.setItalic(shown.has(FontStyle::Italics) || shown.has(FontStyle::Emphasised));
    font.setUnderline(shown.has(FontStyle::Underlined));
    m_example->setFont(font);
    // Starting from the label's present palette keeps the background that the background button
    // set.
    QPalette coloured = m_example->palette();
    coloured.setColor(QPalette::WindowText, toQColor(shown.colour));
    m_example->setPalette(coloured);
}

void FontDialog::changeFace()
{
    // The chooser is reached through the editor's dialog table, not called directly; a cancelled
    // one changes nothing.
    const std::optional<ChosenFont> chosen = editor().ui.dialogs.run<Dialog::FontChooser>(editor());
    if (!chosen)
        return;
    m_face->setText(fontFaceOf(chosen->family));
    // The chosen font can tick a style but does not untick one: with Bold already ticked, choosing
    // a regular font leaves it ticked. A tick that changes also redraws the example through the
    // toggled signal.
    if (chosen->bold)
        m_styles[std::size_t(FontStyle::Bold)]->setChecked(true);
    if (chosen->italic)
        m_styles[std::size_t(FontStyle::Italics)]->setChecked(true);
}

FontFields FontDialog::fields() const
{
    FontFields fields;
    fields.size = m_size->currentText();
    for (int style = 0; style < FontStyleCount; ++style)
        fields.styles[std::size_t(style)] = m_styles[std::size_t(style)]->isChecked();
    fields.face = m_face->text();
    fields.colour = m_colour->colour();
    fields.backgroundCode = m_backgroundCode;
    // toPlainText() separates lines with a bare line feed, so the ends are converted here for the
    // tags and the example alike.
    fields.text = withCrLf(m_text->toPlainText());
    return fields;
}

std::optional<FontResult> FontDialog::fontResult() const
{
    // Holds a value only after the dialog was finished with a result, so it is to be asked after
    // run().
    if (const DialogResult& result = dialogResult())
        return FontResult{*result, m_quick};
    return std::nullopt;
}

std::optional<ChosenFont> chooseScreenFont(QWidget* parent)
{
    bool chosen = false;
    // getFont returns a font even when the person cancels; only the flag tells the two apart.
    const QFont font = QFontDialog::getFont(&chosen, parent);
    if (!chosen)
        return std::nullopt;
    return ChosenFont{font.family(), font.bold(), font.italic()};
}

std::optional<FontResult> runFontDialog(Editor& editor, QWidget* parent)
{
    FontDialog dialog(editor, parent);
    // The value of run() is dropped because it lacks the Quick flag; fontResult() gives both
    // together.
    dialog.run();
    return dialog.fontResult();
}

} // namespace qhtml
