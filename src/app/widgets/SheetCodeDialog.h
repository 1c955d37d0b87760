// "Sheet code...": where a learner types the code printed on a worksheet. A
// code typed wrong is refused in the dialog with the reason, and the dialog
// stays open for another try.
#pragma once

#include "SheetCode.h"

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;

namespace quorvale {

class SheetCodeDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SheetCodeDialog(QWidget* parent = nullptr);
    // The sheet typed, once the dialog was accepted.
    std::optional<SheetKey> Chosen() const { return chosen_; }
    // What the dialog says of a code that cannot be read.
    static QString TroubleText(const CodeReading& reading);

  private:
    void TryAccept();
    void FitToText();

    QLineEdit* field_ = nullptr;
    QLabel* trouble_ = nullptr;
    std::optional<SheetKey> chosen_;
};

// The problem line's tool tip: the code of the problems being played, and
// how to get them again.
QString SheetToolTip(const SheetKey& sheet);

} // namespace quorvale
