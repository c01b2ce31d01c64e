/*
 * Builds a fixed-size tool window whose three tabs send custom tags, reference tags, and
 * characters or entities to the document. Clicks, double-clicks and holds on the lists call core
 * functions with m_editor, and labels show the parts of the chosen tag. handBackKeyboard() then
 * returns the activation to the parent window, so typing goes on in the page. The constructor
 * needs its order: tabs first, then the starting category, then the fixed size, and last the
 * place, which is worked out from that size.
 */
#include "ui/tags/extrasbarwindow.h"

#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/tags/extrasbar.h"
#include "core/tags/extrasentities.h"
#include "core/tags/extrastabs.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/base/widgets/plaintext.h"
#include "ui/base/widgets/twips.h"
#include "ui/tags/holdtodrag.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qhtml {

namespace {

constexpr int CharacterColumns = 12;
constexpr int CharacterButtonSide = 24;
// 12 * (24 + 1) = 300: each button is counted with the 1 pixel grid spacing that
// createCharacterButtons() sets, so the two must change together.
constexpr int ListWidth = CharacterColumns * (CharacterButtonSide + 1); // pixels: as wide as the buttons
const QString SendText = QStringLiteral("&Send to Document");
// How long after a click the main window asks once more for the activation.
constexpr std::chrono::milliseconds HandBackSettling{150};

// Gives an empty string when no line is current, so a caller needs no null check.
QString currentLine(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    return item ? item->text() : QString();
}

} // namespace

// CustomizeWindowHint drops the default window decorations, leaving the title and the close button
// named here. The custom tags are copied, so later changes to the program's table do not shift the
// rows of this bar's list.
ExtrasBarWindow::ExtrasBarWindow(Editor& editor, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editor(editor), m_customTags(editor.state.tagTables.custom)
{
    setObjectName(QStringLiteral("Extras"));
    setWindowTitle(QStringLiteral("Extras"));
    // Shown again after a dialog or a restored main window, it leaves the keyboard where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);
    const ExtrasBarState& bar = editor.state.extrasBar;
    // Changing a window flag hides a widget that is already visible, so this is done before the
    // bar is first shown.
    setWindowFlag(Qt::WindowStaysOnTopHint, bar.topmost);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->addTab(createCustomTab(), QStringLiteral("Custom"));
    m_tabs->addTab(createTagsTab(), QStringLiteral("Tags"));
    m_tabs->addTab(createExtendedTab(), QStringLiteral("Extended"));
    // tabBarClicked also comes for a click on the tab that is already open, where currentChanged
    // would stay silent and the keyboard would remain in the bar.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this] {
        FocusVisiblePane(m_editor);
        handBackKeyboard();
    });

    auto* close = commandButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* help = commandButton(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), this);
    help->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    m_categories->setCurrentIndex(bar.category);
    // setCurrentIndex() does not emit activated(), so the titles and labels of the starting
    // category have to be filled by this direct call.
    chooseCategory(bar.category);
    // Fixing the size also makes size() below the real content size, before the window has been
    // shown.
    setFixedSize(sizeHint());
    // The bar's own frame is not known before it shows: it takes the main window's as a measure.
    const QSize frame = parent ? parent->frameGeometry().size() - parent->size() : QSize(0, 0);
    const QSize outer = size() + frame;
    // Core reckons in twips and Qt in pixels, so the size is converted on the way in and the place
    // on the way out.
    const QPoint place = ExtrasBarOpeningPlace(editor, QSize(toTwips(*this, outer.width()), toTwips(*this, outer.height())));
    move(fromTwips(*this, place.x()), fromTwips(*this, place.y()));
}

// Captions are added in table order and the list is not sorted, so a row number is also the index
// into m_customTags: row 2 is m_customTags.at(2). Sorting or filtering the list would send the
// wrong tags.
QWidget* ExtrasBarWindow::createCustomTab()
{
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    QStringList captions;
    for (const CustomTag& tag : m_customTags)
        captions.append(tag.caption);
    m_customList = addList(*layout, QStringLiteral("lstCustom"), captions);
    m_customDescription = addLabel(*layout, QStringLiteral("lblDescription"), 2);
    m_customStart = addLabel(*layout, QStringLiteral("lblCustomStart"));
    m_customClosing = addLabel(*layout, QStringLiteral("lblCustomClosing"));
    addSendButton(*layout, QStringLiteral("cmdSendCustom"), [this] {
        // With no current line the row is -1 and the button sends nothing.
        if (const int row = m_customList->currentRow(); row >= 0)
            SendTagPair(m_editor, {m_customTags.at(row).startTag, m_customTags.at(row).closingTag});
    });
    connect(m_customList, &QListWidget::itemClicked, this, [this] { showCustom(m_customList->currentRow()); });
    handBackAfterClicks(m_customList);
    connect(m_customList, &QListWidget::itemDoubleClicked, this, [this] {
        const CustomTag& tag = m_customTags.at(m_customList->currentRow());
        SendTagPair(m_editor, {tag.startTag, tag.closingTag});
    });
    // The hold ends before the button is released, so no itemClicked has come yet and the tag is
    // given to core here. Returning false without a current line means no drag starts.
    new HoldToDrag(m_customList, DragHold, [this] {
        const int row = m_customList->currentRow();
        if (row < 0)
            return false;
        ShowCustomTag(m_editor, m_customTags.at(row));
        return true;
    });
    return page;
}

// The start and end labels are more than display: the send button and the double-click read the
// pair back from them. Whatever showTag() last put there is what goes to the document.
QWidget* ExtrasBarWindow::createTagsTab()
{
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    m_categories = new QComboBox(page);
    m_categories->setObjectName(QStringLiteral("cboCategory"));
    m_categories->addItems(ExtrasCategories());
    layout->addWidget(m_categories);
    // The list starts empty and is filled by chooseCategory(), which the constructor calls once
    // all the tabs exist.
    m_titles = addList(*layout, QStringLiteral("lstTags"), {});
    m_tagComment = addLabel(*layout, QStringLiteral("lblComment"), 2);
    m_tagStart = addLabel(*layout, QStringLiteral("lblStartTag"));
    m_tagEnd = addLabel(*layout, QStringLiteral("lblEndTag"));
    const auto send = [this] { SendTagPair(m_editor, {m_tagStart->text(), m_tagEnd->text()}); };
    addSendButton(*layout, QStringLiteral("cmdSendTag"), send);
    // activated() comes only from the user's choice, and also when the same category is picked
    // again.
    connect(m_categories, &QComboBox::activated, this, &ExtrasBarWindow::chooseCategory);
    connect(m_titles, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showTag(ClickExtrasTitle(m_editor, item->text())); });
    connect(m_titles, &QListWidget::itemDoubleClicked, this, send);
    handBackAfterClicks(m_titles);
    // The labels are brought up to date here because the click signal comes only with the release.
    // One part is enough for a drag: a record with a start tag and an empty end tag returns true,
    // and only a record with both empty returns false.
    new HoldToDrag(m_titles, DragHold, [this] {
        const TagRecord record = ShowExtrasTitle(m_editor, currentLine(*m_titles));
        showTag(record);
        return !record.startTag.isEmpty() || !record.endTag.isEmpty();
    });
    return page;
}

QWidget* ExtrasBarWindow::createExtendedTab()
{
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(createCharacterButtons(page));
    m_entities = addList(*layout, QStringLiteral("lstEntities"), sortedEntityLines());
    m_entities->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    addSendButton(*layout, QStringLiteral("cmdSendEntity"), [this] { sendEntityLine(); });
    connect(m_entities, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClickEntityLine(m_editor, item->text()); });
    connect(m_entities, &QListWidget::itemDoubleClicked, this, &ExtrasBarWindow::sendEntityLine);
    handBackAfterClicks(m_entities);
    new HoldToDrag(m_entities, DragHold, [this] {
        if (!m_entities->currentItem())
            return false;
        ShowEntityLine(m_editor, m_entities->currentItem()->text());
        return true;
    });
    return page;
}

// The buttons are named "Character0" to "Character82", in the order of CharacterButtons().
QWidget* ExtrasBarWindow::createCharacterButtons(QWidget* parent)
{
    auto* grid = new QWidget(parent);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // The click handlers below refer to elements of this vector, so it must outlive the buttons
    // and must not be changed meanwhile.
    const std::vector<CharacterButton>& characters = CharacterButtons();
    for (int i = 0; i < int(characters.size()); ++i) {
        const CharacterButton& character = characters.at(i);
        auto* button = new QToolButton(grid);
        button->setObjectName(QStringLiteral("Character%1").arg(i));
        // Qt reads '&' in a button's text as a shortcut mark and may read a tip as rich text, so
        // both texts pass through a helper first.
        button->setText(plainMenuText(QString(character.shown)));
        button->setToolTip(plainToolTip(character.entity));
        button->setFixedSize(CharacterButtonSide, CharacterButtonSide);
        button->setFocusPolicy(Qt::NoFocus);
        // Slots run in the order they were connected, so the entity is sent before the keyboard is
        // handed back.
        connect(button, &QToolButton::clicked, this, [this, &character] { SendEntity(m_editor, character.entity); });
        connect(button, &QToolButton::clicked, this, &ExtrasBarWindow::handBackKeyboard);
        // Fills the grid row by row: button 30 lands in row 30 / 12 = 2, column 30 % 12 = 6.
        layout->addWidget(button, i / CharacterColumns, i % CharacterColumns);
    }
    return grid;
}

// The layout must already belong to its page, as parentWidget() becomes the list's parent. The
// fixed width sets the width of the tab, and stretch 1 gives the list the spare height.
QListWidget* ExtrasBarWindow::addList(QVBoxLayout& layout, const QString& name, const QStringList& lines)
{
    auto* list = new QListWidget(layout.parentWidget());
    list->setObjectName(name);
    list->addItems(lines);
    list->setFixedWidth(ListWidth);
    layout.addWidget(list, 1);
    return list;
}

PlainLabel* ExtrasBarWindow::addLabel(QVBoxLayout& layout, const QString& name, int lines)
{
    auto* label = new PlainLabel(QString(), layout.parentWidget());
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setWordWrap(lines > 1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Long tags are cut at the bar's edge rather than widening it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The height depends on the line count and not on the text, so the bar keeps its shape as tags
    // change. With a line spacing of 15 and a frame of 1, two lines give 15 * 2 + 2 * 1 + 2 = 34
    // pixels.
    label->setFixedHeight(label->fontMetrics().lineSpacing() * lines + 2 * label->frameWidth() + 2);
    // Labels have no click signal, so eventFilter() watches for the mouse release on them.
    label->installEventFilter(this);
    layout.addWidget(label);
    return label;
}

// `send` is connected first and therefore runs before the keyboard goes back. The connection keeps
// its own copy of the function, so callers may pass a temporary lambda.
void ExtrasBarWindow::addSendButton(QVBoxLayout& layout, const QString& name, const std::function<void()>& send)
{
    auto* button = commandButton(name, SendText, layout.parentWidget());
    connect(button, &QPushButton::clicked, this, send);
    connect(button, &QPushButton::clicked, this, &ExtrasBarWindow::handBackKeyboard);
    layout.addWidget(button, 0, Qt::AlignRight);
}

// Runs for the user's choice and once from the constructor. An empty category clears the labels
// too; otherwise they would still offer a tag of the category before.
void ExtrasBarWindow::chooseCategory(int category)
{
    const QStringList titles = ChooseExtrasCategory(m_editor, category);
    m_titles->clear();
    m_titles->addItems(titles);
    if (titles.isEmpty()) {
        showTag(TagRecord());
        return;
    }
    m_titles->setCurrentRow(0);
    // Setting the current row emits no itemClicked, so the first title's record is fetched and
    // shown explicitly.
    showTag(ShowExtrasTitle(m_editor, titles.first()));
}

void ExtrasBarWindow::showTag(const TagRecord& record)
{
    m_tagComment->setText(record.comment);
    m_tagStart->setText(record.startTag);
    m_tagEnd->setText(record.endTag);
}

// A click on a custom tag's caption.
void ExtrasBarWindow::showCustom(int row)
{
    // Row -1 means that no line is current; the labels then keep what they show.
    if (row < 0)
        return;
    const CustomTag& tag = m_customTags.at(row);
    m_customDescription->setText(tag.description);
    m_customStart->setText(tag.startTag);
    m_customClosing->setText(tag.closingTag);
    ClickCustomTag(m_editor, tag);
}

// Serves both the send button and the double-click. The entity is taken out of the line's text by
// entityOfLine(), so the lines from sortedEntityLines() have to stay in the form it reads.
void ExtrasBarWindow::sendEntityLine()
{
    if (const QListWidgetItem* item = m_entities->currentItem())
        SendEntity(m_editor, entityOfLine(item->text()));
}

// The page took the keyboard after a click here (core gave it the focus): its window becomes the
// active one, so that typing goes on there. The window manager activates a window when it gets
// to it and may turn down a request made while it is still giving the bar the click's
// activation: the request is made again once that has settled, while the bar still has it.
void ExtrasBarWindow::handBackKeyboard()
{
    QWidget* mainWindow = parentWidget();
    if (!mainWindow)
        return;
    mainWindow->activateWindow();
    // The timer has the bar as its context, so it is dropped if the bar is destroyed first. The
    // main window is the bar's parent and deletes it, so the captured pointer holds as long as the
    // bar does.
    QTimer::singleShot(HandBackSettling, this, [this, mainWindow] {
        // If another window has become active meanwhile, the request would pull the user away from
        // it. A button still down may be a hold: one begun shortly before the 150 ms are over must
        // not lose its window.
        if (isActiveWindow() && QGuiApplication::mouseButtons() == Qt::NoButton)
            mainWindow->activateWindow();
    });
}

// Runs after the list's own handlers of its clicks and double-clicks.
void ExtrasBarWindow::handBackAfterClicks(QListWidget* list)
{
    connect(list, &QListWidget::itemClicked, this, &ExtrasBarWindow::handBackKeyboard);
    connect(list, &QListWidget::itemDoubleClicked, this, &ExtrasBarWindow::handBackKeyboard);
}

// A click on a label gives the page the keyboard back.
bool ExtrasBarWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release, once the click is over. The event is passed on afterwards, so the label
    // still handles it.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<PlainLabel*>(watched)) {
        FocusVisiblePane(m_editor);
        handBackKeyboard();
    }
    return QWidget::eventFilter(watched, event);
}

void ExtrasBarWindow::closeEvent(QCloseEvent* event)
{
    // x() and y() include the window frame, as move() in the constructor does, so the place given
    // to core is measured in the same way as the one it gives.
    ExtrasBarClosed(m_editor, QPoint(toTwips(*this, x()), toTwips(*this, y())));
    event->accept();
}

// The parent owns the window; without a parent the caller has to delete it.
QWidget* makeExtrasBarWindow(Editor& editor, QWidget* parent)
{
    return new ExtrasBarWindow(editor, parent);
}

} // namespace qhtml
