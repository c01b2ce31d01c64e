#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace qhtml {

// The texts of the Insert menu's "&Special" items, built from what they are given.

// "Time/&Date": the date in the locale's short format and the time in its long format.
QString timeDateText(const QDateTime& when, const QLocale& locale);
// "&Quorbel HTML Version": a link to the home page and the version.
QString versionCredit(const QString& homePage, const QString& versionStamp);
// "&Copyright ©": the name, the company and the two-digit year.
QString copyrightLine(const QString& name, const QString& company, const QDate& today);
// "&E-Mail Link".
QString emailLink(const QString& email);

} // namespace qhtml
