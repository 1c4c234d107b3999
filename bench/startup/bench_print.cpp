// Printing a long record on the desktop (not a test): the list page's record
// of VALUES values, counted as "Drucken…" counts it before its question, then
// laid out into a PDF file as the print dialog's OK prints it. One size a
// run, so that the peak memory is this size's:
//   QT_QPA_PLATFORM=offscreen build/bench/startup/bench_print 100000 [OUT.pdf]
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/startup/bench_print 1000000
// Prints the record's bytes, pages, the time to count and to print, the PDF's
// size and the process's peak resident memory before and after printing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "form/MemoryFormView.h"
#include "form/PrintedRecord.h"
#include "form/RunHandler.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "window/platform/PrintRecord.h"
#include "window/platform/RecordLayout.h"

namespace {

// A line of /proc/self/status in MiB: VmHWM the peak resident memory so
// far, VmRSS the resident memory now.
double StatusMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}
double PeakMiB() {
    return StatusMiB("VmHWM:");
}
double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const long values = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    QTemporaryDir temporary;
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.filePath("p.pdf");

    borvanto::MemoryFormView view;
    view.Show(borvanto::form::ref::TabSheet2);
    for (long i = 0; i < values; ++i) view.list.items.push_back("0.1" + std::to_string(i % 1000));
    borvanto::RunHandler([&] { borvanto::handlers::Button5Click(view); },
                         [](const std::string&) {});
    const std::string record = *borvanto::handlers::ActiveRecordText(view);
    view.list.items.clear();
    view.list.items.shrink_to_fit();
    const double before = PeakMiB();
    const double resident = ResidentMiB();

    const QFont font = borvanto::platform::RecordFont(borvanto::form::Form1().properties.fixedFont);
    QElapsedTimer timer;
    timer.start();
    const borvanto::PrintedPageSize size = borvanto::platform::DefaultRecordPageSize(font);
    const std::size_t pages = borvanto::PrintedPageCount(record, size);
    const qint64 countMs = timer.elapsed();

    timer.restart();
    QPrinter printer(QPrinter::HighResolution);
    borvanto::platform::SetUpRecordPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    if (!borvanto::platform::LayOutRecord(printer, QString::fromStdString(record), font)) {
        std::fprintf(stderr, "bench_print: cannot print to %s\n", qPrintable(out));
        return 1;
    }
    const qint64 printMs = timer.elapsed();
    std::printf(
        "%s: %ld values, record %.1f MiB, %zu pages of %zu × %zu; count %lld ms, print %lld ms; "
        "PDF %.1f MiB; resident %.0f MiB before printing, peak %.0f MiB before, %.0f MiB after\n",
        qPrintable(QGuiApplication::platformName()), values,
        static_cast<double>(record.size()) / (1 << 20), pages, size.columns, size.rows,
        static_cast<long long>(countMs), static_cast<long long>(printMs),
        static_cast<double>(QFileInfo(out).size()) / (1 << 20), resident, before, PeakMiB());
    return 0;
}
