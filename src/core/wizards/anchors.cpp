/*
 * Builds named anchor elements and finds those a page already holds. RunAnchorDialog puts the
 * dialog's result into the pane; PickLocalAnchor scans the pane's text with localAnchors and
 * offers the list.
 */
#include "core/wizards/anchors.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/tagcase.h"

namespace qhtml {

namespace {

const QString AnchorStart = QStringLiteral("<A NAME=\"");

qsizetype nameEnd(const QString& text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) == u'"' || text.at(i) == u'>')
            return i;
    }
    return text.size();
}

} // namespace

QString BuildAnchor(const QString& name)
{
    // Upper case comes first: done after the replacement it would turn "&quot;" into "&QUOT;".
    QString value = name.toUpper();
    value.replace(u'"', QStringLiteral("&quot;"));
    return QStringLiteral("<A NAME=\"") + value + QStringLiteral("\"></A>");
}

QStringList localAnchors(const QString& text)
{
    QStringList anchors;
    qsizetype at = text.indexOf(AnchorStart, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        const qsizetype start = at + AnchorStart.size();
        const qsizetype end = nameEnd(text, start);
        // In <A NAME="top"> at position 0 the name runs from 9 up to the quote at 12 and gives
        // "#top".
        anchors << u'#' + text.mid(start, end - start);
        // The search goes on from end, which is never before start, so it moves forward even after
        // an empty name.
        at = text.indexOf(AnchorStart, end, Qt::CaseInsensitive);
    }
    return anchors;
}

QString anchorName(const QString& place)
{
    return place.startsWith(u'#') ? place.mid(1) : place;
}

QString chosenAnchor(const QStringList& anchors, int selectedRow)
{
    if (anchors.size() == 1)
        return anchors.first();
    // QStringList::value gives an empty string for a row outside the list, -1 included.
    return anchors.value(selectedRow);
}

bool RunAnchorDialog(Editor& editor, const std::function<DialogResult()>& show)
{
    if (!RunModalDialog(editor, Marker::LinkDialog, show))
        return false;
    if (EditPane* pane = ActivePane(editor)) {
        pane->setSelText(foldTagCase(editor.state.tags.WizardResult(), editor.state.settings.UppercaseTags));
        FocusVisiblePane(editor);
    }
    return true;
}

std::optional<QString> PickLocalAnchor(Editor& editor)
{
    QStringList anchors;
    {
        const BusyCursor busy(editor.ui);
        // Without a pane the list stays empty and the dialog is still shown.
        if (const EditPane* pane = ActivePane(editor))
            anchors = localAnchors(pane->text());
    }
    return editor.ui.dialogs.run<Dialog::AnchorList>(editor, anchors);
}

} // namespace qhtml
