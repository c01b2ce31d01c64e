#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/tags/tagprimitives.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qhtml {

class Ui;
struct Editor;

// What every wizard dialog shares: the Cancel question, Help, Preview and the way a wizard's
// text gets into the document. The dialogs hold the fields and WizardDirty; the rules are here.

// The help topics of the wizards' Help buttons.
namespace HelpContext {
constexpr int LinkWizard = 100;
constexpr int UrlWizard = 101;
constexpr int AnchorList = 102;
constexpr int Anchor = 103;
constexpr int RuleWizard = 104;
constexpr int ListWizard = 105;
constexpr int HomePageWizard = 106;
constexpr int NewDocumentWizard = 107;
constexpr int DocumentWizard = 108;
constexpr int FontWizard = 110;
constexpr int MarqueeWizard = 111;
constexpr int ImageWizard = 112;
constexpr int FormWizard = 113;
constexpr int TableWizard = 114;
} // namespace HelpContext

inline const QString PreviewCaption = QStringLiteral("Code Preview");
// The preview box shows at most this many characters.
constexpr int PreviewLimit = 60000;

// Whether a wizard closes on Cancel. Unchanged (WizardDirty false) it closes at once; after a
// change only when the person answers Yes to the wizard's own question. A wizard without a
// question always closes.
bool wizardMayCancel(Ui& ui, bool wizardDirty, const QString& question);

// What the Preview dialog shows for the text a wizard built: its start and end text in the tag
// case, as the insertion would fold them. Afterwards TagPair is empty, as after every preview.
QString PreviewText(Editor& editor, const TagPair& built);

// The selected text of the active pane, which a wizard opens with; empty when no document window
// is open.
QString ActiveSelection(const Editor& editor);

// The number texts first to last, the items of a wizard's count lists.
QStringList numberItems(int first, int last);

// Runs a wizard whose text replaces the selection of the active pane (at the caret when nothing
// is selected), in the tag case. False when it was cancelled. The table wizard and the colour
// code dialog run through it.
bool RunInsertWizard(Editor& editor, const std::function<DialogResult()>& show);

// Runs a wizard whose page opens in a new untitled window, in the tag case, its tab chosen; the
// marker waits in WizardResult while it runs. False when it was cancelled.
bool RunNewWindowWizard(Editor& editor, const QString& marker, const std::function<DialogResult()>& show);

} // namespace qhtml
