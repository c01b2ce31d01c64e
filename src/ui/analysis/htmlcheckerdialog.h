#pragma once

#include "core/analysis/pagecheck.h"
#include "ui/base/widgets/centreddialog.h"

class QCheckBox;
class QListWidget;

namespace qhtml {

struct Editor;

// "HTML Checker": the six targets of the compatibility table and HTML5 (not ticked at first) to
// check against, and the report on the active document, made afresh by each press of "&Check".
class HtmlCheckerDialog : public CentredDialog
{
    Q_OBJECT

public:
    explicit HtmlCheckerDialog(Editor& editor, QWidget* parent = nullptr);

    CheckChoices choices() const;

private:
    void check();

    Editor& m_editor;
    std::array<QCheckBox*, CheckTargetCount> m_targets{};
    QCheckBox* m_html5;
    QListWidget* m_report;
};

void runHtmlChecker(Editor& editor, QWidget* parent);

} // namespace qhtml
