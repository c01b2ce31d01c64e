#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The kinds of list, numbered as the launchers pass them.
enum class ListKind { Numbered = 1, Bulleted, Definition, Plain };
// The option buttons of the kinds, in ListKind order.
inline const QStringList ListKindNames = {QStringLiteral("Numbered List"), QStringLiteral("Bulleted List "),
                                          QStringLiteral("Definition List"), QStringLiteral("Plain List")};
inline const QStringList NumberedListTypes = {QStringLiteral("Normal"),       QStringLiteral("1,2,3,,,,"),
                                              QStringLiteral("a,b,c,,,,"),    QStringLiteral("A,B,C,,,,"),
                                              QStringLiteral("i,ii,iii,,,,"), QStringLiteral("I,II,III,,,,")};
inline const QStringList BulletedListTypes = {QStringLiteral("Normal"), QStringLiteral("CIRCLE"), QStringLiteral("SQUARE"),
                                              QStringLiteral("SOFT SQUARE")};
// No type chosen in a type list.
constexpr int NoListType = -1;

// What the person filled in on the list wizard, as typed or chosen.
struct ListFields
{
    ListKind kind = ListKind::Numbered;
    QString heading;
    int numberedType = NoListType; // an index of NumberedListTypes
    int bulletedType = NoListType; // an index of BulletedListTypes
    QString start;
    QStringList items; // the list shown, in its order
};

inline const QString ListWizardCaption = QStringLiteral("List Wizard");
inline const QString ListCancelQuestion = QStringLiteral("Quit List Wizard ?");
inline const QString ImportLinesQuestion = QStringLiteral("Import Selected Text Lines ?");
inline const QString ImportLinesCaption = QStringLiteral("Import Text ?");
inline const QString RemoveItemQuestion = QStringLiteral("Remove current list item ?");
inline const QString ClearListQuestion = QStringLiteral("Clear all of current list ?");

// The list, before the tag case, its lines ended by CR LF. An ordered list's letter type ("a",
// "A", "i", "I") means something else in the other letter case, so it is quoted where the tag
// case would fold it (TYPE="a" with upper-case tags, type="A" with lower-case ones) and keeps
// its meaning; elsewhere it stays unquoted.
QString BuildList(const ListFields& fields, bool upperCaseTags);

// The lines of a selection as list items: each carriage return ends a line (the line feed after
// it is skipped) and every line so ended is an item, empty ones too; a last line without a line
// end is one when it is not empty.
QStringList listLines(const QString& selection);

// The wizard's two lists of the same items: one in the order entered, one sorted alphabetically
// without regard to letter case. Removing an item takes it from the list shown only; the other
// follows the next time it is shown.
class ListItems
{
public:
    explicit ListItems(const QStringList& items = {});

    void add(const QString& item);
    // Removes the item at row of the list shown.
    void remove(int row, bool sortedShown);
    void clear();
    // Shows the sorted or the entry-order list, first rebuilding it from the other one when an
    // item was removed from the other one only.
    const QStringList& show(bool sorted);
    const QStringList& shown(bool sorted) const { return sorted ? m_sorted : m_entered; }

private:
    QStringList m_entered;
    QStringList m_sorted;
    bool m_differ = false;
};

namespace Dialog {
// The list wizard, opened for a kind of list with the imported lines: its list text on OK, nothing
// when cancelled.
struct ListWizard
{
    using Show = std::function<std::optional<QString>(Editor&, ListKind kind, const QStringList& items)>;
};
} // namespace Dialog

// Asks whether the selected lines become the list's items when something is selected; the items,
// or none.
QStringList ImportSelectedLines(Editor& editor);

// Runs the list wizard for a kind of list: its list replaces the selection in the tag case and the
// page is coloured when AutoColourHtml is on. WizardResult holds the list afterwards, or nothing
// when it was cancelled. False when it was cancelled.
bool RunListWizard(Editor& editor, ListKind kind,
                   const std::function<std::optional<QString>(ListKind kind, const QStringList& items)>& show);

} // namespace qhtml
