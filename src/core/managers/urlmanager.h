#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/base/program/urllist.h"
#include "core/base/state/documentlimits.h"

#include <QList>
#include <QString>

#include <optional>

namespace qhtml {

class Ui;
struct Editor;

// The URL manager edits a working copy of the saved URL list: its entries in order, each a URL
// and its description, kept apart so that OK stores them exactly as they were shown.

inline const QString UrlManagerCaption = QStringLiteral("URL Manager");
inline const QString UrlManagerCancelQuestion = QStringLiteral("Quit URL Manager and lose all changes ?");

using UrlEntries = QList<SavedUrl>;

// How the list shows an entry: URL + " ( " + description + " )".
QString urlEntryText(const SavedUrl& entry);

// The entries of the saved list: every slot with a URL, in slot order.
UrlEntries savedUrlEntries(const SavedUrlList& list);

// The links of a page or bookmark file, in order: each value of HREF= in double quotes with the
// text from the last ">" before its "</A>". Only the upper-case "HREF=" and "</A>" count; a link
// without a URL is left out.
UrlEntries importLinks(const QString& text);

// "&Import ...": asks for a page or bookmark file and gives its links. Nothing when cancelled;
// a file larger than the limits or unreadable is said so.
UrlEntries importLinkFile(Ui& ui, const DocumentLimits& limits);

// "..." beside the URL: a chosen file as a local link ("file://" and its path), nothing when
// cancelled.
std::optional<QString> browseForFileUrl(Ui& ui);

// The questions before "&Delete", "&Clear All" and, when a URL or description is still typed,
// "&OK". True when the person agreed.
bool mayDeleteUrl(Ui& ui);
bool mayClearUrls(Ui& ui);
bool mayDropTypedUrl(Ui& ui, const QString& url, const QString& description);

// "&OK": the first 51 entries go into the slots from 0, the other slots are emptied, and the
// settings and the list are saved. The next remembered URL goes into the first free slot. The URL
// of the last entry stored; nothing when there was none.
DialogResult StoreUrlEntries(Editor& editor, const UrlEntries& entries);

} // namespace qhtml
