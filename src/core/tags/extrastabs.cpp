/*
 * Turns choices in the bar's tabs into tag pairs. Showing or clicking an item fills dragTagPair,
 * while sending one fills tagPair and changes the page. The chosen category lives in
 * extrasBar.category, so a title is looked up in the category chosen last.
 */
#include "core/tags/extrastabs.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/tags/extrasentities.h"
#include "core/tags/tagprimitives.h"

namespace qhtml {

namespace {

constexpr int AllTags = 0;

bool inCategory(const TagRecord& record, int category)
{
    // Index 0 matches without looking at the record. Any other index is turned into its name, and
    // one outside the list gives an empty name, which matches only records whose category is
    // empty.
    return category == AllTags || record.category == ExtrasCategories().value(category);
}

} // namespace

const QStringList& ExtrasCategories()
{
    static const QStringList categories{
        QStringLiteral("All Tags"),   QStringLiteral("Document"), QStringLiteral("Body"),
        QStringLiteral("Content"),    QStringLiteral("Headings"), QStringLiteral("Attributes"),
        QStringLiteral("Graphics"),   QStringLiteral("Font"),     QStringLiteral("Lists"),
        QStringLiteral("Forms"),      QStringLiteral("Tables"),   QStringLiteral("Miscellaneous"),
    };
    return categories;
}

QStringList titlesInCategory(const TagReference& reference, int category)
{
    QStringList titles;
    for (const TagRecord& record : reference.tags) {
        if (inCategory(record, category))
            titles.append(record.title);
    }
    return titles;
}

TagRecord recordOfTitle(const TagReference& reference, int category, const QString& title)
{
    TagRecord found;
    for (const TagRecord& record : reference.tags) {
        // There is no early exit, so a later record with the same title replaces an earlier one.
        if (record.title == title && inCategory(record, category))
            found = record;
    }
    return found;
}

QStringList ChooseExtrasCategory(Editor& editor, int category)
{
    editor.state.extrasBar.category = category;
    const QStringList titles = titlesInCategory(editor.state.tagTables.reference, category);
    // A category with titles leaves the old pair in place until ShowExtrasTitle replaces it.
    if (titles.isEmpty())
        editor.state.tags.dragTagPair = TagPair();
    return titles;
}

TagRecord ShowExtrasTitle(Editor& editor, const QString& title)
{
    const TagRecord record = recordOfTitle(editor.state.tagTables.reference, editor.state.extrasBar.category, title);
    editor.state.tags.dragTagPair = {record.startTag, record.endTag};
    return record;
}

TagRecord ClickExtrasTitle(Editor& editor, const QString& title)
{
    TakeSnapshot(editor);
    const TagRecord record = ShowExtrasTitle(editor, title);
    FocusVisiblePane(editor);
    return record;
}

void ShowCustomTag(Editor& editor, const CustomTag& tag)
{
    editor.state.tags.dragTagPair = {tag.startTag, tag.closingTag};
}

void ClickCustomTag(Editor& editor, const CustomTag& tag)
{
    ShowCustomTag(editor, tag);
    FocusVisiblePane(editor);
}

void SendTagPair(Editor& editor, const TagPair& pair)
{
    EditPane* pane = ActivePane(editor);
    if (!pane || (pair.StartTag.isEmpty() && pair.EndTag.isEmpty()))
        return;
    // The selection is read before WrapSelection changes the text and moves it.
    const int s = pane->selStart();
    const int l = pane->selLength();
    editor.state.tags.tagPair = pair;
    WrapSelection(editor);
    if (editor.state.settings.KeepSelectedText) {
        // The start tag's length is taken from the state after wrapping, not from the argument.
        // With s = 10, l = 4 and "<b>", the selection is set to start at 13 and again covers 4
        // characters.
        pane->setSelStart(s + int(editor.state.tags.tagPair.StartTag.size()));
        pane->setSelLength(l);
    }
    FocusVisiblePane(editor);
}

void SendEntity(Editor& editor, const QString& entity)
{
    // Tested before the snapshot, so a call that inserts nothing takes none.
    if (!ActivePane(editor) || entity.isEmpty())
        return;
    TakeSnapshot(editor);
    editor.state.tags.tagPair = {entity, QString()};
    InsertWizardResult(editor);
    FocusVisiblePane(editor);
}

void ShowEntityLine(Editor& editor, const QString& line)
{
    editor.state.tags.dragTagPair = {entityOfLine(line), QString()};
}

void ClickEntityLine(Editor& editor, const QString& line)
{
    ShowEntityLine(editor, line);
    FocusVisiblePane(editor);
}

} // namespace qhtml
