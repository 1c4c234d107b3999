// Start-up measurement: with BORVANTO_BENCH_QUIT_AFTER_SHOW set, the program
// prints the CLOCK_MONOTONIC time (seconds) at which its window was first
// painted on screen, then quits normally. bench/startup/ compares that moment
// across programs; without the variable nothing happens.
#pragma once

class QWidget;

namespace borvanto::platform {

void QuitAfterFirstShowIfAsked(QWidget* window);

// Quits normally once the window has been painted, printing nothing.
void QuitAfterFirstShow(QWidget* window);

}  // namespace borvanto::platform
