#pragma once

#include "core/base/program/programstate.h"

#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace qhtml {
struct Editor;
}

namespace qhtml::test {

struct TestEditor;

// One editing command on a pane, written with the marks of markedpane.h: the pane before and after,
// the answers its input box is given, the messages it shows and the search state it starts from.
// Core tests run every case on the memory pane and window tests on the pane on screen.
struct EditingCase
{
    std::string name;
    std::function<void(Editor&)> command;
    QString before;
    QString after;
    QStringList inputs = {};
    QStringList messages = {};
    SearchState search = {};
    int times = 1;
};

std::vector<EditingCase> editCommandCases();
std::vector<EditingCase> searchCases();
std::vector<EditingCase> replaceCases();

// Opens a window holding the case's text and runs it, checking the pane and the messages.
void runEditingCase(TestEditor& t, const EditingCase& c);

// A failing case shows its name.
inline void PrintTo(const EditingCase& c, std::ostream* out)
{
    *out << c.name;
}

// The case's name, for the test's name.
struct EditingCaseName
{
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

} // namespace qhtml::test
