// The transits selection dialog and the transits window as a person uses them: the selection
// stored and saved, orbs refused, the list's filter and display modes, a double click opening
// the collation at the event's moment, a search run and a search cancelled, a search that keeps
// the options of its start while the window answers, a list that says when the options have
// left it behind, and the time line exported in pieces or not at all.
#include <QtTest>
#include <QCheckBox>
#include <QDateEdit>
#include <QImageReader>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>
#include <QTreeView>

#include "CommandIds.h"
#include "CommandTable.h"
#include "ComputeRadix.h"
#include "DateField.h"
#include "DialogDriver.h"
#include "FilePaths.h"
#include "FixedText.h"
#include "OptionsFile.h"
#include "ProgramFolderFixture.h"
#include "RadixData.h"
#include "TAstroApp.h"
#include <QPainter>

#include "TAstroClient.h"
#include "TAstroFrame.h"
#include "TRadixWindow.h"
#include "TTransitPeriodDialog.h"
#include "TTransitsWindow.h"
#include "TransitSearchWorker.h"
#include "TownDatabase.h"
#include "TransitListModel.h"
#include "TransitTexts.h"
#include "TransitTimeLineView.h"
#include "TestApp.h"

namespace {

TAstroClient* client() { return testFrame().client(); }
CommandTable* commands() { return testFrame().commands(); }
TOptions& options() { return testApp().state().Options; }

constexpr double Jan2027 = 2461406.5;  // 2027-01-01 0h UT
constexpr double Jan2028 = Jan2027 + 365;
enum : int { Sun = 0, Moon = 1, Mars = 4, Jupiter = 5, Saturn = 6 };
enum : int { Con = 0, Qua = 5, Tri = 6 };

QString fileText(const char* path) {
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// A natal chart on Greenwich time, so that the list's clock is Universal Time.
RadixData natalChart() {
    RadixData r;
    setFixedText(r.name, "Anna");
    setFixedText(r.horType, "radix");
    r.moment = BirthMoment(CalDate(1980, 7, 1, true), ClockTime{10, 0, 0.0}, GeoAngle(19, 5, 0, false),
                           GeoAngle(47, 30, 0, false), TimeGMT, 0, 0, false);
    r.moment.localToUniversal();
    return r;
}

TransitEvent event(int transiting, int aspect, int natal, double exact, int motion = TransitDirect) {
    return {transiting, natal, aspect, exact, exact - 2, exact + 2, motion};
}

// Saturn's three passes over the natal Sun and three other transits, not in time order.
std::vector<TransitEvent> someEvents() {
    return {event(Saturn, Qua, Sun, Jan2027 + 20.5), event(Saturn, Qua, Sun, Jan2027 + 150.25, TransitRetrograde),
            event(Saturn, Qua, Sun, Jan2027 + 300), event(Mars, Tri, Moon, Jan2027 + 40),
            event(Jupiter, Con, Sun, Jan2027 + 100), event(Moon, Con, Moon, Jan2027 + 5)};
}

void selectForSearch() {
    TDirectionFilter& f = options().transits;
    f = TDirectionFilter{};
    f.promissors[Moon] = f.promissors[Saturn] = f.promissors[Jupiter] = true;
    f.significators[Sun] = f.significators[Moon] = true;
    f.aspects[Con] = f.aspects[Qua] = f.aspects[Tri] = true;
}

// The transit orbs of the searched bodies, before and after exactness.
void setTransitOrbs(double before, double after) {
    for (const int body : {Moon, Jupiter, Saturn}) {
        options().transitfw[body] = before;
        options().transitbw[body] = after;
    }
}

// Whether two searches found the same: every event with its moments, to the last bit.
bool sameEvents(const std::vector<TransitEvent>& a, const std::vector<TransitEvent>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TransitEvent& x, const TransitEvent& y) {
        return std::tie(x.transiting, x.natal, x.aspect, x.exactUT, x.entersUT, x.leavesUT, x.motion, x.exactReached) ==
               std::tie(y.transiting, y.natal, y.aspect, y.exactUT, y.entersUT, y.leavesUT, y.motion, y.exactReached);
    });
}

// Every transiting body in every aspect to the first natal points: one line of the time line
// each, a time line far taller than one exported picture may be.
std::vector<TransitEvent> manyLines(int natalPoints) {
    std::vector<TransitEvent> events;
    for (int t = 0; t < BodyCount; ++t)
        for (int a = 0; a < AspectCount; ++a)
            for (int n = 0; n < natalPoints; ++n)
                events.push_back(event(t, a, n, Jan2027 + 3 + (t * 7 + a * 3 + n) % 350));
    return events;
}

// The window's Export command, as its Ctrl+E gives it.
bool triggerExport(TTransitsWindow& w) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E)) {
            a->trigger();
            return true;
        }
    return false;
}

const TransitPeriod Year2027{QDate(2027, 1, 1), QDate(2027, 12, 31)};
// Long enough that a search is still running after a few turns of the event loop.
const TransitPeriod Centuries{QDate(2027, 1, 1), QDate(2426, 12, 31)};

}  // namespace

class TestTransits : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;
    QTemporaryDir m_settings;

    TTransitsWindow* windowWith(std::vector<TransitEvent> events) {
        auto* w = new TTransitsWindow(&testFrame(), testApp().context(), natalChart(),
                                      [this](double jd) { m_opened << jd; });
        w->showEvents(std::move(events), Jan2027, Jan2027 + 365);
        return w;
    }
    QList<double> m_opened;

    // The events of a search of `period` with the options as they are now, in a window of its own.
    std::vector<TransitEvent> searched(const TransitPeriod& period) {
        TTransitsWindow w(&testFrame(), testApp().context(), natalChart(), [](double) {});
        w.search(period);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!w.searching(), 60000); }();
        return w.events();
    }

private slots:
    void initTestCase() {
        QVERIFY(startTestApp(m_folder, m_settings));
        QVERIFY(QTest::qWaitForWindowExposed(&testFrame()));
    }
    void cleanup() {
        client()->closeAllCharts();
        for (auto* w : testFrame().findChildren<TTransitsWindow*>()) {
            w->cancelSearch();
            QTRY_VERIFY(!w->searching());
            delete w;
        }
        m_opened.clear();
    }

    void selectionDialogStoresAndSavesTheSelection() {
        options().autosave = true;
        options().transits = TDirectionFilter{};
        options().transits.promissors[19] = true;  // the Part of Fortune's mark is kept as it is
        FakePrompts script;
        script.steps << [](QDialog& d) {
            field<QCheckBox>(d, "transiting6")->setChecked(true);
            field<QCheckBox>(d, "natal0")->setChecked(true);
            field<QCheckBox>(d, "natal11")->setChecked(true);
            field<QPushButton>(d, "aspectAll")->click();
            field<QCheckBox>(d, "aspect17")->setChecked(false);
            setText(d, "filter", "sat>sun  ");
            choose(d, "dispmode", TransitsByTransiting);
            setText(d, "before6", "2.5");
            setText(d, "after6", "1");
            return press(d);
        } << [](QDialog& d) {
            field<QPushButton>(d, "transitingNone")->click();
            setText(d, "before0", "9");
            return press(d, QDialogButtonBox::Cancel);
        };
        script.install();
        commands()->dispatch(CM_TRANSITSELECTION);
        const TDirectionFilter& f = options().transits;
        QVERIFY(f.promissors[Saturn] && !f.promissors[Sun] && f.promissors[19]);
        QVERIFY(f.significators[Sun] && f.significators[SignificatorMarkAscendant] && !f.significators[Moon]);
        QVERIFY(f.aspects[Con] && f.aspects[16] && !f.aspects[17]);
        QCOMPARE(QString(f.filter.data()), QStringLiteral("sat>sun"));
        QCOMPARE(int(f.dispmode), int(TransitsByTransiting));
        QCOMPARE(options().transitfw[Saturn], 2.5);
        QCOMPARE(options().transitbw[Saturn], 1.0);
        const QString saved = fileText(options().options_file.data());
        QVERIFY(saved.contains("\npromissors=......X............X"));
        QVERIFY(saved.contains("\ntransitfw= 0.0,  0.0,  0.0,  0.0,  0.0,  0.0,  2.5,"));
        QVERIFY(saved.contains("[transits]") && saved.contains("\ndispmode=2"));

        commands()->dispatch(CM_TRANSITSELECTION);  // Cancel keeps what was there
        QVERIFY(script.allRun());
        QVERIFY(options().transits.promissors[Saturn]);
        QCOMPARE(options().transitfw[Sun], 0.0);
    }

    // A box the dialog disables keeps its mark through All and None in every grid, while the
    // enabled boxes follow the button.
    void selectionGridsPassOverDisabledMarks_data() {
        QTest::addColumn<QString>("grid");
        QTest::newRow("transiting bodies") << "transiting";
        QTest::newRow("natal points") << "natal";
        QTest::newRow("aspects") << "aspect";
    }
    void selectionGridsPassOverDisabledMarks() {
        QFETCH(QString, grid);
        options().transits = TDirectionFilter{};
        struct Shown {
            bool offAfterAll, onAfterNone, enabledAfterAll, enabledAfterNone;
        } shown{true, false, false, true};
        FakePrompts script;
        script.steps << [&](QDialog& d) {
            const auto box = [&](int i) { return field<QCheckBox>(d, (grid + QString::number(i)).toLatin1().constData()); };
            box(1)->setChecked(false);
            box(1)->setEnabled(false);
            box(2)->setChecked(true);
            box(2)->setEnabled(false);
            field<QPushButton>(d, (grid + QStringLiteral("All")).toLatin1().constData())->click();
            shown.offAfterAll = box(1)->isChecked();
            shown.enabledAfterAll = box(0)->isChecked();
            field<QPushButton>(d, (grid + QStringLiteral("None")).toLatin1().constData())->click();
            shown.onAfterNone = box(2)->isChecked();
            shown.enabledAfterNone = box(0)->isChecked();
            return press(d, QDialogButtonBox::Cancel);
        };
        script.install();
        commands()->dispatch(CM_TRANSITSELECTION);
        QVERIFY(script.allRun());
        QVERIFY(!shown.offAfterAll);
        QVERIFY(shown.onAfterNone);
        QVERIFY(shown.enabledAfterAll);
        QVERIFY(!shown.enabledAfterNone);
    }

    void selectionDialogRefusesOrbsOutOfRange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("tenths") << "2.5" << true;
        QTest::newRow("the widest") << "30" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("wider") << "30.1" << false;
        QTest::newRow("hundredths") << "2.25" << false;
        QTest::newRow("empty") << "" << false;
    }
    void selectionDialogRefusesOrbsOutOfRange() {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        options().transitbw.fill(0);
        FakePrompts script;
        script.steps << [text, taken](QDialog& d) {
            setText(d, "after3", text);
            const int result = press(d);
            [&] { QCOMPARE(result == QDialog::Accepted, taken); }();
            if (!taken)
                [&] { QCOMPARE(d.focusWidget(), field<QLineEdit>(d, "after3")); }();
            return taken ? result : press(d, QDialogButtonBox::Cancel);
        };
        script.install();
        commands()->dispatch(CM_TRANSITSELECTION);
        QVERIFY(script.allRun());
        QCOMPARE(script.errors.size(), taken ? 0 : 1);
        QCOMPARE(options().transitbw[3], taken ? text.toDouble() : 0.0);
    }

    void listFiltersAndGroupsByDisplayMode_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("dispmode");
        QTest::addColumn<QStringList>("topRows");  // the first column of the top rows
        QTest::addColumn<int>("timeLineRows");
        QTest::newRow("by date") << "" << int(TransitsByDate)
                                 << QStringList{"01/06/2027", "01/21/2027", "02/10/2027", "04/11/2027", "05/31/2027",
                                                "10/28/2027"}
                                 << 4;
        QTest::newRow("by natal point") << "" << int(TransitsByNatalPoint) << QStringList{"Sun", "Moon"} << 4;
        QTest::newRow("by transiting body") << "" << int(TransitsByTransiting)
                                            << QStringList{"Moon", "Mars", "Jupiter", "Saturn"} << 4;
        QTest::newRow("filtered") << "sat>sun" << int(TransitsByDate)
                                  << QStringList{"01/21/2027", "05/31/2027", "10/28/2027"} << 1;
        QTest::newRow("filtered and grouped") << "-sat" << int(TransitsByNatalPoint) << QStringList{"Sun", "Moon"}
                                              << 3;
        QTest::newRow("nothing left") << "pluto" << int(TransitsByTransiting) << QStringList{} << 0;
    }
    void listFiltersAndGroupsByDisplayMode() {
        QFETCH(QString, filter);
        QFETCH(int, dispmode);
        QFETCH(QStringList, topRows);
        QFETCH(int, timeLineRows);
        TTransitsWindow* w = windowWith(someEvents());
        w->setFilterText(filter);
        w->setDisplayMode(dispmode);
        QAbstractItemModel* model = w->listView()->model();
        QStringList top;
        for (int r = 0; r < model->rowCount(); ++r)
            top << model->index(r, 0).data().toString();
        QCOMPARE(top, topRows);
        QCOMPARE(static_cast<int>(w->timeLine()->line().rows.size()), timeLineRows);
        if (dispmode == TransitsByNatalPoint && filter.isEmpty()) {
            // The Sun's group: Saturn's three passes and Jupiter, by date, with their motions.
            const QModelIndex sun = model->index(0, 0);
            QCOMPARE(model->rowCount(sun), 4);
            QCOMPARE(model->index(1, ColumnTransiting, sun).data().toString(), QStringLiteral("Jupiter"));
            QCOMPARE(model->index(2, ColumnMotion, sun).data().toString(), QStringLiteral("retrograde"));
            QCOMPARE(model->index(2, ColumnExact, sun).data().toString(), QStringLiteral("05/31/2027 06:00:00"));
        }
    }

    // A station short of the aspect is told apart from a pass that is exact while the planet
    // stands still: the motion says how far off it turns, and the exact column marks its moment
    // as the station's.
    void stationsAreNotListedAsExactAspects() {
        const TransitEvent pass = ::event(Saturn, Qua, Sun, Jan2027 + 150.25, TransitStationary);
        TransitEvent station = ::event(Saturn, Qua, Moon, Jan2027 + 150.25, TransitStationary);
        station.exactReached = false;
        station.deviation = 0.5;
        const std::vector<TransitEvent> events{pass, station};
        const StringTable& strings = testApp().state().Strings;
        const TownDatabase towns;
        const std::vector<TransitMomentTexts> texts = transitMomentTexts(events, towns, natalChart().moment, strings);
        TransitListModel model;
        model.setContent(&events, &texts,
                         groupTransits(events, TransitsByDate, TransitFilter(), transitFilterNames(strings)),
                         TransitsByDate, QFont());
        QCOMPARE(model.index(0, ColumnNatal).data().toString(), QStringLiteral("Sun"));
        QCOMPARE(model.index(0, ColumnMotion).data().toString(), QStringLiteral("stationary"));
        QCOMPARE(model.index(0, ColumnExact).data().toString(), QStringLiteral("05/31/2027 06:00:00"));
        QCOMPARE(model.index(1, ColumnNatal).data().toString(), QStringLiteral("Moon"));
        QCOMPARE(model.index(1, ColumnMotion).data().toString(), QStringLiteral("station, 0\u00B030' off"));
        QCOMPARE(model.index(1, ColumnExact).data().toString(), QStringLiteral("05/31/2027 06:00:00 (station)"));
    }

    void doubleClickOpensTheCollationAtTheExactMoment() {
        selectForSearch();
        TTransitsWindow* w = windowWith(someEvents());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTreeView* list = w->listView();
        const QModelIndex second = list->model()->index(1, ColumnNatal);  // Saturn's first pass
        const QRect cell = list->visualRect(second);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_opened, QList<double>{Jan2027 + 20.5});

        // The program's own window opens a collation window of the chart at that moment.
        TRadixWindow* natal = TRadixWindow::fromData(testApp().context(), natalChart(), ChartBlocks{});
        client()->addChart(natal);
        FakePrompts script;
        script.steps << [](QDialog& d) {
            field<QDateEdit>(d, "from")->setDate(QDate(2027, 1, 1));
            field<QDateEdit>(d, "to")->setDate(QDate(2027, 1, 31));
            return press(d);
        };
        script.install();
        commands()->dispatch(CM_TRANSITS);
        QVERIFY(script.allRun());
        TTransitsWindow* real = nullptr;
        for (auto* t : testFrame().findChildren<TTransitsWindow*>())
            if (t != w)
                real = t;
        QVERIFY(real);
        QTRY_VERIFY(!real->searching());
        QVERIFY(!real->events().empty());
        const QModelIndex index = real->listView()->model()->index(0, ColumnDate);
        emit real->listView()->activated(index);
        TRadixWindow* collation = client()->activeChart();
        QVERIFY(collation && collation != natal && collation->isCollation());
        const double jd = index.data(TransitSortRole).toDouble();
        QCOMPARE(collation->collation()->kind, CollationKind::Transit);
        QVERIFY(std::fabs(collation->collation()->second.jdUT - jd) < 1.0 / 86400);
    }

    // The list is a window of its own: Ctrl+Q and F1 act there as in the frame (Alt+F4 is left
    // to the window manager, closing the list alone).
    void listWindowAnswersTheProgramsKeys() {
        selectForSearch();
        client()->addChart(TRadixWindow::fromData(testApp().context(), natalChart(), ChartBlocks{}));
        FakePrompts script;
        script.steps << [](QDialog& d) {
            field<QDateEdit>(d, "from")->setDate(QDate(2027, 1, 1));
            field<QDateEdit>(d, "to")->setDate(QDate(2027, 1, 31));
            return press(d);
        };
        script.answers << Prompts::Answer::Cancel;
        script.install();
        commands()->dispatch(CM_TRANSITS);
        QVERIFY(script.allRun());
        auto* w = testFrame().findChild<TTransitsWindow*>();
        QVERIFY(w);
        QTRY_VERIFY(!w->searching());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        QList<QUrl> opened;
        const auto keep = testApp().context().openUrl;
        testApp().context().openUrl = [&opened](const QUrl& url) {
            opened << url;
            return true;
        };
        QDir(m_folder.path()).mkpath("doc");
        QFile manual(m_folder.filePath("doc/ZODIKEON.PDF"));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.close();
        QTest::keyClick(w->listView(), Qt::Key_F1);
        testApp().context().openUrl = keep;
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().toLocalFile().endsWith("ZODIKEON.PDF"));

        // Exit asks about the unsaved options first; Cancel keeps the program open.
        testApp().context().setOptionsUnsaved(true);
        QTest::keyClick(w->listView(), Qt::Key_Q, Qt::ControlModifier);
        testApp().context().setOptionsUnsaved(false);
        QCOMPARE(script.questionCaptions, QStringList{"Exit"});
        QVERIFY(testFrame().isVisible());
        QVERIFY(w->isVisible());
    }

    void searchListsThePeriodAndCanBeCancelled() {
        selectForSearch();
        auto* w = new TTransitsWindow(&testFrame(), testApp().context(), natalChart(), [](double) {});
        w->search({QDate(2027, 1, 1), QDate(2027, 12, 31)});
        QVERIFY(w->searching());
        QTRY_VERIFY_WITH_TIMEOUT(!w->searching(), 30000);
        const std::size_t found = w->events().size();
        QVERIFY(found > 0);
        for (const TransitEvent& e : w->events())
            QVERIFY(e.exactUT >= Jan2027 && e.exactUT < Jan2028);
        QVERIFY(w->statusText().contains(QString::number(found)));

        // Cancelled before its first slice: nothing found, said so, and the window is usable.
        w->search({QDate(2027, 1, 1), QDate(2127, 12, 31)});
        w->cancelSearch();
        QTRY_VERIFY(!w->searching());
        QVERIFY(w->events().empty());
        QVERIFY(w->statusText().startsWith("Cancelled"));

        // Closing during a search cancels it: the window hides at once and goes once the search
        // has stopped, long before centuries would have been searched. The close is not
        // refused, or leaving the program would leave it running without a window.
        QPointer<TTransitsWindow> guard(w);
        w->search(Centuries);
        QVERIFY(w->close());
        QVERIFY(guard);
        QVERIFY(!w->isVisible());
        QTRY_VERIFY(!guard);

        // Leaving the program deletes the window with its search under way: the search stops
        // and the window goes with it.
        auto* leaving = new TTransitsWindow(&testFrame(), testApp().context(), natalChart(), [](double) {});
        leaving->search(Centuries);
        QVERIFY(leaving->searching());
        delete leaving;
    }

    // The search runs beside the window: meanwhile a timer's turn comes, typing reaches the
    // filter, a key switches the view and the bar moves.
    void windowAnswersWhileItSearches() {
        selectForSearch();
        auto* w = new TTransitsWindow(&testFrame(), testApp().context(), natalChart(), [](double) {});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->search(Centuries);
        bool turned = false;
        QTimer::singleShot(0, w, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        auto* filter = w->findChild<QLineEdit*>("filter");
        filter->setFocus();
        QTest::keyClicks(filter, "sat");
        QCOMPARE(filter->text(), QStringLiteral("sat"));
        QTest::keyClick(w, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(w->view(), TTransitsWindow::View::TimeLine);
        auto* progress = w->findChild<QProgressBar*>();
        QTRY_VERIFY(progress->value() > 0);
        QVERIFY(w->searching());
        w->cancelSearch();
        QTRY_VERIFY(!w->searching());
        QVERIFY(w->statusText().startsWith("Cancelled"));
    }

    // The window searches a long period in stretches of some years: it finds what one search of
    // the whole period finds, every moment to the second, the passes of retrograde loops that
    // cross from one stretch into the next included.
    void searchInStretchesFindsWhatOneSearchFinds() {
        TOptions o = options();
        TDirectionFilter& f = o.transits;
        f = TDirectionFilter{};
        f.promissors[Sun] = f.promissors[Mars] = f.promissors[Jupiter] = f.promissors[Saturn] = true;
        f.significators[Sun] = f.significators[Moon] = f.significators[SignificatorMarkAscendant] = true;
        f.aspects[Con] = f.aspects[Qua] = f.aspects[Tri] = true;
        const TransitQuery query = transitQueryFromSelection(f, Jan2027 + 0.3, Jan2027 + 25 * 365.25);
        TransitSearchWorker worker(natalChart(), query, o, testApp().context().state.EphemerisPath);
        worker.start();
        QVERIFY(worker.wait(600000));
        QCOMPARE(int(worker.result().status), int(TransitStatus::Ok));
        QCOMPARE(worker.done(), 1.0);
        RadixData natal = natalChart();
        computeRadix(natal, o);
        const TransitResult whole = searchTransits(natal, query, o);
        const std::vector<TransitEvent>& found = worker.result().events;
        QCOMPARE(found.size(), whole.events.size());
        QVERIFY(found.size() > 100);
        // Every moment is settled on the library, so the stretch its fits came from moves none
        // of them by a second; a station is defined by the library's speed only to a few seconds.
        constexpr double Second = 1.0 / 86400;
        constexpr double StationTolerance = 10 * Second;
        for (std::size_t k = 0; k < found.size(); ++k) {
            const TransitEvent& a = found[k];
            const TransitEvent& b = whole.events[k];
            QVERIFY(std::tie(a.transiting, a.natal, a.aspect, a.motion, a.exactReached, a.entersAtStation,
                             a.leavesAtStation) == std::tie(b.transiting, b.natal, b.aspect, b.motion, b.exactReached,
                                                            b.entersAtStation, b.leavesAtStation));
            const double enters = b.entersAtStation ? StationTolerance : Second;
            const double leaves = b.leavesAtStation ? StationTolerance : Second;
            QVERIFY2(std::fabs(a.exactUT - b.exactUT) < (b.exactReached ? Second : StationTolerance) &&
                         std::fabs(a.entersUT - b.entersUT) < enters && std::fabs(a.leavesUT - b.leavesUT) < leaves,
                     qPrintable(QString("event %1 at %2").arg(k).arg(b.exactUT, 0, 'f', 6)));
        }
    }

    // Orbs changed while a search runs do not reach it: the list it finishes equals a search
    // with the options of its start, then says it is out of date, and one click brings it up to
    // the options in force.
    void optionsChangedDuringASearchDoNotReachIt() {
        selectForSearch();
        setTransitOrbs(1, 1);
        auto* w = new TTransitsWindow(&testFrame(), testApp().context(), natalChart(), [](double) {});
        w->show();
        w->search(Year2027);
        QVERIFY(w->searching());
        setTransitOrbs(6, 4);
        testApp().context().autosaveOptions(&testFrame());  // as an option dialog's OK does
        QTRY_VERIFY_WITH_TIMEOUT(!w->searching(), 60000);
        const std::vector<TransitEvent> during = w->events();
        auto* again = w->findChild<QPushButton*>("searchAgain");
        QVERIFY(w->listOutOfDate());
        QVERIFY(!again->isHidden());
        QVERIFY(w->statusText().contains("out of date"));

        setTransitOrbs(1, 1);
        const std::vector<TransitEvent> atStart = searched(Year2027);
        setTransitOrbs(6, 4);
        const std::vector<TransitEvent> changed = searched(Year2027);
        QVERIFY(!during.empty());
        QVERIFY(sameEvents(during, atStart));
        QVERIFY(!sameEvents(during, changed));  // the change does tell in the list

        again->click();
        QVERIFY(w->searching());
        QTRY_VERIFY_WITH_TIMEOUT(!w->searching(), 60000);
        QVERIFY(sameEvents(w->events(), changed));
        QVERIFY(!w->listOutOfDate());
        QVERIFY(again->isHidden());
        QVERIFY(!w->statusText().contains("out of date"));
        setTransitOrbs(0, 0);
    }

    // What a search reads marks a finished list out of date when it changes; what only shows it
    // does not.
    void listOutOfDateByTheOptionsASearchReads_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("outOfDate");
        QTest::newRow("orb before exactness") << "transitfw" << true;
        QTest::newRow("aspect orbs") << "orbises" << true;
        QTest::newRow("house system") << "housecalc" << true;
        QTest::newRow("node type") << "nodetype" << true;
        QTest::newRow("stationary rule") << "stationary_strict" << true;
        QTest::newRow("transiting bodies") << "promissors" << true;
        QTest::newRow("aspects searched") << "aspects" << true;
        QTest::newRow("aspect colours") << "colors" << false;
        QTest::newRow("list filter") << "filter" << false;
        QTest::newRow("display mode") << "dispmode" << false;
        QTest::newRow("printing in black") << "print_black" << false;
    }
    void listOutOfDateByTheOptionsASearchReads() {
        QFETCH(QString, change);
        QFETCH(bool, outOfDate);
        selectForSearch();
        const TOptions before = options();
        auto* w = new TTransitsWindow(&testFrame(), testApp().context(), natalChart(), [](double) {});
        w->search({QDate(2027, 1, 1), QDate(2027, 1, 31)});
        QTRY_VERIFY_WITH_TIMEOUT(!w->searching(), 30000);
        QVERIFY(!w->listOutOfDate());
        TOptions& o = options();
        if (change == "transitfw")
            o.transitfw[Saturn] += 1;
        else if (change == "orbises")
            o.orbises[Qua][0] += 1;
        else if (change == "housecalc")
            o.housecalc = static_cast<std::uint8_t>((o.housecalc + 1) % 10);
        else if (change == "nodetype")
            o.nodetype = static_cast<std::uint8_t>(1 - o.nodetype);
        else if (change == "stationary_strict")
            o.stationary_strict = static_cast<std::uint8_t>(o.stationary_strict + 1);
        else if (change == "promissors")
            o.transits.promissors[Mars] = true;
        else if (change == "aspects")
            o.transits.aspects[Con] = false;
        else if (change == "colors")
            o.colors.aspects[Qua] ^= 0xFF;
        else if (change == "filter")
            o.transits.filter[0] = 's';
        else if (change == "dispmode")
            o.transits.dispmode = TransitsByTransiting;
        else if (change == "print_black")
            o.print_black = !o.print_black;
        testApp().context().autosaveOptions(&testFrame());
        QCOMPARE(w->listOutOfDate(), outOfDate);
        QCOMPARE(!w->findChild<QPushButton*>("searchAgain")->isHidden(), outOfDate);
        QCOMPARE(w->statusText().contains("out of date"), outOfDate);
        // Set back, the list is what the options would find again.
        o = before;
        testApp().context().autosaveOptions(&testFrame());
        QVERIFY(!w->listOutOfDate());
        QVERIFY(w->findChild<QPushButton*>("searchAgain")->isHidden());
    }

    // Retrieving an options file is an options change like any other.
    void retrievedOptionsMarkTheListOutOfDate() {
        selectForSearch();
        auto* w = new TTransitsWindow(&testFrame(), testApp().context(), natalChart(), [](double) {});
        w->search({QDate(2027, 1, 1), QDate(2027, 1, 31)});
        QTRY_VERIFY_WITH_TIMEOUT(!w->searching(), 30000);
        const TOptions before = options();
        TOptions other = before;
        other.transitfw[Saturn] = 3;
        QTemporaryDir folder;
        const QString path = folder.filePath("other.zdo");
        std::snprintf(other.options_file.data(), other.options_file.size(), "%s", path.toLocal8Bit().constData());
        QVERIFY(WriteOptions(other));
        FakePrompts script;
        script.chooseFile = [path](const FakePrompts::FileRequest&) { return path; };
        script.fallback = Prompts::Answer::No;
        script.install();
        commands()->dispatch(CM_RETRIEVEOPTIONS);
        QCOMPARE(options().transitfw[Saturn], 3.0);
        QVERIFY(w->listOutOfDate());
        options() = before;
        testApp().context().autosaveOptions(&testFrame());
    }

    // A printer's page has a resolution far above the screen's, where the painter's own font
    // is a hundred times larger than the page's: the page numbers are written as small as the
    // heading on it.
    void printedPagesWriteTheirNumbersInThePagesFont() {
        TTransitsWindow* w = windowWith(someEvents());
        constexpr int Width = 1000, Height = 1400;  // logical units of the page
        constexpr double Scale = 2.4;
        QImage page(int(Width * Scale), int(Height * Scale), QImage::Format_RGB32);
        page.setDotsPerMeterX(47244);  // 1200 dots an inch
        page.setDotsPerMeterY(47244);
        {
            QPainter painter(&page);
            painter.scale(Scale, Scale);
            w->paintTimeLinePages(painter, {Width, Height}, [] { return false; });
        }
        // The rows with ink in a band of the page, in pixels.
        const auto inkRows = [&page](double fromUnits, double toUnits) {
            int rows = 0;
            for (int y = int(fromUnits * Scale); y < int(toUnits * Scale) && y < page.height(); ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
                rows += std::any_of(line, line + page.width(), [](QRgb c) { return qGray(c) < 128; }) ? 1 : 0;
            }
            return rows;
        };
        const int heading = inkRows(0, 34);
        const int footer = inkRows(Height - 24, Height);
        QVERIFY(heading > 0);
        // "Page" reaches below the line, the heading does not.
        QVERIFY2(footer > 0 && footer < heading * 3 / 2,
                 qPrintable(QString("footer %1 rows, heading %2").arg(footer).arg(heading)));
    }

    // The period dialog: this year at first, the quick choices, a period that ends before it
    // begins refused, and no date beyond the years a moment can hold.
    void periodDialogOffersItsChoicesAndRefusesBadPeriods() {
        FakePrompts script;
        script.install();
        const QDate today(2026, 12, 11);
        TTransitPeriodDialog dialog(&testFrame(), testApp().context().errors, TransitPeriod{}, today);
        auto* from = dialog.findChild<QDateEdit*>("from");
        auto* to = dialog.findChild<QDateEdit*>("to");
        QVERIFY(from && to);
        QCOMPARE(from->date(), QDate(2026, 1, 1));
        QCOMPARE(to->date(), QDate(2026, 12, 31));
        const struct {
            const char* button;
            QDate from, to;
        } choices[] = {{"thisMonth", {2026, 12, 1}, {2026, 12, 31}},
                       {"nextTwelveMonths", {2026, 12, 11}, {2027, 12, 10}},
                       {"thisYear", {2026, 1, 1}, {2026, 12, 31}}};
        for (const auto& c : choices) {
            dialog.findChild<QPushButton*>(c.button)->click();
            QCOMPARE(from->date(), c.from);
            QCOMPARE(to->date(), c.to);
        }
        to->setDate(QDate(2025, 6, 1));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(script.errors.size(), 1);
        to->setDate(QDate(5390, 1, 5));
        QCOMPARE(to->date(), QDate(MaxYear, 12, 31));
        from->setDate(QDate(-6000, 1, 1));
        const CalDate first = calDateOfDay(from->date());
        QCOMPARE(QString::asprintf("%d-%d-%d %d", first.year, first.month, first.day, first.gregorian),
                 QString::asprintf("%d-1-1 0", MinYear));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.period().to, QDate(MaxYear, 12, 31));
    }

    void exportProposesAFileInTheLastFolder() {
        // A folder with accented letters, kept like every path as the file system's bytes.
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("Őrség:"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(rememberLastFolder(options(), folder));
        TTransitsWindow* w = windowWith(someEvents());
        FakePrompts script;
        script.install();
        QAction* exportAction = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == "&Export...")
                exportAction = a;
        QVERIFY(exportAction);
        exportAction->trigger();
        QCOMPARE(script.fileRequests.size(), 1);
        QCOMPARE(script.fileRequests.first().start, folder + "/Anna transits.png");
    }

    void timeLineExportsToEachFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("png") << "t.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "t.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << "t.pdf" << QByteArray("%PDF");
    }
    void timeLineExportsToEachFormat() {
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        TTransitsWindow* w = windowWith(someEvents());
        QTemporaryDir out;
        QVERIFY(w->exportTimeLine(out.filePath(name)));
        QFile f(out.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(magic));
        // A folder in the way: said so, nothing claimed.
        FakePrompts script;
        script.install();
        QVERIFY(QDir(out.path()).mkdir("in-the-way." + QFileInfo(name).suffix()));
        QVERIFY(!w->exportTimeLine(out.filePath("in-the-way." + QFileInfo(name).suffix())));
        QCOMPARE(script.errors.size(), 1);
    }

    // A time line taller than one picture may be is exported as numbered pictures, each within
    // the limit, and the status bar says how many.
    void longTimeLineExportsAsSeveralPictures() {
        TTransitsWindow* w = windowWith(manyLines(3));
        const int lines = static_cast<int>(w->timeLine()->line().rows.size());
        QCOMPARE(lines, BodyCount * AspectCount * 3);
        const qint64 oneTall = qint64(1) * w->timeLine()->metrics().rowHeight * lines * 1400;
        QVERIFY2(oneTall > MaxImagePixels, "one picture of every line would pass the limit");
        QTemporaryDir out;
        FakePrompts script;
        script.chooseFile = [&out](const FakePrompts::FileRequest&) { return out.filePath("Anna transits.png"); };
        script.install();
        QSignalSpy status(&testApp().context(), &AppContext::statusMessage);
        QVERIFY(triggerExport(*w));
        QVERIFY(script.errors.isEmpty());
        const QStringList files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
        QVERIFY2(files.size() > 1, qPrintable(files.join(", ")));
        QCOMPARE(files, QStringList(numberedImagePaths("Anna transits.png", static_cast<int>(files.size()))));
        for (const QString& f : files) {
            QImageReader reader(out.filePath(f));
            reader.setAllocationLimit(0);
            const QSize size = reader.size();
            QVERIFY2(size.isValid(), qPrintable(f));
            QVERIFY(qint64(size.width()) * size.height() <= MaxImagePixels);
        }
        QCOMPARE(status.size(), 1);
        const QString said = status.first().first().toString();
        QVERIFY2(said.contains(QString::number(files.size())) && said.contains(files.front()) && said.contains(files.back()),
                 qPrintable(said));
    }

    // A picture that cannot be made is told, and no file is written and claimed.
    void exportWhosePictureCannotBeMadeWritesNothing() {
        TTransitsWindow* w = windowWith(someEvents());
        w->exporter().newImage = [](QSize) { return QImage(); };
        QTemporaryDir out;
        FakePrompts script;
        script.chooseFile = [&out](const FakePrompts::FileRequest&) { return out.filePath("t.png"); };
        script.install();
        QSignalSpy status(&testApp().context(), &AppContext::statusMessage);
        QVERIFY(triggerExport(*w));
        QCOMPARE(script.errors.size(), 1);
        QVERIFY(script.errors.first().contains("memory"));
        QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(status.isEmpty());
    }
};

int main(int argc, char** argv) {
    TAstroApp app(argc, argv);
    TestTransits test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_transits.moc"
