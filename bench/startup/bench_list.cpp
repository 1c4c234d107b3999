// A long list of measured values stays responsive: adding a value with Enter
// costs the same whether the list holds 10 or 100,000 values, and
// "Berechnen" over 100,000 values is quick; a pasted column of 10,000
// values is taken well within a second. Runs the real window on Qt's
// offscreen platform; each added value is followed by the event processing
// that lays out and paints the list, as on screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <memory>

#include "form/Unit1Handlers.h"
#include "window/Program.h"
#include "window/Unit1.h"
#include "window/platform/Application.h"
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
    for (int i = 0; i < length; ++i) form->ListBox1->Append(QString::number(10 + (i % 97) * 0.25));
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

// Ctrl+V in Edit11 with a column of `lines` values on the clipboard, as
// from a spreadsheet (CR LF line ends), into an empty list; the last value
// is brought into view.
void BM_PasteColumn(benchmark::State& state) {
    auto form = FormWithList(0);
    QStringList column;
    for (int i = 0; i < state.range(0); ++i) column << QString::number(10 + (i % 97) * 0.25);
    QGuiApplication::clipboard()->setText(column.join("\r\n") + "\r\n");
    for (auto _ : state) {
        state.PauseTiming();
        Click(*form, "Button3");
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QCoreApplication::sendEvent(form->Edit11, &press);
        QCoreApplication::processEvents();
    }
    if (form->ListBox1->Count() != state.range(0)) state.SkipWithError("column not taken");
    state.counters["items"] = form->ListBox1->Count();
}
BENCHMARK(BM_PasteColumn)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// The offscreen platform notes what it cannot do without a window manager.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support"))) {
        qt_message_output(type, context, text);
    }
}

}  // namespace

int main(int argc, char** argv) {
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
