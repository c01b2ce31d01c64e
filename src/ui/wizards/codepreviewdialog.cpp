/*
 * Fills a read-only, fixed-width text box once, in the constructor, and closes as accepted when
 * the close button is pressed. Long text is cut at PreviewLimit characters. The cut is made before
 * CR LF becomes one line break, so both characters of a pair count towards the limit.
 */
#include "ui/wizards/codepreviewdialog.h"

#include "core/wizards/wizardframe.h"
#include "ui/wizards/buttontexts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

CodePreviewDialog::CodePreviewDialog(const QString& text, QWidget* parent) : CentredDialog(parent), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(PreviewCaption);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The box shows one line break where the text has CR LF.
    m_text->setPlainText(QString(text.left(PreviewLimit)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    auto* close = new QPushButton(QStringLiteral("&CLOSE"), this);
    auto* help = new QPushButton(ButtonText::Help, this);
    help->setEnabled(false);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    resize(640, 420);
}

// Reads the text back from the box, not from the constructor's argument, so it has LF line ends
// and is cut at the limit.
QString CodePreviewDialog::shownText() const
{
    return m_text->toPlainText();
}

} // namespace qhtml
