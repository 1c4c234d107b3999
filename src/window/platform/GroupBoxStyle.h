// Group boxes with their caption set into the top line of the frame, near
// the left, as the form was designed for: the controls in a group's first
// row stand just below that line. Qt's own styles put the caption above the
// frame, whose top line then runs through that row. Everything else is
// drawn by the application's style. Where a box overlaps the caption of a
// box stacked above it, its frame stops short of that caption.
#pragma once

#include <QProxyStyle>

namespace borvanto::platform {

class GroupBoxStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

  private:
    QRegion CaptionsAbove(const QWidget& box) const;
};

}  // namespace borvanto::platform
