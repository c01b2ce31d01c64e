/*
 * Feeds argument lists to parseCommandLine and compares the CommandLine it returns with one built
 * by hand, then checks the text of the help. Small builder functions make the expected values:
 * each starts from a default CommandLine and sets only what its form needs, so a table row shows
 * just what differs from the defaults. One table holds the accepted forms, the other the refused
 * ones with their exact messages. No program is started and no file is opened here, so the file
 * names are only words.
 */
#include "core/app/commandline.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

// The program's name is put first, as in the argument list a process receives; args({}) is
// therefore a list of one word, not an empty one.
QStringList args(std::initializer_list<const char*> words)
{
    QStringList list{QStringLiteral("qhtml")};
    for (const char* word : words)
        list << QString::fromUtf8(word);
    return list;
}

// The mode is left at its default, so the rows using this also require that a line without a
// command keeps the default mode.
CommandLine editorWith(QStringList files)
{
    CommandLine line;
    line.files = std::move(files);
    return line;
}

CommandLine batch(RunMode mode, QStringList files)
{
    CommandLine line;
    line.mode = mode;
    line.files = std::move(files);
    return line;
}

// Built on batch with the Transform mode, because format, upper, lower and compact share one mode
// and differ only in the transform value.
CommandLine rewrite(BatchTransform transform, QStringList files, bool toStdout = false)
{
    CommandLine line = batch(RunMode::Transform, std::move(files));
    line.transform = transform;
    line.toStdout = toStdout;
    return line;
}

// The html5 target is a flag of its own beside the ticked targets, so either can be asked for
// without the other.
CommandLine checkFor(TickedTargets targets, QStringList files, bool html5 = false)
{
    CommandLine line = batch(RunMode::Check, std::move(files));
    line.checks.targets = targets;
    line.checks.html5 = html5;
    return line;
}

// Takes a finished expectation and sets one more flag, so it can wrap the result of any other
// builder.
CommandLine large(CommandLine line)
{
    line.large = true;
    return line;
}

// Only the mode and the message are set. The files and options of a refused line are expected at
// their defaults, even where the arguments named some.
CommandLine failure(const char* error)
{
    CommandLine line;
    line.mode = RunMode::Error;
    line.error = QString::fromUtf8(error);
    return line;
}

// One row of a table, used by both the accepted and the refused forms.
struct Case
{
    QStringList arguments;
    CommandLine expected;
};

TEST(CommandLine, EachFormReadsAsItsCommand)
{
    // Some rows pin rules that are easy to break. After "--" a word with dashes is a file, a
    // command may follow its files, and help drops the files named with it. Target names ignore
    // case, may be joined with "=", and add up when repeated. The flags of TickedTargets go by
    // position: html2 with IE3 sets the first and fifth, while netscape1.1, netscape2, ie2 and
    // netscape3 set the second, third, fourth and sixth.
    const std::vector<Case> cases{
        {args({}), editorWith({})},
        {args({"page.htm"}), editorWith({QStringLiteral("page.htm")})},
        {args({"--", "--page.htm"}), editorWith({QStringLiteral("--page.htm")})},
        {args({"--", "-dash.htm"}), editorWith({QStringLiteral("-dash.htm")})},
        {args({"--help"}), batch(RunMode::Help, {})},
        {args({"-h", "page.htm"}), batch(RunMode::Help, {})},
        {args({"--version"}), batch(RunMode::Version, {})},
        {args({"-v"}), batch(RunMode::Version, {})},
        {args({"--check", "a.htm", "b.htm"}), batch(RunMode::Check, {QStringLiteral("a.htm"), QStringLiteral("b.htm")})},
        {args({"a.htm", "--check"}), batch(RunMode::Check, {QStringLiteral("a.htm")})},
        {args({"--check", "--target", "html2", "--target=IE3", "a.htm"}),
         checkFor({true, false, false, false, true, false}, {QStringLiteral("a.htm")})},
        {args({"--check", "--target", "netscape1.1", "--target", "netscape2", "--target", "ie2", "--target", "netscape3",
               "a.htm"}),
         checkFor({false, true, true, true, false, true}, {QStringLiteral("a.htm")})},
        {args({"--check", "--target", "HTML5", "a.htm"}), checkFor({}, {QStringLiteral("a.htm")}, true)},
        {args({"--check", "--target", "html5", "--target", "ie3", "a.htm"}),
         checkFor({false, false, false, false, true, false}, {QStringLiteral("a.htm")}, true)},
        {args({"--spell", "a.htm", "b.htm"}), batch(RunMode::Spell, {QStringLiteral("a.htm"), QStringLiteral("b.htm")})},
        {args({"--format", "a.htm"}), rewrite(BatchTransform::Format, {QStringLiteral("a.htm")})},
        {args({"--upper", "a.htm", "b.htm"}),
         rewrite(BatchTransform::Upper, {QStringLiteral("a.htm"), QStringLiteral("b.htm")})},
        {args({"--lower", "--stdout", "a.htm"}), rewrite(BatchTransform::Lower, {QStringLiteral("a.htm")}, true)},
        {args({"--stdout", "--compact", "a.htm"}), rewrite(BatchTransform::Compact, {QStringLiteral("a.htm")}, true)},
        {args({"--check", "--large", "a.htm"}), large(batch(RunMode::Check, {QStringLiteral("a.htm")}))},
        {args({"--large", "--format", "a.htm"}), large(rewrite(BatchTransform::Format, {QStringLiteral("a.htm")}))},
        {args({"--rtf", "a.rtf", "b.rtf"}), batch(RunMode::RichText, {QStringLiteral("a.rtf"), QStringLiteral("b.rtf")})},
        {args({"--rtf", "--large", "a.rtf"}), large(batch(RunMode::RichText, {QStringLiteral("a.rtf")}))},
    };
    // The joined arguments are printed on a failure, since the line number alone would not tell
    // which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(parseCommandLine(c.arguments), c.expected) << c.arguments.join(u' ').toStdString();
}

TEST(CommandLine, AWrongCommandLineSaysWhatIsWrong)
{
    // A word with one dash is read letter by letter. For -dash.htm the message lists d, a, s, the
    // dot, t and m, but not h, because -h is a known option. The hint about "--" is added for such
    // words and not for --bogus. Where two things are wrong the table fixes which is told: --check
    // --target lacks both a value and a file, and the missing value is reported.
    const std::vector<Case> cases{
        {args({"--bogus"}), failure("Unknown option 'bogus'.")},
        // A word with one dash may have been meant as a file: the message says how to name one.
        {args({"-x", "page.htm"}),
         failure("Unknown option 'x'.\nA FILE whose name begins with \"-\" is named after \"--\": qhtml -- -page.htm")},
        {args({"-dash.htm"}), failure("Unknown options: d, a, s, ., t, m.\n"
                                      "A FILE whose name begins with \"-\" is named after \"--\": qhtml -- -page.htm")},
        {args({"--check", "--target"}), failure("Missing value after '--target'.")},
        {args({"--check"}), failure("Name at least one FILE to work on.")},
        {args({"--upper", "--stdout"}), failure("Name at least one FILE to work on.")},
        {args({"--rtf"}), failure("Name at least one FILE to work on.")},
        {args({"--check", "--upper", "a.htm"}),
         failure("Give only one of --check, --spell, --format, --upper, --lower, --compact and --rtf.")},
        {args({"--format", "--compact", "a.htm"}),
         failure("Give only one of --check, --spell, --format, --upper, --lower, --compact and --rtf.")},
        {args({"--rtf", "--compact", "a.rtf"}),
         failure("Give only one of --check, --spell, --format, --upper, --lower, --compact and --rtf.")},
        {args({"--rtf", "--stdout", "a.rtf"}), failure("--stdout goes with --format, --upper, --lower or --compact.")},
        {args({"--target", "html2", "a.htm"}), failure("--target goes with --check.")},
        {args({"--lower", "--target", "html2", "a.htm"}), failure("--target goes with --check.")},
        {args({"--stdout", "a.htm"}), failure("--stdout goes with --format, --upper, --lower or --compact.")},
        {args({"--large", "a.htm"}), failure("--large goes with a batch command; the editor keeps it as the setting "
                                             "Large documents (Tools > Options > Editing).")},
        {args({"--check", "--stdout", "a.htm"}), failure("--stdout goes with --format, --upper, --lower or --compact.")},
        {args({"--check", "--target", "mosaic", "a.htm"}),
         failure("Unknown target 'mosaic'; the targets are html2, netscape1.1, netscape2, ie2, ie3, netscape3, html5.")},
        {args({"--spell", "--check", "a.htm"}),
         failure("Give only one of --check, --spell, --format, --upper, --lower, --compact and --rtf.")},
        {args({"--spell", "--target", "html5", "a.htm"}), failure("--target goes with --check.")},
        {args({"--spell"}), failure("Name at least one FILE to work on.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseCommandLine(c.arguments), c.expected) << c.arguments.join(u' ').toStdString();
}

TEST(CommandLine, TheHelpListsEveryFormOptionAndExitCode)
{
    const QString help = commandLineHelp();
    // The usage block must open the help, word for word, including the alignment of its later
    // lines under the first.
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: qhtml [FILE]\n"
                                               "       qhtml --check [--target NAME]... [--large] FILE...\n"
                                               "       qhtml --spell [--large] FILE...\n"
                                               "       qhtml --format|--upper|--lower|--compact [--stdout] [--large] "
                                               "FILE...\n"
                                               "       qhtml --rtf [--large] FILE...\n")))
        << help.toStdString();
    // Each name is looked for after a line break and two spaces, so a mention in running text or
    // in the usage block does not count. The trailing space keeps a longer option with the same
    // beginning from matching.
    for (const char* option : {"-h, --help ", "-v, --version ", "--check ", "--target NAME ", "--spell ", "--format ",
                               "--upper ", "--lower ", "--compact ", "--stdout ", "--rtf ", "--large "})
        EXPECT_TRUE(help.contains(QStringLiteral("\n  ") + QString::fromUtf8(option))) << option;
    EXPECT_TRUE(help.contains(QStringLiteral("Exit status: 0 when all went well, 1 when --check found an error")));
    // The same sentence that the parser adds to its message for a one-dash word, here required on
    // a line of its own.
    EXPECT_TRUE(help.contains(QStringLiteral("\nA FILE whose name begins with \"-\" is named after \"--\": qhtml -- -page.htm\n")));
}

} // namespace
