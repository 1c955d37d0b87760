// Labels as the windows place them: by name, at a designed point.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

namespace quorvale {

inline QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    return label;
}

} // namespace quorvale
