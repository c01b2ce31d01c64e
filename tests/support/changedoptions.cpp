/*
 * Builds a settings value for tests of the options dialog: a copy of the settings passed in, with
 * a fixed list of fields overwritten. The caller's settings stay as they were. The values written
 * do not depend on what came in, so a field that already holds one of them comes out equal.
 */
#include "changedoptions.h"

#include "core/analysis/browserpreview.h"

namespace qhtml::test {

AppSettings everyOptionChanged(const AppSettings& from)
{
    AppSettings s = from;
    s.ShowToolbar = false;
    s.LoadBlankPage = QStringLiteral("True");
    s.MaximizePad = false;
    s.MaximizeEditor = true;
    s.AutoActivateUnderMouse = true;
    s.SaveBackup = false;
    s.OpenFloatingToolbar = true;
    s.SaveWindowSettings = true;
    s.ShowWelcomeTips = true;
    s.ShowButtonTips = false;
    s.DeletePreviewsOnExit = false;
    s.OpenSideBar = true;
    s.LowercaseFilenames = false;
    s.ToolbarPosition = 2;
    s.TabBarPosition = 1;
    s.SideBarLeft = false;
    // The three bytes of each menu colour differ, so a mix-up of their order would show; the text
    // colours from 0x111111 on repeat one byte and only tell the fields apart.
    s.MenuBackColour = 0x102030;
    s.MenuSelectedColour = 0x405060;
    s.MenuPressedColour = 0x708090;
    s.WordWrap = false;
    s.KeepSelectedText = false;
    s.UppercaseTags = false;
    s.AskForComment = true;
    s.UseParagraphAlign = 1;
    s.FixedPreviewName = true;
    s.ImportTextUsingPre = false;
    s.KeepLocalFileRefs = 1;
    s.FullWebPaths = false;
    s.AutoColourHtml = true;
    s.NormalTextColour = 0x111111;
    s.TagColour = 0x222222;
    s.ContainerColour = 0x333333;
    s.CommentColour = 0x444444;
    s.ErrorColour = 0x555555;
    // The blank here and the comma, ampersand and angle brackets in the texts below would expose
    // code that splits or escapes stored text wrongly.
    s.BrowserPath = QStringLiteral("/opt/web browser/run");
    s.BrowserKind = BrowserKind::Micro2;
    s.HtmlFolder = QStringLiteral("/srv/pages, old/");
    s.PicturesFolder = QStringLiteral("/srv/pictures/");
    s.UserFullName = QStringLiteral("Ann Example");
    s.UserCompany = QStringLiteral("Example, Smith & Co");
    s.UserNickName = QStringLiteral("<ann>");
    s.UserEmail = QStringLiteral("ann@example.org");
    for (int n = 0; n < AppSettings::AddonCount; ++n) {
        // Numbering starts at 1, so entry 0 gets "Tool 1" and "/usr/bin/tool1 --page"; no two
        // entries are alike, and swapped ones show.
        s.AddonName.at(n) = QStringLiteral("Tool %1").arg(n + 1);
        s.AddonPath.at(n) = QStringLiteral("/usr/bin/tool%1 --page").arg(n + 1);
    }
    // OK always writes these two.
    s.SwatchColourA = QStringLiteral(" 16777215");
    s.SwatchColourB = QStringLiteral(" 0");
    return s;
}

} // namespace qhtml::test
