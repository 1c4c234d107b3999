#include "window/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Version.h"
#include "form/SystemReason.h"

namespace borvanto {

namespace {

const char* const kQuitAfterStart = "quit-after-start";

// The program speaks German; so does its help. The text is its own, since
// Qt's translation of the parser's words is loaded only with the application.
const char* const kHelp =
    "Aufruf: borvanto [Optionen]\n"
    "Qarvel BorVanto: Titration und Standardabweichung, ein Rechner für das Chemielabor.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help            Diese Hilfe zeigen und beenden.\n"
    "  -v, --version         Die Version zeigen und beenden.\n"
    "  --quit-after-start    Beenden (Rückgabewert 0), sobald das Fenster einmal\n"
    "                        gezeigt wurde; für Skripte, die den Start prüfen.\n"
    "\n"
    "Die Optionen von Qt (-platform offscreen, -style NAME, ...) werden ebenfalls\n"
    "angenommen. Mehr dazu: man borvanto\n";

// Qt's own options, which the application object takes out of the command
// line later: with a value, and without.
const char* const kQtValueOptions[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "session",         "style",
    "stylesheet",      "qmljsdebugger",
    "display",         "name",
    "visual",
};
const char* const kQtFlags[] = {"reverse", "testability", "widgetcount", "qdevel",
                                "qdebug",  "nograb",      "dograb"};

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}};
    QCommandLineOption version{{"v", "version"}};
    QCommandLineOption quitAfterStart{kQuitAfterStart};

    Parser() {
        // -platform and Qt's other one-dash options are words, not letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(quitAfterStart);
        for (const char* name : kQtValueOptions) {
            parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
        }
        for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(name));
    }
};

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// 0 when all of text has been written, else the errno value of the failure.
int Write(std::FILE* stream, const QString& text) {
    if (std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0 &&
        !std::ferror(stream)) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

// An answer that did not arrive (on a full disk, say) is a failure a script
// must be able to see, not a success.
int Answer(const QString& text) {
    const int error = Write(stdout, text);
    if (error == 0) return 0;
    Write(stderr, QString("borvanto: Fehler beim Schreiben der Ausgabe: %1\n")
                      .arg(QString::fromLocal8Bit(SystemReason(error))));
    return 1;
}

int Refuse(const QString& what) {
    Write(stderr, QString("borvanto: %1\nHilfe: borvanto --help\n").arg(what));
    return 2;
}

// The argument that gave the parser the option called name, as the user
// typed it (with its dashes, and its value after a "="), as borvanto-calc
// names it.
QString Typed(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") break;
        if (!argument.startsWith('-') || argument == "-") continue;
        QString option = argument.mid(argument.startsWith("--") ? 2 : 1);
        if (const qsizetype equals = option.indexOf('='); equals >= 0) option.truncate(equals);
        if (option == name) return argument;
    }
    return "--" + name;
}

// The parser's own words are English; its complaint in the program's words.
QString Complaint(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty()) {
        return QString("Unbekannte Option '%1'")
            .arg(Typed(arguments, parser.unknownOptionNames().first()));
    }
    const QString error = parser.errorText();
    const QString option = QRegularExpression("'([^']*)'").match(error).captured(1);
    if (error.startsWith("Missing value")) {
        return QString("Der Option '%1' fehlt ihr Wert").arg(option);
    }
    if (error.startsWith("Unexpected value")) {
        return QString("Die Option '%1' nimmt keinen Wert").arg(option);
    }
    return error;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, StartOptions& options) {
    Parser p;
    const QStringList arguments = Arguments(argc, argv);
    if (!p.parser.parse(arguments)) return Refuse(Complaint(p.parser, arguments));
    if (!p.parser.positionalArguments().isEmpty()) {
        return Refuse(
            QString("Unerwartetes Argument '%1'").arg(p.parser.positionalArguments().first()));
    }
    // --help before --version, whichever came first: the help names both.
    if (p.parser.isSet(p.help)) return Answer(QString::fromUtf8(kHelp));
    if (p.parser.isSet(p.version)) return Answer(QString("borvanto %1\n").arg(BORVANTO_VERSION));
    options.quitAfterStart = p.parser.isSet(p.quitAfterStart);
    return std::nullopt;
}

}  // namespace borvanto
