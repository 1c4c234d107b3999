/*
 * An event filter waits for the window's first paint event, then quits the event loop from a zero
 * timer, printing the time first if asked to.
 */
#include "window/platform/FirstShow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace borvanto::platform {

namespace {

class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe(QObject* parent, bool printTime) : QObject(parent), printTime_(printTime) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter stays installed after the first paint; the flag keeps later ones from queuing
        // another quit.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the painted frame is flushed to the screen first.
            QTimer::singleShot(0, [printTime = printTime_] {
                if (printTime) PrintTime();
                QCoreApplication::quit();
            });
        }
        // The filter runs before the window handles the event, so returning true here would
        // suppress the painting itself.
        return false;
    }

  private:
    static void PrintTime() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // The nanoseconds are padded to nine digits: 5 s and 42 ns print as 5.000000042.
        std::printf("first-shown %ld.%09ld\n", static_cast<long>(now.tv_sec), now.tv_nsec);
        std::fflush(stdout);
    }

    bool printTime_;
    bool seen_ = false;
};

}  // namespace

void QuitAfterFirstShowIfAsked(QWidget* window) {
    // A variable set to an empty value counts as not set.
    if (qEnvironmentVariableIsEmpty("BORVANTO_BENCH_QUIT_AFTER_SHOW")) return;
    window->installEventFilter(new FirstPaintProbe(window, true));
}

void QuitAfterFirstShow(QWidget* window) {
    window->installEventFilter(new FirstPaintProbe(window, false));
}

}  // namespace borvanto::platform
