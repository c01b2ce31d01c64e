/*
 * Builds a window of tick boxes over a report list and checks the active page against whatever is
 * ticked. Nothing is checked on opening: a press of "&Check" gathers the boxes into a
 * CheckChoices, hands it to CheckActivePage with the editor and lists the lines that come back.
 * The boxes themselves are the only record of the choices, so a change of tick shows in the report
 * only after the next press.
 */
#include "ui/analysis/htmlcheckerdialog.h"

#include "core/analysis/analysiscommands.h"
#include "core/analysis/html5check.h"
#include "ui/analysis/analysislabels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

HtmlCheckerDialog::HtmlCheckerDialog(Editor& editor, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_html5(new QCheckBox(Html5TargetCaption, this)),
      m_report(new QListWidget(this))
{
    setObjectName(QStringLiteral("Tagcheck"));
    setWindowTitle(HtmlCheckerCaption);

    auto* targets = new QGridLayout;
    for (int target = 0; target < CheckTargetCount; ++target) {
        auto* box = new QCheckBox(QString::fromLatin1(CheckTargets[target].caption), this);
        box->setObjectName(QStringLiteral("Check%1").arg(target + 1));
        box->setChecked(true);
        // The boxes fill the grid downwards, three to a column: target 4 goes to row 1, column 1
        // and is named Check5. Six targets take columns 0 and 1, which leaves row 0 of column 2
        // free for the HTML5 box below; a seventh target would land on that same cell.
        targets->addWidget(box, target % 3, target / 3);
        m_targets[target] = box;
    }
    m_html5->setObjectName(QStringLiteral("Check%1").arg(CheckTargetCount + 1));
    targets->addWidget(m_html5, 0, 2);
    m_report->setObjectName(QStringLiteral("List1"));
    m_report->setUniformItemSizes(true);

    auto* checkButton = new QPushButton(QStringLiteral("&Check"), this);
    auto* doneButton = new QPushButton(QStringLiteral("&Done"), this);
    auto* helpButton = new QPushButton(QStringLiteral("&Help"), this);
    helpButton->setEnabled(false);
    connect(checkButton, &QPushButton::clicked, this, &HtmlCheckerDialog::check);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {checkButton, doneButton, helpButton})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* choices = new QVBoxLayout;
    choices->addWidget(boldFileLabel(AnalysedFileLabel(editor), QStringLiteral("Label2"), this));
    auto* targetsLabel = new PlainLabel(HtmlCheckerTargetsLabel, this);
    targetsLabel->setObjectName(QStringLiteral("Label1"));
    choices->addWidget(targetsLabel);
    choices->addLayout(targets);
    auto* top = new QHBoxLayout;
    top->addLayout(choices, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_report, 1);
    resize(560, 520);
}

CheckChoices HtmlCheckerDialog::choices() const
{
    CheckChoices choices;
    for (int target = 0; target < CheckTargetCount; ++target)
        choices.targets[target] = m_targets[target]->isChecked();
    choices.html5 = m_html5->isChecked();
    return choices;
}

void HtmlCheckerDialog::check()
{
    // addItems appends, so without the clearing a second check would be listed below the first.
    m_report->clear();
    m_report->addItems(CheckActivePage(m_editor, choices()));
}

void runHtmlChecker(Editor& editor, QWidget* parent)
{
    HtmlCheckerDialog dialog(editor, parent);
    dialog.exec();
}

} // namespace qhtml
