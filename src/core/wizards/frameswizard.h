#pragma once

#include "core/base/commands/modaldialog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The frames wizard writes a whole frameset page, in one of twelve layouts, and opens it as a new
// document.

constexpr int FrameCount = 5;
constexpr int FrameStyleCount = 12;
constexpr int DefaultFrameStyle = 11;

// What the person filled in: the page title, the style (1 to 12) and each frame's source URL and
// scrolling, by frame number from 1 (index 0).
struct FramesFields
{
    QString title;
    int style = DefaultFrameStyle;
    std::array<QString, FrameCount> urls;
    std::array<QString, FrameCount> scrolling;
};

inline const QString FramesWizardCaption = QStringLiteral("Frame Wizard");
inline const QString FramesCancelQuestion = QStringLiteral("Quit Frame Wizard ?");
inline const QStringList ScrollingItems = {QStringLiteral("AUTO"), QStringLiteral("YES"), QStringLiteral("NO")};
// The styles as their pictures stand, left to right.
constexpr std::array<int, FrameStyleCount> FrameStyleOrder = {11, 12, 9, 10, 2, 1, 5, 6, 7, 8, 3, 4};
inline const QString FrameSourceFilter = QStringLiteral(
    "All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML (*.htm)|*.htm|UNIX HTML (*.html)|*.html|"
    "MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text (*.txt)|*.txt|Template Files (*.tpl)|*.tpl|All Files (*.*)|*.*");

// How many frames a style has: the frames 1 to this number are shown and written.
int framesOfStyle(int style);

// A frame of a layout: which frame it is (1 to 5) and where it stands, as parts of the whole
// picture from 0 to 1, so that the style pictures are drawn from the layouts themselves.
struct FramePlace
{
    int frame = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
// The frames of a style as its page lays them out.
QList<FramePlace> framePlaces(int style);

// The frameset page, lines ended by CR LF (the last one without), before the tag case. Source URLs
// are written well-formed.
QString BuildFrames(const FramesFields& fields);

// What the "..." button of a frame gives: a page chosen in the file dialog as a file URL with its
// full path. Nothing when cancelled.
std::optional<QString> BrowseFrameSource(Editor& editor);

namespace Dialog {
struct FramesWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// Runs the frames wizard: its page opens in a new untitled window in the tag case. False when it
// was cancelled.
bool RunFramesWizard(Editor& editor, const std::function<DialogResult()>& show);

} // namespace qhtml
