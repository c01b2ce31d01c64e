#pragma once

#include <QString>

#include <vector>

namespace qhtml {

// How a toolbar item looks. Separators and placeholders are gaps and run nothing.
enum class ButtonStyle { Button, Separator, Placeholder, CheckButton };

// One item of a toolbar, in the order it stands there.
struct ToolbarButton
{
    QString key;         // the dispatcher's key and the QAction's objectName
    QString description; // the button's text
    QString tooltip;
    ButtonStyle style = ButtonStyle::Button;
    bool startsEnabled = true;

    bool operator==(const ToolbarButton&) const = default;
};

// The file-and-edit toolbar (Toolbar1 index 0).
const std::vector<ToolbarButton>& FileToolbarButtons();
// The tag toolbar (Toolbar1 index 1).
const std::vector<ToolbarButton>& TagToolbarButtons();

} // namespace qhtml
