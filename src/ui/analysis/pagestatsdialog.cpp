/*
 * Shows the figures of one scan of the active document on four tabs, a report and three lists with
 * their totals, and prints them. The constructor builds empty tabs; scan() then fills them from a
 * PageStatistics that the dialog keeps, and printing reads that kept result instead of scanning
 * again. The buttons carry the order of calls: Print is disabled until a scan has finished, and
 * Scan is not enabled again after its first press. A fresh scan therefore needs a new dialog.
 */
#include "ui/analysis/pagestatsdialog.h"

#include "core/analysis/analysiscommands.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/text/lineends.h"
#include "ui/analysis/analysislabels.h"
#include "ui/analysis/lineprinter.h"
#include "ui/analysis/stretchlistmodel.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListView>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// The background of a box, with black writing on it whatever the desktop's colours.
void paintBox(QWidget& box, const QColor& background)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, Qt::black);
    box.setPalette(palette);
}

// A count: white on red, without a leading blank.
QLabel* countLabel(const QString& name, QWidget* parent)
{
    auto* label = new PlainLabel(QString(), parent);
    label->setObjectName(name);
    // A label does not paint its own background by default, so without this the red set below
    // would not show. Labels take their colours from Window and WindowText, where the boxes in
    // paintBox use Base and Text.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setMinimumWidth(60);
    label->setMargin(2);
    return label;
}

QPushButton* columnButton(const QString& text, QLayout& column, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them. With this off, Enter does not start a scan or close the window by accident.
    button->setAutoDefault(false);
    column.addWidget(button);
    return button;
}

} // namespace

PageStatsDialog::PageStatsDialog(Editor& editor, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_tabs(new QTabWidget(this)), m_report(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Stats"));
    setWindowTitle(PageStatsCaption);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));

    auto* general = new QWidget(m_tabs);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(boldFileLabel(AnalysedFileLabel(editor), QStringLiteral("Label5"), general));
    m_report->setObjectName(QStringLiteral("Text1"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A fixed-pitch font together with no wrapping keeps any columns in the report lined up; long
    // lines are reached with the scroll bar.
    m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    paintBox(*m_report, Qt::yellow);
    generalLayout->addWidget(m_report, 1);
    m_tabs->addTab(general, PageStatsTabs[0]);
    // The three ListTab members hold no usable pointers until these calls return, so nothing that
    // fills the lists may run earlier. scan() reaches the lists by member and not by tab number,
    // so the order of the tabs can change without touching it, as long as titles and members stay
    // paired.
    m_images = addListTab(PageStatsTabs[1], QStringLiteral("List2"), QStringLiteral("Label4"), QColor(Qt::white));
    m_links = addListTab(PageStatsTabs[2], QStringLiteral("List3"), QStringLiteral("Label3"), QColor(Qt::cyan));
    m_tags = addListTab(PageStatsTabs[3], QStringLiteral("List1"), QStringLiteral("Label2"), QColor(Qt::green));
    // Opens on the tab added last: with four tabs this is index 3, the tags.
    m_tabs->setCurrentIndex(m_tabs->count() - 1);

    auto* buttons = new QVBoxLayout;
    m_scanButton = columnButton(QStringLiteral("&Scan Document"), *buttons, this);
    m_printButton = columnButton(QStringLiteral("&Print"), *buttons, this);
    m_doneButton = columnButton(QStringLiteral("&Done"), *buttons, this);
    columnButton(QStringLiteral("&Help"), *buttons, this)->setEnabled(false);
    buttons->addStretch();
    m_printButton->setEnabled(false);
    connect(m_scanButton, &QPushButton::clicked, this, &PageStatsDialog::scan);
    connect(m_printButton, &QPushButton::clicked, this, &PageStatsDialog::print);
    connect(m_doneButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    resize(640, 480);
}

// Builds one page with its list, model and total, adds it to the tabs and returns the pointers
// that scan() needs later. The struct owns nothing: the view and the label belong to the page, the
// model to the dialog, and Qt deletes them with their parents.
PageStatsDialog::ListTab PageStatsDialog::addListTab(const QString& title, const QString& listName,
                                                     const QString& countName, const QColor& background)
{
    auto* page = new QWidget(m_tabs);
    ListTab tab{new QListView(page), new StretchListModel(this), countLabel(countName, page)};
    tab.view->setObjectName(listName);
    tab.view->setModel(tab.model);
    tab.view->setUniformItemSizes(true);
    tab.view->setTextElideMode(Qt::ElideRight);
    tab.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    paintBox(*tab.view, background);
    auto* total = new QHBoxLayout;
    total->addWidget(new PlainLabel(QStringLiteral("Total : "), page));
    total->addWidget(tab.count);
    total->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tab.view, 1);
    layout->addLayout(total);
    m_tabs->addTab(page, title);
    return tab;
}

void PageStatsDialog::fillList(ListTab& tab, const TextStretches& entries)
{
    tab.model->setEntries(entries);
    // The total is taken from the same entries the model gets, so it agrees with the rows; an
    // empty list shows 0.
    tab.count->setText(QString::number(entries.size()));
}

void PageStatsDialog::scan()
{
    // Done and Scan are disabled while the page is scanned and the lists are filled. Only Done is
    // enabled again at the end, which is what limits the dialog to one scan.
    m_doneButton->setEnabled(false);
    m_scanButton->setEnabled(false);
    m_statistics = ScanActivePage(m_editor);
    // replace() changes the string it is called on, so it works on a copy; the report in
    // m_statistics keeps its own line ends for the printout.
    m_report->setPlainText(QString(m_statistics->report).replace(LineEnd, QStringLiteral("\n")));
    fillList(m_tags, m_statistics->tags);
    fillList(m_links, m_statistics->links);
    fillList(m_images, m_statistics->images);
    // Enabled only now, when m_statistics holds a result for printOn to print.
    m_printButton->setEnabled(true);
    m_doneButton->setEnabled(true);
}

void PageStatsDialog::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // The dialog has no way to print a selection and offers no printing to a file, so both choices
    // are taken out of the print dialog.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() == QDialog::Accepted)
        printOn(printer);
}

void PageStatsDialog::printOn(QPrinter& printer)
{
    // This method is public and can be called before a scan; it then prints nothing and gives no
    // message. The message appears only when there was something to print and printCopies returned
    // false, which it does at the first copy that fails.
    if (m_statistics && !printCopies(printer, PageStatsPrintout(m_editor, *m_statistics)))
        m_editor.ui.message(PrinterErrorMessage);
}

void runPageStats(Editor& editor, QWidget* parent)
{
    // The dialog lives on the stack and exec() blocks until it closes, so the scan it holds is
    // gone when this returns.
    PageStatsDialog dialog(editor, parent);
    dialog.exec();
}

} // namespace qhtml
