#include "ui/managers/projectmanagerdialog.h"

#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/base/state/filepanes.h"
#include "core/base/text/pathtext.h"
#include "core/documents/opendocument.h"
#include "core/managers/projectfile.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/managers/folderpicker.h"
#include "ui/wizards/urlbox.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// Green marks the side the file buttons work on and red the other; setActiveSide() paints both.
const QColor ActiveSideColour(0, 192, 0);
const QColor OtherSideColour(192, 0, 0);
// Pixels of margin around a side's controls. The frame's colour shows there as a border; with 0
// the lists would reach the frame's edge and hide most of it.
constexpr int SideFrameWidth = 4;

} // namespace

ProjectManagerDialog::ProjectManagerDialog(Editor& editor, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("Folderwiz"));
    setWindowTitle(ProjectManagerCaption);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(createDetailsPage(), QStringLiteral("Project Details"));
    m_tabs->addTab(createFilesPage(), QStringLiteral("File Management"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton(QStringLiteral("Command1"), QStringLiteral("&Done"), &ProjectManagerDialog::done));
    // reject is inherited, and its member pointer converts to the ProjectManagerDialog type that
    // addButton() takes.
    buttons->addWidget(addButton(QStringLiteral("Command3"), QStringLiteral("&Cancel"), &ProjectManagerDialog::reject));
    QPushButton* help = commandButton(QStringLiteral("Command2"), QStringLiteral("&Help"), this);
    help->setEnabled(false);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    resize(680, 560);
    // Comes last, because it writes into the pickers, boxes and labels that the two pages have
    // just created.
    showSettings();
}

// Ties the click to a member function of this dialog. The button starts as the dialog's child; a
// button placed in a page's layout is reparented by Qt to that page.
QPushButton* ProjectManagerDialog::addButton(const QString& name, const QString& text, void (ProjectManagerDialog::*pressed)())
{
    QPushButton* button = commandButton(name, text, this);
    connect(button, &QPushButton::clicked, this, pressed);
    return button;
}

QWidget* ProjectManagerDialog::createDetailsPage()
{
    auto* page = new QWidget(m_tabs);
    auto* current = new QHBoxLayout;
    auto* currentLabel = new PlainLabel(QStringLiteral("Current Project"), page);
    currentLabel->setObjectName(QStringLiteral("Label8"));
    // Starts empty and is filled by showProjectName(). fields() reads the project name from this
    // label, so its text is also the value handed over on Done.
    m_projectName = new PlainLabel(QString(), page);
    m_projectName->setObjectName(QStringLiteral("Label3"));
    m_projectName->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    current->addWidget(currentLabel);
    current->addWidget(m_projectName, 1);

    auto* info = new QGroupBox(QStringLiteral("Info"), page);
    info->setObjectName(QStringLiteral("Frame4"));
    auto* infoText = new PlainLabel(ProjectInfoText, info);
    infoText->setObjectName(QStringLiteral("Label9"));
    infoText->setWordWrap(true);
    (new QVBoxLayout(info))->addWidget(infoText);

    auto* paths = new QGroupBox(QStringLiteral("Web Page Details"), page);
    paths->setObjectName(QStringLiteral("Frame2"));
    m_homePath = new UrlBox(m_editor, QStringLiteral("Text1"), UrlBox::Field::Text, paths);
    m_homePath->addUrlButton()->setObjectName(QStringLiteral("Command8"));
    m_imagesPath = new UrlBox(m_editor, QStringLiteral("Text2"), UrlBox::Field::Text, paths);
    m_imagesPath->addUrlButton()->setObjectName(QStringLiteral("Command9"));
    auto* pathRows = new QFormLayout(paths);
    pathRows->addRow(new PlainLabel(QStringLiteral("Home : "), paths), m_homePath);
    pathRows->addRow(new PlainLabel(QStringLiteral("Images : "), paths), m_imagesPath);

    m_fullWebPaths = new QCheckBox(QStringLiteral("Convert to full web path when useing local files"), page);
    m_fullWebPaths->setObjectName(QStringLiteral("Check1"));
    auto* projectButtons = new QHBoxLayout;
    projectButtons->addWidget(addButton(QStringLiteral("Command10"), QStringLiteral("&Load Project"), &ProjectManagerDialog::loadProject));
    projectButtons->addWidget(addButton(QStringLiteral("Command11"), QStringLiteral("&Save Project As"), &ProjectManagerDialog::saveProject));
    projectButtons->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(current);
    layout->addWidget(info);
    layout->addWidget(paths);
    layout->addWidget(m_fullWebPaths);
    layout->addStretch();
    layout->addLayout(projectButtons);
    return page;
}

QWidget* ProjectManagerDialog::createFilesPage()
{
    auto* page = new QWidget(m_tabs);
    auto* sides = new QHBoxLayout;
    // Both sides have to exist before setActiveSide() runs, since it paints the frames of both and
    // a missing one would be a null pointer.
    sides->addWidget(createSide(ProjectSide::Pages, QStringLiteral("Main Page(s) Folder :"), QStringLiteral("Label4")));
    sides->addWidget(createSide(ProjectSide::Pictures, QStringLiteral("Picture(s) Folder :"), QStringLiteral("Label5")));
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(addButton(QStringLiteral("Command4"), QStringLiteral("Delete"), &ProjectManagerDialog::deleteFile));
    fileButtons->addWidget(addButton(QStringLiteral("Command5"), QStringLiteral("Rename"), &ProjectManagerDialog::renameFile));
    fileButtons->addWidget(addButton(QStringLiteral("Command13"), QStringLiteral("&Open File"), &ProjectManagerDialog::openFile));
    fileButtons->addWidget(addButton(QStringLiteral("Command7"), QStringLiteral("&Paste Link"), &ProjectManagerDialog::pasteLink));
    for (const auto& [name, text] : {std::pair{QStringLiteral("Command6"), QStringLiteral("New Dir")},
                                     std::pair{QStringLiteral("Command12"), QStringLiteral("Import")}}) {
        QPushButton* unused = commandButton(name, text, page);
        unused->setEnabled(false);
        fileButtons->addWidget(unused);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(sides, 1);
    layout->addLayout(fileButtons);
    return page;
}

// One side: its caption, drive, folder and file lists on a frame whose colour says whether it is
// the active side. Any press or change on it makes it active.
QFrame* ProjectManagerDialog::createSide(ProjectSide which, const QString& caption, const QString& frameName)
{
    const bool pages = which == ProjectSide::Pages;
    // A reference into m_sides, so the assignments below fill the dialog's own record of this
    // side.
    Side& s = side(which);
    s.frame = new QFrame(this);
    s.frame->setObjectName(frameName);
    // A child widget does not fill its background by default; without this the green or red set in
    // the palette would not show.
    s.frame->setAutoFillBackground(true);
    auto* label = new PlainLabel(caption, s.frame);
    label->setObjectName(pages ? QStringLiteral("Label1") : QStringLiteral("Label2"));
    s.folders = new FolderPicker(m_editor, pages ? QStringLiteral("Drive1") : QStringLiteral("Drive2"),
                                 pages ? QStringLiteral("Dir1") : QStringLiteral("Dir2"), s.frame);
    s.files = new QListWidget(s.frame);
    s.files->setObjectName(pages ? QStringLiteral("File1") : QStringLiteral("File2"));
    auto* layout = new QVBoxLayout(s.frame);
    layout->setContentsMargins(SideFrameWidth, SideFrameWidth, SideFrameWidth, SideFrameWidth);
    layout->addWidget(label);
    layout->addWidget(s.folders, 2);
    layout->addWidget(s.files, 1);
    // Another folder means another set of files, so the list is refilled before the side is made
    // active.
    connect(s.folders, &FolderPicker::folderChanged, this, [this, which] {
        listFiles(which);
        setActiveSide(which);
    });
    // Catches moves made with the keyboard, which the mouse check in eventFilter() misses. It also
    // fires with row -1 when a list that has a current row is cleared.
    connect(s.files, &QListWidget::currentRowChanged, this, [this, which] { setActiveSide(which); });
    // Qt delivers a press to the innermost widget, such as the viewport inside a list, so the
    // frame alone would miss it. The search goes through all levels but finds just the widgets
    // that exist now, so it must follow the creation of the controls.
    for (QWidget* control : s.frame->findChildren<QWidget*>())
        control->installEventFilter(this);
    s.frame->installEventFilter(this);
    return s.frame;
}

// Watches presses without consuming them: the event goes on to the base class, so the list or
// picker can still act on it.
bool ProjectManagerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const ProjectSide which : {ProjectSide::Pages, ProjectSide::Pictures}) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // isAncestorOf() is false for the widget itself, so a press on the bare margin of the
            // frame needs its own comparison.
            if (widget && (widget == side(which).frame || side(which).frame->isAncestorOf(widget)))
                setActiveSide(which);
        }
    }
    return CentredDialog::eventFilter(watched, event);
}

void ProjectManagerDialog::showSettings()
{
    // Remembered because refilling can switch sides. With Pages active and a row current in the
    // Pictures list, clearing that list changes its row to -1, and the handler from createSide()
    // then makes Pictures active. The last line of this method puts the remembered side back.
    const ProjectSide active = m_activeSide;
    const ProjectManagerFields opening = OpenProjectManager(m_editor.state);
    side(ProjectSide::Pages).folders->setFolder(opening.pageFolder);
    side(ProjectSide::Pictures).folders->setFolder(opening.pictureFolder);
    // Listed explicitly, so the files are right even if setFolder() has no change to report.
    listFiles(ProjectSide::Pages);
    listFiles(ProjectSide::Pictures);
    m_homePath->setText(opening.homeWebPath);
    m_imagesPath->setText(opening.imagesWebPath);
    m_fullWebPaths->setChecked(opening.fullWebPaths);
    showProjectName();
    // On the call from the constructor this also makes sure that both frames have their colours.
    setActiveSide(active);
}

void ProjectManagerDialog::showProjectName()
{
    m_projectName->setText(ProjectName(m_editor.state.settings.ProjectFile));
}

// Takes the folder from the side's picker and the patterns from the kind of side. Clearing drops
// the current row, so selectedFile() is empty until a row becomes current again.
void ProjectManagerDialog::listFiles(ProjectSide which)
{
    Side& s = side(which);
    s.files->clear();
    s.files->addItems(listedFiles(s.folders->folder(), which == ProjectSide::Pages ? PageFilePatterns : PictureFilePatterns));
}

// Paints both frames each time, so the side that was active before need not be known. Going from
// Pages to Pictures turns the first frame red and the second green.
void ProjectManagerDialog::setActiveSide(ProjectSide which)
{
    m_activeSide = which;
    for (const ProjectSide each : {ProjectSide::Pages, ProjectSide::Pictures}) {
        QPalette colours = side(each).frame->palette();
        colours.setColor(QPalette::Window, each == which ? ActiveSideColour : OtherSideColour);
        side(each).frame->setPalette(colours);
    }
}

// Gives an empty string when no row is current, and the callers pass that on to core as it is.
// side() is not const, so this const method indexes m_sides directly.
QString ProjectManagerDialog::selectedFile() const
{
    const QListWidgetItem* item = m_sides[static_cast<size_t>(m_activeSide)].files->currentItem();
    return item ? item->text() : QString();
}

QString ProjectManagerDialog::activeFolder() const
{
    return m_sides[static_cast<size_t>(m_activeSide)].folders->folder();
}

// The values are matched to the struct by position, so their order must follow its members. Index
// 0 stands for Pages and 1 for Pictures, which has to agree with the ProjectSide values that
// side() uses as indexes.
ProjectManagerFields ProjectManagerDialog::fields() const
{
    return {m_sides[0].folders->folder(), m_sides[1].folders->folder(), m_homePath->text(), m_imagesPath->text(),
            m_fullWebPaths->isChecked(), m_projectName->text()};
}

void ProjectManagerDialog::loadProject()
{
    // A false result leaves the widgets alone, including web paths typed so far; true replaces
    // them all with the loaded project's.
    if (LoadProject(m_editor))
        showSettings();
}

void ProjectManagerDialog::saveProject()
{
    // Refreshes just the name. showSettings() here would overwrite folders and paths changed in
    // the dialog.
    if (SaveProjectAs(m_editor))
        showProjectName();
}

void ProjectManagerDialog::deleteFile()
{
    // Reads the folder again after a success. On false the list and its current row stay as they
    // were.
    if (DeleteSideFile(m_editor, activeFolder(), selectedFile()))
        listFiles(m_activeSide);
}

void ProjectManagerDialog::renameFile()
{
    if (RenameSideFile(m_editor, activeFolder(), selectedFile()))
        listFiles(m_activeSide);
}

void ProjectManagerDialog::openFile()
{
    // A refusal leaves the dialog open with nothing stored.
    if (!MayOpenSideFile(m_editor, m_activeSide, selectedFile()))
        return;
    // Keeps the path for runProjectManager(), which opens the page once exec() has returned and
    // the modal dialog is out of the way.
    m_pageToOpen = withClosingSlash(activeFolder()) + selectedFile();
    reject();
}

void ProjectManagerDialog::pasteLink()
{
    // Both folders go in whichever side is active; the side and the file name tell which one is
    // being linked.
    m_result = PasteProjectLink(m_editor, m_activeSide, selectedFile(), m_sides[0].folders->folder(),
                                m_sides[1].folders->folder());
    // An empty result keeps the dialog open, so another file can be chosen.
    if (m_result)
        accept();
}

void ProjectManagerDialog::done()
{
    // The fields are handed over before closing; reject() then merely ends the dialog, with
    // m_result still empty.
    FinishProjectManager(m_editor, fields());
    reject();
}

DialogResult runProjectManager(Editor& editor, QWidget* parent)
{
    // Lives on the stack beyond exec(), so the chosen page and the result can still be read after
    // it has closed.
    ProjectManagerDialog dialog(editor, parent);
    dialog.exec();
    if (!dialog.pageToOpen().isEmpty())
        OpenFile(editor, dialog.pageToOpen());
    return dialog.result();
}

} // namespace qhtml
