/*
 * Turns the program's arguments into a CommandLine and builds the text of the help, both from the
 * one list that options() returns. Parsing goes in steps: Qt splits the arguments, help and
 * version are settled first, batchCommand() picks the mode and refuses options that do not go
 * together, then the files are taken over and withTargets() reads the --target values. A step that
 * fails gives a CommandLine in RunMode::Error with the message in it, and nothing is printed or
 * opened here.
 */
#include "core/app/commandline.h"

#include <QCommandLineParser>
#include <QStringBuilder>

#include <algorithm>
#include <vector>

namespace qhtml {

namespace {

// The same constants register an option in options() and ask for it during parsing, because
// QCommandLineParser finds an option only by a name it was given.
const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");
const QString CheckOption = QStringLiteral("check");
const QString SpellOption = QStringLiteral("spell");
const QString TargetOption = QStringLiteral("target");
const QString StdoutOption = QStringLiteral("stdout");
const QString LargeOption = QStringLiteral("large");
const QString RichTextOption = QStringLiteral("rtf");

// Ties the name of a rewrite option to the rewrite it runs, so that batchCommand() can go through
// them in a loop.
struct TransformOption
{
    QString name;
    BatchTransform transform;
};
// The order matters: options() picks the help text of each entry by its index, 0 to 3. Swapping
// the entries for upper and lower would give each the other's description.
const std::array<TransformOption, 4> TransformOptions{{
    {QStringLiteral("format"), BatchTransform::Format},
    {QStringLiteral("upper"), BatchTransform::Upper},
    {QStringLiteral("lower"), BatchTransform::Lower},
    {QStringLiteral("compact"), BatchTransform::Compact},
}};

// Everything after "--" is a file, also a name that begins with "-".
const QString FileAfterDashes =
    QStringLiteral("A FILE whose name begins with \"-\" is named after \"--\": qhtml -- -page.htm");

// The help's lines end by this column, so they fit a terminal of the usual width.
constexpr qsizetype HelpWidth = 79;

// Must stay below FileAfterDashes, which it copies at start-up: constants of one file are
// initialised in the order they stand in.
const QString Usage = QStringLiteral(
    "Usage: qhtml [FILE]\n"
    "       qhtml --check [--target NAME]... [--large] FILE...\n"
    "       qhtml --spell [--large] FILE...\n"
    "       qhtml --format|--upper|--lower|--compact [--stdout] [--large] FILE...\n"
    "       qhtml --rtf [--large] FILE...\n"
    "\n"
    "Quorbel HTML, an editor for hand-written HTML pages. Without options it opens\n"
    "the editor, with FILE open when one is named. --check, --spell, the rewrites\n"
    "and --rtf run without a display.\n"
    "\n") + FileAfterDashes + u'\n';

// Says in words what ExitSuccess, ExitCheckFoundErrors and ExitTrouble mean, so a change to those
// codes needs one here too.
const QString ExitCodes = QStringLiteral(
    "\n"
    "Exit status: 0 when all went well, 1 when --check found an error in a file\n"
    "(against html5: anything at all) or --spell a misspelt word, 2 when a file\n"
    "could not be read or rewritten, a check could not be made or the command line\n"
    "is wrong.\n"
    "A file is never changed when its command fails.\n");

// Joins the names in table order and puts html5 last, as it has no place in that table. Both the
// help of --target and the error for an unknown target use the result.
QString targetNames()
{
    QStringList names;
    for (const char* name : CheckTargetOptionNames)
        names << QLatin1StringView(name);
    names << QLatin1StringView(Html5TargetOptionName);
    return names.join(QStringLiteral(", "));
}

// Every option, in the order the help lists them.
std::vector<QCommandLineOption> options()
{
    std::vector<QCommandLineOption> all{
        {{QStringLiteral("h"), HelpOption}, QStringLiteral("Shows this help and exits.")},
        {{QStringLiteral("v"), VersionOption}, QStringLiteral("Shows the version and exits.")},
        {CheckOption,
         QStringLiteral("Checks the HTML of each FILE and prints what it finds as FILE:LINE: error: ... and "
                        "FILE:LINE: warning: ... lines.")},
        {TargetOption,
         QStringLiteral("With --check: checks for the browser or standard NAME (one of ") % targetNames()
             % QStringLiteral("); give it again for more. Without it, for all of them but html5, which tidy "
                              "checks when it is named."),
         QStringLiteral("NAME")},
        {SpellOption,
         QStringLiteral("Checks the spelling of the text of each FILE (never its markup) and prints FILE:LINE: "
                        "misspelt: WORD (suggestions) for each misspelt word. The dictionary follows the page's lang "
                        "attribute, else the locale, else en_US; the personal word list counts.")},
        {TransformOptions[0].name,
         QStringLiteral("Rewrites each FILE as Format All HTML does: the tags in upper case, laid out on lines with "
                        "indents.")},
        {TransformOptions[1].name, QStringLiteral("Rewrites each FILE with its tags in upper case.")},
        {TransformOptions[2].name, QStringLiteral("Rewrites each FILE with its tags in lower case.")},
        {TransformOptions[3].name, QStringLiteral("Rewrites each FILE without line breaks.")},
        {StdoutOption,
         QStringLiteral("With a rewrite: prints the rewritten files instead of writing them.")},
        {RichTextOption,
         QStringLiteral("Prints the HTML that File > Import > Rich Text > HTML makes of each Rich Text FILE, in "
                        "UTF-8.")},
        {LargeOption,
         QStringLiteral("With a batch command: takes files of any size, beyond the 65000 bytes and 30000 "
                        "characters of a page, as the editor's setting Large documents (Tools > Options > "
                        "Editing) does, which the batch commands follow too.")},
    };
    return all;
}

// One dash goes before a name of one letter and two before a longer one, with the value's name at
// the end: "-h, --help" or "--target NAME".
QString optionLabel(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString label = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        label += u' ' + option.valueName();
    return label;
}

// The words of text in lines that end by HelpWidth, every line after the first starting at column.
QString wrapped(const QString& text, qsizetype column)
{
    const QString indent(column, u' ');
    QString result;
    // Counting starts at column, not 0, because the caller has already filled the first line up to
    // there with the option's label.
    qsizetype lineLength = column;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: at length 70 a word of 8 still fits (79), one of 9
        // (80) goes to the next line. The first test keeps a word too long for any line from
        // leaving an empty line before it.
        if (lineLength > column && lineLength + 1 + word.size() > HelpWidth) {
            result += u'\n' + indent;
            lineLength = column;
        } else if (lineLength > column) {
            result += u' ';
            ++lineLength;
        }
        result += word;
        lineLength += word.size();
    }
    return result + u'\n';
}

// Whether the parse failed at an unknown option of a word with one dash, as "-page.htm" reads as
// the options p, a, g, e, ...: the person may have meant a file.
bool singleDashUnknown(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Without an unknown option the parse failed for another reason, such as a missing value, and
    // the hint about "--" would mislead.
    if (parser.unknownOptionNames().isEmpty())
        return false;
    // Skips the program's own name; the minimum keeps the start from passing the end when the list
    // is empty.
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [](const QString& word) { return word.startsWith(u'-') && !word.startsWith(QStringLiteral("--")); });
}

// Starts from a fresh CommandLine, so no mode, files or targets read before the error travel along
// with it.
CommandLine failed(const QString& error)
{
    CommandLine line;
    line.mode = RunMode::Error;
    line.error = error;
    return line;
}

bool isTargetName(const QString& name, const char* optionName)
{
    return name.compare(QLatin1StringView(optionName), Qt::CaseInsensitive) == 0;
}

// The index counts in CheckTargetOptionNames and serves for checks.targets as well: "netscape2"
// gives 2. "html5" is not found here, so withTargets() has to test for it first.
std::optional<int> targetIndex(const QString& name)
{
    for (int target = 0; target < CheckTargetCount; ++target) {
        if (isTargetName(name, CheckTargetOptionNames[target]))
            return target;
    }
    return std::nullopt;
}

// The ticked targets of the --target values, or the error naming the first unknown one.
CommandLine withTargets(CommandLine line, const QStringList& names)
{
    // Without --target the defaults of CheckChoices stand.
    if (names.isEmpty())
        return line;
    // Named targets replace the defaults instead of adding to them. With "--target IE3 --target
    // html5" only targets[4] and html5 are set, and naming a target twice changes nothing.
    line.checks.targets.fill(false);
    for (const QString& name : names) {
        if (isTargetName(name, Html5TargetOptionName)) {
            line.checks.html5 = true;
            continue;
        }
        const std::optional<int> target = targetIndex(name);
        if (!target)
            return failed(QStringLiteral("Unknown target '") % name % QStringLiteral("'; the targets are ")
                          % targetNames() % u'.');
        line.checks.targets[*target] = true;
    }
    return line;
}

// The batch command the options name, which must be at most one.
CommandLine batchCommand(const QCommandLineParser& parser)
{
    CommandLine line;
    // Each option found overwrites the mode, so only this count shows a clash: --check with --rtf
    // ends as RichText with a count of 2. An option repeated counts once.
    int commands = 0;
    if (parser.isSet(CheckOption)) {
        line.mode = RunMode::Check;
        ++commands;
    }
    if (parser.isSet(SpellOption)) {
        line.mode = RunMode::Spell;
        ++commands;
    }
    for (const TransformOption& option : TransformOptions) {
        if (parser.isSet(option.name)) {
            line.mode = RunMode::Transform;
            line.transform = option.transform;
            ++commands;
        }
    }
    if (parser.isSet(RichTextOption)) {
        line.mode = RunMode::RichText;
        ++commands;
    }
    if (commands > 1)
        return failed(
            QStringLiteral("Give only one of --check, --spell, --format, --upper, --lower, --compact and --rtf."));
    // These tests need the final mode, so they come after the options have been counted.
    // RunMode::Editor here means that no batch command was named.
    if (parser.isSet(TargetOption) && line.mode != RunMode::Check)
        return failed(QStringLiteral("--target goes with --check."));
    if (parser.isSet(StdoutOption) && line.mode != RunMode::Transform)
        return failed(QStringLiteral("--stdout goes with --format, --upper, --lower or --compact."));
    if (parser.isSet(LargeOption) && line.mode == RunMode::Editor)
        return failed(QStringLiteral("--large goes with a batch command; the editor keeps it as the setting Large "
                                     "documents (Tools > Options > Editing)."));
    line.toStdout = parser.isSet(StdoutOption);
    line.large = parser.isSet(LargeOption);
    return line;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const QCommandLineOption& option : options())
        parser.addOption(option);
    // parse() only reports a failure, where process() would print the message and end the program
    // itself.
    if (!parser.parse(arguments))
        return failed(singleDashUnknown(parser, arguments) ? parser.errorText() + u'\n' + FileAfterDashes
                                                            : parser.errorText());
    // Comes before the other checks, so --help works even beside options that clash. When both are
    // given, help wins over version.
    if (parser.isSet(HelpOption) || parser.isSet(VersionOption)) {
        CommandLine line;
        line.mode = parser.isSet(HelpOption) ? RunMode::Help : RunMode::Version;
        return line;
    }
    CommandLine line = batchCommand(parser);
    if (line.mode == RunMode::Error)
        return line;
    line.files = parser.positionalArguments();
    // Only the editor may start without a file.
    if (line.mode != RunMode::Editor && line.files.isEmpty())
        return failed(QStringLiteral("Name at least one FILE to work on."));
    // In modes other than Check the list of values is empty, since batchCommand() has refused
    // --target there, and the line comes back unchanged.
    return withTargets(line, parser.values(TargetOption));
}

QString commandLineHelp()
{
    const std::vector<QCommandLineOption> all = options();
    // A first pass finds the widest label, so that all descriptions can start at the same column.
    qsizetype labelWidth = 0;
    for (const QCommandLineOption& option : all)
        labelWidth = std::max(labelWidth, optionLabel(option).size());
    // Two spaces before the label and at least two after it: the widest, "--target NAME", has 13
    // characters, so descriptions start after 17 and have 62 left of HelpWidth.
    const qsizetype column = labelWidth + 4;
    QString help = Usage + QStringLiteral("\nOptions:\n");
    for (const QCommandLineOption& option : all)
        help += (QStringLiteral("  ") + optionLabel(option)).leftJustified(column) + wrapped(option.description(), column);
    return help + ExitCodes;
}

} // namespace qhtml
