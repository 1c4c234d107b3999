#include "window/platform/BoxCaption.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace borvanto::platform {

namespace {

// The title bar's icon and buttons, each about as wide as the bar is high.
constexpr int kTitleBarButtons = 4;

}  // namespace

void KeepCaptionReadable(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    QFont title = box.font();
    title.setBold(true);
    if (title.pixelSize() > 0) {
        title.setPixelSize(title.pixelSize() * 5 / 4);
    } else {
        title.setPointSizeF(title.pointSizeF() * 1.25);
    }
    const QFontMetrics metrics(title);
    const int room =
        metrics.horizontalAdvance(box.windowTitle()) + kTitleBarButtons * 2 * metrics.height();
    // A row of its own, below the buttons, as wide as the caption needs; the
    // box's own sizing then takes it into account.
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace borvanto::platform
