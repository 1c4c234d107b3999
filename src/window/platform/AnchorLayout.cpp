#include "window/platform/AnchorLayout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace borvanto::platform {

namespace {

// One axis: start and length of a child between its parent's edges.
struct Span {
    int start;
    int length;
};

Span PlaceAxis(int start, int length, int designExtent, int extent, bool nearAnchored,
               bool farAnchored) {
    const int farDistance = designExtent - (start + length);
    if (nearAnchored && farAnchored) return {start, std::max(0, extent - farDistance - start)};
    if (farAnchored) return {extent - farDistance - length, length};
    if (nearAnchored) return {start, length};
    // Anchored to neither edge: keep the relative position of the centre.
    const int shift = (extent - designExtent) / 2;
    return {start + shift, length};
}

}  // namespace

AnchorLayout::AnchorLayout(QWidget* parent, QSize designSize)
    : QLayout(parent), designSize_(designSize) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
    // Our rectangles are relative to the whole parent, not to the area a
    // group box leaves below its caption.
    parent->setAttribute(Qt::WA_LayoutOnEntireRect);
}

AnchorLayout::~AnchorLayout() {
    for (const Entry& e : entries_) delete e.item;
}

void AnchorLayout::AddWidget(QWidget* widget, QRect designRect, unsigned anchors) {
    addChildWidget(widget);
    entries_.append({new QWidgetItem(widget), designRect, anchors});
    widget->setGeometry(designRect);
    invalidate();
}

QRect AnchorLayout::Place(QRect designRect, unsigned anchors, QSize designSize, QSize parentSize) {
    const Span x = PlaceAxis(designRect.x(), designRect.width(), designSize.width(),
                             parentSize.width(), anchors & AnchorLeft, anchors & AnchorRight);
    const Span y = PlaceAxis(designRect.y(), designRect.height(), designSize.height(),
                             parentSize.height(), anchors & AnchorTop, anchors & AnchorBottom);
    return QRect(x.start, y.start, x.length, y.length);
}

void AnchorLayout::addItem(QLayoutItem* item) {
    // Items added without a design keep where they stand, anchored left and top.
    const QRect rect = item->widget() ? item->widget()->geometry() : item->geometry();
    entries_.append({item, rect, AnchorLeft | AnchorTop});
    invalidate();
}

int AnchorLayout::count() const {
    return static_cast<int>(entries_.size());
}

QLayoutItem* AnchorLayout::itemAt(int index) const {
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index) {
    if (index < 0 || index >= entries_.size()) return nullptr;
    QLayoutItem* item = entries_[index].item;
    entries_.removeAt(index);
    invalidate();
    return item;
}

QSize AnchorLayout::sizeHint() const {
    return designSize_;
}

// A window may be made smaller than designed; its children are then clipped.
QSize AnchorLayout::minimumSize() const {
    return QSize(0, 0);
}

void AnchorLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (const Entry& e : entries_) {
        const QRect placed = Place(e.designRect, e.anchors, designSize_, rect.size());
        // Hidden children too, so that they appear in the right place.
        if (QWidget* w = e.item->widget()) {
            w->setGeometry(placed.translated(rect.topLeft()));
        } else {
            e.item->setGeometry(placed.translated(rect.topLeft()));
        }
    }
}

}  // namespace borvanto::platform
