#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "Boxes.h"

namespace guitest::boxes {

namespace {

QMessageBox* Of(Box box) {
    return static_cast<QMessageBox*>(box);
}

}  // namespace

QList<Box> Open() {
    QList<Box> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box != nullptr && box->isVisible()) boxes.append(box);
    }
    return boxes;
}

bool StillOpen(Box box) {
    return Open().contains(box);
}

QString Caption(Box box) {
    return Of(box)->windowTitle();
}

void Read(Box box, QWidget* mainWindow, SeenBox& seen) {
    QMessageBox* b = Of(box);
    seen.text = b->text();
    seen.icon = b->icon();
    seen.buttonCount = static_cast<int>(b->buttons().size());
    seen.applicationModal =
        QApplication::activeModalWidget() == b && b->windowModality() == Qt::ApplicationModal;
    seen.mainWindowEnabled =
        mainWindow != nullptr && mainWindow->isEnabled() && !QApplication::activeModalWidget();
    // A window manager writes the caption in a bold and somewhat larger face,
    // beside the window's icon and buttons.
    QFont titleFont = b->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(b->font().pointSizeF() * 1.25);
    const QFontMetrics title(titleFont);
    seen.width = b->width();
    seen.captionFits = b->width() >= title.horizontalAdvance(seen.caption) + 4 * title.height();
}

void PressOk(Box box) {
    QTest::mouseClick(Of(box)->button(QMessageBox::Ok), Qt::LeftButton);
}

void Press(Box box, QMessageBox::StandardButton button) {
    QTest::mouseClick(Of(box)->button(button), Qt::LeftButton);
}

}  // namespace guitest::boxes
