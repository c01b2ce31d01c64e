/*
 * Edits the user's own tags and puts them into the page. The dialog's buttons change the live
 * table in the program state at once; OK writes that table to its file and Cancel reads the file
 * back over it, while CustomTagsEditing tracks the selected line and whether there is anything to
 * lose. The palette reads the same table: a click remembers a pair, a double-click wraps the
 * selection with it, and DropTagPair inserts the pair remembered for dragging.
 */
#include "core/tags/customtags.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/commands/snapshot.h"
#include "core/base/commands/tagpaircase.h"
#include "core/base/ports/dialogtable.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/tags/customtagsfile.h"
#include "core/tags/tagprimitives.h"

namespace qhtml {

namespace {

CustomTagTable& customTags(Editor& editor)
{
    return editor.state.tagTables.custom;
}

// Guards every line number that comes from a list, including the -1 that stands for no selection.
bool isLineOf(const CustomTagTable& tags, int line)
{
    return line >= 0 && line < tags.size();
}

// The selected line's tag; nothing, after saying so, when no line is selected.
CustomTag* selectedTag(Editor& editor, const CustomTagsEditing& editing)
{
    if (!isLineOf(customTags(editor), editing.selected)) {
        editor.ui.message(NoCustomTagSelectedMessage);
        return nullptr;
    }
    // Points into the table itself, so it must not be used after tags have been added or removed.
    return &customTags(editor)[editing.selected];
}

} // namespace

// A tag "Box" shows as "Box (<DIV> </DIV>) - a frame"; without a closing tag the blank before the
// bracket stays, as in "Rule (<HR> ) - a line".
QString customTagLine(const CustomTag& tag)
{
    return tag.caption + QStringLiteral(" (") + tag.startTag + u' ' + tag.closingTag + QStringLiteral(") - ")
        + tag.description;
}

QStringList customTagListLines(const CustomTagTable& tags)
{
    QStringList lines;
    for (const CustomTag& tag : tags)
        lines << customTagLine(tag);
    return lines;
}

// The new tag is asked for first and refused afterwards when the table is full.
void AddACustomTag(Editor& editor, CustomTagsEditing& editing)
{
    const std::optional<CustomTag> added = editor.ui.dialogs.run<Dialog::AddCustomTag>(editor, CustomTag());
    if (!added)
        return;
    if (customTags(editor).size() >= CustomTagCapacity) {
        editor.ui.message(TooManyCustomTagsMessage);
        return;
    }
    // The new tag goes to the end, so the selected line still means the same tag.
    customTags(editor).append(*added);
    editing.dirty = true;
}

void EditCustomTag(Editor& editor, CustomTagsEditing& editing)
{
    CustomTag* tag = selectedTag(editor, editing);
    if (!tag)
        return;
    // The dialog gets the tag to fill its fields and hands back a separate one, so cancelling
    // leaves the table untouched.
    const std::optional<CustomTag> edited = editor.ui.dialogs.run<Dialog::AddCustomTag>(editor, *tag);
    if (!edited)
        return;
    // Looked up again by its line, not written through the pointer taken before the dialog ran.
    customTags(editor)[editing.selected] = *edited;
    editing.dirty = true;
}

void DeleteCustomTag(Editor& editor, CustomTagsEditing& editing)
{
    const CustomTag* tag = selectedTag(editor, editing);
    if (!tag)
        return;
    // The caption is read while the tag still exists; removeAt below ends the use of the pointer.
    const QString question = QStringLiteral("Delete this custom tag ?( ") + tag->caption + QStringLiteral(" )");
    if (editor.ui.message(question, MessageIcon::None, MessageButtons::YesNo, CancelQuestionCaption) != Answer::Yes)
        return;
    customTags(editor).removeAt(editing.selected);
    editing.dirty = true;
    editing.selected = -1;
}

void CustomTagsOk(Editor& editor)
{
    SaveCustomTags(editor.state);
}

bool CustomTagsCancel(Editor& editor, const CustomTagsEditing& editing)
{
    // Without changes the question is skipped. Any answer but Yes keeps the dialog open with the
    // edits in place.
    if (editing.dirty
        && editor.ui.message(CustomTagsCancelQuestion, MessageIcon::None, MessageButtons::YesNo, CancelQuestionCaption)
               != Answer::Yes)
        return false;
    // The edits were made in the live table, so reading the file is what undoes them.
    // LoadCustomTags also writes the file again when it could not be read as a whole.
    LoadCustomTags(editor.state);
    return true;
}

// Reports one gap at a time, the caption before the start tag. The description and the closing tag
// may stay empty.
CustomTagField MissingCustomTagField(Ui& ui, const CustomTag& fields)
{
    if (fields.caption.isEmpty()) {
        ui.message(EmptyCaptionMessage);
        return CustomTagField::Caption;
    }
    if (fields.startTag.isEmpty()) {
        ui.message(EmptyStartTagMessage);
        return CustomTagField::StartTag;
    }
    return CustomTagField::None;
}

void OpenCustomTags(Editor& editor)
{
    ExtrasBarForModal(editor, false);
    editor.ui.dialogs.run<Dialog::CustomTags>(editor);
    ExtrasBarForModal(editor, true);
}

void ClickCustomTag(Editor& editor, int line)
{
    const CustomTagTable& tags = customTags(editor);
    if (!isLineOf(tags, line) || tags.at(line).closingTag.isEmpty())
        return;
    const TagPair pair{tags.at(line).startTag, tags.at(line).closingTag};
    // The pair is only remembered: the text does not change, and tagPair is left to DropTagPair.
    editor.state.tags.lastTagPair = pair;
    editor.state.tags.dragTagPair = pair;
}

void InsertCustomTag(Editor& editor, int line)
{
    const CustomTagTable& tags = customTags(editor);
    if (!isLineOf(tags, line) || !ActivePane(editor))
        return;
    if (!tags.at(line).closingTag.isEmpty()) {
        // Taken before the selection is wrapped, so it holds the text as it was.
        TakeSnapshot(editor);
        WrapSelectionWith(editor, {tags.at(line).startTag, tags.at(line).closingTag});
    }
    // The focus goes back to the pane even when the tag had no closing tag and nothing was
    // inserted.
    FocusVisiblePane(editor);
}

void DropTagPair(Editor& editor)
{
    TagState& tags = editor.state.tags;
    // Both halves must be empty for the drop to be ignored; a pair with just one of them is still
    // inserted.
    if ((tags.dragTagPair.StartTag.isEmpty() && tags.dragTagPair.EndTag.isEmpty()) || !ActivePane(editor))
        return;
    TakeSnapshot(editor);
    // ApplyTagCase is handed no pair, only the editor, so the dragged one is copied into tagPair
    // first and taken from there afterwards.
    tags.tagPair = tags.dragTagPair;
    ApplyTagCase(editor);
    WrapSelectionWith(editor, tags.tagPair);
    FocusVisiblePane(editor);
}

} // namespace qhtml
