#include "core/documents/pagefile.h"

#include "core/base/files/regularfile.h"
#include "core/base/ports/ui.h"
#include "core/base/text/lineends.h"
#include "core/documents/documentcontroller.h"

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
    return {DecodedText(), refusal, openError, QByteArray()};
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

PageFile pageFromBytes(const QByteArray& bytes)
{
    if (const PageRefusal refusal = textBytesRefusal(bytes); refusal != PageRefusal::None)
        return refused(refusal);
    DecodedText content = decodeText(bytes);
    if (content.text.size() > TextSpaceLimit)
        return refused(PageRefusal::BeyondTextSpace);
    return {std::move(content), PageRefusal::None, QString(), bytes};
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
    // Reading stops at the first size refused, so a file whose size the file system does not
    // tell is measured too.
    QByteArray bytes = file.read(limit);
    const PageRefusal refusal = textBytesRefusal(bytes, limit);
    return {refusal == PageRefusal::None ? std::move(bytes) : QByteArray(), refusal, QString()};
}

PageFile readPageFile(const QString& path)
{
    TextFileBytes file = readTextFileBytes(path);
    if (file.refusal != PageRefusal::None)
        return refused(file.refusal, file.openError);
    return pageFromBytes(file.bytes);
}

QByteArray pageFileBytes(const QString& text, TextEncoding& encoding, LineEndStyle lineEnds)
{
    const QString closed = text.isEmpty() || text.endsWith(LineEnd) ? text : text + LineEnd;
    if (std::optional<QByteArray> bytes = encodeText(closed, encoding, lineEnds))
        return *bytes;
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

PageFile ReadPageFile(Ui& ui, const QString& path)
{
    PageFile page = readPageFile(path);
    if (!page.taken())
        ui.message(refusalMessage(page.refusal, path));
    return page;
}

} // namespace qhtml
