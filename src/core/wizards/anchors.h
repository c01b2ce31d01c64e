#pragma once

#include "core/base/commands/modaldialog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// Named anchors: the dialog that inserts one, and the list of a page's anchors that link dialogs
// pick a place inside the page from.

inline const QString AnchorCaption = QStringLiteral("Insert An Anchor");
inline const QString AnchorPrompt = QStringLiteral(
    "Please enter an name for your your new anchor.  Make sure it's a unique anchor name or you may have "
    "problems jumping to it.");
inline const QString AnchorListCaption = QStringLiteral("Chose An Local Anchor");

// The named anchor element, before the tag case: the name in upper case, a double quote in it
// written as "&quot;" so that it cannot end the value.
QString BuildAnchor(const QString& name);

// The places a page's named anchors offer, "#" and the name, in page order. "<A NAME=" and a
// double quote is found in any letter case; the name ends before the next double quote or ">"
// and is kept as written, since a link must match it exactly.
QStringList localAnchors(const QString& text);

// The name of a place inside the page: the text after its "#".
QString anchorName(const QString& place);

// The anchor "&OK" of the anchor list takes: the only one, even when it is not selected; else the
// selected one (a row from 0, -1 for none); else an empty text.
QString chosenAnchor(const QStringList& anchors, int selectedRow);

namespace Dialog {
// The anchor dialog: the anchor element of the name typed, nothing when cancelled.
struct Anchor
{
    using Show = std::function<DialogResult(Editor&)>;
};
// The anchor list, offering anchors: the one chosen, nothing when cancelled.
struct AnchorList
{
    using Show = std::function<std::optional<QString>(Editor&, const QStringList& anchors)>;
};
} // namespace Dialog

// Runs the anchor dialog: unless it was cancelled, its anchor replaces the selection of the active
// pane in the tag case, the caret after it, and the pane has the focus. False when cancelled.
bool RunAnchorDialog(Editor& editor, const std::function<DialogResult()>& show);

// Offers the named anchors of the active pane's text: the one chosen, nothing when cancelled.
std::optional<QString> PickLocalAnchor(Editor& editor);

} // namespace qhtml
