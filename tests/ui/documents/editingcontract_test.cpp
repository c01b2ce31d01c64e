// The editing cases of the core tests, run on the pane on screen: the commands must leave it as
// they leave the memory pane.
#include "core/base/ports/documentview.h"
#include "editingcases.h"
#include "testeditor.h"
#include "ui/documents/frmnotepad.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// A document window made of a frmNotePad, without the main window around it.
class NotePadOnly : public DocumentView
{
public:
    explicit NotePadOnly(int slot) : m_notePad(slot) {}

    EditPane& Text1() override { return m_notePad.Text1(); }
    EditPane& text2() override { return m_notePad.text2(); }
    void setCaption(const QString&) override {}
    void showWindow() override {}
    void activate() override {}
    void maximize() override {}
    void minimize() override {}
    void repaint() override {}

private:
    frmNotePad m_notePad;
};

class EditingOnTheQtPane : public ::testing::TestWithParam<EditingCase>
{
protected:
    EditingOnTheQtPane()
    {
        t.frame.makeView = [](int slot) { return std::make_unique<NotePadOnly>(slot); };
    }

    TestEditor t;
};

TEST_P(EditingOnTheQtPane, LeavesThePaneAsDescribed)
{
    runEditingCase(t, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EditCommands, EditingOnTheQtPane, ::testing::ValuesIn(editCommandCases()), EditingCaseName());
INSTANTIATE_TEST_SUITE_P(Search, EditingOnTheQtPane, ::testing::ValuesIn(searchCases()), EditingCaseName());
INSTANTIATE_TEST_SUITE_P(ReplaceAll, EditingOnTheQtPane, ::testing::ValuesIn(replaceCases()), EditingCaseName());

} // namespace
