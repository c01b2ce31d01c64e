/*
 * Reads a field's instruction: where a hyperlink leads, or the text a macro button shows. A
 * hyperlink's instruction is split into arguments, the switches and their values are told from the
 * target, and the finished target is checked against the schemes a page may link to. A macro
 * button's text is cut from the raw instruction instead, as splitting would lose its quotes and
 * inner spacing. Nothing is kept between calls.
 */
#include "core/transforms/rtffields.h"

#include <QLatin1StringView>
#include <QStringList>

#include <array>

namespace qhtml {

namespace {

using namespace Qt::StringLiterals;

constexpr QLatin1StringView HyperlinkWord = "HYPERLINK"_L1;
constexpr QLatin1StringView MacroButtonWord = "MACROBUTTON"_L1;
constexpr QLatin1StringView AnchorSwitch = "\\l"_L1;
// Switches followed by a value that is not the target.
constexpr std::array ValueSwitches{"\\o"_L1, "\\t"_L1};
constexpr std::array LinkSchemes{"http"_L1, "https"_L1, "ftp"_L1, "mailto"_L1, "file"_L1, "news"_L1};

// The arguments of an instruction: words, or quoted texts in which a backslash escapes the next
// character.
QStringList argumentsOf(QStringView instruction)
{
    // HYPERLINK "a b.htm" \l top gives four arguments: HYPERLINK, a b.htm, \l and top.
    QStringList arguments;
    qsizetype p = 0;
    while (p < instruction.size()) {
        if (instruction[p].isSpace()) {
            ++p;
            continue;
        }
        QString argument;
        if (instruction[p] == u'"') {
            for (++p; p < instruction.size() && instruction[p] != u'"'; ++p) {
                // An escaped quote does not end the text, and a doubled backslash gives one. A
                // backslash that ends the instruction has nothing to escape and is kept.
                if (instruction[p] == u'\\' && p + 1 < instruction.size())
                    ++p;
                argument += instruction[p];
            }
            // Steps over the closing quote; when it is missing, p passes the end and the loop
            // stops.
            ++p;
        } else {
            for (; p < instruction.size() && !instruction[p].isSpace(); ++p)
                argument += instruction[p];
        }
        arguments << argument;
    }
    return arguments;
}

// Whether a target may be linked to: no scheme (a relative path or an anchor), or one of ours.
bool isLinkable(const QString& target)
{
    const qsizetype colon = target.indexOf(u':');
    if (colon < 0)
        return true;
    const QStringView scheme = QStringView(target).first(colon);
    for (QChar c : scheme) {
        if (!c.isLetterOrNumber() && c != u'+' && c != u'-' && c != u'.')
            return true; // the colon is not a scheme's: "page.htm?at=10:30"
    }
    // What is left looks like a scheme, so it must be listed: "MailTo:" passes, a drive letter as
    // in "c:" does not.
    for (QLatin1StringView allowed : LinkSchemes) {
        if (scheme.compare(allowed, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool startsWithWord(QStringView text, QLatin1StringView word)
{
    return text.startsWith(word, Qt::CaseInsensitive) && (text.size() == word.size() || text[word.size()].isSpace());
}

} // namespace

std::optional<QString> hyperlinkTarget(QStringView instruction)
{
    const QStringList arguments = argumentsOf(instruction);
    if (arguments.isEmpty() || arguments.first().compare(HyperlinkWord, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QString url;
    QString anchor;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A switch that comes last has no value to take; it falls through the tests below and is
        // ignored.
        if (argument == AnchorSwitch && i + 1 < arguments.size()) {
            anchor = arguments[++i];
        } else if (std::find(ValueSwitches.begin(), ValueSwitches.end(), argument) != ValueSwitches.end()) {
            ++i;
        } else if (!argument.startsWith(u'\\') && url.isEmpty()) {
            url = argument;
        }
    }
    // "a.htm" with the anchor "top" gives "a.htm#top"; the anchor alone gives "#top".
    const QString target = anchor.isEmpty() ? url : url + u'#' + anchor;
    if (target.isEmpty() || !isLinkable(target))
        return std::nullopt;
    return target;
}

std::optional<QString> macroButtonText(QStringView instruction)
{
    const QStringView words = instruction.trimmed();
    if (!startsWithWord(words, MacroButtonWord))
        return std::nullopt;
    // The macro's name, then the text.
    QStringView rest = words.sliced(MacroButtonWord.size()).trimmed();
    qsizetype end = 0;
    while (end < rest.size() && !rest[end].isSpace())
        ++end;
    // "MACROBUTTON Name Click here" gives "Click here". With no text after the name the result is
    // an empty string, which still tells the caller that this is a macro button.
    return rest.sliced(end).trimmed().toString();
}

} // namespace qhtml
