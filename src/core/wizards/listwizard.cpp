/*
 * Turns typed or imported lines into an HTML list and inserts it into the page. A run empties
 * TagPair, hands the imported lines to the dialog and, on OK, passes the returned text through
 * TagPair to the insertion. ListItems holds the items twice, in entry order and sorted, and a flag
 * tells it when a removal has made the two differ.
 */
#include "core/wizards/listwizard.h"

#include "core/base/commands/modaldialog.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/base/text/tagcase.h"
#include "core/colouring/colourview.h"
#include "core/tags/tagprimitives.h"
#include "core/wizards/htmlattributes.h"
#include "core/wizards/wizardframe.h"

#include <algorithm>

namespace qhtml {

namespace {

const QString NumberedTypeValues[] = {QString(), QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("A"),
                                      QStringLiteral("i"), QStringLiteral("I")};
const QString BulletedTypeValues[] = {QString(), QStringLiteral("circle"), QStringLiteral("square"), QStringLiteral("disc")};

template <std::size_t Size>
QString typeValue(const QString (&values)[Size], int index)
{
    // NoListType (-1) and an index past the end give the same empty value as index 0, "Normal".
    return index >= 0 && index < int(Size) ? values[index] : QString();
}

// The TYPE attribute, quoted when the tag case would change its letter.
QString typeAttribute(const QString& value, bool upperCaseTags)
{
    if (foldWhole(value, upperCaseTags) != value)
        return quotedAttribute(QStringLiteral("TYPE"), value);
    return optionalAttribute(QStringLiteral("TYPE"), value);
}

struct ListTags
{
    QString start;
    QString end;
};

ListTags listTags(const ListFields& fields, bool upperCaseTags)
{
    switch (fields.kind) {
    case ListKind::Numbered:
        return {QStringLiteral("<OL") + typeAttribute(typeValue(NumberedTypeValues, fields.numberedType), upperCaseTags)
                    + optionalAttribute(QStringLiteral("START"), fields.start) + u'>',
                QStringLiteral("</OL>")};
    case ListKind::Bulleted:
        // The bullet names mean the same in either letter case, so they need no check against the
        // tag case.
        return {QStringLiteral("<UL") + optionalAttribute(QStringLiteral("TYPE"), typeValue(BulletedTypeValues, fields.bulletedType))
                    + u'>',
                QStringLiteral("</UL>")};
    case ListKind::Definition:
        return {QStringLiteral("<DL>"), QStringLiteral("</DL>")};
    case ListKind::Plain:
        break;
    }
    // Only Plain gets here, as a UL without attributes.
    return {QStringLiteral("<UL>"), QStringLiteral("</UL>")};
}

QStringList sortedItems(QStringList items)
{
    // The sort is stable, so items that differ only in letter case, such as "b" and "B", keep
    // their order.
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return items;
}

} // namespace

QString BuildList(const ListFields& fields, bool upperCaseTags)
{
    const ListTags tags = listTags(fields, upperCaseTags);
    QString text = tags.start + LineEnd;
    if (!fields.heading.isEmpty())
        text += QStringLiteral("<LH>") + fields.heading + QStringLiteral("</LH>") + LineEnd;
    const bool definitions = fields.kind == ListKind::Definition;
    // A definition item becomes the term, followed by a <DD> with no text: "Tea" gives
    // <DT>Tea<DD>.
    for (const QString& item : fields.items)
        text += (definitions ? QStringLiteral("<DT>") + item + QStringLiteral("<DD>") : QStringLiteral("<LI>") + item) + LineEnd;
    return text + tags.end + LineEnd;
}

QStringList listLines(const QString& selection)
{
    QStringList lines;
    const QStringList pieces = selection.split(u'\r');
    // For example "a", CR LF, "b", CR LF splits into "a", LF "b" and LF. Dropping the line feeds
    // leaves an empty last piece, which is skipped, so the items are "a" and "b".
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces.at(i);
        const QString line = i > 0 && piece.startsWith(u'\n') ? piece.mid(1) : piece;
        if (i < pieces.size() - 1 || !line.isEmpty())
            lines << line;
    }
    return lines;
}

ListItems::ListItems(const QStringList& items) : m_entered(items), m_sorted(sortedItems(items)) {}

void ListItems::add(const QString& item)
{
    m_entered << item;
    // Both lists take the new item, so m_differ can stay as it is.
    m_sorted = sortedItems(m_sorted << item);
}

void ListItems::remove(int row, bool sortedShown)
{
    QStringList& list = sortedShown ? m_sorted : m_entered;
    // A row outside the list shown, such as -1, changes nothing and does not mark the lists as
    // different.
    if (row < 0 || row >= list.size())
        return;
    list.removeAt(row);
    m_differ = true;
}

void ListItems::clear()
{
    m_entered.clear();
    m_sorted.clear();
    m_differ = false;
}

const QStringList& ListItems::show(bool sorted)
{
    // The list asked for is the one rewritten, so this call is for switching to the other list;
    // shown() reads a list without rebuilding it. Rebuilding the entry-order list takes over the
    // sorted order: with b, c, a entered and c removed from the sorted list, it becomes a, b.
    if (m_differ) {
        if (sorted)
            m_sorted = sortedItems(m_entered);
        else
            m_entered = m_sorted;
        m_differ = false;
    }
    return shown(sorted);
}

QStringList ImportSelectedLines(Editor& editor)
{
    const QString selected = ActiveSelection(editor);
    // An empty selection is tested first, so no question appears when there is nothing to import.
    if (selected.isEmpty()
        || editor.ui.message(ImportLinesQuestion, MessageIcon::Question, MessageButtons::YesNo, ImportLinesCaption)
            != Answer::Yes)
        return {};
    return listLines(selected);
}

bool RunListWizard(Editor& editor, ListKind kind,
                   const std::function<std::optional<QString>(ListKind kind, const QStringList& items)>& show)
{
    TakeSnapshot(editor);
    TagState& tags = editor.state.tags;
    ExtrasBarForModal(editor, false);
    tags.tagPair = {};
    const std::optional<QString> list = show(kind, ImportSelectedLines(editor));
    // Comes before the cancel check so that both outcomes undo the call made with false above.
    ExtrasBarForModal(editor, true);
    if (!list)
        return false;
    tags.tagPair = {*list, QString()};
    InsertWizardResult(editor);
    // Colouring follows the insertion so that it takes in the new list.
    if (editor.state.settings.AutoColourHtml)
        ColourHtml(editor);
    return true;
}

} // namespace qhtml
