#pragma once

#include "core/base/commands/modaldialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The home page wizard fills a page template (a ".wiz" file) with what the person answers in six
// stages, and opens the page as a new document.

constexpr int HomePageLinkCount = 3;
constexpr int HomePageStageCount = 6;

// What the person filled in, stage by stage; each "Centre on web page" box as a centre flag.
struct HomePageFields
{
    QString title;
    QString heading;
    bool centreHeading = false;
    QString background;
    QString picture;
    bool centrePicture = false;
    QString text; // its lines ended by CR LF or a lone line feed
    bool centreText = false;
    std::array<QString, HomePageLinkCount> linkTexts;
    std::array<QString, HomePageLinkCount> linkUrls;
    bool centreLinks = false;
    QString author;
    QString email;
    bool centreAuthor = false; // the author, e-mail and updated lines
    bool updated = false;
};

inline const QString HomePageWizardCaption = QStringLiteral("Home Page Wizard");
inline const QString HomePageCancelQuestion = QStringLiteral("Quit Home Page Wizard ?");
inline const QString CantOpenTemplateMessage = QStringLiteral("Can't open file!");
inline const QString HomeTemplatePattern = QStringLiteral("*.wiz");

// The three fixed fields a template shows on the first stage: characters 81 to 100, 103 to 119
// and 122 to 145 of its text.
struct TemplateHeader
{
    QString title;
    QString author;
    QString notes;

    bool operator==(const TemplateHeader&) const = default;
};
TemplateHeader templateHeader(const QString& page);

// The template files of a folder, by name.
QStringList homePageTemplates(const QString& folder);

// A template's text, read whole; nothing when it cannot be read.
std::optional<QString> readHomePageTemplate(const QString& path);
// The text of a template's bytes.
QString homePageTemplateText(const QByteArray& bytes);

// The page: the template with each placeholder ("@!TITLE!@", "@!TODAY!@", "@!HEADING!@",
// "@!BACKGROUND!@", "@!PICTURE!@", "@!TEXT!@", "@!UPDATED!@", "@!EMAIL!@", "@!LINK1!@" to
// "@!LINK3!@", "@!AUTHOR!@", in exact case) replaced by its part, built from the fields; now is
// the date and time as "@!TODAY!@" gives them. Before the tag case; URLs are written well-formed.
QString BuildHomePage(const QString& pageTemplate, const HomePageFields& fields, const QString& now);

// The current date and time, each in the desktop's short form, joined by a blank.
QString homePageNow();

namespace Dialog {
struct HomePageWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// Runs the home page wizard: its page opens in a new untitled window, in the tag case, its tab
// chosen. False when it was cancelled.
bool RunHomePageWizard(Editor& editor, const std::function<DialogResult()>& show);

} // namespace qhtml
