#pragma once

#include <QString>

namespace qhtml {

// Texts the program shows (its fixed texts, data, file names, what the person typed) are shown as
// they are. Labels are PlainLabel (plainlabel.h) and messages are plain in QtUi; these serve the
// places where Qt reads something into a text of its own accord.

// A window title: Qt takes "[*]" as the place of its changed mark.
QString plainWindowTitle(const QString& text);

// A tool tip: Qt shows a tip that looks like markup as markup.
QString plainToolTip(const QString& text);

// A menu item or tab caption: Qt takes "&" as the mark of an access key.
QString plainMenuText(const QString& text);

} // namespace qhtml
