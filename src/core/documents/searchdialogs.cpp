/*
 * Carries out the commands and controls of the Find and Replace dialogs. The choices go into the
 * shared search state, which Search and ReplaceIn then read, so a find text has to be stored
 * before Search is called. Opening a dialog marks the next search as a first one, which makes it
 * ignore where the last find stood.
 */
#include "core/documents/searchdialogs.h"

#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/mainframe.h"
#include "core/documents/documentwindows.h"
#include "core/documents/search.h"

namespace qhtml {

namespace {

// A selection wins over the stored text but is not stored here; FindText changes only when the
// dialog hands its text back.
QString dialogFindText(const Editor& editor)
{
    const EditPane* pane = ActivePane(editor);
    return pane && pane->selLength() > 0 ? pane->selText() : editor.state.search.FindText;
}

// A dialog opened by its command starts from what the command found, even when it was open.
void openAfresh(Editor& editor, ToolWindow window)
{
    editor.state.search.FirstFind = true;
    // Closing first makes an open dialog start again with fresh fields.
    editor.frame.closeToolWindow(window);
    editor.frame.showToolWindow(window);
}

} // namespace

SearchFields findDialogFields(const Editor& editor)
{
    const SearchState& search = editor.state.search;
    return {dialogFindText(editor), search.MatchCase, search.FindDirection, search.RegularExpression};
}

// The whole document is only what the dialog shows at first: the stored direction stays until a
// direction is chosen or ReplaceAll sets it.
SearchFields replaceDialogFields(const Editor& editor)
{
    const SearchState& search = editor.state.search;
    return {dialogFindText(editor), search.MatchCase, SearchDirection::AllDocument, search.RegularExpression};
}

bool canSearchFor(const QString& findText)
{
    return !findText.isEmpty();
}

void OpenFindDialog(Editor& editor)
{
    openAfresh(editor, ToolWindow::Find);
}

void FindNext(Editor& editor)
{
    if (editor.state.search.FindText.isEmpty())
        OpenFindDialog(editor);
    else
        Search(editor);
}

void OpenReplaceDialog(Editor& editor)
{
    openAfresh(editor, ToolWindow::Replace);
}

void ChooseSearchDirection(Editor& editor, SearchDirection direction)
{
    editor.state.search.FindDirection = direction;
}

void ChooseMatchCase(Editor& editor, bool matchCase)
{
    editor.state.search.MatchCase = matchCase;
}

void ChooseRegularExpression(Editor& editor, bool regularExpression)
{
    editor.state.search.RegularExpression = regularExpression;
}

void CancelSearchDialog(Editor& editor, const QString& findText, bool matchCase)
{
    editor.state.search.FindText = findText;
    editor.state.search.MatchCase = matchCase;
}

void FindFromDialog(Editor& editor, const QString& findText)
{
    editor.state.search.FindText = findText;
    Search(editor);
}

void ReplaceAll(Editor& editor, const ReplaceRequest& request)
{
    SearchState& search = editor.state.search;
    search.FindDirection = request.direction;
    // A pattern that is none is said once, not once for each document.
    if (!SearchPatternUsable(editor, request.findText))
        return;
    if (!request.allOpenDocuments) {
        ReplaceIn(editor, request.findText, request.replaceText);
        return;
    }
    DocumentWindow* active = ActiveWindow(editor);
    for (DocumentWindow* window : editor.state.documents.openWindows()) {
        ActivateDocumentWindow(editor, *window);
        // Both values are set again for each window, because ReplaceIn clears FirstFind after a
        // replacement. Together they make searchStart return 0, so every document is searched from
        // its top wherever its caret stands and whatever direction was requested.
        search.FirstFind = true;
        search.FindDirection = SearchDirection::AllDocument;
        ReplaceIn(editor, request.findText, request.replaceText);
    }
    // There may have been no active window to go back to.
    if (active)
        ActivateDocumentWindow(editor, *active);
}

} // namespace qhtml
