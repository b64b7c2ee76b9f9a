#include "TransitSearchWorker.h"

#include <algorithm>
#include <tuple>

#include "ComputeRadix.h"
#include "Ephemeris.h"

TransitSearchWorker::TransitSearchWorker(const RadixData& natal, const TransitQuery& query, const TOptions& options,
                                         std::string ephemerisFolder, QObject* parent)
    : QThread(parent), m_natal(natal), m_query(query), m_options(options),
      m_ephemerisFolder(std::move(ephemerisFolder)) {}

TransitSearchWorker::~TransitSearchWorker() {
    cancel();
    wait();
}

void TransitSearchWorker::run() {
    startEphemeris(m_ephemerisFolder);
    // The library's files and buffers belong to this thread: closed whichever way it ends.
    struct ClosedAtEnd {
        ~ClosedAtEnd() { closeEphemeris(); }
    } closedAtEnd;

    RadixData natal = m_natal;
    computeRadix(natal, m_options);

    // One transiting body after another, sharing the fits every body needs: what the bodies
    // searched before a cancel found is kept, and so is what they found before a body the
    // ephemeris files do not cover.
    std::vector<int> bodies;
    for (int b = 0; b < BodyCount; ++b)
        if (m_query.transiting[static_cast<std::size_t>(b)])
            bodies.push_back(b);
    SharedTransitFits fits;
    TransitResult all;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        TransitQuery one = m_query;
        one.transiting.fill(false);
        one.transiting[static_cast<std::size_t>(bodies[i])] = true;
        const double slices = static_cast<double>(bodies.size());
        const auto progress = [this, i, slices](double part) {
            m_done = static_cast<int>((static_cast<double>(i) + std::clamp(part, 0.0, 1.0)) / slices * DoneSteps);
            return !m_cancel.load();
        };
        TransitResult found = searchTransits(natal, one, m_options, progress, &fits);
        all.events.insert(all.events.end(), found.events.begin(), found.events.end());
        if (found.status == TransitStatus::OutsideEphemeris || found.status == TransitStatus::EmptyPeriod) {
            all.status = found.status;
            all.body = found.body;
            break;
        }
        if (found.status == TransitStatus::Cancelled || m_cancel) {
            all.status = TransitStatus::Cancelled;
            break;
        }
    }
    std::stable_sort(all.events.begin(), all.events.end(), [](const TransitEvent& a, const TransitEvent& b) {
        return std::tie(a.exactUT, a.transiting, a.natal, a.aspect) < std::tie(b.exactUT, b.transiting, b.natal, b.aspect);
    });
    if (all.status == TransitStatus::Ok)
        m_done = DoneSteps;
    m_result = std::move(all);
}

bool sameTransitSearchOptions(const TOptions& a, const TOptions& b) {
    const auto marks = [](const TDirectionFilter& f) { return std::tie(f.significators, f.promissors, f.aspects); };
    return std::tie(a.nodetype, a.housecalc, a.orbises, a.collfactor, a.avgspeed, a.stationary_strict, a.transitfw,
                    a.transitbw, a.houseexts) ==
               std::tie(b.nodetype, b.housecalc, b.orbises, b.collfactor, b.avgspeed, b.stationary_strict,
                        b.transitfw, b.transitbw, b.houseexts) &&
           marks(a.transits) == marks(b.transits);
}
