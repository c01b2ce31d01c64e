/*
 * Sees drag events before the watched widgets do and turns accepted drops into program commands.
 * The watch calls register widgets and mark those that take tag pairs. Enter, move and drop pass
 * the same test, but commands run on the drop alone.
 */
#include "ui/app/droptarget.h"

#include "core/documents/opendocument.h"
#include "core/tags/customtags.h"
#include "ui/tags/holdtodrag.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace qhtml {

namespace {

// Marks the widgets that take tag pairs.
const char* const TakesTagPairsProperty = "qhtmlTakesTagPairs";

} // namespace

QStringList droppedLocalFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    // A web link among the URLs is skipped: one file and one link give one path.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

DropTarget::DropTarget(Editor& editor, QObject* parent) : QObject(parent), m_editor(editor)
{
}

void DropTarget::watchPane(QWidget& viewport)
{
    viewport.setProperty(TakesTagPairsProperty, true);
    watchWindow(viewport);
}

void DropTarget::watchWindow(QWidget& window)
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool DropTarget::takes(const QObject* watched, const QMimeData* data) const
{
    // An unset property reads as false, so a widget registered through watchWindow() alone takes
    // files but no tag pairs.
    return (isTagPairDrag(data) && watched->property(TakesTagPairsProperty).toBool())
        || !droppedLocalFiles(data).isEmpty();
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Enter, move and drop events all derive from QDropEvent, so the cast holds.
    auto* drop = static_cast<QDropEvent*>(event);
    if (!takes(watched, drop->mimeData()))
        return QObject::eventFilter(watched, event);
    // Copy replaces whatever was proposed, since a move could let the source remove its originals.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        if (isTagPairDrag(drop->mimeData()))
            DropTagPair(m_editor);
        else
            OpenDroppedFiles(m_editor, droppedLocalFiles(drop->mimeData()));
        // The drag came from another window (the extras bar, a palette, a file manager): typing
        // goes on in the window that took the drop.
        if (auto* widget = qobject_cast<QWidget*>(watched))
            widget->window()->activateWindow();
    }
    // True stops the widget from handling the same event again.
    return true;
}

} // namespace qhtml
