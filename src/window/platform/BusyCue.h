// A long piece of work on the window's one thread: past a moment the cursor
// turns busy, and the window keeps being drawn while the work goes on.
#pragma once

#include <QElapsedTimer>

namespace borvanto::platform {

class BusyCue {
  public:
    BusyCue();
    ~BusyCue();
    BusyCue(const BusyCue&) = delete;
    BusyCue& operator=(const BusyCue&) = delete;

    // Called now and then by the work, at a moment when it may be drawn as
    // it stands: once it has run longer than a user waits without a sign,
    // shows the busy cursor, then lets the window repaint every so often.
    // Input waits until the work is done, and a request to close the window
    // meanwhile is refused, as the work still needs it.
    static void Working();

  private:
    QElapsedTimer started_;
    qint64 drawnAt_ = 0;  // when the window was last let repaint, in ms
    bool cursorShown_ = false;
    BusyCue* outer_;
};

}  // namespace borvanto::platform
