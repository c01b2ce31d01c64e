#pragma once

#include "core/base/appsettings.h"
#include "core/base/documenttable.h"
#include "core/base/framestate.h"
#include "core/base/pagecolours.h"
#include "core/base/tagstate.h"
#include "core/base/urllist.h"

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

// The program-wide search of the find and replace dialogs.
struct SearchState
{
    int SearchDirection = 1;
};

// The browser preview's files.
struct PreviewState
{
    QString PreviewCounter = FirstPreviewCounter;
};

// The floating extras tag bar.
struct ExtrasBarState
{
    bool open = false;
};

// Everything the program remembers while it runs, owned in one place and handed to the commands,
// grouped by the part of the program that keeps it.
struct ProgramState
{
    AppSettings settings;
    ProgramPaths paths;
    DocumentTable documents;
    TagState tags;
    FrameState frame;
    UrlListState urls;
    ColouringState colouring;
    SearchState search;
    PreviewState preview;
    ExtrasBarState extrasBar;
    DocumentWizardState documentWizard;
};

} // namespace qhtml
