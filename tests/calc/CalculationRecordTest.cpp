// The record of a page's last calculation, through the handlers as both
// front ends run them: what a calculation read and wrote, an error that ended
// it, fields changed afterwards, and pages with nothing calculated yet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>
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
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

namespace ref = form::ref;

constexpr LocalTime kCalculated{2027, 1, 2, 14, 5, 33, 60};

// A front end of plain values at the fixed time.
MemoryFormView RecordingView() {
    MemoryFormView view;
    view.now = kCalculated;
    return view;
}

void Set(MemoryFormView& view, std::string_view name, const std::string& text) {
    view.SetField(form::FieldRef(form::detail::IndexOf(form::detail::kControls, name)), text);
}

// Runs a click handler as a front end does: an error ends it and goes to the
// error box.
void Click(MemoryFormView& view, handlers::ClickHandler handler) {
    RunHandler([&] { handler(view); }, [](const std::string&) {});
}

// A whole record of the fixed time: its head, the lines given, the lines to
// sign.
std::string Record(std::initializer_list<const char*> lines) {
    std::string text = "Qarvel BorVanto v" BORVANTO_VERSION
                       "\n"
                       "Berechnet am 2027-01-02 14:05:33 +01:00\n";
    for (const char* line : lines) text += std::string(line) + "\n";
    return text + "\nBearbeiter:\nDatum:\nGeprüft:";
}

class CalculationRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        handlers::ForgetRecords();
        ResetFloatingPoint();
    }
    void TearDown() override { handlers::ForgetRecords(); }
};

// Every field of the page under its group's caption, with its label and unit;
// the result lines as the box shows them, those before an error included, and
// the text of the box the calculation ended with.
TEST_F(CalculationRecordTest, HoldsWhatEachPageCalculated) {
    const struct {
        const char* name;
        form::PageRef page;
        std::vector<std::pair<std::string_view, std::string>> fields;
        std::vector<std::string> values;
        handlers::ClickHandler calculate;
        std::string record;
    } cases[] = {
        {"volume page",
         ref::TabSheet1,
         {},
         {},
         handlers::Button1Click,
         Record({
             "Volumenberechnung einer Titration",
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
         Record({
             "Massenberechnung einer Titration",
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
         Record({
             "Standardabweichung",
             "",
             "Messwerte",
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
         Record({
             "Volumenberechnung einer Titration",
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
         Record({
             "Volumenberechnung einer Titration",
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
         Record({
             "Standardabweichung",
             "",
             "Messwerte",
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
         Record({
             "Standardabweichung",
             "",
             "Messwerte",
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
         Record({
             "Massenberechnung einer Titration",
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handlers::ForgetRecords();
        MemoryFormView view = RecordingView();
        view.Show(c.page);
        for (const auto& [name, text] : c.fields) Set(view, name, text);
        view.list.items = c.values;
        Click(view, c.calculate);
        EXPECT_EQ(handlers::ActiveRecordText(view), c.record);
        // Both commands deliver the same text.
        handlers::Protokollkopieren1Click(view);
        handlers::Drucken1Click(view);
        EXPECT_EQ(view.clipboard, c.record);
        EXPECT_EQ(view.printed, std::vector<std::string>{c.record});
    }
}

// The record holds what was calculated: a field or list changed afterwards
// leaves it as it is, until the page calculates again.
TEST_F(CalculationRecordTest, KeepsTheInputsOfTheCalculation) {
    MemoryFormView view = RecordingView();
    Click(view, handlers::Button1Click);
    Set(view, "Edit1", "0.200");
    Set(view, "Edit9", "NaOH");
    const std::string record = *handlers::ActiveRecordText(view);
    EXPECT_NE(record.find("Name = Na2CO3\nMasse m(min) = 0.170 Gramm\n"), std::string::npos);
    EXPECT_EQ(record.find("0.200"), std::string::npos);

    view.now.second = 59;
    Click(view, handlers::Button1Click);
    const std::string again = *handlers::ActiveRecordText(view);
    EXPECT_NE(again.find("Name = NaOH\nMasse m(min) = 0.200 Gramm\n"), std::string::npos);
    EXPECT_NE(again.find("Berechnet am 2027-01-02 14:05:59 +01:00\n"), std::string::npos);

    view.Show(ref::TabSheet2);
    view.list.items = {"1", "2"};
    Click(view, handlers::Button5Click);
    view.list.items.emplace_back("3");
    EXPECT_NE(handlers::ActiveRecordText(view)->find("Anzahl der Werte = 2\n"), std::string::npos);
}

// A page has a record only once it has calculated, whatever the other pages
// did; without one both commands do nothing.
TEST_F(CalculationRecordTest, APageNotYetCalculatedHasNone) {
    const struct {
        const char* name;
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
        if (c.calculate != nullptr) Click(view, c.calculate);
        view.Show(c.shown);
        view.clipboard = "kept";
        EXPECT_EQ(handlers::HasRecord(view), c.hasRecord);
        EXPECT_EQ(handlers::ActiveRecordText(view).has_value(), c.hasRecord);
        for (const handlers::Handler& h : handlers::kHandlers) {
            if (h.enabled != nullptr) {
                EXPECT_EQ(h.enabled(view), c.hasRecord) << h.name;
            }
        }
        handlers::Protokollkopieren1Click(view);
        handlers::Drucken1Click(view);
        EXPECT_EQ(view.clipboard, c.hasRecord ? *handlers::ActiveRecordText(view) : "kept");
        EXPECT_EQ(view.printed.size(), c.hasRecord ? 1u : 0u);
    }
}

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

// The offset is the local time's distance from UTC at the same instant.
TEST(LocalTimeTest, TheOffsetIsTheDistanceFromUtc) {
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
    GTEST_SKIP() << "the browser's and node's clock keep the zone of the system, not TZ";
#endif
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        _putenv_s("TZ", c.zone);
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
        const std::time_t shifted = now + c.offsetMinutes * 60;
#ifdef _WIN32
        gmtime_s(&utc, &shifted);
#else
        gmtime_r(&shifted, &utc);
#endif
        EXPECT_EQ(local.hour, utc.tm_hour);
        EXPECT_EQ(local.day, utc.tm_mday);
    }
#ifdef _WIN32
    _putenv_s("TZ", before.c_str());
    _tzset();
#else
    if (saved) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
#endif
}

}  // namespace
}  // namespace borvanto
