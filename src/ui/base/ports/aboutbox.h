#pragma once

#include <QDialog>

namespace qhtml {

// The About box: the program's name, version and what it is for.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace qhtml
