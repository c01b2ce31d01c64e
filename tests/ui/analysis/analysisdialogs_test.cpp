/*
 * Runs each analysis command against the real dialog table and checks that the form it opens is
 * the expected one. The cases hold the commands as function pointers, so one test body serves them
 * both.
 */
#include "core/analysis/analysiscommands.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/app/dialogregistry.h"
#include "namedcase.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

using qhtml::test::PrintTo;

struct OpeningCase
{
    const char* name;
    void (*open)(Editor&);
    const char* form;
};

class AnalysisDialogs : public ::testing::TestWithParam<OpeningCase>
{
};

// The command shows its dialog, registered in the dialog table, until "&Done".
TEST_P(AnalysisDialogs, ShowOverTheMainWindowUntilDone)
{
    TestEditor t;
    t.openWindow(QStringLiteral("<P>"));
    QWidget mainWindow;
    registerDialogs(t.ui.dialogs, mainWindow);
    // Stays empty if no dialog comes up, so the comparison at the end fails then too.
    QString shown;
    // The command does not return while its modal dialog is open, so the second function has to
    // press Done.
    whileModal([&] { GetParam().open(t.editor); },
               [&shown](QWidget& dialog) {
                   shown = dialog.objectName();
                   click(dialog, QStringLiteral("&Done"));
               });
    EXPECT_EQ(shown, QString::fromLatin1(GetParam().form));
}

INSTANTIATE_TEST_SUITE_P(Commands, AnalysisDialogs,
                         ::testing::Values(OpeningCase{"HtmlChecker", OpenHtmlChecker, "Tagcheck"},
                                           OpeningCase{"PageStats", OpenPageStats, "Stats"}),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

} // namespace
