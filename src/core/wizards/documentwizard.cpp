#include "core/wizards/documentwizard.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/colourcodes.h"
#include "core/base/text/lineends.h"
#include "core/base/text/tagcase.h"
#include "core/colouring/colourview.h"
#include "core/wizards/colourschemes.h"
#include "core/wizards/metawizard.h"
#include "core/wizards/wizardframe.h"

namespace qhtml {

namespace {

const QString CommentStart = QStringLiteral("<!--");
const QString CommentEnd = QStringLiteral("-->");
const QString TitleTag = QStringLiteral("<TITLE>");
const QString TitleEndTag = QStringLiteral("</TITLE>");
const QString MetaTag = QStringLiteral("<META ");
const QString BodyTag = QStringLiteral("<BODY");
const QString BodyEndTag = QStringLiteral("</BODY>");

// The attribute names of the colour elements in order, as the BODY tag is searched for them
// (" LINK=" with its blank, so that VLINK and ALINK do not count) and as they are written.
const std::array<QString, ColourElementCount> ColourSearches = {
    QStringLiteral("BGCOLOR="), QStringLiteral("TEXT="), QStringLiteral(" LINK="), QStringLiteral("VLINK="),
    QStringLiteral("ALINK=")};
const std::array<QString, ColourElementCount> ColourAttributes = {
    QStringLiteral(" BGCOLOR="), QStringLiteral(" TEXT="), QStringLiteral(" LINK="), QStringLiteral(" VLINK="),
    QStringLiteral(" ALINK=")};
// The BODY attributes the wizard sets; every other one is kept as written.
const QStringList WizardBodyAttributes = {QStringLiteral("BACKGROUND"), QStringLiteral("BGPROPERTIES"),
                                          QStringLiteral("BGCOLOR"),    QStringLiteral("TEXT"),
                                          QStringLiteral("LINK"),       QStringLiteral("VLINK"),
                                          QStringLiteral("ALINK")};

// Tags that the scan steps over whole, so that nothing inside them counts as a title or body.
struct SkippedTag
{
    QString start;
    QString end;
};
const SkippedTag SkippedTags[] = {{QStringLiteral("<LINK "), QStringLiteral(">")},
                                  {QStringLiteral("<BASE HREF=\""), QStringLiteral("\">")},
                                  {QStringLiteral("BANNER=\""), QStringLiteral("\"")}};

// The position of the ">" that ends the tag starting at p; -1 when the tag is not closed before
// the next tag starts.
qsizetype tagEnd(const QString& text, qsizetype p)
{
    const qsizetype close = text.indexOf(u'>', p);
    const qsizetype next = text.indexOf(u'<', p + 1);
    return next >= 0 && next < close ? -1 : close;
}

bool metAt(const QString& text, qsizetype p, const QString& what)
{
    return QStringView(text).mid(p, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// The position after what, searched from p without regard to case; the end when it is missing.
qsizetype after(const QString& text, qsizetype p, const QString& what)
{
    const qsizetype found = text.indexOf(what, p, Qt::CaseInsensitive);
    return found < 0 ? text.size() : found + what.size();
}

// The text from p up to the next double quote, when the text at p starts with what.
std::optional<QString> quotedAfter(const QString& body, const QString& what)
{
    const qsizetype found = body.indexOf(what, 0, Qt::CaseInsensitive);
    if (found < 0)
        return std::nullopt;
    const qsizetype start = found + what.size();
    const qsizetype end = body.indexOf(u'"', start);
    return body.mid(start, end < 0 ? -1 : end - start);
}

void readBodyAttributes(const QString& body, DocumentSettings& settings)
{
    settings.background = quotedAfter(body, QStringLiteral("BACKGROUND=\"")).value_or(QString());
    QString upper = body.toUpper();
    upper.remove(u'"');
    settings.fixed = upper.contains(QStringLiteral("BGPROPERTIES=FIXED"));
    for (int e = 0; e < ColourElementCount; ++e)
        settings.colourCodes[e] = quotedAfter(body, ColourSearches[e] + QStringLiteral("\"#"));
}

// The attributes of an attribute text, each as written ("name", "name=value", "name = 'v'").
QStringList attributeTexts(const QString& attributes)
{
    QStringList found;
    qsizetype p = 0;
    const qsizetype n = attributes.size();
    const auto skipBlanks = [&] {
        while (p < n && attributes.at(p).isSpace())
            ++p;
    };
    while (true) {
        skipBlanks();
        if (p >= n)
            break;
        const qsizetype start = p;
        while (p < n && !attributes.at(p).isSpace() && attributes.at(p) != u'=')
            ++p;
        qsizetype end = p;
        skipBlanks();
        if (p < n && attributes.at(p) == u'=') {
            ++p;
            skipBlanks();
            const QChar quote = p < n ? attributes.at(p) : QChar();
            if (quote == u'"' || quote == u'\'') {
                const qsizetype close = attributes.indexOf(quote, p + 1);
                p = close < 0 ? n : close + 1;
            } else {
                while (p < n && !attributes.at(p).isSpace())
                    ++p;
            }
            end = p;
        }
        found << attributes.mid(start, end - start);
        p = end;
    }
    return found;
}

// The attributes of the old BODY tag the wizard does not set, each with a leading blank.
QString otherBodyAttributes(const QString& attributes)
{
    QString kept;
    for (const QString& attribute : attributeTexts(attributes)) {
        const QString name = attribute.section(u'=', 0, 0).trimmed();
        if (!WizardBodyAttributes.contains(name, Qt::CaseInsensitive))
            kept += u' ' + attribute;
    }
    return kept;
}

// The blanks that start the last line of text.
QString indentBefore(const QString& text)
{
    qsizetype start = text.size();
    while (start > 0 && (text.at(start - 1) == u' ' || text.at(start - 1) == u'\t'))
        --start;
    return text.mid(start);
}

// One META tag per attribute text, each on a line of its own with the indent given.
QString metaTags(const QStringList& metas, const QString& indent = QString())
{
    QStringList tags;
    for (const QString& meta : metas)
        tags << MetaTag + meta + u'>';
    return tags.join(LineEnd + indent);
}

// The Meta box's lines that hold something.
QStringList metaLines(const QString& box)
{
    QStringList lines;
    for (const QString& line : QString(box).remove(u'\r').split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

// Puts inserted directly after the first tag in the text; false when the text has no such tag.
bool insertAfterTag(QString& text, const QString& tag, const QString& inserted)
{
    const qsizetype found = text.indexOf(tag, 0, Qt::CaseInsensitive);
    if (found < 0)
        return false;
    text.insert(found + tag.size(), inserted);
    return true;
}

// What the copy of the document met on its way.
struct Rewritten
{
    QString text;
    bool title = false;
    bool meta = false;
    bool body = false;
};

Rewritten rewriteTags(const QString& text, const DocumentFields& fields, const QStringList& metas, bool upper)
{
    Rewritten out;
    const qsizetype n = text.size();
    qsizetype p = 0;
    while (p < n) {
        if (metAt(text, p, CommentStart)) {
            const qsizetype end = after(text, p + CommentStart.size(), CommentEnd);
            out.text += text.mid(p, end - p);
            p = end;
        } else if (metAt(text, p, TitleTag) && text.indexOf(TitleEndTag, p, Qt::CaseInsensitive) >= 0) {
            out.text += TitleTag + (out.title ? QString() : fields.title);
            out.title = true;
            p = text.indexOf(TitleEndTag, p + TitleTag.size(), Qt::CaseInsensitive);
        } else if (metAt(text, p, MetaTag) && tagEnd(text, p) >= 0) {
            p = tagEnd(text, p) + 1;
            const bool first = !out.meta;
            out.meta = true;
            if (first && !metas.isEmpty()) {
                out.text += metaTags(metas, indentBefore(out.text));
                continue;
            }
            // Every META tag of the Meta box stands where the first one stood; the others go,
            // and a line of their own goes with them.
            const qsizetype indent = indentBefore(out.text).size();
            if (QStringView(text).mid(p, 2) == LineEnd && (out.text.size() == indent || out.text.at(out.text.size() - indent - 1) == u'\n')) {
                out.text.chop(indent);
                p += 2;
            }
        } else if (metAt(text, p, BodyTag)) {
            const qsizetype start = p + BodyTag.size();
            const qsizetype close = text.indexOf(u'>', start);
            const qsizetype end = close < 0 ? n : close;
            out.text += foldTagCase(BodyTag + BodyAttributes(fields) + otherBodyAttributes(text.mid(start, end - start)), upper)
                + u'>' + text.mid(end + 1);
            out.body = true;
            return out;
        } else {
            out.text += text.at(p);
            ++p;
        }
    }
    return out;
}

} // namespace

DocumentSettings ScanDocument(const QString& text)
{
    enum class State { None, Title, Meta, Body };
    DocumentSettings settings;
    QString body;
    State state = State::None;
    const qsizetype n = text.size();
    qsizetype p = 0;
    while (p < n && QStringView(text).mid(p, BodyEndTag.size()) != BodyEndTag) {
        if (state == State::None && metAt(text, p, CommentStart)) {
            p = after(text, p + CommentStart.size(), CommentEnd);
            continue;
        }
        if (state == State::None) {
            bool skipped = false;
            for (const SkippedTag& tag : SkippedTags)
                if (!skipped && metAt(text, p, tag.start)) {
                    p = after(text, p + tag.start.size(), tag.end);
                    skipped = true;
                }
            if (skipped)
                continue;
        }
        if (state == State::None && metAt(text, p, TitleTag) && text.indexOf(TitleEndTag, p, Qt::CaseInsensitive) >= 0) {
            p += TitleTag.size();
            state = State::Title;
        } else if (state == State::Title && metAt(text, p, TitleEndTag)) {
            p += TitleEndTag.size();
            state = State::None;
        } else if (state == State::None && metAt(text, p, MetaTag) && tagEnd(text, p) >= 0) {
            p += MetaTag.size();
            settings.metas << QString();
            state = State::Meta;
        } else if (state == State::None && metAt(text, p, BodyTag)) {
            p += BodyTag.size();
            state = State::Body;
        } else if ((state == State::Meta || state == State::Body) && text.at(p) == u'>') {
            ++p;
            if (state == State::Body)
                break;
            state = State::None;
        } else {
            if (state == State::Title)
                settings.title += text.at(p);
            else if (state == State::Meta)
                settings.metas.last() += text.at(p);
            else if (state == State::Body)
                body += text.at(p);
            ++p;
        }
    }
    readBodyAttributes(body, settings);
    return settings;
}

PageColours coloursOf(const DocumentSettings& settings, PageColours colours)
{
    for (int e = 0; e < ColourElementCount; ++e) {
        if (!settings.colourCodes[e])
            continue;
        const QString code = settings.colourCodes[e]->toUpper();
        colours[e] = {HexPairValue(code.mid(0, 2)), HexPairValue(code.mid(2, 2)), HexPairValue(code.mid(4, 2))};
    }
    return colours;
}

QString BodyAttributes(const DocumentFields& fields)
{
    QString attributes;
    if (!fields.background.isEmpty())
        attributes += QStringLiteral(" BACKGROUND=\"") + fields.background + u'"';
    if (fields.fixed)
        attributes += QStringLiteral(" BGPROPERTIES=FIXED");
    for (int e = 0; e < ColourElementCount; ++e) {
        const ColourComponentValues& c = fields.colours[e];
        const QString code = ColourCode(c.red, c.green, c.blue);
        const ColourComponentValues& normal = NormalScheme[e];
        if (code != ColourCode(normal.red, normal.green, normal.blue))
            attributes += ColourAttributes[e] + u'"' + code + u'"';
    }
    return attributes;
}

QString RewriteDocument(const QString& text, const DocumentFields& fields, bool upper)
{
    const QStringList metas = metaLines(fields.meta);
    Rewritten out = rewriteTags(text, fields, metas, upper);
    QString& page = out.text;
    if (!out.meta && !metas.isEmpty()) {
        const QString tags = metaTags(metas);
        if (!insertAfterTag(page, QStringLiteral("<HTML>"), LineEnd + tags + LineEnd))
            page.prepend(foldTagCase(tags + LineEnd, upper));
    }
    const QString attributes = BodyAttributes(fields);
    if (!out.body && !attributes.isEmpty()) {
        const QString body = LineEnd + QStringLiteral("<BODY ") + attributes + u'>' + LineEnd + LineEnd + BodyEndTag;
        if (!insertAfterTag(page, QStringLiteral("</HEAD>"), body))
            page.prepend(foldTagCase(BodyTag + attributes + u'>' + LineEnd + LineEnd + BodyEndTag, upper));
    }
    if (!out.title && !fields.title.isEmpty()) {
        const QString title = TitleTag + fields.title + TitleEndTag;
        if (!insertAfterTag(page, QStringLiteral("<HEAD>"), LineEnd + title + LineEnd))
            page.prepend(foldTagCase(title + LineEnd, upper));
    }
    return page;
}

QString colourValueText(const ColourComponentValues& colour, bool hex)
{
    const auto value = [hex](int v) {
        return hex ? QString::number(v, 16).toUpper() : u' ' + QString::number(v);
    };
    return value(colour.red) + u',' + value(colour.green) + u',' + value(colour.blue);
}

DocumentFields OpeningDocumentFields(Editor& editor)
{
    ProgramState& state = editor.state;
    RefreshColouring(editor);
    LoadSchemes(state, editor.ui);
    const EditPane* pane = ActivePane(editor);
    const DocumentSettings settings = ScanDocument(pane ? pane->text() : QString());
    PageColours& colours = state.documentWizard.pageColours;
    colours = coloursOf(settings, colours);
    return {settings.title, settings.metas.join(LineEnd), settings.background, settings.fixed, colours};
}

std::optional<QString> AcceptDocument(Editor& editor, const DocumentFields& fields)
{
    editor.state.documentWizard.pageColours = fields.colours;
    const EditPane* pane = ActivePane(editor);
    const QString text = pane ? pane->text() : QString();
    if (text.size() > LongDocumentLength
        && editor.ui.message(LongDocumentQuestion, MessageIcon::Question, MessageButtons::OkCancel,
                             CancelQuestionCaption)
            != Answer::Ok)
        return std::nullopt;
    BusyCursor busy(editor.ui);
    return RewriteDocument(text, fields, editor.state.settings.UppercaseTags);
}

bool RunDocumentWizard(Editor& editor, const std::function<DialogResult()>& show)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return false;
    const int selStart = pane->selStart();
    if (!RunModalDialog(editor, Marker::Cancel, show))
        return false;
    pane->setText(editor.state.tags.WizardResult());
    if (editor.state.settings.AutoColourHtml)
        ColourHtml(editor);
    pane->setFocus();
    pane->setSelLength(0);
    pane->setSelStart(selStart);
    return true;
}

std::optional<QString> MetaBoxWithWizardLine(Editor& editor, const QString& box)
{
    const std::optional<QString> meta = editor.ui.dialogs.run<Dialog::MetaWizard>(editor);
    if (!meta)
        return std::nullopt;
    return box + u'\n' + *meta + u'\n';
}

} // namespace qhtml
