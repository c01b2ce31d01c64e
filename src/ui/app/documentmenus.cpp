/*
 * Builds two sets of menus on one menu bar, one for when documents are open and one for when none
 * is, and switches between them by visibility, so both exist all the time. Commands go to
 * functions that take the editor or to the shared dialog commands. Only two parts are rebuilt
 * after construction: the recent files, on a signal from the frame state, and the window list,
 * each time its menu opens. Showing the right set and enabling Undo and Redo happen only in
 * update, which has to be called after such a change.
 */
#include "ui/app/documentmenus.h"

#include "core/documents/windowmenu.h"

#include "core/app/statuspanels.h"
#include "core/base/activepane.h"
#include "core/base/editor.h"
#include "core/base/framecommands.h"
#include "core/base/markers.h"
#include "core/base/programstate.h"
#include "core/base/recentfiles.h"
#include "core/colouring/colourview.h"
#include "core/documents/documentwindows.h"
#include "core/documents/opendocument.h"
#include "core/documents/savedocument.h"
#include "core/documents/undo.h"
#include "ui/app/dialogcommands.h"

#include <QMenu>
#include <QMenuBar>

namespace qhtml {

// The menu bar is the parent, so this object and its connections go when the bar goes.
DocumentMenus::DocumentMenus(Editor& editor, DialogCommands& dialogs, QMenuBar& bar, QWidget& mainWindow,
                             std::function<void()> exitAtOnce)
    : QObject(&bar), m_editor(editor), m_dialogs(dialogs), m_bar(bar), m_mainWindow(mainWindow),
      m_exitAtOnce(std::move(exitAtOnce))
{
    // The order of these calls is the order on the bar, as addMenu appends. The update has to come
    // last, since it uses the Undo and Redo actions and both lists of menus.
    createFileMenus();
    createEditMenu();
    createViewMenu();
    createInsertMenu();
    createWizardsMenu();
    createWindowMenu();
    createHelpMenus();
    update();
}

QMenu* DocumentMenus::addMenu(const QString& title, bool forDocuments)
{
    // The bar owns the menu; the list only remembers it for update. A menu added to the bar by
    // another way would stay visible in both states.
    QMenu* menu = m_bar.addMenu(title);
    (forDocuments ? m_documentMenus : m_frameMenus).append(menu);
    return menu;
}

QAction* DocumentMenus::addCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                                   const std::function<void()>& command)
{
    QAction* action = menu->addAction(text);
    // The caption doubles as the object name, "&" and dots included, so changing a caption also
    // changes the name the action is found by.
    action->setObjectName(text);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void DocumentMenus::createFileMenus()
{
    QMenu* file = addMenu(QStringLiteral("&File"), true);
    const QString newDocument = QStringLiteral("&New Web Document");
    addCommand(file, newDocument, QKeySequence::New, [this] {
        m_dialogs.newWebDocument();
        RefreshTabs(m_editor);
    });
    addCommand(file, QStringLiteral("&Open..."), QKeySequence::Open, [this] {
        OpenCommand(m_editor);
        LayoutBars(m_editor);
        RefreshTabs(m_editor);
    });
    file->addSeparator();
    addCommand(file, QStringLiteral("&Save"), QKeySequence::Save, [this] { SaveActive(m_editor); });
    addCommand(file, QStringLiteral("Save &As..."), QKeySequence(), [this] { SaveAs(m_editor); });
    addCommand(file, QStringLiteral("Save A&ll"), QKeySequence(), [this] { SaveAll(m_editor); });
    file->addSeparator();
    addCommand(file, QStringLiteral("Cl&ose"), QKeySequence(), [this] { CloseActiveWindow(m_editor); });
    file->addSeparator();
    m_documentRecent = file->addMenu(QStringLiteral("&Recent Files"));
    file->addSeparator();
    addCommand(file, QStringLiteral("E&xit"), QKeySequence(), [this] { m_mainWindow.close(); });

    m_frameFile = addMenu(QStringLiteral("&File"), false);
    addCommand(m_frameFile, newDocument, QKeySequence::New, [this] { m_dialogs.newWebDocument(); });
    // Here the bars are laid out only if OpenCommand returns true, and the tabs are not refreshed.
    // The document menu's Open does both whatever the result.
    addCommand(m_frameFile, QStringLiteral("&Open"), QKeySequence(), [this] {
        if (OpenCommand(m_editor))
            LayoutBars(m_editor);
    });
    m_frameFile->addSeparator();
    // Recent files are inserted between these two separators. The second one is also the fixed
    // point for inserting, so it must exist before fillRecentFiles runs.
    m_frameRecentEnd = m_frameFile->addSeparator();
    // This Exit calls the function given to the constructor, while the document menu's Exit closes
    // the main window and so goes through its close event.
    addCommand(m_frameFile, QStringLiteral("E&xit"), QKeySequence(), [this] { m_exitAtOnce(); });
    connect(&m_editor.state.frame, &FrameState::recentFilesChanged, this, &DocumentMenus::fillRecentFiles);
    fillRecentFiles();
}

// Both lists of recent files; a path's own "&" is shown, not taken as a shortcut mark.
void DocumentMenus::fillRecentFiles()
{
    // The short File menu also holds fixed items, so only the recent ones are deleted, which takes
    // them off the menu. The other list is a submenu of its own and can be cleared whole.
    qDeleteAll(m_frameRecent);
    m_frameRecent.clear();
    m_documentRecent->clear();
    const QStringList& files = m_editor.state.frame.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // Only the caption gets the doubled mark: R&D.html becomes R&&D.html in the menu text,
        // while the action opens the path as stored.
        const QString shown = QString(path).replace(u'&', QStringLiteral("&&"));
        const auto open = [this, path] { OpenRecentFile(m_editor, path); };
        // addCommand would put the item after Exit, so it is made by hand and inserted before the
        // separator. Inserting each one before the same point keeps the list's order.
        auto* frameItem = new QAction(RecentFrameCaption(i, shown), m_frameFile);
        connect(frameItem, &QAction::triggered, this, open);
        m_frameFile->insertAction(m_frameRecentEnd, frameItem);
        m_frameRecent.append(frameItem);
        addCommand(m_documentRecent, RecentDocumentCaption(i, shown), QKeySequence(), open);
    }
    m_frameRecentEnd->setVisible(!files.isEmpty());
    m_documentRecent->menuAction()->setEnabled(!files.isEmpty());
}

void DocumentMenus::createEditMenu()
{
    QMenu* edit = addMenu(QStringLiteral("&Edit"), true);
    m_undo = addCommand(edit, QStringLiteral("&Undo"), QKeySequence::Undo, [this] { UndoLast(m_editor); });
    m_redo = addCommand(edit, QStringLiteral("&Redo"), QKeySequence::Redo, [this] { RedoLast(m_editor); });
}

void DocumentMenus::createViewMenu()
{
    QMenu* view = addMenu(QStringLiteral("&View"), true);
    // Qt flips the check mark before it emits triggered, so isChecked already gives the state the
    // user wants.
    m_toolbar = addCommand(view, QStringLiteral("&Toolbar"), Qt::Key_F5, [this] {
        ToggleToolbar(m_editor, m_toolbar->isChecked());
    });
    m_toolbar->setCheckable(true);
    m_toolbar->setChecked(true);
    // The toolbar can change by other means, so the mark is read afresh on opening. setChecked
    // does not emit triggered, so this does not run the command.
    connect(view, &QMenu::aboutToShow, this, [this] { m_toolbar->setChecked(m_editor.state.frame.toolbarVisible()); });
    view->addSeparator();
    addCommand(view, QStringLiteral("&Colour HTML View"), Qt::Key_F12, [this] { ColourHtml(m_editor); });
    addCommand(view, QStringLiteral("&Plain Colour View"), Qt::Key_F11, [this] {
        // The request travels through shared state and not as an argument, so it has to be set
        // before RefreshColouring is called.
        m_editor.state.tags.WizardResult() = Marker::PlainViewRequest;
        RefreshColouring(m_editor);
    });
}

void DocumentMenus::createInsertMenu()
{
    QMenu* insert = addMenu(QStringLiteral("&Insert"), true);
    addCommand(insert, QStringLiteral("&Colour Code"), Qt::CTRL | Qt::Key_E, [this] { m_dialogs.colourCode(); });
}

void DocumentMenus::createWizardsMenu()
{
    QMenu* wizards = addMenu(QStringLiteral("&Wizards"), true);
    addCommand(wizards, QStringLiteral("&Table Wizard"), Qt::SHIFT | Qt::Key_F3, [this] { m_dialogs.tableWizard(); });
    addCommand(wizards, QStringLiteral("&Horizontal Rule Wizard"), Qt::CTRL | Qt::Key_H, [this] { m_dialogs.ruleWizard(); });
}

// Help has a menu of its own in both sets: with and without a document open.
void DocumentMenus::createHelpMenus()
{
    // Only the document set's Contents gets the help key, so the key is not bound twice.
    for (const bool forDocuments : {true, false}) {
        QMenu* help = addMenu(QStringLiteral("&Help"), forDocuments);
        addCommand(help, QStringLiteral("&Contents"), forDocuments ? QKeySequence(QKeySequence::HelpContents) : QKeySequence(),
                   [this] { m_dialogs.help(0); });
        addCommand(help, QStringLiteral("&About Quorbel HTML"), QKeySequence(), [this] { ShowAboutBox(m_editor); });
    }
}

void DocumentMenus::createWindowMenu()
{
    m_windowMenu = addMenu(QStringLiteral("&Window"), true);
    connect(m_windowMenu, &QMenu::aboutToShow, this, &DocumentMenus::fillWindowMenu);
    fillWindowMenu();
}

void DocumentMenus::fillWindowMenu()
{
    // Clearing deletes the old actions together with the window pointers they captured; the list
    // below is then built from the windows open now.
    m_windowMenu->clear();
    // The inner lambda copies the arrangement, because it runs long after this call's parameter is
    // gone.
    const auto arrange = [this](Arrangement arrangement) { return [this, arrangement] { ArrangeWindows(m_editor, arrangement); }; };
    addCommand(m_windowMenu, QStringLiteral("&Cascade"), QKeySequence(), arrange(Arrangement::Cascade));
    addCommand(m_windowMenu, QStringLiteral("Tile &Horizontal"), QKeySequence(), arrange(Arrangement::TileHorizontal));
    addCommand(m_windowMenu, QStringLiteral("Tile &Vertical"), QKeySequence(), arrange(Arrangement::TileVertical));
    addCommand(m_windowMenu, QStringLiteral("&Arrange Pads"), QKeySequence(), arrange(Arrangement::ArrangeIcons));
    addCommand(m_windowMenu, QStringLiteral("&Close All"), QKeySequence(), [this] { CloseAllWindows(m_editor); });
    addCommand(m_windowMenu, QStringLiteral("&Maximize Web Document"), QKeySequence(), [this] { MaximizeWebDocument(m_editor); });
    addCommand(m_windowMenu, QStringLiteral("M&inimize All"), QKeySequence(), [this] { MinimizeAll(m_editor); });
    m_windowMenu->addSeparator();
    int number = 1;
    for (DocumentWindow* window : m_editor.state.documents.openWindows()) {
        // The number is the place in the menu, not the slot: a second window titled page.html
        // gives "&2 page.html". The caption is filled in last, so a "%1" inside it stays as it is.
        const QString text = QStringLiteral("&%1 %2").arg(number++).arg(window->caption());
        QAction* item = addCommand(m_windowMenu, text, QKeySequence(), [this, window] { ActivateDocumentWindow(m_editor, *window); });
        item->setCheckable(true);
        item->setChecked(window->slot() == m_editor.state.documents.activeIndex);
    }
}

void DocumentMenus::update()
{
    const bool documentsOpen = m_editor.state.documents.openCount() > 0;
    for (QMenu* menu : std::as_const(m_documentMenus))
        menu->menuAction()->setVisible(documentsOpen);
    for (QMenu* menu : std::as_const(m_frameMenus))
        menu->menuAction()->setVisible(!documentsOpen);
    // With no active window the pointer is null and both actions are disabled.
    DocumentWindow* active = ActiveWindow(m_editor);
    m_undo->setEnabled(active && active->undoItemEnabled());
    m_redo->setEnabled(active && active->redoItemEnabled());
}

} // namespace qhtml
