#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// One screen of a common desktop's size, 1280 x 1024 at 96 dots per inch: a main window laid out
// for its bars fits on it, as on the desktops the program is used on.
const char* const OffscreenScreen =
    R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

} // namespace

// Window tests run on Qt's offscreen platform unless a display is asked for.
int main(int argc, char* argv[])
{
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(OffscreenScreen);
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
