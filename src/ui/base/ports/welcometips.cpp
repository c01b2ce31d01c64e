/*
 * Builds a dialog that steps through a fixed list of tips. The constructor lays out the widgets
 * and shows the first tip; the Next Tip button then hands showTip the index after the current one,
 * and showTip wraps it round at the end of the list. Nothing is saved here: the check box holds
 * the person's choice, and showAtStartup() reads it while the dialog exists.
 */
#include "ui/base/ports/welcometips.h"

#include "ui/base/widgets/plainlabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// showTip takes its index modulo the length of this list, so at least one entry must stay.
// Otherwise tips can be added or taken out with no change elsewhere.
const QStringList Tips = {
    QStringLiteral("Select some text and click Bold, Italics or a palette entry: the tags go around your "
                   "selection, in upper or lower case as you chose in the options."),
    QStringLiteral("The palette buttons below the toolbars (Page, Heading, Colour, Text, Table...) hold "
                   "every element and attribute the editor knows. A click inserts it at the caret."),
    QStringLiteral("Repeat Last Tag puts the tag you inserted last around the new selection."),
    QStringLiteral("F12 paints your markup in colours: tags, comments, quoted values and unclosed tags "
                   "each have their own. F11 paints it plain again."),
    QStringLiteral("The wizards write whole tables, forms, frames, lists and links for you; Preview shows "
                   "the code before it goes into your page."),
    QStringLiteral("Undo remembers your last six changes in each window; Redo brings back the last undo."),
    QStringLiteral("F5 shows or hides the toolbars; the options let you place them and the tabs at the "
                   "top or the bottom of the window."),
};

} // namespace

WelcomeTips::WelcomeTips(bool showAtStartup, QWidget* parent)
    : QDialog(parent), m_tip(new PlainLabel(QString(), this)), m_showAtStartup(new QCheckBox(QStringLiteral("&Show these tips at start-up"), this))
{
    setObjectName(QStringLiteral("WelcomeTips"));
    setWindowTitle(QStringLiteral("Welcome to Quorbel HTML"));
    m_tip->setWordWrap(true);
    m_tip->setMinimumSize(360, 90);
    m_tip->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_showAtStartup->setChecked(showAtStartup);
    auto* next = new QPushButton(QStringLiteral("&Next Tip"), this);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    // Enter closes the dialog unless Next Tip has the focus, since a focused push button in a
    // dialog takes Enter itself.
    close->setDefault(true);
    connect(next, &QPushButton::clicked, this, [this] { showTip(m_index + 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showAtStartup);
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new PlainLabel(QStringLiteral("Did you know..."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(m_tip, 1);
    layout->addLayout(buttons);
    showTip(0);
}

// The answer is the same whether the dialog was accepted or dismissed with Escape.
bool WelcomeTips::showAtStartup() const
{
    return m_showAtStartup->isChecked();
}

void WelcomeTips::showTip(int index)
{
    // With 7 tips, Next Tip on the last one asks for index 7, and 7 % 7 is 0, the first tip again.
    // A negative index would give a negative remainder, so callers must pass 0 or more.
    m_index = index % int(Tips.size());
    m_tip->setText(Tips.at(m_index));
}

} // namespace qhtml
