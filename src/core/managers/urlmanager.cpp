/*
 * Works behind the URL manager dialog: it lists the saved URLs, imports links from a page, asks
 * the questions before something is lost and stores the result. The dialog edits a UrlEntries
 * list, which savedUrlEntries fills from the slots and importLinks can supply from a file. Nothing
 * reaches ProgramState until StoreUrlEntries replaces the whole saved list. LinkScanner does the
 * import in one pass over the text, switching between markup and quoted value.
 */
#include "core/managers/urlmanager.h"

#include "core/base/files/textcodec.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/documents/filetypes.h"
#include "core/documents/pagefile.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/linkpaths.h"
#include "core/wizards/wizardframe.h"

namespace qhtml {

namespace {

const QString ImportTitle = QStringLiteral("Import a Pages URL`s");
const QString DeleteQuestion = QStringLiteral("Delete Selected URL ?");
const QString ClearQuestion = QStringLiteral("Clear all URL`s ?");
const QString ClearCaption = QStringLiteral("Are you absolutely sure ?");
const QString DropTypedQuestion = QStringLiteral("You will lose current URL and Description  ?");

const QString LinkStart = QStringLiteral("HREF=\"");
const QString LinkEnd = QStringLiteral("</A>");

// Walks a page for its links: outside a quoted value, ">" starts a link text, "</A>" ends it and
// HREF=" opens the next URL; inside one, a double quote closes it.
class LinkScanner
{
public:
    // Only a reference to the text is kept, so the text must outlive the scanner.
    explicit LinkScanner(const QString& text) : m_text(text) {}

    UrlEntries links()
    {
        while (m_at < m_text.size())
            m_inValue ? readValue() : readMarkup();
        // A link is kept when the next one opens, so the last has to be kept here. A value whose
        // closing quote is missing runs to the end of the text and is kept too.
        keepLink();
        return m_links;
    }

private:
    void readValue()
    {
        // The closing quote is consumed as well, so readMarkup goes on with the character after
        // it.
        const QChar c = m_text.at(m_at++);
        if (c == u'"')
            m_inValue = false;
        else
            m_url += c;
    }

    void readMarkup()
    {
        if (m_text.at(m_at) == u'>')
            m_linkTextStart = m_at + 1;
        // In <A HREF="a.htm">Home</A> the ">" is at 15, so the text starts at 16; "</A>" is found
        // at 20, and the 4 characters between are "Home". Each later ">" moves the start, so after
        // nested tags only what follows the last of them counts.
        if (QStringView(m_text).sliced(m_at).startsWith(LinkEnd))
            m_linkText = m_text.mid(m_linkTextStart, m_at - m_linkTextStart);
        if (QStringView(m_text).sliced(m_at).startsWith(LinkStart)) {
            // The text of a link comes after its URL, so the previous link is complete only now.
            // It must be stored before readValue adds to m_url.
            keepLink();
            m_at += LinkStart.size();
            m_inValue = true;
            return;
        }
        ++m_at;
    }

    void keepLink()
    {
        if (m_url.isEmpty())
            return;
        m_links.append({m_url, m_linkText});
        m_url.clear();
        m_linkText.clear();
    }

    const QString& m_text;
    qsizetype m_at = 0;
    qsizetype m_linkTextStart = 0;
    bool m_inValue = false;
    QString m_url;
    QString m_linkText;
    UrlEntries m_links;
};

bool agreed(Ui& ui, const QString& question, const QString& caption, MessageIcon icon)
{
    return ui.message(question, icon, MessageButtons::YesNo, caption) == Answer::Yes;
}

} // namespace

QString urlEntryText(const SavedUrl& entry)
{
    // The brackets stay when there is no description: "a.htm" is shown as "a.htm (  )".
    return entry.Url + QStringLiteral(" ( ") + entry.Description + QStringLiteral(" )");
}

UrlEntries savedUrlEntries(const SavedUrlList& list)
{
    UrlEntries entries;
    for (const SavedUrl& slot : list) {
        // Gaps close up here: URLs in slots 0 and 2 become entries 0 and 1, and go back into slots
        // 0 and 1 when stored.
        if (!slot.Url.isEmpty())
            entries.append(slot);
    }
    return entries;
}

UrlEntries importLinks(const QString& text)
{
    return LinkScanner(text).links();
}

UrlEntries importLinkFile(Ui& ui, const DocumentLimits& limits)
{
    const QString path = ui.openFileDialog({ImportTitle, QString(), QString(), WebDocumentFilter});
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = ReadTextFileBytes(ui, path, limits.openSize);
    // A cancelled dialog, a failed read and a page without links all give the caller the same
    // empty list.
    if (!bytes)
        return {};
    // Made only after the dialog and the read, and held until the links have been collected.
    const BusyCursor busy(ui);
    return importLinks(decodeText(*bytes).text);
}

std::optional<QString> browseForFileUrl(Ui& ui)
{
    const QString path = ui.openFileDialog({LinkToFileTitle, QString(), QString(), WebDocumentFilter});
    if (path.isEmpty())
        return std::nullopt;
    return localLinkText(path);
}

bool mayDeleteUrl(Ui& ui)
{
    return agreed(ui, DeleteQuestion, CancelQuestionCaption, MessageIcon::Question);
}

bool mayClearUrls(Ui& ui)
{
    return agreed(ui, ClearQuestion, ClearCaption, MessageIcon::Question);
}

bool mayDropTypedUrl(Ui& ui, const QString& url, const QString& description)
{
    // With both fields empty there is nothing to lose, so no question is shown.
    return (url.isEmpty() && description.isEmpty()) || agreed(ui, DropTypedQuestion, CancelQuestionCaption, MessageIcon::None);
}

DialogResult StoreUrlEntries(Editor& editor, const UrlEntries& entries)
{
    ProgramState& state = editor.state;
    SavedUrlList stored;
    // The slots are a fixed number, so this bound keeps the copy inside them: 60 entries for 51
    // slots store 51, and the last one stored is at index 50.
    const qsizetype kept = std::min(entries.size(), qsizetype(stored.size()));
    std::copy(entries.begin(), entries.begin() + kept, stored.begin());
    state.urls.saved = stored;
    state.urls.nextSlot = firstFreeUrlSlot(stored);
    // Saved before the test for an empty list, so that clearing all URLs is stored as well.
    SaveSettings(state);
    if (kept == 0)
        return std::nullopt;
    return TagPair{stored[kept - 1].Url, QString()};
}

} // namespace qhtml
