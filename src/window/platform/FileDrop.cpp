/*
 * An event filter on the window accepts drags that carry a local file and passes the dropped
 * file's path to a callback. One test serves enter, move and drop alike, so a drag without a local
 * file is left to the window's normal handling throughout.
 */
#include "window/platform/FileDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <optional>
#include <utility>

namespace borvanto::platform {

namespace {

// URLs that are not local are skipped: from a web link followed by two local files, the first of
// the two files is taken.
std::optional<QString> DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return std::nullopt;
}

class FileDrop final : public QObject {
  public:
    FileDrop(QWidget* window, std::function<void(const QString&)> dropped)
        : QObject(window), window_(window), dropped_(std::move(dropped)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                // QDragEnterEvent derives from QDragMoveEvent, so this cast fits both event types.
                auto* drag = static_cast<QDragMoveEvent*>(event);
                if (!DroppedFile(drag->mimeData())) return false;
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                const std::optional<QString> path = DroppedFile(drop->mimeData());
                if (!path) return false;
                // Reporting a copy tells the drag's source that its file was not moved and must
                // stay.
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
                // The lambda holds its own copy of the path, as the event's data need not outlive
                // the drop. With the filter as context, the call is cancelled if the window is
                // destroyed first.
                QTimer::singleShot(0, this, [this, file = *path] { dropped_(file); });
                return true;
            }
            default:
                return false;
        }
    }

  private:
    QPointer<QWidget> window_;
    std::function<void(const QString&)> dropped_;
};

}  // namespace

void OnFileDrop(QWidget* window, std::function<void(const QString& path)> dropped) {
    window->setAcceptDrops(true);
    window->installEventFilter(new FileDrop(window, std::move(dropped)));
}

}  // namespace borvanto::platform
