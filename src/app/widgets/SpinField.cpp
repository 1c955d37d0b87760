// Whole-number spin field: lenient while typing, clamped when read.
#include "SpinField.h"

#include <QLineEdit>
#include <algorithm>

namespace quorvale {

SpinField::SpinField(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    // Plain decimal digits whatever the user's locale.
    setLocale(QLocale::c());
    setRange(minimum, maximum);
    setSingleStep(1);
    setWrapping(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
}

int SpinField::Value() const {
    return ValueOfText(lineEdit()->displayText());
}

void SpinField::SetValue(int value) {
    setValue(std::clamp(value, minimum(), maximum()));
}

int SpinField::ValueOfText(const QString& text) const {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i == t.size())
        return minimum();
    // Saturate far beyond any field's range, so a long run of digits still
    // clamps to the nearest bound instead of overflowing.
    constexpr long long Saturated = 1'000'000'000'000LL;
    long long magnitude = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return minimum();
        magnitude = std::min(Saturated, magnitude * 10 + (c.unicode() - u'0'));
    }
    const long long n = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(n, minimum(), maximum()));
}

QValidator::State SpinField::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int SpinField::valueFromText(const QString& text) const {
    return ValueOfText(text);
}

} // namespace quorvale
