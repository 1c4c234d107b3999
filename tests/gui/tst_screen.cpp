// The window on a screen smaller than the form: a 1400 x 1000 screen, at the
// scale that QT_SCALE_FACTOR gives (2 when it is not set), where 2 leaves
// 700 x 500 device-independent pixels. The window opens inside the screen's
// free area; where the form is larger, it fills that area and every control
// stays in reach by scrolling and by the Tab key.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <memory>

#include "GuiTest.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"

namespace {

const QSize kDesignedClient(667, 473);
// What the window manager's frame may take beyond the frame that the
// platform draws: a title bar.
const int kFrameAllowance = 48;

}  // namespace

class ScreenTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    QScrollArea* Scroll() const { return qobject_cast<QScrollArea*>(form_->centralWidget()); }

  private slots:
    void initTestCase() {
        guitest::QuietPlatformNotes();
        QVERIFY(OpenForm());
        QVERIFY(Scroll() != nullptr);
    }
    void cleanupTestCase() { QVERIFY(CloseForm()); }

    void opensInsideTheFreeArea() {
        const QRect area = form_->screen()->availableGeometry();
        QVERIFY2(area.contains(form_->frameGeometry()),
                 qPrintable(QString("frame %1,%2 %3x%4 outside %5x%6")
                                .arg(form_->frameGeometry().x())
                                .arg(form_->frameGeometry().y())
                                .arg(form_->frameGeometry().width())
                                .arg(form_->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
    }

    // Each direction on its own: the designed size, without a scroll bar,
    // where it fits (wider by the other direction's scroll bar where that
    // one scrolls); the whole free area where it does not.
    void designedSizeOrTheWholeArea() {
        const QRect area = form_->screen()->availableGeometry();
        const QSize client = form_->centralWidget()->size();
        const QSize pages = form_->PageControl1->size();
        QVERIFY(pages.width() >= kDesignedClient.width());
        QVERIFY(pages.height() >= kDesignedClient.height());
        if (client.width() < kDesignedClient.width()) {
            QVERIFY(form_->frameGeometry().width() >= area.width() - kFrameAllowance);
        } else {
            QVERIFY(!Scroll()->horizontalScrollBar()->isVisible());
        }
        if (client.height() < kDesignedClient.height()) {
            QVERIFY(form_->frameGeometry().height() >= area.height() - kFrameAllowance);
        } else {
            QVERIFY(!Scroll()->verticalScrollBar()->isVisible());
        }
        if (!Scroll()->verticalScrollBar()->isVisible() &&
            !Scroll()->horizontalScrollBar()->isVisible()) {
            QCOMPARE(client, kDesignedClient);
        }
        // An area too low for the form and a frame (the 1400 x 1000 screen at
        // scale 2 leaves 500 pixels) cannot hold it. The Windows build runs on
        // the real screen of its display, where the form may fit.
        if (area.height() - kFrameAllowance < kDesignedClient.height()) {
            QVERIFY(client.height() < kDesignedClient.height());
        }
    }

    // The scroll range reaches every control of every page.
    void everyControlWithinScrollReach_data() { guitest::OnEveryPage(); }
    void everyControlWithinScrollReach() {
        QFETCH(QString, page);
        ShowPage(page);
        QScrollArea* scroll = Scroll();
        const QSize viewport = scroll->viewport()->size();
        const QRect reach(0, 0, viewport.width() + scroll->horizontalScrollBar()->maximum(),
                          viewport.height() + scroll->verticalScrollBar()->maximum());
        QWidget* sheet = form_->PageControl1->currentWidget();
        // The controls a user works with (the frames of the group boxes stand
        // out of their pages by design).
        for (QWidget* control : sheet->findChildren<QWidget*>()) {
            const bool used = qobject_cast<QLineEdit*>(control) ||
                              qobject_cast<QPushButton*>(control) ||
                              qobject_cast<QPlainTextEdit*>(control) ||
                              dynamic_cast<borvanto::platform::ListBox*>(control) != nullptr;
            if (!used) continue;
            const QRect r(control->mapTo(form_->PageControl1, QPoint(0, 0)), control->size());
            QVERIFY2(reach.contains(r), qPrintable(control->objectName()));
        }
    }

    // Tab brings the control it moves to into sight.
    void tabScrollsToTheFocus() {
        ShowPage("TabSheet2");
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Scroll()->verticalScrollBar()->setValue(0);
        form_->ListBox1->setFocus();
        QTest::keyClick(form_->ListBox1, Qt::Key_Tab);  // to Memo2, the page's lowest control
        auto* memo = Get<QPlainTextEdit>("Memo2");
        QCOMPARE(QApplication::focusWidget(), memo);
        const QRect shown(memo->mapTo(Scroll()->viewport(), QPoint(0, 0)), memo->size());
        QVERIFY(Scroll()->viewport()->rect().intersects(shown));
        QVERIFY(Scroll()->viewport()->rect().contains(shown.topLeft()));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    guitest::UseOffscreenUnlessAsked();
    guitest::UseOffscreenScreen(1400, 1000);
    borvanto::platform::Application application(argc, argv);
    borvanto::SetUpApplication(application);
    ScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen.moc"
