// The main window: three pages for the three calculations and the menu, built
// from the form description, with the description's events bound to the
// window-free handlers (Unit1Handlers), which reach the controls through the
// window's FormView; the list's keys, its context menu and a text pasted or
// dropped into a field go through those handlers too.
#pragma once

#include <QMainWindow>
#include <memory>

#include "form/ListEditor.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace borvanto::platform {
class ListBox;
}

namespace borvanto {
class FormView;
}

class TForm1 : public QMainWindow {
  public:
    // Builds the window from its form description (Unit1Form).
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The list page (ListBox1, Edit11, Label18) as the list editor sees it,
    // for tests that hold it to the same rules as the window-free list.
    borvanto::ListEditorView& ListPage();
    // The handlers' view of the window, for tests that ask the handlers what
    // the window holds (the shown page's record).
    borvanto::FormView& View();

    // The controls that tests drive and read, by role. The handlers reach
    // every control through the view instead, by the description's names
    // resolved while compiling.
    // The page control.
    QTabWidget* PageControl1 = nullptr;
    // The volume page: a field, and the result box.
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    // The mass page: the result box.
    QPlainTextEdit* Memo3 = nullptr;
    // The list page: the list, its field, its warning and the result box.
    borvanto::platform::ListBox* ListBox1 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLabel* Label18 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

  private:
    std::unique_ptr<borvanto::FormView> view_;
};

extern TForm1* Form1;
