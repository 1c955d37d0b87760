// Reading a window's texts off a picture of it: every piece that carries a
// text, and its ink's contrast against its background (WCAG's ratio).
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace quorvale::testing {

inline double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text's ink against its background in a piece of the picture: the
// background is the commonest colour, the ink the one farthest from it.
struct Reading {
    QColor Background;
    QColor Ink;
    double Ratio;
};
inline Reading Read(const QImage& shot, QRect r) {
    std::map<QRgb, int> counts;
    r &= shot.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) {
            most = n;
            background = rgb;
        }
    Reading best{QColor(background), QColor(background), 1.0};
    for (const auto& [rgb, n] : counts)
        if (const double c = Contrast(QColor(rgb), QColor(background)); c > best.Ratio)
            best = Reading{QColor(background), QColor(rgb), c};
    return best;
}

// The pieces of a window that carry a text, each named for what it reads.
struct TextPiece {
    QString Name;
    QRect Rect; // in the window
};
inline QList<TextPiece> TextPieces(const QWidget& w) {
    QList<TextPiece> pieces;
    auto inWindow = [&w](const QWidget* c, QRect r) {
        return QRect(c->mapTo(&w, r.topLeft()), r.size());
    };
    for (const auto* l : w.findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->isVisible())
            pieces.push_back({l->objectName(), inWindow(l, l->rect())});
    // Frames and the buttons' outlines stay out of the piece. A selected
    // text, like a selected item below, is in the desktop's highlight colours.
    for (const auto* e : w.findChildren<QLineEdit*>())
        if (e->isVisible() && !e->hasSelectedText())
            pieces.push_back({e->objectName(), inWindow(e, e->rect().adjusted(4, 4, -4, -4))});
    for (const auto* b : w.findChildren<QPushButton*>())
        if (b->isVisible())
            pieces.push_back({b->objectName(), inWindow(b, b->rect().adjusted(4, 4, -4, -4))});
    for (const auto* area : w.findChildren<QAbstractScrollArea*>())
        if ((qobject_cast<const QPlainTextEdit*>(area) || qobject_cast<const QTextEdit*>(area)) &&
            area->isVisible())
            pieces.push_back(
                {area->objectName(), inWindow(area->viewport(), area->viewport()->rect())});
    // A selected item is drawn in the desktop's own highlight colours, as any
    // list of the desktop: those are the desktop's to choose.
    for (const auto* box : w.findChildren<QListWidget*>())
        for (int i = 0; i < box->count(); ++i)
            if (!box->item(i)->isSelected() && box->isVisible())
                pieces.push_back({QStringLiteral("%1 item %2").arg(box->objectName()).arg(i),
                                  inWindow(box->viewport(), box->visualItemRect(box->item(i)))});
    return pieces;
}

// A text the design itself draws in its own colours, below AA as designed
// (the reward's yellow cheering text on teal is 4.45:1): it must show just
// those colours, whatever the desktop's palette.
struct DesignedColours {
    const char* Window; // class name
    const char* Piece;  // object name
    QRgb Ink;
    QRgb Background;
};
inline constexpr DesignedColours BelowAAByDesign[] = {
    {"Trewarddlg", "Memo1", 0xffffff00u, 0xff008080u},
};

// Every piece below WCAG AA (4.5:1), or not in its designed colours, one line each.
inline QStringList Unreadable(const QWidget& w, const QImage& shot) {
    QStringList faults;
    const QString window = QString::fromLatin1(w.metaObject()->className());
    for (const TextPiece& piece : TextPieces(w)) {
        const Reading r = Read(shot, piece.Rect);
        const auto* designed = std::find_if(
            std::begin(BelowAAByDesign), std::end(BelowAAByDesign), [&](const DesignedColours& d) {
                return window == QLatin1String(d.Window) && piece.Name == QLatin1String(d.Piece);
            });
        if (designed != std::end(BelowAAByDesign)) {
            if (r.Ink.rgb() != designed->Ink || r.Background.rgb() != designed->Background)
                faults << QStringLiteral("%1 %2: %3 on %4, not as designed")
                              .arg(window, piece.Name, r.Ink.name(), r.Background.name());
            continue;
        }
        if (r.Ratio < 4.5)
            faults << QStringLiteral("%1 %2: %3 on %4, %5:1")
                          .arg(window, piece.Name, r.Ink.name(), r.Background.name())
                          .arg(r.Ratio, 0, 'f', 2);
    }
    return faults;
}

} // namespace quorvale::testing
