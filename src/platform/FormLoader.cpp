#include "platform/FormLoader.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/AnchorLayout.h"
#include "platform/Application.h"
#include "platform/AutoHotkeys.h"
#include "platform/EnterPressesButton.h"
#include "platform/Fonts.h"
#include "platform/FrameOnTop.h"
#include "platform/ListBox.h"

namespace borvanto::platform {

namespace {

using form::ControlClass;
using form::ControlDesc;

static_assert(unsigned(form::akLeft) == AnchorLeft && unsigned(form::akTop) == AnchorTop &&
              unsigned(form::akRight) == AnchorRight && unsigned(form::akBottom) == AnchorBottom);

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The name a screen reader announces for a field: its label's caption
// without the trailing " = ", or its group box's caption without ":".
QString SpokenName(QString caption) {
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char('=')) || caption.endsWith(QLatin1Char(':'))) {
        caption.chop(1);
        caption = caption.trimmed();
    }
    return caption;
}

class Loader {
  public:
    Loader(QMainWindow* window, const form::FormProperties& properties,
           std::span<const ControlDesc> controls, std::span<const EventBinding> bindings)
        : window_(window), props_(properties), controls_(controls), bindings_(bindings) {}

    ControlMap Load() {
        window_->setObjectName(Q(props_.name));
        window_->setWindowTitle(Q(props_.caption));
        window_->setFont(MakeFont(props_.font));
        for (const ControlDesc& c : controls_) Create(c);
        CreateMenus();
        for (const EventBinding& b : bindings_) Bind(b);
        NameFields();
        ChainTabOrder();
        if (pages_ != nullptr) {
            pages_->setCurrentWidget(qobject_cast<QWidget*>(map_.value(Q(props_.activePage))));
        }
        PlaceWindow();
        return map_;
    }

  private:
    QWidget* Widget(std::string_view name) const {
        return qobject_cast<QWidget*>(map_.value(Q(name)));
    }

    void Create(const ControlDesc& c) {
        QWidget* w = nullptr;
        QWidget* parent = c.parent == props_.name ? window_ : Widget(c.parent);
        switch (c.cls) {
            case ControlClass::PageControl: {
                // The pages fill the client area and never shrink below their
                // designed size: a window smaller than the form (a small screen,
                // a large scale) scrolls, so every control stays in reach.
                auto* scroll = new QScrollArea(window_);
                scroll->setObjectName(QStringLiteral("ClientScrollArea"));
                scroll->setFrameShape(QFrame::NoFrame);
                scroll->setFocusPolicy(Qt::NoFocus);
                scroll->setWidgetResizable(true);
                pages_ = new QTabWidget;
                pages_->setMinimumSize(c.width, c.height);
                scroll->setWidget(pages_);
                window_->setCentralWidget(scroll);
                w = pages_;
                break;
            }
            case ControlClass::TabSheet: {
                w = new QWidget;
                qobject_cast<QTabWidget*>(parent)->addTab(w, Q(c.text));
                layouts_.insert(Q(c.name), new AnchorLayout(w, {c.width, c.height}));
                break;
            }
            case ControlClass::GroupBox: {
                w = new QGroupBox(Q(c.text), parent);
                layouts_.insert(Q(c.name), new AnchorLayout(w, {c.width, c.height}));
                break;
            }
            case ControlClass::Label:
                w = CreateLabel(c, parent);
                break;
            case ControlClass::Edit: {
                auto* edit = new QLineEdit(Q(c.text), parent);
                // No length limit: a pasted text reaches the validity test whole.
                edit->setMaxLength(std::numeric_limits<int>::max());
                w = edit;
                break;
            }
            case ControlClass::Memo:
                w = CreateMemo(c, parent);
                break;
            case ControlClass::ListBox:
                w = CreateListBox(c, parent);
                break;
            case ControlClass::Button: {
                auto* button = new QPushButton(Q(c.text), parent);
                button->setAutoDefault(false);
                EnterPressesButton(button);
                w = button;
                break;
            }
            case ControlClass::MainMenu:
            case ControlClass::MenuItem:
                return;  // after the controls, see CreateMenus
        }
        w->setObjectName(Q(c.name));
        if (c.font == form::FontKind::Fixed) w->setFont(FixedFont());
        if (!c.visible) w->setVisible(false);
        if (AnchorLayout* layout = layouts_.value(Q(c.parent))) {
            QRect rect(c.left, c.top, c.width, c.height);
            if (c.cls == ControlClass::Label) rect = AutoSized(*static_cast<QLabel*>(w), rect);
            layout->AddWidget(w, rect, c.anchors);
        }
        map_.insert(Q(c.name), w);
    }

    QWidget* CreateLabel(const ControlDesc& c, QWidget* parent) {
        auto* label = new QLabel(Q(c.text), parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (c.colour == form::Colour::Red) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
            label->setPalette(palette);
        }
        return label;
    }

    // A label is as wide as its text, never narrower than designed.
    QRect AutoSized(const QLabel& label, QRect rect) const {
        const QFontMetricsF metrics(label.font());
        const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(label.text())));
        const int height = static_cast<int>(std::ceil(metrics.height()));
        rect.setWidth(std::max(rect.width(), width));
        rect.setHeight(std::max(rect.height(), height));
        return rect;
    }

    QWidget* CreateMemo(const ControlDesc& c, QWidget* parent) {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(c.readOnly);
        // Read-only, yet its text can be selected and copied with mouse and keys.
        memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        memo->setTabChangesFocus(true);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setUndoRedoEnabled(false);
        if (c.scrollBars == form::ScrollBars::Both) {
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        KeepFrameOnTop(memo);
        return memo;
    }

    QWidget* CreateListBox(const ControlDesc& c, QWidget* parent) {
        auto* list = new ListBox(parent);
        if (c.itemHeight > 0) list->SetItemHeight(c.itemHeight);
        KeepFrameOnTop(list);
        return list;
    }

    // The form's main menu becomes the window's menu bar; its items with
    // children become menus, the others commands.
    void CreateMenus() {
        if (props_.menu.empty()) return;
        QMenuBar* menuBar = window_->menuBar();
        menuBar->setObjectName(Q(props_.menu));
        map_.insert(Q(props_.menu), menuBar);
        const auto menus = Children(props_.menu, ControlClass::MenuItem);
        const QStringList captions = WithAutoHotkeys(Captions(menus));
        for (size_t i = 0; i < menus.size(); ++i) {
            QMenu* menu = menuBar->addMenu(captions[static_cast<qsizetype>(i)]);
            menu->setObjectName(Q(menus[i]->name));
            map_.insert(Q(menus[i]->name), menu);
            const auto items = Children(menus[i]->name, ControlClass::MenuItem);
            const QStringList itemCaptions = WithAutoHotkeys(Captions(items));
            for (size_t k = 0; k < items.size(); ++k) {
                QAction* action = menu->addAction(itemCaptions[static_cast<qsizetype>(k)]);
                action->setObjectName(Q(items[k]->name));
                map_.insert(Q(items[k]->name), action);
            }
        }
    }

    std::vector<const ControlDesc*> Children(std::string_view parent, ControlClass cls) const {
        std::vector<const ControlDesc*> result;
        for (const ControlDesc& c : controls_) {
            if (c.parent == parent && c.cls == cls) result.push_back(&c);
        }
        return result;
    }

    static QStringList Captions(const std::vector<const ControlDesc*>& items) {
        QStringList captions;
        for (const ControlDesc* c : items) captions.append(Q(c->text));
        return captions;
    }

    void Bind(const EventBinding& b) {
        QObject* sender = map_.value(Q(b.control));
        if (b.keyPress) {
            OnKeyPress(sender, b.keyPress);
            return;
        }
        auto run = [sender, handler = b.click] { Application::Invoke([&] { handler(sender); }); };
        if (auto* button = qobject_cast<QPushButton*>(sender)) {
            QObject::connect(button, &QPushButton::clicked, button, run);
        } else if (auto* action = qobject_cast<QAction*>(sender)) {
            QObject::connect(action, &QAction::triggered, action, run);
        } else {
            qFatal("form description: %s has no OnClick", std::string(b.control).c_str());
        }
    }

    // Labels become their fields' buddies and lend them their captions as
    // accessible names; a field without a label is named by its group box.
    void NameFields() {
        for (const ControlDesc& c : controls_) {
            if (c.cls != ControlClass::Label || c.focusControl.empty()) continue;
            auto* label = qobject_cast<QLabel*>(Widget(c.name));
            QWidget* field = Widget(c.focusControl);
            label->setBuddy(field);
            field->setAccessibleName(SpokenName(label->text()));
        }
        for (const ControlDesc& c : controls_) {
            if (c.cls != ControlClass::Memo && c.cls != ControlClass::ListBox) continue;
            QWidget* field = Widget(c.name);
            if (auto* box = qobject_cast<QGroupBox*>(field->parentWidget())) {
                if (field->accessibleName().isEmpty()) {
                    field->setAccessibleName(SpokenName(box->title()));
                }
            }
        }
    }

    // Tab moves through the controls of one parent in their tab order, and
    // into a container's controls where the container stands in that order.
    void ChainTabOrder() {
        std::vector<QWidget*> chain;
        AppendTabStops(props_.name, chain);
        for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    }

    void AppendTabStops(std::string_view parent, std::vector<QWidget*>& chain) const {
        std::vector<const ControlDesc*> children;
        for (const ControlDesc& c : controls_) {
            if (c.parent == parent && c.cls != ControlClass::MenuItem &&
                c.cls != ControlClass::MainMenu && c.cls != ControlClass::Label) {
                children.push_back(&c);
            }
        }
        // Tab sheets have no TabOrder and keep the order of their tabs.
        std::stable_sort(children.begin(), children.end(),
                         [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
        for (const ControlDesc* c : children) {
            const bool stop = c->cls == ControlClass::PageControl || c->cls == ControlClass::Edit ||
                              c->cls == ControlClass::Memo || c->cls == ControlClass::ListBox ||
                              c->cls == ControlClass::Button;
            if (stop) {
                // A page control takes the focus on its tab bar.
                QWidget* w = Widget(c->name);
                chain.push_back(w->focusProxy() ? w->focusProxy() : w);
            }
            AppendTabStops(c->name, chain);
        }
    }

    // The designed client area below the menu bar, centred on the screen,
    // and no larger than the screen's free area leaves room for: a form
    // larger than that fills the area and scrolls.
    void PlaceWindow() {
        const int menuHeight = window_->menuBar()->sizeHint().height();
        QSize size(props_.clientWidth, props_.clientHeight + menuHeight);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            window_->resize(size);
            return;
        }
        const QRect area = screen->availableGeometry();
        const QMargins frame = ExpectedFrame();
        const QSize room = area.size().shrunkBy(frame);
        // Where one direction scrolls, its scroll bar takes room from the other.
        const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
        if (size.height() > room.height()) size.rwidth() += bar;
        if (size.width() > room.width()) size.rheight() += bar;
        size = size.boundedTo(room);
        window_->resize(size);
        if (props_.position != form::Position::ScreenCenter) return;
        QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area);
        // Centred, unless that would put the frame over an edge of the area.
        const QRect inner = area.marginsRemoved(frame);
        placed.moveLeft(std::clamp(placed.left(), inner.left(), inner.right() + 1 - size.width()));
        placed.moveTop(std::clamp(placed.top(), inner.top(), inner.bottom() + 1 - size.height()));
        window_->setGeometry(placed);
    }

    // The window manager's frame is known only once the window is shown; the
    // style's title bar and frame widths stand in for it until then.
    QMargins ExpectedFrame() const {
        const QStyle* style = window_->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window_);
        const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_);
        return QMargins(border, title + border, border, border);
    }

    const QFont& FixedFont() {
        if (!fixedFont_) fixedFont_ = std::make_unique<QFont>(MakeFont(props_.fixedFont));
        return *fixedFont_;
    }

    QMainWindow* window_;
    const form::FormProperties& props_;
    std::span<const ControlDesc> controls_;
    std::span<const EventBinding> bindings_;
    ControlMap map_;
    QHash<QString, AnchorLayout*> layouts_;
    QTabWidget* pages_ = nullptr;
    std::unique_ptr<QFont> fixedFont_;
};

}  // namespace

ControlMap LoadForm(QMainWindow* window, const form::FormProperties& properties,
                    std::span<const form::ControlDesc> controls,
                    std::span<const EventBinding> bindings) {
    return Loader(window, properties, controls, bindings).Load();
}

}  // namespace borvanto::platform
