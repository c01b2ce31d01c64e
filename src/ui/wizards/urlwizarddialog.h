#pragma once

#include "core/wizards/urlwizard.h"
#include "ui/wizards/wizarddialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace qhtml {

class UrlBox;

// "URL Wizard": a URL from a resource type and its parts (server, port, directory, file,
// anchor), rebuilt into the URL box at every change; the URL box can also be typed into, chosen
// from the saved URLs or filled with a file ("..."). "URL Manager" edits the saved URLs. OK gives
// the URL box's text. Cancel closes without a question.
class UrlWizardDialog : public WizardDialog
{
    Q_OBJECT

public:
    // The URL box starts with url.
    UrlWizardDialog(Editor& editor, const QString& url = QString(), QWidget* parent = nullptr);

    UrlFields fields() const;

private:
    QLayout* partsGrid();
    void connectParts();
    void rebuild();
    void showPathParts(bool shown);
    void dropDirectorySlashes();
    void pickLocalAnchor();
    void openUrlManager();

    QListWidget* m_types;
    QLabel* m_firstLabel;
    QLineEdit* m_server;
    QLineEdit* m_port;
    QLineEdit* m_directory;
    QLineEdit* m_file;
    QLineEdit* m_anchor;
    QList<QWidget*> m_pathParts;
    UrlBox* m_url;
};

// Shows the URL Wizard starting from url; the URL box's text on OK, nothing when cancelled.
std::optional<QString> runUrlWizard(Editor& editor, const QString& url, QWidget* parent);

} // namespace qhtml
