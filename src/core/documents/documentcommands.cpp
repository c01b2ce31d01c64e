/*
 * Fills the command table with the entries for document windows: opening, saving, closing, undo,
 * the arranging of windows and the toolbar's file and edit buttons. An entry joins a key, a menu
 * text, a shortcut and the function to run. Functions that take just the editor go through
 * finishing, while arranging builds its own runnable because it must also carry a value. The small
 * functions before the table adapt calls to that form or add the layout work that a menu needs.
 */
#include "core/documents/documentcommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/framecommands.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/state/documentwindow.h"
#include "core/documents/clipboardcommands.h"
#include "core/documents/documentwindows.h"
#include "core/documents/filebuttons.h"
#include "core/documents/opendocument.h"
#include "core/documents/savedocument.h"
#include "core/documents/undo.h"
#include "core/documents/windowmenu.h"

namespace qhtml {

namespace {

// "&Open..." of a document window: the new window gets its tab and the bars their places.
void OpenFromDocumentMenu(Editor& editor)
{
    // The result is not looked at: the bars and tabs are brought up to date even when nothing was
    // opened.
    OpenCommand(editor);
    LayoutBars(editor);
    RefreshTabs(editor);
}

// "&Open" of the main window's own menu.
void OpenFromFrameMenu(Editor& editor)
{
    // Unlike the document menu's version, this lays out the bars only when OpenCommand reports
    // success, and leaves the tabs alone.
    if (OpenCommand(editor))
        LayoutBars(editor);
}

void CloseActive(Editor& editor)
{
    CloseActiveWindow(editor);
}

void CloseEvery(Editor& editor)
{
    CloseAllWindows(editor);
}

void ExitProgram(Editor& editor)
{
    editor.frame.closeMainWindow();
}

void EndProgramAtOnce(Editor& editor)
{
    editor.frame.endAtOnce();
}

// One function serves the four arranging commands, each with its own value.
CommandRun arranging(Arrangement arrangement)
{
    // The value is captured by copy because the returned function runs long after this call has
    // ended; a reference to the parameter would dangle. It returns CommandEnd::Finished itself, as
    // it is not wrapped in finishing.
    return [arrangement](Editor& editor) {
        ArrangeWindows(editor, arrangement);
        return CommandEnd::Finished;
    };
}

// Reads the flag kept on the active window, so the answer follows a change of window; with no
// window open it is false.
bool undoEnabled(const Editor& editor)
{
    const DocumentWindow* active = ActiveWindow(editor);
    return active && active->undoItemEnabled();
}

bool redoEnabled(const Editor& editor)
{
    const DocumentWindow* active = ActiveWindow(editor);
    return active && active->redoItemEnabled();
}

} // namespace

void AddDocumentCommands(CommandTable& commands)
{
    commands.add({CommandKey::Open, QStringLiteral("&Open..."), QStringLiteral("Ctrl+O"), finishing(OpenFromDocumentMenu)});
    // An empty third field means no shortcut. Ctrl+O is given to the document window's Open alone,
    // so the key is not claimed twice.
    commands.add({CommandKey::FrameOpen, QStringLiteral("&Open"), QString(), finishing(OpenFromFrameMenu)});
    commands.add({CommandKey::Save, QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), finishing(SaveActive)});
    commands.add({CommandKey::SaveAs, QStringLiteral("Save &As..."), QString(), finishing(SaveAs)});
    // The "&" stands before the access letter: L here, which leaves S to Save and A to Save As.
    commands.add({CommandKey::SaveAll, QStringLiteral("Save A&ll"), QString(), finishing(SaveAll)});
    commands.add({CommandKey::Close, QStringLiteral("Cl&ose"), QString(), finishing(CloseActive)});
    commands.add({CommandKey::Exit, QStringLiteral("E&xit"), QString(), finishing(ExitProgram)});
    // Carries the same words as Exit but runs endAtOnce, where Exit runs closeMainWindow. The two
    // keys are not interchangeable.
    commands.add({CommandKey::FrameExit, QStringLiteral("E&xit"), QString(), finishing(EndProgramAtOnce)});
    // The last field is the enabled test. In this table the menu's Undo and Redo are the entries
    // that have one.
    commands.add({CommandKey::Undo, QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"), finishing(UndoLast), undoEnabled});
    commands.add({CommandKey::Redo, QStringLiteral("&Redo"), QStringLiteral("Ctrl+Shift+Z"), finishing(RedoLast), redoEnabled});

    commands.add({CommandKey::Cascade, QStringLiteral("&Cascade"), QString(), arranging(Arrangement::Cascade)});
    commands.add({CommandKey::TileHorizontal, QStringLiteral("Tile &Horizontal"), QString(), arranging(Arrangement::TileHorizontal)});
    commands.add({CommandKey::TileVertical, QStringLiteral("Tile &Vertical"), QString(), arranging(Arrangement::TileVertical)});
    commands.add({CommandKey::ArrangePads, QStringLiteral("&Arrange Pads"), QString(), arranging(Arrangement::ArrangeIcons)});
    commands.add({CommandKey::CloseAll, QStringLiteral("&Close All"), QString(), finishing(CloseEvery)});
    commands.add({CommandKey::MaximizeWebDocument, QStringLiteral("&Maximize Web Document"), QString(), finishing(MaximizeWebDocument)});
    commands.add({CommandKey::MinimizeAll, QStringLiteral("M&inimize All"), QString(), finishing(MinimizeAll)});

    // The file and edit buttons of the toolbar.
    commands.add({ButtonKey::Open, QString(), QString(), finishing(OpenButton)});
    // Buttons have keys of their own, with no text or shortcut, and can run something else than
    // the menu entry of the same name: SaveButton here, SaveActive in the menu.
    commands.add({ButtonKey::Save, QString(), QString(), finishing(SaveButton)});
    commands.add({ButtonKey::SaveAll, QString(), QString(), finishing(SaveAllButton)});
    // Cut, Copy and Paste are registered here under button keys only, with no shortcut.
    commands.add({ButtonKey::Cut, QString(), QString(), finishing(CutSelection)});
    commands.add({ButtonKey::Copy, QString(), QString(), finishing(CopySelection)});
    commands.add({ButtonKey::Paste, QString(), QString(), finishing(PasteClipboard)});
    // Shares UndoLast with the menu entry but has no enabled test, so a click reaches UndoLast
    // whatever undoEnabled would say.
    commands.add({ButtonKey::Undo, QString(), QString(), finishing(UndoLast)});
}

} // namespace qhtml
