// Shows the reward dialog once over a program folder given as the argument,
// with the real player, and waits while its sound plays. A sound that brings
// the process down does so here, so that the test that runs this sees the
// crash as one failing case. Prints what the showing reported:
//   error: TEXT    one line for each error box
//   sounded        when the player was seen sending samples to the device
#include "ProcessEnd.h"
#include "ProgramFolder.h"
#include "RewardShowing.h"
#include "SoundPlayer.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

namespace {

int ShowOnceAndWait(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM-FOLDER\n", argv[0]);
        return 2;
    }
    quorvale::SetProgramFolderForTesting(QString::fromLocal8Bit(argv[1]));
    Trewarddlg dialog;
    const quorvale::testing::Showing seen = quorvale::testing::ShowOnce(dialog);
    for (const QString& text : seen.errors)
        std::printf("error: %s\n", text.toUtf8().constData());
    // The sound plays on after the dialog has closed, until its end.
    if (seen.errors.isEmpty() &&
        QTest::qWaitFor([&] { return quorvale::testing::Seam(dialog).Sound()->IsPlaying(); },
                        3000)) {
        std::printf("sounded\n");
        (void)QTest::qWaitFor([&] { return !quorvale::testing::Seam(dialog).Sound()->IsPlaying(); },
                              10000);
    }
    return 0;
}

} // namespace

// Its windows and player destroyed, it ends the way the game ends.
int main(int argc, char** argv) {
    quorvale::LeaveProcess(ShowOnceAndWait(argc, argv));
}
