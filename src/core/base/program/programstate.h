#pragma once

#include "core/base/files/datafile.h"
#include "core/base/files/filewatch.h"
#include "core/base/program/urllist.h"
#include "core/base/recovery/recoverykeeper.h"
#include "core/base/spelling/spelling.h"
#include "core/base/state/appsettings.h"
#include "core/base/state/documentlimits.h"
#include "core/base/state/documenttable.h"
#include "core/base/state/framestate.h"
#include "core/base/state/pagecolours.h"
#include "core/base/state/tagstate.h"
#include "core/base/state/tagtables.h"

#include <QPoint>
#include <QString>

namespace qhtml {

// The number the preview files are counted from at every start.
inline const QString FirstPreviewCounter = QStringLiteral("10000");

// Where the program keeps its files, and the version it runs as.
struct ProgramPaths
{
    QString ProgramFolder; // ends in "/"
    QString ShippedDataFolder; // the files the program ships, copied into ProgramFolder when missing there
    QString VersionStamp;
    bool FirstRunOfVersion = true;
};

// The saved URL list and the slot the next remembered URL goes into.
struct UrlListState
{
    SavedUrlList saved;
    int nextSlot = 0;
};

// The colour view.
struct ColouringState
{
    bool ColouringBusy = false; // set while colouring paints a pane: painting is not editing
};

// Which way a search goes: the find and replace dialogs' direction buttons, in their order.
enum class SearchDirection { Up, Down, AllDocument };

// The program-wide search of the find and replace dialogs, kept for the whole run.
struct SearchState
{
    QString FindText;
    bool MatchCase = false;
    bool RegularExpression = false; // FindText is a regular expression
    SearchDirection FindDirection = SearchDirection::Down;
    bool FirstFind = false; // a dialog was just opened: the next search ignores the previous position
    int LastFindPos = 0;    // the pane's selStart after the previous search
};

// The browser preview's files.
struct PreviewState
{
    QString PreviewCounter = FirstPreviewCounter;
};

// The floating extras tag bar.
struct ExtrasBarState
{
    bool open = false;     // ExtrasBarOpen: the bar's window is loaded (shown, or hidden for a dialog)
    QPoint position;       // ExtrasBarPosition: left and top in twips, where the bar opens next
    int category = 0;      // ExtrasCategory: the category the Tags tab shows, 0 for "All Tags"
    bool topmost = false;  // the bar opens above every window ("&Tags"), not only above the main window
};

// Everything the program remembers while it runs, owned in one place and handed to the commands,
// grouped by the part of the program that keeps it.
struct ProgramState
{
    AppSettings settings;
    LargeDocumentsSetting largeDocuments;
    ProgramPaths paths;
    DataFiles dataFiles;
    DocumentTable documents;
    TagState tags;
    TagTables tagTables;
    FrameState frame;
    UrlListState urls;
    ColouringState colouring;
    SearchState search;
    Spelling spelling;
    PreviewState preview;
    ExtrasBarState extrasBar;
    DocumentWizardState documentWizard;
    RecoveryKeeper recovery{documents};
    FileWatch fileWatch; // the open documents' files
};

// The limits every check of a file's size or a pane's length asks in the editor.
inline DocumentLimits LimitsInEffect(const ProgramState& state)
{
    return documentLimits(state.largeDocuments.LargeDocuments);
}

} // namespace qhtml
