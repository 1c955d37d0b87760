// The two layouts: which folders each one uses, and a system install played
// in-process (settings saved to the player's config folder, rewards from the
// player's data folder and the shipped one, nothing written beside the game).
#include "AppSettings.h"
#include "FileName.h"
#include "Install.h"
#include "ModalWatcher.h"
#include "ProgramFolder.h"
#include "U_SetOptions.h"
#include "Ureward.h"

#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace quorvale;
using namespace quorvale::testing;

namespace {

// Sets or (with a null value) unsets an environment variable for one scope.
class EnvironmentVariable {
  public:
    // Remembers the old state before changing it. A null value unsets the variable, while an empty
    // but non-null one sets it to nothing; the tests need both, since QByteArray() and
    // QByteArray("") stand for different environments.
    EnvironmentVariable(const char* name, const QByteArray& value) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Runs also when a failed QCOMPARE or QVERIFY returns early from a test, so the next test
    // starts with the old environment. had_ decides between putting back an empty value and
    // unsetting the variable.
    ~EnvironmentVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The size serves as the picture's identity: copies with the same name get different widths, so a
// test can tell which one was loaded. A QVERIFY failing in here returns from this helper only; the
// calling test is marked as failed but runs on.
void WritePicture(const QString& path, int width, int height) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path, "JPEG"));
}

// Lists folders and hidden entries as well as files, so even an empty new folder shows up. Paths
// are cut to the part after the given folder: with "/r/usr", the entry "/r/usr/bin" becomes
// "/bin". They are sorted because the iterator promises no order, and two lists must be
// comparable.
QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size());
    files.sort();
    return files;
}

} // namespace

class InstallTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after every test and data row, failed ones too. Without it a layout or
    // program folder set by one test would carry over into those that count on the defaults.
    void cleanup() {
        SetInstallForTesting(std::nullopt);
        SetProgramFolderForTesting(std::nullopt);
    }

    void thisBuildIsAProgramFolder() {
        // The tests of every other window rely on it.
        QCOMPARE(CurrentInstall(), Install::ProgramFolder);
    }

    void foldersOfEachLayout_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("rewards");
        QTest::addColumn<QString>("player");
        const QString p = QStringLiteral("/games/Quorvale/");
        QTest::newRow("program folder")
            << int(Install::ProgramFolder) << p << p << QStringList{p} << p;
        // The program folder comes without its slash here, but the expected folders still end in
        // one, so file names can be appended directly.
        QTest::newRow("program folder, no slash")
            << int(Install::ProgramFolder) << QStringLiteral("/games/Quorvale") << p
            << QStringList{p} << p;
        // The shipped rewards lie in share beside the program's bin folder: /usr/bin/ leads to
        // /usr/share/quorvale/, and in the next row /opt/quorvale/bin to
        // /opt/quorvale/share/quorvale/. The player's folder comes first in the list.
        QTest::newRow("system, /usr/bin")
            << int(Install::System) << QStringLiteral("/usr/bin/")
            << QStringLiteral("/home/ann/.config/quorvale/")
            << QStringList{QStringLiteral("/home/ann/.local/share/quorvale/"),
                           QStringLiteral("/usr/share/quorvale/")}
            << QStringLiteral("/home/ann/.local/share/quorvale/");
        QTest::newRow("system, /opt/quorvale/bin")
            << int(Install::System) << QStringLiteral("/opt/quorvale/bin")
            << QStringLiteral("/home/ann/.config/quorvale/")
            << QStringList{QStringLiteral("/home/ann/.local/share/quorvale/"),
                           QStringLiteral("/opt/quorvale/share/quorvale/")}
            << QStringLiteral("/home/ann/.local/share/quorvale/");
    }
    void foldersOfEachLayout() {
        QFETCH(int, layout);
        QFETCH(QString, program);
        // The user's folders are handed in as fixed values, so the result does not depend on the
        // account or environment the test runs in.
        const UserFolders ann{QStringLiteral("/home/ann"), QStringLiteral("/home/ann/.config"),
                              QStringLiteral("/home/ann/.local/share"), QString(), QString()};
        const Folders f = FoldersFor(Install(layout), program, ann);
        QTEST(f.Settings, "settings");
        QTEST(f.Rewards, "rewards");
        QTEST(f.PlayerRewards, "player");
    }

    void userFoldersFromTheEnvironment_data() {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("wantConfig");
        QTest::addColumn<QString>("wantData");
        const QByteArray unset;
        QTest::newRow("HOME only")
            << QByteArray("/home/ann") << unset << unset << "/home/ann/.config"
            << "/home/ann/.local/share";
        // The trailing slash is dropped: "/cfg/" must come back as "/cfg".
        QTest::newRow("XDG set") << QByteArray("/home/ann") << QByteArray("/cfg/")
                                 << QByteArray("/srv/data") << "/cfg"
                                 << "/srv/data";
        // A variable set to nothing counts as unset, and the folders below HOME are used.
        QTest::newRow("XDG empty")
            << QByteArray("/home/ann") << QByteArray("") << QByteArray("") << "/home/ann/.config"
            << "/home/ann/.local/share";
        // A relative value is invalid under the XDG rules.
        QTest::newRow("XDG relative") << QByteArray("/home/ann") << QByteArray("cfg")
                                      << QByteArray("./data") << "/home/ann/.config"
                                      << "/home/ann/.local/share";
        QTest::newRow("HOME with a trailing slash")
            << QByteArray("/home/ann/") << unset << unset << "/home/ann/.config"
            << "/home/ann/.local/share";
        // Folder names in another encoding are kept byte for byte, not
        // decoded into a different, newly made folder.
        const QByteArray bad("/tmp/x/bad\xff\xfe");
        QTest::newRow("HOME not UTF-8")
            << bad << unset << unset << FileNameFromBytes(bad + "/.config")
            << FileNameFromBytes(bad + "/.local/share");
        // "\xe9t\xe9" is three bytes, because t is no hex digit and ends the escape. A letter from
        // a to f there would be read as part of it.
        QTest::newRow("XDG not UTF-8")
            << QByteArray("/home/ann") << QByteArray("/cfg/\xe9t\xe9") << QByteArray(bad + "/d")
            << FileNameFromBytes("/cfg/\xe9t\xe9") << FileNameFromBytes(bad + "/d");
    }
    void userFoldersFromTheEnvironment() {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, data);
        // The guards need names: an unnamed temporary would put the old value back before
        // UserFoldersFromEnvironment() reads it.
        const EnvironmentVariable h("HOME", home), c("XDG_CONFIG_HOME", config),
            d("XDG_DATA_HOME", data);
        const UserFolders user = UserFoldersFromEnvironment();
        QTEST(user.ConfigHome, "wantConfig");
        QTEST(user.DataHome, "wantData");
    }

    void withoutHomeTheAccountsHomeCounts() {
        const EnvironmentVariable h("HOME", QByteArray()), c("XDG_CONFIG_HOME", QByteArray());
        const UserFolders user = UserFoldersFromEnvironment();
        QVERIFY2(user.Home.startsWith(QLatin1Char('/')), qPrintable(user.Home));
        // The account's home differs between machines, so the expected path is built from the one
        // returned. cleanPath covers a home of "/", where joining gives "//.config" and the result
        // should be "/.config".
        QCOMPARE(user.ConfigHome, QDir::cleanPath(user.Home + QStringLiteral("/.config")));
    }

    void programFolderIgnoresTheEnvironment() {
        QTemporaryDir program;
        SetProgramFolderForTesting(program.path());
        const EnvironmentVariable c("XDG_CONFIG_HOME", "/elsewhere");
        QCOMPARE(SettingsFilePath(), program.path() + QStringLiteral("/Quorvale.ini"));
        // No x.jpg exists here; in this layout the path is still given, inside the program folder.
        QCOMPARE(RewardFilePath(QStringLiteral("x.jpg")),
                 program.path() + QStringLiteral("/x.jpg"));
        QVERIFY(!PlayerRewardsFolderForNote());
        PrepareSettingsFolder();
        QCOMPARE(FilesBelow(program.path()), QStringList());
    }

    // A whole system install in a temporary root: the game in usr/bin, the
    // shipped rewards in usr/share/quorvale, the player's home beside it.
    void systemInstallPlays() {
        QTemporaryDir root;
        const QString usr = root.path() + QStringLiteral("/usr");
        const QString home = root.path() + QStringLiteral("/home");
        QVERIFY(QDir().mkpath(usr + QStringLiteral("/bin")));
        WritePicture(usr + QStringLiteral("/share/quorvale/shipped.jpg"), 10, 8);
        WritePicture(usr + QStringLiteral("/share/quorvale/both.jpg"), 12, 8);
        // The capital extension checks that the mask "*.jpg" used below ignores case.
        WritePicture(home + QStringLiteral("/.local/share/quorvale/Mine.JPG"), 14, 8);
        WritePicture(home + QStringLiteral("/.local/share/quorvale/both.jpg"), 16, 8);
        // Taken before any game code runs, to be compared with the same listing at the end.
        const QStringList installed = FilesBelow(usr);

        SetInstallForTesting(Install::System);
        SetProgramFolderForTesting(usr + QStringLiteral("/bin"));
        // With both XDG variables unset, the folders follow from the temporary HOME, which keeps
        // the test out of the real player's settings and rewards.
        const EnvironmentVariable h("HOME", QFile::encodeName(home)),
            c("XDG_CONFIG_HOME", QByteArray()), d("XDG_DATA_HOME", QByteArray());
        const QString ini = home + QStringLiteral("/.config/quorvale/Quorvale.ini");
        QCOMPARE(SettingsFilePath(), ini);

        // Both folders are listed; the player's copy of a name wins.
        QStringList pictures;
        ListFiles(QStringLiteral("*.jpg"), pictures);
        // QString sorts by character code, so the capital M (77) comes before b (98). both.jpg
        // lies in both folders but is expected once.
        pictures.sort();
        QCOMPARE(pictures, (QStringList{"Mine.JPG", "both.jpg", "shipped.jpg"}));
        QCOMPARE(RewardFilePath(QStringLiteral("both.jpg")),
                 home + QStringLiteral("/.local/share/quorvale/both.jpg"));
        QCOMPARE(RewardFilePath(QStringLiteral("shipped.jpg")),
                 usr + QStringLiteral("/share/quorvale/shipped.jpg"));

        // The note names the player's folder.
        TForm2 options;
        auto* note = options.findChild<QLabel*>(QStringLiteral("Label5"));
        QVERIFY(note);
        QVERIFY2(note->text().contains(QStringLiteral(" ~/.local/share/quorvale/ ")),
                 qPrintable(note->text()));
        QVERIFY(!note->text().contains(QStringLiteral("program folder")));

        // OK creates the private settings folder and the file, with no box.
        ModalWatcher watcher;
        options.show();
        auto* ok = options.findChild<QPushButton*>(QStringLiteral("OkBtn"));
        QVERIFY(ok);
        ok->click();
        QCOMPARE(watcher.Texts(), QStringList());
        QFile saved(ini);
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(ini));
        const QByteArray text = saved.readAll();
        for (const char* key : {"UsePlus=", "UseMinus=", "UseTimes=", "UseDivide=",
                                "ProblemsPerSet=", "RewardLevel=", "MaxVal="})
            QVERIFY2(text.contains(key), key);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(ini).path()).constData(), &info), 0);
        // The mask strips the file type bits, leaving the permissions: 040700 becomes 0700, access
        // for the owner alone. A folder made with the common 0755 would fail here.
        QCOMPARE(info.st_mode & 0777, 0700u);
        QCOMPARE(FilesBelow(usr), installed);
    }

    // The reward dialog draws from both folders and opens the file where it lies.
    void systemInstallRewardShowsThePlayersPicture() {
        QTemporaryDir root;
        const QString usr = root.path() + QStringLiteral("/usr");
        const QString data = root.path() + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(usr + QStringLiteral("/bin")));
        WritePicture(usr + QStringLiteral("/share/quorvale/both.jpg"), 12, 8);
        WritePicture(data + QStringLiteral("/quorvale/both.jpg"), 16, 8);
        SetInstallForTesting(Install::System);
        SetProgramFolderForTesting(usr + QStringLiteral("/bin"));
        const EnvironmentVariable d("XDG_DATA_HOME", QFile::encodeName(data));

        ModalWatcher watcher;
        Trewarddlg dialog;
        // With a single name to choose from, the picture the dialog draws is known in advance.
        QCOMPARE(Trewarddlg::ForTesting(dialog).JpgNames(),
                 QStringList{QStringLiteral("both.jpg")});
        dialog.show();
        // Activation arrives through the event loop, so this waits for it before the picture is
        // examined.
        QTRY_COMPARE(Trewarddlg::ForTesting(dialog).ActivationCount(), 1);
        QCOMPARE(watcher.Texts(), QStringList());
        auto* image = dialog.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(image && image->isVisible());
        // 16 wide is the player's copy; the shipped one would give 12.
        QCOMPARE(image->pixmap().size(), QSize(16, 8));
        dialog.reject();
    }
};

// Creates a QApplication, which the options window and the reward dialog need as widgets.
QTEST_MAIN(InstallTest)
#include "test_install.moc"
