#include "Unit1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <vector>

#include "FormView.h"
#include "Unit1Form.h"
#include "Unit1Handlers.h"
#include "platform/ExitProcess.h"
#include "platform/FormLoader.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Paste.h"

TForm1* Form1 = nullptr;

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The list editor's view of page 3: ListBox1, Edit11 and Label18.
class ListBoxView final : public borvanto::ListView {
  public:
    explicit ListBoxView(TForm1& form) : f_(form) {}

    int Count() const override { return f_.ListBox1->Count(); }
    std::string Item(int index) const override { return f_.ListBox1->Item(index).toStdString(); }
    int Selected() const override { return f_.ListBox1->Selected(); }
    // The value just stored stays in sight, however long the list.
    void Append(const std::string& text) override {
        f_.ListBox1->Append(Q(text));
        f_.ListBox1->ShowItem(f_.ListBox1->Count() - 1);
    }
    void Replace(int index, const std::string& text) override {
        f_.ListBox1->Replace(index, Q(text));
        f_.ListBox1->ShowItem(index);
    }
    void Delete(int index) override { f_.ListBox1->Delete(index); }
    void Clear() override { f_.ListBox1->Clear(); }
    std::string Field() const override { return f_.Edit11->text().toStdString(); }
    void SetField(const std::string& text) override { f_.Edit11->setText(Q(text)); }
    void SelectField() override { f_.Edit11->selectAll(); }
    bool FieldSelected() const override {
        return f_.Edit11->hasSelectedText() && f_.Edit11->selectedText() == f_.Edit11->text();
    }
    void ShowWarning(bool visible) override { f_.Label18->setVisible(visible); }
    void FocusField() override { f_.Edit11->setFocus(); }

  private:
    TForm1& f_;
};

// The handlers' view of the window: its controls by the description's names.
class WindowView final : public borvanto::FormView {
  public:
    WindowView(TForm1& form, borvanto::platform::ControlMap controls)
        : list_(form), controls_(std::move(controls)) {}

    std::string FieldText(std::string_view field) const override {
        return Control<QLineEdit>(field)->text().toStdString();
    }
    void ClearLines(std::string_view memo) override { Control<QPlainTextEdit>(memo)->clear(); }
    void AppendLine(std::string_view memo, const std::string& line) override {
        Control<QPlainTextEdit>(memo)->appendPlainText(Q(line));
    }
    void ShowBox(std::string_view caption, const std::string& text,
                 borvanto::BoxIcon icon) override {
        borvanto::platform::ShowOwnerlessBox(Q(caption), Q(text), icon);
    }
    void SetClipboard(const std::string& text) override {
        QGuiApplication::clipboard()->setText(Q(text));
    }
    void EndProcess() override { borvanto::platform::ExitProcess(0); }
    borvanto::ListView& List() override { return list_; }

  private:
    // The handlers name only controls of the description, so a missing one
    // is a fault of the build, not of the user.
    template <class T>
    T* Control(std::string_view name) const {
        auto* control = qobject_cast<T*>(controls_.value(Q(name)));
        if (control == nullptr)
            qFatal("form description: no control %s", std::string(name).c_str());
        return control;
    }

    ListBoxView list_;
    borvanto::platform::ControlMap controls_;
};

template <class T>
void Field(T*& field, const borvanto::platform::ControlMap& controls, const char* name) {
    field = dynamic_cast<T*>(controls.value(QLatin1String(name)));
    if (field == nullptr) qFatal("form description: no control %s", name);
}

}  // namespace

borvanto::ListEditState& Unit1ListState() {
    return borvanto::handlers::ListState();
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    namespace handlers = borvanto::handlers;
    std::vector<borvanto::platform::EventBinding> bindings;
    for (const handlers::Binding& b : handlers::kBindings) {
        if (const handlers::ClickHandler click = b.handler->click) {
            bindings.push_back({b.control, [this, click](QObject*) { click(*view_); }, {}});
        } else {
            const handlers::KeyPressHandler keyPress = b.handler->keyPress;
            bindings.push_back(
                {b.control, {}, [this, keyPress](QObject*, char& key) { keyPress(*view_, key); }});
        }
    }
    const auto controls = borvanto::platform::LoadForm(this, borvanto::form::Form1Properties(),
                                                       borvanto::form::Form1Controls(), bindings);
    Field(PageControl1, controls, "PageControl1");
    Field(Edit1, controls, "Edit1");
    Field(Edit2, controls, "Edit2");
    Field(Edit3, controls, "Edit3");
    Field(Edit4, controls, "Edit4");
    Field(Edit5, controls, "Edit5");
    Field(Edit6, controls, "Edit6");
    Field(Edit7, controls, "Edit7");
    Field(Edit8, controls, "Edit8");
    Field(Edit9, controls, "Edit9");
    Field(Edit10, controls, "Edit10");
    Field(Edit11, controls, "Edit11");
    Field(Edit12, controls, "Edit12");
    Field(Edit13, controls, "Edit13");
    Field(Edit14, controls, "Edit14");
    Field(Edit15, controls, "Edit15");
    Field(Edit16, controls, "Edit16");
    Field(Edit17, controls, "Edit17");
    Field(Edit18, controls, "Edit18");
    Field(Edit19, controls, "Edit19");
    Field(Edit20, controls, "Edit20");
    Field(Label18, controls, "Label18");
    Field(ListBox1, controls, "ListBox1");
    Field(Memo1, controls, "Memo1");
    Field(Memo2, controls, "Memo2");
    Field(Memo3, controls, "Memo3");
    view_ = std::make_unique<WindowView>(*this, controls);

    // The list's keys, mouse and menu, and a column pasted into Edit11, go
    // to the same handlers as on every front end.
    ListBox1->SetActions({
        .deleteItem = [this] { handlers::DeleteListItem(*view_); },
        .openItem = [this] { handlers::OpenListItem(*view_); },
        .copyValue = [this] { handlers::CopyListValue(*view_); },
        .copyAllValues = [this] { handlers::CopyAllListValues(*view_); },
        .canCopyValue = [this] { return handlers::CanCopyListValue(*view_); },
        .canCopyAllValues = [this] { return handlers::CanCopyAllListValues(*view_); },
    });
    borvanto::platform::OnPaste(Edit11, [this](QObject*, const QString& pasted) {
        return handlers::PasteIntoEdit11(*view_, pasted.toStdString());
    });
}

TForm1::~TForm1() = default;

borvanto::ListView& TForm1::ListPage() {
    return view_->List();
}
