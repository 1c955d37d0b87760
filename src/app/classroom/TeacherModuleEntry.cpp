// The teacher's module, libquorvale_teacher.so: the "Make a worksheet"
// dialog and the "Class report" window, as a Qt plugin.
#include "ClassReportWindow.h"
#include "TeacherModule.h"
#include "WorksheetDialog.h"

#include <QObject>
#include <QtPlugin>

namespace {

class TeacherModule final : public QObject, public quorvale::TeacherModuleApi {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVALE_TEACHER_MODULE_IID)
    Q_INTERFACES(quorvale::TeacherModuleApi)

  public:
    QWidget* CreateWorksheetDialog(const quorvale::Settings& settings, QWidget* parent) override {
        return new quorvale::WorksheetDialog(settings, parent);
    }
    QWidget* CreateClassReportWindow(QWidget* parent) override {
        return new quorvale::ClassReportWindow(parent);
    }
};

} // namespace

#include "TeacherModuleEntry.moc"
