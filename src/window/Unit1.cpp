#include "window/Unit1.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/FormView.h"
#include "form/NumberFields.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "window/platform/Application.h"
#include "window/platform/BusyCue.h"
#include "window/platform/CommandStates.h"
#include "window/platform/ExitProcess.h"
#include "window/platform/FileDrop.h"
#include "window/platform/Fonts.h"
#include "window/platform/FormLoader.h"
#include "window/platform/KeyPress.h"
#include "window/platform/ListBox.h"
#include "window/platform/MessageBox.h"
#include "window/platform/OpenFile.h"
#include "window/platform/Paste.h"
#include "window/platform/PrintRecord.h"
#include "window/platform/QtText.h"
#include "window/platform/RecordLayout.h"
#include "window/platform/RecordTextDialog.h"
#include "window/platform/SaveFile.h"
#include "window/platform/UndoKey.h"

TForm1* Form1 = nullptr;

namespace {

using borvanto::form::ControlClass;
namespace ref = borvanto::form::ref;
using borvanto::platform::Controls;
using borvanto::platform::ToQString;

// A created control by its reference; the loader makes every control of the
// description at its index, of the class the reference checked.
template <class T, ControlClass C>
T* Get(const Controls& controls, borvanto::form::ControlRef<C> ref) {
    return static_cast<T*>(controls[ref.Index()]);
}

// The list page's controls, by role.
struct ListPageControls {
    explicit ListPageControls(const Controls& c)
        : list(Get<borvanto::platform::ListBox>(c, ref::ListBox1)),
          field(Get<QLineEdit>(c, ref::Edit11)),
          warning(Get<QLabel>(c, ref::Label18)) {}

    borvanto::platform::ListBox* list;  // the measured values
    QLineEdit* field;                   // where a value is typed or edited
    QLabel* warning;                    // "ungültiger Wert!"
};

// The list editor's view of the list page.
class ListBoxView final : public borvanto::ListEditorView {
  public:
    explicit ListBoxView(const ListPageControls& page) : p_(page) {}

    int Count() const override { return p_.list->Count(); }
    std::string Item(int index) const override { return p_.list->Item(index).toStdString(); }
    int Selected() const override { return p_.list->Selected(); }
    // The value just stored stays in sight, however long the list.
    void Append(const std::string& text) override {
        p_.list->Append(ToQString(text));
        p_.list->ShowItem(p_.list->Count() - 1);
    }
    void AppendAll(std::span<const std::string> texts) override {
        std::vector<QString> converted;
        converted.reserve(texts.size());
        for (const std::string& text : texts) {
            // Before the list changes, so the window may still be drawn.
            if (converted.size() % 4096 == 4095) borvanto::platform::BusyCue::Working();
            converted.push_back(ToQString(text));
        }
        p_.list->AppendAll(std::move(converted));
        p_.list->ShowItem(p_.list->Count() - 1);
    }
    void Replace(int index, const std::string& text) override {
        p_.list->Replace(index, ToQString(text));
        p_.list->ShowItem(index);
    }
    void Delete(int index) override { p_.list->Delete(index); }
    void Clear() override { p_.list->Clear(); }
    void DeleteFrom(int index) override { p_.list->DeleteFrom(index); }
    void Select(int index) override { p_.list->Select(index); }
    std::string Field() const override { return p_.field->text().toStdString(); }
    void SetField(const std::string& text) override { p_.field->setText(ToQString(text)); }
    void SelectField() override { p_.field->selectAll(); }
    bool FieldSelected() const override {
        return p_.field->hasSelectedText() && p_.field->selectedText() == p_.field->text();
    }
    void ShowWarning(bool visible) override { p_.warning->setVisible(visible); }
    // As set, whether or not its page is the one shown.
    bool WarningShown() const override { return !p_.warning->isHidden(); }
    void FocusField() override { p_.field->setFocus(); }
    void Working() override { borvanto::platform::BusyCue::Working(); }

  private:
    ListPageControls p_;
};

// The handlers' view of the window.
class WindowView final : public borvanto::FormView {
  public:
    WindowView(QWidget* window, Controls controls)
        : window_(window), controls_(std::move(controls)), list_(ListPageControls(controls_)) {}

    std::string FieldText(borvanto::form::FieldRef field) const override {
        return Get<QLineEdit>(controls_, field)->text().toStdString();
    }
    void ClearLines(borvanto::form::MemoRef memo) override {
        Get<QPlainTextEdit>(controls_, memo)->clear();
    }
    void AppendLine(borvanto::form::MemoRef memo, const std::string& line) override {
        Get<QPlainTextEdit>(controls_, memo)->appendPlainText(ToQString(line));
    }
    void ShowBox(std::string_view caption, const std::string& text,
                 borvanto::BoxIcon icon) override {
        borvanto::platform::ShowOwnerlessBox(ToQString(caption), ToQString(text), icon);
    }
    void SetClipboard(const std::string& text) override {
        QGuiApplication::clipboard()->setText(ToQString(text));
    }
    std::size_t ActivePage() const override {
        const QWidget* shown = Get<QTabWidget>(controls_, ref::PageControl1)->currentWidget();
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            if (controls_[i] == shown) return i;
        }
        return controls_.size();
    }
    void PrintRecord(const std::string& text) override {
        const QString record = ToQString(borvanto::handlers::RecordFileName(text));
        borvanto::platform::PrintRecordWithDialog(
            window_, ToQString(text),
            borvanto::platform::RecordFont(borvanto::form::Form1().properties.fixedFont),
            QFileInfo(record).completeBaseName() + QStringLiteral(".pdf"));
    }
    borvanto::PrintedPageSize RecordPageSize() const override {
        return borvanto::platform::DefaultRecordPageSize(
            borvanto::platform::RecordFont(borvanto::form::Form1().properties.fixedFont));
    }
    void Ask(std::string_view caption, const std::string& text,
             std::function<void(borvanto::FormView&)> yes) override {
        if (borvanto::platform::AskYesNo(window_, ToQString(caption), ToQString(text))) yes(*this);
    }
    std::optional<borvanto::SaveFailure> SaveFile(std::string_view caption,
                                                  std::string_view suggestedName,
                                                  const std::string& text) override {
        return borvanto::platform::SaveWithDialog(
            window_, ToQString(caption), ToQString(suggestedName), QByteArray::fromStdString(text));
    }
    void OpenTextFile(
        std::string_view caption,
        std::function<void(borvanto::FormView&, const borvanto::OpenedFile&)> opened) override {
        if (auto file = borvanto::platform::OpenWithDialog(window_, ToQString(caption))) {
            opened(*this, *file);
        }
    }
    void AskRecordText(
        std::string_view caption,
        std::function<void(borvanto::FormView&, const borvanto::OpenedFile&)> check) override {
        borvanto::platform::AskRecordTextWithDialog(
            window_, ToQString(caption),
            borvanto::platform::MakeFont(borvanto::form::Form1().properties.fixedFont),
            [this, &check](const borvanto::OpenedFile& file) { check(*this, file); });
    }
    void SetFieldText(borvanto::form::FieldRef field, const std::string& text) override {
        Get<QLineEdit>(controls_, field)->setText(ToQString(text));
    }
    void ShowPage(std::size_t page) override {
        if (page < controls_.size()) {
            Get<QTabWidget>(controls_, ref::PageControl1)
                ->setCurrentWidget(static_cast<QWidget*>(controls_[page]));
        }
    }
    void EndProcess() override { borvanto::platform::ExitProcess(0); }
    borvanto::ListEditorView& List() override { return list_; }

  private:
    QWidget* window_;  // the owner of the print and save dialogs and the question
    Controls controls_;
    ListBoxView list_;
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    namespace handlers = borvanto::handlers;
    Controls controls =
        borvanto::platform::LoadForm(this, borvanto::form::Form1(), handlers::kBindings,
                                     [this]() -> borvanto::FormView& { return *view_; });
    PageControl1 = Get<QTabWidget>(controls, ref::PageControl1);
    Edit1 = Get<QLineEdit>(controls, ref::Edit1);
    Memo1 = Get<QPlainTextEdit>(controls, ref::Memo1);
    Memo3 = Get<QPlainTextEdit>(controls, ref::Memo3);
    const ListPageControls page(controls);
    ListBox1 = page.list;
    Edit11 = page.field;
    // The list's values come back into its field whole ("Bearbeiten", a
    // refused line of a column), however long: a limit would cut them.
    Edit11->setMaxLength(std::numeric_limits<int>::max());
    Label18 = page.warning;
    Memo2 = Get<QPlainTextEdit>(controls, ref::Memo2);
    // A text pasted or dropped into a field goes to the same handler on
    // every front end; the field inserts what it leaves. In a number field
    // the keypad's decimal key types the point every number is written with.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (borvanto::form::Form1Controls()[i].cls != ControlClass::Edit) continue;
        auto* field = static_cast<QLineEdit*>(controls[i]);
        if (borvanto::form::IsNumberField(i)) {
            borvanto::platform::KeypadDecimalTypes(field, borvanto::form::kKeypadDecimal);
        }
        borvanto::platform::OnPaste(
            field,
            [this, i](QObject*, const QString& pasted, qsizetype kept) -> std::optional<QString> {
                const borvanto::platform::BusyCue busy;
                if (auto inserted = handlers::PasteIntoField(*view_, i, pasted.toStdString(),
                                                             static_cast<std::size_t>(kept))) {
                    return QString::fromStdString(*inserted);
                }
                return std::nullopt;
            });
    }
    view_ = std::make_unique<WindowView>(this, std::move(controls));
    borvanto::platform::RefreshCommandStates(this);

    // The list's keys, mouse and menu go to the same handlers as on every
    // front end.
    ListBox1->SetActions({
        .deleteItem = [this] { handlers::DeleteListItem(*view_); },
        .openItem = [this] { handlers::OpenListItem(*view_); },
        .copyValue = [this] { handlers::CopyListValue(*view_); },
        .copyAllValues = [this] { handlers::CopyAllListValues(*view_); },
        .canCopyValue = [this] { return handlers::CanCopyListValue(*view_); },
        .canCopyAllValues = [this] { return handlers::CanCopyAllListValues(*view_); },
        .exportValues = [this] { handlers::ExportListValues(*view_); },
        .canExportValues = [this] { return handlers::CanExportListValues(*view_); },
        .paste =
            [this](const QString& text) {
                const borvanto::platform::BusyCue busy;
                handlers::PasteOntoList(*view_, text.toStdString());
            },
        .undo = [this] { handlers::UndoListPaste(*view_); },
    });
    // Ctrl+Z in the field takes back a column paste that was the last
    // change; whatever the user changes in the field ends that.
    borvanto::platform::OnUndo(Edit11, [this] { return handlers::UndoListPaste(*view_); });
    QObject::connect(Edit11, &QLineEdit::textEdited, this,
                     [this] { handlers::Edit11Edited(*view_); });
    // A record file dropped anywhere but into a field, which takes a
    // dropped text as its own, opens as "Protokoll öffnen…" opens it.
    borvanto::platform::OnFileDrop(this, [this](const QString& path) {
        borvanto::platform::Application::Invoke(
            [&] { handlers::OpenRecordFile(*view_, borvanto::platform::ReadTextFile(path)); });
        borvanto::platform::RefreshCommandStates(this);
    });
}

TForm1::~TForm1() = default;

borvanto::ListEditorView& TForm1::ListPage() {
    return view_->List();
}

borvanto::FormView& TForm1::View() {
    return *view_;
}
