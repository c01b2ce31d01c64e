#pragma once

#include "core/base/state/tagstate.h"
#include "core/base/state/tagtables.h"

#include <QString>
#include <QStringList>

namespace qhtml {

struct Editor;

// What the extras bar's three tabs do. The window shows what these give and hands every click here.

// The categories of the Tags tab, "All Tags" first.
const QStringList& ExtrasCategories();

// The titles of the tag reference's records in a category, in record order ("All Tags": every record).
QStringList titlesInCategory(const TagReference& reference, int category);
// The last record of a category with the title, or an empty record when there is none.
TagRecord recordOfTitle(const TagReference& reference, int category, const QString& title);

// Tags tab, a category chosen: it becomes ExtrasCategory; gives its titles. With none, the dragged
// pair empties, as the tag labels do.
QStringList ChooseExtrasCategory(Editor& editor, int category);
// Tags tab, a title shown (the first one after a category is chosen, or the one being dragged):
// its record, whose tags become the dragged pair.
TagRecord ShowExtrasTitle(Editor& editor, const QString& title);
// Tags tab, a click on a title: an undo snapshot, the title shown, the keyboard back to the page.
TagRecord ClickExtrasTitle(Editor& editor, const QString& title);

// Custom tab, a caption shown or clicked: its tags become the dragged pair.
void ShowCustomTag(Editor& editor, const CustomTag& tag);
// Custom tab, a click on a caption: shown, and the keyboard back to the page.
void ClickCustomTag(Editor& editor, const CustomTag& tag);

// Tags and Custom tabs, double-click or "&Send to Document": the selection goes between the pair's
// tags, in the tag case; it stays selected with KeepSelectedText, else the caret follows the end
// tag. A pair with both tags empty does nothing.
void SendTagPair(Editor& editor, const TagPair& pair);

// Extended tab, a character button, or an entity line double-clicked or sent: an undo snapshot,
// then the entity in place of the selection.
void SendEntity(Editor& editor, const QString& entity);
// Extended tab, an entity line shown or clicked: its entity becomes the dragged pair.
void ShowEntityLine(Editor& editor, const QString& line);
void ClickEntityLine(Editor& editor, const QString& line);

} // namespace qhtml
