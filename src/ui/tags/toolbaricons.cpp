/*
 * Paints the program's icons from vector drawings, looked up by key. toolbarIcon() finds the
 * drawing in the table built by drawings() and wraps it in a DrawnIcon, which QIcon then asks for
 * pixmaps. DrawnIcon::paint() scales the painter so that a drawing can use fixed coordinates in a
 * square of 24 units, and sets a thin default pen. Drawings may change pen and brush freely,
 * because paint() saves the painter's state before and restores it after.
 */
#include "ui/tags/toolbaricons.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>
#include <tuple>

namespace qhtml {

namespace {

constexpr int IconSize = 24; // the drawings' own square
constexpr qreal DisabledOpacity = 0.35;
const QColor Ink(40, 40, 48);
const QColor Paper(250, 250, 246);
const QColor Accent(40, 96, 176);

using Drawing = std::function<void(QPainter&)>;

// Draws a sheet with its top right corner folded over by 5 units, outlined in whatever pen is
// current. For the "new" icon the box runs from (5, 2.5) to (19, 21.5), so the cut goes from (14,
// 2.5) to (19, 7.5). The brush is left on Paper.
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

// Letters and signs are drawn as strokes, not set in a font: opening a font face costs more than
// the whole window.
void strokes(QPainter& p, const QPainterPath& path, qreal width)
{
    // Replaces the caller's pen and brush and leaves them so. A shape filled after this call needs
    // its own setBrush() and gets its outline in this wider, rounded pen.
    p.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Two open subpaths share the stem's top at (8, 4): the first draws the stem and lower bowl, the
// second the upper bowl, and they meet at height 11.5. The curves stop short of their control
// points: the lower bowl reaches x = 17.25, not 18.5, and the upper one 15.875, not 17.
void boldB(QPainter& p)
{
    QPainterPath path;
    path.moveTo(8, 4);
    path.lineTo(8, 20);
    path.lineTo(13.5, 20);
    path.cubicTo(18.5, 20, 18.5, 11.5, 13.5, 11.5);
    path.lineTo(8, 11.5);
    path.moveTo(8, 4);
    path.lineTo(12.5, 4);
    path.cubicTo(17, 4, 17, 11.5, 12.5, 11.5);
    strokes(p, path, 2.8);
}

void italicI(QPainter& p)
{
    QPainterPath path;
    path.moveTo(14.5, 4);
    path.lineTo(9.5, 20);
    path.moveTo(11, 4);
    path.lineTo(18, 4);
    path.moveTo(6, 20);
    path.lineTo(13, 20);
    strokes(p, path, 2);
}

void pilcrow(QPainter& p)
{
    QPainterPath bowl;
    bowl.moveTo(12, 4);
    bowl.lineTo(12, 13);
    bowl.cubicTo(5, 13, 5, 4, 12, 4);
    // The bowl is filled here, apart from the other lines, because strokes() switches the brush
    // off.
    p.setBrush(Ink);
    p.drawPath(bowl);
    QPainterPath path;
    path.moveTo(12, 4);
    path.lineTo(12, 20);
    path.moveTo(16, 4);
    path.lineTo(16, 20);
    path.moveTo(12, 4);
    path.lineTo(18, 4);
    strokes(p, path, 1.8);
}

void lineBreak(QPainter& p)
{
    QPainterPath path;
    path.moveTo(18, 5);
    path.lineTo(18, 14);
    path.lineTo(8, 14);
    strokes(p, path, 2);
    p.setBrush(Ink);
    // The arrowhead covers x from 3 to 8.5 while the line ends at 8, so the two overlap and leave
    // no gap.
    p.drawPolygon(QPolygonF({QPointF(3, 14), QPointF(8.5, 9.5), QPointF(8.5, 18.5)}));
}

void comment(QPainter& p)
{
    QPainterPath path;
    path.moveTo(7, 7);
    path.lineTo(2.5, 12);
    path.lineTo(7, 17);
    path.moveTo(12, 6);
    path.lineTo(12, 14);
    path.moveTo(17, 7);
    path.lineTo(21.5, 12);
    path.lineTo(17, 17);
    strokes(p, path, 1.6);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(12, 17.5), 1.1, 1.1);
}

// One unbroken stroke, from the foot at the lower right, up around the small loop and down around
// the large one; each piece starts where the last ended.
void ampersand(QPainter& p)
{
    QPainterPath path;
    path.moveTo(18.5, 20);
    path.lineTo(9.5, 10.5);
    path.cubicTo(6.5, 7.5, 8, 3.5, 11, 3.5);
    path.cubicTo(14, 3.5, 15, 7.5, 11.5, 10);
    path.lineTo(8.5, 12.5);
    path.cubicTo(4, 15.5, 6, 20.5, 10.5, 20.5);
    path.cubicTo(13.5, 20.5, 16, 18.5, 17.5, 14);
    strokes(p, path, 2);
}

// Draws one line per span, each 4 units below the last, starting at 6. The four spans of "center"
// lie at 6, 10, 14 and 18; a sixth would fall at 26, outside the square. Each of its spans has its
// middle at 12, as in (4 + 20) / 2 and (7 + 17) / 2.
void lines(QPainter& p, const QList<std::pair<qreal, qreal>>& spans)
{
    qreal y = 6;
    for (const auto& [from, to] : spans) {
        p.drawLine(QPointF(from, y), QPointF(to, y));
        y += 4;
    }
}

// Both forms share the arch and the head at the lower left, which points down. With round set, the
// curve goes on from (18, 13) below the arch, back towards the head. The brush is off for the
// curve, as a filled open path would be closed and painted solid.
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
    // Built once, on the first call, and shared by all later lookups. A new icon needs just an
    // entry here under its button's key.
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
             // Drawn second so that it covers the lower right part of the first disk; the order
             // makes it the one in front.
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
             // Replaces the default pen for this icon alone; paint() puts the painter's old state
             // back afterwards.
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
        {QStringLiteral("bold"), boldB},
        {QStringLiteral("italics"), italicI},
        {QStringLiteral("para"), pilcrow},
        {QStringLiteral("br"), lineBreak},
        {QStringLiteral("comment"), comment},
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
                 // The remainder gives the column and the whole-number division the row: i = 1
                 // lands at (12, 3), i = 2 at (3, 12) and i = 3 at (12, 12), so the four squares
                 // fill 3 to 21 both ways.
                 p.drawRect(QRectF(3 + (i % 2) * 9, 3 + (i / 2) * 9, 9, 9));
             }
         }},
        {QStringLiteral("tagbar"), ampersand},
        {LinkIconKey,
         [](QPainter& p) {
             page(p, QRectF(3.5, 2.5, 13, 17));
             // Set after page(), whose outline should keep the thin default pen.
             p.setPen(QPen(Accent, 2.2));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(8, 13, 8, 5), 2.5, 2.5);
             p.drawRoundedRect(QRectF(13, 16, 8, 5), 2.5, 2.5);
         }},
        {PictureIconKey,
         [](QPainter& p) {
             p.setBrush(QColor(200, 224, 248));
             p.drawRect(QRectF(2.5, 4.5, 19, 15));
             p.setBrush(QColor(240, 200, 40));
             p.drawEllipse(QPointF(16.5, 9), 2, 2);
             p.setBrush(QColor(40, 170, 60));
             p.drawPolygon(QPolygonF({QPointF(2.5, 19.5), QPointF(9, 10), QPointF(14, 16), QPointF(16.5, 13.5),
                                      QPointF(21.5, 19.5)}));
         }},
    };
    return all;
}

// An icon painted when it is first shown, at the size it is shown at; a disabled button's is faint.
class DrawnIcon : public QIconEngine
{
public:
    explicit DrawnIcon(Drawing drawing) : m_drawing(std::move(drawing)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The state is left out of the key because paint() ignores it, while the mode counts
        // because a disabled icon looks different. A new entry starts as a null pixmap, which is
        // the sign that it still has to be painted. The reference stays valid, as a std::map does
        // not move its elements.
        QPixmap& drawn = m_drawn[{size.width(), size.height(), int(mode)}];
        if (drawn.isNull()) {
            drawn = QPixmap(size);
            // A new pixmap's contents are undefined until filled, and the drawings do not cover
            // the whole square.
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            paint(&painter, QRect(QPoint(), size), mode, state);
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Moves before scaling, so the offset counts in the target's own units. At 22 by 22 the
        // factor is 22 / 24, which puts the drawing's centre from (12, 12) to (11, 11).
        painter->translate(rect.topLeft());
        painter->scale(qreal(rect.width()) / IconSize, qreal(rect.height()) / IconSize);
        // The opacity applies to each shape as it is drawn, not to the finished icon, so where
        // shapes overlap the lower one shows through a little.
        if (mode == QIcon::Disabled)
            painter->setOpacity(DisabledOpacity);
        painter->setPen(QPen(Ink, 1.2));
        m_drawing(*painter);
        painter->restore();
    }

    // The copy takes the drawing but not the painted pixmaps; it paints its own when asked. The
    // caller owns it.
    QIconEngine* clone() const override { return new DrawnIcon(m_drawing); }

private:
    Drawing m_drawing;
    std::map<std::tuple<int, int, int>, QPixmap> m_drawn; // by width, height and mode
};

} // namespace

QIcon toolbarIcon(const QString& key)
{
    const auto drawing = drawings().find(key);
    // QIcon takes ownership of the engine. Each call makes a new one with its own pixmaps, so keep
    // the returned icon rather than asking again for each use.
    return drawing == drawings().end() ? QIcon() : QIcon(new DrawnIcon(*drawing));
}

} // namespace qhtml
