// A whole-number spin field that takes any typed digits and brings them into
// range only when the player leaves the field or presses Enter.
#pragma once

#include <QSpinBox>

namespace quorvale {

class SpinField : public QSpinBox {
    Q_OBJECT
  public:
    SpinField(int minimum, int maximum, QWidget* parent = nullptr);

    // The field's value as OK must read it: the number in the text brought
    // into range, the minimum when the text is not a whole number. Valid
    // while the player is still typing.
    int Value() const;
    // Sets the value, brought into range, and shows it.
    void SetValue(int value);

    // What a text stands for in this field, by the rule of Value().
    int ValueOfText(const QString& text) const;

  protected:
    // Every text is acceptable while typing; ValueOfText decides what it means.
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
};

} // namespace quorvale
