#pragma once

#include "ui/base/widgets/centreddialog.h"

#include <QString>

#include <optional>

class QLabel;

namespace qhtml {

struct Editor;
class FolderPicker;

inline const QString FolderChooserCaption = QStringLiteral("Folder ?");

// The folder chooser "Folder ?" (form ChoseFolder): a drive and folder list and, below them, the
// folder chosen, always with its closing "/".
class FolderChooserDialog : public CentredDialog
{
    Q_OBJECT

public:
    FolderChooserDialog(Editor& editor, const QString& startFolder, QWidget* parent = nullptr);

    // The folder as the label shows it.
    QString chosenFolder() const;
    FolderPicker& picker() const { return *m_picker; }

private:
    FolderPicker* m_picker;
    QLabel* m_chosen;
};

// Shows the dialog: the chosen folder, or nothing when cancelled.
std::optional<QString> runFolderChooser(Editor& editor, const QString& startFolder, QWidget* parent);

} // namespace qhtml
