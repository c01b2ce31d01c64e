#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace qhtml {

// Today's date as the desktop writes a short date.
inline QString shortDateToday()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace qhtml
