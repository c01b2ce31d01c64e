#pragma once

#include "core/base/commands/help.h"
#include "ui/base/ports/helpwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <vector>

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

// The lines of a list, top to bottom.
inline QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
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

// Runs an action that opens modal dialogs one after another, and does with each, once it is up,
// what its deal says (closing it, at the least).
inline void whileModals(const std::function<void()>& action, const std::vector<std::function<void(QWidget&)>>& deals)
{
    size_t next = 0;
    QPointer<QWidget> dealtWith;
    QTimer timer; // goes with this call, so it never fires into a later test
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == dealtWith || next == deals.size())
            return;
        dealtWith = modal;
        deals.at(next++)(*modal);
    });
    timer.start(0);
    action();
    if (next != deals.size())
        throw std::runtime_error("fewer modal dialogs came up than expected");
}

// The same for an action that opens one modal dialog.
inline void whileModal(const std::function<void()>& action, const std::function<void(QWidget&)>& deal)
{
    whileModals(action, {deal});
}

// Puts the shipped help file into a program folder, as start-up does.
inline void installHelpFile(const QString& programFolder)
{
    QFile::copy(QStringLiteral(QHTML_SOURCE_DATA_DIR "/") + HelpFileName, programFolder + HelpFileName);
}

} // namespace qhtml::test
