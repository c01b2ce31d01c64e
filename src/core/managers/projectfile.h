#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qhtml {

struct AppSettings;

// A project: the folders of its pages and pictures and the web paths put before their names.
struct Project
{
    QString HtmlFolder;
    QString PicturesFolder;
    QString ProjectHomeWebPath;
    QString ProjectImagesWebPath;

    bool operator==(const Project&) const = default;
};

// Where project files live in the program folder, and how the file dialogs offer them.
inline const QString ProjectsFolderName = QStringLiteral("projects");
inline const QString ProjectFilter = QStringLiteral("Kestrix Projects (*.prj)|*.prj");
// A project file is four short lines; anything longer is not one.
constexpr qsizetype ProjectFileLimit = 64 * 1024;

// The values of a project file, in file order, as many as it holds (at most four): a file that
// ends early gives the lines before its end. A file that is not text (a NUL byte) or longer than
// ProjectFileLimit gives none. UTF-8, else Windows-1252; CR LF or lone line feeds.
QStringList parseProjectFile(const QByteArray& bytes);

// The file's bytes: the four values, each followed by CR LF, in UTF-8. A line break inside a value
// becomes a blank, so it cannot shift the later lines.
QByteArray projectFileBytes(const Project& project);

// The project the settings hold, and the settings a project's values (as many as were read) go into.
Project projectOf(const AppSettings& settings);
void applyProjectLines(AppSettings& settings, const QStringList& lines);

// Reads a project file: its values, none when it cannot be read.
QStringList ReadProjectFile(const QString& path);
// Writes it whole or not at all; false when it was not written.
bool WriteProjectFile(const QString& path, const Project& project);

// The name a project is shown by: the file name without its path and its four-character
// extension ("/home/ann/qp/projects/site.prj" gives "site"); a name without a "/" (searched back
// to the second character) stays as it is.
QString ProjectName(const QString& projectFile);

} // namespace qhtml
