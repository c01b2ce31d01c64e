#pragma once

#include "core/tags/customtags.h"
#include "ui/base/widgets/centreddialog.h"

class QListWidget;

namespace qhtml {

struct Editor;

// "Custom Tags" (form Custom): the custom tags as a list, added, edited (also by a double-click on
// a line) and deleted in place. OK saves them; Cancel, Escape and the close box ask after a change
// and read them back from the file.
class CustomTagsDialog : public CentredDialog
{
    Q_OBJECT

public:
    explicit CustomTagsDialog(Editor& editor, QWidget* parent = nullptr);

    void reject() override;

private:
    // Runs a button's work on the table and shows the list it leaves.
    void change(void (*work)(Editor&, CustomTagsEditing&));
    void showTags();

    Editor& m_editor;
    QListWidget* m_list;
    CustomTagsEditing m_editing;
};

void runCustomTagsDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
