// The yardstick for start-up time and memory: a bare Qt Widgets program with
// the same window as Qarvel BorVanto (menu, three pages, 8 group boxes, 32
// labels, 20 fields, 6 buttons, 3 result boxes, a list; the same fonts),
// each control placed by hand at its fixed geometry from Form1's description.
// No form loader, no layout of our own, no calculation code.
//
// With BORVANTO_BENCH_QUIT_AFTER_SHOW set it prints the CLOCK_MONOTONIC time
// of its first painted frame and quits, exactly like the program.
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>
#include <string_view>

#include "form/Unit1Form.h"
#include "window/platform/FirstShow.h"
#include "window/platform/QtText.h"

namespace {

using borvanto::form::ControlClass;
using borvanto::form::ControlDesc;

using borvanto::platform::ToQString;

QFont Font(const borvanto::form::FontDesc& desc) {
    QFont font(ToQString(desc.name));
    font.setPixelSize(std::abs(desc.height));
    return font;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto& form = borvanto::form::Form1Properties();
    QMainWindow window;
    window.setWindowTitle(ToQString(form.caption));
    window.setFont(Font(form.font));
    const QFont fixedFont = Font(form.fixedFont);

    QHash<QString, QWidget*> created;
    QHash<QString, QMenu*> menus;
    for (const ControlDesc& c : borvanto::form::Form1Controls()) {
        QWidget* parent = created.value(ToQString(c.parent));
        QWidget* widget = nullptr;
        switch (c.cls) {
            case ControlClass::PageControl: {
                auto* pages = new QTabWidget;
                window.setCentralWidget(pages);
                created.insert(ToQString(c.name), pages);
                continue;
            }
            case ControlClass::TabSheet:
                widget = new QWidget;
                static_cast<QTabWidget*>(parent)->addTab(widget, ToQString(c.text));
                created.insert(ToQString(c.name), widget);
                continue;
            case ControlClass::MainMenu:
                continue;
            case ControlClass::MenuItem:
                if (c.parent == form.menu) {
                    menus.insert(ToQString(c.name), window.menuBar()->addMenu(ToQString(c.text)));
                } else if (c.handler == "Beenden1Click") {
                    menus.value(ToQString(c.parent))->addAction(ToQString(c.text), [] {
                        std::_Exit(0);
                    });
                } else {
                    menus.value(ToQString(c.parent))->addAction(ToQString(c.text));
                }
                continue;
            case ControlClass::GroupBox:
                widget = new QGroupBox(ToQString(c.text), parent);
                break;
            case ControlClass::Label:
                widget = new QLabel(ToQString(c.text), parent);
                break;
            case ControlClass::Edit:
                widget = new QLineEdit(ToQString(c.text), parent);
                break;
            case ControlClass::Button:
                widget = new QPushButton(ToQString(c.text), parent);
                break;
            case ControlClass::Memo: {
                auto* memo = new QPlainTextEdit(parent);
                memo->setReadOnly(c.readOnly);
                widget = memo;
                break;
            }
            case ControlClass::ListBox:
                widget = new QListWidget(parent);
                break;
        }
        if (c.font == borvanto::form::FontKind::Fixed) widget->setFont(fixedFont);
        if (!c.visible) widget->hide();
        widget->setGeometry(c.left, c.top, c.width, c.height);
        created.insert(ToQString(c.name), widget);
    }
    window.resize(form.clientWidth, form.clientHeight + window.menuBar()->sizeHint().height());

    // The same probe as the program's, so both are timed alike.
    borvanto::platform::QuitAfterFirstShowIfAsked(&window);
    window.show();
    return app.exec();
}
