#pragma once

namespace qhtml {

// Where the main window stands and how large it is, in twips.
struct WindowGeometry
{
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;

    bool operator==(const WindowGeometry&) const = default;
};

} // namespace qhtml
