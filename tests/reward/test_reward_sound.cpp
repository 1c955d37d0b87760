// The reward sound for real: run beside a private PulseAudio daemon with a
// null sink (tests/support/with-pulse.sh), each showing must put audible
// sound on the sink's monitor; with no sound server the dialog must still
// open, say so and close.
#include "RewardShowing.h"
#include "TempProgramFolder.h"
#include "TestMedia.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace quorvale;
using namespace quorvale::testing;

namespace {

// Records what the null sink plays, as 16-bit stereo at 44100 Hz.
class Recorder {
  public:
    static constexpr int kBytesPerSecond = 44100 * 2 * 2;

    Recorder() {
        path_ = dir_.filePath(QStringLiteral("rec.s16"));
        parec_.setStandardOutputFile(path_);
        parec_.start(QStringLiteral("parec"),
                     {"-d", "null.monitor", "--format=s16le", "--rate=44100", "--channels=2",
                      "--raw", "--latency-msec=20"});
    }
    ~Recorder() {
        parec_.terminate();
        if (!parec_.waitForFinished(3000))
            parec_.kill();
        parec_.waitForFinished(3000);
    }
    bool Started() { return parec_.waitForStarted(5000); }

    // Root mean square of everything recorded so far, full scale 1.
    double Rms() { return Update(), count_ ? std::sqrt(sum_ / count_) / 32768.0 : 0; }
    // The same over the last quarter of a second.
    double RecentRms() {
        Update();
        return recentCount_ ? std::sqrt(recentSum_ / recentCount_) / 32768.0 : 0;
    }
    double Seconds() { return Update(), double(count_) * 2 / kBytesPerSecond; }

  private:
    // Takes in what parec wrote since the last look.
    void Update() {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(read_))
            return;
        const QByteArray bytes = file.read(file.size() - read_);
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        const qsizetype n = bytes.size() / 2;
        read_ += n * 2;
        for (qsizetype i = 0; i < n; ++i)
            recent_.append(samples[i]);
        constexpr qsizetype kRecent = kBytesPerSecond / 2 / 4;
        if (recent_.size() > kRecent)
            recent_.remove(0, recent_.size() - kRecent);
        for (qsizetype i = 0; i < n; ++i)
            sum_ += double(samples[i]) * samples[i];
        count_ += n;
        recentSum_ = 0;
        for (qint16 v : recent_)
            recentSum_ += double(v) * v;
        recentCount_ = recent_.size();
    }

    QTemporaryDir dir_;
    QString path_;
    QProcess parec_;
    qint64 read_ = 0;
    double sum_ = 0;
    qint64 count_ = 0;
    QList<qint16> recent_;
    double recentSum_ = 0;
    qint64 recentCount_ = 0;
};

} // namespace

class RewardSoundTest : public QObject {
    Q_OBJECT

  private slots:
    void playsAudibly_data();
    void playsAudibly();
    void closingKeepsSoundNewShowingSilencesIt();
    void noSoundServer();
    void oddHeadersArePlayedOrRefused_data();
    void oddHeadersArePlayedOrRefused();
};

void RewardSoundTest::playsAudibly_data() {
    QTest::addColumn<int>("format"); // 0: a plain 16-bit file written by hand
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("16-bit mono 44100") << 0 << 44100 << 1;
    QTest::newRow("24-bit stereo 48000") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 48000 << 2;
    QTest::newRow("float mono 22050") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 22050 << 1;
    QTest::newRow("8-bit mono 11025") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 11025 << 1;
    QTest::newRow("MS ADPCM mono 22050") << (SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM) << 22050 << 1;
    QTest::newRow("extensible float 6 channels")
        << (SF_FORMAT_WAVEX | SF_FORMAT_FLOAT) << 48000 << 6;
}

void RewardSoundTest::playsAudibly() {
    QFETCH(int, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    TempProgramFolder folder;
    if (format == 0)
        folder.Write(QStringLiteral("tone.wav"), SineWav(0.6, rate, channels));
    else
        WriteSoundFile(folder.File(QStringLiteral("tone.wav")), format, rate, channels, 0.6);

    Recorder recorder;
    QVERIFY(recorder.Started());
    Trewarddlg dialog;
    // The dialog closes at once: the sound plays on after it.
    const Showing seen = ShowOnce(dialog);
    QVERIFY2(seen.errors.isEmpty(), qPrintable(seen.errors.join(QLatin1Char('\n'))));
    QCOMPARE(seen.sound, folder.File(QStringLiteral("tone.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.Rms() > 0.01, 15000);
}

void RewardSoundTest::closingKeepsSoundNewShowingSilencesIt() {
    TempProgramFolder folder;
    folder.Write(QStringLiteral("long.wav"), SineWav(12));
    Recorder recorder;
    QVERIFY(recorder.Started());
    Trewarddlg dialog;
    QVERIFY(ShowOnce(dialog).errors.isEmpty());
    // The dialog is closed, the tone sounds on.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.Seconds() > 0.5 && recorder.RecentRms() > 0.05, 10000);
    QVERIFY(Seam(dialog).Sound()->IsPlaying());

    // Removed after start-up, the file is still drawn and fails to open; the
    // opening has silenced the tone all the same, long before its end.
    QVERIFY(QFile::remove(folder.File(QStringLiteral("long.wav"))));
    const Showing again = ShowOnce(dialog);
    QCOMPARE(again.errors.size(), 1);
    QVERIFY2(again.errors.first().contains(QStringLiteral("does not exist")),
             qPrintable(again.errors.first()));
    QVERIFY(!Seam(dialog).Sound()->IsPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.RecentRms() < 0.001, 5000);
}

void RewardSoundTest::noSoundServer() {
    TempProgramFolder folder;
    folder.Write(QStringLiteral("tone.wav"), SineWav(0.3));
    folder.Write(QStringLiteral("pic.jpg"), JpegBytes(60, 40));
    Trewarddlg dialog;
    const Showing seen = ShowOnce(dialog);
    QCOMPARE(seen.errors.size(), 1);
    QVERIFY2(seen.errors.first().contains(folder.File(QStringLiteral("tone.wav"))),
             qPrintable(seen.errors.first()));
    QVERIFY2(seen.errors.first().contains(QStringLiteral("no sound device")),
             qPrintable(seen.errors.first()));
    QVERIFY(seen.imageVisible);
    QCOMPARE(seen.imageSize, QSize(60, 40));
    QCOMPARE(seen.result, int(QDialog::Rejected));
}

void RewardSoundTest::oddHeadersArePlayedOrRefused_data() {
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    // What the showing reports: "" when the sound plays, else the start of
    // the cause its error box gives ("*" for libsndfile's own wording).
    QTest::addColumn<QString>("cause");
    const QString tooLow = QStringLiteral("the sound's rate of %1 Hz is too low");
    for (quint32 rate : {1u, 10u, 40u, 49u, 60u, 999u})
        QTest::addRow("%u Hz", rate) << rate << 1 << 16 << tooLow.arg(rate);
    QTest::newRow("25 Hz stereo") << 25u << 2 << 16 << tooLow.arg(25);
    QTest::newRow("40 Hz 8-bit") << 40u << 1 << 8 << tooLow.arg(40);
    for (quint32 rate : {1000u, 8000u, 44100u, 384000u, 1000000u, 2147483647u})
        QTest::addRow("%u Hz", rate) << rate << 1 << 16 << QString();
    for (quint32 rate : {0u, 2147483648u, 4294967295u})
        QTest::addRow("%u Hz", rate) << rate << 1 << 16 << QStringLiteral("*");
    QTest::newRow("no channels") << 44100u << 0 << 16 << QStringLiteral("*");
    QTest::newRow("3 channels") << 44100u << 3 << 16 << QString();
    QTest::newRow("255 channels") << 44100u << 255 << 16 << QString();
    QTest::newRow("7 bits") << 44100u << 1 << 7 << QString();
    QTest::newRow("12 bits") << 22050u << 2 << 12 << QString();
    QTest::newRow("0 bits") << 44100u << 1 << 0 << QStringLiteral("*");
    QTest::newRow("64 bits") << 44100u << 1 << 64 << QStringLiteral("*");
}

// Each header goes through the real player and device in a process of its
// own (reward_play_once), so that one that kills the process fails its own
// row: the process must end normally, and a sound either plays or is refused
// in an error box over the dialog.
void RewardSoundTest::oddHeadersArePlayedOrRefused() {
    QFETCH(quint32, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(QString, cause);
    TempProgramFolder folder;
    // A third of a second, at least a few frames, and never more than a
    // file the size of a long reward sound.
    const auto frames = static_cast<quint32>(std::clamp<double>(rate * 0.3, 4, 100000));
    folder.Write(QStringLiteral("odd.wav"),
                 OddWav(rate, static_cast<quint16>(channels), static_cast<quint16>(bits), frames));

    QProcess run;
    run.start(QStringLiteral(QUORVALE_PLAY_ONCE), {folder.Path()});
    QVERIFY(run.waitForStarted(10000));
    QVERIFY(run.waitForFinished(30000));
    const QString ended = run.exitStatus() == QProcess::CrashExit
                              ? QStringLiteral("killed by signal %1").arg(run.exitCode())
                              : QStringLiteral("exit status %1").arg(run.exitCode());
    QVERIFY2(
        run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
        qPrintable(ended + QLatin1Char('\n') + QString::fromLocal8Bit(run.readAllStandardError())));
    const QStringList lines =
        QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString refusal =
        QStringLiteral("error: Cannot play the sound \"%1\": ").arg(folder.File("odd.wav"));
    if (cause.isEmpty()) {
        QCOMPARE(lines.filter(QStringLiteral("error: ")), QStringList{});
        // The slowest of these lasts a few microseconds after conversion to
        // the device's rate: too short to be seen playing.
        if (rate < 2147483647u)
            QVERIFY2(lines.contains(QStringLiteral("sounded")), qPrintable(lines.join('|')));
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(refusal + (cause == QLatin1String("*") ? "" : cause)),
                 qPrintable(lines.first()));
    }
}

QTEST_MAIN(RewardSoundTest)
#include "test_reward_sound.moc"
