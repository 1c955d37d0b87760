// The reward sound's decoding: samples brought to the rate and channels the
// sound device takes.
#include "WavSound.h"

#include <QList>
#include <QtTest>
#include <vector>

using namespace quorvale;

// Runs ConvertPcm over the rows of the data function, which the test framework pairs with the test
// by the _data suffix.
class WavSoundTest : public QObject {
    Q_OBJECT

  private slots:
    void pcmConversion_data();
    void pcmConversion();
};

void WavSoundTest::pcmConversion_data() {
    QTest::addColumn<QList<int>>("samples");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("toRate");
    QTest::addColumn<int>("toChannels");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("mono to stereo")
        << QList<int>{100, -200} << 8000 << 1 << 8000 << 2 << QList<int>{100, 100, -200, -200};
    // Each frame's channels are averaged: (100 + 300) / 2 = 200 and (-50 - 150) / 2 = -100.
    QTest::newRow("stereo to mono")
        << QList<int>{100, 300, -50, -150} << 8000 << 2 << 8000 << 1 << QList<int>{200, -100};
    // Going from three channels to two keeps the first two of each frame, so 3 and 6 drop out.
    QTest::newRow("three channels to two")
        << QList<int>{1, 2, 3, 4, 5, 6} << 8000 << 3 << 8000 << 2 << QList<int>{1, 2, 4, 5};
    // The new frame between 0 and 100 is their midpoint, 50; the last frame has no successor and
    // is repeated.
    QTest::newRow("double rate") << QList<int>{0, 100} << 8000 << 1 << 16000 << 1
                                 << QList<int>{0, 50, 100, 100};
    // Every second frame is kept, without averaging its neighbours.
    QTest::newRow("half rate") << QList<int>{0, 10, 20, 30} << 16000 << 1 << 8000 << 1
                               << QList<int>{0, 20};
    // Mixed to mono the two frames are 0 and 100, which then double as in the row above.
    QTest::newRow("both at once") << QList<int>{0, 0, 100, 100} << 8000 << 2 << 16000 << 1
                                  << QList<int>{0, 50, 100, 100};
}

void WavSoundTest::pcmConversion() {
    QFETCH(QList<int>, samples);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, toRate);
    QFETCH(int, toChannels);
    QFETCH(QList<int>, expected);
    const std::vector<int16_t> in(samples.begin(), samples.end());
    const std::vector<int16_t> out = ConvertPcm(in, rate, channels, toRate, toChannels);
    QCOMPARE(QList<int>(out.begin(), out.end()), expected);
}

QTEST_APPLESS_MAIN(WavSoundTest)

#include "test_wav_sound.moc"
