#pragma once

#include <QDialog>

namespace qhtml {

// A dialog that stands in the middle of its screen each time it is shown, as the wizards and
// their code preview do, rather than over the window that opened it.
class CentredDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CentredDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace qhtml
