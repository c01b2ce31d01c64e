#include "core/wizards/urlwizard.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/wizards/rememberurl.h"
#include "core/wizards/urltext.h"

namespace qhtml {

namespace {

// Relies on the order of UrlResourceTypes: a new type with a path must go before "mailto:", and
// both constants must move with it.
constexpr int FirstTypeWithoutPath = 9; // mailto:
constexpr int MailType = 9;

void endWithSlash(QString& url)
{
    if (!url.endsWith(u'/'))
        url += u'/';
}

QString typeText(int type)
{
    // "none" is only a label of the list and must not reach the URL.
    return type == NoResourceType ? QString() : UrlResourceTypes.value(type);
}

// A relative path: "/" after a server and after whatever the directory left.
QString relativeUrl(const UrlFields& fields, QString url)
{
    if (!fields.server.isEmpty())
        endWithSlash(url);
    url += directoryPart(fields.directory);
    // With nothing before it the file gets no slash, which would make it relative to the site's
    // root.
    if (!url.isEmpty())
        endWithSlash(url);
    return url;
}

// A "/" stands between the server and the directory or file that follows it (nothing follows the
// last part, which may be a whole path typed as the server), and a directory ends with one.
QString pathUrl(const UrlFields& fields, const QString& server, QString url)
{
    const QString directory = directoryPart(fields.directory);
    if (!server.endsWith(u'/') && !(directory.isEmpty() && fields.file.isEmpty()))
        url += u'/';
    url += directory;
    if (!directory.isEmpty())
        endWithSlash(url);
    return url;
}

} // namespace

bool hasPath(int type)
{
    return type < FirstTypeWithoutPath;
}

QString firstPartLabel(int type)
{
    if (hasPath(type))
        return QStringLiteral("Server :");
    return type == MailType ? QStringLiteral("E-Mail :") : QStringLiteral("Group :");
}

QString directoryPart(const QString& directory)
{
    qsizetype slashes = 0;
    while (slashes < directory.size() && directory.at(slashes) == u'/')
        ++slashes;
    return directory.mid(slashes);
}

QString BuildUrl(const UrlFields& fields)
{
    if (!hasPath(fields.type))
        return wellFormedUrl(typeText(fields.type) + fields.server);
    QString server = fields.server;
    if (!fields.port.isEmpty())
        server += u':' + fields.port + u'/';
    QString url = typeText(fields.type) + server;
    url = fields.type == NoResourceType ? relativeUrl(fields, url) : pathUrl(fields, server, url);
    url += fields.file;
    if (!fields.anchor.isEmpty())
        url += u'#' + fields.anchor;
    return wellFormedUrl(url);
}

std::optional<QString> PickUrl(Editor& editor, const QString& url)
{
    const std::optional<QString> typed = editor.ui.dialogs.run<Dialog::UrlWizard>(editor, url);
    if (!typed)
        return std::nullopt;
    // The dialog's text may have been typed by hand, so it is encoded here, before it is
    // remembered and returned.
    const QString picked = wellFormedUrl(*typed);
    RememberUrl(editor, picked);
    return picked;
}

} // namespace qhtml
