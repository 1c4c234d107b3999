// At any display scale from 1 to 2 the window scales as a whole: the same
// layout in device-independent pixels, more device pixels, nothing clipped,
// every frame line drawn and every group caption readable. Runs at the scale
// that QT_SCALE_FACTOR gives, 2 when it is not set.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "GuiTest.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"

namespace {

// A frame line is grey on a white or light grey ground.
bool Dark(QRgb pixel) {
    return qGray(pixel) < 235;
}

// The device pixels that show the logical pixels [from, to) at this scale.
int DeviceFrom(int from, qreal scale) {
    return static_cast<int>(std::floor(from * scale));
}
int DeviceTo(int to, qreal scale) {
    return static_cast<int>(std::ceil(to * scale));
}

// Whether one of the columns (vertical) or rows in [from, to) is a line
// along [spanFrom, spanTo): nearly every pixel on it dark.
bool LineIn(const QImage& image, Qt::Orientation along, int from, int to, int spanFrom,
            int spanTo) {
    for (int i = from; i < to; ++i) {
        int dark = 0;
        for (int k = spanFrom; k < spanTo; ++k) {
            dark += Dark(along == Qt::Vertical ? image.pixel(i, k) : image.pixel(k, i));
        }
        if (dark >= 0.95 * (spanTo - spanFrom)) return true;
    }
    return false;
}

}  // namespace

class ScaleTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    qreal scale_ = 1;

  private slots:
    void initTestCase() {
        guitest::QuietPlatformNotes();
        scale_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY(OpenForm());
    }
    void cleanupTestCase() { QVERIFY(CloseForm()); }

    void scaledAsAWhole() {
        QVERIFY(scale_ >= 1);
        QCOMPARE(form_->devicePixelRatio(), scale_);
        QCOMPARE(form_->centralWidget()->size(), QSize(667, 473));
        auto* edit1 = Get<QLineEdit>("Edit1");
        QCOMPARE(edit1->geometry(), QRect(112, 54, 49, 21));
        const QPixmap shot = form_->grab();
        QCOMPARE(shot.size(), (QSizeF(form_->size()) * scale_).toSize());
    }

    void nothingClipped_data() { guitest::OnEveryPage(); }
    void nothingClipped() {
        QFETCH(QString, page);
        ShowPage(page);
        QWidget* sheet = form_->PageControl1->currentWidget();
        for (QLabel* label : sheet->findChildren<QLabel*>()) {
            const QFontMetricsF metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
            // A label ends before the field that follows it on its line.
            for (QLineEdit* edit : label->parentWidget()->findChildren<QLineEdit*>()) {
                const QRect text(label->pos(),
                                 QSize(static_cast<int>(std::ceil(
                                           metrics.horizontalAdvance(label->text().trimmed()))),
                                       label->height()));
                QVERIFY2(!text.intersects(edit->geometry()),
                         qPrintable(label->objectName() + " covers " + edit->objectName()));
            }
        }
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            QVERIFY2(QFontMetricsF(button->font()).horizontalAdvance(button->text()) <
                         button->width() - 2,
                     qPrintable(button->objectName()));
        }
        for (QLineEdit* edit : sheet->findChildren<QLineEdit*>()) {
            QVERIFY2(QFontMetricsF(edit->font()).height() < edit->height(),
                     qPrintable(edit->objectName()));
        }
        QTabBar* tabs = form_->PageControl1->tabBar();
        QVERIFY(tabs->tabRect(tabs->count() - 1).right() < form_->width());
    }

    // All four lines of the list's and the result boxes' frames are drawn,
    // on the outermost pixels of the box: children drawn above them at a
    // fractional scale must not hide them.
    void framesDrawn_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("ListBox1") << "TabSheet2"
                                  << "ListBox1";
        QTest::newRow("Memo1") << "TabSheet1"
                               << "Memo1";
        QTest::newRow("Memo3") << "TabSheet3"
                               << "Memo3";
        QTest::newRow("Memo2") << "TabSheet2"
                               << "Memo2";
    }
    void framesDrawn() {
        QFETCH(QString, page);
        QFETCH(QString, box);
        ShowPage(page);
        QWidget* widget = Get(box);
        const QImage shot = form_->grab().toImage();
        const QRect r(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
        const qreal s = scale_;
        // Along each side, leaving out the corners.
        const int top = DeviceTo(r.top() + 2, s);
        const int bottom = DeviceFrom(r.bottom() - 1, s);
        const int left = DeviceTo(r.left() + 2, s);
        const int right = DeviceFrom(r.right() - 1, s);
        QStringList missing;
        if (!LineIn(shot, Qt::Vertical, DeviceFrom(r.left(), s), DeviceTo(r.left() + 1, s), top,
                    bottom)) {
            missing << "left";
        }
        if (!LineIn(shot, Qt::Vertical, DeviceFrom(r.right(), s), DeviceTo(r.right() + 1, s), top,
                    bottom)) {
            missing << "right";
        }
        if (!LineIn(shot, Qt::Horizontal, DeviceFrom(r.top(), s), DeviceTo(r.top() + 1, s), left,
                    right)) {
            missing << "top";
        }
        if (!LineIn(shot, Qt::Horizontal, DeviceFrom(r.bottom(), s), DeviceTo(r.bottom() + 1, s),
                    left, right)) {
            missing << "bottom";
        }
        QVERIFY2(missing.isEmpty(), qPrintable("no line on the " + missing.join(", ")));
    }

    // No frame line runs through a group's caption, not even the frame of a
    // group box it overlaps (GroupBox1 and "Titrator" below it).
    void captionsNotCrossed_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        const char* rows[][2] = {
            {"TabSheet1", "GroupBox1"}, {"TabSheet1", "GroupBox2"}, {"TabSheet1", "GroupBox3"},
            {"TabSheet3", "GroupBox6"}, {"TabSheet3", "GroupBox7"}, {"TabSheet3", "GroupBox8"},
            {"TabSheet2", "GroupBox4"}, {"TabSheet2", "GroupBox5"},
        };
        for (auto& row : rows) QTest::newRow(row[1]) << QString(row[0]) << QString(row[1]);
    }
    void captionsNotCrossed() {
        QFETCH(QString, page);
        QFETCH(QString, box);
        ShowPage(page);
        auto* group = Get<QGroupBox>(box);
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        const QRect r = label.translated(group->mapTo(form_.get(), QPoint(0, 0)));
        const QImage shot = form_->grab().toImage();
        const qreal s = scale_;
        // The caption's inner device pixels; its first and last column may
        // share a device pixel with the frame line beside it.
        const int left = DeviceTo(r.left(), s) + 1;
        const int right = DeviceFrom(r.right() + 1, s) - 1;
        const int top = DeviceTo(r.top(), s);
        const int bottom = DeviceFrom(r.bottom() + 1, s);
        // The ground is the grey most pixels of the caption's place show.
        int counts[256] = {};
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) ++counts[qGray(shot.pixel(x, y))];
        }
        const int ground = int(std::max_element(std::begin(counts), std::end(counts)) - counts);
        for (int y = top; y < bottom; ++y) {
            int marked = 0;
            for (int x = left; x < right; ++x)
                marked += qAbs(qGray(shot.pixel(x, y)) - ground) > 24;
            QVERIFY2(
                marked < 0.9 * (right - left),
                qPrintable(
                    QString("a line through \"%1\" at device row %2").arg(group->title()).arg(y)));
        }
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    guitest::UseOffscreenUnlessAsked();
    // Room for the whole form at every scale: here it is scaled, not fitted.
    guitest::UseOffscreenScreen(2400, 1600);
    borvanto::platform::Application application(argc, argv);
    borvanto::SetUpApplication(application);
    ScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale.moc"
