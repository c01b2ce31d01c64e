// Prints the HTML the Rich Text import makes of each file named, in UTF-8, with no size limit:
// the converter alone, for bench/rtf-measure.py.
#include "core/transforms/rtfconverter.h"

#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    int code = 0;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "rtf_html: %s: %s\n", argv[i], qPrintable(file.errorString()));
            code = 2;
            continue;
        }
        const QByteArray html = qhtml::RichTextToHtml(file.readAll()).toUtf8();
        std::fwrite(html.constData(), 1, std::size_t(html.size()), stdout);
    }
    return code;
}
