/*
 * Takes a tag apart for editing and puts it together again: tagEditorText drops the brackets, the
 * append functions add to the text, and ReplacedTag restores the brackets. The append functions
 * return a new text and leave the one passed in unchanged.
 */
#include "core/wizards/tageditor.h"

#include "core/base/commands/tagpaircase.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/rememberurl.h"
#include "core/wizards/urlwizard.h"

namespace qhtml {

namespace {

constexpr QChar Quote = u'"';

std::optional<QString> withLink(const QString& text, const std::optional<QString>& link)
{
    // No link means the person cancelled; that must stay different from a text that comes back
    // unchanged.
    if (!link)
        return std::nullopt;
    return withQuotedLink(text, *link);
}

} // namespace

QString tagEditorText(const QString& tag)
{
    // Below two characters there is no pair of brackets to drop; "<>" gives an empty text too.
    return tag.size() < 2 ? QString() : tag.mid(1, tag.size() - 2);
}

QString attributesFrameCaption(const QString& text)
{
    return text.startsWith(u'/') ? EndOfTagCaption : AttributesCaption;
}

QString withColourAttribute(const QString& text, const QString& attribute, const QString& code)
{
    return text + u' ' + attribute + Quote + code + Quote;
}

QString withQuotedLink(const QString& text, const QString& link)
{
    return text + u' ' + Quote + link + Quote;
}

std::optional<QString> withLocalLink(Editor& editor, const QString& text)
{
    return withLink(text, BrowsePageLink(editor, LinkToFileTitle));
}

std::optional<QString> withUrl(Editor& editor, const QString& text)
{
    return withLink(text, PickUrl(editor, QString()));
}

std::optional<QString> withImageLink(Editor& editor, const QString& text)
{
    const std::optional<BrowsedFile> picture = BrowseForPicture(editor.ui, editor.state.settings);
    if (!picture)
        return std::nullopt;
    // The folder is offered only after a picture was chosen, and from its path, not from the link
    // that goes into the tag.
    OfferPicturesFolder(editor, picture->path);
    return withQuotedLink(text, picture->link);
}

QString ReplacedTag(Editor& editor, const QString& text)
{
    TagState& tags = editor.state.tags;
    // ApplyTagCase works on the pair in the shared state, so the pair is set before it and the
    // result read after it. The whole tag is the start text; the end text stays empty.
    tags.tagPair = {u'<' + text + u'>', QString()};
    ApplyTagCase(editor);
    return tags.WizardResult();
}

} // namespace qhtml
