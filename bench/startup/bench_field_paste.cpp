// A long text pasted into a field: Ctrl+V into "Masse m(min)" with a line of
// `length` characters on the clipboard, until the window has taken it and
// drawn itself; beyond the fields' limit the paste ends in the box that
// refuses it, closed as soon as it shows. And what a field holding such a
// text costs on every blink of its cursor (a repaint), the limit set aside:
// the reason for the limit. Runs on the platform QT_QPA_PLATFORM names
// (xcb under Xvfb: `xvfb-run -a build/bench/startup/bench_field_paste`),
// offscreen without a display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <limits>
#include <memory>

#include "WindowBenchmarks.h"
#include "form/FieldTexts.h"
#include "window/Unit1.h"

namespace {

QString LongNumber(qsizetype length) {
    return QStringLiteral("0.") + QString(length - 2, QLatin1Char('1'));
}

std::unique_ptr<TForm1> ShownForm() {
    auto form = std::make_unique<TForm1>();
    form->PageControl1->setCurrentIndex(0);
    form->show();
    // A window manager maps the window a while after show(); until then a
    // repaint draws nothing.
    QElapsedTimer waited;
    waited.start();
    while (!form->windowHandle()->isExposed() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
    return form;
}

// Closes the refusal's box once it shows; it runs its own event loop.
void CloseBoxWhenShown() {
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
                box->done(QMessageBox::Ok);
                return;
            }
        }
        CloseBoxWhenShown();
    });
}

void BM_PasteIntoField(benchmark::State& state) {
    auto form = ShownForm();
    const auto length = static_cast<qsizetype>(state.range(0));
    const bool refused = static_cast<std::size_t>(length) > borvanto::kFieldLengthLimit;
    QGuiApplication::clipboard()->setText(LongNumber(length));
    QLineEdit* field = form->Edit1;
    field->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        field->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (refused) CloseBoxWhenShown();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QCoreApplication::sendEvent(field, &press);
        field->repaint();
        QCoreApplication::processEvents();
    }
    if (field->text().size() != (refused ? 0 : length))
        state.SkipWithError("paste not as expected");
}
BENCHMARK(BM_PasteIntoField)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// One blink of the cursor in a field holding `length` characters, with the
// cursor at the end, as after a paste.
void BM_FieldRepaint(benchmark::State& state) {
    auto form = ShownForm();
    QLineEdit* field = form->Edit1;
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setText(LongNumber(static_cast<qsizetype>(state.range(0))));
    field->setFocus();
    field->end(false);
    QCoreApplication::processEvents();
    for (auto _ : state) field->repaint();
}
BENCHMARK(BM_FieldRepaint)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return borvanto::bench::RunWindowBenchmarks(argc, argv);
}
