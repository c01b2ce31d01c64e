#include "core/base/program/settingsfile.h"

#include "core/base/files/datafile.h"
#include "core/base/files/userstore.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/signposition.h"

#include <limits>
#include <optional>

namespace qhtml {

namespace {

const QString EndMarker = QStringLiteral("*** END OF FILE ***");
const QString EndMarkerStart = QStringLiteral("**");
const QString LastUsedProject = QStringLiteral("Last Used");

// Hands every value line before the end marker to the visitor, in file order, by its kind:
// flag (stored -1 for on, 0 for off), fontFlag (a flag where only -1 counts as on), integer
// (16 bits), colour (32 bits) or text. Reserved lines are read and dropped, written as 0 or empty.
template <class Settings, class Visitor>
void visitSettingsLines(Settings& s, Visitor& v)
{
    int reservedNumber = 0;
    QString reservedText;
    v.flag(s.ShowToolbar);
    v.text(s.BrowserPath);
    v.integer(reservedNumber);
    v.text(s.HtmlFolder);
    v.text(s.HomeWizardsFolder);
    v.flag(s.WordWrap);
    v.flag(s.ShowWelcomeTips);
    for (int line = 8; line <= 10; ++line)
        v.text(reservedText);
    v.integer(reservedNumber);
    v.integer(s.UseParagraphAlign);
    v.text(s.EditorFontName);
    v.integer(s.EditorFontSize);
    v.fontFlag(s.EditorFontBold);
    v.fontFlag(s.EditorFontItalic);
    v.flag(s.KeepSelectedText);
    v.flag(s.FixedPreviewName);
    v.text(s.SwatchColourA);
    v.text(s.SwatchColourB);
    v.flag(s.MaximizePad);
    v.flag(s.ImportTextUsingPre);
    v.text(s.LoadBlankPage);
    v.flag(s.AutoActivateUnderMouse);
    v.flag(s.ShowButtonTips);
    v.flag(s.SaveBackup);
    v.flag(s.UppercaseTags);
    v.flag(s.AskForComment);
    v.text(s.PicturesFolder);
    v.flag(s.MaximizeEditor);
    for (int i = 0; i < AppSettings::AddonCount; ++i) {
        v.text(s.AddonName[i]);
        v.text(s.AddonPath[i]);
    }
    v.flag(s.AutosaveHomeFolder);
    v.flag(s.DeletePreviewsOnExit);
    v.text(s.BrowserKind);
    v.integer(s.TabBarPosition);
    v.integer(s.ToolbarPosition);
    v.integer(s.KeepLocalFileRefs);
    v.text(s.ProjectHomeWebPath);
    v.text(s.ProjectImagesWebPath);
    v.text(s.ProjectFile);
    v.flag(s.OpenFloatingToolbar);
    v.flag(s.LowercaseFilenames);
    v.integer(s.WindowTop);
    v.integer(s.WindowLeft);
    v.integer(s.WindowHeight);
    v.integer(s.WindowWidth);
    v.flag(s.SaveWindowSettings);
    v.integer(s.SpareValueA);
    v.integer(s.SpareValueB);
    v.flag(s.FullWebPaths);
    v.colour(s.TagColour);
    v.colour(s.ContainerColour);
    v.colour(s.ErrorColour);
    v.colour(s.NormalTextColour);
    v.colour(s.CommentColour);
    v.flag(s.AutoColourHtml);
    v.text(s.UserFullName);
    v.text(s.UserCompany);
    v.text(s.UserNickName);
    v.text(s.UserEmail);
    v.colour(s.MenuBackColour);
    v.colour(s.MenuSelectedColour);
    v.colour(s.MenuPressedColour);
    v.flag(s.OpenSideBar);
    v.flag(s.SideBarLeft);
}

constexpr int StoredTrue = -1;

// A number as the file holds it: a blank or a minus sign before the digits, a blank after them.
QString numberLine(qint64 number)
{
    return withSignPosition(number) + u' ';
}

struct LineWriter
{
    void flag(bool on) { lines << numberLine(on ? StoredTrue : 0); }
    void fontFlag(bool on) { flag(on); }
    void integer(int number) { lines << numberLine(number); }
    // Written as the signed 32-bit number the reader expects back.
    void colour(ColourNumber colour) { lines << numberLine(qint32(colour)); }
    void text(const QString& value) { lines << value; }

    QStringList lines;
};

// Reads the values in order; the first line that is missing or does not fit its field is damage,
// and no later line is taken.
class LineReader
{
public:
    explicit LineReader(const QStringList& lines) : m_lines(lines) {}

    void flag(bool& on)
    {
        if (const auto number = take16())
            on = *number != 0;
    }
    void fontFlag(bool& on)
    {
        if (const auto number = take16())
            on = *number == StoredTrue;
    }
    void integer(int& value)
    {
        if (const auto number = take16())
            value = int(*number);
    }
    void colour(ColourNumber& colour)
    {
        if (const auto number = takeNumber(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
            colour = ColourNumber(qint32(*number));
    }
    void text(QString& value)
    {
        if (const auto line = take())
            value = *line;
    }
    bool damaged() const { return m_damaged; }

private:
    std::optional<QString> take()
    {
        if (m_damaged || m_next >= m_lines.size()) {
            m_damaged = true;
            return std::nullopt;
        }
        return m_lines.at(m_next++);
    }
    std::optional<qint64> takeNumber(qint64 lowest, qint64 highest)
    {
        const std::optional<QString> line = take();
        if (!line)
            return std::nullopt;
        bool ok = false;
        const qint64 number = line->trimmed().toLongLong(&ok);
        if (!ok || number < lowest || number > highest) {
            m_damaged = true;
            return std::nullopt;
        }
        return number;
    }
    std::optional<qint64> take16()
    {
        return takeNumber(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    }

    const QStringList& m_lines;
    qsizetype m_next = 0;
    bool m_damaged = false;
};

QString settingsFilePath(const ProgramState& state)
{
    return state.paths.ProgramFolder + SettingsFileName;
}

// Reads the file into the settings, as readSettingsLines does; false when it cannot be read.
bool readSettingsFile(DataFiles& files, const QString& path, AppSettings& settings)
{
    const std::optional<QStringList> lines = files.read(path);
    return lines && readSettingsLines(*lines, settings);
}

void rebuildSettings(ProgramState& state, Ui& ui)
{
    const AppSettings defaults;
    AppSettings& s = state.settings;
    s.TagColour = defaults.TagColour;
    s.ContainerColour = defaults.ContainerColour;
    s.ErrorColour = defaults.ErrorColour;
    s.NormalTextColour = defaults.NormalTextColour;
    s.CommentColour = defaults.CommentColour;
    s.MenuBackColour = defaults.MenuBackColour;
    s.MenuSelectedColour = defaults.MenuSelectedColour;
    s.MenuPressedColour = defaults.MenuPressedColour;
    s.EditorFontSize = defaults.EditorFontSize;
    s.EditorFontBold = defaults.EditorFontBold;
    s.EditorFontItalic = defaults.EditorFontItalic;
    if (state.paths.FirstRunOfVersion)
        s.SideBarLeft = defaults.SideBarLeft;
    // Saved before telling, so that the message never claims a save that failed.
    const bool saved = SaveSettings(state);
    if (!state.paths.FirstRunOfVersion)
        ui.message(saved ? SettingsRebuiltMessage : SettingsRebuiltUnsavedMessage, MessageIcon::Critical,
                   MessageButtons::Ok, SettingsRebuiltCaption);
}

} // namespace

bool readSettingsLines(const QStringList& lines, AppSettings& settings)
{
    LineReader reader(lines);
    visitSettingsLines(settings, reader);
    QString endMarker;
    reader.text(endMarker);
    return !reader.damaged() && endMarker.startsWith(EndMarkerStart);
}

QStringList settingsLines(const AppSettings& settings)
{
    LineWriter writer;
    visitSettingsLines(settings, writer);
    return writer.lines << EndMarker;
}

void LoadSettings(ProgramState& state, Ui& ui)
{
    LoadUrlList(state);
    AppSettings& s = state.settings;
    const bool whole = readSettingsFile(state.dataFiles, settingsFilePath(state), s);
    s.AutosaveHomeFolder = true;
    s.HomeWizardsFolder = state.paths.ProgramFolder;
    // The per-user store's choice comes first: a rebuild saves it back, and would otherwise write
    // the default over what the person chose.
    s.UnderlineMisspelt = UserStore().flag(EditorSection, UnderlineMisspeltKey);
    if (whole)
        s.EditorFontSize = normalisedFontSize(s.EditorFontSize);
    else
        rebuildSettings(state, ui);
}

bool SaveSettings(ProgramState& state)
{
    AppSettings& s = state.settings;
    if (s.ProjectFile == NewProjectFile)
        s.ProjectFile = LastUsedProject;
    // Another editor on the same program folder may have saved settings of its own since.
    const bool saved = state.dataFiles.writeOwnChanges(settingsFilePath(state), settingsLines(s));
    writeUrlList(state);
    UserStore store;
    if (store.flag(EditorSection, UnderlineMisspeltKey) != s.UnderlineMisspelt)
        store.setFlag(EditorSection, UnderlineMisspeltKey, s.UnderlineMisspelt);
    return saved;
}

} // namespace qhtml
