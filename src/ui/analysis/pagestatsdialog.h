#pragma once

#include "core/analysis/pagestatistics.h"
#include "ui/base/widgets/centreddialog.h"

#include <optional>

class QLabel;
class QListView;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTabWidget;

namespace qhtml {

struct Editor;
class StretchListModel;

// "Page Stats": one scan of the active document, shown as a report and the lists of its tags, link
// targets and image sources, and printed on request.
class PageStatsDialog : public CentredDialog
{
    Q_OBJECT

public:
    explicit PageStatsDialog(Editor& editor, QWidget* parent = nullptr);

    // Prints the scan on a printer the person has chosen; a printer out of reach is reported.
    void printOn(QPrinter& printer);

private:
    // A list tab: the list and its "Total : " count.
    struct ListTab
    {
        QListView* view;
        StretchListModel* model;
        QLabel* count;
    };

    ListTab addListTab(const QString& title, const QString& listName, const QString& countName, const QColor& background);
    void scan();
    void print();
    static void fillList(ListTab& tab, const TextStretches& entries);

    Editor& m_editor;
    QTabWidget* m_tabs;
    QPlainTextEdit* m_report;
    ListTab m_images;
    ListTab m_links;
    ListTab m_tags;
    QPushButton* m_scanButton;
    QPushButton* m_printButton;
    QPushButton* m_doneButton;
    std::optional<PageStatistics> m_statistics;
};

void runPageStats(Editor& editor, QWidget* parent);

} // namespace qhtml
