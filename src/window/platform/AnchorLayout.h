// Places children at their designed positions and keeps the distances of
// their anchored edges to the same edges of the parent when it is resized:
// anchored left and right, a child widens with its parent; anchored top and
// right, it moves with the right edge; anchored on all sides, it grows in
// both directions. Positions are relative to the whole parent widget (a
// group box's caption included), as in the design.
#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

namespace borvanto::platform {

enum AnchorEdge : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
};

class AnchorLayout : public QLayout {
  public:
    // designSize: the parent's size for which the positions were designed.
    AnchorLayout(QWidget* parent, QSize designSize);
    ~AnchorLayout() override;

    void AddWidget(QWidget* widget, QRect designRect, unsigned anchors);

    // Where a child anchored this way stands in a parent of the given size.
    static QRect Place(QRect designRect, unsigned anchors, QSize designSize, QSize parentSize);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

  private:
    struct Entry {
        QLayoutItem* item;
        QRect designRect;
        unsigned anchors;
    };
    QList<Entry> entries_;
    QSize designSize_;
};

}  // namespace borvanto::platform
