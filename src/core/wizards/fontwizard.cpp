/*
 * Turns the font wizard's choices into a pair of opening and closing tags and puts them on the
 * page. The selected text seeds the fields, and the builder places the text inside the opening
 * half of the pair. The run then either replaces the selection with both halves or wraps the
 * selection, depending on a flag that comes with the result. The shared tag pair is emptied before
 * and after each run.
 */
#include "core/wizards/fontwizard.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/tagpaircase.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/base/text/colourcodes.h"
#include "core/tags/tagprimitives.h"
#include "core/wizards/htmlattributes.h"
#include "core/wizards/wizardframe.h"

namespace qhtml {

namespace {

// Indexed by style number, so the order must match that of the styles in FontFields.
const QString StyleTags[FontStyleCount] = {
    QStringLiteral("B"),      QStringLiteral("I"),     QStringLiteral("U"),   QStringLiteral("EM"),  QStringLiteral("STRONG"),
    QStringLiteral("BLINK"),  QStringLiteral("SUP"),   QStringLiteral("SUB"), QStringLiteral("BIG"), QStringLiteral("SMALL")};

} // namespace

QString fontFaceOf(const QString& family)
{
    // Cuts a bracketed suffix: "Courier [X]" gives "Courier". A name that begins with " [" is
    // returned whole, since the cut would leave nothing.
    const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
    return foundry > 0 && family.endsWith(u']') ? family.left(foundry) : family;
}

FontFields OpeningFontFields(const Editor& editor)
{
    FontFields fields;
    fields.text = ActiveSelection(editor);
    return fields;
}

TagPair BuildFont(const FontFields& fields)
{
    QString start = QStringLiteral("<FONT");
    if (fields.size != NormalFontSize)
        start += QStringLiteral(" SIZE=") + fields.size;
    if (fields.colour != colourNumber(0, 0, 0))
        start += QStringLiteral(" COLOR=\"") + ColourCode(fields.colour) + u'"';
    if (fields.face != NormalFontFace)
        start += quotedAttribute(QStringLiteral("FACE"), fields.face);
    start += u'>';
    QString end;
    for (int style = 0; style < FontStyleCount; ++style) {
        if (fields.styles[std::size_t(style)]) {
            start += u'<' + StyleTags[style] + u'>';
            end.prepend(QStringLiteral("</") + StyleTags[style] + u'>');
        }
    }
    const bool background = !fields.backgroundCode.isEmpty();
    if (background)
        start += QStringLiteral("<NOBR STYLE=\"BACKGROUND: ") + fields.backgroundCode + QStringLiteral("\">");
    // The text travels in the start half, so the end half holds closing tags only.
    start += fields.text;
    if (background)
        start += QStringLiteral("</NOBR>");
    return {start, end + QStringLiteral("</FONT>")};
}

bool RunFontWizard(Editor& editor, const std::function<std::optional<FontResult>()>& show)
{
    TagState& tags = editor.state.tags;
    tags.tagPair = {};
    bool keepsSelection = false;
    const bool given = RunModalDialog(editor, Marker::Cancel, [&]() -> DialogResult {
        const std::optional<FontResult> result = show();
        if (!result)
            return std::nullopt;
        // The dialog result carries only the tags, so the flag leaves through the captured
        // variable.
        keepsSelection = result->keepsSelection;
        return result->tags;
    });
    if (given) {
        EditPane* pane = ActivePane(editor);
        // The wizard's text takes the selection's place in one replacement, after the tag case's
        // undo snapshot, so one undo gives the page back as it was.
        if (pane && !keepsSelection) {
            ApplyTagCase(editor);
            pane->setSelText(tags.tagPair.StartTag + tags.tagPair.EndTag);
        } else {
            WrapSelection(editor);
        }
        FocusVisiblePane(editor);
    }
    tags.tagPair = {};
    return given;
}

} // namespace qhtml
