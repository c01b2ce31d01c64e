/*
 * Fills a page template with the answers of a wizard. The template is read and decoded to text,
 * its header fields are cut out by position, and BuildHomePage copies the text while swapping
 * placeholders for parts made from the fields. The small helpers build those parts and leave a
 * part empty when its field is. The date and time are passed in as text, so building a page does
 * not read the clock itself.
 */
#include "core/wizards/homepagewizard.h"

#include "core/base/commands/markers.h"
#include "core/base/files/regularfile.h"
#include "core/base/files/textcodec.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/wizards/urltext.h"
#include "core/wizards/wizardframe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace qhtml {

namespace {

// A part of the page: "<CENTER>" around it when its box is ticked; nothing for an empty field.
QString centred(const QString& part, bool centre)
{
    return centre ? QStringLiteral("<CENTER>") + part + QStringLiteral("</CENTER>") : part;
}

// Testing wanted first keeps an unfilled field from leaving an empty CENTER pair in the page.
QString partIf(bool wanted, const QString& part, bool centre)
{
    return wanted ? centred(part, centre) : QString();
}

QString textPart(const QString& text)
{
    QString lines = text;
    // CR LF is first brought down to a line feed, so both kinds of line end are replaced once and
    // no stray CR stays before the BR. A last line without a line end gets no BR.
    lines.replace(LineEnd, QStringLiteral("\n"));
    return lines.replace(u'\n', QStringLiteral("<BR>") + LineEnd);
}

QString linkPart(const HomePageFields& fields, int n)
{
    // The text alone decides whether the link appears; a URL without a text writes nothing.
    return partIf(!fields.linkTexts[n].isEmpty(),
                  QStringLiteral("<A HREF=\"") + wellFormedUrl(fields.linkUrls[n]) + QStringLiteral("\">")
                      + fields.linkTexts[n] + QStringLiteral("</A>"),
                  fields.centreLinks);
}

} // namespace

TemplateHeader templateHeader(const QString& page)
{
    // Positions count from 0, and two characters are skipped between fields. A short text is no
    // error: with 110 characters the title is whole, the author has 8 characters and the notes are
    // empty.
    return {page.mid(80, 20), page.mid(102, 17), page.mid(121, 24)};
}

QStringList homePageTemplates(const QString& folder)
{
    // These are bare file names, so the folder must be put before one to make a path for
    // readHomePageTemplate.
    return QDir(folder).entryList({HomeTemplatePattern}, QDir::Files, QDir::Name);
}

std::optional<QString> readHomePageTemplate(const QString& path)
{
    QFile file(path);
    // Any refusal gives nothing, which stays distinct from an empty file, whose text is merely
    // empty.
    if (openRegularFile(file) != ReadRefusal::None)
        return std::nullopt;
    return homePageTemplateText(file.readAll());
}

QString homePageTemplateText(const QByteArray& bytes)
{
    return decodeText(bytes).text;
}

QString BuildHomePage(const QString& pageTemplate, const HomePageFields& f, const QString& now)
{
    // All parts are built up front, whether or not the template uses them. The updated, e-mail and
    // author parts share one centre flag but are each wrapped on their own.
    const std::pair<QString, QString> placeholders[] = {
        {QStringLiteral("@!TITLE!@"), f.title},
        {QStringLiteral("@!TODAY!@"), now},
        {QStringLiteral("@!HEADING!@"), partIf(!f.heading.isEmpty(), f.heading, f.centreHeading)},
        {QStringLiteral("@!BACKGROUND!@"),
         f.background.isEmpty() ? QString() : QStringLiteral("BACKGROUND=\"") + wellFormedUrl(f.background) + u'"'},
        {QStringLiteral("@!PICTURE!@"),
         partIf(!f.picture.isEmpty(),
                QStringLiteral("<IMG SRC=\"") + wellFormedUrl(f.picture) + QStringLiteral("\" BORDER=0>"),
                f.centrePicture)},
        {QStringLiteral("@!TEXT!@"), partIf(!f.text.isEmpty(), textPart(f.text), f.centreText)},
        {QStringLiteral("@!UPDATED!@"),
         partIf(f.updated, QStringLiteral("Page Last Updated : ") + now + QStringLiteral("<BR>"), f.centreAuthor)},
        {QStringLiteral("@!EMAIL!@"),
         partIf(!f.email.isEmpty(),
                QStringLiteral("E-Mail Me At : <A HREF=\"") + wellFormedUrl(QStringLiteral("mailto:") + f.email)
                    + QStringLiteral("\">") + f.email + QStringLiteral("</A><BR>"),
                f.centreAuthor)},
        {QStringLiteral("@!LINK1!@"), linkPart(f, 0)},
        {QStringLiteral("@!LINK2!@"), linkPart(f, 1)},
        {QStringLiteral("@!LINK3!@"), linkPart(f, 2)},
        {QStringLiteral("@!AUTHOR!@"), partIf(!f.author.isEmpty(), f.author + QStringLiteral("<BR>"), f.centreAuthor)},
    };
    QString page;
    qsizetype p = 0;
    // One pass over the template, never over the inserted parts: a title typed as "@!TODAY!@"
    // stays as typed.
    while (p < pageTemplate.size()) {
        bool replaced = false;
        for (const auto& [placeholder, part] : placeholders) {
            // Near the end mid gives a shorter view, which cannot match, so nothing is read past
            // the text.
            if (QStringView(pageTemplate).mid(p, placeholder.size()) == placeholder) {
                page += part;
                p += placeholder.size();
                replaced = true;
                break;
            }
        }
        // Text that matches no placeholder, an unknown or differently cased one included, is
        // copied character by character.
        if (!replaced)
            page += pageTemplate.at(p++);
    }
    return page;
}

QString homePageNow()
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), QLocale::ShortFormat);
}

bool RunHomePageWizard(Editor& editor, const std::function<DialogResult()>& show)
{
    return RunNewWindowWizard(editor, Marker::Cancel, show);
}

} // namespace qhtml
