#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace qhtml {

// The help: the program's help file in a browser window with contents, back and forward.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    HelpWindow(const QString& file, QWidget* parent = nullptr);

    // Shows the topic at a context number; 0 is the contents at the top.
    void showTopic(int context);
    QTextBrowser& browser() const { return *m_browser; }

private:
    QString m_file;
    QTextBrowser* m_browser;
};

// Opens the help file at a topic, in a window belonging to parent (one help window each; it is
// raised when it is already open). False when there is no help file.
bool openHelpWindow(const QString& helpFile, int context, QWidget* parent);

} // namespace qhtml
