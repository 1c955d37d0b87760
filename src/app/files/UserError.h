// The one base of the errors whose text is for the player (a picture, a
// sound, a file that cannot be read), and the one way to get the text of
// any error.
#pragma once

#include <QString>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace quorvale {

class UserError : public std::runtime_error {
  public:
    // what() holds the same text in UTF-8.
    explicit UserError(const QString& text)
        : std::runtime_error(text.toUtf8().toStdString()), text_(text) {}
    const QString& Text() const { return text_; }

  private:
    QString text_;
};

// The text of an error as the player reads it. Every what() in the program
// is UTF-8 (plain ASCII for the game's own texts).
inline QString ErrorText(const std::exception& e) {
    if (const auto* user = dynamic_cast<const UserError*>(&e))
        return user->Text();
    return QString::fromUtf8(e.what());
}

// How a command that writes a file (a worksheet, a report) fails: one line
// on standard error and exit status 2, as a bad command line does.
inline int ReportCommandFailure(const QString& reason) {
    std::fputs(QStringLiteral("Quorvale: %1\n").arg(reason).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return 2;
}

} // namespace quorvale
