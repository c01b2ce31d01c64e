/*
 * Turns the stored positions back into text, as a view of one entry or as copies of them all.
 */
#include "core/analysis/textstretches.h"

namespace qhtml {

QStringView TextStretches::at(qsizetype index) const
{
    const Stretch& stretch = m_stretches.at(std::size_t(index));
    // The view points into m_text, so it must not outlive this object.
    return QStringView(m_text).sliced(stretch.start, stretch.length);
}

QStringList TextStretches::toStringList() const
{
    QStringList entries;
    entries.reserve(size());
    for (qsizetype index = 0; index < size(); ++index)
        entries << at(index).toString();
    return entries;
}

} // namespace qhtml
