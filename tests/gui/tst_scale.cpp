// At a display scale of 1.5 or 2 the window scales as a whole: the same
// layout in device-independent pixels, more device pixels, nothing clipped.
// Runs at the scale that QT_SCALE_FACTOR gives, 2 when it is not set.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <memory>

#include "GuiTest.h"
#include "Unit1.h"

class ScaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    qreal scale_ = 1;

  private slots:
    void initTestCase() {
        guitest::QuietPlatformNotes();
        scale_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanupTestCase() { form_.reset(); }

    void scaledAsAWhole() {
        QVERIFY(scale_ > 1);
        QCOMPARE(form_->devicePixelRatio(), scale_);
        QCOMPARE(form_->centralWidget()->size(), QSize(667, 473));
        auto* edit1 = form_->findChild<QLineEdit*>("Edit1");
        QCOMPARE(edit1->geometry(), QRect(112, 54, 49, 21));
        const QPixmap shot = form_->grab();
        QCOMPARE(shot.size(), (QSizeF(form_->size()) * scale_).toSize());
    }

    void nothingClipped_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("volume") << "TabSheet1";
        QTest::newRow("mass") << "TabSheet3";
        QTest::newRow("deviation") << "TabSheet2";
    }
    void nothingClipped() {
        QFETCH(QString, page);
        form_->PageControl1->setCurrentWidget(form_->findChild<QWidget*>(page));
        QWidget* sheet = form_->PageControl1->currentWidget();
        for (QLabel* label : sheet->findChildren<QLabel*>()) {
            const QFontMetricsF metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
            // A label ends before the field that follows it on its line.
            for (QLineEdit* edit : label->parentWidget()->findChildren<QLineEdit*>()) {
                const QRect text(
                    label->pos(),
                    QSize(std::ceil(metrics.horizontalAdvance(label->text().trimmed())),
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
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    guitest::UseOffscreenUnlessAsked();
    borvanto::platform::Application application(argc, argv);
    borvanto::SetUpApplication(application);
    ScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale.moc"
