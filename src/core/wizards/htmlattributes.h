#pragma once

#include <QString>

namespace qhtml {

// How a wizard's size fields are meant: plain numbers (pixels) or with a "%" after them.
enum class SizeUnit { Pixels, Percent };

// " NAME=value", or nothing when the field is empty: generated tags carry an attribute only when
// its field is filled. The value goes out exactly as typed.
QString optionalAttribute(const QString& name, const QString& value);

// As optionalAttribute, with "%" after the value when the unit is Percent.
QString sizeAttribute(const QString& name, const QString& value, SizeUnit unit);

} // namespace qhtml
