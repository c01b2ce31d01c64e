/*
 * Turns a long press into a drag: a press on the watched widget starts a single-shot timer, and a
 * release before it runs out stops it. On timeout the line's text is fetched, the caller's
 * preparation is asked for consent, and a copy drag starts with data that isTagPairDrag recognises
 * by its format.
 */
#include "ui/tags/holdtodrag.h"

#include <QAbstractItemView>
#include <QDrag>
#include <QEvent>
#include <QMimeData>

namespace qhtml {

QMimeData* tagPairMimeData(const QString& line)
{
    auto* data = new QMimeData;
    data->setData(TagPairDragFormat, line.toUtf8());
    data->setText(line);
    return data;
}

bool isTagPairDrag(const QMimeData* data)
{
    return data != nullptr && data->hasFormat(TagPairDragFormat);
}

HoldToDrag::HoldToDrag(QAbstractItemView* list, std::chrono::milliseconds hold, std::function<bool()> prepare)
    : HoldToDrag(list, hold, std::move(prepare), [list] {
          const QModelIndex current = list->currentIndex();
          return current.isValid() ? current.data().toString() : QString();
      })
{
    // An item view gets its mouse events through its viewport, so the filter the delegated
    // constructor puts on the list itself would miss presses on the lines.
    list->viewport()->installEventFilter(this);
}

HoldToDrag::HoldToDrag(QWidget* source, std::chrono::milliseconds hold, std::function<bool()> prepare,
                       std::function<QString()> line)
    : QObject(source), m_source(source), m_prepare(std::move(prepare)), m_line(std::move(line))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(hold);
    connect(&m_timer, &QTimer::timeout, this, &HoldToDrag::startDrag);
    source->installEventFilter(this);
}

bool HoldToDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_timer.start();
    else if (event->type() == QEvent::MouseButtonRelease)
        m_timer.stop();
    return QObject::eventFilter(watched, event);
}

void HoldToDrag::startDrag()
{
    const QString line = m_line();
    // The empty check comes first, so m_prepare and its side effects are skipped when there is no
    // current line.
    if (line.isEmpty() || !m_prepare())
        return;
    auto* drag = new QDrag(m_source);
    drag->setMimeData(tagPairMimeData(line));
    drag->exec(Qt::CopyAction);
}

} // namespace qhtml
