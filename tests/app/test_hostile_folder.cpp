// The program folder is the teacher's to fill, and sooner or later holds
// odd names, thousands of unrelated files, loops and things that are not
// files at all. Listing must stay exact and every showing must end cleanly.
#include "ModalWatcher.h"
#include "RewardShowing.h"
#include "TempProgramFolder.h"
#include "TestMedia.h"
#include "Ureward.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>

using namespace quorvale::testing;

namespace {

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// Names a shell or a careless path join would mangle.
const QStringList OddNames = {
    QStringLiteral("with space"),
    QStringLiteral("\u00fcn\u00efc\u00f6d\u00e9 \u4e2d\u6587"),
    QStringLiteral("$(touch pwned);`touch pwned`|&"),
    QStringLiteral("quote'\"back\\slash*?[x]"),
    QStringLiteral("-starts-with-dash"),
};

void MakeFifo(const QString& path) {
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
}

} // namespace

class HostileFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void listsExactlyTheMatchesAmongThousandsOfFiles() {
        TempProgramFolder folder;
        for (int i = 0; i < 5000; ++i)
            folder.Write(QStringLiteral("notes-%1.txt").arg(i), QByteArray());
        QStringList jpgs, wavs;
        for (const QString& name : OddNames) {
            folder.Write(name + ".jpg", JpegBytes(8, 8));
            folder.Write(name + ".WAV", SineWav(0.05));
            jpgs << name + ".jpg";
            wavs << name + ".WAV";
        }
        QVERIFY(QFile::link(folder.File("loop.jpg"), folder.File("loop.jpg")));
        MakeFifo(folder.File("pipe.jpg"));
        MakeFifo(folder.File("pipe.wav"));
        QVERIFY(QDir().mkpath(folder.File("dir.jpg")));
        jpgs << "loop.jpg"
             << "pipe.jpg"
             << "dir.jpg";
        wavs << "pipe.wav";

        QStringList listed;
        ListFiles(QStringLiteral("*.jpg"), listed);
        QCOMPARE(Sorted(listed), Sorted(jpgs));
        ListFiles(QStringLiteral("*.wav"), listed);
        QCOMPARE(Sorted(listed), Sorted(wavs));
    }

    void oddNamesShowAndPlay_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : OddNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void oddNamesShowAndPlay() {
        QFETCH(QString, name);
        TempProgramFolder folder;
        folder.Write(name + ".jpg", JpegBytes(40, 30));
        folder.Write(name + ".wav", SineWav(0.05));
        Trewarddlg dialog;
        const Showing seen = ShowOnce(dialog);
        QVERIFY(seen.imageVisible);
        QCOMPARE(seen.imageSize, QSize(40, 30));
        // The sound opened and decoded under its own name; only the missing
        // sound server of the test machine stops it.
        QCOMPARE(seen.errors.size(), 1);
        QVERIFY2(seen.errors.first().contains(folder.File(name + ".wav")) &&
                     seen.errors.first().contains(QStringLiteral("no sound device")),
                 qPrintable(seen.errors.first()));
        QVERIFY(!QFile::exists(folder.File("pwned")));
        QVERIFY(!QFile::exists(QDir::current().filePath("pwned")));
    }

    void everyUnusableEntryIsReportedAndTheDialogCloses_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("kind");
        QTest::newRow("picture that links to itself") << "loop.jpg"
                                                      << "loop";
        QTest::newRow("picture that is a pipe") << "pipe.jpg"
                                                << "fifo";
        QTest::newRow("picture that is a folder") << "dir.jpg"
                                                  << "dir";
        QTest::newRow("picture nobody may read") << "locked.jpg"
                                                 << "locked";
        QTest::newRow("sound that links to itself") << "loop.wav"
                                                    << "loop";
        QTest::newRow("sound that is a pipe") << "pipe.wav"
                                              << "fifo";
        QTest::newRow("sound of zero bytes") << "empty.wav"
                                             << "empty";
        QTest::newRow("sound nobody may read") << "locked.wav"
                                               << "locked";
    }
    void everyUnusableEntryIsReportedAndTheDialogCloses() {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        TempProgramFolder folder;
        const QString path = folder.File(entry);
        if (kind == "loop")
            QVERIFY(QFile::link(path, path));
        else if (kind == "fifo")
            MakeFifo(path);
        else if (kind == "dir")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "empty")
            folder.Write(entry, QByteArray());
        else if (kind == "locked") {
            // Garbage behind mode 000: refused for lack of rights, or (as root)
            // for what it holds.
            folder.Write(entry, QByteArray(512, '\x5a'));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        }
        Trewarddlg dialog;
        const Showing seen = ShowOnce(dialog);
        QVERIFY2(!seen.errors.isEmpty(), "no error shown");
        QVERIFY2(seen.errors.first().contains(path), qPrintable(seen.errors.first()));
        QVERIFY(seen.visibleUnderErrors);
        QCOMPARE(seen.result, int(QDialog::Rejected));
        if (entry.endsWith(".jpg"))
            QVERIFY(seen.memoVisible); // the cheering text takes the picture's place
    }
};

int main(int argc, char** argv) {
    // As in the other window tests: no sound server, the same on every machine.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quorvale-tests-have-no-sound");
    QApplication app(argc, argv);
    HostileFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostile_folder.moc"
