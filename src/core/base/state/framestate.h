#pragma once

#include "core/base/text/programtitle.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qhtml {

// What the main window shows that the program's rules decide: the change state, the status bar
// texts, the caption, which toolbar buttons are enabled (by key), the tab strip and whether the
// toolbar strip is shown. The window on screen follows these values through the signals.
class FrameState : public QObject
{
    Q_OBJECT

public:
    const QString& changeLabel() const { return m_changeLabel; }
    void setChangeLabel(const QString& text);
    const QString& fileNamePanel() const { return m_fileNamePanel; }
    void setFileNamePanel(const QString& text);
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // A toolbar button by its key ("save", "saveall", "jkundofd", ...); unknown keys are enabled.
    bool buttonEnabled(const QString& key) const { return m_buttons.value(key, true); }
    void setButtonEnabled(const QString& key, bool enabled);
    // A check button shown pressed ("tagbar" while the extras bar is open); unknown keys are released.
    bool buttonChecked(const QString& key) const { return m_checkedButtons.value(key, false); }
    void setButtonChecked(const QString& key, bool checked);

    const QStringList& tabCaptions() const { return m_tabCaptions; }
    void setTabCaptions(const QStringList& captions);
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int index);
    // While set, selecting a tab does not activate a window.
    bool tabGuard = false;

    bool toolbarVisible() const { return m_toolbarVisible; }
    void setToolbarVisible(bool visible);

    // Whether the toolbar buttons show their tips.
    bool buttonTips() const { return m_buttonTips; }
    void setButtonTips(bool on);

    // The recent files the menus list, newest first.
    const QStringList& recentFiles() const { return m_recentFiles; }
    void setRecentFiles(const QStringList& files);

    // Where the toolbar strip and the tab strip stand: at the top of the documents or below them.
    // The tab strip is always the bar nearest the documents.
    bool toolbarAtTop() const { return m_toolbarAtTop; }
    bool tabsAtTop() const { return m_tabsAtTop; }
    void setBarPlacement(bool toolbarAtTop, bool tabsAtTop);

    // Has the menus shown again as their commands' rules now give them, after a change the menus
    // cannot see (the add-on programs' names).
    void refreshMenus() { Q_EMIT menusChanged(); }

Q_SIGNALS:
    void changeLabelChanged(const QString& text);
    void fileNamePanelChanged(const QString& text);
    void captionChanged(const QString& caption);
    void buttonEnabledChanged(const QString& key, bool enabled);
    void buttonCheckedChanged(const QString& key, bool checked);
    void tabsChanged();
    void currentTabChanged(int index);
    void toolbarVisibleChanged(bool visible);
    void barPlacementChanged();
    void recentFilesChanged();
    void buttonTipsChanged(bool on);
    void menusChanged();

private:
    QString m_changeLabel;
    QString m_fileNamePanel;
    QString m_caption = ProgramTitle;
    QHash<QString, bool> m_buttons;
    QHash<QString, bool> m_checkedButtons;
    QStringList m_tabCaptions{QString()};
    int m_currentTab = 0;
    bool m_toolbarVisible = false;
    QStringList m_recentFiles;
    bool m_buttonTips = true;
    bool m_toolbarAtTop = true;
    bool m_tabsAtTop = false;
};

} // namespace qhtml
