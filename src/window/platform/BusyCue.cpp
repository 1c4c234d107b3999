#include "window/platform/BusyCue.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

namespace borvanto::platform {

namespace {

// A wait shorter than this needs no sign.
constexpr qint64 kCueAfterMs = 300;
// Often enough for an uncovered window to be drawn again without a visible
// lag, rarely enough to cost the work little.
constexpr qint64 kRepaintEveryMs = 100;

BusyCue* Innermost = nullptr;

// Refuses closing while the work that the window holds runs.
class RefuseClose : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

BusyCue::BusyCue() : outer_(Innermost) {
    started_.start();
    Innermost = this;
}

BusyCue::~BusyCue() {
    if (cursorShown_) QApplication::restoreOverrideCursor();
    Innermost = outer_;
}

void BusyCue::Working() {
    BusyCue* cue = Innermost;
    if (cue == nullptr) return;
    const qint64 now = cue->started_.elapsed();
    if (now < kCueAfterMs || now - cue->drawnAt_ < kRepaintEveryMs) return;
    if (!cue->cursorShown_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cue->cursorShown_ = true;
    }
    RefuseClose refuse;
    qApp->installEventFilter(&refuse);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    qApp->removeEventFilter(&refuse);
    cue->drawnAt_ = cue->started_.elapsed();
}

}  // namespace borvanto::platform
