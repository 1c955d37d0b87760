#include "Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>

namespace quorvale {

namespace {
void Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // A message box sizes itself to its text alone: a short text gave a box
    // whose title bar cut the title. The grid takes a strut that wide.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(MessageBoxWidthForTitle(title), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
}
} // namespace

int MessageBoxWidthForTitle(const QString& title) {
    const QFontMetrics title_font(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const QStyle* style = QApplication::style();
    const int button = style ? style->pixelMetric(QStyle::PM_TitleBarButtonSize) : 16;
    // Close, maximise and minimise buttons, the window menu, and some air on
    // both sides of the text: title bars centre their text between them.
    return title_font.horizontalAdvance(title) + 2 * (4 * std::max(button, 24) + 16);
}

void ShowMessage(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::NoIcon, QStringLiteral("Quorvale"), text);
}

void ShowError(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Critical, QStringLiteral("Quorvale"), text);
}

void ShowTitledMessage(QWidget* parent, const QString& title, const QString& text) {
    Show(parent, QMessageBox::NoIcon, title, text);
}

} // namespace quorvale
