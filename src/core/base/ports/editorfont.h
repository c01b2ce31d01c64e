#pragma once

#include <QString>

namespace qhtml {

// The editor font: the family's name, its size in points and its style, as the settings keep it
// and the font dialog shows and gives it.
struct EditorFont
{
    QString name;
    int size = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const EditorFont&) const = default;
};

} // namespace qhtml
