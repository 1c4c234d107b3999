// A list of strings with at most one selected item, kept in the order the
// program places them. Built on a table view with one column: Qt's list view
// lays out every row again after each insertion, so adding to a long list
// would cost more the longer it is; here adding costs the same at any length.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

namespace borvanto::platform {

class ListBoxModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const std::vector<QString>& Items() const { return items_; }
    void Append(const QString& text);
    // One insertion for them all, so that the view lays out and announces
    // the new rows once.
    void AppendAll(std::vector<QString> texts);
    void Replace(int row, const QString& text);
    void Delete(int row);
    // Every item from row on, in one removal.
    void DeleteFrom(int row);
    void Clear();

  private:
    std::vector<QString> items_;
};

class ListBox : public QTableView {
  public:
    explicit ListBox(QWidget* parent = nullptr);

    int Count() const;
    const QString& Item(int row) const;
    const std::vector<QString>& Items() const;
    int Selected() const;  // -1 when none
    void Select(int row);  // -1 selects none

    // Appending leaves the selection as it is.
    void Append(const QString& text);
    void AppendAll(std::vector<QString> texts);
    // Replacing keeps the selection and every other item.
    void Replace(int row, const QString& text);
    // Deleting an item, or all of them, leaves none selected.
    void Delete(int row);
    void DeleteFrom(int row);
    void Clear();

    // Scrolls the list, if need be, so that the item is in sight.
    void ShowItem(int row);

    void SetItemHeight(int height);

    // What the list's keys, mouse and context menu ask of the program: Delete
    // removes the selected item; Enter or a double-click on an item opens it
    // for editing; "Wert kopieren" (also Ctrl+C) and "Alle Werte kopieren"
    // copy and "Werte exportieren…" saves, each enabled while it has
    // something to copy or save; "Einfügen" (also
    // Ctrl+V and Shift+Insert) pastes the clipboard's text, enabled while it
    // holds one; Ctrl+Z undoes. The actions run as event handlers
    // (Application::Invoke).
    struct Actions {
        std::function<void()> deleteItem;
        std::function<void()> openItem;
        std::function<void()> copyValue;
        std::function<void()> copyAllValues;
        std::function<bool()> canCopyValue;
        std::function<bool()> canCopyAllValues;
        std::function<void()> exportValues;
        std::function<bool()> canExportValues;
        std::function<void(const QString&)> paste;
        std::function<void()> undo;
    };
    void SetActions(Actions actions);

  protected:
    // Home and End select the first and the last item, as in any list (a
    // table view would move between columns), also when the list has just
    // taken the focus and its first item is current but not selected.
    void keyPressEvent(QKeyEvent* event) override;
    // "Wert kopieren", "Alle Werte kopieren", "Werte exportieren…" and
    // "Einfügen", each with its access key.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // The clipboard's text to the paste action.
    void Paste();

    ListBoxModel model_;
    Actions actions_;
};

}  // namespace borvanto::platform
