// A long list of measured values stays responsive: adding a value with Enter
// costs the same whether the list holds 10 or 100,000 values, and
// "Berechnen" over 100,000 values is quick; a pasted column of 100,000
// values, into the field or onto the list, is taken well within a second.
// Runs the real window on the display given (DISPLAY or QT_QPA_PLATFORM),
// else on Qt's offscreen platform; each change is followed by the event
// processing that lays out and paints the list, as on screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "WindowBenchmarks.h"
#include "form/Unit1Handlers.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"

namespace {

// As the user does it: Enter typed into the field, a click on a button.
void PressEnter(QLineEdit* field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(field, &press);
}

void Click(const TForm1& form, const char* button) {
    form.findChild<QPushButton*>(QLatin1String(button))->click();
}

// A shown window on page 3 whose list holds `length` values.
std::unique_ptr<TForm1> FormWithList(int length) {
    borvanto::handlers::ListState() = {};
    auto form = std::make_unique<TForm1>();
    form->PageControl1->setCurrentIndex(2);
    form->show();
    for (int i = 0; i < length; ++i)
        form->ListBox1->Append(QString::number(10 + static_cast<double>(i % 97) * 0.25));
    QCoreApplication::processEvents();
    return form;
}

void BM_EnterAdd(benchmark::State& state) {
    auto form = FormWithList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form->Edit11->setText("12.5");
        PressEnter(form->Edit11);
        QCoreApplication::processEvents();
    }
    state.counters["items"] = form->ListBox1->Count();
}
BENCHMARK(BM_EnterAdd)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void BM_EditReplace(benchmark::State& state) {
    auto form = FormWithList(static_cast<int>(state.range(0)));
    form->ListBox1->Select(form->ListBox1->Count() / 2);
    for (auto _ : state) {
        Click(*form, "Button4");
        form->Edit11->setText("12.75");
        PressEnter(form->Edit11);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_EditReplace)->Arg(10)->Arg(100000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_Berechnen(benchmark::State& state) {
    auto form = FormWithList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Click(*form, "Button5");
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Berechnen)->Arg(100000)->Unit(benchmark::kMillisecond);

// A column of `lines` values as a spreadsheet copies it (CR LF line ends).
QString Column(std::int64_t lines) {
    QStringList column;
    for (std::int64_t i = 0; i < lines; ++i)
        column << QString::number(10 + static_cast<double>(i % 97) * 0.25);
    return column.join("\r\n") + "\r\n";
}

// On a display with a clipboard shared between programs the column is put
// there by another process (this program started again with
// --hold-clipboard), so that the paste reads it from the window system as a
// paste from a spreadsheet does; offscreen, the clipboard is the process's own.
class ClipboardHolder {
  public:
    explicit ClipboardHolder(std::int64_t lines) {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QGuiApplication::clipboard()->setText(Column(lines));
            return;
        }
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--hold-clipboard"), QString::number(lines)});
        process_.waitForReadyRead(60000);  // the holder says when it holds the column
    }
    ~ClipboardHolder() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

  private:
    QProcess process_;
};

int HoldClipboard(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::clipboard()->setText(Column(std::atoll(argv[2])));
    std::fputs("holding\n", stdout);
    std::fflush(stdout);
    return QGuiApplication::exec();
}

// Ctrl+V with a column of `lines` values on the clipboard into an empty list,
// pressed in Edit11 or on the list itself; the last value is brought into view.
void PasteColumn(benchmark::State& state, bool ontoList) {
    auto form = FormWithList(0);
    const ClipboardHolder holder(state.range(0));
    QWidget* target = ontoList ? static_cast<QWidget*>(form->ListBox1) : form->Edit11;
    for (auto _ : state) {
        state.PauseTiming();
        Click(*form, "Button3");
        target->setFocus();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::processEvents();
    }
    if (form->ListBox1->Count() != state.range(0)) state.SkipWithError("column not taken");
    state.counters["items"] = form->ListBox1->Count();
}

void BM_PasteColumn(benchmark::State& state) {
    PasteColumn(state, false);
}
BENCHMARK(BM_PasteColumn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PasteOntoList(benchmark::State& state) {
    PasteColumn(state, true);
}
BENCHMARK(BM_PasteOntoList)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hold-clipboard") == 0)
        return HoldClipboard(argc, argv);
    return borvanto::bench::RunWindowBenchmarks(argc, argv);
}
