/*
 * Holds the fixed contents of the palettes as data: each entry pairs a caption with an action and
 * the text, colour or command that the action needs. Small helpers build one kind of entry each, a
 * function per palette lists them, and numbered gives them their indices. Palettes gathers the
 * lists once and hands out the same table on every call. Running an entry is left to other code,
 * such as RunPaletteEntry.
 */
#include "core/tags/palettes.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"

#include <algorithm>

namespace qhtml {

namespace {

using Entries = std::vector<PaletteEntry>;

// The index 0 is a placeholder in this and the other entry helpers; numbered overwrites it. The
// name is given without angle brackets and in lower case, while the caption shows the tag as the
// user reads it.
PaletteEntry wrap(const char16_t* caption, const char16_t* name)
{
    return {0, QString::fromUtf16(caption), PaletteAction::Wrap, QString::fromUtf16(name)};
}

// For elements inserted by a start tag alone; RunPaletteEntry passes the name to InsertStartTag.
PaletteEntry startTag(const char16_t* caption, const char16_t* name)
{
    return {0, QString::fromUtf16(caption), PaletteAction::StartTag, QString::fromUtf16(name)};
}

// The text is given without a leading space, which InsertAttribute adds. One that ends in a double
// quote also makes the caret step back between the quotes.
PaletteEntry attribute(const char16_t* caption, const char16_t* text)
{
    return {0, QString::fromUtf16(caption), PaletteAction::Attribute, QString::fromUtf16(text)};
}

// The text stays empty and the colour 0, because a Command entry is identified by its command key
// alone. RunPaletteEntry returns false for it.
PaletteEntry wizard(const char16_t* caption, const QString& command)
{
    return {0, QString::fromUtf16(caption), PaletteAction::Command, QString(), 0, command};
}

PaletteEntry chooseColour(const char16_t* caption)
{
    return {0, QString::fromUtf16(caption), PaletteAction::ChooseColour};
}

// A swatch has no caption; its colour is what the entry carries, and RunPaletteEntry turns it into
// a code through ColourCode.
PaletteEntry swatch(ColourNumber colour)
{
    return {0, QString(), PaletteAction::Swatch, QString(), colour};
}

// Gives the entries their control-array indices in the order listed.
Entries numbered(Entries entries)
{
    // The index is the position in this one list, so inserting an entry in the middle renumbers
    // those after it. Anything added after the call keeps its own index.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].index = int(i);
    return entries;
}

// Sets only the names and the entries. The flags listsCustomTags and closesAfterEntry keep their
// defaults unless the caller changes them, as customPalette and tablePalette do.
Palette palette(const char16_t* buttonName, const char16_t* buttonCaption, const char16_t* windowName,
                const char16_t* caption, Entries entries)
{
    return {QString::fromUtf16(buttonName), QString::fromUtf16(buttonCaption), QString::fromUtf16(windowName),
            QString::fromUtf16(caption), std::move(entries)};
}

Entries pageEntries()
{
    // The elements given as start tags, such as BASE, LINK and META, have no content and so no
    // closing tag.
    return numbered({
        wizard(u"Document Wizard", CommandKey::DocumentWizard),
        wizard(u"Home Page Wizard", CommandKey::HomePageWizard),
        wizard(u"New Document", ButtonKey::New),
        wrap(u"HTML Container <HTML>", u"html"),
        wrap(u"Page Header <HEAD>", u"head"),
        wrap(u"Page Title <TITLE>", u"title"),
        wrap(u"Page Body <BODY>", u"body"),
        startTag(u"Base URL <BASE>", u"base"),
        startTag(u"Index Document <ISINDEX>", u"isindex"),
        startTag(u"Link <LINK>", u"link"),
        startTag(u"Document ID <NEXTID>", u"nextid"),
        startTag(u"Document Meta <META>", u"meta"),
        wrap(u"Style <STYLE>", u"style"),
    });
}

Entries headingEntries()
{
    Entries entries;
    for (int level = 1; level <= 6; ++level) {
        const QString digit = QString::number(level);
        // Built directly because the helpers take literals and this text is computed. Both %1
        // marks take the same digit: level 2 gives the caption "Heading 2 <H2>" and the name "h2".
        entries.push_back({0, QStringLiteral("Heading %1 <H%1>").arg(digit), PaletteAction::Wrap, u'h' + digit});
    }
    return numbered(std::move(entries));
}

// The two text entries, then the twenty swatches four to a row.
Entries colourEntries()
{
    // The two groups are numbered separately, so indices repeat in the joined list: 0 and 1 for
    // the text entries, then 0 to 19 for the swatches. An index alone does not identify an entry
    // here; its action is needed too.
    Entries entries = numbered({
        wizard(u"Colour Code Creator", CommandKey::ColourCode),
        chooseColour(u"Choose A Colour"),
    });
    const Entries swatches = numbered({
        swatch(0x0000FFFF), swatch(0x0000FF00), swatch(0x00FFFF00), swatch(0x00FF0000),
        swatch(0x000000FF), swatch(0x000080FF), swatch(0x00FF00FF), swatch(0x00000000),
        swatch(0x00FFFFFF), swatch(0x00404080), swatch(0x00808000), swatch(0x00C0C000),
        swatch(0x00C0FFFF), swatch(0x00C0FFC0), swatch(0x0000C000), swatch(0x00808080),
        swatch(0x00C0C0C0), swatch(0x00800000), swatch(0x00008080), swatch(0x00800080),
    });
    // The swatches are appended after numbering. Numbering the joined list instead would shift
    // them to 2 to 21.
    entries.insert(entries.end(), swatches.begin(), swatches.end());
    return entries;
}

Entries textEntries()
{
    // The comment entry is written out in full because no helper covers its action; it needs no
    // text, since RunPaletteEntry calls InsertComment for it.
    return numbered({
        wizard(u"Font Wizard", CommandKey::FontWizard),
        wrap(u"Bold <B>", u"b"),
        wrap(u"Italic <I>", u"i"),
        wrap(u"Underlined <U>", u"u"),
        wrap(u"Empasis <EM>", u"em"),
        wrap(u"Big <BIG>", u"big"),
        wrap(u"Small <SMALL>", u"small"),
        wrap(u"Strong <STRONG>", u"strong"),
        wrap(u"Blink <BLINK>", u"blink"),
        wrap(u"Superscript <SUP>", u"sup"),
        wrap(u"Subscript <SUB>", u"sub"),
        wrap(u"Strike <STRIKE>", u"strike"),
        {0, QStringLiteral("Comment <!-->"), PaletteAction::Comment},
        wrap(u"Keyboad <KBD>", u"kbd"),
        wrap(u"Typewriter Text <TT>", u"tt"),
        wrap(u"Citation <CITE>", u"cite"),
        wrap(u"Code <CODE>", u"code"),
        wrap(u"Literal <SAMP>", u"samp"),
        wrap(u"Variable <VAR>", u"var"),
    });
}

Entries attributeEntries()
{
    // Entries that end in an empty pair of quotes leave the caret inside them, ready for the
    // value. Those that end in "=" leave it right after the sign, and the align entries are
    // already complete.
    return numbered({
        attribute(u"Left", u"align=left"),
        attribute(u"Right", u"align=right"),
        attribute(u"Top", u"align=top"),
        attribute(u"Texttop", u"align=texttop"),
        attribute(u"Middle", u"align=middle"),
        attribute(u"Absolute Middle", u"align=absmiddle"),
        attribute(u"Bottom", u"align=bottom"),
        attribute(u"Absolute Bottom", u"align=absbottom"),
        attribute(u"Baseline", u"align=baseline"),
        attribute(u"ALT =", u"alt=\"\""),
        attribute(u"Border =", u"border="),
        attribute(u"Height =", u"height="),
        attribute(u"Width =", u"width="),
        attribute(u"Hspace =", u"hspace="),
        attribute(u"Vspace =", u"vspace="),
        attribute(u"SRC =", u"src=\"\""),
        attribute(u"HRef =", u"href=\"\""),
        attribute(u"bkground=", u"background=\"\""),
        attribute(u"text=", u"text=\"\""),
        attribute(u"bgcolor=", u"bgcolor=\"\""),
        attribute(u"link=", u"link=\"\""),
    });
}

Entries tableEntries()
{
    // Only the first entry is a command; the rest wrap the selection, so rows and cells are nested
    // by using entries one after another.
    return numbered({
        wizard(u"Table Wizard", CommandKey::TableWizard),
        wrap(u"Table <TABLE>", u"table"),
        wrap(u"Caption <CAPTION>", u"caption"),
        wrap(u"Table Header <TH>", u"th"),
        wrap(u"Table Row <TR>", u"tr"),
        wrap(u"Table Detail <TD>", u"td"),
        wrap(u"<THEAD> (Microsoft)", u"thead"),
        wrap(u"<TBODY> (Microsoft)", u"tbody"),
        wrap(u"<TFOOT> (Microsoft)", u"tfoot"),
        wrap(u"<COLGROUP> (Microsoft)", u"colgroup"),
        wrap(u"<COL> (Microsoft)", u"col"),
    });
}

Entries formEntries()
{
    // This list mixes all the main kinds: a command, wrapped elements, one start tag and
    // attributes. "type=" is the one attribute here without quotes, so the caret stays behind its
    // equals sign.
    return numbered({
        wizard(u"Form Wizard", CommandKey::FormWizard),
        wrap(u"Form Container <FORM>", u"form"),
        wrap(u"Input Field <INPUT>", u"input"),
        startTag(u"Option <OPTION>", u"option"),
        wrap(u"Selected <SELECT>", u"select"),
        wrap(u"Text Area <TEXTAREA>", u"textarea"),
        attribute(u"Name =", u"name=\"\""),
        attribute(u"Value =", u"value=\"\""),
        attribute(u"Method =", u"method=\"\""),
        attribute(u"Action =", u"action=\"\""),
        attribute(u"Type =", u"type="),
        attribute(u"Size =", u"size=\"\""),
        attribute(u"Rows =", u"rows=\"\""),
        attribute(u"Cols =", u"cols=\"\""),
    });
}

Entries advancedEntries()
{
    // BGSOUND takes no content, so it is a start tag, while MARQUEE encloses the text it moves.
    return numbered({
        wrap(u"Marquee <MARQUEE>", u"marquee"),
        startTag(u"Back Sound <BGSOUND>", u"bgsound"),
    });
}

// The Link Wizard, last by index, stands first on screen.
Entries miscEntries()
{
    Entries entries = numbered({
        wrap(u"Center Text <CENTER>", u"center"),
        startTag(u"Link Break <BR>", u"br"),
        startTag(u"Horizontal Rule <HR>", u"hr"),
        wizard(u"Link Wizard", CommandKey::LinkWizard),
    });
    // Rotating after numbering changes the order but not the indices: 0, 1, 2, 3 becomes 3, 0, 1,
    // 2. Code that treats the position in this list as the index would pick the wrong entry.
    std::rotate(entries.begin(), entries.end() - 1, entries.end());
    return entries;
}

Entries listEntries()
{
    // The list containers wrap the selection. The items LI, DT and DD are start tags only, as HTML
    // lets their closing tags be left out.
    return numbered({
        wizard(u"List Wizard", CommandKey::ListWizard),
        wrap(u"Ordered List <OL>", u"ol"),
        wrap(u"Unordered List <UL>", u"ul"),
        wrap(u"Defenition List <DL>", u"dl"),
        wrap(u"Directory List <DIR>", u"dir"),
        wrap(u"Menu List <MENU>", u"menu"),
        startTag(u"List Item <LI>", u"li"),
        startTag(u"Definition Term <DT>", u"dt"),
        startTag(u"Definition Description <DD>", u"dd"),
    });
}

// Shows the custom tags (kept elsewhere) instead of entries of its own.
Palette customPalette()
{
    // The entry list is empty on purpose; the flag set next tells the reader of the table to look
    // for the custom tags instead.
    Palette custom = palette(u"Command4", u"Custom »", u"Pull3", u"Custom", {});
    custom.listsCustomTags = true;
    return custom;
}

// Stays open after an entry: it closes when the pane takes the activation.
Palette tablePalette()
{
    Palette table = palette(u"Command1", u"Table »", u"Pull4", u"Table..", tableEntries());
    table.closesAfterEntry = false;
    return table;
}

} // namespace

const std::vector<Palette>& Palettes()
{
    // Built on the first call and kept for the life of the program, so references to it stay
    // valid. The order here is the order of the table; it does not follow the numbers in the
    // button or window names, so a palette should be found by its name and not by such a number.
    static const std::vector<Palette> palettes{
        palette(u"Command11", u"Page »", u"Pull11", u"Page", pageEntries()),
        palette(u"Command2", u"Heading »", u"Pull1", u"", headingEntries()),
        palette(u"Command3", u"Colour »", u"Pull2", u"Colour", colourEntries()),
        customPalette(),
        palette(u"Command5", u"Text »", u"Pull5", u"Text", textEntries()),
        palette(u"Command10", u"Attributes »", u"Pull10", u"Attributes", attributeEntries()),
        tablePalette(),
        palette(u"Command6", u"Form »", u"Pull6", u"Form", formEntries()),
        palette(u"Command8", u"Adv »", u"Pull8", u"Wizards", advancedEntries()),
        palette(u"Command7", u"Misc »", u"Pull7", u"Misc", miscEntries()),
        palette(u"Command9", u"List »", u"Pull9", u"List", listEntries()),
    };
    return palettes;
}

} // namespace qhtml
