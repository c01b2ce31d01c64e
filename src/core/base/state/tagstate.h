#pragma once

#include <QString>

namespace qhtml {

// A start text and an end text put around (or in place of) the selection.
struct TagPair
{
    QString StartTag;
    QString EndTag;

    bool operator==(const TagPair&) const = default;
};

// The strings through which commands, palettes and dialogs hand tags and generated text on.
struct TagState
{
    // StartTag doubles as WizardResult: what a dialog leaves there is the next insertion's start text.
    TagPair tagPair;
    TagPair lastTagPair; // the last tag put into any document, in its final case
    TagPair dragTagPair; // what a drop onto a pane inserts, set by the lists a drag starts from

    QString& WizardResult() { return tagPair.StartTag; }
    const QString& WizardResult() const { return tagPair.StartTag; }
};

} // namespace qhtml
