#pragma once

#include "core/base/help.h"
#include "ui/base/helpwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>

namespace qhtml::test {

// A control of a dialog by its object name; a missing one fails the test.
template <typename Widget>
Widget& child(const QWidget& parent, const QString& name)
{
    auto* found = parent.findChild<Widget*>(name);
    if (!found)
        throw std::runtime_error("no control " + name.toStdString());
    return *found;
}

// A button of a dialog by its text, "&OK" or "&Cancel".
inline QAbstractButton& button(const QWidget& dialog, const QString& text)
{
    for (QAbstractButton* found : dialog.findChildren<QAbstractButton*>())
        if (found->text() == text)
            return *found;
    throw std::runtime_error("no button " + text.toStdString());
}

inline void click(const QWidget& dialog, const QString& text)
{
    button(dialog, text).click();
}

// Runs an action that opens a modal dialog, and does with that dialog whatever deal says once it
// is up (closing it, at the least).
inline void whileModal(const std::function<void()>& action, const std::function<void(QWidget&)>& deal)
{
    bool dealt = false;
    QTimer timer; // goes with this call, so it never fires into a later test
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dealt = true;
            deal(*modal);
        }
    });
    timer.start(0);
    action();
    if (!dealt)
        throw std::runtime_error("no modal dialog came up");
}

// Puts the shipped help file into a program folder, as start-up does.
inline void installHelpFile(const QString& programFolder)
{
    QFile::copy(QStringLiteral(QHTML_SOURCE_DATA_DIR "/") + HelpFileName, programFolder + HelpFileName);
}

} // namespace qhtml::test
