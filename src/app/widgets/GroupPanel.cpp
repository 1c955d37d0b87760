// A plain frame reaches screen readers with the role of a window. Orca then
// takes each panel for a window of its own, one that is not active, and says
// nothing when the focus moves to a control inside it: so the panel tells
// them it is a grouping.
#include "GroupPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* GroupPanelInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("quorvale::GroupPanel") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
}

} // namespace

namespace quorvale {

GroupPanel::GroupPanel(QWidget* parent) : QFrame(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&GroupPanelInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quorvale
