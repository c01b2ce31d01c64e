#pragma once

namespace qhtml {

struct Editor;

// The status bar's panels, numbered from 1 as the program counts them.
namespace StatusPanel {
constexpr int ChangeState = 1;
constexpr int FileName = 2;
constexpr int About = 3;
constexpr int CapsLock = 4;
constexpr int Insert = 5;
constexpr int Date = 6;
constexpr int Time = 7;
} // namespace StatusPanel

// A click on a status bar panel: the page statistics on panel 1, the project manager on panel 2,
// the About box on panel 3, the
// desktop's date and time settings on the date and time panels.
void StatusPanelClicked(Editor& editor, int panel);

// The About box: it reads the settings again and changes nothing else.
void ShowAboutBox(Editor& editor);

} // namespace qhtml
