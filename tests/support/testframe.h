#pragma once

#include "core/base/ports/documentview.h"
#include "core/base/ports/mainframe.h"
#include "core/base/state/filepanes.h"
#include "core/documents/memorypane.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace qhtml::test {

class TestFrame;

// A document window made of two in-memory panes; it records what was asked of it.
class MemoryView : public DocumentView
{
public:
    MemoryView(TestFrame& frame, int slot);
    ~MemoryView() override;

    EditPane& Text1() override { return text1Pane; }
    EditPane& text2() override { return text2Pane; }
    void setCaption(const QString& text) override { caption = text; }
    void showWindow() override { shown = true; }
    void activate() override { ++activations; }
    void maximize() override { maximized = true; }
    void minimize() override { minimized = true; }
    void repaint() override { ++repaints; }

    MemoryPane text1Pane;
    MemoryPane text2Pane;
    QString caption;
    bool shown = false;
    bool maximized = false;
    bool minimized = false;
    int activations = 0;
    int repaints = 0;

private:
    TestFrame& m_frame;
    int m_slot;
};

// The main window for core tests: document windows are MemoryViews.
class TestFrame : public MainFrame
{
public:
    std::unique_ptr<DocumentView> createDocumentView(int slot) override;
    void setMainWindowVisible(bool visible) override { mainWindowVisible = visible; }
    WindowGeometry mainWindowGeometry() const override { return geometry; }
    void setMainWindowGeometry(const WindowGeometry& to) override { geometry = to; }
    QSize mainWindowFrameSize() const override { return frameSize; }
    QSize screenSize() const override { return screen; }
    void maximizeMainWindow() override { mainWindowMaximized = true; }
    void setExtrasBarVisible(bool visible) override { extrasBarVisible = visible; }
    void arrangeWindows(Arrangement arrangement) override { lastArrangement = arrangement; }
    void showToolWindow(ToolWindow window) override { toolWindows.insert(window); }
    void closeToolWindow(ToolWindow window) override
    {
        toolWindows.erase(window);
        ++toolWindowCloses[window];
    }
    void raiseToolWindow(ToolWindow window) override { ++toolWindowRaises[window]; }
    bool toolWindowOpen(ToolWindow window) const override { return toolWindows.contains(window); }
    void closeMainWindow() override { ++mainWindowCloses; }
    void endAtOnce() override { ++endsAtOnce; }
    FilePaneState& filePanes() override { return filePaneState; }

    // The views of the open windows, by slot.
    std::map<int, MemoryView*> views;
    bool mainWindowVisible = false;
    bool extrasBarVisible = false;
    bool mainWindowMaximized = false;
    std::optional<Arrangement> lastArrangement;
    std::set<ToolWindow> toolWindows;
    std::map<ToolWindow, int> toolWindowCloses;
    std::map<ToolWindow, int> toolWindowRaises;
    // When set, makes the document windows in place of MemoryViews (the views map stays empty).
    std::function<std::unique_ptr<DocumentView>(int slot)> makeView;
    int mainWindowCloses = 0;
    int endsAtOnce = 0;
    FilePaneState filePaneState;
    WindowGeometry geometry{0, 0, 6000, 9000}; // twips: 400 x 600 pixels at 96 dpi
    QSize screen{19200, 14400};                // 1280 x 960 pixels
    QSize frameSize{0, 0};                     // no frame, as before the window shows
};

} // namespace qhtml::test
