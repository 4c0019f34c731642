#pragma once
// Timing paint events as Qt delivers them, with the heap allocations each
// makes, and the yardstick they are held against: a widget whose paint is
// nothing but one block copy of a prepared image.

#include "bench/CountingAllocator.h"
#include "bench/Pairs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

struct TSample {
    qint64 Ns;
    long Allocations;
};

// Times the paint events of one chosen widget as Qt delivers them, so that a
// figure holds the painter a paint event opens but no repaint bookkeeping;
// and, while ByClass is set, the time of every paint event by the class of
// the widget that receives it.
class TBenchApplication : public QApplication
{
public:
    using QApplication::QApplication;

    QWidget *Watched = nullptr;
    std::vector<TSample> Samples;
    bool ByClass = false;
    std::map<std::string, qint64> ClassNs;
    int PaintEvents = 0;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || (receiver != Watched && !ByClass))
            return QApplication::notify(receiver, event);
        const long before = Allocations;
        QElapsedTimer timer;
        timer.start();
        const bool result = QApplication::notify(receiver, event);
        const qint64 ns = timer.nsecsElapsed();
        if (receiver == Watched)
            Samples.push_back({ns, Allocations - before});
        if (ByClass) {
            ClassNs[receiver->metaObject()->className()] += ns;
            ++PaintEvents;
        }
        return result;
    }
};

// A widget whose paint is one block copy: what any paint at least costs.
class TCopyOnly : public QWidget
{
public:
    TCopyOnly(QWidget *parent, const QImage &image)
        : QWidget(parent)
        , FImage(image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image.deviceIndependentSize().toSize());
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, FImage); }

private:
    QImage FImage;
};

inline double MedianNs(const std::vector<TSample> &samples)
{
    std::vector<double> ns;
    ns.reserve(samples.size());
    for (const TSample &sample : samples)
        ns.push_back(double(sample.Ns));
    return Median(ns);
}

inline double MeanAllocations(const std::vector<TSample> &samples)
{
    long total = 0;
    for (const TSample &sample : samples)
        total += sample.Allocations;
    return double(total) / double(samples.size());
}
