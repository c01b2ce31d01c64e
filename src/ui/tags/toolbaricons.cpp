#include "ui/tags/toolbaricons.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace qhtml {

namespace {

constexpr int IconSize = 24;
const QColor Ink(40, 40, 48);
const QColor Paper(250, 250, 246);
const QColor Accent(40, 96, 176);

using Drawing = std::function<void(QPainter&)>;

void page(QPainter& p, QRectF box)
{
    QPainterPath path;
    path.moveTo(box.topLeft());
    path.lineTo(box.right() - 5, box.top());
    path.lineTo(box.right(), box.top() + 5);
    path.lineTo(box.bottomRight());
    path.lineTo(box.bottomLeft());
    path.closeSubpath();
    p.setBrush(Paper);
    p.drawPath(path);
    p.drawLine(QPointF(box.right() - 5, box.top()), QPointF(box.right() - 5, box.top() + 5));
    p.drawLine(QPointF(box.right() - 5, box.top() + 5), QPointF(box.right(), box.top() + 5));
}

void disk(QPainter& p, QRectF box)
{
    p.setBrush(Accent);
    p.drawRoundedRect(box, 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(box.left() + 3, box.top() + 1, box.width() - 6, box.height() * 0.4));
    p.drawRect(QRectF(box.left() + 4, box.bottom() - box.height() * 0.35, box.width() - 8, box.height() * 0.35));
}

void text(QPainter& p, const QString& glyphs, int pixelSize, bool bold, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(QRectF(0, 0, IconSize, IconSize), Qt::AlignCenter, glyphs);
}

void lines(QPainter& p, const QList<std::pair<qreal, qreal>>& spans)
{
    qreal y = 6;
    for (const auto& [from, to] : spans) {
        p.drawLine(QPointF(from, y), QPointF(to, y));
        y += 4;
    }
}

void arrow(QPainter& p, bool round)
{
    QPainterPath path;
    path.moveTo(6, 14);
    path.cubicTo(6, 6, 18, 6, 18, 13);
    if (round)
        path.cubicTo(18, 19, 10, 20, 8, 17);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF({QPointF(2, 12), QPointF(10, 12), QPointF(6, 18)}));
}

const QHash<QString, Drawing>& drawings()
{
    static const QHash<QString, Drawing> all = {
        {QStringLiteral("new"), [](QPainter& p) { page(p, QRectF(5, 2.5, 14, 19)); }},
        {QStringLiteral("open"),
         [](QPainter& p) {
             p.setBrush(QColor(232, 196, 96));
             p.drawPolygon(QPolygonF({QPointF(2.5, 6), QPointF(9, 6), QPointF(11, 8.5), QPointF(21.5, 8.5),
                                      QPointF(21.5, 19.5), QPointF(2.5, 19.5)}));
         }},
        {QStringLiteral("save"), [](QPainter& p) { disk(p, QRectF(4, 4, 16, 16)); }},
        {QStringLiteral("saveall"),
         [](QPainter& p) {
             disk(p, QRectF(2, 2, 13, 13));
             disk(p, QRectF(9, 9, 13, 13));
         }},
        {QStringLiteral("cut"),
         [](QPainter& p) {
             p.drawLine(QPointF(7, 3), QPointF(15, 15));
             p.drawLine(QPointF(17, 3), QPointF(9, 15));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(7.5, 18), 3.5, 3.5);
             p.drawEllipse(QPointF(16.5, 18), 3.5, 3.5);
         }},
        {QStringLiteral("copy"),
         [](QPainter& p) {
             page(p, QRectF(3.5, 2.5, 11, 14));
             page(p, QRectF(9.5, 7.5, 11, 14));
         }},
        {QStringLiteral("paste"),
         [](QPainter& p) {
             p.setBrush(QColor(196, 150, 96));
             p.drawRoundedRect(QRectF(4, 4, 14, 18), 2, 2);
             p.setBrush(QColor(150, 150, 150));
             p.drawRect(QRectF(8, 2.5, 6, 3.5));
             page(p, QRectF(10.5, 9.5, 10, 12));
         }},
        {QStringLiteral("delete"),
         [](QPainter& p) {
             QPen pen(QColor(190, 40, 40), 3, Qt::SolidLine, Qt::RoundCap);
             p.setPen(pen);
             p.drawLine(QPointF(6, 6), QPointF(18, 18));
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
        {QStringLiteral("jkundofd"), [](QPainter& p) { arrow(p, false); }},
        {QStringLiteral("repeat"), [](QPainter& p) { arrow(p, true); }},
        {QStringLiteral("preview"),
         [](QPainter& p) {
             p.setBrush(QColor(200, 224, 248));
             p.drawEllipse(QPointF(12, 12), 9, 9);
             p.drawEllipse(QPointF(12, 12), 4, 9);
             p.drawLine(QPointF(3, 12), QPointF(21, 12));
         }},
        {QStringLiteral("project"),
         [](QPainter& p) {
             p.setBrush(QColor(140, 100, 60));
             p.drawRoundedRect(QRectF(3, 8, 18, 12), 2, 2);
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(9, 5, 6, 3));
         }},
        {QStringLiteral("center"), [](QPainter& p) { lines(p, {{4, 20}, {7, 17}, {4, 20}, {8, 16}}); }},
        {QStringLiteral("bold"), [](QPainter& p) { text(p, QStringLiteral("B"), 17, true); }},
        {QStringLiteral("italics"), [](QPainter& p) { text(p, QStringLiteral("I"), 17, false, true); }},
        {QStringLiteral("para"), [](QPainter& p) { text(p, QStringLiteral("\u00B6"), 17, true); }},
        {QStringLiteral("br"), [](QPainter& p) { text(p, QStringLiteral("\u21B5"), 18, true); }},
        {QStringLiteral("comment"), [](QPainter& p) { text(p, QStringLiteral("<!>"), 10, true); }},
        {QStringLiteral("hr"),
         [](QPainter& p) {
             p.setPen(QPen(Ink, 3));
             p.drawLine(QPointF(3, 12), QPointF(21, 12));
         }},
        {QStringLiteral("colour"),
         [](QPainter& p) {
             const QColor colours[] = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 90, 220), QColor(240, 200, 40)};
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(colours[i]);
                 p.drawRect(QRectF(3 + (i % 2) * 9, 3 + (i / 2) * 9, 9, 9));
             }
         }},
        {QStringLiteral("tagbar"), [](QPainter& p) { text(p, QStringLiteral("&&"), 14, true); }},
    };
    return all;
}

// The freedesktop icon names of the commands that have one.
const QHash<QString, QString>& themeNames()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("new"), QStringLiteral("document-new")},
        {QStringLiteral("open"), QStringLiteral("document-open")},
        {QStringLiteral("save"), QStringLiteral("document-save")},
        {QStringLiteral("cut"), QStringLiteral("edit-cut")},
        {QStringLiteral("copy"), QStringLiteral("edit-copy")},
        {QStringLiteral("paste"), QStringLiteral("edit-paste")},
        {QStringLiteral("delete"), QStringLiteral("edit-delete")},
        {QStringLiteral("jkundofd"), QStringLiteral("edit-undo")},
        {QStringLiteral("repeat"), QStringLiteral("edit-redo")},
        {QStringLiteral("preview"), QStringLiteral("document-print-preview")},
    };
    return names;
}

QIcon drawnIcon(const Drawing& drawing)
{
    QPixmap pixmap(IconSize * 2, IconSize * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.2));
    drawing(painter);
    return QIcon(pixmap);
}

} // namespace

QIcon toolbarIcon(const QString& key)
{
    const QString themeName = themeNames().value(key);
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    const auto drawing = drawings().find(key);
    return drawing == drawings().end() ? QIcon() : drawnIcon(*drawing);
}

} // namespace qhtml
