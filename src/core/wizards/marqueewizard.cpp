/*
 * Builds a MARQUEE element from the wizard's fields and writes it over the active pane's
 * selection. The selected text opens as the scroll text. After the dialog is accepted, the run
 * takes the element from WizardResult, applies the tag case, inserts it and empties TagPair.
 */
#include "core/wizards/marqueewizard.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/tagpaircase.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/base/text/colourcodes.h"

#include <iterator>

namespace qhtml {

namespace {

// Must keep the order of MarqueeBehaviours, since one index serves both: 1 is "Scroll to the edge
// of the page" there and "slide" here.
const QString BehaviourValues[] = {QStringLiteral("scroll"), QStringLiteral("slide"), QStringLiteral("alternate")};

QString loopValue(const QString& loop)
{
    // "Unlimited" is only the wording of the list; other values, typed numbers included, pass
    // through unchanged.
    return loop == UnlimitedLoop ? QStringLiteral("infinite") : loop;
}

QString colourAttribute(const QString& name, ColourNumber colour, ColourNumber unwritten)
{
    // A default colour cannot be told from one chosen on purpose: black text, colourNumber(0, 0,
    // 0), writes no color attribute either way.
    return colour == unwritten ? QString() : optionalAttribute(name, ColourCode(colour));
}

} // namespace

MarqueeFields OpeningMarqueeFields(const Editor& editor)
{
    MarqueeFields fields;
    fields.text = ActiveSelection(editor);
    return fields;
}

QString BuildMarquee(const MarqueeFields& fields)
{
    // Keeps NoMarqueeBehaviour (-1) from being used as an array index.
    const bool behaviourChosen = fields.behaviour >= 0 && fields.behaviour < int(std::size(BehaviourValues));
    return QStringLiteral("<MARQUEE")
        + optionalAttribute(QStringLiteral("align"), boxAlignmentValue(fields.alignment).toLower())
        + optionalAttribute(QStringLiteral("behavior"), behaviourChosen ? BehaviourValues[fields.behaviour] : QString())
        + optionalAttribute(QStringLiteral("loop"), loopValue(fields.loop))
        + optionalAttribute(QStringLiteral("direction"),
                            fields.direction == MarqueeDirection::Right ? QStringLiteral("right") : QStringLiteral("left"))
        + optionalAttribute(QStringLiteral("scrollamount"), fields.step)
        + optionalAttribute(QStringLiteral("scrolldelay"), fields.delay)
        + sizeAttribute(QStringLiteral("height"), fields.height, fields.unit)
        + sizeAttribute(QStringLiteral("width"), fields.width, fields.unit)
        + optionalAttribute(QStringLiteral("hspace"), fields.horizontalSpace)
        + optionalAttribute(QStringLiteral("vspace"), fields.verticalSpace)
        + colourAttribute(QStringLiteral("color"), fields.textColour, DefaultMarqueeText)
        + colourAttribute(QStringLiteral("bgcolor"), fields.background, DefaultMarqueeBackground) + u'>' + fields.text
        + QStringLiteral("</MARQUEE>");
}

bool RunMarqueeWizard(Editor& editor, const std::function<DialogResult()>& show)
{
    if (!RunModalDialog(editor, Marker::Cancel, show))
        return false;
    TagState& tags = editor.state.tags;
    if (EditPane* pane = ActivePane(editor)) {
        // Read before the text is replaced, because the insertion moves the selection.
        const int start = pane->selStart();
        // Has to run before the insertion, which reads WizardResult in its final letter case.
        ApplyTagCase(editor);
        pane->setSelText(tags.WizardResult());
        pane->setSelStart(start);
        if (editor.state.settings.KeepSelectedText)
            pane->setSelLength(int(tags.WizardResult().size()));
    }
    // Done without an active pane too; the run then inserts nothing but still returns true.
    tags.tagPair = {};
    return true;
}

} // namespace qhtml
