#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

class QAbstractItemView;
class QMimeData;
class QWidget;

namespace qhtml {

// The format of a drag that carries a tag pair. The pair itself travels in the program state
// (TagState::dragTagPair); the drag data only tells a pane that the drop is one of ours.
inline const QString TagPairDragFormat = QStringLiteral("application/x-quorbel-html-tag-pair");

// Drag data of a tag pair, with the dragged line as text for other programs.
QMimeData* tagPairMimeData(const QString& line);
bool isTagPairDrag(const QMimeData* data);

// Starts dragging a list's current line once the mouse button has been held down on it for a while;
// releasing the button sooner leaves a plain click. `prepare` runs just before the drag starts (it
// sets the dragged pair) and returns false when there is nothing to drag.
class HoldToDrag : public QObject
{
public:
    HoldToDrag(QAbstractItemView* list, std::chrono::milliseconds hold, std::function<bool()> prepare);
    // The same for any widget (an icon): `line` gives the text the drag carries for other programs.
    HoldToDrag(QWidget* source, std::chrono::milliseconds hold, std::function<bool()> prepare,
               std::function<QString()> line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag();

    QWidget* m_source;
    QTimer m_timer;
    std::function<bool()> m_prepare;
    std::function<QString()> m_line;
};

} // namespace qhtml
