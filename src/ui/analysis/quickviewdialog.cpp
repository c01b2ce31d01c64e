/*
 * Draws a simple picture of a page: its title in a strip and one label for each placed text run on
 * a panel of fixed size. The constructor does the whole job, since the layout code decides where
 * runs go but has to ask this dialog how large a text will be, through measure(). The layout
 * reckons in twips and the widgets in pixels, so sizes are converted on the way in and positions
 * on the way out. The finished layout stays in m_layout, which addLabel reads for the background
 * colour.
 */
#include "ui/analysis/quickviewdialog.h"

#include "core/analysis/quickview.h"
#include "ui/analysis/quickviewlabel.h"
#include "ui/base/widgets/qtcolours.h"
#include "ui/base/widgets/twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

namespace {

const QSize PanelPixels(640, 440);
const QString LabelFontFamily = QStringLiteral("Arial");
const QColor TitleStripColour(Qt::yellow);

// A run's CR LF line ends are shown as the label's line breaks.
QString shownText(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void setRunFont(QLabel& label, int pointSize, bool bold, bool italic, bool underline)
{
    QFont font(LabelFontFamily);
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    label.setFont(font);
}

// Changes one colour role and leaves the rest of the palette as it was, so calls for different
// roles on the same widget add up.
void paint(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

Qt::Alignment textAlignment(RunAlignment alignment)
{
    switch (alignment) {
    case RunAlignment::Centre:
        return Qt::AlignHCenter;
    case RunAlignment::Right:
        return Qt::AlignRight;
    // Left shares the return at the end, which also gives a value outside the enumeration a
    // defined result.
    case RunAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

QuickViewDialog::QuickViewDialog(Editor& editor, const QString& page, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_title(new PlainLabel(QString(), this)), m_panel(new QWidget(this)),
      m_measuring(new PlainLabel(QString(), this))
{
    setObjectName(QStringLiteral("QV2"));
    setWindowTitle(QStringLiteral("Quick View"));
    // This label only serves as a ruler for measure(); unhidden, it would appear with the dialog,
    // as it is in no layout.
    m_measuring->hide();

    m_title->setObjectName(QStringLiteral("Label2"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFrameShape(QFrame::Box);
    m_title->setAutoFillBackground(true);
    paint(*m_title, QPalette::Window, TitleStripColour);
    paint(*m_title, QPalette::WindowText, Qt::black);

    m_panel->setObjectName(QStringLiteral("Picture1"));
    m_panel->setFixedSize(PanelPixels);
    m_panel->setAutoFillBackground(true);

    auto* done = new QPushButton(QStringLiteral("&Done"), this);
    done->setObjectName(QStringLiteral("Command1"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_panel);
    layout->addLayout(buttons);

    // A twip is 1/1440 inch. At 96 dots per inch a pixel is 15 twips, and the panel of 640 by 440
    // pixels would be 9600 by 6600.
    const QSize panel(toTwips(*this, PanelPixels.width()), toTwips(*this, PanelPixels.height()));
    // The layout calls back into measure() while it runs, so m_measuring has to exist by this
    // point. m_layout must be assigned before the loop below, because addLabel takes its colours
    // from it.
    m_layout = layOutQuickView(page, panel, [this](const QString& text, int pointSize, bool bold, bool italic) {
        return measure(text, pointSize, bold, italic);
    });
    paint(*m_panel, QPalette::Window, toQColor(m_layout.colours.background));
    for (const PlacedRun& run : m_layout.labels)
        addLabel(run);
    m_title->setText(shownText(m_layout.title));
}

// Sizes a text by giving it to the hidden label with the run's font and letting the label fit
// itself, the same steps addLabel takes for the visible one. The method is const, yet it changes
// that label: every call overwrites the text and font of the call before. Underlining is left off
// here even for links.
QSize QuickViewDialog::measure(const QString& text, int pointSize, bool bold, bool italic) const
{
    setRunFont(*m_measuring, pointSize, bold, italic, false);
    m_measuring->setText(shownText(text));
    m_measuring->adjustSize();
    return {toTwips(*this, m_measuring->width()), toTwips(*this, m_measuring->height())};
}

void QuickViewDialog::addLabel(const PlacedRun& run)
{
    auto* label = new QuickViewLabel(shownText(run.text), m_panel);
    label->setObjectName(QStringLiteral("Label1_%1").arg(run.label));
    const bool link = run.kind == RunKind::Link;
    setRunFont(*label, run.pointSize, run.bold, run.italic, link);
    // The label is shrunk to its text below, so alignment shows only in runs of several lines,
    // where it places the shorter lines against the longest.
    label->setAlignment(textAlignment(run.alignment));
    label->setAutoFillBackground(true);
    paint(*label, QPalette::Window, toQColor(m_layout.colours.background));
    paint(*label, QPalette::WindowText, toQColor(run.colour));
    if (link)
        label->setCursor(Qt::UpArrowCursor);
    label->adjustSize();
    label->move(fromTwips(*this, run.left), fromTwips(*this, run.top));
    // The run is captured by value, so the click handler has its own copy and does not depend on
    // the caller's reference. Every label is connected, whether a link or not, and
    // QuickViewLabelClicked gets the run to tell them apart.
    connect(label, &QuickViewLabel::clicked, this, [this, run] { QuickViewLabelClicked(m_editor, run); });
}

void runQuickView(Editor& editor, const QString& page, QWidget* parent)
{
    QuickViewDialog dialog(editor, page, parent);
    dialog.exec();
}

} // namespace qhtml
