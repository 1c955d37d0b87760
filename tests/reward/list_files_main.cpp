// Prints what the reward dialog lists in the folder of this executable, one
// name a line under a heading per mask, so that a test can start it from
// another current folder.
#include "Ureward.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    for (const char* mask : {"*.wav", "*.jpg"}) {
        QStringList names;
        ListFiles(QString::fromLatin1(mask), names);
        std::printf("[%s]\n", mask);
        for (const QString& name : names)
            std::printf("%s\n", name.toLocal8Bit().constData());
    }
    return 0;
}
