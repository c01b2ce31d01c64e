/*
 * Hands the shared file import its title, filter, size limit and the Rich Text converter.
 */
#include "core/transforms/rtfimport.h"

#include "core/transforms/rtfconverter.h"
#include "core/transforms/textimport.h"

namespace qhtml {

bool ImportRichText(Editor& editor)
{
    return importFile(editor, {ImportRichTextTitle, RichTextFilter, RichTextByteLimit}, RichTextToHtml);
}

} // namespace qhtml
