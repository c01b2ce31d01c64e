#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The URL Wizard builds a URL from a resource type and its parts. It is also the URL picker of
// every dialog with a "URL" button: PickUrl.

// The resource types in list order; a type is its index in this list.
inline const QStringList UrlResourceTypes = {
    QStringLiteral("none"),    QStringLiteral("http://"), QStringLiteral("ftp://"),   QStringLiteral("gopher://"),
    QStringLiteral("afs://"),  QStringLiteral("file://"), QStringLiteral("telnet://"), QStringLiteral("wais://"),
    QStringLiteral("nntp://"), QStringLiteral("mailto:"), QStringLiteral("news:"),    QStringLiteral("newsrc:"),
};
constexpr int NoResourceType = 0;

// What the person filled in on the URL Wizard, as typed.
struct UrlFields
{
    int type = NoResourceType; // an index of UrlResourceTypes
    QString server;            // the e-mail address or news group for the types without a path
    QString port;
    QString directory;
    QString file;
    QString anchor;
};

inline const QString UrlWizardCaption = QStringLiteral("URL Wizard");

// Whether a type has a path (port, directory, file and anchor); mailto:, news: and newsrc: have not.
bool hasPath(int type);

// The label of the first part: "Server :", "E-Mail :" or "Group :".
QString firstPartLabel(int type);

// The directory as the URL takes it: without the slashes it starts with.
QString directoryPart(const QString& directory);

// The URL of the parts, well-formed (see wellFormedUrl). Without a type the parts make a relative
// path, "/" after the server and after the directory. With a type that has a path the server is
// followed by "/" once anything is typed (so "file://" with a directory gives "file:///dir/"), and
// the directory too, so the parts never run together. The types without a path take the first
// part alone.
QString BuildUrl(const UrlFields& fields);

namespace Dialog {
// The URL Wizard: it starts from a URL text and gives the URL text as it stands on OK, nothing
// when cancelled.
struct UrlWizard
{
    using Show = std::function<std::optional<QString>(Editor&, const QString& url)>;
};
} // namespace Dialog

// Shows the URL Wizard starting from url: the URL chosen, well-formed and remembered in the saved
// URL list, or nothing when the person cancelled. Every "URL" button of the program calls this.
std::optional<QString> PickUrl(Editor& editor, const QString& url);

} // namespace qhtml
