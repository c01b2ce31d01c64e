#pragma once

#include "core/analysis/htmlchecker.h"
#include "ui/base/widgets/centreddialog.h"

class QCheckBox;
class QListWidget;

namespace qhtml {

struct Editor;

// "HTML Checker": the six targets to check against and the report on the active document, made
// afresh by each press of "&Check".
class HtmlCheckerDialog : public CentredDialog
{
    Q_OBJECT

public:
    explicit HtmlCheckerDialog(Editor& editor, QWidget* parent = nullptr);

    TickedTargets ticked() const;

private:
    void check();

    Editor& m_editor;
    std::array<QCheckBox*, CheckTargetCount> m_targets{};
    QListWidget* m_report;
};

void runHtmlChecker(Editor& editor, QWidget* parent);

} // namespace qhtml
