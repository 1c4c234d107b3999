// The start of a benchmark of the real window: on the display the
// environment gives (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM; xcb under
// Xvfb), offscreen without one, the program's application set up as it
// starts, then Google Benchmark's run.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QtGlobal>

#include "window/Program.h"
#include "window/platform/Application.h"

namespace borvanto::bench {

// The offscreen platform notes what it cannot do without a window manager.
inline void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                               const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support"))) {
        qt_message_output(type, context, text);
    }
}

inline int RunWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(QuietPlatformNotes);
    borvanto::platform::Application application(argc, argv);
    borvanto::SetUpApplication(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace borvanto::bench
