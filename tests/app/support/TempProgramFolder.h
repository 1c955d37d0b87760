// A temporary folder that stands in for the program's folder during a test.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quorvale::testing {

class TempProgramFolder {
  public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString Path() const; // with a trailing "/"
    QString File(const QString& name) const { return Path() + name; }
    void Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

  private:
    QTemporaryDir dir_;
};

} // namespace quorvale::testing
