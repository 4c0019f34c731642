#pragma once
// What a piece of code writes to standard error, captured for a test.

#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Standard error while Action runs, one string per line.
template <typename Action>
QStringList ErrorLines(Action action)
{
    QTemporaryFile capture;
    capture.open();
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    action();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    capture.seek(0);
    return QString::fromLocal8Bit(capture.readAll()).split('\n', Qt::SkipEmptyParts);
}
