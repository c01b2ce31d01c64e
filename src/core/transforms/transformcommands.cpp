/*
 * Builds the table entries for the text transforms: each entry joins a command key, a menu text, a
 * shortcut (empty for none) and a handler. FormatAllHtml, which returns nothing, is wrapped in
 * finishing and CompactDocument, which returns a bool, in finishingIf, so the wrapper must change
 * along with a handler's return type. The rewriting lies in the handlers; none of them runs while
 * the entries are added.
 */
#include "core/transforms/transformcommands.h"

#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/transforms/lettereffectcommands.h"
#include "core/transforms/selectioncommands.h"
#include "core/transforms/wholedocumentcommands.h"

namespace qhtml {

void AddTransformCommands(CommandTable& commands)
{
    // Tools, "All of document"
    commands.add({CommandKey::CompactDocument, QStringLiteral("Compact Document"), QString(), finishingIf(CompactDocument)});
    // FormatAllHtml has no result, so finishing cannot tell a formatted page from one left as it
    // was because it grew too long.
    commands.add({CommandKey::FormatAllHtml, QStringLiteral("&Format All HTML"), QString(), finishing(FormatAllHtml)});
    commands.add({CommandKey::UppercaseAllHtml, QStringLiteral("&Uppercase All HTML"), QString(), finishing(UppercaseAllHtml)});
    commands.add({CommandKey::LowercaseAllHtml, QStringLiteral("&Lowercase All HTML"), QString(), finishing(LowercaseAllHtml)});
    commands.add({CommandKey::RemoveSwearWords, QStringLiteral("Remove SWEAR words"), QString(), finishing(RemoveSwearWords)});

    // Tools, "&Selected Text"
    commands.add({CommandKey::StripHtml, QStringLiteral("&Remove HTML Codes from selected text"), QStringLiteral("Ctrl+R"),
                  finishing(StripHtml)});
    // The pop-up menu's sort entry uses the same handler and the same wrapper; the two have to
    // stay alike.
    commands.add({CommandKey::SortSelectedLines, QStringLiteral("&Sort Selected Text Lines"), QString(),
                  finishingIf(SortSelectedLines)});
    // The handler is RemoveLineBreaks, which shares withoutLineBreaks with CompactDocument: a
    // change to that function alters both commands.
    commands.add({CommandKey::RemoveCarriageReturns, QStringLiteral("Remove Carriage Returns from selected text"),
                  QStringLiteral("Ctrl+K"), finishing(RemoveLineBreaks)});
    commands.add({CommandKey::AddCarriageReturns, QStringLiteral("&Add Carriage Returns to selected text"), QString(),
                  finishing(AddCarriageReturns)});
    commands.add({CommandKey::AddLineBreaks, QStringLiteral("Add &Line Breaks after selected lines"), QString(),
                  finishing(AddLineBreaks)});
    // The doubled backslash is C++ escaping: the menu shows a single one.
    commands.add({CommandKey::ConvertBackslashes, QStringLiteral("&Convert \\ to / in selected text"), QString(),
                  finishing(ConvertBackslashes)});

    // Edit
    commands.add({CommandKey::UppercaseSelection, QStringLiteral("&Uppercase Selected Text"), QStringLiteral("F8"),
                  finishing(UppercaseSelection)});
    commands.add({CommandKey::LowercaseSelection, QStringLiteral("&Lowercase Selected Text"), QStringLiteral("F9"),
                  finishing(LowercaseSelection)});

    // Tools, "&Special Text"
    commands.add({CommandKey::BigFirstLetter, QStringLiteral("&Big First Letter"), QStringLiteral("Ctrl+F2"), finishing(BigFirstLetter)});
    commands.add({CommandKey::AllBigFirstLetter, QStringLiteral("&All Big First Letter"), QStringLiteral("F4"),
                  finishing(AllBigFirstLetter)});
    commands.add({CommandKey::WaveLetters, QStringLiteral("&Wave Letters"), QString(), finishing(WaveLetters)});
    commands.add({CommandKey::BlinkingText, QStringLiteral("&Blinking Text"), QString(), finishing(BlinkingText)});

    // The pop-up menu's "&Special": each runs the same command as its twin above.
    commands.add({CommandKey::PopupStripHtml, QStringLiteral("&Strip HTML"), QString(), finishing(StripHtml)});
    // The pop-up entries have keys of their own and an empty shortcut, so a shortcut such as
    // Ctrl+R is registered once, at the Tools entry.
    commands.add({CommandKey::PopupSort, QStringLiteral("&Sort"), QString(), finishingIf(SortSelectedLines)});
    commands.add({CommandKey::PopupAddLineBreaks, QStringLiteral("&Add line breaks"), QString(), finishing(AddLineBreaks)});
    commands.add({CommandKey::PopupConvertBackslashes, QStringLiteral("&Convert \\ to /"), QString(),
                  finishing(ConvertBackslashes)});
}

} // namespace qhtml
