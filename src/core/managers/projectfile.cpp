/*
 * Turns a project into a text file of four lines and back, and moves the values between that file
 * and the settings. Reading checks the bytes, splits them and lays the lines over the settings;
 * writing goes from settings to Project to bytes. Only its position tells which value a line is,
 * so the field lists here must keep one order.
 */
#include "core/managers/projectfile.h"

#include "core/base/files/regularfile.h"
#include "core/base/files/textcodec.h"
#include "core/base/files/wholefile.h"
#include "core/base/state/appsettings.h"
#include "core/base/text/lineends.h"

#include <QFile>

#include <array>

namespace qhtml {

namespace {

constexpr int ProjectLines = 4;

QString asOneLine(QString value)
{
    for (QChar& c : value) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return value;
}

std::array<QString*, ProjectLines> projectFields(AppSettings& s)
{
    return {&s.HtmlFolder, &s.PicturesFolder, &s.ProjectHomeWebPath, &s.ProjectImagesWebPath};
}

} // namespace

QStringList parseProjectFile(const QByteArray& bytes)
{
    if (bytes.size() > ProjectFileLimit || bytes.contains('\0') || bytes.isEmpty())
        return {};
    const QString text = decodeText(bytes).text;
    QStringList lines = text.split(LineEnd);
    // Text that ends in a line end splits into one empty piece too many; after two real lines it
    // would pass for a third value and blank ProjectHomeWebPath.
    if (text.endsWith(LineEnd))
        lines.removeLast();
    return lines.mid(0, ProjectLines);
}

QByteArray projectFileBytes(const Project& project)
{
    QString text;
    for (const QString* value : {&project.HtmlFolder, &project.PicturesFolder, &project.ProjectHomeWebPath,
                                 &project.ProjectImagesWebPath})
        text += asOneLine(*value) + LineEnd;
    return *encodeText(text, TextEncoding::Utf8, LineEndStyle::CrLf);
}

Project projectOf(const AppSettings& settings)
{
    return {settings.HtmlFolder, settings.PicturesFolder, settings.ProjectHomeWebPath, settings.ProjectImagesWebPath};
}

void applyProjectLines(AppSettings& settings, const QStringList& lines)
{
    const auto fields = projectFields(settings);
    // Fields past the last line read keep their value: two lines replace both folders and leave
    // the web paths alone.
    for (int i = 0; i < ProjectLines && i < lines.size(); ++i)
        *fields[i] = lines.at(i);
}

QStringList ReadProjectFile(const QString& path)
{
    QFile file(path);
    if (openRegularFile(file) != ReadRefusal::None)
        return {};
    // The one byte over the limit lets parseProjectFile tell a file that is too long from one that
    // just fits.
    return parseProjectFile(file.read(ProjectFileLimit + 1));
}

bool WriteProjectFile(const QString& path, const Project& project)
{
    return WriteWholeFile(path, projectFileBytes(project)).isEmpty();
}

QString ProjectName(const QString& projectFile)
{
    const qsizetype slash = projectFile.lastIndexOf(u'/');
    if (slash < 1)
        return projectFile;
    // The cut is capped at the name's length, since chopped() must not get more: "/p/site.prj"
    // loses 4 of 8 characters, "/p/ab" 2 of 2.
    return projectFile.mid(slash + 1).chopped(std::min<qsizetype>(4, projectFile.size() - slash - 1));
}

} // namespace qhtml
