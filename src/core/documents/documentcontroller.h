#pragma once

#include "core/base/ports/windowevents.h"
#include "core/base/state/documentlimits.h"
#include "core/base/state/undostack.h"

namespace qhtml {

class DocumentWindow;
struct Editor;

inline const QString TextSpaceMessage = QStringLiteral(
    "SORRY TEXT SPACE SHORTAGE\rSAVE WORK NOW!!!!\rAND CONTINUE EDITING IN A WORD PROCESSOR");

// The event handlers of one document window: what typing, changes and activation do.
class DocumentController : public WindowEvents
{
public:
    DocumentController(Editor& editor, DocumentWindow& window);

    void paneTextChanged(EditPane& pane) override;
    void paneSelectionChanged(EditPane& pane) override;
    bool paneKeyPress(EditPane& pane, QChar character) override;

    void windowActivated() override;
    void paneGotFocus() override;
    bool requestClose() override;

private:
    void refuseTextSpace(EditPane& pane);
    bool colourClosingBracket(EditPane& pane);
    bool colourOpeningBracket(EditPane& pane);

    Editor& m_editor;
    DocumentWindow& m_window;
    PaneSnapshot m_accepted; // the pane as it was after the last change it was let take
    bool m_restoring = false;
};

} // namespace qhtml
