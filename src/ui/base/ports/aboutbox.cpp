/*
 * Builds the whole dialog in its constructor: name, version and purpose stacked above an OK button
 * that closes it.
 */
#include "ui/base/ports/aboutbox.h"

#include "core/base/text/programtitle.h"
#include "ui/base/widgets/plainlabel.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace qhtml {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About ") + ProgramTitle);
    auto* layout = new QVBoxLayout(this);
    auto* name = new PlainLabel(ProgramTitle, this);
    QFont title = name->font();
    title.setBold(true);
    // Scales the label's own font, so 10 points become 15.
    title.setPointSizeF(title.pointSizeF() * 1.5);
    name->setFont(title);
    // QHTML_VERSION must expand to a string literal, because QStringLiteral works at compile time.
    auto* version = new PlainLabel(QStringLiteral("Version %1").arg(QStringLiteral(QHTML_VERSION)), this);
    auto* purpose = new PlainLabel(QStringLiteral("An editor for people who write their web pages by hand: "
                                              "tags, palettes and wizards write the markup with you, "
                                              "and nothing you type is ever changed behind your back."),
                               this);
    // Without wrapping, the label would ask for the width of the whole text on one line.
    purpose->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The casts give the braced list a single element type; its order is the order from top to
    // bottom.
    for (QWidget* widget : {static_cast<QWidget*>(name), static_cast<QWidget*>(version), static_cast<QWidget*>(purpose),
                            static_cast<QWidget*>(buttons)})
        layout->addWidget(widget);
    setMinimumWidth(360);
}

} // namespace qhtml
