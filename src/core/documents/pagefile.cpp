#include "core/documents/pagefile.h"

#include "core/base/ui.h"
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

PageFile refused(PageRefusal refusal)
{
    return {DecodedText(), refusal};
}

PageFile readPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(PageRefusal::CannotOpen);
    // Reading stops at the first size refused, so a file whose size the file system does not
    // tell is measured too.
    const QByteArray bytes = file.read(OpenSizeLimit);
    if (bytes.size() >= OpenSizeLimit)
        return refused(PageRefusal::TooLarge);
    if (bytes.contains('\0'))
        return refused(PageRefusal::NotText);
    DecodedText content = decodeText(bytes);
    if (content.text.size() > TextSpaceLimit)
        return refused(PageRefusal::BeyondTextSpace);
    return {std::move(content), PageRefusal::None};
}

} // namespace

PageFile ReadPageFile(Ui& ui, const QString& path)
{
    PageFile page = readPage(path);
    if (!page.taken())
        ui.message(refusalMessage(page.refusal, path));
    return page;
}

} // namespace qhtml
