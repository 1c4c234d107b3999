#include "window/platform/FormLoader.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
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
#include <vector>

#include "form/FieldTexts.h"
#include "window/platform/AnchorLayout.h"
#include "window/platform/Application.h"
#include "window/platform/AutoHotkeys.h"
#include "window/platform/BlankWords.h"
#include "window/platform/CommandStates.h"
#include "window/platform/EnterPressesButton.h"
#include "window/platform/Fonts.h"
#include "window/platform/FrameOnTop.h"
#include "window/platform/KeyPress.h"
#include "window/platform/ListBox.h"
#include "window/platform/PrimarySelection.h"
#include "window/platform/QtText.h"

namespace borvanto::platform {

namespace {

using form::ControlClass;
using form::ControlDesc;
using form::kNoControl;

static_assert(unsigned(form::akLeft) == AnchorLeft && unsigned(form::akTop) == AnchorTop &&
              unsigned(form::akRight) == AnchorRight && unsigned(form::akBottom) == AnchorBottom);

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
    Loader(QMainWindow* window, const form::ResolvedForm& form,
           std::span<const handlers::Binding> bindings, std::function<FormView&()> view)
        : window_(window),
          form_(form),
          props_(form.properties),
          bindings_(bindings),
          view_(std::move(view)),
          objects_(form.controls.size(), nullptr),
          layouts_(form.controls.size(), nullptr) {}

    Controls Load() {
        window_->setObjectName(ToQString(props_.name));
        window_->setWindowTitle(ToQString(props_.caption));
        window_->setFont(MakeFont(props_.font));
        states_ = new CommandStates(window_);
        for (std::size_t i = 0; i < form_.controls.size(); ++i) Create(i);
        CreateMenus();
        for (const handlers::Binding& b : bindings_) Bind(b);
        NameFields();
        ChainTabOrder();
        if (pages_ != nullptr) {
            pages_->setCurrentWidget(Widget(form_.activePage));
            // A command's test may depend on the page shown.
            QObject::connect(pages_, &QTabWidget::currentChanged, states_,
                             [states = states_] { states->Refresh(); });
        }
        PlaceWindow();
        return objects_;
    }

  private:
    QWidget* Widget(std::size_t index) const { return qobject_cast<QWidget*>(objects_[index]); }
    std::size_t Parent(std::size_t index) const { return form_.links[index].parent; }

    void Create(std::size_t index) {
        const ControlDesc& c = form_.controls[index];
        QWidget* w = nullptr;
        const std::size_t parentIndex = Parent(index);
        QWidget* parent = parentIndex == kNoControl ? window_ : Widget(parentIndex);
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
                qobject_cast<QTabWidget*>(parent)->addTab(w, ToQString(c.text));
                layouts_[index] = new AnchorLayout(w, {c.width, c.height});
                break;
            }
            case ControlClass::GroupBox: {
                w = new QGroupBox(ToQString(c.text), parent);
                layouts_[index] = new AnchorLayout(w, {c.width, c.height});
                break;
            }
            case ControlClass::Label:
                w = CreateLabel(c, parent);
                break;
            case ControlClass::Edit: {
                auto* edit = new QLineEdit(ToQString(c.text), parent);
                // Typing stops where a paste is refused (kFieldLengthLimit),
                // far beyond Qt's default of 32,767, which would cut a pasted
                // text before the validity test sees it whole.
                edit->setMaxLength(static_cast<int>(kFieldLengthLimit));
                KeepSelectionAsPrimary(edit);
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
                auto* button = new QPushButton(ToQString(c.text), parent);
                button->setAutoDefault(false);
                EnterPressesButton(button);
                w = button;
                break;
            }
            case ControlClass::MainMenu:
            case ControlClass::MenuItem:
                return;  // after the controls, see CreateMenus
        }
        w->setObjectName(ToQString(c.name));
        if (c.font == form::FontKind::Fixed) w->setFont(FixedFont());
        if (!c.visible) w->setVisible(false);
        if (AnchorLayout* layout = parentIndex == kNoControl ? nullptr : layouts_[parentIndex]) {
            QRect rect(c.left, c.top, c.width, c.height);
            if (c.cls == ControlClass::Label) rect = AutoSized(*static_cast<QLabel*>(w), rect);
            layout->AddWidget(w, rect, c.anchors);
        }
        objects_[index] = w;
    }

    QWidget* CreateLabel(const ControlDesc& c, QWidget* parent) {
        auto* label = new QLabel(ToQString(c.text), parent);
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
        SelectBlankWords(memo);
        KeepSelectionAsPrimary(memo);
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
        if (form_.menu == kNoControl) return;
        QMenuBar* menuBar = window_->menuBar();
        menuBar->setObjectName(ToQString(props_.menu));
        objects_[form_.menu] = menuBar;
        const auto menus = Children(form_.menu);
        const QStringList captions = WithAutoHotkeys(Captions(menus));
        for (size_t i = 0; i < menus.size(); ++i) {
            QMenu* menu = menuBar->addMenu(captions[static_cast<qsizetype>(i)]);
            menu->setObjectName(ToQString(form_.controls[menus[i]].name));
            objects_[menus[i]] = menu;
            // The commands are seen as they are now, not as they were.
            QObject::connect(menu, &QMenu::aboutToShow, states_,
                             [states = states_] { states->Refresh(); });
            const auto items = Children(menus[i]);
            // A separator takes no access key from the commands.
            const QStringList itemCaptions = WithAutoHotkeys(Captions(items));
            for (size_t k = 0; k < items.size(); ++k) {
                const ControlDesc& item = form_.controls[items[k]];
                QAction* action = form::IsMenuSeparator(item)
                                      ? menu->addSeparator()
                                      : menu->addAction(itemCaptions[static_cast<qsizetype>(k)]);
                action->setObjectName(ToQString(item.name));
                if (!item.shortCut.empty()) {
                    // Shown in the menu in the program's language ("Strg+P").
                    action->setShortcut(QKeySequence::fromString(ToQString(item.shortCut),
                                                                 QKeySequence::PortableText));
                }
                objects_[items[k]] = action;
            }
        }
    }

    // The indices of a menu's items, in their order.
    std::vector<std::size_t> Children(std::size_t menu) const {
        std::vector<std::size_t> result;
        for (std::size_t i = 0; i < form_.controls.size(); ++i) {
            if (Parent(i) == menu && form_.controls[i].cls == ControlClass::MenuItem)
                result.push_back(i);
        }
        return result;
    }

    // A separator's caption stands empty: it names no command.
    QStringList Captions(const std::vector<std::size_t>& items) const {
        QStringList captions;
        for (const std::size_t i : items) {
            const ControlDesc& item = form_.controls[i];
            captions.append(form::IsMenuSeparator(item) ? QString() : ToQString(item.text));
        }
        return captions;
    }

    void Bind(const handlers::Binding& b) {
        QObject* sender = objects_[b.control];
        const handlers::Handler& handler = *b.handler;
        if (handler.keyPress != nullptr) {
            OnKeyPress(sender, [view = view_, keyPress = handler.keyPress](char& key) {
                keyPress(view(), key);
            });
            return;
        }
        // A handler may change what the commands' tests say (a calculation
        // makes a record), also when it ends with an error.
        auto run = [view = view_, click = handler.click, states = states_] {
            Application::Invoke([&] { click(view()); });
            states->Refresh();
        };
        if (auto* button = qobject_cast<QPushButton*>(sender)) {
            QObject::connect(button, &QPushButton::clicked, button, run);
        } else if (auto* action = qobject_cast<QAction*>(sender)) {
            QObject::connect(action, &QAction::triggered, action, run);
            if (handler.enabled != nullptr) {
                states_->Add(action,
                             [view = view_, enabled = handler.enabled] { return enabled(view()); });
            }
        } else {
            qFatal("form description: %s has no OnClick",
                   std::string(form_.controls[b.control].name).c_str());
        }
    }

    // Labels become their fields' buddies and lend them their captions as
    // accessible names; a field without a label is named by its group box.
    void NameFields() {
        for (std::size_t i = 0; i < form_.controls.size(); ++i) {
            const std::size_t target = form_.links[i].focusControl;
            if (target == kNoControl) continue;
            auto* label = qobject_cast<QLabel*>(Widget(i));
            QWidget* field = Widget(target);
            label->setBuddy(field);
            field->setAccessibleName(SpokenName(label->text()));
        }
        for (std::size_t i = 0; i < form_.controls.size(); ++i) {
            const ControlClass cls = form_.controls[i].cls;
            if (cls != ControlClass::Memo && cls != ControlClass::ListBox) continue;
            QWidget* field = Widget(i);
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
        AppendTabStops(kNoControl, chain);
        for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    }

    // parent: kNoControl for the form itself.
    void AppendTabStops(std::size_t parent, std::vector<QWidget*>& chain) const {
        std::vector<std::size_t> children;
        for (std::size_t i = 0; i < form_.controls.size(); ++i) {
            const ControlClass cls = form_.controls[i].cls;
            if (Parent(i) == parent && cls != ControlClass::MenuItem &&
                cls != ControlClass::MainMenu && cls != ControlClass::Label) {
                children.push_back(i);
            }
        }
        // Tab sheets have no TabOrder and keep the order of their tabs.
        std::stable_sort(children.begin(), children.end(), [this](std::size_t a, std::size_t b) {
            return form_.controls[a].tabOrder < form_.controls[b].tabOrder;
        });
        for (const std::size_t i : children) {
            const ControlClass cls = form_.controls[i].cls;
            const bool stop = cls == ControlClass::PageControl || cls == ControlClass::Edit ||
                              cls == ControlClass::Memo || cls == ControlClass::ListBox ||
                              cls == ControlClass::Button;
            if (stop) {
                // A page control takes the focus on its tab bar.
                QWidget* w = Widget(i);
                chain.push_back(w->focusProxy() ? w->focusProxy() : w);
            }
            AppendTabStops(i, chain);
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
    const form::ResolvedForm& form_;
    const form::FormProperties& props_;
    std::span<const handlers::Binding> bindings_;
    std::function<FormView&()> view_;
    Controls objects_;
    std::vector<AnchorLayout*> layouts_;  // of tab sheets and group boxes
    QTabWidget* pages_ = nullptr;
    CommandStates* states_ = nullptr;
    std::unique_ptr<QFont> fixedFont_;
};

}  // namespace

Controls LoadForm(QMainWindow* window, const form::ResolvedForm& form,
                  std::span<const handlers::Binding> bindings, std::function<FormView&()> view) {
    return Loader(window, form, bindings, std::move(view)).Load();
}

}  // namespace borvanto::platform
