// The floor of the batch benchmark: a bare Qt Core program that reads the file named on its command
// line into a text, as the batch commands read a page, and does nothing with it.
#include <QCoreApplication>
#include <QFile>
#include <QString>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QFile page(QCoreApplication::arguments().value(1));
    if (!page.open(QIODevice::ReadOnly))
        return 2;
    const QString text = QString::fromUtf8(page.readAll());
    return text.isEmpty() ? 1 : 0;
}
