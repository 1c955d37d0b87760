/*
 * Keeps one overlay child in a window, laid around the control that holds that window's focus. An
 * application-wide event filter hears of focus, visibility and geometry changes and hands the
 * window concerned to Update, which creates, moves or hides the overlay. No list of marks is kept:
 * the overlay is found again by its object name and is deleted with the window that owns it.
 */
#include "FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace quorvale {

namespace {

// 3 pixels on each side: a control at (10, 10) sized 80 x 20 gets a mark at (7, 7) sized 86 x 26.
constexpr int Ring = FocusMarkInnerWidth + FocusMarkOuterWidth;

class MarkWidget : public QWidget {
  public:
    explicit MarkWidget(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("FocusMark"));
        // The mark can overlap neighbouring controls, so mouse events must pass through it to what
        // lies below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect all = rect();
        // Outer ring first, the inner one over it: each is a filled frame.
        auto frame = [&p](QRect r, int width, const QColor& c) {
            p.fillRect(QRect(r.left(), r.top(), r.width(), width), c);
            // QRect::bottom() is top + height - 1, hence the + 1: at height 26 and width 1 this
            // strip is row 25.
            p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), c);
            p.fillRect(QRect(r.left(), r.top(), width, r.height()), c);
            p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), c);
        };
        frame(all, FocusMarkOuterWidth, FocusMarkOuter);
        frame(all.adjusted(FocusMarkOuterWidth, FocusMarkOuterWidth, -FocusMarkOuterWidth,
                           -FocusMarkOuterWidth),
              FocusMarkInnerWidth, FocusMarkInner);
    }
};

MarkWidget* ExistingMark(const QWidget* window) {
    return window ? window->findChild<MarkWidget*>(QStringLiteral("FocusMark"),
                                                   Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void Update(QWidget* window) {
    if (!window || !window->isWindow())
        return;
    // This stays set while the window is inactive, so the mark stays as well.
    QWidget* target = window->focusWidget();
    MarkWidget* mark = ExistingMark(window);
    const bool wanted = target && target != window && target->isVisible() &&
                        target->focusPolicy() != Qt::NoFocus && target->window() == window;
    if (!wanted) {
        if (mark)
            mark->hide();
        return;
    }
    if (!mark)
        mark = new MarkWidget(window);
    // The control may sit deep inside panels, while the mark is a direct child of the window and
    // needs window coordinates.
    const QRect r(target->mapTo(window, QPoint(0, 0)), target->size());
    mark->setGeometry(r.adjusted(-Ring, -Ring, Ring, Ring));
    // Only the ring is painted; the control shows through the middle.
    mark->setMask(
        QRegion(mark->rect()).subtracted(QRegion(mark->rect().adjusted(Ring, Ring, -Ring, -Ring))));
    mark->raise();
    mark->show();
}

class Watcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // The mark's own show, move and resize events arrive here too; answering them would
            // re-enter Update. MarkWidget has no Q_OBJECT, hence the dynamic_cast.
            if (auto* w = qobject_cast<QWidget*>(watched); w && !dynamic_cast<MarkWidget*>(w))
                Update(w->window());
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void InstallFocusMark() {
    // Clears itself when the application deletes the watcher, so repeated calls install one
    // filter, yet a later application object gets its own.
    static QPointer<Watcher> watcher;
    if (watcher || !qApp)
        return;
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
}

QWidget* FocusMarkOf(const QWidget* window) {
    MarkWidget* mark = ExistingMark(window);
    return mark && mark->isVisible() ? mark : nullptr;
}

} // namespace quorvale
