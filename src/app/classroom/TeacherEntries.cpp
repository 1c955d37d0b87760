/*
 * Ties two menu entries to windows that come from the teacher's module. A chosen entry goes to
 * ShowWindow, which shows the window it already has or else asks LoadTeacherModule for the
 * module's interface and makes one through it. A failed load comes back as a null pointer with a
 * text, shown over the parent, and the next choice tries again.
 */
#include "TeacherEntries.h"

#include "AppSettings.h"
#include "Install.h"
#include "Messages.h"
#include "ModuleLoader.h"
#include "TeacherModule.h"
#include "TranslationContext.h"
#include "WindowMenu.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace quorvale {

namespace {

constexpr TranslationContext Tr{"Classroom"};

using MakeWindow = std::function<QWidget*(TeacherModuleApi&)>;

// Shows the window kept in shown, made by make the first time.
void ShowWindow(QWidget* parent, QPointer<QWidget>& shown, const MakeWindow& make) {
    // A QPointer becomes null when its window is deleted, so that window is made anew at the next
    // choice.
    if (!shown) {
        QString error;
        TeacherModuleApi* api = LoadTeacherModule(error);
        if (!api) {
            ShowError(
                parent,
                Tr(QT_TRANSLATE_NOOP("Classroom", "The window cannot be opened: %1")).arg(error));
            return;
        }
        shown = make(*api);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

} // namespace

TeacherModuleApi* LoadTeacherModule(QString& error) {
    const QString path = ModuleFolder() + QLatin1String(TeacherModuleFile);
    ModuleFailure failure;
    TeacherModuleApi* api = LoadModule<TeacherModuleApi>(path, failure);
    // Tested first, so that a stale module gets its own text instead of the general one with a
    // cause.
    if (failure.OtherVersion)
        error = Tr(QT_TRANSLATE_NOOP(
                       "Classroom",
                       "the teacher's module \"%1\" does not belong to this version of the game"))
                    .arg(path);
    else if (!api)
        error = Tr(QT_TRANSLATE_NOOP("Classroom", "the teacher's module cannot be loaded (%1)"))
                    .arg(failure.Cause);
    return api;
}

void OfferTeacherWindows(QWidget* window, WindowMenu& menu) {
    // Held by the lambdas for the window's life, as the windows are.
    auto sheet = std::make_shared<QPointer<QWidget>>();
    auto report = std::make_shared<QPointer<QWidget>>();
    menu.Run(MenuEntry::MakeWorksheet, [window, sheet] {
        ShowWindow(window, *sheet, [window](TeacherModuleApi& api) {
            // Settings are read when the dialog is made; later openings keep the choices in it.
            return api.CreateWorksheetDialog(CurrentSettings(), window);
        });
    });
    menu.Run(MenuEntry::ClassReport, [window, report] {
        ShowWindow(window, *report,
                   [window](TeacherModuleApi& api) { return api.CreateClassReportWindow(window); });
    });
}

} // namespace quorvale
