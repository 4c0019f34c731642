/*
 * A single TApplication, made lazily as a child of the core application, raises OnIdle each time
 * the main thread's event dispatcher is about to block. Errors are reported through a message box.
 */
#include "platform/Application.h"

#include "platform/MessageBox.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

TApplication::TApplication(QObject *parent)
    : QObject(parent)
{
    auto *dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (dispatcher)
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::RaiseIdle);
}

TApplication *TApplication::Instance()
{
    static TApplication *instance = new TApplication(QCoreApplication::instance());
    return instance;
}

void TApplication::RaiseIdle()
{
    // The handler may change done, but its value is ignored afterwards.
    bool done = true;
    Raise(FOnIdle, this, done);
}

void TApplication::ShowException(const std::exception &error)
{
    try {
        MessageBox(QString::fromLocal8Bit(error.what()), QCoreApplication::applicationName(), MB_OK | MB_ICONERROR);
    } catch (...) {
        // The report itself must never become a second failure.
    }
}
