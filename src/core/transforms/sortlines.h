#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

inline const QString SortDialogCaption = QStringLiteral("Sort Selected Lines");

enum class SortOrder { Ascending, Descending };

// The lines of a selection as the sort takes them: every carriage return ends a line (an empty one
// too) and the character after it is skipped; what follows the last one is a line when it is not
// empty. Nothing when the text holds no carriage return: one line is not sorted.
std::optional<QStringList> linesToSort(const QString& text);

// The order sorting follows: the person's locale, or English where that is the C locale, whose
// order would put every accented letter after "z".
QLocale sortLocale();

// The lines in ascending order: compared whole and ignoring case, accented letters beside their
// base letters as the locale orders them; lines that compare equal keep their order. Descending
// is the exact reverse of that.
QStringList sortedLines(const QStringList& lines, SortOrder order, const QLocale& locale = sortLocale());
// The sorted lines, each followed by a line end.
QString sortedText(const QStringList& lines, SortOrder order, const QLocale& locale = sortLocale());

// The sort dialog: shows the lines as they are and sorted, and gives the order chosen, or nothing
// when it was cancelled or closed.
namespace Dialog {
struct SortLines
{
    using Show = std::function<std::optional<SortOrder>(Editor&, const QStringList& lines)>;
};
} // namespace Dialog

} // namespace qhtml
