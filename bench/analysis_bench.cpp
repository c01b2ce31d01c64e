// The HTML checker and the page statistics: the report and the scan of a full page, and showing
// their results in the dialogs' lists (offscreen); tidy's HTML5 check and the spelling of a page,
// and the spelling underline of a full pane.
#include "core/analysis/html5check.h"
#include "core/analysis/htmlchecker.h"
#include "core/analysis/pagestatistics.h"
#include "core/base/program/programstate.h"
#include "core/base/spelling/pagewords.h"
#include "ui/documents/panewidget.h"
#include "ui/documents/spellingunderline.h"
#include "ui/analysis/stretchlistmodel.h"
#include "offscreenmain.h"
#include "samplepage.h"

#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qhtml;

namespace {

const QString Caption = QStringLiteral("/home/ann/web/walks.htm");

void CheckPage(benchmark::State& state)
{
    const QString page = samplePage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(checkHtml(page, AllTargetsTicked));
    state.counters["lines"] = double(checkHtml(page, AllTargetsTicked).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CheckPage)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void ScanPage(benchmark::State& state)
{
    const QString page = samplePage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pageStatistics(page, Caption));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ScanPage)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A page of brackets: every ">" lists everything from the one "<".
void ScanBrackets(benchmark::State& state)
{
    const QString page = u'<' + QString(int(state.range(0)) - 1, u'>');
    for (auto _ : state)
        benchmark::DoNotOptimize(pageStatistics(page, Caption));
}
BENCHMARK(ScanBrackets)->Arg(30000)->Unit(benchmark::kMillisecond);

// The checker's report of a full page into its list, as "&Check" shows it.
void ShowCheckReport(benchmark::State& state)
{
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(500, 300);
    list.show();
    const QStringList report = checkHtml(samplePage(30000), AllTargetsTicked);
    for (auto _ : state) {
        list.clear();
        list.addItems(report);
        QApplication::processEvents();
    }
}
BENCHMARK(ShowCheckReport)->Unit(benchmark::kMillisecond);

// A full page's tags into the statistics' tag list, as "&Scan Document" shows them.
void ShowTagList(benchmark::State& state)
{
    StretchListModel model;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(500, 300);
    view.show();
    const PageStatistics statistics = pageStatistics(samplePage(30000), Caption);
    for (auto _ : state) {
        model.setEntries(statistics.tags);
        QApplication::processEvents();
    }
    state.counters["tags"] = double(statistics.tags.size());
}
BENCHMARK(ShowTagList)->Unit(benchmark::kMillisecond);

void CheckPageAsHtml5(benchmark::State& state)
{
    const QString page = samplePage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(html5Findings(page));
    state.counters["findings"] = double(html5Findings(page).findings.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CheckPageAsHtml5)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Every word of a page's text looked up, as --spell does, once the dictionary is open; the
// dictionary's verdicts are cached, as they are for the run.
void SpellPage(benchmark::State& state)
{
    const QString page = samplePage(int(state.range(0)));
    Spelling spelling;
    QTemporaryDir folder;
    const PageSpeller speller = spelling.spellerFor(page, folder.path() + u'/');
    qsizetype misspelt = 0;
    for (auto _ : state) {
        misspelt = 0;
        visitPageWords(page, 0, PageEnd, [&](PageWord&& word) {
            misspelt += spelling.accepts(*speller.speller, word.word) ? 0 : 1;
            return true;
        });
    }
    state.counters["misspelt"] = double(misspelt);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SpellPage)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Opening en_US, as the first check of a run does.
void OpenDictionary(benchmark::State& state)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        Spelling spelling;
        benchmark::DoNotOptimize(spelling.spellerFor(QString(), folder.path() + u'/'));
    }
}
BENCHMARK(OpenDictionary)->Unit(benchmark::kMillisecond);

// One pass of the underline as you type over a full pane scrolled to its middle.
void UnderlineFullPane(benchmark::State& state)
{
    QTemporaryDir folder;
    ProgramState program;
    program.paths.ProgramFolder = folder.path() + u'/';
    program.settings.UnderlineMisspelt = true;
    PaneWidget widget;
    widget.resize(800, 600);
    widget.setPlainText(samplePage(int(state.range(0))).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    widget.show();
    QApplication::processEvents();
    widget.verticalScrollBar()->setValue(widget.verticalScrollBar()->maximum() / 2);
    SpellingUnderline underline(widget, program);
    underline.underline();
    for (auto _ : state) {
        underline.underline();
        QApplication::processEvents();
    }
    state.counters["marks"] = double(widget.extraSelections().size());
}
BENCHMARK(UnderlineFullPane)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
