#pragma once

#include <QString>
#include <QStringList>

namespace qhtml {

// How a wizard's size fields are meant: plain numbers (pixels) or with a "%" after them.
enum class SizeUnit { Pixels, Percent };

// " NAME=value", or nothing when the field is empty: generated tags carry an attribute only when
// its field is filled. The value goes out exactly as typed.
QString optionalAttribute(const QString& name, const QString& value);

// As optionalAttribute, with "%" after the value when the unit is Percent.
QString sizeAttribute(const QString& name, const QString& value, SizeUnit unit);

// " NAME="value"", or nothing when the field is empty; the value goes out as typed.
QString quotedAttribute(const QString& name, const QString& value);

// " NAME="url"" with the URL well-formed (wellFormedUrl), or nothing when the field is empty.
QString urlAttribute(const QString& name, const QString& url);

// The option buttons "None", "Top", "Middle" and "Bottom" of the applet and marquee wizards.
enum class BoxAlignment { None, Top, Middle, Bottom };
inline const QStringList BoxAlignmentNames = {QStringLiteral("None"), QStringLiteral("Top"), QStringLiteral("Middle"),
                                              QStringLiteral("Bottom")};
// The ALIGN value of a choice as its button names it ("Top"); empty for None.
QString boxAlignmentValue(BoxAlignment alignment);

} // namespace qhtml
