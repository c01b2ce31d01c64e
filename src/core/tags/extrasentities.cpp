/*
 * Supplies the fixed tables of HTML character entities in two independent forms. CharacterButtons
 * pairs an entity's full text with the character it is shown as, while EntityLines holds readable
 * lines of a padded name and a description. sortedEntityLines orders a copy of those lines, and
 * entityOfLine turns any one of them back into the entity to insert. Nothing links the two tables,
 * so an entity added to one does not appear in the other.
 */
#include "core/tags/extrasentities.h"

#include <algorithm>

namespace qhtml {

namespace {

// The entity must be plain Latin-1 text, and the shown character must fit one UTF-16 unit; a code
// above U+FFFF would need two and cannot be passed here.
CharacterButton character(const char* entity, char16_t shown)
{
    return {QString::fromLatin1(entity), QChar(shown)};
}

} // namespace

// The table is built on the first call and the same vector is returned from then on, so the
// reference stays valid while the program runs and a caller may hold on to it.
const std::vector<CharacterButton>& CharacterButtons()
{
    // Each entity and its code are matched by hand and nothing checks them against each other. In
    // the numeric references the decimal number and the hexadecimal code are the same value: 185
    // is 0x00B9, since 11 * 16 + 9 = 185. Codes in hexadecimal also keep the shown characters
    // independent of the encoding of the source text.
    static const std::vector<CharacterButton> buttons{
        // Marks and spaces
        character("&lt;", u'<'), character("&gt;", u'>'), character("&amp;", u'&'), character("&quot;", u'"'),
        character("&shy;", 0x00AD), character("&nbsp;", 0x00A0), character("&copy;", 0x00A9),
        character("&reg;", 0x00AE), character("&trade;", 0x2122), character("&emsp;", 0x2003),
        character("&emdash;", 0x2014), character("&endash;", 0x2013),
        // Numeric references
        character("&#185;", 0x00B9), character("&#178;", 0x00B2), character("&#179;", 0x00B3),
        character("&#182;", 0x00B6), character("&#183;", 0x00B7), character("&#171;", 0x00AB),
        character("&#187;", 0x00BB), character("&#188;", 0x00BC), character("&#189;", 0x00BD),
        character("&#190;", 0x00BE),
        // Small letters
        character("&aacute;", 0x00E1), character("&acirc;", 0x00E2), character("&aelig;", 0x00E6),
        character("&agrave;", 0x00E0), character("&aring;", 0x00E5), character("&atilde;", 0x00E3),
        character("&auml;", 0x00E4), character("&ccedil;", 0x00E7), character("&eacute;", 0x00E9),
        character("&ecirc;", 0x00EA), character("&egrave;", 0x00E8), character("&eth;", 0x00F0),
        character("&euml;", 0x00EB), character("&iacute;", 0x00ED), character("&icirc;", 0x00EE),
        character("&igrave;", 0x00EC), character("&iuml;", 0x00EF), character("&ntilde;", 0x00F1),
        character("&oacute;", 0x00F3), character("&ocirc;", 0x00F4), character("&ograve;", 0x00F2),
        character("&oslash;", 0x00F8), character("&otilde;", 0x00F5), character("&ouml;", 0x00F6),
        character("&szlig;", 0x00DF), character("&thorn;", 0x00FE), character("&uacute;", 0x00FA),
        character("&ucirc;", 0x00FB), character("&ugrave;", 0x00F9), character("&uuml;", 0x00FC),
        character("&yacute;", 0x00FD), character("&yuml;", 0x00FF),
        // Capital letters
        character("&Aacute;", 0x00C1), character("&Acirc;", 0x00C2), character("&AElig;", 0x00C6),
        character("&Agrave;", 0x00C0), character("&Aring;", 0x00C5), character("&Atilde;", 0x00C3),
        character("&Auml;", 0x00C4), character("&Ccedil;", 0x00C7), character("&Eacute;", 0x00C9),
        character("&Ecirc;", 0x00CA), character("&Egrave;", 0x00C8), character("&Euml;", 0x00CB),
        character("&Iacute;", 0x00CD), character("&Icirc;", 0x00CE), character("&Igrave;", 0x00CC),
        character("&Iuml;", 0x00CF), character("&Ntilde;", 0x00D1), character("&Oacute;", 0x00D3),
        character("&Ocirc;", 0x00D4), character("&Ograve;", 0x00D2), character("&Oslash;", 0x00D8),
        character("&Otilde;", 0x00D5), character("&Ouml;", 0x00D6), character("&THORN;", 0x00DE),
        character("&Uacute;", 0x00DA), character("&Ucirc;", 0x00DB), character("&Ugrave;", 0x00D9),
        character("&Uuml;", 0x00DC), character("&Yacute;", 0x00DD),
    };
    return buttons;
}

const QStringList& EntityLines()
{
    // Layout matters here because entityOfLine cuts by position. Names are padded with spaces so
    // that every description starts at index 9, and the longest names, such as "&Agrave", take
    // seven characters. EntityNameWidth therefore has to lie between 7 and 9: a smaller value
    // would cut names short, a larger one would pull in the start of the description. The names
    // carry no semicolon, as entityOfLine adds it.
    static const QStringList lines{
        QStringLiteral("&lt      Less than <"),
        QStringLiteral("&gt      Greater than >"),
        QStringLiteral("&amp     Ampersand &"),
        QStringLiteral("&quot    Double quote "),
        QStringLiteral("&ensp    1/2-point space"),
        QStringLiteral("&emsp    1-point space"),
        QStringLiteral("&nbsp    non-breaking"),
        QStringLiteral("&endash  1/2-p hyphen"),
        QStringLiteral("&emdash  1-point hyphen"),
        QStringLiteral("&reg     trademark \u00AE"),
        QStringLiteral("&copy    copyright \u00A9"),
        // Capital letters
        QStringLiteral("&Agrave  grave accent"),
        QStringLiteral("&Aacute  acute accent"),
        QStringLiteral("&Acirc   circumflex"),
        QStringLiteral("&Atilde  tilde"),
        QStringLiteral("&Auml    dieresis/umlaut"),
        QStringLiteral("&Aring   ring"),
        QStringLiteral("&AElig   dipthong"),
        QStringLiteral("&Ccedil  cedilla"),
        QStringLiteral("&Egrave  grave accent"),
        QStringLiteral("&Eacute  acute accent"),
        QStringLiteral("&Ecirc   circumflex"),
        QStringLiteral("&Euml    dieresis/umlaut"),
        QStringLiteral("&Igrave  grave accent"),
        QStringLiteral("&Iacute  acute accent"),
        QStringLiteral("&Icirc   circumflex"),
        QStringLiteral("&Iuml    dieresis/umlaut"),
        QStringLiteral("&ETH     Icelandic"),
        QStringLiteral("&Ntilde  tilde"),
        QStringLiteral("&Ograve  grave accent"),
        QStringLiteral("&Oacute  acute accent"),
        QStringLiteral("&Ocirc   circumflex"),
        QStringLiteral("&Otilde  tilde"),
        QStringLiteral("&Ouml    dieresis/umlaut"),
        QStringLiteral("&Oslash  slash"),
        QStringLiteral("&Uacute  acute accent"),
        QStringLiteral("&Ugrave  grave accent"),
        QStringLiteral("&Ucirc   circumflex"),
        QStringLiteral("&Uuml    dieresis/umlaut"),
        QStringLiteral("&Yacute  acute accent"),
        QStringLiteral("&THORN   Icelandic"),
        QStringLiteral("&szlig   German"),
        // Small letters
        QStringLiteral("&aacute  acute accent"),
        QStringLiteral("&agrave  grave accent"),
        QStringLiteral("&acirc   circumflex"),
        QStringLiteral("&atilde  tilde"),
        QStringLiteral("&auml    dieresis/umlaut"),
        QStringLiteral("&aring   ring"),
        QStringLiteral("&aelig   dipthong"),
        QStringLiteral("&ccedil  cedilla"),
        QStringLiteral("&egrave  grave accent"),
        QStringLiteral("&eacute  acute accent"),
        QStringLiteral("&ecirc   circumflex"),
        QStringLiteral("&euml    dieresis/umlaut"),
        QStringLiteral("&igrave  grave accent"),
        QStringLiteral("&iacute  acute accent"),
        QStringLiteral("&icirc   circumflex"),
        QStringLiteral("&iuml    dieresis/umlaut"),
        QStringLiteral("&eth     Icelandic"),
        QStringLiteral("&ntilde  tilde"),
        QStringLiteral("&oacute  acute accent"),
        QStringLiteral("&ograve  grave accent"),
        QStringLiteral("&ocirc   circumflex"),
        QStringLiteral("&otilde  tilde"),
        QStringLiteral("&ouml    dieresis/umlaut"),
        QStringLiteral("&oslash  slash"),
        QStringLiteral("&ugrave  grave accent"),
        QStringLiteral("&uacute  acute accent"),
        QStringLiteral("&ucirc   circumflex"),
        QStringLiteral("&uuml    dieresis/umlaut"),
        QStringLiteral("&yacute  acute accent"),
        QStringLiteral("&thorn   Icelandic"),
        QStringLiteral("&yuml    dieresis/umlaut"),
    };
    return lines;
}

QStringList sortedEntityLines()
{
    // A copy, because the shared table is constant and keeps its own order; sorting detaches the
    // copy's data from it.
    QStringList lines = EntityLines();
    // Ignoring case makes lines such as "&Agrave  grave accent" and "&agrave  grave accent" equal.
    // The stable sort leaves equal lines in table order, so the capital letter comes first; a
    // plain sort could put either one first.
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        // The comparison must stay strictly "less than", since the sort requires that equal lines
        // are not reported as ordered. QString::compare goes by character codes and not by locale,
        // so the order is the same on every system.
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return lines;
}

QString entityOfLine(const QString& line)
{
    // For "&lt      Less than <" the cut leaves "&lt" and padding, trimming removes the padding,
    // and the result is "&lt;". Case is kept, so "&Agrave" and "&agrave" stay different entities.
    // A line shorter than the width is taken whole, and an empty line gives a lone ";", so callers
    // should pass only lines from the table.
    return line.left(EntityNameWidth).trimmed() + u';';
}

} // namespace qhtml
