#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "Unit1Form.h"
#include "Version.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "numbers/InvalidValue.h"
#include "platform/ExitProcess.h"
#include "platform/FormLoader.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Paste.h"

TForm1* Form1 = nullptr;

namespace {

borvanto::ListEditState EditState;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

borvanto::LineSink Lines(QPlainTextEdit* memo) {
    return [memo](const std::string& line) { memo->appendPlainText(Q(line)); };
}

void ShowInvalidValue(const std::string& designation) {
    borvanto::platform::ShowOwnerlessBox(borvanto::kInvalidValueCaption,
                                         Q(borvanto::InvalidValueMessage(designation)),
                                         borvanto::platform::BoxIcon::Stop);
}

const char* const kAboutCaption = "Über Qarvel BorVanto...";
// clang-format off
const char* const kAboutText =
    "Qarvel BorVanto v" BORVANTO_VERSION "\n"
    "\n"
    "(c) 2026 Qarvel Laborsoftware, alle Rechte vorbehalten.\n"
    "\n"
    "https://www.qarvel.example";
// clang-format on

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
    std::string Field() const override { return Text(f_.Edit11); }
    void SetField(const std::string& text) override { f_.Edit11->setText(Q(text)); }
    void SelectField() override { f_.Edit11->selectAll(); }
    void ShowWarning(bool visible) override { f_.Label18->setVisible(visible); }
    void FocusField() override { f_.Edit11->setFocus(); }

  private:
    TForm1& f_;
};

using borvanto::form::ControlDesc;
using borvanto::form::Event;
using ClickMethod = void (TForm1::*)(QObject*);
using KeyPressMethod = void (TForm1::*)(QObject*, char&);

// The handlers TForm1 publishes, by the names the form description binds to
// events; the method's signature is the event's.
struct Handler {
    consteval Handler(std::string_view n, ClickMethod m)
        : name(n), event(Event::OnClick), click(m) {}
    consteval Handler(std::string_view n, KeyPressMethod m)
        : name(n), event(Event::OnKeyPress), keyPress(m) {}

    std::string_view name;
    Event event;
    ClickMethod click = nullptr;
    KeyPressMethod keyPress = nullptr;
};
constexpr Handler kHandlers[] = {
    {"Button1Click", &TForm1::Button1Click},   {"Button6Click", &TForm1::Button6Click},
    {"Button5Click", &TForm1::Button5Click},   {"Edit11KeyPress", &TForm1::Edit11KeyPress},
    {"Button4Click", &TForm1::Button4Click},   {"Button2Click", &TForm1::Button2Click},
    {"Button3Click", &TForm1::Button3Click},   {"Beenden1Click", &TForm1::Beenden1Click},
    {"Infober1Click", &TForm1::Infober1Click},
};

// The handler the description binds to a control's event. Evaluated only
// while compiling: a name missing from kHandlers, or one whose method does not
// fit the event, is no constant expression, and the build stops here.
consteval const Handler& BoundHandler(const ControlDesc& c) {
    for (const Handler& h : kHandlers) {
        if (h.name == c.handler && h.event == c.event) return h;
    }
    throw "the form description binds an event to a handler TForm1 does not publish";
}

constexpr bool IsBound(const ControlDesc& c) {
    return c.event != Event::None;
}

// An event binding of the description with its handler.
struct Binding {
    std::string_view control;
    const Handler* handler;
};

// Every event binding of the description, resolved while compiling. A
// published handler that no event is bound to is a fault of the description
// as well.
consteval auto ResolveBindings() {
    std::array<Binding, std::ranges::count_if(borvanto::form::Form1Controls(), IsBound)> bindings{};
    std::size_t i = 0;
    for (const ControlDesc& c : borvanto::form::Form1Controls()) {
        if (IsBound(c)) bindings[i++] = {c.name, &BoundHandler(c)};
    }
    for (const Handler& h : kHandlers) {
        if (std::ranges::none_of(bindings, [&](const Binding& b) { return b.handler == &h; })) {
            throw "TForm1 publishes a handler that the form description binds to no event";
        }
    }
    return bindings;
}
constexpr auto kBindings = ResolveBindings();

template <class T>
void Field(T*& field, const borvanto::platform::ControlMap& controls, const char* name) {
    field = dynamic_cast<T*>(controls.value(QLatin1String(name)));
    if (field == nullptr) qFatal("form description: no control %s", name);
}

}  // namespace

borvanto::ListEditState& Unit1ListState() {
    return EditState;
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    std::vector<borvanto::platform::EventBinding> bindings;
    for (const Binding& b : kBindings) {
        if (const ClickMethod m = b.handler->click) {
            bindings.push_back({b.control, [this, m](QObject* s) { (this->*m)(s); }, {}});
        } else {
            const KeyPressMethod k = b.handler->keyPress;
            bindings.push_back(
                {b.control, {}, [this, k](QObject* s, char& key) { (this->*k)(s, key); }});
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

    // The list's keys and mouse do what the buttons do, through their handlers.
    ListBox1->OnDeleteKey([this] { Button2Click(ListBox1); });
    ListBox1->OnOpenItem([this] { Button4Click(ListBox1); });
    // A column pasted into Edit11 is taken line by line, as Enter takes a value.
    borvanto::platform::OnPaste(Edit11, [this](QObject*, const QString& pasted) {
        const std::string text = pasted.toStdString();
        if (!borvanto::IsPastedColumn(text)) return false;
        ListBoxView view(*this);
        borvanto::ListPasteColumn(view, EditState, text);
        return true;
    });
}

namespace {

// A calculation's fields as its page shows them now: each control carries its
// field's name as object name.
template <class Fields, std::size_t N>
Fields PageFields(const TForm1& form, const borvanto::FieldTable<Fields, N>& table) {
    return borvanto::ReadFields(table, [&form](std::string_view name) {
        return Text(form.findChild<QLineEdit*>(QLatin1String(name.data(), name.size())));
    });
}

}  // namespace

void TForm1::Button1Click(QObject*) {
    Memo1->clear();
    const auto fields = PageFields(*this, borvanto::kVolumeFieldTable);
    if (auto designation = borvanto::CalculateVolume(fields, Lines(Memo1))) {
        ShowInvalidValue(*designation);
    }
}

void TForm1::Button6Click(QObject*) {
    Memo3->clear();
    const auto fields = PageFields(*this, borvanto::kMassFieldTable);
    if (auto designation = borvanto::CalculateMass(fields, Lines(Memo3))) {
        ShowInvalidValue(*designation);
    }
}

void TForm1::Button5Click(QObject*) {
    Memo2->clear();
    std::vector<std::string> items;
    items.reserve(ListBox1->Items().size());
    for (const QString& item : ListBox1->Items()) items.push_back(item.toStdString());
    const borvanto::LineSink append = Lines(Memo2);
    for (const std::string& line : borvanto::CalculateDeviation(items)) append(line);
}

void TForm1::Edit11KeyPress(QObject*, char& Key) {
    if (Key != 13) return;
    ListBoxView view(*this);
    borvanto::ListEnter(view, EditState);
}

void TForm1::Button4Click(QObject*) {
    ListBoxView view(*this);
    borvanto::ListEdit(view, EditState);
}

void TForm1::Button2Click(QObject*) {
    ListBoxView view(*this);
    borvanto::ListDelete(view, EditState);
}

void TForm1::Button3Click(QObject*) {
    ListBoxView view(*this);
    borvanto::ListClear(view, EditState);
}

void TForm1::Beenden1Click(QObject*) {
    borvanto::platform::ExitProcess(0);
}

void TForm1::Infober1Click(QObject*) {
    borvanto::platform::ShowOwnerlessBox(kAboutCaption, kAboutText,
                                         borvanto::platform::BoxIcon::Information);
}
