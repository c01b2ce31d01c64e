#include "ui/base/widgets/wholecaptions.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace qhtml {

namespace {

// What a window manager puts in a title bar beside the caption: the window's icon, its minimise,
// maximise and close buttons, and the gaps between them, in pixels.
constexpr int TitleBarButtonsWidth = 120;
const char* const WidenedProperty = "qhtmlWidenedForCaption";
const QString KeeperName = QStringLiteral("qhtmlCaptionKeeper");

// A message box sizes itself by its layout as it shows: a spacer as wide as the caption needs,
// which title bars write in bold, goes in first.
void widenForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || box.property(WidenedProperty).toBool())
        return;
    box.setProperty(WidenedProperty, true);
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + TitleBarButtonsWidth;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Sees every message box just before it shows.
class CaptionKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                widenForCaption(*box);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepMessageCaptionsWhole()
{
    if (!qApp || qApp->findChild<QObject*>(KeeperName, Qt::FindDirectChildrenOnly))
        return;
    auto* keeper = new CaptionKeeper(qApp);
    keeper->setObjectName(KeeperName);
    qApp->installEventFilter(keeper);
}

} // namespace qhtml
