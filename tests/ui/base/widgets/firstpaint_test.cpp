#include "ui/base/widgets/firstpaint.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

class PaintCountingWidget : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Every action given before the window shows runs once, in order, after the window's first paint;
// one given once it is painted runs too.
TEST(FirstPaint, EveryActionRunsOnceInOrderAfterTheFirstPaint)
{
    PaintCountingWidget window;
    QStringList ran;
    for (const char* name : {"first", "second", "third"})
        afterFirstPaint(window, [&window, &ran, name] {
            ran << QString::fromLatin1(name) + (window.paints > 0 ? "" : " unpainted");
        });
    EXPECT_TRUE(ran.isEmpty());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran.size() == 3; }, 5000));
    afterFirstPaint(window, [&ran] { ran << QStringLiteral("later"); });
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran.size() == 4; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(ran, QStringList({"first", "second", "third", "later"}));
}

} // namespace
