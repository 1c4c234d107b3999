// The window as designed: contents, defaults, fonts, anchors, tab order,
// names for screen readers, menus and start-up placement.
#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

#include "GuiTest.h"
#include "form/ApplicationTitle.h"
#include "form/Unit1Form.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"
#include "window/platform/QtText.h"

using borvanto::form::ControlClass;
using borvanto::form::ControlDesc;

namespace {

#ifdef _WIN32
// The forms' faces are Windows' own: the TrueType successor of the bitmap
// face "MS Sans Serif", and "Courier New".
const char* const kWindowFamily = "Microsoft Sans Serif";
// The window font has two names: the family is what the form asks for and QFont::family() returns,
// the face is what QFontInfo reports after matching. Here both are the same string.
const char* const kWindowFace = "Microsoft Sans Serif";
// Only the resolved fixed face needs a constant. The requested name is "Courier New" on both
// platforms, and controlsAsDescribed writes it out.
const char* const kFixedFace = "Courier New";
#else
// The fonts keep the forms' names, which fontconfig does not know; the faces
// come from the packages the set-up installs.
const char* const kWindowFamily = "MS Sans Serif";
// facesResolveByName expects exactly this name back from QFontInfo, so a machine that resolves the
// forms' font to another face fails that test.
const char* const kWindowFace = "DejaVu Sans";
const char* const kFixedFace = "Liberation Mono";
#endif

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. QObject has to stay the first base because moc requires it; the fixture is a private
// base and brings in form_.
class WindowTest : public QObject, guitest::FormFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { guitest::QuietPlatformNotes(); }
    // Runs before each test and again before each data row, so every row starts with a newly
    // opened form. A failure here keeps the test body from running.
    void init() { QVERIFY(OpenForm()); }
    // Runs after a failed test as well, so typed text, a resized window or a switched page does
    // not reach the next row.
    void cleanup() { QVERIFY(CloseForm()); }

    void windowAtStart() {
        QCOMPARE(form_->windowTitle(), QString("Qarvel BorVanto"));
        // The error box keeps the program's established caption, small v.
        QCOMPARE(QString::fromUtf8(borvanto::kApplicationTitle), QString("Qarvel Borvanto"));
        QCOMPARE(form_->objectName(), QString("Form1"));
        // The designed client area below the menu bar.
        QCOMPARE(form_->centralWidget()->size(), QSize(667, 473));
        const QRect screen = form_->screen()->availableGeometry();
        // One pixel of tolerance is needed because QRect::center() rounds to whole pixels: widths
        // 667 and 668 starting at 0 both give 333. geometry() leaves out the window frame, so it
        // is the area inside the frame that must be centred.
        QVERIFY(qAbs(form_->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(form_->geometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(form_->PageControl1->currentWidget(), Get("TabSheet1"));
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // QIcon may return a smaller pixmap than requested but does not scale an image up, so
        // getting the full size shows that the icon holds an image of at least 32 by 32.
        QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
        // Shown only while a value is refused.
        QVERIFY(Get("Label18")->isHidden());
        for (auto* memo : {form_->Memo1, form_->Memo2, form_->Memo3})
            QVERIFY(memo->toPlainText().isEmpty());
        QCOMPARE(form_->ListBox1->Count(), 0);
    }

    void pagesInTabOrder() {
        const QStringList captions = {"Volumenberechnung einer Titration",
                                      "Massenberechnung einer Titration", "Standardabweichung"};
        // The numbers in the object names do not follow the tab positions: TabSheet3 is the second
        // tab. Both lists are indexed by position, so i = 1 pairs "Massenberechnung einer
        // Titration" with TabSheet3.
        const QStringList pages = {"TabSheet1", "TabSheet3", "TabSheet2"};
        QCOMPARE(form_->PageControl1->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(form_->PageControl1->tabText(i), captions[i]);
            QCOMPARE(form_->PageControl1->widget(i)->objectName(), pages[i]);
        }
    }

    void defaultTexts_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // One row for each of Edit1 to Edit20. Edit11, the entry field for measured values, is the
        // one that starts empty.
        const char* rows[][2] = {
            {"Edit1", "0.170"},  {"Edit2", "0.300"},   {"Edit3", "0.5"},    {"Edit4", "106"},
            {"Edit5", "0.1"},    {"Edit6", "1.0000"},  {"Edit7", "0.100"},  {"Edit8", "0.025"},
            {"Edit9", "Na2CO3"}, {"Edit10", "HCl"},    {"Edit11", ""},      {"Edit12", "Na2CO3"},
            {"Edit13", "0.100"}, {"Edit14", "106"},    {"Edit15", "0.025"}, {"Edit16", "HCl"},
            {"Edit17", "0.1"},   {"Edit18", "1.0000"}, {"Edit19", "0.5"},   {"Edit20", "0.015"},
        };
        for (auto& row : rows)
            QTest::newRow(row[0]) << QString(row[0]) << QString::fromUtf8(row[1]);
    }
    void defaultTexts() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto* edit = Get<QLineEdit>(field);
        QCOMPARE(edit->text(), text);
        // The default is checked in two places, the live field and the lookup by name, so a
        // changed default must reach both and the table above. For Edit11 an empty and a null
        // QString compare equal.
        QCOMPARE(QString::fromStdString(borvanto::FormDefaultText(field.toStdString())), text);
    }

    // Every row of the description became a control of its class, under its
    // parent, at its designed place, with its text, font and flags.
    void controlsAsDescribed() {
        for (const ControlDesc& c : borvanto::form::Form1Controls()) {
            const QString name = borvanto::platform::ToQString(c.name);
            // Menu entries have no designed position or parent widget to compare; menus() checks
            // them through their actions.
            if (c.cls == ControlClass::MainMenu || c.cls == ControlClass::MenuItem) continue;
            QWidget* w = Get(name);
            const QString text = borvanto::platform::ToQString(c.text);
            switch (c.cls) {
                case ControlClass::Label:
                    QCOMPARE(qobject_cast<QLabel*>(w)->text(), text);
                    break;
                case ControlClass::Edit:
                    QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), text);
                    break;
                case ControlClass::Button:
                    QCOMPARE(qobject_cast<QPushButton*>(w)->text(), text);
                    break;
                case ControlClass::GroupBox:
                    QCOMPARE(qobject_cast<QGroupBox*>(w)->title(), text);
                    break;
                // The described text of a memo is not compared here; windowAtStart checks that all
                // three start empty.
                case ControlClass::Memo: {
                    auto* memo = qobject_cast<QPlainTextEdit*>(w);
                    QVERIFY(memo->isReadOnly());
                    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
                    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
                    break;
                }
                case ControlClass::ListBox: {
                    // dynamic_cast works through the C++ type information and, unlike
                    // qobject_cast, does not require Q_OBJECT in the target class.
                    auto* list = dynamic_cast<borvanto::platform::ListBox*>(w);
                    QVERIFY(list);
                    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
                    // Without sorting, entries stay in the order in which they were inserted.
                    QVERIFY(!list->isSortingEnabled());
                    // With tab key navigation on, Tab would move between entries instead of
                    // leaving the list, and the step from ListBox1 to Memo2 in tabOrder would not
                    // happen.
                    QVERIFY(!list->tabKeyNavigation());
                    break;
                }
                default:
                    break;
            }
            // QTabWidget puts its pages into an inner stacked widget and sizes them itself, so a
            // page's parent and position are not those of the description.
            if (c.cls == ControlClass::TabSheet || c.cls == ControlClass::PageControl) continue;
            const QString parent = borvanto::platform::ToQString(c.parent);
            QCOMPARE(w->parentWidget()->objectName(), parent);
            // Left and top as designed (Button1 and Button5 follow the right edge).
            QCOMPARE(w->y(), c.top);
            if (c.anchors & borvanto::form::akLeft) QCOMPARE(w->x(), c.left);
            const bool fixedFont = c.font == borvanto::form::FontKind::Fixed;
            // family() returns the requested name even where another face is drawn, which is why
            // "Courier New" holds on each platform. The drawn face is the concern of
            // facesResolveByName.
            QCOMPARE(w->font().family(), QString(fixedFont ? "Courier New" : kWindowFamily));
            // pixelSize() is -1 for a font set in points, so this also makes sure that sizes are
            // given in pixels and text keeps its size relative to the designed pixel positions.
            QCOMPARE(w->font().pixelSize(), fixedFont ? 12 : 11);
        }
    }

    // The caption sits in the frame's top line, which runs above the
    // group's first row of controls, not through it.
    void groupFrameAboveFirstRow() {
        for (QGroupBox* box : form_->findChildren<QGroupBox*>()) {
            QStyleOptionGroupBox option;
            // initFrom fills in only what all widgets share, such as rectangle, state and font
            // metrics. The caption and the parts to lay out must be set by hand, or the style
            // would calculate the frame as for a box without a title.
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxFrame, box);
            const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            // Starting from the box height gives a box without children a valid limit: its frame
            // then only has to begin above its lower edge.
            int firstRow = box->height();
            // Only direct children count, because y() is relative to the parent and deeper
            // children would be measured from another origin.
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                firstRow = std::min(firstRow, child->y());
            }
            QVERIFY2(frame.top() < firstRow, qPrintable(box->objectName()));
            // The caption has to straddle the frame line. A label from 0 to 12 with the frame at 6
            // passes; a label lying wholly above or below the line does not.
            QVERIFY2(label.top() < frame.top() && label.bottom() > frame.top(),
                     qPrintable(box->objectName()));
            QCOMPARE(label.left(), 8);
        }
    }

    void fixedFontKeepsTheDesignGrid() {
        // "Masse m(min) = " is 15 characters in a 105-pixel label.
        const QFontMetricsF metrics(Get("Label6")->font());
        // 15 characters in 105 pixels means exactly 7 pixels each, with the trailing space
        // counted. Fractional widths would break this: at 7.2 pixels a character the text would
        // need 108 and run past the label.
        QCOMPARE(metrics.horizontalAdvance(QString("Masse m(min) = ")), 105.0);
        QVERIFY(QFontInfo(Get("Label6")->font()).fixedPitch());
    }

    // The faces are found by name, not taken from whatever the system happens
    // to offer first for an unknown family: proportional for the window,
    // fixed for the labels.
    void facesResolveByName() {
        // The field "what" only names the place in the failure message; family is the resolved
        // face, not the requested one.
        struct Row {
            const char* what;
            QFont font;
            const char* family;
            bool fixedPitch;
        };
        const Row rows[] = {
            {"window", form_->font(), kWindowFace, false},
            {"menu bar", form_->menuBar()->font(), kWindowFace, false},
            {"tabs", form_->PageControl1->tabBar()->font(), kWindowFace, false},
            {"button", Get("Button3")->font(), kWindowFace, false},
            {"group caption", Get("GroupBox2")->font(), kWindowFace, false},
            {"application (menus, boxes)", QApplication::font(), kWindowFace, false},
            {"label", Get("Label6")->font(), kFixedFace, true},
        };
        for (const Row& row : rows) {
            // QFontInfo describes the font the system actually matched, while QFont would just
            // repeat the request and hide a substitution.
            const QFontInfo info(row.font);
            QVERIFY2(info.family() == QLatin1String(row.family),
                     qPrintable(QString("%1: %2").arg(row.what, info.family())));
            QVERIFY2(info.fixedPitch() == row.fixedPitch, row.what);
        }
    }

    void warningLabelIsRed() {
        auto* label = Get<QLabel>("Label18");
        QCOMPARE(label->text(), QString("ungültiger Wert!"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Label17 serves as the comparison: it must keep the form's own text colour, which shows
        // that the red is set on the warning label and not on a palette the labels share.
        QCOMPARE(Get<QLabel>("Label17")->palette().color(QPalette::WindowText),
                 form_->palette().color(QPalette::WindowText));
    }

    // Nothing is cut off: labels, buttons and tabs are wide enough for their text.
    void textsFit() {
        for (QLabel* label : form_->findChildren<QLabel*>()) {
            // findChildren searches the whole tree on all pages; the name prefix limits the check
            // to the labels of the design.
            if (label->objectName().startsWith("Label")) {
                QVERIFY2(
                    QFontMetricsF(label->font()).horizontalAdvance(label->text()) <= label->width(),
                    qPrintable(label->objectName()));
            }
        }
        for (QPushButton* button : form_->findChildren<QPushButton*>()) {
            // The two pixels leave room for a border of one pixel on each side of the caption.
            QVERIFY2(QFontMetricsF(button->font()).horizontalAdvance(button->text()) <=
                         button->width() - 2,
                     qPrintable(button->objectName()));
        }
        QTabBar* tabs = form_->PageControl1->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            QVERIFY(QFontMetricsF(tabs->font()).horizontalAdvance(tabs->tabText(i)) <
                    tabs->tabRect(i).width());
            // Tabs that together need more room than the bar would reach past its right edge, even
            // if each one is wide enough for its own caption.
            QVERIFY(tabs->tabRect(i).right() <= tabs->width());
        }
    }

    void anchorsOnResize_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        // How x, y, width and height follow a growth of the window (1 = all of it).
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        struct Row {
            const char* page;
            const char* control;
            // Factors of 0 or 1 for the growth. x = 1 with w = 0 is a control that moves with the
            // right edge, w = 1 with x = 0 one that stretches, and all zeros one that stays put.
            int x, y, w, h;
        };
        const Row rows[] = {
            {"TabSheet1", "GroupBox1", 0, 0, 1, 0}, {"TabSheet1", "GroupBox2", 0, 0, 1, 0},
            {"TabSheet1", "GroupBox3", 0, 0, 1, 1}, {"TabSheet1", "Memo1", 0, 0, 1, 1},
            {"TabSheet1", "Button1", 1, 0, 0, 0},   {"TabSheet1", "Edit9", 0, 0, 0, 0},
            {"TabSheet1", "Edit8", 0, 0, 0, 0},     {"TabSheet1", "Label5", 0, 0, 0, 0},
            {"TabSheet3", "GroupBox6", 0, 0, 1, 0}, {"TabSheet3", "GroupBox7", 0, 0, 1, 0},
            {"TabSheet3", "GroupBox8", 0, 0, 1, 1}, {"TabSheet3", "Memo3", 0, 0, 1, 1},
            {"TabSheet3", "Button6", 0, 0, 0, 0},   {"TabSheet3", "Edit19", 0, 0, 0, 0},
            {"TabSheet2", "GroupBox4", 0, 0, 1, 0}, {"TabSheet2", "GroupBox5", 0, 0, 1, 1},
            {"TabSheet2", "Memo2", 0, 0, 1, 1},     {"TabSheet2", "Button5", 1, 0, 0, 0},
            {"TabSheet2", "Button4", 0, 0, 0, 0},   {"TabSheet2", "ListBox1", 0, 0, 0, 0},
            {"TabSheet2", "Edit11", 0, 0, 0, 0},    {"TabSheet2", "Label18", 0, 0, 0, 0},
        };
        for (const Row& r : rows) {
            // Qt Test stores a const char* as a QString, which matches the column types declared
            // above; QFETCH needs that exact type.
            QTest::newRow(r.control) << r.page << r.control << r.x << r.y << r.w << r.h;
        }
    }
    void anchorsOnResize() {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, w);
        QFETCH(int, h);
        // The page must be current before measuring, since a stacked layout resizes only the page
        // it shows. On a hidden page the geometry would not follow the window.
        ShowPage(page);
        QWidget* widget = Get(control);
        const QRect before = widget->geometry();
        // The two amounts differ so that a control following the wrong axis is noticed: a width
        // growing by 90 instead of 120 fails.
        const int dx = 120;
        const int dy = 90;
        form_->resize(form_->size() + QSize(dx, dy));
        // A window system may apply a resize later, so this waits until the central widget has
        // reached 787 by 563. Reading the geometry straight away could still give the old values.
        QTRY_COMPARE(form_->centralWidget()->size(), QSize(667 + dx, 473 + dy));
        const QRect after = widget->geometry();
        // Traced for Button1, whose factors are 1, 0, 0, 0: x grows by 120 and the rest stays. For
        // GroupBox3, with 0, 0, 1, 1, the width grows by 120 and the height by 90.
        QCOMPARE(after.x() - before.x(), x * dx);
        QCOMPARE(after.y() - before.y(), y * dy);
        QCOMPARE(after.width() - before.width(), w * dx);
        QCOMPARE(after.height() - before.height(), h * dy);
    }

    void tabOrder_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("chain");
        // Each chain ends with the field it began with, which proves that the order closes into a
        // loop and that no other control sits between the page control and the first field.
        QTest::newRow("volume") << "TabSheet1"
                                << QStringList{"Edit9",        "Edit1", "Edit2",   "Edit4",
                                               "Edit7",        "Edit8", "Edit10",  "Edit5",
                                               "Edit6",        "Edit3", "Button1", "Memo1",
                                               "PageControl1", "Edit9"};
        QTest::newRow("mass") << "TabSheet3"
                              << QStringList{"Edit12", "Edit14",  "Edit13", "Edit15",
                                             "Edit16", "Edit17",  "Edit18", "Edit20",
                                             "Edit19", "Button6", "Memo3",  "PageControl1",
                                             "Edit12"};
        QTest::newRow("deviation")
            << "TabSheet2"
            << QStringList{"Edit11",   "Button4", "Button2",      "Button3", "Button5",
                           "ListBox1", "Memo2",   "PageControl1", "Edit11"};
    }
    void tabOrder() {
        QFETCH(QString, page);
        QFETCH(QStringList, chain);
        QApplication::setActiveWindow(form_.get());
        // focusWidget() is null while the application has no active window, so the test has to
        // wait for activation before it can follow the focus.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        ShowPage(page);
        // Comes after ShowPage because a control on a hidden page cannot take the focus yet.
        Get(chain.front())->setFocus();
        QStringList visited;
        for (int i = 0; i < chain.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            // The tab bar stands for its page control.
            visited.append(qobject_cast<QTabBar*>(focus) ? "PageControl1" : focus->objectName());
            // The name is recorded before the key is pressed, so the first entry is the starting
            // field. The memos pass Tab on because they are read-only; an editable QPlainTextEdit
            // would by default insert it as text.
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(visited, chain);
    }

    void fieldsNamedForScreenReaders_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        // Columns are field, label and expected name. An empty label means that the control has no
        // caption label to check. The name leaves out the caption's trailing sign: "Masse m(min) =
        // " becomes "Masse m(min)".
        const char* rows[][3] = {
            {"Edit1", "Label6", "Masse m(min)"},
            {"Edit2", "Label7", "Masse m(max)"},
            {"Edit9", "Label15", "Name"},
            {"Edit10", "Label16", "Name"},
            {"Edit3", "Label5", "Verhältnis n(Titrand) / n(Titrator)"},
            {"Edit8", "Label12", "Volumen der Probe V"},
            {"Edit20", "Label31", "Volumen V"},
            {"Edit19", "Label30", "Verhältnis n(Titrand) / n(Titrator)"},
            {"Edit11", "Label17", "Enter = Wert hinzufügen bzw. bearbeiten"},
            {"Memo1", "", "Ergebnis"},
            {"Memo3", "", "Ergebnis"},
            {"ListBox1", "", "Messwerte"},
        };
        for (auto& r : rows) {
            QTest::newRow(r[0]) << QString(r[0]) << QString(r[1]) << QString::fromUtf8(r[2]);
        }
    }
    void fieldsNamedForScreenReaders() {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QWidget* widget = Get(field);
        QCOMPARE(widget->accessibleName(), name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // The first comparison reads the widget's property, this one asks the accessibility
        // interface, which is the way a screen reader gets the name.
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // The buddy link ties the visible label to its field, so a label's mnemonic, if it has
        // one, moves the focus there.
        if (!label.isEmpty()) QCOMPARE(Get<QLabel>(label)->buddy(), widget);
    }

    void everyFieldHasAName() {
        for (QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
            // Covers the fields that the table above does not list, such as Edit4, by asking only
            // that the name is not empty.
            if (edit->objectName().startsWith("Edit")) {
                QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(edit->objectName()));
            }
        }
    }

    void menus() {
        QMenuBar* bar = form_->menuBar();
        QCOMPARE(bar->objectName(), QString("MainMenu1"));
        const QList<QAction*> top = bar->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QString("&Datei"));
        QCOMPARE(top[1]->text(), QString("&Hilfe"));
        QCOMPARE(top[0]->menu()->objectName(), QString("Datei1"));
        QCOMPARE(top[1]->menu()->objectName(), QString("Hilfe1"));
        auto* beenden = Get<QAction>("Beenden1");
        auto* info = Get<QAction>("Infober1");
        QCOMPARE(beenden->text(), QString("&Beenden"));
        QCOMPARE(info->text(), QString("&Info über..."));
        const QList<QAction*> datei{Get<QAction>("Protokollkopieren1"),
                                    Get<QAction>("Protokollspeichern1"),
                                    Get<QAction>("Protokollffnen1"),
                                    Get<QAction>("Protokollprfen1"),
                                    Get<QAction>("Drucken1"),
                                    Get<QAction>("N1"),
                                    beenden};
        // Compares the action pointers, so the order counts and an added, missing or replaced
        // entry fails.
        QCOMPARE(top[0]->menu()->actions(), datei);
        QCOMPARE(top[1]->menu()->actions(), QList<QAction*>{info});
        // The ampersand in a caption only marks the letter used with Alt; a shortcut is a separate
        // property and has to stay unset.
        QVERIFY(beenden->shortcut().isEmpty());
        QVERIFY(info->shortcut().isEmpty());
    }

    void resultTextCanBeSelectedAndCopied() {
        form_->Memo1->appendPlainText("c(Titrand-min)  = 0.1 Mol / Liter");
        form_->Memo1->setFocus();
        QTest::keyClick(form_->Memo1, Qt::Key_A, Qt::ControlModifier);
        // selectedText() marks line breaks with a Unicode paragraph separator instead of a
        // newline. A single line keeps the comparison with a plain string valid.
        QCOMPARE(form_->Memo1->textCursor().selectedText(),
                 QString("c(Titrand-min)  = 0.1 Mol / Liter"));
        QTest::keyClick(form_->Memo1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("c(Titrand-min)  = 0.1 Mol / Liter"));
        // ...but not changed.
        QTest::keyClicks(form_->Memo1, "x");
        QCOMPARE(form_->Memo1->toPlainText(), QString("c(Titrand-min)  = 0.1 Mol / Liter"));
    }

    // Qt's own texts are German whatever the locale: the context menus of
    // the fields and of the result boxes.
    void contextMenusInGerman_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Edit1") << "Edit1"
                               << QStringList{"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen",
                                              "Alles auswählen"};
        QTest::newRow("Memo1") << "Memo1" << QStringList{"Kopieren", "Alles auswählen"};
    }
    void contextMenusInGerman() {
        QFETCH(QString, control);
        QFETCH(QStringList, captions);
        QWidget* widget = Get(qPrintable(control));
        // createStandardContextMenu() hands the new menu to the caller, so the pointer deletes it
        // at the end of the test.
        std::unique_ptr<QMenu> menu;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            menu.reset(edit->createStandardContextMenu());
        } else {
            menu.reset(qobject_cast<QPlainTextEdit*>(widget)->createStandardContextMenu());
        }
        QStringList shown;
        for (QAction* action : menu->actions()) {
            // Reduces an entry to its bare caption by dropping the mnemonic mark and everything
            // from the tab on, where the shortcut stands: "&Kopieren\tCtrl+C" becomes "Kopieren".
            if (!action->isSeparator()) shown << action->text().remove('&').section('\t', 0, 0);
        }
        // The listed captions must be present, but the menu may hold others as well. The
        // comparison is with whole captions, not with parts of them.
        for (const QString& caption : captions) {
            QVERIFY2(shown.contains(caption), qPrintable(shown.join(", ")));
        }
        for (const char* english : {"Undo", "Cut", "Copy", "Paste", "Select All"}) {
            QVERIFY2(!shown.contains(english), qPrintable(shown.join(", ")));
        }
    }

    void switchingPagesKeepsContents() {
        // Differs from the default "0.170", so a page that reset its fields when shown again would
        // be noticed.
        guitest::Type(form_->Edit1, "0.5");
        form_->Memo1->appendPlainText("Zeile");
        form_->ListBox1->Append("3");
        // Leaves the first page, visits the other two and returns, so the page with Edit1 and
        // Memo1 is hidden and shown again, and the list's page is shown and then hidden.
        for (const char* page : {"TabSheet3", "TabSheet2", "TabSheet1"}) ShowPage(page);
        QCOMPARE(form_->Edit1->text(), QString("0.5"));
        QCOMPARE(guitest::Lines(form_->Memo1), QStringList{"Zeile"});
        QCOMPARE(form_->ListBox1->Count(), 1);
    }
};

// The include after this line brings in the code moc generates for a Q_OBJECT class declared in a
// source file. It must follow the class definition, and without it the program would not link.
BORVANTO_GUI_TEST_MAIN(WindowTest)
#include "tst_window.moc"
