// The yardstick for start-up time and memory: a bare Qt Widgets program with
// the same window as Qarvel BorVanto (menu, three pages, 8 group boxes, 32
// labels, 20 fields, 6 buttons, 3 result boxes, a list; the same fonts),
// placed by hand with fixed geometry. No form description, no layout of
// our own, no calculation code.
//
// With BORVANTO_BENCH_QUIT_AFTER_SHOW set it prints the CLOCK_MONOTONIC time
// of its first painted frame and quits, exactly like the program.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>

#include "platform/FirstShow.h"

namespace {

enum Kind { Group, Label, Edit, Button, Memo, List };

struct Widget {
    Kind kind;
    int parent;  // index of a group box in this table, or -(page + 1)
    int x, y, w, h;
    const char* text;
};

// clang-format off
const Widget kWidgets[] = {
    {Group, -1, 0, 0, 658, 153, "Titrand"},                      // 0
    {Label, 0, 64, 24, 42, 15, "Name ="}, {Edit, 0, 112, 22, 393, 21, "Na2CO3"},
    {Label, 0, 8, 56, 105, 15, "Masse m(min) = "}, {Edit, 0, 112, 54, 49, 21, "0.170"},
    {Label, 0, 168, 56, 35, 15, "Gramm"},
    {Label, 0, 8, 88, 105, 15, "Masse m(max) = "}, {Edit, 0, 112, 86, 49, 21, "0.300"},
    {Label, 0, 168, 88, 35, 15, "Gramm"},
    {Label, 0, 22, 120, 91, 15, "Molmasse M = "}, {Edit, 0, 112, 118, 49, 21, "106"},
    {Label, 0, 168, 120, 77, 15, "Gramm / Mol"},
    {Label, 0, 324, 56, 126, 15, "Gesamtvolumen V = "}, {Edit, 0, 456, 54, 49, 21, "0.100"},
    {Label, 0, 512, 56, 35, 15, "Liter"},
    {Label, 0, 296, 88, 154, 15, "Volumen der Probe V = "}, {Edit, 0, 456, 86, 49, 21, "0.025"},
    {Label, 0, 512, 88, 35, 15, "Liter"},
    {Group, -1, 0, 144, 658, 145, "Titrator"},                   // 18
    {Label, 18, 64, 16, 49, 15, "Name = "}, {Edit, 18, 112, 14, 393, 21, "HCl"},
    {Label, 18, 43, 48, 70, 15, "Konz. c = "}, {Edit, 18, 112, 46, 49, 21, "0.1"},
    {Label, 18, 168, 48, 77, 15, "Mol / Liter"},
    {Label, 18, 44, 80, 70, 15, "Titer f = "}, {Edit, 18, 112, 78, 49, 21, "1.0000"},
    {Label, 18, 16, 114, 266, 15, "Verhältnis n(Titrand) / n(Titrator) = "},
    {Edit, 18, 284, 112, 49, 21, "0.5"},
    {Button, 18, 470, 112, 183, 25, "Ergebnis berechnen"},
    {Group, -1, 0, 288, 658, 160, "Ergebnis:"},                  // 29
    {Memo, 29, 8, 16, 642, 136, ""},
    {Group, -2, 0, 0, 657, 121, "Titrand"},                      // 31
    {Label, 31, 64, 24, 42, 15, "Name ="}, {Edit, 31, 112, 22, 393, 21, "Na2CO3"},
    {Label, 31, 22, 56, 91, 15, "Molmasse M = "}, {Edit, 31, 112, 54, 49, 21, "106"},
    {Label, 31, 168, 56, 77, 15, "Gramm / Mol"},
    {Label, 31, 324, 56, 126, 15, "Gesamtvolumen V = "}, {Edit, 31, 456, 54, 49, 21, "0.100"},
    {Label, 31, 512, 56, 35, 15, "Liter"},
    {Label, 31, 296, 88, 154, 15, "Volumen der Probe V = "}, {Edit, 31, 456, 86, 49, 21, "0.025"},
    {Label, 31, 512, 88, 35, 15, "Liter"},
    {Group, -2, 0, 128, 657, 145, "Titrator"},                   // 43
    {Label, 43, 64, 16, 49, 15, "Name = "}, {Edit, 43, 112, 14, 393, 21, "HCl"},
    {Label, 43, 43, 48, 70, 15, "Konz. c = "}, {Edit, 43, 112, 46, 49, 21, "0.1"},
    {Label, 43, 168, 48, 77, 15, "Mol / Liter"},
    {Label, 43, 44, 80, 70, 15, "Titer f = "}, {Edit, 43, 112, 78, 49, 21, "1.0000"},
    {Label, 43, 192, 82, 266, 15, "Verhältnis n(Titrand) / n(Titrator) = "},
    {Edit, 43, 460, 80, 49, 21, "0.5"},
    {Label, 43, 32, 112, 77, 15, "Volumen V ="}, {Edit, 43, 112, 110, 49, 21, "0.015"},
    {Label, 43, 168, 112, 35, 15, "Liter"},
    {Button, 43, 470, 112, 183, 25, "Ergebnis berechnen"},
    {Group, -2, 0, 272, 657, 169, "Ergebnis"},                   // 58
    {Memo, 58, 8, 16, 641, 145, ""},
    {Group, -3, 0, 8, 657, 185, "Messwerte"},                    // 60
    {List, 60, 8, 16, 153, 161, ""}, {Edit, 60, 168, 16, 273, 21, ""},
    {Label, 60, 168, 40, 273, 15, "Enter = Wert hinzufügen bzw. bearbeiten"},
    {Label, 60, 168, 64, 112, 15, "ungültiger Wert!"},
    {Button, 60, 168, 88, 75, 25, "Bearbeiten"}, {Button, 60, 168, 120, 75, 25, "Löschen"},
    {Button, 60, 168, 152, 75, 25, "Alles löschen"}, {Button, 60, 576, 152, 75, 25, "Berechnen"},
    {Group, -3, 0, 200, 657, 241, "Ergebnis"},                   // 69
    {Memo, 69, 8, 16, 641, 217, ""},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Qarvel BorVanto");
    QFont windowFont("MS Sans Serif");
    windowFont.setPixelSize(11);
    window.setFont(windowFont);
    QFont fixedFont("Courier New");
    fixedFont.setPixelSize(12);

    QMenu* file = window.menuBar()->addMenu("&Datei");
    file->addAction("&Beenden", [] { std::_Exit(0); });
    window.menuBar()->addMenu("&Hilfe")->addAction("&Info über...");

    auto* pages = new QTabWidget;
    QWidget* sheets[3];
    const char* captions[3] = {"Volumenberechnung einer Titration",
                               "Massenberechnung einer Titration", "Standardabweichung"};
    for (int i = 0; i < 3; ++i) {
        sheets[i] = new QWidget;
        pages->addTab(sheets[i], captions[i]);
    }
    window.setCentralWidget(pages);

    QWidget* created[std::size(kWidgets)] = {};
    for (size_t i = 0; i < std::size(kWidgets); ++i) {
        const Widget& w = kWidgets[i];
        QWidget* parent = w.parent < 0 ? sheets[-w.parent - 1] : created[w.parent];
        QWidget* widget = nullptr;
        switch (w.kind) {
            case Group:
                widget = new QGroupBox(w.text, parent);
                break;
            case Label:
                widget = new QLabel(w.text, parent);
                widget->setFont(fixedFont);
                break;
            case Edit:
                widget = new QLineEdit(w.text, parent);
                break;
            case Button:
                widget = new QPushButton(w.text, parent);
                break;
            case Memo: {
                auto* memo = new QPlainTextEdit(parent);
                memo->setReadOnly(true);
                memo->setFont(fixedFont);
                widget = memo;
                break;
            }
            case List:
                widget = new QListWidget(parent);
                widget->setFont(fixedFont);
                break;
        }
        widget->setGeometry(w.x, w.y, w.w, w.h);
        created[i] = widget;
    }
    window.resize(667, 473 + window.menuBar()->sizeHint().height());

    // The same probe as the program's, so both are timed alike.
    borvanto::platform::QuitAfterFirstShowIfAsked(&window);
    window.show();
    return app.exec();
}
