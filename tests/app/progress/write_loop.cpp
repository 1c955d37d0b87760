// Test-only: writes sets of ten problems, one transaction each, into the
// record at argv[1], printing the number written after every commit, until
// it is killed.
#include "ProgressStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    quorvale::ProgressStore store;
    if (!store.Open(QString::fromLocal8Bit(argv[1])).Ok())
        return 3;
    std::vector<quorvale::ProblemRecord> problems(10);
    for (auto& p : problems) {
        p.Op1 = '+';
        p.Op2 = 'x';
        p.Credit = 1;
        p.Tries = 1;
        p.In.Ops = "+-x/";
    }
    for (long n = 1;; ++n) {
        quorvale::SetRecord set;
        set.WhenMs = n;
        set.Problems = 10;
        set.Score = double(n % 11);
        set.In.Ops = "+-x/";
        if (!store.Add(problems, {set}).Ok())
            return 4;
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
