// The texts of one translation context, for code outside a QObject's tr():
// a file names its context once, and each text is marked where it stands
// with QT_TRANSLATE_NOOP("Context", "text") so that lupdate finds it there.
//   constexpr TranslationContext Tr{"Worksheet"};
//   Tr(QT_TRANSLATE_NOOP("Worksheet", "Problems: %1"))
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quorvale {

class TranslationContext {
  public:
    constexpr explicit TranslationContext(const char* context) : context_(context) {}
    QString operator()(const char* text) const {
        return QCoreApplication::translate(context_, text);
    }

  private:
    const char* context_;
};

} // namespace quorvale
