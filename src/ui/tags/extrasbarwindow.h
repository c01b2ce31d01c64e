#pragma once

#include "core/base/state/tagtables.h"

#include <QWidget>

#include <chrono>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace qhtml {

struct Editor;
class PlainLabel;

// The floating extras tag bar ("Extras"): the custom tags, the tag reference by category, and the
// characters and entities. A tool window of the main window, so it floats above it and stays out
// of the task bar. It shows what core gives and hands every click to core (core/tags/extrastabs).
class ExtrasBarWindow : public QWidget
{
    Q_OBJECT

public:
    ExtrasBarWindow(Editor& editor, QWidget* parent);

    // How long the mouse button is held on a list's line before the line is dragged.
    static constexpr std::chrono::milliseconds DragHold{100};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createCustomTab();
    QWidget* createTagsTab();
    QWidget* createExtendedTab();
    QWidget* createCharacterButtons(QWidget* parent);
    QListWidget* addList(QVBoxLayout& layout, const QString& name, const QStringList& lines);
    PlainLabel* addLabel(QVBoxLayout& layout, const QString& name, int lines = 1);
    void addSendButton(QVBoxLayout& layout, const QString& name, const std::function<void()>& send);
    void chooseCategory(int category);
    void showTag(const TagRecord& record);
    void showCustom(int row);
    void sendEntityLine();
    void handBackKeyboard();
    void handBackAfterClicks(QListWidget* list);

    Editor& m_editor;
    QTabWidget* m_tabs = nullptr;
    CustomTagTable m_customTags; // the custom tags as loaded with the bar, one per line of its list
    QListWidget* m_customList = nullptr;
    PlainLabel* m_customDescription = nullptr;
    PlainLabel* m_customStart = nullptr;
    PlainLabel* m_customClosing = nullptr;
    QComboBox* m_categories = nullptr;
    QListWidget* m_titles = nullptr;
    PlainLabel* m_tagComment = nullptr;
    PlainLabel* m_tagStart = nullptr;
    PlainLabel* m_tagEnd = nullptr;
    QListWidget* m_entities = nullptr;
};

// The maker of the extras bar's tool window.
QWidget* makeExtrasBarWindow(Editor& editor, QWidget* parent);

} // namespace qhtml
