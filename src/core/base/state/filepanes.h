#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace qhtml {

// The files the page lists and the picture lists show (the file panes and the project manager).
inline const QString PageFilePatterns = QStringLiteral("*.htm;*.html;*.h;*.xbm;*.txt");
inline const QString PictureFilePatterns = QStringLiteral(
    "*.gif;*.bmp;*.ico;*.jpg;*.mov;*.avi;*.iff;*.cdr;*.cgm;*.clp;*.cut;*.dib;*.drw;*.dxf;*.gem;*.hgl;*.img;*.jif;"
    "*.lbm;*.mac;*.msp;*.pdm;*.pcd;*.pcx;*.pgm;*.pic;*.png;*.ppm;*.psd;*.ras;*.raw;*.rle;*.tga;*.tif;*.wmf;*.wpg");

// The main window's file panes as the program's rules leave them: shown or not, on the left or
// the right, and the folder each of their two lists shows. The window follows the signals.
class FilePaneState : public QObject
{
    Q_OBJECT

public:
    bool open() const { return m_open; }
    bool left() const { return m_left; }
    void setOpen(bool open, bool left);
    const QString& pageFolder() const { return m_pageFolder; }
    const QString& pictureFolder() const { return m_pictureFolder; }
    // Setting a list's folder, even the one it shows, has the list read the folder again.
    void setPageFolder(const QString& folder);
    void setPictureFolder(const QString& folder);

Q_SIGNALS:
    void openChanged();
    void foldersChanged();

private:
    bool m_open = false;
    bool m_left = true;
    QString m_pageFolder;
    QString m_pictureFolder;
};

// The caption of the palette strip's pane switch: "&Open" while the panes are hidden.
inline const QString FilePanesClosedCaption = QStringLiteral("&Open");
inline const QString FilePanesOpenCaption = QStringLiteral("&Close");
QString FilePaneSwitchCaption(const FilePaneState& panes);

// The names of the files of a folder that match one of the ";"-separated patterns, whatever their
// letter case, sorted as the person's locale sorts names. Nothing for no folder or one that cannot
// be read.
QStringList listedFiles(const QString& folder, const QString& patterns);

} // namespace qhtml
