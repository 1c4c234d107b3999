// Support for the window tests: the offscreen fallback, a test main that
// builds the program's application object, and helpers that find, read and
// answer message boxes (an ownerless box is not the active modal widget, so
// it is looked up among the top-level windows; see Boxes.h).
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QtTest/QtTest>
#include <functional>
#include <memory>

#include "window/Program.h"
#include "window/Unit1.h"
#include "window/platform/Application.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace guitest {

// The tests run on the offscreen platform unless QT_QPA_PLATFORM names
// another: plain runs and test discovery have no test environment, and on a
// desktop the windows would pop up and wait for activation by a window
// manager. On Windows they run on the windows platform, whatever is asked.
void UseOffscreenUnlessAsked();

// On the offscreen platform, a single screen of that many device pixels in
// place of the platform's default (800 x 600). Call before the application
// object exists.
void UseOffscreenScreen(int width, int height);

// Drops the offscreen platform's notes on what it cannot do for lack of a
// window manager (size hints, raising, grabbing); every other message stays. Called from
// initTestCase, after QtTest has installed its own message handler.
void QuietPlatformNotes();

// Whether a message box is open: any, or one captioned so. On Windows the
// boxes are the system's own, elsewhere Qt's.
bool AnyBoxOpen();
bool BoxOpen(const QString& caption);

// What a box showed while it was open.
struct SeenBox {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool applicationModal = false;  // the active modal widget, all windows blocked
    bool mainWindowEnabled = false;
    int width = 0;             // the box's outer width
    bool captionFits = false;  // in a title bar, beside its icon and buttons
    QStringList unexpected;    // other boxes closed after waiting in vain
};

// Watches for a box with the caption to appear (polling, as the box is
// opened inside the handler that the caller is about to run), records it,
// runs `meanwhile` while it is open, then presses its OK button. Gives up
// after a few seconds; a box that nobody closes would block for ever.
class BoxAnswerer {
  public:
    BoxAnswerer(QString caption, QWidget* mainWindow, std::function<void()> meanwhile = {});
    ~BoxAnswerer();
    const SeenBox& Seen() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

QStringList Lines(const QPlainTextEdit* memo);

// The form's control of that name; a test that names a missing control stops.
template <class T = QWidget>
T* Control(QWidget* form, const QString& name) {
    T* w = form->findChild<T*>(name);
    if (w == nullptr) qFatal("no control %s", qPrintable(name));
    return w;
}

// Replaces a field's text the way a user does: focus, select all, type.
void Type(QLineEdit* field, const QString& text);
void Click(QWidget* button);
// A left click at a point of a top-level window, delivered as the window
// system delivers a user's click: a window that a modal box disables does
// not get it.
void ClickAsWindowSystem(QWidget* window, QPoint point);
// A text dragged from elsewhere and dropped near a field's right end, as the
// system's drag and drop delivers it: entering, moving, dropping.
void DropText(QWidget* field, const QString& text);

// A "page" column with a row for each of the window's three pages, for a
// check that holds on every page.
void OnEveryPage();

// The window under test, made afresh by each test. The list's editing state
// belongs to the unit, not to a window, and would carry a test's half-done
// edit into the next; it is reset here for every suite.
class FormFixture {
  protected:
    std::unique_ptr<TForm1> form_;

    // A new window on screen (with `active`, also the active window).
    [[nodiscard]] bool OpenForm(bool active = false);
    // Closes the window; false if a box is still open after it.
    [[nodiscard]] bool CloseForm();

    template <class T = QWidget>
    T* Get(const QString& name) const {
        return Control<T>(form_.get(), name);
    }
    void ShowPage(const QString& page) const;
};

}  // namespace guitest

// Fails with the boxes that stood open instead, if any.
#define VERIFY_BOX_SHOWN(seen)                                                          \
    QVERIFY2((seen).shown, qPrintable(QStringLiteral("box not shown; open instead: ") + \
                                      (seen).unexpected.join(QStringLiteral("; "))))

#define BORVANTO_GUI_TEST_MAIN(TestObject)                       \
    int main(int argc, char** argv) {                            \
        guitest::UseOffscreenUnlessAsked();                      \
        borvanto::platform::Application application(argc, argv); \
        borvanto::SetUpApplication(application);                 \
        TestObject test;                                         \
        QTEST_SET_MAIN_SOURCE_PATH                               \
        return QTest::qExec(&test, argc, argv);                  \
    }
