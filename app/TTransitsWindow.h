#pragma once
// The transits window: every transit of a natal chart within a period, as a sortable list
// grouped by the display mode of the transits selection and as a time line, with the text
// filter at hand. The search runs on a thread of its own (TransitSearchWorker) with copies of
// the chart and the options taken when it starts, so the window answers meanwhile and an option
// changed during a search does not reach it; a list whose options have changed since says it is
// out of date and is searched again by one button. Double clicking an event opens the
// collation window at its exact moment.
#include <QWidget>
#include <functional>
#include <vector>

#include "RadixData.h"
#include "TTransitPeriodDialog.h"
#include "TimeLineExport.h"
#include "TransitListModel.h"
#include "TransitSearch.h"

class AppContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolBar;
class QTreeView;
class TransitSearchWorker;
class TransitTimeLineView;
class QTimer;

class TTransitsWindow : public QWidget {
    Q_OBJECT
public:
    enum class View { List = 0, TimeLine = 1 };

    // `openCollation` opens the collation of the chart with the transits of a UT moment.
    TTransitsWindow(QWidget* parent, AppContext& ctx, const RadixData& natal,
                    std::function<void(double jdUT)> openCollation);
    ~TTransitsWindow() override;

    // Starts the search of `period` with the options as they are now; an earlier search still
    // running is cancelled first and what it found is left aside.
    void search(const TransitPeriod& period);
    bool searching() const { return m_searching; }
    void cancelSearch();
    // Whether the options a search reads have changed since the list was searched.
    bool listOutOfDate() const;
    // The period searched again with the options as they are now.
    void searchAgain();
    const TransitPeriod& period() const { return m_period; }

    // The events found (by exact moment) and what the list shows of them.
    const std::vector<TransitEvent>& events() const { return m_events; }
    // Takes events found elsewhere for `period` and shows them (the benchmark refills so).
    void showEvents(std::vector<TransitEvent> events, double fromUT, double toUT);
    // Rebuilds the list and the time line for the filter and display mode shown.
    void refill();

    View view() const;
    void setView(View view);
    void setFilterText(const QString& text);
    void setDisplayMode(int dispmode);
    QTreeView* listView() const { return m_list; }
    TransitTimeLineView* timeLine() const { return m_timeLine; }
    QString statusText() const;

    // The time line into PNG pictures, an SVG drawing or a PDF document, chosen by the file's
    // suffix (TimeLineExport.h); false, and said so, when it cannot be written. `written` gets
    // the files written.
    bool exportTimeLine(const QString& path, QStringList* written = nullptr);
    // What makes the exported pictures (tests hand in their own).
    TimeLineExporter& exporter() { return m_exporter; }
    // Paints the time line on pages of `pageSize` logical units, header and page numbers included;
    // `newPage` starts each page after the first.
    void paintTimeLinePages(QPainter& painter, const QSize& pageSize, const std::function<bool()>& newPage) const;

signals:
    void searchFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolBar();
    void retranslate();
    void choosePeriod();
    void workerFinished(TransitSearchWorker* worker);
    void showSearchProgress();
    void tellNextStep();
    void finishSearch(const QString& status);
    void stopWorker();
    void optionsChanged();
    void showStatus();
    TimeLinePages timeLinePages() const;
    void paintTimeLinePage(QPainter& painter, QSize size, int first, int count, int page, int pages) const;
    void activateIndex(const QModelIndex& index);
    void exportChosen();
    void print();
    QString title() const;
    // Local clock minus UT at a moment, in days, on the clock the list shows.
    double clockOffsetAt(double jdUT) const;
    QString periodText() const;

    AppContext& m_ctx;
    RadixData m_natal;
    std::function<void(double)> m_openCollation;
    TransitPeriod m_period;
    double m_fromUT = 0, m_toUT = 0;
    double m_clockOffset = 0;
    std::vector<TransitEvent> m_events;
    std::vector<TransitMomentTexts> m_texts;
    TransitNames m_names;

    // The search: found on the worker, then its moments told on the place's clock in steps.
    TransitSearchWorker* m_worker = nullptr;
    QTimer* m_progressTimer = nullptr;
    QTimer* m_tellTimer = nullptr;  // the next step of telling the moments
    TransitResult m_found;
    std::vector<TransitMomentTexts> m_foundTexts;
    bool m_searching = false;
    bool m_cancel = false;
    bool m_closeWhenDone = false;
    QString m_status;
    std::size_t m_listed = 0;  // events the filter lets through
    // The options the list was searched with.
    TOptions m_searchedWith;
    bool m_searched = false;
    TimeLineExporter m_exporter;

    QToolBar* m_toolBar;
    QStackedWidget* m_pages;
    QTreeView* m_list;
    TransitListModel* m_model;
    QScrollArea* m_scroll;
    TransitTimeLineView* m_timeLine;
    QLineEdit* m_filter;
    QComboBox* m_dispmode;
    QLabel* m_heading;
    QLabel* m_statusLabel;
    QProgressBar* m_progress;
    QPushButton* m_cancelButton;
    QPushButton* m_searchAgainButton;
    QAction* m_periodAction = nullptr;
    QAction* m_listAction = nullptr;
    QAction* m_timeLineAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_exportAction = nullptr;
    QLabel* m_filterLabel = nullptr;
    QLabel* m_dispmodeLabel = nullptr;
};
