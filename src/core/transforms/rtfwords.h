#pragma once

#include <QStringView>

namespace qhtml {

// What a Rich Text control word does for the converter. Words it does not know do nothing.
enum class RtfWord {
    Unknown,
    // Destinations: groups whose text is not the document's.
    Skipped,          // font table, stylesheet, info, headers, footers, pictures, list tables, ...
    ColourTable,      // read, not shown
    ListLabel,        // the number or bullet of a list item, for which LI stands
    Field,            // a field: its instruction and its result follow
    FieldInstruction, // read for a hyperlink's target, not shown
    FieldResult,      // shown
    Container,        // an object or a shape: not shown, but for the result or text inside
    ContainedText,    // the result of an object, the text of a shape
    // Character and paragraph formatting.
    Bold,
    Italic,
    AssociatedBold,   // of the text's other script, which LibreOffice reads as the text's own
    AssociatedItalic, // outside right-to-left and high-ANSI text
    OtherScript,      // right-to-left or high-ANSI text follows
    WesternScript,    // left-to-right, low-ANSI or double-byte text follows
    Underline,
    UnderlineOff,
    Hidden,
    Plain,
    ParagraphDefaults,
    AlignLeft,
    AlignCentre,
    AlignRight,
    FontSize,
    Colour,
    InTable,
    // Text and structure.
    Paragraph,
    Line,
    Tab,
    Section,
    Cell,
    NestedCell,
    Row,
    Symbol,
    Unicode,
    UnicodeSkip,
    CodePage,
    MacCodePage,
    PcCodePage,
    PcaCodePage,
    Binary,
    Language,
    // Colour table entries.
    Red,
    Green,
    Blue,
};

// The word for a control word's name (the letters after the backslash).
RtfWord rtfWordOf(QStringView name);

// The characters a symbol word stands for (RtfWord::Symbol).
QStringView rtfSymbolText(QStringView name);

} // namespace qhtml
