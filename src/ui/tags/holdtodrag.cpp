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
    : QObject(list), m_list(list), m_prepare(std::move(prepare))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(hold);
    connect(&m_timer, &QTimer::timeout, this, &HoldToDrag::startDrag);
    list->viewport()->installEventFilter(this);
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
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid() || !m_prepare())
        return;
    auto* drag = new QDrag(m_list);
    drag->setMimeData(tagPairMimeData(current.data().toString()));
    drag->exec(Qt::CopyAction);
}

} // namespace qhtml
