/*
 * Keeps strings in a one-column model and shows them in a table view that passes user input on to
 * the program. Edits made through the view's methods go to the model, which announces the changed
 * rows so that the view stays in step; after a removal the view's methods also put the selection
 * right. The selected text is offered as the primary selection. Keys, double-clicks and the
 * context menu end in the functions given to SetActions, run through Application::Invoke; until
 * that call they are empty, and an empty one is skipped.
 */
#include "window/platform/ListBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <iterator>
#include <utility>

#include "window/platform/Application.h"
#include "window/platform/PrimarySelection.h"

namespace borvanto::platform {

namespace {

// Reads the ordinary clipboard, not the primary selection, which this list itself sets when an
// item is selected. A clipboard without text gives an empty string.
QString ClipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

}  // namespace

// A flat list: a valid parent is an item, and items have no children.
int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return items_[static_cast<std::size_t>(index.row())];
    return {};
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void ListBoxModel::Append(const QString& text) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    items_.push_back(text);
    endInsertRows();
}

// The announced range is inclusive: with 3 items held and 2 added, rows 3 to 4. An empty batch
// would give a last row before the first, which beginInsertRows does not accept, hence the early
// return.
void ListBoxModel::AppendAll(std::vector<QString> texts) {
    if (texts.empty()) return;
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(texts.size()) - 1);
    if (items_.empty()) {
        items_ = std::move(texts);
    } else {
        items_.insert(items_.end(), std::make_move_iterator(texts.begin()),
                      std::make_move_iterator(texts.end()));
    }
    endInsertRows();
}

// at() throws for a row outside the list, before anything is announced.
void ListBoxModel::Replace(int row, const QString& text) {
    items_.at(static_cast<std::size_t>(row)) = text;
    emit dataChanged(index(row), index(row));
}

// The row is not checked: it must lie between 0 and the count less one, or the erase is undefined.
void ListBoxModel::Delete(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
}

// With 5 items and row 3, rows 3 to 4 go. A row at or past the end removes nothing; a negative one
// is not caught.
void ListBoxModel::DeleteFrom(int row) {
    if (row >= rowCount()) return;
    beginRemoveRows(QModelIndex(), row, rowCount() - 1);
    items_.erase(items_.begin() + row, items_.end());
    endRemoveRows();
}

void ListBoxModel::Clear() {
    beginResetModel();
    items_.clear();
    endResetModel();
}

ListBox::ListBox(QWidget* parent) : QTableView(parent) {
    // Must come before the connection to selectionModel() below: setting a model gives the view a
    // new selection model, and a connection to an earlier one would not follow.
    setModel(&model_);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the list, as from any other field
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCornerButtonEnabled(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (actions_.openItem) Application::Invoke(actions_.openItem);
    });
    // The selected value is the primary selection, as a list's selection is
    // in X11 programs that offer one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Clearing the selection raises this signal too. Selected() is then -1, for which Item
        // would throw, so the text offered before is left alone.
        if (Selected() >= 0) OfferAsPrimary(Item(Selected()));
    });
}

int ListBox::Count() const {
    return model_.rowCount();
}

// The reference points into the model's vector and may dangle after the list is changed. A
// negative row turns into a huge index, so at() throws for it as well.
const QString& ListBox::Item(int row) const {
    return model_.Items().at(static_cast<std::size_t>(row));
}

const std::vector<QString>& ListBox::Items() const {
    return model_.Items();
}

// Selected is not the same as current: an item can have the keyboard focus and this still gives
// -1. Single selection makes the first row the only one.
int ListBox::Selected() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ListBox::Select(int row) {
    if (row < 0) {
        clearSelection();
    } else {
        selectRow(row);
    }
}

void ListBox::Append(const QString& text) {
    model_.Append(text);
}

void ListBox::AppendAll(std::vector<QString> texts) {
    model_.AppendAll(std::move(texts));
}

void ListBox::Replace(int row, const QString& text) {
    model_.Replace(row, text);
    // The selection itself does not change here, so the selectionChanged handler does not run and
    // the new text has to be offered directly.
    if (row == Selected()) OfferAsPrimary(text);
}

void ListBox::Delete(int row) {
    model_.Delete(row);
    // On removal of the current row, Qt's view moves on to a neighbouring row and selects it; this
    // takes that back.
    clearSelection();
}

void ListBox::DeleteFrom(int row) {
    // Asked before the removal, which alters the selection. With item 3 selected, DeleteFrom(2)
    // clears the selection; with item 1 selected it stays. No selection, -1, compares below every
    // valid row.
    const bool selectedGoes = Selected() >= row;
    model_.DeleteFrom(row);
    if (selectedGoes) clearSelection();
}

void ListBox::Clear() {
    // The model reset makes the selection model drop its selection without signals, so no
    // clearSelection is needed.
    model_.Clear();
}

void ListBox::ShowItem(int row) {
    // The scroll range follows an insertion only at the next layout; bring
    // it up to date first, or the last item could not be scrolled to.
    updateGeometries();
    scrollTo(model_.index(row));
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // Keys on the numeric keypad carry KeypadModifier, so it is masked out; its Enter and Delete
    // then count as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const std::function<void()>* action = nullptr;
    if (plain && event->key() == Qt::Key_Delete) action = &actions_.deleteItem;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        action = &actions_.openItem;
    }
    if (event->matches(QKeySequence::Copy)) action = &actions_.copyValue;
    // The wrappers for paste and undo are never empty, so these keys are consumed even when the
    // program gave no such action. An unset delete, open or copy action instead lets the key go on
    // to the code below. Both wrappers must live as long as `action`, which may point to them.
    const std::function<void()> paste = [this] { Paste(); };
    if (event->matches(QKeySequence::Paste)) action = &paste;
    // Ctrl+Z takes back a paste; the list has nothing else to undo.
    const std::function<void()> undo = [this] {
        if (actions_.undo) actions_.undo();
    };
    if (event->matches(QKeySequence::Undo)) action = &undo;
    if (action != nullptr && *action) {
        Application::Invoke(*action);
        event->accept();
        return;
    }
    // Shift+F10 opens the menu as the menu key does: Windows makes a menu of
    // it, Linux's platform does not, and the paste command is for keyboard
    // users too.
    if (event->key() == Qt::Key_F10 &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        // With no current item the rectangle is invalid and the menu opens near the viewport's top
        // left corner.
        const QRect item = visualRect(currentIndex());
        const QPoint at = item.isValid() ? item.center() : QPoint(4, 4);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menu);
        event->accept();
        return;
    }
    const bool home = event->key() == Qt::Key_Home;
    if ((home || event->key() == Qt::Key_End) && model_.rowCount() > 0) {
        const QModelIndex target = model_.index(home ? 0 : model_.rowCount() - 1);
        selectionModel()->setCurrentIndex(
            target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ListBox::contextMenuEvent(QContextMenuEvent* event) {
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself on closing.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("ListBoxMenu"));
    const auto add = [&](const char* caption, const char* name, const std::function<void()>& run,
                         const std::function<bool()>& enabled) {
        // `run` is captured by copy: the action fires after this method has returned, when a
        // temporary such as the paste lambda is gone.
        QAction* action = menu->addAction(QString::fromUtf8(caption), this, [run] {
            if (run) Application::Invoke(run);
        });
        action->setObjectName(QLatin1String(name));
        // An entry without a test stays disabled. The test runs once, as the menu is built, so the
        // state does not change while the menu is open.
        bool on = false;
        if (enabled) Application::Invoke([&] { on = enabled(); });
        action->setEnabled(on);
    };
    // The access keys are the page's too (list-context-menu.js): letters on
    // every keyboard layout, none taken twice.
    add("&Wert kopieren", "copyValue", actions_.copyValue, actions_.canCopyValue);
    add("&Alle Werte kopieren", "copyAllValues", actions_.copyAllValues, actions_.canCopyAllValues);
    add("Werte e&xportieren…", "exportValues", actions_.exportValues, actions_.canExportValues);
    add(
        "&Einfügen", "paste", [this] { Paste(); }, [] { return !ClipboardText().isEmpty(); });
    menu->popup(event->globalPos());
    event->accept();
}

// The clipboard is read when the paste happens, not when the menu opened. Unlike the menu entry,
// the key does not test for text first, so the action can receive an empty string.
void ListBox::Paste() {
    if (actions_.paste) actions_.paste(ClipboardText());
}

// Replaces the whole set: a member left empty in the new one is gone, not kept from the old.
void ListBox::SetActions(Actions actions) {
    actions_ = std::move(actions);
}

void ListBox::SetItemHeight(int height) {
    // Left unset, the header's smallest row height follows the font and could exceed the wanted
    // height, so the minimum is set along with the default.
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

}  // namespace borvanto::platform
