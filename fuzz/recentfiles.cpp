// The recent-file list of the per-user store: any store file gives a list of at most the menus'
// length. The store is an INI file that only Qt's settings reader reads, so each input is written
// to a file of its own (a file name used before could be answered from that reader's cache).
#include "fuzz/fuzzinput.h"

#include "core/base/files/userstore.h"
#include "core/base/program/recentfiles.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    static quint64 inputNumber = 0;
    const QString path = folder.filePath(QStringLiteral("store%1.ini").arg(++inputNumber));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(inputBytes(data, size)) == qint64(size),
            "the store file for the input is written");
    file.close();
    {
        const UserStore store(path);
        require(storedRecentFiles(store).size() <= RecentLimit, "at most the menus' count of recent files");
    }
    file.remove();
    return 0;
}
