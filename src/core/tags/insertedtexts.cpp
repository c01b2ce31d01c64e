#include "core/tags/insertedtexts.h"

namespace qhtml {

namespace {

constexpr int YearsPerCentury = 100;

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

QString timeDateText(const QDateTime& when, const QLocale& locale)
{
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' + locale.toString(when.time(), QLocale::LongFormat);
}

QString versionCredit(const QString& homePage, const QString& versionStamp)
{
    return QStringLiteral("<A HREF=") + quoted(homePage) + QStringLiteral(">Quorbel HTML</A> Version ") + versionStamp;
}

// The year is the date's own, whatever the locale's short date writes (a four-digit year there
// would give its century instead).
QString copyrightLine(const QString& name, const QString& company, const QDate& today)
{
    const QString year = QStringLiteral("%1").arg(today.year() % YearsPerCentury, 2, 10, QChar(u'0'));
    return QStringLiteral("<FONT SIZE=-1><I>&copy; ") + name + QStringLiteral(" of <B>") + company
        + QStringLiteral("</B> ") + year + QStringLiteral("</I></FONT>");
}

QString emailLink(const QString& email)
{
    return QStringLiteral("E-Mail : <A HREF=") + quoted(QStringLiteral("mailto:") + email) + u'>' + email
        + QStringLiteral("</A>");
}

} // namespace qhtml
