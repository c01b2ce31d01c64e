#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace qhtml {

// Today's date as the desktop writes a short date.
inline QString shortDateToday()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// The time now as the desktop writes a short time.
inline QString shortTimeNow()
{
    return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
}

} // namespace qhtml
