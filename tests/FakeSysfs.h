#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A hand-made PCI device list in the shape Linux gives it, which the driver
// library reads instead of the machine's own while this object lives.
class FakeSysfs
{
public:
    static constexpr quint64 IoRegion = 0x40101;
    static constexpr quint64 MemoryRegion = 0x40200;

    FakeSysfs() { qputenv("TELLUX_SYSFS_PCI", QFile::encodeName(Root.path())); }
    ~FakeSysfs() { qunsetenv("TELLUX_SYSFS_PCI"); }
    FakeSysfs(const FakeSysfs &) = delete;
    FakeSysfs &operator=(const FakeSysfs &) = delete;

    QString path() const { return Root.path(); }

    // A null Content leaves the file out but still creates the device.
    void write(const QString &device, const QString &file, const QByteArray &content) const
    {
        QDir(Root.path()).mkpath(device);
        if (content.isNull())
            return;
        QFile out(Root.filePath(device + QLatin1Char('/') + file));
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(out.fileName()));
    }

    void addCard(const QString &device, quint16 deviceId, quint64 ioBase) const
    {
        write(device, QStringLiteral("vendor"), "0x1f3c\n");
        write(device, QStringLiteral("device"), Id(deviceId));
        write(device, QStringLiteral("resource"),
              Region(0xfebf0000, 0xfebf0fff, MemoryRegion) + Region(ioBase, ioBase + 0x1f, IoRegion));
    }

    static QByteArray Id(quint16 value)
    {
        return QByteArray("0x") + QByteArray::number(value, 16).rightJustified(4, '0') + '\n';
    }

    static QByteArray Region(quint64 start, quint64 end, quint64 flags)
    {
        return Hex(start) + ' ' + Hex(end) + ' ' + Hex(flags) + '\n';
    }

private:
    static QByteArray Hex(quint64 value) { return "0x" + QByteArray::number(value, 16).rightJustified(16, '0'); }

    QTemporaryDir Root;
};
