#include "ui/documents/panetext.h"

#include "core/base/text/lineends.h"

#include <QHash>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>

namespace qhtml {

namespace {

constexpr QChar StandIn = QChar::ObjectReplacementCharacter;
// The character a stand-in stands for, as a property of its format.
constexpr int StoodForProperty = QTextFormat::UserProperty + 1;
constexpr std::array<char16_t, 3> BreakCharacters = {QChar::ParagraphSeparator, 0xFDD0, 0xFDD1};

bool isBreakCharacter(QChar c)
{
    return std::find(BreakCharacters.begin(), BreakCharacters.end(), c.unicode()) != BreakCharacters.end();
}

// The text with the control's line breaks.
QString controlText(const QString& text)
{
    // A line end becomes a single control position, so "a", CR LF, "b" fills 3 positions, not 4.
    return withCrLf(text).replace(LineEnd, QStringLiteral("\n"));
}

// The characters the stand-ins between two control positions hold, by control position.
QHash<int, QChar> stoodForCharacters(const QTextDocument& document, int from, int to)
{
    QHash<int, QChar> found;
    // Whole blocks are scanned, so the result may also hold positions outside the range; the
    // caller looks up just those it selected.
    const QTextBlock last = document.findBlock(to);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QVariant stoodFor = fragment.charFormat().property(StoodForProperty);
            if (!stoodFor.isValid())
                continue;
            const QString text = fragment.text();
            // Neighbouring characters of equal format share one fragment, so two U+2029 in a row
            // arrive together and each needs its own entry.
            for (int i = 0; i < text.size(); ++i) {
                if (text.at(i) == StandIn)
                    found.insert(fragment.position() + i, QChar(char16_t(stoodFor.toUInt())));
            }
        }
        if (block == last)
            break;
    }
    return found;
}

} // namespace

// Taken whole by the control, a text is laid out only as far as it is shown.
void setPaneText(QPlainTextEdit& control, const QString& text)
{
    if (std::none_of(text.begin(), text.end(), isBreakCharacter)) {
        control.setPlainText(controlText(text));
        return;
    }
    {
        const QSignalBlocker quiet(&control); // the text is only emptied on the way
        control.setPlainText(QString());
    }
    QTextCursor cursor(control.document());
    insertPaneText(cursor, text, QTextCharFormat());
}

void insertPaneText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format)
{
    const QString control = controlText(text);
    QTextCharFormat plain = format;
    plain.clearProperty(StoodForProperty);
    cursor.beginEditBlock();
    qsizetype start = 0;
    for (qsizetype i = 0; i < control.size(); ++i) {
        if (!isBreakCharacter(control.at(i)))
            continue;
        cursor.insertText(control.mid(start, i - start), plain);
        QTextCharFormat standIn = plain;
        standIn.setProperty(StoodForProperty, uint(control.at(i).unicode()));
        cursor.insertText(QString(StandIn), standIn);
        start = i + 1;
    }
    cursor.insertText(control.mid(start), plain);
    cursor.endEditBlock();
}

QString paneTextBetween(const QTextDocument& document, int from, int to)
{
    if (to <= from)
        return QString();
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QString raw = cursor.selectedText();
    if (!raw.contains(StandIn))
        return raw.replace(QChar::ParagraphSeparator, LineEnd);
    const QHash<int, QChar> stoodFor = stoodForCharacters(document, from, to);
    QString text;
    // Line ends grow from one character to two; this leaves room for one in every 16 characters,
    // and more merely cost another allocation.
    text.reserve(raw.size() + raw.size() / 16);
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QChar::ParagraphSeparator)
            text += LineEnd;
        else if (c == StandIn)
            text += stoodFor.value(from + int(i), c);
        else
            text += c;
    }
    return text;
}

} // namespace qhtml
