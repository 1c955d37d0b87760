// A number of a group on the board: read-only and centred, and read to
// screen readers whole.
#pragma once

#include <QLineEdit>

namespace quorvale {

class NumberField : public QLineEdit {
    Q_OBJECT

  public:
    explicit NumberField(QWidget* parent = nullptr);
};

} // namespace quorvale
