/*
 * Lets the user build a frameset page by picking a layout from picture buttons and filling in a
 * source and a scrolling mode for each of its frames. The constructor makes a row for every
 * possible frame once, and choosing a style merely shows or hides rows, so nothing typed is lost
 * by trying another layout. The button group holds the chosen style, with the style number as
 * button id. OK gathers the widgets into a FramesFields through fields() and hands that to
 * BuildFrames, whose text becomes the dialog's result.
 */
#include "ui/wizards/frameswizarddialog.h"

#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/urlbox.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace qhtml {

namespace {

constexpr int PictureWidth = 40;
constexpr int PictureHeight = 32;

// A style's picture: its frames as the page lays them out, each with its number.
QIcon stylePicture(int style)
{
    QPixmap picture(PictureWidth, PictureHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(QPen(Qt::darkBlue, 1));
    for (const FramePlace& place : framePlaces(style)) {
        // Places are fractions of the page. They are scaled to 39 by 31, not 40 by 32, so that the
        // one-pixel outline of a frame touching the right or bottom edge still falls inside the
        // pixmap: a full-width frame runs from 0 to 39, the last column.
        const QRectF frame(place.left * (PictureWidth - 1), place.top * (PictureHeight - 1),
                           place.width * (PictureWidth - 1), place.height * (PictureHeight - 1));
        // Frame 1 gets a bluish fill and the others a grey one, painted before the outline and
        // number so as not to cover them.
        painter.fillRect(frame, place.frame == 1 ? QColor(0xdd, 0xe8, 0xff) : QColor(0xf4, 0xf4, 0xf4));
        painter.drawRect(frame);
        painter.drawText(frame, Qt::AlignCenter, QString::number(place.frame));
    }
    return QIcon(picture);
}

} // namespace

FramesWizardDialog::FramesWizardDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, FramesWizardCaption, parent), m_title(textBox(QStringLiteral("PageTitle"), this)),
      m_styles(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Frame"));
    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new PlainLabel(QStringLiteral("Page Title : "), this);
    titleLabel->setBuddy(m_title);
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(m_title, 1);
    fieldsLayout().addLayout(titleRow);
    fieldsLayout().addWidget(stylesBox());

    auto* grid = new QGridLayout;
    grid->addWidget(new PlainLabel(QStringLiteral("Destination URL"), this), 0, 1);
    grid->addWidget(new PlainLabel(QStringLiteral("Scroll"), this), 0, 2);
    for (int i = 0; i < FrameCount; ++i) {
        const QString number = QString::number(i + 1);
        m_rows[i] = new QWidget(this);
        // A hidden row keeps its place, so the dialog keeps its size and place whatever the style.
        QSizePolicy keepPlace = m_rows[i]->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        m_rows[i]->setSizePolicy(keepPlace);
        auto* row = new QHBoxLayout(m_rows[i]);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = new PlainLabel(QStringLiteral("Frame #") + number + QStringLiteral(" :"), m_rows[i]);
        m_urls[i] = new UrlBox(editor, QStringLiteral("Frame") + number, UrlBox::Field::SavedUrls, m_rows[i]);
        m_urls[i]->setText(QString());
        m_urls[i]->addUrlButton();
        m_urls[i]->addPickButton(QStringLiteral("..."), QStringLiteral("BrowseFrame") + number,
                                 [&editor] { return BrowseFrameSource(editor); });
        label->setBuddy(m_urls[i]->field());
        m_scrolling[i] = listWithFreeText(QStringLiteral("Scroll") + number, ScrollingItems, m_rows[i]);
        // No entry is preselected: the scrolling text starts empty until one is picked or typed.
        m_scrolling[i]->setCurrentIndex(-1);
        m_scrolling[i]->clearEditText();
        row->addWidget(label);
        row->addWidget(m_urls[i], 1);
        row->addWidget(m_scrolling[i]);
        // Grid row 0 holds the column headings, so frame i goes to row i + 1. The row widget spans
        // all three columns, since it carries its own label, URL and scrolling list.
        grid->addWidget(m_rows[i], i + 1, 0, 1, 3);
        // Connected after the initial setText, so that setting up the box does not count as a
        // change by the user.
        connect(m_urls[i], &UrlBox::changed, this, &FramesWizardDialog::markDirty);
    }
    fieldsLayout().addLayout(grid);
    fieldsLayout().addStretch();

    addOkButton([this] { return TagPair{BuildFrames(fields()), QString()}; }, ButtonText::Ok);
    addCancelButton(FramesCancelQuestion);
    addButton(ButtonText::Help, {})->setEnabled(false);
    // Must come after the style buttons and the rows exist, as it checks a button and shows or
    // hides every row.
    chooseStyle(DefaultFrameStyle);
    resize(640, sizeHint().height());
}

QWidget* FramesWizardDialog::stylesBox()
{
    auto* box = new QGroupBox(QStringLiteral("Stored Styles"), this);
    auto* row = new QHBoxLayout(box);
    for (const int style : FrameStyleOrder) {
        auto* button = new QToolButton(box);
        button->setObjectName(QStringLiteral("Style%1").arg(style));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(stylePicture(style));
        button->setIconSize(QSize(PictureWidth, PictureHeight));
        button->setToolTip(QStringLiteral("Style %1").arg(style));
        // The style number is the button's id, so idClicked and checkedId give a style directly,
        // whatever order the buttons are shown in.
        m_styles->addButton(button, style);
        row->addWidget(button);
    }
    row->addStretch();
    // idClicked is sent for user clicks and not for setChecked, so chooseStyle does not call
    // itself.
    connect(m_styles, &QButtonGroup::idClicked, this, &FramesWizardDialog::chooseStyle);
    return box;
}

void FramesWizardDialog::chooseStyle(int style)
{
    // After a click the button is already checked; this is for the constructor's call. The style
    // must be one of the ids added in stylesBox, or there is no button to check.
    m_styles->button(style)->setChecked(true);
    // Frames are filled from the first row on: a style with two frames shows rows 0 and 1 and
    // hides the rest.
    for (int i = 0; i < FrameCount; ++i)
        m_rows[i]->setVisible(i < framesOfStyle(style));
}

FramesFields FramesWizardDialog::fields() const
{
    FramesFields fields;
    fields.title = m_title->text();
    fields.style = m_styles->checkedId();
    // Hidden rows are read too, so the result may carry texts for frames the chosen style does not
    // have.
    for (int i = 0; i < FrameCount; ++i) {
        fields.urls[i] = m_urls[i]->text();
        fields.scrolling[i] = m_scrolling[i]->currentText();
    }
    return fields;
}

DialogResult runFramesWizard(Editor& editor, QWidget* parent)
{
    FramesWizardDialog wizard(editor, parent);
    return wizard.run();
}

} // namespace qhtml
