/*
 * Builds two headed file lists, one for pages and one for pictures, and passes what the mouse does
 * on them to core functions that take the Editor and the side. The constructor runs createHeader
 * and createList once per side, then showFolders fills the lists; the same method runs again
 * whenever the frame's FilePaneState reports foldersChanged. Icon presses arrive through
 * eventFilter, list presses through item signals. Neither the lists nor the folder buttons take
 * the keyboard focus, so the page being edited keeps it.
 */
#include "ui/managers/filepaneswidget.h"

#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/program/programstate.h"
#include "core/base/state/filepanes.h"
#include "core/managers/filepanecommands.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/tags/holdtodrag.h"
#include "ui/tags/toolbaricons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

namespace {

using namespace std::chrono_literals;

constexpr auto FileHoldTime = 150ms;
constexpr auto IconHoldTime = 100ms;
const QColor PageListColour(255, 255, 192);
const QColor PictureListColour(192, 255, 192);
constexpr int IconSize = 22;

} // namespace

FilePanes::FilePanes(Editor& editor, QWidget* parent) : QWidget(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("Picture4"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(createHeader(ProjectSide::Pages, QStringLiteral("Command12"), QStringLiteral("HTML"), QStringLiteral("Image2")));
    m_pages = createList(ProjectSide::Pages, QStringLiteral("File1"), PageListColour);
    layout->addWidget(m_pages, 1);
    layout->addWidget(createHeader(ProjectSide::Pictures, QStringLiteral("Command13"), QStringLiteral("Images"), QStringLiteral("Image1")));
    m_pictures = createList(ProjectSide::Pictures, QStringLiteral("File2"), PictureListColour);
    layout->addWidget(m_pictures, 1);
    connect(&editor.frame.filePanes(), &FilePaneState::foldersChanged, this, &FilePanes::showFolders);
    // Both lists must exist by now, since showFolders clears and fills the two of them without a
    // check. The signal only covers later changes, so the first filling is asked for here.
    showFolders();
}

// A folder button with its icon: the icon drags an empty link (or image) when held, and runs its
// wizard on a double-click.
QWidget* FilePanes::createHeader(ProjectSide side, const QString& buttonName, const QString& text, const QString& iconName)
{
    auto* header = new QWidget(this);
    QPushButton* button = commandButton(buttonName, text, header);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, side] { ChooseFileListFolder(m_editor, side); });
    auto* icon = new QLabel(header);
    icon->setObjectName(iconName);
    icon->setPixmap(toolbarIcon(side == ProjectSide::Pages ? LinkIconKey : PictureIconKey).pixmap(IconSize, IconSize));
    icon->setToolTip(side == ProjectSide::Pages ? QStringLiteral("Link Wizard") : QStringLiteral("Image Wizard"));
    icon->installEventFilter(this);
    // The press has already run PrepareIconDrag in eventFilter, so nothing is left to prepare and
    // the first function just answers true. The tag is read from the state when it is asked for,
    // not copied while the header is built.
    new HoldToDrag(icon, IconHoldTime, [] { return true; },
                   [this] { return m_editor.state.tags.dragTagPair.StartTag; });
    (side == ProjectSide::Pages ? m_linkIcon : m_imageIcon) = icon;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button, 1);
    row->addWidget(icon);
    return header;
}

QListWidget* FilePanes::createList(ProjectSide side, const QString& name, const QColor& colour)
{
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    // The page keeps the keyboard: a press on a list only chooses a file.
    list->setFocusPolicy(Qt::NoFocus);
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, colour);
    list->setPalette(colours);
    connect(list, &QListWidget::itemPressed, this, [this, side](QListWidgetItem* item) {
        PrepareFileDrag(m_editor, side, item->text());
        FocusVisiblePane(m_editor);
    });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, side](QListWidgetItem* item) { FileDoubleClicked(m_editor, side, item->text()); });
    // The file is looked up each time the function runs, so the drag follows the current row. With
    // no current row the name passed on is empty.
    new HoldToDrag(list, FileHoldTime, [this, side] { return PrepareFileDrag(m_editor, side, currentFile(side)); });
    return list;
}

QString FilePanes::currentFile(ProjectSide side) const
{
    const QListWidgetItem* item = list(side).currentItem();
    return item ? item->text() : QString();
}

void FilePanes::showFolders()
{
    const FilePaneState& panes = m_editor.frame.filePanes();
    // Clearing also drops the current row, so currentFile gives an empty string until a file is
    // chosen again.
    m_pages->clear();
    m_pages->addItems(listedFiles(panes.pageFolder(), PageFilePatterns));
    m_pictures->clear();
    m_pictures->addItems(listedFiles(panes.pictureFolder(), PictureFilePatterns));
}

bool FilePanes::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the two icons only, so whatever is not the link icon is the image
    // icon. A double-click begins with an ordinary press, so PrepareIconDrag has run before
    // IconDoubleClicked.
    const ProjectSide side = watched == m_linkIcon ? ProjectSide::Pages : ProjectSide::Pictures;
    if (event->type() == QEvent::MouseButtonPress)
        PrepareIconDrag(m_editor, side);
    else if (event->type() == QEvent::MouseButtonDblClick)
        IconDoubleClicked(m_editor, side);
    // The event is passed on, not swallowed, so the icon still handles it itself.
    return QWidget::eventFilter(watched, event);
}

// A click on the panes' background gives the page the keyboard back.
void FilePanes::mouseReleaseEvent(QMouseEvent* event)
{
    FocusVisiblePane(m_editor);
    QWidget::mouseReleaseEvent(event);
}

} // namespace qhtml
