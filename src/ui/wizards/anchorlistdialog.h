#pragma once

#include "core/wizards/anchors.h"
#include "ui/wizards/wizarddialog.h"

#include <optional>

class QListWidget;

namespace qhtml {

// "Chose An Local Anchor": the named anchors of the page, "#" and the name. OK takes the only one
// or the selected one (an empty text when none is); a double-click takes that one.
class AnchorListDialog : public WizardDialog
{
    Q_OBJECT

public:
    AnchorListDialog(Editor& editor, const QStringList& anchors, QWidget* parent = nullptr);

private:
    QListWidget* m_anchors;
};

// Shows the anchor list; the anchor chosen, or nothing when it was cancelled.
std::optional<QString> runAnchorList(Editor& editor, const QStringList& anchors, QWidget* parent);

} // namespace qhtml
