#pragma once

#include "core/base/program/programstate.h"

#include <QString>

namespace qhtml {

struct Editor;

// What a find or replace dialog shows when a command opens it.
struct SearchFields
{
    QString findText;
    bool matchCase = false;
    SearchDirection direction = SearchDirection::Down;
    bool regularExpression = false;

    bool operator==(const SearchFields&) const = default;
};

// The Find dialog: the active pane's selection (else FindText), the case and the direction kept.
SearchFields findDialogFields(const Editor& editor);
// The Replace dialog: as the Find dialog, but searching the whole document.
SearchFields replaceDialogFields(const Editor& editor);
// Whether a dialog's Find or Replace All button can be pressed.
bool canSearchFor(const QString& findText);

// "&Find" (Ctrl+F): opens the Find dialog afresh; its first search ignores the previous position.
void OpenFindDialog(Editor& editor);
// "Find &Next" (F3): searches again for FindText, or opens the Find dialog when there is none.
void FindNext(Editor& editor);
// "&Replace": opens the Replace dialog afresh.
void OpenReplaceDialog(Editor& editor);

// What the dialogs' controls do. A direction button, the case box or the regular expression box
// counts at once.
void ChooseSearchDirection(Editor& editor, SearchDirection direction);
void ChooseMatchCase(Editor& editor, bool matchCase);
void ChooseRegularExpression(Editor& editor, bool regularExpression);
// Cancel keeps the dialog's text and case for the next search.
void CancelSearchDialog(Editor& editor, const QString& findText, bool matchCase);
// The Find dialog's "&Find": one search for its text.
void FindFromDialog(Editor& editor, const QString& findText);

// The Replace dialog's "Replace &All", in the direction the dialog shows.
struct ReplaceRequest
{
    QString findText;
    QString replaceText;
    SearchDirection direction = SearchDirection::AllDocument;
    bool allOpenDocuments = false;
};
// Replaces in the active document, or in every open document from the top, one after the other,
// and then goes back to the document that was active. A regular expression that is none is said
// once and nothing is replaced.
void ReplaceAll(Editor& editor, const ReplaceRequest& request);

} // namespace qhtml
