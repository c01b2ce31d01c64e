#pragma once

#include "core/analysis/quickviewlayout.h"
#include "ui/base/widgets/centreddialog.h"

class QLabel;

namespace qhtml {

struct Editor;
class PlainLabel;

// "Quick View" (QV2): the page's title in a strip, and below it the page panel with the text runs
// as the quick view's layout places them, in the page's colours. A click on a link label names it.
class QuickViewDialog : public CentredDialog
{
    Q_OBJECT

public:
    QuickViewDialog(Editor& editor, const QString& page, QWidget* parent = nullptr);

    // The page as laid out on the panel.
    const QuickViewPage& layout() const { return m_layout; }

private:
    QSize measure(const QString& text, int pointSize, bool bold, bool italic) const;
    void addLabel(const PlacedRun& run);

    Editor& m_editor;
    PlainLabel* m_title;
    QWidget* m_panel;
    QLabel* m_measuring; // sizes a text as its label would be sized
    QuickViewPage m_layout;
};

// Shows the quick view of a page until "&Done" or the close box.
void runQuickView(Editor& editor, const QString& page, QWidget* parent);

} // namespace qhtml
