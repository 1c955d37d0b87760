// A raised panel that groups the controls inside it: one group of numbers,
// or the player's equation.
#pragma once

#include <QFrame>

namespace quorvale {

class GroupPanel : public QFrame {
    Q_OBJECT

  public:
    explicit GroupPanel(QWidget* parent = nullptr);
};

} // namespace quorvale
