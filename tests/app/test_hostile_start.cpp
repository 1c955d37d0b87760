// The game against what a hostile or careless user leaves beside it: a
// settings file that is no file, pictures and sounds named in another
// system's encoding, and settings with which no problem can be made. The
// window must come up, stay usable, and lose nothing.
#include "FileName.h"
#include "JpegLoader.h"
#include "ModalWatcher.h"
#include "TempProgramFolder.h"
#include "TestMedia.h"
#include "U_Quorvale.h"
#include "U_SetOptions.h"
#include "Ureward.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvale;
using quorvale::testing::ModalWatcher;
using quorvale::testing::TempProgramFolder;

namespace {

QByteArray Native(const QString& path) {
    return FileNameToBytes(path);
}

// Writes bytes under a name given as bytes, which need not be UTF-8.
void WriteRaw(const QString& folder, const QByteArray& name, const QByteArray& bytes) {
    const QByteArray path = Native(folder) + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())),
             static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

template <typename T> T* Child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

} // namespace

class HostileStartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<TForm1> window_;
    std::unique_ptr<QDialog> reward_;
    std::unique_ptr<TForm2> options_;

    QString SettingsPath() const { return folder_->File(QStringLiteral("Quorvale.ini")); }

    // Starts the window; false when it did not reach the sample.
    bool Start() {
        window_ = std::make_unique<TForm1>();
        reward_ = std::make_unique<QDialog>();
        options_ = std::make_unique<TForm2>(window_.get());
        window_->SetDialogs(reward_.get(), options_.get());
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get()) && QTest::qWaitFor([this] {
                   return Child<QLabel>(window_.get(), "InstructLbl")
                       ->text()
                       .startsWith(QStringLiteral("SAMPLE"));
               });
    }

    QString ProblemLine() const { return Child<QLabel>(window_.get(), "ProbLbl")->text(); }

    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(window_.get(), button), Qt::LeftButton);
    }

  private slots:
    void init() {
        folder_ = std::make_unique<TempProgramFolder>();
        watcher_ = std::make_unique<ModalWatcher>();
        watcher_->Clear();
    }
    void cleanup() {
        options_.reset();
        window_.reset();
        reward_.reset();
        watcher_.reset();
        folder_.reset();
    }

    void settingsFileThatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
        QTest::newRow("sparse 8 GiB") << "sparse";
    }

    // Start-up and Options -> OK neither wait on the file nor read it whole:
    // the game runs on the defaults, the save is refused with the usual box,
    // and the file is left as it was.
    void settingsFileThatIsNoFile() {
        QFETCH(QString, kind);
        const QByteArray path = Native(SettingsPath());
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        if (kind == QLatin1String("zero"))
            QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(SettingsPath()));
        if (kind == QLatin1String("sparse")) {
            folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=7\n");
            QCOMPARE(::truncate(path.constData(), off_t(8) << 30), 0);
        }
        struct stat before {};
        QCOMPARE(::lstat(path.constData(), &before), 0);

        QVERIFY(Start());
        QCOMPARE(ProblemLine(), QStringLiteral("Problem 0 of 10"));

        // Options -> OK: the dialog is answered with OK, the error box after it
        // is recorded and closed.
        watcher_->Expect([](QWidget* modal) {
            auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OkBtn"));
            if (!ok)
                return false;
            // After the watcher returns: the click opens the error box.
            QTimer::singleShot(0, ok, &QPushButton::click);
            return true;
        });
        Click("OptionBtn");
        QTRY_COMPARE(watcher_->Texts().size(), 1);
        QCOMPARE(watcher_->Texts().first(),
                 QStringLiteral("Unable to write to %1.").arg(SettingsPath()));

        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_ino, before.st_ino);
        // The game goes on.
        Click("GenerateBtn");
        QCOMPARE(ProblemLine(), QStringLiteral("Problem 1 of 10"));
    }

    // With settings that allow no problem, Show and Check say so instead of
    // failing on the empty fields.
    void boardWithoutAProblem() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nMaxVal=1\n");
        window_ = std::make_unique<TForm1>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_COMPARE(watcher_->Texts().size(), 1);
        QVERIFY2(watcher_->Texts().first().startsWith(QStringLiteral("No problem can be made")),
                 qPrintable(watcher_->Texts().first()));
        const QString before = ProblemLine();
        for (const char* button : {"SolveBtn", "CheckBtn"}) {
            watcher_->Clear();
            Click(button);
            QTRY_COMPARE(watcher_->Texts().size(), 1);
            QCOMPARE(watcher_->Texts().first(),
                     QStringLiteral("There is no problem on the board: no problem could be made "
                                    "with these settings. Choose others in Options."));
            QCOMPARE(ProblemLine(), before);
        }
    }

    // Names made on another system (Latin-1 bytes, not UTF-8) are listed
    // and open; a message names them readably.
    void namesInAnotherEncoding() {
        const QString dir = folder_->Path();
        // Qt cannot remove such names with the folder: they go by their bytes.
        struct Remove {
            QByteArray dir;
            ~Remove() {
                for (const char* name : {"caf\xE9.jpg",
                                         "d\xE9"
                                         "fekt.JPG",
                                         "b\xE4r.wav"})
                    ::unlink((dir + name).constData());
            }
        } remove{Native(dir)};
        WriteRaw(dir, "caf\xE9.jpg", quorvale::testing::JpegBytes(4, 3));
        WriteRaw(dir,
                 "d\xE9"
                 "fekt.JPG",
                 "no picture at all");
        WriteRaw(dir, "b\xE4r.wav", quorvale::testing::SineWav(0.1));
        WriteRaw(dir, "plain.txt", "x");

        QStringList jpgs, wavs;
        ListFiles(QStringLiteral("*.jpg"), jpgs);
        ListFiles(QStringLiteral("*.wav"), wavs);
        QStringList jpgBytes;
        for (const QString& name : jpgs)
            jpgBytes << QString::fromLatin1(Native(name));
        jpgBytes.sort();
        QCOMPARE(jpgBytes,
                 QStringList({QStringLiteral("caf\u00E9.jpg"), QStringLiteral("d\u00E9"
                                                                              "fekt.JPG")}));
        QCOMPARE(wavs.size(), 1);
        QCOMPARE(Native(wavs.first()), QByteArray("b\xE4r.wav"));

        for (const QString& name : jpgs) {
            const QByteArray bytes = Native(name);
            if (bytes.startsWith("caf")) {
                QCOMPARE(LoadPicture(dir + name).size(), QSize(4, 3));
                continue;
            }
            try {
                LoadPicture(dir + name);
                QFAIL("a file that is no picture was shown");
            } catch (const PictureError& e) {
                QVERIFY2(e.Text().contains(QStringLiteral("d\\xE9fekt.JPG")), qPrintable(e.Text()));
            }
        }
    }
};

QTEST_MAIN(HostileStartTest)
#include "test_hostile_start.moc"
