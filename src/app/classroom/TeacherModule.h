// What the teacher's module (libquorvale_teacher.so) offers the game: the
// "Make a worksheet" dialog and the "Class report" window, with Qt
// PrintSupport behind their Print buttons. It is loaded from the modules'
// folder the first time either is opened, so a start maps none of it.
#pragma once

#include "Settings.h"

#include <QObject>
#include <QString>

class QWidget;

namespace quorvale {

class TeacherModuleApi {
  public:
    virtual ~TeacherModuleApi() = default;
    // The "Make a worksheet" dialog, its first choices those of settings
    // (the settings in force: the module has no copy of them).
    virtual QWidget* CreateWorksheetDialog(const Settings& settings, QWidget* parent) = 0;
    // The "Class report" window, with no folder chosen yet.
    virtual QWidget* CreateClassReportWindow(QWidget* parent) = 0;
};

inline constexpr char TeacherModuleFile[] = "libquorvale_teacher" QUORVALE_MODULE_SUFFIX;

// The module of the install, loaded once; nullptr with error set when it
// cannot be.
TeacherModuleApi* LoadTeacherModule(QString& error);

} // namespace quorvale

// Changes whenever the class above does, so that a stale module is refused.
#define QUORVALE_TEACHER_MODULE_IID "org.quorvale.TeacherModule/1"
Q_DECLARE_INTERFACE(quorvale::TeacherModuleApi, QUORVALE_TEACHER_MODULE_IID)
