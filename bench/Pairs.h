#pragma once
// Two things measured in turn, one sample of each per pair, so that the load
// of a shared machine falls on both alike; the figure is the median of the
// pairs' ratios, with the smallest and largest as its spread.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

class TPairs
{
public:
    // A pair with a side that was not measured (zero or less) is left out.
    void Add(double ours, double bare)
    {
        if (ours <= 0 || bare <= 0)
            return;
        FOurs.push_back(ours);
        FBare.push_back(bare);
        FRatios.push_back(ours / bare);
    }

    bool Empty() const { return FRatios.empty(); }
    double Ours() const { return Median(FOurs); }
    double Bare() const { return Median(FBare); }
    double Ratio() const { return Median(FRatios); }
    double Least() const { return FRatios.empty() ? 0 : *std::min_element(FRatios.begin(), FRatios.end()); }
    double Most() const { return FRatios.empty() ? 0 : *std::max_element(FRatios.begin(), FRatios.end()); }

    // The ratio below which Fraction of the pairs fall.
    double Quantile(double fraction) const
    {
        std::vector<double> sorted = FRatios;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[size_t(std::lround(fraction * double(sorted.size() - 1)))];
    }

    // One line: what, both medians in Unit (the samples divided by PerUnit),
    // and the ratio with the middle 80 % of the pairs and all of them.
    void Print(const char *what, const char *unit, double perUnit = 1) const
    {
        if (Empty()) {
            std::printf("%-44s no complete pair\n", what);
            return;
        }
        std::printf("%-44s %9.1f %s  bare %9.1f %s  ratio %.3f (%.3f-%.3f middle 80%%, %.3f-%.3f all %zu pairs)\n",
                    what, Ours() / perUnit, unit, Bare() / perUnit, unit, Ratio(), Quantile(0.1), Quantile(0.9),
                    Least(), Most(), FRatios.size());
    }

private:
    std::vector<double> FOurs;
    std::vector<double> FBare;
    std::vector<double> FRatios;
};

// Times Ours and Bare in turn, Rounds pairs, in nanoseconds; which of the
// two goes first alternates, so neither always finds the caches the other
// left.
template <typename Ours, typename Bare>
TPairs Interleaved(int rounds, Ours ours, Bare bare)
{
    const auto timeNs = [](auto &work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    };
    TPairs pairs;
    for (int i = 0; i < rounds; ++i) {
        if (i % 2) {
            const double bareNs = timeNs(bare);
            pairs.Add(timeNs(ours), bareNs);
        } else {
            const double ourNs = timeNs(ours);
            pairs.Add(ourNs, timeNs(bare));
        }
    }
    return pairs;
}
