#pragma once

#include <QString>

#include <optional>

namespace qhtml {

class Ui;
struct AppSettings;
struct Editor;

// A file chosen with a wizard's Browse button: its absolute path, and the text that goes into
// the wizard's field (the path through ResolveLinkPath). After a picture, its caller offers the
// picture's folder as the pictures folder from the path.
struct BrowsedFile
{
    QString path;
    QString link;

    bool operator==(const BrowsedFile&) const = default;
};

// The titles BrowseForPage is called with: "File URL ?" by the dialogs that build a URL from
// parts, "Link to file ?" by every other.
inline const QString LinkToFileTitle = QStringLiteral("Link to file ?");
inline const QString FileUrlTitle = QStringLiteral("File URL ?");

// The file dialogs of the wizards' Browse buttons, starting in HtmlFolder (pages) or
// PicturesFolder (pictures and sounds). Nothing when the person cancels.
std::optional<BrowsedFile> BrowseForPage(Ui& ui, const AppSettings& settings, const QString& title);
std::optional<BrowsedFile> BrowseForPicture(Ui& ui, const AppSettings& settings);
std::optional<BrowsedFile> BrowseForSound(Ui& ui, const AppSettings& settings);

// The file dialog with a title and a filter, no start folder and no file name proposed: the path
// as chosen, nothing when cancelled. For the dialogs that take any file as it is.
std::optional<QString> BrowseForFile(Ui& ui, const QString& title, const QString& filter);

// BrowseForPage's link alone, for the fields a page link goes into.
std::optional<QString> BrowsePageLink(Editor& editor, const QString& title);

} // namespace qhtml
