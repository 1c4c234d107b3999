#include "form/Unit1Handlers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Version.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/CalculationPages.h"
#include "form/CalculationRecord.h"
#include "form/DecimalComma.h"
#include "form/ErrorBoxText.h"
#include "form/FieldTexts.h"
#include "form/InvalidValueBox.h"
#include "form/NumberFields.h"
#include "form/PageFields.h"
#include "form/PrintedRecord.h"
#include "form/RecordCheck.h"
#include "form/ValuesCsv.h"
#include "numbers/DecimalPoint.h"

namespace borvanto::handlers {

namespace {

ListEditState EditState;

// The last calculation of each page, by the page's place among the tabs.
constexpr std::array kRecordedPages{form::ref::TabSheet1, form::ref::TabSheet3,
                                    form::ref::TabSheet2};
std::array<std::optional<CalculationRecord>, kRecordedPages.size()> Records;

std::optional<CalculationRecord>* RecordSlot(std::size_t page) {
    for (std::size_t i = 0; i < kRecordedPages.size(); ++i) {
        if (kRecordedPages[i].Index() == page) return &Records[i];
    }
    return nullptr;
}

// A page's new record, replacing its last, begun as its calculation starts.
CalculationRecord& StartRecord(FormView& form, form::PageRef page) {
    std::optional<CalculationRecord>& slot = *RecordSlot(page.Index());
    slot.reset();
    slot.emplace();
    slot->page = page.Index();
    slot->time = form.Now();
    return *slot;
}

// Every field of the page as the calculation read it; a field it does not
// read (the titrator's name on the mass page) as it stood at that moment.
template <class Fields, std::size_t N>
CalculationRecord& StartRecord(FormView& form, form::PageRef page, const Fields& fields,
                               const std::array<PageField<Fields>, N>& read) {
    CalculationRecord& record = StartRecord(form, page);
    const auto controls = form::Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].cls != form::ControlClass::Edit ||
            form::PageOf(form::detail::kControls, form::detail::kForm1Links, i) != page.Index())
            continue;
        std::string text;
        bool wasRead = false;
        for (const PageField<Fields>& f : read) {
            if (f.field.Index() != i) continue;
            text = fields.*f.member;
            wasRead = true;
        }
        record.fields.emplace_back(i, wasRead ? text : form.FieldText(form::FieldRef(i)));
    }
    return record;
}

// Each line goes to the result box and into the record alike.
LineSink Lines(FormView& form, form::MemoRef memo, CalculationRecord& record) {
    return [&form, memo, &record](const std::string& line) {
        form.AppendLine(memo, line);
        record.lines.push_back(line);
    };
}

// Runs a calculation; an error that ends it is recorded with the text its
// box will show, and goes on to the front end that shows it.
template <class Calculation>
auto Recorded(CalculationRecord& record, Calculation&& calculation) {
    // The symbol the result lines are written with, as the calculation left it.
    struct SymbolKept {
        CalculationRecord& record;
        ~SymbolKept() { record.decimalPoint = DecimalPoint(); }
    } kept{record};
    try {
        return calculation();
    } catch (...) {
        try {
            record.message = ErrorBoxText(ErrorMessage(std::current_exception()));
        } catch (...) {
            // The record lacks the text; the box still shows the error.
        }
        throw;
    }
}

void ShowInvalidValue(FormView& form, CalculationRecord& record, const std::string& designation) {
    record.message = InvalidValueMessage(designation);
    form.ShowBox(kInvalidValueCaption, *record.message, BoxIcon::Stop);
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

}  // namespace

ListEditState& ListState() {
    return EditState;
}

void Button1Click(FormView& form) {
    form.ClearLines(form::ref::Memo1);
    const auto fields = ReadPage(form, kVolumePage);
    CalculationRecord& record = StartRecord(form, form::ref::TabSheet1, fields, kVolumePage);
    if (auto designation = Recorded(record, [&] {
            return CalculateVolume(fields, Lines(form, form::ref::Memo1, record));
        })) {
        ShowInvalidValue(form, record, *designation);
    }
}

void Button6Click(FormView& form) {
    form.ClearLines(form::ref::Memo3);
    const auto fields = ReadPage(form, kMassPage);
    CalculationRecord& record = StartRecord(form, form::ref::TabSheet3, fields, kMassPage);
    if (auto designation = Recorded(
            record, [&] { return CalculateMass(fields, Lines(form, form::ref::Memo3, record)); })) {
        ShowInvalidValue(form, record, *designation);
    }
}

void Button5Click(FormView& form) {
    form.ClearLines(form::ref::Memo2);
    const ListEditorView& list = form.List();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
    CalculationRecord& record = StartRecord(form, form::ref::TabSheet2);
    record.values = items;
    Recorded(record, [&] { CalculateDeviation(items, Lines(form, form::ref::Memo2, record)); });
}

void Edit11KeyPress(FormView& form, char& key) {
    if (key != 13) return;
    ListEnter(form.List(), EditState);
}

void Button4Click(FormView& form) {
    ListEdit(form.List(), EditState);
}

void Button2Click(FormView& form) {
    ListDelete(form.List(), EditState);
}

void Button3Click(FormView& form) {
    ListClear(form.List(), EditState);
}

bool HasRecord(FormView& form) {
    const auto* slot = RecordSlot(form.ActivePage());
    return slot != nullptr && slot->has_value();
}

std::optional<std::string> ActiveRecordText(FormView& form) {
    const auto* slot = RecordSlot(form.ActivePage());
    if (slot == nullptr || !slot->has_value()) return std::nullopt;
    return RecordText(**slot);
}

void ForgetRecords() {
    for (auto& record : Records) record.reset();
}

void Protokollkopieren1Click(FormView& form) {
    if (auto text = ActiveRecordText(form)) form.SetClipboard(*text);
}

// A record too long to print by mistake is printed only when the user,
// told its number of pages, says so.
void Drucken1Click(FormView& form) {
    auto text = ActiveRecordText(form);
    if (!text) return;
    const std::size_t pages = PrintedPageCount(*text, form.RecordPageSize());
    if (pages <= kPagesPrintedUnasked) {
        form.PrintRecord(*text);
        return;
    }
    form.Ask(kPrintQuestionCaption, PrintQuestion(pages),
             [record = std::move(*text)](FormView& view) { view.PrintRecord(record); });
}

// The ID read from the record's head: a save need not read the whole record.
std::string RecordFileName(std::string_view recordText) {
    const std::string id = RecordIdStated(recordText);
    return (id.empty() ? std::string("Protokoll") : id) + ".txt";
}

// A text file ends with a line feed, so the saved record does too.
void Protokollspeichern1Click(FormView& form) {
    auto text = ActiveRecordText(form);
    if (!text) return;
    if (auto failed = form.SaveFile(kSaveRecordCaption, RecordFileName(*text), *text + "\n")) {
        form.ShowBox(kSaveRecordCaption,
                     "Die Datei „" + failed->file + "“ konnte nicht geschrieben werden:\n" +
                         failed->reason + "\n\nDas Protokoll bleibt unverändert.",
                     BoxIcon::Stop);
    }
}

namespace {

void ShowCheck(FormView& form, std::string_view caption, const RecordCheck& check) {
    form.ShowBox(caption, check.message,
                 check.verdict == RecordVerdict::Holds ? BoxIcon::Information : BoxIcon::Stop);
}

// The page of a record restored and calculated again, the check's verdict
// shown first, so that an error that ends the calculation comes after it.
void Restore(FormView& form, const ReadRecord& read, const RecordCheck& check) {
    const CalculationRecord& r = read.record;
    if (r.page == form::ref::TabSheet2.Index()) {
        ListClear(form.List(), EditState);
        form.List().AppendAll(r.values);
    } else {
        for (const auto& [field, text] : r.fields) form.SetFieldText(form::FieldRef(field), text);
    }
    // The volume calculation sets its own symbol; the other pages read and
    // write with the one the record names.
    if (r.page != form::ref::TabSheet1.Index()) SetDecimalPoint(r.decimalPoint);
    form.ShowPage(r.page);
    ShowCheck(form, kOpenRecordCaption, check);
    if (r.page == form::ref::TabSheet1.Index()) Button1Click(form);
    if (r.page == form::ref::TabSheet3.Index()) Button6Click(form);
    if (r.page == form::ref::TabSheet2.Index()) Button5Click(form);
}

bool SameValues(ListEditorView& list, const std::vector<std::string>& values) {
    if (static_cast<std::size_t>(list.Count()) != values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (list.Item(static_cast<int>(i)) != values[i]) return false;
    }
    return true;
}

std::string ReadFailureText(const OpenedFile& file) {
    return "Die Datei „" + file.name + "“ kann nicht gelesen werden: " + file.reason;
}

}  // namespace

void OpenRecord(FormView& form, std::string_view text) {
    auto read = ReadRecordText(text);
    if (auto* missing = std::get_if<std::string>(&read)) {
        form.ShowBox(kOpenRecordCaption, *missing, BoxIcon::Stop);
        return;
    }
    // A field lays out its whole text: a text no paste could bring in is
    // not restored either.
    const CalculationRecord& inputs = std::get<ReadRecord>(read).record;
    const auto tooLong = [](const std::string& t) { return Utf16Length(t) > kFieldLengthLimit; };
    if (std::any_of(inputs.values.begin(), inputs.values.end(), tooLong) ||
        std::any_of(inputs.fields.begin(), inputs.fields.end(),
                    [&](const auto& field) { return tooLong(field.second); })) {
        form.ShowBox(kOpenRecordCaption,
                     "Das Protokoll wird nicht geöffnet: ein Feld oder ein Wert darin ist länger "
                     "als " +
                         std::to_string(kFieldLengthLimit) + " Zeichen.",
                     BoxIcon::Stop);
        return;
    }
    auto record = std::make_shared<ReadRecord>(std::move(std::get<ReadRecord>(read)));
    auto check = std::make_shared<RecordCheck>(CheckRecord(*record));
    // Values in the list that the record's would replace are not dropped
    // without asking.
    const std::size_t values = static_cast<std::size_t>(form.List().Count());
    if (record->record.page == form::ref::TabSheet2.Index() && values != 0 &&
        !SameValues(form.List(), record->record.values)) {
        form.Ask(kOpenRecordCaption,
                 "Die Liste enthält " + std::to_string(values) +
                     (values == 1 ? " Wert" : " Werte") +
                     ", die durch die Werte des Protokolls ersetzt werden. Fortfahren?",
                 [record, check](FormView& view) { Restore(view, *record, *check); });
        return;
    }
    Restore(form, *record, *check);
}

void CheckRecordText(FormView& form, std::string_view text) {
    ShowCheck(form, kCheckRecordCaption, CheckRecord(text));
}

void OpenRecordFile(FormView& form, const OpenedFile& file) {
    if (!file.text) {
        form.ShowBox(kOpenRecordCaption, ReadFailureText(file), BoxIcon::Stop);
        return;
    }
    OpenRecord(form, *file.text);
}

void Protokollffnen1Click(FormView& form) {
    form.OpenTextFile(kOpenRecordCaption, OpenRecordFile);
}

void Protokollprfen1Click(FormView& form) {
    form.AskRecordText(kCheckRecordCaption, [](FormView& view, const OpenedFile& file) {
        if (!file.text) {
            view.ShowBox(kCheckRecordCaption, ReadFailureText(file), BoxIcon::Stop);
            return;
        }
        CheckRecordText(view, *file.text);
    });
}

void Beenden1Click(FormView& form) {
    form.EndProcess();
}

void Infober1Click(FormView& form) {
    form.ShowBox(kAboutCaption, kAboutText, BoxIcon::Information);
}

void OpenListItem(FormView& form) {
    ListOpenItem(form.List(), EditState);
}

void DeleteListItem(FormView& form) {
    Button2Click(form);
}

std::optional<std::string> PasteIntoField(FormView& form, std::size_t control,
                                          std::string_view text, std::size_t kept) {
    if (control == form::ref::Edit11.Index() && IsPastedColumn(text)) {
        ListPasteColumn(form.List(), EditState, text);
        return std::nullopt;
    }
    const std::string_view line = FirstLine(text);
    if (Utf16Length(line) > kFieldLengthLimit - std::min(kept, kFieldLengthLimit)) {
        form.ShowBox(kInvalidValueCaption, TooLongPasteMessage(), BoxIcon::Stop);
        return std::nullopt;
    }
    // The field inserts a line of its own, a change after any paste.
    if (control == form::ref::Edit11.Index()) ListFieldEdited(EditState);
    if (form::IsNumberField(control)) return PastedNumberText(line);
    return std::string(line);
}

void PasteOntoList(FormView& form, std::string_view text) {
    ListPasteColumn(form.List(), EditState, text);
}

bool UndoListPaste(FormView& form) {
    return ListUndoPaste(form.List(), EditState);
}

void Edit11Edited(FormView& /*form*/) {
    ListFieldEdited(EditState);
}

void CopyListValue(FormView& form) {
    if (auto text = SelectedItemText(form.List())) form.SetClipboard(*text);
}

void CopyAllListValues(FormView& form) {
    if (CanCopyAllListValues(form)) form.SetClipboard(AllItemsText(form.List()));
}

void ExportListValues(FormView& form) {
    if (!CanExportListValues(form)) return;
    const ListEditorView& list = form.List();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
    if (auto failed = form.SaveFile(kExportCaption, kValuesCsvName,
                                    ValuesCsv(items, RegionalDecimalSymbol()))) {
        form.ShowBox(kExportCaption,
                     "Die Datei „" + failed->file + "“ konnte nicht geschrieben werden:\n" +
                         failed->reason + "\n\nDie Werte stehen weiter in der Liste.",
                     BoxIcon::Stop);
    }
}

bool CanExportListValues(FormView& form) {
    return form.List().Count() > 0;
}

bool CanCopyListValue(FormView& form) {
    return form.List().Selected() >= 0;
}

bool CanCopyAllListValues(FormView& form) {
    return form.List().Count() > 0;
}

}  // namespace borvanto::handlers
