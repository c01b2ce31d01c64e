#pragma once

#include "core/base/state/tagtables.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qhtml {

class Ui;
struct Editor;

// The "Custom Tags" dialog (form Custom), its "Add A Custom Tag" dialog (form Addcustom) and the
// Custom palette's list: the user's own tags in state.tagTables.custom.

inline const QString CustomTagsCaption = QStringLiteral("Custom Tags");
inline const QString AddCustomTagCaption = QStringLiteral("Add A Custom Tag");
inline const QString TooManyCustomTagsMessage = QStringLiteral("Sorry only 50 Custom Tags alowed");
inline const QString NoCustomTagSelectedMessage = QStringLiteral("No tags selected");
inline const QString CustomTagsCancelQuestion = QStringLiteral("Cancel and lose all changes ?");
inline const QString EmptyCaptionMessage = QStringLiteral("Caption must not be empty!");
inline const QString EmptyStartTagMessage = QStringLiteral("Start Tag must not be empty!");

namespace Dialog {
// "Custom Tags": edits state.tagTables.custom; OK saves it, Cancel reads the file back.
struct CustomTags
{
    using Show = std::function<void(Editor&)>;
};
// "Add A Custom Tag", filled with a tag's fields; the fields as confirmed, nothing when cancelled.
struct AddCustomTag
{
    using Show = std::function<std::optional<CustomTag>(Editor&, const CustomTag&)>;
};
} // namespace Dialog

// How the dialog's list and the palette show a tag: caption + " (" + start tag + " " + closing tag
// + ") - " + description.
QString customTagLine(const CustomTag& tag);
QStringList customTagListLines(const CustomTagTable& tags);

// What the "Custom Tags" dialog keeps while it is open.
struct CustomTagsEditing
{
    bool dirty = false;  // WizardDirty: the table was changed since the dialog opened
    int selected = -1;   // the selected line of the list, -1 for none
};

// The dialog's buttons. Each works on state.tagTables.custom and leaves in `editing` the line the
// list selects afterwards; the list then shows customTagListLines again.
void AddACustomTag(Editor& editor, CustomTagsEditing& editing);
void EditCustomTag(Editor& editor, CustomTagsEditing& editing);
void DeleteCustomTag(Editor& editor, CustomTagsEditing& editing);
// "&OK": the table is saved.
void CustomTagsOk(Editor& editor);
// "&Cancel" (and the close box): after a change the person is asked; true when the dialog closes,
// the table read back from the file.
bool CustomTagsCancel(Editor& editor, const CustomTagsEditing& editing);

// The field of "Add A Custom Tag" that must be filled before OK: the caption, then the start tag.
enum class CustomTagField { None, Caption, StartTag };
// Says what is missing and gives the field that takes the focus; None when OK may close.
CustomTagField MissingCustomTagField(Ui& ui, const CustomTag& fields);

// Tools > "&Custom Tags": the dialog, with the extras bar out of its way.
void OpenCustomTags(Editor& editor);

// The Custom palette. A click on a tag with a closing tag makes it the last tag pair and the pair a
// drop inserts; a double-click puts the tag around the selection of the active pane exactly as
// written (a tag without a closing tag changes nothing). Lines out of range do nothing.
void ClickCustomTag(Editor& editor, int line);
void InsertCustomTag(Editor& editor, int line);

// A tag pair dropped onto a pane: the drag pair around the pane's selection, in the tag case, the
// old selection kept between the tags with KeepSelectedText. Nothing when the pair is empty.
void DropTagPair(Editor& editor);

} // namespace qhtml
