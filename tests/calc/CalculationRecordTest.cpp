// The record of a page's last calculation, through the handlers as both
// front ends run them: what a calculation read and wrote, an error that ended
// it, fields changed afterwards, and pages with nothing calculated yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "form/CalculationRecord.h"
#include "form/LocalTime.h"
#include "form/MemoryFormView.h"
#include "form/RunHandler.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

namespace ref = form::ref;

// Two texts derive from this value: the time line "2027-01-02 14:05:33 +01:00" and the
// "20270102-140533" in the ID. The ID takes the local hour, 14, not the hour in UTC, 13. The last
// member is the offset in minutes, east positive.
constexpr LocalTime kCalculated{2027, 1, 2, 14, 5, 33, 60};

// A front end of plain values at the fixed time.
MemoryFormView RecordingView() {
    // The clock is a plain member of the view, so a test can move it between two calculations by
    // assigning to it.
    MemoryFormView view;
    view.now = kCalculated;
    return view;
}

// Looks the control up by its name, such as "Edit1", so that the case tables can hold names and
// texts as plain data instead of typed field references.
void Set(MemoryFormView& view, std::string_view name, const std::string& text) {
    view.SetField(form::FieldRef(form::detail::IndexOf(form::detail::kControls, name)), text);
}

// Runs a click handler as a front end does: an error ends it and goes to the
// error box.
void Click(MemoryFormView& view, handlers::ClickHandler handler) {
    // The error box's text is dropped here because the tests look for it in the record instead, in
    // the line that starts with "Fehlermeldung: ".
    RunHandler([&] { handler(view); }, [](const std::string&) {});
}

// The formulas of each page, as the record states them below its caption.
constexpr const char* kVolumeFormulas =
    "Rechenweg:\n"
    "  c(Titrand) = m / M / V(gesamt), für m(min) und m(max)\n"
    "  V(Titrator) = V(Probe) · c(Titrand) / (n(Titrand) / n(Titrator)) / (f · c(Titrator))\n"
    "  gezeigt: c(Titrand) auf 7, V(Titrator) auf 5 Dezimalen gerundet; ml = Liter · 1000";
// With the default fields: n = 0.1 · 1.0000 · 0.015 · 0.5 = 0.00075, c = 0.00075 / 0.025 = 0.03, m
// = 0.00075 · (0.100 / 0.025) · 106 = 0.318, shown as 318 mg.
constexpr const char* kMassFormulas =
    "Rechenweg:\n"
    "  n(Titrand) = c(Titrator) · f · V(Titrator) · (n(Titrand) / n(Titrator))\n"
    "  c(Titrand) = n(Titrand) / V(Probe)\n"
    "  m(Titrand) = n(Titrand) · (V(gesamt) / V(Probe)) · M\n"
    "  gezeigt: mg = m(Titrand) auf 7 Dezimalen gerundet · 1000";
// For 0.170, 0.171 and 0.169 the mean is 0.17, the squared distances add up to 0.000002, and the
// root of 0.000002 / 2 is 0.001. The divisor is n - 1, so a single value has no deviation.
constexpr const char* kListFormulas =
    "Rechenweg:\n"
    "  Mittelwert = (x1 + x2 + ... + xn) / n\n"
    "  Standardabweichung = Wurzel(((x1 - Mittelwert)^2 + ... + (xn - Mittelwert)^2) / (n - 1))\n"
    "  jeder Wert als Gleitkommazahl doppelter Genauigkeit gelesen";

// A record's lines from its time down to its end mark, at the fixed time:
// the lines given, then the lines to sign.
std::string Content(std::initializer_list<const char*> lines) {
    // The time is spelled out rather than formatted from kCalculated, so a wrong Iso8601 cannot
    // agree with itself here.
    std::string text = "Berechnet am 2027-01-02 14:05:33 +01:00\n";
    for (const char* line : lines) text += std::string(line) + "\n";
    // The leading line feed makes the blank line before the lines to sign. None follows the end
    // mark, because PartsOf cuts the content off in front of the last line feed.
    return text + "\nProbe / Charge:\nBearbeiter:\nDatum:\nGeprüft:\nEnde des Protokolls";
}

// A record's text split around its content: the program's line, the ID's
// line, the content, the mark's line; empty where the text has no such form.
struct RecordParts {
    std::string program;
    std::string id;
    std::string content;
    std::string mark;
    // Everything up to and including the last line feed, which is the text the mark is computed
    // over; the line feed belongs to it.
    std::string aboveMark;
};

// Cuts at the first, second and last line feed. For "a\nb\nc\nd" these are at 1, 3 and 5, which
// gives "a" as program, "b" as ID, "c" as content, "d" as mark and "a\nb\nc\n" above the mark. A
// text ending in a line feed would give an empty mark, so the record must not end in one.
RecordParts PartsOf(const std::string& text) {
    RecordParts parts;
    const std::size_t first = text.find('\n');
    const std::size_t second = text.find('\n', first + 1);
    const std::size_t last = text.rfind('\n');
    // A text with fewer than three line feeds has last <= second or no second at all. Its parts
    // stay empty, and the comparisons in the tests then fail instead of substr running on wrong
    // positions.
    if (first == std::string::npos || second == std::string::npos || last <= second) return parts;
    parts.program = text.substr(0, first);
    parts.id = text.substr(first + 1, second - first - 1);
    parts.content = text.substr(second + 1, last - second - 1);
    parts.mark = text.substr(last + 1);
    parts.aboveMark = text.substr(0, last + 1);
    return parts;
}

// "Protokoll-ID: BV-20270102-140533-" and six upper-case hexadecimal digits.
bool IsIdOfTheFixedTime(const std::string& line) {
    const std::string head = "Protokoll-ID: BV-20270102-140533-";
    // The exact length comes first: it guarantees that the range checked below holds six
    // characters. A bare head would otherwise pass, since all_of is true for an empty range.
    if (line.size() != head.size() + 6 || !line.starts_with(head)) return false;
    return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(head.size()), line.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// The records and the decimal point live outside the view, so a new MemoryFormView alone does not
// give a test a fresh start. The fixture resets both before and after each test.
class CalculationRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        handlers::ForgetRecords();
        ResetFloatingPoint();
        SetDecimalPoint('.');
    }
    // Needed for the tests that follow in the same process: the last case of the first test below
    // calculates under a decimal comma and would leave it in force.
    void TearDown() override {
        handlers::ForgetRecords();
        SetDecimalPoint('.');
    }
};

// The program and its version, the ID of the time and content, the page's
// caption and formulas, the decimal symbol of the result lines; every field
// of the page under its group's caption, with its label and unit, the list's
// values under their unit; the result lines as the box shows them, those
// before an error included, and the text of the box the calculation ended
// with; the lines to sign, the end mark and the integrity mark over all of it.
TEST_F(CalculationRecordTest, HoldsWhatEachPageCalculated) {
    // Each case starts from the form's default texts; `fields` replaces just the controls it
    // names, and `values` becomes the whole list. The volume page's numbers follow from its
    // formulas: 0.170 / 106 / 0.100 = 0.0160377, then 0.025 · 0.0160377 / 0.5 / (1.0000 · 0.1) =
    // 0.00802. In the case with 1E12 grams the smaller mass still gives 0.17 and 0.085 before the
    // larger one raises the error, so those lines must stay in the record.
    const struct {
        const char* name;
        form::PageRef page;
        std::vector<std::pair<std::string_view, std::string>> fields;
        std::vector<std::string> values;
        handlers::ClickHandler calculate;
        // The expected text between the ID's line and the mark's line. Inputs appear in it as
        // typed, so "0.170" keeps its point under a decimal comma while the results change to
        // "0,17".
        std::string content;
        // The volume page sets the point itself before it writes, so its case with a comma here
        // still expects "Punkt" and results with a point.
        char point = '.';  // the decimal separator in force when it calculates
    } cases[] = {
        {"volume page",
         ref::TabSheet1,
         {},
         {},
         handlers::Button1Click,
         Content({
             "Volumenberechnung einer Titration",
             kVolumeFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Titrand",
             "Name = Na2CO3",
             "Masse m(min) = 0.170 Gramm",
             "Masse m(max) = 0.300 Gramm",
             "Molmasse M = 106 Gramm / Mol",
             "Gesamtvolumen V = 0.100 Liter",
             "Volumen der Probe V = 0.025 Liter",
             "",
             "Titrator",
             "Name = HCl",
             "Konz. c = 0.1 Mol / Liter",
             "Titer f = 1.0000",
             "Verhältnis n(Titrand) / n(Titrator) = 0.5",
             "",
             "Ergebnis",
             "c(Titrand-min)  = 0.0160377 Mol / Liter",
             "V(Titrator-min) = 0.00802 Liter für Probe",
             "---",
             "c(Titrand-max)  = 0.0283019 Mol / Liter",
             "V(Titrator-max) = 0.01415 Liter für Probe",
             "---",
             "Es werden für die Titration von 25ml Na2CO3 zwischen 8.02ml und 14.15ml HCl "
             "benötigt!",
         })},
        {"mass page, the titrator's name though not calculated with",
         ref::TabSheet3,
         {},
         {},
         handlers::Button6Click,
         Content({
             "Massenberechnung einer Titration",
             kMassFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Titrand",
             "Name = Na2CO3",
             "Molmasse M = 106 Gramm / Mol",
             "Gesamtvolumen V = 0.100 Liter",
             "Volumen der Probe V = 0.025 Liter",
             "",
             "Titrator",
             "Name = HCl",
             "Konz. c = 0.1 Mol / Liter",
             "Titer f = 1.0000",
             "Verhältnis n(Titrand) / n(Titrator) = 0.5",
             "Volumen V = 0.015 Liter",
             "",
             "Ergebnis",
             "n(Titrand) = 0.00075 Mol",
             "c(Titrand) = 0.03 Mol / Liter",
             "Gesamt m(Titrand) = 0.318 Gramm ",
             "---",
             "Es ergibt sich eine Masse von 318mg Na2CO3",
         })},
        {"list page",
         ref::TabSheet2,
         {},
         {"0.170", "0.171", "0.169"},
         handlers::Button5Click,
         Content({
             "Standardabweichung",
             kListFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Messwerte",
             "Einheit der Werte: wie eingegeben",
             "Anzahl der Werte = 3",
             "Wert 1 = 0.170",
             "Wert 2 = 0.171",
             "Wert 3 = 0.169",
             "",
             "Ergebnis",
             "Mittelwert: 0.17",
             "Standardabweichung: 0.001",
         })},
        {"invalid value: the box's text, no result line",
         ref::TabSheet1,
         {{"Edit1", "0,170"}},
         {},
         handlers::Button1Click,
         Content({
             "Volumenberechnung einer Titration",
             kVolumeFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Titrand",
             "Name = Na2CO3",
             "Masse m(min) = 0,170 Gramm",
             "Masse m(max) = 0.300 Gramm",
             "Molmasse M = 106 Gramm / Mol",
             "Gesamtvolumen V = 0.100 Liter",
             "Volumen der Probe V = 0.025 Liter",
             "",
             "Titrator",
             "Name = HCl",
             "Konz. c = 0.1 Mol / Liter",
             "Titer f = 1.0000",
             "Verhältnis n(Titrand) / n(Titrator) = 0.5",
             "",
             "Ergebnis",
             "Fehlermeldung: Der eingegebene Wert für die minimale Masse ist ungültig!",
         })},
        {"error after lines: the lines before it and the error box's text",
         ref::TabSheet1,
         {{"Edit4", "1"}, {"Edit7", "1"}, {"Edit2", "1E12"}},
         {},
         handlers::Button1Click,
         Content({
             "Volumenberechnung einer Titration",
             kVolumeFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Titrand",
             "Name = Na2CO3",
             "Masse m(min) = 0.170 Gramm",
             "Masse m(max) = 1E12 Gramm",
             "Molmasse M = 1 Gramm / Mol",
             "Gesamtvolumen V = 1 Liter",
             "Volumen der Probe V = 0.025 Liter",
             "",
             "Titrator",
             "Name = HCl",
             "Konz. c = 0.1 Mol / Liter",
             "Titer f = 1.0000",
             "Verhältnis n(Titrand) / n(Titrator) = 0.5",
             "",
             "Ergebnis",
             "c(Titrand-min)  = 0.17 Mol / Liter",
             "V(Titrator-min) = 0.085 Liter für Probe",
             "---",
             "Fehlermeldung: Ungültige Gleitkommaoperation.",
         })},
        {"error in the list",
         ref::TabSheet2,
         {},
         {"1", "1e400"},
         handlers::Button5Click,
         Content({
             "Standardabweichung",
             kListFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Messwerte",
             "Einheit der Werte: wie eingegeben",
             "Anzahl der Werte = 2",
             "Wert 1 = 1",
             "Wert 2 = 1e400",
             "",
             "Ergebnis",
             "Fehlermeldung: Gleitkommaüberlauf.",
         })},
        {"empty list",
         ref::TabSheet2,
         {},
         {},
         handlers::Button5Click,
         Content({
             "Standardabweichung",
             kListFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Messwerte",
             "Einheit der Werte: wie eingegeben",
             "Anzahl der Werte = 0",
             "",
             "Ergebnis",
             "Bitte Werte eintragen!",
         })},
        {"names with blanks, an empty name",
         ref::TabSheet3,
         {{"Edit12", "  Natriumcarbonat, wasserfrei  "}, {"Edit16", ""}},
         {},
         handlers::Button6Click,
         Content({
             "Massenberechnung einer Titration",
             kMassFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Titrand",
             "Name =   Natriumcarbonat, wasserfrei  ",
             "Molmasse M = 106 Gramm / Mol",
             "Gesamtvolumen V = 0.100 Liter",
             "Volumen der Probe V = 0.025 Liter",
             "",
             "Titrator",
             "Name = ",
             "Konz. c = 0.1 Mol / Liter",
             "Titer f = 1.0000",
             "Verhältnis n(Titrand) / n(Titrator) = 0.5",
             "Volumen V = 0.015 Liter",
             "",
             "Ergebnis",
             "n(Titrand) = 0.00075 Mol",
             "c(Titrand) = 0.03 Mol / Liter",
             "Gesamt m(Titrand) = 0.318 Gramm ",
             "---",
             "Es ergibt sich eine Masse von 318mg   Natriumcarbonat, wasserfrei  ",
         })},
        {"volume page under a decimal comma: it sets the point",
         ref::TabSheet1,
         {},
         {},
         handlers::Button1Click,
         Content({
             "Volumenberechnung einer Titration",
             kVolumeFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Punkt",
             "",
             "Titrand",
             "Name = Na2CO3",
             "Masse m(min) = 0.170 Gramm",
             "Masse m(max) = 0.300 Gramm",
             "Molmasse M = 106 Gramm / Mol",
             "Gesamtvolumen V = 0.100 Liter",
             "Volumen der Probe V = 0.025 Liter",
             "",
             "Titrator",
             "Name = HCl",
             "Konz. c = 0.1 Mol / Liter",
             "Titer f = 1.0000",
             "Verhältnis n(Titrand) / n(Titrator) = 0.5",
             "",
             "Ergebnis",
             "c(Titrand-min)  = 0.0160377 Mol / Liter",
             "V(Titrator-min) = 0.00802 Liter für Probe",
             "---",
             "c(Titrand-max)  = 0.0283019 Mol / Liter",
             "V(Titrator-max) = 0.01415 Liter für Probe",
             "---",
             "Es werden für die Titration von 25ml Na2CO3 zwischen 8.02ml und 14.15ml HCl "
             "benötigt!",
         }),
         ','},
        {"mass page under a decimal comma",
         ref::TabSheet3,
         {},
         {},
         handlers::Button6Click,
         Content({
             "Massenberechnung einer Titration",
             kMassFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Komma",
             "",
             "Titrand",
             "Name = Na2CO3",
             "Molmasse M = 106 Gramm / Mol",
             "Gesamtvolumen V = 0.100 Liter",
             "Volumen der Probe V = 0.025 Liter",
             "",
             "Titrator",
             "Name = HCl",
             "Konz. c = 0.1 Mol / Liter",
             "Titer f = 1.0000",
             "Verhältnis n(Titrand) / n(Titrator) = 0.5",
             "Volumen V = 0.015 Liter",
             "",
             "Ergebnis",
             "n(Titrand) = 0,00075 Mol",
             "c(Titrand) = 0,03 Mol / Liter",
             "Gesamt m(Titrand) = 0,318 Gramm ",
             "---",
             "Es ergibt sich eine Masse von 318mg Na2CO3",
         }),
         ','},
        {"list page under a decimal comma",
         ref::TabSheet2,
         {},
         {"0.170", "0.171", "0.169"},
         handlers::Button5Click,
         Content({
             "Standardabweichung",
             kListFormulas,
             "Dezimaltrennzeichen der Ergebnisse: Komma",
             "",
             "Messwerte",
             "Einheit der Werte: wie eingegeben",
             "Anzahl der Werte = 3",
             "Wert 1 = 0.170",
             "Wert 2 = 0.171",
             "Wert 3 = 0.169",
             "",
             "Ergebnis",
             "Mittelwert: 0,17",
             "Standardabweichung: 0,001",
         }),
         ','},
    };
    // Sets, because two cases share one content: the volume page with its defaults gives the same
    // text under a point and under a comma. The eleven cases therefore make ten contents and must
    // make ten IDs.
    std::set<std::string> contents;
    std::set<std::string> ids;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a calculation that failed to leave a record could go unnoticed behind the
        // one an earlier case left for the same page.
        handlers::ForgetRecords();
        // Must come before the click, since the record states the separator in force during the
        // calculation.
        SetDecimalPoint(c.point);
        MemoryFormView view = RecordingView();
        // Decides which page's record ActiveRecordText and the two commands below will take.
        view.Show(c.page);
        for (const auto& [name, text] : c.fields) Set(view, name, text);
        view.list.items = c.values;
        Click(view, c.calculate);
        // A missing record becomes an empty text, from which PartsOf makes empty parts; the case
        // then fails on its comparisons and the next ones still run.
        const std::string record = handlers::ActiveRecordText(view).value_or("");
        const RecordParts parts = PartsOf(record);
        EXPECT_EQ(parts.program, "Qarvel BorVanto v" BORVANTO_VERSION);
        EXPECT_TRUE(IsIdOfTheFixedTime(parts.id)) << parts.id;
        EXPECT_EQ(parts.content, c.content);
        // Recomputed from the record's own text, this shows that the mark fits the lines above it.
        // That the digits themselves are right is left to the next test, which has them as
        // literals.
        EXPECT_EQ(parts.mark, "Prüfsumme: " + RecordMark(parts.aboveMark));
        contents.insert(parts.content);
        ids.insert(parts.id);
        // Both commands deliver the same text.
        handlers::Protokollkopieren1Click(view);
        handlers::Drucken1Click(view);
        EXPECT_EQ(view.clipboard, record);
        // Compared as a whole list, so copying must not print and printing must add exactly one
        // entry.
        EXPECT_EQ(view.printed, std::vector<std::string>{record});
    }
    // Records of one second differ in their ID where their content differs.
    EXPECT_EQ(ids.size(), contents.size());
}

// The ID and the mark of one record, as computed outside the program: the
// ID's digits are the first six of the SHA-256 over the lines from the time
// down to the end mark, the mark the SHA-256 over every line above it, each
// line ended by a line feed (python3 hashlib, sha256sum).
TEST_F(CalculationRecordTest, IdAndMarkAreThoseOfItsText) {
    // Counts on a fresh view showing the volume page with the form's default texts; no page is
    // chosen here.
    MemoryFormView view = RecordingView();
    Click(view, handlers::Button1Click);
    const RecordParts parts = PartsOf(handlers::ActiveRecordText(view).value_or(""));
    // Depends on the time, the formulas, the captions, the inputs and the results, but not on the
    // program's line, which lies above the hashed part. A new version number leaves these digits
    // alone, while any change to the wording of the content calls for new ones.
    EXPECT_EQ(parts.id, "Protokoll-ID: BV-20270102-140533-79D5D3");
    // Covers the program's line and the ID's line too, so this literal has to be computed anew
    // whenever BORVANTO_VERSION changes, even if the content does not.
    EXPECT_EQ(parts.mark,
              "Prüfsumme: c37a 9afe cbba 7a44 36f0 c81a c1a0 8c38 6612 9834 60bf 524d df67 b2a7 "
              "b645 2bfc");
    // Pins the hash and its layout apart from any record: 64 lower-case hexadecimal digits in
    // sixteen groups of four, separated by blanks. If this passes and the mark above fails, the
    // record's text has changed and not the hashing.
    EXPECT_EQ(RecordMark(""),
              "e3b0 c442 98fc 1c14 9afb f4c8 996f b924 27ae 41e4 649b 934c a495 991b 7852 b855");
}

// The record holds what was calculated: a field or list changed afterwards
// leaves it as it is, until the page calculates again.
TEST_F(CalculationRecordTest, KeepsTheInputsOfTheCalculation) {
    MemoryFormView view = RecordingView();
    Click(view, handlers::Button1Click);
    // Edit1 is the smallest mass and Edit9 the titrand's name; both have lines of their own in the
    // record, next to each other, so one search below checks the two.
    Set(view, "Edit1", "0.200");
    Set(view, "Edit9", "NaOH");
    const std::string record = *handlers::ActiveRecordText(view);
    EXPECT_NE(record.find("Name = Na2CO3\nMasse m(min) = 0.170 Gramm\n"), std::string::npos);
    // No default text or result of this page contains "0.200", so a hit could come only from the
    // field changed after the click.
    EXPECT_EQ(record.find("0.200"), std::string::npos);

    // Moves the clock from second 33 to 59, so that the time line tells the second calculation
    // from the first and shows that the time is taken at each click.
    view.now.second = 59;
    Click(view, handlers::Button1Click);
    const std::string again = *handlers::ActiveRecordText(view);
    // The second click replaces the page's record: the same two fields now appear with their new
    // texts.
    EXPECT_NE(again.find("Name = NaOH\nMasse m(min) = 0.200 Gramm\n"), std::string::npos);
    EXPECT_NE(again.find("Berechnet am 2027-01-02 14:05:59 +01:00\n"), std::string::npos);

    view.Show(ref::TabSheet2);
    view.list.items = {"1", "2"};
    Click(view, handlers::Button5Click);
    // The record must own a copy of the list as it was at the click. If it looked at the view's
    // list when the text is built, the count would be 3 here.
    view.list.items.emplace_back("3");
    EXPECT_NE(handlers::ActiveRecordText(view)->find("Anzahl der Werte = 2\n"), std::string::npos);
}

// A page has a record only once it has calculated, whatever the other pages
// did; without one both commands do nothing.
TEST_F(CalculationRecordTest, APageNotYetCalculatedHasNone) {
    const struct {
        const char* name;
        // The handler is null in the cases where nothing is calculated before the page is shown.
        handlers::ClickHandler calculate;  // on the volume page, or nothing
        form::PageRef shown;
        bool hasRecord;
    } cases[] = {
        {"volume page at start", nullptr, ref::TabSheet1, false},
        {"mass page at start", nullptr, ref::TabSheet3, false},
        {"list page at start", nullptr, ref::TabSheet2, false},
        {"volume page after its calculation", handlers::Button1Click, ref::TabSheet1, true},
        {"mass page after the volume page's", handlers::Button1Click, ref::TabSheet3, false},
        {"list page after the volume page's", handlers::Button1Click, ref::TabSheet2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handlers::ForgetRecords();
        MemoryFormView view = RecordingView();
        // The click comes before Show, so the last two cases have a record in store while another
        // page is in front. They fail if the record were tied to the page shown rather than to the
        // page calculated.
        if (c.calculate != nullptr) Click(view, c.calculate);
        view.Show(c.shown);
        // A marker instead of an empty clipboard: it tells a command that did nothing from one
        // that copied an empty text.
        view.clipboard = "kept";
        EXPECT_EQ(handlers::HasRecord(view), c.hasRecord);
        EXPECT_EQ(handlers::ActiveRecordText(view).has_value(), c.hasRecord);
        // Handlers without an `enabled` function have no condition and are passed over. The loop
        // expects every condition in the table to mean "the shown page has a record"; a handler
        // added with another condition needs an exception here.
        for (const handlers::Handler& h : handlers::kHandlers) {
            if (h.enabled != nullptr) {
                EXPECT_EQ(h.enabled(view), c.hasRecord) << h.name;
            }
        }
        handlers::Protokollkopieren1Click(view);
        handlers::Drucken1Click(view);
        // The record is dereferenced only on the branch where the case says there is one, so the
        // pages without a record never touch an empty optional.
        EXPECT_EQ(view.clipboard, c.hasRecord ? *handlers::ActiveRecordText(view) : "kept");
        EXPECT_EQ(view.printed.size(), c.hasRecord ? 1u : 0u);
    }
}

// The offset is given in minutes and split for the text: 345 = 5 · 60 + 45 gives "+05:45", and
// -210 gives "-03:30". The sign must be taken off before dividing, because -210 % 60 is -30 in C++
// and would put a second minus into the text. UTC is written "+00:00", not "Z".
TEST(LocalTimeTest, WritesIso8601WithTheOffset) {
    const struct {
        const char* name;
        LocalTime time;
        const char* text;
    } cases[] = {
        {"an hour east", {2027, 1, 2, 14, 5, 33, 60}, "2027-01-02 14:05:33 +01:00"},
        {"UTC", {2027, 12, 31, 23, 59, 59, 0}, "2027-12-31 23:59:59 +00:00"},
        {"west, with half an hour", {2027, 7, 9, 0, 0, 0, -210}, "2027-07-09 00:00:00 -03:30"},
        {"east, with three quarters", {2027, 3, 1, 8, 4, 2, 345}, "2027-03-01 08:04:02 +05:45"},
        {"fourteen hours east", {2027, 1, 1, 0, 0, 0, 840}, "2027-01-01 00:00:00 +14:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Iso8601(c.time), c.text);
    }
}

// A record's time read back: as Iso8601 writes it, and the other ISO 8601
// spellings a text edited elsewhere may bring; nothing that is no time.
TEST(LocalTimeTest, ReadsIso8601Back) {
    // The dates cover the Gregorian rule in all its branches: 2028 is divisible by 4 and has a 29
    // February, 2027 is not; 1900 is divisible by 100 and has none, 2000 is divisible by 400 and
    // has one.
    const struct {
        const char* name;
        const char* text;
        // Empty where the text must be refused. The offset of -30 minutes is the delicate one
        // among the others: its hour is written "-00", so a reader that applies the sign to the
        // hour number alone would lose it and give +30.
        std::optional<LocalTime> time;
    } cases[] = {
        {"as written", "2027-01-02 14:05:33 +01:00", LocalTime{2027, 1, 2, 14, 5, 33, 60}},
        {"west with half an hour", "2027-07-09 00:00:00 -03:30",
         LocalTime{2027, 7, 9, 0, 0, 0, -210}},
        {"half an hour west of UTC", "2027-07-09 00:00:00 -00:30",
         LocalTime{2027, 7, 9, 0, 0, 0, -30}},
        {"T between date and time, Z", "2027-12-31T23:59:59Z",
         LocalTime{2027, 12, 31, 23, 59, 59, 0}},
        {"the offset without a colon", "2027-03-01 08:04:02 +0545",
         LocalTime{2027, 3, 1, 8, 4, 2, 345}},
        {"the offset without a blank", "2027-03-01T08:04:02+05:45",
         LocalTime{2027, 3, 1, 8, 4, 2, 345}},
        {"29 February of a leap year", "2028-02-29 12:00:00 +00:00",
         LocalTime{2028, 2, 29, 12, 0, 0, 0}},
        {"29 February of 2000", "2000-02-29 12:00:00 +00:00", LocalTime{2000, 2, 29, 12, 0, 0, 0}},
        {"29 February of another year", "2027-02-29 12:00:00 +00:00", std::nullopt},
        {"29 February of 1900", "1900-02-29 12:00:00 +00:00", std::nullopt},
        {"31 April", "2027-04-31 12:00:00 +00:00", std::nullopt},
        {"month 13", "2027-13-01 12:00:00 +00:00", std::nullopt},
        {"day 0", "2027-01-00 12:00:00 +00:00", std::nullopt},
        {"hour 24", "2027-01-02 24:00:00 +00:00", std::nullopt},
        {"a leap second", "2027-01-02 23:59:60 +00:00", std::nullopt},
        {"no offset", "2027-01-02 14:05:33", std::nullopt},
        {"an offset of 24 hours", "2027-01-02 14:05:33 +24:00", std::nullopt},
        {"an offset cut short", "2027-01-02 14:05:33 +01:0", std::nullopt},
        {"text after it", "2027-01-02 14:05:33 +01:00 Uhr", std::nullopt},
        {"a German date", "02.01.2027 14:05:33 +01:00", std::nullopt},
        {"a two-digit year", "27-01-02 14:05:33 +01:00", std::nullopt},
        {"signs in place of digits", "2027-+1-02 14:05:33 +01:00", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LocalTime> read = ParseIso8601(c.text);
        // An ASSERT, since the lines below dereference both optionals: a mismatch ends the whole
        // test here, and the cases after it are not run.
        ASSERT_EQ(read.has_value(), c.time.has_value());
        // At this point both are empty or neither is; a text refused as expected has nothing more
        // to compare.
        if (!read) continue;
        // One comparison for all members, with both times readable in the failure message.
        EXPECT_EQ(Iso8601(*read), Iso8601(*c.time));
        // Compared as a number as well, because the line above sees the offset only through
        // Iso8601, and the test of that function has no offset between -60 and 0.
        EXPECT_EQ(read->offsetMinutes, c.time->offsetMinutes);
    }
}

// The offset is the local time's distance from UTC at the same instant.
TEST(LocalTimeTest, TheOffsetIsTheDistanceFromUtc) {
    // POSIX counts the zone's offset westwards, the reverse of offsetMinutes: "ABC-1" lies one
    // hour east and gives 60, "ABC+3:30" lies west and gives -210. None of the zones names a
    // daylight saving time, so the expected offsets hold on whatever day the test runs.
    const struct {
        const char* name;
        const char* zone;  // POSIX and the Windows C library read these alike
        int offsetMinutes;
    } cases[] = {
        {"an hour east", "ABC-1", 60},
        {"three and a half hours west", "ABC+3:30", -210},
        {"UTC", "UTC0", 0},
    };
#ifdef __EMSCRIPTEN__
    // Leaves the test before TZ is touched, so there is nothing to restore.
    GTEST_SKIP() << "the browser's and node's clock keep the zone of the system, not TZ";
#endif
    const char* saved = std::getenv("TZ");
    // Copied at once, because changing TZ below may overwrite or free the storage getenv points
    // into. Afterwards `saved` serves only to tell whether the variable was set.
    const std::string before = saved ? saved : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        _putenv_s("TZ", c.zone);
        // Makes the C library read the TZ just set; the same holds for tzset in the other branch.
        _tzset();
#else
        setenv("TZ", c.zone, 1);
        tzset();
#endif
        const std::time_t now = std::time(nullptr);
        const LocalTime local = CurrentLocalTime();
        EXPECT_EQ(local.offsetMinutes, c.offsetMinutes);
        // The clock read back as UTC is the instant it was read at.
        std::tm utc{};
        // Moves the instant by the expected offset, so that its UTC fields read like the local
        // clock. At 23:30 UTC, "ABC-1" adds 3600 seconds and gives 00:30 on the next day, which is
        // why the day is compared along with the hour.
        const std::time_t shifted = now + c.offsetMinutes * 60;
#ifdef _WIN32
        // The Windows function takes the result first and the time second, the reverse of
        // gmtime_r.
        gmtime_s(&utc, &shifted);
#else
        gmtime_r(&shifted, &utc);
#endif
        // Minutes and seconds are left out, since the clock is read twice, once for `now` and once
        // inside CurrentLocalTime.
        EXPECT_EQ(local.hour, utc.tm_hour);
        EXPECT_EQ(local.day, utc.tm_mday);
    }
#ifdef _WIN32
    // On Windows an empty value removes the variable, so a TZ that was not set before needs no
    // branch of its own.
    _putenv_s("TZ", before.c_str());
    _tzset();
#else
    // Here the two cases differ: without TZ the system's own zone applies, while a TZ set to an
    // empty text does not select it. A variable that was not set must therefore be removed again.
    if (saved) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Lets the C library take up the restored zone, so that tests run later in this process do not
    // keep the last one of the cases.
    tzset();
#endif
}

}  // namespace
}  // namespace borvanto
