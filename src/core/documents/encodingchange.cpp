/*
 * Decides whether a text may be saved when its window's encoding is Windows-1252, and words the
 * question for characters that encoding lacks. It only gives the answer: the window is const here,
 * so changing its encoding is left to the caller.
 */
#include "core/documents/encodingchange.h"

#include "core/base/files/textcodec.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/state/documentwindow.h"
#include "core/base/text/lineends.h"

namespace qhtml {

namespace {

// The question names this many of the characters, so that it stays short.
constexpr int NamedCharacters = 5;

} // namespace

QString EncodingChangeQuestion(const QString& name, const QStringList& characters)
{
    return QStringLiteral("The page ") + name + QStringLiteral(" is in Windows-1252, which has no ")
        + characters.join(u' ') + QStringLiteral(" .") + LineEnd + LineEnd
        + QStringLiteral("Save it in UTF-8 instead ? A charset the page declares must then say UTF-8.");
}

bool MaySaveInEncoding(Editor& editor, const DocumentWindow& window, const QString& name, const QString& text)
{
    // Only Windows-1252 can lack characters here, so other encodings need no search through the
    // text.
    if (window.encoding != TextEncoding::Windows1252)
        return true;
    // A few characters are enough, since one already makes the question necessary.
    const QStringList lacking = charactersOutsideWindows1252(text, NamedCharacters);
    // An empty list ends the test at once, so the question appears only when something is lacking.
    return lacking.isEmpty()
        || editor.ui.message(EncodingChangeQuestion(name, lacking), MessageIcon::Exclamation, MessageButtons::YesNo)
        == Answer::Yes;
}

} // namespace qhtml
