#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <string_view>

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

// The handlers as the form description names them.
using ClickMethod = void (TForm1::*)(QObject*);
struct ClickBinding {
    std::string_view name;
    ClickMethod method;
};
constexpr ClickBinding kClickHandlers[] = {
    {"Button1Click", &TForm1::Button1Click},   {"Button6Click", &TForm1::Button6Click},
    {"Button5Click", &TForm1::Button5Click},   {"Button4Click", &TForm1::Button4Click},
    {"Button2Click", &TForm1::Button2Click},   {"Button3Click", &TForm1::Button3Click},
    {"Beenden1Click", &TForm1::Beenden1Click}, {"Infober1Click", &TForm1::Infober1Click},
};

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
    borvanto::platform::HandlerLookup handlers;
    handlers.click = [this](std::string_view name) -> borvanto::platform::ClickHandler {
        for (const ClickBinding& b : kClickHandlers) {
            if (b.name == name) return [this, m = b.method](QObject* s) { (this->*m)(s); };
        }
        return {};
    };
    handlers.keyPress = [this](std::string_view name) -> borvanto::platform::KeyPressHandler {
        if (name != "Edit11KeyPress") return {};
        return [this](QObject* s, char& key) { Edit11KeyPress(s, key); };
    };
    const auto controls = borvanto::platform::LoadForm(this, borvanto::form::Form1Properties(),
                                                       borvanto::form::Form1Controls(), handlers);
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
