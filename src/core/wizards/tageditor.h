#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qhtml {

struct Editor;

// The Tag Editor ("Editclick"): the text of a tag between its "<" and ">", with buttons that append
// attributes, colour codes and links to it. "&Replace tag" gives the edited tag in the tag case.

inline const QString TagEditorCaption = QStringLiteral("Tag Editor");
inline const QString TagEditorCancelQuestion = QStringLiteral("Quit Tag Editor ?");
inline const QString MainTagCaption = QStringLiteral("Main Tag");
inline const QString AttributesCaption = QStringLiteral("Attributes");
inline const QString EndOfTagCaption = QStringLiteral("End of Tag");

// One attribute entry: its caption, and the text a click appends to the tag.
struct TagAttributeEntry
{
    QString caption;
    QString appended;
};

inline const std::array<TagAttributeEntry, 17> TagAttributeEntries = {{
    {QStringLiteral("Left"), QStringLiteral(" ALIGN=LEFT")},
    {QStringLiteral("Right"), QStringLiteral(" ALIGN=RIGHT")},
    {QStringLiteral("Top"), QStringLiteral(" ALIGN=TOP")},
    {QStringLiteral("Texttop"), QStringLiteral(" ALIGN=TEXTTOP")},
    {QStringLiteral("Middle"), QStringLiteral(" ALIGN=MIDDLE")},
    {QStringLiteral("Absolute Middle"), QStringLiteral(" ALIGN=ABSMIDDLE")},
    {QStringLiteral("Bottom"), QStringLiteral(" ALIGN=BOTTOM")},
    {QStringLiteral("Absolute Bottom"), QStringLiteral(" ALIGN=ABSBOTTOM")},
    {QStringLiteral("Baseline"), QStringLiteral(" ALIGN=BASELINE")},
    {QStringLiteral("ALT ="), QStringLiteral(" ALT=")},
    {QStringLiteral("Border ="), QStringLiteral(" BORDER=")},
    {QStringLiteral("Height ="), QStringLiteral(" HEIGHT=")},
    {QStringLiteral("Width ="), QStringLiteral(" WIDTH=")},
    {QStringLiteral("Hspace ="), QStringLiteral(" HSPACE=")},
    {QStringLiteral("Vspace ="), QStringLiteral(" VSPACE=")},
    {QStringLiteral("SRC ="), QStringLiteral(" SRC=")},
    {QStringLiteral("HRef ="), QStringLiteral(" HREF=")},
}};

// The attributes "&Insert colour" writes the colour code as; the first is shown at opening.
inline const QStringList ColourAttributes = {QStringLiteral("COLOR="), QStringLiteral("BGCOLOR="), QStringLiteral("TEXT="),
                                             QStringLiteral("LINK="),  QStringLiteral("VLINK="),   QStringLiteral("ALINK=")};

// The tag's text as the editor shows it: without its first and last character.
QString tagEditorText(const QString& tag);

// The caption of the attributes frame: "End of Tag" for the text of an end tag.
QString attributesFrameCaption(const QString& text);

// The text with a colour attribute and its code in quotes appended: text + " COLOR=\"#FF0000\"".
QString withColourAttribute(const QString& text, const QString& attribute, const QString& code);

// The text with a link in quotes appended: text + " \"index.htm\"".
QString withQuotedLink(const QString& text, const QString& link);

// "Local Link", "URL" and "Image Link": the text with the page, URL or picture chosen appended in
// quotes; nothing when the person cancelled. A picture's folder is offered as the pictures folder.
std::optional<QString> withLocalLink(Editor& editor, const QString& text);
std::optional<QString> withUrl(Editor& editor, const QString& text);
std::optional<QString> withImageLink(Editor& editor, const QString& text);

// "&Replace tag": the text between "<" and ">" in the tag case, remembered as the last tag.
QString ReplacedTag(Editor& editor, const QString& text);

} // namespace qhtml
