/*
 * Lays out two toolbars above a row of push buttons and ties them to the program's state. Each
 * toolbar action carries its key as its object name, and that name is how button() finds it again
 * when FrameState reports a change or the tips are switched. A press goes out through
 * m_dispatcher, and enabled and checked states come back through FrameState's signals. Palette
 * buttons and the pane switch run nothing here; they only emit signals.
 */
#include "ui/tags/toolbarstrip.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/program/programstate.h"
#include "core/base/state/filepanes.h"
#include "core/tags/palettes.h"
#include "core/tags/toolbars.h"
#include "ui/base/widgets/plaintext.h"
#include "ui/tags/toolbaricons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// The buttons whose enabled state the program's rules set as documents change.
const QStringList RuleDrivenKeys = {ButtonKey::Save, ButtonKey::SaveAll, ButtonKey::Undo};

} // namespace

ToolbarStrip::ToolbarStrip(Editor& editor, const CommandTable& commands, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_dispatcher(commands)
{
    setObjectName(QStringLiteral("ToolbarStrip"));
    auto* toolbars = new QHBoxLayout;
    toolbars->setContentsMargins(0, 0, 0, 0);
    toolbars->setSpacing(0);
    toolbars->addWidget(addToolbar(QStringLiteral("Toolbar1_0"), FileToolbarButtons()));
    toolbars->addWidget(addToolbar(QStringLiteral("Toolbar1_1"), TagToolbarButtons()));
    toolbars->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(0);
    layout->addLayout(toolbars);
    layout->addWidget(createPaletteButtons());
    // Has to come last: it looks actions up through m_toolbars, which addToolbar() fills.
    followFrameState();
}

QToolBar* ToolbarStrip::addToolbar(const QString& name, const std::vector<ToolbarButton>& buttons)
{
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(name);
    toolbar->setIconSize(QSize(22, 22));
    for (const ToolbarButton& item : buttons) {
        if (item.style == ButtonStyle::Separator) {
            toolbar->addSeparator();
            continue;
        }
        if (item.style == ButtonStyle::Placeholder) {
            auto* gap = new QWidget(toolbar);
            gap->setFixedWidth(8);
            toolbar->addWidget(gap);
            continue;
        }
        QAction* action = toolbar->addAction(toolbarIcon(item.key), item.description);
        // The lookup name for button(), so a changed key must also change wherever it is looked
        // up.
        action->setObjectName(item.key);
        action->setToolTip(plainToolTip(item.tooltip));
        action->setCheckable(item.style == ButtonStyle::CheckButton);
        // Both conditions must hold, so a key the dispatcher cannot handle starts disabled
        // whatever its list entry says.
        action->setEnabled(item.startsEnabled && m_dispatcher.handles(item.key));
        // The key is copied into the lambda, which runs long after this loop. Setting the check
        // mark inside it cannot cause a second press, because setChecked() does not emit
        // triggered.
        connect(action, &QAction::triggered, this, [this, action, key = item.key] {
            m_dispatcher.press(m_editor, key);
            // A check button shows what the program says, not what the click made of it.
            if (action->isCheckable())
                action->setChecked(m_editor.state.frame.buttonChecked(key));
        });
    }
    m_toolbars.append(toolbar);
    return toolbar;
}

QWidget* ToolbarStrip::createPaletteButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(createPaneSwitch(row));
    for (const Palette& palette : Palettes()) {
        auto* button = new QPushButton(palette.buttonCaption, row);
        button->setObjectName(palette.buttonName);
        // Keeps the keyboard focus where it was when the button is clicked.
        button->setFocusPolicy(Qt::NoFocus);
        // Holds the palette by reference, so the objects from Palettes() must outlive this button.
        connect(button, &QPushButton::clicked, this, [this, &palette, button] { Q_EMIT paletteRequested(palette, button); });
        layout->addWidget(button);
    }
    layout->addStretch();
    return row;
}

// The first button of the palette row shows and hides the file panes; its caption says which.
QPushButton* ToolbarStrip::createPaneSwitch(QWidget* row)
{
    const FilePaneState& panes = m_editor.frame.filePanes();
    auto* button = new QPushButton(FilePaneSwitchCaption(panes), row);
    button->setObjectName(QStringLiteral("Command15"));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, &ToolbarStrip::paneSwitchPressed);
    // With the button as context the connection ends when the button is destroyed; the pane state,
    // held by reference, must live at least as long.
    connect(&panes, &FilePaneState::openChanged, button, [button, &panes] { button->setText(FilePaneSwitchCaption(panes)); });
    return button;
}

// Searches the toolbars in the order they were added, so the first match wins if both hold the
// key. Returns nullptr when neither does, which callers have to check.
QAction* ToolbarStrip::button(const QString& key) const
{
    for (QToolBar* toolbar : m_toolbars) {
        if (auto* action = toolbar->findChild<QAction*>(key))
            return action;
    }
    return nullptr;
}

// Searches the whole strip, so it finds the pane switch by its name too.
QPushButton* ToolbarStrip::paletteButton(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

void ToolbarStrip::followFrameState()
{
    FrameState& frame = m_editor.state.frame;
    for (const QString& key : RuleDrivenKeys) {
        if (QAction* action = button(key))
            action->setEnabled(frame.buttonEnabled(key) && action->isEnabled());
    }
    connect(&frame, &FrameState::buttonCheckedChanged, this, [this](const QString& key, bool checked) {
        if (QAction* action = button(key))
            action->setChecked(checked);
    });
    connect(&frame, &FrameState::buttonEnabledChanged, this, [this](const QString& key, bool enabled) {
        // Listens for any key, not just the rule-driven ones. The handles() check keeps a later
        // signal from enabling a button that has no command behind it.
        if (QAction* action = button(key); action && m_dispatcher.handles(key))
            action->setEnabled(enabled);
    });
}

// Goes through the same two lists the toolbars were built from, since the tip texts are kept there
// and not in the strip. Keys without an action are passed over.
void ToolbarStrip::showTips(bool on)
{
    for (const auto* buttons : {&FileToolbarButtons(), &TagToolbarButtons()}) {
        for (const ToolbarButton& item : *buttons) {
            if (QAction* action = button(item.key))
                action->setToolTip(on ? plainToolTip(item.tooltip) : QString());
        }
    }
}

} // namespace qhtml
