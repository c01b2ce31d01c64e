/*
 * Builds a BGSOUND tag; the file goes through wellFormedUrl, so a double quote in it cannot end
 * the SRC value early.
 */
#include "core/wizards/soundwizard.h"

#include "core/wizards/urltext.h"

namespace qhtml {

QString BuildBackgroundSound(const SoundFields& fields)
{
    const bool infinite = fields.loop.compare(InfiniteLoop, Qt::CaseInsensitive) == 0;
    return QStringLiteral("<BGSOUND SRC=\"") + wellFormedUrl(fields.file) + QStringLiteral("\" LOOP=")
        + (infinite ? QStringLiteral("INFINITE") : fields.loop) + u'>';
}

} // namespace qhtml
