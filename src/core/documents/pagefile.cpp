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

// Reads the bytes of a text file: at most as many as the largest document may have, so that a
// file whose size the file system does not tell is measured too; one the file system says is
// larger than that is not read at all.
PageRefusal readTextBytes(QFile& file, QByteArray& bytes, QString* openError = nullptr)
{
    switch (openRegularFile(file, openError)) {
    case ReadRefusal::CannotOpen:
        return PageRefusal::CannotOpen;
    case ReadRefusal::NotRegular:
        return PageRefusal::NotText;
    case ReadRefusal::None:
        break;
    }
    if (!LargeDocumentLimits.opens(file.size()))
        return PageRefusal::TooLarge;
    bytes = file.read(LargeDocumentLimits.openSize);
    return textBytesRefusal(bytes, LargeDocumentLimits);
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
    QFile file(path);
    QByteArray bytes;
    QString openError;
    if (const PageRefusal refusal = readTextBytes(file, bytes, &openError); refusal != PageRefusal::None)
        return refused(refusal, openError);
    return pageFromBytes(bytes, LargeDocumentLimits);
}

} // namespace

PageRefusal textBytesRefusal(const QByteArray& bytes, const DocumentLimits& limits)
{
    if (!limits.opens(bytes.size()))
        return PageRefusal::TooLarge;
    if (bytes.contains('\0'))
        return PageRefusal::NotText;
    return PageRefusal::None;
}

PageFile pageFromBytes(const QByteArray& bytes, const DocumentLimits& limits)
{
    if (const PageRefusal refusal = textBytesRefusal(bytes, LargeDocumentLimits); refusal != PageRefusal::None)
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

QByteArray pageFileBytes(const QString& text, TextEncoding& encoding, LineEndStyle lineEnds)
{
    const QString closed = text.isEmpty() || text.endsWith(LineEnd) ? text : text + LineEnd;
    if (std::optional<QByteArray> bytes = encodeText(closed, encoding, lineEnds))
        return *bytes;
    encoding = TextEncoding::Utf8;
    return *encodeText(closed, encoding, lineEnds);
}

std::optional<QByteArray> ReadTextFileBytes(Ui& ui, const QString& path, const DocumentLimits& limits)
{
    QFile file(path);
    QByteArray bytes;
    PageRefusal refusal = readTextBytes(file, bytes);
    if (refusal == PageRefusal::None)
        refusal = textBytesRefusal(bytes, limits);
    if (refusal == PageRefusal::None)
        return bytes;
    ui.message(refusalMessage(refusal, path));
    return std::nullopt;
}

std::optional<QByteArray> ReadTextFileBytes(Editor& editor, const QString& path)
{
    const DocumentLimits limits = LimitsInEffect(editor.state);
    QFile file(path);
    QByteArray bytes;
    const PageRefusal refusal = readTextBytes(file, bytes);
    if (refusal == PageRefusal::None && !limits.opens(bytes.size())
        && !MayTakeAsLargeDocument(editor, fileTooLargeReason(path, decodeText(bytes).text.size(), bytes.size()),
                                   LargeDocumentUse::Import))
        return std::nullopt;
    if (refusal == PageRefusal::None)
        return bytes;
    editor.ui.message(refusalMessage(refusal, path));
    return std::nullopt;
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
