/*
 * Copies settings into the options dialog's fields and back. Values with the same type on both
 * sides sit in three tables of member pointers, for flags, colours and texts; loading and storing
 * walk the same tables in opposite directions, so one new row serves both. Values that need
 * converting or depend on a condition, such as the option groups and the browser kind, are handled
 * one by one after the tables. Large documents is read from the program state and takes no part in
 * storing.
 */
#include "core/managers/optionsfields.h"

#include "core/analysis/browserpreview.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qhtml {

namespace {

const QString TrueText = QStringLiteral("True");
const QString FalseText = QStringLiteral("False");
// The swatch colours OK writes: white and black, as numbers in text.
const QString WhiteSwatch = QStringLiteral(" 16777215");
const QString BlackSwatch = QStringLiteral(" 0");

// Casting any number to the enum would succeed, so the number is checked first: 1 gives Top, 2
// gives Bottom, and 0 or 7 gives nothing.
std::optional<BarPosition> barPositionOf(int stored)
{
    if (stored == int(BarPosition::Top) || stored == int(BarPosition::Bottom))
        return BarPosition(stored);
    return std::nullopt;
}

void markMatching(std::optional<BarPosition>& group, int stored)
{
    if (const std::optional<BarPosition> position = barPositionOf(stored))
        group = position;
}

// Together with markMatching this preserves a number that no button stands for: a stored 7 leaves
// a new dialog's group empty, and storing the empty group leaves the 7 in place.
void storeMarked(const std::optional<BarPosition>& group, int& stored)
{
    if (group)
        stored = int(*group);
}

// The settings a control shows as they are, each beside its field.
template <typename Value>
using FieldPairs = std::vector<std::pair<Value AppSettings::*, Value OptionsFields::*>>;

// Built on the first call and shared from then on. The order of the rows does not matter, but a
// flag with no row here is neither loaded nor stored unless it is handled separately, as
// loadBlankPage is.
const FieldPairs<bool>& flagFields()
{
    using S = AppSettings;
    using F = OptionsFields;
    static const FieldPairs<bool> pairs{
        {&S::ShowToolbar, &F::showToolbar},
        {&S::MaximizePad, &F::maximizePad},
        {&S::MaximizeEditor, &F::maximizeEditor},
        {&S::AutoActivateUnderMouse, &F::autoActivateUnderMouse},
        {&S::SaveBackup, &F::saveBackup},
        {&S::OpenFloatingToolbar, &F::openFloatingToolbar},
        {&S::SaveWindowSettings, &F::saveWindowSettings},
        {&S::ShowWelcomeTips, &F::showWelcomeTips},
        {&S::ShowButtonTips, &F::showButtonTips},
        {&S::DeletePreviewsOnExit, &F::deletePreviewsOnExit},
        {&S::OpenSideBar, &F::openSideBar},
        {&S::LowercaseFilenames, &F::lowercaseFilenames},
        {&S::SideBarLeft, &F::sideBarLeft},
        {&S::WordWrap, &F::wordWrap},
        {&S::KeepSelectedText, &F::keepSelectedText},
        {&S::UppercaseTags, &F::uppercaseTags},
        {&S::AskForComment, &F::askForComment},
        {&S::FixedPreviewName, &F::fixedPreviewName},
        {&S::ImportTextUsingPre, &F::importTextUsingPre},
        {&S::FullWebPaths, &F::fullWebPaths},
        {&S::AutoColourHtml, &F::autoColourHtml},
        {&S::UnderlineMisspelt, &F::underlineMisspelt},
        {&S::AutosaveHomeFolder, &F::autosaveHomeFolder},
    };
    return pairs;
}

const FieldPairs<ColourNumber>& colourFields()
{
    using S = AppSettings;
    using F = OptionsFields;
    static const FieldPairs<ColourNumber> pairs{
        {&S::MenuBackColour, &F::menuBackColour},     {&S::MenuSelectedColour, &F::menuSelectedColour},
        {&S::MenuPressedColour, &F::menuPressedColour}, {&S::NormalTextColour, &F::normalTextColour},
        {&S::TagColour, &F::tagColour},               {&S::ContainerColour, &F::containerColour},
        {&S::CommentColour, &F::commentColour},       {&S::ErrorColour, &F::errorColour},
    };
    return pairs;
}

const FieldPairs<QString>& textFields()
{
    using S = AppSettings;
    using F = OptionsFields;
    static const FieldPairs<QString> pairs{
        {&S::BrowserPath, &F::browserPath},   {&S::HtmlFolder, &F::htmlFolder},
        {&S::PicturesFolder, &F::picturesFolder}, {&S::HomeWizardsFolder, &F::homeWizardsFolder},
        {&S::UserFullName, &F::userFullName}, {&S::UserCompany, &F::userCompany},
        {&S::UserNickName, &F::userNickName}, {&S::UserEmail, &F::userEmail},
    };
    return pairs;
}

} // namespace

const std::array<QString, 4>& BrowserKindChoices()
{
    static const std::array<QString, 4> kinds{BrowserKind::Netscape, BrowserKind::Microsoft, BrowserKind::Micro2,
                                              BrowserKind::Other};
    return kinds;
}

void LoadOptionsFields(const AppSettings& s, OptionsFields& f)
{
    for (const auto& [setting, field] : flagFields())
        f.*field = s.*setting;
    for (const auto& [setting, field] : colourFields())
        f.*field = s.*setting;
    for (const auto& [setting, field] : textFields())
        f.*field = s.*setting;
    // This setting is kept as text, so "True" and "TRUE" both switch it on, while any other text,
    // including an empty one, counts as off.
    f.loadBlankPage = s.LoadBlankPage.compare(TrueText, Qt::CaseInsensitive) == 0;
    f.paragraphAlign = s.paragraphAlign();
    f.keepLocalFileRefs = s.keepLocalFileRefs();
    markMatching(f.toolbarPosition, s.ToolbarPosition);
    markMatching(f.tabBarPosition, s.TabBarPosition);
    const auto& kinds = BrowserKindChoices();
    // A kind outside the four choices leaves the field as it was. In new fields that is empty, and
    // StoreOptionsFields then skips it, so an unlisted kind in the settings survives an OK.
    if (std::find(kinds.begin(), kinds.end(), s.BrowserKind) != kinds.end())
        f.browserKind = s.BrowserKind;
    f.addonName = s.AddonName;
    f.addonPath = s.AddonPath;
}

// Starts from new fields, so an option group whose setting matches no button comes out empty
// instead of keeping an earlier mark.
OptionsFields LoadOptionsFields(const AppSettings& settings)
{
    OptionsFields fields;
    LoadOptionsFields(settings, fields);
    return fields;
}

OptionsFields OptionsFieldsOf(const ProgramState& state)
{
    OptionsFields fields = LoadOptionsFields(state.settings);
    // Added separately because loading from AppSettings alone would leave this field false
    // whatever the program's state says.
    fields.largeDocuments = state.largeDocuments.LargeDocuments;
    return fields;
}

void StoreOptionsFields(const OptionsFields& f, AppSettings& s)
{
    s.SwatchColourA = WhiteSwatch;
    s.SwatchColourB = BlackSwatch;
    for (const auto& [setting, field] : flagFields())
        s.*setting = f.*field;
    for (const auto& [setting, field] : colourFields())
        s.*setting = f.*field;
    for (const auto& [setting, field] : textFields())
        s.*setting = f.*field;
    s.LoadBlankPage = f.loadBlankPage ? TrueText : FalseText;
    // These two settings are stored as numbers, so the flags become 1 or 0 and cannot join the
    // table of bool pairs.
    s.UseParagraphAlign = f.paragraphAlign ? 1 : 0;
    s.KeepLocalFileRefs = f.keepLocalFileRefs ? 1 : 0;
    storeMarked(f.toolbarPosition, s.ToolbarPosition);
    storeMarked(f.tabBarPosition, s.TabBarPosition);
    if (!f.browserKind.isEmpty())
        s.BrowserKind = f.browserKind;
    for (std::size_t n = 0; n < f.addonName.size(); ++n) {
        // A name of 25 characters keeps its first 20; the path is stored whole.
        s.AddonName[n] = f.addonName[n].left(AddonNameLength);
        s.AddonPath[n] = f.addonPath[n];
    }
}

QString EditorFontStyle(const AppSettings& settings)
{
    // The combined case has to be tested first, or a font that is both would be reported as "Bold"
    // alone.
    if (settings.EditorFontBold && settings.EditorFontItalic)
        return QStringLiteral("Bold + Italics");
    if (settings.EditorFontBold)
        return QStringLiteral("Bold");
    if (settings.EditorFontItalic)
        return QStringLiteral("Italics");
    return QStringLiteral("Normal");
}

void ResetEditorFontAndColours(AppSettings& settings, OptionsFields& fields)
{
    // A newly constructed AppSettings supplies the default values, so they are not repeated here.
    const AppSettings defaults;
    settings.EditorFontSize = defaults.EditorFontSize;
    settings.EditorFontBold = defaults.EditorFontBold;
    settings.EditorFontItalic = defaults.EditorFontItalic;
    // Each colour goes into the setting and the field together. With the setting alone, a later OK
    // would copy the old colour back from the field; the font values above have no field and need
    // only the setting.
    settings.TagColour = fields.tagColour = defaults.TagColour;
    settings.ContainerColour = fields.containerColour = defaults.ContainerColour;
    settings.ErrorColour = fields.errorColour = defaults.ErrorColour;
    settings.NormalTextColour = fields.normalTextColour = defaults.NormalTextColour;
    settings.CommentColour = fields.commentColour = defaults.CommentColour;
}

QString ProposedAddonName(const QString& path)
{
    // A separator in the first place is no folder before the name.
    const qsizetype separator = path.lastIndexOf(u'/');
    // For "C:/tools/edit.exe" the last slash is at 8 and the result is "edit.exe". "/edit" has it
    // at 0 and "edit.exe" has none, which gives -1, so both come back whole.
    return separator >= 1 ? path.mid(separator + 1) : path;
}

} // namespace qhtml
