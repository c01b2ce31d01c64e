/*
 * Builds the options dialog's five tabs over an OptionsFields value and hands back the edited
 * copy. As the tabs are built, most controls are recorded with a pointer to the field they show;
 * load then writes a whole OptionsFields into the controls and fields reads one back. Buttons that
 * change fields read them, let a core function edit the copy and load it again. Only finish stores
 * a result, which runOptionsDialog returns; the font buttons and some others act on the editor
 * directly instead. The last function, chooseEditorFont, stands apart and wraps the font dialog.
 */
#include "ui/managers/optionsdialog.h"

#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/editorfont.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/base/widgets/plaintext.h"
#include "ui/wizards/coloursample.h"
#include "ui/wizards/optionbuttons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace qhtml {

namespace {

// The values are tab indexes, so their order must match the addTab calls in the constructor.
// EditingTab is 1, the second tab added, and the one the dialog opens on.
enum Tab { ProgramTab, EditingTab, LocationsTab, OtherTab, AddonTab };

const QString UserDetailsNote = QStringLiteral(
    "These details are used by some of the wizards and quick tools, so that you need not type them again.");
const QString AddonNote = QStringLiteral(
    "You can add addon applications to Quorbel HTML to make accessing HTML related programs such as browsers "
    "quicker and to make your HTML editing for efficient.");
const QString AddonTip = QStringLiteral("Tip : Add Image Map Editors,  Image Viewers, Browsers, URL Managers to your addon list.");
const QString LaunchedWith = QStringLiteral("This copy was launched With Command Line Argument :");

PlainLabel* note(const QString& text, QWidget* parent)
{
    // Wrapping lets a long note follow the width of its tab; on one line it would widen the whole
    // dialog.
    auto* label = new PlainLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The option buttons of a frame, the frame holding nothing else.
QGroupBox* optionFrame(const QString& title, OptionButtons*& buttons, const QString& name, const QStringList& names,
                       QWidget* parent)
{
    // The frame is returned for the caller's layout, while the button group goes out through the
    // reference, into the member that fields and load use later.
    auto* frame = new QGroupBox(title, parent);
    buttons = new OptionButtons(name, names, Qt::Vertical, frame);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(buttons);
    return frame;
}

// Turns the marked button into a position by its place in the group, so the names given to
// optionFrame must be Top first and Bottom second. With nothing marked the answer is empty.
std::optional<BarPosition> barPositionOf(const OptionButtons& buttons)
{
    switch (buttons.chosen()) {
    case 0:
        return BarPosition::Top;
    case 1:
        return BarPosition::Bottom;
    default:
        return std::nullopt;
    }
}

// The reverse of barPositionOf, counted from Top: Top gives 0, and Bottom gives 1 as long as it
// directly follows Top in BarPosition. No position gives -1, which stands for no button.
int buttonOf(const std::optional<BarPosition>& position)
{
    return position ? int(*position) - int(BarPosition::Top) : -1;
}

} // namespace

// The tabs are built first, because building them creates the controls and fills the lists that
// load goes through. Calling load or fields before all five tabs exist would use option groups
// that have not been made yet.
OptionsDialog::OptionsDialog(Editor& editor, const CommandTable& commands, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_commands(commands),
      m_loaded(OptionsFieldsOf(editor.state)), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(plainWindowTitle(OptionsCaption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->addTab(programTab(), QStringLiteral("Program"));
    m_tabs->addTab(editingTab(), QStringLiteral("Editing"));
    m_tabs->addTab(locationsTab(), QStringLiteral("Locations"));
    m_tabs->addTab(otherTab(), QStringLiteral("Other Information"));
    m_tabs->addTab(addonTab(), QStringLiteral("Addon Applications"));
    m_tabs->setCurrentIndex(EditingTab);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttonRow());
    // The dialog keeps the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    load(m_loaded);
    showFontStyle();
}

// Makes the box and records it with its field. load and fields go through m_checks, so a new
// option needs only a row in a tab's table and no code of its own to be shown and read back. The
// box starts unchecked and gets its state from load.
QCheckBox* OptionsDialog::checkBox(const QString& text, const QString& name, bool OptionsFields::* field, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    m_checks.emplace_back(box, field);
    return box;
}

// The check boxes in columns, filled top to bottom.
QGridLayout* OptionsDialog::checkBoxes(const CheckBoxes& boxes, int columns, QWidget* parent)
{
    auto* grid = new QGridLayout;
    // Rounds up, so a last column that is not full still has its place. With 13 boxes in 2 columns
    // this is (13 + 1) / 2 = 7 rows: box 6 lands in row 6 of column 0, box 7 in row 0 of column 1,
    // and box 12 in row 5 of column 1. The column count must not be zero; an empty list gives no
    // rows, but the loop that divides by them does not run.
    const int rows = (int(boxes.size()) + columns - 1) / columns;
    for (int i = 0; i < int(boxes.size()); ++i) {
        const auto& [text, name, field] = boxes.at(i);
        grid->addWidget(checkBox(text, name, field, parent), i % rows, i / rows);
    }
    return grid;
}

// The counterpart of checkBox for text, with the pairs kept in m_texts. An edit made by a Browse
// or Choose button appears in the box only because load writes each of these pairs again.
QLineEdit* OptionsDialog::textField(const QString& name, QString OptionsFields::* field, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    m_texts.emplace_back(box, field);
    return box;
}

// A sample that shows one of the colours; a click on it asks for another.
ColourSample* OptionsDialog::colourSample(ColourSample* sample, const QString& name, ColourNumber OptionsFields::* field)
{
    sample->setObjectName(name);
    sample->setCursor(Qt::PointingHandCursor);
    m_colours.emplace_back(sample, field);
    connect(sample, &ColourSample::clicked, this, [this, field] {
        // All the fields are read, not just this colour, because load rewrites every control;
        // starting from the loaded values would throw away what was typed or ticked since. When no
        // colour is picked, nothing is loaded and the controls stay as they are.
        OptionsFields edited = fields();
        if (const std::optional<ColourNumber> colour = m_editor.ui.pickColour(edited.*field)) {
            edited.*field = *colour;
            load(edited);
        }
    });
    return sample;
}

// For actions that do not go through the fields. Use editButton when the action changes an
// OptionsFields, since nothing is loaded into the controls here.
QPushButton* OptionsDialog::button(const QString& name, const QString& text, QWidget* parent,
                                   const std::function<void()>& act)
{
    QPushButton* pushed = commandButton(name, text, parent);
    connect(pushed, &QPushButton::clicked, this, act);
    return pushed;
}

// A button whose core action edits the fields: the controls show what it left.
QPushButton* OptionsDialog::editButton(const QString& name, const QString& text, QWidget* parent,
                                       const std::function<void(OptionsFields&)>& edit)
{
    return button(name, text, parent, [this, edit] {
        // The copy is taken at the click, so the action sees what the controls show at that
        // moment. What it changes lasts only if some control shows that field: load does not
        // update m_loaded, and the next fields() starts from m_loaded again.
        OptionsFields edited = fields();
        edit(edited);
        load(edited);
    });
}

QWidget* OptionsDialog::programTab()
{
    auto* page = new QWidget(this);
    const CheckBoxes boxes{
        {QStringLiteral("Show Toolbar"), QStringLiteral("ShowToolbar"), &OptionsFields::showToolbar},
        {QStringLiteral("Load Blank page Instead of template"), QStringLiteral("LoadBlankPage"), &OptionsFields::loadBlankPage},
        {QStringLiteral("Maximize Pad on startup"), QStringLiteral("MaximizePad"), &OptionsFields::maximizePad},
        {QStringLiteral("Maximize Editor on startup"), QStringLiteral("MaximizeEditor"), &OptionsFields::maximizeEditor},
        {QStringLiteral("Auto activate document under mouse"), QStringLiteral("AutoActivateUnderMouse"),
         &OptionsFields::autoActivateUnderMouse},
        {QStringLiteral("Save backup when saving to hard drive"), QStringLiteral("SaveBackup"), &OptionsFields::saveBackup},
        {QStringLiteral("Open Floating Toolbar at startup"), QStringLiteral("OpenFloatingToolbar"),
         &OptionsFields::openFloatingToolbar},
        {QStringLiteral("Save Window Settings on exit"), QStringLiteral("SaveWindowSettings"),
         &OptionsFields::saveWindowSettings},
        {QStringLiteral("Show WelcomeTips At Startup"), QStringLiteral("ShowWelcomeTips"), &OptionsFields::showWelcomeTips},
        {QStringLiteral("Display tips when over button"), QStringLiteral("ShowButtonTips"), &OptionsFields::showButtonTips},
        {QStringLiteral("Delete All Previews when exiting"), QStringLiteral("DeletePreviewsOnExit"),
         &OptionsFields::deletePreviewsOnExit},
        {QStringLiteral("Open side browser bar on startup"), QStringLiteral("OpenSideBar"), &OptionsFields::openSideBar},
        {QStringLiteral("Use Lowercase Filenames"), QStringLiteral("LowercaseFilenames"), &OptionsFields::lowercaseFilenames},
    };

    // The order matters here and in the side bar's names below: barPositionOf reads button 0 as
    // Top, and fields reads button 0 of the side bar as Left.
    const QStringList topBottom{QStringLiteral("Top"), QStringLiteral("Bottom")};
    auto* frames = new QHBoxLayout;
    frames->addWidget(optionFrame(QStringLiteral("Tool Bar"), m_toolbarPosition, QStringLiteral("ToolbarPosition"),
                                  topBottom, page));
    frames->addWidget(optionFrame(QStringLiteral("Tab Bar"), m_tabBarPosition, QStringLiteral("TabBarPosition"),
                                  topBottom, page));
    frames->addWidget(optionFrame(QStringLiteral("Side Bar"), m_sideBar, QStringLiteral("SideBar"),
                                  {QStringLiteral("Left"), QStringLiteral("Right")}, page));
    // menuColours makes its frame without a parent; it gets the page as its parent once this row
    // joins the page's layout.
    frames->addWidget(menuColours());

    auto* actions = new QGridLayout;
    // This command and RegisterShell go through the command table to the editor at once. They get
    // none of the dialog's unsaved fields and do not wait for OK.
    actions->addWidget(button(QStringLiteral("EditSystemTags"), QStringLiteral("Edit System HTML Tags"), page,
                              [this] { m_commands.run(m_editor, CommandKey::EditSystemTags); }), 0, 0);
    QPushButton* restorePosition = button(QStringLiteral("RestorePosition"), QStringLiteral("Restore Main Window Position"),
                                          page, [this] { RestoreMainWindowPosition(m_editor); });
    // Worked out once, while the tab is built; the button is not updated again as long as the
    // dialog is open.
    restorePosition->setEnabled(!MainWindowRestored(m_editor));
    actions->addWidget(restorePosition, 0, 1);
    actions->addWidget(button(QStringLiteral("RestoreDefaults"), QStringLiteral("Restore default settings"), page,
                              [this] { restoreDefaults(); }), 1, 0);
    actions->addWidget(button(QStringLiteral("RegisterShell"), QStringLiteral("Add to right mouse options in Explorer"),
                              page, [this] { m_commands.run(m_editor, CommandKey::RegisterShell); }), 1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(checkBoxes(boxes, 2, page));
    layout->addLayout(frames);
    layout->addLayout(actions);
    layout->addStretch();
    return page;
}

QGroupBox* OptionsDialog::menuColours()
{
    auto* frame = new QGroupBox(QStringLiteral("Pull down menu colours (Click to Change)"));
    auto* layout = new QGridLayout(frame);
    const std::vector<std::tuple<QString, QString, ColourNumber OptionsFields::*>> swatches{
        {QStringLiteral("BkGrd"), QStringLiteral("MenuBackColour"), &OptionsFields::menuBackColour},
        {QStringLiteral("Selected"), QStringLiteral("MenuSelectedColour"), &OptionsFields::menuSelectedColour},
        {QStringLiteral("Pressed"), QStringLiteral("MenuPressedColour"), &OptionsFields::menuPressedColour},
    };
    for (int column = 0; column < int(swatches.size()); ++column) {
        const auto& [text, name, field] = swatches.at(column);
        // The colour to show comes from load at the end of the constructor, which sets each sample
        // recorded in m_colours.
        ColourSample* swatch = colourSample(new ColourSample(0, frame), name, field);
        swatch->setMinimumSize(40, 24);
        layout->addWidget(swatch, 0, column);
        layout->addWidget(new PlainLabel(text, frame), 1, column, Qt::AlignHCenter);
    }
    return frame;
}

QWidget* OptionsDialog::editingTab()
{
    auto* page = new QWidget(this);
    const CheckBoxes boxes{
        {QStringLiteral("Word Wrap"), QStringLiteral("WordWrap"), &OptionsFields::wordWrap},
        {QStringLiteral("Keep Selected Text"), QStringLiteral("KeepSelectedText"), &OptionsFields::keepSelectedText},
        {QStringLiteral("Uppercase Tags"), QStringLiteral("UppercaseTags"), &OptionsFields::uppercaseTags},
        {QStringLiteral("Ask for comment on comment button"), QStringLiteral("AskForComment"), &OptionsFields::askForComment},
        {QStringLiteral("Use <P ALIGN> instead of <CENTER>"), QStringLiteral("UseParagraphAlign"),
         &OptionsFields::paragraphAlign},
        {QStringLiteral("Fixed name for preview"), QStringLiteral("FixedPreviewName"), &OptionsFields::fixedPreviewName},
        {QStringLiteral("Import text using <PRE>"), QStringLiteral("ImportTextUsingPre"),
         &OptionsFields::importTextUsingPre},
        {QStringLiteral("Don`t Strip local file refrences"), QStringLiteral("KeepLocalFileRefs"),
         &OptionsFields::keepLocalFileRefs},
        {QStringLiteral("Add Full Web Path From Project Manager"), QStringLiteral("FullWebPaths"),
         &OptionsFields::fullWebPaths},
        {QStringLiteral("Large documents (no 30000-character limit)"), QStringLiteral("LargeDocuments"),
         &OptionsFields::largeDocuments},
        {QStringLiteral("Underline misspelt words as you type"), QStringLiteral("UnderlineMisspelt"),
         &OptionsFields::underlineMisspelt},
    };
    QGridLayout* checks = checkBoxes(boxes, 1, page);
    // The boxes fill rows 0 to 10, so row 11 is empty; giving it the stretch keeps the boxes
    // together at the top beside the taller font frame.
    checks->setRowStretch(int(boxes.size()), 1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(checks);
    layout->addWidget(fontFrame());
    return page;
}

QGroupBox* OptionsDialog::fontFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Font Information"));
    auto* layout = new QGridLayout(frame);
    const std::vector<std::tuple<QString, QString, QString, ColourNumber OptionsFields::*>> samples{
        {QStringLiteral("&Normal"), QStringLiteral("NORMAL TEXT"), QStringLiteral("NormalTextColour"),
         &OptionsFields::normalTextColour},
        {QStringLiteral("&Tag"), QStringLiteral("<TAG>"), QStringLiteral("TagColour"), &OptionsFields::tagColour},
        {QStringLiteral("&Container"), QStringLiteral("\" CONTAINER \""), QStringLiteral("ContainerColour"),
         &OptionsFields::containerColour},
        {QStringLiteral("&Comment"), QStringLiteral("<! COMMENT>"), QStringLiteral("CommentColour"),
         &OptionsFields::commentColour},
        {QStringLiteral("&Error"), QStringLiteral("!!ERROR!!"), QStringLiteral("ErrorColour"), &OptionsFields::errorColour},
    };
    for (int row = 0; row < int(samples.size()); ++row) {
        const auto& [text, sampleText, name, field] = samples.at(row);
        ColourSample* sample = colourSample(new ColourSample(0, sampleText, frame), name, field);
        // The button sends the sample's own clicked signal, so both lead to the same colour
        // picking in colourSample, and the button adds a keyboard shortcut to it. Its object name
        // comes from the sample's, as in "TagColourButton".
        layout->addWidget(button(name + QStringLiteral("Button"), text, frame, [this, sample] { Q_EMIT sample->clicked(); }),
                          row, 0);
        layout->addWidget(sample, row, 1);
    }
    // The first row under the samples. With five samples that is row 5 for the check box, 6 for
    // the style, 7 for the size and 8 for the two buttons, so a sample added to the table moves
    // the rest down by itself.
    const int below = int(samples.size());
    layout->addWidget(checkBox(QStringLiteral("Auto Colour HTML"), QStringLiteral("AutoColourHtml"),
                               &OptionsFields::autoColourHtml, frame),
                      below, 0, 1, 2);
    // Both labels stay empty until showFontStyle runs; the constructor calls it once the tabs are
    // built.
    m_fontStyle = new PlainLabel(QString(), frame);
    m_fontStyle->setObjectName(QStringLiteral("FontStyle"));
    m_fontSize = new PlainLabel(QString(), frame);
    m_fontSize->setObjectName(QStringLiteral("FontSize"));
    layout->addWidget(new PlainLabel(QStringLiteral("Style :"), frame), below + 1, 0);
    layout->addWidget(m_fontStyle, below + 1, 1);
    layout->addWidget(new PlainLabel(QStringLiteral("Size : "), frame), below + 2, 0);
    layout->addWidget(m_fontSize, below + 2, 1);
    layout->addWidget(button(QStringLiteral("ChangeFont"), QStringLiteral("Change Editor Font"), frame,
                             [this] {
                                 // The font is not part of OptionsFields as this dialog shows it:
                                 // ChangeEditorFont works on the editor, so a plain button is
                                 // enough. The labels are read again only when it reports a
                                 // change.
                                 if (ChangeEditorFont(m_editor))
                                     showFontStyle();
                             }),
                      below + 3, 0);
    layout->addWidget(editButton(QStringLiteral("ResetFont"), QStringLiteral("&Reset"), frame,
                                 [this](OptionsFields& edited) {
                                     // This action gets the live settings as well as the copied
                                     // fields. The two labels are read from the settings, so they
                                     // need showFontStyle, while the colour samples follow when
                                     // editButton loads the fields.
                                     ResetEditorFontAndColours(m_editor.state.settings, edited);
                                     showFontStyle();
                                 }),
                      below + 3, 1);
    return frame;
}

QWidget* OptionsDialog::locationsTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->addWidget(new PlainLabel(QStringLiteral("Browser Location :"), page), 0, 0);
    layout->addWidget(textField(QStringLiteral("BrowserPath"), &OptionsFields::browserPath, page), 0, 1);
    layout->addWidget(editButton(QStringLiteral("BrowseBrowser"), QStringLiteral("..."), page,
                                 [this](OptionsFields& edited) { BrowseForBrowser(m_editor, edited); }),
                      0, 2);
    // The order of the names must be that of BrowserKindChoices: fields takes the marked button's
    // number as an index into it, and load finds the button by the position of the stored kind.
    m_browserKind = new OptionButtons(QStringLiteral("BrowserKind"),
                                      {QStringLiteral("Netscape"), QStringLiteral("Microsoft IE3+"),
                                       QStringLiteral("Microsoft IE2"), QStringLiteral("Other")},
                                      Qt::Horizontal, page);
    layout->addWidget(new PlainLabel(QStringLiteral("Browser Name :"), page), 1, 0);
    layout->addWidget(m_browserKind, 1, 1, 1, 2);
    const std::vector<std::tuple<QString, QString, QString OptionsFields::*>> folders{
        {QStringLiteral("HTML Folder :"), QStringLiteral("HtmlFolder"), &OptionsFields::htmlFolder},
        {QStringLiteral("Pictures Folder :"), QStringLiteral("PicturesFolder"), &OptionsFields::picturesFolder},
    };
    for (int i = 0; i < int(folders.size()); ++i) {
        const auto& [text, name, folder] = folders.at(i);
        // A plain copy for the lambda to capture, because a structured binding cannot be captured
        // before C++20.
        QString OptionsFields::* const field = folder;
        layout->addWidget(new PlainLabel(text, page), 2 + i, 0);
        layout->addWidget(textField(name, field, page), 2 + i, 1);
        // The object names come out as "ChooseHtmlFolder" and "ChoosePicturesFolder". The action
        // gets a reference to just the one field, so the same lambda serves both rows.
        layout->addWidget(editButton(QStringLiteral("Choose") + name, QStringLiteral(".."), page,
                                     [this, field](OptionsFields& edited) { ChooseOptionsFolder(m_editor, edited.*field); }),
                          2 + i, 2);
    }
    layout->setColumnMinimumWidth(1, 360);
    // The folders take rows 2 and 3, so this is the empty row 4, which takes up the spare height.
    layout->setRowStretch(int(folders.size()) + 2, 1);
    return page;
}

QWidget* OptionsDialog::otherTab()
{
    auto* page = new QWidget(this);
    auto* details = new QGroupBox(QStringLiteral("User Details"), page);
    auto* grid = new QGridLayout(details);
    const std::vector<std::tuple<QString, QString, QString OptionsFields::*>> userFields{
        {QStringLiteral("Full Name"), QStringLiteral("UserFullName"), &OptionsFields::userFullName},
        {QStringLiteral("Company"), QStringLiteral("UserCompany"), &OptionsFields::userCompany},
        {QStringLiteral("Nick Name"), QStringLiteral("UserNickName"), &OptionsFields::userNickName},
        {QStringLiteral("E-Mail Address"), QStringLiteral("UserEmail"), &OptionsFields::userEmail},
    };
    for (int row = 0; row < int(userFields.size()); ++row) {
        const auto& [text, name, field] = userFields.at(row);
        grid->addWidget(new PlainLabel(text, details), row, 0);
        grid->addWidget(textField(name, field, details), row, 1);
    }
    grid->addWidget(note(UserDetailsNote, details), int(userFields.size()), 0, 1, 2);

    // The first argument is the program itself and is left out: "editor index.html -x" shows
    // "index.html -x", and a start without arguments shows an empty box. The box is made by hand
    // and not through textField, as it stands for no field and fields must not read it.
    auto* arguments = new QLineEdit(QCoreApplication::arguments().mid(1).join(u' '), page);
    arguments->setObjectName(QStringLiteral("CommandLine"));
    arguments->setReadOnly(true);
    arguments->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(details);
    layout->addWidget(new PlainLabel(LaunchedWith, page));
    layout->addWidget(arguments);
    layout->addStretch();
    return page;
}

QWidget* OptionsDialog::addonTab()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new PlainLabel(QStringLiteral("Description"), page), 0, 1);
    grid->addWidget(new PlainLabel(QStringLiteral("Location"), page), 0, 2);
    for (int row = 0; row < AppSettings::AddonCount; ++row) {
        // People count from 1 and the code from 0: row 0 is "Program 1" with the boxes AddonName1
        // and AddonPath1. The boxes are appended in row order, so the row is also their index in
        // m_addonNames and m_addonPaths, which fields and load rely on.
        const QString number = QString::number(row + 1);
        auto* name = new QLineEdit(page);
        name->setObjectName(QStringLiteral("AddonName") + number);
        // The limit holds for text set by load too, so a longer stored name is cut to this length
        // when shown and is read back cut.
        name->setMaxLength(AddonNameLength);
        auto* path = new QLineEdit(page);
        path->setObjectName(QStringLiteral("AddonPath") + number);
        m_addonNames.push_back(name);
        m_addonPaths.push_back(path);
        grid->addWidget(new PlainLabel(QStringLiteral("Program ") + number + QStringLiteral(" :"), page), row + 1, 0);
        grid->addWidget(name, row + 1, 1);
        grid->addWidget(path, row + 1, 2);
        grid->addWidget(editButton(QStringLiteral("BrowseAddon") + number, QStringLiteral("..."), page,
                                   [this, row](OptionsFields& edited) { BrowseForAddon(m_editor, edited, row); }),
                        row + 1, 3);
        grid->addWidget(button(QStringLiteral("ClearAddon") + number, QStringLiteral("Clear"), page,
                               [name, path] {
                                   // Clearing the two boxes is enough, since fields reads them
                                   // when it is next called. Nothing else has to be loaded, so
                                   // this is a plain button.
                                   name->clear();
                                   path->clear();
                               }),
                        row + 1, 4);
    }
    grid->setColumnMinimumWidth(2, 300);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(note(AddonNote, page));
    layout->addWidget(note(AddonTip, page));
    layout->addStretch();
    return page;
}

QLayout* OptionsDialog::buttonRow()
{
    // The fields are read at the click, not while the row is built, so OK hands over the controls'
    // last state.
    QPushButton* ok = button(QStringLiteral("OK"), QStringLiteral("&OK"), this, [this] { finish(fields()); });
    ok->setDefault(true);
    QPushButton* help = commandButton(QStringLiteral("Help"), QStringLiteral("&Help"), this);
    help->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    // Rejecting stores no result, so runOptionsDialog returns nothing. Escape and the window's
    // close button end the same way.
    row->addWidget(button(QStringLiteral("Cancel"), QStringLiteral("&Cancel"), this, [this] { reject(); }));
    row->addWidget(help);
    return row;
}

OptionsFields OptionsDialog::fields() const
{
    // Starting from the loaded values keeps each field that no control shows; a default
    // OptionsFields would silently reset those.
    OptionsFields read = m_loaded;
    for (const auto& [box, field] : m_checks)
        read.*field = box->isChecked();
    for (const auto& [box, field] : m_texts)
        read.*field = box->text();
    for (const auto& [sample, field] : m_colours)
        read.*field = sample->colour();
    // These groups are read by hand because a button number has to be turned into the field's
    // type. An unmarked bar group gives an empty position.
    read.toolbarPosition = barPositionOf(*m_toolbarPosition);
    read.tabBarPosition = barPositionOf(*m_tabBarPosition);
    // Anything but button 0 counts as right, an unmarked group included.
    read.sideBarLeft = m_sideBar->chosen() == 0;
    const int kind = m_browserKind->chosen();
    // With nothing marked the number is negative and would be no valid index, so the kind becomes
    // the empty string.
    read.browserKind = kind < 0 ? QString() : BrowserKindChoices().at(kind);
    for (int row = 0; row < AppSettings::AddonCount; ++row) {
        read.addonName.at(row) = m_addonNames.at(row)->text();
        read.addonPath.at(row) = m_addonPaths.at(row)->text();
    }
    return read;
}

// Shows the fields; an option group with nothing to mark keeps the button it had marked.
void OptionsDialog::load(const OptionsFields& shown)
{
    // Writes the controls in the same pairs as fields reads them, so load followed by fields gives
    // back the values the controls can hold. m_loaded is left alone.
    for (const auto& [box, field] : m_checks)
        box->setChecked(shown.*field);
    for (const auto& [box, field] : m_texts)
        box->setText(shown.*field);
    for (const auto& [sample, field] : m_colours)
        sample->setColour(shown.*field);
    m_toolbarPosition->choose(buttonOf(shown.toolbarPosition));
    m_tabBarPosition->choose(buttonOf(shown.tabBarPosition));
    m_sideBar->choose(shown.sideBarLeft ? 0 : 1);
    const auto& kinds = BrowserKindChoices();
    // A stored kind that is not among the choices gives the number one past the last of them, so
    // it marks no kind in its place.
    m_browserKind->choose(int(std::find(kinds.begin(), kinds.end(), shown.browserKind) - kinds.begin()));
    for (int row = 0; row < AppSettings::AddonCount; ++row) {
        m_addonNames.at(row)->setText(shown.addonName.at(row));
        m_addonPaths.at(row)->setText(shown.addonPath.at(row));
    }
}

void OptionsDialog::showFontStyle()
{
    // Reads the editor's settings and not the dialog's fields, so it has to be called after each
    // action that may have changed the font there.
    m_fontStyle->setText(EditorFontStyle(m_editor.state.settings));
    m_fontSize->setText(QString::number(m_editor.state.settings.EditorFontSize));
}

// After Yes the controls show the defaults, and OK stores and applies them.
void OptionsDialog::restoreDefaults()
{
    // Works on a copy, so a refusal leaves the controls as they were.
    OptionsFields shown = fields();
    if (!RestoreDefaultSettings(m_editor, shown))
        return;
    load(shown);
    showFontStyle();
    // The values are read back from the controls, which is why load has to come first. finish then
    // closes the dialog, just as a click on OK would.
    finish(fields());
}

void OptionsDialog::finish(const OptionsFields& fields)
{
    // Stored before accept, which ends exec; runOptionsDialog asks for the result straight after
    // that. Inside this method the name fields means the parameter, not the method that reads the
    // controls.
    m_result = fields;
    accept();
}

std::optional<OptionsFields> runOptionsDialog(Editor& editor, const CommandTable& commands, QWidget* parent)
{
    OptionsDialog dialog(editor, commands, parent);
    // The return value of exec is not needed: a stored result already tells that the dialog ended
    // through finish. The dialog lives on the stack, so the result is copied out before it goes.
    dialog.exec();
    return dialog.result();
}

namespace {

// The family's own name for a style ("Book" where it has no "Normal"), empty when it has none: the
// font dialog finds its style by name, and one it cannot find falls back to the first of the
// family's list (an oblique, for the desktop's fixed-width family).
QString styleNamed(const QString& family, bool bold, bool italic)
{
    // Tries the family's styles in the order the database lists them and takes the first whose
    // weight and slant both fit. Asking for slanted but not bold, for instance, passes over "Bold
    // Oblique" and stops at "Oblique".
    const QStringList styles = QFontDatabase::styles(family);
    const auto found = std::find_if(styles.cbegin(), styles.cend(), [&](const QString& style) {
        // An oblique is slanted too, though the database does not call it italic.
        const QFont font = QFontDatabase::font(family, style, 0);
        // Any style but the upright one counts as italic, so a family with only oblique faces
        // still finds a match.
        return font.bold() == bold && (font.style() != QFont::StyleNormal) == italic;
    });
    return found != styles.cend() ? *found : QString();
}

} // namespace

std::optional<EditorFont> chooseEditorFont(const EditorFont& start, QWidget* parent)
{
    // The family is settled first, because styleNamed looks through the styles of the family the
    // preset ended up with, which need not be the name that was passed in.
    QFont preset = editorFontFamily(start.name);
    preset.setPointSize(start.size);
    preset.setBold(start.bold);
    preset.setItalic(start.italic);
    // When no style fits, the name set is empty and the preset still carries the bold and italic
    // flags set above.
    preset.setStyleName(styleNamed(preset.family(), start.bold, start.italic));
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, preset, parent);
    // On Cancel getFont returns the preset, so the returned font cannot tell a choice from a
    // refusal; only the flag can.
    if (!chosen)
        return std::nullopt;
    // EditorFont takes a whole number of points, so a fractional size is rounded: 10.5 becomes 11.
    // QFont reports an oblique face as italic too, which agrees with the test in styleNamed, so a
    // slanted choice is found again the next time.
    return EditorFont{font.family(), qRound(font.pointSizeF()), font.bold(), font.italic()};
}

} // namespace qhtml
