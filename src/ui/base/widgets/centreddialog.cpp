/*
 * Centres the dialog at each show event, measuring its frame so that the title bar counts too.
 */
#include "ui/base/widgets/centreddialog.h"

#include <QScreen>

namespace qhtml {

CentredDialog::CentredDialog(QWidget* parent) : QDialog(parent)
{
}

void CentredDialog::showEvent(QShowEvent* event)
{
    // QDialog may place the dialog itself here, so the move comes after.
    QDialog::showEvent(event);
    if (const QScreen* shown = screen()) {
        QRect placed = frameGeometry();
        placed.moveCenter(shown->availableGeometry().center());
        move(placed.topLeft());
    }
}

} // namespace qhtml
