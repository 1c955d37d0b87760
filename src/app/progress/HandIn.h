// Handing in the record for the teacher: the export that `--progress -o
// NAME.csv` writes, put into the class folder as LOGIN.csv (the player's
// login name), so that the class report finds one file per pupil. Only that
// file is ever replaced, whole or not at all, by the one writer.
//
// The class folder is the school's when a classroom.ini in one of the
// system's configuration folders (XDG_CONFIG_DIRS, normally
// /etc/xdg/quorvale/classroom.ini) names it as HandInFolder= in [General];
// the pupil is then never asked. Otherwise the pupil chooses it once, and it
// is kept in the pupil's own classroom.ini beside window.ini
// (~/.config/quorvale/); Quorvale.ini is never touched.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace quorvale {

struct ClassFolder {
    QString Path;
    bool SetBySchool = false;
};

// The school's folder, else the one the pupil chose before; nothing when
// neither is known.
std::optional<ClassFolder> FindClassFolder();
// Keeps the pupil's choice for the next hand-in; false when it cannot.
bool RememberClassFolder(const QString& folder);
// The pupil's file in a class folder: LOGIN.csv.
QString HandInFileIn(const QString& folder);

// The whole hand-in of the record at recordPath as the pupil meets it: the
// folder asked for when none is known, the file written, and a box that
// says where it went or why it could not.
void HandInProgress(const QString& recordPath, QWidget* parent);

} // namespace quorvale
