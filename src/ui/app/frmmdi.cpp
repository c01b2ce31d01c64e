#include "app/frmmdi.h"

#include "app/framecommands.h"
#include "app/programstate.h"
#include "app/startup.h"
#include "app/twips.h"
#include "colouring/colourview.h"
#include "documents/activepane.h"
#include "documents/documentwindows.h"
#include "documents/frmnotepad.h"
#include "documents/notepadview.h"
#include "documents/undo.h"
#include "tags/markers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace qhtml {

namespace {

const char* const SlotProperty = "qhtmlSlot";

int slotOf(const QObject* window)
{
    return window ? window->property(SlotProperty).toInt() : 0;
}

} // namespace

frmMDI::frmMDI(ProgramState& state, Ui& ui, QWidget* parent)
    : QMainWindow(parent), m_editor{state, ui, *this}
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(state.frame.caption());
    createCentralArea();
    createStatusBar();
    createActions();
    createMenus();
    bindFrameState();
    updateDocumentMenus();
}

// The document windows go with the main window; their going must not reach the program any more.
frmMDI::~frmMDI()
{
    disconnect(m_mdiArea, nullptr, this, nullptr);
    disconnect(m_tabBar, nullptr, this, nullptr);
}

void frmMDI::createCentralArea()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setBackground(palette().dark());
    m_tabBar = new QTabBar(central);
    m_tabBar->setObjectName(QStringLiteral("TabStrip"));
    m_tabBar->setExpanding(false);
    m_tabBar->setDrawBase(false);
    layout->addWidget(m_mdiArea, 1);
    layout->addWidget(m_tabBar);
    setCentralWidget(central);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMDI::subWindowActivated);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int p) { TabSelected(m_editor, p); });
}

void frmMDI::createStatusBar()
{
    m_changePanel = new QLabel(this);
    m_fileNamePanel = new QLabel(this);
    m_changePanel->setMinimumWidth(90);
    statusBar()->addWidget(m_changePanel);
    statusBar()->addWidget(m_fileNamePanel, 1);
}

QAction* frmMDI::addCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                            const std::function<void()>& command)
{
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void frmMDI::createActions()
{
}

void frmMDI::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    addCommand(file, QStringLiteral("Cl&ose"), QKeySequence(), [this] { CloseActiveWindow(m_editor); });
    file->addSeparator();
    addCommand(file, QStringLiteral("E&xit"), QKeySequence(), [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_undoAction = addCommand(edit, QStringLiteral("&Undo"), QKeySequence::Undo, [this] { UndoLast(m_editor); });
    m_redoAction = addCommand(edit, QStringLiteral("&Redo"), QKeySequence(), [this] { RedoLast(m_editor); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    addCommand(view, QStringLiteral("&Colour HTML View"), Qt::Key_F12, [this] { ColourHtml(m_editor); });
    addCommand(view, QStringLiteral("&Plain Colour View"), Qt::Key_F11, [this] {
        m_editor.state.tags.WizardResult() = Marker::PlainViewRequest;
        RefreshColouring(m_editor);
    });

    m_windowMenu = menuBar()->addMenu(QStringLiteral("&Window"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &frmMDI::fillWindowMenu);
    m_documentMenus = {file, edit, view, m_windowMenu};

    QMenu* frameFile = menuBar()->addMenu(QStringLiteral("&File"));
    addCommand(frameFile, QStringLiteral("E&xit"), QKeySequence(), [this] {
        m_exitAtOnce = true;
        close();
    });
    m_frameMenus = {frameFile};
}

void frmMDI::fillWindowMenu()
{
    m_windowMenu->clear();
    addCommand(m_windowMenu, QStringLiteral("&Cascade"), QKeySequence(), [this] { m_mdiArea->cascadeSubWindows(); });
    addCommand(m_windowMenu, QStringLiteral("&Close All"), QKeySequence(), [this] { CloseAllWindows(m_editor); });
    m_windowMenu->addSeparator();
    int number = 1;
    for (DocumentWindow* window : m_editor.state.documents.openWindows()) {
        QAction* item = addCommand(m_windowMenu, QStringLiteral("&%1 %2").arg(number++).arg(window->caption()),
                                   QKeySequence(), [this, window] { ActivateDocumentWindow(m_editor, *window); });
        item->setCheckable(true);
        item->setChecked(window->slot() == m_editor.state.documents.activeIndex);
    }
}

void frmMDI::bindFrameState()
{
    FrameState& frame = m_editor.state.frame;
    connect(&frame, &FrameState::changeLabelChanged, m_changePanel, &QLabel::setText);
    connect(&frame, &FrameState::fileNamePanelChanged, m_fileNamePanel, &QLabel::setText);
    connect(&frame, &FrameState::captionChanged, this, &QWidget::setWindowTitle);
    connect(&frame, &FrameState::tabsChanged, this, [this] {
        const QSignalBlocker blocker(m_tabBar);
        const QStringList& captions = m_editor.state.frame.tabCaptions();
        while (m_tabBar->count() > captions.size())
            m_tabBar->removeTab(m_tabBar->count() - 1);
        while (m_tabBar->count() < captions.size())
            m_tabBar->addTab(QString());
        for (int p = 0; p < captions.size(); ++p)
            m_tabBar->setTabText(p, captions.at(p));
        m_tabBar->setCurrentIndex(m_editor.state.frame.currentTab());
        updateDocumentMenus();
    });
    connect(&frame, &FrameState::currentTabChanged, this, [this](int p) {
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->setCurrentIndex(p);
    });
}

void frmMDI::updateDocumentMenus()
{
    const bool documentsOpen = m_editor.state.documents.openCount() > 0;
    for (QMenu* menu : std::as_const(m_documentMenus))
        menu->menuAction()->setVisible(documentsOpen);
    for (QMenu* menu : std::as_const(m_frameMenus))
        menu->menuAction()->setVisible(!documentsOpen);
    DocumentWindow* active = ActiveWindow(m_editor);
    m_undoAction->setEnabled(active && active->undoItemEnabled());
    m_redoAction->setEnabled(active && active->redoItemEnabled());
}

std::unique_ptr<DocumentView> frmMDI::createDocumentView(int slot)
{
    auto* notePad = new frmNotePad(slot);
    QMdiSubWindow* subWindow = m_mdiArea->addSubWindow(notePad);
    subWindow->setProperty(SlotProperty, slot);
    subWindow->installEventFilter(this);
    subWindow->resize(m_mdiArea->size() * 3 / 4);
    connect(notePad, &frmNotePad::paneFocused, this, [this](int focused) { PaneGotFocus(m_editor, focused); });
    return std::make_unique<NotePadView>(subWindow, notePad);
}

void frmMDI::subWindowActivated(QMdiSubWindow* subWindow)
{
    if (const int slot = slotOf(subWindow)) {
        WindowActivated(m_editor, slot);
        if (DocumentWindow* window = m_editor.state.documents.window(slot))
            connect(window, &DocumentWindow::menuStateChanged, this, &frmMDI::updateDocumentMenus,
                    Qt::UniqueConnection);
    }
    updateDocumentMenus();
}

void frmMDI::setMainWindowVisible(bool visible)
{
    setVisible(visible);
}

WindowGeometry frmMDI::mainWindowGeometry() const
{
    const QRect frame = frameGeometry();
    return {toTwips(*this, frame.top()), toTwips(*this, frame.left()), toTwips(*this, frame.height()),
            toTwips(*this, frame.width())};
}

void frmMDI::setMainWindowGeometry(const WindowGeometry& geometry)
{
    move(fromTwips(*this, geometry.left), fromTwips(*this, geometry.top));
    const QSize decoration = frameGeometry().size() - size();
    resize(QSize(fromTwips(*this, geometry.width), fromTwips(*this, geometry.height)) - decoration);
}

QSize frmMDI::screenSize() const
{
    const QSize pixels = screen()->size();
    return {toTwips(*this, pixels.width()), toTwips(*this, pixels.height())};
}

void frmMDI::maximizeMainWindow()
{
    showMaximized();
}

void frmMDI::setExtrasBarVisible(bool)
{
}

// A document window's close box asks the program first: its save question may keep it open.
bool frmMDI::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && slotOf(watched)) {
        event->ignore();
        RequestClose(m_editor, slotOf(watched));
        updateDocumentMenus();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    if (m_exitAtOnce) {
        event->accept();
        return;
    }
    if (!CloseAllWindows(m_editor)) {
        event->ignore();
        return;
    }
    RunShutdown(m_editor);
    event->accept();
}

} // namespace qhtml
