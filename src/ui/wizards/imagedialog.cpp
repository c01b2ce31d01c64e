/*
 * Collects the attributes of an image or figure on two tabs and turns them into a tag. The widgets
 * are created in the constructor's initializer list, and imagePage and advancedPage only arrange
 * them and add their buttons. fields() is the common snapshot of the widgets from which both the
 * preview and the accepted text are made. Choosing a picture for the main source also fills in its
 * width and height through takeSize. Change signals are connected last, so the starting values do
 * not make the dialog count as changed.
 */
#include "ui/wizards/imagedialog.h"

#include "core/base/files/regularfile.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/optionbuttons.h"
#include "ui/wizards/urlbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// The order matters: index 1 is the figure, both where the constructor calls choose() and where
// fields() tests chosen().
const QStringList ImageKinds = {QStringLiteral("Image"), QStringLiteral("Figure")};

} // namespace

ImageDialog::ImageDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, ImageWizardCaption, parent), m_pages(new QTabWidget(this)),
      m_source(new UrlBox(editor, QStringLiteral("Source"), UrlBox::Field::SavedUrls, this)),
      m_alternative(textBox(QStringLiteral("Alternative"), this)),
      m_kind(new OptionButtons(QStringLiteral("ImageOrFigure"), ImageKinds, Qt::Horizontal, this)),
      m_imageMap(new QCheckBox(QStringLiteral("Image Map"), this)),
      m_lowSource(new UrlBox(editor, QStringLiteral("LowSource"), UrlBox::Field::SavedUrls, this)),
      m_link(new UrlBox(editor, QStringLiteral("Link"), UrlBox::Field::SavedUrls, this)),
      m_alignment(fixedList(QStringLiteral("Alignment"), ImageAlignments, this)),
      m_border(listWithFreeText(QStringLiteral("Border"), ImageBorders, this)),
      m_clear(fixedList(QStringLiteral("Clear"), ImageClears, this)),
      m_units(fixedList(QStringLiteral("Units"), ImageUnits, this)), m_width(textBox(QStringLiteral("Width"), this)), m_height(textBox(QStringLiteral("Height"), this)),
      m_horizontalSpace(textBox(QStringLiteral("HorizontalSpace"), this)),
      m_verticalSpace(textBox(QStringLiteral("VerticalSpace"), this))
{
    setObjectName(QStringLiteral("imagewiz"));
    // The starting values come from a default ImageFields, so the dialog opens with the same
    // choices that struct defines. In a fixed list setCurrentText selects an entry only if the
    // text matches one, so the defaults must be among the list's items.
    const ImageFields defaults;
    m_alignment->setCurrentText(defaults.alignment);
    m_border->setCurrentText(defaults.border);
    m_clear->setCurrentText(defaults.clear);
    m_units->setCurrentText(defaults.units);
    m_kind->choose(defaults.figure ? 1 : 0);
    m_imageMap->setObjectName(QStringLiteral("ImageMap"));
    m_pages->setObjectName(QStringLiteral("Pages"));
    m_pages->addTab(imagePage(), QStringLiteral("Image"));
    m_pages->addTab(advancedPage(), QStringLiteral("Advanced"));
    // The dialog opens on the second tab, "Advanced", as tabs count from 0.
    m_pages->setCurrentIndex(1);
    fieldsLayout().addWidget(m_pages);

    // Used by Preview alone; OK has its own path. The tag is built before the border text is
    // replaced, so the tag is made from the "0" the user typed, while the box then shows the named
    // choice.
    const BuildText build = [this] {
        const QString tag = BuildImage(fields());
        // A border of 0 is what "None" means, and shows so.
        if (m_border->currentText() == QStringLiteral("0"))
            m_border->setCurrentText(NoImageBorder);
        return TagPair{tag, QString()};
    };
    // OK calls AcceptImage, which gets the editor as well as the fields, instead of the builder
    // used for the preview. this-> is needed because the constructor's parameter hides the
    // editor() method.
    addButton(ButtonText::Ok, [this] { finish({AcceptImage(this->editor(), fields()), QString()}); });
    addPreviewButton(build);
    addQuickButton(QuickImage);
    addHelpButton(HelpContext::ImageWizard);
    addCancelButton(ImageCancelQuestion);

    // Connected after the defaults were set above. Sizes written later by takeSize do pass through
    // here and count as changes, just like typed ones.
    for (QLineEdit* box : {m_alternative, m_width, m_height, m_horizontalSpace, m_verticalSpace})
        connect(box, &QLineEdit::textChanged, this, &ImageDialog::markDirty);
    for (UrlBox* box : {m_source, m_lowSource, m_link})
        connect(box, &UrlBox::changed, this, &ImageDialog::markDirty);
    // These lists are fixed, so a change of index covers every change. The border list also takes
    // free text, which need not change the index, and so is watched through its edit text below.
    for (QComboBox* list : {m_alignment, m_clear, m_units})
        connect(list, &QComboBox::currentIndexChanged, this, &ImageDialog::markDirty);
    connect(m_border, &QComboBox::editTextChanged, this, &ImageDialog::markDirty);
    connect(m_kind, &OptionButtons::changed, this, &ImageDialog::markDirty);
    connect(m_imageMap, &QCheckBox::toggled, this, &ImageDialog::markDirty);
}

QWidget* ImageDialog::imagePage()
{
    auto* page = new QWidget(this);
    auto* info = new PlainLabel(ImageWizardInfo, page);
    info->setWordWrap(true);
    auto* infoFrame = new QGroupBox(QStringLiteral("Info"), page);
    (new QVBoxLayout(infoFrame))->addWidget(info);
    m_source->addUrlButton();
    m_source->addPictureButton(QStringLiteral("Browse"), QStringLiteral("Browse"));
    // Only the main source is connected to takeSize. A picture chosen for the low resolution
    // source leaves width and height alone, since those describe the main image.
    connect(m_source, &UrlBox::pictureChosen, this, &ImageDialog::takeSize);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(infoFrame);
    auto* sourceLabel = new PlainLabel(QStringLiteral("Image URL (SRC) :"), page);
    sourceLabel->setBuddy(m_source->field());
    auto* alternativeLabel = new PlainLabel(QStringLiteral("Alternative text for text only browsers (ALT) :"), page);
    alternativeLabel->setBuddy(m_alternative);
    layout->addWidget(sourceLabel);
    layout->addWidget(m_source);
    layout->addWidget(alternativeLabel);
    layout->addWidget(m_alternative);
    layout->addStretch();
    return page;
}

QWidget* ImageDialog::advancedPage()
{
    auto* page = new QWidget(this);
    m_lowSource->addUrlButton();
    m_lowSource->addPictureButton(QStringLiteral("..."), QStringLiteral("BrowseLowSource"));
    m_link->addUrlButton();
    m_link->addPickButton(QStringLiteral("..."), QStringLiteral("BrowseLink"),
                          [this] { return BrowsePageLink(editor(), LinkToFileTitle); });
    auto* kind = new QHBoxLayout;
    kind->addWidget(m_kind);
    kind->addWidget(m_imageMap);
    kind->addStretch();
    auto* form = new QFormLayout(page);
    form->addRow(kind);
    addFieldRow(*form, QStringLiteral("Low Res Image URL (LOWSRC) :"), m_lowSource);
    addFieldRow(*form, QStringLiteral("Link Destination URL (HREF) :"), m_link);
    addFieldRow(*form, QStringLiteral("Alignment :"), m_alignment);
    addFieldRow(*form, QStringLiteral("Border Width :"), m_border);
    addFieldRow(*form, QStringLiteral("Clear :"), m_clear);
    addFieldRow(*form, QStringLiteral("Units :"), m_units);
    addFieldRow(*form, QStringLiteral("Width :"), m_width);
    addFieldRow(*form, QStringLiteral("Height :"), m_height);
    addFieldRow(*form, QStringLiteral("H Space :"), m_horizontalSpace);
    addFieldRow(*form, QStringLiteral("V Space :"), m_verticalSpace);
    return page;
}

// The size is read from the file's header; the picture is not decoded. Only a regular file is
// read: a named pipe would keep the dialog waiting for good.
void ImageDialog::takeSize(const QString& picture)
{
    // Anything else leaves the size boxes as they are.
    if (!isRegularFile(picture))
        return;
    // size() gives an invalid size when the file cannot be read as an image or its format does not
    // tell the size beforehand. The boxes then keep their texts instead of being filled with -1.
    const QSize size = QImageReader(picture).size();
    if (size.isValid()) {
        // Replaces whatever was typed before: choosing a picture of 640 by 480 writes "640" and
        // "480" into the two boxes.
        m_width->setText(QString::number(size.width()));
        m_height->setText(QString::number(size.height()));
    }
}

// Takes the texts as shown, with no check or conversion: sizes, spaces and border remain strings,
// and an empty box gives an empty string. It changes nothing in the dialog, so it can be called
// for any number of previews before OK.
ImageFields ImageDialog::fields() const
{
    ImageFields fields;
    fields.source = m_source->text();
    fields.alternative = m_alternative->text();
    fields.figure = m_kind->chosen() == 1;
    fields.imageMap = m_imageMap->isChecked();
    fields.lowSource = m_lowSource->text();
    fields.link = m_link->text();
    // The lists are passed on by their visible text and not by index, so the entries' wording is
    // what the functions building the tag receive.
    fields.alignment = m_alignment->currentText();
    fields.border = m_border->currentText();
    fields.clear = m_clear->currentText();
    fields.units = m_units->currentText();
    fields.width = m_width->text();
    fields.height = m_height->text();
    fields.horizontalSpace = m_horizontalSpace->text();
    fields.verticalSpace = m_verticalSpace->text();
    return fields;
}

DialogResult runImageDialog(Editor& editor, QWidget* parent)
{
    ImageDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml
