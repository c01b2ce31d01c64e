/*
 * Edits the tag reference directly in the program state, one category at a time. A title line maps
 * to a record number through recordsOfCategory, so storing or deleting a record is followed by
 * chooseCategory, which rebuilds the lines and the record shown. Typed text stays in m_fields
 * until store writes it to a record. ok sorts and saves the list, while cancel loads the file
 * again.
 */
#include "core/tags/tagreferenceeditor.h"

#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/tags/tagreference.h"

#include <algorithm>

namespace qhtml {

TagReferenceEditor::TagReferenceEditor(Editor& editor) : m_editor(editor)
{
    quotesFromBars(editor.state.tagTables.reference);
    chooseCategory(0);
}

// Const, yet it hands out a changeable list: the records belong to the program state, not to this
// object.
QList<TagRecord>& TagReferenceEditor::tags() const
{
    return m_editor.state.tagTables.reference.tags;
}

QString TagReferenceEditor::storeCaption() const
{
    return m_currentRecord == -1 ? AddTagCaption : StoreChangeCaption;
}

void TagReferenceEditor::type(const TagFields& fields)
{
    m_fields = fields;
    // Stays set after store as well, so cancel still asks its question then.
    m_editorDirty = true;
}

QList<int> TagReferenceEditor::recordsOfCategory() const
{
    QList<int> records;
    for (int k = 0; k < tags().size(); ++k) {
        // Matched by exact text, so a record whose category is not in TagCategories is listed
        // nowhere.
        if (tags().at(k).category == TagCategories.at(m_category))
            records << k;
    }
    return records;
}

void TagReferenceEditor::chooseCategory(int category)
{
    m_category = std::clamp(category, 0, int(TagCategories.size()) - 1);
    m_titles.clear();
    for (int k : recordsOfCategory())
        m_titles << tags().at(k).title;
    if (m_titles.isEmpty())
        clearFields();
    else
        showRecord(0);
}

void TagReferenceEditor::chooseTitle(int line)
{
    if (line >= 0 && line < m_titles.size())
        showRecord(line);
}

// A line shows its own record, also where two tags of a category share a title.
void TagReferenceEditor::showRecord(int line)
{
    m_titleLine = line;
    // The line must exist in the title list: chooseTitle checks its range, and chooseCategory
    // passes 0 only when there are titles.
    m_currentRecord = recordsOfCategory().at(line);
    const TagRecord& record = tags().at(m_currentRecord);
    m_fields = {record.title, record.comment, record.startTag, record.endTag, record.type};
}

void TagReferenceEditor::clearFields()
{
    m_titleLine = -1;
    m_currentRecord = -1;
    m_fields = {};
}

void TagReferenceEditor::newTag()
{
    // Only the record is given up; m_titleLine keeps its value, unlike in clearFields.
    m_currentRecord = -1;
    m_fields = {};
}

void TagReferenceEditor::store()
{
    if (m_fields.title.isEmpty())
        return;
    const bool added = m_currentRecord == -1;
    // The parser refuses a count above this capacity, so a file with more tags would be taken as
    // damaged.
    if (added && tags().size() >= TagReferenceCapacity) {
        m_editor.ui.message(TagReferenceFullMessage, MessageIcon::Exclamation);
        return;
    }
    const TagRecord record{TagCategories.at(m_category), m_fields.title, m_fields.comment,
                           m_fields.startTag, m_fields.endTag, m_fields.type};
    if (added)
        tags().append(record);
    else
        tags()[m_currentRecord] = record;
    const int stored = added ? int(tags().size()) - 1 : m_currentRecord;
    // chooseCategory shows the first record, so the stored one is then brought back by its line:
    // if record 7 is the third of its category, indexOf gives 2. It is found because it was stored
    // under m_category.
    chooseCategory(m_category);
    showRecord(int(recordsOfCategory().indexOf(stored)));
}

void TagReferenceEditor::deleteTag()
{
    Ui& ui = m_editor.ui;
    if (m_currentRecord == -1) {
        ui.message(NothingToDeleteMessage, MessageIcon::Critical, MessageButtons::Ok, NothingToDeleteCaption);
        return;
    }
    if (ui.message(DeleteTagQuestion, MessageIcon::Question, MessageButtons::YesNo, DeleteTagCaption) != Answer::Yes)
        return;
    tags().removeAt(m_currentRecord);
    // Removal moves the later records down by one, so the old record number no longer fits.
    chooseCategory(m_category);
}

void TagReferenceEditor::ok()
{
    Ui& ui = m_editor.ui;
    // Stored before the sort, because store writes by record number and sorting changes those
    // numbers.
    if (ui.message(SaveCurrentTagQuestion, MessageIcon::Question, MessageButtons::YesNo, SaveCurrentTagCaption) == Answer::Yes)
        store();
    bool saved = false;
    {
        BusyCursor busy(ui);
        // Titles compare by character code, so "Z" comes before "a". Tags with equal titles keep
        // their order.
        std::stable_sort(tags().begin(), tags().end(),
                         [](const TagRecord& a, const TagRecord& b) { return a.title < b.title; });
        saved = SaveTagReference(m_editor);
        quotesFromBars(m_editor.state.tagTables.reference);
    }
    if (!saved)
        ui.message(TagReferenceNotSavedMessage, MessageIcon::Exclamation);
}

bool TagReferenceEditor::cancel()
{
    if (m_editorDirty
        && m_editor.ui.message(LoseAllChangesQuestion, MessageIcon::Question, MessageButtons::YesNo, LoseAllChangesQuestion)
            != Answer::Yes)
        return false;
    LoadTagReference(m_editor);
    return true;
}

void EditSystemTags(Editor& editor)
{
    editor.ui.dialogs.run<Dialog::TagReferenceEditor>(editor);
}

void AddTagReferenceCommands(CommandTable& commands)
{
    commands.add({CommandKey::EditSystemTags, QStringLiteral("Edit System HTML Tags"), QString(), finishing(EditSystemTags)});
}

} // namespace qhtml
