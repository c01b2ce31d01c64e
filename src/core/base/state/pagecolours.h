#pragma once

#include "core/base/text/colourcodes.h"

#include <QList>
#include <QString>

#include <array>

namespace qhtml {

// The five colours of a page's BODY tag, in the order the document wizard and its schemes keep them.
enum class ColourElement { Background, Text, Link, VisitedLink, ActiveLink };
constexpr int ColourElementCount = 5;

// A red, green and blue value (0 to 255) for each colour element, indexed by ColourElement.
using PageColours = std::array<ColourComponentValues, ColourElementCount>;

inline ColourComponentValues& colourOf(PageColours& colours, ColourElement element)
{
    return colours[std::size_t(element)];
}
inline const ColourComponentValues& colourOf(const PageColours& colours, ColourElement element)
{
    return colours[std::size_t(element)];
}

// A stored colour scheme: its one-line description and its colours.
struct StoredScheme
{
    QString description;
    PageColours colours{};

    bool operator==(const StoredScheme&) const = default;
};

// The document wizard's colours and stored schemes, shared by every opening of it while the
// program runs. Start-up sets the colours to the normal scheme.
struct DocumentWizardState
{
    PageColours pageColours{};
    QList<StoredScheme> storedSchemes;
};

} // namespace qhtml
