#pragma once

#include <QString>

namespace qhtml {

class DocumentWindow;
struct Editor;
struct PreviewState;

// The preview file's name when FixedPreviewName is on.
inline const QString FixedPreviewFileName = QStringLiteral("!H$prevw.htm");

// Whether a file name is one the preview gives its files: "!H$", five digits and ".htm", or the
// fixed name. Nothing else is ever deleted as a preview.
bool isPreviewFileName(const QString& name);

// The folder a window's preview goes to: its document's folder, or the HTML folder for a document
// never saved; with a closing "/".
QString previewFolder(const QString& caption, const QString& htmlFolder);

// Counts one more preview and gives its file name: "!H$" and the count's five digits and ".htm"
// (after 99999 the count starts again at 10001), or the fixed name.
QString nextPreviewFileName(PreviewState& preview, bool fixedName);

// Deletes the preview files of one folder. A symbolic link is left alone, so nothing outside the
// folder is touched.
void deletePreviewFiles(const QString& folder);

// Writes the active pane's text, with a closing line end, to the next preview file beside the
// active window's document (first deleting the earlier previews there when DeletePreviewsOnExit is
// on), and gives its path. The file is replaced whole, never readable by more people than the
// page; a failed write is not reported, since the browser is still asked to show the file.
QString WritePreviewFile(Editor& editor, DocumentWindow& window);

} // namespace qhtml
