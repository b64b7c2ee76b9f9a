#include "TransitSearchWorker.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "ComputeRadix.h"
#include "Ephemeris.h"

namespace {

// The stretch of one search: about ten years, whose fits take a moment.
constexpr double StretchDays = 3652.5;

}  // namespace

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

    // The period in stretches of some years, each searched for one transiting body after another:
    // a search fits the bodies' paths over its whole stretch before it finds anything, which over
    // centuries takes long enough that a cancel must be heard between stretches. A cancel, or a
    // body the ephemeris files do not cover, keeps what was found until then. The fits every
    // body needs are shared by all the searches.
    std::vector<int> bodies;
    for (int b = 0; b < BodyCount; ++b)
        if (m_query.transiting[static_cast<std::size_t>(b)])
            bodies.push_back(b);
    const double span = std::max(0.0, m_query.toUT - m_query.fromUT);
    const std::size_t stretches = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(span / StretchDays)));
    const double parts = static_cast<double>(std::max<std::size_t>(1, stretches * bodies.size()));
    SharedTransitFits fits;
    TransitResult all;
    for (std::size_t s = 0; s < stretches && all.status == TransitStatus::Ok; ++s) {
        TransitQuery stretch = m_query;
        stretch.fromUT = m_query.fromUT + static_cast<double>(s) * StretchDays;
        if (s + 1 < stretches)
            stretch.toUT = m_query.fromUT + static_cast<double>(s + 1) * StretchDays;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            TransitQuery one = stretch;
            one.transiting.fill(false);
            one.transiting[static_cast<std::size_t>(bodies[i])] = true;
            const double before = static_cast<double>(s * bodies.size() + i);
            const auto progress = [this, before, parts](double part) {
                m_done = static_cast<int>((before + std::clamp(part, 0.0, 1.0)) / parts * DoneSteps);
                return !m_cancel.load();
            };
            if (m_cancel) {
                all.status = TransitStatus::Cancelled;
                break;
            }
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
    }
    std::stable_sort(all.events.begin(), all.events.end(), [](const TransitEvent& a, const TransitEvent& b) {
        return std::tie(a.exactUT, a.transiting, a.natal, a.aspect) < std::tie(b.exactUT, b.transiting, b.natal, b.aspect);
    });
    // A pass exact on the very moment two stretches meet is found by both.
    all.events.erase(std::unique(all.events.begin(), all.events.end(),
                                 [](const TransitEvent& a, const TransitEvent& b) {
                                     return std::tie(a.exactUT, a.transiting, a.natal, a.aspect, a.exactReached) ==
                                            std::tie(b.exactUT, b.transiting, b.natal, b.aspect, b.exactReached);
                                 }),
                     all.events.end());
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
