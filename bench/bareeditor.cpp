// The floor of the start-up benchmarks: a bare Qt program of the editor's shape, a main window whose
// document area holds one maximised text pane (as the editor's document window opens) with the
// page named on the command line. With --at-end the pane shows the page's end, caret there, as the
// editor shows a page named on its command line; with --size WIDTHxHEIGHT the main window opens at
// that size (the editor's, so that both paint as much).
//
//     bare_editor [--at-end] [--size WIDTHxHEIGHT] PAGE
#include "ui/base/widgets/firstpaint.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    auto* pane = new QTextEdit;
    QStringList arguments = QApplication::arguments();
    const bool atEnd = arguments.removeAll(QStringLiteral("--at-end")) > 0;
    const qsizetype sizeAt = arguments.indexOf(QStringLiteral("--size"));
    if (sizeAt > 0) {
        const QStringList size = arguments.value(sizeAt + 1).split(QLatin1Char('x'));
        window.resize(size.value(0).toInt(), size.value(1).toInt());
        arguments.remove(sizeAt, 2);
    }
    QFile page(arguments.value(1));
    if (page.open(QIODevice::ReadOnly))
        pane->setPlainText(QString::fromUtf8(page.readAll()));
    if (atEnd)
        pane->moveCursor(QTextCursor::End);
    area->addSubWindow(pane)->showMaximized();
    qhtml::quitWhenShownIfAsked(window);
    window.show();
    return QApplication::exec();
}
