/*
 * Describes the two toolbars as fixed tables of items, in the order they stand on the bar. A row
 * made by button() carries the key under which ToolbarDispatcher finds its command, while a row
 * made by gap() has only a name and a style. Each table is built on the first call of its
 * function, and later calls return the same vector, so callers share it and can hold the
 * reference.
 */
#include "core/tags/toolbars.h"

#include "core/base/commands/buttonkeys.h"

namespace qhtml {

namespace {

// Gives the last argument of button() a readable name in the rows that start greyed.
constexpr bool StartsDisabled = false;

// Fills in the plain button style, so a row states only its key, its texts and, where it differs
// from the default, its starting state.
ToolbarButton button(const QString& key, const QString& description, const QString& tooltip,
                     bool startsEnabled = true)
{
    return {key, description, tooltip, ButtonStyle::Button, startsEnabled};
}

// Both texts stay empty because a gap has nothing to show. Its key still differs from the other
// keys in its table.
ToolbarButton gap(const QString& key, ButtonStyle style)
{
    return {key, QString(), QString(), style, true};
}

} // namespace

const std::vector<ToolbarButton>& FileToolbarButtons()
{
    // The style argument alone decides how a gap looks, not its key: "Separator32" is a
    // placeholder. Save, Save All and Undo start disabled, so they have to be enabled from outside
    // this table before they can be pressed. The table is const, and such a change is made on the
    // built toolbar, not here.
    static const std::vector<ToolbarButton> buttons{
        button(ButtonKey::Project, QStringLiteral("Project Manager"), QStringLiteral("Project Manager")),
        gap(QStringLiteral("Separator333"), ButtonStyle::Separator),
        button(ButtonKey::New, QStringLiteral("New"), QStringLiteral("New")),
        button(ButtonKey::Open, QStringLiteral("Open"), QStringLiteral("Open A Web Page")),
        gap(QStringLiteral("Separator344"), ButtonStyle::Separator),
        button(ButtonKey::Save, QStringLiteral("Save"), QStringLiteral("Save Current Web Page"),
               StartsDisabled),
        button(ButtonKey::SaveAll, QStringLiteral("Save All"), QStringLiteral("Save All Open Web Pages"),
               StartsDisabled),
        gap(QStringLiteral("Separator2"), ButtonStyle::Separator),
        button(ButtonKey::Cut, QStringLiteral("Cut"), QStringLiteral("Cut Selected Text")),
        button(ButtonKey::Copy, QStringLiteral("Copy"), QStringLiteral("Copy Selected Text")),
        button(ButtonKey::Paste, QStringLiteral("Paste"), QStringLiteral("Paste Stored Text")),
        button(ButtonKey::Delete, QStringLiteral("Delete"), QStringLiteral("Delete Selected Text")),
        gap(QStringLiteral("Separator345"), ButtonStyle::Separator),
        button(ButtonKey::Undo, QStringLiteral("Undo"), QStringLiteral("Undo Last Change"),
               StartsDisabled),
        gap(QStringLiteral("spe991"), ButtonStyle::Placeholder),
        button(ButtonKey::Repeat, QStringLiteral("Repeat Last"), QStringLiteral("Repeat Last Tag")),
        gap(QStringLiteral("Separator32"), ButtonStyle::Placeholder),
        button(ButtonKey::Preview, QStringLiteral("Preview"), QStringLiteral("Preview in chosen browser")),
    };
    return buttons;
}

const std::vector<ToolbarButton>& TagToolbarButtons()
{
    // The last row is written out in full because button() can only make the plain style and this
    // one is a check button. All rows here start enabled.
    static const std::vector<ToolbarButton> buttons{
        button(ButtonKey::Center, QStringLiteral("Center"), QStringLiteral("Center Text")),
        button(ButtonKey::Bold, QStringLiteral("Bold"), QStringLiteral("Bold")),
        button(ButtonKey::Italics, QStringLiteral("Italics"), QStringLiteral("Italics")),
        gap(QStringLiteral("sep9"), ButtonStyle::Separator),
        button(ButtonKey::Paragraph, QStringLiteral("Paragraph"), QStringLiteral("Paragraph")),
        button(ButtonKey::LineBreak, QStringLiteral("Line Break"), QStringLiteral("Line Break")),
        gap(QStringLiteral("sep10"), ButtonStyle::Separator),
        button(ButtonKey::Comment, QStringLiteral("Comment"), QStringLiteral("Comment")),
        gap(QStringLiteral("sep1"), ButtonStyle::Separator),
        button(ButtonKey::HorizontalRule, QStringLiteral("Horizontal Rule Wizard"),
               QStringLiteral("Horizontal Rule Wizard")),
        gap(QStringLiteral("Separator51"), ButtonStyle::Separator),
        button(ButtonKey::Colour, QStringLiteral("Colour Code"), QStringLiteral("Insert a colour code")),
        {ButtonKey::TagBar, QStringLiteral("Extras Tag Bar"), QStringLiteral("Extra Tag Bar"), ButtonStyle::CheckButton,
         true},
    };
    return buttons;
}

} // namespace qhtml
