/*
 * Reads a page's title, META tags and BODY attributes into the document wizard and writes the
 * edited values back into the page. ScanDocument collects them for OpeningDocumentFields;
 * RewriteDocument, reached through AcceptDocument, copies the text with rewriteTags and then adds
 * the elements the copy did not meet. Both walk the text by position and share the tag constants
 * and helpers, so what counts as a title, META or BODY tag has to stay alike in the two.
 * state.documentWizard.pageColours carries the colours from one run to the next. RunDocumentWizard
 * frames the dialog and puts the wizard result into the pane.
 */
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

#include <algorithm>

namespace qhtml {

namespace {

const QString CommentStart = QStringLiteral("<!--");
const QString CommentEnd = QStringLiteral("-->");
const QString TitleTag = QStringLiteral("<TITLE>");
const QString TitleEndTag = QStringLiteral("</TITLE>");
const QString MetaTag = QStringLiteral("<META ");
const QString BodyTag = QStringLiteral("<BODY");
const QString BodyEndTag = QStringLiteral("</BODY>");

// The attribute names of the colour elements, in order.
const std::array<QString, ColourElementCount> ColourNames = {
    QStringLiteral("BGCOLOR"), QStringLiteral("TEXT"), QStringLiteral("LINK"), QStringLiteral("VLINK"),
    QStringLiteral("ALINK")};
// Which colour elements a page's BODY tag keeps as written.
using ColourFlags = std::array<bool, ColourElementCount>;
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
// The third entry is an attribute, not a tag: only its quoted value is stepped over, and the scan
// goes on inside the tag around it.
const SkippedTag SkippedTags[] = {{QStringLiteral("<LINK "), QStringLiteral(">")},
                                  {QStringLiteral("<BASE HREF=\""), QStringLiteral("\">")},
                                  {QStringLiteral("BANNER=\""), QStringLiteral("\"")}};

// The position of the ">" that ends the tag starting at p; -1 when the tag is not closed before
// the next tag starts.
qsizetype tagEnd(const QString& text, qsizetype p)
{
    // The search for next starts behind the "<" at p. In "<META a<b>" it finds 7, before the ">"
    // at 9, so the tag counts as not closed.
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
    // With the size as result, an unclosed comment takes the rest of the text and the loops in
    // ScanDocument and rewriteTags end.
    return found < 0 ? text.size() : found + what.size();
}

// The text from p up to the next double quote, when the text at p starts with what.
std::optional<QString> quotedAfter(const QString& body, const QString& what)
{
    // The first match anywhere in body counts, not just one at its start. Without a closing quote
    // the value is the rest of body.
    const qsizetype found = body.indexOf(what, 0, Qt::CaseInsensitive);
    if (found < 0)
        return std::nullopt;
    const qsizetype start = found + what.size();
    const qsizetype end = body.indexOf(u'"', start);
    return body.mid(start, end < 0 ? -1 : end - start);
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
        // A text that starts with "=" gives an empty name here; the "=" is taken below, so each
        // round still moves p forward.
        while (p < n && !attributes.at(p).isSpace() && attributes.at(p) != u'=')
            ++p;
        // Holds the end of a bare name. When no "=" follows the blanks, p returns here, so that
        // NOWRAP TEXT=x gives "NOWRAP" and "TEXT=x".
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

// An attribute as written, "name=value", split at its "="; a bare name has no value.
struct AttributeParts
{
    QString name;
    QString value;
};
AttributeParts partsOf(const QString& attribute)
{
    // Only the first "=" splits, so one inside a value, as in BACKGROUND="a?b=c", stays there.
    // Quotes stay in the value too; colourCodeOfValue takes them off.
    const qsizetype equals = attribute.indexOf(u'=');
    if (equals < 0)
        return {attribute.trimmed(), QString()};
    return {attribute.left(equals).trimmed(), attribute.mid(equals + 1).trimmed()};
}

// The colour element an attribute name sets, or -1.
int colourElementNamed(const QString& name)
{
    for (int e = 0; e < ColourElementCount; ++e)
        if (name.compare(ColourNames[e], Qt::CaseInsensitive) == 0)
            return e;
    return -1;
}

void readBodyAttributes(const QString& body, DocumentSettings& settings)
{
    settings.background = quotedAfter(body, QStringLiteral("BACKGROUND=\"")).value_or(QString());
    QString upper = body.toUpper();
    upper.remove(u'"');
    settings.fixed = upper.contains(QStringLiteral("BGPROPERTIES=FIXED"));
    // As in a browser, the first of two attributes of one name counts.
    ColourFlags named{};
    for (const QString& attribute : attributeTexts(body)) {
        const AttributeParts parts = partsOf(attribute);
        const int e = colourElementNamed(parts.name);
        if (e >= 0 && !named[e]) {
            // Set even when the value gives no code: in TEXT=red TEXT="#000000" the name red gives
            // nothing, and the second TEXT is still passed over.
            named[e] = true;
            settings.colourCodes[e] = colourCodeOfValue(parts.value);
        }
    }
}

// The attributes of the old BODY tag the wizard does not set, each with a leading blank; among them
// the colours the wizard could not read whose colour is as it opened, marked in kept.
QString otherBodyAttributes(const QString& attributes, const DocumentFields& fields, ColourFlags& kept)
{
    QString others;
    for (const QString& attribute : attributeTexts(attributes)) {
        const AttributeParts parts = partsOf(attribute);
        const int e = colourElementNamed(parts.name);
        // While the person leaves such a colour alone, TEXT=red stays as it is in the page; once
        // another colour is chosen, the old attribute is dropped here and the choice is left to
        // bodyAttributes.
        const bool unread = e >= 0 && !colourCodeOfValue(parts.value) && fields.colours[e] == fields.openingColours[e];
        if (unread)
            kept[e] = true;
        if (unread || !WizardBodyAttributes.contains(parts.name, Qt::CaseInsensitive))
            others += u' ' + attribute;
    }
    return others;
}

// BodyAttributes without the colours the old BODY tag keeps as written.
QString bodyAttributes(const DocumentFields& fields, const ColourFlags& kept)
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
        // A colour equal to NormalScheme is left out, so a background of 192, 192, 192 writes no
        // BGCOLOR. A kept element is left out as well, or the tag would name it twice.
        if (!kept[e] && code != ColourCode(normal.red, normal.green, normal.blue))
            attributes += u' ' + ColourNames[e] + QStringLiteral("=\"") + code + u'"';
    }
    return attributes;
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
    // The first tag gets no indent, since it follows the indent already copied from the page.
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
    // The tag is matched up to its ">", so an HTML tag with attributes is not found for "<HTML>",
    // and the caller puts its text in front of the page.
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

// Copies text from left to right and replaces tags as they are met. Everything after the first
// BODY tag is copied unread, so titles and META tags there stay as they are.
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
            // Leaves p at the end tag, which the last branch then copies letter by letter as it
            // was written. A second title is emptied, not removed.
            p = text.indexOf(TitleEndTag, p + TitleTag.size(), Qt::CaseInsensitive);
        } else if (metAt(text, p, MetaTag) && tagEnd(text, p) >= 0) {
            p = tagEnd(text, p) + 1;
            const bool first = !out.meta;
            out.meta = true;
            if (first && !metas.isEmpty()) {
                // The joined tags end without a line end: the one behind the old tag is copied
                // next, hence the continue past the removal below.
                out.text += metaTags(metas, indentBefore(out.text));
                continue;
            }
            // Every META tag of the Meta box stands where the first one stood; the others go,
            // and a line of their own goes with them.
            const qsizetype indent = indentBefore(out.text).size();
            // The tag must have had its line to itself: a line end behind it and only its indent
            // in front, after a line end or the start of the page. Then indent and line end go,
            // and no empty line is left.
            if (QStringView(text).mid(p, 2) == LineEnd && (out.text.size() == indent || out.text.at(out.text.size() - indent - 1) == u'\n')) {
                out.text.chop(indent);
                p += 2;
            }
        } else if (metAt(text, p, BodyTag)) {
            const qsizetype start = p + BodyTag.size();
            const qsizetype close = text.indexOf(u'>', start);
            const qsizetype end = close < 0 ? n : close;
            ColourFlags kept{};
            // Has to run before bodyAttributes, as it fills kept, which tells bodyAttributes the
            // colours to leave out.
            const QString others = otherBodyAttributes(text.mid(start, end - start), fields, kept);
            out.text += foldTagCase(BodyTag + bodyAttributes(fields, kept) + others, upper) + u'>' + text.mid(end + 1);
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

// Walks the text with one state: in None it looks for tags, in the others it collects characters
// until that tag ends. The end of the BODY tag ends the scan, so what the page's body holds is not
// read.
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
        // Without an end tag the title would swallow what follows it, so such a TITLE is passed
        // over. rewriteTags makes the same test.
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
            // Two titles run together into one text, which rewriteTags later puts into the first
            // TITLE element.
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
    // The colours passed in are the fallback: an element without a code keeps its value. The code
    // "FF8000" is read in pairs and gives 255, 128, 0.
    for (int e = 0; e < ColourElementCount; ++e) {
        if (const std::optional<QString>& code = settings.colourCodes[e])
            colours[e] = {HexPairValue(code->mid(0, 2)), HexPairValue(code->mid(2, 2)), HexPairValue(code->mid(4, 2))};
    }
    return colours;
}

std::optional<QString> colourCodeOfValue(const QString& value)
{
    QString code = value;
    // The quotes go only as a matching pair; the size test keeps a lone quote from being taken for
    // both ends.
    if (code.size() >= 2 && (code.front() == u'"' || code.front() == u'\'') && code.back() == code.front())
        code = code.mid(1, code.size() - 2).trimmed();
    if (!code.startsWith(u'#'))
        return std::nullopt;
    code = code.mid(1).toUpper();
    const bool hex = std::all_of(code.cbegin(), code.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
    });
    if (!hex)
        return std::nullopt;
    // Each digit is doubled: "#0AF" gives "00AAFF".
    if (code.size() == 3)
        return QString(2, code[0]) + QString(2, code[1]) + QString(2, code[2]);
    return code.size() == 6 ? std::optional<QString>(code) : std::nullopt;
}

QString BodyAttributes(const DocumentFields& fields)
{
    return bodyAttributes(fields, ColourFlags{});
}

QString RewriteDocument(const QString& text, const DocumentFields& fields, bool upper)
{
    const QStringList metas = metaLines(fields.meta);
    Rewritten out = rewriteTags(text, fields, metas, upper);
    QString& page = out.text;
    // Each missing element is added only when there is something to write, so empty fields and
    // normal colours add no tags to a page without them.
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
    // Handled last, so a title put in front of the page stands before META tags put there earlier.
    if (!out.title && !fields.title.isEmpty()) {
        const QString title = TitleTag + fields.title + TitleEndTag;
        if (!insertAfterTag(page, QStringLiteral("<HEAD>"), LineEnd + title + LineEnd))
            page.prepend(foldTagCase(title + LineEnd, upper));
    }
    return page;
}

QString colourValueText(const ColourComponentValues& colour, bool hex)
{
    // The colour 255, 128, 0 gives "FF,80,0" in hex and " 255, 128, 0" in decimal: hex digits are
    // not padded, decimal numbers get a leading blank.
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
    // The colours of the last run fill in for those the page does not name, and the result is
    // remembered for the next.
    colours = coloursOf(settings, colours);
    // colours goes in twice, as the colours to edit and as openingColours, which
    // otherBodyAttributes compares to see what was changed.
    return {settings.title, settings.metas.join(LineEnd), settings.background, settings.fixed, colours, colours};
}

std::optional<QString> AcceptDocument(Editor& editor, const DocumentFields& fields)
{
    // Stored before the question, so the colours are remembered even when the person cancels it.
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
    // Read before setText, which replaces the whole text; the caret returns to this offset.
    const int selStart = pane->selStart();
    if (!RunModalDialog(editor, Marker::Cancel, show))
        return false;
    pane->setText(editor.state.tags.WizardResult());
    // Colouring comes before the caret is set, so whatever it does to the selection is overwritten
    // below.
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
    // The line ends keep the new line apart from its neighbours; empty lines this leaves in the
    // box are dropped by metaLines.
    return box + u'\n' + *meta + u'\n';
}

} // namespace qhtml
