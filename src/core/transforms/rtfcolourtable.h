#pragma once

#include "core/transforms/rtfwords.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace qhtml {

// The colour table of a Rich Text file as it is read, entry by entry. Colour words number the
// entries as written, an empty first entry included; an entry that names no component stands for
// the reader's default colour, and a component left out of an entry is 0.
class RtfColourTable
{
public:
    void clear();
    // A \red, \green or \blue word of the entry being read, with its number as written.
    void setComponent(RtfWord component, QStringView digits);
    // The ";" that ends an entry.
    void endEntry();
    // The end of the table: its last entry may go without its ";".
    void end();

    // Six upper-case hexadecimal digits (red, green, blue) for entry index, or nothing for the
    // default colour or a number past the table.
    const QString* colour(int index) const;

private:
    struct Entry
    {
        bool named = false;
        qint64 red = 0;
        qint64 green = 0;
        qint64 blue = 0;
    };

    std::vector<QString> m_colours; // empty for the default colour
    Entry m_entry;
};

} // namespace qhtml
