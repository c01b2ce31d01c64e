/*
 * Keeps the list of remembered link addresses in the settings and offers a chosen picture's folder
 * as the pictures folder.
 */
#include "core/wizards/rememberurl.h"

#include "core/base/commands/folderoffer.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/base/text/pathtext.h"

namespace qhtml {

namespace {

// After this slot remembered URLs start again from the first.
constexpr int LastRotatingSlot = 20;

bool isListed(const SavedUrlList& urls, const QString& url)
{
    for (const SavedUrl& slot : urls) {
        // Empty slots are unused and never match.
        if (!slot.Url.isEmpty() && slot.Url == url)
            return true;
    }
    return false;
}

} // namespace

void OfferPicturesFolder(Editor& editor, const QString& picturePath)
{
    OfferFolder(editor, &AppSettings::PicturesFolder, folderPart(picturePath), PicturesFolderQuestion,
                PicturesFolderTitle);
}

void RememberUrl(Editor& editor, const QString& url)
{
    ProgramState& state = editor.state;
    if (url.isEmpty() || url.startsWith(u'#') || isListed(state.urls.saved, url))
        return;
    int& next = state.urls.nextSlot;
    // A slot number outside the list restarts at 0, which keeps the index below valid.
    if (next < 0 || next > UrlListLast)
        next = 0;
    state.urls.saved[next].Url = url;
    // Filling slot 20 makes 0 the next slot; a count that already stands past 20 runs on to
    // UrlListLast first.
    next = next == LastRotatingSlot || next == UrlListLast ? 0 : next + 1;
    SaveSettings(state);
}

} // namespace qhtml
