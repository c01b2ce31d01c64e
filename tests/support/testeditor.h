#pragma once

#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "scriptedui.h"
#include "testframe.h"
#include "testhome.h"

namespace qhtml::test {

// The program's state, a scripted Ui and a stand-in main window, in a fresh program folder.
struct TestEditor
{
    TestEditor();

    // A new active window holding text, unchanged, with an empty undo history.
    DocumentWindow& openWindow(const QString& text = QString(), const QString& caption = QString());
    // The same with its text and selection written as markedpane.h reads them.
    DocumentWindow& openMarked(const QString& marked);
    // The visible pane of the active window.
    MemoryPane& pane();
    // The visible pane of a slot's window.
    MemoryPane& paneOf(int slot);
    bool changed(int slot) const { return state.documents.slot(slot).changed; }

    TestHome home;
    ScriptedUi ui;
    TestFrame frame; // outlives the state, whose windows hold its views
    ProgramState state;
    Editor editor{state, ui, frame};
};

} // namespace qhtml::test
