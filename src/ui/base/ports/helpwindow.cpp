/*
 * Shows the help file in a text browser and turns a context number into an anchor within it.
 * openHelpWindow checks the file, finds or makes the parent's window, and then has showTopic load
 * the topic before the window comes to the front.
 */
#include "ui/base/ports/helpwindow.h"

#include "core/base/text/programtitle.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qhtml {

HelpWindow::HelpWindow(const QString& file, QWidget* parent)
    : QWidget(parent, Qt::Window), m_file(file), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing destroys the window, so a later request builds a new one with an empty history.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ProgramTitle + QStringLiteral(" Help"));
    m_browser->setOpenExternalLinks(true);

    auto* contents = new QPushButton(QStringLiteral("C&ontents"), this);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    // There is no history yet; the browser's signals switch these buttons from here on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(0); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {contents, back, forward})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    resize(680, 620);
}

void HelpWindow::showTopic(int context)
{
    QUrl topic = QUrl::fromLocalFile(m_file);
    // Context 12 opens the file at #12, so the help file needs anchors named by these numbers.
    if (context != 0)
        topic.setFragment(QString::number(context));
    m_browser->setSource(topic);
}

bool openHelpWindow(const QString& helpFile, int context, QWidget* parent)
{
    const QFileInfo file(helpFile);
    if (!file.isFile() || !file.isReadable())
        return false;
    // Looking at direct children only keeps a dialog's help window from being taken for its
    // parent's. A window found here keeps the file it was made with. Without a parent, each call
    // makes a new window.
    auto* window = parent ? parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window)
        window = new HelpWindow(file.absoluteFilePath(), parent);
    window->showTopic(context);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace qhtml
