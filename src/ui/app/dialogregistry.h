#pragma once

class QWidget;

namespace qhtml {

class DialogTable;

// Tells the dialog table how each of the program's modal dialogs is shown, over parent.
void registerDialogs(DialogTable& dialogs, QWidget& parent);

} // namespace qhtml
