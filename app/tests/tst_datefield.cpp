// The dialogs' date field: its pop-up shows the Julian calendar before 15 October 1582 and the
// Gregorian one from then on, and days typed or picked reach the program as the dates meant.
#include <QtTest>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTableView>

#include "DateField.h"

namespace {

CalDate julian(int y, int m, int d) { return CalDate(y, m, d, false); }
CalDate gregorian(int y, int m, int d) { return CalDate(y, m, d, true); }

bool sameDate(const CalDate& a, const CalDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.gregorian == b.gregorian;
}

QString dateString(const CalDate& d) {
    return QStringLiteral("%1-%2-%3 %4")
        .arg(int(d.year))
        .arg(int(d.month))
        .arg(int(d.day))
        .arg(d.gregorian ? QStringLiteral("Gregorian") : QStringLiteral("Julian"));
}

}  // namespace

Q_DECLARE_METATYPE(CalDate)

class TestDateField : public QObject {
    Q_OBJECT

    // Opens the field's pop-up and returns its month grid (no header row, Monday first).
    static QTableView* openPopup(DateField& field) {
        QCalendarWidget* popup = field.calendarWidget();
        popup->setFirstDayOfWeek(Qt::Monday);
        popup->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
        popup->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // A click on the drop-down arrow at the right end of the field.
        QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 4, field.height() / 2));
        if (!popup->isVisible())
            return nullptr;
        return popup->findChild<QTableView*>();
    }

    // The cell showing `day` of the page's own month (not a neighbour month's greyed day): the
    // page's month runs from the first cell showing 1 up to the next one.
    static QModelIndex cellOfDay(const QTableView* grid, int day) {
        const QAbstractItemModel* model = grid->model();
        int ones = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const int shown = model->index(r, c).data().toInt();
                ones += shown == 1;
                if (ones == 1 && shown == day)
                    return model->index(r, c);
            }
        return {};
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // The month of the pop-up: its length and the weekday it begins on, either side of the reform.
    void popupShowsTheMonthInTheCalendarOfItsDays_data() {
        QTest::addColumn<CalDate>("date");
        QTest::addColumn<int>("monthLength");
        QTest::addColumn<int>("firstWeekday");  // 1 Monday .. 7 Sunday
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("julianPage");
        QTest::newRow("February 1500, a Julian leap year") << julian(1500, 2, 10) << 29 << 6 << "1500-02-10" << true;
        QTest::newRow("March 1500 begins on a Sunday") << julian(1500, 3, 1) << 31 << 7 << "1500-03-01" << true;
        QTest::newRow("February 1700, not a Gregorian leap year")
            << gregorian(1700, 2, 10) << 28 << 1 << "1700-02-10" << false;
        QTest::newRow("February 2024") << gregorian(2024, 2, 29) << 29 << 4 << "2024-02-29" << false;
        QTest::newRow("4 October 1582, Julian") << julian(1582, 10, 4) << 31 << 1 << "1582-10-04" << true;
        QTest::newRow("20 October 1582") << gregorian(1582, 10, 20) << 31 << 1 << "1582-10-20" << true;
        QTest::newRow("November 1582") << gregorian(1582, 11, 20) << 30 << 1 << "1582-11-20" << false;
    }
    void popupShowsTheMonthInTheCalendarOfItsDays() {
        QFETCH(CalDate, date);
        QFETCH(int, monthLength);
        QFETCH(int, firstWeekday);
        QFETCH(QString, text);
        QFETCH(bool, julianPage);
        DateField field;
        field.show();
        field.setCalDate(date);
        QVERIFY2(sameDate(field.calDate(), date), qPrintable(dateString(field.calDate())));
        QCOMPARE(field.text(), text);
        QTableView* grid = openPopup(field);
        QVERIFY(grid);
        const QCalendarWidget* popup = field.calendarWidget();
        QCOMPARE(popup->yearShown(), int(date.year));
        QCOMPARE(popup->monthShown(), int(date.month));
        QCOMPARE(!popup->calendar().isGregorian(), julianPage);
        const QModelIndex first = cellOfDay(grid, 1);
        QVERIFY(first.isValid());
        QCOMPARE(first.column() + 1, firstWeekday);
        QVERIFY(cellOfDay(grid, monthLength).isValid());
        if (monthLength < 31)
            QVERIFY(!cellOfDay(grid, monthLength + 1).isValid());
    }

    // A day picked in the pop-up is the day the program gets, across the reform as well.
    void pickingADayGivesThatDate_data() {
        QTest::addColumn<CalDate>("shown");
        QTest::addColumn<int>("cells");  // how many cells on from the 1st of the shown month
        QTest::addColumn<CalDate>("picked");
        QTest::newRow("29 February 1500") << julian(1500, 2, 1) << 28 << julian(1500, 2, 29);
        QTest::newRow("the day after 4 October 1582") << julian(1582, 10, 4) << 4 << gregorian(1582, 10, 15);
        QTest::newRow("the day before 15 October 1582") << gregorian(1582, 10, 20) << 3 << julian(1582, 10, 4);
        QTest::newRow("a Gregorian day") << gregorian(2024, 2, 1) << 14 << gregorian(2024, 2, 15);
    }
    void pickingADayGivesThatDate() {
        QFETCH(CalDate, shown);
        QFETCH(int, cells);
        QFETCH(CalDate, picked);
        DateField field;
        field.show();
        field.setCalDate(shown);
        QTableView* grid = openPopup(field);
        QVERIFY(grid);
        const QModelIndex first = cellOfDay(grid, 1);
        QVERIFY(first.isValid());
        const int at1st = first.row() * 7 + first.column() + cells;
        const QModelIndex cell = grid->model()->index(at1st / 7, at1st % 7);
        QVERIFY(cell.isValid());
        const QPoint at = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QVERIFY2(sameDate(field.calDate(), picked), qPrintable(dateString(field.calDate())));
        QCOMPARE(field.text(), dayText(field.date()));
    }

    // Typed text means the date the program reads in it: Julian before the reform.
    void typedDatesAreReadAsTheProgramReadsThem_data() {
        QTest::addColumn<CalDate>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CalDate>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a Julian leap day over a Gregorian day")
            << gregorian(2026, 5, 1) << "1500-02-29" << julian(1500, 2, 29) << "1500-02-29";
        QTest::newRow("a Gregorian day over a Julian day")
            << julian(1500, 3, 1) << "1700-03-01" << gregorian(1700, 3, 1) << "1700-03-01";
        QTest::newRow("the last Julian day")
            << gregorian(2026, 5, 1) << "1582-10-04" << julian(1582, 10, 4) << "1582-10-04";
        QTest::newRow("the first Gregorian day")
            << julian(1500, 3, 1) << "1582-10-15" << gregorian(1582, 10, 15) << "1582-10-15";
        QTest::newRow("a day the reform left out is the Julian one")
            << julian(1500, 3, 1) << "1582-10-10" << gregorian(1582, 10, 20) << "1582-10-20";
    }
    void typedDatesAreReadAsTheProgramReadsThem() {
        QFETCH(CalDate, start);
        QFETCH(QString, typed);
        QFETCH(CalDate, date);
        QFETCH(QString, shown);
        DateField field;
        field.show();
        field.setCalDate(start);
        auto* edit = field.findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setText(typed);
        field.interpretText();
        QVERIFY2(sameDate(field.calDate(), date), qPrintable(dateString(field.calDate())));
        QCOMPARE(field.text(), shown);
    }

    // Typed key by key, section by section, as a person types a date over another.
    void keysTypedOverADateGiveTheDateTyped_data() {
        QTest::addColumn<CalDate>("start");
        QTest::addColumn<QString>("typed");  // year, month and day, each into its own section
        QTest::addColumn<CalDate>("date");
        QTest::newRow("Julian leap day") << gregorian(2026, 5, 1) << "1500-02-29" << julian(1500, 2, 29);
        QTest::newRow("Gregorian over Julian") << julian(1500, 3, 1) << "2024-02-29" << gregorian(2024, 2, 29);
        QTest::newRow("last Julian day") << gregorian(1582, 11, 20) << "1582-10-04" << julian(1582, 10, 4);
        QTest::newRow("first Gregorian day") << julian(1582, 9, 20) << "1582-10-15" << gregorian(1582, 10, 15);
    }
    void keysTypedOverADateGiveTheDateTyped() {
        QFETCH(CalDate, start);
        QFETCH(QString, typed);
        QFETCH(CalDate, date);
        DateField field;
        field.show();
        field.setCalDate(start);
        field.setFocus();
        const QStringList parts = typed.split(u'-');
        const QDateTimeEdit::Section sections[] = {QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection,
                                                   QDateTimeEdit::DaySection};
        for (int i = 0; i < 3; ++i) {
            field.setSelectedSection(sections[i]);
            QTest::keyClicks(&field, parts[i]);
        }
        QTest::keyClick(&field, Qt::Key_Tab);
        QVERIFY2(sameDate(field.calDate(), date), qPrintable(dateString(field.calDate()) + " " + field.text()));
    }

    // Day steps cross the ten days the reform left out in both directions.
    void stepsCrossTheReform() {
        DateField field;
        field.show();
        field.setCalDate(julian(1582, 10, 4));
        field.setCurrentSection(QDateTimeEdit::DaySection);
        field.stepUp();
        QVERIFY2(sameDate(field.calDate(), gregorian(1582, 10, 15)), qPrintable(dateString(field.calDate())));
        QCOMPARE(field.text(), QStringLiteral("1582-10-15"));
        field.stepDown();
        QVERIFY2(sameDate(field.calDate(), julian(1582, 10, 4)), qPrintable(dateString(field.calDate())));
        QCOMPARE(field.text(), QStringLiteral("1582-10-04"));
    }

    // The field's day and the program's date record convert into each other unchanged.
    void dayAndDateConvertBothWays_data() {
        QTest::addColumn<CalDate>("date");
        QTest::addColumn<qint64>("dayNumber");
        QTest::newRow("1 March 1500 Julian") << julian(1500, 3, 1) << qint64(2268993);
        QTest::newRow("4 October 1582 Julian") << julian(1582, 10, 4) << qint64(2299160);
        QTest::newRow("15 October 1582 Gregorian") << gregorian(1582, 10, 15) << qint64(2299161);
        QTest::newRow("1 January of year 0") << julian(0, 1, 1) << qint64(1721058);
        QTest::newRow("31 December 5000") << gregorian(MaxYear, 12, 31) << qint64(3547637);
    }
    void dayAndDateConvertBothWays() {
        QFETCH(CalDate, date);
        QFETCH(qint64, dayNumber);
        QCOMPARE(dayOfCalDate(date).toJulianDay(), dayNumber);
        QVERIFY2(sameDate(calDateOfDay(QDate::fromJulianDay(dayNumber)), date),
                 qPrintable(dateString(calDateOfDay(QDate::fromJulianDay(dayNumber)))));
    }
};

QTEST_MAIN(TestDateField)
#include "tst_datefield.moc"
