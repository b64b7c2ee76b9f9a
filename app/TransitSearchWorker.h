#pragma once
// One search of the transits window on a thread of its own, so that the window stays in use
// while it runs. It works on copies taken when it is made: the chart (computed again with the
// copied options, so its nodes and axes are those the orbs belong to), the query and the
// options. An option changed meanwhile reaches neither its orbs nor its chart.
//
// The ephemeris library keeps its state per thread: the thread opens the ephemeris folder for
// itself and closes it before it ends.
#include <QThread>
#include <atomic>
#include <string>
#include <vector>

#include "Options.h"
#include "RadixData.h"
#include "TransitSearch.h"

class TransitSearchWorker : public QThread {
    Q_OBJECT
public:
    TransitSearchWorker(const RadixData& natal, const TransitQuery& query, const TOptions& options,
                        std::string ephemerisFolder, QObject* parent = nullptr);
    // Cancels the search and waits for the thread: a cancel is heard within moments.
    ~TransitSearchWorker() override;

    // From any thread.
    void cancel() { m_cancel = true; }
    bool cancelRequested() const { return m_cancel; }
    // The part done, 0..1.
    double done() const { return m_done.load() / double(DoneSteps); }

    // Once the thread has finished: the events of every body searched, by exact moment; with
    // OutsideEphemeris those found for the bodies searched before `body`.
    const TransitResult& result() const { return m_result; }
    TransitResult takeResult() { return std::move(m_result); }
    // The options the search ran with.
    const TOptions& options() const { return m_options; }

protected:
    void run() override;

private:
    static constexpr int DoneSteps = 1000000;

    RadixData m_natal;
    TransitQuery m_query;
    TOptions m_options;
    std::string m_ephemerisFolder;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_done{0};
    TransitResult m_result;
};

// Whether a transit search with `a` finds the same as one with `b`: the node type and house
// system of the chart, the orbs, the speeds of the stationary rule and the transits selection's
// bodies, points and aspects. Display, colours and the list's filter and grouping do not count.
bool sameTransitSearchOptions(const TOptions& a, const TOptions& b);
