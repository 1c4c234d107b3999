// Windows: the decimal symbol of the user's regional settings, read at start,
// replaced by the point at every volume calculation, and read anew when
// Windows announces a change of the settings or a new taskbar. Runs under a
// German locale (LC_ALL=de_DE.UTF-8 under Wine), whose symbol is a comma.
#include <windows.h>

#include <QPushButton>
#include <memory>
#include <string>

#include "GuiTest.h"
#include "numbers/DecimalPoint.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"

Q_DECLARE_METATYPE(UINT)

namespace {

std::wstring UserDecimalSymbol() {
    wchar_t symbol[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    return symbol;
}

}  // namespace

class RegionalTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    std::wstring userSymbol_;  // as the user had set it before the test

    // The mean of 1.5 and 3.5 as the deviation page writes it.
    QString Mean() {
        guitest::Click(Get("Button5"));
        return guitest::Lines(form_->Memo2).value(0);
    }
    void Volume() { guitest::Click(Get("Button1")); }
    void Notify(UINT message, LPARAM lParam) {
        SendMessageW(reinterpret_cast<HWND>(form_->winId()), message, 0, lParam);
    }

  private slots:
    void initTestCase() {
        guitest::QuietPlatformNotes();
        userSymbol_ = UserDecimalSymbol();
        QVERIFY2(userSymbol_ == L",", "run under a German locale: LC_ALL=de_DE.UTF-8");
        // As the program's entry does before it makes the window.
        borvanto::RefreshDecimalPoint();
    }
    void init() {
        QVERIFY(OpenForm());
        for (const char* v : {"1.5", "3.5"}) form_->ListBox1->Append(v);
    }
    void cleanup() {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, userSymbol_.c_str());
        QVERIFY(CloseForm());
    }

    // Runs first: nothing has set the point yet.
    void commaFromStart() { QCOMPARE(Mean(), QString("Mittelwert: 2,5")); }

    void noticeBringsTheCommaBack_data() {
        QTest::addColumn<UINT>("message");
        QTest::addColumn<QString>("section");  // the notice's lParam; empty: none
        QTest::newRow("WM_SETTINGCHANGE, intl") << UINT(WM_SETTINGCHANGE) << "intl";
        QTest::newRow("WM_SETTINGCHANGE, no section") << UINT(WM_SETTINGCHANGE) << "";
        QTest::newRow("TaskbarCreated") << RegisterWindowMessageW(L"TaskbarCreated") << "";
    }
    void noticeBringsTheCommaBack() {
        QFETCH(UINT, message);
        QFETCH(QString, section);
        Volume();
        QCOMPARE(Mean(), QString("Mittelwert: 2.5"));
        // The thread's locale is the user's default again after the notice,
        // whatever it was set to meanwhile.
        SetThreadLocale(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT));
        Notify(message,
               section.isEmpty() ? 0 : reinterpret_cast<LPARAM>(section.toStdWString().c_str()));
        QCOMPARE(Mean(), QString("Mittelwert: 2,5"));
        QCOMPARE(GetThreadLocale(), GetUserDefaultLCID());
    }

    // The user changes the symbol in the regional settings; Windows then
    // tells every window.
    void changedSymbol_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("mean");
        QTest::newRow("point") << "."
                               << "Mittelwert: 2.5";
        QTest::newRow("two characters") << ",,"
                                        << "Mittelwert: 2.5";
        QTest::newRow("comma") << ","
                               << "Mittelwert: 2,5";
        QTest::newRow("semicolon") << ";"
                                   << "Mittelwert: 2;5";
    }
    void changedSymbol() {
        QFETCH(QString, symbol);
        QFETCH(QString, mean);
        const QString before = Mean();
        QVERIFY(
            SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol.toStdWString().c_str()));
        QCOMPARE(Mean(), before);  // not before the notice
        Notify(WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(L"intl"));
        QCOMPARE(Mean(), mean);
    }
};

BORVANTO_GUI_TEST_MAIN(RegionalTest)
#include "tst_regional.moc"
