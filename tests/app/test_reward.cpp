// The reward dialog: what it lists, what each showing draws and shows, how it
// closes, and that every failure is shown over a dialog that stays usable.
#include "ModalWatcher.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "RewardShowing.h"
#include "SoundPlayer.h"
#include "TempProgramFolder.h"
#include "TestMedia.h"
#include "Ureward.h"
#include "WavSound.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QtTest>
#include <dirent.h>
#include <fnmatch.h>
#include <functional>

using namespace quorvale;
using namespace quorvale::testing;

namespace {

// Fills the folder from short descriptions: "name/" is a sub-folder,
// "name.jpg:WxH" a picture of that size, "name.wav" a short tone, and
// "name:kind" a file of another kind (empty, noise, text, dangling link,
// aiff, or a WAV variant written by libsndfile).
void Populate(const TempProgramFolder& folder, const QStringList& entries) {
    // Entries are written in the order given, so a sub-folder goes before the files in it. The
    // check macros return from this function only: after a bad entry the rest stay unwritten and
    // the calling test runs on, already marked as failed.
    for (const QString& entry : entries) {
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(folder.File(entry)));
            continue;
        }
        // "p.jpg:40x30" gives the name "p.jpg" and the kind "40x30"; "b.jpg" gives an empty kind,
        // which leaves the choice of content to the name.
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        const QString kind = entry.section(QLatin1Char(':'), 1);
        const QString path = folder.File(name);
        // The case of the ending is ignored here, so "x.Wav" gets a real tone. Any other name
        // without a kind falls to the next branch and gets a 24 x 24 picture, whatever its ending.
        if (kind.isEmpty() && name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
            folder.Write(name, SineWav(0.1));
        } else if (kind.isEmpty()) {
            folder.Write(name, JpegBytes(24, 24));
        } else if (QRegularExpression(QStringLiteral("^\\d+x\\d+$")).match(kind).hasMatch()) {
            folder.Write(name, JpegBytes(kind.section(QLatin1Char('x'), 0, 0).toInt(),
                                         kind.section(QLatin1Char('x'), 1).toInt()));
        } else if (kind == QLatin1String("empty")) {
            folder.Write(name, QByteArray());
        } else if (kind == QLatin1String("noise")) {
            QByteArray noise(2048, '\0');
            // The fixed seed gives the same bytes on each run, so the outcome of reading them as a
            // picture cannot change from one run to the next.
            QRandomGenerator random(3);
            for (auto& b : noise)
                b = static_cast<char>(random.bounded(256));
            folder.Write(name, noise);
        } else if (kind == QLatin1String("text")) {
            folder.Write(name, "These are not the sounds you are looking for.\n");
        } else if (kind == QLatin1String("dangling")) {
            // The target is never created. The link's own name still appears when the folder is
            // read, but opening it fails, which is how a listed file that has since gone is
            // imitated.
            QVERIFY(QFile::link(folder.File(QStringLiteral("removed-long-ago")), path));
        } else if (kind == QLatin1String("aiff")) {
            WriteSoundFile(path, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 44100, 1, 0.1);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown entry kind ") + kind));
        }
    }
}

// The entries matching mask as the folder lists them, by POSIX means.
QStringList ReaddirMatches(const QString& folder, const char* mask) {
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Without FNM_PERIOD a leading dot is matched by the star, so ".h.jpg" counts for "*.jpg";
        // FNM_CASEFOLD lets in "A.JPG". Nothing here looks at the entry's type, so folders and
        // dangling links count too.
        if (name != "." && name != ".." && fnmatch(mask, entry->d_name, FNM_CASEFOLD) == 0)
            names.append(QFile::decodeName(name));
    }
    closedir(dir);
    return names;
}

// Takes the list by value, so the caller's own list keeps its order. listFiles depends on that, as
// it compares the same list unsorted right afterwards.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// The limits leave out both backgrounds checked in layout(), (128, 0, 0) and (0, 128, 128), since
// neither has red above 200. Edge pixels blended far towards the box colour drop out as well.
bool IsYellow(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table for the
// slot of the same name without it. Tests that need files build their own folder, and fill it
// before making the dialog, because the dialog takes its lists at creation. The random generator
// and the sound module path are shared by the whole process, so a test that changes the path must
// put it back.
class RewardTest : public QObject {
    Q_OBJECT

  private slots:
    void listFiles_data();
    void listFiles();
    void listsTheProgramFolderFromAnyCurrentFolder();
    void layout();
    void showingDraws_data();
    void showingDraws();
    void drawsSoundThenPictureOncePerShowing();
    void failuresAreShownOverTheDialog_data();
    void failuresAreShownOverTheDialog();
    void aPictureFailingOnALaterShowingGivesTheCheeringText();
    void soundModuleMissingIsShownOverTheDialog();
    void soundModuleOfAnotherVersionIsRefused();
    void everyWavVariantOpens_data();
    void everyWavVariantOpens();
    void largePictureScrolls_data();
    void largePictureScrolls();
    void pictureCentredOrFitted_data();
    void pictureCentredOrFitted();
    void keys_data();
    void keys();
    void typedTextStaysBetweenShowings();
};

// The expected names stand in sorted order, since listFiles compares them with a sorted copy: the
// dot comes before capitals and capitals before small letters, hence ".h.jpg", "A.JPG", "b.jpg".
void RewardTest::listFiles_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("pictures, any case, hidden, folders, dangling links")
        << "*.jpg" << QStringList{".h.jpg", "A.JPG", "b.jpg", "dir.jpg", "gone.jpg"};
    QTest::newRow("sounds") << "*.wav" << QStringList{"x.Wav"};
    QTest::newRow("no match") << "*.png" << QStringList{};
}

void RewardTest::listFiles() {
    QFETCH(QString, mask);
    QFETCH(QStringList, expected);
    TempProgramFolder folder;
    // The near misses each test one limit of the mask: "jpg" has no dot, "a.jpg.bak" only contains
    // the ending, and "sub/inner.jpg" would appear only if sub-folders were searched.
    Populate(folder, {"A.JPG", "b.jpg", ".h.jpg", "dir.jpg/", "gone.jpg:dangling", "x.Wav",
                      "notes.txt:text", "jpg:text", "a.jpg.bak:text", "sub/", "sub/inner.jpg"});
    // The list starts with an entry that is in no folder, so the comparison fails if ListFiles
    // adds to what it is given instead of replacing it.
    QStringList list{"left over"};
    ListFiles(mask, list);
    QCOMPARE(Sorted(list), expected);
    // Not sorted: in the order the folder lists its entries.
    QCOMPARE(list, ReaddirMatches(folder.Path(), mask.toLatin1().constData()));
}

void RewardTest::listsTheProgramFolderFromAnyCurrentFolder() {
    TempProgramFolder program;
    // The helper is copied and run as a separate process, so that the folder holding the program
    // and the current folder can differ. Its own name has no ending and matches neither mask, so
    // it stays out of the output.
    const QString helper = program.File(QStringLiteral("reward_list_files"));
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/reward_list_files", helper));
    Populate(program, {"tune.WAV", "pic.jpg"});
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // Empty files are enough, as only names are listed. Either one would show up in the output if
    // the current folder were read instead of the program's.
    for (const char* name : {"other.wav", "other.jpg"}) {
        QFile f(elsewhere.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QProcess run;
    run.setWorkingDirectory(elsewhere.path());
    run.start(helper, {});
    QVERIFY(run.waitForFinished(20000));
    QCOMPARE(run.exitCode(), 0);
    // There is one match for each mask, so the text can be compared whole without depending on the
    // order in which the folder lists its entries.
    QCOMPARE(QString::fromLocal8Bit(run.readAllStandardOutput()),
             QStringLiteral("[*.wav]\ntune.WAV\n[*.jpg]\npic.jpg\n"));
}

void RewardTest::layout() {
    TempProgramFolder folder;
    Trewarddlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Problem solved, take a break!"));
    QCOMPARE(dialog.size(), QSize(536, 433));
    QCOMPARE(dialog.findChild<QTextEdit*>("Memo1"), Seam(dialog).CheerText());
    QCOMPARE(dialog.findChild<QPushButton*>("BitBtn1"), Seam(dialog).ContinueBtn());
    QCOMPARE(dialog.findChild<QLabel*>("Image1"), Seam(dialog).Picture());
    QCOMPARE(dialog.findChild<QObject*>("MediaPlayer1"), Seam(dialog).Sound());
    QCOMPARE(Seam(dialog).CheerText()->geometry(), QRect(128, 120, 297, 225));
    QCOMPARE(Seam(dialog).Picture()->pos(), QPoint(128, 16));
    QCOMPARE(Seam(dialog).ContinueBtn()->geometry(), QRect(224, 376, 105, 25));
    QCOMPARE(Seam(dialog).CheerText()->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"Winner!  Hooray!", "Yippie!", "Way to go !", "Hot dog!", "Whoopie!"}));
    QCOMPARE(Seam(dialog).CheerText()->font().pixelSize(), 32);
    QVERIFY(!Seam(dialog).CheerText()->isReadOnly());
    QCOMPARE(Seam(dialog).ContinueBtn()->text(), QStringLiteral("&Continue"));
    // With the button neither default nor auto-default, Enter typed in the text is not turned into
    // a click on Continue; keys() checks the behaviour that rests on this.
    QVERIFY(!Seam(dialog).ContinueBtn()->isDefault());
    QVERIFY(!Seam(dialog).ContinueBtn()->autoDefault());

    QImage shot;
    QWidget* firstFocus = nullptr;
    QWidget* afterTab = nullptr;
    bool glyphShown = false;
    // The callback only records what it sees and the checks follow after the showing. A failed
    // check inside it would return from the callback alone and not from the test.
    ShowOnce(dialog, [&] {
        // The button's glyph is fetched with the first showing.
        glyphShown = !Seam(dialog).ContinueBtn()->icon().isNull();
        shot = dialog.grab().toImage();
        // Activation, and with it the focus, can lag the showing on a busy machine.
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000);
        firstFocus = QApplication::focusWidget();
        // A text box normally takes Tab as a character to insert. Here it has to move the focus
        // on, or the button could not be reached from the text by keyboard.
        QTest::keyClick(Seam(dialog).CheerText(), Qt::Key_Tab);
        afterTab = QApplication::focusWidget();
    });
    QVERIFY(glyphShown);
    QCOMPARE(firstFocus, Seam(dialog).CheerText());
    QCOMPARE(afterTab, Seam(dialog).ContinueBtn());
    // The point (20, 20) lies outside the text box, which starts at (128, 120), so it shows the
    // dialog's own background. The next point is inside the box, which ends at y = 344.
    QCOMPARE(QColor(shot.pixel(20, 20)), QColor(128, 0, 0));
    QCOMPARE(QColor(shot.pixel(140, 335)), QColor(0, 128, 128)); // below the last line
    // The yellow lines sit centred in the box.
    int left = shot.width(), right = -1;
    // The scan covers exactly the box, x from 128 to 424 and y from 120 to 344. The starting
    // values put left beyond right, so a box without yellow fails the first check below.
    for (int y = 120; y < 345; ++y)
        for (int x = 128; x < 425; ++x)
            if (IsYellow(shot.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY2(right > left, "no yellow text in the box");
    // The middle of the box is 128 + 148 = 276 in whole numbers. Text from 180 to 370 has its
    // middle at 275, one pixel off; up to six are allowed for the shapes of the letters.
    QVERIFY2(std::abs((left + right) / 2 - (128 + 297 / 2)) <= 6,
             qPrintable(QStringLiteral("text spans %1..%2").arg(left).arg(right)));
}

void RewardTest::showingDraws_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("picture"); // empty: the cheering text instead
    QTest::addColumn<QString>("sound"); // empty: none drawn
    QTest::newRow("nothing") << QStringList{} << QSize() << QString();
    QTest::newRow("pictures only") << QStringList{"p.jpg:40x30"} << QSize(40, 30) << QString();
    QTest::newRow("sounds only") << QStringList{"s.wav"} << QSize() << "s.wav";
    QTest::newRow("one of each, capitals")
        << QStringList{"S.WAV", "P.JPG:50x20"} << QSize(50, 20) << "S.WAV";
}

void RewardTest::showingDraws() {
    QFETCH(QStringList, files);
    QFETCH(QSize, picture);
    QFETCH(QString, sound);
    TempProgramFolder folder;
    Populate(folder, files);
    Trewarddlg dialog;
    // A list of one always yields that entry, whatever the generator says.
    for (uint64_t seed : {1, 2, 3, 977, 65537}) {
        ProgramRandom().Seed(seed);
        // The same dialog is shown five times, so this also checks that a repeated showing gives
        // the same result as the first.
        const Showing seen = ShowOnce(dialog);
        QCOMPARE(seen.result, int(QDialog::Rejected));
        QCOMPARE(seen.memoVisible, picture.isEmpty());
        QCOMPARE(seen.imageVisible, !picture.isEmpty());
        if (!picture.isEmpty())
            QCOMPARE(seen.imageSize, picture);
        QCOMPARE(seen.sound, sound.isEmpty() ? QString() : folder.File(sound));
        // Window tests run without a sound server: a drawn sound reports it.
        QCOMPARE(seen.errors.size(), sound.isEmpty() ? 0 : 1);
    }
}

void RewardTest::drawsSoundThenPictureOncePerShowing() {
    TempProgramFolder folder;
    // The width of each picture is part of its name, so the size seen tells which file was drawn:
    // a width of 30 means "w30.jpg". The sounds need no such mark, as the showing reports their
    // path.
    Populate(folder, {"a.wav", "b.wav", "c.wav", "w10.jpg:10x8", "w20.jpg:20x8", "w30.jpg:30x8",
                      "w40.jpg:40x8"});
    Trewarddlg dialog;
    const uint64_t seed = 20240607;
    // Seeding comes after the dialog is made, so any numbers drawn during its creation cannot put
    // the mirror out of step.
    ProgramRandom().Seed(seed);
    MersenneRandom mirror(seed);
    QSet<QString> picturesSeen;
    for (int showing = 0; showing < 24; ++showing) {
        // These two draws must keep this order and these ranges, one from three sounds and then
        // one from four pictures. An extra, absent or swapped draw in the dialog would shift the
        // sequence and show up here or in a later showing. The names come from the dialog's own
        // lists because their order is the folder's, not the alphabet's.
        const QString wav = Seam(dialog).WavNames().at(mirror.Random(3));
        const QString jpg = Seam(dialog).JpgNames().at(mirror.Random(4));
        const Showing seen = ShowOnce(dialog);
        QCOMPARE(seen.sound, folder.File(wav));
        QCOMPARE(QStringLiteral("w%1.jpg").arg(seen.imageSize.width()), jpg);
        picturesSeen.insert(jpg);
    }
    // Guards against a loop that agrees with the mirror but never reaches some picture. The fixed
    // seed makes the set seen in 24 showings the same on each run.
    QCOMPARE(picturesSeen.size(), 4);
}

void RewardTest::aPictureFailingOnALaterShowingGivesTheCheeringText() {
    TempProgramFolder folder;
    Populate(folder, {"p.jpg:40x30"});
    Trewarddlg dialog;
    const Showing first = ShowOnce(dialog);
    QVERIFY(first.imageVisible);
    QVERIFY(!first.memoVisible);
    QVERIFY(first.errors.isEmpty());

    // The list was taken at creation; the picture is spoilt afterwards.
    Populate(folder, {"p.jpg:noise"});
    const Showing later = ShowOnce(dialog);
    QCOMPARE(later.errors.size(), 1);
    QVERIFY2(later.errors.first().contains(QStringLiteral("Not a JPEG file")),
             qPrintable(later.errors.first()));
    // The first showing left the picture visible and the text hidden, so the failure has to undo
    // both; otherwise the old picture would stay up beside the error.
    QVERIFY(!later.imageVisible);
    QVERIFY(later.memoVisible);
}

// The cause is a fragment looked for in the message without regard to case. Each row must lead to
// exactly one error, so a row with a failing sound may only be joined by a picture that loads.
void RewardTest::failuresAreShownOverTheDialog_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("pictureShown");
    QTest::newRow("picture of random bytes") << QStringList{"bad.jpg:noise"} << "bad.jpg"
                                             << "Not a JPEG file" << false;
    QTest::newRow("picture is a folder") << QStringList{"dir.jpg/"} << "dir.jpg"
                                         << "folder" << false;
    QTest::newRow("picture removed") << QStringList{"gone.jpg:dangling"} << "gone.jpg"
                                     << "does not exist" << false;
    QTest::newRow("picture of no bytes") << QStringList{"e.jpg:empty"} << "e.jpg"
                                         << "empty" << false;
    QTest::newRow("sound is a folder") << QStringList{"dir.wav/"} << "dir.wav"
                                       << "folder" << false;
    QTest::newRow("sound of text") << QStringList{"t.wav:text"} << "t.wav"
                                   << "format" << false;
    QTest::newRow("sound of no bytes") << QStringList{"z.wav:empty"} << "z.wav"
                                       << "format" << false;
    QTest::newRow("AIFF named wav") << QStringList{"a.wav:aiff"} << "a.wav"
                                    << "not a WAV" << false;
    // This sound is a valid file. It fails only because main() points the sound client at a server
    // that does not exist.
    QTest::newRow("no sound device") << QStringList{"s.wav"} << "s.wav"
                                     << "no sound device" << false;
    // The sound is drawn before the picture, so this row shows that a failure in the first step
    // does not keep the second from running.
    QTest::newRow("bad sound, good picture") << QStringList{"t.wav:text", "p.jpg:40x30"} << "t.wav"
                                             << "format" << true;
}

void RewardTest::failuresAreShownOverTheDialog() {
    QFETCH(QStringList, files);
    QFETCH(QString, failing);
    QFETCH(QString, cause);
    QFETCH(bool, pictureShown);
    TempProgramFolder folder;
    Populate(folder, files);
    Trewarddlg dialog;
    const Showing seen = ShowOnce(dialog);
    // The count is checked first because the lines below take the first error, which an empty list
    // does not have.
    QCOMPARE(seen.errors.size(), 1);
    QVERIFY2(seen.errors.first().contains(folder.File(failing)), qPrintable(seen.errors.first()));
    QVERIFY2(seen.errors.first().contains(cause, Qt::CaseInsensitive),
             qPrintable(seen.errors.first()));
    QVERIFY(seen.visibleUnderErrors);
    // The picture, or the cheering text in its place, and Continue still closes.
    QCOMPARE(seen.imageVisible, pictureShown);
    QCOMPARE(seen.memoVisible, !pictureShown);
    QVERIFY(!seen.closedWhileShown);
    QCOMPARE(seen.result, int(QDialog::Rejected));
}

void RewardTest::soundModuleMissingIsShownOverTheDialog() {
    TempProgramFolder folder;
    Populate(folder, {"s.wav", "p.jpg:40x30"});
    const QString missing = folder.File(QStringLiteral("no-such-module.so"));
    SetSoundModulePathForTesting(missing);
    // The destructor puts the default module path back even when a check returns early; later
    // tests load the real module. Being declared before the dialog, it is destroyed after it, so
    // the path stays replaced for the dialog's whole life.
    struct Restore {
        ~Restore() { SetSoundModulePathForTesting(std::nullopt); }
    } restore;
    Trewarddlg dialog;
    const Showing seen = ShowOnce(dialog);
    QCOMPARE(seen.errors.size(), 1);
    QVERIFY2(seen.errors.first().startsWith(
                 QStringLiteral("Cannot play the sound \"%1\": ").arg(folder.File("s.wav"))),
             qPrintable(seen.errors.first()));
    QVERIFY2(seen.errors.first().contains(QStringLiteral("sound module cannot be loaded")),
             qPrintable(seen.errors.first()));
    QVERIFY2(seen.errors.first().contains(missing), qPrintable(seen.errors.first()));
    QVERIFY(seen.visibleUnderErrors);
    QVERIFY(seen.imageVisible);
    QVERIFY(!seen.closedWhileShown);
    QCOMPARE(seen.result, int(QDialog::Rejected));
    QVERIFY(!Seam(dialog).Sound()->IsPlaying());
}

void RewardTest::soundModuleOfAnotherVersionIsRefused() {
    const QString stale = QStringLiteral(QUORVALE_STALE_SOUND_MODULE);
    // No file "x.wav" is created: the name serves to show that the message says which sound was
    // wanted, even when the module itself is the reason for refusing.
    try {
        CreateSoundBackend(stale, QStringLiteral("x.wav"));
        QFAIL("a module of another version was used");
    } catch (const SoundError& e) {
        QVERIFY2(e.Text().startsWith(QStringLiteral("Cannot play the sound \"x.wav\": ")),
                 qPrintable(e.Text()));
        QVERIFY2(e.Text().contains(QStringLiteral("does not belong to this version")),
                 qPrintable(e.Text()));
    }
    // The real module beside the tests loads and gives a player.
    QVERIFY(CreateSoundBackend(DefaultSoundModulePath(), QStringLiteral("x.wav")) != nullptr);
}

// Each format joins a container and a sample coding in one number, which WriteSoundFile receives
// whole. The rows vary channels and rate as well, from 8000 to 48000 and up to six channels.
void RewardTest::everyWavVariantOpens_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::newRow("8-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 1 << 11025;
    QTest::newRow("16-bit stereo") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 2 << 44100;
    QTest::newRow("24-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 2 << 48000;
    QTest::newRow("32-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_32) << 1 << 44100;
    QTest::newRow("float") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 1 << 22050;
    QTest::newRow("double") << (SF_FORMAT_WAV | SF_FORMAT_DOUBLE) << 1 << 8000;
    QTest::newRow("extensible 16-bit") << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 2 << 44100;
    QTest::newRow("extensible float") << (SF_FORMAT_WAVEX | SF_FORMAT_FLOAT) << 6 << 48000;
    QTest::newRow("MS ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM) << 1 << 22050;
    QTest::newRow("IMA ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM) << 1 << 22050;
    QTest::newRow("mu-law") << (SF_FORMAT_WAV | SF_FORMAT_ULAW) << 1 << 8000;
}

void RewardTest::everyWavVariantOpens() {
    QFETCH(int, format);
    QFETCH(int, channels);
    QFETCH(int, rate);
    TempProgramFolder folder;
    WriteSoundFile(folder.File(QStringLiteral("v.wav")), format, rate, channels, 0.1);
    WavSound player;
    player.SetFileName(folder.File(QStringLiteral("v.wav")));
    // Without a sound server the file gets as far as the device, no further.
    try {
        player.Open();
        QFAIL("opened without a sound device");
    } catch (const SoundError& e) {
        // The wording matters: a complaint about the format would mean that the variant was turned
        // down before the device was tried.
        QVERIFY2(e.Text().contains(QStringLiteral("no sound device")), qPrintable(e.Text()));
    }
}

void RewardTest::largePictureScrolls_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("scrolls");
    // Placed at y = 16, this picture ends at 16 + 329 = 345, well inside the dialog's 433, and its
    // width of 297 is below 536, so neither bar is needed.
    QTest::newRow("fits") << QSize(297, 329) << false;
    // Wider and taller than the dialog, yet within the test screen's 800 x 600:
    // a picture larger than the screen is fitted to it instead.
    QTest::newRow("wider and taller") << QSize(760, 560) << true;
}

void RewardTest::largePictureScrolls() {
    QFETCH(QSize, picture);
    QFETCH(bool, scrolls);
    TempProgramFolder folder;
    Populate(folder, {QStringLiteral("big.jpg:%1x%2").arg(picture.width()).arg(picture.height())});
    Trewarddlg dialog;
    bool horizontal = false, vertical = false;
    QWidget* atButton = nullptr;
    const Showing seen = ShowOnce(dialog, [&] {
        // The text box is a QAbstractScrollArea but not a QScrollArea, so this search by type does
        // not pick it up in place of the dialog's scroller.
        auto* scroller = dialog.findChild<QScrollArea*>();
        // The scroll bars follow the canvas through posted layout events.
        (void)QTest::qWaitFor(
            [&] {
                return scroller->horizontalScrollBar()->isVisible() == scrolls &&
                       scroller->verticalScrollBar()->isVisible() == scrolls;
            },
            scrolls ? 5000 : 200);
        horizontal = scroller->horizontalScrollBar()->isVisible();
        vertical = scroller->verticalScrollBar()->isVisible();
        QWidget* canvas = Seam(dialog).ContinueBtn()->parentWidget();
        // Both the button's geometry and childAt use the canvas's coordinates, so the point stays
        // right however far the canvas is scrolled. childAt gives the topmost child there: the
        // picture, if it covered the button. It may also be a widget inside the button, which the
        // check below accepts.
        atButton = canvas->childAt(Seam(dialog).ContinueBtn()->geometry().center());
    });
    QCOMPARE(seen.imageSize, picture);
    QCOMPARE(horizontal, scrolls);
    QCOMPARE(vertical, scrolls);
    // Continue stays in front of the picture.
    QVERIFY(atButton == Seam(dialog).ContinueBtn() ||
            Seam(dialog).ContinueBtn()->isAncestorOf(atButton));
}

// Where each picture stands in the dialog (536 wide): narrower ones centred
// across it at the designed top, at their own size; one larger than the
// screen's available area scaled down to fit it, proportions kept. An empty
// expected place stands for "the screen's area, fitted".
void RewardTest::pictureCentredOrFitted_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("expected");
    // The left edge is half of the width left over: (536 - 40) / 2 = 248, and for the next row
    // (536 - 400) / 2 = 68. At 600 wide the result would be negative, so it is held at 0.
    QTest::newRow("small") << QSize(40, 30) << QRect(248, 16, 40, 30);
    QTest::newRow("as shipped") << QSize(400, 300) << QRect(68, 16, 400, 300);
    QTest::newRow("wider than the dialog") << QSize(600, 200) << QRect(0, 16, 600, 200);
    QTest::newRow("1600x1200") << QSize(1600, 1200) << QRect();
    QTest::newRow("larger than the screen, tall") << QSize(1000, 3000) << QRect();
}

void RewardTest::pictureCentredOrFitted() {
    QFETCH(QSize, picture);
    QFETCH(QRect, expected);
    TempProgramFolder folder;
    Populate(folder, {QStringLiteral("p.jpg:%1x%2").arg(picture.width()).arg(picture.height())});
    Trewarddlg dialog;
    QRect shown;
    QSize pixmap;
    QSize area;
    ShowOnce(dialog, [&] {
        shown = Seam(dialog).Picture()->geometry();
        pixmap = Seam(dialog).Picture()->pixmap().size();
        area = dialog.screen()->availableGeometry().size();
    });
    if (expected.isNull()) {
        // Makes sure the row tests fitting at all: on a screen large enough for the picture
        // nothing would be scaled and the expected place worked out below would be wrong.
        QVERIFY2(picture.width() > area.width() || picture.height() > area.height(),
                 "the row's picture fits the screen");
        // On an area of 800 x 600, a picture of 1000 x 3000 becomes 200 x 600 and stands at x =
        // (536 - 200) / 2 = 168.
        const QSize fitted = picture.scaled(area, Qt::KeepAspectRatio);
        // One side fills the area, the other keeps the proportion.
        QVERIFY(fitted.width() == area.width() || fitted.height() == area.height());
        expected = QRect(QPoint(std::max(0, (536 - fitted.width()) / 2), 16), fitted);
    }
    QCOMPARE(shown, expected);
    // The pixmap is checked apart from the label, since a label of the right size could still hold
    // a picture that was cut off or not scaled.
    QCOMPARE(pixmap, expected.size());
}

void RewardTest::keys_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");
    // A plain QDialog closes on Escape, so these rows hold only while the dialog keeps that key
    // from its usual effect, wherever the focus is.
    QTest::newRow("Escape in the text") << "escape text" << false;
    QTest::newRow("Escape on Continue") << "escape button" << false;
    QTest::newRow("Enter in the text") << "enter text" << false;
    QTest::newRow("Enter on Continue") << "enter button" << true;
    QTest::newRow("title bar close box") << "close" << true;
}

void RewardTest::keys() {
    QFETCH(QString, action);
    QFETCH(bool, closes);
    TempProgramFolder folder;
    Trewarddlg dialog;
    const Showing seen = ShowOnce(dialog, [&] {
        // The first word of the action picks the key and the last picks the widget. "close"
        // matches neither test, so it focuses the text and closes the dialog directly.
        QWidget* target = action.endsWith(QLatin1String("button"))
                              ? static_cast<QWidget*>(Seam(dialog).ContinueBtn())
                              : static_cast<QWidget*>(Seam(dialog).CheerText());
        target->setFocus();
        if (action.startsWith(QLatin1String("escape")))
            QTest::keyClick(target, Qt::Key_Escape);
        else if (action.startsWith(QLatin1String("enter")))
            QTest::keyClick(target, Qt::Key_Return);
        else
            dialog.close();
    });
    // The result is Rejected for each row, whether or not the action closed the dialog, so only
    // this flag tells the two apart.
    QCOMPARE(seen.closedWhileShown, closes);
    QCOMPARE(seen.result, int(QDialog::Rejected));
}

void RewardTest::typedTextStaysBetweenShowings() {
    TempProgramFolder folder;
    Trewarddlg dialog;
    ShowOnce(dialog, [&] {
        // The cursor goes to the end first, so the typed words follow "Whoopie!" in the last line.
        // They survive only if the text is set when the dialog is made and not again at each
        // showing.
        Seam(dialog).CheerText()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Seam(dialog).CheerText(), QStringLiteral(" Again!"));
    });
    QString later;
    ShowOnce(dialog, [&] { later = Seam(dialog).CheerText()->toPlainText(); });
    QVERIFY2(later.endsWith(QStringLiteral("Whoopie! Again!")), qPrintable(later));
}

int main(int argc, char** argv) {
    // No sound from window tests: with no server reachable, a drawn sound
    // fails the same way on every machine. The sound tests bring their own.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quorvale-tests-have-no-sound");
    // The application object is made after the variable is set, so code it starts, and child
    // processes too, see the unreachable server. It must also outlive the widgets made by the
    // tests, which run inside qExec below.
    QApplication app(argc, argv);
    RewardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_reward.moc"
