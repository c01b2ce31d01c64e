#include "core/documents/pagefile.h"

#include "core/base/files/regularfile.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/largedocumentquestion.h"

#include <QFile>

namespace qhtml {

namespace {

QString refusalMessage(PageRefusal refusal, const QString& path)
{
    switch (refusal) {
    case PageRefusal::CannotOpen:
        return CantOpenFilePrefix + path;
    case PageRefusal::TooLarge:
        return FileTooLargeMessage;
    case PageRefusal::NotText:
        return path + NotTextSuffix;
    case PageRefusal::BeyondTextSpace:
        return TextSpaceMessage;
    case PageRefusal::None:
        break;
    }
    return QString();
}

PageFile refused(PageRefusal refusal, const QString& openError = QString())
{
    return {DecodedText(), refusal, openError, QByteArray(), false};
}

// A page of a large document refused under smaller limits keeps its text for the question.
PageFile underLimits(PageFile large, const DocumentLimits& limits)
{
    if (!large.taken())
        return large;
    if (!limits.opens(large.bytes.size()))
        large.refusal = PageRefusal::TooLarge;
    else if (!limits.holds(large.content.text.size()))
        large.refusal = PageRefusal::BeyondTextSpace;
    large.opensAsLargeDocument = !large.taken();
    return large;
}

PageFile readLargePage(const QString& path)
{
    TextFileBytes file = readTextFileBytes(path, LargeDocumentLimits.openSize);
    if (file.refusal != PageRefusal::None)
        return refused(file.refusal, file.openError);
    return pageFromBytes(file.bytes, LargeDocumentLimits);
}

// The refusal of a file too large for the limits asked: it is text that a large document would
// take, or it is not text, learnt from its bytes read in steps and let go. Nothing when only the
// whole read can tell: a file too large for any document, one whose line ends could make it more
// characters than a large document holds, one that is not a regular file, or one whose size
// changed while it was read.
std::optional<PageFile> refusedForItsSize(const QString& path)
{
    QFile file(path);
    if (openRegularFile(file) != ReadRefusal::None)
        return std::nullopt;
    const qint64 size = file.size();
    // Each byte gives at most one character, and one more for a lone line end.
    if (!LargeDocumentLimits.opens(size) || !LargeDocumentLimits.holds(2 * size))
        return std::nullopt;
    const std::optional<qint64> read = countTextBytes(file, size + 1);
    if (!read)
        return refused(PageRefusal::NotText);
    if (*read != size)
        return std::nullopt;
    PageFile page = refused(PageRefusal::TooLarge);
    page.opensAsLargeDocument = true;
    return page;
}

} // namespace

PageRefusal textBytesRefusal(const QByteArray& bytes, qint64 limit)
{
    if (bytes.size() >= limit)
        return PageRefusal::TooLarge;
    if (bytes.contains('\0'))
        return PageRefusal::NotText;
    return PageRefusal::None;
}

TextFileBytes readTextFileBytes(const QString& path, qint64 limit)
{
    QFile file(path);
    QString openError;
    switch (openRegularFile(file, &openError)) {
    case ReadRefusal::CannotOpen:
        return {QByteArray(), PageRefusal::CannotOpen, openError};
    case ReadRefusal::NotRegular:
        return {QByteArray(), PageRefusal::NotText, QString()};
    case ReadRefusal::None:
        break;
    }
    if (file.size() >= limit)
        return {QByteArray(), PageRefusal::TooLarge, QString()};
    // Reading stops at the first size refused, so a file whose size the file system does not
    // tell is measured too.
    QByteArray bytes = readAtMost(file, limit);
    const PageRefusal refusal = textBytesRefusal(bytes, limit);
    return {refusal == PageRefusal::None ? std::move(bytes) : QByteArray(), refusal, QString()};
}

PageFile pageFromBytes(const QByteArray& bytes, const DocumentLimits& limits)
{
    if (const PageRefusal refusal = textBytesRefusal(bytes, LargeDocumentLimits.openSize); refusal != PageRefusal::None)
        return refused(refusal);
    DecodedText content = decodeText(bytes);
    if (!LargeDocumentLimits.holds(content.text.size()))
        return refused(PageRefusal::BeyondTextSpace);
    return underLimits({std::move(content), PageRefusal::None, QString(), bytes, false}, limits);
}

PageFile readPageFile(const QString& path, const DocumentLimits& limits)
{
    return underLimits(readLargePage(path), limits);
}

PageFile readPageFileWithin(const QString& path, const DocumentLimits& limits)
{
    TextFileBytes file = readTextFileBytes(path, limits.openSize);
    if (file.refusal == PageRefusal::TooLarge) {
        std::optional<PageFile> page = refusedForItsSize(path);
        return page ? std::move(*page) : readPageFile(path, limits);
    }
    if (file.refusal != PageRefusal::None)
        return refused(file.refusal, file.openError);
    return pageFromBytes(file.bytes, limits);
}

QByteArray pageFileBytes(const QString& text, TextEncoding& encoding, LineEndStyle lineEnds)
{
    const QString closed = text.isEmpty() || text.endsWith(LineEnd) ? text : text + LineEnd;
    if (std::optional<QByteArray> bytes = encodeText(closed, encoding, lineEnds))
        return *bytes;
    // The caller's encoding is changed as well, so it must be passed as a variable whose new value
    // is kept. The second result is used unchecked, which relies on encodeText accepting any text
    // as UTF-8.
    encoding = TextEncoding::Utf8;
    return *encodeText(closed, encoding, lineEnds);
}

std::optional<QByteArray> ReadTextFileBytes(Ui& ui, const QString& path, qint64 limit)
{
    TextFileBytes file = readTextFileBytes(path, limit);
    if (file.refusal == PageRefusal::None)
        return std::move(file.bytes);
    ui.message(refusalMessage(file.refusal, path));
    return std::nullopt;
}

std::optional<QByteArray> ReadTextFileBytes(Editor& editor, const QString& path)
{
    TextFileBytes file = readTextFileBytes(path, LargeDocumentLimits.openSize);
    if (file.refusal != PageRefusal::None) {
        editor.ui.message(refusalMessage(file.refusal, path));
        return std::nullopt;
    }
    const qint64 size = file.bytes.size();
    if (!LimitsInEffect(editor.state).opens(size)
        && !MayTakeAsLargeDocument(editor, fileTooLargeReason(path, decodeText(file.bytes).text.size(), size),
                                   LargeDocumentUse::Import))
        return std::nullopt;
    return std::move(file.bytes);
}

PageFile ReadPageFile(Ui& ui, const QString& path, const DocumentLimits& limits)
{
    PageFile page = readPageFile(path, limits);
    if (page.taken())
        return page;
    ui.message(refusalMessage(page.refusal, path));
    page.content = DecodedText();
    page.bytes.clear();
    return page;
}

PageFile ReadPageFile(Editor& editor, const QString& path)
{
    PageFile page = readPageFile(path, LimitsInEffect(editor.state));
    if (page.opensAsLargeDocument) {
        const QString reason = fileTooLargeReason(path, page.content.text.size(), page.bytes.size());
        if (MayTakeAsLargeDocument(editor, reason, LargeDocumentUse::Open)) {
            page.refusal = PageRefusal::None;
            page.opensAsLargeDocument = false;
        } else {
            page.content = DecodedText();
            page.bytes.clear();
        }
        return page;
    }
    if (!page.taken())
        editor.ui.message(refusalMessage(page.refusal, path));
    return page;
}

} // namespace qhtml
