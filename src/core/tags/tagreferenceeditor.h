#pragma once

#include "core/base/state/tagtables.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qhtml {

class CommandTable;
struct Editor;

// "Edit Tag Information": the tag reference edited in memory, by category and title. OK sorts the
// tags by title and writes tags.dat; Cancel reads the file again.

inline const QString TagReferenceEditorCaption = QStringLiteral("Edit Tag Information");

// The categories in the editor's list order.
inline const QStringList TagCategories = {
    QStringLiteral("Document"),  QStringLiteral("Body"),  QStringLiteral("Content"),    QStringLiteral("Headings"),
    QStringLiteral("Attributes"), QStringLiteral("Graphics"), QStringLiteral("Font"),   QStringLiteral("Lists"),
    QStringLiteral("Forms"),     QStringLiteral("Tables"), QStringLiteral("Miscellaneous"),
};

// The dialects the type field offers; any other text may be typed.
inline const QStringList TagTypes = {
    QString(),           QStringLiteral("HTML 1"),      QStringLiteral("HTML 2"),    QStringLiteral("HTML 3"),
    QStringLiteral("Netscape 1.1+"), QStringLiteral("Netscape 2+"), QStringLiteral("Microsoft"), QStringLiteral("Java"),
    QStringLiteral("CGI"),  QStringLiteral("META"),
};

inline const QString StoreChangeCaption = QStringLiteral("Store Change");
inline const QString AddTagCaption = QStringLiteral("Add Tag");
inline const QString NothingToDeleteMessage = QStringLiteral("Nothing to delete");
inline const QString NothingToDeleteCaption = QStringLiteral("Error!");
inline const QString DeleteTagQuestion = QStringLiteral("Are you sure ?");
inline const QString DeleteTagCaption = QStringLiteral("Delete Tag");
inline const QString SaveCurrentTagQuestion = QStringLiteral("Save Current Tag ?");
inline const QString SaveCurrentTagCaption = QStringLiteral("Save Tag?");
inline const QString LoseAllChangesQuestion = QStringLiteral("Lose all changes ?");
inline const QString TagReferenceFullMessage =
    QStringLiteral("300 tags are stored already: no more can be added.");
inline const QString TagReferenceNotSavedMessage = QStringLiteral("The tag reference could not be saved.");

// The five fields of the editor, as typed.
struct TagFields
{
    QString title;
    QString comment;
    QString startTag;
    QString endTag;
    QString type;

    bool operator==(const TagFields&) const = default;
};

// The editor's state over the tag reference in memory (state.tagTables.reference): the category
// and title chosen, the record shown (CurrentRecord, -1 for a new tag) and the fields. The
// dialog shows what it holds and hands it every click and every typed field.
class TagReferenceEditor
{
public:
    // Opens on the first category, its first tag shown.
    explicit TagReferenceEditor(Editor& editor);

    int category() const { return m_category; }
    // The titles of the chosen category, in record order.
    const QStringList& titles() const { return m_titles; }
    // The line of the title list chosen; -1 for none.
    int titleLine() const { return m_titleLine; }
    int currentRecord() const { return m_currentRecord; }
    const TagFields& fields() const { return m_fields; }
    // "Store Change", or "Add Tag" while the fields hold a new tag.
    QString storeCaption() const;
    // What the "Type :" label shows once clicked: CurrentRecord.
    QString typeLabelText() const { return QString::number(m_currentRecord); }
    // EditorDirty: the person typed into a field since the editor opened.
    bool editorDirty() const { return m_editorDirty; }

    // The person typed into a field (or chose a type from its list).
    void type(const TagFields& fields);
    void chooseCategory(int category);
    void chooseTitle(int line);
    // "&New Tag": empty fields for a new tag.
    void newTag();
    // "&Store Change" / "Add Tag". Nothing without a title; a new tag beyond the 300th is said and
    // not kept.
    void store();
    // "&Delete Tag", after its question.
    void deleteTag();
    // "&OK": after the question whether to store the fields first, sorts the tags by title and
    // writes tags.dat (a failure is said). The dialog closes.
    void ok();
    // "&Cancel" (and the close box): after typing, only when the person agrees to lose the changes;
    // then tags.dat is read again. True when the dialog closes.
    bool cancel();

private:
    QList<TagRecord>& tags() const;
    // The records of the chosen category, in order: the lines of the title list.
    QList<int> recordsOfCategory() const;
    void showRecord(int line);
    void clearFields();

    Editor& m_editor;
    int m_category = 0;
    QStringList m_titles;
    int m_titleLine = -1;
    int m_currentRecord = -1;
    TagFields m_fields;
    bool m_editorDirty = false;
};

namespace Dialog {
// "Edit Tag Information", over the tag reference in memory.
struct TagReferenceEditor
{
    using Show = std::function<void(Editor&)>;
};
} // namespace Dialog

// "Edit System HTML Tags" of the options dialog: the tag reference editor.
void EditSystemTags(Editor& editor);

// Registers the commands of the tag reference.
void AddTagReferenceCommands(CommandTable& commands);

} // namespace qhtml
