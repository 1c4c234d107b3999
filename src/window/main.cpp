// The program's entry: floating-point settings and the decimal symbol first,
// then the command line, the application object, its title, the main window,
// the message loop.
#include <cstdio>

#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"
#include "window/CommandLine.h"
#include "window/Program.h"
#include "window/Unit1.h"
#include "window/platform/Application.h"
#include "window/platform/Display.h"
#include "window/platform/FirstShow.h"

int main(int argc, char** argv) {
    borvanto::ResetFloatingPoint();
    borvanto::RefreshDecimalPoint();

    borvanto::StartOptions options;
    if (const auto code = borvanto::ReadCommandLine(argc, argv, options)) return *code;
#ifndef _WIN32
    // Windows always has its desktop; an X11 or Wayland session may be missing.
    if (!borvanto::platform::DisplayConfigured(argc, argv)) {
        // German like the rest of the command line; the words match the
        // manual page's "Bildschirm".
        std::fprintf(stderr,
                     "borvanto: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist "
                     "gesetzt); ohne Desktop auf einem virtuellen Bildschirm starten: "
                     "xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
#endif

    borvanto::platform::Application application(argc, argv);
    borvanto::SetUpApplication(application);

    TForm1 form;
    Form1 = &form;
    application.SetMainWindow(&form);
    borvanto::platform::QuitAfterFirstShowIfAsked(&form);
    if (options.quitAfterStart) borvanto::platform::QuitAfterFirstShow(&form);
    form.show();
    const int code = application.exec();
    Form1 = nullptr;
    return code;
}
