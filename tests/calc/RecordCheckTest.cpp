// A record read back and checked, through the handlers as both front ends
// run them: records the program made hold, whatever page, result or size,
// also once saved and opened again; each single change to one gives its own
// verdict; and a check leaves the program as it was.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Version.h"
#include "form/CalculationRecord.h"
#include "form/MemoryFormView.h"
#include "form/RecordCheck.h"
#include "form/RunHandler.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

namespace ref = form::ref;

// The last number is the offset from UTC in minutes, written as +01:00. The time of day goes into
// the ID too, as -195945-, and some changes below look for these very texts.
constexpr LocalTime kCalculated{2027, 1, 4, 19, 59, 45, 60};

// Looked up while the test runs, since the tables hold the names as data. The search covers
// controls of every class, so the caller has to pass the name of an edit field.
form::FieldRef Field(std::string_view name) {
    return form::FieldRef(form::detail::IndexOf(form::detail::kControls, name));
}

// Runs a handler as a front end does; the text of an error box it ends with,
// if any.
std::optional<std::string> RunAsFrontEnd(const std::function<void()>& handler) {
    // Holds only an error that escaped the handler. A box the handler shows itself, such as the
    // one for an invalid field, is found in the view's boxes instead.
    std::optional<std::string> error;
    RunHandler(handler, [&](const std::string& text) { error = text; });
    return error;
}

// `count` measured values, each a little different.
std::vector<std::string> Values(std::size_t count) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < count; ++i) {
        // The number after "0.1" runs from 100 to 999: the first values are 0.1100, 0.1137 and
        // 0.1174, and the value at index 25 wraps round to 0.1125. As 37 and 900 have no common
        // factor, a value comes again only after 900 others, so the list of 10^4 does hold
        // repeats.
        values.push_back("0.1" + std::to_string(100 + (i * 37) % 900));
    }
    return values;
}

// A page as the user fills it in and calculates it.
struct Calculation {
    form::PageRef page;
    // A field not named here keeps the form's default text.
    std::vector<std::pair<std::string_view, std::string>> fields;
    // Replaces the whole list, also when the page calculated is not the list's.
    std::vector<std::string> values;
    char point = '.';  // the decimal separator in force when it calculates
};

// A page other than the volume or the mass page is taken to be the list page.
handlers::ClickHandler CalculateHandler(form::PageRef page) {
    if (page.Index() == ref::TabSheet1.Index()) return handlers::Button1Click;
    if (page.Index() == ref::TabSheet3.Index()) return handlers::Button6Click;
    return handlers::Button5Click;
}

void Calculate(MemoryFormView& view, const Calculation& c) {
    // Set before the handler runs, because the volume page sets the point itself while it
    // calculates. The symbol in force afterwards can therefore differ from the one asked for here.
    SetDecimalPoint(c.point);
    view.Show(c.page);
    for (const auto& [name, text] : c.fields) view.SetField(Field(name), text);
    view.list.items = c.values;
    // The error text is dropped on purpose: a calculation that ends in an error leaves a record as
    // well, and the tests go on to read that.
    RunAsFrontEnd([&] { CalculateHandler(c.page)(view); });
}

// The record a calculation of a fresh view makes.
std::string Made(const Calculation& c) {
    // Drops the records of all earlier views too, so a test that needs both has to call Made
    // before it calculates on its own view.
    handlers::ForgetRecords();
    MemoryFormView view;
    view.now = kCalculated;
    Calculate(view, c);
    // An empty text stands for no record, so a calculation that left none shows up as a failed
    // check and not as a read of an absent value.
    return handlers::ActiveRecordText(view).value_or("");
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // At the last line `end` is npos, and substr cuts the overlong count to what is left. A
        // text that ends in a line feed gives an empty last line, and an empty text gives one
        // empty line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // The separator depends on the text so far, so an empty first line would get no line feed
    // after it. A record's first line is never empty, which makes this the reverse of LinesOf for
    // records.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The index of the record's line that starts so.
std::size_t LineStarting(const std::vector<std::string>& lines, std::string_view start) {
    // The first match counts and blanks at the start matter: "  c(Titrand) = " finds the indented
    // formula, "c(Titrand)" the result line, and "---" the first of the separators.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(start)) return i;
    }
    ADD_FAILURE() << "no line starts with " << start;
    // An index that can still be used, so that the caller edits the last line and the test goes on
    // to report its failure. It needs at least one line.
    return lines.size() - 1;
}

std::string CrLf(const std::string& text) {
    std::string out;
    // Carriage returns already there stay, so a second call turns CR LF into CR CR LF, one of the
    // line ends tested below.
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// Records and the decimal symbol belong to the program and not to a view, so both are put back
// before and after each test; otherwise the volume page's point, for one, would carry over into
// the next.
class RecordCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        handlers::ForgetRecords();
        ResetFloatingPoint();
        SetDecimalPoint('.');
    }
    void TearDown() override {
        handlers::ForgetRecords();
        SetDecimalPoint('.');
    }
};

// The form's defaults, which give seven result lines. The texts and line numbers expected below
// count on these defaults.
const Calculation kVolume{ref::TabSheet1, {}, {}};
const Calculation kMassUnderComma{ref::TabSheet3, {}, {}, ','};
// The mean is 0.17 and each value differs, so leaving one out or adding one shows in the results.
const Calculation kList{ref::TabSheet2, {}, {"0.170", "0.171", "0.169"}};
// Equal values keep their mean of 0.17 and their deviation of 0 when one is left out, so such a
// removal can only be noticed in the text around the results.
const Calculation kSameValues{ref::TabSheet2, {}, {"0.17", "0.17", "0.17"}};

// Each record the program makes holds: as made, saved and opened again, as
// a file with CR LF line ends or a byte-order mark. Opened, it restores its
// page exactly, shows it, calculates it again into the same record and
// leaves the decimal symbol its results were written with.
TEST_F(RecordCheckTest, RecordsTheProgramMadeHold) {
    const struct {
        const char* name;
        Calculation calculation;
    } cases[] = {
        {"volume page", kVolume},
        {"volume page under a decimal comma, which it sets to a point",
         {ref::TabSheet1, {}, {}, ','}},
        {"mass page", {ref::TabSheet3, {}, {}}},
        {"mass page under a decimal comma", kMassUnderComma},
        {"mass page, names with blanks and an empty one",
         {ref::TabSheet3, {{"Edit12", "  Natriumcarbonat, wasserfrei  "}, {"Edit16", ""}}, {}}},
        {"an invalid field", {ref::TabSheet1, {{"Edit1", "0,170"}}, {}}},
        {"an error after result lines",
         {ref::TabSheet1, {{"Edit4", "1"}, {"Edit7", "1"}, {"Edit2", "1E12"}}, {}}},
        {"an error in the list", {ref::TabSheet2, {}, {"1", "1e400"}}},
        {"no values", {ref::TabSheet2, {}, {}}},
        {"1 value", {ref::TabSheet2, {}, Values(1)}},
        {"2 values", {ref::TabSheet2, {}, Values(2)}},
        {"60 values", {ref::TabSheet2, {}, Values(60)}},
        {"10^4 values", {ref::TabSheet2, {}, Values(10'000)}},
        {"values under a decimal comma", {ref::TabSheet2, {}, Values(60), ','}},
        {"values as typed, blanks and exponents",
         {ref::TabSheet2, {}, {" 1.5e-1", "+0.15 ", ".15"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handlers::ForgetRecords();
        MemoryFormView view;
        view.now = kCalculated;
        Calculate(view, c.calculation);
        // Read after the calculation: the volume page asked for under a comma has set the point by
        // then, and it is this symbol that its results were written with.
        const char point = DecimalPoint();
        const std::string record = handlers::ActiveRecordText(view).value_or("");
        // The ID is what follows the label in the second line.
        const std::string id = LinesOf(record)[1].substr(kRecordIdLabel.size());

        for (const auto& [form, text] : {std::pair{"as made", record},
                                         {"with CR LF", CrLf(record)},
                                         {"with a byte-order mark", "\xEF\xBB\xBF" + record},
                                         {"with CR CR LF", CrLf(CrLf(record))}}) {
            SCOPED_TRACE(form);
            // Each form of the text differs from the record in its line ends or its first bytes
            // only, and the mark must hold for all of them.
            const RecordCheck check = CheckRecord(text);
            EXPECT_EQ(check.verdict, RecordVerdict::Holds) << check.message;
            // A verdict of Holds should rest on the mark as well as on the results, so both are
            // asked for.
            EXPECT_TRUE(check.markHolds);
            EXPECT_TRUE(check.differences.empty());
            EXPECT_EQ(check.id, id);
            EXPECT_EQ(check.version, BORVANTO_VERSION);
        }

        // "Protokoll prüfen…" with the record pasted.
        view.textToCheck = OpenedFile{"", record, ""};
        // The opened file's name is empty, as for a pasted text, and the box then has no file to
        // name.
        handlers::Protokollprfen1Click(view);
        ASSERT_FALSE(view.boxes.empty());
        // The last box is meant: the calculation of an invalid field has already put a box of its
        // own before it.
        EXPECT_EQ(view.boxes.back(), (ShownBox{"Protokoll prüfen", CheckRecord(record).message,
                                               BoxIcon::Information}));
        EXPECT_TRUE(view.boxes.back().text.starts_with("Protokoll " + id + "\n\n"));

        // Saved: named by its ID, ended by a line feed.
        handlers::Protokollspeichern1Click(view);
        ASSERT_EQ(view.saved.size(), 1U);
        EXPECT_EQ(view.saved[0].first, id + ".txt");
        // The saved text has a closing line feed that the record in memory lacks. The file is
        // opened again below with it, and still gives the verdict of the text without it.
        EXPECT_EQ(view.saved[0].second, record + "\n");

        // Opened in a program just started, on another page and under the
        // other symbol.
        handlers::ForgetRecords();
        // The opposite of the symbol the record was written with, so that the right symbol at the
        // end can only come from the record.
        SetDecimalPoint(point == '.' ? ',' : '.');
        MemoryFormView opened;
        // The same time as in the first view, which keeps the clock out of the comparison of the
        // two records.
        opened.now = kCalculated;
        // A page other than the record's, so that the right page at the end shows that opening
        // switched to it.
        opened.Show(c.calculation.page.Index() == ref::TabSheet2.Index() ? ref::TabSheet1
                                                                         : ref::TabSheet2);
        opened.fileToOpen = OpenedFile{view.saved[0].first, view.saved[0].second, ""};
        const auto error = RunAsFrontEnd([&] { handlers::Protokollffnen1Click(opened); });
        EXPECT_EQ(opened.page, c.calculation.page.Index());
        // The list of the new view is empty, so there is nothing to lose and nothing to ask.
        EXPECT_TRUE(opened.questions.empty());
        ASSERT_FALSE(opened.boxes.empty());
        // The verdict comes first. A box of the calculation that follows may stand behind it, so
        // the first box is read here and the number of boxes checked below.
        EXPECT_EQ(opened.boxes[0], (ShownBox{"Protokoll öffnen", CheckRecord(record).message,
                                             BoxIcon::Information}));
        for (std::size_t i = 0; i < form::Form1Controls().size(); ++i) {
            if (form::Form1Controls()[i].cls != form::ControlClass::Edit) continue;
            // FieldText is compared for each edit field, so a default that was never typed has to
            // agree as well as the fields the case has set.
            EXPECT_EQ(opened.FieldText(form::FieldRef(i)), view.FieldText(form::FieldRef(i)))
                << form::Form1Controls()[i].name;
        }
        // Only the list page's record holds values; the record of another page leaves the list
        // empty as it was.
        EXPECT_EQ(opened.list.items, c.calculation.page.Index() == ref::TabSheet2.Index()
                                         ? c.calculation.values
                                         : std::vector<std::string>{});
        EXPECT_EQ(DecimalPoint(), point);
        // Calculated again: the same lines in its box, the same record.
        for (form::MemoRef memo : {ref::Memo1, ref::Memo2, ref::Memo3}) {
            // All three boxes are compared, so a calculation that wrote into another page's box
            // would be noticed.
            EXPECT_EQ(opened.Lines(memo), view.Lines(memo));
        }
        EXPECT_EQ(handlers::ActiveRecordText(opened), record);
        // An error that ends the calculation is shown after the verdict,
        // as it was when the record was made.
        const bool invalid =
            record.find("Fehlermeldung: Der eingegebene Wert") != std::string::npos;
        // An invalid field is answered by a box from the handler itself, so it counts here: the
        // verdict and that box make two. An overflow escapes the handler instead and leaves one.
        EXPECT_EQ(opened.boxes.size(), invalid ? 2U : 1U);
        // The other half of the same split: a record with an error message that is not about an
        // input must end in an error that reaches the front end, and any other record must not.
        EXPECT_EQ(error.has_value(),
                  !invalid && record.find("Fehlermeldung: ") != std::string::npos);
    }
}

// A record opened over a list of other values asks first; "Nein" leaves
// everything as it was.
TEST_F(RecordCheckTest, OpeningAsksBeforeReplacingOtherValues) {
    const std::string record = Made(kList);
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Ja" : "Nein");
        handlers::ForgetRecords();
        MemoryFormView view;
        view.now = kCalculated;
        // Two values that are not the record's three, so the question names 2 and each answer
        // leaves a different list.
        view.list.items = {"9", "8"};
        handlers::OpenRecord(view, record);
        // OpenRecord returns with the question open. Until it is answered no verdict is shown.
        ASSERT_EQ(view.questions.size(), 1U);
        EXPECT_EQ(view.questions[0].second,
                  "Die Liste enthält 2 Werte, die durch die Werte des Protokolls ersetzt werden. "
                  "Fortfahren?");
        EXPECT_TRUE(view.boxes.empty());
        view.Answer(yes);
        EXPECT_EQ(view.list.items, (yes ? kList.values : std::vector<std::string>{"9", "8"}));
        // "Ja" also calculates the page again and so gives it a record; after "Nein" the page
        // still has none.
        EXPECT_EQ(handlers::ActiveRecordText(view).has_value(), yes);
    }
}

// One change to a record, and what the check says to it.
struct Change {
    const char* name;
    const Calculation* base;
    // Works on the lines without their line feeds; the mark is the last of them.
    std::function<void(std::vector<std::string>&)> change;  // on the record's lines
    RecordVerdict verdict;
    // Each text is looked for behind the end of the one before, so the order here is the order of
    // the message. Text between them is not checked.
    std::vector<std::string> said;  // what the box's text holds, each in order
    // The first difference listed: its line, as recorded, as computed.
    std::optional<RecordDifference> difference = std::nullopt;
};

// Replaces the text `from` by `to` in the record's line that starts with
// `start`.
std::function<void(std::vector<std::string>&)> Replace(std::string start, std::string from,
                                                       std::string to) {
    // Captures copies, because the function runs long after the arguments of this call are gone.
    return [=](std::vector<std::string>& lines) {
        std::string& line = lines[LineStarting(lines, start)];
        // The first place in the line counts. For the mark, "c" is found among its digits since
        // the label has none; a mark without a "c" would end in the assertion below.
        const std::size_t at = line.find(from);
        // Leaves just this function and not the test. The line then stays unchanged, and the
        // verdict expected for the change fails too.
        ASSERT_NE(at, std::string::npos) << line;
        line.replace(at, from.size(), to);
    };
}

std::function<void(std::vector<std::string>&)> Remove(std::string start) {
    return [=](std::vector<std::string>& lines) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(LineStarting(lines, start)));
    };
}

// Adds `line` after the line that starts with `start`.
std::function<void(std::vector<std::string>&)> Add(std::string start, std::string line) {
    return [=](std::vector<std::string>& lines) {
        // The place is one past the line found, which is a valid place to insert even when that
        // line is the last.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(LineStarting(lines, start) + 1),
                     line);
    };
}

// The record's mark made again over the text above it, as another version
// of the program would have written it.
void Remark(std::vector<std::string>& lines) {
    // The old mark must be the last line, since it is removed without a look at it.
    lines.pop_back();
    // The mark covers the line feed in front of its own line as well, which Joined does not write
    // after the last line; without it the new mark would not hold.
    lines.push_back(std::string(kMarkLabel) + RecordMark(Joined(lines) + "\n"));
}

constexpr const char* kChanged =
    "Die Prüfsumme stimmt nicht: der Text wurde geändert, nachdem das Programm ihn erstellt hat.";
// Fits only records with seven result lines, which are those of the volume page.
constexpr const char* kResultsFollow =
    "Die Ergebnisse folgen dennoch aus den Eingaben: alle 7 Ergebniszeilen wurden neu berechnet "
    "und stimmen Zeichen für Zeichen überein.";

// The verdicts have an order: a text that cannot be read as a record is NotARecord, results that
// do not follow from the inputs are ResultsDiffer even if the mark fails too, and TextChanged is
// left for texts whose results still follow. Each case makes its record anew, applies one change
// and compares the verdict, the message and the first difference, then runs the handler to see the
// same in its box.
TEST_F(RecordCheckTest, EachChangeGivesItsVerdict) {
    // With m(min) at 0.171, 0.171 / 106 is 0.00161321 and c(min) becomes 0.0161321; the volume and
    // the closing sentence follow, so three lines differ. A titer of 1.0001 moves 0.0080189 only
    // in its last digits, and 0.00802 stays. Results are compared by position: without the V(max)
    // line, the rest moves up and three lines differ. Of two lines for one field the first is
    // read, so 0.180 placed before the true line changes the results, and placed after it only the
    // text.
    const Change cases[] = {
        {"a digit of an input that changes the results",
         &kVolume,
         Replace("Masse m(min)", "0.170", "0.171"),
         RecordVerdict::ResultsDiffer,
         {"Die neu berechneten Ergebnisse weichen vom Protokoll ab (3 Ergebniszeilen):",
          "Zeile 27:\n  im Protokoll: „V(Titrator-min) = 0.00802 Liter für Probe“\n  neu "
          "berechnet: „V(Titrator-min) = 0.00807 Liter für Probe“",
          "Die Prüfsumme stimmt nicht"},
         RecordDifference{"Zeile 26", "c(Titrand-min)  = 0.0160377 Mol / Liter",
                          "c(Titrand-min)  = 0.0161321 Mol / Liter"}},
        {"a digit of an input the shown results round away",
         &kVolume,
         Replace("Titer f", "1.0000", "1.0001"),
         RecordVerdict::TextChanged,
         {kChanged, "Die Protokoll-ID passt nicht zum Inhalt", kResultsFollow}},
        {"a digit of a result",
         &kVolume,
         Replace("c(Titrand-max)", "0.0283019", "0.0283018"),
         RecordVerdict::ResultsDiffer,
         {"(1 Ergebniszeile):",
          "Zeile 29:\n  im Protokoll: „c(Titrand-max)  = 0.0283018 Mol / Liter“\n  neu "
          "berechnet: „c(Titrand-max)  = 0.0283019 Mol / Liter“",
          "Die Prüfsumme stimmt nicht"},
         RecordDifference{"Zeile 29", "c(Titrand-max)  = 0.0283018 Mol / Liter",
                          "c(Titrand-max)  = 0.0283019 Mol / Liter"}},
        {"a digit of a result under a decimal comma",
         &kMassUnderComma,
         Replace("c(Titrand)", "0,03", "0,04"),
         RecordVerdict::ResultsDiffer,
         {"(1 Ergebniszeile):"},
         RecordDifference{"Zeile 27", "c(Titrand) = 0,04 Mol / Liter",
                          "c(Titrand) = 0,03 Mol / Liter"}},
        {"a field's label",
         &kVolume,
         Replace("Molmasse M", "Molmasse M", "Molmasse m"),
         RecordVerdict::TextChanged,
         {kChanged,
          "Zeile 15 kann nicht die ursprüngliche sein:\n  im Protokoll: „Molmasse m = 106 Gramm / "
          "Mol“\n  erwartet: „Molmasse M = 106 Gramm / Mol“",
          kResultsFollow}},
        {"a group's caption",
         &kVolume,
         Replace("Titrator", "Titrator", "Titrant"),
         RecordVerdict::TextChanged,
         {kChanged, "Zeile 19 kann nicht die ursprüngliche sein:\n  im Protokoll: „Titrant“"}},
        {"a value's label",
         &kList,
         Replace("Wert 2 = ", "Wert 2", "Wert 3"),
         RecordVerdict::TextChanged,
         {kChanged,
          "Zeile 15 kann nicht die ursprüngliche sein:\n  im Protokoll: „Wert 3 = 0.171“"}},
        {"a formula",
         &kVolume,
         Replace("  c(Titrand) = ", "m / M", "m · M"),
         RecordVerdict::TextChanged,
         {kChanged, "Zeile 6 kann nicht die ursprüngliche sein"}},
        {"the decimal symbol of a page that sets its own",
         &kVolume,
         Replace(std::string(kDecimalSymbolLabel), "Punkt", "Komma"),
         RecordVerdict::TextChanged,
         {kChanged, "Zeile 9 kann nicht die ursprüngliche sein"}},
        {"the decimal symbol of a page that reads it",
         &kMassUnderComma,
         Replace(std::string(kDecimalSymbolLabel), "Komma", "Punkt"),
         RecordVerdict::ResultsDiffer,
         {"(3 Ergebniszeilen):"},
         RecordDifference{"Zeile 26", "n(Titrand) = 0,00075 Mol", "n(Titrand) = 0.00075 Mol"}},
        {"a line to sign",
         &kList,
         Replace("Bearbeiter:", "Bearbeiter:", "Bearbeiterin:"),
         RecordVerdict::TextChanged,
         {kChanged, "im Protokoll: „Bearbeiterin:“\n  erwartet: „Bearbeiter:“"}},
        {"a field's line removed",
         &kVolume,
         Remove("Molmasse M"),
         RecordVerdict::NotARecord,
         {"Der Text ist kein vollständiges Protokoll von Qarvel BorVanto: die Zeile des Feldes "
          "„Molmasse M =“ fehlt."}},
        {"a field's line added after it",
         &kVolume,
         Add("Masse m(min)", "Masse m(min) = 0.180 Gramm"),
         RecordVerdict::TextChanged,
         {kChanged,
          "Zeile 14 kann nicht die ursprüngliche sein:\n  im Protokoll: „Masse m(min) = "
          "0.180 Gramm“\n  erwartet: „Masse m(max) = 0.300 Gramm“"}},
        {"a field's line added before it",
         &kVolume,
         Add("Name = Na2CO3", "Masse m(min) = 0.180 Gramm"),
         RecordVerdict::ResultsDiffer,
         {"Die neu berechneten Ergebnisse weichen vom Protokoll ab"},
         RecordDifference{"Zeile 27", "c(Titrand-min)  = 0.0160377 Mol / Liter",
                          "c(Titrand-min)  = 0.0169811 Mol / Liter"}},
        {"a value's line removed",
         &kList,
         Remove("Wert 2 = "),
         RecordVerdict::ResultsDiffer,
         {"Die neu berechneten Ergebnisse weichen vom Protokoll ab (2 Ergebniszeilen):"},
         RecordDifference{"Zeile 18", "Mittelwert: 0.17", "Mittelwert: 0.1695"}},
        {"a value's line removed that the results do not show",
         &kSameValues,
         Remove("Wert 3 = "),
         RecordVerdict::TextChanged,
         {kChanged,
          "Zeile 13 kann nicht die ursprüngliche sein:\n  im Protokoll: „Anzahl der Werte = 3“\n  "
          "erwartet: „Anzahl der Werte = 2“"}},
        {"a value's line added",
         &kList,
         Add("Wert 3 = ", "Wert 4 = 0.2"),
         RecordVerdict::ResultsDiffer,
         {"Die neu berechneten Ergebnisse weichen vom Protokoll ab (2 Ergebniszeilen):"},
         RecordDifference{"Zeile 20", "Mittelwert: 0.17", "Mittelwert: 0.1775"}},
        {"a result line removed",
         &kVolume,
         Remove("V(Titrator-max)"),
         RecordVerdict::ResultsDiffer,
         {"(3 Ergebniszeilen):"},
         RecordDifference{"Zeile 30", "---", "V(Titrator-max) = 0.01415 Liter für Probe"}},
        {"a result line added",
         &kList,
         Add("Standardabweichung: ", "Variationskoeffizient: 0.6 %"),
         RecordVerdict::ResultsDiffer,
         {"(1 Ergebniszeile):",
          "im Protokoll: „Variationskoeffizient: 0.6 %“\n  neu berechnet: "
          "(fehlt)"},
         RecordDifference{"Zeile 21", "Variationskoeffizient: 0.6 %", ""}},
        {"the mark",
         &kVolume,
         Replace(std::string(kMarkLabel), "c", "d"),
         RecordVerdict::TextChanged,
         {kChanged, "geändert wurde die Prüfsumme selbst oder die Versionsangabe in Zeile 1",
          kResultsFollow}},
        {"the mark in capitals",
         &kVolume,
         [](std::vector<std::string>& lines) {
             // Starts behind the label, whose own letters include some from a to f. The mark is
             // read without regard to case, so the record still holds.
             for (std::size_t i = kMarkLabel.size(); i < lines.back().size(); ++i) {
                 char& c = lines.back()[i];
                 if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
             }
         },
         RecordVerdict::Holds,
         {"Die Prüfsumme stimmt: der Text ist der, den das Programm"}},
        {"the ID",
         &kVolume,
         Replace(std::string(kRecordIdLabel), "-195945-", "-195946-"),
         RecordVerdict::TextChanged,
         {kChanged, "Die Protokoll-ID passt nicht zum Inhalt", kResultsFollow}},
        {"the version, the mark left",
         &kVolume,
         Replace("Qarvel BorVanto v", "v" BORVANTO_VERSION, "v9.9"),
         RecordVerdict::TextChanged,
         {kChanged, "die Versionsangabe in Zeile 1",
          "Das Protokoll stammt von Version 9.9, geprüft hat Version " BORVANTO_VERSION "."}},
        {"another version's record",
         &kVolume,
         [](std::vector<std::string>& lines) {
             // The mark is made again after the first line has changed, so it fits the new text.
             // The different version is then only mentioned in the message and does not spoil the
             // verdict.
             lines[0] = "Qarvel BorVanto v9.9";
             Remark(lines);
         },
         RecordVerdict::Holds,
         {"Alle 7 Ergebniszeilen wurden neu berechnet und stimmen Zeichen für Zeichen",
          "Die Prüfsumme stimmt",
          "Das Protokoll stammt von Version 9.9, geprüft hat Version " BORVANTO_VERSION "."}},
        {"another version's record whose results differ",
         &kVolume,
         [](std::vector<std::string>& lines) {
             lines[0] = "Qarvel BorVanto v0.0";
             // A wrong result under a mark that fits: the mark alone must not be enough for Holds,
             // because the results are calculated again all the same.
             lines[LineStarting(lines, "V(Titrator-min)")] =
                 "V(Titrator-min) = 0.00803 Liter für Probe";
             // Comes last, as the mark has to cover both lines changed above.
             Remark(lines);
         },
         RecordVerdict::ResultsDiffer,
         {"(1 Ergebniszeile):", "Die Prüfsumme stimmt.",
          "Das Protokoll stammt von Version 0.0, geprüft hat Version " BORVANTO_VERSION "."},
         RecordDifference{"Zeile 27", "V(Titrator-min) = 0.00803 Liter für Probe",
                          "V(Titrator-min) = 0.00802 Liter für Probe"}},
        {"cut short in its results",
         &kVolume,
         [](std::vector<std::string>& lines) { lines.resize(LineStarting(lines, "---") + 1); },
         RecordVerdict::NotARecord,
         {"Der Text ist kein vollständiges Protokoll von Qarvel BorVanto: die letzte Zeile "
          "„Prüfsumme: …“ fehlt, der Text ist abgeschnitten."}},
        {"cut short in its mark",
         &kVolume,
         [](std::vector<std::string>& lines) { lines.back().resize(lines.back().size() - 10); },
         RecordVerdict::NotARecord,
         {"Der Text ist kein vollständiges Protokoll von Qarvel BorVanto: die Prüfsumme hat nur "
          "56 von 64 Ziffern, der Text ist abgeschnitten."}},
        {"without its end mark",
         &kVolume,
         Remove(std::string(kRecordEnd)),
         RecordVerdict::NotARecord,
         {"die Zeile „Ende des Protokolls“ vor der Prüfsumme fehlt."}},
        {"without its ID",
         &kVolume,
         Remove(std::string(kRecordIdLabel)),
         RecordVerdict::NotARecord,
         {"die Zeile „Protokoll-ID: …“ fehlt."}},
        {"a time that does not exist",
         &kVolume,
         Replace(std::string(kRecordTimeLabel), "2027-01-04", "2027-02-30"),
         RecordVerdict::NotARecord,
         {"die Zeit „2027-02-30 19:59:45 +01:00“ ist kein Zeitpunkt"}},
        {"a page that does not exist",
         &kVolume,
         Replace("Volumenberechnung", "berechnung", "rechnung"),
         RecordVerdict::NotARecord,
         {"die Seite „Volumenrechnung einer Titration“ gibt es nicht."}},
        {"without its results",
         &kList,
         [](std::vector<std::string>& lines) {
             const std::size_t at = LineStarting(lines, "Ergebnis");
             // Takes out the line before the caption, the caption and the two lines after it,
             // which are the mean and the deviation. The end of the range, at + 3, is itself kept.
             lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at - 1),
                         lines.begin() + static_cast<std::ptrdiff_t>(at + 3));
         },
         RecordVerdict::NotARecord,
         {"die Gruppe „Ergebnis“ fehlt."}},
        {"a text that is no record",
         &kVolume,
         [](std::vector<std::string>& lines) { lines = {"Masse m(min) = 0.170 Gramm"}; },
         RecordVerdict::NotARecord,
         {"Der Text ist kein Protokoll von Qarvel BorVanto: seine erste Zeile ist nicht „Qarvel "
          "BorVanto v…“."}},
        {"more lines than any record, blank ones between its first and its last",
         &kVolume,
         [](std::vector<std::string>& lines) {
             // The blank lines alone reach the limit, and the record's own lines take the text
             // past it. They go behind the first line, so the first line and the mark stay in
             // place and the number of lines is what decides.
             lines.insert(lines.begin() + 1, kRecordLineLimit, std::string());
         },
         RecordVerdict::NotARecord,
         {"der Text hat mehr als 4194304 Zeilen, mehr als ein Protokoll hat."}},
        {"an empty text",
         &kVolume,
         [](std::vector<std::string>& lines) { lines = {""}; },
         RecordVerdict::NotARecord,
         {"Der Text ist kein Protokoll von Qarvel BorVanto"}},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.name);
        // Made again for each case, so a change never builds on the one before.
        std::vector<std::string> lines = LinesOf(Made(*c.base));
        c.change(lines);
        const std::string text = Joined(lines);
        const RecordCheck check = CheckRecord(text);
        // Compared by name, so that a failure prints the two verdicts in words, with the message
        // beside them.
        EXPECT_EQ(VerdictName(check.verdict), std::string(VerdictName(c.verdict))) << check.message;
        std::size_t at = 0;
        for (const std::string& said : c.said) {
            const std::size_t found = check.message.find(said, at);
            EXPECT_NE(found, std::string::npos) << "not said: " << said << "\nin:\n"
                                                << check.message;
            // The search moves on only after a find, so one text that is missing does not make the
            // later ones fail with it.
            if (found != std::string::npos) at = found + said.size();
        }
        if (c.difference) {
            // Ends the test if the list is empty, as its first entry is read next.
            ASSERT_FALSE(check.differences.empty());
            EXPECT_EQ(check.differences[0].line, c.difference->line);
            EXPECT_EQ(check.differences[0].recorded, c.difference->recorded);
            EXPECT_EQ(check.differences[0].computed, c.difference->computed);
        } else {
            // A case without an expected difference demands that there is none, so TextChanged and
            // NotARecord must not list any results.
            EXPECT_TRUE(check.differences.empty());
        }
        // The box the user sees says the same, with the icon of its verdict.
        MemoryFormView view;
        view.textToCheck = OpenedFile{"", text, ""};
        handlers::Protokollprfen1Click(view);
        // Compares the whole list of boxes, so a second box would fail the case as well.
        EXPECT_EQ(view.boxes,
                  (std::vector<ShownBox>{
                      {"Protokoll prüfen", check.message,
                       c.verdict == RecordVerdict::Holds ? BoxIcon::Information : BoxIcon::Stop}}));
    }
}

// "Protokoll öffnen…" and "Protokoll prüfen…" with nothing to read: a file
// that cannot be read, a text that is no record, the dialog cancelled. A box
// says why, and nothing changes.
TEST_F(RecordCheckTest, WhatCannotBeReadChangesNothing) {
    const struct {
        const char* name;
        handlers::ClickHandler command;
        // Three states are told apart: no file at all is a cancelled dialog, a file without a text
        // could not be read and carries the reason, and a file with a text is read.
        std::optional<OpenedFile> file;  // none: cancelled
        std::vector<ShownBox> boxes;
    } cases[] = {
        {"opening a file that cannot be read",
         handlers::Protokollffnen1Click,
         OpenedFile{"/mnt/Protokoll.txt", std::nullopt, "Keine Berechtigung"},
         {{"Protokoll öffnen",
           "Die Datei „/mnt/Protokoll.txt“ kann nicht gelesen werden: Keine Berechtigung",
           BoxIcon::Stop}}},
        {"opening a text that is no record",
         handlers::Protokollffnen1Click,
         OpenedFile{"Werte.csv", "0,170\n0,171\n", ""},
         {{"Protokoll öffnen",
           "Der Text ist kein Protokoll von Qarvel BorVanto: seine erste Zeile ist nicht „Qarvel "
           "BorVanto v…“.",
           BoxIcon::Stop}}},
        {"opening cancelled", handlers::Protokollffnen1Click, std::nullopt, {}},
        {"checking a file that cannot be read",
         handlers::Protokollprfen1Click,
         OpenedFile{"Protokoll.txt", std::nullopt, kRecordFileTooLarge},
         {{"Protokoll prüfen",
           "Die Datei „Protokoll.txt“ kann nicht gelesen werden: Die Datei ist größer als 64 MB.",
           BoxIcon::Stop}}},
        {"checking cancelled", handlers::Protokollprfen1Click, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handlers::ForgetRecords();
        MemoryFormView view;
        // Values other than the form's defaults and an empty list, so that a command which reset
        // the page would be noticed.
        view.SetField(Field("Edit1"), "0.5");
        view.list.items = {"1", "2"};
        // Both sources get the same file, as the case's command decides which of the two it asks
        // for.
        view.fileToOpen = c.file;
        view.textToCheck = c.file;
        c.command(view);
        // The dialog is counted also when it was cancelled, and it must come up once.
        EXPECT_EQ(view.opens.size(), 1U);
        EXPECT_EQ(view.boxes, c.boxes);
        // The map has an entry only for a field that was set, so this single entry shows that no
        // other field was written, not even with its default text.
        EXPECT_EQ(view.fields,
                  (std::map<std::size_t, std::string>{{Field("Edit1").Index(), "0.5"}}));
        EXPECT_EQ(view.list.items, (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(view.page, form::Form1().activePage);
        // Nothing was calculated here before the command, so a record could only come from a
        // calculation that the command ran by mistake.
        EXPECT_FALSE(handlers::HasRecord(view));
    }
}

// A record that cannot be written is said in a box; the page keeps it, and
// saving again once the file can be written saves the same text.
TEST_F(RecordCheckTest, ASaveThatFailsSaysSo) {
    MemoryFormView view;
    view.now = kCalculated;
    Calculate(view, kList);
    const std::string record = handlers::ActiveRecordText(view).value_or("");
    // Makes the view answer each save with this failure until it is reset below.
    view.saveFails = SaveFailure{"/mnt/BV.txt", "Kein Speicherplatz"};
    handlers::Protokollspeichern1Click(view);
    EXPECT_EQ(view.boxes, (std::vector<ShownBox>{{"Protokoll speichern",
                                                  "Die Datei „/mnt/BV.txt“ konnte nicht "
                                                  "geschrieben werden:\nKein "
                                                  "Speicherplatz\n\nDas Protokoll bleibt "
                                                  "unverändert.",
                                                  BoxIcon::Stop}}));
    EXPECT_EQ(handlers::ActiveRecordText(view), record);
    view.saveFails.reset();
    handlers::Protokollspeichern1Click(view);
    // The view notes the failed attempt too, so the save that worked is the second entry.
    ASSERT_EQ(view.saved.size(), 2U);
    EXPECT_EQ(view.saved[1].second, record + "\n");
    // Still the box of the failure alone: a save that works says nothing.
    EXPECT_EQ(view.boxes.size(), 1U);
}

// Checking a record, whatever it holds, leaves the program as it was: the
// fields, the list, the result boxes, the decimal separator and the pages'
// own records; only the box is shown.
TEST_F(RecordCheckTest, ACheckChangesNothing) {
    // Made before the loops, since Made forgets the records and sets the decimal symbol, which
    // would undo what each round prepares.
    std::vector<std::pair<const char*, std::string>> texts = {
        {"the volume page's record, which sets the point", Made(kVolume)},
        {"a record under a decimal comma", Made(kMassUnderComma)},
        {"a record ended by an error",
         Made({ref::TabSheet1, {{"Edit4", "1"}, {"Edit7", "1"}, {"Edit2", "1E12"}}, {}})},
        {"a list's record", Made({ref::TabSheet2, {}, Values(60)})},
        {"a list's record ended by an error", Made({ref::TabSheet2, {}, {"1", "1e400"}})},
        {"a changed record",
         [] {
             std::string text = Made(kList);
             // The first place is the line of the second value. The new text has the same length,
             // so nothing else in the record moves.
             text.replace(text.find("0.171"), 5, "0.181");
             return text;
         }()},
        {"no record", "Protokoll"},
    };
    for (const char point : {'.', ','}) {
        for (const auto& [name, text] : texts) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(point);
            handlers::ForgetRecords();
            MemoryFormView view;
            view.now = kCalculated;
            // Gives the list page a record, which the next calculation leaves alone although it
            // empties the list.
            Calculate(view, {ref::TabSheet2, {}, {"1", "2", "4"}, point});
            Calculate(view, {ref::TabSheet3, {{"Edit14", "58.44"}}, {}, point});
            // From here the fields and the list no longer match the records of their pages. A
            // check that calculated on this view, or took a new record from it, would leave a
            // trace.
            view.SetField(Field("Edit14"), "40");  // changed after its calculation
            view.list.items.emplace_back("8");
            SetDecimalPoint(point);
            const auto fields = view.fields;
            const auto items = view.list.items;
            const auto memos = view.memos;
            // The volume page was never calculated, so its entry is empty and has to be empty
            // after the check too.
            std::vector<std::optional<std::string>> records;
            for (form::PageRef page : {ref::TabSheet1, ref::TabSheet2, ref::TabSheet3}) {
                view.Show(page);
                records.push_back(handlers::ActiveRecordText(view));
            }
            view.Show(ref::TabSheet3);

            view.textToCheck = OpenedFile{"", text, ""};
            // Follows the calculations above, so that the flags read below tell of the check and
            // not of the preparation.
            ResetFloatingPoint();
            // A record that ended in an error is calculated again to compare its message, and that
            // error must stay inside the check.
            EXPECT_FALSE(RunAsFrontEnd([&] { handlers::Protokollprfen1Click(view); }));
            // No error of the calculation run again stays behind (WebAssembly
            // has no floating-point flags).
#ifdef FE_INVALID
            EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
#endif
            // The two calculations above showed no box, so the one counted is the verdict's.
            EXPECT_EQ(view.boxes.size(), 1U);
            EXPECT_EQ(view.fields, fields);
            EXPECT_EQ(view.list.items, items);
            EXPECT_EQ(view.memos, memos);
            // The volume page's record sets the point when it is calculated again, so under a
            // comma this shows that the check puts the symbol back.
            EXPECT_EQ(DecimalPoint(), point);
            EXPECT_EQ(view.page, ref::TabSheet3.Index());
            std::size_t i = 0;
            for (form::PageRef page : {ref::TabSheet1, ref::TabSheet2, ref::TabSheet3}) {
                view.Show(page);
                // The pages come in the order in which their records were collected above, so the
                // index runs along with them.
                EXPECT_EQ(handlers::ActiveRecordText(view), records[i++]);
            }
            // A calculation after the check runs as before it.
            view.Show(ref::TabSheet3);
            RunAsFrontEnd([&] { handlers::Button6Click(view); });
            // Edit14, the molar mass, holds 40 by now, but n(Titrand) does not depend on it and
            // stays 0.00075 Mol. Only the decimal symbol tells the two rounds apart.
            EXPECT_EQ(view.Lines(ref::Memo3).front(),
                      point == ',' ? "n(Titrand) = 0,00075 Mol" : "n(Titrand) = 0.00075 Mol");
        }
    }
}

}  // namespace
}  // namespace borvanto
