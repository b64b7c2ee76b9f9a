#pragma once
// The date field of the dialogs. Its QDate is the day itself (a Julian day number), shown, typed
// and picked in the calendar the program reads dates in: Julian before 15 October 1582,
// Gregorian from it on. So a day before the reform shows its Julian month in the pop-up (29 days
// in February 1500), and day steps and comparisons hold across the ten days the reform left out.
#include <QCalendarWidget>
#include <QDateEdit>

#include "BirthData.h"

// The one conversion between a field's day and the program's date record.
CalDate calDateOfDay(QDate day);
QDate dayOfCalDate(const CalDate& date);
// The day as yyyy-MM-dd in its own calendar, the year astronomical (0 is 1 B.C.) as the
// program's lists give it.
QString dayText(QDate day);

// The pop-up month: the month of the reform shows 1 to 4 October and then 15 October on.
class ReformCalendarWidget : public QCalendarWidget {
    Q_OBJECT
public:
    explicit ReformCalendarWidget(QWidget* parent = nullptr);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void showEvent(QShowEvent* event) override;

private:
    void followPage(int year, int month);
    bool m_following = false;
};

class DateField : public QDateEdit {
    Q_OBJECT
public:
    // Shown as yyyy-MM-dd with a pop-up, holding the days of the years 1 to MaxYear.
    explicit DateField(QWidget* parent = nullptr);

    CalDate calDate() const { return calDateOfDay(date()); }
    void setCalDate(const CalDate& date) { setDate(dayOfCalDate(date)); }
    // The first and the last year (astronomical) whose days the field holds.
    void setYearRange(int firstYear, int lastYear);

protected:
    // Typed text is read as the program reads a date: its calendar by the date itself.
    QDateTime dateTimeFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    QDate typedDay(const QString& text) const;
    void followDay(QDate day);
};
