#include "ui/base/ports/qtui.h"

#include "ui/base/ports/aboutbox.h"
#include "ui/base/ports/helpwindow.h"
#include "ui/base/ports/welcometips.h"
#include "ui/base/widgets/filefilter.h"
#include "ui/base/widgets/plaintext.h"
#include "ui/base/widgets/qtcolours.h"
#include "ui/base/widgets/wholecaptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace qhtml {

namespace {

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton buttonOf(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The answers of the buttons, in their order.
QList<Answer> answersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case MessageButtons::YesNo:
        return {Answer::Yes, Answer::No};
    case MessageButtons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::Ok:
        break;
    }
    return {Answer::Ok};
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

// Message texts break lines with carriage returns; a label breaks them at line feeds.
QString displayed(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace

QtUi::QtUi()
{
    keepMessageCaptionsWhole();
}

// Every message is plain text: a tag in a file name or in a fixed text is shown as written. Before
// the main window shows (a rebuilt settings file, the upgrade greeting) a message stands centred on
// the screen rather than over the window's place to come.
Answer QtUi::showMessage(const Message& message)
{
    QWidget* over = m_parent && m_parent->isVisible() ? m_parent.data() : nullptr;
    QMessageBox box(iconOf(message.icon), plainWindowTitle(message.caption), displayed(message.text),
                    buttonsOf(message.buttons), over);
    box.setTextFormat(Qt::PlainText);
    const QList<Answer> answers = answersOf(message.buttons);
    // A button of words of the program's own has no icon of a standard one.
    for (qsizetype i = 0; i < message.buttonTexts.size() && i < answers.size(); ++i) {
        QAbstractButton* button = box.button(buttonOf(answers.at(i)));
        button->setText(message.buttonTexts.at(i));
        button->setIcon(QIcon());
    }
    if (message.defaultButton)
        box.setDefaultButton(buttonOf(*message.defaultButton));
    const int chosen = box.exec();
    // Closing a question with its title bar's close button counts as its most cautious answer.
    if (message.buttons == MessageButtons::YesNo && chosen != QMessageBox::Yes)
        return Answer::No;
    return answerOf(chosen);
}

QString QtUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog box(m_parent);
    box.setWindowTitle(plainWindowTitle(title));
    box.setLabelText(displayed(prompt));
    box.setTextValue(defaultText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

static QString startPath(const FileDialogRequest& request)
{
    return request.fileName.isEmpty() ? request.folder : QDir(request.folder).filePath(request.fileName);
}

QString QtUi::openFileDialog(const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(m_parent, plainWindowTitle(request.title), startPath(request), toQtFilter(request.filter));
}

QString QtUi::saveFileDialog(const FileDialogRequest& request)
{
    // Replacing another file asks first: that file's content would be lost.
    return QFileDialog::getSaveFileName(m_parent, plainWindowTitle(request.title), startPath(request), toQtFilter(request.filter));
}

std::optional<ColourNumber> QtUi::pickColour(ColourNumber start)
{
    const QColor chosen = QColorDialog::getColor(toQColor(start), m_parent);
    if (!chosen.isValid())
        return std::nullopt;
    return toColourNumber(chosen);
}

QString QtUi::clipboardText()
{
    return QApplication::clipboard()->text();
}

void QtUi::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

void QtUi::showAboutBox()
{
    AboutBox box(m_parent);
    box.exec();
}

bool QtUi::showWelcomeTips(bool showAtStartup)
{
    WelcomeTips tips(showAtStartup, m_parent);
    tips.exec();
    return tips.showAtStartup();
}

void QtUi::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool QtUi::startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool QtUi::openUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

// A modal dialog asking for help gets its help window as its own child, so the window can be used
// while the dialog is open.
bool QtUi::showHelp(const QString& helpFile, int context)
{
    QWidget* owner = QApplication::activeModalWidget();
    return openHelpWindow(helpFile, context, owner ? owner : m_parent.data());
}

void QtUi::closeHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow*>(window))
            window->close();
    }
}

} // namespace qhtml
