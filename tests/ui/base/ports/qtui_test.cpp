#include "dialogdriver.h"
#include "ui/base/ports/qtui.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The width a title bar needs beside its caption, at the least: the window's icon and its
// minimise, maximise and close buttons, some 25 pixels each.
constexpr int TitleBarFurniture = 100;

// The message box a message brings up, as it stands on the screen.
QRect shownBox(QtUi& ui, const Message& message)
{
    QRect shown;
    whileModal([&] { ui.showMessage(message); },
               [&](QWidget& modal) {
                   shown = modal.frameGeometry();
                   dynamic_cast<QMessageBox&>(modal).accept();
               });
    return shown;
}

// A narrow message has the title bar cut its caption ("Setup…Found") unless the box is wide
// enough for the caption in the bold letters title bars write: the program's messages, and the
// boxes Qt's own dialogs show, such as the file dialog's "already exists" question.
TEST(QtUiMessages, AreWideEnoughForTheirCaption)
{
    const Message messages[] = {
        {QStringLiteral("Hi"), QStringLiteral("Quorbel HTML")},
        {QStringLiteral("Restore default settings ?"), QStringLiteral("Are you sure ?"), MessageIcon::Question,
         MessageButtons::YesNo},
        {QStringLiteral("Using Default values"), QStringLiteral("Setup File Not Found"), MessageIcon::Critical},
        {QStringLiteral("No Tags in memory"), QStringLiteral("Tag File Not Found")},
    };
    QWidget window;
    window.show();
    QtUi ui;
    ui.setParentWindow(&window);
    for (const Message& message : messages) {
        SCOPED_TRACE(message.caption.toStdString());
        const QRect box = shownBox(ui, message);
        QFont bold = window.font();
        bold.setBold(true);
        EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(message.caption) + TitleBarFurniture);
    }
    const QString caption = QStringLiteral("Save Web Document");
    int qtsOwn = 0;
    whileModal([&] { QMessageBox::warning(&window, caption, QStringLiteral("B.htm already exists."), QMessageBox::Yes | QMessageBox::No); },
               [&](QWidget& modal) {
                   qtsOwn = modal.frameGeometry().width();
                   dynamic_cast<QMessageBox&>(modal).reject();
               });
    QFont bold = window.font();
    bold.setBold(true);
    EXPECT_GE(qtsOwn, QFontMetrics(bold).horizontalAdvance(caption) + TitleBarFurniture);
}

// Before the main window shows (a rebuilt settings file, the upgrade greeting), a message stands
// in the middle of the screen rather than over the window's place to come; once it shows, over it.
TEST(QtUiMessages, StandCentredOnTheScreenUntilTheMainWindowShows)
{
    QWidget window;
    window.setGeometry(0, 0, 300, 200);
    QtUi ui;
    ui.setParentWindow(&window);
    const Message message{QStringLiteral("File Reconstructed and Saved"), QStringLiteral("Setup file Format Error/Not Found")};
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    EXPECT_LE((shownBox(ui, message).center() - screenCentre).manhattanLength(), 4);
    window.show();
    window.move(20, 30);
    EXPECT_LE((shownBox(ui, message).center() - window.frameGeometry().center()).manhattanLength(), 40);
}

} // namespace
