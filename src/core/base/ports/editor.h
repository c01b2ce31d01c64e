#pragma once

namespace qhtml {

class MainFrame;
class Ui;
struct ProgramState;

// What a command works with: the program's state, the person (dialogs and messages) and the main
// window. Commands are functions that take it.
struct Editor
{
    ProgramState& state;
    Ui& ui;
    MainFrame& frame;
};

} // namespace qhtml
