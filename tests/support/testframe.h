#pragma once

#include "app/mainframe.h"
#include "documents/documentview.h"
#include "documents/memorypane.h"

#include <map>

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

    MemoryPane text1Pane;
    MemoryPane text2Pane;
    QString caption;
    bool shown = false;
    bool maximized = false;
    bool minimized = false;
    int activations = 0;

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
    void setExtrasBarVisible(bool visible) override { extrasBarVisible = visible; }

    // The views of the open windows, by slot.
    std::map<int, MemoryView*> views;
    bool mainWindowVisible = false;
    bool extrasBarVisible = false;
};

} // namespace qhtml::test
