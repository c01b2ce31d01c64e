/*
 * Stores what the main window shows and signals changes to it. Each setter stores its value before
 * it emits, so a receiver that reads the state back sees the new one. Most return early when
 * nothing changed, which also stops a receiver that sets the same value again from looping;
 * setChangeLabel and setRecentFiles emit on every call.
 */
#include "core/base/state/framestate.h"

namespace qhtml {

void FrameState::setChangeLabel(const QString& text)
{
    m_changeLabel = text;
    Q_EMIT changeLabelChanged(text);
}

void FrameState::setFileNamePanel(const QString& text)
{
    if (m_fileNamePanel == text)
        return;
    m_fileNamePanel = text;
    Q_EMIT fileNamePanelChanged(text);
}

void FrameState::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    Q_EMIT captionChanged(caption);
}

void FrameState::setButtonEnabled(const QString& key, bool enabled)
{
    // The first call for a key is stored and signalled even when it says enabled, which an unknown
    // key already reads as.
    if (m_buttons.contains(key) && m_buttons.value(key) == enabled)
        return;
    m_buttons.insert(key, enabled);
    Q_EMIT buttonEnabledChanged(key, enabled);
}

void FrameState::setButtonChecked(const QString& key, bool checked)
{
    // Here an unknown key reads as released, so releasing it stores and signals nothing.
    if (buttonChecked(key) == checked)
        return;
    m_checkedButtons.insert(key, checked);
    Q_EMIT buttonCheckedChanged(key, checked);
}

void FrameState::setTabCaptions(const QStringList& captions)
{
    if (m_tabCaptions == captions)
        return;
    m_tabCaptions = captions;
    Q_EMIT tabsChanged();
}

void FrameState::setCurrentTab(int index)
{
    // The index is not checked against the number of captions.
    if (m_currentTab == index)
        return;
    m_currentTab = index;
    Q_EMIT currentTabChanged(index);
}

void FrameState::setToolbarVisible(bool visible)
{
    if (m_toolbarVisible == visible)
        return;
    m_toolbarVisible = visible;
    Q_EMIT toolbarVisibleChanged(visible);
}

void FrameState::setButtonTips(bool on)
{
    if (m_buttonTips == on)
        return;
    m_buttonTips = on;
    Q_EMIT buttonTipsChanged(on);
}

void FrameState::setRecentFiles(const QStringList& files)
{
    m_recentFiles = files;
    Q_EMIT recentFilesChanged();
}

void FrameState::setBarPlacement(bool toolbarAtTop, bool tabsAtTop)
{
    if (m_toolbarAtTop == toolbarAtTop && m_tabsAtTop == tabsAtTop)
        return;
    // Both places are stored before the single signal, so a receiver never sees one new and one
    // old.
    m_toolbarAtTop = toolbarAtTop;
    m_tabsAtTop = tabsAtTop;
    Q_EMIT barPlacementChanged();
}

} // namespace qhtml
