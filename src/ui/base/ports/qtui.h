#pragma once

#include "core/base/ports/ui.h"
#include "ui/base/ports/qtprinter.h"

#include <QPointer>
#include <QWidget>

namespace qhtml {

// The program's questions and messages as Qt dialogs over the main window. Every message box of
// the program, Qt's own too, is wide enough for its caption once there is a QtUi.
class QtUi : public Ui
{
public:
    QtUi();

    void setParentWindow(QWidget* parent)
    {
        m_parent = parent;
        m_printer.setParentWindow(parent);
    }

    Answer showMessage(const Message& message) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFileDialog(const FileDialogRequest& request) override;
    QString saveFileDialog(const FileDialogRequest& request) override;
    std::optional<ColourNumber> pickColour(ColourNumber start) override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    void showAboutBox() override;
    bool showWelcomeTips(bool showAtStartup) override;
    void setBusy(bool busy) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QString& url) override;
    bool showHelp(const QString& helpFile, int context) override;
    void closeHelp() override;
    Printer& printer() override { return m_printer; }

private:
    QPointer<QWidget> m_parent;
    QtPrinter m_printer;
};

} // namespace qhtml
