#include "window/platform/FrameOnTop.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace borvanto::platform {

namespace {

// The colour of each side's outer line, as the style draws the frame.
struct SideColours {
    QColor left, top, right, bottom;
};

SideColours StyleColours(const QFrame& frame) {
    constexpr int kSize = 8;
    QStyleOptionFrame option;
    option.initFrom(&frame);
    option.rect = QRect(0, 0, kSize, kSize);
    option.frameShape = frame.frameShape();
    option.lineWidth = frame.lineWidth();
    option.midLineWidth = frame.midLineWidth();
    if (frame.frameShadow() == QFrame::Sunken) option.state |= QStyle::State_Sunken;
    if (frame.frameShadow() == QFrame::Raised) option.state |= QStyle::State_Raised;
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        frame.style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &frame);
    }
    const int mid = kSize / 2;
    return {image.pixelColor(0, mid), image.pixelColor(mid, 0), image.pixelColor(kSize - 1, mid),
            image.pixelColor(mid, kSize - 1)};
}

// A child as large as the frame, stacked above its other children, that
// paints the frame's outer lines on the device pixels that are the box's
// own, and lets every mouse event through.
class FrameOverlay : public QWidget {
  public:
    explicit FrameOverlay(QFrame* frame) : QWidget(frame), frame_(frame) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(frame->rect());
        frame->installEventFilter(this);
        raise();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Resize:
                setGeometry(frame_->rect());
                break;
            case QEvent::ChildAdded:
            case QEvent::Show:
                raise();
                break;
            default:
                break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        const qreal scale = devicePixelRatioF();
        if (scale == std::floor(scale)) return;
        QPainter painter(this);
        const QTransform toDevice = painter.deviceTransform();
        const QTransform toLogical = toDevice.inverted();
        // The device pixels wholly inside the box; the ones it shares with a
        // neighbour may be clipped.
        const QRectF box = toDevice.mapRect(QRectF(rect()));
        constexpr qreal kSlack = 1e-6;
        const int left = qCeil(box.left() - kSlack);
        const int top = qCeil(box.top() - kSlack);
        const int right = qFloor(box.right() + kSlack);  // exclusive
        const int bottom = qFloor(box.bottom() + kSlack);
        const int line = std::max(1, qFloor(scale));
        const SideColours colours = StyleColours(*frame_);
        auto fill = [&](int x, int y, int w, int h, const QColor& colour) {
            if (colour.alpha() == 0) return;
            painter.fillRect(toLogical.mapRect(QRectF(x, y, w, h)), colour);
        };
        fill(left, top, right - left, line, colours.top);
        fill(left, bottom - line, right - left, line, colours.bottom);
        fill(left, top, line, bottom - top, colours.left);
        fill(right - line, top, line, bottom - top, colours.right);
    }

  private:
    QFrame* frame_;
};

}  // namespace

void KeepFrameOnTop(QFrame* frame) {
    new FrameOverlay(frame);
}

}  // namespace borvanto::platform
