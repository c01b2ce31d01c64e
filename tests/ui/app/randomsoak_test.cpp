#include "core/app/appcommands.h"
#include "core/app/startup.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/base/recovery/recoverysession.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/opendocument.h"
#include "core/tags/palettes.h"
#include "core/tags/toolbars.h"
#include "randomanswers.h"
#include "scriptedui.h"
#include "testhome.h"
#include "ui/app/dialogregistry.h"
#include "ui/app/frmmdi.h"
#include "ui/app/toolwindowregistry.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "ui/tags/paletteentrylabel.h"
#include "ui/tags/palettewindow.h"
#include "ui/tags/toolbarstrip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <unordered_set>

using namespace qhtml;
using namespace qhtml::test;

namespace {

constexpr int SoakSteps = 10000;

// The commands the soak leaves out, each with its reason. Everything else in ProgramCommands(),
// including commands added later, is drawn.
const std::map<QString, const char*>& skippedCommands()
{
    static const std::map<QString, const char*> skipped{
        {CommandKey::Exit, "ends the program the soak drives"},
        {CommandKey::FrameExit, "ends the program the soak drives"},
    };
    return skipped;
}

// The soak's seed: QHTML_SOAK_SEED when set, else a fresh one (printed when a check fails).
std::uint32_t soakSeed()
{
    bool ok = false;
    const std::uint32_t set = qEnvironmentVariable("QHTML_SOAK_SEED").toUInt(&ok);
    return ok ? set : std::random_device{}();
}

int soakSteps()
{
    bool ok = false;
    const int set = qEnvironmentVariableIntValue("QHTML_SOAK_STEPS", &ok);
    return ok && set > 0 ? set : SoakSteps;
}

// A random page: words, tags, CR LF pairs and letters beyond ASCII, about size characters long.
QString randomText(RandomAnswers& random, int size)
{
    static const std::array<QString, 14> pieces{
        QStringLiteral("word "), QStringLiteral("<b>"), QStringLiteral("</b>"), QStringLiteral("<p align=\"center\">"),
        QStringLiteral("\r\n"), QStringLiteral("caf\u00e9 "), QStringLiteral("\u20ac"), QStringLiteral("\U0001F600"),
        QStringLiteral("<a href=\"#x\">"), QStringLiteral("</a>"), QStringLiteral("&amp;"), QStringLiteral("\t"),
        QStringLiteral("<!-- c -->"), QStringLiteral(">"),
    };
    QString text;
    while (text.size() < size)
        text += random.pick(pieces);
    return text;
}

// Counted with QString's own searches: the soak checks every pane after every step.
bool hasLoneLineBreak(const QString& text)
{
    const qsizetype pairs = text.count(QStringLiteral("\r\n"));
    return text.count(u'\r') != pairs || text.count(u'\n') != pairs;
}

// Answers whatever modal dialog or pop-up is up, at random: a few clicks on its buttons or
// typing into its fields, then Cancel (reject), and at last it is ended outright. Before each
// answer it calls seen: a dialog may change the page more than once (two words replaced in one
// spelling check are two steps of Undo), so the texts between its answers are texts an Undo may
// give back.
class RandomDialogCloser : public QObject
{
public:
    RandomDialogCloser(RandomAnswers& random, std::function<void()> seen) : m_random(random), m_seen(std::move(seen))
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }

private:
    void tick()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (dialog != m_dialog) {
            m_dialog = dialog;
            m_ticks = 0;
        }
        m_seen();
        const int tick = m_ticks++;
        if (tick < 4 && m_random.chance(60))
            act(*dialog);
        else if (tick < 8)
            dialog->reject();
        else
            dialog->done(QDialog::Rejected);
    }

    void act(QDialog& dialog)
    {
        QList<QWidget*> targets;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled())
                targets << button;
        }
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            if (field->isVisible() && field->isEnabled())
                targets << field;
        }
        if (targets.isEmpty())
            return;
        QWidget* target = m_random.pick(targets);
        // A click may open a dialog of its own; queued, it runs outside this timer's slot, so the
        // timer keeps ticking inside the new dialog's event loop and can close it too.
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        else
            static_cast<QLineEdit*>(target)->insert(m_random.input());
    }

    RandomAnswers& m_random;
    std::function<void()> m_seen;
    QTimer m_timer;
    QPointer<QDialog> m_dialog;
    int m_ticks = 0;
};

class RandomSoak : public ::testing::Test
{
protected:
    RandomSoak() : random(seed)
    {
        state.paths.ProgramFolder = home.programFolder();
        state.recovery.setRecoveryFolder(defaultRecoveryFolder());
        ui.answerAtRandom(&random);
        // A question may come in the middle of a step (a page's file changed on disk and its
        // window came to the front): the texts the windows hold then are texts an Undo may give back.
        ui.whileShowing = [this](const Message&) { rememberTexts(); };
        registerToolWindows(window);
        registerDialogs(ui.dialogs, window);
        for (int i = 0; i < 4; ++i)
            random.files << writePage(i);
    }

    // A page on disk to open: random text, one of them near the text-space limit, one in
    // Windows-1252 with line feeds.
    QString writePage(int number)
    {
        const QString path = home.path(QStringLiteral("soak%1.htm").arg(number));
        QString text = randomText(random, number == 0 ? TextSpaceLimit - 40 : 200 + random.below(3000));
        QByteArray bytes = text.toUtf8();
        if (number == 1) {
            text.remove(QStringLiteral("\U0001F600")).remove(QStringLiteral("\u20ac"));
            bytes = text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toLatin1();
        }
        TestHome::write(path, bytes);
        return path;
    }

    // Opens pages not open yet until three windows are open, starting at a random one, and
    // remembers the texts they open with.
    void keepSomeWindowsOpen()
    {
        const int first = random.below(int(random.files.size()));
        bool opened = false;
        for (int i = 0; i < random.files.size() && state.documents.openCount() < 3; ++i) {
            const QString& path = random.files.at((first + i) % random.files.size());
            if (!isOpen(path))
                opened = OpenFile(window.editor(), path) || opened;
        }
        if (opened)
            rememberTexts();
    }

    bool isOpen(const QString& path) const
    {
        for (DocumentWindow* open : state.documents.openWindows()) {
            if (open->caption() == path)
                return true;
        }
        return false;
    }

    PaneWidget* activeWidget()
    {
        // The current window stays current while a palette or tool window has the focus.
        QMdiSubWindow* sub = window.mdiArea().currentSubWindow();
        auto* notePad = sub ? qobject_cast<frmNotePad*>(sub->widget()) : nullptr;
        return notePad ? &notePad->paneWidget() : nullptr;
    }

    // One random step; gives what it did, for the failure report.
    QString step()
    {
        const int kind = random.below(100);
        if (kind < 45)
            return runCommand();
        if (kind < 60)
            return pressToolbarButton();
        if (kind < 70)
            return runPaletteEntry();
        return typeKey();
    }

    QString runCommand()
    {
        const CommandTable& commands = ProgramCommands();
        const QStringList keys = commands.keys();
        const QString key = random.pick(keys);
        const Command* command = commands.find(key);
        if (skippedCommands().contains(key) || !CommandTable::isEnabled(*command, window.editor())
            || !CommandTable::isVisible(*command, window.editor()))
            return QStringLiteral("command %1 (not available)").arg(key);
        commands.run(window.editor(), key);
        return QStringLiteral("command ") + key;
    }

    QString pressToolbarButton()
    {
        const auto& buttons = random.chance(50) ? FileToolbarButtons() : TagToolbarButtons();
        const ToolbarButton& button = random.pick(buttons);
        QAction* action = window.toolbarStrip().button(button.key);
        if (!action || !action->isEnabled() || skippedCommands().contains(button.key))
            return QStringLiteral("button %1 (not available)").arg(button.key);
        action->trigger();
        return QStringLiteral("button ") + button.key;
    }

    QString runPaletteEntry()
    {
        const Palette& palette = random.pick(Palettes());
        QPushButton* button = window.toolbarStrip().paletteButton(palette.buttonName);
        if (!button || !button->isEnabled())
            return QStringLiteral("palette %1 (not available)").arg(palette.buttonName);
        button->click();
        auto* opened = window.findChild<PaletteWindow*>(palette.windowName);
        if (!opened)
            return QStringLiteral("palette %1 (did not open)").arg(palette.buttonName);
        QList<PaletteEntryLabel*> entries;
        for (PaletteEntryLabel* entry : opened->findChildren<PaletteEntryLabel*>()) {
            if (entry->isEnabled())
                entries << entry;
        }
        if (entries.isEmpty()) {
            opened->close();
            return QStringLiteral("palette %1 (empty)").arg(palette.buttonName);
        }
        PaletteEntryLabel* entry = random.pick(entries);
        const QString caption = entry->text();
        QTest::mouseClick(entry, Qt::LeftButton);
        if (QPointer<PaletteWindow> still = opened; still && still->isVisible())
            still->close();
        return QStringLiteral("palette %1 entry %2").arg(palette.buttonName, caption);
    }

    QString typeKey()
    {
        PaneWidget* widget = activeWidget();
        if (!widget)
            return QStringLiteral("key (no window)");
        static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 14> keys{{
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Home, Qt::ShiftModifier},
            {Qt::Key_End, Qt::NoModifier}, {Qt::Key_Up, Qt::ShiftModifier},
            {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_PageDown, Qt::ShiftModifier},
            {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ShiftModifier},
            {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Tab, Qt::NoModifier},
        }};
        static const QString characters = QStringLiteral("a<>/\" =\u00e9\u20ac");
        if (random.chance(50)) {
            const QChar typed = characters.at(random.below(int(characters.size())));
            // keyClicks() knows ASCII only; the event carries any letter as its text.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(typed), Qt::NoModifier);
            return QStringLiteral("typed ") + typed;
        }
        const auto& [key, modifiers] = random.pick(keys);
        QTest::keyClick(widget, key, modifiers);
        return QStringLiteral("key %1 %2").arg(int(key)).arg(int(modifiers));
    }

    // Every pane within the text space and free of lone line breaks; the visible texts are
    // remembered for the undo check. Once large documents have been on (a question answered Yes),
    // a page may have been opened or grown as one.
    void checkPanes(const QString& after)
    {
        largeDocumentsSeen = largeDocumentsSeen || state.largeDocuments.LargeDocuments;
        const DocumentLimits limits = documentLimits(largeDocumentsSeen);
        for (DocumentWindow* open : state.documents.openWindows()) {
            for (EditPane* pane : {&open->Text1(), &open->text2()}) {
                const QString text = pane->text();
                ASSERT_TRUE(limits.holds(text.size())) << text.size() << " after " << after.toStdString();
                ASSERT_FALSE(hasLoneLineBreak(text)) << "after " << after.toStdString();
                if (pane == &open->visiblePane())
                    held[open->slot()].insert(qHash(text));
            }
        }
    }

    void rememberTexts()
    {
        for (DocumentWindow* open : state.documents.openWindows())
            held[open->slot()].insert(qHash(open->visiblePane().text()));
    }

    // Undo of a changed window gives back a text the window held before.
    void checkUndo(const QString& after)
    {
        const int slot = state.documents.activeIndex;
        DocumentWindow* active = state.documents.window(slot);
        const Command& undo = *ProgramCommands().find(CommandKey::Undo);
        if (!active || !state.documents.slot(slot).changed || !CommandTable::isEnabled(undo, window.editor()))
            return;
        ProgramCommands().run(window.editor(), CommandKey::Undo);
        if (state.documents.window(slot) != active)
            return;
        ASSERT_TRUE(held[slot].contains(qHash(active->visiblePane().text()))) << "undo after " << after.toStdString();
    }

    const std::uint32_t seed = soakSeed();
    RandomAnswers random;
    TestHome home;
    ProgramState state;
    ScriptedUi ui;
    frmMDI window{state, ui};
    std::map<int, std::unordered_set<size_t>> held; // the texts each window has held
    bool largeDocumentsSeen = false; // large documents were on after some step
};

// QHTML_SOAK_SEED repeats a run; QHTML_SOAK_STEPS shortens or lengthens it.
TEST_F(RandomSoak, KeepsEveryTextWholeThroughRandomCommands)
{
    SCOPED_TRACE("QHTML_SOAK_SEED=" + std::to_string(seed));
    RunStartup(window.editor(), QString());
    FinishStartup(window.editor());
    RandomDialogCloser closer(random, [this] { rememberTexts(); });
    const int steps = soakSteps();
    for (int i = 0; i < steps; ++i) {
        keepSomeWindowsOpen();
        const QString done = step();
        QApplication::processEvents();
        const QString after = QStringLiteral("step %1: ").arg(i) + done;
        checkPanes(after);
        if (random.chance(25))
            checkUndo(after);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
