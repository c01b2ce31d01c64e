#include "ui/app/frmmdi.h"

#include "core/app/appcommands.h"
#include "core/app/popupmenu.h"
#include "core/app/startup.h"
#include "core/app/statuspanels.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/framecommands.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/documents/diskchanges.h"
#include "core/documents/documentwindows.h"
#include "core/documents/filebuttons.h"
#include "core/managers/filepanecommands.h"
#include "core/tags/extrasbar.h"
#include "core/tags/paletteplacement.h"
#include "core/tags/tagatcaret.h"
#include "ui/app/dialogregistry.h"
#include "ui/app/droptarget.h"
#include "ui/app/mainmenus.h"
#include "ui/app/panepopup.h"
#include "ui/app/statusbarpanels.h"
#include "ui/app/windowarranger.h"
#include "ui/base/widgets/firstpaint.h"
#include "ui/base/widgets/plaintext.h"
#include "ui/base/widgets/programicon.h"
#include "ui/base/widgets/twips.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/notepadview.h"
#include "ui/documents/panewidget.h"
#include "ui/documents/spellingunderline.h"
#include "ui/managers/filepaneswidget.h"
#include "ui/tags/palettewindow.h"
#include "ui/tags/toolbarstrip.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <chrono>
#include <map>

namespace qhtml {

namespace {

const char* const SlotProperty = "qhtmlSlot";
constexpr std::chrono::milliseconds DiskCheckRetry{500};
constexpr QSize MinimumDocumentArea(640, 480);

// Gives 0 for null and for an object without the property, so 0 means "not a document window" and
// real slots have to be other than 0.
int slotOf(const QObject* window)
{
    return window ? window->property(SlotProperty).toInt() : 0;
}

} // namespace

frmMDI::frmMDI(ProgramState& state, Ui& ui, QWidget* parent)
    : QMainWindow(parent), m_editor{state, ui, *this}
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(plainWindowTitle(state.frame.caption()));
    // Every window of the program, the document windows and dialogs too, shows its icon; it is
    // read once the window is on screen, as reading its eight sizes is no part of showing a page.
    // Document windows opened before then show the style's stand-in until they are given it.
    afterFirstPaint(*this, [this] {
        QApplication::setWindowIcon(programIcon());
        for (QMdiSubWindow* open : m_mdiArea->subWindowList())
            open->setWindowIcon(QApplication::windowIcon());
    });
    createCentralArea();
    connect(m_toolbarStrip, &ToolbarStrip::paneSwitchPressed, this, [this] { ToggleFilePanes(m_editor); });
    connect(&m_filePaneState, &FilePaneState::openChanged, this, &frmMDI::placeFilePanes);
    m_panels = new StatusBarPanels(*statusBar());
    connect(m_panels, &StatusBarPanels::panelClicked, this, [this](int panel) { StatusPanelClicked(m_editor, panel); });
    registerDialogs(ui.dialogs, *this);
    m_menus = new MainMenus(m_editor, ProgramCommands(), *menuBar());
    m_panePopupMenu = m_menus->addPopup(PanePopupMenu(), *this);
    m_panePopup = new PanePopup(*m_panePopupMenu, this);
    m_dropTarget = new DropTarget(m_editor, this);
    m_dropTarget->watchWindow(*this);
    bindFrameState();
    placeBars();
    qApp->installEventFilter(this);
    m_diskCheck.setSingleShot(true);
    connect(&m_diskCheck, &QTimer::timeout, this, &frmMDI::checkDiskChangesNow);
    // A file changed while its window has the focus is reported at once.
    connect(&state.fileWatch, &FileWatch::fileChanged, this, [this] {
        if (isActiveWindow())
            checkDiskChangesSoon();
    });
}

// The document windows go with the main window; their going must not reach the program any more.
frmMDI::~frmMDI()
{
    // The child widgets are destroyed by the base class, after this class's own members are gone.
    // A signal or event arriving then would run code on those members.
    qApp->removeEventFilter(this);
    disconnect(m_mdiArea, nullptr, this, nullptr);
    disconnect(m_tabBar, nullptr, this, nullptr);
}

void frmMDI::createCentralArea()
{
    auto* central = new QWidget(this);
    m_centralLayout = new QVBoxLayout(central);
    m_centralLayout->setContentsMargins(0, 0, 0, 0);
    m_centralLayout->setSpacing(0);
    m_toolbarStrip = new ToolbarStrip(m_editor, ProgramCommands(), central);
    m_toolbarStrip->installEventFilter(this);
    connect(m_toolbarStrip, &ToolbarStrip::paletteRequested, this, &frmMDI::openPalette);
    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setBackground(palette().dark());
    m_tabBar = new QTabBar(central);
    m_tabBar->setObjectName(QStringLiteral("TabStrip"));
    m_tabBar->setExpanding(false);
    m_tabBar->setDrawBase(false);
    setCentralWidget(central);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMDI::subWindowActivated);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int p) { TabSelected(m_editor, p); });
}

// The file panes stand in a dock without a title or a close box: the palette strip's switch alone
// shows and hides them, on the side the program names. Dock, lists and icons are made when the
// panes first open, so a start with them closed neither builds them nor reads their folders.
void frmMDI::createFilePanes()
{
    m_filePanesDock = new QDockWidget(this);
    m_filePanesDock->setObjectName(QStringLiteral("FilePanesDock"));
    m_filePanesDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_filePanesDock->setTitleBarWidget(new QWidget(m_filePanesDock));
    m_filePanes = new FilePanes(m_editor, m_filePanesDock);
    m_filePanesDock->setWidget(m_filePanes);
}

void frmMDI::placeFilePanes()
{
    if (!m_filePanesDock) {
        if (!m_filePaneState.open())
            return;
        createFilePanes();
    }
    const Qt::DockWidgetArea side = m_filePaneState.left() ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    if (dockWidgetArea(m_filePanesDock) != side)
        addDockWidget(side, m_filePanesDock);
    m_filePanesDock->setVisible(m_filePaneState.open());
}

// Top to bottom: the toolbar strip when at the top, the tab strip when at the top, the documents,
// the tab strip when at the bottom, the toolbar strip when at the bottom.
void frmMDI::placeBars()
{
    const FrameState& frame = m_editor.state.frame;
    // Taking a widget out of the layout neither deletes nor hides it, and does nothing if it is
    // not in there, as on the first call. With the toolbar at the top and the tabs at the bottom,
    // the order becomes strip, documents, tabs.
    for (QWidget* bar : {static_cast<QWidget*>(m_toolbarStrip), static_cast<QWidget*>(m_tabBar),
                         static_cast<QWidget*>(m_mdiArea)})
        m_centralLayout->removeWidget(bar);
    if (frame.toolbarAtTop())
        m_centralLayout->addWidget(m_toolbarStrip);
    if (frame.tabsAtTop())
        m_centralLayout->addWidget(m_tabBar);
    // The stretch of 1 gives the documents all the height the bars leave over.
    m_centralLayout->addWidget(m_mdiArea, 1);
    if (!frame.tabsAtTop())
        m_centralLayout->addWidget(m_tabBar);
    if (!frame.toolbarAtTop())
        m_centralLayout->addWidget(m_toolbarStrip);
    m_toolbarStrip->setVisible(frame.toolbarVisible());
}

void frmMDI::showTabs()
{
    // Adding, removing and selecting tabs can emit currentChanged, which would reach TabSelected
    // as if the user had picked a tab.
    const QSignalBlocker blocker(m_tabBar);
    const QStringList& captions = m_editor.state.frame.tabCaptions();
    // Tabs are reused and only the surplus goes, from the end: with five tabs and three captions,
    // the tabs at 4 and 3 are removed.
    while (m_tabBar->count() > captions.size())
        m_tabBar->removeTab(m_tabBar->count() - 1);
    while (m_tabBar->count() < captions.size())
        m_tabBar->addTab(QString());
    for (int p = 0; p < captions.size(); ++p)
        m_tabBar->setTabText(p, plainMenuText(captions.at(p)));
    m_tabBar->setCurrentIndex(m_editor.state.frame.currentTab());
}

void frmMDI::bindFrameState()
{
    FrameState& frame = m_editor.state.frame;
    connect(&frame, &FrameState::changeLabelChanged, m_panels, &StatusBarPanels::setChangeState);
    connect(&frame, &FrameState::fileNamePanelChanged, m_panels, &StatusBarPanels::setFileName);
    connect(&frame, &FrameState::captionChanged, this, [this](const QString& caption) { setWindowTitle(plainWindowTitle(caption)); });
    connect(&frame, &FrameState::toolbarVisibleChanged, m_toolbarStrip, &QWidget::setVisible);
    connect(&frame, &FrameState::buttonTipsChanged, m_toolbarStrip, &ToolbarStrip::showTips);
    connect(&frame, &FrameState::barPlacementChanged, this, &frmMDI::placeBars);
    connect(&frame, &FrameState::menusChanged, this, &frmMDI::updateMenus);
    connect(&frame, &FrameState::tabsChanged, this, [this] {
        showTabs();
        updateMenus();
    });
    // The program has already chosen this tab, so the bar follows silently and does not report it
    // back.
    connect(&frame, &FrameState::currentTabChanged, this, [this](int p) {
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->setCurrentIndex(p);
    });
}

// A palette opens just below its button, kept inside the main window and on the screen.
void frmMDI::openPalette(const Palette& palette, QWidget* button)
{
    auto* window = new PaletteWindow(m_editor, ProgramCommands(), palette, this);
    // The size is settled before the window is shown, because the placement below depends on its
    // width and height.
    window->adjustSize();
    const QRect buttonOnScreen(button->mapToGlobal(QPoint()), button->size());
    // PlacePalette reckons in twips, so the button's place and both sizes are converted on the way
    // in and the answer is converted back to pixels.
    const QRect inTwips(toTwips(*this, buttonOnScreen.x()), toTwips(*this, buttonOnScreen.y()),
                        toTwips(*this, buttonOnScreen.width()), toTwips(*this, buttonOnScreen.height()));
    const QPoint place = PlacePalette(m_editor, inTwips, QSize(toTwips(*this, window->width()), toTwips(*this, window->height())));
    window->move(fromTwips(*this, place.x()), fromTwips(*this, place.y()));
    window->show();
}

void frmMDI::updateMenus()
{
    m_menus->update();
}

std::unique_ptr<DocumentView> frmMDI::createDocumentView(int slot)
{
    auto* notePad = new frmNotePad(slot);
    QMdiSubWindow* subWindow = m_mdiArea->addSubWindow(notePad);
    subWindow->setProperty(SlotProperty, slot);
    subWindow->installEventFilter(this);
    // A new window takes three quarters of the document area, which is laid out first: at start-up
    // the main window has not been shown yet.
    m_centralLayout->activate();
    subWindow->resize(m_mdiArea->size().expandedTo(MinimumDocumentArea) * 3 / 4);
    connect(notePad, &frmNotePad::paneFocused, this, [this](int focused) { PaneGotFocus(m_editor, focused); });
    connect(notePad, &frmNotePad::mouseOverPane, this, [this](int under) { PaneMouseMoved(m_editor, under); });
    connect(notePad, &frmNotePad::paneDoubleClicked, this, [this] { PaneDoubleClicked(m_editor); });
    m_panePopup->watch(*notePad->paneWidget().viewport());
    m_dropTarget->watchPane(*notePad->paneWidget().viewport());
    new SpellingUnderline(notePad->paneWidget(), m_editor.state);
    return std::make_unique<NotePadView>(subWindow, notePad);
}

// Once the events of the moment are done, and never under a modal dialog, an open menu or while
// the colour view paints: the command that started them is still at work. Until they are over,
// the check waits and looks again.
void frmMDI::checkDiskChangesSoon()
{
    m_diskCheck.start(0);
}

void frmMDI::checkDiskChangesNow()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || m_editor.state.colouring.ColouringBusy)
        m_diskCheck.start(DiskCheckRetry);
    else
        CheckDiskChanges(m_editor);
}

void frmMDI::subWindowActivated(QMdiSubWindow* subWindow)
{
    if (const int slot = slotOf(subWindow)) {
        WindowActivated(m_editor, slot);
        checkDiskChangesSoon();
        if (DocumentWindow* window = m_editor.state.documents.window(slot))
            connect(window, &DocumentWindow::menuStateChanged, this, &frmMDI::updateMenus, Qt::UniqueConnection);
    }
    updateMenus();
}

void frmMDI::setMainWindowVisible(bool visible)
{
    setVisible(visible);
}

// The window as laid out (before it is first shown, its layout has not yet grown it to the
// smallest size its bars need), as Qt places a window: the top left of its frame and the size
// inside the frame. The desktop's frame is not known before the window shows, so a size with the
// frame could not be given back alike at the next start.
WindowGeometry frmMDI::mainWindowGeometry() const
{
    layout()->activate();
    const QPoint frame = frameGeometry().topLeft();
    return {toTwips(*this, frame.y()), toTwips(*this, frame.x()), toTwips(*this, height()), toTwips(*this, width())};
}

void frmMDI::setMainWindowGeometry(const WindowGeometry& geometry)
{
    layout()->activate();
    move(fromTwips(*this, geometry.left), fromTwips(*this, geometry.top));
    resize(fromTwips(*this, geometry.width), fromTwips(*this, geometry.height));
}

QSize frmMDI::mainWindowFrameSize() const
{
    const QSize frame = frameGeometry().size() - size();
    return {toTwips(*this, frame.width()), toTwips(*this, frame.height())};
}

QSize frmMDI::screenSize() const
{
    // This is the full screen, including space that a taskbar or panel may occupy.
    const QSize pixels = screen()->size();
    return {toTwips(*this, pixels.width()), toTwips(*this, pixels.height())};
}

// Before the window first shows it is only marked maximised, so that it maps once, as it is: a
// window shown and hidden again before the window manager has taken it may never map.
void frmMDI::maximizeMainWindow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMDI::arrangeWindows(Arrangement arrangement)
{
    arrangeSubWindows(*m_mdiArea, arrangement);
}

void frmMDI::setExtrasBarVisible(bool visible)
{
    // A bar that was never made or is already gone gives a null pointer, and nothing happens; this
    // call does not create one.
    if (const QPointer<QWidget> bar = m_toolWindows[ToolWindow::ExtrasBar])
        bar->setVisible(visible);
}

void frmMDI::setToolWindowMaker(ToolWindow window, ToolWindowMaker make)
{
    m_toolWindowMakers[window] = std::move(make);
}

void frmMDI::showToolWindow(ToolWindow window)
{
    QPointer<QWidget>& shown = m_toolWindows[window];
    // The pointer is null before the first use and again after the window was closed and deleted,
    // so both cases make a new window. Without a maker, or if the maker gives null, the call ends
    // quietly.
    if (!shown) {
        const auto maker = m_toolWindowMakers.find(window);
        if (maker == m_toolWindowMakers.end())
            return;
        shown = maker->second(m_editor, this);
        if (!shown)
            return;
        // Closing deletes the window, which clears the guarded pointer in the map.
        shown->setAttribute(Qt::WA_DeleteOnClose);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

// The window goes once its events are done; the next show makes a new one at once.
void frmMDI::closeToolWindow(ToolWindow window)
{
    const auto shown = m_toolWindows.find(window);
    if (shown == m_toolWindows.end())
        return;
    // The entry is erased before the window is closed, so code that runs during the close already
    // finds it not open. The copy keeps the pointer usable and turns null if the window is
    // deleted.
    const QPointer<QWidget> closing = shown->second;
    m_toolWindows.erase(shown);
    if (closing)
        closing->close();
}

void frmMDI::raiseToolWindow(ToolWindow window)
{
    if (toolWindowOpen(window))
        m_toolWindows[window]->raise();
}

bool frmMDI::toolWindowOpen(ToolWindow window) const
{
    const auto shown = m_toolWindows.find(window);
    return shown != m_toolWindows.end() && shown->second && shown->second->isVisible();
}

void frmMDI::closeMainWindow()
{
    close();
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event)
{
    // A document window's close box asks the program first: its save question may keep it open.
    if (event->type() == QEvent::Close && slotOf(watched)) {
        // The sub window never gets this event, whatever the answer; whether the document closes
        // is up to RequestClose.
        event->ignore();
        RequestClose(m_editor, slotOf(watched));
        updateMenus();
        return true;
    }
    // A click on the toolbar strip's empty space gives the page the keyboard back.
    if (watched == m_toolbarStrip && event->type() == QEvent::MouseButtonRelease)
        FocusVisiblePane(m_editor);
    // The keyboard panels follow what the keys show: the letter case typed, the Insert key.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Characters without two cases, such as digits, say nothing about Caps Lock and leave the
        // panel as it is.
        if (text.size() == 1 && text.front().isLetter() && text.front().toUpper() != text.front().toLower()) {
            const bool shifted = key->modifiers().testFlag(Qt::ShiftModifier);
            // Case and Shift disagreeing means Caps Lock is on: "A" without Shift or "a" with
            // Shift sets it, "A" with Shift clears it.
            m_panels->setCapsLock(text.front().isUpper() != shifted);
        }
        // The filter runs before the pane handles the key, so overwriteMode still gives the old
        // mode and the panel is set to its opposite.
        if (auto* pane = qobject_cast<PaneWidget*>(watched); pane && key->key() == Qt::Key_Insert)
            m_panels->setOverwrite(!pane->overwriteMode());
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMDI::endAtOnce()
{
    // The flag must be set first, because close runs closeEvent at once and reads it there. That
    // path skips closing the documents one by one and RunShutdown.
    m_exitAtOnce = true;
    close();
}

// Minimising the main window hides the extras bar; restoring it shows the bar again.
void frmMDI::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        MainWindowMinimised(m_editor, isMinimized());
    // Coming back from another program: it may have changed the active window's file.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        checkDiskChangesSoon();
    QMainWindow::changeEvent(event);
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    if (m_exitAtOnce) {
        event->accept();
        return;
    }
    // False means that not all windows were closed, so the main window stays. Some may have gone
    // already, which is why the menus are updated. The shutdown runs only after a full success.
    if (!CloseAllWindows(m_editor)) {
        event->ignore();
        updateMenus();
        return;
    }
    RunShutdown(m_editor);
    event->accept();
}

} // namespace qhtml
