#include "Messages.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quorvale {

namespace {
void Show(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Quorvale"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}
} // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::NoIcon, text);
}

void ShowError(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Critical, text);
}

} // namespace quorvale
