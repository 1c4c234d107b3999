#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "Version.h"

namespace borvanto {

namespace {

const char* const kQuitAfterStart = "quit-after-start";

// Qt's options and the program's, described for --help.
struct Parser {
    QCommandLineParser parser;
    // Qt's addHelpOption would also offer --help-all, which needs an
    // application object; the program answers its help without one.
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the version and exit."};

    Parser() {
        parser.addOption(help);
        parser.addOption(version);
        // -platform and Qt's other one-dash options are words, not letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            "Qarvel BorVanto: titration and standard deviation calculator for the chemistry lab.\n"
            "Qt's own options (-platform offscreen, -style NAME, ...) are accepted as well.");
        parser.addOption(
            QCommandLineOption(kQuitAfterStart,
                               "Quit as soon as the window has been shown once (exit status 0); "
                               "for checking that the program starts."));
    }
};

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void Write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv) {
    Parser p;
    // Unknown options may be Qt's own; they are judged once Qt has taken its share.
    p.parser.parse(Arguments(argc, argv));
    if (p.parser.isSet(p.help)) {
        // Without an application object Qt cannot name the program itself.
        Write(stdout, p.parser.helpText().replace("<executable_name>", "borvanto"));
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        Write(stdout, QString("borvanto %1\n").arg(BORVANTO_VERSION));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> ReadStartOptions(StartOptions& options) {
    Parser p;
    if (!p.parser.parse(QCoreApplication::arguments())) {
        Write(stderr, QString("borvanto: %1\nTry 'borvanto --help'.\n").arg(p.parser.errorText()));
        return 2;
    }
    if (!p.parser.positionalArguments().isEmpty()) {
        Write(stderr, QString("borvanto: unexpected argument '%1'\nTry 'borvanto --help'.\n")
                          .arg(p.parser.positionalArguments().first()));
        return 2;
    }
    options.quitAfterStart = p.parser.isSet(kQuitAfterStart);
    return std::nullopt;
}

}  // namespace borvanto
