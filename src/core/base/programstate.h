#pragma once

#include "core/base/appsettings.h"
#include "core/base/documenttable.h"
#include "core/base/framestate.h"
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

// Everything the program remembers while it runs, owned in one place and handed to the commands.
struct ProgramState
{
    AppSettings settings;
    ProgramPaths paths;
    DocumentTable documents;
    TagState tags;
    FrameState frame;
    SavedUrlList savedUrls;

    bool ColouringBusy = false; // set while colouring paints a pane: painting is not editing
    bool RedoAvailable = false;
    bool ExtrasBarOpen = false;
    int NewPageCaret = 0; // where the caret goes after a new page's text is put in
    int RecentLimit = 9;
    int SearchDirection = 1;
    QString PreviewCounter = FirstPreviewCounter;
    int nextUrlSlot = 0; // where the next remembered URL goes
};

} // namespace qhtml
