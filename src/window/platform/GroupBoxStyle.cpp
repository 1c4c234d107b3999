#include "window/platform/GroupBoxStyle.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionGroupBox>

namespace borvanto::platform {

namespace {

constexpr int kCaptionLeft = 8;  // where the caption starts in the top line
constexpr int kCaptionGap = 2;   // room between the line and the caption

bool Ours(QStyle::ComplexControl control, const QStyleOptionComplex* option) {
    if (control != QStyle::CC_GroupBox) return false;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return box != nullptr && !(box->subControls & QStyle::SC_GroupBoxCheckBox);
}

}  // namespace

// Group boxes may overlap their neighbours by a few pixels; a box stacked
// above this one shows its caption on the background, not crossed by this
// box's frame.
QRegion GroupBoxStyle::CaptionsAbove(const QWidget& box) const {
    QRegion captions;
    const QWidget* parent = box.parentWidget();
    if (parent == nullptr) return captions;
    const QObjectList& siblings = parent->children();  // bottom to top
    for (qsizetype i = siblings.indexOf(&box) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QGroupBox*>(siblings[i]);
        if (above == nullptr || above->isHidden() || above->title().isEmpty()) continue;
        QStyleOptionGroupBox option;
        option.initFrom(above);
        option.text = above->title();
        option.subControls = SC_GroupBoxFrame | SC_GroupBoxLabel;
        const QRect label = subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, above);
        captions += label.translated(above->pos() - box.pos());
    }
    return captions;
}

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl sub, const QWidget* widget) const {
    if (!Ours(control, option)) {
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QFontMetrics metrics = box->fontMetrics;
    const QRect all = box->rect;
    switch (sub) {
        case SC_GroupBoxLabel: {
            if (box->text.isEmpty()) return QRect();
            const int width = metrics.horizontalAdvance(box->text) + 2 * kCaptionGap;
            return QRect(all.left() + kCaptionLeft, all.top(), width, metrics.height());
        }
        case SC_GroupBoxFrame:
        case SC_GroupBoxContents: {
            const int lineY = box->text.isEmpty() ? 0 : metrics.height() / 2;
            return all.adjusted(0, lineY, 0, 0);
        }
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    if (!Ours(control, option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);

    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    painter->save();
    // An etched line, stopping on either side of the caption. (Styles draw
    // their own group frame below a caption, not through it.)
    QRegion clip = QRegion(box->rect).subtracted(QRegion(label));
    if (widget != nullptr) clip -= CaptionsAbove(*widget);
    painter->setClipRegion(clip);
    qDrawShadeRect(painter, frame, box->palette, true, 1);
    painter->restore();

    if (!label.isEmpty()) {
        proxy()->drawItemText(painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                              box->state & State_Enabled, box->text, QPalette::WindowText);
    }
}

}  // namespace borvanto::platform
