// Holds the program's single-instance lock for a number of seconds, standing in for a
// running window in the CLI tests. Prints "gesperrt" once it holds the lock.

#include "Sperrdatei.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    QLockFile sperre(vespera::SperrdateiPfad());
    if (!sperre.tryLock(0)) {
        return 1;
    }
    std::printf("gesperrt\n");
    std::fflush(stdout);
    QThread::sleep(argc > 1 ? std::atoi(argv[1]) : 30);
    return 0;
}
