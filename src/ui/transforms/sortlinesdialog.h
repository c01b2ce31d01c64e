#pragma once

#include "core/transforms/sortlines.h"
#include "ui/base/widgets/centreddialog.h"

#include <optional>

class QRadioButton;

namespace qhtml {

// "Sort Selected Lines": the selected lines as they stand and sorted, side by side, and the order
// the sorted block is to take. The lists are for viewing only.
class SortLinesDialog : public CentredDialog
{
    Q_OBJECT

public:
    SortLinesDialog(const QStringList& lines, QWidget* parent = nullptr);

    // The order chosen with "&Done"; nothing after "&Cancel" or the close box.
    const std::optional<SortOrder>& chosenOrder() const { return m_chosen; }

private:
    void done();

    QRadioButton* m_ascending;
    std::optional<SortOrder> m_chosen;
};

// Shows the sort dialog over lines; the order chosen, or nothing when it was cancelled.
std::optional<SortOrder> runSortLinesDialog(const QStringList& lines, QWidget* parent);

} // namespace qhtml
