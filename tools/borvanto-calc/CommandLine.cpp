#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "Version.h"
#include "form/SystemReason.h"

namespace borvanto::driver {

namespace {

// German like borvanto's own command line; the JSON requests and answers
// keep their English names, as scripts depend on them. No umlauts, so that a
// Windows console shows the help right whatever its code page.
const char* const kHelp =
    "Aufruf: borvanto-calc [--help | --version]\n"
    "Qarvel BorVanto ohne Fenster: die Zahlenoperationen, die Berechnungen und die\n"
    "Liste der Messwerte. Liest eine JSON-Anfrage je Zeile von der Standardeingabe\n"
    "und schreibt eine JSON-Antwort je Zeile auf die Standardausgabe, bis die\n"
    "Eingabe endet.\n"
    "\n"
    "  echo '{\"op\":\"CalculateDeviation\",\"items\":[\"1.5\",\"2.5\",\"3.5\"]}' | borvanto-calc\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     Diese Hilfe zeigen und beenden.\n"
    "  -v, --version  Die Version zeigen und beenden.\n"
    "\n"
    "Anfragen und Antworten im Einzelnen: man borvanto-calc\n";

bool Is(const char* argument, const char* shortName, const char* longName) {
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

int Answer(const char* text) {
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return 0;
    }
    ReportWriteError(errno != 0 ? errno : EIO);
    return 1;
}

}  // namespace

void ReportWriteError(int error) {
    std::fprintf(stderr, "borvanto-calc: Fehler beim Schreiben der Ausgabe: %s\n",
                 SystemReason(error).c_str());
}

void ReportReadError(int error) {
    std::fprintf(stderr, "borvanto-calc: Fehler beim Lesen der Eingabe: %s\n",
                 SystemReason(error).c_str());
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (Is(argument, "-h", "--help")) {
            help = true;
        } else if (!Is(argument, "-v", "--version")) {
            // "-" alone names standard input by custom: an argument, not an
            // option.
            const bool option = argument[0] == '-' && argument[1] != '\0';
            std::fprintf(stderr, "borvanto-calc: %s '%s'\nHilfe: borvanto-calc --help\n",
                         option ? "Unbekannte Option" : "Unerwartetes Argument", argument);
            return 2;
        }
    }
    // With both, the help (which names --version too), whichever came
    // first, as borvanto answers them.
    if (help) return Answer(kHelp);
    return Answer("borvanto-calc " BORVANTO_VERSION "\n");
}

}  // namespace borvanto::driver
